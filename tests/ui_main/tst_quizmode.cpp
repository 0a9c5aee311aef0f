// Quizzes and reverse quizzes as the user meets them: the start, the judging of
// each reply, the score in Info(3), the colour ramp and the redo passes.

#include "support/QuizSteps.h"

#include "core/Translations.h"

#include <QClipboard>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QSignalSpy>

#include <functional>

using namespace vocarium;
using namespace vocarium::testing;

namespace {

// The notice queued when a pass ends with at least one miss; the redo pass follows it. A pass that
// ends without misses gets Congratulations instead and returns to edit mode.
const QString Reviewing = QStringLiteral("Reviewing Missed Questions");
// The button's colour before any ramp has played. It is still there after a right reply when the
// ramp is turned off.
const QColor DarkRed(64, 0, 0);
// Where the ramp stops. The button keeps this colour afterwards and does not go back to DarkRed.
const QColor Blue(0, 0, 255);

// The order is position in the pass, pass size, record number, score, so {"2", "3", "2", "0 wrong:
// 100%"} means question 2 of 3, which is record 2, with one right answer so far. The score is at
// index 3, the Info(3) of the tests.
QStringList infoTexts(MainWindow& w) {
    return {ui(w).positionLabel()->text(), ui(w).passSizeLabel()->text(),
            ui(w).recordLabel()->text(), ui(w).scoreLabel()->text()};
}

// Whether the label's text, laid out as the label lays it out, stays inside it.
bool wholeTextShows(const QLabel* label) {
    const QRect room = label->contentsRect();
    const int flags = Qt::AlignCenter | (label->wordWrap() ? Qt::TextWordWrap : 0);
    // Centred text that is too wide or too tall grows past the room on both sides, so the
    // rectangle is no longer contained and the result is false.
    return room.contains(QFontMetrics(label->font()).boundingRect(room, flags, label->text()));
}

// Brings both sides of a comparison to one pixel format, so that equality depends on the pixels
// and not on how a pixmap happens to be stored. A null pixmap stays a null image.
QImage comparable(const QPixmap& picture) {
    return picture.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The default locale for the length of a test, put back however it ends.
class DefaultLocale {
public:
    // The body runs after the member below has been initialised, so the old default is already
    // saved when the new one takes over.
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(saved); }
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
    // A default-constructed QLocale is a copy of the current default. As a member it is built
    // before the constructor's body, which is what makes it the old locale; assigning it after
    // setDefault would save the new one.
    QLocale saved;
};

// Looks at the button from inside the colour ramp, where the program lets
// events run between the steps, and can act as a user would meanwhile.
class RampProbe final : public Pacing {
public:
    // What one step of the ramp looked like: what the button reports of itself, and the pixel
    // really on screen, so that a colour that was set but not painted is noticed.
    struct Step {
        QString caption;
        QColor back;
        QColor shown; // on screen, near the button's corner inside its edge
        bool pictureShown;
        bool playing;
    };

    // Logs the call, lets the repaint happen, then records a Step. The call is logged before the
    // window is checked, so calls made while no window is set appear in calls but leave no step.
    void letEventsRun() override {
        calls.append(QStringLiteral("run"));
        if (window == nullptr)
            return;
        // As the program's own pacing does, so that the button repaints.
        QCoreApplication::processEvents();
        // Everything below is read after the events have run; a pixel grabbed earlier would still
        // show the colour of the step before.
        PictureButton* button = ui(*window).nextButton();
        const QPoint corner = button->mapTo(window, QPoint(2, 2));
        // Only one pixel is grabbed, two pixels in from the button's corner and given in window
        // coordinates, which is why the point is mapped to the window first.
        const QImage screen =
            window->screen()->grabWindow(window->winId(), corner.x(), corner.y(), 1, 1).toImage();
        steps.append({button->text(), button->backColor(), screen.pixelColor(0, 0),
                      !button->picture().isNull(), window->rampPlaying()});
        // The hook runs after the step is stored, so what it does cannot alter that step's record.
        // It gets the count so far: 1 for the first step, 86 for the last of the first ramp, 87
        // for the first of a second ramp, as the list is not emptied between ramps.
        if (duringStep)
            duringStep(static_cast<int>(steps.size()));
    }
    // Notes the duration and returns at once, so a ramp in these tests takes no real waiting time
    // while its timing can still be checked.
    void pause(std::chrono::milliseconds duration) override {
        calls.append(QStringLiteral("pause"));
        pauses.append(duration);
    }

    // Not owned: the harness holds the window. The tests declare the probe before the harness, so
    // the probe is destroyed after the window that calls it.
    MainWindow* window = nullptr;
    // May be empty. The tests' functions capture locals by reference, so they may only be called
    // while the test is still running.
    std::function<void(int)> duringStep;
    QList<Step> steps;
    QStringList calls;
    QList<std::chrono::milliseconds> pauses;
};

// Like the harness's start, with the probe in place of the counting pacing.
bool startWithProbe(MainWindowHarness& h, RampProbe& probe) {
    // The probe goes into the harness before the window is made from h.view(). It learns of the
    // window only after load and show, so steps cannot come from the start-up.
    h.pacingInstead = &probe;
    h.window = std::make_unique<MainWindow>(h.document, h.settings, h.history, h.view());
    h.window->load();
    h.window->show();
    probe.window = h.window.get();
    return QTest::qWaitForWindowActive(h.window.get());
}

} // namespace

// Each test builds its own harness and window, so neither bank, settings nor pass carries over.
// Message boxes, file dialogs and the order of the questions are queued before the action that
// needs them, because they are answered while that action is still running; h.boxes.done() then
// tells whether each expected box really came. Slots ending in _data supply the rows, and Qt Test
// runs the slot of the same name once for each row.
class TestQuizMode : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    // Starting a quiz
    void startFromEditMode_data();
    void startFromEditMode();
    void startWhileTickedStoresNothing();
    void restartMidPassBeginsAFreshPass();
    void switchDirectionMidPass_data();
    void switchDirectionMidPass();
    void leavingForEditModeKeepsThePass();

    // Judging and the score
    void judging_data();
    void judging();
    void score_data();
    void score();
    void pressWithNoQuizUnderWay_data();
    void pressWithNoQuizUnderWay();

    // Passes
    void passOfThreeWithSecondWrong();
    void redoPassesAskTheMissesInOrder();
    void reverseQuizAsksTheAnswers();

    // The colour ramp
    void rampShowsCaptionAndColours_data();
    void rampShowsCaptionAndColours();
    void rampCaptionInTheInterfacesLanguage_data();
    void rampCaptionInTheInterfacesLanguage();
    void rampHoldsBackInput();
    void rampLeavesTheClipboardAlone_data();
    void rampLeavesTheClipboardAlone();
    void rampPictureWhenClipboardLosesIt_data();
    void rampPictureWhenClipboardLosesIt();
    void noRampWhenTurnedOff();
};

