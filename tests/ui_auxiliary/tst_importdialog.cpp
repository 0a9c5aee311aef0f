/*
 * Drives the import dialog through its real widgets and checks that what it shows agrees with the
 * ImportPlan behind it. Most tests build a Shown, which makes a plan from a fixture file or from
 * bytes and opens a dialog on that same plan. They find the widgets by object name, send keys or
 * clicks, and then compare the widgets with the plan's preview and choices, so a change made in a
 * box has to arrive in both. The last test instead goes through DialogImportChooser, with the
 * dialog running modally and a callback pressing the key.
 */
#include "support/ModalDriver.h"
#include "support/TestFiles.h"
#include "ui/auxiliary/ImportDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace vocarium;
using namespace vocarium::testing;

namespace on = vocarium::importDialogName;

namespace {

// File names in the tests are relative to this folder: "tab.tsv" becomes the fixture
// "wordlist/tab.tsv".
QString wordList(const QString& name) {
    return fixture(QStringLiteral("wordlist/") + name);
}

// The search covers nested children and needs both the type and the object name to match;
// otherwise it gives null. The callers use the result at once, so the names in importDialogName
// and the widget types asked for here must stay in step with the dialog.
template <typename T> T* child(QWidget& dialog, QLatin1String name) {
    return dialog.findChild<T*>(name);
}

// The accessors look their widget up again at each call and keep no pointers, so a test can use
// them before and after the dialog refreshes itself.
struct Shown {
    explicit Shown(const QString& path) : plan(ImportPlan::fromFile(path)), dialog(plan, path) {
        dialog.show();
    }
    // The pairs come from the bytes; the path goes to the dialog alone. The tests using this
    // constructor pass names such as "list.txt" and write no such file.
    Shown(const QByteArray& bytes, const QString& path) : plan(bytes), dialog(plan, path) {
        dialog.show();
    }
    QComboBox* separator() { return child<QComboBox>(dialog, on::separator); }
    QComboBox* encoding() { return child<QComboBox>(dialog, on::encoding); }
    QCheckBox* names() { return child<QCheckBox>(dialog, on::firstLineNames); }
    QCheckBox* html() { return child<QCheckBox>(dialog, on::html); }
    QComboBox* question() { return child<QComboBox>(dialog, on::questionColumn); }
    QComboBox* answer() { return child<QComboBox>(dialog, on::answerColumn); }
    QTableWidget* table() { return child<QTableWidget>(dialog, on::table); }
    QLabel* summary() { return child<QLabel>(dialog, on::summary); }
    QLabel* languages() { return child<QLabel>(dialog, on::languages); }
    QGroupBox* length() { return child<QGroupBox>(dialog, on::length); }
    // Found by type, without a name, so this relies on the dialog having a single button box.
    QPushButton* ok() {
        return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    }
    // The column must exist and have a header item, as the item is used without a check.
    QString header(int column) { return table()->horizontalHeaderItem(column)->text(); }

    // Must stay declared before the dialog. Members are built in this order and destroyed in
    // reverse, so the dialog gets a finished plan and is gone before the plan is.
    ImportPlan plan;
    ImportDialog dialog;
};

// One file as the dialog opens it: the file under the word-list fixtures,
// the separator and encoding boxes (both empty for KVTML, which shows neither),
// whether the first line is taken as names, the two columns, the table's
// headers and its first cell, the summary, and whether HTML fields are read.
struct DefaultsCase {
    const char* name;
    QString file;
    // An empty string here is also what tells defaults() that the row is KVTML.
    QString separator;
    QString encoding;
    bool names;
    // The bare column name as the box shows it. The table's header adds the role, so "Word" here
    // goes with "Word (question)" in the headers.
    QString question;
    QString answer;
    QStringList headers;
    // Row 0, column 0 of the table, whichever columns hold the question and the answer.
    QString firstCell;
    QString summary;
    bool html;
};

} // namespace

// Lets QTest::addColumn and QFETCH carry the whole struct as one value. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(DefaultsCase)

class TestImportDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the private slots as tests. A slot ending in _data is no test itself: it runs
    // first and fills the table, and its partner then runs once for each row.
    void defaults_data();
    void defaults();
    void separatorBoxNamesTheHeadersSeparator_data();
    void separatorBoxNamesTheHeadersSeparator();
    void changedSeparatorUpdatesThePreview();
    void columnsAndNamesChangeThePlan();
    void htmlBoxReadsTheFieldsAgain();
    void wideListShowsItsFirstColumns();
    void longColumnNameIsTheHeadersTip();
    void longListOffersSplitOrFirstQuiz();
    void chooserAnswersWithTheButton_data();
    void chooserAnswersWithTheButton();
};

void TestImportDialog::defaults_data() {
    QTest::addColumn<DefaultsCase>("opening");
    // The initialisers must keep the order of the struct's fields. Two rows are easy to misread.
    // In "Anki text" the chosen columns are the second and fourth of five, and they have names
    // although the first line is not taken as names. In "a title line" the first line names one
    // column, so the other falls back to "Column 2".
    const DefaultsCase cases[] = {
        {.name = "CSV with a line of names",
         .file = "real/spreadsheet-word-meaning.csv",
         .separator = "Comma",
         .encoding = "UTF-8",
         .names = true,
         .question = "Word",
         .answer = "Meaning",
         .headers = QStringList{"Word (question)", "Meaning (answer)"},
         .firstCell = "bonito",
         .summary = "4 pairs; the first line is taken as column names: Word, Meaning",
         .html = false},
        {.name = "TSV",
         .file = "tab.tsv",
         .separator = "Tab",
         .encoding = "UTF-8",
         .names = false,
         .question = "Column 1",
         .answer = "Column 2",
         .headers = QStringList{"Column 1 (question)", "Column 2 (answer)"},
         .firstCell = "el perro",
         .summary = "2 pairs",
         .html = false},
        {.name = "Anki text",
         .file = "real/anki-front-back-names.csv",
         .separator = "Comma",
         .encoding = "UTF-8",
         .names = false,
         .question = "front",
         .answer = "back",
         .headers = QStringList{"front_name", "front (question)", "back_name", "back (answer)",
                                "Column 5"},
         .firstCell = "Spanish",
         .summary = "3 pairs",
         .html = false},
        {.name = "German spreadsheet, Windows-1252",
         .file = "real/deutsch-englisch-1252.csv",
         .separator = "Semicolon",
         .encoding = "Windows-1252",
         .names = true,
         .question = "Deutsch",
         .answer = "Englisch",
         .headers = QStringList{"Deutsch (question)", "Englisch (answer)"},
         .firstCell = "Hund",
         .summary = "4 pairs; the first line is taken as column names: Deutsch, Englisch",
         .html = false},
        {.name = "mixed encodings",
         .file = "real/mixed-encoding.csv",
         .separator = "Comma",
         .encoding = "UTF-8, else Windows-1252, line by line",
         .names = false,
         .question = "Column 1",
         .answer = "Column 2",
         .headers = QStringList{"Column 1 (question)", "Column 2 (answer)"},
         .firstCell = QString::fromUtf8("año"),
         .summary = "4 pairs; line 3 was read as Windows-1252",
         .html = false},
        {.name = "UTF-16 without a mark, big-endian",
         .file = "real/utf-16be-no-mark.txt",
         .separator = "Tab",
         .encoding = "UTF-16BE",
         .names = false,
         .question = "Column 1",
         .answer = "Column 2",
         .headers = QStringList{"Column 1 (question)", "Column 2 (answer)"},
         .firstCell = "el perro",
         .summary = "3 pairs",
         .html = false},
        {.name = "TSV, an HTML link in a field",
         .file = "real/anki-link-no-header.txt",
         .separator = "Tab",
         .encoding = "UTF-8",
         .names = false,
         .question = "Column 1",
         .answer = "Column 2",
         .headers = QStringList{"Column 1 (question)", "Column 2 (answer)"},
         .firstCell = "el perro",
         .summary = "3 pairs",
         .html = true},
        {.name = "a title line",
         .file = "real/title-line.csv",
         .separator = "Comma",
         .encoding = "UTF-8",
         .names = true,
         .question = "Vocabulario unidad 1",
         .answer = "Column 2",
         .headers = QStringList{"Vocabulario unidad 1 (question)", "Column 2 (answer)"},
         .firstCell = "el perro",
         .summary = "3 pairs; the first line is taken as column names: Vocabulario unidad 1",
         .html = false},
        {.name = "KVTML",
         .file = "real/kwordquiz-example.kvtml",
         .separator = QString(),
         .encoding = QString(),
         .names = false,
         .question = "English",
         .answer = "Spanish",
         .headers = QStringList{"English (question)", "Spanish (answer)"},
         .firstCell = "red",
         .summary = "3 pairs",
         .html = false},
        {.name = "KVTML 1",
         .file = "real/kvoctrain-sample.kvtml",
         .separator = QString(),
         .encoding = QString(),
         .names = false,
         .question = "de",
         .answer = "en",
         .headers = QStringList{"de (question)", "en (answer)", "fr"},
         .firstCell = QString::fromUtf8("Löffel"),
         .summary = "3 pairs, 1 entry left out (only one text)",
         .html = false},
    };
    for (const DefaultsCase& row : cases)
        QTest::newRow(row.name) << row;
}

