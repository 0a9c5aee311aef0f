// The About box as the user meets it: opened from the Help menu, its look, the
// keys that close it, and the System Info button: every way the two lookups
// can go, against a scripted registry and starter, then once for real against
// the system-wide settings file and a tool found on PATH.

#include "support/MainWindowHarness.h"
#include "support/ModalDriver.h"
#include "support/TestFiles.h"

#include "core/SystemInfoTools.h"
#include "core/Twips.h"
#include "core/Version.h"
#include "platform/DetachedStarter.h"
#include "platform/SystemRegistry.h"
#include "support/AuxiliaryUi.h"
#include "ui/auxiliary/AboutDialog.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

using namespace vocarium;
using namespace vocarium::testing;

namespace {

// Message boxes are matched by their whole text, so this has to agree with the dialog's wording
// letter for letter.
const QString Unavailable = QStringLiteral("System Information Is Unavailable At This Time");

// The trigger returns only once the box has closed, and body runs meanwhile inside the box's event
// loop. A failed QVERIFY or QCOMPARE in body leaves only the lambda, not the test, which is why
// callers ask currentTestFailed() afterwards.
ModalOutcome withAbout(MainWindowHarness& h, const std::function<void(AboutDialog&)>& body) {
    return driveModal<AboutDialog>([&] { h.trigger(ui(h.w()).action(objectName::aboutAction)); },
                                   body);
}

// Puts PATH back however the test ends.
class PathGuard {
public:
    // The old value is saved before the body overwrites it. PATH then holds this one folder and
    // nothing else, so tools installed on the machine cannot be found by a search.
    explicit PathGuard(const QString& path) : saved(qgetenv("PATH")) {
        qputenv("PATH", QFile::encodeName(path));
    }
    ~PathGuard() { qputenv("PATH", saved); }
    // A copy would put PATH back a second time, possibly while another guard is still in force.
    PathGuard(const PathGuard&) = delete;
    PathGuard& operator=(const PathGuard&) = delete;

private:
    QByteArray saved;
};

// A shell script that writes "started" into the marker file when it runs.
bool writeScript(const QString& path, const QString& marker, bool executable = true) {
    // The single quotes let the marker's path hold spaces, as "decoy ran" does; a single quote in
    // the path itself would end them early. The shell is named by its full path and echo is built
    // into it, so the script runs even while PATH holds only a test's folder.
    const QByteArray text = "#!/bin/sh\necho started > '" + QFile::encodeName(marker) + "'\n";
    if (!writeBytes(path, text))
        return false;
    // setPermissions() replaces the whole set, so without ExeOwner the file cannot be run,
    // whatever it was created with.
    QFile::Permissions perms = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        perms |= QFile::ExeOwner;
    return QFile::setPermissions(path, perms);
}

// The system-wide settings file as an administrator writes it.
bool writeSystemSettings(const QTemporaryDir& dir, const QByteArray& text) {
    // QSettings looks for system-wide settings under the path given in init(), in a folder named
    // after the organisation and a file named after the application. mkpath() also succeeds when
    // the folder is there already, so a test can write the settings twice.
    return QDir(dir.path()).mkpath(QStringLiteral("Vocarium")) &&
           writeBytes(dir.filePath(QStringLiteral("Vocarium/Vocarium.conf")), text);
}

// One press of System Info: what the two locations answer (the second only
// when it is read), the files that exist, the program and arguments expected
// to start with how the start goes (starts: -1 none expected, 0 fails,
// 1 succeeds), and whether the box says the tool is unavailable.
struct SysInfoCase {
    // Becomes the name of the data row, so a failure report shows which case it was.
    const char* name;
    RegistryValue first;
    // Decides whether second is scripted at all. When it is false, a read of the second location
    // counts as unexpected and fails the test.
    bool secondRead;
    RegistryValue second;
    // The full paths for which the scripted starter's fileExists() says yes.
    QStringList existing;
    QString program;
    QStringList arguments;
    int starts;
    bool message;
};

} // namespace

// addColumn() and QFETCH carry these types as meta-types. The macro has to stand outside every
// namespace, hence its place after the unnamed one has closed.
Q_DECLARE_METATYPE(RegistryValue)
Q_DECLARE_METATYPE(SysInfoCase)