// Runs once before the tests. The expected scores are written with a decimal point, so they must
// not depend on the locale of the machine; score() sets another one for single rows.
void TestQuizMode::initTestCase() {
    QLocale::setDefault(QLocale::c());
}

// ---------------------------------------------------------------------------
// Starting a quiz

void TestQuizMode::startFromEditMode_data() {
    // The bank of one record appears only together with OK, because the size is checked after the
    // question is answered: with Cancel there is no notice to expect.
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("records");

    QTest::newRow("quiz, OK") << false << true << 2;
    QTest::newRow("quiz, Cancel") << false << false << 2;
    QTest::newRow("quiz, bank too small") << false << true << 1;
    QTest::newRow("reverse quiz, OK") << true << true << 2;
    QTest::newRow("reverse quiz, Cancel") << true << false << 2;
    QTest::newRow("reverse quiz, bank too small") << true << true << 1;
}

void TestQuizMode::startFromEditMode() {
    QFETCH(bool, reverse);
    QFETCH(bool, confirm);
    QFETCH(int, records);

    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    // The list is cut to the row's number of records: mid(0, 1) leaves only uno/one, which is too
    // small a bank for a quiz.
    h.fillBank(QList<std::pair<QString, QString>>{{QStringLiteral("uno"), QStringLiteral("one")},
                                                  {QStringLiteral("dos"), QStringLiteral("two")}}
                   .mid(0, records));
    h.trigger(ui(w).action(objectName::editModeAction));
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("uno"));

    // An edit still in the box, which keeps the focus: leaving edit mode
    // runs the focus-loss steps itself and stores the record.
    h.typeInto(ui(w).questionEdit(), QString());
    // End puts the cursor behind "uno", so that the "s" makes "unos" wherever the cursor was.
    QTest::keyClick(ui(w).questionEdit(), Qt::Key_End);
    QTest::keyClicks(ui(w).questionEdit(), QStringLiteral("s"));
    // Typing alone does not reach the document. This makes sure that the change found further down
    // was stored by leaving edit mode and not by the keystrokes.
    QVERIFY(!h.doc().isModified());

    expectStart(h, reverse, confirm ? MsgResult::OK : MsgResult::Cancel);
    // A refusal takes both a yes to the question and a bank below two records; it brings a notice
    // in place of the questions, so no order is scripted.
    const bool refused = confirm && records < 2;
    if (refused)
        h.boxes.expectNotice(
            QStringLiteral("you should have at least 2 questions to take a quiz."));
    else if (confirm)
        scriptOrder(h, {1, 2});
    h.trigger(reverse ? ui(w).action(objectName::reverseQuizAction)
                      : ui(w).action(objectName::quizAction));
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));

    // Edit mode is left whatever the answer.
    QCOMPARE(h.doc().pair(0).question, QStringLiteral("unos"));
    QVERIFY(h.doc().isModified());
    QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW (edited)"));
    QVERIFY(!(w.mode() == MainWindow::Mode::Edit));
    QCOMPARE((h.w().mode() == MainWindow::Mode::ReverseQuiz), reverse);
    QVERIFY(ui(w).questionEdit()->isReadOnly());
    QVERIFY(!ui(w).answerEdit()->isReadOnly());
    QVERIFY(!ui(w).action(objectName::editModeAction)->isChecked());
    // The mode actions exclude each other, and the tick follows the mode even if no pass began.
    QCOMPARE(ui(w).action(objectName::quizAction)->isChecked(), !reverse);
    QCOMPARE(ui(w).action(objectName::reverseQuizAction)->isChecked(), reverse);
    QVERIFY(!ui(w).menu(objectName::editMenu)->menuAction()->isEnabled());
    QCOMPARE(visibleButtons(w), QuizButtons);
    for (QLabel* info : ui(w).infoLabels())
        QVERIFY(info->isVisible());
    QVERIFY(ui(w).answerEdit()->hasFocus());

    // The mode switch above is common to all rows; from here on they differ by whether a pass
    // exists.
    if (confirm && !refused) {
        QCOMPARE(w.windowTitle(), reverse ? QStringLiteral("Reverse Quiz Time! [NEW]")
                                          : QStringLiteral("Quiz Time! [NEW]"));
        QCOMPARE(ui(w).questionEdit()->text(),
                 reverse ? QStringLiteral("one") : QStringLiteral("unos"));
        QCOMPARE(ui(w).answerEdit()->text(), QString());
        // Info(3) keeps what it showed until the first answer.
        QCOMPARE(infoTexts(w), QStringList({"1", "2", "1", ""}));
        // One random draw for each record of the pass. A cancelled or refused start makes no draw,
        // which the other branch checks.
        QCOMPARE(h.random.drawn(), 2);
    } else {
        // No pass: the caption, the boxes and the pass state stay.
        QCOMPARE(w.windowTitle(), QStringLiteral("Edit Mode..."));
        QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("unos"));
        QCOMPARE(ui(w).answerEdit()->text(), QStringLiteral("one"));
        // The session is asked as well as the window, since an unchanged caption alone would not
        // show that no pass was set up.
        QVERIFY(!h.session().hasPass());
        QCOMPARE(h.session().passSize(), 0);
        QCOMPARE(h.random.drawn(), 0);
        QCOMPARE(h.doc().count(), records);
    }
}

// The quiz action is already ticked at start-up, so triggering it is no change of mode. The text
// typed beforehand would be stored or wiped if the switch steps ran after all, which makes it a
// marker for them.
void TestQuizMode::startWhileTickedStoresNothing() {
    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    QVERIFY(ui(w).action(objectName::quizAction)->isChecked());

    h.typeInto(ui(w).answerEdit(), QStringLiteral("hola"));
    // The question about a new quiz still comes although the action is ticked; Cancel then leaves
    // the window as it was.
    expectStart(h, false, MsgResult::Cancel);
    h.trigger(ui(w).action(objectName::quizAction));
    QVERIFY(h.boxes.done());

    // The mode switch is skipped entirely: nothing stored, nothing hidden.
    QCOMPARE(h.doc().pair(0).answer, QString());
    QVERIFY(!h.doc().isModified());
    QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW"));
    QCOMPARE(ui(w).answerEdit()->text(), QStringLiteral("hola"));
    QCOMPARE(w.windowTitle(), MainCaption);
    QCOMPARE(visibleButtons(w), StartUpButtons);
    QVERIFY(ui(w).action(objectName::quizAction)->isChecked());
    QVERIFY(!ui(w).action(objectName::reverseQuizAction)->isChecked());
    QVERIFY(!ui(w).action(objectName::editModeAction)->isChecked());
    QVERIFY(ui(w).answerEdit()->hasFocus());
}