void TestImportDialog::defaults() {
    QFETCH(DefaultsCase, opening);
    // The binding must list all the fields in the order of DefaultsCase. Swapping two of the same
    // type would still compile and compare the wrong values.
    const auto& [name, file, separator, encoding, names, question, answer, headers, firstCell,
                 summary, html] = opening;
    Shown d(wordList(file));
    // isVisible() is false for a child whose window is not shown, so the visibility checks below
    // need the window up first.
    QVERIFY(QTest::qWaitForWindowExposed(&d.dialog));
    const bool kvtml = separator.isEmpty();
    // A text file shows the separator, encoding, names and HTML boxes and hides the languages
    // label; KVTML shows the label and hides the four boxes.
    QCOMPARE(d.separator()->isVisible(), !kvtml);
    QCOMPARE(d.encoding()->isVisible(), !kvtml);
    QCOMPARE(d.names()->isVisible(), !kvtml);
    QCOMPARE(d.html()->isVisible(), !kvtml);
    QCOMPARE(d.languages()->isVisible(), kvtml);
    if (!kvtml) {
        QCOMPARE(d.separator()->currentText(), separator);
        QCOMPARE(d.encoding()->currentText(), encoding);
        QCOMPARE(d.names()->isChecked(), names);
        QCOMPARE(d.html()->isChecked(), html);
    } else {
        // The label is checked against the plan's own names, not the table of cases: names de, en
        // and fr give "Languages: de, en, fr".
        QCOMPARE(d.languages()->text(),
                 QStringLiteral("Languages: ") +
                     QStringList(d.plan.preview().columnNames).join(QStringLiteral(", ")));
    }
    QCOMPARE(d.question()->currentText(), question);
    QCOMPARE(d.answer()->currentText(), answer);
    // Collected into one list so that a missing or extra column fails the comparison as well as a
    // wrong name.
    QStringList shownHeaders;
    for (int c = 0; c < d.table()->columnCount(); ++c)
        shownHeaders.append(d.header(c));
    QCOMPARE(shownHeaders, headers);
    // The line of names is the header, not a row.
    QCOMPARE(d.table()->item(0, 0)->text(), firstCell);
    QCOMPARE(d.summary()->text(), summary);
    QVERIFY(d.ok()->isEnabled());
    // The group for lists too long for one quiz stays hidden, as the longest list in these cases
    // has 4 pairs.
    QVERIFY(!d.length()->isVisible());
    QCOMPARE(d.dialog.answer(), ImportAnswer::Cancel); // not accepted yet
}

// Every separator a "#separator:" header can name is shown by name, and
// one of the other characters it may name as itself: the box is never blank.
void TestImportDialog::separatorBoxNamesTheHeadersSeparator_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    // Three forms of label are expected: a name with its character in brackets, as in "Pipe (|)",
    // a bare name for the space, and the character itself in quotes for one without a name.
    QTest::newRow("pipe") << QByteArray("#separator:pipe\nuno|one\ndos|two\n") << "Pipe (|)";
    QTest::newRow("colon") << QByteArray("#separator:colon\nuno:one\ndos:two\n") << "Colon (:)";
    QTest::newRow("space") << QByteArray("#separator:space\nuno one\ndos two\n") << "Space";
    QTest::newRow("a character of its own")
        << QByteArray("#separator:!\nuno!one\ndos!two\n") << "\"!\"";
}

