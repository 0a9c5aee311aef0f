// Replies that teach, as the user meets them in the main window: the wrong
// reply's box with the reply compared beneath the old text, a reply forgiven by
// the chosen checking going on as a right one with its slips in a note, and
// the hint.

#include "support/QuizSteps.h"

#include <QMenu>

using namespace vocarium;
using namespace vocarium::testing;

namespace {

// Starts a quiz of the given pairs, asked in their order, under a checking.
void quizOf(MainWindowHarness& h, const QList<std::pair<QString, QString>>& pairs,
            Checking checking) {
    h.settings.setChecking(checking);
    h.fillBank(pairs);
    QList<int> order;
    for (int i = 1; i <= pairs.size(); ++i)
        order.append(i);
    startPass(h, order);
}

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace

class TestAnswers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void wrongReplyBoxKeepsItsTextAndShowsTheComparison_data();
    void wrongReplyBoxKeepsItsTextAndShowsTheComparison();
    void forgivenReplyGoesOnWithANote();
    void noteGoesAtTheNextKey();
    void noteOfTheNextForgivenReplyStays();
    void hint();
    void hintsAtHalfMakeAMiss();
    void hintIsOffOutsideAQuestion();
};

// Under every checking the box's text, title, icon and button are what they
// always were; the comparison comes beneath, as rich and as plain text.
void TestAnswers::wrongReplyBoxKeepsItsTextAndShowsTheComparison_data() {
    QTest::addColumn<int>("checking");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("named"); // a slip the plain text names
    QTest::addColumn<QString>("html");  // a piece of the rich text

    // The Spanish conversion is on: "n'" would type ñ, so these replies are
    // typed without it.
    QTest::newRow("an ñ typed as n")
        << int(Checking::Exact) << u8("niño") << "nino" << u8("ñ, not n") << u8("ñ");
    QTest::newRow("an accent left out") << int(Checking::Exact) << u8("archipiélago")
                                        << "archipielago" << u8("é, not e") << u8("é");
    QTest::newRow("a capital, exact") << int(Checking::Exact) << "Madrid"
                                      << "madrid"
                                      << "M, not m"
                                      << "M";
    // A "<" in the answer is a letter, never markup.
    QTest::newRow("markup in the answer") << int(Checking::Exact) << "<b>bold</b>"
                                          << "<b>bol</b>"
                                          << "other letters"
                                          << "&lt;b&gt;";
    // Forgiving marks still wants the accents.
    QTest::newRow("accent under forgiving marks")
        << int(Checking::ForgiveMarks) << u8("está") << "esta" << u8("á, not a") << u8("á");
}

void TestAnswers::wrongReplyBoxKeepsItsTextAndShowsTheComparison() {
    QFETCH(int, checking);
    QFETCH(QString, answer);
    QFETCH(QString, typed);
    QFETCH(QString, named);
    QFETCH(QString, html);

    MainWindowHarness h;
    h.settings.setSpanish(false);
    QVERIFY(h.start());
    quizOf(h, {{QStringLiteral("q1"), answer}, {QStringLiteral("q2"), QStringLiteral("a2")}},
           Checking(checking));
    expectIncorrect(h, answer);
    reply(h, typed);
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));

    const MessageRequest& box = h.boxes.shown().constLast();
    QVERIFY2(box.comparisonText.contains(named), qPrintable(box.comparisonText));
    // The reply is there to read, its slips bracketed.
    QVERIFY2(QString(box.comparisonText).remove(u'[').remove(u']').contains(typed),
             qPrintable(box.comparisonText));
    QVERIFY2(box.comparisonHtml.contains(html), qPrintable(box.comparisonHtml));
    QVERIFY(!box.comparisonHtml.contains(QStringLiteral("<b>bold")));
    // Asked again in the redo pass, as any miss.
    QVERIFY(h.session().isRedoPass() || h.session().position() == 1);
    QVERIFY(!ui(h.w()).slipNote()->isVisible());
}

