/*
 * Drives the file commands of a real main window (New, Open, Save, Save As, Close, Exit, Import,
 * the recent files and the start file) and checks what they leave on disk, in the bank, on screen
 * and in the settings. Each test builds its own Session, so no window or bank passes from one test
 * to the next. The answers to dialogs and message boxes are queued before the action that brings
 * them up, and done() then tells whether the queue was used up. A test that writes quiz files does
 * so in a temporary folder, while the fixture files are just read.
 */
#include "Program.h"
#include "core/Translations.h"
#include "support/FileSystemFaults.h"
#include "support/MainWindowHarness.h"
#include "support/TestFiles.h"

#include "quizfile/QuizFile.h"
#include "ui/auxiliary/NotesWindow.h"

#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vocarium;
using namespace vocarium::testing;

namespace {

// The title that the boxes of Open, Close, the recent files and File > Exit have in common. New
// has the title "New", and the window's close button has "Save Changes".
const QString NewQuizData = QStringLiteral("New Quiz Data");

// A started window in edit mode with the notes window closed at start.
struct Session : MainWindowHarness {
    // Preset in the constructor so that it is in place before any start(), which begin() or the
    // test itself calls later.
    Session() { presetSetting(QStringLiteral("NotesOn"), QStringLiteral("False")); }
    // Starts, puts the pairs in the bank as Open would, and enters edit mode.
    bool begin(const QList<std::pair<QString, QString>>& pairs = {}) {
        // A window that did not start is not touched, so callers wrap begin() in QVERIFY.
        if (!start())
            return false;
        // Without pairs the bank stays as it was at start, and tests then fill it by typing or by
        // opening a file.
        if (!pairs.isEmpty())
            fillBank(pairs);
        // Save and Save As refuse to work outside edit mode, so nearly every test of them needs
        // this step.
        ui(w()).action(objectName::editModeAction)->trigger();
        return true;
    }
    // Types a pair into the boxes and moves on with the big button.
    void addPair(const QString& question, const QString& answer) {
        // Typed text goes in front of what a box already holds: "x" typed on a record that shows
        // "a" gives "xa". This helper therefore suits a blank record.
        typeInto(ui(w()).questionEdit(), question);
        typeInto(ui(w()).answerEdit(), answer);
        // The button stores the pair and goes on to the next record. After two calls on a new quiz
        // the bank holds three records, the last one blank and on screen.
        clickNext();
    }
    // Queues the answer to a prompt that asks before unsaved changes are dropped. It must be
    // called before the command that asks.
    void expectOkCancel(const QString& text, const QString& title, MsgResult answer) {
        boxes.expect(text, MsgButtons::OKCancel, MsgIcon::None, title, answer);
    }
    // The folder and all in it are removed with the session. As a member of the derived struct it
    // goes before the harness base is destroyed, so the window may outlive the files.
    QTemporaryDir dir;
};

// 200 records whose answers are answerLength letters long.
QByteArray fullQuizBytes(int answerLength) {
    // With 40 letters per answer the 200 records come to roughly 11.7 KB, since each adds its
    // question, the quotes, the comma and a line end to the answer.
    QList<QuizPair> pairs;
    for (int i = 1; i <= QuizDocument::MaxPairs; ++i)
        pairs.append({QStringLiteral("question %1").arg(i), QString(answerLength, u'a')});
    return encodeQuizFile(pairs, QString()).bytes;
}

// Opens the other end of a pipe every so often, so that a read that waits on
// the pipe ends (and fails the test) rather than hanging it.
class PipeOpener {
public:
    // The system call open() takes bytes, so the path is turned into the file system's encoding
    // once, before the thread starts to read it.
    explicit PipeOpener(const QString& path) : name(QFile::encodeName(path)) {
        // Started in the body and not in the initialiser list, so that the mutex, the condition
        // and the stop flag exist before the thread uses them.
        thread = std::thread([this] {
            std::unique_lock<std::mutex> lock(mutex);
            // The wait returns false after 500 ms without a stop, which leads to one more try, and
            // true once stop is set, which ends the loop. The open below runs with the mutex held,
            // so it must not block: O_NONBLOCK makes it fail at once when the pipe has no reader
            // or the path does not exist.
            while (!wake.wait_for(lock, std::chrono::milliseconds(500), [this] { return stop; })) {
                // Succeeds only while a reader waits on the pipe.
                const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                // The open alone lets the waiting reader go on, and closing with nothing written
                // gives it the end of the file.
                if (fd >= 0)
                    ::close(fd);
            }
        });
    }
    ~PipeOpener() {
        {
            // The flag is set under the mutex, so the thread cannot check it, miss the wake-up and
            // then sleep on. The inner block frees the mutex before join(), as the thread needs it
            // to leave its wait.
            const std::lock_guard<std::mutex> lock(mutex);
            stop = true;
        }
        wake.notify_all();
        // A std::thread that is destroyed while still joinable ends the program, and the thread
        // uses the members, so it has to finish first.
        thread.join();
    }
    // The running thread holds a pointer to this object, so a copy could not take it over.
    PipeOpener(const PipeOpener&) = delete;
    PipeOpener& operator=(const PipeOpener&) = delete;

private:
    QByteArray name;
    std::mutex mutex;
    std::condition_variable wake;
    // Read and written with the mutex held.
    bool stop = false;
    std::thread thread;
};

} // namespace

// Lets MsgResult be a column type in the table of ending(). The macro has to stand outside every
// namespace.
Q_DECLARE_METATYPE(vocarium::MsgResult)

class TestFileCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the private slots in turn. A slot whose name ends in _data is not a test: it is
    // called first to fill the table, and its namesake then runs once for each row.
    void saveThenOpenAgainKeepsEveryByte();
    void saveRefusals_data();
    void saveRefusals();
    void saveOfUntitledBankCancelled();
    void saveAsOfUnchangedQuizWritesACopy();
    void saveAsChecksBeforeItsDialog_data();
    void saveAsChecksBeforeItsDialog();
    void saveThatWritesNothingSaysSo();
    void saveThatCannotWriteKeepsEverything_data();
    void saveThatCannotWriteKeepsEverything();
    void openThatFailsLeavesAnEmptyQuiz_data();
    void openThatFailsLeavesAnEmptyQuiz();
    void openCancelledChangesNothing();
    void promptsGuardUnsavedChanges_data();
    void promptsGuardUnsavedChanges();
    void closeShowsAnEmptyQuiz();
    void newClearsEverything();
    void recentFiles();
    void recentFileWithChanges();
    void properties_data();
    void properties();
    void propertiesCount_data();
    void propertiesCount();
    void ending_data();
    void ending();
    void whatIsShownIsWhatIsSaved_data();
    void whatIsShownIsWhatIsSaved();
    void recentFileWithAmpersand();
    void exitWithNoStillAsksAtUnload();
    void unloadYesRunsSave();
    void toolbarRunsFileCommands();
    void saveInPlaceSaysWhatBecameOfTheFile_data();
    void saveInPlaceSaysWhatBecameOfTheFile();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
};

