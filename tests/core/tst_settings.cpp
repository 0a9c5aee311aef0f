// The settings and the recent files, over settings kept in memory.

#include "core/RecentFiles.h"
#include "core/Settings.h"
#include "core/SettingsStore.h"
#include "support/MemorySettingsStore.h"

#include <QTest>

using namespace vocarium;

using TextMap = QMap<QString, QString>;

namespace {

// What a Settings holds, field by field, so that a table can name the one
// field a stored text should change.
QVariantMap held(const Settings& s) {
    // The paths are copied into a QStringList because FirstRun and the table rows hold that type,
    // and two variants of different list types would not match.
    QStringList paths;
    for (const QString& path : s.recentFiles().paths())
        paths.append(path);
    // The checking goes in as a plain int, so that it can be compared and printed without
    // registering the enum with the meta-type system. The keys here must be spelled as in
    // FirstRun, since the two maps are compared whole.
    return {{"mainPlace", s.mainPlace()},
            {"notesPlace", s.notesPlace()},
            {"notesOn", s.notesOn()},
            {"spanish", s.spanish()},
            {"colorRamp", s.colorRamp()},
            {"checking", int(s.checking())},
            {"sharedFolder", s.sharedFolder()},
            {"recent", paths},
            {"count", s.recentFiles().lastShownIndex()}};
}

// What a Settings holds when the store says nothing. The rectangles are left, top, width and
// height. The two windows differ only in height, 6500 against 2000, and "recent" has four entries
// even when none is in use.
const QVariantMap FirstRun = {{"mainPlace", QRect(1000, 1000, 6500, 6500)},
                              {"notesPlace", QRect(1000, 1000, 6500, 2000)},
                              {"notesOn", true},
                              {"spanish", true},
                              {"colorRamp", true},
                              {"checking", int(Checking::Exact)},
                              {"sharedFolder", QString()},
                              {"recent", QStringList{"", "", "", ""}},
                              {"count", 0}};

// A line that shows every field when a comparison fails.
QString describe(const QVariantMap& fields) {
    // A QVariantMap is walked in key order, so equal maps give equal lines whatever order they
    // were filled in. An empty and a null QString print alike, so the tests that compare lines do
    // not tell them apart.
    QStringList parts;
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const QVariant& v = it.value();
        QString text;
        // QVariant::toString() gives an empty text for a QRect, so without this branch two
        // different places would print alike and the comparison would pass. QRect(1000, 1000,
        // 6500, 2000) prints as "1000 1000 6500x2000".
        if (v.typeId() == QMetaType::QRect) {
            const QRect r = v.toRect();
            text =
                QStringLiteral("%1 %2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        } else if (v.typeId() == QMetaType::QStringList) {
            // A list needs its own branch as well, since toString() gives nothing for a list of
            // four. The quotes keep empty entries and spaces at the ends of a path visible: the
            // first run prints "", "", "", "".
            text = QLatin1Char('"') + v.toStringList().join(QStringLiteral("\", \"")) +
                   QLatin1Char('"');
        } else {
            text = v.toString();
        }
        parts.append(it.key() + QLatin1Char('=') + text);
    }
    return parts.join(QStringLiteral("; "));
}

// insert() replaces the value under a name that is already there. A misspelt field would add a
// tenth entry instead, and the comparison with held() would then fail.
QVariantMap firstRunWith(const QString& field, const QVariant& value) {
    QVariantMap expected = FirstRun;
    expected.insert(field, value);
    return expected;
}

// Gives the indexes rather than a count, because an entry without a path leaves a hole: a list
// whose third path is empty can give 0, 1, 3.
QList<int> visibleEntries(const RecentFiles& recent) {
    QList<int> shown;
    for (int k = 0; k < RecentFiles::Size; ++k) {
        if (recent.isVisible(k))
            shown.append(k);
    }
    return shown;
}

// The two iterators come from separate calls, so this relies on paths() giving the same container
// both times and not a fresh copy.
QStringList pathList(const RecentFiles& recent) {
    return QStringList(recent.paths().begin(), recent.paths().end());
}

// Writes to the store go through sync() at once; anything left unsynced would
// be lost if the program ended there.
TextMap syncedAfter(MemorySettingsStore& store) {
    if (store.values != store.synced)
        return {{"unsynced", "values"}};
    return store.synced;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot with a partner ending in
// _data runs once for each row the partner adds. The class has no fields, so nothing carries over
// from one test or row to the next, and every store or list is built inside the test that uses it.
class TestSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstRun();
    void eachKeyLandsInItsField_data();
    void eachKeyLandsInItsField();
    void booleans_data();
    void booleans();
    void fileCount_data();
    void fileCount();
    void places_data();
    void places();

    void writeMainWritesItsKeys_data();
    void writeMainWritesItsKeys();
    void minimisedMainWindowKeepsStoredPlace();
    void writeNotesPlaceWritesOnlyItsKeys();
    void writtenPlaceReadsBackAsTheNextRunSeesIt_data();
    void writtenPlaceReadsBackAsTheNextRunSeesIt();
    void roundTrip();
    void checkingWrittenOnceChosen();
    void sharedFolderAndComputerId();

    void recentFiles_data();
    void recentFiles();
    void recentCaptions_data();
    void recentCaptions();
    void recentPathOutsideTheList();
};

void TestSettings::firstRun() {
    MemorySettingsStore store;
    Settings settings(store);
    // The defaults must be in place before read() is called, and reading an empty store must leave
    // them as they are, hence the same comparison twice.
    QCOMPARE(describe(held(settings)), describe(FirstRun));
    settings.read();
    QCOMPARE(describe(held(settings)), describe(FirstRun));
    QVERIFY(visibleEntries(settings.recentFiles()).isEmpty());
    // Reading stores nothing.
    QVERIFY(store.values.isEmpty());
    // An empty store alone would not show this: a sync() with nothing to write would leave no
    // value behind, but it would be counted.
    QCOMPARE(store.syncs, 0);
}

// Each row stores a few texts and names the whole state expected after read(). Since all nine
// fields are compared, a key that landed in a second field as well would fail too. The numbers,
// such as 3000, differ from every default, so a key that was ignored cannot pass.
void TestSettings::eachKeyLandsInItsField_data() {
    QTest::addColumn<TextMap>("stored");
    QTest::addColumn<QVariantMap>("expected");

    QTest::newRow("MainLeft") << TextMap{{"MainLeft", "3000"}}
                              << firstRunWith("mainPlace", QRect(3000, 1000, 6500, 6500));
    QTest::newRow("MainTop") << TextMap{{"MainTop", "3000"}}
                             << firstRunWith("mainPlace", QRect(1000, 3000, 6500, 6500));
    QTest::newRow("MainWidth") << TextMap{{"MainWidth", "3000"}}
                               << firstRunWith("mainPlace", QRect(1000, 1000, 3000, 6500));
    QTest::newRow("MainHeight") << TextMap{{"MainHeight", "3000"}}
                                << firstRunWith("mainPlace", QRect(1000, 1000, 6500, 3000));
    QTest::newRow("NotesLeft") << TextMap{{"NotesLeft", "3000"}}
                               << firstRunWith("notesPlace", QRect(3000, 1000, 6500, 2000));
    QTest::newRow("NotesTop") << TextMap{{"NotesTop", "3000"}}
                              << firstRunWith("notesPlace", QRect(1000, 3000, 6500, 2000));
    QTest::newRow("NotesWidth") << TextMap{{"NotesWidth", "3000"}}
                                << firstRunWith("notesPlace", QRect(1000, 1000, 3000, 2000));
    QTest::newRow("NotesHeight") << TextMap{{"NotesHeight", "3000"}}
                                 << firstRunWith("notesPlace", QRect(1000, 1000, 6500, 3000));
    QTest::newRow("NotesOn") << TextMap{{"NotesOn", "False"}} << firstRunWith("notesOn", false);
    QTest::newRow("Spanish") << TextMap{{"Spanish", "False"}} << firstRunWith("spanish", false);
    QTest::newRow("ColorRamp") << TextMap{{"ColorRamp", "False"}}
                               << firstRunWith("colorRamp", false);
    QTest::newRow("Checking 1") << TextMap{{"Checking", "1"}}
                                << firstRunWith("checking", int(Checking::ForgiveMarks));
    // The spaces around the 2 are dropped before the number is read.
    QTest::newRow("Checking 2") << TextMap{{"Checking", " 2 "}}
                                << firstRunWith("checking", int(Checking::ForgiveAccents));
    // A value no version wrote is the strict checking, not the nearest one.
    QTest::newRow("Checking 3") << TextMap{{"Checking", "3"}} << FirstRun;
    // No rounding here, unlike the file count, where "1.5" reads as 2: a fraction is simply no
    // known checking and gives Exact.
    QTest::newRow("Checking 1.5") << TextMap{{"Checking", "1.5"}} << FirstRun;
    QTest::newRow("Checking word") << TextMap{{"Checking", "accents"}} << FirstRun;
    QTest::newRow("SharedFolder") << TextMap{{"SharedFolder", "/home/ana/Sync"}}
                                  << firstRunWith("sharedFolder", QString("/home/ana/Sync"));
    QTest::newRow("File1") << TextMap{{"File1", "/a.qz"}}
                           << firstRunWith("recent", QStringList{"/a.qz", "", "", ""});
    QTest::newRow("File2") << TextMap{{"File2", "/b.qz"}}
                           << firstRunWith("recent", QStringList{"", "/b.qz", "", ""});
    QTest::newRow("File3") << TextMap{{"File3", "/c.qz"}}
                           << firstRunWith("recent", QStringList{"", "", "/c.qz", ""});
    QTest::newRow("File4") << TextMap{{"File4", "/d.qz"}}
                           << firstRunWith("recent", QStringList{"", "", "", "/d.qz"});
    // The count is kept as stored even though all four paths are empty. Whether an entry shows is
    // decided later, from the count and the path together.
    QTest::newRow("Files") << TextMap{{"Files", "2"}} << firstRunWith("count", 2);
    // A path is text: kept as it stands, spaces and all.
    QTest::newRow("path with spaces and accents")
        << TextMap{{"File1", QString::fromUtf8(" /home/ana/mis cosas/niño.qz ")}}
        << firstRunWith("recent", QStringList{QString::fromUtf8(" /home/ana/mis cosas/niño.qz "),
                                              "", "", ""});
    // An empty text under File1 reads the same as no key at all, so the count is the only field
    // that changes.
    QTest::newRow("empty path") << TextMap{{"File1", ""}, {"Files", "3"}}
                                << firstRunWith("count", 3);
    // Keys are told apart by their case, and other keys are no settings.
    QTest::newRow("key in another case")
        << TextMap{{"spanish", "False"}, {"file1", "/a.qz"}} << FirstRun;
    QTest::newRow("unknown key") << TextMap{{"Toolbar", "False"}} << FirstRun;
}

void TestSettings::eachKeyLandsInItsField() {
    QFETCH(TextMap, stored);
    QFETCH(QVariantMap, expected);
    MemorySettingsStore store(stored);
    Settings settings(store);
    settings.read();
    QCOMPARE(describe(held(settings)), describe(expected));
    // Reading must not tidy up the store. A text such as " 2 " or "accents" stays there exactly as
    // it was, even when the field took another value from it.
    QCOMPARE(store.values, stored);
}

// Crosses 24 texts with three keys, 72 rows in all. False comes only from the word in any case, or
// from a number equal to zero, with blanks around either one ignored. So "-0" and "0.0" are False,
// while "0x0" and "0 0" are not read as numbers and fall back to True.
void TestSettings::booleans_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("expected");