// Forgiving accents, "nino" for "niño" is right: no box, the ramp, no redo
// pass, and the slip in a note under the answer box that takes no focus.
void TestAnswers::forgivenReplyGoesOnWithANote() {
    MainWindowHarness h;
    h.settings.setSpanish(false);
    QVERIFY(h.start());
    MainWindow& w = h.w();
    quizOf(h, {{QStringLiteral("q1"), u8("niño")}, {QStringLiteral("q2"), QStringLiteral("a2")}},
           Checking::ForgiveAccents);
    const int pausesBefore = h.pacing.pauses;

    reply(h, QStringLiteral("nino"));
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    QVERIFY2(h.pacing.pauses > pausesBefore, "the ramp did not play");
    QCOMPARE(ui(w).scoreLabel()->text(), QStringLiteral("0 wrong: 100%"));
    QLabel* note = ui(w).slipNote();
    QVERIFY(note->isVisible());
    QVERIFY2(note->text().contains(u8("ñ, not n")), qPrintable(note->text()));
    QVERIFY2(note->accessibleDescription().contains(u8("ñ, not n")),
             qPrintable(note->accessibleDescription()));
    QCOMPARE(note->focusPolicy(), Qt::NoFocus);
    QVERIFY(ui(w).answerEdit()->hasFocus());
    // Beneath the answer box, over the space below it, inside the face.
    QCOMPARE(note->geometry().left(), ui(w).answerEdit()->geometry().left());
    QVERIFY(note->geometry().top() > ui(w).answerEdit()->geometry().bottom());
    QVERIFY(note->parentWidget()->rect().contains(note->geometry()));

    // The pass ends without a redo: the forgiven reply was no miss.
    h.boxes.expectNotice(Congratulations);
    reply(h, QStringLiteral("a2"));
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    QVERIFY(!h.session().hasPass() || !h.session().isRedoPass());
}

void TestAnswers::noteGoesAtTheNextKey() {
    MainWindowHarness h;
    h.settings.setSpanish(false);
    QVERIFY(h.start());
    MainWindow& w = h.w();
    quizOf(h,
           {{QStringLiteral("q1"), QStringLiteral("Madrid")},
            {QStringLiteral("q2"), QStringLiteral("a2")}},
           Checking::ForgiveMarks);
    reply(h, QStringLiteral("madrid"));
    QVERIFY(ui(w).slipNote()->isVisible());
    QTest::keyClick(ui(w).answerEdit(), Qt::Key_A);
    QVERIFY(QTest::qWaitFor([&] { return !ui(w).slipNote()->isVisible(); }, 1000));
    // The key reached the box as typing.
    QCOMPARE(ui(w).answerEdit()->text(), QStringLiteral("a"));
}

// The press that answers ends the old note before the new one comes, so a
// second forgiven reply keeps its own note once the events have run.
void TestAnswers::noteOfTheNextForgivenReplyStays() {
    MainWindowHarness h;
    h.settings.setSpanish(false);
    QVERIFY(h.start());
    MainWindow& w = h.w();
    quizOf(h,
           {{QStringLiteral("q1"), QStringLiteral("Madrid")},
            {QStringLiteral("q2"), QStringLiteral("Roma")},
            {QStringLiteral("q3"), QStringLiteral("a3")}},
           Checking::ForgiveMarks);
    reply(h, QStringLiteral("madrid"));
    QCoreApplication::processEvents();
    QVERIFY(ui(w).slipNote()->isVisible());
    reply(h, QStringLiteral("roma"));
    QCoreApplication::processEvents();
    QVERIFY(ui(w).slipNote()->isVisible());
    QVERIFY2(ui(w).slipNote()->text().contains(QStringLiteral("R, not r")),
             qPrintable(ui(w).slipNote()->text()));
}

