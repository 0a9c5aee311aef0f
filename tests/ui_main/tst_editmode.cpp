// Edit mode, record navigation and the clipboard commands of the main window,
// driven through clicks, typing, focus moves, menu actions and shortcut keys.

#include "support/LongRuns.h"
#include "support/MainWindowHarness.h"

#include <QClipboard>
#include <QDialog>
#include <QMenu>
#include <QPushButton>

using namespace vocarium;
using namespace vocarium::testing;

namespace {

// The limit of 200 in this text is the same one the rows of quizFull_data are built around, so a
// change of the limit has to be made here, in those rows and in the index 199 that quizFull reads.
const QString QuizFull = QStringLiteral("The quiz is full: a quiz holds at most 200 questions.");
// Shared by navigation and shortcutsInEditMode, so the menu action and Ctrl+D are both held to the
// same question text.
const QString DeleteAsk = QStringLiteral("Are you sure you want to delete this question?");

// A bank written as "question|answer" per record.
QList<std::pair<QString, QString>> pairsOf(const QStringList& records) {
    QList<std::pair<QString, QString>> pairs;
    for (const QString& r : records) {
        // The split is at the first bar: "a|1" gives bar 1, then left(1) is "a" and mid(2) is "1".
        // A lone "|" gives two empty strings, which is how the tables write a blank record. A
        // string with no bar gives -1, and left(-1) and mid(0) then both return the whole string,
        // so every record needs its bar.
        const qsizetype bar = r.indexOf(QLatin1Char('|'));
        pairs.append({r.left(bar), r.mid(bar + 1)});
    }
    return pairs;
}

// One step of navigation_data: a bank of "question|answer" records, the
// record shown from 1, what is typed into each box, the command (the big
// button's "Command1" or an action's name) and the answer to Delete's question
// ("yes", "no", or empty when none); then the record shown and the count
// after it, the bank, the boxes ("question|answer"), whether the quiz is
// changed, and the box with the focus.
struct NavigationCase {
    // The default values leave this struct an aggregate, so the rows can name their members with
    // designated initialisers. Those must follow the declaration order, and navigation() unpacks
    // the members by position, so a new or moved member means editing the rows and the binding
    // together.
    const char* name = "";
    QStringList bank;
    int start = 1;
    QString typedQuestion;
    QString typedAnswer;
    QString command;
    QString deleteAnswer;
    // Counted from 1, while the document's current() counts from 0; the test adds 1 before it
    // compares.
    int index = 1;
    int count = 1;
    // This list may be longer than count. After a deletion a final "|" stands for the vacated
    // slot: deleting record 2 of 5 expects a count of 4 but five entries, the last of them blank.
    QStringList bankAfter;
    QString shown;
    bool changed = false;
    // The object name of the box, "Text1" for the question and "Text2" for the answer. Typing
    // always ends in the answer box, so "Text1" means that the command moved the focus.
    QString focusAfter;
};

// One step against a quiz of 200 records, the most it holds: how many
// complete records it has, whether record 200 after them holds a question
// only, the record shown from 1, the answer typed, the command (the big
// button's "Command1" or an action's name); then whether the quiz-full notice
// comes up, and the record shown and the count after it.
struct QuizFullCase {
    const char* name;
    int records;
    // Adds "q200|" after the complete records, so it goes with records = 199 to reach the full
    // 200. With records = 200 it would ask for a 201st.
    bool lastIncomplete;
    int start;
    QString typedAnswer;
    QString command;
    bool full;
    int index;
    int count;
};

// One Cut of a selection in a box holding text: where the selection starts
// and how long it is in the characters the box shows (a line break is one),
// the same as the box reports it in the CR LF text, then the text left in the
// box and the text cut.
struct SelectionCutCase {
    const char* name;
    QString text;
    int from;
    int length;
    // Differs from the member from as soon as a line break comes before the selection. In
    // "uno\r\ndos" the "d" is the fourth position on screen, counting from 0, but the fifth in the
    // CR LF text, because the break counts as two characters there.
    int selStart;
    int selLength;
    QString left;
    QString clip;
};

// One Ctrl key pressed in a box on record 2 of four: the key, whether Delete's
// question comes up; then the record shown and the count, the boxes
// ("question|answer"), whether the internal clipboard holds a pair, its
// question, and whether the quiz is changed.
struct EditShortcutCase {
    const char* name;
    Qt::Key key;
    // When this is true the test must announce the question before it presses the key, and answers
    // it with Yes.
    bool deletePrompt;
    int index;
    int count;
    QString shown;
    bool pair;
    QString clip;
    bool changed;
};

// Fills the bank and enters edit mode on the given record, as Open would.
void openInEditMode(MainWindowHarness& h, const QStringList& records, int current = 1) {
    // The bank has to be filled before a current record is chosen, and both have to be done before
    // the action runs, because entering edit mode is what puts the current record into the boxes.
    h.fillBank(pairsOf(records));
    // Callers count records from 1 and the document from 0, so current = 3 selects index 2.
    h.doc().setCurrent(static_cast<std::int16_t>(current) - 1);
    h.trigger(ui(h.w()).action(objectName::editModeAction));
}

// Selects in a box with the keyboard: caret to the start, then Right and
// Shift+Right, counted in the characters the box shows (a line break is one).
void selectInBox(QuizTextBox* box, int start, int length) {
    // The click is there to give the box the focus. Where it puts the caret does not matter, since
    // Ctrl+Home moves it to the start and also drops any earlier selection.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    // For start 4 in "uno\r\ndos" four presses pass u, n, o and the line break, which leaves the
    // caret before the "d". Counting the CR and LF separately would overshoot by one for every
    // break passed.
    for (int i = 0; i < start; ++i)
        QTest::keyClick(box, Qt::Key_Right);
    // A length of 0 presses nothing and leaves a bare caret at start, which the paste tests use as
    // an insertion point.
    for (int i = 0; i < length; ++i)
        QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
}

// A spot of the window's background that no control covers.
QPoint backgroundSpot(MainWindow& w) {
    QWidget* client = w.centralWidget();
    // The search runs upwards from the bottom edge in steps of 4 pixels, so a gap narrower than
    // that can be missed. childAt finds visible children only, so a spot over a hidden label
    // counts as background.
    for (int y = client->height() - 1; y > 0; y -= 4) {
        for (int x = 1; x < client->width(); x += 4) {
            if (client->childAt(x, y) == nullptr)
                return QPoint(x, y);
        }
    }
    // Negative coordinates mean that no free spot was found; clickShowsEditedMark checks for this
    // before it clicks.
    return QPoint(-1, -1);
}

// A spot of the toolbar that no button covers.
QPoint emptyToolbarSpot(MainWindow& w) {
    QToolBar* bar = ui(w).toolbar();
    const int y = bar->height() / 2;
    // The search goes from the right end towards the left along the middle of the bar. The result
    // is in the toolbar's own coordinates, so it must be used with the toolbar as the clicked
    // widget.
    for (int x = bar->width() - 2; x > 0; x -= 2) {
        if (bar->childAt(x, y) == nullptr)
            return QPoint(x, y);
    }
    // As in backgroundSpot, a negative result means that nothing was free.
    return QPoint(-1, -1);
}

// Turns a target name from the data rows into the widget that receives the mouse event. A name
// that is not listed, "background" among them, falls through to the central widget, so a misspelt
// target would quietly test the background.
QWidget* clickTarget(MainWindow& w, const QString& name) {
    if (name == QLatin1String("Info2"))
        return ui(w).recordLabel();
    if (name == QLatin1String("toolbar"))
        return ui(w).toolbar();
    if (name == QLatin1String("Label1"))
        return ui(w).questionLabel();
    if (name == QLatin1String("Label2"))
        return ui(w).answerLabel();
    // A text box is a scroll area, whose mouse events arrive at its viewport, so the click has to
    // be sent there and not to the box itself.
    if (name == QLatin1String("Text1"))
        return ui(w).questionEdit()->viewport();
    if (name == QLatin1String("Text2"))
        return ui(w).answerEdit()->viewport();
    return w.centralWidget();
}

// Clicks a toolbar button once the toolbar has laid it out.
bool clickToolbarButton(MainWindow& w, int index) {
    QWidget* button = ui(w).toolbar()->widgetForAction(ui(w).toolButton(index));
    // The button is null when the action is not on the toolbar. A button that stays hidden until
    // the wait times out gives false as well, so callers have to check the result or the click may
    // never have happened.
    if (button == nullptr || !QTest::qWaitFor([button] { return button->isVisible(); }))
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

} // namespace

// addColumn and QFETCH carry these structs inside a QVariant, which needs them registered as
// metatypes. The macro specialises a Qt template, so it has to stand at global scope even though
// the types live in the unnamed namespace.
Q_DECLARE_METATYPE(NavigationCase)
Q_DECLARE_METATYPE(QuizFullCase)
Q_DECLARE_METATYPE(SelectionCutCase)
Q_DECLARE_METATYPE(EditShortcutCase)

class TestEditMode : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the private slots as test functions. A slot ending in _data is not run as a
    // test; it supplies the rows for the slot with the same name without that ending, so the two
    // have to be renamed together.
    void enteringEditMode();
    void editModeAgainChangesNothing();

    void navigation_data();
    void navigation();
    void quizFull_data();
    void quizFull();
    void addThenExitAsksAboutTheTyping_data();
    void addThenExitAsksAboutTheTyping();

    void focusLoss_data();
    void focusLoss();
    void changeMarkIsNeverCleared();
    void menuOrModalBoxIsNoFocusLoss();
    void clickShowsEditedMark_data();
    void clickShowsEditedMark();
    void lineBreaksAreCrLf();
    void longRunInARecordWrapsAnywhere();
    void everyLineBreakCountsInCut_data();
    void everyLineBreakCountsInCut();

    void pairCopyAndPaste();
    void pairCut();
    void selectionCut_data();
    void selectionCut();
    void selectionPaste_data();
    void selectionPaste();
    void cutThenPasteRestores();
    void selectionInTheOtherBox_data();
    void selectionInTheOtherBox();
    void focusOnNeitherBox();
    void toolbarButtonsWorkOnTheFocusedBox();

    void shortcutsInEditMode_data();
    void shortcutsInEditMode();
    void shortcutsInQuizModeStayWithTheBox();
};