// Types the content of example.qz by hand, saves it and compares the bytes, then reads the file
// back and saves it with one change. A fault in either direction, writing or reading, shows up as
// a difference.
void TestFileCommands::saveThenOpenAgainKeepsEveryByte() {
    Session h;
    QVERIFY(h.begin());
    MainWindow& w = h.w();
    h.addPair(QStringLiteral("el perro"), QStringLiteral("the dog"));
    // The apostrophe typed after the vowel stands for its accent: "di'as" is expected in the bank
    // as "días" further down.
    h.addPair(QStringLiteral("buenos di'as"), QStringLiteral("good morning, good day"));
    h.addPair(QStringLiteral("??Que' hora es?"), QStringLiteral("What time is it?"));
    // The line break is CR LF, and the notes must come back from the file with both characters.
    w.notesWindow()->setText(QStringLiteral("Unit 1 vocabulary\r\nReview before the test"));

    const QString path = h.dir.filePath(QStringLiteral("unit1.qz"));
    h.dialogs.expectSave(path);
    // The key goes to the text box and not to the menu, so this also checks that the shortcut
    // works while typing.
    QTest::keyClick(ui(w).questionEdit(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(h.dialogs.done());
    QCOMPARE(h.dialogs.lastFilter, QStringLiteral("Quiz Files (*.qz)|*.qz"));
    QCOMPARE(fileBytes(path), fileBytes(fixture("example.qz")));
    // A save that succeeds makes 16 pauses, here and with Save As, while a refused one is expected
    // to make none. The count so tells whether the save got as far as writing.
    QCOMPARE(h.pacing.pauses, 16);
    QCOMPARE(ui(w).panelText(1), QStringLiteral("unit1.qz"));
    QCOMPARE(h.doc().title(), QStringLiteral("unit1.qz"));
    QCOMPARE(w.document().path(), path);
    QVERIFY(!h.doc().isModified());
    // The file leaves the trailing blank record out; the bank keeps it, as the
    // screen still shows it.
    QCOMPARE(h.doc().count(), 4);
    // current() counts from 0, so 3 is the fourth record, the blank one that was on screen when
    // the save began.
    QCOMPARE(h.doc().current(), 3);
    // Setting the notes and saving them does not bring up the window. Opening a file with notes
    // does, as checked below.
    QVERIFY(w.loadedNotes()->isHidden());

    // Save again with no change.
    h.boxes.expectNotice(QStringLiteral("No changes to save."));
    ui(w).action(objectName::saveAction)->trigger();

    // Another bank, then the file again through Open.
    ui(w).action(objectName::newAction)->trigger();
    // No prompt is queued for New, because the save has left nothing unsaved.
    QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW"));
    QVERIFY(h.doc().pair(0).question.isEmpty());
    h.dialogs.expectOpen(path);
    QTest::keyClick(ui(w).questionEdit(), Qt::Key_O, Qt::ControlModifier);
    // Three now and not four, as the blank record at the end was never in the file.
    QCOMPARE(h.doc().count(), 3);
    QCOMPARE(h.doc().pair(1).question, QString::fromUtf8("buenos días"));
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("el perro"));
    QCOMPARE(ui(w).recordLabel()->text(), QStringLiteral("1"));
    QCOMPARE(w.document().notes(), QStringLiteral("Unit 1 vocabulary\r\nReview before the test"));
    // A file with notes shows the notes window.
    QVERIFY(ui(w).action(objectName::notesAction)->isChecked());
    QVERIFY(w.loadedNotes()->isVisible());
    QVERIFY(!h.doc().isModified());
    QCOMPARE(ui(w).panelText(1), QStringLiteral("unit1.qz"));
    QCOMPARE(ui(w).recentAction(0)->text(), path);
    QVERIFY(ui(w).recentAction(0)->isVisible());

    // Saving the unchanged bank after a change of one letter keeps the rest.
    ui(w).answerEdit()->setText(QStringLiteral("the dogs"));
    // The new answer is just in the box, not yet stored by a move to another record, so Save must
    // take in what is on screen. No dialog is queued, as the quiz already has its file.
    ui(w).action(objectName::saveAction)->trigger();
    QByteArray expected = fileBytes(fixture("example.qz"));
    // The text stands in one place in the fixture, so this is the file with one letter more and
    // every other byte the same.
    expected.replace("the dog", "the dogs");
    QCOMPARE(fileBytes(path), expected);
    QVERIFY(h.boxes.done());
}

void TestFileCommands::saveRefusals_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("message");
    // The bank is marked as changed for this row, so the refusal can come from the mode and not
    // from a lack of changes.
    QTest::newRow("outside edit mode")
        << QStringLiteral("quiz mode")
        << QStringLiteral("Not Saved..  ..You must be in edit mode to save changes.");
    // The pair is still in the boxes of the first record, so the bank counts one record and Save
    // refuses before it asks for a name.
    QTest::newRow("one record typed, not moved past")
        << QStringLiteral("one record")
        << QStringLiteral("You should have more than 1 question when you SAVE");
    // Two whole records in edit mode: both other checks pass and this one alone is left.
    QTest::newRow("nothing changed")
        << QStringLiteral("unchanged") << QStringLiteral("No changes to save.");
}

void TestFileCommands::saveRefusals() {
    QFETCH(QString, setup);
    QFETCH(QString, message);
    Session h;
    // Uses start() and not begin(), because the first row needs a window that has not entered edit
    // mode.
    QVERIFY(h.start());
    MainWindow& w = h.w();
    if (setup == QStringLiteral("one record")) {
        ui(w).action(objectName::editModeAction)->trigger();
        h.typeInto(ui(w).questionEdit(), QStringLiteral("uno"));
        h.typeInto(ui(w).answerEdit(), QStringLiteral("one"));
    } else if (setup == QStringLiteral("unchanged")) {
        h.fillBank({{QStringLiteral("a"), QStringLiteral("1")},
                    {QStringLiteral("b"), QStringLiteral("2")}});
        ui(w).action(objectName::editModeAction)->trigger();
    } else {
        h.doc().setModified(true);
    }
    // Taken after the set-up, so that the last check can tell that a refusal leaves the mark of
    // change as it found it.
    const bool changedBefore = h.doc().isModified();
    h.boxes.expectNotice(message);
    ui(w).action(objectName::saveAction)->trigger();
    QVERIFY(h.boxes.done());
    QVERIFY(h.dialogs.done());
    // No pause means that the save stopped before it wrote.
    QCOMPARE(h.pacing.pauses, 0);
    QVERIFY(w.document().path().isEmpty());
    // With one record typed, the bank has to be marked as changed after the refused Save, whatever
    // the mark was before.
    QCOMPARE(h.doc().isModified(), changedBefore || setup == QStringLiteral("one record"));
}

// A new quiz has no path, so Save asks for one. Cancelling that dialog must leave the quiz
// untitled, unsaved and whole.
void TestFileCommands::saveOfUntitledBankCancelled() {
    Session h;
    QVERIFY(h.begin());
    h.addPair(QStringLiteral("uno"), QStringLiteral("one"));
    h.addPair(QStringLiteral("dos"), QStringLiteral("two"));
    // The empty optional stands for a dialog that the user cancels.
    h.dialogs.expectSave(std::nullopt);
    ui(h.w()).action(objectName::saveAction)->trigger();
    QVERIFY(h.dialogs.done());
    QVERIFY(h.w().document().path().isEmpty());
    QVERIFY(h.doc().isModified());
    QCOMPARE(ui(h.w()).panelText(1), QStringLiteral("NEW (edited)"));
    // Looks at the folder itself, so a stray file under any name would fail the test too.
    QVERIFY(QDir(h.dir.path()).isEmpty());
}

// Unlike Save, Save As does not refuse a quiz without changes. It writes a copy, and from then on
// the quiz belongs to that copy.
void TestFileCommands::saveAsOfUnchangedQuizWritesACopy() {
    Session h;
    QVERIFY(h.begin());
    MainWindow& w = h.w();
    const QString original = h.dir.filePath(QStringLiteral("unit1.qz"));
    const QByteArray bytes = fileBytes(fixture("example.qz"));
    QVERIFY(writeBytes(original, bytes));
    h.dialogs.expectOpen(original);
    ui(w).action(objectName::openAction)->trigger();
    QVERIFY(!h.doc().isModified());

    // The same folder under another name, so both files can be compared with the original bytes.
    const QString copy = h.dir.filePath(QStringLiteral("copy.qz"));
    h.dialogs.expectSave(copy);
    ui(w).action(objectName::saveAsAction)->trigger();
    QVERIFY(h.dialogs.done());
    QCOMPARE(fileBytes(copy), bytes);
    QCOMPARE(fileBytes(original), bytes);
    // The quiz now belongs to the copy; the recent files name what was opened.
    QCOMPARE(w.document().path(), copy);
    QCOMPARE(h.doc().title(), QStringLiteral("copy.qz"));
    QCOMPARE(ui(w).panelText(1), QStringLiteral("copy.qz"));
    QCOMPARE(h.pacing.pauses, 16);
    QVERIFY(!h.doc().isModified());
    // One Open has raised the index to 1, and the Save As after it has not raised it further.
    QCOMPARE(h.settings.recentFiles().lastShownIndex(), 1);
    QCOMPARE(h.settings.recentFiles().paths()[0], original);

    // Save itself still has nothing to do.
    h.boxes.expectNotice(QStringLiteral("No changes to save."));
    ui(w).action(objectName::saveAction)->trigger();
    QVERIFY(h.boxes.done());
}

// Save As makes its checks before it shows its dialog, so a user is not asked for a name that will
// not be used. The rows give one bank for each refusal and one that passes.
void TestFileCommands::saveAsChecksBeforeItsDialog_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("message"); // empty: no refusal, the file is written
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("quiz mode") << QStringLiteral("quiz mode")
                               << QStringLiteral(
                                      "Not Saved..  ..You must be in edit mode to save changes.")
                               << QByteArray();
    QTest::newRow("one record typed, not moved past")
        << QStringLiteral("one record")
        << QStringLiteral("You should have more than 1 question when you SAVE") << QByteArray();
    // The bank counts two records here, which is enough for the check on the number of records.
    // Without the blank one a single pair is left, hence the other message.
    QTest::newRow("one pair and the blank record")
        << QStringLiteral("one pair")
        << QStringLiteral("Nothing was saved: a quiz file needs at least 2 questions.")
        << QByteArray();
    // Both records are whole in the bank and just the boxes are empty, so the check has to go by
    // the screen.
    QTest::newRow("second pair emptied on screen")
        << QStringLiteral("emptied")
        << QStringLiteral("Nothing was saved: a quiz file needs at least 2 questions.")
        << QByteArray();
    // The opposite case: the bank holds one pair and the second is in the boxes. Counted together
    // they make two, and both are in the expected bytes.
    QTest::newRow("second pair typed on screen, not stored")
        << QStringLiteral("typed") << QString()
        << QByteArray("2\r\n\"uno\",\"one\"\r\n\"dos\",\"two\"\r\n2\r\n0\r\n0\r\n\r\n");
}

