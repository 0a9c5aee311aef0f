// The quiz's own rules, without a window: the order of the first pass, the
// verdict on a reply, the misses and the redo passes, the score after each
// answer, and the direction each question is asked in.

#include "core/QuizSession.h"
#include "core/ShuffledPass.h"
#include "platform/RealOutside.h"
#include "support/Scripted.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

// Data tables carry QList<QuizPair> through QVariant, which needs the element type known to the
// meta-type system. The macro specialises a Qt template, so it stands at global scope, outside the
// anonymous namespace.
Q_DECLARE_METATYPE(vocarium::QuizPair)

using namespace vocarium;
using vocarium::testing::ScriptedMessageBoxes;
using vocarium::testing::ScriptedRandom;

namespace {

using Next = AnswerOutcome::Next;
// Short names for the two directions. Data tables store them as int(Forward) or int(Reverse), and
// the tests turn them back with QuizDirection(...).
constexpr QuizDirection Forward = QuizDirection::Forward;
constexpr QuizDirection Reverse = QuizDirection::Reverse;

// Records q1|a1 ... qn|an; the records listed in blank (from 1) left empty.
QList<QuizPair> numbered(int n, const QList<int>& blank = {}) {
    // Texts count from 1 but records in a pass count from 0, so record 2 holds q3|a3. A blank
    // record is a QuizPair with both sides empty: numbered(3, {3}) gives q1|a1, q2|a2 and an empty
    // pair.
    QList<QuizPair> pairs;
    for (int i = 1; i <= n; ++i)
        pairs.append(blank.contains(i)
                         ? QuizPair{}
                         : QuizPair{QStringLiteral("q%1").arg(i), QStringLiteral("a%1").arg(i)});
    return pairs;
}

// Puts the pairs in through replaceBank, the same call that ends a pass under way. Loading a
// document that already has a started session therefore discards its pass, which
// sittingEndsWithTheQuiz relies on.
void load(QuizDocument& document, const QList<QuizPair>& pairs) {
    document.replaceBank({.pairs = pairs, .notes = {}, .path = {}, .modified = false});
}

// The draw r that lands on record v (from 1) of a bank of n.
float pick(int v, int n) {
    // The half aims at the middle of the record's share of [0, 1), so float rounding cannot tip it
    // into a neighbour. For v = 3 and n = 4 the draw is 2.5 / 4 = 0.625; scaled back, 4 x 0.625 +
    // 1 = 3.5, which truncates to 3.
    return (static_cast<float>(v) - 0.5f) / static_cast<float>(n);
}

// Draws that make the shuffle ask the records (from 1) in this order.
QList<float> drawsFor(const QList<int>& order) {
    // The length of the order doubles as the bank size, so it must equal the number of records
    // left after a trailing blank one is dropped. For {2, 1} the draws are 0.75 and 0.25.
    QList<float> draws;
    for (int v : order)
        draws.append(pick(v, static_cast<int>(order.size())));
    return draws;
}

// Plenty of numbers in [0, 1) that look random and are the same every run.
QList<float> steadyDraws(int count, std::uint32_t seed) {
    // A linear congruential step in 32-bit unsigned arithmetic, where overflow wraps by
    // definition, so the sequence depends on the seed alone and the expected orders in the tables
    // can be written out.
    QList<float> draws;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;
        // The shift keeps the top 24 bits, which a float holds exactly, and 16777216 is 2 to the
        // 24th. The largest value is 16777215 / 16777216, still below 1.
        draws.append(static_cast<float>(seed >> 8) / 16777216.0f);
    }
    return draws;
}

// Strips the direction, leaving record numbers from 0, for tests that compare the order alone.
QList<int> recordsOf(const QList<QuizQuestion>& questions) {
    QList<int> records;
    for (const QuizQuestion& q : questions)
        records.append(q.record);
    return records;
}

// A first pass given whole, for the tests of what the session does with it.
class FixedPass final : public PassSource {
public:
    // The parameter hides the member of the same name: the initialiser moves the parameter into
    // the member.
    explicit FixedPass(QList<QuizQuestion> questions) : questions(std::move(questions)) {}
    QList<QuizQuestion> firstPass(const QuizDocument&, QuizDirection) override {
        // Counting the calls lets a test tell a start refused before the source was consulted from
        // one where the source was asked and returned nothing.
        ++asked;
        // Neither the bank nor the direction passed to start() has a say here: the records and
        // directions come from the list as given. A test can thus mix directions, repeat a record
        // or exceed the bank's size.
        return questions;
    }
    // Public so that a test can swap the list between two starts of the same session, as
    // restartForgetsThePass does.
    QList<QuizQuestion> questions;
    int asked = 0;
};

// Builds a pass with one direction throughout. The tests use it both to feed FixedPass and to
// write down the misses or redo pass they expect.
QList<QuizQuestion> inOrder(const QList<int>& records, QuizDirection direction = Forward) {
    QList<QuizQuestion> questions;
    for (int r : records)
        questions.append({r, direction});
    return questions;
}

// The default locale for the length of a test, put back however it ends.
class DefaultLocale {
public:
    // By the time this body runs the member below has already been initialised, so the earlier
    // default is kept before it is replaced.
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    // A failing QCOMPARE returns from the test function at once, so a plain reset at the end of
    // the test would be skipped; the destructor runs on that path too.
    ~DefaultLocale() { QLocale::setDefault(saved); }
    // A copy would put the old locale back a second time, possibly after another test had set its
    // own.
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
    // A default-constructed QLocale is the default in force at that moment. No initialiser is
    // needed, but the member has to be built before the constructor body calls setDefault.
    QLocale saved;
};

} // namespace

// Qt Test runs the private slots as tests. A slot named X_data fills the table for X, which then
// runs once per row, and initTestCase runs before the first test. Each test builds its own
// document, source and session, in that order because the session is constructed from the other
// two, so no pass carries over from one test to the next.
class TestQuizSession : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    // What the session reports of each reply
    void judgedAnswersOfASitting();
    void sittingEndsWithTheQuiz_data();
    void sittingEndsWithTheQuiz();

    // The first pass
    void shuffleOrder_data();
    void shuffleOrder();
    void shuffleGivesPermutationWithRealGenerator();
    void startRefusesTooSmallBank_data();
    void startRefusesTooSmallBank();
    void startDropsTrailingBlankAfterSizeTest();
    void sourceWithNothingToAsk();
    void restartForgetsThePass();

    // Verdicts and the score
    void verdict_data();
    void verdict();
    void scoreText_data();
    void scoreText();
    void scoreAfterEachAnswer_data();
    void scoreAfterEachAnswer();

    // Passes
    void passesUntilClean_data();
    void passesUntilClean();
    void noPassNoVerdict();
    void newBankEndsThePass();
    void leftoverPassJudgesTheRecordOnScreen();
    void pressAfterTheQuizIsOver_data();
    void pressAfterTheQuizIsOver();
    void missesStopAt200();

    // Directions
    void reverseQuizAsksTheAnswers();
    void eachQuestionKeepsItsDirection();
    void switchDirectionMidPass_data();
    void switchDirectionMidPass();
    void switchTurnsTheMissesToo();

    // Checkings and hints
    void checkedReplies_data();
    void checkedReplies();
    void hintsCountAgainstTheReply_data();
    void hintsCountAgainstTheReply();
    void missedByHintsIsAskedAgain();
    void hintsBelongToTheQuestionOnScreen();
};

void TestQuizSession::initTestCase() {
    // Scores are written with the decimal sign of the default locale. Setting C here lets the
    // expected texts use a point whatever the machine is set to; scoreText overrides it row by row
    // with DefaultLocale.
    QLocale::setDefault(QLocale::c());
}

// ---------------------------------------------------------------------------
// The first pass