class TestAbout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void look();
    // QtTest calls a slot ending in _data to fill the table for the slot of the same name without
    // the ending, and then runs that slot once for each row.
    void closing_data();
    void closing();
    void getKeyValue_data();
    void getKeyValue();
    void startSysInfo_data();
    void startSysInfo();
    void systemRegistry();
    void starterFileTest();
    void realStartOfAToolOnPath();
    void oddPathsStartThatFileOrFail_data();
    void oddPathsStartThatFileOrFail();

private:
    // The system-wide settings of the tests, never the machine's own.
    std::unique_ptr<QTemporaryDir> systemDir;
};

void TestAbout::initTestCase() {
    qRegisterMetaType<RegistryValue>();
}

// QtTest runs this before each test function and again before each data row, so no settings file
// written by one row is there for the next.
void TestAbout::init() {
    systemDir = std::make_unique<QTemporaryDir>();
    QVERIFY(systemDir->isValid());
    // Only QSettings objects made after this call use the new path, so it has to come before the
    // test body makes a registry.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, systemDir->path());
}

void TestAbout::look() {
    MainWindowHarness h;
    QVERIFY(h.start());
    // A disabled action would ignore the trigger, and the box would simply never come.
    QVERIFY(ui(h.w()).action(objectName::aboutAction)->isEnabled());

    const ModalOutcome outcome = withAbout(h, [&](AboutDialog& d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("About Vocarium"));
        QVERIFY(d.isModal());
        QCOMPARE(d.windowModality(), Qt::ApplicationModal);
        QCOMPARE(d.parentWidget(), &h.w());
        // A fixed frame with no minimise or maximise button.
        QCOMPARE(d.size(), QSize(toPixels(5655), toPixels(2520)));
        // Equal limits are what stops the user from resizing the box; the right size alone would
        // not.
        QCOMPARE(d.minimumSize(), d.maximumSize());
        QVERIFY(!d.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!d.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        // Centred on the main window.
        const QPoint offset = d.frameGeometry().center() - h.w().frameGeometry().center();
        // Centres are whole pixels, so odd and even sizes can put each coordinate off by one. An
        // offset of (1, 1) has length 2 and passes; (2, 1) has length 3 and fails.
        QVERIFY2(offset.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));

        QCOMPARE(ui(d).titleLabel()->text(), QStringLiteral("Vocarium"));
        // Checked against a literal and then against VersionText, so a new version number has to
        // be entered here as well.
        QCOMPARE(ui(d).versionLabel()->text(), QStringLiteral("Version 2.0.0"));
        QCOMPARE(ui(d).versionLabel()->text(),
                 QStringLiteral("Version ") + QLatin1String(VersionText));
        QCOMPARE(ui(d).titleLabel()->geometry(), twipsRect(2280, 240, 3045, 480));
        QCOMPARE(ui(d).versionLabel()->geometry(), twipsRect(2280, 780, 3045, 225));
        QCOMPARE(ui(d).descriptionLabel()->geometry(), twipsRect(2400, 1125, 3045, 210));
        QCOMPARE(ui(d).disclaimerLabel()->geometry(), twipsRect(255, 1665, 3870, 705));
        QCOMPARE(ui(d).okButton()->geometry(), twipsRect(4245, 1665, 1260, 345));
        QCOMPARE(ui(d).systemInfoButton()->geometry(), twipsRect(4260, 2115, 1245, 345));
        QCOMPARE(ui(d).okButton()->text(), QStringLiteral("OK"));
        QCOMPARE(ui(d).systemInfoButton()->text(), QStringLiteral("&System Info..."));
        QVERIFY(ui(d).okButton()->isDefault());
        // closing() sends its keys to this button and counts on its having the focus from the
        // start.
        QVERIFY(ui(d).okButton()->hasFocus());
        for (QLabel* black :
             {ui(d).titleLabel(), ui(d).descriptionLabel(), ui(d).disclaimerLabel()})
            QCOMPARE(black->palette().color(QPalette::WindowText), QColor(Qt::black));

        // Every text fits: the title, version and description on one line,
        // the disclaimer within its box; the disclaimer names the licence.
        for (QLabel* line : {ui(d).titleLabel(), ui(d).versionLabel(), ui(d).descriptionLabel()}) {
            // The advance is the width of the text on a single line; anything beyond the label's
            // width would be cut off.
            QVERIFY2(line->fontMetrics().horizontalAdvance(line->text()) <= line->width(),
                     qPrintable(line->objectName()));
            QVERIFY2(line->fontMetrics().height() <= line->height(),
                     qPrintable(line->objectName()));
        }
        QVERIFY(!ui(d).descriptionLabel()->text().isEmpty());
        QVERIFY(ui(d).disclaimerLabel()->text().contains(QStringLiteral("MIT")));
        // Asks how tall the text becomes when wrapped at the label's present width, and compares
        // that with the room it has.
        QVERIFY(ui(d).disclaimerLabel()->heightForWidth(ui(d).disclaimerLabel()->width()) <=
                ui(d).disclaimerLabel()->height());
        for (QPushButton* b : {ui(d).okButton(), ui(d).systemInfoButton()})
            QVERIFY(b->sizeHint().width() <= b->width());

        // The icon on light grey, its box the size of its picture.
        const QPixmap icon(QStringLiteral(":/vocarium.png"));
        // A picture that could not be loaded gives a null pixmap of size 0 by 0, and the
        // comparisons below would then prove nothing.
        QVERIFY(!icon.isNull());
        QCOMPARE(ui(d).iconLabel()->geometry(),
                 QRect(QPoint(toPixels(240), toPixels(240)), icon.size()));
        // Compared as images, because QPixmap has no comparison of its contents.
        QCOMPARE(ui(d).iconLabel()->pixmap().toImage(), icon.toImage());
        // Without this flag the label would not paint its Window colour, and the palette check
        // below would pass on a grey that nobody sees.
        QVERIFY(ui(d).iconLabel()->autoFillBackground());
        QCOMPARE(ui(d).iconLabel()->palette().color(QPalette::Window), QColor(192, 192, 192));

        // The etched line: grey from 225 twips, white under it from 240.
        const QImage shot = d.grab().toImage();
        // The first of the line's two pixel rows. The checks below take a point in the middle of
        // both rows, then the left end, where the grey has begun but the white has not, then a
        // point beyond the right end, and last the row under the line, which must not be white.
        const int y = toPixels(1440);
        QCOMPARE(shot.pixelColor(toPixels(2000), y), QColor(128, 128, 128));
        QCOMPARE(shot.pixelColor(toPixels(2000), y + 1), QColor(Qt::white));
        QCOMPARE(shot.pixelColor(toPixels(225), y), QColor(128, 128, 128));
        QVERIFY(shot.pixelColor(toPixels(225), y + 1) != QColor(Qt::white));
        QVERIFY(shot.pixelColor(toPixels(5450) + 2, y) != QColor(128, 128, 128));
        QVERIFY(shot.pixelColor(toPixels(2000), y + 2) != QColor(Qt::white));

        // Ends the box's event loop and so lets the trigger in withAbout() return.
        QTest::mouseClick(ui(d).okButton(), Qt::LeftButton);
    });
    // A check that failed in the body has skipped the click on OK, so driveModal() had to close
    // the box. Going on would only report the same failure again as leftOpen.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(outcome.came);
    QVERIFY(!outcome.leftOpen);
    // The closed box must be destroyed, not just hidden, or each visit to the menu would leave one
    // more child on the main window.
    QVERIFY(h.w().findChildren<AboutDialog*>().isEmpty());
    QVERIFY(h.registry.reads.isEmpty());
}

