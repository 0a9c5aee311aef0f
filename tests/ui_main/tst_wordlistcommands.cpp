/*
 * Drives the import and export commands of the main window from the menu action to the result, and
 * checks the quiz, the window, the recent files and the bytes on disk. Each test builds its own
 * Session, queues the answers that the file dialog, the import dialog and the message boxes will
 * get, and only then triggers the action, because the action asks for those answers before
 * trigger() returns. Tests of a refusal or a cancelled dialog compare a Snapshot taken before with
 * one taken after. The last two tests put Qt's own save dialog in place of the scripted one and
 * work it with key strokes.
 */
#include "platform/RealOutside.h"
#include "support/FileSystemFaults.h"
#include "support/MainWindowHarness.h"
#include "support/ModalDriver.h"
#include "support/TestFiles.h"

#include "quizfile/QuizFile.h"
#include "ui/auxiliary/NotesWindow.h"
#include "wordlist/QuizSplit.h"
#include "wordlist/WordList.h"
#include "wordlist/WordListPreview.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

using namespace vocarium;
using namespace vocarium::testing;

namespace {

// Descriptions and their patterns alternate, separated by '|'. The first import test compares the
// whole string with the filter the action passed, so a change of wording or of pattern order shows
// there.
const QString ImportFilter =
    QStringLiteral("Word Lists (*.csv *.tsv *.txt *.kvtml)|*.csv;*.tsv;*.txt;*.kvtml|"
                   "All Files (*)|*");

// Without VOCARIUM_TEST_DATA the variable reads as an empty string and the path begins at
// /wordlist/, so the tests fail on files that are not found.
QString wordList(const QString& name) {
    return qEnvironmentVariable("VOCARIUM_TEST_DATA") + QStringLiteral("/wordlist/") + name;
}

// The tests also compare this path with the document's own, so it has to be built the same way for
// opening and for checking. The name must be Latin-1.
QString quizFixture(const char* name) {
    return qEnvironmentVariable("VOCARIUM_TEST_DATA") + u'/' + QLatin1String(name);
}

// For expected texts with letters outside ASCII. The parenthesis matters: u8("...") calls this
// function, while u8"..." would be the literal prefix of the language.
QString u8(const char* text) {
    return QString::fromUtf8(text);
}

// Messages show paths with the platform's separators, so a path goes through here before it is put
// into an expected text.
QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The types of the Export dialog, in its order.
const QStringList ExportTypes = {QStringLiteral("Comma-Separated Values (*.csv)"),
                                 QStringLiteral("Tab-Separated Values (*.tsv *.txt)"),
                                 QStringLiteral("KWordQuiz and Parley (*.kvtml)")};

// How each kind of list that example.qz gives begins.
const QByteArray CsvStart = "\xEF\xBB\xBF"
                            "el perro,the dog\r\n";
// No byte order mark here, unlike the CSV start with its three bytes EF BB BF. That literal is cut
// in two after the mark because the e of "el" is a hexadecimal digit and would otherwise be read
// into the \xBF escape.
const QByteArray TabStart = "el perro\tthe dog\r\n";
// Only the opening of the XML declaration is compared, enough to tell KVTML from the two delimited
// kinds.
const QByteArray KvtmlStart = "<?xml";

// Answers the next message box with the given button and keeps its text; the
// watch ends with its owner at the latest.
void answerNextBox(QObject* owner, QMessageBox::StandardButton answer, QString* text) {
    // A message box runs its own event loop inside the call that opens it, so the test cannot
    // answer it in sequence. The timer fires within that loop; it must be started before the key
    // or click that brings up the box.
    auto* timer = new QTimer(owner);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer, text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Until the box appears, the active modal widget may be the file dialog itself. The cast
        // then gives null and the timer tries again 10 ms later.
        if (box == nullptr || !box->isVisible())
            return;
        // Stopped before the click, so that the timer cannot fire again and answer a second box.
        // The text is also taken first, since the box may be gone once its button is clicked.
        timer->stop();
        timer->deleteLater();
        *text = box->text();
        // The box must have the button asked for: button() returns null for one it does not have.
        box->button(answer)->click();
    });
    timer->start();
}

// What the import dialog opens with for a file: the reader (KVTML or
// delimited, with its separator), the line of names, the names, the two
// columns, the summary, and the first pair imported with OK. No field has a
// default, so that the compiler finds a row that leaves one out.
struct DialogDefaults {
    const char* name;
    QString file;
    bool kvtml;
    // Compared for delimited files only. The KVTML rows hold a comma just because no field may be
    // left out.
    char separator;
    bool firstLineNames;
    // An empty list means that the names are not compared, not that the dialog must have none.
    QStringList names;
    // Both columns count from 0.
    int question;
    int answer;
    // Compared whole. The words "left out" in it also tell the test to expect a notice after the
    // import.
    QString summary;
    QString firstQuestion;
    QString firstAnswer;
};

// A window with a titled quiz open, as Open leaves it, with the notes window
// closed at start.
struct Session : MainWindowHarness {
    // Set in the constructor, so it is in place before start(). With the notes window closed at
    // the beginning, a test can tell that the import opened it.
    Session() { presetSetting(QStringLiteral("NotesOn"), QStringLiteral("False")); }

    // Goes through the Open action instead of loading the file directly, so path, recent files and
    // window are as a user would have them. False means that the window did not start, the dialog
    // was not asked for, or the document did not take the path.
    bool openExample() {
        if (!start())
            return false;
        dialogs.expectOpen(quizFixture("example.qz"));
        ui(w()).action(objectName::openAction)->trigger();
        return dialogs.done() && document.path() == quizFixture("example.qz");
    }

    // What must not move when an import is refused or cancelled.
    struct Snapshot {
        QStringList records;
        int count;
        QString filePath;
        QString title;
        QString panel;
        bool changed;
        bool editMode;
        QString text1;
        QString text2;
        QString notes;
        // Only the newest entry, the one that opening or saving a quiz would change.
        QString recent;
    };
    // Reads every record up to MaxPairs, not just the first count() of them, so that a stray text
    // left behind the last pair shows as a difference too.
    Snapshot snapshot() {
        Snapshot shot;
        for (int i = 0; i < QuizDocument::MaxPairs; ++i)
            shot.records << document.pair(i).question << document.pair(i).answer;
        shot.count = document.count();
        shot.filePath = document.path();
        shot.title = document.title();
        shot.panel = ui(w()).panelText(1);
        shot.changed = document.isModified();
        // Tells Edit mode from any other; a change between two other modes would not show here.
        shot.editMode = (w().mode() == MainWindow::Mode::Edit);
        shot.text1 = ui(w()).questionEdit()->text();
        shot.text2 = ui(w()).answerEdit()->text();
        shot.notes = document.notes();
        shot.recent = settings.recentFiles().paths()[0];
        return shot;
    }
    // Field by field, so that a failure names the one that moved. QCOMPARE returns from this
    // function only: the test is marked as failed, but its caller runs on to the next line.
    void compare(const Snapshot& a, const Snapshot& b) {
        QCOMPARE(a.records, b.records);
        QCOMPARE(a.count, b.count);
        QCOMPARE(a.filePath, b.filePath);
        QCOMPARE(a.title, b.title);
        QCOMPARE(a.panel, b.panel);
        QCOMPARE(a.changed, b.changed);
        QCOMPARE(a.editMode, b.editMode);
        QCOMPARE(a.text1, b.text1);
        QCOMPARE(a.text2, b.text2);
        QCOMPARE(a.notes, b.notes);
        QCOMPARE(a.recent, b.recent);
    }