void TestImportDialog::separatorBoxNamesTheHeadersSeparator() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    Shown d(bytes, QStringLiteral("list.txt"));
    QCOMPARE(d.separator()->currentText(), shown);
    // The "#separator:" line is not counted as a pair, so three lines give two pairs.
    QCOMPARE(d.summary()->text(), QStringLiteral("2 pairs"));
    // Chosen again after another, the same character is still one item.
    const int items = d.separator()->count();
    d.separator()->setFocus();
    // Home goes to the first item and End to the last, so the separator changes and the preview is
    // read again. A refresh that added the header's character a second time would raise the count.
    QTest::keyClick(d.separator(), Qt::Key_Home);
    QTest::keyClick(d.separator(), Qt::Key_End);
    QCOMPARE(d.separator()->count(), items);
    QVERIFY(!d.separator()->currentText().isEmpty());
}

void TestImportDialog::changedSeparatorUpdatesThePreview() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.csv"));
    // The lines are built to read differently by separator. Semicolon gives three fields on each
    // line. Comma splits the first two lines in two, but the third has no comma. No line has a
    // tab.
    QVERIFY(
        writeBytes(path, "bonito;pretty, nice;adj\r\nfeo;ugly, plain;adj\r\ngrande;big;adj\r\n"));
    Shown d(path);
    // The keys below go to a focused box, so the window has to be active, not merely exposed.
    QVERIFY(QTest::qWaitForWindowActive(&d.dialog));
    QCOMPARE(d.separator()->currentText(), QStringLiteral("Semicolon"));
    QCOMPARE(d.table()->columnCount(), 3);
    QCOMPARE(d.table()->item(0, 1)->text(), QStringLiteral("pretty, nice"));
    QCOMPARE(d.summary()->text(), QStringLiteral("3 pairs"));

    // Semicolon, then Comma: one key down in the box.
    d.separator()->setFocus();
    // Key_Up selects the item just above. The keys in this test rely on the order Comma,
    // Semicolon, Tab in the box.
    QTest::keyClick(d.separator(), Qt::Key_Up);
    QCOMPARE(d.separator()->currentText(), QStringLiteral("Comma"));
    // The choice is an optional in the plan, so the expected character is wrapped too: QCOMPARE
    // needs the same type on both sides.
    QCOMPARE(d.plan.choices().separator, std::optional(','));
    QCOMPARE(d.table()->columnCount(), 2);
    QCOMPARE(d.table()->item(0, 0)->text(), QStringLiteral("bonito;pretty"));
    // Cut at the comma, "bonito;pretty, nice;adj" leaves " nice;adj", and the cell shows it
    // without the leading space.
    QCOMPARE(d.table()->item(0, 1)->text(), QStringLiteral("nice;adj"));
    QVERIFY(d.summary()->text().startsWith(QStringLiteral("line 3: the line holds only one")));
    QVERIFY(!d.ok()->isEnabled());

    QTest::keyClick(d.separator(), Qt::Key_Down);
    QTest::keyClick(d.separator(), Qt::Key_Down);
    QCOMPARE(d.separator()->currentText(), QStringLiteral("Tab"));
    QVERIFY(d.summary()->text().startsWith(QStringLiteral("line 1: the line holds only one")));
    QVERIFY(!d.ok()->isEnabled());
    // Back on Semicolon, the columns, the summary and the OK button must all recover; nothing of
    // the failed readings may stay behind.
    QTest::keyClick(d.separator(), Qt::Key_Up);
    QCOMPARE(d.table()->columnCount(), 3);
    QCOMPARE(d.summary()->text(), QStringLiteral("3 pairs"));
    QVERIFY(d.ok()->isEnabled());
}

