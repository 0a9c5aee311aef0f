// The command line: `vocarium [options] [FILE]`, --help, --help-all,
// --version and its errors, Qt's own options, and the file argument opened as
// File > Open opens a file. The program itself runs without a display.

#include "CommandLine.h"
#include "Program.h"
#include "support/MainWindowHarness.h"
#include "support/TestFiles.h"

#include <QProcess>
#include <QRegularExpression>

#include <sys/inotify.h>
#include <unistd.h>

using namespace vocarium;
using namespace vocarium::testing;

namespace {

// The name under which the scratch folder's quiz is written unless a row opens another name. The
// rows pass it as an argument too, so both sides must use this one constant.
const QString QuizName = QStringLiteral("quiz.qz");

// The notice a failed File > Open shows for `path`.
QString openFailure(const QString& path, const QString& reason) {
    // The reason is appended after arg() has run, so a "%1" inside it would stay as written.
    return QStringLiteral("Cannot open the quiz file \"%1\":\r\n").arg(path) + reason;
}

// Tells when a file of a folder has been read: opened and closed again
// without a write, by any process.
class ReadWatch {
public:
    // The descriptor is non-blocking so that wasRead() can empty the queue and come back instead
    // of waiting for the next event. It is closed on exec so that the program started later does
    // not inherit it.
    explicit ReadWatch(const QString& folder) : fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd >= 0)
            inotify_add_watch(fd, QFile::encodeName(folder).constData(), IN_CLOSE_NOWRITE);
    }
    ~ReadWatch() {
        if (fd >= 0)
            close(fd);
    }
    // The destructor closes fd, so a copy would close the same descriptor a second time.
    ReadWatch(const ReadWatch&) = delete;
    ReadWatch& operator=(const ReadWatch&) = delete;

    bool isValid() const { return fd >= 0; }
    // Takes the events queued since the last call and looks among them for `name`, a bare file
    // name without its folder. It never waits, so it can be polled.
    bool wasRead(const QString& name) {
        // The bytes are read in place as inotify_event, hence the alignment. One event is a
        // 16-byte header plus a name of at most 255 bytes and its padding, so at least one fits; a
        // buffer too small for the next event would make read() fail.
        alignas(inotify_event) char buffer[4096];
        ssize_t size;
        // Goes on until the queue is empty, when the non-blocking read() returns -1. The size has
        // to be signed for that test to end the loop.
        while ((size = ::read(fd, buffer, sizeof buffer)) > 0) {
            for (char* at = buffer; at < buffer + size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // An event about the folder itself carries no name and has len 0, so the name must
                // not be looked at before len. The name ends at its first zero byte; len also
                // counts the padding after it.
                if (event->len > 0 && QFile::decodeName(event->name) == name)
                    seen = true;
                // Events differ in length, so the step is the header plus this event's own len.
                // Stepping by the header alone would land inside the name.
                at += sizeof(inotify_event) + event->len;
            }
        }
        // Reading an event removes it from the queue, so the answer is kept in `seen`: once true,
        // it stays true for later calls.
        return seen;
    }

private:
    int fd;
    bool seen = false;
};

// One run of commandLine_data: the arguments; the bytes of quiz.qz in the
// current folder (empty: none); the exit code (-1: the program runs); the
// patterns of standard output and error; and, when it runs, the file it
// opens, relative to the current folder, and the failure it reports (both
// empty for none).
struct CommandLineCase {
    // The order of the fields matters twice: the designated initializers of the rows must follow
    // it, and commandLine() unpacks the fields by position. A field added or moved here has to be
    // added or moved there as well.
    const char* name = "";
    QStringList arguments;
    QByteArray bytes;
    int exitCode = -1;
    QString output;
    QString errors;
    QString opened;
    QString failure;
};

} // namespace

// Lets a test column hold a whole case. The macro specialises a Qt template, so it stands outside
// the unnamed namespace and after the full definition of the type.
Q_DECLARE_METATYPE(CommandLineCase)

class TestCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs the slots by name: a slot ending in _data runs first and fills the table, then
    // its partner runs once for each row.
    void commandLine_data();
    void commandLine();
    void withoutAnyDisplay_data();
    void withoutAnyDisplay();
    void inTheUsersLanguage_data();
    void inTheUsersLanguage();
};