    // Every Boolean key defaults to True, so a text that is no Boolean reads True.
    const QList<std::pair<const char*, bool>> values = {
        {"False", false},   {"True", true},   {"false", false}, {"TRUE", true},
        {" False ", false}, {"0", false},     {"-1", true},     {"1", true},
        {"-0", false},      {"0.0", false},   {"0.4", true},    {"1e-300", true},
        {" 0 ", false},     {"abc", true},    {"", true},       {"Truee", true},
        {"Fals", true},     {"0x0", true},    {"0 0", true},    {"nan", true},
        {"-inf", true},     {"False,", true}, {"FALSE", false}, {"\tfalse\t", false}};
    const QList<std::pair<QString, QString>> keys = {
        {"NotesOn", "notesOn"}, {"Spanish", "spanish"}, {"ColorRamp", "colorRamp"}};
    for (const auto& [key, field] : keys) {
        // "1e-300" is in the list because it would become zero in single precision and read False;
        // it has to stay a number other than zero. The row name joins key and text, as in
        // "NotesOn=0.4", so that a failure names both.
        for (const auto& [value, result] : values)
            QTest::addRow("%s=%s", qPrintable(key), value)
                << key << field << QString::fromLatin1(value) << result;
    }
}

void TestSettings::booleans() {
    QFETCH(QString, key);
    QFETCH(QString, field);
    QFETCH(QString, stored);
    QFETCH(bool, expected);
    MemorySettingsStore store({{key, stored}});
    Settings settings(store);
    settings.read();
    QCOMPARE(describe(held(settings)), describe(firstRunWith(field, expected)));
}

