#include "MainWindowHarness.h"
#include "ModalDriver.h"
#include "RealOutside.h"

#include "NotesWindow.h"
#include "QuizFile.h"
#include "WordList.h"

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

const QString ImportFilter =
    QStringLiteral("Word Lists (*.csv *.tsv *.txt *.kvtml)|*.csv;*.tsv;*.txt;*.kvtml|"
                   "All Files (*)|*");

QString wordList(const QString& name) {
    return qEnvironmentVariable("VOCARIUM_TEST_DATA") + QStringLiteral("/wordlist/") + name;
}

QString quizFixture(const char* name) {
    return qEnvironmentVariable("VOCARIUM_TEST_DATA") + u'/' + QLatin1String(name);
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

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
const QByteArray TabStart = "el perro\tthe dog\r\n";
const QByteArray KvtmlStart = "<?xml";

// Answers the next message box with the given button and keeps its text; the
// watch ends with its owner at the latest.
void answerNextBox(QObject* owner, QMessageBox::StandardButton answer, QString* text) {
    auto* timer = new QTimer(owner);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer, text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        *text = box->text();
        box->button(answer)->click();
    });
    timer->start();
}

// A window with a titled quiz open, as Open leaves it, with the notes window
// closed at start.
struct Session : MainWindowHarness {
    Session() { presetSetting(QStringLiteral("NotesOn"), QStringLiteral("False")); }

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
        QString recent;
    };
    Snapshot snapshot() {
        Snapshot shot;
        for (int i = 0; i < QuizDocument::MaxPairs; ++i)
            shot.records << document.pair(i).question << document.pair(i).answer;
        shot.count = document.count();
        shot.filePath = document.path();
        shot.title = document.title();
        shot.panel = ui(w()).panelText(1);
        shot.changed = document.isModified();
        shot.editMode = (w().mode() == MainWindow::Mode::Edit);
        shot.text1 = ui(w()).questionEdit()->text();
        shot.text2 = ui(w()).answerEdit()->text();
        shot.notes = document.notes();
        shot.recent = settings.recentFiles().paths()[0];
        return shot;
    }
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

    QTemporaryDir dir;
};

} // namespace

class TestWordListCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void importEndsTheQuizAndMakesAnUntitledQuiz();
    void importAsksAboutUnsavedChanges_data();
    void importAsksAboutUnsavedChanges();
    void importRefusedChangesNothing_data();
    void importRefusedChangesNothing();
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
    h.clickNext();
    QVERIFY(h.boxes.done());
    QVERIFY(!(w.mode() == MainWindow::Mode::Edit));
    QCOMPARE(int(h.session().misses().size()), 1);

    h.dialogs.expectOpen(wordList(QStringLiteral("three-entries.kvtml")));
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
    QCOMPARE(h.settings.recentFiles().paths()[0], recent);
    QVERIFY(h.settings.recentFiles().paths()[1].isEmpty());

    // The comment is the notes, shown.
    QCOMPARE(w.document().notes(), QStringLiteral("Unit 1 vocabulary\r\nReview before the test"));
    QVERIFY(w.loadedNotes() != nullptr && w.loadedNotes()->isVisible());

    // Save asks where the quiz file goes, and writes every accent.
    const QString path = h.dir.filePath(QStringLiteral("imported.qz"));
    h.dialogs.expectSave(path);
    ui(w).action(objectName::saveAction)->trigger();
    QVERIFY(h.dialogs.done());
    QCOMPARE(fileBytes(path), QByteArray("2\r\n"
                                         "\"el perro\",\"the dog\"\r\n"
                                         "\"\xBFQu\xE9 hora es?\",\"What time is it?\"\r\n"
                                         "2\r\n0\r\n0\r\n"
                                         "Unit 1 vocabulary\r\nReview before the test\r\n"));
    QCOMPARE(ui(w).panelText(1), QStringLiteral("imported.qz"));
    QVERIFY(h.boxes.done());
}