void TestAbout::closing_data() {
    // Each text serves both as the row's name and as the value that closing() compares.
    QTest::addColumn<QString>("how");
    for (const char* how : {"Enter", "Return", "Escape", "OK clicked", "Space on OK",
                            "Escape from System Info", "close box"})
        QTest::newRow(how) << QString::fromLatin1(how);
}

// Every row must end with the box hidden and no lookup or start made. A text that matches no
// branch falls to the last one, d.close(), so a new row needs a branch of its own or it will
// quietly test the close box.
void TestAbout::closing() {
    QFETCH(QString, how);
    MainWindowHarness h;
    QVERIFY(h.start());

    const ModalOutcome outcome = withAbout(h, [&](AboutDialog& d) {
        QVERIFY(ui(d).okButton()->hasFocus());
        if (how == QLatin1String("Enter"))
            QTest::keyClick(ui(d).okButton(), Qt::Key_Enter);
        else if (how == QLatin1String("Return"))
            QTest::keyClick(ui(d).okButton(), Qt::Key_Return);
        else if (how == QLatin1String("Escape"))
            QTest::keyClick(ui(d).okButton(), Qt::Key_Escape);
        else if (how == QLatin1String("OK clicked"))
            QTest::mouseClick(ui(d).okButton(), Qt::LeftButton);
        else if (how == QLatin1String("Space on OK"))
            QTest::keyClick(ui(d).okButton(), Qt::Key_Space);
        else if (how == QLatin1String("Escape from System Info")) {
            // Moves the focus by keyboard, which also checks that System Info follows OK in the
            // tab order. Escape must then close the box without pressing the button that has the
            // focus.
            QTest::keyClick(ui(d).okButton(), Qt::Key_Tab);
            QVERIFY(ui(d).systemInfoButton()->hasFocus());
            QTest::keyClick(ui(d).systemInfoButton(), Qt::Key_Escape);
        } else
            d.close();
        // Checked inside the body, since driveModal() closes a box that is still visible as soon
        // as the body returns.
        QVERIFY(!d.isVisible());
    });
    if (QTest::currentTestFailed())
        return;
    QVERIFY(outcome.came);
    QVERIFY(!outcome.leftOpen);
    // Closing looks nothing up and starts nothing.
    QVERIFY(h.registry.reads.isEmpty());
    QVERIFY(h.starter.started.isEmpty());
}