    // A fresh directory for each Session, removed with it. Some tests compare its whole listing,
    // so nothing may be put here that those tests do not expect.
    QTemporaryDir dir;
};

} // namespace

// Lets a data column and QFETCH carry the struct. The macro has to stand at global scope, after
// the full definition of the type, which is why it is outside the unnamed namespace.
Q_DECLARE_METATYPE(DialogDefaults)

class TestWordListCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs these slots in the order they are declared. One whose name ends in _data is not
    // a test of its own: it fills the rows, and the slot of the same name without the ending runs
    // once for each row.
    void importEndsTheQuizAndMakesAnUntitledQuiz();
    void importAsksAboutUnsavedChanges_data();
    void importAsksAboutUnsavedChanges();
    void importRefusedChangesNothing_data();
    void importRefusedChangesNothing();
    void importDialogDefaults_data();
    void importDialogDefaults();
    void importTakesTheChoicesMade();
    void importCancelledChangesNothing();
    void longListFirstQuiz();
    void firstQuizCountsOnlyTheLinesItRead_data();
    void firstQuizCountsOnlyTheLinesItRead();
    void longListSplitOpensTheFirst();
    void splitAsksBeforeReplacing_data();
    void splitAsksBeforeReplacing();
    void splitNamesTenFilesThereAlready_data();
    void splitNamesTenFilesThereAlready();
    void splitFailureSaysWhatWasWritten_data();
    void splitFailureSaysWhatWasWritten();
    void exportThenImportGivesTheSamePairs_data();
    void exportThenImportGivesTheSamePairs();
    void exportTakesTheRecordOnScreen();
    void exportRefusals();
    void exportGivesATypedNameTheChosenType_data();
    void exportGivesATypedNameTheChosenType();
    void realDialogGivesATypedNameTheChosenType_data();
    void realDialogGivesATypedNameTheChosenType();
    void realDialogAsksAboutTheNameWritten_data();
    void realDialogAsksAboutTheNameWritten();
};

// Starts a pass, spoils it with a wrong answer, and imports over it. This gives the import a pass,
// a miss and an opened path to clear away; on an idle new quiz the later checks for zero and empty
// would pass without proving anything.
void TestWordListCommands::importEndsTheQuizAndMakesAnUntitledQuiz() {
    Session h;
    QVERIFY(h.openExample());
    MainWindow& w = h.w();
    const QString recent = h.settings.recentFiles().paths()[0];
    // A quiz under way: one question answered wrong.
    h.random.append({0.1f, 0.5f, 0.9f});
    h.boxes.expect(QStringLiteral("Start New Quiz?"), MsgButtons::OKCancel, MsgIcon::None,
                   QStringLiteral("New Quiz"), MsgResult::OK);
    ui(w).action(objectName::quizAction)->trigger();
    h.boxes.expect(QStringLiteral("The Correct Answer is:\r\nthe dog"), MsgButtons::OK,
                   MsgIcon::Information, QStringLiteral("Incorrect"), MsgResult::OK);
    // Nothing is typed before Next, so the answer counts as wrong and the box gives the right one.
    h.clickNext();
    QVERIFY(h.boxes.done());
    QVERIFY(!(w.mode() == MainWindow::Mode::Edit));
    // Makes sure that there is a miss to lose, since the same count must be 0 after the import.
    QCOMPARE(int(h.session().misses().size()), 1);

    h.dialogs.expectOpen(wordList(QStringLiteral("three-entries.kvtml")));
    h.importer.expect(ImportAnswer::Import);
    // The counts add up to the three entries of the file: two complete pairs and one that lacks a
    // text.
    h.boxes.expectNotice(
        QStringLiteral("2 pairs imported. 1 pair without both a question and an answer was left "
                       "out."));
    ui(w).action(objectName::importAction)->trigger();
    QVERIFY(h.dialogs.done());
    QVERIFY(h.boxes.done());
    QCOMPARE(h.dialogs.lastFilter, ImportFilter);

    // Edit mode on record 1 of the new bank, the pass gone.
    QVERIFY((w.mode() == MainWindow::Mode::Edit));
    QVERIFY(ui(w).action(objectName::editModeAction)->isChecked());
    QVERIFY(!ui(w).action(objectName::quizAction)->isChecked());
    QCOMPARE(w.windowTitle(), QStringLiteral("Edit Mode..."));
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("el perro"));
    QCOMPARE(ui(w).answerEdit()->text(), QStringLiteral("the dog"));
    // The label counts from 1 and pair() from 0, so record 1 on screen is pair(0).
    QCOMPARE(ui(w).recordLabel()->text(), QStringLiteral("1"));
    QCOMPARE(h.doc().count(), 2);
    QCOMPARE(h.doc().pair(1).question, u8("¿Qué hora es?"));
    QCOMPARE(h.doc().pair(1).answer, QStringLiteral("What time is it?"));
    QVERIFY(h.doc().pair(2).question.isEmpty()); // the old third record is gone
    QCOMPARE(int(h.session().misses().size()), 0);
    QCOMPARE(h.session().passSize(), 0);
    QVERIFY(ui(w).scoreLabel()->text().isEmpty());

    // Untitled and changed, the recent files as they were.
    QVERIFY(w.document().path().isEmpty());
    QCOMPARE(h.doc().title(), QStringLiteral("NEW"));
    QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW (edited)"));
    QVERIFY(h.doc().isModified());
    // An import does not enter the list file among the recent files: the quiz opened before stays
    // first, and the second place stays empty.
    QCOMPARE(h.settings.recentFiles().paths()[0], recent);
    QVERIFY(h.settings.recentFiles().paths()[1].isEmpty());

    // The comment is the notes, shown.
    QCOMPARE(w.document().notes(), QStringLiteral("Unit 1 vocabulary\r\nReview before the test"));
    // The notes window may not have been made yet, so the pointer is checked before it is used.
    QVERIFY(w.loadedNotes() != nullptr && w.loadedNotes()->isVisible());

    // Save asks where the quiz file goes, and writes every accent.
    const QString path = h.dir.filePath(QStringLiteral("imported.qz"));
    h.dialogs.expectSave(path);
    ui(w).action(objectName::saveAction)->trigger();
    QVERIFY(h.dialogs.done());
    // The quiz file stores ¿ and é as one byte each, BF and E9, not as UTF-8. Both escapes are
    // followed by characters that are not hexadecimal digits, Q and a space, so this literal needs
    // no cut.
    QCOMPARE(fileBytes(path), QByteArray("2\r\n"
                                         "\"el perro\",\"the dog\"\r\n"
                                         "\"\xBFQu\xE9 hora es?\",\"What time is it?\"\r\n"
                                         "2\r\n0\r\n0\r\n"
                                         "Unit 1 vocabulary\r\nReview before the test\r\n"));
    QCOMPARE(ui(w).panelText(1), QStringLiteral("imported.qz"));
    QVERIFY(h.boxes.done());
}

// Three rows, not four: whoever keeps the changes never gets to the file dialog, so there is no
// list to choose.
void TestWordListCommands::importAsksAboutUnsavedChanges_data() {
    QTest::addColumn<bool>("agree");
    QTest::addColumn<bool>("choose");
    QTest::newRow("keep the changes") << false << false;
    QTest::newRow("agree, then cancel the dialog") << true << false;
    QTest::newRow("agree and choose a list") << true << true;
}