void TestWordListCommands::importAsksAboutUnsavedChanges_data() {
    QTest::addColumn<bool>("agree");
    QTest::addColumn<bool>("choose");
    QTest::newRow("keep the changes") << false << false;
    QTest::newRow("agree, then cancel the dialog") << true << false;
    QTest::newRow("agree and choose a list") << true << true;
}

void TestWordListCommands::importAsksAboutUnsavedChanges() {
    QFETCH(bool, agree);
    QFETCH(bool, choose);
    Session h;
    QVERIFY(h.openExample());
    MainWindow& w = h.w();
    // Typed into the box and not stored: the question notices it.
    ui(w).answerEdit()->setText(QStringLiteral("the dogs"));
    Q_EMIT ui(w).answerEdit()->lostFocus();
    h.boxes.expect(QStringLiteral("Continue without Saving...?"), MsgButtons::OKCancel,
                   MsgIcon::None, QStringLiteral("New Quiz Data"),
                   agree ? MsgResult::OK : MsgResult::Cancel);
    if (agree)
        h.dialogs.expectOpen(choose ? std::optional(wordList(QStringLiteral("comma.csv")))
                                    : std::nullopt);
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
    QCOMPARE(h.doc().count(), 2);
    QCOMPARE(h.doc().pair(1).question, u8("buenos días"));
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("el perro"));
    QCOMPARE(ui(w).answerEdit()->text(), QStringLiteral("the dog"));
    QVERIFY(w.document().path().isEmpty());
    QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW (edited)"));
    // A list without notes leaves the quiz without the old notes.
    QVERIFY(w.document().notes().isEmpty());
}

void TestWordListCommands::importRefusedChangesNothing_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("fault");
    QTest::newRow("one column") << "one-column.csv"
                                << "line 2: the line holds only one column";
    QTest::newRow("201 pairs") << "201-pairs.csv"
                               << "the list holds 201 pairs";
    QTest::newRow("letter a quiz file cannot store")
        << "unencodable.csv" << u8("line 3: the question holds the character \"д\" (U+0434)");
    QTest::newRow("malformed XML") << "malformed.kvtml"
                                   << "line 6: the file is not well-formed";
    QTest::newRow("missing file") << "no such file.csv"
                                  << "the file could not be opened";
}

void TestWordListCommands::importRefusedChangesNothing() {
    QFETCH(QString, file);
    QFETCH(QString, fault);
    Session h;
    QVERIFY(h.openExample());
    MainWindow& w = h.w();
    const auto before = h.snapshot();
    const QString path = wordList(file);
    const WordListImport read = ImportWordListFile(path);
    QVERIFY(read.message().startsWith(fault));
    h.dialogs.expectOpen(path);
    h.boxes.expectNotice(
        QStringLiteral("Cannot import the word list \"%1\":\r\n").arg(native(path)) +
        read.message() + QStringLiteral("\r\nThe quiz is as it was."));
    ui(w).action(objectName::importAction)->trigger();
    QVERIFY(h.boxes.done());
    QVERIFY(h.dialogs.done());
    h.compare(h.snapshot(), before);
    QCOMPARE(w.document().path(), quizFixture("example.qz"));
}