void TestImportDialog::columnsAndNamesChangeThePlan() {
    Shown d(wordList(QStringLiteral("real/spreadsheet-word-meaning.csv")));
    QVERIFY(QTest::qWaitForWindowActive(&d.dialog));
    // The click is aimed 5 pixels from the left edge, at the box itself. The default is the
    // widget's centre, which can miss the clickable part when the checkbox is wider than its text.
    QTest::mouseClick(d.names(), Qt::LeftButton, {}, QPoint(5, d.names()->height() / 2));
    QVERIFY(!d.names()->isChecked());
    QCOMPARE(d.plan.preview().firstLineNames, false);
    // With the box off, the line of names turns into the first pair: the 4 pairs become 5, and
    // "Word" is the first cell.
    QCOMPARE(d.table()->item(0, 0)->text(), QStringLiteral("Word"));
    QCOMPARE(d.summary()->text(), QStringLiteral("5 pairs"));

    d.question()->setFocus();
    // One step down moves the question from column 0 to column 1. The header shows the number,
    // "Column 2", since the names are off.
    QTest::keyClick(d.question(), Qt::Key_Down);
    QCOMPARE(d.plan.preview().questionColumn, 1);
    QCOMPARE(d.header(1), QStringLiteral("Column 2 (question)"));
    QCOMPARE(d.plan.preview().read.list.pairs.front().question, QStringLiteral("Meaning"));
}

// The box is ticked for a file whose fields hold tags; unticked, the tags are
// text again, and ticked once more they go.
void TestImportDialog::htmlBoxReadsTheFieldsAgain() {
    Shown d(wordList(QStringLiteral("real/anki-link-no-header.txt")));
    QVERIFY(QTest::qWaitForWindowActive(&d.dialog));
    QVERIFY(d.html()->isChecked());
    // Row 1 has its link in the answer and row 2 in the question, so between them the checks cover
    // both columns.
    QCOMPARE(d.table()->item(1, 1)->text(), QStringLiteral("the cat"));
    QTest::mouseClick(d.html(), Qt::LeftButton, {}, QPoint(5, d.html()->height() / 2));
    QVERIFY(!d.html()->isChecked());
    // Unticking records an explicit false in the plan's choices, not an empty optional.
    QCOMPARE(d.plan.choices().html, std::optional(false));
    QCOMPARE(d.table()->item(1, 1)->text(),
             QStringLiteral("<a href=\"https://es.wiktionary.org/wiki/gato\">the cat</a>"));
    // value() gives an empty pair when the index is out of range, so a list that came out short
    // fails the comparison instead of stopping the program.
    QCOMPARE(d.plan.preview().read.list.pairs.value(2).question,
             QStringLiteral("<a href=\"https://es.wiktionary.org/wiki/casa\">la casa</a>"));
    QCOMPARE(d.summary()->text(), QStringLiteral("3 pairs"));
    // The tags came back when the box was unticked, so the plan must still hold the text as it was
    // read; ticking again removes them afresh.
    QTest::mouseClick(d.html(), Qt::LeftButton, {}, QPoint(5, d.html()->height() / 2));
    QCOMPARE(d.plan.preview().read.list.pairs.value(2).question, QStringLiteral("la casa"));
    QCOMPARE(d.table()->item(1, 1)->text(), QStringLiteral("the cat"));
}