// Looks at the window before and after the action. The first checks matter because they show that
// the menu, the Next action and the writable boxes are results of entering edit mode and not the
// state the window starts in.
void TestEditMode::enteringEditMode() {
    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    QVERIFY(!ui(w).menu(objectName::editMenu)->isEnabled());
    QVERIFY(!ui(w).action(objectName::nextAction)->isEnabled());
    QVERIFY(ui(w).questionEdit()->isReadOnly());

    h.fillBank(pairsOf({QStringLiteral("uno|one"), QStringLiteral("dos|two")}));
    // The second record is chosen so that the mode change is seen to keep the position. With
    // record 1 current, a jump back to the first record would go unnoticed.
    h.doc().setCurrent(1);
    h.trigger(ui(w).action(objectName::editModeAction));

    QCOMPARE(w.windowTitle(), QStringLiteral("Edit Mode..."));
    QVERIFY((w.mode() == MainWindow::Mode::Edit));
    QVERIFY(!ui(w).questionEdit()->isReadOnly());
    QVERIFY(!ui(w).answerEdit()->isReadOnly());
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("dos"));
    QCOMPARE(ui(w).answerEdit()->text(), QStringLiteral("two"));
    QCOMPARE(ui(w).nextButton()->text(), QStringLiteral("Next Question"));
    // The three mode actions act as one choice: edit mode is ticked and both quiz modes are not.
    QVERIFY(ui(w).action(objectName::editModeAction)->isChecked());
    QVERIFY(!ui(w).action(objectName::quizAction)->isChecked());
    QVERIFY(!ui(w).action(objectName::reverseQuizAction)->isChecked());
    QVERIFY(ui(w).menu(objectName::editMenu)->isEnabled());
    // The items are checked as well as the menu, because a menu's enabled state and the enabled
    // state of its actions are separate properties. The object name in the message tells which
    // item failed.
    for (QAction* item : ui(w).menu(objectName::editMenu)->actions())
        QVERIFY2(item->isEnabled(), qPrintable(item->objectName()));
    // Position, pass size and score belong to a running quiz and are hidden here; the record
    // number takes their place.
    QVERIFY(!ui(w).positionLabel()->isVisible());
    QVERIFY(!ui(w).passSizeLabel()->isVisible());
    QVERIFY(!ui(w).scoreLabel()->isVisible());
    QVERIFY(ui(w).recordLabel()->isVisible());
    // The label counts from 1 and the document from 0, so "2" here and current() == 1 below are
    // the same record.
    QCOMPARE(ui(w).recordLabel()->text(), QStringLiteral("2"));
    QCOMPARE(h.doc().current(), 1);
    // Showing a record in writable boxes is not an edit, so neither the document nor the status
    // panel may report a change yet.
    QVERIFY(!h.doc().isModified());
    QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW"));
}

// Types into the answer without leaving the box, then triggers the action a second time. The
// unsaved "Xone" is the probe: loading the record again would bring back "one", and storing it
// would change the document.
void TestEditMode::editModeAgainChangesNothing() {
    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    openInEditMode(h, {QStringLiteral("uno|one")});
    h.typeInto(ui(w).answerEdit(), QStringLiteral("X"));

    h.trigger(ui(w).action(objectName::editModeAction));
    QCOMPARE(ui(w).answerEdit()->text(), QStringLiteral("Xone"));
    // A checkable action that is triggered while checked can lose its tick, so the tick has to
    // survive the second trigger.
    QVERIFY(ui(w).action(objectName::editModeAction)->isChecked());
    QVERIFY(ui(w).answerEdit()->hasFocus());
    // The X is still in the box alone. The record is unchanged and no mark is set, because the
    // focus never left the answer box.
    QCOMPARE(h.doc().pair(0).answer, QStringLiteral("one"));
    QVERIFY(!h.doc().isModified());
}

// Typed text goes in front of what a box already holds, so typing "X" into the answer "2" gives
// "X2". Many expected banks below depend on this.
void TestEditMode::navigation_data() {
    QTest::addColumn<NavigationCase>("step");

    // Three complete records, so that a row can start on the first, a middle or the last one, and
    // a move in either direction ends on a record that is easy to tell apart.
    const QStringList abc = {"a|1", "b|2", "c|3"};
    // Five records leave three behind the deleted one, which shows that they all move up a place:
    // "c|3" takes slot 2 and slot 5 becomes blank.
    const QStringList five = {"a|1", "b|2", "c|3", "d|4", "e|5"};

    // Next and Add store the boxes first and then leave the record only if it is complete,
    // appending a blank one after the last. First, Previous and Last store and move whatever the
    // record holds, while Refresh and Delete drop the typing. Next puts the focus in the question
    // box even when it stays. Add does so only when it appends, and the other commands leave the
    // focus in the answer box.
    const NavigationCase cases[] = {
        {.name = "next stores a typed pair into a new quiz",
         .bank = QStringList{"|"},
         .start = 1,
         .typedQuestion = "casa",
         .typedAnswer = "house",
         .command = "Command1",
         .deleteAnswer = "",
         .index = 2,
         .count = 2,
         .bankAfter = QStringList{"casa|house", "|"},
         .shown = "|",
         .changed = true,
         .focusAfter = "Text1"},
        {.name = "next with only the question stores it and stays",
         .bank = QStringList{"|"},
         .start = 1,
         .typedQuestion = "casa",
         .typedAnswer = "",
         .command = "Command1",
         .deleteAnswer = "",
         .index = 1,
         .count = 1,
         .bankAfter = QStringList{"casa|"},
         .shown = "casa|",
         .changed = true,
         .focusAfter = "Text1"},
        {.name = "next on a complete middle record",
         .bank = abc,
         .start = 2,
         .typedQuestion = "",
         .typedAnswer = "",
         .command = "Command1",
         .deleteAnswer = "",
         .index = 3,
         .count = 3,
         .bankAfter = abc,
         .shown = "c|3",
         .changed = false,
         .focusAfter = "Text1"},
        {.name = "next on a middle record with no answer stays",
         .bank = QStringList{"a|1", "b|", "c|3"},
         .start = 2,
         .typedQuestion = "",
         .typedAnswer = "",
         .command = "Command1",
         .deleteAnswer = "",
         .index = 2,
         .count = 3,
         .bankAfter = QStringList{"a|1", "b|", "c|3"},
         .shown = "b|",
         .changed = false,
         .focusAfter = "Text1"},
        {.name = "menu next on the complete last record appends a blank record",
         .bank = QStringList{"a|1", "b|2"},
         .start = 2,
         .typedQuestion = "",
         .typedAnswer = "X",
         .command = "mnuEditNext",
         .deleteAnswer = "",
         .index = 3,
         .count = 3,
         .bankAfter = QStringList{"a|1", "b|X2", "|"},
         .shown = "|",
         .changed = true,
         .focusAfter = "Text1"},
        {.name = "first stores the typed answer",
         .bank = abc,
         .start = 3,
         .typedQuestion = "",
         .typedAnswer = "X",
         .command = "mnuEditFirst",
         .deleteAnswer = "",
         .index = 1,
         .count = 3,
         .bankAfter = QStringList{"a|1", "b|2", "c|X3"},
         .shown = "a|1",
         .changed = true,
         .focusAfter = "Text2"},
        {.name = "previous",
         .bank = abc,
         .start = 3,
         .typedQuestion = "",
         .typedAnswer = "",
         .command = "mnuEditPrevious",
         .deleteAnswer = "",
         .index = 2,
         .count = 3,
         .bankAfter = abc,
         .shown = "b|2",
         .changed = false,
         .focusAfter = "Text2"},
        {.name = "previous on record 1 stores and stays",
         .bank = QStringList{"a|1", "b|2"},
         .start = 1,
         .typedQuestion = "",
         .typedAnswer = "X",
         .command = "mnuEditPrevious",
         .deleteAnswer = "",
         .index = 1,
         .count = 2,
         .bankAfter = QStringList{"a|X1", "b|2"},
         .shown = "a|X1",
         .changed = true,
         .focusAfter = "Text2"},
        {.name = "last",
         .bank = QStringList{"a|1", "b|2", "|"},
         .start = 1,
         .typedQuestion = "",
         .typedAnswer = "",
         .command = "mnuEditLast",
         .deleteAnswer = "",
         .index = 3,
         .count = 3,
         .bankAfter = QStringList{"a|1", "b|2", "|"},
         .shown = "|",
         .changed = false,
         .focusAfter = "Text2"},
        {.name = "add on a complete last record stores typing and appends",
         .bank = QStringList{"a|1", "b|2"},
         .start = 1,
         .typedQuestion = "",
         .typedAnswer = "X",
         .command = "mnuEditAdd",
         .deleteAnswer = "",
         .index = 3,
         .count = 3,
         .bankAfter = QStringList{"a|X1", "b|2", "|"},
         .shown = "|",
         .changed = true,
         .focusAfter = "Text1"},
        {.name = "add keeps a pair typed into the trailing blank record",
         .bank = QStringList{"a|1", "|"},
         .start = 2,
         .typedQuestion = "casa",
         .typedAnswer = "house",
         .command = "mnuEditAdd",
         .deleteAnswer = "",
         .index = 3,
         .count = 3,
         .bankAfter = QStringList{"a|1", "casa|house", "|"},
         .shown = "|",
         .changed = true,
         .focusAfter = "Text1"},
        {.name = "add on an incomplete last record stays on it",
         .bank = QStringList{"a|1", "b|"},
         .start = 1,
         .typedQuestion = "",
         .typedAnswer = "",
         .command = "mnuEditAdd",
         .deleteAnswer = "",
         .index = 2,
         .count = 2,
         .bankAfter = QStringList{"a|1", "b|"},
         .shown = "b|",
         .changed = false,
         .focusAfter = "Text2"},
        {.name = "add stores typing and stays on an incomplete last record",
         .bank = QStringList{"a|1", "b|"},
         .start = 1,
         .typedQuestion = "",
         .typedAnswer = "X",
         .command = "mnuEditAdd",
         .deleteAnswer = "",
         .index = 2,
         .count = 2,
         .bankAfter = QStringList{"a|X1", "b|"},
         .shown = "b|",
         .changed = true,
         .focusAfter = "Text2"},
        {.name = "add after the answer typed into the incomplete last record",
         .bank = QStringList{"a|1", "b|"},
         .start = 2,
         .typedQuestion = "",
         .typedAnswer = "2",
         .command = "mnuEditAdd",
         .deleteAnswer = "",
         .index = 3,
         .count = 3,
         .bankAfter = QStringList{"a|1", "b|2", "|"},
         .shown = "|",
         .changed = true,
         .focusAfter = "Text1"},
        {.name = "refresh throws away typing",
         .bank = QStringList{"a|1", "b|2"},
         .start = 2,
         .typedQuestion = "",
         .typedAnswer = "X",
         .command = "mnuViewRefresh",
         .deleteAnswer = "",
         .index = 2,
         .count = 2,
         .bankAfter = QStringList{"a|1", "b|2"},
         .shown = "b|2",
         .changed = false,
         .focusAfter = "Text2"},
        {.name = "delete record 2 of 5, typing not stored",
         .bank = five,
         .start = 2,
         .typedQuestion = "",
         .typedAnswer = "X",
         .command = "mnuEditDelete",
         .deleteAnswer = "yes",
         .index = 2,
         .count = 4,
         .bankAfter = QStringList{"a|1", "c|3", "d|4", "e|5", "|"},
         .shown = "c|3",
         .changed = true,
         .focusAfter = "Text2"},
        {.name = "delete the last record",
         .bank = abc,
         .start = 3,
         .typedQuestion = "",
         .typedAnswer = "",
         .command = "mnuEditDelete",
         .deleteAnswer = "yes",
         .index = 2,
         .count = 2,
         .bankAfter = QStringList{"a|1", "b|2", "|"},
         .shown = "b|2",
         .changed = true,
         .focusAfter = "Text2"},
        {.name = "delete the trailing blank record",
         .bank = QStringList{"a|1", "b|2", "|"},
         .start = 3,
         .typedQuestion = "",
         .typedAnswer = "",
         .command = "mnuEditDelete",
         .deleteAnswer = "yes",
         .index = 2,
         .count = 2,
         .bankAfter = QStringList{"a|1", "b|2", "|"},
         .shown = "b|2",
         .changed = true,
         .focusAfter = "Text2"},
        {.name = "delete the only record empties it",
         .bank = QStringList{"a|1"},
         .start = 1,
         .typedQuestion = "",
         .typedAnswer = "",
         .command = "mnuEditDelete",
         .deleteAnswer = "yes",
         .index = 1,
         .count = 1,
         .bankAfter = QStringList{"|"},
         .shown = "|",
         .changed = true,
         .focusAfter = "Text2"},
        {.name = "delete answered no",
         .bank = abc,
         .start = 2,
         .typedQuestion = "",
         .typedAnswer = "",
         .command = "mnuEditDelete",
         .deleteAnswer = "no",
         .index = 2,
         .count = 3,
         .bankAfter = abc,
         .shown = "b|2",
         .changed = false,
         .focusAfter = "Text2"},
    };
    for (const NavigationCase& step : cases)
        QTest::newRow(step.name) << step;
}