// Each row gives what the registry answers, whether the lookup counts as a success, and the text
// left in the variable, which holds "before" at the start.
void TestAbout::getKeyValue_data() {
    QTest::addColumn<RegistryValue>("value");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("keyVal");

    // A starting text that no lookup produces, so a variable left alone can be told from one that
    // was emptied.
    const QString before = QStringLiteral("before");
    QTest::newRow("text") << RegistryValue::string(QStringLiteral("/usr/bin/tool")) << true
                          << "/usr/bin/tool";
    QTest::newRow("empty text") << RegistryValue::string(QString()) << true << "";
    QTest::newRow("number") << RegistryValue::numberValue(42) << true << "42";
    QTest::newRow("number 0") << RegistryValue::numberValue(0) << true << "0";
    // The 32 bits are read as a signed number: 0xFFFFFFFF is 4294967295, and 4294967295 -
    // 4294967296 = -1.
    QTest::newRow("number, high bit set")
        << RegistryValue::numberValue(0xFFFFFFFFu) << true << "-1";
    QTest::newRow("largest number")
        << RegistryValue::numberValue(0x7FFFFFFFu) << true << "2147483647";
    // The first value with the high bit set: 2147483648 - 4294967296 = -2147483648. One less, in
    // the row above, is still positive.
    QTest::newRow("smallest number")
        << RegistryValue::numberValue(0x80000000u) << true << "-2147483648";
    // Found, but no text: KeyVal keeps what it held.
    QTest::newRow("other type") << RegistryValue::other() << true << before;
    // A failed lookup empties the variable, unlike the row before, where the lookup succeeds and
    // leaves it alone.
    QTest::newRow("missing") << RegistryValue::missing() << false << "";
    QTest::newRow("too long") << RegistryValue::tooLong() << false << "";
}

// Calls the lookup directly on a dialog that is never shown and has no main window behind it.
void TestAbout::getKeyValue() {
    QFETCH(RegistryValue, value);
    QFETCH(bool, result);
    QFETCH(QString, keyVal);

    ScriptedOutside outside;
    const QString key = QStringLiteral("SOFTWARE\\Some\\Key");
    outside.registry.answer(key, QStringLiteral("Name"), value);
    // The outside is declared before the dialog, so it is destroyed after it and the doubles last
    // as long as their user.
    AboutDialog d(outside.view(), nullptr);
    const std::uint32_t root = HKEY_LOCAL_MACHINE;
    QString got = QStringLiteral("before");
    QCOMPARE(d.readRegistryText(root, key, QStringLiteral("Name"), got), result);
    QCOMPARE(got, keyVal);
    // One lookup makes one read. The scripted registry ignores root and buffer size when it
    // answers, so both are checked here from its record.
    QCOMPARE(outside.registry.reads.size(), 1);
    const ScriptedRegistry::Read& read = outside.registry.reads[0];
    QCOMPARE(read.root, HKEY_LOCAL_MACHINE);
    QCOMPARE(read.keyName, key);
    QCOMPARE(read.valueName, QStringLiteral("Name"));
    QCOMPARE(read.bufferBytes, 1024);
    outside.verifyAllAnswered();
}