void TestQuizMode::restartMidPassBeginsAFreshPass() {
    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    h.fillBank(numberedPairs(3));
    // Pass one: record 1 is missed, so one answer with one wrong gives 0%. That miss has to be
    // gone after the restart.
    startPass(h, {1, 2, 3});
    expectIncorrect(h, QStringLiteral("a1"));
    reply(h, QStringLiteral("x"));
    QCOMPARE(ui(w).scoreLabel()->text(), QStringLiteral("1 wrong: 0%"));

    // Already ticked: straight to the question, and the miss is forgotten.
    startPass(h, {3, 1, 2});
    QCOMPARE(w.windowTitle(), QStringLiteral("Quiz Time! [NEW]"));
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("q3"));
    // Position, size and record belong to the new pass already, while the score is still the old
    // one. It is replaced by the first reply and not by the start.
    QCOMPARE(infoTexts(w), QStringList({"1", "3", "3", "1 wrong: 0%"}));

    reply(h, QStringLiteral("a3"));
    // The proof that counting began anew: with the earlier miss still in the count, this would
    // read "1 wrong: 50%".
    QCOMPARE(ui(w).scoreLabel()->text(), QStringLiteral("0 wrong: 100%"));
    reply(h, QStringLiteral("a1"));
    // No misses in the new pass, so its last reply brings the congratulations and no redo pass,
    // which a miss left over from the old pass would have caused.
    h.boxes.expectNotice(Congratulations);
    reply(h, QStringLiteral("a2"));
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    QCOMPARE(w.windowTitle(), QStringLiteral("Edit Mode..."));
}

void TestQuizMode::switchDirectionMidPass_data() {
    QTest::addColumn<bool>("fromReverse");
    QTest::newRow("quiz to reverse quiz") << false;
    QTest::newRow("reverse quiz to quiz") << true;
}

void TestQuizMode::switchDirectionMidPass() {
    QFETCH(bool, fromReverse);
    // Gives the text a direction shows as its prompt: side(false, 2) is "q2" and side(true, 2) is
    // "a2". The right reply is the other side, hence side(!reverse, record).
    const auto side = [&](bool reverse, int record) {
        return (reverse ? QStringLiteral("a%1") : QStringLiteral("q%1")).arg(record);
    };

    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    h.fillBank(numberedPairs(3));
    startPass(h, {1, 2, 3}, fromReverse);
    const QString caption = w.windowTitle();
    reply(h, side(!fromReverse, 1));
    QCOMPARE(ui(w).questionEdit()->text(), side(fromReverse, 2));

    // Cancel refuses only the fresh pass. The change of direction has taken place by then and
    // stays, as the ticks below show.
    expectStart(h, !fromReverse, MsgResult::Cancel);
    h.trigger(fromReverse ? ui(w).action(objectName::quizAction)
                          : ui(w).action(objectName::reverseQuizAction));
    QVERIFY(h.boxes.done());
    QCOMPARE(ui(w).action(objectName::reverseQuizAction)->isChecked(), !fromReverse);
    QCOMPARE(ui(w).action(objectName::quizAction)->isChecked(), fromReverse);
    QVERIFY(!ui(w).action(objectName::editModeAction)->isChecked());
    QCOMPARE(w.windowTitle(), caption);
    // The prompt is not redrawn for the new direction. Starting from a quiz, the box still reads
    // "q2" although the window now judges as a reverse quiz.
    QCOMPARE(ui(w).questionEdit()->text(), side(fromReverse, 2));
    QCOMPARE(infoTexts(w), QStringList({"2", "3", "2", "0 wrong: 100%"}));
    QVERIFY(ui(w).answerEdit()->hasFocus());

    // The pass goes on in the new direction, from the record on screen.
    reply(h, side(fromReverse, 2));
    QCOMPARE(ui(w).scoreLabel()->text(), QStringLiteral("0 wrong: 100%"));
    QCOMPARE(ui(w).questionEdit()->text(), side(!fromReverse, 3));
    // From a quiz to a reverse quiz, "a3" is the prompt and "q3" the right reply, so typing "a3"
    // back is wrong. It is the last question, so the review notice follows the correction, and
    // both are queued in that order.
    expectIncorrect(h, side(fromReverse, 3));
    h.boxes.expectNotice(Reviewing);
    reply(h, side(!fromReverse, 3));
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    QCOMPARE(w.windowTitle(), QStringLiteral("Redo Missed Questions!"));
    QCOMPARE(ui(w).questionEdit()->text(), side(!fromReverse, 3));
}

void TestQuizMode::leavingForEditModeKeepsThePass() {
    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    h.fillBank(numberedPairs(3));
    // Record 2 is asked first and missed, which leaves the pass at position 1, counted from 0,
    // with record 3 on screen when edit mode is entered.
    startPass(h, {2, 3, 1});
    expectIncorrect(h, QStringLiteral("a2"));
    reply(h, QStringLiteral("x"));

    h.trigger(ui(w).action(objectName::editModeAction));
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("q3"));
    expectStart(h, false, MsgResult::Cancel);
    h.trigger(ui(w).action(objectName::quizAction));
    QVERIFY(h.boxes.done());
    // Edit mode and the cancelled start have left position, size and misses alone, so the pass can
    // go on where it stopped.
    QCOMPARE(h.session().position(), 1);
    QCOMPARE(h.session().passSize(), 3);
    QCOMPARE(int(h.session().misses().size()), 1);
    // After a switch from edit mode the answer of the edited record is still
    // in the box, and a press judges it against that same record.
    QCOMPARE(ui(w).answerEdit()->text(), QStringLiteral("a3"));
    // A press without typing: "a3" is already in the box and counts as right. Two answers with one
    // wrong give 50%, and record 1 comes up as question 3 of 3.
    h.clickNext();
    QCOMPARE(infoTexts(w), QStringList({"3", "3", "1", "1 wrong: 50%"}));
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("q1"));
    // Still the three draws of the first start, so the pass was continued and not drawn again.
    QCOMPARE(h.random.drawn(), 3);
}

// ---------------------------------------------------------------------------
// Judging and the score