void TestQuizSession::shuffleOrder_data() {
    // A row gives the bank as loaded, the scripted draws and the direction, then what must come
    // out. The expected order counts from 0 while drawsFor and pick count from 1, so drawsFor({2,
    // 1}) matches {1, 0}.
    QTest::addColumn<QList<QuizPair>>("bank");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("direction");
    // The records asked (from 0), how many draws it takes and the records
    // left once the trailing blank one is dropped.
    QTest::addColumn<QList<int>>("expected");
    // Checking the number of draws catches a shuffle that reaches the right order but takes more
    // or fewer numbers from the generator than expected.
    QTest::addColumn<int>("drawn");
    QTest::addColumn<int>("count");

    // drawsFor({1, 2}) is 0.25 and 0.75. With two records 2 x 0.25 + 1 = 1.5 gives record 1 and 2
    // x 0.75 + 1 = 2.5 gives record 2, written {0, 1} from 0.
    QTest::newRow("two in order") << numbered(2) << drawsFor({1, 2}) << int(Forward)
                                  << QList<int>{0, 1} << 2 << 2;
    QTest::newRow("two the other way")
        << numbered(2) << drawsFor({2, 1}) << int(Reverse) << QList<int>{1, 0} << 2 << 2;
    // 3, then 3 again (drawn again), 1, 3, 1 (both again), 4, then 2.
    QTest::newRow("records already placed are drawn again")
        << numbered(4) << QList<float>{pick(3, 4), pick(3, 4), pick(1, 4), pick(3, 4),
                                       pick(1, 4), pick(4, 4), pick(2, 4)}
        << int(Forward) << QList<int>{2, 0, 3, 1} << 7 << 4;
    // The draws are made for a bank of two, so the blank record has to be gone before they are
    // scaled. Scaled to three records, 0.75 would give 3 x 0.75 + 1 = 3.25, the blank one.
    QTest::newRow("the trailing blank record is not asked")
        << numbered(3, {3}) << drawsFor({2, 1}) << int(Forward) << QList<int>{1, 0} << 2 << 2;
    // Blank records are 2 and 4. The last one is dropped, leaving three, while number 2 is drawn
    // first and stays in the pass as record 1.
    QTest::newRow("a blank record in the middle is asked")
        << numbered(4, {2, 4}) << drawsFor({2, 3, 1}) << int(Reverse) << QList<int>{1, 2, 0} << 3
        << 3;
    // With a single record left after the drop, 1 x 0.3 + 1 = 1.3 still picks record 1, and one
    // draw is enough.
    QTest::newRow("one record and the blank one")
        << numbered(2, {2}) << QList<float>{0.3f} << int(Forward) << QList<int>{0} << 1 << 1;
    // In single precision 128 x 0.99999994 + 1 rounds to 129, one past the bank:
    // that draw is drawn again.
    QCOMPARE(static_cast<int>(128.0f * std::nextafter(1.0f, 0.0f) + 1.0f), 129);
    // The first draw is the one that overshoots; the 128 that follow name the records in their own
    // order. That makes 129 draws for 128 questions.
    QList<float> pastTheBank{std::nextafter(1.0f, 0.0f)};
    for (int v = 1; v <= 128; ++v)
        pastTheBank.append(pick(v, 128));
    QTest::newRow("rounding past the bank")
        << numbered(128) << pastTheBank << int(Forward)
        << QList<int>{0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,
                      15,  16,  17,  18,  19,  20,  21,  22,  23,  24,  25,  26,  27,  28,  29,
                      30,  31,  32,  33,  34,  35,  36,  37,  38,  39,  40,  41,  42,  43,  44,
                      45,  46,  47,  48,  49,  50,  51,  52,  53,  54,  55,  56,  57,  58,  59,
                      60,  61,  62,  63,  64,  65,  66,  67,  68,  69,  70,  71,  72,  73,  74,
                      75,  76,  77,  78,  79,  80,  81,  82,  83,  84,  85,  86,  87,  88,  89,
                      90,  91,  92,  93,  94,  95,  96,  97,  98,  99,  100, 101, 102, 103, 104,
                      105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119,
                      120, 121, 122, 123, 124, 125, 126, 127}
        << 129 << 128;
    // The two ends of the range: 3 x 0 + 1 gives record 1, and 3 x 0.99999994 + 1 stays just under
    // 4 and gives record 3. With a bank this small the largest draw does not round past the end.
    QTest::newRow("zero and the largest draw")
        << numbered(3) << QList<float>{0.0f, std::nextafter(1.0f, 0.0f), 0.5f} << int(Forward)
        << QList<int>{0, 2, 1} << 3 << 3;
    // The first draw from seed 17 is about 0.2427, and 17 x 0.2427 + 1 = 5.13 gives record 5,
    // written 4. The 17 records take 65 draws because repeats are thrown away; the 2000 supplied
    // leave ample room.
    QTest::newRow("17, steady draws")
        << numbered(17) << steadyDraws(2000, 17) << int(Forward)
        << QList<int>{4, 13, 7, 5, 12, 11, 3, 2, 9, 8, 6, 1, 15, 0, 10, 14, 16} << 65 << 17;
    // Here 1026 draws are needed for 200 records: the fewer records are left, the more often a
    // draw hits one already placed. Any change to the scaling or the retry rule shifts this whole
    // list.
    QTest::newRow("a full bank, steady draws")
        << numbered(200) << steadyDraws(20000, 200) << int(Reverse)
        << QList<int>{62,  83,  152, 14,  135, 32,  110, 174, 50,  108, 139, 197, 49,  134, 146,
                      67,  70,  20,  0,   148, 21,  89,  117, 98,  125, 169, 5,   84,  119, 172,
                      9,   6,   131, 93,  35,  184, 114, 133, 173, 145, 2,   102, 25,  164, 120,
                      24,  155, 168, 90,  77,  28,  103, 112, 12,  104, 78,  124, 183, 58,  144,
                      178, 157, 72,  99,  27,  199, 66,  96,  59,  115, 42,  196, 56,  186, 101,
                      8,   141, 129, 73,  198, 19,  158, 43,  106, 140, 15,  94,  1,   95,  109,
                      29,  153, 10,  167, 121, 7,   44,  38,  54,  3,   61,  189, 128, 48,  194,
                      161, 92,  69,  86,  150, 171, 176, 149, 105, 182, 36,  166, 45,  130, 63,
                      143, 52,  163, 64,  47,  118, 136, 76,  151, 193, 37,  81,  126, 17,  180,
                      188, 159, 40,  11,  138, 26,  162, 53,  185, 87,  71,  192, 156, 46,  147,
                      60,  160, 181, 177, 187, 65,  57,  122, 170, 68,  23,  79,  107, 111, 175,
                      18,  137, 41,  113, 51,  4,   82,  31,  16,  179, 33,  165, 39,  142, 116,
                      75,  34,  74,  100, 80,  13,  154, 191, 22,  88,  91,  195, 97,  132, 55,
                      127, 190, 85,  123, 30}
        << 1026 << 200;
}

// Runs the real ShuffledPass on scripted numbers, through QuizSession::start as the quiz does, and
// then checks the pass together with the state that a fresh start must leave.
void TestQuizSession::shuffleOrder() {
    QFETCH(QList<QuizPair>, bank);
    QFETCH(QList<float>, draws);
    QFETCH(int, direction);

    // The first three values are what goes in, these three what must come out.
    QFETCH(QList<int>, expected);
    QFETCH(int, drawn);
    QFETCH(int, count);

    QuizDocument document;
    load(document, bank);
    // The generator and the source are declared before the session that uses them, so they outlive
    // it.
    ScriptedRandom random(draws);
    ShuffledPass source(random);
    QuizSession session(document, source);
    QCOMPARE(session.start(QuizDirection(direction)), QuizSession::Start::Started);

    QCOMPARE(recordsOf(session.pass()), expected);
    // Every scripted number taken is counted, the rejected ones too.
    QCOMPARE(random.drawn(), drawn);
    // Dropping the trailing blank record changes the bank itself, not just the pass.
    QCOMPARE(document.count(), count);
    for (const QuizQuestion& q : session.pass())
        QCOMPARE(int(q.direction), direction);
    // A fresh start stands on the first question, with no misses, and is not a redo pass.
    QCOMPARE(session.position(), 0);
    QCOMPARE(session.passSize(), int(expected.size()));
    QVERIFY(session.misses().isEmpty());
    QVERIFY(!session.isRedoPass());
    // The first question is on screen.
    QCOMPARE(document.current(), expected.constFirst());
}

// Scripted numbers cannot show that the real generator works with the shuffle, so this test checks
// properties that hold for whatever it draws: no record is lost or repeated, and the order varies.
void TestQuizSession::shuffleGivesPermutationWithRealGenerator() {
    ClockSeededRandom random;
    random.seedFromClock();
    ShuffledPass source(random);
    // From the smallest bank that may be quizzed up to a full one of 200 records.
    for (int n : {2, 3, 17, 200}) {
        QuizDocument document;
        load(document, numbered(n));
        QuizSession session(document, source);
        QCOMPARE(session.start(Forward), QuizSession::Start::Started);
        // Once sorted, a pass that asks every record exactly once reads 0, 1, ... n - 1. A record
        // repeated or left out breaks the match at some index.
        QList<int> order = recordsOf(session.pass());
        std::sort(order.begin(), order.end());
        QCOMPARE(order.size(), n);
        for (int i = 0; i < n; ++i)
            QCOMPARE(order[i], i);
    }

    // A bank of two has two possible orders, and both must turn up. The loop stops as soon as they
    // have; with even draws, 200 runs alike would have a chance of 1 in 2 to the power 199, so a
    // chance failure is not a concern.
    std::set<QList<int>> seen;
    for (int run = 0; run < 200 && seen.size() < 2; ++run) {
        QuizDocument document;
        load(document, numbered(2));
        QuizSession session(document, source);
        QCOMPARE(session.start(Forward), QuizSession::Start::Started);
        seen.insert(recordsOf(session.pass()));
    }
    // Still one order after 200 runs means the generator is stuck or its numbers are not used.
    QCOMPARE(seen.size(), std::size_t(2));
}

void TestQuizSession::startRefusesTooSmallBank_data() {
    // Each bank holds one record, since the test copies its first pair into the one record it
    // leaves. An empty new bank is modelled as a single blank pair, not as a list of none.
    QTest::addColumn<QList<QuizPair>>("bank");
    QTest::newRow("one filled record") << numbered(1);
    QTest::newRow("empty new bank") << numbered(1, {1});
}

