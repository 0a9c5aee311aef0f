// The main window as a whole: a quiz typed in and taken from start to end;
// the toolbar, the status bar and the two View toggles.

#include "support/QuizSteps.h"

#include <QDate>
#include <QLocale>
#include <QTime>

using namespace vocarium;
using namespace vocarium::testing;

// Drives a whole main window through its menu, toolbar and edit boxes and checks the captions,
// records, scores and focus that result. Test functions that touch the window each build their own
// harness, so no document or mode carries over from one to the next. The usual path is to start
// the harness, fill in records, queue the expected message boxes and random draws, run a command,
// then compare. Boxes and draws have to be queued before the step that uses them, and the box
// queue is then checked for being used up.
class TestMainWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void typedPairsCanBeQuizzed();

    // Toolbar, status bar, view toggles
    void toolbarButtons();
    void toolbarIconsAreTheirPictures();
    // Qt Test pairs a slot with its table by name: the test name plus "_data". Renaming one
    // without the other leaves the test without its rows, and its QFETCH calls then fail.
    void toolbarVisibility_data();
    void toolbarVisibility();
    void dispatchByKey_data();
    void dispatchByKey();
    void nextKeyRunsTheBigButtonsStep();
    void toolbarButtonsRunTheirCommands();
    void viewToggles_data();
    void viewToggles();
    void changeMarkWhileStatusBarHidden();
    void statusPanels();
};

// Qt Test runs a slot of this name once, before the first test. The C locale set here is what a
// default-constructed QLocale picks up afterwards, as in statusPanels, so the expected texts don't
// follow the machine's settings.
void TestMainWindow::initTestCase() {
    QLocale::setDefault(QLocale::c());
}

// One long run through a session: two records typed in, a quiz with one miss, the review pass for
// that miss, and the return to edit mode. Every stage starts from the state the one before it
// left, so the steps can't be reordered.
void TestMainWindow::typedPairsCanBeQuizzed() {
    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    QCOMPARE(w.windowTitle(), QStringLiteral("Spanish / English Quiz tool"));

    h.trigger(ui(w).action(objectName::editModeAction));
    QCOMPARE(w.windowTitle(), QStringLiteral("Edit Mode..."));
    // The n followed by an apostrophe is stored as ñ: the record checked below holds "niño", not
    // the keys as typed.
    h.typeInto(ui(w).questionEdit(), QStringLiteral("nin'o"));
    h.typeInto(ui(w).answerEdit(), QStringLiteral("child"));
    h.clickNext();
    QCOMPARE(h.doc().pair(0).question, QString::fromUtf8("niño"));
    QCOMPARE(h.doc().pair(0).answer, QStringLiteral("child"));
    // The index counts from 0. Storing record 0 moved on to index 1 and appended a blank record
    // there, which gives a count of 2 after a single typed pair.
    QCOMPARE(h.doc().current(), 1);
    QCOMPARE(h.doc().count(), 2);
    QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW (edited)"));
    QVERIFY(ui(w).questionEdit()->hasFocus());

    h.typeInto(ui(w).questionEdit(), QStringLiteral("casa"));
    h.typeInto(ui(w).answerEdit(), QStringLiteral("house"));
    h.clickNext();
    QCOMPARE(h.doc().count(), 3);

    h.boxes.expect(QStringLiteral("Start New Quiz?"), MsgButtons::OKCancel, MsgIcon::None,
                   QStringLiteral("New Quiz"), MsgResult::OK);
    // With these draws the quiz asks record 2 (casa) before record 1 (niño). They go in before the
    // trigger because the first question is already on screen when it returns.
    h.random.append({0.9f, 0.1f});
    h.trigger(ui(w).action(objectName::quizAction));
    QCOMPARE(w.windowTitle(), QStringLiteral("Quiz Time! [NEW]"));
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("casa"));
    QVERIFY(ui(w).answerEdit()->hasFocus());

    // A deliberate miss. It makes the score 0 right out of 1, and it puts casa into the review
    // pass further down.
    h.typeInto(ui(w).answerEdit(), QStringLiteral("home"));
    h.boxes.expect(QStringLiteral("The Correct Answer is:\r\nhouse"), MsgButtons::OK,
                   MsgIcon::Information, QStringLiteral("Incorrect"), MsgResult::OK);
    h.clickNext();
    QCOMPARE(ui(w).scoreLabel()->text(), QStringLiteral("1 wrong: 0%"));
    QCOMPARE(ui(w).questionEdit()->text(), QString::fromUtf8("niño"));

    // The right answer makes it 1 out of 2, hence 50% with the miss still counted. This was the
    // last question and one was missed, so the notice announces a review instead of the end of the
    // quiz.
    h.typeInto(ui(w).answerEdit(), QStringLiteral("child"));
    h.boxes.expectNotice(QStringLiteral("Reviewing Missed Questions"));
    h.clickNext();
    QCOMPARE(h.pacing.pauses, 86);
    QCOMPARE(w.windowTitle(), QStringLiteral("Redo Missed Questions!"));
    QCOMPARE(ui(w).scoreLabel()->text(), QStringLiteral("1 wrong: 50%"));

    // The review asks only for casa. Once it is answered nothing is left to redo, so the quiz
    // closes and edit mode shows record 1 again.
    h.typeInto(ui(w).answerEdit(), QStringLiteral("house"));
    h.boxes.expectNotice(QStringLiteral("Congratulations..  End Quiz"));
    h.clickNext();
    QCOMPARE(w.windowTitle(), QStringLiteral("Edit Mode..."));
    QCOMPARE(ui(w).questionEdit()->text(), QString::fromUtf8("niño"));
    QVERIFY(h.boxes.done());
}