void TestQuizMode::judging_data() {
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed"); // "\n" is a press of Enter
    QTest::addColumn<bool>("spanish");
    QTest::addColumn<bool>("right");

    const QString nino = QString::fromUtf8("niño");
    const QString que = QString::fromUtf8("¿Qué?");
    QTest::newRow("same text") << "casa"
                               << "casa"
                               << "casa" << true << true;
    QTest::newRow("capital letter") << "casa"
                                    << "casa"
                                    << "Casa" << true << false;
    QTest::newRow("trailing space") << "casa"
                                    << "casa"
                                    << "casa " << true << false;
    QTest::newRow("leading space") << "casa"
                                   << "casa"
                                   << " casa" << true << false;
    // A reply is compared with its line breaks, so an Enter at the end makes "casa" a different
    // text.
    QTest::newRow("Enter after the reply") << "casa"
                                           << "casa"
                                           << "casa\n"
                                           << true << false;
    // The box holds a typed Enter as CR LF. This row matches as it stands; the next two need a
    // lone LF or CR in the record to count as the same break.
    QTest::newRow("same line break") << "casa"
                                     << "ca\r\nsa"
                                     << "ca\nsa" << true << true;
    // A file from elsewhere may break the line with a lone LF or CR.
    QTest::newRow("stored with a lone line feed") << "casa"
                                                  << "ca\nsa"
                                                  << "ca\nsa" << true << true;
    QTest::newRow("stored with a lone carriage return") << "casa"
                                                        << "ca\rsa"
                                                        << "ca\nsa" << true << true;
    QTest::newRow("line break left out") << "casa"
                                         << "ca\r\nsa"
                                         << "casa" << true << false;
    QTest::newRow("empty reply") << "casa"
                                 << "casa"
                                 << "" << true << false;
    // With the Spanish option on, the apostrophe turns the letter before it into its accented
    // form, so "nin'o" is judged as "niño". The box itself still shows the apostrophe before the
    // press, so the conversion belongs to the judging and not to the typing.
    QTest::newRow("accent typed with apostrophe") << "child" << nino << "nin'o" << true << true;
    QTest::newRow("apostrophe without Spanish") << "child" << nino << "nin'o" << false << false;
    QTest::newRow("apostrophe kept without Spanish") << "child"
                                                     << "nin'o"
                                                     << "nin'o" << false << true;
    QTest::newRow("inverted question mark") << "what?" << que << "??Que'?" << true << true;
    // A blank record is a question like any other here: an empty reply to it is right and is
    // rewarded with the ramp.
    QTest::newRow("blank record, empty reply") << ""
                                               << ""
                                               << "" << true << true;
    QTest::newRow("blank record, some reply") << ""
                                              << ""
                                              << "x" << true << false;
}

void TestQuizMode::judging() {
    QFETCH(QString, question);
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, spanish);
    QFETCH(bool, right);

    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    h.settings.setSpanish(spanish);
    // Record 1 is asked first; record 2 keeps record 1 from being the
    // trailing blank record when it is blank.
    h.fillBank({{question, stored}, {QStringLiteral("otra"), QStringLiteral("other")}});
    startPass(h, {1, 2});
    QCOMPARE(ui(w).questionEdit()->text(), question);

    h.typeInto(ui(w).answerEdit(), QString());
    // "casa\n" splits into "casa" and an empty part, so the reply is typed, Enter is pressed and
    // nothing follows. An empty reply splits into one empty part, and no key is pressed at all.
    const QStringList lines = typed.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(ui(w).answerEdit(), Qt::Key_Return);
        QTest::keyClicks(ui(w).answerEdit(), lines[i]);
    }
    // Enter only breaks the line: the button has no keyboard default.
    QCOMPARE(ui(w).answerEdit()->text(),
             QString(typed).replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
    // Still on the first question after all the keys, so an Enter in the reply has not submitted
    // it.
    QCOMPARE(h.session().position(), 0);

    // Only a wrong reply opens a box, and it names the stored answer with its own line breaks. For
    // a right reply nothing is queued.
    if (!right)
        expectIncorrect(h, stored);
    h.clickNext();
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    // The harness's own pacing only counts. A right reply plays the whole ramp of 86 steps, a
    // wrong one none.
    QCOMPARE(h.pacing.pauses, right ? 86 : 0);
    QCOMPARE(ui(w).scoreLabel()->text(),
             right ? QStringLiteral("0 wrong: 100%") : QStringLiteral("1 wrong: 0%"));
    QCOMPARE(int(h.session().misses().size()), right ? 0 : 1);
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("otra"));
    QCOMPARE(ui(w).answerEdit()->text(), QString());
    QVERIFY(ui(w).answerEdit()->hasFocus());
}

// The percentage is the share of right answers among those given so far, with up to 15 significant
// digits and no trailing zeros: 2 right of 3 give 66.6666666666667, 1 of 7 gives 14.2857142857143,
// 1 of 2 gives plain 50.
void TestQuizMode::score_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("answers"); // R right, W wrong, in the order asked
    QTest::addColumn<QString>("info3");

    // Fewer answers than records: the score shown with the next question.
    QTest::newRow("3 answered, 1 wrong") << "C" << 4 << "RWR"
                                         << "1 wrong: 66.6666666666667%";
    QTest::newRow("2 answered, 1 wrong") << "C" << 3 << "RW"
                                         << "1 wrong: 50%";
    QTest::newRow("7 answered, 6 wrong") << "C" << 8 << "WWWRWWW"
                                         << "6 wrong: 14.2857142857143%";
    QTest::newRow("4 answered, none wrong") << "C" << 5 << "RRRR"
                                            << "0 wrong: 100%";
    QTest::newRow("1 answered, wrong") << "C" << 2 << "W"
                                       << "1 wrong: 0%";
    // As many answers as records: the result of the finished pass.
    QTest::newRow("pass of 3, 1 wrong") << "C" << 3 << "RWR"
                                        << "1 wrong: 66.6666666666667%";
    QTest::newRow("pass of 7, 6 wrong") << "C" << 7 << "WWRWWWW"
                                        << "6 wrong: 14.2857142857143%";
    QTest::newRow("pass of 2, both wrong") << "C" << 2 << "WW"
                                           << "2 wrong: 0%";
    // The text stops after the colon, with neither number nor percent sign, unlike the 0% shown
    // for one wrong answer in a longer pass.
    QTest::newRow("pass of 1, wrong: no score") << "C" << 1 << "W"
                                                << "1 wrong: ";
    // The user's decimal sign.
    QTest::newRow("comma, 3 answered") << "de_DE" << 4 << "RWR"
                                       << "1 wrong: 66,6666666666667%";
    QTest::newRow("comma, pass of 7") << "de_DE" << 7 << "WWRWWWW"
                                      << "6 wrong: 14,2857142857143%";
    QTest::newRow("comma, whole number") << "de_DE" << 3 << "RW"
                                         << "1 wrong: 50%";
}

