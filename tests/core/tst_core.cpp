#include "LineBreaks.h"
#include "QuizOrder.h"
#include "QuizState.h"
#include "RealOutside.h"
#include "Scripted.h"
#include "SpanishAccents.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <set>

using namespace vocarium;
using vocarium::testing::ScriptedMessageBoxes;
using vocarium::testing::ScriptedRandom;

namespace {

// A bank of count records "q1"/"a1" ...; blank lists record numbers left empty.
QuizState bank(int count, std::initializer_list<int> blank = {}) {
    QuizState state;
    state.QuestionCount = static_cast<std::int16_t>(count);
    for (int i = 1; i <= count; ++i) {
        state.Questions[i] = QStringLiteral("q%1").arg(i);
        state.Answers[i] = QStringLiteral("a%1").arg(i);
    }
    for (int i : blank) {
        state.Questions[i].clear();
        state.Answers[i].clear();
    }
    return state;
}

QList<int> passOf(const QuizState& state) {
    QList<int> order;
    for (int p = 1; p <= state.QuizSize; ++p)
        order.append(state.QuizOrder[p]);
    return order;
}

// The draw r that lands on record v of a bank of n.
float pick(int v, int n) {
    return (static_cast<float>(v) - 0.5f) / static_cast<float>(n);
}

} // namespace

class TestCore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void freshState();
    void trailingBlankRecord_data();
    void trailingBlankRecord();

    void shuffleRefusesTooSmallBank_data();
    void shuffleRefusesTooSmallBank();
    void shuffleDropsTrailingBlankAfterSizeTest();
    void shuffleRedrawsPlacedRecords();
    void shuffleNeverDrawsPastTheBank();
    void shuffleKeepsBlankRecordInMiddle();
    void shuffleGivesPermutationWithRealGenerator();
    void realGeneratorStaysBelowOne();
    void loadMissedQuizKeepsOrderOfMisses();

    void spanishAccents_data();
    void spanishAccents();
    void spanishAccentsIsStableOnItsResult();

    void lineBreaksAtTheBoxEdge_data();
    void lineBreaksAtTheBoxEdge();
};

void TestCore::freshState() {
    const QuizState state;
    QCOMPARE(state.QuestionCount, 1);
    QCOMPARE(state.CurrentIndex, 1);
    QVERIFY(state.Questions[1].isEmpty() && state.Answers[1].isEmpty());
    QCOMPARE(state.FileTitle, QStringLiteral("NEW"));
    QCOMPARE(state.QuizPos, 0);
    QCOMPARE(state.QuizSize, 0);
    QCOMPARE(state.MissedCount, 0);
    QCOMPARE(state.CrLf, QStringLiteral("\r\n"));
    QVERIFY(state.SpanishOn && state.ColorRampOn && state.NotesVisible);
    QVERIFY(!state.DataChanged && !state.PairOnClipboard);
    QCOMPARE(state.Questions.size(), std::size_t(201));
}

void TestCore::trailingBlankRecord_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("blank");
    QTest::addColumn<bool>("lastQuestionEmpty");
    QTest::addColumn<int>("countAfter");

    QTest::newRow("last filled") << 3 << QList<int>{} << false << 3;
    QTest::newRow("last blank") << 4 << QList<int>{4} << false << 3;
    QTest::newRow("blank in the middle and at the end") << 5 << QList<int>{2, 5} << false << 4;
    QTest::newRow("two blank at the end: one dropped") << 5 << QList<int>{4, 5} << false << 4;
    QTest::newRow("only the last question empty") << 3 << QList<int>{} << true << 3;
}

void TestCore::trailingBlankRecord() {
    QFETCH(int, count);
    QFETCH(QList<int>, blank);
    QFETCH(bool, lastQuestionEmpty);
    QFETCH(int, countAfter);
    QuizState state = bank(count);
    for (int i : blank) {
        state.Questions[i].clear();
        state.Answers[i].clear();
    }
    if (lastQuestionEmpty)
        state.Questions[count].clear();
    state.dropTrailingBlankRecord();
    QCOMPARE(int(state.QuestionCount), countAfter);
}

void TestCore::shuffleRefusesTooSmallBank_data() {
    QTest::addColumn<bool>("blank");
    QTest::newRow("one filled record") << false;
    QTest::newRow("empty new bank") << true;
}