void TestAbout::startSysInfo_data() {
    QTest::addColumn<SysInfoCase>("lookup");

    using V = RegistryValue;
    // Also fills second in the rows where secondRead is false; there it is never scripted.
    const V none = V::missing();
    // The folder given by the second location, in which known tools are looked for: "/usr/bin"
    // with hardinfo present must start "/usr/bin/hardinfo". With two tools there, kinfocenter goes
    // before hardinfo. A second value of another type counts as found but gives no text, so the
    // folder is empty and the name tried is "/hardinfo".
    const QString bin = QStringLiteral("/usr/bin");
    const QStringList noArgs;
    // Expected whenever the program is gnome-control-center, whether the first location names it
    // or it is found in the folder.
    const QStringList gnomeArgs = {QStringLiteral("info-overview")};

    // A first location that is found settles the matter, whatever it holds: text is the program's
    // name, the number 7 becomes "7", and another type leaves an empty name, which is still handed
    // to the starter and fails there. Only a missing or too long value leads on to the second
    // location. If no tool is found there either, nothing is started, which is -1 in starts, and
    // the message comes at once.
    const SysInfoCase cases[] = {
        {.name = "first names a tool",
         .first = V::string("/opt/tools/sysinfo"),
         .secondRead = false,
         .second = none,
         .existing = QStringList{},
         .program = "/opt/tools/sysinfo",
         .arguments = noArgs,
         .starts = 1,
         .message = false},
        {.name = "first names a missing file: no look at the second",
         .first = V::string("/nowhere/sysinfo"),
         .secondRead = false,
         .second = none,
         .existing = QStringList{},
         .program = "/nowhere/sysinfo",
         .arguments = noArgs,
         .starts = 0,
         .message = true},
        {.name = "first names GNOME's settings: on their About panel",
         .first = V::string("/usr/bin/gnome-control-center"),
         .secondRead = false,
         .second = none,
         .existing = QStringList{},
         .program = "/usr/bin/gnome-control-center",
         .arguments = gnomeArgs,
         .starts = 1,
         .message = false},
        {.name = "first of another type: no program name",
         .first = V::other(),
         .secondRead = false,
         .second = none,
         .existing = QStringList{},
         .program = "",
         .arguments = noArgs,
         .starts = 0,
         .message = true},
        {.name = "first a number",
         .first = V::numberValue(7),
         .secondRead = false,
         .second = none,
         .existing = QStringList{},
         .program = "7",
         .arguments = noArgs,
         .starts = 0,
         .message = true},
        {.name = "first empty",
         .first = V::string(""),
         .secondRead = false,
         .second = none,
         .existing = QStringList{},
         .program = "",
         .arguments = noArgs,
         .starts = 0,
         .message = true},
        {.name = "first too long, second missing",
         .first = V::tooLong(),
         .secondRead = true,
         .second = none,
         .existing = QStringList{},
         .program = "",
         .arguments = noArgs,
         .starts = -1,
         .message = true},
        {.name = "second: folder with hardinfo",
         .first = none,
         .secondRead = true,
         .second = V::string(bin),
         .existing = QStringList{"/usr/bin/hardinfo"},
         .program = "/usr/bin/hardinfo",
         .arguments = noArgs,
         .starts = 1,
         .message = false},
        {.name = "second: folder with GNOME's settings",
         .first = none,
         .secondRead = true,
         .second = V::string(bin),
         .existing = QStringList{"/usr/bin/gnome-control-center"},
         .program = "/usr/bin/gnome-control-center",
         .arguments = gnomeArgs,
         .starts = 1,
         .message = false},
        {.name = "second: folder with two tools, KDE's first",
         .first = none,
         .secondRead = true,
         .second = V::string(bin),
         .existing = QStringList{"/usr/bin/hardinfo", "/usr/bin/kinfocenter"},
         .program = "/usr/bin/kinfocenter",
         .arguments = noArgs,
         .starts = 1,
         .message = false},
        {.name = "second: folder without a tool",
         .first = none,
         .secondRead = true,
         .second = V::string(bin),
         .existing = QStringList{"/usr/bin/msinfo32"},
         .program = "",
         .arguments = noArgs,
         .starts = -1,
         .message = true},
        {.name = "second: the tool will not start",
         .first = none,
         .secondRead = true,
         .second = V::string(bin),
         .existing = QStringList{"/usr/bin/hardinfo"},
         .program = "/usr/bin/hardinfo",
         .arguments = noArgs,
         .starts = 0,
         .message = true},
        {.name = "second too long",
         .first = none,
         .secondRead = true,
         .second = V::tooLong(),
         .existing = QStringList{"/usr/bin/hardinfo"},
         .program = "",
         .arguments = noArgs,
         .starts = -1,
         .message = true},
        {.name = "second of another type",
         .first = none,
         .secondRead = true,
         .second = V::other(),
         .existing = QStringList{"/hardinfo"},
         .program = "/hardinfo",
         .arguments = noArgs,
         .starts = 1,
         .message = false},
        {.name = "nothing at all",
         .first = none,
         .secondRead = true,
         .second = none,
         .existing = QStringList{},
         .program = "",
         .arguments = noArgs,
         .starts = -1,
         .message = true},
    };
    // The stream operator copies the row into QtTest's table, so the array may go when this
    // function ends.
    for (const SysInfoCase& row : cases)
        QTest::newRow(row.name) << row;
}