// Each row gets a new window and document, so no row depends on the one before. The test types,
// runs one command and then compares the document, the boxes, the status panel and the focus,
// which shows whether typing was stored or only displayed.
void TestEditMode::navigation() {
    QFETCH(NavigationCase, step);
    // The names are bound by position and not by name. Two members of the same type that change
    // places in the struct would still compile here and would swap their meaning.
    const auto& [name, bank, start, typedQuestion, typedAnswer, command, deleteAnswer, index, count,
                 bankAfter, shown, changed, focusAfter] = step;

    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    openInEditMode(h, bank, start);
    if (!typedQuestion.isEmpty())
        h.typeInto(ui(w).questionEdit(), typedQuestion);
    // This is called even for an empty text, unlike the question above it, because it also puts
    // the focus in the answer box. The focusAfter column takes that as its starting point.
    h.typeInto(ui(w).answerEdit(), typedAnswer);
    QVERIFY(ui(w).answerEdit()->hasFocus());

    // The question comes up while the command is still running, so the expectation and its answer
    // have to be in place before the command is given.
    if (!deleteAnswer.isEmpty()) {
        h.boxes.expect(DeleteAsk, MsgButtons::YesNo, MsgIcon::None,
                       QStringLiteral("Delete question"),
                       deleteAnswer == QLatin1String("yes") ? MsgResult::Yes : MsgResult::No);
    }
    // "Command1" is the big button and has to be clicked. Any other name is looked up as an action
    // by its object name, so the names in the table must match the object names exactly.
    if (command == QLatin1String("Command1"))
        h.clickNext();
    else
        h.trigger(w.findChild<QAction*>(command));

    // Fails when an expected question never came up, and the message says which one is still
    // pending.
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    // Pressing Enter on the delete question therefore confirms the deletion, and the "no" row
    // checks this default too.
    if (!deleteAnswer.isEmpty())
        QVERIFY(h.boxes.shown().constLast().defaultButton == MsgResult::Yes);
    QCOMPARE(h.doc().current() + 1, index); // index counts from 1, as Info2 shows it
    QCOMPARE(h.doc().count(), count);
    const auto after = pairsOf(bankAfter);
    // Runs one slot past the longer of the two banks and expects blanks there. For the deletion
    // from five records it checks indexes 0 to 5, so a record left behind above the new count is
    // found as well.
    for (int i = 0; i < std::max<qsizetype>(bank.size(), after.size()) + 1; ++i) {
        const auto want = i < after.size() ? after[i] : std::pair<QString, QString>{};
        QCOMPARE(h.doc().pair(i).question, want.first);
        QCOMPARE(h.doc().pair(i).answer, want.second);
    }
    // The expected boxes are written in the same form as a record, so the same splitter serves for
    // a list of one.
    const auto boxes = pairsOf({shown}).constFirst();
    QCOMPARE(ui(w).questionEdit()->text(), boxes.first);
    QCOMPARE(ui(w).answerEdit()->text(), boxes.second);
    QCOMPARE(ui(w).recordLabel()->text(), QString::number(index));
    QCOMPARE(h.doc().isModified(), changed);
    // The panel is compared separately from the document's flag, because the flag can be set
    // without the panel being rewritten; clickShowsEditedMark relies on exactly that.
    QCOMPARE(ui(w).panelText(1), changed ? QStringLiteral("NEW (edited)") : QStringLiteral("NEW"));
    QCOMPARE(w.focusWidget()->objectName(), focusAfter);
}

// The notice depends on whether record 201 would be needed, not on the count alone. Next or Add
// from a complete record 200 brings it up. An incomplete record 200 keeps both commands on that
// record without a word, since there is still something to fill in.
void TestEditMode::quizFull_data() {
    QTest::addColumn<QuizFullCase>("step");

    // The row that types "two hundred" starts with "q200|". The typing completes the record before
    // the limit is tested, so the notice comes up even though record 200 was incomplete when the
    // command was given.
    const QuizFullCase cases[] = {
        {.name = "next on record 199 reaches the last one",
         .records = 199,
         .lastIncomplete = false,
         .start = 199,
         .typedAnswer = "",
         .command = "Command1",
         .full = false,
         .index = 200,
         .count = 200},
        {.name = "next on the complete record 200",
         .records = 200,
         .lastIncomplete = false,
         .start = 200,
         .typedAnswer = "",
         .command = "Command1",
         .full = true,
         .index = 200,
         .count = 200},
        {.name = "menu next on the complete record 200",
         .records = 200,
         .lastIncomplete = false,
         .start = 200,
         .typedAnswer = "",
         .command = "mnuEditNext",
         .full = true,
         .index = 200,
         .count = 200},
        {.name = "next after filling in the blank record 200",
         .records = 199,
         .lastIncomplete = true,
         .start = 200,
         .typedAnswer = "two hundred",
         .command = "Command1",
         .full = true,
         .index = 200,
         .count = 200},
        {.name = "next on an incomplete record 200 says nothing",
         .records = 199,
         .lastIncomplete = true,
         .start = 200,
         .typedAnswer = "",
         .command = "Command1",
         .full = false,
         .index = 200,
         .count = 200},
        {.name = "add when record 200 is complete",
         .records = 200,
         .lastIncomplete = false,
         .start = 3,
         .typedAnswer = "",
         .command = "mnuEditAdd",
         .full = true,
         .index = 200,
         .count = 200},
        {.name = "add when record 200 is incomplete",
         .records = 199,
         .lastIncomplete = true,
         .start = 3,
         .typedAnswer = "",
         .command = "mnuEditAdd",
         .full = false,
         .index = 200,
         .count = 200},
    };
    for (const QuizFullCase& step : cases)
        QTest::newRow(step.name) << step;
}

// Builds a bank at or just below the limit, runs one command and checks that the window ends on
// record 200, whether or not a notice was shown.
void TestEditMode::quizFull() {
    QFETCH(QuizFullCase, step);
    const auto& [name, records, lastIncomplete, start, typedAnswer, command, full, index, count] =
        step;

    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    QStringList bank;
    // arg() replaces both %1 places with the same number, giving "q1|a1", "q2|a2" and so on. Every
    // record differs, so landing on the wrong one shows in the boxes.
    for (int i = 1; i <= records; ++i)
        bank.append(QStringLiteral("q%1|a%1").arg(i));
    if (lastIncomplete)
        bank.append(QStringLiteral("q200|"));
    // The Add rows start on record 3, which makes the jump to record 200 visible; the Next rows
    // start on the record they are meant to leave.
    openInEditMode(h, bank, start);
    if (!typedAnswer.isEmpty())
        h.typeInto(ui(w).answerEdit(), typedAnswer);

    if (full)
        h.boxes.expectNotice(QuizFull);
    if (command == QLatin1String("Command1"))
        h.clickNext();
    else
        h.trigger(w.findChild<QAction*>(command));

    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    // Counts the boxes that really came up, so a notice in a row that expects none fails here, as
    // does a second one where a single notice is expected.
    QCOMPARE(h.boxes.shown().size(), full ? 1 : 0);
    QCOMPARE(h.doc().current() + 1, index); // index counts from 1, as Info2 shows it
    QCOMPARE(h.doc().count(), count);
    QCOMPARE(ui(w).recordLabel()->text(), QString::number(index));
    // Index 199 is record 200, where every row of the table ends. For the row that starts at
    // record 199 this is the newly appended blank record.
    QCOMPARE(ui(w).questionEdit()->text(), h.doc().pair(199).question);
    QCOMPARE(ui(w).answerEdit()->text(), h.doc().pair(199).answer);
    // Being refused a new record must not cost the user the typing: the answer is stored before
    // the notice comes up.
    if (!typedAnswer.isEmpty())
        QCOMPARE(h.doc().pair(199).answer, typedAnswer);
}