// Past the columns the table and the boxes show, a column is chosen by its
// number, and then shown after them.
void TestImportDialog::wideListShowsItsFirstColumns() {
    constexpr int Columns = 70;
    QByteArray names = "Word,Meaning";
    QByteArray row = "uno,one";
    // Starts at 3 because the first two columns are already there. Column c is named "Nota c" and
    // holds "nc", so a cell tells which column it came from.
    for (int c = 3; c <= Columns; ++c) {
        names += ",Nota " + QByteArray::number(c);
        row += ",n" + QByteArray::number(c);
    }
    Shown d(names + '\n' + row + '\n', QStringLiteral("wide.csv"));
    QVERIFY(QTest::qWaitForWindowActive(&d.dialog));
    QCOMPARE(d.table()->columnCount(), WordListPreview::ShownColumns);
    QCOMPARE(d.answer()->count(), WordListPreview::ShownColumns);
    // The last column shown at first is "Nota 64", so ShownColumns is 64 and columns 65 to 70 are
    // the ones past it.
    QCOMPARE(d.header(WordListPreview::ShownColumns - 1), QStringLiteral("Nota 64"));
    // The summary lists ten names and counts the rest: 70 columns less 10 leaves "60 more".
    QCOMPARE(d.summary()->text(),
             QStringLiteral("1 pair; the first line is taken as column names: Word, Meaning, "
                            "Nota 3, Nota 4, Nota 5, Nota 6, Nota 7, Nota 8, Nota 9, Nota 10 "
                            "and 60 more"));
    QVERIFY(d.answer()->isEditable());

    struct Typed {
        const char* text;
        int answer; // from 0
        QString shownAs;
    };
    // The order matters, because each row starts from the choice the one before it left. "71" and
    // "abc" are expected to keep 69, the column that "70" chose. A name works as well as a number,
    // and spaces around the number are ignored.
    const QList<Typed> typed{
        {"70", 69, QStringLiteral("Nota 70")},
        // Not a column: the choice stays.
        {"71", 69, QStringLiteral("Nota 70")},
        {"abc", 69, QStringLiteral("Nota 70")},
        {"Nota 5", 4, QStringLiteral("Nota 5")},
        {" 66 ", 65, QStringLiteral("Nota 66")},
    };
    for (const Typed& t : typed) {
        d.answer()->setFocus();
        // Selecting the old text first makes the typed text replace it; Return then commits it.
        d.answer()->lineEdit()->selectAll();
        QTest::keyClicks(d.answer()->lineEdit(), QString::fromLatin1(t.text));
        QTest::keyClick(d.answer()->lineEdit(), Qt::Key_Return);
        QCOMPARE(d.plan.preview().answerColumn, t.answer);
        QCOMPARE(d.answer()->currentText(), t.shownAs);
        // Works out the cell from the column counted from 0: 69 gives "n70" and 4 gives "n5".
        // Column 1 is the exception, as its cell is "one".
        QCOMPARE(d.plan.preview().read.list.pairs.value(0).answer,
                 t.answer == 1 ? QStringLiteral("one") : u'n' + QString::number(t.answer + 1));
    }
    // The chosen column after the first ones, in the table and both boxes.
    QCOMPARE(d.table()->columnCount(), WordListPreview::ShownColumns + 1);
    // The last text typed was 66, column 65 from 0. It lies past the first 64 and so is added as
    // one more column at index 64.
    QCOMPARE(d.header(WordListPreview::ShownColumns), QStringLiteral("Nota 66 (answer)"));
    QCOMPARE(d.table()->item(0, WordListPreview::ShownColumns)->text(), QStringLiteral("n66"));
    // The items carry the column number as their data, so column 65 is found at position 64. The
    // question box lists it too, although it was chosen as the answer, and its own choice stays on
    // "Word".
    QCOMPARE(d.question()->findData(65), WordListPreview::ShownColumns);
    QCOMPARE(d.question()->currentText(), QStringLiteral("Word"));

    // A list the boxes hold whole takes no typing.
    Shown narrow(QByteArray("uno,one\ndos,two\n"), QStringLiteral("narrow.csv"));
    QVERIFY(!narrow.answer()->isEditable());
}