// Each row is one CommandLineCase in a single column, so a case reads as a unit and the test
// fetches it with one QFETCH.
void TestCommandLine::commandLine_data() {
    QTest::addColumn<CommandLineCase>("run");

    // The checks in commandLine() rest on what this fixture holds: three questions, the first "el
    // perro" with the answer "the dog", and notes. Changing the fixture means changing those
    // checks.
    const QByteArray example = fileBytes(fixture("example.qz"));
    // A leading "@" in an argument stands for the scratch folder, which does not exist yet here.
    // Rows that run leave both patterns empty because they are not matched. "[^\0]*" is used to
    // skip over several lines, which "." would not do. In the row with Qt's options of each shape,
    // "-not-a-file.qz" is the value of -qwindowtitle, so quiz.qz remains the one file.
    const CommandLineCase cases[] = {
        {.name = "no file",
         .arguments = QStringList{},
         .bytes = example,
         .exitCode = -1,
         .output = "",
         .errors = "",
         .opened = "",
         .failure = ""},
        {.name = "one file, relative",
         .arguments = QStringList{QuizName},
         .bytes = example,
         .exitCode = -1,
         .output = "",
         .errors = "",
         .opened = QuizName,
         .failure = ""},
        {.name = "one file, absolute",
         .arguments = QStringList{QStringLiteral("@/") + QuizName},
         .bytes = example,
         .exitCode = -1,
         .output = "",
         .errors = "",
         .opened = QuizName,
         .failure = ""},
        {.name = "missing file",
         .arguments = QStringList{QStringLiteral("gone.qz")},
         .bytes = QByteArray(),
         .exitCode = -1,
         .output = "",
         .errors = "",
         .opened = "gone.qz",
         .failure = "the file could not be opened (No such file or directory)"},
        {.name = "bad file",
         .arguments = QStringList{QuizName},
         .bytes = QByteArray("<html>\r\n"),
         .exitCode = -1,
         .output = "",
         .errors = "",
         .opened = QuizName,
         .failure = "line 1: the first line is not a number of questions, so this "
                    "is not a quiz file (it reads \"<html>\")"},
        {.name = "two files",
         .arguments = QStringList{QuizName, QStringLiteral("other.qz")},
         .bytes = example,
         .exitCode = 1,
         .output = "^$",
         .errors = "^Vocarium: Only one file can be opened; 2 were given\\.\\n$",
         .opened = "",
         .failure = ""},
        {.name = "unknown option",
         .arguments = QStringList{QStringLiteral("--frobnicate"), QuizName},
         .bytes = example,
         .exitCode = 1,
         .output = "^$",
         .errors = "^Vocarium: Unknown option 'frobnicate'\\.\\n$",
         .opened = "",
         .failure = ""},
        {.name = "--version",
         .arguments = QStringList{QStringLiteral("--version")},
         .bytes = example,
         .exitCode = 0,
         .output = "^Vocarium 2\\.0\\.0\\n$",
         .errors = "^$",
         .opened = "",
         .failure = ""},
        {.name = "--help",
         .arguments = QStringList{QStringLiteral("--help")},
         .bytes = example,
         .exitCode = 0,
         .output = "^Usage: \\S+ \\[options\\] \\[FILE\\]\\n[^\\0]*--version[^\\0]*"
                   "FILE +A quiz file",
         .errors = "^$",
         .opened = "",
         .failure = ""},
        {.name = "--help-all",
         .arguments = QStringList{QStringLiteral("--help-all")},
         .bytes = example,
         .exitCode = 0,
         .output =
             "^Usage: \\S+ \\[options\\] \\[FILE\\]\\n[^\\0]*--help-all[^\\0]*--version[^\\0]*"
             "--platform <platformName\\[:options\\]>[^\\0]*--qwindowgeometry <geometry>[^\\0]*"
             "FILE +A quiz file",
         .errors = "^$",
         .opened = "",
         .failure = ""},
        // A word with one dash is one option name, and may well be a file's.
        {.name = "file name with a dash",
         .arguments = QStringList{QStringLiteral("-dash.qz")},
         .bytes = example,
         .exitCode = 1,
         .output = "^$",
         .errors =
             "^Vocarium: Unknown option '-dash\\.qz'\\.\\nTo open a file whose name begins with "
             "\"-\", put -- before it: vocarium -- -dash\\.qz\\n$",
         .opened = "",
         .failure = ""},
        // The way to open it is said for the first, quoted for a shell.
        {.name = "file names with dashes, a space and a quote",
         .arguments = QStringList{QStringLiteral("-it's a quiz.qz"), QStringLiteral("-x.qz")},
         .bytes = example,
         .exitCode = 1,
         .output = "^$",
         .errors = "^Vocarium: Unknown options: -it's a quiz\\.qz, -x\\.qz\\.\\nTo open a file "
                   "whose name "
                   "begins with \"-\", put -- before it: vocarium -- '-it'\\\\''s a quiz\\.qz'\\n$",
         .opened = "",
         .failure = ""},
        {.name = "-- before a file name with a dash",
         .arguments = QStringList{QStringLiteral("--"), QStringLiteral("-dash.qz")},
         .bytes = example,
         .exitCode = -1,
         .output = "",
         .errors = "",
         .opened = "-dash.qz",
         .failure = ""},
        // After "--" a word is a file even where Qt would take it for its own.
        {.name = "-- before a file named as a Qt option",
         .arguments = QStringList{QStringLiteral("--"), QStringLiteral("-reverse")},
         .bytes = example,
         .exitCode = -1,
         .output = "",
         .errors = "",
         .opened = "-reverse",
         .failure = ""},
        {.name = "-platform offscreen",
         .arguments =
             QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), QuizName},
         .bytes = example,
         .exitCode = -1,
         .output = "",
         .errors = "",
         .opened = QuizName,
         .failure = ""},
        {.name = "Qt's options of each shape",
         .arguments =
             QStringList{QStringLiteral("--platform"), QStringLiteral("offscreen"), QuizName,
                         QStringLiteral("-reverse"), QStringLiteral("-style=Fusion"),
                         QStringLiteral("-qwindowtitle"), QStringLiteral("-not-a-file.qz")},
         .bytes = example,
         .exitCode = -1,
         .output = "",
         .errors = "",
         .opened = QuizName,
         .failure = ""},
        {.name = "Qt option without its value",
         .arguments = QStringList{QuizName, QStringLiteral("-style")},
         .bytes = example,
         .exitCode = 1,
         .output = "^$",
         .errors = "^Vocarium: Missing value after '-style'\\.\\n$",
         .opened = "",
         .failure = ""},
    };
    for (const CommandLineCase& run : cases)
        QTest::newRow(run.name) << run;
}