// In these rows bankAfter has exactly as many entries as the document counts, the final "|" being
// a real appended record. This differs from the deletion rows of navigation_data, where a final
// "|" may lie beyond the count.
void TestEditMode::addThenExitAsksAboutTheTyping_data() {
    QTest::addColumn<QStringList>("bank");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("typedQuestion");
    QTest::addColumn<QString>("typedAnswer");
    QTest::addColumn<QStringList>("bankAfter");
    QTest::newRow("pair typed into the trailing blank record")
        << QStringList{"a|1", "b|2", "|"} << 3 << "casa"
        << "house" << QStringList{"a|1", "b|2", "casa|house", "|"};
    QTest::newRow("answer typed into the incomplete last record")
        << QStringList{"a|1", "b|"} << 2 << ""
        << "2" << QStringList{"a|1", "b|2", "|"};
    QTest::newRow("answer changed in a middle record") << QStringList{"a|1", "b|2"} << 1 << ""
                                                       << "X" << QStringList{"a|X1", "b|2", "|"};
}

// Covers the path on which Add stores typing that no focus change has marked yet. If Add stored it
// without marking the document, Exit would close the window and the new pair would be lost without
// a question.
void TestEditMode::addThenExitAsksAboutTheTyping() {
    QFETCH(QStringList, bank);
    QFETCH(int, start);
    QFETCH(QString, typedQuestion);
    QFETCH(QString, typedAnswer);
    QFETCH(QStringList, bankAfter);

    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    openInEditMode(h, bank, start);
    if (!typedQuestion.isEmpty())
        h.typeInto(ui(w).questionEdit(), typedQuestion);
    h.typeInto(ui(w).answerEdit(), typedAnswer);
    // In edit mode Ctrl+A is the Add command and not Select All. The key is sent straight after
    // the typing, so the answer box has not lost the focus in between.
    QTest::keyClick(ui(w).answerEdit(), Qt::Key_A, Qt::ControlModifier);

    const auto after = pairsOf(bankAfter);
    // The size is compared first because the loop below looks only at the expected entries and
    // would not notice extra records.
    QCOMPARE(h.doc().count(), after.size());
    for (int i = 0; i < after.size(); ++i) {
        QCOMPARE(h.doc().pair(i).question, after[i].first);
        QCOMPARE(h.doc().pair(i).answer, after[i].second);
    }
    QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW (edited)"));

    // Typing the program kept is typing the user may want saved.
    h.boxes.expect(QStringLiteral("Do you want to save your Quiz Data First?"), MsgButtons::YesNo,
                   MsgIcon::None, QStringLiteral("New Quiz Data"), MsgResult::No);
    h.trigger(ui(w).action(objectName::exitAction));
    // Shows that the save question was asked; the hidden window on the next line shows that
    // answering No still lets the program close.
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    QVERIFY(!w.isVisible());
}

// One row is one visit to the answer box: it holds stored, typed is added at the end, and after is
// what the box gives back once the focus has gone to the question box. The mark depends on whether
// the text differs after leaving, not on whether keys were pressed.
void TestEditMode::focusLoss_data() {
    QTest::addColumn<bool>("editMode");
    QTest::addColumn<bool>("spanish");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("changed");

    const QString pina = QString::fromUtf8("pi\u00f1a");
    // The apostrophe after a letter is what gets converted: "n'" becomes one letter, so five typed
    // characters leave four in the box.
    QTest::newRow("edit, typing converted and marked") << true << true << ""
                                                       << "pin'a" << pina << true;
    QTest::newRow("edit, Spanish off, typing kept and marked") << true << false << ""
                                                               << "pin'a"
                                                               << "pin'a" << true;
    QTest::newRow("edit, question marks and accents")
        << true << true << ""
        << "??Como esta's?" << QString::fromUtf8("\u00bfComo est\u00e1s?") << true;
    // Nothing is typed here, yet the row expects a mark: the conversion on leaving changes the
    // stored text, and that counts as a change like any other.
    QTest::newRow("edit, unconverted stored text is converted on leaving")
        << true << true << "pin'a"
        << "" << pina << true;
    // The counterpart of the row above: the option is on but there is nothing to convert, so
    // leaving the box has to be free of effects.
    QTest::newRow("edit, leaving untouched text marks nothing") << true << true << "casa"
                                                                << ""
                                                                << "casa" << false;
    // The box works with single line feeds inside while the record holds CR LF. Comparing the two
    // forms directly would mark every multi-line record as soon as it was visited.
    QTest::newRow("edit, untouched multi-line text marks nothing") << true << true << "uno\r\ndos"
                                                                   << ""
                                                                   << "uno\r\ndos" << false;
    // A file written elsewhere may break its lines with a lone LF or CR; the
    // box shows a line break and hands back CR LF, but nothing was changed.
    QTest::newRow("edit, untouched text with a lone line feed marks nothing")
        << true << true << "uno\ndos"
        << ""
        << "uno\r\ndos" << false;
    QTest::newRow("edit, untouched text with a lone carriage return marks nothing")
        << true << false << "uno\rdos"
        << ""
        << "uno\r\ndos" << false;
    // Guards against going too far in ignoring line break differences: one added letter must still
    // be noticed in a text whose breaks were rewritten as well.
    QTest::newRow("edit, typing after a lone line feed is a change") << true << false << "uno\ndos"
                                                                     << "s"
                                                                     << "uno\r\ndoss" << true;
    // The conversion covers "n'" and "a'" but leaves "N'" and "A'" as typed. The row is still
    // marked, because text was typed.
    QTest::newRow("edit, upper case is not converted") << true << true << ""
                                                       << "N'A'"
                                                       << "N'A'" << true;
    // In quiz mode the answer box holds the user's reply and not the record, so the accents are
    // still converted but the document stays unmarked.
    QTest::newRow("quiz, typing converted but never marked") << false << true << ""
                                                             << "pin'a" << pina << false;
    QTest::newRow("quiz, Spanish off") << false << false << ""
                                       << "pin'a"
                                       << "pin'a" << false;
}

