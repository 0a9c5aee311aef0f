/*
 * Drives the main window through one whole session: two typed pairs, a quiz with one miss, the
 * redo pass and the return to edit mode. Each step builds on the last, so the pairs stored while
 * editing are the ones the quiz asks. Boxes and random draws are scripted before the click or
 * command that uses them.
 */
#include "support/MainWindowHarness.h"

using namespace vocarium;
using namespace vocarium::testing;

class TestMainWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typedPairsCanBeQuizzed();
};

void TestMainWindow::typedPairsCanBeQuizzed() {
    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    QCOMPARE(w.windowTitle(), QStringLiteral("Spanish / English Quiz tool"));

    h.trigger(ui(w).action(objectName::editModeAction));
    QCOMPARE(w.windowTitle(), QStringLiteral("Edit Mode..."));
    h.typeInto(ui(w).questionEdit(), QStringLiteral("nin'o"));
    h.typeInto(ui(w).answerEdit(), QStringLiteral("child"));
    h.clickNext();
    QCOMPARE(h.doc().pair(0).question, QString::fromUtf8("niño"));
    QCOMPARE(h.doc().pair(0).answer, QStringLiteral("child"));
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
    // Two filled pairs are dealt, so each draw picks a half: 0.9 lands in the second and puts casa
    // first, 0.1 in the first and puts niño second.
    h.random.append({0.9f, 0.1f});
    h.trigger(ui(w).action(objectName::quizAction));
    QCOMPARE(w.windowTitle(), QStringLiteral("Quiz Time! [NEW]"));
    QCOMPARE(ui(w).questionEdit()->text(), QStringLiteral("casa"));
    QVERIFY(ui(w).answerEdit()->hasFocus());

    h.typeInto(ui(w).answerEdit(), QStringLiteral("home"));
    h.boxes.expect(QStringLiteral("The Correct Answer is:\r\nhouse"), MsgButtons::OK,
                   MsgIcon::Information, QStringLiteral("Incorrect"), MsgResult::OK);
    h.clickNext();
    QCOMPARE(ui(w).scoreLabel()->text(), QStringLiteral("1 wrong: 0%"));
    QCOMPARE(ui(w).questionEdit()->text(), QString::fromUtf8("niño"));

    h.typeInto(ui(w).answerEdit(), QStringLiteral("child"));
    h.boxes.expectNotice(QStringLiteral("Reviewing Missed Questions"));
    h.clickNext();
    // One right reply plays 86 colour steps with a pause in each. The wrong reply before it added
    // none, or the count would differ.
    QCOMPARE(h.pacing.pauses, 86);
    QCOMPARE(w.windowTitle(), QStringLiteral("Redo Missed Questions!"));
    QCOMPARE(ui(w).scoreLabel()->text(), QStringLiteral("1 wrong: 50%"));

    h.typeInto(ui(w).answerEdit(), QStringLiteral("house"));
    h.boxes.expectNotice(QStringLiteral("Congratulations..  End Quiz"));
    h.clickNext();
    QCOMPARE(w.windowTitle(), QStringLiteral("Edit Mode..."));
    QCOMPARE(ui(w).questionEdit()->text(), QString::fromUtf8("niño"));
    QVERIFY(h.boxes.done());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