void TestQuizSession::startRefusesTooSmallBank() {
    QFETCH(QList<QuizPair>, bank);

    // A pass under way with a miss, then the bank shrinks under it.
    QuizDocument document;
    // The bank starts with three records because the first start has to succeed; a refusal can
    // then be seen to leave a real pass untouched.
    load(document, numbered(3));
    FixedPass source(inOrder({0, 1, 2}));
    QuizSession session(document, source);
    QCOMPARE(session.start(Forward), QuizSession::Start::Started);
    // A wrong reply gives the session something to lose: a miss for record 0 and position 1.
    session.answer(QStringLiteral("x"));
    // Removing and storing records are edits, which leave the pass alone. Loading a new bank here
    // would discard it and spoil the test.
    while (document.count() > 1)
        document.removeCurrent();
    document.setCurrent(0);
    // The remaining record takes the row's pair, filled or blank, so the document now equals the
    // row's bank.
    document.storeCurrent(bank.constFirst());

    // The refused start asks for the other direction, so that a session which turned its questions
    // before the size test would be caught below.
    QCOMPARE(session.start(Reverse), QuizSession::Start::TooFewQuestions);
    // Still the one call from the first start: the size test comes before the source is asked.
    QCOMPARE(source.asked, 1);
    // Nothing changes, not even the blank record.
    QCOMPARE(document.pairs(), bank);
    // The old pass keeps naming records 1 and 2, which the bank no longer has. A refusal changes
    // nothing, so this is left as it was.
    QCOMPARE(recordsOf(session.pass()), (QList<int>{0, 1, 2}));
    QCOMPARE(session.pass().constFirst().direction, Forward);
    QCOMPARE(session.position(), 1);
    QCOMPARE(session.misses(), inOrder({0}));
    // The full wording is compared because this is the text shown to the user.
    QCOMPARE(QuizSession::TooFewQuestionsMessage,
             QStringLiteral("you should have at least 2 questions to take a quiz."));
}

void TestQuizSession::startDropsTrailingBlankAfterSizeTest() {
    // The size test counts the blank record; the pass does not ask it, and the
    // bank stays without it.
    QuizDocument document;
    // Two records pass the test for at least two, although one is blank. After the drop a single
    // question is left, and the quiz still starts.
    load(document, numbered(2, {2}));
    ScriptedRandom random({0.3f});
    ShuffledPass source(random);
    QuizSession session(document, source);
    QCOMPARE(session.start(Forward), QuizSession::Start::Started);
    QCOMPARE(document.count(), 1);
    QCOMPARE(session.pass(), inOrder({0}));
    QCOMPARE(session.prompt(), QStringLiteral("q1"));
}

void TestQuizSession::sourceWithNothingToAsk() {
    QuizDocument document;
    // Three records pass the size test, so a refusal below comes from the source and not from the
    // bank.
    load(document, numbered(3));
    FixedPass source(inOrder({2, 1, 0}));
    QuizSession session(document, source);
    QCOMPARE(session.start(Forward), QuizSession::Start::Started);
    // The right reply to record 2 moves the pass to position 1, which asks record 1. This is the
    // state that must survive.
    session.answer(QStringLiteral("a3"));

    // A source may find nothing due: the pass under way stays.
    FixedPass nothing(QList<QuizQuestion>{});
    // Changing the source does not touch the pass under way; the new one is first consulted by the
    // next start.
    session.setPassSource(nothing);
    QCOMPARE(session.start(Forward), QuizSession::Start::NothingToAsk);
    // Unlike the start refused for size, this one did reach the source.
    QCOMPARE(nothing.asked, 1);
    QCOMPARE(recordsOf(session.pass()), (QList<int>{2, 1, 0}));
    QCOMPARE(session.position(), 1);
    // The question on screen has not moved either.
    QCOMPARE(document.current(), 1);
}

void TestQuizSession::restartForgetsThePass() {
    QuizDocument document;
    load(document, numbered(3));
    FixedPass source(inOrder({0, 1, 2}));
    QuizSession session(document, source);
    session.start(Forward);
    session.answer(QStringLiteral("x"));
    QCOMPARE(session.misses().size(), 1);

    // The second start gets another order, so that a leftover of the first pass would show as a
    // wrong record or prompt.
    source.questions = inOrder({2, 0, 1});
    QCOMPARE(session.start(Forward), QuizSession::Start::Started);
    // A new start clears the position and the misses although the first pass was not finished.
    QCOMPARE(session.position(), 0);
    QVERIFY(session.misses().isEmpty());
    QCOMPARE(document.current(), 2);
    QCOMPARE(session.prompt(), QStringLiteral("q3"));
    // The score restarts with the new pass.
    QCOMPARE(session.answer(QStringLiteral("a3")).score.value_or(QString()),
             QStringLiteral("0 wrong: 100%"));
}

// ---------------------------------------------------------------------------
// Verdicts and the score

void TestQuizSession::verdict_data() {
    // The table pins down exact matching: letters, capitals, accents and spaces all count, and
    // nothing is trimmed. Line breaks are the one thing brought to a common form.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("reply"); // as the box gives it back: CR LF breaks
    QTest::addColumn<bool>("right");

    // A no-break space looks like a space but is another character, so the two rows that use it
    // check that it matches itself and not the plain one.
    const QString nbsp = QString::fromUtf8("casa\u00a0grande");
    QTest::newRow("same text") << "casa"
                               << "casa" << true;
    QTest::newRow("capital letter") << "casa"
                                    << "Casa" << false;
    QTest::newRow("stored with a capital") << "Casa"
                                           << "casa" << false;
    QTest::newRow("trailing space") << "casa"
                                    << "casa " << false;
    QTest::newRow("leading space") << "casa"
                                   << " casa" << false;
    // The break typed by pressing Enter belongs to the reply and makes it wrong; it is not cut
    // off.
    QTest::newRow("Enter after the reply") << "casa"
                                           << "casa\r\n"
                                           << false;
    QTest::newRow("same line break") << "ca\r\nsa"
                                     << "ca\r\nsa" << true;
    // A file from elsewhere may break the line with a lone LF or CR.
    QTest::newRow("stored with a lone line feed") << "ca\nsa"
                                                  << "ca\r\nsa" << true;
    QTest::newRow("stored with a lone carriage return") << "ca\rsa"
                                                        << "ca\r\nsa" << true;
    // A CR followed by CR LF reads as a lone break and then a pair, hence two breaks. The next row
    // checks that the three characters do not fold into one.
    QTest::newRow("stored CR CR LF is two breaks") << "ca\r\r\nsa"
                                                   << "ca\r\n\r\nsa" << true;
    QTest::newRow("stored CR CR LF is not one break") << "ca\r\r\nsa"
                                                      << "ca\r\nsa" << false;
    QTest::newRow("line break left out") << "ca\r\nsa"
                                         << "casa" << false;
    QTest::newRow("line break instead of a space") << "la casa"
                                                   << "la\r\ncasa" << false;
    QTest::newRow("empty reply") << "casa"
                                 << "" << false;
    QTest::newRow("accented letter")
        << QString::fromUtf8("niño") << QString::fromUtf8("niño") << true;
    QTest::newRow("accent left out") << QString::fromUtf8("niño") << "nino" << false;
    QTest::newRow("no-break space is no space") << nbsp << "casa grande" << false;
    QTest::newRow("no-break space kept") << nbsp << nbsp << true;
    // An empty reply is not wrong in itself: it matches an empty stored text, which a blank record
    // in the middle of a bank can bring up.
    QTest::newRow("blank record, empty reply") << ""
                                               << "" << true;
    QTest::newRow("blank record, some reply") << ""
                                              << "x" << false;
}

void TestQuizSession::verdict() {
    QFETCH(QString, stored);
    QFETCH(QString, reply);
    QFETCH(bool, right);

    // First the comparison alone, as a static function that needs no session.
    QCOMPARE(QuizSession::isRightReply(reply, stored), right);

    // The same through a pass, in both directions.
    for (const QuizDirection direction : {Forward, Reverse}) {
        // Forward wants the answer and Reverse wants the question, so the stored text goes on
        // whichever side is the wanted one. The other side of the pair plays no part in the
        // verdict.
        const QuizPair pair =
            direction == Forward ? QuizPair{QStringLiteral("q"), stored} : QuizPair{stored, {}};
        QuizDocument document;
        // The second record meets the minimum of two and gives the pass a next question, so the
        // outcome after one reply is NextQuestion whatever the verdict.
        load(document, {pair, {QStringLiteral("otra"), QStringLiteral("other")}});
        FixedPass source(inOrder({0, 1}, direction));
        QuizSession session(document, source);
        session.start(direction);
        // Confirms that the text landed on the wanted side before any reply is judged.
        QCOMPARE(session.expectedReply(), stored);

        const AnswerOutcome outcome = session.answer(reply);
        QCOMPARE(outcome.right, right);
        // The wanted reply as stored, to show beside a wrong one.
        QCOMPARE(outcome.expected, stored);
        // Right or wrong, the pass moves on by one; a miss waits for the redo pass and is not
        // asked again on the spot.
        QCOMPARE(outcome.next, Next::NextQuestion);
        QCOMPARE(session.misses(), right ? QList<QuizQuestion>{} : inOrder({0}, direction));
        QCOMPARE(document.current(), 1);
    }
}