// Uses a real mouse click to take the focus away, so that the window's own focus handling does the
// conversion and the marking; the test calls neither directly.
void TestEditMode::focusLoss() {
    QFETCH(bool, editMode);
    QFETCH(bool, spanish);
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(bool, changed);

    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    // Set before the box is visited, because the conversion happens at the moment the focus
    // leaves.
    h.settings.setSpanish(spanish);
    h.fillBank({{QStringLiteral("pregunta"), stored}});
    // Both branches put the record into the boxes. Entering edit mode does so by itself, while in
    // quiz mode Refresh is needed to show a bank that was filled behind the window's back.
    if (editMode)
        h.trigger(ui(w).action(objectName::editModeAction));
    else
        h.trigger(ui(w).action(objectName::refreshAction));
    // Every kind of line break shows as one.
    QCOMPARE(ui(w).answerEdit()->toPlainText(),
             QString(stored)
                 .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                 .replace(u'\r', u'\n'));

    // Typed at the end of what the box holds.
    QTest::mouseClick(ui(w).answerEdit()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    // The click may land anywhere in the text, so the caret is sent to the very end. This makes
    // "uno\ndos" plus "s" come out as "doss" on the second line.
    QTest::keyClick(ui(w).answerEdit(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(ui(w).answerEdit(), typed);
    // This click on the question box is the step under test: it takes the focus from the answer
    // box.
    QTest::mouseClick(ui(w).questionEdit()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(ui(w).questionEdit()->hasFocus());

    // text() gives line breaks as CR LF, whatever kind the record held, which is why rows with a
    // lone LF or CR expect a different string here than the stored one checked at the end.
    QCOMPARE(ui(w).answerEdit()->text(), after);
    QCOMPARE(h.doc().isModified(), changed);
    QCOMPARE(ui(w).panelText(1), changed ? QStringLiteral("NEW (edited)") : QStringLiteral("NEW"));
    // Leaving a box never writes the record.
    QCOMPARE(h.doc().pair(0).answer, stored);
}

// Follows one letter through typing, leaving, deleting and leaving again. The document's flag goes
// on when the box is left with a changed text and stays on after the text is back to what the
// record holds.
void TestEditMode::changeMarkIsNeverCleared() {
    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    openInEditMode(h, {QStringLiteral("casa|house")});

    h.typeInto(ui(w).questionEdit(), QStringLiteral("X"));
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("Xcasa"));
    // Typing alone does not mark the document. The mark is made when the box is left, which the
    // next click does.
    QVERIFY(!h.doc().isModified());
    QTest::mouseClick(ui(w).answerEdit()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(h.doc().isModified());
    QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW (edited)"));
    // The mark comes before the record is written: the document already counts as changed while it
    // still holds "casa".
    QCOMPARE(h.doc().pair(0).question, QStringLiteral("casa"));

    // Typing the change away again does not take the mark back.
    QTest::mouseClick(ui(w).questionEdit()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(ui(w).questionEdit(), Qt::Key_Home, Qt::ControlModifier);
    // Removes the typed X, so the box and the record agree again and only the earlier mark tells
    // of the change.
    QTest::keyClick(ui(w).questionEdit(), Qt::Key_Delete);
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("casa"));
    QTest::mouseClick(ui(w).answerEdit()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(h.doc().isModified());
    QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW (edited)"));
}

// Opening a menu or a modal window takes the focus from the box for a while, but the user has not
// moved on. Converting at that point would rewrite half-typed text, so the unconverted "pin'a" is
// checked at each stage.
void TestEditMode::menuOrModalBoxIsNoFocusLoss() {
    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    openInEditMode(h, {QStringLiteral("|")});
    h.typeInto(ui(w).answerEdit(), QStringLiteral("pin'a"));

    ui(w).menu(objectName::editMenu)->popup(ui(w).answerEdit()->mapToGlobal(QPoint(10, 10)));
    // The menu opens without blocking the test, so the test has to wait until it is the active
    // popup before it looks at the box.
    QTRY_COMPARE(QApplication::activePopupWidget(), ui(w).menu(objectName::editMenu));
    QCOMPARE(ui(w).answerEdit()->text(), QStringLiteral("pin'a"));
    ui(w).menu(objectName::editMenu)->close();
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    // The focus comes back on its own once the menu has closed, and coming back must not trigger
    // the conversion either.
    QTRY_VERIFY(ui(w).answerEdit()->hasFocus());
    QCOMPARE(ui(w).answerEdit()->text(), QStringLiteral("pin'a"));
    QVERIFY(!h.doc().isModified());

    {
        // Like a message box: a window of its own with a button that takes the focus.
        QDialog modal(&w);
        // show() on a modal dialog returns at once, where exec() would hold the test until the
        // dialog was closed. The box can therefore be looked at while the dialog is open.
        modal.setModal(true);
        auto* ok = new QPushButton(QStringLiteral("OK"), &modal);
        // The button needs the focus so that the answer box really loses it, which is the
        // condition being tested.
        ok->setFocus();
        modal.show();
        // A transient window counts as active with its owner: wait for the focus.
        QTRY_COMPARE(QApplication::activeWindow(), &modal);
        QVERIFY(!ui(w).answerEdit()->hasFocus());
        QCOMPARE(ui(w).answerEdit()->text(), QStringLiteral("pin'a"));
        modal.close();
    }
    // Closing the dialog does not promise that the main window is active again at once, so it is
    // activated and waited for before the focus is checked.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTRY_VERIFY(ui(w).answerEdit()->hasFocus());
    QCOMPARE(ui(w).answerEdit()->text(), QStringLiteral("pin'a"));
    QVERIFY(!h.doc().isModified());

    // The real move on still converts.
    QTest::mouseClick(ui(w).questionEdit()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    // This last step gives the earlier checks their meaning: the same text is converted and marked
    // by a real move to another box, so the earlier silence was not due to the option being off.
    QCOMPARE(ui(w).answerEdit()->text(), QString::fromUtf8("pi\u00f1a"));
    QVERIFY(h.doc().isModified());
}

// Every target is tried in both modes with the same expectation, so the effect of a click on the
// panel must not depend on the mode.
void TestEditMode::clickShowsEditedMark_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("editMode");
    QTest::addColumn<bool>("marks");
    for (const char* target : {"background", "Label1", "Label2", "Text1", "Text2"}) {
        QTest::addRow("%s, edit mode", target) << QString::fromLatin1(target) << true << true;
        QTest::addRow("%s, quiz mode", target) << QString::fromLatin1(target) << false << true;
    }
    // Controls that take no click of their own are not the window's background.
    for (const char* target : {"Info2", "toolbar"}) {
        QTest::addRow("%s, edit mode", target) << QString::fromLatin1(target) << true << false;
        QTest::addRow("%s, quiz mode", target) << QString::fromLatin1(target) << false << false;
    }
}

// Clicks the same spot twice, once with nothing changed and once after a change the panel does not
// know about. The panel text is allowed to lag behind the document, and the click is what brings
// it up to date.
void TestEditMode::clickShowsEditedMark() {
    QFETCH(QString, target);
    QFETCH(bool, editMode);
    QFETCH(bool, marks);

    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    if (editMode)
        h.trigger(ui(w).action(objectName::editModeAction));
    // Gives the document a file name without the panel being told. The panel still reads "NEW"
    // after the first click, which makes a later rewrite easy to see because the name changes
    // along with the mark.
    h.doc().markSaved(QStringLiteral("/tmp/verbs.qz"));
    QWidget* widget = clickTarget(w, target);
    QPoint spot = widget->rect().center();
    // The centre of the central widget or of the toolbar may be covered by a child, which would
    // then take the click. For these two a free spot is searched for instead.
    if (target == QLatin1String("background"))
        spot = backgroundSpot(w);
    else if (target == QLatin1String("toolbar"))
        spot = emptyToolbarSpot(w);
    // Both searches report failure as (-1, -1); without this check the click would go outside the
    // widget and the rows that expect no change would pass for nothing.
    QVERIFY(spot.x() >= 0);

    // With nothing changed a click leaves the panel alone.
    QTest::mouseClick(widget, Qt::LeftButton, {}, spot);
    QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW"));

    // A change that did not write the panel, as typing in the notes does.
    h.doc().setModified(true);
    // The targets that mark now show "verbs.qz (edited)", while the others leave the outdated
    // "NEW" in place.
    QTest::mouseClick(widget, Qt::LeftButton, {}, spot);
    QCOMPARE(ui(w).panelText(1),
             marks ? QStringLiteral("verbs.qz (edited)") : QStringLiteral("NEW"));
}

// The keys are held as int so that 0 can stand for a break that is inserted and not typed. The
// paragraphs column tells the two internal forms apart: a key press starts a new text block, while
// a soft break stays inside one.
void TestEditMode::everyLineBreakCountsInCut_data() {
    QTest::addColumn<int>("key"); // 0: a soft break pasted in
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("paragraphs");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << 2;
    // A plain Qt text edit answers Shift+Enter with a soft break inside the paragraph. Two
    // paragraphs are expected here, so this box treats it like Enter.
    QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << 2;
    QTest::newRow("Shift+keypad Enter")
        << int(Qt::Key_Enter) << int(Qt::ShiftModifier | Qt::KeypadModifier) << 2;
    QTest::newRow("pasted soft break") << 0 << 0 << 1;
}

// Puts a line break in front of a selection and cuts behind it. The position in the CR LF text is
// one higher than the one on screen, so a break that is counted wrongly makes the cut remove the
// wrong letters.
void TestEditMode::everyLineBreakCountsInCut() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, paragraphs);
    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    openInEditMode(h, {QStringLiteral("|uno"), QStringLiteral("|")});
    h.typeInto(ui(w).questionEdit(), QStringLiteral("ab"));
    // The inserted U+2028 stays in the paragraph as a single character, which is what the expected
    // block count of 1 for that row confirms.
    if (key != 0)
        QTest::keyClick(ui(w).questionEdit(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    else
        ui(w).questionEdit()->insertPlainText(QString(QChar::LineSeparator));
    QTest::keyClicks(ui(w).questionEdit(), QStringLiteral("cdef"));
    QCOMPARE(ui(w).questionEdit()->document()->blockCount(), paragraphs);
    // However the break is held inside, the text handed out is the same, so the rest of the test
    // needs no case for each kind of break.
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("ab\r\ncdef"));

    // Four steps pass a, b, the break and c, so the selection is "de", which starts at offset 5 of
    // "ab\r\ncdef". Starting at 4 instead would cut "cd" and leave "ef" on the second line.
    selectInBox(ui(w).questionEdit(), 4, 2);
    QCOMPARE(ui(w).questionEdit()->selectedText(), QStringLiteral("de"));
    h.trigger(ui(w).action(objectName::cutAction));
    QCOMPARE(w.clipQuestion(), QStringLiteral("de"));
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("ab\r\ncf"));
}

// Follows a line break in both directions: typed into the boxes, handed out as CR LF, stored by
// Next, and then loaded from a stored record back into the boxes.
void TestEditMode::lineBreaksAreCrLf() {
    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    openInEditMode(h, {QStringLiteral("|"), QStringLiteral("uno\r\ndos|one\r\ntwo")});

    h.typeInto(ui(w).questionEdit(), QStringLiteral("la"));
    QTest::keyClick(ui(w).questionEdit(), Qt::Key_Return);
    QTest::keyClicks(ui(w).questionEdit(), QStringLiteral("casa"));
    h.typeInto(ui(w).answerEdit(), QStringLiteral("the"));
    // The answer uses Shift+Enter where the question used Enter, so the stored record shows that
    // both keys end up as the same CR LF.
    QTest::keyClick(ui(w).answerEdit(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(ui(w).answerEdit(), QStringLiteral("house"));
    // The same box read in two ways: toPlainText() gives Qt's single line feed and text() gives
    // the form used for records.
    QCOMPARE(ui(w).questionEdit()->toPlainText(), QStringLiteral("la\ncasa"));
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("la\r\ncasa"));
    // Next stores both boxes and moves on, since the record is now complete. The boxes checked
    // below therefore show record 2.
    h.clickNext();
    QCOMPARE(h.doc().pair(0).question, QStringLiteral("la\r\ncasa"));
    QCOMPARE(h.doc().pair(0).answer, QStringLiteral("the\r\nhouse"));
    QCOMPARE(h.doc().current(), 1);

    // A stored multi-line record shows plain line breaks.
    QCOMPARE(ui(w).questionEdit()->toPlainText(), QStringLiteral("uno\ndos"));
    QCOMPARE(ui(w).answerEdit()->toPlainText(), QStringLiteral("one\ntwo"));
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("uno\r\ndos"));
}

// The boxes choose between two wrapping modes by their content: ordinary words break at word
// boundaries, and a text with a run too long for a line may break anywhere. The test changes the
// content by navigation, by typing and by a quiz question to see that the mode is chosen anew each
// time.
void TestEditMode::longRunInARecordWrapsAnywhere() {
    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    const LongRuns runs(ui(w).questionEdit());
    // The test texts are measured on the question box but shown in both, so both boxes have to fit
    // the same number of characters on a line.
    QCOMPARE(LongRuns(ui(w).answerEdit()).perLine, runs.perLine);
    const QString words = runs.text(u"S S S S S");
    const QString longRun = runs.text(u"S S L S");
    // The third record pairs short words with a long run, so the two boxes must choose different
    // modes at the same time. A choice made for the record as a whole would fail there.
    openInEditMode(h, {words + QLatin1Char('|') + words, longRun + QLatin1Char('|') + longRun,
                       words + QLatin1Char('|') + longRun});

    // Checks the mode that was set and also where the lines really break. The wrapped flag guards
    // against a text that fits on one line, which would have no breaks to judge. It is filled in
    // by breaksInsideWords, so it has to come last in the condition.
    const auto wraps = [&](QuizTextBox* box, bool anywhere) {
        bool wrapped = false;
        return box->wordWrapMode() == (anywhere ? QTextOption::WrapAnywhere
                                                : QTextOption::WrapAtWordBoundaryOrAnywhere) &&
               breaksInsideWords(box, &wrapped) == anywhere && wrapped;
    };
    QVERIFY(wraps(ui(w).questionEdit(), false));
    QVERIFY(wraps(ui(w).answerEdit(), false));
    h.trigger(ui(w).action(objectName::nextAction));
    QCOMPARE(h.doc().current(), 1);
    QVERIFY(wraps(ui(w).questionEdit(), true));
    QVERIFY(wraps(ui(w).answerEdit(), true));
    h.trigger(ui(w).action(objectName::nextAction));
    QVERIFY(wraps(ui(w).questionEdit(), false));
    QVERIFY(wraps(ui(w).answerEdit(), true));

    // Words typed over the long answer wrap at word boundaries again.
    ui(w).answerEdit()->setFocus();
    // Selecting everything makes the first typed key replace the long run, so the box passes from
    // one kind of text to the other through typing alone.
    ui(w).answerEdit()->selectAll();
    QTest::keyClicks(ui(w).answerEdit(), words);
    QCOMPARE(ui(w).answerEdit()->text(), words);
    QVERIFY(wraps(ui(w).answerEdit(), false));

    // The question of a quiz is shown the same way.
    h.boxes.expect(QStringLiteral("Start New Quiz?"), MsgButtons::OKCancel, MsgIcon::None,
                   QStringLiteral("New Quiz"), MsgResult::OK);
    // The values lie in the middle of three equal parts of the range from 0 to 1, clear of the
    // borders where rounding could pick a neighbour. The checks below show record 1 being asked
    // first and record 2 second.
    h.random.append({0.5f / 3, 1.5f / 3, 2.5f / 3});
    h.trigger(ui(w).action(objectName::quizAction));
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    // A wrong reply is given on purpose. The message then has to quote the stored answer, and this
    // confirms that record 1 is asked and not record 3, whose question is the same but whose
    // answer is the long run.
    h.typeInto(ui(w).answerEdit(), QStringLiteral("mal"));
    h.boxes.expect(QStringLiteral("The Correct Answer is:\r\n") + words, MsgButtons::OK,
                   MsgIcon::Information, QStringLiteral("Incorrect"), MsgResult::OK);
    QCOMPARE(ui(w).questionEdit()->text(), words);
    QVERIFY(wraps(ui(w).questionEdit(), false));
    h.clickNext();
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    QCOMPARE(ui(w).questionEdit()->text(), longRun);
    // Quiz mode moves from the short question to the long one here, so the mode must also be
    // chosen again when the quiz itself changes the text.
    QVERIFY(wraps(ui(w).questionEdit(), true));
}

// With nothing selected, Copy takes the question and the answer together into a clipboard inside
// the window. Pasting such a pair overwrites the current record at once and does not wait for the
// focus to leave, unlike the paste of a selected piece.
void TestEditMode::pairCopyAndPaste() {
    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    // A marker that is read back at the end, which shows that none of the copies touched the
    // system clipboard.
    QApplication::clipboard()->setText(QStringLiteral("system"));
    openInEditMode(
        h, {QStringLiteral("uno\r\ndos|one\r\ntwo"), QStringLiteral("b|2"), QStringLiteral("|")});
    // A click without dragging selects nothing, and that is what makes the next Copy take the
    // pair.
    QTest::mouseClick(ui(w).answerEdit()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));

    h.trigger(ui(w).action(objectName::copyAction));
    QVERIFY(h.w().clipHoldsPair());
    QCOMPARE(w.clipQuestion(), QStringLiteral("uno\r\ndos"));
    QCOMPARE(w.clipAnswer(), QStringLiteral("one\r\ntwo"));
    QVERIFY(!h.doc().isModified());
    QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW"));

    // Paste replaces the whole record, whatever is selected.
    h.trigger(ui(w).action(objectName::nextAction));
    // One letter is selected on purpose. A paste that respected it would replace just the "2" of
    // the answer, but the whole record is expected to change.
    selectInBox(ui(w).answerEdit(), 0, 1);
    h.trigger(ui(w).action(objectName::pasteAction));
    QCOMPARE(ui(w).questionEdit()->toPlainText(), QStringLiteral("uno\ndos"));
    QCOMPARE(ui(w).answerEdit()->text(), QStringLiteral("one\r\ntwo"));
    // The document is read without leaving the record, so the paste itself must have written it.
    QCOMPARE(h.doc().pair(1).question, QStringLiteral("uno\r\ndos"));
    QCOMPARE(h.doc().pair(1).answer, QStringLiteral("one\r\ntwo"));
    QCOMPARE(h.doc().current(), 1);
    QCOMPARE(h.doc().count(), 3);
    QVERIFY(h.doc().isModified());
    QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW (edited)"));

    // Into the trailing blank record: complete now, and no new blank record.
    h.trigger(ui(w).action(objectName::lastAction));
    h.trigger(ui(w).action(objectName::pasteAction));
    QCOMPARE(h.doc().pair(2).question, QStringLiteral("uno\r\ndos"));
    // Next and Add append a blank record when the last one is complete, but Paste completes the
    // last record and leaves the count at 3.
    QCOMPARE(h.doc().count(), 3);
    QCOMPARE(h.doc().current(), 2);
    QVERIFY(h.doc().pair(3).question.isEmpty());

    // The pair copied is what the boxes hold, typed and not yet stored.
    h.typeInto(ui(w).questionEdit(), QStringLiteral("X"));
    // Copy reads the boxes and does not store them: the clipboard has the typed X while the record
    // below is still without it.
    h.trigger(ui(w).action(objectName::copyAction));
    QCOMPARE(w.clipQuestion(), QStringLiteral("Xuno\r\ndos"));
    QCOMPARE(h.doc().pair(2).question, QStringLiteral("uno\r\ndos"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("system"));
}

// Cutting a pair empties its record but keeps the slot. Records 4 and 5 stay where they are and
// the count stays 5, whereas Delete closes the gap and lowers the count.
void TestEditMode::pairCut() {
    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    openInEditMode(h, {"a|1", "b|2", "c|3", "d|4", "e|5"}, 3);
    QTest::mouseClick(ui(w).questionEdit()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));

    h.trigger(ui(w).action(objectName::cutAction));
    QVERIFY(h.w().clipHoldsPair());
    QCOMPARE(w.clipQuestion(), QStringLiteral("c"));
    QCOMPARE(w.clipAnswer(), QStringLiteral("3"));
    QCOMPARE(ui(w).questionEdit()->text(), QString());
    QCOMPARE(ui(w).answerEdit()->text(), QString());
    // The record is written at once. Emptying just the boxes would leave "c|3" in the document
    // until the next store.
    QCOMPARE(h.doc().pair(2).question, QString());
    QCOMPARE(h.doc().pair(2).answer, QString());
    // The neighbour behind the cut record is still at index 3; with Delete it would have moved to
    // index 2.
    QCOMPARE(h.doc().pair(3).question, QStringLiteral("d"));
    QCOMPARE(h.doc().pair(4).answer, QStringLiteral("5"));
    QCOMPARE(h.doc().count(), 5);
    QCOMPARE(h.doc().current(), 2);
    // The bank lost a pair: that is a change the file has to hear of.
    QVERIFY(h.doc().isModified());
    QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW (edited)"));

    // The cut pair moves to another record.
    h.trigger(ui(w).action(objectName::firstAction));
    h.trigger(ui(w).action(objectName::pasteAction));
    // The pair survived the move from record 3 to record 1, so changing records does not clear the
    // internal clipboard.
    QCOMPARE(h.doc().pair(0).question, QStringLiteral("c"));
    QCOMPARE(h.doc().pair(0).answer, QStringLiteral("3"));
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("c"));
    QVERIFY(h.doc().isModified());
}

// The rows with line breaks are the ones to study. "Across the line break" selects o, the break
// and d: three steps on screen but four characters in the CR LF text. Cutting them from
// "uno\r\ndos" joins the lines to "unos", with no stray CR or LF left behind.
void TestEditMode::selectionCut_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<SelectionCutCase>("selection");

    const SelectionCutCase cases[] = {
        {.name = "middle of six",
         .text = "abcdef",
         .from = 2,
         .length = 2,
         .selStart = 2,
         .selLength = 2,
         .left = "abef",
         .clip = "cd"},
        {.name = "to the end",
         .text = "abcdef",
         .from = 3,
         .length = 3,
         .selStart = 3,
         .selLength = 3,
         .left = "abc",
         .clip = "def"},
        {.name = "from the start",
         .text = "abcdef",
         .from = 0,
         .length = 1,
         .selStart = 0,
         .selLength = 1,
         .left = "bcdef",
         .clip = "a"},
        {.name = "everything",
         .text = "abcdef",
         .from = 0,
         .length = 6,
         .selStart = 0,
         .selLength = 6,
         .left = "",
         .clip = "abcdef"},
        {.name = "on the second line",
         .text = "uno\r\ndos",
         .from = 4,
         .length = 2,
         .selStart = 5,
         .selLength = 2,
         .left = "uno\r\ns",
         .clip = "do"},
        {.name = "across the line break",
         .text = "uno\r\ndos",
         .from = 2,
         .length = 3,
         .selStart = 2,
         .selLength = 4,
         .left = "unos",
         .clip = "o\r\nd"},
        {.name = "line break alone",
         .text = "uno\r\ndos",
         .from = 3,
         .length = 1,
         .selStart = 3,
         .selLength = 2,
         .left = "unodos",
         .clip = "\r\n"},
    };
    // Each selection is tried in both boxes, since a cut that always worked on the question box
    // would pass half of the rows.
    for (const char* box : {"Text1", "Text2"}) {
        for (const SelectionCutCase& selection : cases)
            QTest::addRow("%s, %s", box, selection.name) << QString::fromLatin1(box) << selection;
    }
}