// ---------------------------------------------------------------------------
// Toolbar, status bar, view toggles

void TestMainWindow::toolbarButtons() {
    struct Button {
        const char* key;
        const char* tooltip;
    };
    // One row per toolbar slot, in bar order; a null key stands for a separator. The positions
    // matter beyond this test: others reach buttons by slot number, such as 9 for Edit, 10 for
    // Quiz, 11 for ReverseQuiz and 22 for Next. The declared size must match the loop bound below.
    const std::array<Button, 23> buttons = {{
        {"New", "New Quiz Data"},
        {"Open", "Open Existing Quiz File"},
        {"Save", "Save Quiz File"},
        {nullptr, nullptr},
        {"Cut", "Cut"},
        {"Copy", "Copy"},
        {"Paste", "Paste"},
        {nullptr, nullptr},
        {"Edit", "Edit Mode"},
        {"Quiz", "Start a Quiz"},
        {"ReverseQuiz", "Start a Reverse Quiz"},
        {nullptr, nullptr},
        {nullptr, nullptr},
        {nullptr, nullptr},
        {nullptr, nullptr},
        {"First", "First Question"},
        {"Previous", "Previous Question"},
        {nullptr, nullptr},
        {"Delete", "Delete Question"},
        {"Add", "Add Question"},
        {nullptr, nullptr},
        {"Next", "Next Question"},
        {"Last", "Last Question"},
    }};

    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    QCOMPARE(ui(w).toolbar()->actions().size(), 23);
    for (int i = 1; i <= 23; ++i) {
        const Button& b = buttons[i - 1];
        QAction* a = ui(w).toolButton(i);
        // toolButton() counts from 1 while the action list and the table count from 0, so slot 9
        // is compared with index 8.
        QVERIFY2(a == ui(w).toolbar()->actions().at(i - 1), qPrintable(QString::number(i)));
        // Separators carry no key or tooltip to compare, and a null pointer must not reach the
        // string checks below.
        if (b.key == nullptr) {
            QVERIFY2(a->isSeparator(), qPrintable(QString::number(i)));
            continue;
        }
        QVERIFY2(!a->isSeparator(), b.key);
        // The key is kept in the action's data and also forms its object name: "Quiz" belongs to
        // the action named "tbQuiz".
        QCOMPARE(a->data().toString(), QLatin1String(b.key));
        QCOMPARE(a->objectName(), QStringLiteral("tb") + QLatin1String(b.key));
        QCOMPARE(a->toolTip(), QLatin1String(b.tooltip));
        QVERIFY2(!a->icon().isNull(), b.key);
    }
}