void TestQuizSession::scoreText_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("answered");
    QTest::addColumn<QString>("text");

    // The percentage is the share of right answers to 15 significant digits, with trailing zeros
    // left out: 2 of 3 gives 66.6666666666667 and 1 of 2 gives 50.
    QTest::newRow("3 answered, 1 wrong") << "C" << 1 << 3 << "1 wrong: 66.6666666666667%";
    QTest::newRow("2 answered, 1 wrong") << "C" << 1 << 2 << "1 wrong: 50%";
    QTest::newRow("7 answered, 6 wrong") << "C" << 6 << 7 << "6 wrong: 14.2857142857143%";
    QTest::newRow("4 answered, none wrong") << "C" << 0 << 4 << "0 wrong: 100%";
    QTest::newRow("1 answered, wrong") << "C" << 1 << 1 << "1 wrong: 0%";
    QTest::newRow("6 answered, 5 wrong") << "C" << 5 << 6 << "5 wrong: 16.6666666666667%";
    QTest::newRow("200 answered, 1 wrong") << "C" << 1 << 200 << "1 wrong: 99.5%";
    // 198 of 199 right. The 15 digits count those before the point as well: two before and
    // thirteen after.
    QTest::newRow("199 answered, 1 wrong") << "C" << 1 << 199 << "1 wrong: 99.4974874371859%";
    // Only the decimal sign follows the locale; the number of digits and the words stay the same.
    QTest::newRow("comma") << "de_DE" << 1 << 3 << "1 wrong: 66,6666666666667%";
    QTest::newRow("comma, 7 answered") << "de_DE" << 6 << 7 << "6 wrong: 14,2857142857143%";
    QTest::newRow("comma, whole number") << "de_DE" << 1 << 2 << "1 wrong: 50%";
    QTest::newRow("no group separator") << "en_US" << 0 << 200 << "0 wrong: 100%";
}

void TestQuizSession::scoreText() {
    QFETCH(QString, locale);
    QFETCH(int, wrong);
    QFETCH(int, answered);
    QFETCH(QString, text);
    // The number is formatted with the default locale, not with one passed in, so the row's locale
    // is made the default for this one check.
    const DefaultLocale inForce{QLocale(locale)};
    // The arguments are the wrong, the right and all the answers, so for 3 answered and 1 wrong
    // the call is scoreText(1, 2, 3).
    QCOMPARE(QuizSession::scoreText(wrong, answered - wrong, answered), text);
}

void TestQuizSession::scoreAfterEachAnswer_data() {
    // One letter in answers, one text in scores and one letter in nexts belong together by index,
    // so the three must have the same length in a row. No row runs past its first pass.
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("answers");    // R right, W wrong, in the order asked
    QTest::addColumn<QStringList>("scores"); // after each answer; empty: unchanged
    QTest::addColumn<QString>("nexts");      // N next question, R redo pass, O quiz over

    // Fewer answers than records: the score of the answers so far.
    QTest::newRow("3 answered, 1 wrong")
        << 4 << "RWR" << QStringList{"0 wrong: 100%", "1 wrong: 50%", "1 wrong: 66.6666666666667%"}
        << "NNN";
    // The bank has eight records, so seven answers leave the pass unfinished and every step
    // reports NextQuestion. The right reply comes fourth: 1 of 4 is 25%, then 1 of 5 is 20%.
    QTest::newRow("7 answered, 6 wrong") << 8 << "WWWRWWW"
                                         << QStringList{"1 wrong: 0%",
                                                        "2 wrong: 0%",
                                                        "3 wrong: 0%",
                                                        "3 wrong: 25%",
                                                        "4 wrong: 20%",
                                                        "5 wrong: 16.6666666666667%",
                                                        "6 wrong: 14.2857142857143%"}
                                         << "NNNNNNN";
    // As many answers as records: the result of the finished pass.
    QTest::newRow("pass of 3, 1 wrong")
        << 3 << "RWR" << QStringList{"0 wrong: 100%", "1 wrong: 50%", "1 wrong: 66.6666666666667%"}
        << "NNR";
    // Both kinds of row must arrive at the same last score: 1 right of 7 gives 14.2857142857143%
    // here too, although this last answer also starts the redo pass.
    QTest::newRow("pass of 7, 6 wrong") << 7 << "WWRWWWW"
                                        << QStringList{"1 wrong: 0%",
                                                       "2 wrong: 0%",
                                                       "2 wrong: 33.3333333333333%",
                                                       "3 wrong: 25%",
                                                       "4 wrong: 20%",
                                                       "5 wrong: 16.6666666666667%",
                                                       "6 wrong: 14.2857142857143%"}
                                        << "NNNNNNR";
    QTest::newRow("pass of 2, both wrong")
        << 2 << "WW" << QStringList{"1 wrong: 0%", "2 wrong: 0%"} << "NR";
    // In a pass of one question a wrong reply gives the count with nothing after the colon, unlike
    // scoreText(1, 0, 1), which writes 0%.
    QTest::newRow("pass of 1, wrong: no score") << 1 << "W" << QStringList{"1 wrong: "} << "R";
    // A clean pass ends the quiz and leaves the last score showing.
    QTest::newRow("pass of 3, all right")
        << 3 << "RRR" << QStringList{"0 wrong: 100%", "0 wrong: 100%", ""} << "NNO";
    // One right reply finishes a pass of one, so there is no score to report at all.
    QTest::newRow("pass of 1, right") << 1 << "R" << QStringList{""} << "O";
}

void TestQuizSession::scoreAfterEachAnswer() {
    QFETCH(int, records);
    QFETCH(QString, answers);
    QFETCH(QStringList, scores);
    QFETCH(QString, nexts);

    // A pass of one: one pair and the blank record, so that the size test passes.
    QuizDocument document;
    // The blank record is there to be counted, not asked: the pass below names record 0 alone.
    load(document, records == 1 ? numbered(2, {2}) : numbered(records));
    QList<int> order;
    for (int i = 0; i < records; ++i)
        order.append(i);
    // Asking the records in their own order makes the right reply to answer i simply a(i + 1).
    FixedPass source(inOrder(order));
    QuizSession session(document, source);
    QCOMPARE(session.start(Forward), QuizSession::Start::Started);

    for (qsizetype i = 0; i < answers.size(); ++i) {
        const bool right = answers[i] == QLatin1Char('R');
        const AnswerOutcome outcome =
            session.answer(right ? QStringLiteral("a%1").arg(i + 1) : QStringLiteral("x"));
        QCOMPARE(outcome.right, right);
        QCOMPARE(outcome.score.value_or(QString()), scores[i]);
        // An empty text in the table stands for an outcome without a score. The line above cannot
        // tell that from a score that is an empty string, so the presence is checked separately.
        QCOMPARE(outcome.score.has_value(), !scores[i].isEmpty());
        const Next want = nexts[i] == QLatin1Char('N')   ? Next::NextQuestion
                          : nexts[i] == QLatin1Char('R') ? Next::RedoPass
                                                         : Next::QuizOver;
        QCOMPARE(outcome.next, want);
    }
}

// ---------------------------------------------------------------------------
// Passes

void TestQuizSession::passesUntilClean_data() {
    // Checks how passes follow one another: all records first, then the misses, then the misses
    // among those, until a pass has none.
    QTest::addColumn<int>("records");
    QTest::addColumn<QList<int>>("order"); // the first pass, from 0
    QTest::addColumn<QString>("answers");  // R right, W wrong
    // Per answer: the record asked, and what follows it.
    QTest::addColumn<QList<int>>("asked");
    QTest::addColumn<QString>("nexts");
    QTest::addColumn<QList<int>>("sizes"); // the size of the pass after each answer

    // Record 1 is missed, so the third answer ends a pass of 3 and opens one of 1. The size is
    // read after the answer, which is why it already says 1 on the third step.
    QTest::newRow("pass of three, the second wrong")
        << 3 << QList<int>{0, 1, 2} << "RWRR" << QList<int>{0, 1, 2, 1} << "NNRO"
        << QList<int>{3, 3, 1, 1};
    // Pass 1: 3 wrong, 1 right, 4 wrong, 2 wrong; pass 2 asks 3, 4, 2 as they
    // were missed, and misses 4 again; pass 3 asks 4 alone.
    QTest::newRow("misses asked in the order missed")
        << 4 << QList<int>{2, 0, 3, 1} << "WRWWRWRR" << QList<int>{2, 0, 3, 1, 2, 3, 1, 3}
        << "NNNRNNRO" << QList<int>{4, 4, 4, 3, 3, 3, 1, 1};
    // The redo pass has no limit on repeats: record 1 is missed in three passes running and comes
    // back until it is answered right.
    QTest::newRow("the same record missed pass after pass")
        << 2 << QList<int>{1, 0} << "WRWWR" << QList<int>{1, 0, 1, 1, 1} << "NRRRO"
        << QList<int>{2, 1, 1, 1, 1};
    QTest::newRow("clean at once")
        << 2 << QList<int>{1, 0} << "RR" << QList<int>{1, 0} << "NO" << QList<int>{2, 2};
}