// The count is an index from 0 to 3. Numbers outside that range are brought to the nearer end, and
// texts that are no number give 0.
void TestSettings::fileCount_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("expected");

    QTest::newRow("0") << "0" << 0;
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("3") << "3" << 3;
    QTest::newRow("above 3") << "9" << 3;
    QTest::newRow("below 0") << "-2" << 0;
    // Too large for a 16-bit integer, yet still a number: it is clamped to 3 and not treated as
    // unreadable, which would give 0.
    QTest::newRow("beyond 16 bits") << "70000" << 3;
    QTest::newRow("below 16 bits") << "-70000" << 0;
    QTest::newRow("word") << "two" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("spaces") << " 2 " << 2;
    QTest::newRow("trailing text") << "2 files" << 0;
    // As an integer store rounds: halves go to the even neighbour.
    QTest::newRow("0.5") << "0.5" << 0;
    // 1.5 and 2.5 both give 2. Rounding halves upwards would make the second one 3, and cutting
    // off the fraction would make the first one 1.
    QTest::newRow("1.5") << "1.5" << 2;
    QTest::newRow("2.5") << "2.5" << 2;
    QTest::newRow("2.6") << "2.6" << 3;
    QTest::newRow("exponent") << "2e0" << 2;
    QTest::newRow("not a number") << "nan" << 0;
    // Infinity counts as no number, so it gives 0 and is not clamped to 3 like a large finite
    // count. The same goes for "1e400", which a double cannot hold.
    QTest::newRow("infinity") << "inf" << 0;
    QTest::newRow("past a double") << "1e400" << 0;
    QTest::newRow("Boolean") << "True" << 0;
}