void TestQuizMode::score() {
    QFETCH(QString, locale);
    QFETCH(int, records);
    QFETCH(QString, answers);
    QFETCH(QString, info3);
    // Declared before the harness, so the window is built, used and destroyed under this locale
    // before the old one returns. The braces matter: with round brackets the line would declare a
    // function.
    const DefaultLocale inForce{QLocale(locale)};

    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    auto pairs = numberedPairs(records);
    // A bank of a single record would be refused, so the blank one is needed to get past the check
    // although it is not asked.
    if (records == 1) // a pass of one: one pair and the trailing blank record
        pairs.append({QString(), QString()});
    h.fillBank(pairs);
    // Records are asked in bank order, so the reply at index i belongs to record i + 1 and its
    // right text is "a" with that number.
    QList<int> order;
    for (int i = 1; i <= records; ++i)
        order.append(i);
    startPass(h, order);

    // As many letters as records means that the last reply also ends the pass; with fewer, the
    // next question is on screen afterwards.
    const bool passEnds = answers.size() == records;
    int wrong = 0;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        const QString answer = QStringLiteral("a%1").arg(i + 1);
        const bool last = i + 1 == answers.size();
        if (answers[i] == QLatin1Char('W')) {
            ++wrong;
            // Queued before the review notice, since the correction of the last reply comes first
            // and the notice for the whole pass after it.
            expectIncorrect(h, answer);
        }
        // This holds because each row that ends its pass has at least one W. A full row of R would
        // bring the congratulations and edit mode instead, and the checks below would not fit it.
        if (last && passEnds)
            h.boxes.expectNotice(Reviewing);
        reply(h, answers[i] == QLatin1Char('W') ? QStringLiteral("x") : answer);
    }
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    QCOMPARE(ui(w).scoreLabel()->text(), info3);
    // The long decimals are the widest texts the label has to hold, so the row's text is also
    // checked against the label's room.
    QVERIFY2(wholeTextShows(ui(w).scoreLabel()), qPrintable(info3));

    if (passEnds) {
        // The redo pass is on screen; Info(3) still shows the finished pass.
        QCOMPARE(w.windowTitle(), QStringLiteral("Redo Missed Questions!"));
        QCOMPARE(ui(w).positionLabel()->text(), QStringLiteral("1"));
        // The redo pass consists of the misses, so its size is the number of wrong replies. Its
        // own list of misses starts empty, as checked below.
        QCOMPARE(ui(w).passSizeLabel()->text(), QString::number(wrong));
        QCOMPARE(int(h.session().misses().size()), 0);
    } else {
        // With three answers to four records the next question is number 4, and because of the
        // order 1, 2, 3 it is also record 4.
        const QString next = QString::number(answers.size() + 1);
        QCOMPARE(w.windowTitle(), QStringLiteral("Quiz Time! [NEW]"));
        QCOMPARE(infoTexts(w), QStringList({next, QString::number(records), next, info3}));
        QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("q") + next);
        QCOMPARE(int(h.session().misses().size()), wrong);
    }
}

void TestQuizMode::pressWithNoQuizUnderWay_data() {
    QTest::addColumn<QString>("before"); // what ended or never began a pass
    QTest::addColumn<QString>("typed");
    // Apart from "start-up" and "recent", these are the object names by which the test looks up
    // the action to trigger.
    for (const char* before : {"start-up", "mnuFileNew", "mnuFileOpen", "mnuFileClose", "recent"}) {
        QTest::addRow("%s, empty reply", before) << QString::fromLatin1(before) << QString();
        QTest::addRow("%s, a reply", before) << QString::fromLatin1(before) << "hola";
    }
}

void TestQuizMode::pressWithNoQuizUnderWay() {
    QFETCH(QString, before);
    QFETCH(QString, typed);

    MainWindowHarness h;
    h.presetSetting(QStringLiteral("NotesOn"), QStringLiteral("False"));
    // The environment variable has to name the folder that holds example.qz. The same file serves
    // the Open dialog and, through the File1 setting, the first entry of the recent files;
    // settings are preset before the window starts.
    const QString three = qEnvironmentVariable("VOCARIUM_TEST_DATA") + "/example.qz";
    h.presetSetting(QStringLiteral("File1"), three);
    QVERIFY(h.start());
    MainWindow& w = h.w();
    if (before != QLatin1String("start-up")) {
        // A pass of ten, one answered, then the command.
        h.fillBank(numberedPairs(10));
        // Record 9 is asked first, so "a9" is right. The command below then interrupts a pass that
        // has a position, a score and a played ramp to lose.
        startPass(h, {9, 10, 8, 7, 6, 5, 4, 3, 2, 1});
        reply(h, QStringLiteral("a9"));
        QCOMPARE(h.session().position(), 1);
        // Only the Open command asks for a file. The recent entry brings its own path, so a dialog
        // queued for it would be left over.
        if (before == QLatin1String("mnuFileOpen"))
            h.dialogs.expectOpen(three);
        if (before == QLatin1String("recent"))
            ui(w).recentAction(0)->trigger();
        else
            w.findChild<QAction*>(before)->trigger();
        QVERIFY((w.mode() == MainWindow::Mode::Edit));
        // The command has dropped the pass, unlike a plain change to edit mode, which keeps it.
        QCOMPARE(h.session().passSize(), 0);
        // Back to quiz mode without a new pass.
        expectStart(h, false, MsgResult::Cancel);
        h.trigger(ui(w).action(objectName::quizAction));
    }
    // Taken as a starting value because the right reply above has already played a ramp, except in
    // the start-up rows.
    const int pausesBefore = h.pacing.pauses;
    const QString prompt = ui(w).questionEdit()->text();
    const QString left = ui(w).answerEdit()->text(); // what edit mode left in the box

    // No question is on screen: nothing is judged, nothing congratulated.
    reply(h, typed);
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    QCOMPARE(h.pacing.pauses, pausesBefore);
    QVERIFY(!(w.mode() == MainWindow::Mode::Edit));
    QVERIFY(ui(w).action(objectName::quizAction)->isChecked());
    QCOMPARE(ui(w).questionEdit()->text(), prompt);
    // The typed text lands in front of what was left in the box, and the press neither clears nor
    // judges it.
    QCOMPARE(ui(w).answerEdit()->text(), typed + left);
    QVERIFY(ui(w).answerEdit()->hasFocus());
    // Position, size and score are blank, the score of the interrupted pass included. Only the
    // record number is shown.
    QCOMPARE(infoTexts(w), QStringList({"", "", "1", ""}));
    QVERIFY(!h.session().hasPass());
    QCOMPARE(int(h.session().misses().size()), 0);
}

// ---------------------------------------------------------------------------
// Passes