void TestCore::shuffleRefusesTooSmallBank() {
    QFETCH(bool, blank);
    QuizState state = blank ? bank(1, {1}) : bank(1);
    state.QuizOrder[1] = 9;
    state.QuizPos = 4;
    state.QuizSize = 5;
    state.MissedCount = 2;
    const QuizState before = state;

    ScriptedMessageBoxes boxes;
    boxes.expectNotice(QStringLiteral("you should have at least 2 questions to take a quiz."));
    ScriptedRandom random;
    QVERIFY(!ShuffleQuiz(state, random, boxes));
    QVERIFY(boxes.done());
    QCOMPARE(boxes.shown().front().shownTitle(), QStringLiteral("Vocarium"));
    QCOMPARE(state.QuestionCount, before.QuestionCount);
    QCOMPARE(state.QuizPos, before.QuizPos);
    QCOMPARE(state.QuizSize, before.QuizSize);
    QCOMPARE(state.MissedCount, before.MissedCount);
    QCOMPARE(state.QuizOrder, before.QuizOrder);
    QCOMPARE(random.drawn(), 0);
}

void TestCore::shuffleDropsTrailingBlankAfterSizeTest() {
    // One filled record and the blank one edit mode keeps: the size test sees
    // two, the pass holds one.
    QuizState state = bank(2, {2});
    ScriptedMessageBoxes boxes;
    ScriptedRandom random({0.3f});
    QVERIFY(ShuffleQuiz(state, random, boxes));
    QCOMPARE(state.QuestionCount, 1);
    QCOMPARE(passOf(state), QList<int>{1});
    QCOMPARE(state.QuizPos, 1);
}

void TestCore::shuffleRedrawsPlacedRecords() {
    QuizState state = bank(4);
    state.MissedCount = 3;
    state.MissedList[1] = 4;
    state.DrawnFlags[150] = 1;
    ScriptedMessageBoxes boxes;
    // 3, then 3 again (re-drawn), 1, 3, 1 (both re-drawn), 4, then 2.
    ScriptedRandom random(
        {pick(3, 4), pick(3, 4), pick(1, 4), pick(3, 4), pick(1, 4), pick(4, 4), pick(2, 4)});
    QVERIFY(ShuffleQuiz(state, random, boxes));
    QCOMPARE(passOf(state), (QList<int>{3, 1, 4, 2}));
    QCOMPARE(random.drawn(), 7);
    QCOMPARE(state.QuizSize, 4);
    QCOMPARE(state.QuizPos, 1);
    QCOMPARE(state.MissedCount, 0);
    QCOMPARE(state.MissedList[1], 4); // the list itself is not cleared
    QCOMPARE(state.DrawnFlags[150], 0);
    for (int v = 1; v <= 4; ++v)
        QCOMPARE(state.DrawnFlags[v], 1);
}

void TestCore::shuffleNeverDrawsPastTheBank() {
    // In single precision 128 x 0.99999994 + 1 rounds to 129, one past the bank.
    const float largest = std::nextafter(1.0f, 0.0f);
    QCOMPARE(static_cast<int>(128.0f * largest + 1.0f), 129);

    QuizState state = bank(128);
    QList<float> draws{largest};
    for (int v = 1; v <= 128; ++v)
        draws.append(pick(v, 128));
    ScriptedMessageBoxes boxes;
    ScriptedRandom random(draws);
    QVERIFY(ShuffleQuiz(state, random, boxes));
    QCOMPARE(random.drawn(), 129);
    QList<int> expected;
    for (int v = 1; v <= 128; ++v)
        expected.append(v);
    QCOMPARE(passOf(state), expected);
    QCOMPARE(state.QuizOrder[129], 0);
}

void TestCore::shuffleKeepsBlankRecordInMiddle() {
    QuizState state = bank(4, {2, 4});
    ScriptedMessageBoxes boxes;
    ScriptedRandom random({pick(2, 3), pick(3, 3), pick(1, 3)});
    QVERIFY(ShuffleQuiz(state, random, boxes));
    QCOMPARE(state.QuestionCount, 3);
    QCOMPARE(passOf(state), (QList<int>{2, 3, 1}));
}

void TestCore::shuffleGivesPermutationWithRealGenerator() {
    ClockSeededRandom random;
    random.seedFromClock();
    ScriptedMessageBoxes boxes;
    for (int n : {2, 3, 17, 200}) {
        QuizState state = bank(n);
        QVERIFY(ShuffleQuiz(state, random, boxes));
        QList<int> order = passOf(state);
        std::sort(order.begin(), order.end());
        QCOMPARE(order.size(), n);
        for (int i = 0; i < n; ++i)
            QCOMPARE(order[i], i + 1);
    }

    std::set<QList<int>> seen;
    for (int run = 0; run < 200 && seen.size() < 2; ++run) {
        QuizState state = bank(2);
        QVERIFY(ShuffleQuiz(state, random, boxes));
        seen.insert(passOf(state));
    }
    QCOMPARE(seen.size(), std::size_t(2));
}