void TestFileCommands::saveAsChecksBeforeItsDialog() {
    QFETCH(QString, setup);
    QFETCH(QString, message);
    QFETCH(QByteArray, bytes);
    Session h;
    QVERIFY(h.begin());
    MainWindow& w = h.w();
    if (setup == QLatin1String("quiz mode")) {
        h.addPair(QStringLiteral("uno"), QStringLiteral("one"));
        h.addPair(QStringLiteral("dos"), QStringLiteral("two"));
        // Choosing quiz mode asks whether to start a new quiz. Even with Cancel the window leaves
        // edit mode while the bank stays as it is, which is all this case needs.
        h.boxes.expect(QStringLiteral("Start New Quiz?"), MsgButtons::OKCancel, MsgIcon::None,
                       QStringLiteral("New Quiz"), MsgResult::Cancel);
        ui(w).action(objectName::quizAction)->trigger();
        QVERIFY(!(w.mode() == MainWindow::Mode::Edit));
    } else if (setup == QLatin1String("one record")) {
        h.typeInto(ui(w).questionEdit(), QStringLiteral("uno"));
        h.typeInto(ui(w).answerEdit(), QStringLiteral("one"));
    } else if (setup == QLatin1String("one pair")) {
        h.addPair(QStringLiteral("uno"), QStringLiteral("one"));
    } else if (setup == QLatin1String("emptied")) {
        // The last record, stored whole, cleared in the boxes.
        h.fillBank({{QStringLiteral("uno"), QStringLiteral("one")},
                    {QStringLiteral("dos"), QStringLiteral("two")}});
        // The bank was filled after edit mode had been entered, so the window is refreshed before
        // it moves to the last record.
        ui(w).action(objectName::refreshAction)->trigger();
        ui(w).action(objectName::lastAction)->trigger();
        // The texts are cleared in the boxes and no move follows, so the bank itself still has
        // "dos" and "two" when Save As runs.
        ui(w).questionEdit()->setText(QString());
        ui(w).answerEdit()->setText(QString());
    } else {
        // The first pair is stored by moving on, the second is left in the boxes on purpose.
        h.addPair(QStringLiteral("uno"), QStringLiteral("one"));
        h.typeInto(ui(w).questionEdit(), QStringLiteral("dos"));
        h.typeInto(ui(w).answerEdit(), QStringLiteral("two"));
    }
    const QString path = h.dir.filePath(QStringLiteral("chosen.qz"));
    // A refusal shows no dialog: one shown would find no answer scripted.
    if (message.isEmpty())
        h.dialogs.expectSave(path);
    else
        h.boxes.expectNotice(message);
    ui(w).action(objectName::saveAsAction)->trigger();
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    QVERIFY(h.dialogs.done());
    // An empty message marks the row that is written. The checks after this block are for the
    // refusals.
    if (message.isEmpty()) {
        QCOMPARE(fileBytes(path), bytes);
        QCOMPARE(w.document().path(), path);
        QVERIFY(!h.doc().isModified());
        return;
    }
    QCOMPARE(QDir(h.dir.path()).entryList(QDir::Files), QStringList());
    QCOMPARE(h.pacing.pauses, 0);
    QVERIFY(w.document().path().isEmpty());
    QVERIFY(h.doc().isModified());
    // The title carries no mark of change. The panel adds " (edited)" to it, as other tests check.
    QCOMPARE(h.doc().title(), QStringLiteral("NEW"));
}

void TestFileCommands::saveThatWritesNothingSaysSo() {
    // One pair and the blank record after it: the writer leaves the blank one
    // out and has a single record, which it does not write.
    Session h;
    // Save As refuses this same bank before its dialog, while Save asks for the name first and
    // finds out later. That is why a dialog and a notice are both queued.
    QVERIFY(h.begin());
    h.addPair(QStringLiteral("uno"), QStringLiteral("one"));
    const QString path = h.dir.filePath(QStringLiteral("one.qz"));
    h.dialogs.expectSave(path);
    h.boxes.expectNotice(
        QStringLiteral("Nothing was saved: a quiz file needs at least 2 questions."));
    ui(h.w()).action(objectName::saveAction)->trigger();
    QVERIFY(h.boxes.done());
    // The chosen name must not be left behind as an empty file.
    QVERIFY(!QFile::exists(path));
    QVERIFY(h.doc().isModified());
    // The pauses belong to a save that goes through, so there are none here either.
    QCOMPARE(h.pacing.pauses, 0);
    QCOMPARE(ui(h.w()).panelText(1), QStringLiteral("NEW (edited)"));
}

// One failure comes from the file system and one from the content of the quiz. The first goes
// through Save As to a new path, the second through Save to the file that the quiz already has.
void TestFileCommands::saveThatCannotWriteKeepsEverything_data() {
    QTest::addColumn<bool>("missingFolder");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder")
        << true << QStringLiteral("the file could not be created (No such file or directory)");
    // The message counts records from 1, so record 2 is pair(1) in the bank.
    QTest::newRow("a letter a quiz file cannot hold")
        << false
        << QString::fromUtf8("the answer of record 2 holds the character \"ж\" (U+0436), which a "
                             "quiz file cannot store");
}

// A good save comes first, so that there is a file and a path which the failed save could damage.
void TestFileCommands::saveThatCannotWriteKeepsEverything() {
    QFETCH(bool, missingFolder);
    QFETCH(QString, reason);
    Session h;
    QVERIFY(h.begin());
    MainWindow& w = h.w();
    h.addPair(QStringLiteral("uno"), QStringLiteral("one"));
    h.addPair(QStringLiteral("dos"), QStringLiteral("two"));
    const QString good = h.dir.filePath(QStringLiteral("good.qz"));
    h.dialogs.expectSave(good);
    ui(w).action(objectName::saveAction)->trigger();
    // Kept as read from the disk, to compare with after the failure.
    const QByteArray saved = fileBytes(good);
    QVERIFY(!saved.isEmpty());

    // A change, and for the second case one that cannot be stored.
    ui(w).action(objectName::previousAction)->trigger();
    // The window has just gone back from the blank third record to the second. The Cyrillic letter
    // makes this answer one that the file format cannot hold.
    const QString answer = missingFolder ? QStringLiteral("two too") : QString::fromUtf8("two ж");
    ui(w).answerEdit()->setText(answer);
    // Moving to another record stores the changed answer in the bank, which makes the quiz count
    // as changed.
    ui(w).action(objectName::firstAction)->trigger();
    QVERIFY(h.doc().isModified());
    // The folder "gone" is never made, so creating a file in it has to fail.
    const QString target = missingFolder ? h.dir.filePath(QStringLiteral("gone/quiz.qz")) : good;
    if (missingFolder)
        h.dialogs.expectSave(target);
    // The notice names the path that was tried, which for Save As is not the path of the quiz.
    h.boxes.expectNotice(QStringLiteral("Cannot save the quiz file \"%1\":\r\n").arg(target) +
                         reason +
                         QStringLiteral("\r\nThe quiz is still here; nothing of it is lost."));
    (missingFolder ? ui(w).action(objectName::saveAsAction) : ui(w).action(objectName::saveAction))
        ->trigger();
    QVERIFY(h.boxes.done());
    // In the second row the target is this very file, so the letter has to be refused before any
    // of the old contents are touched.
    QCOMPARE(fileBytes(good), saved);
    QVERIFY(h.doc().isModified());
    // Still the file that holds the quiz: the next Save goes there.
    QCOMPARE(w.document().path(), good);
    QCOMPARE(h.doc().title(), QStringLiteral("good.qz"));
    // The answer stays in the bank even when it cannot be stored in a file, so the user can
    // correct it.
    QCOMPARE(h.doc().pair(1).answer, answer);
    QCOMPARE(ui(w).panelText(1), QStringLiteral("good.qz (edited)"));
}

void TestFileCommands::openThatFailsLeavesAnEmptyQuiz_data() {
    QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << QByteArray()
                             << QStringLiteral(
                                    "the file could not be opened (No such file or directory)");
    QTest::newRow("truncated") << QByteArray("3\r\n\"a\",\"1\"\r\n\"b\",\"2\"\r\n")
                               << QStringLiteral("line 4: the file ends before record 3 of 3");
    QTest::newRow("not a quiz file")
        << QByteArray("<html>\r\n")
        << QStringLiteral("line 1: the first line is not a number of questions, so this is not a "
                          "quiz file (it reads \"<html>\")");
    // The file has nothing after the count. That the limit is named, and not an early end of the
    // file, shows that the count is checked before any record is read.
    QTest::newRow("too many records")
        << QByteArray("250\r\n")
        << QStringLiteral("line 1: the file declares 250 questions, but a quiz holds at most 200");
}