void TestAbout::startSysInfo() {
    QFETCH(SysInfoCase, lookup);
    // The names are bound by position, in the order of the fields of SysInfoCase. Swapping two
    // fields of the same type there, such as first and second, would still compile and silently
    // mix them up here.
    const auto& [name, first, secondRead, second, existing, program, arguments, starts, message] =
        lookup;

    MainWindowHarness h;
    h.registry.answer(SysInfoPathKey, SysInfoPathValue, first);
    // Scripted only when the read is expected: verifyAllAnswered() reports a scripted value that
    // was never read.
    if (secondRead)
        h.registry.answer(SysInfoFolderKey, SysInfoFolderValue, second);
    h.starter.existing = existing;
    // 0 and 1 both expect a start and differ only in how it goes; with -1 a start finds the queue
    // empty and fails the test.
    if (starts >= 0)
        h.starter.expectStart(program, arguments, starts == 1);
    if (message)
        h.boxes.expect(Unavailable, MsgButtons::OK, MsgIcon::None, ApplicationTitle, MsgResult::OK);
    QVERIFY(h.start());

    const ModalOutcome outcome = withAbout(h, [&](AboutDialog& d) {
        QTest::mouseClick(ui(d).systemInfoButton(), Qt::LeftButton);
        // The About box stays open whatever happened.
        QVERIFY(d.isVisible());
        QTest::mouseClick(ui(d).okButton(), Qt::LeftButton);
    });
    if (QTest::currentTestFailed())
        return;
    QVERIFY(outcome.came);
    QVERIFY(!outcome.leftOpen);
    // The first location is read first, the second only after it failed.
    QCOMPARE(h.registry.reads.size(), secondRead ? 2 : 1);
    // Reads are recorded in the order they were made, so this shows which location came first.
    QCOMPARE(h.registry.reads[0].keyName, SysInfoPathKey);
    // Only the count is checked here; the scripted starter has already compared program and
    // arguments.
    QCOMPARE(h.starter.started.size(), starts >= 0 ? 1 : 0);
    QCOMPARE(h.boxes.shown().size(), message ? 1 : 0);
}