void TestSettings::fileCount() {
    QFETCH(QString, stored);
    QFETCH(int, expected);
    MemorySettingsStore store({{"Files", stored}});
    Settings settings(store);
    settings.read();
    QCOMPARE(describe(held(settings)), describe(firstRunWith("count", expected)));
}

void TestSettings::places_data() {
    QTest::addColumn<QString>("stored");
    // The marker works because no row needs a real -1 as its result; a row that did would be
    // checked against the default instead.
    QTest::addColumn<int>("expected"); // -1: the key's default

    QTest::newRow("whole") << "3000" << 3000;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("negative") << "-15" << -15;
    QTest::newRow("spaces") << " 3000 " << 3000;
    // A single-precision number cut to whole twips, towards zero.
    QTest::newRow("fraction") << "1499.6" << 1499;
    // Cutting towards zero gives -1499, where rounding down would give -1500.
    QTest::newRow("negative fraction") << "-1499.6" << -1499;
    QTest::newRow("exponent") << "1.5e3" << 1500;
    QTest::newRow("word") << "abc" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("trailing text") << "7500px" << -1;
    QTest::newRow("Boolean") << "True" << -1;
    QTest::newRow("not a number") << "nan" << -1;
    QTest::newRow("infinity") << "inf" << -1;
    QTest::newRow("minus infinity") << "-inf" << -1;
    // The largest single-precision number is about 3.4e38, so this one cannot be held and the
    // default stands.
    QTest::newRow("past a single") << "1e39" << -1;
    // Past 16-bit pixel coordinates a number is no window edge at all.
    QTest::newRow("last 16-bit pixel") << "491505" << 491505;
    // 491505 is 32767 times 15, that is, the largest 16-bit coordinate at 15 twips to the pixel.
    // One twip more and the text is dropped in favour of the default, not clamped to the limit.
    // The range is the same on both sides, so it ends at -491505.
    QTest::newRow("first past 16 bits") << "491506" << -1;
    QTest::newRow("last negative 16-bit pixel") << "-491505" << -491505;
    QTest::newRow("first negative past 16 bits") << "-491506" << -1;
    // This fits a single-precision number, unlike "1e39", and is refused by the range alone.
    QTest::newRow("far beyond") << "1e30" << -1;
}

void TestSettings::places() {
    QFETCH(QString, stored);
    QFETCH(int, expected);
    // The order matters: the first four keys belong to the main window, and within each four the
    // order is left, top, width, height. The loop works out window and edge from the index. For k
    // = 6, NotesWidth, main is false and 6 % 4 is 2, so the width of the notes place changes.
    const QStringList keys = {"MainLeft",  "MainTop",  "MainWidth",  "MainHeight",
                              "NotesLeft", "NotesTop", "NotesWidth", "NotesHeight"};
    for (int k = 0; k < keys.size(); ++k) {
        // A fresh store for each key, holding that key alone, so that the other three edges must
        // come out as defaults. The sizes go through the same rows as the positions, so a width of
        // 0 or -15 is kept as well.
        MemorySettingsStore store({{keys[k], stored}});
        Settings settings(store);
        settings.read();
        const bool main = k < 4;
        QRect place = main ? QRect(1000, 1000, 6500, 6500) : QRect(1000, 1000, 6500, 2000);
        if (expected != -1) {
            switch (k % 4) {
            case 0:
                // moveLeft() and moveTop() shift the rectangle and keep its size. setLeft() and
                // setTop() would hold the opposite edge still and change the width or height,
                // which the stored key must not do.
                place.moveLeft(expected);
                break;
            case 1:
                place.moveTop(expected);
                break;
            case 2:
                place.setWidth(expected);
                break;
            case 3:
                place.setHeight(expected);
                break;
            }
        }
        // The eight keys share one table row, so the row name alone would not tell which of them
        // failed; the message puts the key in front of the fields.
        QVERIFY2(held(settings) == firstRunWith(main ? "mainPlace" : "notesPlace", place),
                 qPrintable(keys[k] + QStringLiteral(": ") + describe(held(settings))));
    }
}