// A failed Open does not go back to the quiz of before: it leaves a new, empty one. A good file is
// opened first so that there is something to clear.
void TestFileCommands::openThatFailsLeavesAnEmptyQuiz() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    Session h;
    QVERIFY(h.begin());
    MainWindow& w = h.w();
    const QString good = h.dir.filePath(QStringLiteral("good.qz"));
    QVERIFY(writeBytes(good, fileBytes(fixture("example.qz"))));
    h.dialogs.expectOpen(good);
    ui(w).action(objectName::openAction)->trigger();
    // Moves to the third record, so that the return to record 1 below is a result of the failed
    // Open.
    ui(w).action(objectName::lastAction)->trigger();
    QCOMPARE(ui(w).recordLabel()->text(), QStringLiteral("3"));

    const QString bad = h.dir.filePath(QStringLiteral("bad.qz"));
    // The row without bytes makes no file, which is how the path comes to be missing.
    if (!bytes.isEmpty())
        QVERIFY(writeBytes(bad, bytes));
    h.dialogs.expectOpen(bad);
    h.boxes.expectNotice(QStringLiteral("Cannot open the quiz file \"%1\":\r\n").arg(bad) + reason);
    ui(w).action(objectName::openAction)->trigger();
    QVERIFY(h.boxes.done());
    // An empty untitled quiz, and all of the window says so.
    QVERIFY(w.document().path().isEmpty());
    // An empty quiz still counts one record, the blank one on screen.
    QCOMPARE(h.doc().count(), 1);
    QCOMPARE(h.doc().current(), 0);
    // Reads beyond count() on purpose: the three records of the old quiz must be blank, not just
    // left out of the count.
    for (int i = 1; i <= 3; ++i)
        QVERIFY(h.doc().pair(i - 1).question.isEmpty() && h.doc().pair(i - 1).answer.isEmpty());
    QVERIFY(ui(w).questionEdit()->text().isEmpty() && ui(w).answerEdit()->text().isEmpty());
    QCOMPARE(ui(w).recordLabel()->text(), QStringLiteral("1"));
    QVERIFY((w.mode() == MainWindow::Mode::Edit));
    QCOMPARE(h.doc().title(), QStringLiteral("NEW"));
    QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW"));
    QVERIFY(!h.doc().isModified());
    // The notes went with the quiz; the recent list is that of before.
    QVERIFY(w.document().notes().isEmpty());
    // Still 1 from the good file, as a file that could not be read does not enter the list.
    QCOMPARE(h.settings.recentFiles().lastShownIndex(), 1);
    QCOMPARE(h.settings.recentFiles().paths()[0], good);
    // The bank counts one record, but a blank one at the end is not a question, so the number
    // shown is 0.
    h.boxes.expectNotice(QStringLiteral("There are 0 questions in your quiz."));
    ui(w).action(objectName::propertiesAction)->trigger();

    // Next stores what the boxes show, not the old texts.
    h.addPair(QStringLiteral("uno"), QStringLiteral("one"));
    // A screen out of step with the bank would show here, since old text in the boxes would be
    // stored with the new pair.
    QCOMPARE(h.doc().pair(0).question, QStringLiteral("uno"));
    QCOMPARE(h.doc().count(), 2);
    QVERIFY(h.boxes.done());
    // The failed Open must not write to the file. In the row for the missing file both sides are
    // empty.
    QCOMPARE(fileBytes(bad), bytes);
}

// OK to the prompt just allows the dialog to open. Until a file has been chosen, the changed quiz,
// its path and its caption have to stay.
void TestFileCommands::openCancelledChangesNothing() {
    Session h;
    QVERIFY(h.begin());
    MainWindow& w = h.w();
    const QString path = h.dir.filePath(QStringLiteral("unit1.qz"));
    const QByteArray original = fileBytes(fixture("example.qz"));
    QVERIFY(writeBytes(path, original));
    h.dialogs.expectOpen(path);
    ui(w).action(objectName::openAction)->trigger();
    ui(w).action(objectName::lastAction)->trigger();
    ui(w).answerEdit()->setText(QStringLiteral("What time is it now?"));
    // Leaving the third record stores its new answer in the bank.
    ui(w).action(objectName::firstAction)->trigger();
    QVERIFY(h.doc().isModified());

    // The prompt is answered with OK and the dialog after it with Cancel, so nothing but the
    // dialog keeps the quiz.
    h.expectOkCancel(QStringLiteral("Continue without Saving...?"), NewQuizData, MsgResult::OK);
    h.dialogs.expectOpen(std::nullopt);
    ui(w).action(objectName::openAction)->trigger();
    QVERIFY(h.dialogs.done());
    // The changed answer was on the third record, so index 2 holds it, and the first record shows
    // that the rest stayed too.
    QCOMPARE(h.doc().pair(2).answer, QStringLiteral("What time is it now?"));
    QCOMPARE(h.doc().pair(0).question, QStringLiteral("el perro"));
    QCOMPARE(h.doc().count(), 3);
    QCOMPARE(w.document().path(), path);
    QCOMPARE(ui(w).panelText(1), QStringLiteral("unit1.qz (edited)"));

    // Save still writes the whole quiz into its file.
    ui(w).action(objectName::saveAction)->trigger();
    QVERIFY(h.boxes.done());
    // Just the one answer differs from the fixture, so this also shows that the cancelled Open
    // lost no notes or records.
    QByteArray expected = original;
    expected.replace("What time is it?", "What time is it now?");
    QCOMPARE(fileBytes(path), expected);

    // Nor does a cancel from quiz mode change the mode.
    h.boxes.expect(QStringLiteral("Start New Quiz?"), MsgButtons::OKCancel, MsgIcon::None,
                   QStringLiteral("New Quiz"), MsgResult::Cancel);
    ui(w).action(objectName::quizAction)->trigger();
    // No prompt is queued, as the Save above has left nothing unsaved.
    h.dialogs.expectOpen(std::nullopt);
    ui(w).action(objectName::openAction)->trigger();
    QVERIFY(!(w.mode() == MainWindow::Mode::Edit));
    QVERIFY(ui(w).action(objectName::quizAction)->isChecked());
    QVERIFY(h.boxes.done());
}

void TestFileCommands::promptsGuardUnsavedChanges_data() {
    // Holds the object name of the menu action, which the test uses to find it in the window.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("new") << QStringLiteral("mnuFileNew")
                         << QStringLiteral("OK to lose Current Quiz Data?")
                         << QStringLiteral("New");
    QTest::newRow("open") << QStringLiteral("mnuFileOpen")
                          << QStringLiteral("Continue without Saving...?") << NewQuizData;
    QTest::newRow("close") << QStringLiteral("mnuFileClose")
                           << QStringLiteral("Close without Saving...?") << NewQuizData;
}

// Each command is run twice on the same unsaved text, first with Cancel, which must keep all of
// it, then with OK.
void TestFileCommands::promptsGuardUnsavedChanges() {
    QFETCH(QString, command);
    QFETCH(QString, text);
    QFETCH(QString, title);
    Session h;
    QVERIFY(h.begin(
        {{QStringLiteral("a"), QStringLiteral("1")}, {QStringLiteral("b"), QStringLiteral("2")}}));
    auto* action = h.w().findChild<QAction*>(command);
    // findChild() gives null for a name that no action has, so a changed name fails here and not
    // as a crash below.
    QVERIFY(action);

    // Typing not yet stored is noticed and asked about; Cancel keeps it all.
    h.typeInto(ui(h.w()).questionEdit(), QStringLiteral("x"));
    h.expectOkCancel(text, title, MsgResult::Cancel);
    action->trigger();
    QVERIFY(h.boxes.done());
    // The "x" went in front of the "a" of the first record, and it stays in the box after Cancel.
    QCOMPARE(ui(h.w()).questionEdit()->text(), QStringLiteral("xa"));
    QCOMPARE(h.doc().pair(1).question, QStringLiteral("b"));
    QVERIFY(h.doc().isModified());

    // With OK, Open goes on to its dialog, which has to be answered as well. New and Close have
    // nothing more to ask.
    if (command == QStringLiteral("mnuFileOpen"))
        h.dialogs.expectOpen(std::nullopt);
    h.expectOkCancel(text, title, MsgResult::OK);
    action->trigger();
    QVERIFY(h.boxes.done());
    // Open clears only once it has a file to read; a cancelled dialog keeps all.
    QCOMPARE(h.doc().pair(1).question.isEmpty(), command != QStringLiteral("mnuFileOpen"));
}

// Close drops the quiz but not the window, and leaves the same empty state as New: one blank
// record, no path and no notes.
void TestFileCommands::closeShowsAnEmptyQuiz() {
    Session h;
    QVERIFY(h.begin());
    MainWindow& w = h.w();
    const QString path = h.dir.filePath(QStringLiteral("unit1.qz"));
    QVERIFY(writeBytes(path, fileBytes(fixture("example.qz"))));
    h.dialogs.expectOpen(path);
    ui(w).action(objectName::openAction)->trigger();
    // Moves off the first record, so that the later check of current() against 0 tests what Close
    // does.
    ui(w).action(objectName::nextAction)->trigger();
    ui(w).action(objectName::closeAction)->trigger();
    // The quiz was not changed, so Close asks nothing and no box is queued for it.
    QCOMPARE(h.doc().count(), 1);
    QCOMPARE(h.doc().current(), 0);
    QVERIFY(h.doc().pair(0).question.isEmpty() && h.doc().pair(1).question.isEmpty());
    QVERIFY(ui(w).questionEdit()->text().isEmpty() && ui(w).answerEdit()->text().isEmpty());
    QCOMPARE(ui(w).recordLabel()->text(), QStringLiteral("1"));
    // The notes went with the quiz.
    QVERIFY(w.document().notes().isEmpty());
    QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW"));
    QVERIFY(w.document().path().isEmpty());
    QVERIFY(!h.doc().isModified());
    h.boxes.expectNotice(QStringLiteral("There are 0 questions in your quiz."));
    ui(w).action(objectName::propertiesAction)->trigger();
    QVERIFY(h.boxes.done());

    // Next with nothing typed stores nothing of the old bank.
    h.clickNext();
    QVERIFY(h.doc().pair(0).question.isEmpty());
    // Moving on from a blank record in an empty quiz does not count as a change, so a later
    // command has nothing to ask about.
    QVERIFY(!h.doc().isModified());
}