// Runs the real registry against a settings file written for the test: first the kinds of value it
// can return, then the search for the tool's folder.
void TestAbout::systemRegistry() {
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    const QByteArray fits(1023, 'x');
    // One byte more than fits: with its closing NUL it would need 1025.
    const QByteArray tooLong(1024, 'x');
    // QSettings takes an unquoted ";" as the start of a comment, so the path that holds one stands
    // in quotes. The unquoted "a, b" is read as a list of two and not as text, which is why its
    // kind is Other below.
    QVERIFY(writeSystemSettings(*systemDir, "[SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n"
                                            "PATH=\"/opt/my tools/sys;info\"\n"
                                            "[Test]\n"
                                            "List=a, b\n"
                                            "Fits=" +
                                                fits + "\nTooLong=" + tooLong + "\n"));
    SystemRegistry registry;
    const auto read = [&](const QString& key, const QString& value) {
        return registry.read(HKEY_LOCAL_MACHINE, key, value, RegistryBufferBytes);
    };
    using Kind = RegistryValue::Kind;

    const RegistryValue path = read(SysInfoPathKey, SysInfoPathValue);
    QCOMPARE(path.kind, Kind::String);
    QCOMPARE(path.text, QStringLiteral("/opt/my tools/sys;info"));
    QCOMPARE(read(QStringLiteral("Test"), QStringLiteral("List")).kind, Kind::Other);
    // A group that exists but lacks the value, and then a group that does not exist, give the same
    // answer.
    QCOMPARE(read(QStringLiteral("Test"), QStringLiteral("Nothing")).kind, Kind::Missing);
    QCOMPARE(read(QStringLiteral("Nothing\\Here"), QStringLiteral("PATH")).kind, Kind::Missing);
    // 1023 bytes and the closing NUL fill the buffer exactly.
    QCOMPARE(read(QStringLiteral("Test"), QStringLiteral("Fits")).text, QString::fromLatin1(fits));
    QCOMPARE(read(QStringLiteral("Test"), QStringLiteral("TooLong")).kind, Kind::TooLong);
    // Only the machine-wide root is there.
    QCOMPARE(registry.read(0x80000001u, SysInfoPathKey, SysInfoPathValue, 1024).kind,
             Kind::Missing);

    // The folder of the tool: none on PATH, then one, then the file's own.
    {
        // The file written above says nothing about the tool's folder, so the answer has to come
        // from the search along PATH, which now holds only the still empty bin folder.
        PathGuard guard(bin.path());
        QCOMPARE(read(SysInfoFolderKey, SysInfoFolderValue).kind, Kind::Missing);
        // The script is never run here; it only has to be an executable file with the name of a
        // known tool.
        QVERIFY(writeScript(bin.filePath(QStringLiteral("hardinfo")), bin.filePath("marker")));
        const RegistryValue folder = read(SysInfoFolderKey, SysInfoFolderValue);
        QCOMPARE(folder.kind, Kind::String);
        // The answer is the folder that holds the tool, without the tool's name.
        QCOMPARE(folder.text, bin.path());
        // A file that cannot run is no tool.
        QVERIFY(QFile::setPermissions(bin.filePath(QStringLiteral("hardinfo")),
                                      QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(read(SysInfoFolderKey, SysInfoFolderValue).kind, Kind::Missing);
    }
    // Replaces the settings file while the same registry object stays in use, so the next read has
    // to see the new contents.
    QVERIFY(writeSystemSettings(
        *systemDir, "[SOFTWARE\\Microsoft\\Shared Tools Location]\nMSINFO=/opt/info\n"));
    // The first guard ended with its block. PATH is narrowed again so that no tool installed on
    // the machine can supply the answer in place of the file.
    PathGuard guard(bin.path());
    QCOMPARE(read(SysInfoFolderKey, SysInfoFolderValue).text, QStringLiteral("/opt/info"));
}

void TestAbout::starterFileTest() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("tool"));
    QVERIFY(writeBytes(file, "x"));
    DetachedStarter starter;
    QVERIFY(starter.fileExists(file));
    // A folder exists but is not a file, so a folder with a tool's name is not taken for the tool.
    QVERIFY(!starter.fileExists(dir.path()));
    QVERIFY(!starter.fileExists(dir.filePath(QStringLiteral("none"))));
    QVERIFY(!starter.fileExists(QString()));
    // Not a program: it cannot be started.
    QVERIFY(!starter.start(file, {}));
    // startSysInfo_data() has rows in which the empty name reaches the starter and the start is
    // expected to fail; this shows that the real starter does so.
    QVERIFY(!starter.start(QString(), {}));
}

// Goes the whole way with nothing scripted in between: a click on the button, the search along
// PATH, and a process that leaves a mark when it has run.
void TestAbout::realStartOfAToolOnPath() {
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    const QString marker = bin.filePath(QStringLiteral("marker"));
    QVERIFY(writeScript(bin.filePath(QStringLiteral("hardinfo")), marker));
    // init() has set up an empty settings folder, so neither location is in a file and only this
    // PATH can lead to a tool.
    PathGuard guard(bin.path());

    // Registry and starter are declared before the harness, which keeps pointers to them, and so
    // are destroyed after it.
    SystemRegistry registry;
    DetachedStarter starter;
    MainWindowHarness h;
    // Set before the window starts, because view() chooses between the doubles and these pointers
    // at the time it is called.
    h.registryInstead = &registry;
    h.starterInstead = &starter;
    QVERIFY(h.start());

    const ModalOutcome outcome = withAbout(h, [&](AboutDialog& d) {
        QTest::mouseClick(ui(d).systemInfoButton(), Qt::LeftButton);
        // The shell makes the file before it writes the line into it.
        QTRY_COMPARE(fileBytes(marker), QByteArray("started\n"));
        QVERIFY(d.isVisible());
        QTest::mouseClick(ui(d).okButton(), Qt::LeftButton);
    });
    if (QTest::currentTestFailed())
        return;
    QVERIFY(outcome.came);
    QVERIFY(!outcome.leftOpen);
}

