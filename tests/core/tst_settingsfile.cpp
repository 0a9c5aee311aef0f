// The settings in the user's settings file, in a folder of the test's own.

#include "core/RecentFiles.h"
#include "core/Settings.h"
#include "core/SettingsStore.h"
#include "core/SettingsValues.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace vocarium;

namespace {

// The windows' own reads and writes through a QSettings, before Settings:
// what the file must still look like.
std::optional<QString> storedText(QSettings& settings, const QString& key) {
    // A key that is absent gives no value, while a key with nothing after the equals sign gives an
    // empty text. Only the first case is nullopt here.
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return std::nullopt;
    // An unquoted comma makes QSettings return a string list, and toString on a list of several
    // items yields an empty text. So File1=/a,b.qz comes back as "" rather than as half a path.
    return value.toString();
}

// Folds an absent key and an empty one into the same empty string, which is enough for paths
// because an unused slot is stored empty.
QString readText(QSettings& settings, const QString& key) {
    return storedText(settings, key).value_or(QString());
}

// The text goes to integerFromText with the fallback and both bounds, so a file edited by hand
// cannot yield an index outside the range. For Files, called with 0, 0, 3, the text "two" gives 0
// and "2.5" gives 2.
std::int16_t readInteger(QSettings& settings, const QString& key, std::int16_t fallback,
                         std::int16_t low, std::int16_t high) {
    return integerFromText(storedText(settings, key), fallback, low, high);
}

bool readBoolean(QSettings& settings, const QString& key, bool fallback) {
    return booleanFromText(storedText(settings, key), fallback);
}

void writeText(QSettings& settings, const QString& key, const QString& value) {
    settings.setValue(key, value);
}

// Takes a double, so a coordinate such as 491505, too large for the 16-bit result of readInteger,
// is still passed on exactly.
void writeNumber(QSettings& settings, const QString& key, double value) {
    settings.setValue(key, numberText(value));
}

// Stores the words True and False as text. Handing the bool itself to setValue would make
// QSettings write them in lower case and change the file's bytes.
void writeBoolean(QSettings& settings, const QString& key, bool value) {
    settings.setValue(key, booleanText(value));
}

} // namespace

namespace {

// The settings of QSettings' user scope in a temporary folder, as long as it lives.
class SettingsFolder {
public:
    // setPath is static and acts on the whole process, but only for QSettings objects made
    // afterwards. A SettingsFolder must therefore exist before any store or QSettings that should
    // use it, and the one constructed last decides where they go. Nothing restores the earlier
    // path on destruction.
    SettingsFolder() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    }
    // QSettings builds this name from the organisation as folder and the application as file, with
    // the .conf ending of the native format on Unix. It has to match the names set in
    // initTestCase.
    QString file() const { return dir.filePath(QStringLiteral("Vocarium/Vocarium.conf")); }
    // Opens the file anew on each call, so it shows what has reached the disk and not what a live
    // QSettings holds in memory. The marker text makes an absent file stand out from an empty one
    // in a failed comparison.
    QByteArray bytes() const {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no file)");
    }
    // Replaces the whole file. The folder is created first because opening a QFile for writing
    // does not create missing directories, and the bytes are flushed when f goes out of scope.
    // QVERIFY returns from this method only, not from the test that called it.
    void write(const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(file()).path());
        QFile f(file());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

private:
    // Removes the folder when destroyed. Tests declare their SettingsFolder before the store, so
    // the store is destroyed first and the folder is still there for anything it writes on
    // closing.
    QTemporaryDir dir;
};

// What the program writes, set into a Settings.
struct Written {
    QRect mainPlace;
    bool notesOn = true;
    bool spanish = true;
    bool colorRamp = true;
    QStringList opened;
    QRect notesPlace;
};

} // namespace

// Lets a Written travel through a QVariant, which addColumn and QFETCH need. The macro has to
// stand at global scope, hence the break between the two unnamed namespaces.
Q_DECLARE_METATYPE(Written)