// Follows the command through its two exits and its success. What is queued depends on the row,
// and done() then proves that as many questions came as the row allows.
void TestWordListCommands::importAsksAboutUnsavedChanges() {
    QFETCH(bool, agree);
    QFETCH(bool, choose);
    Session h;
    QVERIFY(h.openExample());
    MainWindow& w = h.w();
    // Typed into the box and not stored: the question notices it.
    ui(w).answerEdit()->setText(QStringLiteral("the dogs"));
    Q_EMIT ui(w).answerEdit()->lostFocus();
    // The question comes before the file dialog, so Cancel here must end the command with no
    // dialog shown.
    h.boxes.expect(QStringLiteral("Continue without Saving...?"), MsgButtons::OKCancel,
                   MsgIcon::None, QStringLiteral("New Quiz Data"),
                   agree ? MsgResult::OK : MsgResult::Cancel);
    // Queued only if the user agrees. An empty optional stands for a dialog that is cancelled,
    // which must leave the unsaved text alone.
    if (agree)
        h.dialogs.expectOpen(choose ? std::optional(wordList(QStringLiteral("comma.csv")))
                                    : std::nullopt);
    if (choose)
        h.importer.expect(ImportAnswer::Import);
    // Taken after the typing and the loss of focus, so the snapshot already holds the changed
    // state and the new text; both must survive a refusal.
    const auto before = h.snapshot();
    QVERIFY(before.changed);
    ui(w).action(objectName::importAction)->trigger();
    QVERIFY(h.boxes.done());
    QVERIFY(h.dialogs.done());
    if (!choose) {
        h.compare(h.snapshot(), before);
        QCOMPARE(ui(w).answerEdit()->text(), QStringLiteral("the dogs"));
        return;
    }
    // The imported list replaces the bank: example.qz has three pairs, this list two.
    QCOMPARE(h.doc().count(), 2);
    QCOMPARE(h.doc().pair(1).question, u8("buenos días"));
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("el perro"));
    QCOMPARE(ui(w).answerEdit()->text(), QStringLiteral("the dog"));
    QVERIFY(w.document().path().isEmpty());
    QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW (edited)"));
    // A list without notes leaves the quiz without the old notes.
    QVERIFY(w.document().notes().isEmpty());
}

// A file that is no text, or cannot be read, is refused before the dialog;
// any text reaches it, its reading's fault in the summary with OK greyed, and
// Cancel there leaves the quiz as it was.
void TestWordListCommands::importRefusedChangesNothing_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("dialog");
    // Only the beginning of the message, because the rest may hold details that depend on the
    // system.
    QTest::addColumn<QString>("fault");
    QTest::newRow("one column") << "one-column.csv" << true
                                << "line 2: the line holds only one column";
    QTest::newRow("letter a quiz file cannot store")
        << "unencodable.csv" << true
        << u8("line 3: the question holds the character \"д\" (U+0434)");
    QTest::newRow("malformed XML")
        << "malformed.kvtml" << true << "line 6: the file is not well-formed";
    QTest::newRow("missing file") << "no such file.csv" << false << "the file could not be opened";
    // A directory among the test data, the one that also holds the files named real/... in the
    // rows further down.
    QTest::newRow("a folder") << "real" << false << "it is a folder, not a regular file";
    QTest::newRow("NUL bytes") << "binary.csv" << false << "the file holds NUL bytes";
    QTest::newRow("control characters")
        << "control-characters.csv" << false << "the file holds control characters";
}

// There are two ways to refuse. A file that is not text gives a notice and no import dialog; a
// text with a fault reaches the dialog, which shows the fault in its summary. Either way the
// snapshots before and after must agree.
void TestWordListCommands::importRefusedChangesNothing() {
    QFETCH(QString, file);
    QFETCH(bool, dialog);
    QFETCH(QString, fault);
    Session h;
    QVERIFY(h.openExample());
    MainWindow& w = h.w();
    const auto before = h.snapshot();
    const QString path = wordList(file);
    h.dialogs.expectOpen(path);
    if (dialog) {
        h.importer.expect(ImportAnswer::Cancel);
    } else {
        // The plan is made here a second time, apart from the command, to learn the full message.
        // The row fixes how it begins; the box must then repeat it word for word between its own
        // two lines.
        const ImportPlan plan = ImportPlan::fromFile(path);
        QVERIFY(plan.refusal());
        QVERIFY2(plan.refusal()->message().startsWith(fault),
                 qPrintable(plan.refusal()->message()));
        h.boxes.expectNotice(
            QStringLiteral("Cannot import the word list \"%1\":\r\n").arg(native(path)) +
            plan.refusal()->message() + QStringLiteral("\r\nThe quiz is as it was."));
    }
    ui(w).action(objectName::importAction)->trigger();
    QVERIFY(h.boxes.done());
    QVERIFY(h.dialogs.done());
    QVERIFY(h.importer.done());
    // One preview is recorded for each import dialog shown, so 0 proves that the refusal came
    // before the dialog.
    QCOMPARE(h.importer.offered.size(), dialog ? 1 : 0);
    if (dialog) {
        const WordListPreview& shown = h.importer.offered.front();
        // A preview that is not ok() still has a summary: it gives the fault in place of the
        // number of pairs.
        QVERIFY(!shown.ok());
        QVERIFY2(shown.summary().startsWith(fault), qPrintable(shown.summary()));
    }
    h.compare(h.snapshot(), before);
    QCOMPARE(w.document().path(), quizFixture("example.qz"));
}

void TestWordListCommands::importDialogDefaults_data() {
    QTest::addColumn<DialogDefaults>("defaults");
    // The rows name their fields, but C++ still wants them in the order of the struct. In the row
    // with #columns, question 1 and answer 3 pick "front" and "back" out of four names, passing
    // over "front_name" and "back_name", so the first two columns are not simply taken.
    const DialogDefaults cases[] = {
        {.name = "CSV with a line of names",
         .file = "real/spreadsheet-word-meaning.csv",
         .kvtml = false,
         .separator = ',',
         .firstLineNames = true,
         .names = {"Word", "Meaning"},
         .question = 0,
         .answer = 1,
         .summary = "4 pairs; the first line is taken as column names: Word, Meaning",
         .firstQuestion = "bonito",
         .firstAnswer = "pretty; nice"},
        {.name = "TSV",
         .file = "tab.tsv",
         .kvtml = false,
         .separator = '\t',
         .firstLineNames = false,
         .names = {},
         .question = 0,
         .answer = 1,
         .summary = "2 pairs",
         .firstQuestion = "el perro",
         .firstAnswer = "the dog"},
        {.name = "Anki text, #columns",
         .file = "real/anki-front-back-names.csv",
         .kvtml = false,
         .separator = ',',
         .firstLineNames = false,
         .names = {"front_name", "front", "back_name", "back"},
         .question = 1,
         .answer = 3,
         .summary = "3 pairs",
         .firstQuestion = "el libro",
         .firstAnswer = "the book"},
        {.name = "Anki text, HTML and a picture",
         .file = "real/anki-notes-html.txt",
         .kvtml = false,
         .separator = '\t',
         .firstLineNames = false,
         .names = {},
         .question = 2,
         .answer = 3,
         .summary = "4 pairs, 1 line left out (only a picture)",
         .firstQuestion = "el perro",
         .firstAnswer = "the dog"},
        {.name = "TSV, an HTML link in a field",
         .file = "real/anki-link-no-header.txt",
         .kvtml = false,
         .separator = '\t',
         .firstLineNames = false,
         .names = {},
         .question = 0,
         .answer = 1,
         .summary = "3 pairs",
         .firstQuestion = "el perro",
         .firstAnswer = "the dog perro"},
        {.name = "mixed encodings",
         .file = "real/mixed-encoding.csv",
         .kvtml = false,
         .separator = ',',
         .firstLineNames = false,
         .names = {},
         .question = 0,
         .answer = 1,
         .summary = "4 pairs; line 3 was read as Windows-1252",
         .firstQuestion = u8("año"),
         .firstAnswer = "year"},
        {.name = "KVTML",
         .file = "real/kwordquiz-example.kvtml",
         .kvtml = true,
         .separator = ',',
         .firstLineNames = false,
         .names = {"English", "Spanish"},
         .question = 0,
         .answer = 1,
         .summary = "3 pairs",
         .firstQuestion = "red",
         .firstAnswer = "rojo"},
        {.name = "KVTML 1",
         .file = "real/kvoctrain-sample.kvtml",
         .kvtml = true,
         .separator = ',',
         .firstLineNames = false,
         .names = {"de", "en", "fr"},
         .question = 0,
         .answer = 1,
         .summary = "3 pairs, 1 entry left out (only one text)",
         .firstQuestion = u8("Löffel"),
         .firstAnswer = "spoon"},
    };
    for (const DialogDefaults& row : cases)
        QTest::newRow(row.name) << row;
}