// A file name from the settings is a file name, never a command line: a
// shell would split it at the spaces, strip the quotes and run what follows
// the ";".
void TestAbout::oddPathsStartThatFileOrFail_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("executable");
    // A program a shell would run instead, were one reading the name.
    QTest::addColumn<QString>("decoy");
    // Split at the spaces, this name would run "sys" with some arguments and then create a file
    // "pwned". Taken whole, it names the script that writes the marker.
    QTest::newRow("spaces, quotes and ; in a tool's name")
        << "sys info 'one' \"two\"; touch pwned" << true << true << "sys";
    QTest::newRow("a command after ; where no such file is")
        << "none; touch pwned" << false << false << "none";
    // The quotes belong to the name. Were they stripped, "tool" would be found, and that is the
    // decoy.
    QTest::newRow("quotes around the name of a file that is not there")
        << "\"tool\"" << false << false << "tool";
    // The file is there but lacks the execute permission, so the start must fail although
    // fileExists() would say yes.
    QTest::newRow("a file that is no program") << "plain; file" << true << false << "plain";
}

void TestAbout::oddPathsStartThatFileOrFail() {
    QFETCH(QString, name);
    QFETCH(bool, exists);
    QFETCH(bool, executable);
    QFETCH(QString, decoy);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString tool = dir.filePath(name);
    const QString marker = dir.filePath(QStringLiteral("marker"));
    const QString decoyMarker = dir.filePath(QStringLiteral("decoy ran"));
    if (exists)
        QVERIFY(writeScript(tool, marker, executable));
    // Always executable and always present, so that the decoy would really run and leave its mark
    // if the name were split or stripped.
    QVERIFY(writeScript(dir.filePath(decoy), decoyMarker));
    // Quoted, as the settings file needs a value that holds a ";".
    QByteArray quoted = QFile::encodeName(tool);
    // Backslashes are doubled before the quotes are escaped. The other way round, the backslash
    // just added in front of a quote would be doubled too, and the quote would end the value
    // early.
    quoted.replace("\\", "\\\\").replace("\"", "\\\"");
    QVERIFY(writeSystemSettings(*systemDir, "[SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\nPATH=\"" +
                                                quoted + "\"\n"));
    SystemRegistry registry;
    // Shows that the name survives the settings file unchanged, so a failure further down lies in
    // the start and not in the reading.
    QCOMPARE(registry.read(HKEY_LOCAL_MACHINE, SysInfoPathKey, SysInfoPathValue, 1024).text, tool);

    DetachedStarter starter;
    MainWindowHarness h;
    h.registryInstead = &registry;
    h.starterInstead = &starter;
    // The file must both be there and be executable; in every other row the message is expected
    // instead.
    const bool starts = exists && executable;
    if (!starts)
        h.boxes.expect(Unavailable, MsgButtons::OK, MsgIcon::None, {}, MsgResult::OK);
    QVERIFY(h.start());
    const ModalOutcome outcome = withAbout(h, [&](AboutDialog& d) {
        QTest::mouseClick(ui(d).systemInfoButton(), Qt::LeftButton);
        // The process runs on its own, so its marker may appear some time after the click. Where
        // no start is expected there is nothing to wait for.
        if (starts)
            QTRY_VERIFY(QFile::exists(marker));
        QVERIFY(d.isVisible());
        QTest::mouseClick(ui(d).okButton(), Qt::LeftButton);
    });
    if (QTest::currentTestFailed())
        return;
    QVERIFY(outcome.came);
    QVERIFY(!outcome.leftOpen);
    QCOMPARE(h.boxes.shown().size(), starts ? 0 : 1);
    // Nothing ran that the name only spelled out.
    QVERIFY(!QFile::exists(decoyMarker));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("pwned"))));
    // A relative name lands in the working directory of whatever ran the command, so the test's
    // own directory is looked at as well as the tool's folder.
    QVERIFY(!QFile::exists(QStringLiteral("pwned")));
    // For the file without execute permission this shows that its contents were not run by some
    // other way, such as handing it to a shell.
    if (!starts)
        QVERIFY(!QFile::exists(marker));
}

// Makes the main() that creates the application and runs the slots. The moc output is included
// below it because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