void TestQuizMode::passOfThreeWithSecondWrong() {
    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    h.fillBank(numberedPairs(3));
    // The score after each reply: 1 of 1 right is 100%, 1 of 2 is 50%, 2 of 3 is
    // 66.6666666666667%.
    startPass(h, {1, 2, 3});
    QCOMPARE(infoTexts(w), QStringList({"1", "3", "1", ""}));

    reply(h, QStringLiteral("a1"));
    QCOMPARE(infoTexts(w), QStringList({"2", "3", "2", "0 wrong: 100%"}));
    expectIncorrect(h, QStringLiteral("a2"));
    reply(h, QStringLiteral("a3"));
    QCOMPARE(infoTexts(w), QStringList({"3", "3", "3", "1 wrong: 50%"}));
    QCOMPARE(w.windowTitle(), QStringLiteral("Quiz Time! [NEW]"));

    h.boxes.expectNotice(Reviewing);
    reply(h, QStringLiteral("a3"));
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    // Question 1 of 1, which is record 2: the three position labels belong to the redo pass, while
    // the score is that of the pass just finished.
    QCOMPARE(infoTexts(w), QStringList({"1", "1", "2", "1 wrong: 66.6666666666667%"}));
    QVERIFY(wholeTextShows(ui(w).scoreLabel()));
    QCOMPARE(w.windowTitle(), QStringLiteral("Redo Missed Questions!"));
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("q2"));
    QCOMPARE(ui(w).answerEdit()->text(), QString());
    QVERIFY(ui(w).answerEdit()->hasFocus());

    // The only miss is now answered, so no further redo pass is due, and the window goes back to
    // edit mode at the first record.
    h.boxes.expectNotice(Congratulations);
    reply(h, QStringLiteral("a2"));
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    QCOMPARE(w.windowTitle(), QStringLiteral("Edit Mode..."));
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("q1"));
    QCOMPARE(ui(w).answerEdit()->text(), QStringLiteral("a1"));
    QCOMPARE(ui(w).recordLabel()->text(), QStringLiteral("1"));
    QVERIFY(ui(w).menu(objectName::editMenu)->menuAction()->isEnabled());
    QVERIFY(ui(w).answerEdit()->hasFocus());

    // A new quiz shows the old result until its first answer.
    startPass(h, {2, 1, 3});
    QVERIFY(ui(w).scoreLabel()->isVisible());
    // The 66.6666666666667% comes from the first pass. The redo pass ended with a right reply but
    // did not leave its own result in the label.
    QCOMPARE(infoTexts(w), QStringList({"1", "3", "2", "1 wrong: 66.6666666666667%"}));
    reply(h, QStringLiteral("a2"));
    QCOMPARE(ui(w).scoreLabel()->text(), QStringLiteral("0 wrong: 100%"));
}

void TestQuizMode::redoPassesAskTheMissesInOrder() {
    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    h.fillBank(numberedPairs(4));
    // Neither bank order nor its reverse, so a redo pass sorted by record number or asked
    // backwards would be noticed.
    startPass(h, {3, 1, 4, 2});

    // Pass 1: 3 wrong, 1 right, 4 wrong, 2 wrong.
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("q3"));
    expectIncorrect(h, QStringLiteral("a3"));
    reply(h, QStringLiteral("x"));
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("q1"));
    reply(h, QStringLiteral("a1"));
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("q4"));
    expectIncorrect(h, QStringLiteral("a4"));
    reply(h, QStringLiteral("x"));
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("q2"));
    expectIncorrect(h, QStringLiteral("a2"));
    h.boxes.expectNotice(Reviewing);
    reply(h, QStringLiteral("x"));
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    // One right of four is 25%. The redo pass has three questions and begins with record 3, the
    // first one missed.
    QCOMPARE(infoTexts(w), QStringList({"1", "3", "3", "3 wrong: 25%"}));
    QCOMPARE(w.windowTitle(), QStringLiteral("Redo Missed Questions!"));

    // Pass 2 asks 3, 4, 2 as they were missed; 4 is missed again.
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("q3"));
    reply(h, QStringLiteral("a3"));
    // The score counts within the redo pass alone: its first right reply gives 100%, whatever the
    // first pass was like.
    QCOMPARE(infoTexts(w), QStringList({"2", "3", "4", "0 wrong: 100%"}));
    expectIncorrect(h, QStringLiteral("a4"));
    reply(h, QStringLiteral("a2"));
    QCOMPARE(infoTexts(w), QStringList({"3", "3", "2", "1 wrong: 50%"}));
    h.boxes.expectNotice(Reviewing);
    reply(h, QStringLiteral("a2"));
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    // Only record 4 was missed in pass 2, so pass 3 has one question. Records 3 and 2 have been
    // answered and do not return.
    QCOMPARE(infoTexts(w), QStringList({"1", "1", "4", "1 wrong: 66.6666666666667%"}));
    QCOMPARE(w.windowTitle(), QStringLiteral("Redo Missed Questions!"));
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("q4"));

    h.boxes.expectNotice(Congratulations);
    reply(h, QStringLiteral("a4"));
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    QCOMPARE(w.windowTitle(), QStringLiteral("Edit Mode..."));
    // The document counts from 0, so this is the first record, the one the label shows as "1".
    QCOMPARE(h.doc().current(), 0);
    // Four draws for the four records of the first pass. The redo passes take their order from the
    // misses and draw nothing.
    QCOMPARE(h.random.drawn(), 4);
}

void TestQuizMode::reverseQuizAsksTheAnswers() {
    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    h.fillBank({{QStringLiteral("uno"), QStringLiteral("one")},
                {QStringLiteral("dos"), QStringLiteral("two")}});
    // Record 2 comes first, so the prompt is its answer "two" and the expected reply its question
    // "dos".
    startPass(h, {2, 1}, true);
    QCOMPARE(w.windowTitle(), QStringLiteral("Reverse Quiz Time! [NEW]"));
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("two"));
    QVERIFY(ui(w).questionEdit()->isReadOnly());

    // The answer side is the prompt: typing it back is wrong.
    expectIncorrect(h, QStringLiteral("dos"));
    reply(h, QStringLiteral("two"));
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("one"));
    h.boxes.expectNotice(Reviewing);
    reply(h, QStringLiteral("uno"));
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    QCOMPARE(w.windowTitle(), QStringLiteral("Redo Missed Questions!"));
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("two"));
    QCOMPARE(ui(w).scoreLabel()->text(), QStringLiteral("1 wrong: 50%"));

    h.boxes.expectNotice(Congratulations);
    reply(h, QStringLiteral("dos"));
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    // Edit mode shows the record the right way round again.
    QVERIFY(!(h.w().mode() == MainWindow::Mode::ReverseQuiz));
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("uno"));
    QCOMPARE(ui(w).answerEdit()->text(), QStringLiteral("one"));
    QVERIFY(!ui(w).action(objectName::reverseQuizAction)->isChecked());
}

// ---------------------------------------------------------------------------
// The colour ramp

void TestQuizMode::rampShowsCaptionAndColours_data() {
    QTest::addColumn<bool>("spanish");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Spanish on") << true << "Correcto!";
    QTest::newRow("Spanish off") << false << "Correct!";
}