// Opens the fixture itself, which is fine because nothing here saves.
void TestFileCommands::newClearsEverything() {
    Session h;
    QVERIFY(h.begin());
    MainWindow& w = h.w();
    h.dialogs.expectOpen(fixture("example.qz"));
    ui(w).action(objectName::openAction)->trigger();
    // Leaves the first record, so that New has to bring the window back to it.
    ui(w).action(objectName::lastAction)->trigger();
    ui(w).action(objectName::newAction)->trigger();
    QCOMPARE(h.doc().count(), 1);
    QCOMPARE(h.doc().current(), 0);
    QVERIFY(ui(w).questionEdit()->text().isEmpty() && ui(w).answerEdit()->text().isEmpty());
    QCOMPARE(ui(w).recordLabel()->text(), QStringLiteral("1"));
    QVERIFY(w.document().notes().isEmpty());
    QVERIFY(!h.doc().isModified());
    QVERIFY(w.document().path().isEmpty());
    QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW"));
    // After New the user can type at once, without choosing edit mode again.
    QVERIFY((w.mode() == MainWindow::Mode::Edit));
}

// Follows the list through five files and a repeat, then checks that it is stored when the window
// closes.
void TestFileCommands::recentFiles() {
    Session h;
    QVERIFY(h.begin());
    MainWindow& w = h.w();
    QStringList paths;
    for (int i = 1; i <= 5; ++i) {
        paths.append(h.dir.filePath(QStringLiteral("unit%1.qz").arg(i)));
        QVERIFY(writeBytes(paths.last(), fileBytes(fixture("example.qz"))));
        h.dialogs.expectOpen(paths.last());
        ui(w).action(objectName::openAction)->trigger();
        // The index goes 1, 2, 3, 3, 3 over the five files, so it stops at 3, the index of the
        // fourth entry.
        QCOMPARE(h.settings.recentFiles().lastShownIndex(), std::min(i, 3));
    }
    for (int k = 0; k < 4; ++k) {
        // The newest comes first: entry 0 is unit5 and entry 3 is unit2. With the fifth file unit1
        // has dropped off the end.
        QCOMPARE(ui(w).recentAction(k)->text(), paths[4 - k]);
        QVERIFY(ui(w).recentAction(k)->isVisible());
    }

    // The same file twice stands in the first two entries.
    h.dialogs.expectOpen(paths[4]);
    ui(w).action(objectName::openAction)->trigger();
    // Repeats are not merged. The list now reads unit5, unit5, unit4, unit3, and unit2 has dropped
    // off.
    QCOMPARE(ui(w).recentAction(0)->text(), paths[4]);
    QCOMPARE(ui(w).recentAction(1)->text(), paths[4]);

    // A recent entry opens its file and leaves the list as it is.
    ui(w).recentAction(3)->trigger();
    // Entry 3 is unit3, that is paths[2], because of the repeat above.
    QCOMPARE(w.document().path(), paths[2]);
    QCOMPARE(h.doc().title(), QStringLiteral("unit3.qz"));
    QCOMPARE(ui(w).recentAction(3)->text(), paths[2]);
    QCOMPARE(ui(w).recentAction(0)->text(), paths[4]);

    // Closing the window stores the list. Nothing is unsaved, so it asks no question.
    w.close();
    // The stored names count from 1, so File1 is entry 0 and File4 is entry 3, while Files holds
    // the index of the last entry shown.
    QCOMPARE(h.storedSetting(QStringLiteral("File1")), paths[4]);
    QCOMPARE(h.storedSetting(QStringLiteral("File4")), paths[2]);
    QCOMPARE(h.storedSetting(QStringLiteral("Files")), QStringLiteral("3"));
}

void TestFileCommands::recentFileWithChanges() {
    Session h;
    // The list has to be in the settings before begin(). An index of 0 shows one entry, File1
    // alone.
    h.presetSetting(QStringLiteral("File1"), fixture("example.qz"));
    h.presetSetting(QStringLiteral("Files"), QStringLiteral("0"));
    QVERIFY(h.begin());
    MainWindow& w = h.w();
    QVERIFY(ui(w).recentAction(0)->isVisible());
    QVERIFY(!ui(w).recentAction(1)->isVisible());
    h.typeInto(ui(w).questionEdit(), QStringLiteral("typed"));
    h.expectOkCancel(QStringLiteral("Continue without Saving...?"), NewQuizData, MsgResult::Cancel);
    ui(w).recentAction(0)->trigger();
    // Text typed into a blank record counts as a change before it is stored, and Cancel leaves it
    // in the box.
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("typed"));
    h.expectOkCancel(QStringLiteral("Continue without Saving...?"), NewQuizData, MsgResult::OK);
    ui(w).recentAction(0)->trigger();
    QVERIFY(h.boxes.done());
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("el perro"));
    QCOMPARE(h.doc().title(), QStringLiteral("example.qz"));
    // Opening through the list has not added the file to it a second time.
    QCOMPARE(h.settings.recentFiles().lastShownIndex(), 0);
}

// The count agrees with its noun in Spanish; the English keeps its one
// wording for every count.
void TestFileCommands::propertiesCount_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("shown");
    // In the "C" locale the English texts are shown as written, with the plural noun even for 1.
    QTest::newRow("English, one") << "C" << 1 << "There are 1 questions in your quiz.";
    QTest::newRow("English, two") << "C" << 2 << "There are 2 questions in your quiz.";
    QTest::newRow("Spanish, one") << "es_ES" << 1 << "Su cuestionario tiene 1 pregunta.";
    QTest::newRow("Spanish, two") << "es_ES" << 2 << "Su cuestionario tiene 2 preguntas.";
}

void TestFileCommands::propertiesCount() {
    QFETCH(QString, locale);
    QFETCH(int, questions);
    QFETCH(QString, shown);
    // Made before the session so that the language is in place when the window starts. Being
    // declared first, it is also destroyed after the session.
    const Translations translations{QLocale(locale)};
    Session h;
    // Holds as many filled pairs as the row asks for. The blank one added next is the usual last
    // record, which is not counted: two questions make a bank of three.
    QList<std::pair<QString, QString>> pairs(questions, {QStringLiteral("q"), QStringLiteral("a")});
    pairs.append(std::pair<QString, QString>{});
    QVERIFY(h.start());
    h.fillBank(pairs);
    h.boxes.expectNotice(shown);
    ui(h.w()).action(objectName::propertiesAction)->trigger();
    QVERIFY(h.boxes.done());
}

void TestFileCommands::properties_data() {
    QTest::addColumn<QList<int>>("blank"); // records left blank in a bank of 6
    QTest::addColumn<int>("shown");
    QTest::newRow("five and the blank one") << QList<int>{6} << 5;
    QTest::newRow("six filled") << QList<int>{} << 6;
    // A blank record is left out of the number just when it is the last one. Here record 3 is
    // blank and all six are counted.
    QTest::newRow("blank in the middle") << QList<int>{3} << 6;
}

void TestFileCommands::properties() {
    QFETCH(QList<int>, blank);
    QFETCH(int, shown);
    Session h;
    QList<std::pair<QString, QString>> pairs;
    // Runs from 1 to 6 to match the record numbers in the table.
    for (int i = 1; i <= 6; ++i)
        pairs.append(blank.contains(i) ? std::pair<QString, QString>{}
                                       : std::pair{QStringLiteral("q"), QStringLiteral("a")});
    QVERIFY(h.start());
    h.fillBank(pairs);
    h.boxes.expectNotice(QStringLiteral("There are %1 questions in your quiz.").arg(shown));
    ui(h.w()).action(objectName::propertiesAction)->trigger();
    QVERIFY(h.boxes.done());
    // Leaving the blank record out of the number shown does not take it out of the bank.
    QCOMPARE(h.doc().count(), 6);
}