// Each row lists the complete store after one writeMain(). The paths in "opened" run from the
// first opened to the last, so the last one ends up under File1.
void TestSettings::writeMainWritesItsKeys_data() {
    QTest::addColumn<QRect>("place");
    QTest::addColumn<bool>("notesOn");
    QTest::addColumn<bool>("spanish");
    QTest::addColumn<bool>("colorRamp");
    QTest::addColumn<int>("checking");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<TextMap>("expected");

    // There is no Checking key in this row: Exact is the default, and the store had no such key
    // before.
    QTest::newRow("first run as it was")
        << QRect(1000, 1000, 6500, 6500) << true << true << true << int(Checking::Exact)
        << QStringList{}
        << TextMap{{"MainLeft", "1000"},   {"MainTop", "1000"}, {"MainWidth", "6500"},
                   {"MainHeight", "6500"}, {"NotesOn", "True"}, {"File1", ""},
                   {"File2", ""},          {"File3", ""},       {"File4", ""},
                   {"Files", "0"},         {"Spanish", "True"}, {"ColorRamp", "True"}};
    QTest::newRow("everything changed")
        << QRect(-15, 0, 7500, 491505) << false << false << true << int(Checking::ForgiveAccents)
        << QStringList{"/home/ana/food.qz", "/home/ana/verbs.qz"}
        << TextMap{{"MainLeft", "-15"},
                   {"MainTop", "0"},
                   {"MainWidth", "7500"},
                   {"MainHeight", "491505"},
                   {"NotesOn", "False"},
                   {"File1", "/home/ana/verbs.qz"},
                   {"File2", "/home/ana/food.qz"},
                   {"File3", ""},
                   {"File4", ""},
                   {"Files", "2"},
                   {"Spanish", "False"},
                   {"ColorRamp", "True"},
                   {"Checking", "2"}};
    // Five paths go into four entries, so "/1.qz" drops out. Files is 3 and not 4 because it holds
    // the index of the last entry shown.
    QTest::newRow("full list") << QRect(3000, 1500, 7500, 6000) << true << true << false
                               << int(Checking::ForgiveMarks)
                               << QStringList{"/1.qz", "/2.qz", "/3.qz", "/4.qz", "/5 & 6.qz"}
                               << TextMap{{"MainLeft", "3000"},  {"MainTop", "1500"},
                                          {"MainWidth", "7500"}, {"MainHeight", "6000"},
                                          {"NotesOn", "True"},   {"File1", "/5 & 6.qz"},
                                          {"File2", "/4.qz"},    {"File3", "/3.qz"},
                                          {"File4", "/2.qz"},    {"Files", "3"},
                                          {"Spanish", "True"},   {"ColorRamp", "False"},
                                          {"Checking", "1"}};
}

void TestSettings::writeMainWritesItsKeys() {
    QFETCH(QRect, place);
    QFETCH(bool, notesOn);
    QFETCH(bool, spanish);
    QFETCH(bool, colorRamp);
    QFETCH(int, checking);
    QFETCH(QStringList, opened);
    QFETCH(TextMap, expected);
    MemorySettingsStore store;
    Settings settings(store);
    settings.read();
    settings.setNotesOn(notesOn);
    settings.setSpanish(spanish);
    settings.setColorRamp(colorRamp);
    settings.setChecking(Checking(checking));
    for (const QString& path : opened)
        settings.recentFiles().add(path);

    settings.writeMain(place);

    // Comparing the whole map also proves that no key of the notes place was written.
    QCOMPARE(syncedAfter(store), expected);
    // All the keys go out under a single sync(), not one for each key.
    QCOMPARE(store.syncs, 1);
}