void TestQuizMode::rampShowsCaptionAndColours() {
    QFETCH(bool, spanish);
    QFETCH(QString, caption);

    RampProbe probe;
    MainWindowHarness h;
    QVERIFY(startWithProbe(h, probe));
    MainWindow& w = h.w();
    h.settings.setSpanish(spanish);
    h.fillBank(numberedPairs(3));
    startPass(h, {1, 2, 3});
    // Taken before the ramp, to compare with what the button shows after it.
    const QImage picture = comparable(ui(w).nextButton()->picture());
    QCOMPARE(picture.size(), QSize(300, 100));
    QCOMPARE(ui(w).nextButton()->backColor(), DarkRed);
    QCOMPARE(ui(w).nextButton()->text(), QStringLiteral("Next Question"));
    // What the user copied elsewhere, a picture among it.
    QImage copiedPicture(4, 4, QImage::Format_ARGB32);
    copiedPicture.fill(Qt::green);
    auto* copied = new QMimeData;
    copied->setText(QStringLiteral("copiado"));
    copied->setHtml(QStringLiteral("<b>copiado</b>"));
    copied->setImageData(copiedPicture);
    // The clipboard takes ownership of the data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(copied);

    reply(h, QStringLiteral("a1"));
    // The colours move by 3 per step from 255 down to 0, which makes 255 / 3 = 85 changes and,
    // with the first colour, 86 steps.
    QCOMPARE(probe.steps.size(), 86);
    for (int k = 0; k < 86; ++k) {
        const RampProbe::Step& step = probe.steps[k];
        QCOMPARE(step.caption, caption);
        // Red and green fall while blue rises: step 0 is (255, 255, 0), step 1 is (252, 252, 3)
        // and step 85 is (0, 0, 255).
        QCOMPARE(step.back, QColor(255 - 3 * k, 255 - 3 * k, 3 * k));
        // The colour on screen is that of the same step, so each step is painted before the
        // program waits.
        QCOMPARE(step.shown, step.back);
        QVERIFY(!step.pictureShown);
        QVERIFY(step.playing);
    }
    QStringList alternating;
    // Events run before the wait in each step; the other way round the new colour would appear
    // only after its pause.
    for (int k = 0; k < 86; ++k)
        alternating << QStringLiteral("run") << QStringLiteral("pause");
    QCOMPARE(probe.calls, alternating);
    // 86 pauses of 6 ms make a ramp of about half a second, 516 ms, for the user.
    for (const auto pause : probe.pauses)
        QCOMPARE(static_cast<int>(pause.count()), 6);

    QCOMPARE(ui(w).nextButton()->text(), QStringLiteral("Next Question"));
    QCOMPARE(ui(w).nextButton()->backColor(), Blue);
    QCOMPARE(comparable(ui(w).nextButton()->picture()), picture);
    // The user's clipboard is as it was.
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_ARGB32),
             copiedPicture);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("copiado"));
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->html(), QStringLiteral("<b>copiado</b>"));
    QVERIFY(!w.rampPlaying());

    // The next ramp starts again from yellow and ends on blue.
    reply(h, QStringLiteral("a2"));
    QCOMPARE(probe.steps.size(), 172);
    // Index 86 is the first step of the second ramp. It is yellow although the button was left
    // blue, so the ramp does not go on from the button's present colour.
    QCOMPARE(probe.steps[86].back, QColor(255, 255, 0));
    QCOMPARE(ui(w).nextButton()->backColor(), Blue);
    QCOMPARE(comparable(ui(w).nextButton()->picture()), picture);

    // A wrong reply plays nothing.
    expectIncorrect(h, QStringLiteral("a3"));
    h.boxes.expectNotice(Reviewing);
    reply(h, QStringLiteral("x"));
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    QCOMPARE(probe.steps.size(), 172);
}

// The English interface says "Correcto!" while the Spanish option is on; the
// Spanish interface says it in its own Spanish either way.
void TestQuizMode::rampCaptionInTheInterfacesLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("spanish");
    QTest::addColumn<QString>("caption");
    QTest::newRow("English, Spanish on") << "C" << true << "Correcto!";
    QTest::newRow("English, Spanish off") << "C" << false << "Correct!";
    QTest::newRow("Spanish, Spanish on") << "es_ES" << true << QString::fromUtf8("¡Correcto!");
    QTest::newRow("Spanish, Spanish off") << "es_ES" << false << QString::fromUtf8("¡Correcto!");
}

void TestQuizMode::rampCaptionInTheInterfacesLanguage() {
    QFETCH(QString, locale);
    QFETCH(bool, spanish);
    QFETCH(QString, caption);
    // Lives longer than the harness, so the window is built and destroyed while these translations
    // exist.
    const Translations translations{QLocale(locale)};

    RampProbe probe;
    MainWindowHarness h;
    QVERIFY(startWithProbe(h, probe));
    h.settings.setSpanish(spanish);
    h.fillBank(numberedPairs(2));
    // The start's question, in whichever language it is asked.
    h.boxes.expect(QCoreApplication::translate("vocarium::MainWindow", "Start New Quiz?"),
                   MsgButtons::OKCancel, MsgIcon::None,
                   QCoreApplication::translate("vocarium::MainWindow", "New Quiz"), MsgResult::OK);
    scriptOrder(h, {1, 2});
    // Triggered directly, since the expected box above had to be put together from translated
    // texts.
    h.trigger(ui(h.w()).action(objectName::quizAction));
    reply(h, QStringLiteral("a1"));
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    QCOMPARE(probe.steps.size(), 86);
    for (const RampProbe::Step& step : probe.steps)
        QCOMPARE(step.caption, caption);
}

void TestQuizMode::rampHoldsBackInput() {
    RampProbe probe;
    MainWindowHarness h;
    QVERIFY(startWithProbe(h, probe));
    MainWindow& w = h.w();
    h.fillBank(numberedPairs(3));
    startPass(h, {1, 2, 3});

    // The button in the toolbar that a click would use to leave for edit mode, found through its
    // action because a toolbar makes its own widgets.
    QWidget* editButton = ui(w).toolbar()->widgetForAction(ui(w).toolButton(9));
    QVERIFY(editButton != nullptr);
    QString boxDuringRamp;
    // Acts once, at step 10, well inside the ramp. The capture is by reference, so the text read
    // then is still there for the checks after reply returns.
    probe.duringStep = [&](int step) {
        if (step != 10)
            return;
        // A second press, typing and a toolbar click while the ramp plays.
        QTest::mouseClick(ui(w).nextButton(), Qt::LeftButton);
        QTest::keyClicks(ui(w).answerEdit(), QStringLiteral("zz"));
        QTest::mouseClick(editButton, Qt::LeftButton);
        // Gives input that was merely queued the chance to arrive while the ramp is still playing,
        // before the box is read.
        QCoreApplication::processEvents();
        boxDuringRamp = ui(w).answerEdit()->text();
    };
    reply(h, QStringLiteral("a1"));
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));

    QCOMPARE(probe.steps.size(), 86);
    QCOMPARE(boxDuringRamp, QStringLiteral("a1"));
    QVERIFY(!(w.mode() == MainWindow::Mode::Edit));
    QVERIFY(ui(w).action(objectName::quizAction)->isChecked());
    QCOMPARE(w.windowTitle(), QStringLiteral("Quiz Time! [NEW]"));
    // One question further and not two: the second press did not judge anything.
    QCOMPARE(h.session().position(), 1);
    QCOMPARE(infoTexts(w), QStringList({"2", "3", "2", "0 wrong: 100%"}));
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("q2"));
    // The "zz" is not in the box for the next question either, so the input was discarded and not
    // saved up until the ramp ended.
    QCOMPARE(ui(w).answerEdit()->text(), QString());

    // Input works again once the ramp is over.
    probe.duringStep = nullptr;
    reply(h, QStringLiteral("a2"));
    QCOMPARE(h.session().position(), 2);
    QCOMPARE(probe.steps.size(), 172);
}