// Four states of the window, two ways to end it and three answers make 24 rows.
void TestFileCommands::ending_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("exitCommand"); // File > Exit, else the window's close button
    QTest::addColumn<MsgResult>("answer"); // Cancel: Esc or the box's own close button
    QTest::addColumn<bool>("ends");
    QTest::addColumn<bool>("written"); // the change reached the file

    const struct {
        const char* name;
        const char* setup;
    } setups[] = {{"edit mode", "edit"},
                  {"quiz mode", "quiz"},
                  {"failed write", "failing"},
                  {"cancelled Save As", "untitled"}};
    for (const auto& setup : setups) {
        for (const bool exitCommand : {true, false}) {
            const char* way = exitCommand ? "Exit" : "close button";
            // Yes ends the program just where the save succeeds. After a failed write or a
            // cancelled dialog the window has to stay open, so both columns take this value.
            const bool saves =
                QByteArray(setup.setup) == "edit" || QByteArray(setup.setup) == "quiz";
            QTest::addRow("%s, %s, Yes", setup.name, way)
                << setup.setup << exitCommand << MsgResult::Yes << saves << saves;
            // No ends the program in every state, and the file keeps its old contents.
            QTest::addRow("%s, %s, No", setup.name, way)
                << setup.setup << exitCommand << MsgResult::No << true << false;
            // Esc on the question is neither Yes nor No: the window stays and nothing is written.
            QTest::addRow("%s, %s, Esc", setup.name, way)
                << setup.setup << exitCommand << MsgResult::Cancel << false << false;
        }
    }
}

// Brings the window to the state of the row with one change unsaved, ends it, then compares the
// window, the file and the bank with the row.
void TestFileCommands::ending() {
    QFETCH(QString, setup);
    QFETCH(bool, exitCommand);
    QFETCH(MsgResult, answer);
    QFETCH(bool, ends);
    QFETCH(bool, written);

    Session h;
    QVERIFY(h.begin());
    MainWindow& w = h.w();
    const QString path = h.dir.filePath(QStringLiteral("unit1.qz"));
    const QByteArray original = fileBytes(fixture("example.qz"));
    QByteArray changed = original;
    // The quotes are part of the match, so just the whole answer "the dog" is replaced.
    changed.replace("\"the dog\"", "\"the dogs\"");
    if (setup == QLatin1String("untitled")) {
        // The same changed answer as in the other states, so that the check of pair(0) at the end
        // holds for all of them.
        h.addPair(QStringLiteral("el perro"), QStringLiteral("the dogs"));
        h.addPair(QStringLiteral("el gato"), QStringLiteral("the cat"));
    } else {
        QVERIFY(writeBytes(path, original));
        h.dialogs.expectOpen(path);
        ui(w).action(objectName::openAction)->trigger();
        // Adds no text. The End key puts the cursor after "the dog", as text typed at the front
        // would give "sthe dog".
        h.typeInto(ui(w).answerEdit(), QString());
        QTest::keyClick(ui(w).answerEdit(), Qt::Key_End);
        QTest::keyClicks(ui(w).answerEdit(), QStringLiteral("s"));
        // Stored, so that only the one question about saving comes up.
        ui(w).action(objectName::firstAction)->trigger();
    }
    // Quiz mode is entered with the new quiz cancelled, so the change stays in the bank. A Save
    // from the menu is refused in this mode, yet Yes to the closing question is expected to write.
    if (setup == QLatin1String("quiz")) {
        h.boxes.expect(QStringLiteral("Start New Quiz?"), MsgButtons::OKCancel, MsgIcon::None,
                       QStringLiteral("New Quiz"), MsgResult::Cancel);
        ui(w).action(objectName::quizAction)->trigger();
        QVERIFY(!(w.mode() == MainWindow::Mode::Edit));
    }

    // The two ways out ask with different words and titles, so the right box has to be queued for
    // each.
    if (exitCommand)
        h.boxes.expect(QStringLiteral("Do you want to save your Quiz Data First?"),
                       MsgButtons::YesNo, MsgIcon::None, NewQuizData, answer);
    else
        h.boxes.expect(QStringLiteral("Do you want to save your data changes?"), MsgButtons::YesNo,
                       MsgIcon::None, QStringLiteral("Save Changes"), answer);
    // No and Esc never get as far as Save, so a dialog or a notice is queued for Yes alone.
    if (answer == MsgResult::Yes && setup == QLatin1String("untitled"))
        h.dialogs.expectSave(std::nullopt);
    if (answer == MsgResult::Yes && setup == QLatin1String("failing"))
        h.boxes.expectNotice(QStringLiteral("Cannot save the quiz file \"%1\":\r\n"
                                            "the file could not be written (File too large)\r\n"
                                            "The quiz is still here; nothing of it is lost.")
                                 .arg(path));
    {
        // A limit of 64 bytes is less than the quiz file needs, so the write fails with "File too
        // large". The block confines the limit object to the closing itself, before the results
        // are read.
        FileSizeLimit limit(setup == QLatin1String("failing") ? 64 : RLIM_INFINITY);
        QVERIFY(limit.active);
        if (exitCommand)
            ui(w).action(objectName::exitAction)->trigger();
        else
            w.close();
    }
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    QVERIFY(h.dialogs.done());
    // A window that has closed is no longer visible, so this says whether the program was allowed
    // to end.
    QCOMPARE(!w.isVisible(), ends);
    // The cancelled dialog must not leave any file in the folder.
    if (setup == QLatin1String("untitled"))
        QCOMPARE(QDir(h.dir.path()).entryList(QDir::Files), QStringList());
    else
        QCOMPARE(fileBytes(path), written ? changed : original);
    if (!ends) {
        // Nothing of the quiz is lost: the change is there and still unsaved.
        QVERIFY(h.doc().isModified());
        QVERIFY(ui(w).panelText(1).endsWith(QStringLiteral(" (edited)")));
        QCOMPARE(h.doc().pair(0).answer, QStringLiteral("the dogs"));
        QCOMPARE(w.document().path(), setup == QLatin1String("untitled") ? QString() : path);
    }
}

void TestFileCommands::whatIsShownIsWhatIsSaved_data() {
    // Words separated by spaces, run one by one by the test after a first save of two pairs.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QByteArray>("bytes"); // of the file afterwards; empty: none
    QTest::addColumn<bool>("changed");     // still unsaved afterwards

    const QByteArray two = "2\r\n\"uno\",\"one\"\r\n\"dos\",\"two\"\r\n2\r\n0\r\n0\r\n\r\n";
    const QByteArray three =
        "3\r\n\"uno\",\"one\"\r\n\"dos\",\"two\"\r\n\"tres\",\"three\"\r\n2\r\n0\r\n0\r\n\r\n";
    // The cut pair becomes an empty record in the middle, followed by the blank one. Just the last
    // blank record is left out of the file, so the count stays 2 and the emptied record is written
    // as two empty texts.
    const QByteArray cut = "2\r\n\"uno\",\"one\"\r\n\"\",\"\"\r\n2\r\n0\r\n0\r\n\r\n";
    // Ctrl+S on the blank record, then a pair typed on the same screen.
    QTest::newRow("save, type on the same screen, save") << "type save" << three << false;
    // What is typed after the save changes the quiz but not the file, which still has two pairs.
    QTest::newRow("save, type, no second save") << "type" << two << true;
    // Delete on the blank record removes the blank record, not the last pair.
    QTest::newRow("save, delete the blank record, save") << "delete save" << two << false;
    QTest::newRow("save, cut a pair, save") << "cut save" << cut << false;
    // Cut changes the bank alone: the file keeps the pair until the next Save.
    QTest::newRow("save, cut a pair") << "cut" << two << true;
    // A Save As that writes nothing leaves the quiz with its file.
    QTest::newRow("Save As refused, change, save") << "refusedSaveAs type save" << three << false;
    QTest::newRow("Save As failed, change, save") << "failedSaveAs type save" << three << false;
}