void TestSettings::minimisedMainWindowKeepsStoredPlace() {
    // Texts that no reading could give back: only leaving them alone keeps them.
    const TextMap stored = {{"MainLeft", "abc"}, {"MainTop", "1499.6"}, {"MainWidth", "1e30"},
                            {"MainHeight", ""},  {"NotesLeft", "1"},    {"NotesTop", "2"},
                            {"NotesWidth", "3"}, {"NotesHeight", "4"},  {"Spanish", "-1"}};
    MemorySettingsStore store(stored);
    Settings settings(store);
    settings.read();

    // Without a place the four Main keys are skipped, but the switches and the recent files are
    // written as usual.
    settings.writeMain(std::nullopt);

    TextMap expected = stored;
    // Inserting a map replaces the texts under keys that are already there, so the stored "-1" for
    // Spanish becomes "True". The Main and Notes places keep their stored texts.
    expected.insert({{"NotesOn", "True"},
                     {"File1", ""},
                     {"File2", ""},
                     {"File3", ""},
                     {"File4", ""},
                     {"Files", "0"},
                     {"Spanish", "True"},
                     {"ColorRamp", "True"}});
    QCOMPARE(syncedAfter(store), expected);
    // The place held is still the one read() made: "abc" and the empty text give the defaults 1000
    // and 6500, "1499.6" is cut to 1499, and "1e30" is out of range and gives 6500.
    QCOMPARE(settings.mainPlace(), QRect(1000, 1499, 6500, 6500));
}

void TestSettings::writeNotesPlaceWritesOnlyItsKeys() {
    const TextMap stored = {{"MainLeft", "abc"}, {"NotesOn", "0"}, {"File1", "/a.qz"}};
    MemorySettingsStore store(stored);
    Settings settings(store);
    settings.read();
    // These changes are made only to show that they stay out of the store: NotesOn must remain "0"
    // and File1 "/a.qz" until writeMain() is called.
    settings.setNotesOn(true);
    settings.setSpanish(false);
    settings.recentFiles().add("/b.qz");

    // Every time the window closes.
    settings.writeNotesPlace(QRect(1500, 750, 9000, 3000));
    settings.writeNotesPlace(QRect(1515, 765, 8985, 2985));

    TextMap expected = stored;
    expected.insert({{"NotesLeft", "1515"},
                     {"NotesTop", "765"},
                     {"NotesWidth", "8985"},
                     {"NotesHeight", "2985"}});
    QCOMPARE(syncedAfter(store), expected);
    QCOMPARE(store.syncs, 2);
    // The Settings takes over the place it has written, so it can be asked again in the same run
    // without another read().
    QCOMPARE(settings.notesPlace(), QRect(1515, 765, 8985, 2985));
}

void TestSettings::writtenPlaceReadsBackAsTheNextRunSeesIt_data() {
    QTest::addColumn<QRect>("written");
    QTest::addColumn<QRect>("readBack");

    QTest::newRow("on a screen") << QRect(1500, 750, 9000, 3000) << QRect(1500, 750, 9000, 3000);
    QTest::newRow("off every screen")
        << QRect(-30000, 90000, 15, 15) << QRect(-30000, 90000, 15, 15);
    // No window system gives such a window; if one did, the file could not
    // bring it back.
    QTest::newRow("past 16-bit pixels")
        << QRect(491520, 0, 600000, 3000) << QRect(1000, 0, 6500, 3000);
}

void TestSettings::writtenPlaceReadsBackAsTheNextRunSeesIt() {
    QFETCH(QRect, written);
    QFETCH(QRect, readBack);
    MemorySettingsStore store;
    Settings settings(store);
    settings.read();

    settings.writeNotesPlace(written);
    settings.writeMain(written);

    // The Settings that did the writing must already hold what a later read() would give, not the
    // rectangle it was handed; otherwise the window could change between this run and the next.
    QCOMPARE(settings.notesPlace(), readBack);
    QCOMPARE(settings.mainPlace(), readBack);
    Settings nextRun(store);
    nextRun.read();
    QCOMPARE(nextRun.notesPlace(), readBack);
    QCOMPARE(nextRun.mainPlace(), readBack);
}

// The key stays out of a file until a checking other than the default is
// chosen; from then on it follows every choice, back to the default too.
void TestSettings::checkingWrittenOnceChosen() {
    MemorySettingsStore store;
    Settings settings(store);
    settings.read();
    settings.writeMain(std::nullopt);
    QVERIFY(!store.values.contains("Checking"));

    settings.setChecking(Checking::ForgiveMarks);
    settings.writeMain(std::nullopt);
    QCOMPARE(store.values.value("Checking"), QString("1"));

    Settings nextRun(store);
    nextRun.read();
    QCOMPARE(nextRun.checking(), Checking::ForgiveMarks);
    // If the key were left out whenever the checking is the default, the "1" from before would
    // stay in the store and the next run would read ForgiveMarks again. So a key that exists is
    // written even for Exact, as "0".
    nextRun.setChecking(Checking::Exact);
    nextRun.writeMain(std::nullopt);
    QCOMPARE(store.values.value("Checking"), QString("0"));
}