void TestQuizSession::passesUntilClean() {
    QFETCH(int, records);
    QFETCH(QList<int>, order);
    QFETCH(QString, answers);
    QFETCH(QList<int>, asked);
    QFETCH(QString, nexts);
    QFETCH(QList<int>, sizes);

    QuizDocument document;
    load(document, numbered(records));
    FixedPass source(inOrder(order));
    QuizSession session(document, source);
    QCOMPARE(session.start(Forward), QuizSession::Start::Started);

    // The test's own tally of misses, kept beside the session's and compared with it at every
    // step.
    QList<QuizQuestion> missedThisPass;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        const int record = asked[i];
        // The document shows the record the pass is at; the session moves it along with each
        // answer.
        QCOMPARE(document.current(), record);
        QCOMPARE(session.asked(), (QuizQuestion{record, Forward}));
        QCOMPARE(session.prompt(), QStringLiteral("q%1").arg(record + 1));
        const bool right = answers[i] == QLatin1Char('R');
        if (!right)
            missedThisPass.append({record, Forward});

        const AnswerOutcome outcome =
            session.answer(right ? QStringLiteral("a%1").arg(record + 1) : QStringLiteral("x"));
        QCOMPARE(outcome.right, right);
        QCOMPARE(outcome.expected, QStringLiteral("a%1").arg(record + 1));
        // An answer that ends a pass with misses has already put the redo pass in place by the
        // time it returns, so the size belongs to the pass now under way.
        QCOMPARE(session.passSize(), sizes[i]);
        switch (nexts[i].unicode()) {
        // Inside a pass the misses grow by one for each wrong reply and a right one leaves them
        // alone.
        case 'N':
            QCOMPARE(outcome.next, Next::NextQuestion);
            QCOMPARE(session.misses(), missedThisPass);
            break;
        case 'R':
            // The misses, in the order missed, are the new pass.
            QCOMPARE(outcome.next, Next::RedoPass);
            QCOMPARE(session.pass(), missedThisPass);
            QCOMPARE(session.position(), 0);
            QVERIFY(session.misses().isEmpty());
            QVERIFY(session.isRedoPass());
            // The redo pass collects its own misses from nothing, so the tally starts over with
            // it.
            missedThisPass.clear();
            break;
        default:
            QCOMPARE(outcome.next, Next::QuizOver);
            // The end of the quiz puts the document back on its first record, whichever was asked
            // last. In the first row that was record 1.
            QCOMPARE(document.current(), 0);
            // The finished pass stays until a new start or a new bank.
            QVERIFY(session.hasPass());
            // The position stays on the last question and does not step past the end, so a later
            // press still has a question to stand on; see pressAfterTheQuizIsOver.
            QCOMPARE(session.position(), session.passSize() - 1);
            QVERIFY(session.misses().isEmpty());
            break;
        }
    }
}

void TestQuizSession::noPassNoVerdict() {
    QuizDocument document;
    load(document, numbered(3));
    // Puts record 2 on screen, so that a3 below would be a right reply if a pass were under way.
    document.setCurrent(2);
    FixedPass source(inOrder({0, 1, 2}));
    QuizSession session(document, source);
    QVERIFY(!session.hasPass());

    // An empty reply and the matching one are treated alike without a pass: no verdict, no score,
    // no miss, and the record on screen stays.
    for (const QString& reply : {QString(), QStringLiteral("a3")}) {
        const AnswerOutcome outcome = session.answer(reply);
        QCOMPARE(outcome.next, Next::NoQuestion);
        QVERIFY(!outcome.right);
        QVERIFY(!outcome.score);
        QCOMPARE(document.current(), 2);
        QVERIFY(session.misses().isEmpty());
    }
}

void TestQuizSession::newBankEndsThePass() {
    QuizDocument document;
    load(document, numbered(10));
    // The pass names records 6 to 9. In the bank of three that replaces this one they do not
    // exist, which is why a pass cannot outlive its bank.
    FixedPass source(inOrder({8, 9, 7, 6}));
    QuizSession session(document, source);
    session.start(Forward);
    session.answer(QStringLiteral("x"));
    QCOMPARE(session.position(), 1);

    // Open, Close, New and Import all replace the bank.
    QSignalSpy discarded(&session, &QuizSession::passDiscarded);
    document.replaceBank({.pairs = numbered(3),
                          .notes = QString(),
                          .path = QStringLiteral("/q/x.qz"),
                          .modified = false});
    QCOMPARE(discarded.size(), 1);
    QVERIFY(!session.hasPass());
    // The session is left as before its first start, down to answer(), which again reports that
    // there is no question.
    QCOMPARE(session.passSize(), 0);
    QVERIFY(session.misses().isEmpty());
    QCOMPARE(session.answer(QStringLiteral("a1")).next, Next::NoQuestion);

    // Edits of the bank leave the pass alone.
    source.questions = inOrder({0, 1, 2});
    session.start(Forward);
    // Removing and storing change the records under the pass, yet it stays and no second signal is
    // sent.
    document.removeCurrent();
    document.storeCurrent({QStringLiteral("x"), QStringLiteral("y")});
    QCOMPARE(discarded.size(), 1);
    QVERIFY(session.hasPass());
}

void TestQuizSession::leftoverPassJudgesTheRecordOnScreen() {
    // Wrong on 2, then edit mode shows record 1, and quiz mode comes back
    // without a new pass: the record on screen is judged, and its miss counts.
    QuizDocument document;
    load(document, numbered(3));
    // The order is 1, 2, 0: the wrong reply leaves a miss for record 1 and puts record 2 on
    // screen.
    FixedPass source(inOrder({1, 2, 0}));
    QuizSession session(document, source);
    session.start(Forward);
    session.answer(QStringLiteral("x"));
    QCOMPARE(document.current(), 2);

    // Moves the document away from the pass: the session still stands at position 1, whose own
    // record is 2.
    document.setCurrent(0);
    session.setDirection(Forward);
    QCOMPARE(session.prompt(), QStringLiteral("q1"));
    // The verdict, the wanted reply and the miss all go by record 0, which is on screen, while the
    // count of answers goes on from the pass: two answers, both wrong, 0%.
    AnswerOutcome outcome = session.answer(QStringLiteral("x"));
    QCOMPARE(outcome.expected, QStringLiteral("a1"));
    QCOMPARE(outcome.score.value_or(QString()), QStringLiteral("2 wrong: 0%"));
    QCOMPARE(session.misses(), inOrder({1, 0}));
    // The pass goes on from its own order.
    QCOMPARE(document.current(), 0);
    QCOMPARE(session.position(), 2);

    // One right of three answers is 33.3333333333333%. The redo pass takes the misses as
    // collected, record 1 and then record 0.
    outcome = session.answer(QStringLiteral("a1"));
    QCOMPARE(outcome.next, Next::RedoPass);
    QCOMPARE(outcome.score.value_or(QString()), QStringLiteral("2 wrong: 33.3333333333333%"));
    QCOMPARE(session.pass(), inOrder({1, 0}));
}

// Each reply of a sitting is reported once, with the pair as the bank held
// it, the direction it was asked in, the verdict and the pass; every reply
// of one sitting carries the same number, and a new start another.
void TestQuizSession::judgedAnswersOfASitting() {
    QuizDocument document;
    load(document, numbered(3));
    // Mixed directions make sure that the report takes the direction from the question and not
    // from start(), which is given Forward.
    FixedPass source({{2, Reverse}, {0, Forward}, {1, Forward}});
    QuizSession session(document, source);
    QSignalSpy judged(&session, &QuizSession::judged);
    // Zero stands for no sitting, so a real one must have another number.
    QCOMPARE(session.sitting(), 0);
    QCOMPARE(session.start(Forward), QuizSession::Start::Started);
    const qint64 sitting = session.sitting();
    QVERIFY(sitting != 0);
    // Record 2 is asked in reverse and wants q3; x misses record 0; a2 is right and ends the pass.
    // The redo pass then asks record 0, and a1 finishes the quiz.
    for (const char* reply : {"q3", "x", "a2", "a1"})
        session.answer(QString::fromLatin1(reply));
    QCOMPARE(judged.count(), 4);
    // The signal's one argument is a JudgedAnswer, unpacked here from the spy's stored variant.
    const auto at = [&](int i) { return judged.at(i).first().value<JudgedAnswer>(); };
    // The expected reports in order. The last flag tells a first-pass reply from one in a redo
    // pass, so record 0 appears twice, first false and then true.
    const QList<std::tuple<QuizQuestion, Verdict, bool>> expected = {
        {{2, Reverse}, Verdict::Right, false},
        {{0, Forward}, Verdict::Wrong, false},
        {{1, Forward}, Verdict::Right, false},
        {{0, Forward}, Verdict::Right, true},
    };
    for (int i = 0; i < 4; ++i) {
        const auto& [question, verdict, redo] = expected[i];
        QCOMPARE(at(i).question, question);
        // The report holds the pair itself, so a receiver does not have to look it up in the bank.
        QCOMPARE(at(i).pair, document.pair(question.record));
        QCOMPARE(at(i).verdict, verdict);
        QCOMPARE(at(i).redoPass, redo);
        QCOMPARE(at(i).sitting, sitting);
    }
    // The outcome carries the same.
    session.start(Forward);
    QVERIFY(session.sitting() != sitting);
    // The source gives the same pass again, whose first question is record 2 in reverse. There a3
    // is the prompt, not the wanted q3, hence Wrong.
    const AnswerOutcome outcome = session.answer(QStringLiteral("a3"));
    QVERIFY(outcome.judged);
    QCOMPARE(outcome.judged->sitting, session.sitting());
    QCOMPARE(outcome.judged->verdict, Verdict::Wrong);
}