// What the dialog opens with, and that OK imports what it showed.
void TestWordListCommands::importDialogDefaults() {
    QFETCH(DialogDefaults, defaults);
    // The names bind by position, not by name. Exchanging two fields of one type in the struct,
    // such as question and answer, would still compile and swap their meaning here.
    const auto& [name, file, kvtml, separator, firstLineNames, names, question, answer, summary,
                 firstQuestion, firstAnswer] = defaults;
    Session h;
    QVERIFY(h.openExample());
    MainWindow& w = h.w();
    const QString path = wordList(file);
    h.dialogs.expectOpen(path);
    h.importer.expect(ImportAnswer::Import);
    // Only a list that leaves something out brings a notice after the import. For the other rows
    // no box is queued.
    const bool leavesOut = summary.contains(QStringLiteral("left out"));
    if (leavesOut) {
        // The number of pairs for the notice comes from a plan of the same file. For the summary
        // "4 pairs, 1 line left out (only a picture)" the notice reads "4 pairs imported. 1 pair
        // without both ...".
        const WordListPreview preview = ImportPlan::fromFile(path).preview();
        const qsizetype skipped = preview.read.list.skipped;
        h.boxes.expectNotice(QStringLiteral("%1 pairs imported. 1 pair without both a question "
                                            "and an answer was left out.")
                                 .arg(preview.read.list.pairs.size()));
        // The notice above is written in the singular, so it fits a row only if exactly one line
        // or entry is left out. A row that leaves out two needs the plural wording.
        QCOMPARE(skipped, 1);
    }
    ui(w).action(objectName::importAction)->trigger();
    // On failure the message describes the boxes that are still waiting, which tells a missing
    // notice from one with another text.
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    QCOMPARE(h.importer.paths, QStringList{path});
    const WordListPreview& shown = h.importer.offered.front();
    QCOMPARE(shown.kvtml, kvtml);
    // A KVTML file has no separator, so there is nothing to compare.
    if (!kvtml)
        QCOMPARE(shown.separator, separator);
    QCOMPARE(shown.firstLineNames, firstLineNames);
    if (!names.isEmpty())
        QCOMPARE(shown.columnNames, names);
    QCOMPARE(shown.questionColumn, question);
    QCOMPARE(shown.answerColumn, answer);
    QCOMPARE(shown.summary(), summary);
    QVERIFY(!shown.rows.isEmpty());

    QCOMPARE(h.doc().pair(0).question, firstQuestion);
    QCOMPARE(h.doc().pair(0).answer, firstAnswer);
    // Ties the quiz to the preview that was shown: as many pairs as the dialog had read, not a
    // fresh reading with other choices.
    QCOMPARE(h.doc().count(), int(shown.read.list.pairs.size()));
    QVERIFY(w.document().path().isEmpty());
}

// A separator, a line of names and columns changed in the dialog are the ones
// the quiz is made with.
void TestWordListCommands::importTakesTheChoicesMade() {
    // The function given to expect() stands for the user: it changes the plan while the dialog
    // would be open, and the import then goes on with the plan as it was left.
    Session h;
    QVERIFY(h.openExample());
    MainWindow& w = h.w();
    const QString path = h.dir.filePath(QStringLiteral("three.csv"));
    QVERIFY(writeBytes(path, "Word;Meaning;Note\r\nbonito;pretty, nice;adj\r\nfeo;ugly;adj\r\n"));
    h.dialogs.expectOpen(path);
    WordListPreview changed;
    // The checks in here return from the lambda alone, so after a failed one the import still goes
    // on with the plan as it is at that point.
    h.importer.expect(ImportAnswer::Import, [&](ImportPlan& plan) {
        // As found: semicolons, names, the first two columns.
        QCOMPARE(plan.preview().separator, ';');
        // With commas the first line, "Word;Meaning;Note", has no separator left in it and becomes
        // a single column. The fault is reported but does not block the plan: the next call sets
        // it right again.
        plan.setSeparator(',');
        QCOMPARE(plan.preview().separator, ',');
        QVERIFY(plan.preview().summary().startsWith(
            QStringLiteral("line 1: the line holds only one column")));
        plan.setSeparator(';');
        // Without a line of names "Word;Meaning;Note" becomes a pair like the others, which makes
        // three pairs out of two.
        plan.setFirstLineNames(false);
        // The question comes from the third column and the answer from the first. The header line
        // therefore gives "Note" and "Word", and the line for bonito gives "adj" and "bonito".
        plan.setColumns(2, 0);
        // Kept in a variable outside, so that the state the import was accepted with can be
        // checked after the command is over.
        changed = plan.preview();
    });
    ui(w).action(objectName::importAction)->trigger();
    QVERIFY(h.importer.done());
    QCOMPARE(changed.summary(), QStringLiteral("3 pairs"));
    QCOMPARE(h.doc().count(), 3);
    QCOMPARE(h.doc().pair(0).question, QStringLiteral("Note"));
    QCOMPARE(h.doc().pair(0).answer, QStringLiteral("Word"));
    QCOMPARE(h.doc().pair(1).question, QStringLiteral("adj"));
    QCOMPARE(h.doc().pair(1).answer, QStringLiteral("bonito"));
}

// The separator is changed before Cancel, so the test also shows that choices made in the dialog
// stay in the plan and do not reach the quiz.
void TestWordListCommands::importCancelledChangesNothing() {
    Session h;
    QVERIFY(h.openExample());
    MainWindow& w = h.w();
    const auto before = h.snapshot();
    h.dialogs.expectOpen(wordList(QStringLiteral("201-pairs.csv")));
    h.importer.expect(ImportAnswer::Cancel, [](ImportPlan& plan) { plan.setSeparator(';'); });
    ui(w).action(objectName::importAction)->trigger();
    QVERIFY(h.importer.done());
    h.compare(h.snapshot(), before);
    QCOMPARE(w.document().path(), quizFixture("example.qz"));
}