// A cut selection changes the box but not the record, and the document is marked only when the box
// is left. A cut pair, by contrast, is written and marked straight away.
void TestEditMode::selectionCut() {
    QFETCH(QString, box);
    QFETCH(SelectionCutCase, selection);
    const auto& [name, text, from, length, selStart, selLength, left, clip] = selection;

    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    // The same text goes into both boxes, so the untouched one can be compared with the original
    // and a cut in the wrong box shows up.
    openInEditMode(h, {QStringLiteral("%1|%1").arg(text)});
    QuizTextBox* cut = box == QLatin1String("Text1") ? ui(w).questionEdit() : ui(w).answerEdit();
    QuizTextBox* other = cut == ui(w).questionEdit() ? ui(w).answerEdit() : ui(w).questionEdit();
    selectInBox(cut, from, length);
    // The positions are checked before the cut, so that a failure in counting line breaks can be
    // told from a failure in cutting.
    QCOMPARE(cut->selectionStart(), selStart);
    QCOMPARE(cut->selectionLength(), selLength);
    QCOMPARE(cut->selectedText(), clip);

    h.trigger(ui(w).action(objectName::cutAction));
    QCOMPARE(cut->text(), left);
    QCOMPARE(other->text(), text);
    QCOMPARE(w.clipQuestion(), clip);
    // The internal clipboard remembers which kind it holds. This one is a piece, so a later paste
    // inserts it at the caret and does not replace the record.
    QVERIFY(!h.w().clipHoldsPair());
    // The record waits for the box's focus-loss step.
    QCOMPARE(h.doc().pair(0).question, text);
    QCOMPARE(h.doc().pair(0).answer, text);
    QVERIFY(!h.doc().isModified());
    QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW"));
    // Leaving the box is what notices the difference and sets the mark, the same step as after
    // typing.
    QTest::mouseClick(other->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(h.doc().isModified());
    QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW (edited)"));
}

// A length of 0 means insertion at the caret, and a larger one replaces the selection. The last
// two rows paste before anything was copied: the empty piece inserts nothing, but over a selection
// it still removes it, so "abc" with "b" selected becomes "ac".
void TestEditMode::selectionPaste_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QString>("after");

    QTest::newRow("insert at the caret") << "abef" << 2 << 0 << "cd"
                                         << "abcdef";
    QTest::newRow("insert at the end") << "abc" << 3 << 0 << "d"
                                       << "abcd";
    QTest::newRow("over the last two") << "abef" << 2 << 2 << "cd"
                                       << "abcd";
    QTest::newRow("over the middle") << "abcdef" << 1 << 4 << "X"
                                     << "aXf";
    QTest::newRow("multi-line piece at the caret") << "ad" << 1 << 0 << "b\r\nc"
                                                   << "ab\r\ncd";
    QTest::newRow("over a selection on the second line") << "uno\r\ndos" << 4 << 2 << "tr"
                                                         << "uno\r\ntrs";
    // One step on screen covers both the CR and the LF, so the replacement leaves "uno dos" with
    // no half of a break.
    QTest::newRow("over a line break") << "uno\r\ndos" << 3 << 1 << " "
                                       << "uno dos";
    QTest::newRow("before any copy, nothing selected") << "abc" << 1 << 0 << ""
                                                       << "abc";
    QTest::newRow("before any copy, over a selection") << "abc" << 1 << 1 << ""
                                                       << "ac";
}