// Tests a line twice, first through readCommandLine() in this process and then by running the
// built program. A line that ends at once must give the same texts and exit code both ways. A line
// that runs is first opened in the harness's window, where its state can be examined, and then
// given to the real program, which is watched from outside.
void TestCommandLine::commandLine() {
    QFETCH(CommandLineCase, run);
    // The names bind to the fields of `run` in their order of declaration. `run` is this test's
    // own copy, so the change to `arguments` below does not reach the table.
    auto& [name, arguments, bytes, exitCode, output, errors, opened, failure] = run;

    MainWindowHarness h;
    // Set before the window starts, with the notes off, so that the notes window expected at the
    // end cannot be put down to this setting.
    h.presetSetting(QStringLiteral("NotesOn"), QStringLiteral("False"));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir current(folder.path());
    // The bytes go under the name the row opens, so "-- -dash.qz" finds a real file of that name.
    // Rows that open nothing get quiz.qz. The missing file's row has no bytes, and nothing is
    // written for it.
    const QString fileName = opened.isEmpty() ? QuizName : opened;
    if (!bytes.isEmpty())
        QVERIFY(writeBytes(current.filePath(fileName), bytes));
    // Turns "@/quiz.qz" into the absolute path of the file in the scratch folder. The pattern is
    // anchored, so an "@" further on in a name is left alone. This must come before the arguments
    // are used, either by readCommandLine() or by the program.
    arguments.replaceInStrings(QRegularExpression(QStringLiteral("^@")), folder.path());

    // The program itself, as from a terminal without any display. Qt's own
    // note about a missing runtime folder is not the program's output, and
    // the program's settings stay in the scratch folder.
    QProcess program;
    // The same folder as `current`, so a relative name means the same file to the program as to
    // readCommandLine().
    program.setWorkingDirectory(folder.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Taken out even when the tests run on a desktop, so that the rows that end at once show they
    // need no display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1StringView(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       current.filePath(QStringLiteral("config")));
    // Where it runs, a window needs a platform: the row's own -platform, or this one.
    if (exitCode < 0 && !arguments.contains(QStringLiteral("-platform")) &&
        !arguments.contains(QStringLiteral("--platform")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);

    // The first word takes the place of the program's own name, as in argv. The folder is passed
    // in, so relative names resolve against it without changing this process's working folder.
    const CommandLine line =
        readCommandLine(QStringList{QStringLiteral("vocarium")} + arguments, current);
    QCOMPARE(line.run, exitCode < 0);
    // Of the rows here, just --help-all expects this flag. It marks the case where the text is not
    // in `line` and has to be checked on the program's real output.
    QCOMPARE(line.allOptions, arguments.contains(QStringLiteral("--help-all")));
    if (!line.run) {
        QCOMPARE(line.exitCode, exitCode);
        // The text of --help-all is Qt's; only the program prints it.
        if (!line.allOptions) {
            QVERIFY2(QRegularExpression(output).match(line.standardOutput).hasMatch(),
                     qPrintable(line.standardOutput));
            QVERIFY2(QRegularExpression(errors).match(line.standardError).hasMatch(),
                     qPrintable(line.standardError));
        }

        // It says the same and ends by itself, without a window and without a crash.
        program.start(QStringLiteral(VOCARIUM_PROGRAM), arguments);
        // A program that went on to wait for events instead of ending would run into this limit
        // and fail here.
        QVERIFY(program.waitForFinished(20000));
        const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        // Checked before the exit code, which means nothing after a crash.
        QVERIFY2(program.exitStatus() == QProcess::NormalExit, qPrintable(err));
        QCOMPARE(program.exitCode(), exitCode);
        QVERIFY2(QRegularExpression(output).match(out).hasMatch(), qPrintable(out));
        QVERIFY2(QRegularExpression(errors).match(err).hasMatch(), qPrintable(err));
        // The rest is for lines that lead to a window.
        return;
    }

    // An empty name needs its own case: filePath() would turn it into the folder's path instead of
    // an empty one. For the other rows this is an absolute path, even where the argument was
    // relative.
    const QString path = opened.isEmpty() ? QString() : current.filePath(opened);
    QCOMPARE(line.file, path);
    // Announced before anything is opened, so that the box is expected when it comes. Waiting for
    // done() below then shows that it did come.
    if (!failure.isEmpty())
        h.boxes.expectNotice(openFailure(path, failure));
    QVERIFY(h.start());
    MainWindow& w = h.w();
    Program::openStartFile(w, line.file);
    // Queued: nothing happens before the event loop runs after the window is shown.
    QCOMPARE((w.mode() == MainWindow::Mode::Edit), false);
    // The mode follows from a file being named, not from its being readable: a missing or bad file
    // also ends in edit mode. Without a file the window stays out of it.
    QTRY_COMPARE((w.mode() == MainWindow::Mode::Edit), !path.isEmpty());
    QTRY_VERIFY(h.boxes.done());

    // A failed open and no file at all must leave the same state, so both share these checks.
    if (path.isEmpty() || !failure.isEmpty()) {
        // Untitled and with nothing remembered, as a failed File > Open leaves it.
        QVERIFY(w.document().path().isEmpty());
        QCOMPARE(h.doc().title(), QStringLiteral("NEW"));
        QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW"));
        // The index counts from 1 for a remembered file: 0 here with an empty list, 1 in the other
        // branch after one successful open.
        QCOMPARE(h.settings.recentFiles().lastShownIndex(), 0);
        QVERIFY(h.settings.recentFiles().paths()[0].isEmpty());
        QVERIFY(!h.doc().isModified());
    } else {
        // The document and the recent files hold the full path, while the title and the panel show
        // the bare name. For "-- -dash.qz" that is "-dash.qz" without the "--".
        QCOMPARE(w.document().path(), path);
        QCOMPARE(h.doc().title(), opened);
        QCOMPARE(ui(w).panelText(1), opened);
        QCOMPARE(h.doc().count(), 3);
        QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("el perro"));
        QCOMPARE(ui(w).answerEdit()->text(), QStringLiteral("the dog"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Edit Mode..."));
        QCOMPARE(h.settings.recentFiles().paths()[0], path);
        QCOMPARE(h.settings.recentFiles().lastShownIndex(), 1);
        QVERIFY(ui(w).recentAction(0)->isVisible());
        QVERIFY(!h.doc().isModified());
        // The notes of the file bring up the notes window, as Open does.
        QVERIFY(w.loadedNotes() != nullptr);
        // The window may need a turn of the event loop to appear, so this waits, after the check
        // that it exists at all.
        QTRY_VERIFY(w.loadedNotes()->isVisible());
    }

    // The program itself gets past its command line to the window, which
    // reads the file it was given; it is ended then, so it stores nothing.
    if (path.isEmpty() || bytes.isEmpty())
        return;
    // Set up after the harness has opened the file, since a read by this process would count as
    // well, and before the program starts, so that its read cannot be missed. Other names in the
    // folder, such as the settings folder, are passed over by wasRead().
    ReadWatch watch(folder.path());
    QVERIFY(watch.isValid());
    program.start(QStringLiteral(VOCARIUM_PROGRAM), arguments);
    QVERIFY(program.waitForStarted(20000));
    // Ends at the read or when the program stops by itself. Without the second condition an early
    // exit would use up the whole 20 seconds before failing.
    QTRY_VERIFY_WITH_TIMEOUT(watch.wasRead(opened) || program.state() == QProcess::NotRunning,
                             20000);
    // Noted before kill(), after which the program is stopped in any case. True means it got as
    // far as the file and was still up, even for the bad file.
    const bool running = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished(20000);
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(running, qPrintable(err));
    QVERIFY2(watch.wasRead(opened), qPrintable(err));
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    // Looks for the program's own prefix alone, since Qt or the platform may write notes of their
    // own to standard error.
    QVERIFY2(!err.contains(QStringLiteral("Vocarium:")), qPrintable(err));
}

// All rows expect the same result, so the arguments are the one column. The row with -reverse
// shows that a Qt option as such does not count as choosing a platform.
void TestCommandLine::withoutAnyDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no file") << QStringList{};
    QTest::newRow("a file") << QStringList{QuizName};
    QTest::newRow("a Qt option that is no platform")
        << QStringList{QStringLiteral("-reverse"), QuizName};
}

// A line that needs a window, with nothing to show one on: a message and
// status 1, where Qt alone would abort with a core dump.
void TestCommandLine::withoutAnyDisplay() {
    QFETCH(QStringList, arguments);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A good file is in place, so the failure can be put down to the display and not to the quiz.
    QVERIFY(writeBytes(QDir(folder.path()).filePath(QuizName), fileBytes(fixture("example.qz"))));
    QProcess program;
    program.setWorkingDirectory(folder.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too: a test run under "offscreen" would pass that on, and the program
    // could then open its window.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1StringView(name));
    // An empty runtime folder also means there is no Wayland socket to be found under a default
    // name.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       folder.filePath(QStringLiteral("config")));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VOCARIUM_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(20000));
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    // An abort would show up here as a crash exit, before the exit code is looked at.
    QVERIFY2(program.exitStatus() == QProcess::NormalExit, qPrintable(err));
    QCOMPARE(program.exitCode(), 1);
    // Only the beginning is compared, as advice may follow. It also means that nothing else may be
    // written to standard error before the message.
    QVERIFY2(err.startsWith(QStringLiteral("Vocarium: cannot open a window: no display is set")),
             qPrintable(err));
    QVERIFY(program.readAllStandardOutput().isEmpty());
}

// An empty `output` list means that standard output must be empty, while a filled one names lines
// that must be among those printed. `errors` is compared whole, so an empty string there demands
// silence.
void TestCommandLine::inTheUsersLanguage_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("output"); // lines that standard output holds; %1: the program
    QTest::addColumn<QString>("errors");     // standard error, whole

    // These are compared as whole lines, so the indentation and the spaces between the columns
    // count. "%1" stays in the text until the test puts in the program's path.
    const QStringList spanishHelp{
        QStringLiteral("Uso: %1 [opciones] [ARCHIVO]"),
        QStringLiteral("Practique vocabulario de español e inglés con cuestionarios."),
        QStringLiteral("  -v, --version  Muestra la información de versión."),
        QStringLiteral(
            "  ARCHIVO        Un archivo de cuestionario (.qz) que se abre al empezar.")};
    // Regions of Spanish and a locale without an encoding must all lead to the same Spanish text.
    // The rows are named after the locale, as in "--help, es_AR".
    for (const char* lang : {"es_ES.UTF-8", "es_MX.UTF-8", "es_AR"})
        QTest::addRow("--help, %s", lang)
            << QString::fromLatin1(lang) << QStringList{QStringLiteral("--help")} << 0
            << spanishHelp << QString();
    QTest::newRow("an unknown option, Spanish")
        << QStringLiteral("es_ES.UTF-8") << QStringList{QStringLiteral("--bogus")} << 1
        << QStringList{} << QStringLiteral("Vocarium: Opción desconocida «bogus».\n");
    // The same error as for --bogus, but "-x.qz" looks like a file name, so the advice about "--"
    // follows, in Spanish too.
    QTest::newRow("a file-like option, Spanish")
        << QStringLiteral("es_ES.UTF-8") << QStringList{QStringLiteral("-x.qz")} << 1
        << QStringList{}
        << QStringLiteral("Vocarium: Opción desconocida «-x.qz».\nPara abrir un archivo cuyo "
                          "nombre empieza por «-», ponga -- delante: vocarium -- -x.qz\n");
    // Neither "a" nor "b" exists in the scratch folder: the number of files is refused before
    // either is opened.
    QTest::newRow("two files, Spanish")
        << QStringLiteral("es_ES.UTF-8") << QStringList{QStringLiteral("a"), QStringLiteral("b")}
        << 1 << QStringList{}
        << QStringLiteral("Vocarium: Solo se puede abrir un archivo; se indicaron 2.\n");
    // An empty argument list asks for a window. The test takes the display variables away, so this
    // is the message that the line has to end in.
    QTest::newRow("no display, Spanish")
        << QStringLiteral("es_ES.UTF-8") << QStringList{} << 1 << QStringList{}
        << QStringLiteral("Vocarium: no se puede abrir una ventana: no hay ninguna pantalla "
                          "definida (DISPLAY o WAYLAND_DISPLAY).\nEjecútelo en un escritorio o "
                          "indique una plataforma con -platform.\n");
    // Qt speaks German, the program does not: one language, English, throughout.
    QTest::newRow("--help, German")
        << QStringLiteral("de_DE.UTF-8") << QStringList{QStringLiteral("--help")} << 0
        << QStringList{QStringLiteral("Usage: %1 [options] [FILE]"),
                       QStringLiteral("  -v, --version  Displays version information.")}
        << QString();
    // The program's own error follows the same rule as the help: English as a whole, not a mixture
    // with German.
    QTest::newRow("an unknown option, German")
        << QStringLiteral("de_DE.UTF-8") << QStringList{QStringLiteral("--bogus")} << 1
        << QStringList{} << QStringLiteral("Vocarium: Unknown option 'bogus'.\n");
}

// The program run from a terminal whose locale is `lang`.
void TestCommandLine::inTheUsersLanguage() {
    QFETCH(QString, lang);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, output);
    QFETCH(QString, errors);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString program = QStringLiteral(VOCARIUM_PROGRAM);
    QProcess process;
    process.setWorkingDirectory(folder.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL and LC_MESSAGES take precedence over LANG, and LANGUAGE can override the choice of
    // messages. Left in place, the settings of whoever runs the tests could decide the language
    // instead of the row.
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(QLatin1StringView(name));
    environment.insert(QStringLiteral("LANG"), lang);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       folder.filePath(QStringLiteral("config")));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    QVERIFY(process.waitForFinished(20000));
    // Read as UTF-8 and not by this process's locale, which need not be the one given to the
    // program.
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(process.exitStatus() == QProcess::NormalExit, qPrintable(err));
    QCOMPARE(process.exitCode(), exitCode);
    const QStringList lines = out.split(u'\n');
    // The usage line shows the program as it was called, so "%1" becomes the path it was started
    // with. The replacement works on a copy because replace() changes its string and the list is
    // const.
    for (const QString& line : output)
        QVERIFY2(lines.contains(QString(line).replace(QStringLiteral("%1"), program)),
                 qPrintable(out));
    // Rows that name lines leave the rest of the output open; rows that name none accept no output
    // at all.
    if (output.isEmpty())
        QCOMPARE(out, QString());
    QCOMPARE(err, errors);
}

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