void TestQuizSession::sittingEndsWithTheQuiz_data() {
    // The text picks the branch in the test below; a row with an unknown text would fall through
    // to the new start.
    QTest::addColumn<QString>("end");
    QTest::newRow("a pass without a miss") << "clean pass";
    QTest::newRow("a new bank") << "new bank";
    QTest::newRow("a new start") << "new start";
}

// However the sitting ends, it ends once, and a press after it belongs to no
// sitting: judged as before, reported to no one.
void TestQuizSession::sittingEndsWithTheQuiz() {
    QFETCH(QString, end);
    QuizDocument document;
    load(document, numbered(2));
    FixedPass source(inOrder({0, 1}));
    QuizSession session(document, source);
    QSignalSpy ended(&session, &QuizSession::sittingEnded);
    session.start(Forward);
    // Read now, since after the end the session may already hold the number of another sitting.
    const qint64 sitting = session.sitting();
    // One right answer of two leaves the sitting open, so the three endings all start from the
    // same state.
    session.answer(QStringLiteral("a1"));
    if (end == QLatin1String("clean pass"))
        QCOMPARE(session.answer(QStringLiteral("a2")).next, Next::QuizOver);
    else if (end == QLatin1String("new bank"))
        load(document, numbered(2));
    else
        session.start(Forward);
    // The signal carries the number of the sitting that ended, not of one begun in its place.
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first().first().toLongLong(), sitting);
    // The press afterwards is checked for the clean pass alone: a new bank leaves no question to
    // judge, and a new start has a sitting of its own under way.
    if (end != QLatin1String("clean pass"))
        return;
    QVERIFY(!session.sittingUnderWay());
    QSignalSpy judged(&session, &QuizSession::judged);
    // The finished pass is still there, so the wrong reply is judged and opens a redo pass. With
    // no sitting open, the outcome holds no report and neither signal fires again.
    const AnswerOutcome after = session.answer(QStringLiteral("x"));
    QCOMPARE(after.next, Next::RedoPass);
    QVERIFY(!after.judged);
    QCOMPARE(judged.count(), 0);
    QCOMPARE(ended.count(), 1);
}

void TestQuizSession::pressAfterTheQuizIsOver_data() {
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("next");
    QTest::addColumn<QString>("score");
    // An empty score stands for an outcome without one: a right press makes the pass clean again,
    // which ends the quiz once more.
    QTest::newRow("right") << "a1" << int(Next::QuizOver) << "";
    // The press takes the place of the last answer and is not added as a fourth: two right of
    // three is 66.6666666666667%.
    QTest::newRow("wrong") << "x" << int(Next::RedoPass) << "1 wrong: 66.6666666666667%";
}

void TestQuizSession::pressAfterTheQuizIsOver() {
    QFETCH(QString, reply);
    QFETCH(int, next);
    QFETCH(QString, score);

    // After the congratulation the window is in edit mode on record 1; back in
    // quiz mode without a new start, a press judges that record as the last
    // question of the finished pass.
    QuizDocument document;
    load(document, numbered(3));
    FixedPass source(inOrder({2, 1, 0}));
    QuizSession session(document, source);
    session.start(Forward);
    for (const char* answer : {"a3", "a2", "a1"})
        session.answer(QString::fromLatin1(answer));
    // The pass ended on record 0 and the end of the quiz shows record 0 too, so a1 is the right
    // reply for the press below.
    QCOMPARE(document.current(), 0);

    const AnswerOutcome outcome = session.answer(reply);
    QCOMPARE(int(outcome.next), next);
    QCOMPARE(outcome.score.value_or(QString()), score);
    // The redo pass holds the one record missed by the late press and nothing from the clean pass.
    if (outcome.next == Next::RedoPass)
        QCOMPARE(session.pass(), inOrder({0}));
}

void TestQuizSession::missesStopAt200() {
    // No pass drawn from a bank is longer than 200; another source may be.
    QuizDocument document;
    load(document, numbered(2));
    QList<QuizQuestion> questions;
    // 250 questions over a bank of two, alternating between its records. Repeats are allowed, so
    // the pass can grow past the limit without a larger bank.
    for (int i = 0; i < 250; ++i)
        questions.append({i % 2, Forward});
    FixedPass source(questions);
    QuizSession session(document, source);
    session.start(Forward);
    AnswerOutcome outcome;
    // The loop keeps the last outcome, the one that closes the pass.
    for (int i = 0; i < 250; ++i)
        outcome = session.answer(QStringLiteral("x"));
    QCOMPARE(outcome.next, Next::RedoPass);
    // The list of misses is full at 200, and the wrong replies after that are not counted as
    // wrong: 50 of 250 is 20%, although all were x.
    QCOMPARE(outcome.score.value_or(QString()), QStringLiteral("200 wrong: 20%"));
    QCOMPARE(session.passSize(), 200);
}

// ---------------------------------------------------------------------------
// Directions

void TestQuizSession::reverseQuizAsksTheAnswers() {
    QuizDocument document;
    load(document, {{QStringLiteral("uno"), QStringLiteral("one")},
                    {QStringLiteral("dos"), QStringLiteral("two")}});
    // Record 2 of the bank comes first, so the first prompt is the answer side of dos and two.
    ScriptedRandom random(drawsFor({2, 1}));
    ShuffledPass source(random);
    QuizSession session(document, source);
    QCOMPARE(session.start(Reverse), QuizSession::Start::Started);
    QCOMPARE(session.prompt(), QStringLiteral("two"));
    QCOMPARE(session.expectedReply(), QStringLiteral("dos"));

    // The answer side is the prompt: typing it back is wrong.
    AnswerOutcome outcome = session.answer(QStringLiteral("two"));
    QVERIFY(!outcome.right);
    QCOMPARE(outcome.expected, QStringLiteral("dos"));
    QCOMPARE(session.prompt(), QStringLiteral("one"));
    outcome = session.answer(QStringLiteral("uno"));
    QVERIFY(outcome.right);
    // The last reply is right, but the pass still holds a miss, so a redo pass follows and the
    // quiz is not over.
    QCOMPARE(outcome.next, Next::RedoPass);
    QCOMPARE(outcome.score.value_or(QString()), QStringLiteral("1 wrong: 50%"));
    // The miss keeps its Reverse direction, so the prompt is again two and the wanted reply dos.
    QCOMPARE(session.pass(), (QList<QuizQuestion>{{1, Reverse}}));
    QCOMPARE(session.prompt(), QStringLiteral("two"));
    QCOMPARE(session.answer(QStringLiteral("dos")).next, Next::QuizOver);
}

void TestQuizSession::eachQuestionKeepsItsDirection() {
    // A pass may mix both directions; each miss is asked again the way it was
    // asked.
    QuizDocument document;
    load(document, numbered(3));
    // Record 0 is asked twice, once each way. A miss is thus a record together with its direction,
    // and the same record can be missed twice in one pass.
    FixedPass source({{0, Forward}, {1, Reverse}, {2, Reverse}, {0, Reverse}});
    QuizSession session(document, source);
    session.start(Forward);

    QCOMPARE(session.prompt(), QStringLiteral("q1"));
    // A reply that repeats the prompt is wrong in either direction. The test uses this for its
    // three misses and answers the second question right.
    QVERIFY(!session.answer(QStringLiteral("q1")).right);
    QCOMPARE(session.prompt(), QStringLiteral("a2"));
    QVERIFY(session.answer(QStringLiteral("q2")).right);
    QCOMPARE(session.prompt(), QStringLiteral("a3"));
    QVERIFY(!session.answer(QStringLiteral("a3")).right);
    QCOMPARE(session.prompt(), QStringLiteral("a1"));
    const AnswerOutcome outcome = session.answer(QStringLiteral("a1"));
    QCOMPARE(outcome.expected, QStringLiteral("q1"));
    QCOMPARE(outcome.next, Next::RedoPass);

    // Both misses of record 0 survive as separate questions, in the order missed; record 1,
    // answered right, is gone.
    QCOMPARE(session.pass(), (QList<QuizQuestion>{{0, Forward}, {2, Reverse}, {0, Reverse}}));
    QCOMPARE(session.prompt(), QStringLiteral("q1"));
    QVERIFY(session.answer(QStringLiteral("a1")).right);
    QCOMPARE(session.prompt(), QStringLiteral("a3"));
    QCOMPARE(session.expectedReply(), QStringLiteral("q3"));
}

