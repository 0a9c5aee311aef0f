/*
 * Moves the settings between fields in memory and a store that knows only text by key. read()
 * parses the texts, with a default for one that is absent or unreadable. It has to run before
 * writeMain(), which would otherwise overwrite stored options and recent files with the defaults.
 * Each writing method sets its keys and then calls sync(). The computer id has no field here and
 * goes straight to and from the store.
 */
#include "core/Settings.h"

#include "core/SettingsStore.h"
#include "core/SettingsValues.h"

namespace vocarium {

namespace {

// One window's four keys, so that both windows share readPlace() and writePlace().
struct PlaceKeys {
    QString left;
    QString top;
    QString width;
    QString height;
};

const PlaceKeys MainKeys = {QStringLiteral("MainLeft"), QStringLiteral("MainTop"),
                            QStringLiteral("MainWidth"), QStringLiteral("MainHeight")};
const PlaceKeys NotesKeys = {QStringLiteral("NotesLeft"), QStringLiteral("NotesTop"),
                             QStringLiteral("NotesWidth"), QStringLiteral("NotesHeight")};
const QString KeyNotesOn = QStringLiteral("NotesOn");
// The defaults here repeat the initial values of the matching fields in Settings; change both
// together.
constexpr bool DefaultNotesOn = true;
const std::array<QString, RecentFiles::Size> KeyFiles = {
    QStringLiteral("File1"), QStringLiteral("File2"), QStringLiteral("File3"),
    QStringLiteral("File4")};
const QString KeyFileCount = QStringLiteral("Files");
constexpr std::int16_t DefaultFileCount = 0;
const QString KeySpanish = QStringLiteral("Spanish");
constexpr bool DefaultSpanish = true;
const QString KeyColorRamp = QStringLiteral("ColorRamp");
constexpr bool DefaultColorRamp = true;
const QString KeyChecking = QStringLiteral("Checking");
const QString KeySharedFolder = QStringLiteral("SharedFolder");
const QString KeyComputerId = QStringLiteral("ComputerId");
const QString KeyMachineId = QStringLiteral("MachineId");

// 0, 1 or 2 as written; anything else is the strict default, never a more
// forgiving checking than the user chose.
Checking checkingFromText(const std::optional<QString>& text) {
    if (!text)
        return Checking::Exact;
    const QString trimmed = text->trimmed();
    if (trimmed == QLatin1String("1"))
        return Checking::ForgiveMarks;
    if (trimmed == QLatin1String("2"))
        return Checking::ForgiveAccents;
    return Checking::Exact;
}

// Writes the enumerator's number, so the numbering of Checking must agree with the texts
// checkingFromText() compares.
QString checkingText(Checking checking) {
    return QString::number(static_cast<int>(checking));
}

// Each part falls back on its own: a left of "abc" with a width of "7000" gives the default left
// and width 7000. Fractions are cut, so "1200.7" reads as 1200.
QRect readPlace(SettingsStore& store, const PlaceKeys& keys, const QRect& defaults) {
    return QRect(twipsFromText(store.value(keys.left), defaults.x()),
                 twipsFromText(store.value(keys.top), defaults.y()),
                 twipsFromText(store.value(keys.width), defaults.width()),
                 twipsFromText(store.value(keys.height), defaults.height()));
}

void writePlace(SettingsStore& store, const PlaceKeys& keys, const QRect& place) {
    store.setValue(keys.left, numberText(place.x()));
    store.setValue(keys.top, numberText(place.y()));
    store.setValue(keys.width, numberText(place.width()));
    store.setValue(keys.height, numberText(place.height()));
}

} // namespace

// Reads nothing yet: the fields hold their defaults until read(). The store is kept by reference
// and must outlive this object.
Settings::Settings(SettingsStore& s) : store(s) {}

void Settings::read() {
    main = readPlace(store, MainKeys, DefaultMainPlace);
    notes = readPlace(store, NotesKeys, DefaultNotesPlace);
    notesShown = booleanFromText(store.value(KeyNotesOn), DefaultNotesOn);
    std::array<QString, RecentFiles::Size> paths;
    for (int k = 0; k < RecentFiles::Size; ++k)
        paths[k] = store.value(KeyFiles[k]).value_or(QString());
    // The number is the index of the last entry shown, not a count: "7" is brought down to 3, and
    // a missing one gives 0.
    recent = RecentFiles(paths, integerFromText(store.value(KeyFileCount), DefaultFileCount, 0,
                                                RecentFiles::Size - 1));
    spanishOn = booleanFromText(store.value(KeySpanish), DefaultSpanish);
    colorRampOn = booleanFromText(store.value(KeyColorRamp), DefaultColorRamp);
    // An absent key and a stored "0" both read as Exact; checkingKept tells them apart for
    // writeMain().
    const std::optional<QString> checkingStored = store.value(KeyChecking);
    checkingRule = checkingFromText(checkingStored);
    checkingKept = checkingStored.has_value();
    const std::optional<QString> sharedStored = store.value(KeySharedFolder);
    shared = sharedStored.value_or(QString());
    sharedKept = sharedStored.has_value();
}

void Settings::writeMain(const std::optional<QRect>& mainPlace) {
    if (mainPlace)
        writePlace(store, MainKeys, *mainPlace);
    store.setValue(KeyNotesOn, booleanText(notesShown));
    for (int k = 0; k < RecentFiles::Size; ++k)
        store.setValue(KeyFiles[k], recent.paths()[k]);
    store.setValue(KeyFileCount, numberText(recent.lastShownIndex()));
    store.setValue(KeySpanish, booleanText(spanishOn));
    store.setValue(KeyColorRamp, booleanText(colorRampOn));
    // A file that never held a checking stays as older versions write it
    // until the user chooses one; once there, the key follows every choice.
    if (checkingKept || checkingRule != Checking::Exact) {
        store.setValue(KeyChecking, checkingText(checkingRule));
        checkingKept = true;
    }
    // Once the key exists, an emptied folder is written too; otherwise the old one would return at
    // the next read().
    if (sharedKept || !shared.isEmpty()) {
        store.setValue(KeySharedFolder, shared);
        sharedKept = true;
    }
    store.sync();
    // As the next run will read it.
    if (mainPlace)
        main = readPlace(store, MainKeys, DefaultMainPlace);
}

// Leaves the NotesOn key alone; writeMain() stores that.
void Settings::writeNotesPlace(const QRect& notesPlace) {
    writePlace(store, NotesKeys, notesPlace);
    store.sync();
    // The window opens again where it closed, as far as the file can say so.
    notes = readPlace(store, NotesKeys, DefaultNotesPlace);
}

std::pair<QString, QString> Settings::storedComputerId() const {
    return {store.value(KeyComputerId).value_or(QString()),
            store.value(KeyMachineId).value_or(QString())};
}

// Both keys are set before the one sync(), so the id is stored together with the machine it
// belongs to.
void Settings::keepComputerId(const QString& id, const QString& machineId) {
    store.setValue(KeyComputerId, id);
    store.setValue(KeyMachineId, machineId);
    store.sync();
}

} // namespace vocarium
