#pragma once

#include "core/RecentFiles.h"
#include "core/Slips.h"

#include <QRect>

#include <optional>
#include <utility>

namespace vocarium {

class SettingsStore;

// Every setting the program keeps, with its key, its type and its default.
// read() takes them all from the store at start; the windows change them in
// memory, and each window's unload writes its own keys.
//
// The places are the windows' outer frames in twips, as the file holds them.
class Settings {
public:
    // What a first run sees.
    static constexpr QRect DefaultMainPlace{1000, 1000, 6500, 6500};
    static constexpr QRect DefaultNotesPlace{1000, 1000, 6500, 2000};

    explicit Settings(SettingsStore& store);

    void read();
    // The main window's unload. A minimised window passes no place: the
    // stored one stays as it was.
    void writeMain(const std::optional<QRect>& mainPlace);
    // The notes window's unload, every time it closes.
    void writeNotesPlace(const QRect& notesPlace);

    QRect mainPlace() const { return main; }
    QRect notesPlace() const { return notes; }

    bool notesOn() const { return notesShown; }
    void setNotesOn(bool on) { notesShown = on; }
    bool spanish() const { return spanishOn; }
    void setSpanish(bool on) { spanishOn = on; }
    bool colorRamp() const { return colorRampOn; }
    void setColorRamp(bool on) { colorRampOn = on; }
    // How strictly a reply is checked.
    Checking checking() const { return checkingRule; }
    void setChecking(Checking rule) { checkingRule = rule; }
    // The folder the learning history is shared through; empty: not shared.
    QString sharedFolder() const { return shared; }
    void setSharedFolder(const QString& folder) { shared = folder; }

    // This computer's id in the shared folder and the machine id it was made
    // on, as stored; empty when none was made yet.
    std::pair<QString, QString> storedComputerId() const;
    // Kept at once, not at the end: a second copy of the program started
    // meanwhile must find the same id.
    void keepComputerId(const QString& id, const QString& machineId);

    RecentFiles& recentFiles() { return recent; }
    const RecentFiles& recentFiles() const { return recent; }

private:
    SettingsStore& store;
    QRect main = DefaultMainPlace;
    QRect notes = DefaultNotesPlace;
    bool notesShown = true;
    bool spanishOn = true;
    bool colorRampOn = true;
    Checking checkingRule = Checking::Exact;
    // Whether the store holds the checking.
    bool checkingKept = false;
    QString shared;
    bool sharedKept = false;
    RecentFiles recent;
};

} // namespace vocarium