// Ctrl+H converts the accents typed, keeps the right beginning and adds the
// next letter, the caret after it. Half the letters given make the question a
// miss however it is answered; fewer leave a right reply right.
void TestAnswers::hint() {
    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    quizOf(h, {{QStringLiteral("q1"), u8("cámara")}, {QStringLiteral("q2"), QStringLiteral("a2")}},
           Checking::Exact);
    QAction* hintAction = ui(w).action(objectName::hintAction);
    QVERIFY(hintAction->isEnabled());
    QCOMPARE(hintAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));

    ui(w).answerEdit()->setText(QStringLiteral("ca'x"));
    QTest::keySequence(ui(w).answerEdit(), QKeySequence(Qt::CTRL | Qt::Key_H));
    QCOMPARE(ui(w).answerEdit()->text(), u8("cám"));
    QCOMPARE(ui(w).answerEdit()->textCursor().position(), 3);
    QVERIFY(ui(w).answerEdit()->hasFocus());

    // Three letters of six: a miss, though the reply is right.
    ui(w).answerEdit()->setText(u8("cámara"));
    expectIncorrect(h, u8("cámara"));
    h.clickNext();
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    QCOMPARE(ui(w).scoreLabel()->text(), QStringLiteral("1 wrong: 0%"));
    h.boxes.expectNotice(QStringLiteral("Reviewing Missed Questions"));
    reply(h, QStringLiteral("a2"));
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    QVERIFY(h.session().isRedoPass());

    // In the redo pass one letter of six is less than half: right, the end.
    hintAction->trigger();
    QCOMPARE(ui(w).answerEdit()->text(), QStringLiteral("c"));
    ui(w).answerEdit()->setText(u8("cámara"));
    h.boxes.expectNotice(Congratulations);
    h.clickNext();
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
}

void TestAnswers::hintsAtHalfMakeAMiss() {
    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    quizOf(h,
           {{QStringLiteral("q1"), QStringLiteral("gato")},
            {QStringLiteral("q2"), QStringLiteral("perro")}},
           Checking::Exact);
    QAction* hintAction = ui(w).action(objectName::hintAction);
    // One letter of four: under half, so the right reply counts.
    hintAction->trigger();
    QCOMPARE(ui(w).answerEdit()->text(), QStringLiteral("g"));
    QTest::keyClicks(ui(w).answerEdit(), QStringLiteral("ato"));
    h.clickNext();
    QCOMPARE(ui(w).scoreLabel()->text(), QStringLiteral("0 wrong: 100%"));

    // Three letters of five: a miss, asked again.
    for (int i = 0; i < 3; ++i)
        hintAction->trigger();
    QCOMPARE(ui(w).answerEdit()->text(), QStringLiteral("per"));
    QTest::keyClicks(ui(w).answerEdit(), QStringLiteral("ro"));
    expectIncorrect(h, QStringLiteral("perro"));
    h.boxes.expectNotice(QStringLiteral("Reviewing Missed Questions"));
    h.clickNext();
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    QVERIFY(h.session().isRedoPass());
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("q2"));
    // The hints were for that asking: the redo pass starts with none.
    QCOMPARE(h.session().hintedUnits(), 0);
}

namespace {

// Looks at the hint's menu entry from inside the colour ramp.
class HintDuringRamp final : public Pacing {
public:
    void letEventsRun() override {
        if (action != nullptr)
            seen.append(action->isEnabled());
    }
    void pause(std::chrono::milliseconds) override {}
    QAction* action = nullptr;
    QList<bool> seen;
};

} // namespace

void TestAnswers::hintIsOffOutsideAQuestion() {
    MainWindowHarness h;
    HintDuringRamp probe;
    h.pacingInstead = &probe;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    QAction* hintAction = ui(w).action(objectName::hintAction);
    // No pass under way at start.
    QVERIFY(!hintAction->isEnabled());
    h.fillBank(numberedPairs(2));
    h.trigger(ui(w).action(objectName::editModeAction));
    QVERIFY(!hintAction->isEnabled());
    // Triggered anyway, as by a menu left stale, it changes nothing.
    hintAction->trigger();
    QCOMPARE(ui(w).answerEdit()->text(), QStringLiteral("a1"));
    QVERIFY(!h.doc().isModified());

    startPass(h, {1, 2});
    QVERIFY(hintAction->isEnabled());
    probe.action = hintAction;
    reply(h, QStringLiteral("a1"));
    QVERIFY(!probe.seen.isEmpty());
    QVERIFY(!probe.seen.contains(true));
    QVERIFY(hintAction->isEnabled());

    // The last answer ends the quiz: no question is asked any more.
    h.boxes.expectNotice(Congratulations);
    reply(h, QStringLiteral("a2"));
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    QVERIFY(!hintAction->isEnabled());
}

QTEST_MAIN(TestAnswers)
#include "tst_answers.moc"