void TestCore::realGeneratorStaysBelowOne() {
    ClockSeededRandom random;
    random.seedFromClock();
    double sum = 0;
    const int draws = 200000;
    for (int i = 0; i < draws; ++i) {
        const float r = random.next();
        QVERIFY(r >= 0.0f && r < 1.0f);
        sum += r;
    }
    QVERIFY(std::abs(sum / draws - 0.5) < 0.01);
}

void TestCore::loadMissedQuizKeepsOrderOfMisses() {
    QuizState state = bank(10);
    state.QuizSize = 10;
    state.QuizPos = 10;
    state.DrawnFlags.fill(1);
    state.MissedCount = 3;
    state.MissedList[1] = 7;
    state.MissedList[2] = 2;
    state.MissedList[3] = 9;
    LoadMissedQuiz(state);
    QCOMPARE(passOf(state), (QList<int>{7, 2, 9}));
    QCOMPARE(state.QuizPos, 1);
    QCOMPARE(state.QuizSize, 3);
    QCOMPARE(state.MissedCount, 0);
    QCOMPARE(state.MissedList[2], 2);
    QCOMPARE(std::count(state.DrawnFlags.begin(), state.DrawnFlags.end(), 0), 201);
}

void TestCore::spanishAccents_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    const auto row = [](const char* in, const char* out) {
        QTest::newRow(in) << QString::fromUtf8(in) << QString::fromUtf8(out);
    };
    row("", "");
    row("a", "a");
    row("a'", "á");
    row("A'", "A'");
    row("n'", "ñ");
    row("N'", "N'");
    row("'a", "'a");
    row("'", "'");
    row("a''", "á'");
    row("o''o'", "ó'ó");
    row("a'e'i'o'u'n'", "áéíóúñ");
    row("pin'a", "piña");
    row("x'", "x'");
    row("??", "¿");
    row("???", "¿?");
    row("????", "¿¿");
    row("?a'", "?á");
    row("a?'", "a?'");
    row("??Como esta's?", "¿Como estás?");
    row("line\r\nbreaks a'\r\n", "line\r\nbreaks á\r\n");
    row("á'", "á'");
    QTest::newRow("code 0 is dropped")
        << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << QStringLiteral("ab");
    QTest::newRow("surrogate pair kept")
        << QString::fromUtf8("\xF0\x9F\x98\x80n'") << QString::fromUtf8("\xF0\x9F\x98\x80ñ");
}

void TestCore::spanishAccents() {
    QFETCH(QString, input);
    QFETCH(QString, expected);
    const QString copy = input;
    QCOMPARE(SpanishAccents(input), expected);
    QCOMPARE(input, copy);
}

void TestCore::spanishAccentsIsStableOnItsResult() {
    for (const char* text : {"a''", "pin'a", "??Que'?", "o''o'", "n'n'n'"}) {
        const QString once = SpanishAccents(QString::fromUtf8(text));
        QCOMPARE(SpanishAccents(once), once);
    }
}

void TestCore::lineBreaksAtTheBoxEdge_data() {
    // stored: the text as records hold it; shown: as the box shows it;
    // back: what the box gives back from the shown text's document.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("back");
    const QString ps(QChar::ParagraphSeparator);
    QTest::newRow("no breaks") << QStringLiteral("a b") << QStringLiteral("a b")
                               << QStringLiteral("a b");
    QTest::newRow("CR LF") << QStringLiteral("a\r\nb\r\n") << QStringLiteral("a\nb\n")
                           << QStringLiteral("a\r\nb\r\n");
    QTest::newRow("lone CR and lone LF")
        << QStringLiteral("a\rb\nc") << QStringLiteral("a\nb\nc") << QStringLiteral("a\r\nb\r\nc");
    QTest::newRow("empty lines") << QStringLiteral("\r\n\r\n") << QStringLiteral("\n\n")
                                 << QStringLiteral("\r\n\r\n");
    QTest::newRow("no-break space kept")
        << QString::fromUtf8("a\u00A0b") << QString::fromUtf8("a\u00A0b")
        << QString::fromUtf8("a\u00A0b");
}

void TestCore::lineBreaksAtTheBoxEdge() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, back);
    QCOMPARE(toBoxText(stored), shown);
    // The document holds a paragraph separator where the box shows a break.
    QString document = shown;
    document.replace(u'\n', QChar::ParagraphSeparator);
    QCOMPARE(fromBoxText(document), back);
    QCOMPARE(fromBoxText(shown), back);
    QCOMPARE(fromBoxText(QStringLiteral("x\r\ny") + QChar::LineSeparator),
             QStringLiteral("x\r\ny\r\n"));
}

QTEST_GUILESS_MAIN(TestCore)
#include "tst_core.moc"