// Each button's icon, read only when first drawn, is drawn as the icon Qt
// makes of its picture file: in every mode and state, at the bar's size and
// at a smaller and a larger one.
void TestMainWindow::toolbarIconsAreTheirPictures() {
    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    for (int i = 1; i <= 23; ++i) {
        QAction* a = ui(w).toolButton(i);
        if (a->isSeparator())
            continue;
        const QString key = a->data().toString();
        // The picture's name is the key in lower case, so "ReverseQuiz" is looked up as
        // :/icons/reversequiz.png.
        const QIcon file(QStringLiteral(":/icons/%1.png").arg(key.toLower()));
        QCOMPARE(a->icon().availableSizes(), file.availableSizes());
        // Four modes, two states and three sizes give 24 comparisons for a button. The text built
        // inside names the combination that failed, which the loop alone would not reveal.
        for (const QIcon::Mode mode :
             {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
                for (const int size : {16, 12, 24}) {
                    const QString where = QStringLiteral("%1, mode %2, state %3, %4 px")
                                              .arg(key)
                                              .arg(mode)
                                              .arg(state)
                                              .arg(size);
                    QVERIFY2(a->icon().actualSize(QSize(size, size), mode, state) ==
                                 file.actualSize(QSize(size, size), mode, state),
                             qPrintable(where));
                    // QPixmap offers no comparison by content, so both sides are turned into
                    // images, which compare pixel by pixel.
                    QVERIFY2(a->icon().pixmap(size, mode, state).toImage() ==
                                 file.pixmap(size, mode, state).toImage(),
                             qPrintable(where));
                }
            }
        }
    }
}

// Each row lists steps to run from start-up and the slot numbers that must then be visible. An
// empty list checks the bar as it first appears.
void TestMainWindow::toolbarVisibility_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("shown");

    QTest::newRow("start-up") << QStringList() << StartUpButtons;
    // Quiz is already the ticked mode at start-up, so choosing it again and cancelling leaves the
    // start-up buttons. ReverseQuiz in the next row is a change of mode and does switch the set.
    QTest::newRow("quiz while ticked at start-up") << QStringList{"Quiz"} << StartUpButtons;
    QTest::newRow("reverse quiz from start-up") << QStringList{"ReverseQuiz"} << QuizButtons;
    QTest::newRow("edit mode") << QStringList{"Edit"} << EditButtons;
    QTest::newRow("quiz after edit mode") << QStringList{"Edit", "Quiz"} << QuizButtons;
    QTest::newRow("reverse quiz after edit mode")
        << QStringList{"Edit", "ReverseQuiz"} << QuizButtons;
    QTest::newRow("edit mode after a quiz mode")
        << QStringList{"Edit", "ReverseQuiz", "Edit"} << EditButtons;
    QTest::newRow("end of a quiz") << QStringList{"quiz to its end"} << EditButtons;
}

// Plays the row's steps, then checks the result twice: once through the list of visible slots and
// once through the button widgets themselves.
void TestMainWindow::toolbarVisibility() {
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, shown);

    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    for (const QString& step : steps) {
        if (step == QLatin1String("quiz to its end")) {
            // Two numbered pairs asked in the order 2, 1, so the replies are a2 and then a1. Both
            // are right, so no review pass comes between and the quiz ends with the
            // congratulations notice.
            h.fillBank(numberedPairs(2));
            startPass(h, {2, 1});
            reply(h, QStringLiteral("a2"));
            h.boxes.expectNotice(Congratulations);
            reply(h, QStringLiteral("a1"));
        } else if (step == QLatin1String("Edit")) {
            ui(w).toolButton(9)->trigger();
        } else {
            const bool reverse = step == QLatin1String("ReverseQuiz");
            // The start question is answered with Cancel, so no quiz runs. The rows still expect
            // the quiz buttons after a change of mode, which shows that the bar follows the chosen
            // mode and not a running quiz.
            expectStart(h, reverse, MsgResult::Cancel);
            ui(w).toolButton(reverse ? 11 : 10)->trigger();
        }
    }
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    QCOMPARE(visibleButtons(w), shown);

    // What the user sees: a button for every visible entry, none for the rest,
    // and all of them on the bar itself rather than in an overflow menu.
    for (int i = 1; i <= 23; ++i) {
        QWidget* button = ui(w).toolbar()->widgetForAction(ui(w).toolButton(i));
        QVERIFY2(button != nullptr, qPrintable(QString::number(i)));
        // Retries for up to a second with the event loop running, since the bar may show or hide
        // its buttons only when it next lays itself out.
        QTRY_COMPARE_WITH_TIMEOUT(button->isVisible(), shown.contains(i), 1000);
        // A button's geometry is given in its parent's coordinates, so it is compared with the
        // bar's own rect() and not with its place in the window.
        if (shown.contains(i))
            QVERIFY2(ui(w).toolbar()->rect().contains(button->geometry()),
                     qPrintable(QString::number(i)));
    }
}