void TestQuizSession::switchDirectionMidPass_data() {
    QTest::addColumn<bool>("fromReverse");
    QTest::newRow("quiz to reverse quiz") << false;
    QTest::newRow("reverse quiz to quiz") << true;
}

void TestQuizSession::switchDirectionMidPass() {
    QFETCH(bool, fromReverse);
    // The side of a record that is the prompt in the given direction, counting records from 1.
    // With the flag negated it gives the wanted reply: side(false, 2) is q2, side(true, 2) is a2.
    const auto side = [](bool reverse, int record) {
        return (reverse ? QStringLiteral("a%1") : QStringLiteral("q%1")).arg(record);
    };
    const QuizDirection from = fromReverse ? Reverse : Forward;
    const QuizDirection to = fromReverse ? Forward : Reverse;

    QuizDocument document;
    load(document, numbered(3));
    // Records in their own order, so the second question is record 2 and the third is record 3 in
    // both rows.
    ScriptedRandom random(drawsFor({1, 2, 3}));
    ShuffledPass source(random);
    QuizSession session(document, source);
    session.start(from);
    QVERIFY(session.answer(side(!fromReverse, 1)).right);
    QCOMPARE(session.prompt(), side(fromReverse, 2));

    // The other quiz mode, its new start cancelled: the question on screen is
    // judged against the other side, so the prompt shown is now the answer.
    session.setDirection(to);
    // The record and the position stay; the direction of the question is all that changes.
    QCOMPARE(session.asked(), (QuizQuestion{1, to}));
    QCOMPARE(session.position(), 1);
    // Going from quiz to reverse quiz, q2 was on screen before the switch. Afterwards a2 is the
    // prompt and q2 the right reply.
    AnswerOutcome outcome = session.answer(side(fromReverse, 2));
    QVERIFY(outcome.right);
    QCOMPARE(outcome.score.value_or(QString()), QStringLiteral("0 wrong: 100%"));
    QCOMPARE(session.prompt(), side(!fromReverse, 3));

    // The reply repeats the new prompt, a3 when switching to reverse, so it is wrong and q3 is
    // expected. Under the old direction it would have been right, which shows that later questions
    // turned as well.
    outcome = session.answer(side(!fromReverse, 3));
    QVERIFY(!outcome.right);
    QCOMPARE(outcome.expected, side(fromReverse, 3));
    QCOMPARE(outcome.next, Next::RedoPass);
    QCOMPARE(session.pass(), (QList<QuizQuestion>{{2, to}}));
    QCOMPARE(session.prompt(), side(!fromReverse, 3));
    // The switch drew no new pass.
    QCOMPARE(random.drawn(), 3);
}

void TestQuizSession::switchTurnsTheMissesToo() {
    // A record missed before the switch is asked again the new way, as every
    // question after the switch is.
    QuizDocument document;
    load(document, numbered(3));
    FixedPass source(inOrder({0, 1, 2}));
    QuizSession session(document, source);
    session.start(Forward);
    // Record 0 is missed while the quiz still runs forward.
    session.answer(QStringLiteral("x"));
    QCOMPARE(session.misses(), inOrder({0}, Forward));

    session.setDirection(Reverse);
    QCOMPARE(session.misses(), inOrder({0}, Reverse));
    // The question already answered keeps the direction it was asked in; the one on screen and
    // those after it turn.
    QCOMPARE(session.pass(), (QList<QuizQuestion>{{0, Forward}, {1, Reverse}, {2, Reverse}}));
    // Both replies are right in reverse, so the redo pass holds just the miss from before the
    // switch.
    session.answer(QStringLiteral("q2"));
    session.answer(QStringLiteral("q3"));
    QCOMPARE(session.pass(), inOrder({0}, Reverse));
    QCOMPARE(session.prompt(), QStringLiteral("a1"));

    // Without a pass there is nothing to turn.
    session.discardPass();
    session.setDirection(Forward);
    QVERIFY(session.pass().isEmpty());
}

// ---------------------------------------------------------------------------
// Checkings and hints

void TestQuizSession::checkedReplies_data() {
    // A row names the way of checking, the stored answer and the reply, then the verdict, whether
    // it was forgiven, the grade and the slips found. The enums travel as int.
    QTest::addColumn<int>("checking");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("forgiven");
    QTest::addColumn<int>("grade");
    // The text the comparison holds as the answer; empty for no comparison.
    QTest::addColumn<QString>("against");
    QTest::addColumn<int>("slips");

    const int exact = int(Checking::Exact);
    const int marks = int(Checking::ForgiveMarks);
    const int accents = int(Checking::ForgiveAccents);
    const int good = int(Grade::Good);
    const int hard = int(Grade::Hard);
    const int again = int(Grade::Again);
    const QString nino = QString::fromUtf8("niño");
    const QString que = QString::fromUtf8("¿Qué tal?");

    QTest::newRow("exact, right") << exact << nino << nino << true << false << good << QString()
                                  << 0;
    // The comparison names the slip even where it is not forgiven, so a wrong reply can be
    // explained.
    QTest::newRow("exact, tilde left out")
        << exact << nino << "nino" << false << false << again << nino << int(Slip::Tilde);
    // Forgiving marks does not cover letters with a tilde; the next row shows that forgiving
    // accents does.
    QTest::newRow("marks forgiven, tilde left out")
        << marks << nino << "nino" << false << false << again << nino << int(Slip::Tilde);
    // A forgiven reply counts as right but is graded Hard instead of Good, and its comparison is
    // kept to show what was missing.
    QTest::newRow("accents forgiven, tilde left out")
        << accents << nino << "nino" << true << true << hard << nino << int(Slip::Tilde);
    // Three slips in one reply: the opening mark, the capital Q and the closing question mark. The
    // slips are flags, so they add up in one number.
    QTest::newRow("marks forgiven, marks and capital left out")
        << marks << que << QString::fromUtf8("qué tal") << true << true << hard << que
        << int(Slip::InvertedMark | Slip::Capital | Slip::Punctuation);
    // Exact checking takes the stored text as a whole, semicolon included, so one alternative on
    // its own is wrong.
    QTest::newRow("exact, one alternative")
        << exact << "bonito; lindo"
        << "lindo" << false << false << again << "bonito; lindo"
        << int(Slip::OtherLetters | Slip::Punctuation | Slip::Space);
    // With marks forgiven the semicolon separates alternatives. Giving one of them as written is
    // fully right, so nothing is forgiven and the grade stays Good.
    QTest::newRow("marks forgiven, one alternative as written")
        << marks << "bonito; lindo"
        << "lindo" << true << false << good << QString() << 0;
    QTest::newRow("marks forgiven, all alternatives as written")
        << marks << "bonito; lindo"
        << "lindo; bonito" << true << false << good << QString() << 0;
    // The comparison is made against the alternative that fits the reply, not against the whole
    // stored answer.
    QTest::newRow("marks forgiven, one alternative with a capital")
        << marks << "bonito; lindo"
        << "Lindo" << true << true << hard << "lindo" << int(Slip::Capital);
    // The alternatives are lined up in the order the reply gives them, so the missing space is the
    // one slip and the swapped order is none.
    QTest::newRow("accents forgiven, alternatives without the space")
        << accents << "bonito; lindo"
        << "lindo;bonito" << true << true << hard << "lindo; bonito" << int(Slip::Space);
    // A wrong reply is compared with its nearest alternative as well: lindp is set beside lindo
    // and not beside bonito.
    QTest::newRow("accents forgiven, wrong alternative")
        << accents << "bonito; lindo"
        << "lindp" << false << false << again << "lindo" << int(Slip::OtherLetters);
}

void TestQuizSession::checkedReplies() {
    QFETCH(int, checking);
    QFETCH(QString, stored);
    QFETCH(QString, reply);
    QFETCH(bool, right);
    QFETCH(bool, forgiven);
    QFETCH(int, grade);
    QFETCH(QString, against);
    QFETCH(int, slips);

    QuizDocument document;
    load(document, {{QStringLiteral("q"), stored}, {QStringLiteral("otra"), QStringLiteral("x")}});
    FixedPass source(inOrder({0, 1}));
    QuizSession session(document, source);
    // Set before the start, so the first reply is already judged this way.
    session.setChecking(Checking(checking));
    QCOMPARE(session.checking(), Checking(checking));
    QSignalSpy judged(&session, &QuizSession::judged);
    session.start(Forward);

    const AnswerOutcome outcome = session.answer(reply);
    QCOMPARE(outcome.right, right);
    QCOMPARE(outcome.forgiven, forgiven);
    // The expected text is the whole stored answer, even where the comparison holds a single
    // alternative.
    QCOMPARE(outcome.expected, stored);
    QCOMPARE(outcome.comparison.has_value(), !against.isEmpty());
    if (outcome.comparison) {
        QString answer;
        // The stretches split the answer into pieces; joined in order, their answer sides give
        // back the text that was compared.
        for (const Stretch& s : outcome.comparison->stretches)
            answer += s.answer;
        QCOMPARE(answer, against);
        QCOMPARE(int(outcome.comparison->slips.toInt()), slips);
    }
    // A forgiven reply is not asked again.
    QCOMPARE(session.misses(), right ? QList<QuizQuestion>{} : inOrder({0}));
    QCOMPARE(judged.count(), 1);
    const JudgedAnswer answer = judged.first().first().value<JudgedAnswer>();
    QCOMPARE(answer.verdict, right ? Verdict::Right : Verdict::Wrong);
    QCOMPARE(int(answer.grade), grade);
    // The report carries the slips too, and 0 where the outcome has no comparison.
    QCOMPARE(int(answer.slips.toInt()), slips);
    QCOMPARE(answer.reply, reply);
}