// One pair more than a quiz holds, the smallest list for which the question arises at all.
void TestWordListCommands::longListFirstQuiz() {
    Session h;
    QVERIFY(h.openExample());
    MainWindow& w = h.w();
    h.dialogs.expectOpen(wordList(QStringLiteral("201-pairs.csv")));
    h.importer.expect(ImportAnswer::FirstQuiz);
    h.boxes.expectNotice(QStringLiteral("200 pairs imported; 1 pair after them left out."));
    ui(w).action(objectName::importAction)->trigger();
    QVERIFY(h.importer.done());
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    // The preview still holds all 201 pairs; only the quiz made from it is cut to the first 200.
    const WordListPreview& shown = h.importer.offered.front();
    QVERIFY(shown.longerThanAQuiz());
    QCOMPARE(shown.lengthNote(), QStringLiteral("201 pairs: a quiz holds 200"));
    QCOMPARE(h.doc().count(), QuizDocument::MaxPairs);
    // Index 199 is the 200th pair, the last one that fits.
    QCOMPARE(h.doc().pair(199).question, shown.read.list.pairs[199].question);
    QVERIFY(w.document().path().isEmpty());
    QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW (edited)"));
}

// Of a long list, only the lines up to the first quiz's last pair are read:
// those among them with one text are counted, the ones after are not.
void TestWordListCommands::firstQuizCountsOnlyTheLinesItRead_data() {
    QTest::addColumn<int>("pairs");
    QTest::addColumn<QList<int>>("oneText"); // after which pairs a line has one text
    QTest::addColumn<QString>("notice");
    QTest::newRow("1,001 pairs") << 1001 << QList<int>{}
                                 << "200 pairs imported; 801 pairs after them left out.";
    // The line after pair 50 lies among those read, so it counts. The one after pair 200 already
    // lies behind the last pair of the quiz, as do those after 300 and 900, so the notice says 1
    // and not 4. The pairs left out are 1001 - 200 = 801.
    QTest::newRow("one line left out above, three below")
        << 1001 << QList<int>{50, 200, 300, 900}
        << "200 pairs imported; 801 pairs after them left out. 1 pair without both a question "
           "and an answer was left out.";
    // The line after pair 199 is the last place that still counts, just before pair 200. With two
    // such lines the notice turns to the plural.
    QTest::newRow("two above") << 202 << QList<int>{1, 199}
                               << "200 pairs imported; 2 pairs after them left out. 2 pairs "
                                  "without both a question and an answer were left out.";
}

void TestWordListCommands::firstQuizCountsOnlyTheLinesItRead() {
    QFETCH(int, pairs);
    QFETCH(QList<int>, oneText);
    QFETCH(QString, notice);
    Session h;
    QVERIFY(h.openExample());
    QByteArray bytes;
    // Counts from 1, so that pair 200 is "uno 200". A line "solo," has a question and an empty
    // answer, and stands directly after the pair whose number is in oneText.
    for (int i = 1; i <= pairs; ++i) {
        bytes += "uno " + QByteArray::number(i) + ",one " + QByteArray::number(i) + "\n";
        if (oneText.contains(i))
            bytes += "solo,\n";
    }
    const QString path = h.dir.filePath(QStringLiteral("long.csv"));
    // The writer returns the text of its fault, so an empty string means that it succeeded.
    QCOMPARE(writeWordListFile(path, bytes), QString());
    h.dialogs.expectOpen(path);
    h.importer.expect(ImportAnswer::FirstQuiz);
    h.boxes.expectNotice(notice);
    ui(h.w()).action(objectName::importAction)->trigger();
    QVERIFY(h.importer.done());
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    QCOMPARE(h.doc().count(), QuizDocument::MaxPairs);
    QCOMPARE(h.doc().pair(199).question, QStringLiteral("uno 200"));
}

namespace {

// A KVTML list of n pairs with notes; from pair longFrom on the answers are
// long, so that a file-size limit can stop a split part-way.
QString writeLongList(const QString& path, int n, int longFrom = -1) {
    WordList list;
    list.notes = QStringLiteral("Unit 7\r\nfrom the big list");
    // Numbered from 1, so that q1 is the first pair. With longFrom 400, pair 400 is still short,
    // and pair 401 is the first whose answer is followed by 200 letters x. The default of -1 keeps
    // every answer short.
    for (int i = 1; i <= n; ++i)
        list.pairs.append(
            {QStringLiteral("q%1").arg(i), longFrom >= 0 && i > longFrom
                                               ? QStringLiteral("a%1 ").arg(i) + QString(200, u'x')
                                               : QStringLiteral("a%1").arg(i)});
    // An empty string instead of the path tells the caller that the list could not be written.
    return writeBytes(path, encodeWordList(list, WordListFormat::Kvtml)) ? path : QString();
}

// Gives back whatever was read, without the outcome of the reading. Callers therefore compare the
// number of pairs first and only then take front(), which must not be called on an empty list.
QuizFileContent readQuiz(const QString& path) {
    QuizFileContent content;
    readQuizFile(content, path);
    return content;
}

} // namespace

// Runs the same import twice: first with the folder dialog cancelled, which must leave quiz and
// folder untouched, then with a folder chosen. The second run can be compared with a clean start
// only because the first one changed nothing.
void TestWordListCommands::longListSplitOpensTheFirst() {
    Session h;
    QVERIFY(h.openExample());
    MainWindow& w = h.w();
    const QString list = writeLongList(h.dir.filePath(QStringLiteral("big list.kvtml")), 1001);
    QVERIFY(!list.isEmpty());
    const QString folder = h.dir.filePath(QStringLiteral("quizzes"));
    QVERIFY(QDir().mkpath(folder));

    // A cancelled folder dialog changes nothing.
    const auto before = h.snapshot();
    // Split needs three answers, in this order: the list, the choice in the import dialog, and the
    // folder.
    h.dialogs.expectOpen(list);
    h.importer.expect(ImportAnswer::Split);
    h.dialogs.expectFolder(std::nullopt);
    ui(w).action(objectName::importAction)->trigger();
    QVERIFY(h.dialogs.done());
    h.compare(h.snapshot(), before);
    QVERIFY(QDir(folder).isEmpty());

    h.dialogs.expectOpen(list);
    h.importer.expect(ImportAnswer::Split);
    h.dialogs.expectFolder(folder);
    ui(w).action(objectName::importAction)->trigger();
    QVERIFY(h.dialogs.done());
    QCOMPARE(h.importer.offered.back().lengthNote(),
             QStringLiteral("1001 pairs: a quiz holds 200"));

    // Sorted by name as text. That agrees with the numbering only up to nine parts, since "big
    // list-10.qz" would come before "big list-2.qz".
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    QCOMPARE(files, (QStringList{"big list-1.qz", "big list-2.qz", "big list-3.qz", "big list-4.qz",
                                 "big list-5.qz", "big list-6.qz"}));
    // The number the next part has to begin with. It runs on across the parts, so a pair lost or
    // repeated at a boundary shows at once, and it ends one past the last pair, at 1002.
    int next = 1;
    // Five quizzes hold 1000 pairs, so 1001 need a sixth. The pairs are spread evenly over the six
    // instead of leaving one quiz with a single pair.
    for (int part = 1; part <= 6; ++part) {
        const QuizFileContent content =
            readQuiz(QDir(folder).filePath(QStringLiteral("big list-%1.qz").arg(part)));
        QCOMPARE(content.pairs.size(), part <= 5 ? 167 : 166); // 1001 = 5 * 167 + 166
        QCOMPARE(content.pairs.front().question, QStringLiteral("q%1").arg(next));
        next += int(content.pairs.size());
        // The notes of the list go into every part, not just the first.
        QCOMPARE(content.notes, QStringLiteral("Unit 7\r\nfrom the big list"));
    }
    QCOMPARE(next, 1002);

    // The first one is open, as Open leaves it.
    const QString first = QDir(folder).filePath(QStringLiteral("big list-1.qz"));
    QCOMPARE(w.document().path(), first);
    QCOMPARE(h.doc().count(), 167);
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("q1"));
    // Unlike a plain import, which leaves an untitled and changed quiz, a split ends with a saved
    // file open: it has a path, is unchanged, and stands first among the recent files.
    QVERIFY(!h.doc().isModified());
    QCOMPARE(ui(w).panelText(1), QStringLiteral("big list-1.qz"));
    QCOMPARE(h.settings.recentFiles().paths()[0], first);
    QCOMPARE(w.document().notes(), QStringLiteral("Unit 7\r\nfrom the big list"));
}