// The first save leaves the window on a blank record that is not in the file. Every row starts
// from there and checks that later changes and saves go by what the screen shows.
void TestFileCommands::whatIsShownIsWhatIsSaved() {
    QFETCH(QString, steps);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, changed);

    Session h;
    QVERIFY(h.begin());
    MainWindow& w = h.w();
    h.addPair(QStringLiteral("uno"), QStringLiteral("one"));
    h.addPair(QStringLiteral("dos"), QStringLiteral("two"));
    const QString path = h.dir.filePath(QStringLiteral("quiz.qz"));
    h.dialogs.expectSave(path);
    QTest::keyClick(ui(w).questionEdit(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!h.doc().isModified());
    // Index 2 is the blank third record, which the label shows as 3.
    QCOMPARE(h.doc().current(), 2);
    QCOMPARE(ui(w).recordLabel()->text(), QStringLiteral("3"));

    const QString other = h.dir.filePath(QStringLiteral("other.qz"));
    for (const QString& step : steps.split(u' ')) {
        if (step == QLatin1String("type")) {
            h.typeInto(ui(w).questionEdit(), QStringLiteral("tres"));
            h.typeInto(ui(w).answerEdit(), QStringLiteral("three"));
        } else if (step == QLatin1String("save")) {
            // Goes to the file of the first save without a dialog, so none is queued here, not
            // even after a Save As that came to nothing.
            QTest::keyClick(ui(w).questionEdit(), Qt::Key_S, Qt::ControlModifier);
        } else if (step == QLatin1String("delete")) {
            h.boxes.expect(QStringLiteral("Are you sure you want to delete this question?"),
                           MsgButtons::YesNo, MsgIcon::None, QStringLiteral("Delete question"),
                           MsgResult::Yes);
            ui(w).action(objectName::deleteQuestionAction)->trigger();
            // The blank record was on screen, so the second pair has to be still there.
            QCOMPARE(h.doc().pair(1).question, QStringLiteral("dos"));
        } else if (step == QLatin1String("cut")) {
            // Goes back from the blank record to the second pair, so that Cut empties that one.
            ui(w).action(objectName::previousAction)->trigger();
            ui(w).action(objectName::cutAction)->trigger();
        } else if (step == QLatin1String("refusedSaveAs")) {
            h.boxes.expect(QStringLiteral("Start New Quiz?"), MsgButtons::OKCancel, MsgIcon::None,
                           QStringLiteral("New Quiz"), MsgResult::Cancel);
            ui(w).action(objectName::quizAction)->trigger();
            // Leaving edit mode is a simple way to have Save As refused before its dialog.
            h.boxes.expectNotice(
                QStringLiteral("Not Saved..  ..You must be in edit mode to save changes."));
            ui(w).action(objectName::saveAsAction)->trigger();
            // Back in edit mode, as the steps that follow in the row type and save.
            ui(w).action(objectName::editModeAction)->trigger();
        } else if (step == QLatin1String("failedSaveAs")) {
            // Gives the quiz a change before the Save As that fails.
            h.typeInto(ui(w).questionEdit(), QStringLiteral("x"));
            const QString nowhere = h.dir.filePath(QStringLiteral("gone/other.qz"));
            h.dialogs.expectSave(nowhere);
            h.boxes.expectNotice(
                QStringLiteral("Cannot save the quiz file \"%1\":\r\n"
                               "the file could not be created (No such file or directory)\r\n"
                               "The quiz is still here; nothing of it is lost.")
                    .arg(nowhere));
            ui(w).action(objectName::saveAsAction)->trigger();
            // Takes the "x" away again. Text typed later goes in front, so it would otherwise
            // become "tresx".
            ui(w).questionEdit()->setText(QString());
        }
    }
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    QVERIFY(h.dialogs.done());
    QCOMPARE(fileBytes(path), bytes);
    QVERIFY(!QFile::exists(other));
    QCOMPARE(h.doc().isModified(), changed);
    // No step may move the quiz to another file, least of all the two Save As steps that wrote
    // nothing.
    QCOMPARE(w.document().path(), path);
    // The record on screen is one of the bank.
    QVERIFY(h.doc().current() < h.doc().count());
    // The label counts from 1 and current() from 0.
    QCOMPARE(ui(w).recordLabel()->text(), QString::number(h.doc().current() + 1));
}

// Qt takes a single & in an action's text as the mark of an access key. The path has one in the
// folder and one in the file name, and neither may be swallowed.
void TestFileCommands::recentFileWithAmpersand() {
    Session h;
    QVERIFY(h.begin());
    MainWindow& w = h.w();
    QVERIFY(QDir(h.dir.path()).mkpath(QStringLiteral("R&D")));
    const QString path = h.dir.filePath(QStringLiteral("R&D/verbs & nouns.qz"));
    QVERIFY(writeBytes(path, fileBytes(fixture("example.qz"))));
    h.dialogs.expectOpen(path);
    // With the file opened the path enters the list, first as the caption of a menu entry.
    ui(w).action(objectName::openAction)->trigger();
    // The caption reads as the path, with no letter taken for an access key.
    QCOMPARE(ui(w).recentAction(0)->iconText(), path);
    QVERIFY(QKeySequence::mnemonic(ui(w).recentAction(0)->text()).isEmpty());
    // The list and the stored setting hold the plain path. Any change made for the caption must
    // not get into them, or the entry would open a file that does not exist.
    QCOMPARE(h.settings.recentFiles().paths()[0], path);

    ui(w).action(objectName::newAction)->trigger();
    // Opens through the entry, so the path that reaches the file system is tested and not just its
    // look.
    ui(w).recentAction(0)->trigger();
    QCOMPARE(w.document().path(), path);
    QCOMPARE(h.doc().title(), QStringLiteral("verbs & nouns.qz"));
    w.close();
    QCOMPARE(h.storedSetting(QStringLiteral("File1")), path);
}

// The typed text is in the box and not yet stored. In that state No to the question of Exit does
// not settle the matter, and the closing window asks once more in its own words.
void TestFileCommands::exitWithNoStillAsksAtUnload() {
    Session h;
    QVERIFY(h.begin(
        {{QStringLiteral("a"), QStringLiteral("1")}, {QStringLiteral("b"), QStringLiteral("2")}}));
    h.typeInto(ui(h.w()).questionEdit(), QStringLiteral("x"));
    h.boxes.expect(QStringLiteral("Do you want to save your Quiz Data First?"), MsgButtons::YesNo,
                   MsgIcon::None, NewQuizData, MsgResult::No);
    // Queued second, as the boxes come up in this order. Both get No, and the window then closes
    // without saving.
    h.boxes.expect(QStringLiteral("Do you want to save your data changes?"), MsgButtons::YesNo,
                   MsgIcon::None, QStringLiteral("Save Changes"), MsgResult::No);
    ui(h.w()).action(objectName::exitAction)->trigger();
    QVERIFY(h.boxes.done());
    QVERIFY(!h.w().isVisible());
    // The settings are stored on this way out too, although the quiz was not saved.
    QCOMPARE(h.storedSetting(QStringLiteral("Spanish")), QStringLiteral("True"));
}

// The quiz has no file yet, so Yes to the closing question has to lead on to the dialog for a name
// before the window may go.
void TestFileCommands::unloadYesRunsSave() {
    Session h;
    QVERIFY(h.begin());
    h.addPair(QStringLiteral("uno"), QStringLiteral("one"));
    h.addPair(QStringLiteral("dos"), QStringLiteral("two"));
    const QString path = h.dir.filePath(QStringLiteral("end.qz"));
    h.boxes.expect(QStringLiteral("Do you want to save your data changes?"), MsgButtons::YesNo,
                   MsgIcon::None, QStringLiteral("Save Changes"), MsgResult::Yes);
    h.dialogs.expectSave(path);
    h.w().close();
    QVERIFY(h.boxes.done());
    // The blank third record is left out, so the file has the two pairs.
    QCOMPARE(fileBytes(path),
             QByteArray("2\r\n\"uno\",\"one\"\r\n\"dos\",\"two\"\r\n2\r\n0\r\n0\r\n\r\n"));
}

// The buttons are known by their numbers: 2 is expected to open a file and 1 to start a new quiz,
// with the same dialogs and prompts as the menu.
void TestFileCommands::toolbarRunsFileCommands() {
    Session h;
    QVERIFY(h.begin());
    MainWindow& w = h.w();
    h.dialogs.expectOpen(fixture("example.qz"));
    ui(w).toolButton(2)->trigger();
    QCOMPARE(h.doc().title(), QStringLiteral("example.qz"));
    // Not stored by any move, yet New has to notice it and ask.
    ui(w).answerEdit()->setText(QStringLiteral("changed"));
    h.boxes.expect(QStringLiteral("OK to lose Current Quiz Data?"), MsgButtons::OKCancel,
                   MsgIcon::None, QStringLiteral("New"), MsgResult::Cancel);
    ui(w).toolButton(1)->trigger();
    QVERIFY(h.boxes.done());
    QCOMPARE(h.doc().title(), QStringLiteral("example.qz"));
}

void TestFileCommands::saveInPlaceSaysWhatBecameOfTheFile_data() {
    QTest::addColumn<bool>("fullDisk"); // a 64 KiB tmpfs, filled; else an ordinary folder
    // How many of the next syncs fail, counted from just before the save.
    QTest::addColumn<int>("failedSyncs");
    QTest::addColumn<QString>("message"); // after "Cannot save the quiz file "...":"
    QTest::addColumn<bool>("oldFileKept");

    const QString kept = QStringLiteral("The quiz is still here; nothing of it is lost.");
    // The lack of room is found before the old contents are lost, so the message says that the
    // file was left as it was.
    QTest::newRow("no room to grow")
        << true << 0
        << QStringLiteral("there is no room for the longer file (No space left on device), so the "
                          "file was left as it was\r\n") +
               kept
        << true;
    // The first sync, for the new contents, fails. The second, after the old contents are written
    // back, succeeds.
    QTest::newRow("sync fails, the old file is put back")
        << false << 1
        << QStringLiteral("the file could not be written (Input/output error), so its old "
                          "contents were written back\r\n") +
               kept
        << true;
    // With two failures the sync after writing back fails as well, so the message can no longer
    // promise a whole file and points to Save As.
    QTest::newRow("sync fails, and so does putting it back")
        << false << 2
        << QStringLiteral("the file could not be written (Input/output error), and writing its old "
                          "contents back failed too (Input/output error)\r\nThe file may now be "
                          "incomplete. The quiz is still here in the window: save it under "
                          "another name with Save As.")
        << false;
}