// The columns are the key to run, the message box it should raise, and the window caption and
// ticked menu item afterwards. An empty prompt means that no box may appear. The values in a row
// must follow the order of the columns.
void TestMainWindow::dispatchByKey_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("promptTitle"); // empty: a plain notice
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("ticked");

    const QString none;
    QTest::newRow("Edit") << "Edit" << none << none << "Edit Mode..."
                          << "mnuViewEdit";
    QTest::newRow("Quiz") << "Quiz"
                          << "Start New Quiz?"
                          << "New Quiz" << MainCaption << "mnuViewQuiz";
    QTest::newRow("ReverseQuiz") << "ReverseQuiz"
                                 << "Start New Reverse Quiz?"
                                 << "New Reverse Quiz" << MainCaption << "mnuViewReverseQuiz";
    // The big button's step: with no quiz under way there is nothing to judge.
    QTest::newRow("Next") << "Next" << none << none << MainCaption << "mnuViewQuiz";
    // Keys must match exactly, in case and in spaces, so "quiz" and "Quiz " are both unknown. An
    // unknown key does nothing: caption and tick stay as at start-up. The quotes in the row name
    // keep stray spaces visible.
    for (const char* key : {"quiz", "EDIT", "reversequiz", "Quiz ", " Edit", "Bogus", "", "Next "})
        QTest::newRow(qPrintable(QStringLiteral("unknown \"%1\"").arg(QLatin1String(key))))
            << QString::fromLatin1(key) << none << none << MainCaption << "mnuViewQuiz";
}

void TestMainWindow::dispatchByKey() {
    QFETCH(QString, key);
    QFETCH(QString, prompt);
    QFETCH(QString, promptTitle);
    QFETCH(QString, caption);
    QFETCH(QString, ticked);

    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    if (!prompt.isEmpty() && promptTitle.isEmpty())
        h.boxes.expectNotice(prompt);
    else if (!prompt.isEmpty())
        h.boxes.expect(prompt, MsgButtons::OKCancel, MsgIcon::None, promptTitle, MsgResult::Cancel);
    // Calls the dispatcher directly with the key, so strings that belong to no button can be tried
    // too.
    w.runToolbarCommand(key);
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    QCOMPARE(w.windowTitle(), caption);
    // Exactly one of the three mode items may be ticked. After a cancelled ReverseQuiz that is the
    // reverse item, although the caption is still the main one.
    for (QAction* item :
         {ui(w).action(objectName::editModeAction), ui(w).action(objectName::quizAction),
          ui(w).action(objectName::reverseQuizAction)})
        QCOMPARE(item->isChecked(), item->objectName() == ticked);
    QCOMPARE((w.mode() == MainWindow::Mode::Edit), ticked == QLatin1String("mnuViewEdit"));
    QCOMPARE((h.w().mode() == MainWindow::Mode::ReverseQuiz),
             ticked == QLatin1String("mnuViewReverseQuiz"));
    // The prompts were cancelled, so no question order may have been drawn and the document must
    // be untouched.
    QCOMPARE(h.random.drawn(), 0);
    QVERIFY(!h.doc().isModified());
}

