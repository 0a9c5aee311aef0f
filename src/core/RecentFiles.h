#pragma once

#include <QString>

#include <array>

namespace vocarium {

// The four most recently opened quiz files, most recent first, behind the
// File menu's four entries.
class RecentFiles {
public:
    static constexpr int Size = 4;

    RecentFiles() = default;
    // lastShown as stored (the file calls it a count): the index of the last entry shown, brought
    // into 0 to 3.
    RecentFiles(const std::array<QString, Size>& paths, int lastShown);

    const std::array<QString, Size>& paths() const { return list; }
    // The path behind entry index; an index outside the list names its
    // nearest end.
    const QString& path(int index) const;
    // Entries 0 to lastShownIndex() are shown (those with a path); never above 3.
    int lastShownIndex() const { return shown; }

    // A file opened from the Open command goes to the top and the oldest drops
    // off. A path already in the list stays where it was as well.
    void add(const QString& path);

    // An entry with no path behind it would only fail to open.
    bool isVisible(int index) const;
    // A path is shown as it is: an "&" in it is no access key.
    QString caption(int index) const;

private:
    std::array<QString, Size> list{};
    int shown = 0;
};

} // namespace vocarium
