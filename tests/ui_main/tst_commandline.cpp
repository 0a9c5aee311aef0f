// The command line: `vocarium [FILE]`, --help, --version and its errors, and
// the file argument opened as File > Open opens a file.

#include "CommandLine.h"
#include "MainWindowHarness.h"
#include "TestFiles.h"

#include <QProcess>
#include <QRegularExpression>

using namespace vocarium;
using namespace vocarium::testing;

namespace {

const QString QuizName = QStringLiteral("quiz.qz");

// The notice a failed File > Open shows for `path`.
QString openFailure(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot open the quiz file \"%1\":\r\n").arg(path) + reason;
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void commandLine_data();
    void commandLine();
};

void TestCommandLine::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("bytes"); // of quiz.qz in the current folder; empty: none
    QTest::addColumn<int>("exitCode");     // -1: the program runs
    QTest::addColumn<QString>("output");   // patterns of standard output and error
    QTest::addColumn<QString>("errors");
    // When it runs: the file it opens, relative to the current folder, and the
    // failure it reports; both empty for none.
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("failure");

    const QByteArray example = fileBytes(fixture("example.qz"));
    QTest::newRow("no file") << QStringList{} << example << -1 << ""
                             << ""
                             << ""
                             << "";
    QTest::newRow("one file, relative") << QStringList{QuizName} << example << -1 << ""
                                        << "" << QuizName << "";
    QTest::newRow("one file, absolute")
        << QStringList{QStringLiteral("@/") + QuizName} << example << -1 << ""
        << "" << QuizName << "";
    QTest::newRow("missing file") << QStringList{QStringLiteral("gone.qz")} << QByteArray() << -1
                                  << ""
                                  << ""
                                  << "gone.qz"
                                  << "the file could not be opened (No such file or directory)";
    QTest::newRow("bad file") << QStringList{QuizName} << QByteArray("<html>\r\n") << -1 << ""
                              << "" << QuizName
                              << "line 1: the first line is not a number of questions, so this "
                                 "is not a quiz file (it reads \"<html>\")";
    QTest::newRow("two files") << QStringList{QuizName, QStringLiteral("other.qz")} << example << 1
                               << "^$"
                               << "^Vocarium: Only one file can be opened; 2 were given\\.\\n$"
                               << ""
                               << "";
    QTest::newRow("unknown option")
        << QStringList{QStringLiteral("--frobnicate"), QuizName} << example << 1 << "^$"
        << "^Vocarium: Unknown option 'frobnicate'\\.\\n$"
        << ""
        << "";
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << example << 0
                               << "^Vocarium 2\\.0\\.0\\n$"
                               << "^$"
                               << ""
                               << "";
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << example << 0
                            << "^Usage: \\S+ \\[options\\] \\[FILE\\]\\n[^\\0]*--version[^\\0]*"
                               "FILE +A quiz file"
                            << "^$"
                            << ""
                            << "";
}

void TestCommandLine::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, bytes);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errors);
    QFETCH(QString, opened);
    QFETCH(QString, failure);

    MainWindowHarness h;
    h.presetSetting(QStringLiteral("NotesOn"), QStringLiteral("False"));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir current(folder.path());
    if (!bytes.isEmpty())
        QVERIFY(writeBytes(current.filePath(QuizName), bytes));
    arguments.replaceInStrings(QRegularExpression(QStringLiteral("^@")), folder.path());

    const CommandLine line =
        readCommandLine(QStringList{QStringLiteral("vocarium")} + arguments, current);
    QCOMPARE(line.run, exitCode < 0);
    if (!line.run) {
        QCOMPARE(line.exitCode, exitCode);
        QVERIFY2(QRegularExpression(output).match(line.standardOutput).hasMatch(),
                 qPrintable(line.standardOutput));
        QVERIFY2(QRegularExpression(errors).match(line.standardError).hasMatch(),
                 qPrintable(line.standardError));

        // The program itself: it says the same and ends without a window.
        QProcess program;
        program.setWorkingDirectory(folder.path());
        // Qt's own note about a missing runtime folder is not the program's output.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(VOCARIUM_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(QRegularExpression(output).match(out).hasMatch(), qPrintable(out));
        QVERIFY2(QRegularExpression(errors).match(err).hasMatch(), qPrintable(err));
        return;
    }

    const QString path = opened.isEmpty() ? QString() : current.filePath(opened);
    QCOMPARE(line.file, path);
    if (!failure.isEmpty())
        h.boxes.expectNotice(openFailure(path, failure));
    QVERIFY(h.start());
    frmMain& w = h.w();
    openStartFile(w, line.file);
    // Queued: nothing happens before the event loop runs after the window is shown.
    QCOMPARE(w.EditMode, false);
    QTRY_COMPARE(w.EditMode, !path.isEmpty());
    QTRY_VERIFY(h.boxes.done());

    if (path.isEmpty() || !failure.isEmpty()) {
        // Untitled and with nothing remembered, as a failed File > Open leaves it.
        QVERIFY(w.FilePath.isEmpty());
        QCOMPARE(h.state.FileTitle, QStringLiteral("NEW"));
        QCOMPARE(w.panelText(1), QStringLiteral("NEW"));
        QCOMPARE(h.state.MruCount, 0);
        QVERIFY(h.state.MruFiles[0].isEmpty());
        QVERIFY(!h.state.DataChanged);
        return;
    }
    QCOMPARE(w.FilePath, path);
    QCOMPARE(h.state.FileTitle, QuizName);
    QCOMPARE(w.panelText(1), QuizName);
    QCOMPARE(h.state.QuestionCount, 3);
    QCOMPARE(w.Text1->text(), QStringLiteral("el perro"));
    QCOMPARE(w.Text2->text(), QStringLiteral("the dog"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Edit Mode..."));
    QCOMPARE(h.state.MruFiles[0], path);
    QCOMPARE(h.state.MruCount, 1);
    QVERIFY(w.mnuFileMRU[0]->isVisible());
    QVERIFY(!h.state.DataChanged);
    // The notes of the file bring up the notes window, as Open does.
    QVERIFY(w.loadedNotes() != nullptr);
    QTRY_VERIFY(w.loadedNotes()->isVisible());
}

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