// Runs the Next command during a quiz while the answer box still has the focus, and checks that
// the reply is judged and the quiz moves on.
void TestMainWindow::nextKeyRunsTheBigButtonsStep() {
    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    h.fillBank({{QStringLiteral("child"), QString::fromUtf8("niño")},
                {QStringLiteral("house"), QStringLiteral("casa")}});
    startPass(h, {1, 2});
    h.typeInto(ui(w).answerEdit(), QStringLiteral("nin'o"));

    // Not the menu's Next, which would run the focus-loss steps first: the
    // focus stays in the box, so the reply is judged as typed.
    expectIncorrect(h, QString::fromUtf8("niño"));
    w.runToolbarCommand(QStringLiteral("Next"));
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("house"));
    QCOMPARE(ui(w).scoreLabel()->text(), QStringLiteral("1 wrong: 0%"));
}

// Triggers the real toolbar actions by slot number, where dispatchByKey passes only the key. It
// covers edit mode, storing two records, and starting a quiz in both directions.
void TestMainWindow::toolbarButtonsRunTheirCommands() {
    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();

    ui(w).toolButton(9)->trigger();
    QCOMPARE(w.windowTitle(), QStringLiteral("Edit Mode..."));
    QVERIFY(ui(w).action(objectName::editModeAction)->isChecked());

    // Next stores the record and moves on like the big button, accents and
    // all, and hands the focus to the question box.
    h.typeInto(ui(w).questionEdit(), QStringLiteral("nin'o"));
    h.typeInto(ui(w).answerEdit(), QStringLiteral("child"));
    QVERIFY(ui(w).answerEdit()->hasFocus());
    ui(w).toolButton(22)->trigger();
    QCOMPARE(h.doc().pair(0).question, QString::fromUtf8("niño"));
    QCOMPARE(h.doc().pair(0).answer, QStringLiteral("child"));
    QCOMPARE(h.doc().current(), 1);
    QCOMPARE(h.doc().count(), 2);
    QCOMPARE(ui(w).questionEdit()->text(), QString());
    // The label counts from 1, so it reads 2 where current() above is 1.
    QCOMPARE(ui(w).recordLabel()->text(), QStringLiteral("2"));
    QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW (edited)"));
    QVERIFY(ui(w).questionEdit()->hasFocus());

    h.typeInto(ui(w).questionEdit(), QStringLiteral("casa"));
    h.typeInto(ui(w).answerEdit(), QStringLiteral("house"));
    ui(w).toolButton(22)->trigger();
    QCOMPARE(h.doc().count(), 3);

    expectStart(h, false, MsgResult::OK);
    scriptOrder(h, {2, 1});
    ui(w).toolButton(10)->trigger();
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    QCOMPARE(w.windowTitle(), QStringLiteral("Quiz Time! [NEW]"));
    QCOMPARE(h.doc().count(), 2); // the trailing blank record is not asked
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("casa"));

    // Starts a reverse quiz while the forward one is still under way. It asks with the answer
    // side, so record 1 appears as "child" and not as "niño".
    expectStart(h, true, MsgResult::OK);
    scriptOrder(h, {1, 2});
    ui(w).toolButton(11)->trigger();
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    QCOMPARE(w.windowTitle(), QStringLiteral("Reverse Quiz Time! [NEW]"));
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("child"));
    QVERIFY(ui(w).action(objectName::reverseQuizAction)->isChecked());
}

void TestMainWindow::viewToggles_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("toolbar") << "mnuViewToolbar";
    QTest::newRow("status bar") << "mnuViewStatusBar";
}