namespace {

// The main window's unload and then the notes window's, through the helpers
// the windows call today.
void writeAsToday(const Written& w) {
    {
        // The inner block ends this QSettings before the notes window's one is opened, as two
        // windows closing one after the other would.
        QSettings settings;
        settings.beginGroup(SettingsGroup);
        // The list as the load found it.
        std::array<QString, RecentFiles::Size> paths;
        // Keys count from 1 and the array from 0, so File1 fills paths[0] and File4 fills
        // paths[3].
        for (int k = 0; k < 4; ++k)
            paths[k] = readText(settings, QStringLiteral("File%1").arg(k + 1));
        RecentFiles recent(paths, readInteger(settings, QStringLiteral("Files"), 0, 0, 3));
        // Each path goes in at the front: opening food.qz and then verbs leaves verbs in File1 and
        // food in File2.
        for (const QString& path : w.opened)
            recent.add(path);

        writeNumber(settings, QStringLiteral("MainLeft"), w.mainPlace.x());
        writeNumber(settings, QStringLiteral("MainTop"), w.mainPlace.y());
        writeNumber(settings, QStringLiteral("MainWidth"), w.mainPlace.width());
        writeNumber(settings, QStringLiteral("MainHeight"), w.mainPlace.height());
        writeBoolean(settings, QStringLiteral("NotesOn"), w.notesOn);
        // All four slots are written, used or not, so an empty one still leaves a line such as
        // "File3=".
        for (int k = 0; k < 4; ++k)
            writeText(settings, QStringLiteral("File%1").arg(k + 1), recent.paths()[k]);
        writeNumber(settings, QStringLiteral("Files"), recent.lastShownIndex());
        writeBoolean(settings, QStringLiteral("Spanish"), w.spanish);
        writeBoolean(settings, QStringLiteral("ColorRamp"), w.colorRamp);
        settings.endGroup();
        settings.sync();
    }
    // There is no sync here: the destructor writes the pending values when the function returns,
    // so a caller can read the file straight after.
    QSettings settings;
    settings.beginGroup(SettingsGroup);
    writeNumber(settings, QStringLiteral("NotesLeft"), w.notesPlace.x());
    writeNumber(settings, QStringLiteral("NotesTop"), w.notesPlace.y());
    writeNumber(settings, QStringLiteral("NotesWidth"), w.notesPlace.width());
    writeNumber(settings, QStringLiteral("NotesHeight"), w.notesPlace.height());
}

// The counterpart of writeAsToday for the same input. The setters only change values in memory;
// the two write calls at the end put them in the file, the main window's keys first and then the
// notes window's.
void writeThroughSettings(const Written& w) {
    UserSettingsStore store;
    Settings settings(store);
    // Must come before the paths are added, so that they go on top of the list already in the
    // file, just as writeAsToday starts from the stored list.
    settings.read();
    settings.setNotesOn(w.notesOn);
    settings.setSpanish(w.spanish);
    settings.setColorRamp(w.colorRamp);
    for (const QString& path : w.opened)
        settings.recentFiles().add(path);
    settings.writeMain(w.mainPlace);
    settings.writeNotesPlace(w.notesPlace);
}

// The keys a window reads, through the helpers it calls today.
QStringList readAsToday() {
    QSettings settings;
    settings.beginGroup(SettingsGroup);
    QStringList read;
    // The fallback is true for all three, so only a value that reads as false can show up as
    // "false".
    for (const QString key : {"NotesOn", "Spanish", "ColorRamp"})
        read.append(
            key + QLatin1Char('=') +
            (readBoolean(settings, key, true) ? QStringLiteral("true") : QStringLiteral("false")));
    for (int k = 1; k <= 4; ++k)
        read.append(QStringLiteral("File%1=").arg(k) +
                    readText(settings, QStringLiteral("File%1").arg(k)));
    read.append(QStringLiteral("Files=%1").arg(readInteger(settings, "Files", 0, 0, 3)));
    return read;
}

// Takes the values from a Settings on which read() has already been called; it does not touch the
// file itself.
QStringList readThroughSettings(Settings& settings) {
    const auto boolean = [](bool on) {
        return on ? QStringLiteral("true") : QStringLiteral("false");
    };
    QStringList read = {"NotesOn=" + boolean(settings.notesOn()),
                        "Spanish=" + boolean(settings.spanish()),
                        "ColorRamp=" + boolean(settings.colorRamp())};
    for (int k = 0; k < 4; ++k)
        read.append(QStringLiteral("File%1=").arg(k + 1) + settings.recentFiles().paths()[k]);
    read.append(QStringLiteral("Files=%1").arg(settings.recentFiles().lastShownIndex()));
    return read;
}

} // namespace

// Qt Test runs the private slots in turn and calls a slot whose name ends in _data first, to
// supply the rows for the slot of the same name. Renaming one of such a pair means renaming the
// other.
class TestSettingsFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void firstRunWritesNothing();
    void writesTheFileAsToday_data();
    void writesTheFileAsToday();
    void writesTheseBytes();
    void readsTheFileAsToday_data();
    void readsTheFileAsToday();
    void eachWriteReachesTheFileAtOnce();
    void minimisedMainWindowLeavesItsLines();
};