void TestFileCommands::saveInPlaceSaysWhatBecameOfTheFile() {
    // A file the user may change in a folder where they may not create one, so
    // the save writes it in place.
    QFETCH(bool, fullDisk);
    QFETCH(int, failedSyncs);
    QFETCH(QString, message);
    QFETCH(bool, oldFileKept);
    Session h;
    // A folder apart from the session's own, as it may get a small disk mounted on it and loses
    // its write permission for a while.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Filled in just for the row that needs it. Declared after the folder, it is destroyed before
    // the folder is removed.
    std::optional<SmallDisk> disk;
    if (fullDisk) {
        disk.emplace(folder.path(), QStringLiteral("size=64k,mode=0755"));
        // Where the small disk cannot be mounted, the row is skipped with the reason and does not
        // fail.
        if (!disk->mounted())
            QSKIP(qPrintable(disk->whyNot));
    }
    const QString path = folder.filePath(QStringLiteral("shared.qz"));
    // The old file comes to about 11.7 KB, well within the small disk.
    const QByteArray old = fullQuizBytes(40);
    QVERIFY(writeBytes(path, old));
    QVERIFY(h.begin());
    MainWindow& w = h.w();
    h.dialogs.expectOpen(path);
    ui(w).action(objectName::openAction)->trigger();
    QCOMPARE(h.doc().count(), QuizDocument::MaxPairs);
    // Replaces an answer of 40 letters, so the new file is 7960 bytes longer than the old one and
    // needs room that the full disk does not have.
    ui(w).answerEdit()->setText(QString(8000, u'b'));
    // Moving away stores the long answer in the first record.
    ui(w).action(objectName::lastAction)->trigger();
    QVERIFY(h.doc().isModified());
    // Filled after the quiz file is in place, so the old contents fit and just the growth does
    // not.
    if (fullDisk)
        QVERIFY(disk->fill(QStringLiteral("filler")));
    // Comes after all files have been made. Without write permission on the folder no new file can
    // be put beside the old one, while the file itself may still be changed.
    QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));

    h.boxes.expectNotice(QStringLiteral("Cannot save the quiz file \"%1\":\r\n").arg(path) +
                         message);
    {
        // Permission bits do not hold back a privileged user, so the save has to run without that
        // privilege or it would not take the path under test. The block ends this before the
        // permissions are restored.
        const WithoutOverride asAnyUser;
        QVERIFY(asAnyUser.active);
        // Set right before the save and put back to 0 right after it, so that no other sync uses
        // up the failures or meets one.
        failNextSyncs(failedSyncs);
        ui(w).action(objectName::saveAction)->trigger();
        failNextSyncs(0);
    }
    // The folder needs its write permission back, or its contents could not be removed at the end.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    // When writing back failed too, the contents are open and nothing is checked about them.
    if (oldFileKept)
        QCOMPARE(fileBytes(path), old);
    // The quiz stays in the window, unsaved, for Save As.
    QVERIFY(h.doc().isModified());
    QCOMPARE(h.doc().pair(0).answer, QString(8000, u'b'));
    QCOMPARE(w.document().path(), path);
    QCOMPARE(ui(w).panelText(1), QStringLiteral("shared.qz (edited)"));
}

// Four ways to reach a file and five kinds of path make 20 rows. Each way has to refuse the same
// kinds, so none may skip the check.
void TestFileCommands::onlyRegularFilesAreRead_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // empty: the file is read

    for (const char* command : {"Open", "recent file", "command line", "Import"}) {
        // Import reads word lists, so its regular file and one of its messages differ from those
        // for quiz files.
        const bool import = qstrcmp(command, "Import") == 0;
        const auto row = [&](const char* kind, const QString& reason) {
            QTest::addRow("%s, %s", command, kind) << command << kind << reason;
        };
        row("regular file", QString());
        row("device", QStringLiteral("it is a device, not a regular file"));
        row("pipe", QStringLiteral("it is a pipe, not a regular file"));
        row("folder", QStringLiteral("it is a folder, not a regular file"));
        row("too large", import
                             ? QStringLiteral("the file is 256 MiB, far larger than a word list")
                             : QStringLiteral("the file is 256 MiB, far larger than a quiz file"));
    }
}

// Puts the path both in the recent list and in the dialogs, runs one command on it and checks that
// it was either read or refused with the window in the right state.
void TestFileCommands::onlyRegularFilesAreRead() {
    QFETCH(QString, command);
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const bool import = command == QLatin1String("Import");

    Session h;
    QString path;
    if (kind == QLatin1String("regular file")) {
        // The word list and the quiz file hold the same two pairs, so the checks after reading are
        // the same for both.
        path = h.dir.filePath(import ? QStringLiteral("list.csv") : QStringLiteral("other.qz"));
        QVERIFY(writeBytes(
            path,
            import ? QByteArray("uno,one\r\ndos,two\r\n")
                   : QByteArray("2\r\n\"uno\",\"one\"\r\n\"dos\",\"two\"\r\n2\r\n0\r\n0\r\n\r\n")));
    } else if (kind == QLatin1String("device")) {
        // This device never runs out of bytes, so reading it to its end would not finish.
        path = QStringLiteral("/dev/zero");
    } else if (kind == QLatin1String("pipe")) {
        path = h.dir.filePath(QStringLiteral("pipe"));
        // Nothing writes to the pipe, so a plain open for reading would wait. The opener below
        // ends such a wait.
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else if (kind == QLatin1String("folder")) {
        path = h.dir.filePath(QStringLiteral("folder"));
        QVERIFY(QDir(h.dir.path()).mkdir(QStringLiteral("folder")));
    } else {
        // Sparse: one byte past the limit, and no room taken on the disk.
        path = h.dir.filePath(QStringLiteral("huge"));
        QFile huge(path);
        // The limit is 256 MiB, or 268435456 bytes, and the file has one more. The message still
        // gives the size as 256 MiB.
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(256 * 1024 * 1024 + 1));
    }
    // For the other kinds the opener gets a name that does not exist, and its tries simply fail.
    const PipeOpener opener(kind == QLatin1String("pipe") ? path : h.dir.filePath("none"));
    // Must be set before begin(). The path starts as entry 0 and moves to entry 1 when the fixture
    // is opened.
    h.presetSetting(QStringLiteral("File1"), path);
    h.presetSetting(QStringLiteral("Files"), QStringLiteral("0"));

    // A titled quiz on screen: the recent list then holds it and, below, the path.
    QVERIFY(h.begin());
    MainWindow& w = h.w();
    h.dialogs.expectOpen(fixture("example.qz"));
    ui(w).action(objectName::openAction)->trigger();
    QCOMPARE(ui(w).recentAction(1)->text(), path);

    // A failed import keeps the quiz and its message says so, while a failed Open leaves an empty
    // one and gives the reason alone. Both texts get the path and the reason in one arg() call, so
    // a percent sign in the path is not taken for a place to fill.
    if (!reason.isEmpty())
        h.boxes.expectNotice(
            (import ? QStringLiteral("Cannot import the word list \"%1\":\r\n%2\r\nThe quiz is as "
                                     "it was.")
                    : QStringLiteral("Cannot open the quiz file \"%1\":\r\n%2"))
                .arg(path, reason));
    if (command == QLatin1String("Open")) {
        h.dialogs.expectOpen(path);
        ui(w).action(objectName::openAction)->trigger();
    } else if (command == QLatin1String("recent file")) {
        ui(w).recentAction(1)->trigger();
    } else if (command == QLatin1String("command line")) {
        Program::openStartFile(w, path);
        // Lets the event loop run until the start file has been dealt with. With no box queued
        // done() holds from the start, so the regular file is awaited by its path.
        QTRY_VERIFY(h.boxes.done() && (!reason.isEmpty() || w.document().path() == path));
    } else {
        h.dialogs.expectOpen(path);
        // The import window is expected just for a list that can be read. A refused one stops at
        // the notice.
        if (reason.isEmpty())
            h.importer.expect(ImportAnswer::Import);
        ui(w).action(objectName::importAction)->trigger();
    }
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    QVERIFY(h.dialogs.done());

    if (reason.isEmpty()) {
        QCOMPARE(h.doc().pair(0).question, QStringLiteral("uno"));
        QCOMPARE(h.doc().pair(1).answer, QStringLiteral("two"));
        // An imported list makes an untitled quiz, so that a later Save cannot write over the word
        // list.
        QCOMPARE(w.document().path(), import ? QString() : path);
    } else if (import) {
        // The quiz on screen is as it was.
        QCOMPARE(h.doc().count(), 3);
        QCOMPARE(h.doc().pair(0).question, QStringLiteral("el perro"));
        QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("el perro"));
        QCOMPARE(w.document().path(), fixture("example.qz"));
        QCOMPARE(ui(w).panelText(1), QStringLiteral("example.qz"));
        QVERIFY(!h.doc().isModified());
    } else {
        // As any Open that fails leaves it: an empty untitled quiz.
        QCOMPARE(h.doc().count(), 1);
        // Index 2 is where the fixture had its third pair, which must be gone as well as left out
        // of the count.
        QVERIFY(h.doc().pair(0).question.isEmpty() && h.doc().pair(2).question.isEmpty());
        QVERIFY(ui(w).questionEdit()->text().isEmpty());
        QVERIFY(w.document().path().isEmpty());
        QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW"));
        QVERIFY(!h.doc().isModified());
    }
}

// Supplies main() and runs the slots. The class is declared in this source file, so the code that
// moc makes for it has to be included here as well.
QTEST_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