void TestWordListCommands::exportThenImportGivesTheSamePairs_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("keepsNotes");
    QTest::newRow("csv") << "out.csv" << false;
    QTest::newRow("tsv") << "out.tsv" << false;
    QTest::newRow("txt") << "out.txt" << false;
    QTest::newRow("kvtml") << "out.kvtml" << true;
}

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

    const QList<QuizPair> original = h.doc().pairs();
    const QString notes = w.document().notes();
    h.dialogs.expectOpen(path);
    ui(w).action(objectName::importAction)->trigger();
    QVERIFY(h.boxes.done());
    QCOMPARE(h.doc().count(), 3);
    for (int i = 1; i <= 3; ++i) {
        QCOMPARE(h.doc().pair(i - 1).question, original[i - 1].question);
        QCOMPARE(h.doc().pair(i - 1).answer, original[i - 1].answer);
    }
    QCOMPARE(w.document().notes(), keepsNotes ? notes : QString());
}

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
    QCOMPARE(fileBytes(path), QByteArray("\xEF\xBB\xBFuno,one\r\ndos,two\r\n"));
    QVERIFY(h.doc().pair(1).question.isEmpty());
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("dos"));
    QVERIFY(w.document().path().isEmpty());
    QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW (edited)"));
}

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
    h.dialogs.expectSave(odd);
    h.boxes.expectNotice(QStringLiteral("Nothing was exported to \"%1\":\r\n").arg(native(odd)) +
                         QStringLiteral("the name must end in .csv, .tsv, .txt or .kvtml, which "
                                        "says the kind of list to write."));
    ui(w).action(objectName::exportAction)->trigger();
    // A folder that does not exist.
    const QString missing = h.dir.filePath(QStringLiteral("no such folder/list.csv"));
    const QString reason = WriteWordListFile(missing, "a,1\r\n");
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
    QVERIFY(QDir(h.dir.path()).isEmpty());
}

void TestWordListCommands::exportGivesATypedNameTheChosenType_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("type"); // in the dialog's list, from 0
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("start");

    QTest::newRow("no ending, CSV") << "out" << 0 << "out.csv" << CsvStart;
    QTest::newRow("no ending, TSV") << "out" << 1 << "out.tsv" << TabStart;
    QTest::newRow("no ending, KVTML") << "out" << 2 << "out.kvtml" << KvtmlStart;
    QTest::newRow("a dot at the end") << "out." << 0 << "out.csv" << CsvStart;
    QTest::newRow("a dot in the name") << "unit 3.5" << 2 << "unit 3.5.kvtml" << KvtmlStart;
    QTest::newRow("another ending") << "list.doc" << 1 << "list.doc.tsv" << TabStart;
    // A name that ends in one of the four keeps it, whatever the type.
    QTest::newRow("txt with CSV chosen") << "out.txt" << 0 << "out.txt" << TabStart;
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
    WidgetFileDialogs real;
    h.dialogsInstead = &real;
    QVERIFY(h.start());
    real.setParent(&h.w());
    h.fillBank({{QStringLiteral("el perro"), QStringLiteral("the dog")}});
    QVERIFY(QDir(h.dir.path()).mkdir(QStringLiteral("lists")));

    const ModalOutcome outcome = driveModal<QFileDialog>(
        [&] { ui(h.w()).action(objectName::exportAction)->trigger(); },
        [&](QFileDialog& dialog) {
            QCOMPARE(dialog.nameFilters(), ExportTypes);
            dialog.setDirectory(h.dir.path());
            dialog.selectNameFilter(ExportTypes[type]);
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name != nullptr);
            for (const QString& text : typed) {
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
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old,list\r\n");
    }

    QString question;
    const ModalOutcome outcome = driveModal<QFileDialog>(
        [&] { ui(h.w()).action(objectName::exportAction)->trigger(); },
        [&](QFileDialog& dialog) {
            dialog.setDirectory(h.dir.path());
            dialog.selectNameFilter(ExportTypes[0]);
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name != nullptr);
            name->setFocus();
            QTest::keyClicks(name, QStringLiteral("out"));
            answerNextBox(&dialog, replace ? QMessageBox::Yes : QMessageBox::No, &question);
            QTest::keyClick(name, Qt::Key_Return);
            // No leaves the dialog open for another name; the user cancels.
            if (!replace && dialog.isVisible())
                dialog.reject();
        });
    QVERIFY(outcome.came);
    QVERIFY(!outcome.leftOpen);
    QVERIFY2(question.startsWith(QStringLiteral("out.csv already exists.")), qPrintable(question));
    QVERIFY(h.boxes.done());
    QCOMPARE(QDir(h.dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("out.csv")});
    QCOMPARE(fileBytes(existing).startsWith(CsvStart), replace);
}

QTEST_MAIN(TestWordListCommands)
#include "tst_wordlistcommands.moc"