void TestEditMode::selectionPaste() {
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, length);
    QFETCH(QString, clip);
    QFETCH(QString, after);

    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    // The piece to copy is placed in the question of record 2, so it can be fetched by way of the
    // real Copy command. An empty clip leaves that question blank and the copying is skipped.
    openInEditMode(h, {QStringLiteral("%1|answer").arg(text), QStringLiteral("%1|x").arg(clip)});
    if (!clip.isEmpty()) {
        // Copy the piece from record 2 the way a user would: select all of it.
        h.trigger(ui(w).action(objectName::lastAction));
        // The selection is counted in characters on screen, so the piece is first brought into the
        // form the box shows: "b\r\nc" needs three key presses, not four.
        selectInBox(ui(w).questionEdit(), 0, static_cast<int>(toBoxText(clip).size()));
        h.trigger(ui(w).action(objectName::copyAction));
        QCOMPARE(w.clipQuestion(), clip);
        // The way back has to come before the target selection is made, because changing the
        // record loads new text into the boxes.
        h.trigger(ui(w).action(objectName::firstAction));
    }
    QVERIFY(!h.w().clipHoldsPair());
    selectInBox(ui(w).questionEdit(), from, length);

    h.trigger(ui(w).action(objectName::pasteAction));
    QCOMPARE(ui(w).questionEdit()->text(), after);
    QCOMPARE(ui(w).answerEdit()->text(), QStringLiteral("answer"));
    // The pasted text is in the box only; the record keeps the old text until a command stores it.
    QCOMPARE(h.doc().pair(0).question, text);
    // Pasting marks the document immediately, even in the row where the text does not change.
    // Cutting a selection waits for the focus to leave.
    QVERIFY(h.doc().isModified());
    QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW (edited)"));
    QVERIFY(ui(w).questionEdit()->hasFocus());
}

void TestEditMode::cutThenPasteRestores() {
    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    openInEditMode(h, {QStringLiteral("abcdef|x")});

    // Takes "cd" out of the middle. Putting the caret back at 2 and pasting has to give the
    // original text exactly, which fails if cut and paste count positions differently.
    selectInBox(ui(w).questionEdit(), 2, 2);
    h.trigger(ui(w).action(objectName::cutAction));
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("abef"));
    selectInBox(ui(w).questionEdit(), 2, 0);
    h.trigger(ui(w).action(objectName::pasteAction));
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("abcdef"));
    // The piece stays on the clipboard for a second paste.
    selectInBox(ui(w).questionEdit(), 6, 0);
    // Pasting does not use up the piece: the caret is now behind the sixth letter and the same
    // "cd" is added once more.
    h.trigger(ui(w).action(objectName::pasteAction));
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("abcdefcd"));
}

void TestEditMode::selectionInTheOtherBox_data() {
    QTest::addColumn<bool>("spanish");
    // With the Spanish option on, leaving the answer box assigns its text,
    // which ends its selection: the copy takes the pair.
    QTest::newRow("Spanish off: the empty selection of the focused box") << false;
    QTest::newRow("Spanish on: the selection is gone, the pair") << true;
}

// A box keeps its selection when the focus leaves it, so a selection may exist in the box that is
// not focused. The commands then still act on the focused box, whose selection is empty, and the
// pair is taken only when neither box has one.
void TestEditMode::selectionInTheOtherBox() {
    QFETCH(bool, spanish);

    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    h.settings.setSpanish(spanish);
    // Starts on record 2 to put "old|pair" on the clipboard first. Its answer is the marker that
    // later shows which half of the clipboard a copy overwrites.
    openInEditMode(h, {QStringLiteral("casa|house"), QStringLiteral("old|pair")}, 2);
    h.trigger(ui(w).action(objectName::copyAction));
    QCOMPARE(w.clipAnswer(), QStringLiteral("pair"));
    h.trigger(ui(w).action(objectName::firstAction));

    // Selects "ous" in "house"; the click on the question box afterwards moves the focus away
    // while this selection is the only one.
    selectInBox(ui(w).answerEdit(), 1, 3);
    QCOMPARE(ui(w).answerEdit()->selectedText(), QStringLiteral("ous"));
    QTest::mouseClick(ui(w).questionEdit()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(ui(w).questionEdit()->hasFocus());
    QCOMPARE(ui(w).questionEdit()->selectedText(), QString());

    h.trigger(ui(w).action(objectName::copyAction));
    // Leaving the answer box with the option on has removed the selection, so this Copy finds none
    // in either box and takes the whole pair from record 1. The remaining checks concern the case
    // where the selection survived.
    if (spanish) {
        QVERIFY(h.w().clipHoldsPair());
        QCOMPARE(w.clipQuestion(), QStringLiteral("casa"));
        QCOMPARE(w.clipAnswer(), QStringLiteral("house"));
        return;
    }
    QCOMPARE(ui(w).answerEdit()->selectedText(), QStringLiteral("ous"));
    QVERIFY(!h.w().clipHoldsPair());
    // Copying the empty selection replaces the question half with nothing but leaves the old
    // answer half in place. The answer half therefore means something only while the clipboard
    // holds a pair.
    QCOMPARE(w.clipQuestion(), QString());
    QCOMPARE(w.clipAnswer(), QStringLiteral("pair"));

    // Cut works on the focused box too: nothing selected there, nothing cut.
    h.trigger(ui(w).action(objectName::cutAction));
    // The surviving "ous" in the answer box must not be cut, although it is the only selected text
    // in the window.
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("casa"));
    QCOMPARE(ui(w).answerEdit()->text(), QStringLiteral("house"));
    QCOMPARE(h.doc().pair(0).question, QStringLiteral("casa"));
    QVERIFY(!h.doc().isModified());

    // Pasting the empty piece changes no text but marks the data changed.
    h.trigger(ui(w).action(objectName::pasteAction));
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("casa"));
    QCOMPARE(ui(w).answerEdit()->text(), QStringLiteral("house"));
    QVERIFY(h.doc().isModified());
}

// When a selection exists but the focus is on the button, the three commands have no box to act on
// and must do nothing. With no selection anywhere they work on the pair, which needs no focused
// box.
void TestEditMode::focusOnNeitherBox() {
    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    // With the Spanish option on, leaving a box could drop its selection, and the first half of
    // the test needs one that outlives the focus.
    h.settings.setSpanish(false);
    openInEditMode(h, {QStringLiteral("casa|house"), QStringLiteral("b|2")});
    selectInBox(ui(w).questionEdit(), 0, 2);
    h.trigger(ui(w).action(objectName::copyAction));
    QCOMPARE(w.clipQuestion(), QStringLiteral("ca"));
    selectInBox(ui(w).questionEdit(), 1, 2);
    // Tab moves the focus here and inserts no tab character. Two presses lead from the question
    // over the answer to the big button.
    QTest::keyClick(ui(w).questionEdit(), Qt::Key_Tab);
    QTest::keyClick(ui(w).answerEdit(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui(w).nextButton());
    // Confirms that the selection is still there, since without it the commands below would take
    // the pair instead of doing nothing.
    QCOMPARE(ui(w).questionEdit()->selectedText(), QStringLiteral("as"));

    h.trigger(ui(w).action(objectName::copyAction));
    h.trigger(ui(w).action(objectName::cutAction));
    h.trigger(ui(w).action(objectName::pasteAction));
    // Still "ca" from the first copy: neither "as" nor an empty piece has replaced it, and the
    // paste found no box to go to.
    QCOMPARE(w.clipQuestion(), QStringLiteral("ca"));
    QVERIFY(!h.w().clipHoldsPair());
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("casa"));
    QCOMPARE(ui(w).answerEdit()->text(), QStringLiteral("house"));
    QVERIFY(!h.doc().isModified());
    QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW"));

    // A whole pair needs no box with the focus.
    selectInBox(ui(w).questionEdit(), 0, 0);
    // The empty selection made above drops "as", so after the same two Tabs the window has no
    // selection and no focused box.
    QTest::keyClick(ui(w).questionEdit(), Qt::Key_Tab);
    QTest::keyClick(ui(w).answerEdit(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui(w).nextButton());
    h.trigger(ui(w).action(objectName::cutAction));
    QVERIFY(h.w().clipHoldsPair());
    QCOMPARE(w.clipQuestion(), QStringLiteral("casa"));
    // Cutting the pair empties record 1 straight away, even though the focus was on a button.
    QCOMPARE(h.doc().pair(0).question, QString());
    h.trigger(ui(w).action(objectName::lastAction));
    h.trigger(ui(w).action(objectName::pasteAction));
    QCOMPARE(h.doc().pair(1).question, QStringLiteral("casa"));
    QCOMPARE(h.doc().pair(1).answer, QStringLiteral("house"));
    QVERIFY(h.doc().isModified());
}

// Clicks the real buttons instead of triggering their actions, because the focus is what is being
// tested. A button that took the focus on a click would leave no focused box, and Copy, Cut and
// Paste would then do nothing with a selection.
void TestEditMode::toolbarButtonsWorkOnTheFocusedBox() {
    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    openInEditMode(h, {QStringLiteral("abcdef|x")});

    // A click on a toolbar button leaves the focus and the selection in the box.
    selectInBox(ui(w).questionEdit(), 2, 2);
    QVERIFY(clickToolbarButton(w, 6)); // Copy
    QVERIFY(ui(w).questionEdit()->hasFocus());
    QCOMPARE(w.clipQuestion(), QStringLiteral("cd"));
    QVERIFY(!h.w().clipHoldsPair());
    selectInBox(ui(w).questionEdit(), 0, 1);
    QVERIFY(clickToolbarButton(w, 5)); // Cut
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("bcdef"));
    QCOMPARE(w.clipQuestion(), QStringLiteral("a"));
    // The caret goes behind the fifth letter of "bcdef", so the cut "a" comes back at the end.
    selectInBox(ui(w).questionEdit(), 5, 0);
    QVERIFY(clickToolbarButton(w, 7)); // Paste
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("bcdefa"));
    QVERIFY(h.doc().isModified());
}