void TestQuizMode::rampLeavesTheClipboardAlone_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("picture");
    QTest::newRow("a text and a picture") << "copiado en otro programa" << true;
    QTest::newRow("a text") << "copiado en otro programa" << false;
    QTest::newRow("a picture") << QString() << true;
    QTest::newRow("nothing") << QString() << false;
}

void TestQuizMode::rampLeavesTheClipboardAlone() {
    QFETCH(QString, text);
    QFETCH(bool, picture);

    RampProbe probe;
    MainWindowHarness h;
    QVERIFY(startWithProbe(h, probe));
    MainWindow& w = h.w();
    h.fillBank(numberedPairs(2));
    startPass(h, {1, 2});
    const QImage button = comparable(ui(w).nextButton()->picture());

    // As another program leaves it.
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Clears what an earlier row or test may have left, so that the row with nothing really starts
    // from an empty clipboard.
    clipboard->clear();
    QImage photo(16, 8, QImage::Format_ARGB32);
    photo.fill(QColor(10, 200, 30));
    // For the row with nothing no data object is set at all; an empty one would be a different
    // state from a cleared clipboard.
    if (!text.isEmpty() || picture) {
        auto* copied = new QMimeData;
        if (!text.isEmpty())
            copied->setText(text);
        if (picture)
            copied->setImageData(photo);
        clipboard->setMimeData(copied);
    }
    // Offscreen, an empty clipboard holds no data at all.
    const QMimeData* held = clipboard->mimeData();
    const QStringList formats = held != nullptr ? held->formats() : QStringList();
    // Copies of the contents in each format, to compare by value later even if the same object
    // were altered in place.
    QList<QByteArray> bytes;
    for (const QString& format : formats)
        bytes.append(held->data(format));
    // Set up after the clipboard has been filled, so that it counts only changes made from here
    // on.
    const QSignalSpy changes(clipboard, &QClipboard::dataChanged);

    bool untouchedMidway = false;
    probe.duringStep = [&](int step) {
        // Halfway through the 86 steps. A clipboard borrowed for the ramp and put back at its end
        // would pass the later value checks but not this one.
        if (step == 43)
            untouchedMidway = clipboard->mimeData() == held && changes.isEmpty();
    };
    reply(h, QStringLiteral("a1"));
    QCOMPARE(probe.steps.size(), 86);
    QVERIFY(untouchedMidway);

    QCOMPARE(changes.size(), 0);
    // The very same object, not just equal contents. A mismatch ends the test here, before held is
    // read below, which matters because the clipboard deletes data that has been replaced.
    QCOMPARE(clipboard->mimeData(), held);
    if (held != nullptr) {
        QCOMPARE(held->formats(), formats);
        for (qsizetype k = 0; k < formats.size(); ++k)
            QCOMPARE(held->data(formats[k]), bytes[k]);
    }
    QCOMPARE(clipboard->text(), text);
    // In the rows without a picture the clipboard gives a null image, which stays null through the
    // conversion and equals QImage().
    QCOMPARE(clipboard->image().convertToFormat(QImage::Format_ARGB32), picture ? photo : QImage());
    // And the button has its picture back.
    QCOMPARE(comparable(ui(w).nextButton()->picture()), button);
    QCOMPARE(ui(w).nextButton()->text(), QStringLiteral("Next Question"));
}

void TestQuizMode::rampPictureWhenClipboardLosesIt_data() {
    QTest::addColumn<bool>("withText");
    QTest::newRow("clipboard cleared") << false;
    QTest::newRow("clipboard takes a text") << true;
}

void TestQuizMode::rampPictureWhenClipboardLosesIt() {
    QFETCH(bool, withText);

    RampProbe probe;
    MainWindowHarness h;
    QVERIFY(startWithProbe(h, probe));
    MainWindow& w = h.w();
    h.fillBank(numberedPairs(2));
    startPass(h, {1, 2});
    const QImage picture = comparable(ui(w).nextButton()->picture());
    // Changes the clipboard at step 40, while the button's picture is hidden, by emptying it or by
    // giving it a text.
    probe.duringStep = [&](int step) {
        if (step != 40)
            return;
        // Another program takes the clipboard meanwhile.
        if (withText)
            QGuiApplication::clipboard()->setText(QStringLiteral("otra cosa"));
        else
            QGuiApplication::clipboard()->clear();
    };
    reply(h, QStringLiteral("a1"));
    QCOMPARE(probe.steps.size(), 86);
    QVERIFY(!ui(w).nextButton()->picture().isNull());
    // The same picture as before the ramp, so restoring it does not depend on what the clipboard
    // holds by then.
    QCOMPARE(comparable(ui(w).nextButton()->picture()), picture);
    QCOMPARE(ui(w).nextButton()->text(), QStringLiteral("Next Question"));
    QCOMPARE(ui(w).nextButton()->backColor(), Blue);
}

void TestQuizMode::noRampWhenTurnedOff() {
    MainWindowHarness h;
    // Preset before the start, so the window comes up with the ramp already turned off.
    h.presetSetting(QStringLiteral("ColorRamp"), QStringLiteral("False"));
    QVERIFY(h.start());
    MainWindow& w = h.w();
    QVERIFY(!h.settings.colorRamp());
    h.fillBank(numberedPairs(2));
    startPass(h, {1, 2});
    const QImage picture = comparable(ui(w).nextButton()->picture());
    QGuiApplication::clipboard()->setText(QStringLiteral("guardado"));

    reply(h, QStringLiteral("a1"));
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    // Neither events nor pauses: the ramp is skipped as a whole and not just played without
    // waiting.
    QCOMPARE(h.pacing.eventRuns, 0);
    QCOMPARE(h.pacing.pauses, 0);
    QCOMPARE(ui(w).nextButton()->text(), QStringLiteral("Next Question"));
    QCOMPARE(ui(w).nextButton()->backColor(), DarkRed);
    QCOMPARE(comparable(ui(w).nextButton()->picture()), picture);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("guardado"));
    // The reply is judged and counted as usual; the setting takes away only the show.
    QCOMPARE(ui(w).scoreLabel()->text(), QStringLiteral("0 wrong: 100%"));
}

// Supplies main with the application object the widgets need. The include below is required
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestQuizMode)
#include "tst_quizmode.moc"