// Hides and shows one bar by its menu item. The item's tick must follow, the other bar must stay
// visible, and no control may move or change size at either step.
void TestMainWindow::viewToggles() {
    QFETCH(QString, item);

    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    const bool toolbar = item == QLatin1String("mnuViewToolbar");
    QAction* toggle = toolbar ? ui(w).action(objectName::toolbarAction)
                              : ui(w).action(objectName::statusBarAction);
    // The two branches have different pointer types, so one is cast to QWidget* to give the
    // conditional a common type.
    QWidget* bar = toolbar ? static_cast<QWidget*>(ui(w).toolbar()) : ui(w).statusBar();
    QWidget* other = toolbar ? static_cast<QWidget*>(ui(w).statusBar()) : ui(w).toolbar();

    const QList<QWidget*> controls = {
        ui(w).questionEdit(), ui(w).answerEdit(),    ui(w).nextButton(),    ui(w).questionLabel(),
        ui(w).answerLabel(),  ui(w).positionLabel(), ui(w).passSizeLabel(), ui(w).recordLabel(),
        ui(w).scoreLabel(),   ui(w).toolbar()};
    // Handles pending events first, so that a layout change still in the queue is applied before
    // measuring. Positions are mapped to the window, which makes them comparable whatever widget a
    // control sits in.
    const auto places = [&] {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QList<QRect> at;
        for (QWidget* c : controls)
            at.append(QRect(c->mapTo(&w, QPoint(0, 0)), c->size()));
        return at;
    };
    const QList<QRect> before = places();
    QVERIFY(toggle->isChecked());
    QVERIFY(bar->isVisible());

    h.trigger(toggle);
    QVERIFY(!toggle->isChecked());
    QVERIFY(!bar->isVisible());
    QVERIFY(other->isVisible());
    // Whole rectangles are compared, so a control that was stretched into the freed space would
    // fail as well as one that shifted.
    QCOMPARE(places(), before);

    h.trigger(toggle);
    QVERIFY(toggle->isChecked());
    QVERIFY(bar->isVisible());
    QVERIFY(other->isVisible());
    QCOMPARE(places(), before);
}

// An edit made while the status bar is hidden must still reach its first panel, so that the mark
// is there when the bar comes back.
void TestMainWindow::changeMarkWhileStatusBarHidden() {
    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW"));
    h.trigger(ui(w).action(objectName::editModeAction));
    h.trigger(ui(w).action(objectName::statusBarAction));
    QVERIFY(!ui(w).statusBar()->isVisible());

    h.typeInto(ui(w).questionEdit(), QStringLiteral("perro"));
    // Typing an empty text serves only to move the focus. The document must count as modified once
    // the question box has been left, with no record stored by the Next step.
    h.typeInto(ui(w).answerEdit(), QString()); // Text1 loses the focus
    QVERIFY(h.doc().isModified());

    h.trigger(ui(w).action(objectName::statusBarAction));
    QVERIFY(ui(w).statusBar()->isVisible());
    QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW (edited)"));
}

// Checks the panels and the View ticks as they stand right after start-up.
void TestMainWindow::statusPanels() {
    const QLocale locale;
    // Date and time are read before and after the window starts, and a panel may match either
    // reading. If midnight falls in between, the date panel may rightly show the old day or the
    // new one.
    const QString dateBefore = locale.toString(QDate::currentDate(), QLocale::ShortFormat);
    const QString timeBefore = locale.toString(QTime::currentTime(), QLocale::ShortFormat);
    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    const QString dateAfter = locale.toString(QDate::currentDate(), QLocale::ShortFormat);
    const QString timeAfter = locale.toString(QTime::currentTime(), QLocale::ShortFormat);

    QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW"));
    QVERIFY2(ui(w).panelText(2) == dateBefore || ui(w).panelText(2) == dateAfter,
             qPrintable(ui(w).panelText(2)));
    QVERIFY2(ui(w).panelText(3) == timeBefore || ui(w).panelText(3) == timeAfter,
             qPrintable(ui(w).panelText(3)));
    QVERIFY(ui(w).action(objectName::toolbarAction)->isChecked());
    QVERIFY(ui(w).action(objectName::statusBarAction)->isChecked());
    QVERIFY(ui(w).toolbar()->isVisible());
    QVERIFY(ui(w).statusBar()->isVisible());
}

// Supplies the main() that creates the application and runs the private slots. The include after
// it is needed because a Q_OBJECT class declared in a .cpp file has its moc output compiled into
// that same file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