void TestSettingsFile::initTestCase() {
    // As the program names itself: today's helpers go through a QSettings
    // made with these names.
    QCoreApplication::setOrganizationName(QStringLiteral("Vocarium"));
    QCoreApplication::setApplicationName(QStringLiteral("Vocarium"));
}

// With no file, reading must give the defaults and must not create one. The existence check comes
// last, after the store has been opened and read.
void TestSettingsFile::firstRunWritesNothing() {
    SettingsFolder folder;
    UserSettingsStore store;
    Settings settings(store);
    settings.read();
    QCOMPARE(settings.mainPlace(), QRect(1000, 1000, 6500, 6500));
    QCOMPARE(settings.notesPlace(), QRect(1000, 1000, 6500, 2000));
    QVERIFY(settings.notesOn());
    QVERIFY(settings.spanish());
    QVERIFY(settings.colorRamp());
    QCOMPARE(settings.recentFiles().lastShownIndex(), 0);
    QVERIFY(!QFile::exists(folder.file()));
}

// "before" is the file's content at the start, where an empty value means no file at all;
// "written" is what both writers are given.
void TestSettingsFile::writesTheFileAsToday_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<Written>("written");

    // The notes place here equals the default of a first run, so the rows using it also show that
    // a default value is written out and not skipped.
    const Written plain{
        QRect(3000, 1500, 7500, 6000), false, true, false, QStringList{"/home/ana/verbs.qz"},
        QRect(1000, 1000, 6500, 2000)};
    QTest::newRow("first run") << QByteArray() << plain;
    // The earlier values are a word for a coordinate, a Files above 3 and a File3 with nothing in
    // the slots before it. The last two feed the recent list before the new path is added, so both
    // writers must treat them alike.
    QTest::newRow("over an earlier run")
        << QByteArray("[Settings]\nMainLeft=abc\nFiles=9\nFile3=/old.qz\nNotesOn=-1\n") << plain;
    // A file a person edited keeps what is not ours.
    QTest::newRow("other groups and keys")
        << QByteArray(
               "[General]\nx=1\n\n[Settings]\nToolbar=False\nspanish=0\n\n[Zeta]\ny=\"a,b\"\n")
        << plain;
    // "@Variant(x)" is plain text that looks like QSettings' own notation for typed values, so it
    // has to be escaped in the file. The places add a negative coordinate, one beyond 16 bits and
    // an empty rectangle.
    QTest::newRow("paths the file has to quote or escape")
        << QByteArray()
        << Written{QRect(-15, 0, 491505, 15),
                   true,
                   false,
                   true,
                   QStringList{"/a,b.qz", "/c;d.qz", "/\"q\" = r.qz", " /lead and trail ",
                               QString::fromUtf8("/home/ana/mis cosas/niño € ü.qz"),
                               "C:\\quiz\\tab\there.qz", "@Variant(x)", "/R&D.qz"},
                   QRect(0, 0, 0, 0)};
    // Five paths meet four slots: /5.qz ends in File1, /2.qz in File4, and /1.qz drops out. Files
    // stays at 3, the index of the last slot.
    QTest::newRow("four paths, count 3")
        << QByteArray()
        << Written{QRect(0, 0, 6500, 6500),
                   true,
                   true,
                   true,
                   QStringList{"/1.qz", "/2.qz", "/3.qz", "/4.qz", "/5.qz"},
                   QRect(14985, 29970, 9000, 3000)};
}

void TestSettingsFile::writesTheFileAsToday() {
    QFETCH(QByteArray, before);
    QFETCH(Written, written);
    SettingsFolder today;
    if (!before.isEmpty())
        today.write(before);
    writeAsToday(written);
    const QByteArray expected = today.bytes();

    // Constructing the second folder redirects QSettings, so it must come after writeAsToday has
    // finished. Both writers thus start from the same content in separate files, and neither sees
    // the other's result.
    SettingsFolder folder;
    if (!before.isEmpty())
        folder.write(before);
    writeThroughSettings(written);
    QCOMPARE(folder.bytes(), expected);
}