void TestWordListCommands::splitAsksBeforeReplacing_data() {
    QTest::addColumn<bool>("replace");
    QTest::newRow("keep the file") << false;
    QTest::newRow("replace it") << true;
}

// 450 pairs make three parts, of which only the middle one is there already. A command that wrote
// first and asked on meeting the file would leave list-1.qz behind after a No.
void TestWordListCommands::splitAsksBeforeReplacing() {
    QFETCH(bool, replace);
    Session h;
    QVERIFY(h.openExample());
    MainWindow& w = h.w();
    const QString list = writeLongList(h.dir.filePath(QStringLiteral("list.kvtml")), 450);
    const QString folder = h.dir.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(folder));
    const QString existing = QDir(folder).filePath(QStringLiteral("list-2.qz"));
    // Contents that are no quiz, so that an untouched file can be told from a replaced one.
    QVERIFY(writeBytes(existing, "old"));
    const auto before = h.snapshot();

    h.dialogs.expectOpen(list);
    h.importer.expect(ImportAnswer::Split);
    h.dialogs.expectFolder(folder);
    h.boxes.expect(QStringLiteral("This file is there already:\r\n\"%1\"\r\nReplace it?")
                       .arg(native(existing)),
                   MsgButtons::YesNo, MsgIcon::None, QStringLiteral("Split Word List"),
                   replace ? MsgResult::Yes : MsgResult::No);
    ui(w).action(objectName::importAction)->trigger();
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    // No is the default, so pressing Enter without reading does not replace a file.
    QCOMPARE(h.boxes.shown().back().defaultButton, std::optional(MsgResult::No));
    if (!replace) {
        QCOMPARE(fileBytes(existing), QByteArray("old"));
        // After No the folder holds the old file alone: the question covers the whole split and
        // comes before the first part is written.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"list-2.qz"});
        h.compare(h.snapshot(), before);
        return;
    }
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name),
             (QStringList{"list-1.qz", "list-2.qz", "list-3.qz"}));
    // 450 pairs in three parts are 150 each, so the second part runs from q151 to q300.
    QCOMPARE(readQuiz(existing).pairs.size(), 150);
    QCOMPARE(readQuiz(existing).pairs.front().question, QStringLiteral("q151"));
    QCOMPARE(w.document().path(), QDir(folder).filePath(QStringLiteral("list-1.qz")));
}

// Ten is the last number without a further line, eleven the first with one; thirteen is every part
// of the split.
void TestWordListCommands::splitNamesTenFilesThereAlready_data() {
    QTest::addColumn<int>("existing");
    QTest::addColumn<QString>("after");
    QTest::newRow("ten") << 10 << QString();
    QTest::newRow("eleven") << 11 << "and 1 more\r\n";
    QTest::newRow("thirteen") << 13 << "and 3 more\r\n";
}

// However many of the quiz files are there, the question names ten of them
// and says how many more.
void TestWordListCommands::splitNamesTenFilesThereAlready() {
    QFETCH(int, existing);
    QFETCH(QString, after);
    Session h;
    QVERIFY(h.openExample());
    // Thirteen quizzes of 200 pairs.
    const QString list = writeLongList(h.dir.filePath(QStringLiteral("list.kvtml")), 2600);
    const QString folder = h.dir.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(folder));
    QString names;
    // All the files are put in place, but only the first ten go into the expected text. With
    // thirteen there the list ends at list-10.qz, followed by "and 3 more".
    for (int i = 1; i <= existing; ++i) {
        const QString path = QDir(folder).filePath(QStringLiteral("list-%1.qz").arg(i));
        QVERIFY(writeBytes(path, "old"));
        if (i <= 10)
            names += QStringLiteral("\"%1\"\r\n").arg(native(path));
    }
    h.dialogs.expectOpen(list);
    h.importer.expect(ImportAnswer::Split);
    h.dialogs.expectFolder(folder);
    h.boxes.expect(QStringLiteral("These files are there already:\r\n") + names + after +
                       QStringLiteral("Replace them?"),
                   MsgButtons::YesNo, MsgIcon::None, QStringLiteral("Split Word List"),
                   MsgResult::No);
    ui(h.w()).action(objectName::importAction)->trigger();
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    // The answer was No, so even the first file keeps its old contents.
    QCOMPARE(fileBytes(QDir(folder).filePath(QStringLiteral("list-1.qz"))), QByteArray("old"));
}

// The first row fails before any file is written, the second after two, so both wordings of the
// notice are met.
void TestWordListCommands::splitFailureSaysWhatWasWritten_data() {
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("a folder without write right") << true << QStringList{};
    QTest::newRow("a file too large part-way") << false << QStringList{"list-1.qz", "list-2.qz"};
}

// Provokes the same fault twice: first by calling the writer directly on a folder for reference,
// then through the command. The reason given by the first run is what the notice of the second
// must say, so no wording of the operating system is fixed in the test.
void TestWordListCommands::splitFailureSaysWhatWasWritten() {
    QFETCH(bool, readOnlyFolder);
    QFETCH(QStringList, written);
    Session h;
    QVERIFY(h.openExample());
    MainWindow& w = h.w();
    // Short pairs fill the first two parts, long ones the rest.
    const QString list = writeLongList(h.dir.filePath(QStringLiteral("list.kvtml")), 1000, 400);
    const QString folder = h.dir.filePath(QStringLiteral("out"));
    const QString reference = h.dir.filePath(QStringLiteral("reference"));
    QVERIFY(QDir().mkpath(folder) && QDir().mkpath(reference));
    const auto before = h.snapshot();
    // Read before any limit is set, in the way the import reads it, so that both runs split the
    // same pairs.
    const WordList pairs = ImportPlan::fromFile(list).preview().read.list;
    QCOMPARE(pairs.pairs.size(), 1000);

    // What the writer says of the same fault in a folder of its own.
    QString reason;
    {
        // Read and execute rights let the folder be listed and entered, but no file can be created
        // in it. Both folders get the same rights, or the reference would not fail as the real one
        // does.
        if (readOnlyFolder) {
            QVERIFY(QFile::setPermissions(reference, QFile::ReadOwner | QFile::ExeOwner));
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
        // The superuser is not held back by permission bits, so a run as root would write into the
        // folder all the same. The test goes on only if the guard reports itself active.
        const WithoutOverride asAnyUser;
        QVERIFY(asAnyUser.active);
        // 1000 pairs make five parts of 200. A short line such as "q400","a400" takes 15 bytes,
        // about 3000 for a part, well below 8000; the long answers take more than 40000 bytes a
        // part, so the third one meets the limit. RLIM_INFINITY sets no limit for the row with the
        // read-only folder.
        const FileSizeLimit limit(readOnlyFolder ? RLIM_INFINITY : 8000);
        QVERIFY(limit.active);
        const SplitWrite result =
            writeSplitQuizzes(pairs, reference, QStringLiteral("list"), false);
        QVERIFY(!result.ok());
        // Makes sure that the reference failed at the point the row describes, and not earlier or
        // later.
        QCOMPARE(result.written.size(), written.size());
        reason = result.error;
        // The reason may name the folder it arose in, so the reference path is exchanged for the
        // one the command will use.
        reason.replace(native(reference), native(folder));

        h.dialogs.expectOpen(list);
        h.importer.expect(ImportAnswer::Split);
        h.dialogs.expectFolder(folder);
        h.boxes.expectNotice(
            QStringLiteral("Cannot split the word list \"%1\" into quizzes:\r\n")
                .arg(native(list)) +
            reason + QStringLiteral("\r\n") +
            (written.isEmpty()
                 ? QStringLiteral("No quiz file was written.")
                 : QStringLiteral("Written before the fault: %1.").arg(written.join(", "))) +
            QStringLiteral("\r\nThe quiz is as it was."));
        ui(w).action(objectName::importAction)->trigger();
    }
    // Given back before the checks below, because a failed check leaves the test at once and the
    // folders would stay read-only.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(reference, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    // The parts finished before the fault stay in the folder, and the unfinished one leaves no
    // file behind.
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), written);
    h.compare(h.snapshot(), before);
}