// Every row starts on record 2 of four complete records with nothing selected, so Ctrl+C and
// Ctrl+X take the pair. First and Previous both end on record 1 and cannot be told apart here;
// navigation_data separates them by starting from record 3.
void TestEditMode::shortcutsInEditMode_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<EditShortcutCase>("shortcut");

    // Two rows are easily misread. Ctrl+A appends a fifth, blank record without marking the
    // document, as a blank record is not yet a change. Ctrl+V pastes the still empty internal
    // clipboard, which alters no text but does mark it.
    const EditShortcutCase cases[] = {
        {.name = "Ctrl+F first",
         .key = Qt::Key_F,
         .deletePrompt = false,
         .index = 1,
         .count = 4,
         .shown = "a|1",
         .pair = false,
         .clip = "",
         .changed = false},
        {.name = "Ctrl+P previous",
         .key = Qt::Key_P,
         .deletePrompt = false,
         .index = 1,
         .count = 4,
         .shown = "a|1",
         .pair = false,
         .clip = "",
         .changed = false},
        {.name = "Ctrl+N next",
         .key = Qt::Key_N,
         .deletePrompt = false,
         .index = 3,
         .count = 4,
         .shown = "c|3",
         .pair = false,
         .clip = "",
         .changed = false},
        {.name = "Ctrl+L last",
         .key = Qt::Key_L,
         .deletePrompt = false,
         .index = 4,
         .count = 4,
         .shown = "d|4",
         .pair = false,
         .clip = "",
         .changed = false},
        {.name = "Ctrl+A add, not select all",
         .key = Qt::Key_A,
         .deletePrompt = false,
         .index = 5,
         .count = 5,
         .shown = "|",
         .pair = false,
         .clip = "",
         .changed = false},
        {.name = "Ctrl+D delete",
         .key = Qt::Key_D,
         .deletePrompt = true,
         .index = 2,
         .count = 3,
         .shown = "c|3",
         .pair = false,
         .clip = "",
         .changed = true},
        {.name = "Ctrl+C copies the pair, not to the system clipboard",
         .key = Qt::Key_C,
         .deletePrompt = false,
         .index = 2,
         .count = 4,
         .shown = "b|2",
         .pair = true,
         .clip = "b",
         .changed = false},
        {.name = "Ctrl+X cuts the pair",
         .key = Qt::Key_X,
         .deletePrompt = false,
         .index = 2,
         .count = 4,
         .shown = "|",
         .pair = true,
         .clip = "b",
         .changed = true},
        {.name = "Ctrl+V pastes the internal clipboard, not the system one",
         .key = Qt::Key_V,
         .deletePrompt = false,
         .index = 2,
         .count = 4,
         .shown = "b|2",
         .pair = false,
         .clip = "",
         .changed = true},
    };
    // Both boxes are tried, since the keys have to reach the menu whichever box has the focus.
    for (const char* box : {"Text1", "Text2"}) {
        for (const EditShortcutCase& shortcut : cases)
            QTest::addRow("%s in %s", shortcut.name, box) << QString::fromLatin1(box) << shortcut;
    }
}

// The focused text box has uses of its own for Ctrl+A, C, X and V. The test sends the keys to the
// box and checks that the menu commands win.
void TestEditMode::shortcutsInEditMode() {
    QFETCH(QString, box);
    QFETCH(EditShortcutCase, shortcut);
    const auto& [name, key, deletePrompt, index, count, shown, pair, clip, changed] = shortcut;

    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    // A marker that fails the test in two ways: it disappears if Ctrl+C or Ctrl+X writes to the
    // system clipboard, and it turns up in a box if Ctrl+V reads from it.
    QApplication::clipboard()->setText(QStringLiteral("system"));
    openInEditMode(h, {"a|1", "b|2", "c|3", "d|4"}, 2);
    QuizTextBox* focused =
        box == QLatin1String("Text1") ? ui(w).questionEdit() : ui(w).answerEdit();
    QTest::mouseClick(focused->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(focused->hasFocus());
    if (deletePrompt) {
        h.boxes.expect(DeleteAsk, MsgButtons::YesNo, MsgIcon::None,
                       QStringLiteral("Delete question"), MsgResult::Yes);
    }

    // Sent to the box and not to the window, as a key pressed while typing would be.
    QTest::keyClick(focused, key, Qt::ControlModifier);

    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    QCOMPARE(h.doc().current() + 1, index); // index counts from 1, as Info2 shows it
    QCOMPARE(h.doc().count(), count);
    const auto boxes = pairsOf({shown}).constFirst();
    QCOMPARE(ui(w).questionEdit()->text(), boxes.first);
    QCOMPARE(ui(w).answerEdit()->text(), boxes.second);
    QCOMPARE(h.w().clipHoldsPair(), pair);
    QCOMPARE(w.clipQuestion(), clip);
    QCOMPARE(h.doc().isModified(), changed);
    // An empty selection in both boxes shows that Ctrl+A did not also select the text on its way
    // to the Add command.
    QCOMPARE(ui(w).questionEdit()->selectedText(), QString());
    QCOMPARE(ui(w).answerEdit()->selectedText(), QString());
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("system"));
}

// The opposite of shortcutsInEditMode: with the Edit menu disabled its keys are free again, so the
// box handles editing keys itself and the navigation keys do nothing. The last part returns to
// edit mode to show that this is switched each time and not lost for good.
void TestEditMode::shortcutsInQuizModeStayWithTheBox() {
    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    openInEditMode(h, {"a|1", "b|2", "|"}, 2);
    h.boxes.expect(QStringLiteral("Start New Quiz?"), MsgButtons::OKCancel, MsgIcon::None,
                   QStringLiteral("New Quiz"), MsgResult::OK);
    h.random.append({0.9f, 0.1f});
    h.trigger(ui(w).action(objectName::quizAction));
    QVERIFY(h.boxes.done());
    QVERIFY(!ui(w).menu(objectName::editMenu)->isEnabled());
    // The items are checked one by one as well, because disabling a menu does not clear the
    // enabled property of the actions in it.
    for (QAction* item : ui(w).menu(objectName::editMenu)->actions())
        QVERIFY2(!item->isEnabled(), qPrintable(item->objectName()));
    QVERIFY(ui(w).answerEdit()->hasFocus());
    // The question asked depends on the draw, so it is remembered here and compared later, which
    // spares the test from knowing the order.
    const int asked = h.doc().current();
    const QString question = ui(w).questionEdit()->text();
    QApplication::clipboard()->setText(QStringLiteral("system"));
    QTest::keyClicks(ui(w).answerEdit(), QStringLiteral("hola"));

    // Neither navigation nor judging: no prompt comes up, the question stays.
    for (Qt::Key key : {Qt::Key_F, Qt::Key_P, Qt::Key_N, Qt::Key_L, Qt::Key_D})
        QTest::keyClick(ui(w).answerEdit(), key, Qt::ControlModifier);
    QCOMPARE(h.doc().current(), asked);
    // The quiz is still at its first question, so none of the keys was taken as a reply to judge.
    QCOMPARE(h.session().position(), 0);
    QCOMPARE(ui(w).questionEdit()->text(), question);
    // The keys have not typed their letters either; the box holds just the four that were meant.
    QCOMPARE(ui(w).answerEdit()->text(), QStringLiteral("hola"));

    // The editing keys are the box's own, on the system clipboard.
    QTest::keyClick(ui(w).answerEdit(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(ui(w).answerEdit()->selectedText(), QStringLiteral("hola"));
    QTest::keyClick(ui(w).answerEdit(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("hola"));
    QTest::keyClick(ui(w).answerEdit(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(ui(w).answerEdit()->text(), QString());
    QTest::keyClick(ui(w).answerEdit(), Qt::Key_V, Qt::ControlModifier);
    // The second paste tells the system clipboard apart from an undone cut: "hola" twice can only
    // come from a piece that can be pasted again.
    QTest::keyClick(ui(w).answerEdit(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(ui(w).answerEdit()->text(), QStringLiteral("holahola"));
    // The window's own clipboard has stayed empty through copying, cutting and pasting, so the two
    // clipboards do not mix in quiz mode.
    QCOMPARE(w.clipQuestion(), QString());
    QVERIFY(!h.w().clipHoldsPair());
    // Neither typing nor pasting a reply counts as a change to the quiz data, and the stored
    // records below are unchanged too.
    QVERIFY(!h.doc().isModified());
    QCOMPARE(h.doc().pair(1).question, QStringLiteral("b"));
    QCOMPARE(h.doc().pair(1).answer, QStringLiteral("2"));

    // Back in edit mode the keys belong to the menu again.
    h.trigger(ui(w).action(objectName::editModeAction));
    QTest::mouseClick(ui(w).questionEdit()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    // The same key that did nothing a moment ago now goes to the first record.
    QTest::keyClick(ui(w).questionEdit(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(h.doc().current(), 0);
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("a"));
    QVERIFY(h.boxes.done());
}

// Supplies a main() with a QApplication, which widgets need. The .moc file is included at the end
// because the Q_OBJECT class is defined in this source file and not in a header, so its generated
// code has to be compiled here.
QTEST_MAIN(TestEditMode)
#include "tst_editmode.moc"