// Comparing the two writers cannot reveal a change in code they share, such as RecentFiles,
// because both would change together. Fixed bytes do reveal it.
void TestSettingsFile::writesTheseBytes() {
    SettingsFolder folder;
    writeThroughSettings(Written{QRect(3000, 1500, 7500, 6000), false, false, true,
                                 QStringList{"/home/ana/food.qz", "/home/ana/verbs, A&B.qz"},
                                 QRect(1500, 750, 9000, 3000)});
    // QSettings sorts the keys, so the order of the write calls does not show. The path with a
    // comma is quoted, the ampersand needs no escape, and two paths added to an empty list give
    // Files=2.
    QCOMPARE(folder.bytes(), QByteArray("[Settings]\n"
                                        "ColorRamp=True\n"
                                        "File1=\"/home/ana/verbs, A&B.qz\"\n"
                                        "File2=/home/ana/food.qz\n"
                                        "File3=\n"
                                        "File4=\n"
                                        "Files=2\n"
                                        "MainHeight=6000\n"
                                        "MainLeft=3000\n"
                                        "MainTop=1500\n"
                                        "MainWidth=7500\n"
                                        "NotesHeight=3000\n"
                                        "NotesLeft=1500\n"
                                        "NotesOn=False\n"
                                        "NotesTop=750\n"
                                        "NotesWidth=9000\n"
                                        "Spanish=False\n"));
}

// "lines" is only the body of the [Settings] group; the test itself adds the header. Keys that a
// row leaves out are expected at their fallback.
void TestSettingsFile::readsTheFileAsToday_data() {
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QStringList>("expected");

    const QStringList firstRun = {"NotesOn=true", "Spanish=true", "ColorRamp=true", "File1=",
                                  "File2=",       "File3=",       "File4=",         "Files=0"};
    QTest::newRow("empty group") << QByteArray() << firstRun;
    QTest::newRow("as written")
        << QByteArray("NotesOn=False\nSpanish=True\nColorRamp=False\nFile1=/a.qz\nFile2=/b.qz\n"
                      "File3=\nFile4=\nFiles=1\n")
        << QStringList{"NotesOn=false", "Spanish=true", "ColorRamp=false", "File1=/a.qz",
                       "File2=/b.qz",   "File3=",       "File4=",          "Files=1"};
    // Zero is false and another number, here -1, is true. Spaces around the digit make no
    // difference.
    QTest::newRow("numbers for Booleans")
        << QByteArray("NotesOn=0\nSpanish=-1\nColorRamp=  0  \n")
        << QStringList{"NotesOn=false", "Spanish=true", "ColorRamp=false", "File1=",
                       "File2=",        "File3=",       "File4=",          "Files=0"};
    // Quotes are removed, but what they protect stays: the comma in File1 and the outer spaces in
    // File2. A quoted "2" still reads as a number.
    QTest::newRow("quoted")
        << QByteArray("NotesOn=\"False\"\nFile1=\"/a, b.qz\"\nFile2=\" /c.qz \"\nFiles=\"2\"\n")
        << QStringList{"NotesOn=false", "Spanish=true", "ColorRamp=true", "File1=/a, b.qz",
                       "File2= /c.qz ", "File3=",       "File4=",         "Files=2"};
    // Unquoted, a comma makes a list, which is no text.
    QTest::newRow("comma unquoted")
        << QByteArray("File1=/a,b.qz\nNotesOn=False,True\nFiles=1,2\n")
        << QStringList{"NotesOn=true", "Spanish=true", "ColorRamp=true", "File1=",
                       "File2=",       "File3=",       "File4=",         "Files=0"};
    // A doubled backslash in the file stands for one, and the C++ literal doubles each again. An
    // unquoted semicolon starts a comment, so File2 ends at /x.qz and Spanish reads as False.
    QTest::newRow("escapes and a comment")
        << QByteArray("File1=C:\\\\quiz\\\\a.qz\nFile2=/x.qz ; old\nSpanish=False;no\n")
        << QStringList{"NotesOn=true", "Spanish=false", "ColorRamp=true", "File1=C:\\quiz\\a.qz",
                       "File2=/x.qz",  "File3=",        "File4=",         "Files=0"};
    // Text that is neither a Boolean nor a number counts as if the key were absent, so the result
    // is the same as on a first run.
    QTest::newRow("words and empties")
        << QByteArray("NotesOn=\nSpanish=abc\nColorRamp=Truee\nFiles=two\nFile1=\n") << firstRun;
    // The two escaped bytes are the UTF-8 form of ñ, put in the file unescaped. Files=3 is kept
    // although only File1 is filled, so reading does not derive the index from the used slots.
    QTest::newRow("UTF-8 path")
        << QByteArray("File1=/home/ana/ni\xc3\xb1o.qz\nFiles=3\n")
        << QStringList{"NotesOn=true",   "Spanish=true",
                       "ColorRamp=true", QString::fromUtf8("File1=/home/ana/niño.qz"),
                       "File2=",         "File3=",
                       "File4=",         "Files=3"};
    // A half is not rounded up: 2.5 gives 2, not 3.
    QTest::newRow("count out of range and rounded")
        << QByteArray("Files=2.5\n")
        << QStringList{"NotesOn=true", "Spanish=true", "ColorRamp=true", "File1=",
                       "File2=",       "File3=",       "File4=",         "Files=2"};
    // QSettings turns such an entry into a typed value instead of text. storedText calls toString
    // on it, so it still arrives as a readable number.
    QTest::newRow("a variant") << QByteArray("Files=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x3)\n")
                               << QStringList{"NotesOn=true", "Spanish=true", "ColorRamp=true",
                                              "File1=",       "File2=",       "File3=",
                                              "File4=",       "Files=3"};
}