void TestQuizSession::hintsCountAgainstTheReply_data() {
    // A hint gives the start of the answer up to one letter past what was typed right. The rows
    // check how many letters that counts as, and when so many were given that a right reply no
    // longer counts.
    QTest::addColumn<int>("checking");
    QTest::addColumn<QString>("stored");
    // The replies a hint is asked for, in turn.
    QTest::addColumn<QStringList>("hints");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("hinted");
    QTest::addColumn<bool>("missedByHints");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("grade");

    const int exact = int(Checking::Exact);
    const int marks = int(Checking::ForgiveMarks);
    const int good = int(Grade::Good);
    const int hard = int(Grade::Hard);
    const int again = int(Grade::Again);

    QTest::newRow("no hint") << exact << "casa" << QStringList{} << "casa" << 0 << false << true
                             << good;
    // One letter of four leaves the reply right but lowers the grade from Good to Hard.
    QTest::newRow("one letter of four")
        << exact << "casa" << QStringList{""} << "casa" << 1 << false << true << hard;
    QTest::newRow("one letter of four, then wrong")
        << exact << "casa" << QStringList{""} << "cosa" << 1 << false << false << again;
    // Asking with c typed gives ca, two letters of four. Half the answer given away makes even a
    // perfect reply a miss, graded Again.
    QTest::newRow("two letters of four")
        << exact << "casa" << QStringList{"c"} << "casa" << 2 << true << false << again;
    // With ca typed the hint reaches 3 letters, and asking again with an empty box does not bring
    // the count back to 1.
    QTest::newRow("the most given counts")
        << exact << "casa" << QStringList{"ca", ""} << "casa" << 3 << true << false << again;
    // With cas typed the next letter completes the word, so all four count as given.
    QTest::newRow("the last letter")
        << exact << "casa" << QStringList{"cas"} << "casa" << 4 << true << false << again;
    // Asked on a whole reply, the hint tells it is right.
    QTest::newRow("a hint on a right reply")
        << exact << "casa" << QStringList{"casa"} << "casa" << 4 << true << false << again;
    // One letter of three is still allowed, while two of three in the next row are too many.
    QTest::newRow("one letter of three")
        << exact << "sol" << QStringList{""} << "sol" << 1 << false << true << hard;
    QTest::newRow("two letters of three")
        << exact << "sol" << QStringList{"s"} << "sol" << 2 << true << false << again;
    // A hint and a forgiven capital together still give Hard; the two do not add up to a worse
    // grade.
    QTest::newRow("hinted and forgiven")
        << marks << "casa" << QStringList{""} << "Casa" << 1 << false << true << hard;
}

void TestQuizSession::hintsCountAgainstTheReply() {
    QFETCH(int, checking);
    QFETCH(QString, stored);
    QFETCH(QStringList, hints);
    QFETCH(QString, reply);
    QFETCH(int, hinted);
    QFETCH(bool, missedByHints);
    QFETCH(bool, right);
    QFETCH(int, grade);

    QuizDocument document;
    load(document, {{QStringLiteral("q"), stored}, {QStringLiteral("otra"), QStringLiteral("x")}});
    FixedPass source(inOrder({0, 1}));
    QuizSession session(document, source);
    session.setChecking(Checking(checking));
    QSignalSpy judged(&session, &QuizSession::judged);
    session.start(Forward);
    for (const QString& typed : hints) {
        const std::optional<Hint> hint = session.hint(typed);
        QVERIFY(hint);
        // The session's hint is the one hintFor gives for the same text and checking; what the
        // session adds is the count.
        QCOMPARE(*hint, hintFor(typed, stored, Checking(checking)));
    }
    QCOMPARE(session.hintedUnits(), hinted);

    const AnswerOutcome outcome = session.answer(reply);
    QCOMPARE(outcome.hinted, hinted);
    // Tells a miss caused by hints from one caused by the reply itself: the row with cosa is wrong
    // with this flag unset.
    QCOMPARE(outcome.missedByHints, missedByHints);
    QCOMPARE(outcome.right, right);
    QCOMPARE(session.misses(), right ? QList<QuizQuestion>{} : inOrder({0}));
    // A reply counted wrong shows its comparison, even one typed right.
    QCOMPARE(outcome.comparison.has_value(), !right || outcome.forgiven);
    QCOMPARE(judged.count(), 1);
    QCOMPARE(int(judged.first().first().value<JudgedAnswer>().grade), grade);
    QCOMPARE(judged.first().first().value<JudgedAnswer>().verdict,
             right ? Verdict::Right : Verdict::Wrong);
}

void TestQuizSession::missedByHintsIsAskedAgain() {
    QuizDocument document;
    // Words of four and three letters, since how much a hint gives away depends on the length of
    // the answer.
    load(document, {{QStringLiteral("q1"), QStringLiteral("casa")},
                    {QStringLiteral("q2"), QStringLiteral("sol")}});
    FixedPass source(inOrder({0, 1}));
    QuizSession session(document, source);
    QSignalSpy judged(&session, &QuizSession::judged);
    session.start(Forward);

    // Two letters of four are given, so the correct casa below is scored as wrong and enters the
    // redo pass.
    QCOMPARE(session.hint(QStringLiteral("c"))->text, QStringLiteral("ca"));
    QCOMPARE(session.answer(QStringLiteral("casa")).score, QStringLiteral("1 wrong: 0%"));
    const AnswerOutcome end = session.answer(QStringLiteral("sol"));
    QCOMPARE(end.next, Next::RedoPass);
    QCOMPARE(end.score, QStringLiteral("1 wrong: 50%"));

    // In the redo pass the hints of the first are forgotten.
    QVERIFY(session.isRedoPass());
    QCOMPARE(session.asked(), (QuizQuestion{0, Forward}));
    // If the count outlived its pass, the same correct reply would be a miss every time and the
    // quiz could never end.
    QCOMPARE(session.hintedUnits(), 0);
    QCOMPARE(session.answer(QStringLiteral("casa")).next, Next::QuizOver);
    const auto grade = [&](int i) { return judged.at(i).first().value<JudgedAnswer>().grade; };
    QCOMPARE(judged.count(), 3);
    // Again for the reply spoiled by hints, then Good for sol, then Good for casa in the redo
    // pass, where no hint was taken.
    QCOMPARE(grade(0), Grade::Again);
    QCOMPARE(grade(1), Grade::Good);
    QCOMPARE(grade(2), Grade::Good);
}

void TestQuizSession::hintsBelongToTheQuestionOnScreen() {
    QuizDocument document;
    load(document, {{QStringLiteral("q1"), QStringLiteral("casa")},
                    {QStringLiteral("q2"), QStringLiteral("sol")},
                    {QStringLiteral("q3"), QStringLiteral("mar")}});
    FixedPass source(inOrder({0, 1, 2}));
    QuizSession session(document, source);

    // No pass, no hint.
    QVERIFY(!session.hint(QString()));
    session.start(Forward);

    // The next question starts without hints.
    session.hint(QStringLiteral("cas"));
    QCOMPARE(session.hintedUnits(), 4);
    QVERIFY(!session.answer(QStringLiteral("casa")).right);
    QCOMPARE(session.hintedUnits(), 0);

    // So does the same record turned round: it wants the other side.
    session.hint(QStringLiteral("s"));
    QCOMPARE(session.hintedUnits(), 2);
    session.setDirection(Reverse);
    QCOMPARE(session.hintedUnits(), 0);
    // In reverse the wanted reply is q2, so an empty box is given q, and the count starts from 1
    // instead of going on from the 2 of the other side.
    QCOMPARE(session.hint(QString())->text, QStringLiteral("q"));
    QCOMPARE(session.hintedUnits(), 1);
    session.setDirection(Forward);

    // And a record edit mode moved to.
    session.hint(QStringLiteral("s"));
    // Moving the document by hand changes the question on screen without any call to the session.
    document.setCurrent(2);
    QCOMPARE(session.hintedUnits(), 0);
    // Had the two letters given for sol been held against mar, two of three would have made this
    // right reply a miss.
    QVERIFY(session.answer(QStringLiteral("mar")).right);

    // A new start or a discarded pass forgets them.
    session.hint(QStringLiteral("m"));
    // A start replaces the question even though none was answered since the hint, so the count
    // must go.
    QCOMPARE(session.start(Forward), QuizSession::Start::Started);
    QCOMPARE(session.hintedUnits(), 0);
    session.hint(QStringLiteral("c"));
    session.discardPass();
    QCOMPARE(session.hintedUnits(), 0);
    // Without a pass there is no question to hint at, as at the top of this test before the first
    // start.
    QVERIFY(!session.hint(QStringLiteral("c")));
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestQuizSession)
#include "tst_quizsession.moc"