void TestImportDialog::longColumnNameIsTheHeadersTip() {
    const QString longName =
        QStringLiteral("Meaning in British English as the teacher wrote it on the board");
    Shown d("Word," + longName.toUtf8() + ",Level\nuno,one,A1\ndos,two,A2\n",
            QStringLiteral("names.csv"));
    QVERIFY(QTest::qWaitForWindowActive(&d.dialog));
    // The test needs the names on, however the first line was read at opening, so it ticks the box
    // if it is off.
    if (!d.names()->isChecked())
        QTest::mouseClick(d.names(), Qt::LeftButton, {}, QPoint(5, d.names()->height() / 2));
    QCOMPARE(d.header(1), longName + QStringLiteral(" (answer)"));
    // The size hint is the width the full header text needs. A narrower column means the text is
    // cut, which is when the tip is needed.
    QVERIFY(d.table()->columnWidth(1) < d.table()->horizontalHeader()->sectionSizeHint(1));
    QCOMPARE(d.table()->horizontalHeaderItem(1)->toolTip(), longName);
    // The boxes cut it too, rather than widen the dialog.
    QCOMPARE(d.answer()->toolTip(), longName);
    // The tip is also on the single item in the list, here column 1 in the question box, where it
    // is not the current choice.
    QCOMPARE(d.question()->itemData(1, Qt::ToolTipRole).toString(), longName);
    // The measured width is passed as the message, so a failure tells how far over the limit it
    // is.
    QVERIFY2(d.dialog.minimumSizeHint().width() <= 720,
             qPrintable(QString::number(d.dialog.minimumSizeHint().width())));
    // Names shown whole have no tip.
    QCOMPARE(d.question()->toolTip(), QString());
    QCOMPARE(d.table()->horizontalHeaderItem(0)->toolTip(), QString());
    QCOMPARE(d.table()->horizontalHeaderItem(2)->toolTip(), QString());
    // The tip follows the column: chosen as the question, it is still the
    // whole name.
    d.question()->setFocus();
    QTest::keyClick(d.question(), Qt::Key_Down);
    QCOMPARE(d.plan.preview().questionColumn, 1);
    QCOMPARE(d.table()->horizontalHeaderItem(1)->toolTip(), longName);
}

// The list is one pair over the limit of 200, the smallest that brings up the choice. Split in
// two, 201 pairs make quizzes of 100 and 101.
void TestImportDialog::longListOffersSplitOrFirstQuiz() {
    Shown d(wordList(QStringLiteral("201-pairs.csv")));
    QVERIFY(QTest::qWaitForWindowActive(&d.dialog));
    QVERIFY(d.length()->isVisible());
    QCOMPARE(d.summary()->text(), QStringLiteral("201 pairs: a quiz holds 200"));
    auto* split = child<QRadioButton>(d.dialog, on::split);
    auto* first = child<QRadioButton>(d.dialog, on::firstQuiz);
    QCOMPARE(split->text(), QStringLiteral("Split it into 2 quizzes of 100 or 101 pairs, "
                                           "201-pairs-1.qz to 201-pairs-2.qz, in a folder you "
                                           "choose"));
    QCOMPARE(first->text(), QStringLiteral("Import only the first 200 pairs"));
    QVERIFY(split->isChecked());
    // answer() gives Cancel until the dialog is accepted, so OK comes before the answers are
    // compared.
    d.ok()->click();
    QCOMPARE(d.dialog.answer(), ImportAnswer::Split);
    // answer() follows the radio buttons as they stand when it is called, so a change after OK
    // still turns Split into FirstQuiz.
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(5, first->height() / 2));
    QCOMPARE(d.dialog.answer(), ImportAnswer::FirstQuiz);
}

void TestImportDialog::chooserAnswersWithTheButton_data() {
    QTest::addColumn<bool>("accept");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void TestImportDialog::chooserAnswersWithTheButton() {
    QFETCH(bool, accept);
    const QString path = wordList(QStringLiteral("comma.csv"));
    ImportPlan plan = ImportPlan::fromFile(path);
    DialogImportChooser chooser;
    // Starts as a value neither row expects, so the final comparison fails if choose() never
    // assigns its result.
    ImportAnswer answer = ImportAnswer::Split;
    // The first lambda opens the dialog and stores the answer; the second gets the open dialog and
    // must close it. Both capture by reference, so the locals have to outlive this call.
    const ModalOutcome outcome = driveModal<ImportDialog>(
        [&] { answer = chooser.choose(plan, path); },
        [&](ImportDialog& dialog) {
            // A failed QCOMPARE normally returns from this lambda alone, before the key is sent,
            // and not from the test.
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Import comma.csv"));
            // Return presses the default button and Escape rejects the dialog, so no button has to
            // be looked up.
            QTest::keyClick(&dialog, accept ? Qt::Key_Return : Qt::Key_Escape);
        });
    QVERIFY(outcome.came);
    QVERIFY(!outcome.leftOpen);
    // OK on a list that needs no splitting gives plain Import, neither Split nor FirstQuiz.
    QCOMPARE(answer, accept ? ImportAnswer::Import : ImportAnswer::Cancel);
}

// Supplies main() with the application object the widgets need. The .moc include below is required
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestImportDialog)
#include "tst_importdialog.moc"