void TestSettingsFile::readsTheFileAsToday() {
    QFETCH(QByteArray, lines);
    QFETCH(QStringList, expected);
    SettingsFolder folder;
    // The second group repeats two keys with other values. A reader that strayed outside
    // [Settings] would report Spanish=false or Files=3 in the rows that expect the defaults.
    folder.write("[Settings]\n" + lines + "\n[Other]\nSpanish=False\nFiles=3\n");
    UserSettingsStore store;
    Settings settings(store);
    settings.read();
    QCOMPARE(readThroughSettings(settings), expected);
    QCOMPARE(readAsToday(), expected);
}

// Checks that a write goes to disk while the store is still open, touches only its own keys, and
// respects changes made to the file in between.
void TestSettingsFile::eachWriteReachesTheFileAtOnce() {
    SettingsFolder folder;
    folder.write("[Settings]\nMainLeft=abc\nNotesOn=0\n");
    UserSettingsStore store;
    Settings settings(store);
    settings.read();
    // Changed in memory only. Writing the notes place must not carry it along, so no Spanish line
    // appears in either comparison below.
    settings.setSpanish(false);

    settings.writeNotesPlace(QRect(1500, 750, 9000, 3000));
    // The store is still open: the file holds the place already, and nothing
    // of the main window's keys.
    QCOMPARE(folder.bytes(), QByteArray("[Settings]\nMainLeft=abc\nNotesHeight=3000\n"
                                        "NotesLeft=1500\nNotesOn=0\nNotesTop=750\n"
                                        "NotesWidth=9000\n"));
    // Another run of the program, or a person, changes the file meanwhile.
    folder.write("[Settings]\nMainLeft=abc\nNotesOn=0\nNotesLeft=15\nToolbar=x\n");

    // The write has to merge with the file as it is now, not with what the store read earlier:
    // Toolbar=x survives, NotesLeft goes from 15 to 30, and the lines removed meanwhile return
    // with the new values.
    settings.writeNotesPlace(QRect(30, 45, 60, 75));
    QCOMPARE(folder.bytes(), QByteArray("[Settings]\nMainLeft=abc\nNotesHeight=75\n"
                                        "NotesLeft=30\nNotesOn=0\nNotesTop=45\n"
                                        "NotesWidth=60\nToolbar=x\n"));
}

// Passing no rectangle to writeMain leaves the four place keys exactly as they stand, even where
// they are empty or no usable number: 1499.6 is not rounded and 1e30 is not limited. The remaining
// main window keys are written as usual, here with their defaults, and no notes place is added.
void TestSettingsFile::minimisedMainWindowLeavesItsLines() {
    SettingsFolder folder;
    folder.write("[Settings]\nMainHeight=\nMainLeft=abc\nMainTop=1499.6\nMainWidth=1e30\n");
    UserSettingsStore store;
    Settings settings(store);
    settings.read();
    settings.writeMain(std::nullopt);
    QCOMPARE(folder.bytes(), QByteArray("[Settings]\n"
                                        "ColorRamp=True\n"
                                        "File1=\n"
                                        "File2=\n"
                                        "File3=\n"
                                        "File4=\n"
                                        "Files=0\n"
                                        "MainHeight=\n"
                                        "MainLeft=abc\n"
                                        "MainTop=1499.6\n"
                                        "MainWidth=1e30\n"
                                        "NotesOn=True\n"
                                        "Spanish=True\n"));
}

// Runs the tests under a QCoreApplication, so no display is needed. The .moc include below is
// required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