// Only KVTML has a place for the notes; after the other three the imported quiz has none.
void TestWordListCommands::exportThenImportGivesTheSamePairs_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("keepsNotes");
    QTest::newRow("csv") << "out.csv" << false;
    QTest::newRow("tsv") << "out.tsv" << false;
    QTest::newRow("txt") << "out.txt" << false;
    QTest::newRow("kvtml") << "out.kvtml" << true;
}

// Exports the open quiz, imports the file that came out, and compares the pairs. The name's ending
// alone chooses the kind of list, for writing and for reading.
void TestWordListCommands::exportThenImportGivesTheSamePairs() {
    QFETCH(QString, name);
    QFETCH(bool, keepsNotes);
    Session h;
    QVERIFY(h.openExample());
    MainWindow& w = h.w();
    const QString opened = w.document().path();
    const QString path = h.dir.filePath(name);
    h.dialogs.expectSave(path);
    ui(w).action(objectName::exportAction)->trigger();
    QVERIFY(h.dialogs.done());

    // Export changes nothing of the quiz.
    QCOMPARE(w.document().path(), opened);
    QVERIFY(!h.doc().isModified());
    QCOMPARE(ui(w).panelText(1), QStringLiteral("example.qz"));
    QCOMPARE(h.settings.recentFiles().paths()[0], opened);
    QVERIFY(h.settings.recentFiles().paths()[1].isEmpty());

    // KVTML's title is the file's name.
    if (name.endsWith(QStringLiteral(".kvtml")))
        QVERIFY(fileBytes(path).contains("<title>out</title>"));
    // Kept before the import, which replaces the document's pairs and notes.
    const QList<QuizPair> original = h.doc().pairs();
    const QString notes = w.document().notes();
    h.dialogs.expectOpen(path);
    // The export left the quiz unchanged, so the import asks nothing about unsaved changes, and no
    // box is queued.
    h.importer.expect(ImportAnswer::Import);
    ui(w).action(objectName::importAction)->trigger();
    QVERIFY(h.boxes.done());
    QCOMPARE(h.doc().count(), 3);
    for (int i = 1; i <= 3; ++i) {
        QCOMPARE(h.doc().pair(i - 1).question, original[i - 1].question);
        QCOMPARE(h.doc().pair(i - 1).answer, original[i - 1].answer);
    }
    QCOMPARE(w.document().notes(), keepsNotes ? notes : QString());
}

// The first pair is stored by clicking Next, the second is only typed. The file must hold both,
// while the document still has just the first.
void TestWordListCommands::exportTakesTheRecordOnScreen() {
    Session h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    ui(w).action(objectName::editModeAction)->trigger();
    h.typeInto(ui(w).questionEdit(), QStringLiteral("uno"));
    h.typeInto(ui(w).answerEdit(), QStringLiteral("one"));
    h.clickNext();
    // The second pair is typed, not yet stored by moving on.
    h.typeInto(ui(w).questionEdit(), QStringLiteral("dos"));
    h.typeInto(ui(w).answerEdit(), QStringLiteral("two"));
    const QString path = h.dir.filePath(QStringLiteral("typed.csv"));
    h.dialogs.expectSave(path);
    ui(w).action(objectName::exportAction)->trigger();
    QVERIFY(h.dialogs.done());
    // In this literal the mark can be followed directly by the text, since u is not a hexadecimal
    // digit.
    QCOMPARE(fileBytes(path), QByteArray("\xEF\xBB\xBFuno,one\r\ndos,two\r\n"));
    // The export takes the typed text from the two boxes without storing it as a record, so the
    // quiz itself does not move.
    QVERIFY(h.doc().pair(1).question.isEmpty());
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("dos"));
    QVERIFY(w.document().path().isEmpty());
    QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW (edited)"));
}

// Four ways to end with nothing written, run on one window one after another. The last check, that
// the directory is empty, holds for all of them together.
void TestWordListCommands::exportRefusals() {
    Session h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    // An empty quiz: nothing to export, and no dialog.
    h.boxes.expectNotice(QStringLiteral("There are no questions to export."));
    ui(w).action(objectName::exportAction)->trigger();
    QVERIFY(h.boxes.done());

    h.fillBank({{QStringLiteral("a"), QStringLiteral("1")}});
    // A name whose ending says no format.
    const QString odd = h.dir.filePath(QStringLiteral("list.doc"));
    // The name comes back from the dialog as it stands, with no type to complete it from, so the
    // ending has to be refused. A name typed with a chosen type is completed instead, as the next
    // test shows.
    h.dialogs.expectSave(odd);
    h.boxes.expectNotice(QStringLiteral("Nothing was exported to \"%1\":\r\n").arg(native(odd)) +
                         QStringLiteral("the name must end in .csv, .tsv, .txt or .kvtml, which "
                                        "says the kind of list to write."));
    ui(w).action(objectName::exportAction)->trigger();
    // A folder that does not exist.
    const QString missing = h.dir.filePath(QStringLiteral("no such folder/list.csv"));
    // The writer is called directly to learn its reason for this path, since part of that text may
    // come from the system. Only its beginning is fixed here.
    const QString reason = writeWordListFile(missing, "a,1\r\n");
    QVERIFY(reason.startsWith(QStringLiteral("the file could not be created")));
    h.dialogs.expectSave(missing);
    h.boxes.expectNotice(
        QStringLiteral("Cannot export the word list \"%1\":\r\n").arg(native(missing)) + reason);
    ui(w).action(objectName::exportAction)->trigger();
    QVERIFY(h.boxes.done());
    // A cancelled dialog.
    h.dialogs.expectSave(std::nullopt);
    ui(w).action(objectName::exportAction)->trigger();
    QVERIFY(h.dialogs.done());
    // Neither the refused name, the failed write nor the cancelled dialog left a file, and the
    // missing folder was not created.
    QVERIFY(QDir(h.dir.path()).isEmpty());
}