// As the checking: no key until a folder is chosen, then every choice, no
// folder too. The computer's id is kept at once.
void TestSettings::sharedFolderAndComputerId() {
    MemorySettingsStore store;
    Settings settings(store);
    settings.read();
    settings.writeMain(std::nullopt);
    QVERIFY(!store.values.contains("SharedFolder"));
    settings.setSharedFolder("/home/ana/Sync");
    settings.writeMain(std::nullopt);
    QCOMPARE(store.values.value("SharedFolder"), QString("/home/ana/Sync"));
    settings.setSharedFolder(QString());
    settings.writeMain(std::nullopt);
    // The fallback "unset" tells a missing key from an empty one: the comparison passes only if
    // the key is there with an empty text.
    QCOMPARE(store.values.value("SharedFolder", "unset"), QString());

    QCOMPARE(settings.storedComputerId(), std::make_pair(QString(), QString()));
    // The earlier calls to writeMain() have synced already, so the check is on the difference of
    // one.
    const int syncs = store.syncs;
    settings.keepComputerId("c0ffee", "m1");
    QCOMPARE(store.syncs, syncs + 1);
    // Looks at the synced values and not the pending ones, since no writeMain() follows that could
    // save the id later.
    QCOMPARE(store.synced.value("ComputerId"), QString("c0ffee"));
    Settings nextRun(store);
    nextRun.read();
    QCOMPARE(nextRun.storedComputerId(), std::make_pair(QString("c0ffee"), QString("m1")));
}

void TestSettings::roundTrip() {
    MemorySettingsStore store;
    Settings first(store);
    first.read();
    first.setNotesOn(false);
    first.setSpanish(false);
    first.setColorRamp(false);
    first.setChecking(Checking::ForgiveAccents);
    // The first path is opened again after the second and is not merged with its earlier entry, so
    // three opens fill three entries and bring the count to 3.
    for (const QString path : {"/a.qz", "/b & c.qz", "/a.qz"})
        first.recentFiles().add(path);
    first.writeMain(QRect(150, 300, 4500, 6000));
    // Both calls are needed: writeMain() leaves out the notes place, and this one writes nothing
    // else.
    first.writeNotesPlace(QRect(0, 15, 30, 45));

    Settings second(store);
    second.read();
    QCOMPARE(describe(held(second)), describe(held(first)));
    // Matching the first Settings is not enough, as both could be wrong in the same way; here the
    // fields are checked against values written out in full.
    QCOMPARE(describe(held(second)),
             describe({{"mainPlace", QRect(150, 300, 4500, 6000)},
                       {"notesPlace", QRect(0, 15, 30, 45)},
                       {"notesOn", false},
                       {"spanish", false},
                       {"colorRamp", false},
                       {"checking", int(Checking::ForgiveAccents)},
                       {"sharedFolder", QString()},
                       {"recent", QStringList{"/a.qz", "/b & c.qz", "/a.qz", ""}},
                       {"count", 3}}));
}

// An entry shows when its index is not above the count and its path is not empty. Opening a file
// puts its path first, moves the others down by one, drops the fourth and raises the count by one,
// up to 3.
void TestSettings::recentFiles_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<int>("storedCount");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("visible");

    const QStringList none = {"", "", "", ""};
    const QStringList four = {"/1.qz", "/2.qz", "/3.qz", "/4.qz"};
    QTest::newRow("first run") << none << 0 << QStringList{} << none << 0 << QList<int>{};
    // The count says entry 1 may show too, but it has no path yet.
    QTest::newRow("first open") << none << 0 << QStringList{"/a.qz"}
                                << QStringList{"/a.qz", "", "", ""} << 1 << QList<int>{0};
    QTest::newRow("second open") << none << 0 << QStringList{"/a.qz", "/b.qz"}
                                 << QStringList{"/b.qz", "/a.qz", "", ""} << 2 << QList<int>{0, 1};
    QTest::newRow("oldest drops off")
        << four << 3 << QStringList{"/n.qz"} << QStringList{"/n.qz", "/1.qz", "/2.qz", "/3.qz"} << 3
        << QList<int>{0, 1, 2, 3};
    QTest::newRow("count never passes 3")
        << none << 0 << QStringList{"/a.qz", "/b.qz", "/c.qz", "/d.qz", "/e.qz"}
        << QStringList{"/e.qz", "/d.qz", "/c.qz", "/b.qz"} << 3 << QList<int>{0, 1, 2, 3};
    // No test for a path already in the list.
    QTest::newRow("same path again")
        << four << 3 << QStringList{"/2.qz"} << QStringList{"/2.qz", "/1.qz", "/2.qz", "/3.qz"} << 3
        << QList<int>{0, 1, 2, 3};
    QTest::newRow("same path twice in a row")
        << none << 0 << QStringList{"/a.qz", "/a.qz"} << QStringList{"/a.qz", "/a.qz", "", ""} << 2
        << QList<int>{0, 1};
    QTest::newRow("stored paths beyond the count")
        << four << 0 << QStringList{} << four << 0 << QList<int>{0};
    // The count goes from 0 to 1, so entry 1 now shows "/1.qz", which had been entry 0; the two
    // paths below it stay hidden.
    QTest::newRow("an open shows one stored path more")
        << four << 0 << QStringList{"/n.qz"} << QStringList{"/n.qz", "/1.qz", "/2.qz", "/3.qz"} << 1
        << QList<int>{0, 1};
    QTest::newRow("count without paths") << none << 2 << QStringList{} << none << 2 << QList<int>{};
    QTest::newRow("gap in the list")
        << QStringList{"/a.qz", "/b.qz", "", "/d.qz"} << 3 << QStringList{}
        << QStringList{"/a.qz", "/b.qz", "", "/d.qz"} << 3 << QList<int>{0, 1, 3};
    // The gap moves down with the paths, and hides the entry it lands on.
    QTest::newRow("gap moves down")
        << QStringList{"/a.qz", "", "/c.qz", "/d.qz"} << 3 << QStringList{"/n.qz"}
        << QStringList{"/n.qz", "/a.qz", "", "/c.qz"} << 3 << QList<int>{0, 1, 3};
    QTest::newRow("count above 3")
        << four << 9 << QStringList{} << four << 3 << QList<int>{0, 1, 2, 3};
    QTest::newRow("count below 0") << four << -2 << QStringList{} << four << 0 << QList<int>{0};
}

