#include "MainWindowHarness.h"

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

    h.trigger(w.mnuViewEdit);
    QCOMPARE(w.windowTitle(), QStringLiteral("Edit Mode..."));
    h.typeInto(w.Text1, QStringLiteral("nin'o"));
    h.typeInto(w.Text2, QStringLiteral("child"));
    h.clickNext();
    QCOMPARE(h.doc().pair(0).question, QString::fromUtf8("niño"));
    QCOMPARE(h.doc().pair(0).answer, QStringLiteral("child"));
    QCOMPARE(h.doc().current(), 1);
    QCOMPARE(h.doc().count(), 2);
    QCOMPARE(w.panelText(1), QStringLiteral("NEW (edited)"));
    QVERIFY(w.Text1->hasFocus());

    h.typeInto(w.Text1, QStringLiteral("casa"));
    h.typeInto(w.Text2, QStringLiteral("house"));
    h.clickNext();
    QCOMPARE(h.doc().count(), 3);

    h.boxes.expect(QStringLiteral("Start New Quiz?"), MsgButtons::OKCancel, MsgIcon::None,
                   QStringLiteral("New Quiz"), MsgResult::OK);
    h.random.append({0.9f, 0.1f});
    h.trigger(w.mnuViewQuiz);
    QCOMPARE(w.windowTitle(), QStringLiteral("Quiz Time! [NEW]"));
    QCOMPARE(w.Text1->text(), QStringLiteral("casa"));
    QVERIFY(w.Text2->hasFocus());

    h.typeInto(w.Text2, QStringLiteral("home"));
    h.boxes.expect(QStringLiteral("The Correct Answer is:\r\nhouse"), MsgButtons::OK,
                   MsgIcon::Information, QStringLiteral("Incorrect"), MsgResult::OK);
    h.clickNext();
    QCOMPARE(w.Info[3]->text(), QStringLiteral("1 wrong: 0%"));
    QCOMPARE(w.Text1->text(), QString::fromUtf8("niño"));

    h.typeInto(w.Text2, QStringLiteral("child"));
    h.boxes.expectNotice(QStringLiteral("Reviewing Missed Questions"));
    h.clickNext();
    QCOMPARE(h.pacing.pauses, 86);
    QCOMPARE(w.windowTitle(), QStringLiteral("Redo Missed Questions!"));
    QCOMPARE(w.Info[3]->text(), QStringLiteral("1 wrong: 50%"));

    h.typeInto(w.Text2, QStringLiteral("house"));
    h.boxes.expectNotice(QStringLiteral("Congratulations..  End Quiz"));
    h.clickNext();
    QCOMPARE(w.windowTitle(), QStringLiteral("Edit Mode..."));
    QCOMPARE(w.Text1->text(), QString::fromUtf8("niño"));
    QVERIFY(h.boxes.done());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