// The ending decides. If the typed name ends in one of the four known ones, the file is that kind
// of list and the chosen type is passed over; otherwise the ending of the chosen type is added.
void TestWordListCommands::exportGivesATypedNameTheChosenType_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("type"); // in the dialog's list, from 0
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("start");

    QTest::newRow("no ending, CSV") << "out" << 0 << "out.csv" << CsvStart;
    QTest::newRow("no ending, TSV") << "out" << 1 << "out.tsv" << TabStart;
    QTest::newRow("no ending, KVTML") << "out" << 2 << "out.kvtml" << KvtmlStart;
    // The dot already there is used, so the result is "out.csv" and not "out..csv".
    QTest::newRow("a dot at the end") << "out." << 0 << "out.csv" << CsvStart;
    // ".5" is none of the four endings, so it belongs to the name and the new ending goes after
    // it.
    QTest::newRow("a dot in the name") << "unit 3.5" << 2 << "unit 3.5.kvtml" << KvtmlStart;
    QTest::newRow("another ending") << "list.doc" << 1 << "list.doc.tsv" << TabStart;
    // A name that ends in one of the four keeps it, whatever the type.
    QTest::newRow("txt with CSV chosen") << "out.txt" << 0 << "out.txt" << TabStart;
    // The ending is recognised in capitals too and keeps its spelling. The contents follow it: a
    // comma list, though KVTML is chosen.
    QTest::newRow("capitals") << "OUT.CSV" << 2 << "OUT.CSV" << CsvStart;
    QTest::newRow("kvtml with TSV chosen") << "out.kvtml" << 1 << "out.kvtml" << KvtmlStart;
}

void TestWordListCommands::exportGivesATypedNameTheChosenType() {
    QFETCH(QString, typed);
    QFETCH(int, type);
    QFETCH(QString, written);
    QFETCH(QByteArray, start);
    Session h;
    QVERIFY(h.openExample());
    h.dialogs.expectSaveTyped(h.dir.filePath(typed), type);
    ui(h.w()).action(objectName::exportAction)->trigger();
    QVERIFY(h.dialogs.done());
    QVERIFY(h.boxes.done());
    // Exactly one file, so none was left under the name as it was typed.
    QCOMPARE(QDir(h.dir.path()).entryList(QDir::Files), QStringList{written});
    QVERIFY2(fileBytes(h.dir.filePath(written)).startsWith(start),
             fileBytes(h.dir.filePath(written)).left(40).constData());
}

void TestWordListCommands::realDialogGivesATypedNameTheChosenType_data() {
    QTest::addColumn<QStringList>("typed"); // each followed by Enter
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("written");
    QTest::newRow("CSV") << QStringList{"out"} << 0 << "out.csv";
    QTest::newRow("TSV") << QStringList{"out"} << 1 << "out.tsv";
    QTest::newRow("a dot in the name") << QStringList{"unit 3.5"} << 0 << "unit 3.5.csv";
    QTest::newRow("txt with KVTML chosen") << QStringList{"out.txt"} << 2 << "out.txt";
    // A folder's name still opens the folder.
    QTest::newRow("into a folder") << QStringList{"lists", "out"} << 2 << "lists/out.kvtml";
}

// Qt's own save dialog, driven as a user does: the type picked from the list,
// the name typed, Enter.
void TestWordListCommands::realDialogGivesATypedNameTheChosenType() {
    QFETCH(QStringList, typed);
    QFETCH(int, type);
    QFETCH(QString, written);
    Session h;
    // The order counts: the real dialogs are put in before start(), and get their parent after it,
    // since they need the window.
    WidgetFileDialogs real;
    h.dialogsInstead = &real;
    QVERIFY(h.start());
    real.setParent(&h.w());
    h.fillBank({{QStringLiteral("el perro"), QStringLiteral("the dog")}});
    // Made for each row, though only the last one enters it. The listing at the end takes files
    // alone, so an empty folder does not disturb the others.
    QVERIFY(QDir(h.dir.path()).mkdir(QStringLiteral("lists")));

    // The first function opens the dialog and does not return until it is closed; the second works
    // the dialog while it is open.
    const ModalOutcome outcome = driveModal<QFileDialog>(
        [&] { ui(h.w()).action(objectName::exportAction)->trigger(); },
        [&](QFileDialog& dialog) {
            // The row's type is an index into ExportTypes, so the dialog must offer the same
            // entries in the same order.
            QCOMPARE(dialog.nameFilters(), ExportTypes);
            dialog.setDirectory(h.dir.path());
            dialog.selectNameFilter(ExportTypes[type]);
            // The object name of the name field in Qt's own dialog. A dialog of the platform has
            // no such child, and the check would fail.
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name != nullptr);
            for (const QString& text : typed) {
                // Enter on the name of a folder goes into it and leaves the dialog open, so the
                // field is emptied before the next text is typed. For "lists" and then "out" the
                // second Enter saves as lists/out.kvtml.
                name->setFocus();
                name->clear();
                QTest::keyClicks(name, text);
                QTest::keyClick(name, Qt::Key_Return);
            }
        });
    QVERIFY(outcome.came);
    QVERIFY(!outcome.leftOpen);
    QVERIFY(h.boxes.done());
    QStringList files;
    // Searches the folders below as well, so that a file written one level too high or too deep is
    // found and shows in its relative path.
    QDirIterator it(h.dir.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(h.dir.path()).relativeFilePath(it.next()));
    QCOMPARE(files, QStringList{written});
}

void TestWordListCommands::realDialogAsksAboutTheNameWritten_data() {
    QTest::addColumn<bool>("replace");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

// The question about replacing a file is about the name that gets the
// extension, and comes before anything is written.
void TestWordListCommands::realDialogAsksAboutTheNameWritten() {
    QFETCH(bool, replace);
    Session h;
    WidgetFileDialogs real;
    h.dialogsInstead = &real;
    QVERIFY(h.start());
    real.setParent(&h.w());
    h.fillBank({{QStringLiteral("el perro"), QStringLiteral("the dog")}});
    const QString existing = h.dir.filePath(QStringLiteral("out.csv"));
    {
        // The inner block closes the file, so its old contents are on disk before the dialog asks
        // about it.
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old,list\r\n");
    }

    // Filled by the timer of answerNextBox while the dialog is open, so it is declared out here to
    // be read afterwards.
    QString question;
    const ModalOutcome outcome = driveModal<QFileDialog>(
        [&] { ui(h.w()).action(objectName::exportAction)->trigger(); },
        [&](QFileDialog& dialog) {
            dialog.setDirectory(h.dir.path());
            dialog.selectNameFilter(ExportTypes[0]);
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name != nullptr);
            name->setFocus();
            // Typed without an ending, while the file that exists is out.csv. A question about the
            // bare name "out" would find nothing to replace and never come.
            QTest::keyClicks(name, QStringLiteral("out"));
            // Set up before Enter, since that key press opens the box and does not return until
            // the box has been answered.
            answerNextBox(&dialog, replace ? QMessageBox::Yes : QMessageBox::No, &question);
            QTest::keyClick(name, Qt::Key_Return);
            // No leaves the dialog open for another name; the user cancels.
            if (!replace && dialog.isVisible())
                dialog.reject();
        });
    QVERIFY(outcome.came);
    QVERIFY(!outcome.leftOpen);
    // The box names the file without its folder, and with the ending added.
    QVERIFY2(question.startsWith(QStringLiteral("out.csv already exists.")), qPrintable(question));
    QVERIFY(h.boxes.done());
    QCOMPARE(QDir(h.dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("out.csv")});
    // With Yes the file begins as a fresh export does; with No it still holds the old list, which
    // has no byte order mark.
    QCOMPARE(fileBytes(existing).startsWith(CsvStart), replace);
}

// Provides a main() with a QApplication, which the widgets need. The moc output is included below
// because a class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestWordListCommands)
#include "tst_wordlistcommands.moc"