void TestSettings::recentFiles() {
    QFETCH(QStringList, stored);
    QFETCH(int, storedCount);
    QFETCH(QStringList, opened);
    QFETCH(QStringList, paths);
    QFETCH(int, count);
    QFETCH(QList<int>, visible);
    // The list takes exactly four paths, so the "stored" column needs four entries in every row,
    // empty ones included. The count is brought into range here, which the rows with 9 and -2 rely
    // on.
    RecentFiles recent({stored[0], stored[1], stored[2], stored[3]}, storedCount);
    for (const QString& path : opened)
        recent.add(path);
    QCOMPARE(pathList(recent), paths);
    QCOMPARE(recent.lastShownIndex(), count);
    QCOMPARE(visibleEntries(recent), visible);
    // Out of the list, nothing shows.
    QVERIFY(!recent.isVisible(-1));
    QVERIFY(!recent.isVisible(RecentFiles::Size));
}

// In a Qt menu text a single "&" marks the shortcut letter and is not shown, so the caption
// doubles each one. Doubling goes by character: the two in "/a&&b.qz" become four.
void TestSettings::recentCaptions_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("caption");

    QTest::newRow("plain") << "/home/ana/verbs.qz"
                           << "/home/ana/verbs.qz";
    QTest::newRow("ampersand") << "/home/ana/R&D.qz"
                               << "/home/ana/R&&D.qz";
    QTest::newRow("two together") << "/a&&b.qz"
                                  << "/a&&&&b.qz";
    QTest::newRow("at both ends") << "&a&"
                                  << "&&a&&";
    QTest::newRow("accents and spaces") << QString::fromUtf8("/home/ana/mis cosas/niño.qz")
                                        << QString::fromUtf8("/home/ana/mis cosas/niño.qz");
    QTest::newRow("empty") << ""
                           << "";
}

void TestSettings::recentCaptions() {
    QFETCH(QString, path);
    QFETCH(QString, caption);
    RecentFiles recent({"/first.qz", "/second.qz", "/third.qz", "/fourth.qz"}, 3);
    // The new path becomes entry 0 and pushes "/first.qz" to entry 1, which is why the last check
    // looks for it there.
    recent.add(path);
    QCOMPARE(recent.caption(0), caption);
    // The path itself keeps its "&".
    QCOMPARE(recent.path(0), path);
    QCOMPARE(recent.caption(1), QStringLiteral("/first.qz"));
}

void TestSettings::recentPathOutsideTheList() {
    // An index outside the entries names the nearest one.
    const RecentFiles recent({"/1.qz", "/2.qz", "/3.qz", "/4 & 5.qz"}, 3);
    // -1 gives entry 0, and 4 and 7 give entry 3. isVisible() treats such indexes differently and
    // answers false, so a path coming back does not mean that the entry shows.
    QCOMPARE(recent.path(-1), QStringLiteral("/1.qz"));
    QCOMPARE(recent.path(4), QStringLiteral("/4 & 5.qz"));
    QCOMPARE(recent.caption(7), QStringLiteral("/4 && 5.qz"));
}

// The tests need no window system: QRect belongs to QtCore, so an application object without a GUI
// is enough. The moc file is included below because the class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
