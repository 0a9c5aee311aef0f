// The memory model that schedules each pair's reviews: FSRS-6 against the
// values published with other implementations of it, against tables worked
// out from its formulas for the program's own settings, and at its edges.

#include "core/MemoryModel.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QTest>

#include <cmath>
#include <limits>

using namespace vocarium;

namespace {

// One answer in a history. replay() adds days to the time of the answer before, so a list of these
// is a chain of gaps, not of dates.
struct Review {
    Grade grade;
    double days; // since the review before, or 0 for the first
};

using Start = std::optional<MemoryState>;

} // namespace

// Qt Test can hold a type in a column only when the meta-type system knows it. The macro has to
// stand at global scope, so the unnamed namespace is closed before it and opened again after.
Q_DECLARE_METATYPE(vocarium::Grade)
Q_DECLARE_METATYPE(vocarium::MemoryWeights)
Q_DECLARE_METATYPE(QList<Review>)
Q_DECLARE_METATYPE(Start)

namespace {

// Every day has exactly 24 hours here. T0 is in UTC, so no change to summer time makes one longer
// or shorter.
constexpr double MsecsPerDay = 24.0 * 60 * 60 * 1000;
const QDateTime T0(QDate(2024, 3, 4), QTime(9, 0), Qt::UTC);
// Marks a difficulty that has no expected value. It has to be looked for with std::isnan, since
// NaN compares unequal even to itself.
const double NotPublished = std::numeric_limits<double>::quiet_NaN();

// The weights come in by value, so the defaults stay as they are and only the copy is changed:
// withWeights({{20, 0.2}}) differs from them in the decay alone.
MemoryWeights withWeights(std::initializer_list<std::pair<int, double>> changes,
                          MemoryWeights weights = DefaultMemoryWeights) {
    for (const auto& [index, value] : changes)
        weights[static_cast<std::size_t>(index)] = value;
    return weights;
}

// The nineteen FSRS-5 weights of fsrs-rs's tests, completed to FSRS-6 with
// w19 = 0 and FSRS-5's decay w20 = 0.5, which gives that crate's values.
const MemoryWeights RsFsrs5Weights = {
    0.6845422,    1.6790825,  4.7349424, 10.042885,  7.4410233,   0.64219797, 1.071918,
    0.0025195254, 1.432437,   0.1544,    0.8692766,  2.0696752,   0.0953,     0.2975,
    2.4691248,    0.19542035, 3.201072,  0.18046261, 0.121442534, 0.0,        0.5};

// The weights of ts-fsrs's FSRS-6 tests.
const MemoryWeights TsFsrsWeights = {0.2172, 1.1771, 3.2602, 16.1507, 7.0114, 0.57,   2.0966,
                                     0.0069, 1.5261, 0.112,  1.0178,  1.849,  0.1133, 0.3127,
                                     2.2934, 0.2191, 3.0004, 0.7536,  0.3332, 0.1437, 0.2};

// A state left by earlier reviews, the last of them at T0.
Start state(double stability, double difficulty) {
    // The last member is left at its default, as a prior state is used here for its stability, its
    // difficulty and the time of its last review.
    return MemoryState{stability, difficulty, T0, {}};
}

QDateTime later(const QDateTime& from, double days) {
    // Rounded to the nearest millisecond: 0.1 days is 8640000 ms. Negative days go back in time,
    // which clockSetBack() relies on.
    return from.addMSecs(std::llround(days * MsecsPerDay));
}

// The days after a review that left the given stability at which the
// forgetting curve with the given decay falls to the given recall.
double daysUntilRecall(double recall, double stability, double decay) {
    const double factor = std::pow(0.9, -1 / decay) - 1;
    return stability / factor * (std::pow(recall, -1 / decay) - 1);
}

// Feeds the reviews to the scheduler in order, each starting from the state the one before it
// left.
MemoryState replay(const Scheduler& scheduler, Start start, const QList<Review>& reviews) {
    // With a prior state the first gap counts from that state's last review, without one from T0.
    QDateTime at = start ? start->lastReview : T0;
    for (const Review& review : reviews) {
        at = later(at, review.days);
        start = scheduler.next(start, review.grade, at);
    }
    // Needs a start state or at least one review; with neither, the optional is empty and must not
    // be dereferenced.
    return *start;
}

// The tolerance is relative for expected values above 1 and absolute below: at 1e-9, an expected
// 36500 may be off by 0.0000365, an expected 0.2 by 0.000000001.
bool near(double actual, double expected, double tolerance) {
    return std::abs(actual - expected) <= tolerance * std::max(1.0, std::abs(expected));
}

// Any name but the first three reads as Good, so the table has to spell the grades exactly as
// here.
Grade gradeNamed(QStringView name) {
    if (name == u"Again")
        return Grade::Again;
    if (name == u"Hard")
        return Grade::Hard;
    if (name == u"Easy")
        return Grade::Easy;
    return Grade::Good;
}

} // namespace

class TestMemoryModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void publishedStates_data();
    void publishedStates();
    void publishedIntervals_data();
    void publishedIntervals();
    void publishedForgettingCurve_data();
    void publishedForgettingCurve();
    void publishedFormulas_data();
    void publishedFormulas();
    void scheduleTable_data();
    void scheduleTable();
    void firstMonthAfterAWrongAnswer();
    void tsFsrsHardAnswers_data();
    void tsFsrsHardAnswers();
    void recallIsTheDesiredRetentionAtTheDueTime_data();
    void recallIsTheDesiredRetentionAtTheDueTime();
    void sameDayRecallNeverLowersStability_data();
    void sameDayRecallNeverLowersStability();
    void intervalLimits();
    void clockSetBack();
    void damagedPriorState_data();
    void damagedPriorState();
};

// Memory states from the tests of three published implementations, each
// within the tolerance its own test allows (fsrs-rs computes in single
// precision, fsrs-cli prints four decimals): fsrs-rs, src/inference.rs
// (BSD-3-Clause); fsrs-cli, tests/cli_tests.rs (Apache-2.0); ts-fsrs,
// __tests__/FSRS-6.test.ts (MIT). All three count elapsed time in whole
// days, where fractional days agree with them.
void TestMemoryModel::publishedStates_data() {
    QTest::addColumn<MemoryWeights>("weights");
    QTest::addColumn<Start>("start");
    QTest::addColumn<QList<Review>>("reviews");
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("difficulty");
    QTest::addColumn<double>("tolerance");

    using enum Grade;
    const double rs = 1e-4;
    const double cli = 1e-3;
    // The gaps put these reviews on days 0, 0, 1, 4, 12 and 33. The second comes with no time
    // passed, so it goes through the same-day formula.
    const QList<Review> history = {{Again, 0}, {Good, 0}, {Good, 1},
                                   {Good, 3},  {Good, 8}, {Good, 21}};
    QTest::newRow("fsrs-rs: wrong, right the same day, then 1, 3, 8, 21 days later")
        << DefaultMemoryWeights << Start() << history << 53.62691 << 6.3574867 << rs;
    // With w17, w18 and w19 at 0 the same-day factor is 1, so the second answer leaves the
    // stability alone. The end value drops from 53.627 to 53.335, while the difficulty is
    // unchanged because it does not use these weights.
    QTest::newRow("fsrs-rs: the same without the same-day weights")
        << withWeights({{17, 0}, {18, 0}, {19, 0}}) << Start() << history << 53.335106 << 6.3574867
        << rs;

    // The shared beginning of four histories, which differ only in the grade of a fifth answer 21
    // days later.
    const QList<Review> lapse = {{Again, 0}, {Good, 1}, {Good, 3}, {Good, 8}};
    const double rsStability[] = {2.9691455, 17.091452, 31.722992, 71.7502};
    const double rsDifficulty[] = {8.000659, 7.6913934, 7.382128, 7.0728626};
    for (Grade grade : {Again, Hard, Good, Easy}) {
        // Grades count from 1 and the arrays from 0, in the order Again, Hard, Good, Easy: Good is
        // 3, so it takes index 2 and expects a stability of 31.722992.
        const int i = static_cast<int>(grade) - 1;
        QTest::addRow("fsrs-rs: FSRS-5 weights, grade %d 21 days on", i + 1)
            << RsFsrs5Weights << Start() << (lapse + QList<Review>{{grade, 21}}) << rsStability[i]
            << rsDifficulty[i] << rs;
    }
    QTest::newRow("fsrs-rs: FSRS-5 weights, a state right 21 days on")
        << RsFsrs5Weights << state(20.925528, 7.005062) << QList<Review>{{Good, 21}} << 40.87456
        << 6.9913807 << rs;

    const double cliFirst[] = {0.212, 1.2931, 2.3065, 8.2956};
    // Two of the four difficulties have no expected value; for those grades the test compares the
    // stability alone.
    const double cliFirstDifficulty[] = {6.4133, NotPublished, 2.118, NotPublished};
    const double cliLater[] = {1.2588, 15.038, 18.3772, 25.6897};
    for (Grade grade : {Again, Hard, Good, Easy}) {
        const int i = static_cast<int>(grade) - 1;
        QTest::addRow("fsrs-cli: first answer of grade %d", i + 1)
            << DefaultMemoryWeights << Start() << QList<Review>{{grade, 0}} << cliFirst[i]
            << cliFirstDifficulty[i] << cli;
        // All four grades start from a stability of 10: Again drops it to 1.2588, the passes raise
        // it, and the more so the better the grade.
        QTest::addRow("fsrs-cli: a state, grade %d 3 days on", i + 1)
            << DefaultMemoryWeights << state(10, 5) << QList<Review>{{grade, 3}} << cliLater[i]
            << NotPublished << cli;
    }
    QTest::newRow("fsrs-cli: right, then 1, 5 days later, hard 10 days later")
        << DefaultMemoryWeights << Start()
        << QList<Review>{{Good, 0}, {Good, 1}, {Good, 5}, {Hard, 10}} << 46.781 << 4.7437 << cli;
    QTest::newRow("fsrs-cli: a state right 5 days on, hard 10 days later")
        << DefaultMemoryWeights << state(5, 5) << QList<Review>{{Good, 5}, {Hard, 10}} << 31.1913
        << 6.6595 << cli;

    // The tolerance is half a unit of the fourth decimal, the precision to which the two expected
    // values are given.
    QTest::newRow("ts-fsrs: wrong, right the same day, then 1, 3, 8, 21 days later")
        << TsFsrsWeights << Start() << history << 49.4472 << 6.8573 << 5e-5;
    // First difficulties follow w4 - e^(w5 * (grade - 1)) + 1. For Hard that is 7.0114 - e^0.57 +
    // 1 = 7.0114 - 1.7683 + 1 = 6.2431.
    const double tsDifficulty[] = {7.0114, 6.24313295, 4.88463163, 2.48243852};
    for (Grade grade : {Again, Hard, Good, Easy}) {
        const int i = static_cast<int>(grade) - 1;
        // A first answer's stability is taken straight from w0 to w3, so the weights serve as the
        // expected values: Good gives w2 = 3.2602.
        QTest::addRow("ts-fsrs: first answer of grade %d", i + 1)
            << TsFsrsWeights << Start() << QList<Review>{{grade, 0}}
            << TsFsrsWeights[static_cast<std::size_t>(i)] << tsDifficulty[i] << 1e-8;
    }
}

void TestMemoryModel::publishedStates() {
    QFETCH(MemoryWeights, weights);
    QFETCH(Start, start);
    QFETCH(QList<Review>, reviews);
    QFETCH(double, stability);
    QFETCH(double, difficulty);
    QFETCH(double, tolerance);

    const MemoryState after = replay(Scheduler(weights), start, reviews);
    // The tolerance is absolute, unlike that of near(): it is the same for a stability of 0.2 and
    // one of 70.
    QVERIFY2(std::abs(after.stability - stability) < tolerance,
             qPrintable(QString::number(after.stability, 'g', 10)));
    // Without this check a NaN would fail its row, since a comparison with NaN is false.
    if (!std::isnan(difficulty))
        QVERIFY2(std::abs(after.difficulty - difficulty) < tolerance,
                 qPrintable(QString::number(after.difficulty, 'g', 10)));
}

// fsrs-rs's test_next_interval, rounded to whole days as it rounds them, in
// single precision; fsrs-cli's first-answer intervals at a retention of 85 %.
void TestMemoryModel::publishedIntervals_data() {
    QTest::addColumn<double>("retention");
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("days");
    QTest::addColumn<bool>("wholeDays");

    // Whole days for a stability of 1, at retentions of 10 % to 100 %. The first is far beyond the
    // 36500-day maximum, so intervalDays() has to return the interval without that limit; the
    // limit shows only in the due times from next().
    const double rounded[] = {3116766, 34793, 2508, 387, 90, 27, 9, 3, 1, 1};
    for (int tenths = 1; tenths <= 10; ++tenths)
        QTest::addRow("fsrs-rs: retention %d0 %%", tenths)
            << tenths / 10.0 << 1.0 << rounded[tenths - 1] << true;
    // An interval is proportional to the stability: at 85 % both rows give about 1.906 times
    // theirs, 0.4042 / 0.212 and 4.3972 / 2.3065.
    QTest::newRow("fsrs-cli: first answer wrong, 85 %") << 0.85 << 0.212 << 0.4042 << false;
    QTest::newRow("fsrs-cli: first answer right, 85 %") << 0.85 << 2.3065 << 4.3972 << false;
}

void TestMemoryModel::publishedIntervals() {
    QFETCH(double, retention);
    QFETCH(double, stability);
    QFETCH(double, days);
    QFETCH(bool, wholeDays);

    const double interval = Scheduler(DefaultMemoryWeights, retention).intervalDays(stability);
    if (wholeDays) {
        // The lower bound matters at a retention of 100 %, where the formula gives an interval of
        // 0 and the table expects 1.
        const double rounded = std::max(1.0, std::round(interval));
        // The relative tolerance leaves room for single precision only in the largest value: 1e-5
        // of 3116766 is 31 days, but of 34793 only a third of a day, so from there on the whole
        // days must be equal.
        QVERIFY2(near(rounded, days, 1e-5), qPrintable(QString::number(rounded, 'f', 0)));
    } else {
        QVERIFY2(std::abs(interval - days) < 1e-4, qPrintable(QString::number(interval, 'g', 10)));
    }
}

// fsrs-rs's test_current_retrievability, with the decay w20 at 0.2; fsrs-cli's
// recall five days after a review that left a stability of 10; ts-fsrs's
// forgetting_curve test in __tests__/algorithm.test.ts (MIT, see
// publishedFormulas), with the default decay, to the eight decimals it rounds
// to.
void TestMemoryModel::publishedForgettingCurve_data() {
    QTest::addColumn<double>("decay");
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("days");
    QTest::addColumn<double>("recall");
    QTest::addColumn<double>("tolerance");

    QTest::newRow("fsrs-rs: at once") << 0.2 << 1.0 << 0.0 << 1.0 << 1e-7;
    QTest::newRow("fsrs-rs: 1 day") << 0.2 << 1.0 << 1.0 << 0.9 << 1e-7;
    QTest::newRow("fsrs-rs: 2 days") << 0.2 << 1.0 << 2.0 << 0.84028935 << 1e-7;
    QTest::newRow("fsrs-rs: 3 days") << 0.2 << 1.0 << 3.0 << 0.7985001 << 1e-7;
    QTest::newRow("fsrs-cli: 5 days") << DefaultMemoryWeights[20] << 10.0 << 5.0 << 0.9403 << 1e-4;
    const double tsRecall[] = {1.0, 0.9, 0.84588465, 0.8093881};
    for (int days = 0; days < 4; ++days)
        QTest::addRow("ts-fsrs: %d days", days)
            << DefaultMemoryWeights[20] << 1.0 << double(days) << tsRecall[days] << 1e-8;
}

void TestMemoryModel::publishedForgettingCurve() {
    QFETCH(double, decay);
    QFETCH(double, stability);
    QFETCH(double, days);
    QFETCH(double, recall);
    QFETCH(double, tolerance);

    const Scheduler scheduler(withWeights({{20, decay}}));
    // The difficulty of 5 has no influence: recall depends on the stability, the time passed and
    // the decay.
    const MemoryState reviewed{stability, 5, T0, {}};
    const double actual = scheduler.retrievability(reviewed, later(T0, days));
    QVERIFY2(std::abs(actual - recall) < tolerance, qPrintable(QString::number(actual, 'g', 10)));
}

// One formula at a time, from the next_ds test of ts-fsrs's
// __tests__/algorithm.test.ts, in the version whose defaults are FSRS-6's
// (DefaultMemoryWeights here; earlier versions of that file have FSRS-5's
// weights and decay). ts-fsrs is under the MIT licence, Copyright (c) 2025
// Open Spaced Repetition. Its values are rounded to eight decimals.
//
// Each formula is reached through a review: the next difficulty from 5 by any
// answer to a pair of difficulty 5; the stability after a pass or a lapse by
// an answer to a pair of stability 5 when its recall has fallen to the given
// chance; the same-day stability by an answer an hour after the last. The
// test gives the pass formula for each grade with the difficulties 1 to 4
// and the recalls 0.9 to 0.6 in turn; its first value, for Again, has neither
// Hard's nor Easy's factor and so is Good's. Its same-day Hard, 2.74700959,
// is below the stability of 5 before it; here a same-day pass never lowers
// the stability (see sameDayRecallNeverLowersStability), as in ts-fsrs 5.4.2's
// own code (see tsFsrsHardAnswers).
void TestMemoryModel::publishedFormulas_data() {
    QTest::addColumn<Start>("start");
    QTest::addColumn<Grade>("grade");
    QTest::addColumn<double>("days");
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("difficulty");
    QTest::addColumn<double>("tolerance");

    using enum Grade;
    const double decay = DefaultMemoryWeights[20];
    const Grade grades[] = {Again, Hard, Good, Easy};

    const double nextDifficulty[] = {8.34176237, 6.66599536, 4.99022837, 3.31446137};
    for (int i = 0; i < 4; ++i)
        QTest::addRow("next difficulty from 5, grade %d", i + 1)
            << state(5, 5) << grades[i] << 5.0 << NotPublished << nextDifficulty[i] << 1e-8;

    const double recall[] = {0.9, 0.8, 0.7, 0.6};
    const double passed[] = {25.60252118, 28.22657096, 58.65599107, 127.2266925};
    const Grade passGrades[] = {Good, Hard, Good, Easy};
    const double lapsed[] = {1.05253961, 1.18943295, 1.36808387, 1.58498896};
    for (int i = 0; i < 4; ++i) {
        const double difficulty = i + 1;
        const double days = daysUntilRecall(recall[i], 5, decay);
        QTest::addRow("stability 5, difficulty %d, recall %.1f, grade %d", i + 1, recall[i],
                      static_cast<int>(passGrades[i]))
            << state(5, difficulty) << passGrades[i] << days << passed[i] << NotPublished << 1e-7;
        QTest::addRow("stability 5, difficulty %d, recall %.1f, wrong", i + 1, recall[i])
            << state(5, difficulty) << Again << days << lapsed[i] << NotPublished << 1e-8;
    }

    const double sameDay[] = {1.596818, NotPublished, 5, 8.12960956};
    for (int i : {0, 2, 3})
        QTest::addRow("same day, stability 5, grade %d", i + 1)
            << state(5, 5) << grades[i] << 1.0 / 24 << sameDay[i] << NotPublished << 1e-8;
}

void TestMemoryModel::publishedFormulas() {
    QFETCH(Start, start);
    QFETCH(Grade, grade);
    QFETCH(double, days);
    QFETCH(double, stability);
    QFETCH(double, difficulty);
    QFETCH(double, tolerance);

    const MemoryState after = Scheduler().next(start, grade, later(T0, days));
    if (!std::isnan(stability))
        QVERIFY2(std::abs(after.stability - stability) < tolerance,
                 qPrintable(QString::number(after.stability, 'g', 12)));
    if (!std::isnan(difficulty))
        QVERIFY2(std::abs(after.difficulty - difficulty) < tolerance,
                 qPrintable(QString::number(after.difficulty, 'g', 12)));
}

// tests/data/memorymodel/schedule.tsv, made by make_schedule.py beside it from
// the published formulas with the program's settings: fractional days, due
// times to the minute, the same-day boundary, the limits.
void TestMemoryModel::scheduleTable_data() {
    QTest::addColumn<QStringList>("reviews");
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("difficulty");
    QTest::addColumn<qint64>("minutes");

    QFile table(testing::fixture("memorymodel/schedule.tsv"));
    // A table that cannot be opened fails the test here instead of leaving it without rows.
    QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
    while (!table.atEnd()) {
        const QString line = QString::fromUtf8(table.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        // The fields are the row's name, its reviews, the stability, the difficulty and the
        // minutes until due. A line with any other number of fields stops the reading and fails
        // the test.
        QCOMPARE(fields.size(), 5);
        QTest::newRow(qPrintable(fields[0])) << fields[1].split(u' ') << fields[2].toDouble()
                                             << fields[3].toDouble() << fields[4].toLongLong();
    }
}

void TestMemoryModel::scheduleTable() {
    QFETCH(QStringList, reviews);
    QFETCH(double, stability);
    QFETCH(double, difficulty);
    QFETCH(qint64, minutes);

    const Scheduler scheduler;
    Start memory;
    QDateTime at;
    for (const QString& review : reviews) {
        // A review is a grade and the minutes since T0, not since the review before: Hard@1440 is
        // Hard at 9:00 on 5 March 2024.
        const qsizetype sign = review.indexOf(u'@');
        at = T0.addSecs(review.mid(sign + 1).toLongLong() * 60);
        memory = scheduler.next(memory, gradeNamed(QStringView(review).left(sign)), at);
    }
    QVERIFY2(near(memory->stability, stability, 1e-9),
             qPrintable(QString::number(memory->stability, 'g', 12)));
    QVERIFY2(near(memory->difficulty, difficulty, 1e-9),
             qPrintable(QString::number(memory->difficulty, 'g', 12)));
    QCOMPARE(memory->lastReview, at);
    // The due time is compared exactly, in whole minutes from the last answer, while stability and
    // difficulty may differ by rounding.
    QCOMPARE(memory->lastReview.secsTo(memory->due), minutes * 60);
}

// A pair answered wrong, then right each time it is due: FSRS without
// learning steps asks it 5 times in its first 30 days. first_month.tsv, made
// by make_schedule.py, has the due times to the minute and, for each, the
// whole day on which ts-fsrs makes the same answer due (the script gives its
// settings), never a day or more away.
void TestMemoryModel::firstMonthAfterAWrongAnswer() {
    struct Row {
        QString grade;
        qint64 answered;
        qint64 due;
        int tsFsrsDay;
    };
    QList<Row> rows;
    QFile table(testing::fixture("memorymodel/first_month.tsv"));
    QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
    while (!table.atEnd()) {
        const QString line = QString::fromUtf8(table.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        QCOMPARE(fields.size(), 4);
        rows.append({fields[0], fields[1].toLongLong(), fields[2].toLongLong(), fields[3].toInt()});
    }

    const Scheduler scheduler;
    const QDateTime monthLater = T0.addDays(30);
    Start memory;
    QDateTime at = T0;
    Grade grade = Grade::Again;
    int answers = 0;
    for (; at < monthLater; ++answers) {
        QVERIFY2(answers < rows.size(), "asked more often than the table has answers");
        const Row& row = rows[answers];
        QCOMPARE(grade, gradeNamed(row.grade));
        QCOMPARE(T0.secsTo(at), row.answered * 60);
        memory = scheduler.next(memory, grade, at);
        QCOMPARE(T0.secsTo(memory->due), row.due * 60);
        QCOMPARE_LT(std::abs(T0.secsTo(memory->due) - row.tsFsrsDay * 24 * 3600), 24 * 3600);
        at = memory->due;
        grade = Grade::Good;
    }
    QCOMPARE(answers, 5);
    QCOMPARE(answers, rows.size());
}

// Hard answers as ts-fsrs itself schedules them: printed by ts-fsrs 5.4.2
// (6.0.1 prints the same) through tests/data/memorymodel/ts_fsrs_hard.cjs,
// with the settings of first_month.tsv. Its values are rounded to eight
// decimals at every step; it counts whole days and rounds intervals to them,
// so each answer here is a whole number of days after the one before, or an
// hour, and the due time is compared as ts-fsrs's whole days. Like the
// program, it holds a same-day Hard at no loss of stability.
void TestMemoryModel::tsFsrsHardAnswers_data() {
    QTest::addColumn<Start>("start");
    QTest::addColumn<QList<Review>>("reviews");
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("difficulty");
    QTest::addColumn<int>("days");

    using enum Grade;
    const double Hour = 1.0 / 24;
    QTest::newRow("first answer hard")
        << Start() << QList<Review>{{Hard, 0}} << 1.2931 << 5.11217071 << 1;
    QTest::newRow("right, then hard an hour later")
        << Start() << QList<Review>{{Good, 0}, {Hard, Hour}} << 2.3065 << 4.75285849 << 2;
    QTest::newRow("hard, then hard an hour later")
        << Start() << QList<Review>{{Hard, 0}, {Hard, Hour}} << 1.2931 << 6.74045952 << 1;
    QTest::newRow("wrong, then hard an hour later")
        << Start() << QList<Review>{{Again, 0}, {Hard, Hour}} << 0.212 << 7.60420977 << 1;
    QTest::newRow("wrong, then hard at the due time")
        << Start() << QList<Review>{{Again, 0}, {Hard, 1}} << 1.21921728 << 7.60420977 << 1;
    QTest::newRow("right, then hard 5 days later")
        << Start() << QList<Review>{{Good, 0}, {Hard, 5}} << 11.84551583 << 4.75285849 << 12;
    QTest::newRow("right, then hard 100 days later")
        << Start() << QList<Review>{{Good, 0}, {Hard, 100}} << 31.62591204 << 4.75285849 << 32;
    QTest::newRow("right twice at the due time, then hard 12 days later")
        << Start() << QList<Review>{{Good, 0}, {Good, 2}, {Hard, 12}} << 33.55077501 << 4.74828477
        << 34;
    QTest::newRow("hard four times, each at its due time")
        << Start() << QList<Review>{{Hard, 0}, {Hard, 1}, {Hard, 3}, {Hard, 7}} << 11.91643241
        << 8.53896785 << 12;
    QTest::newRow("right twice, wrong 11 days later, then hard at the due time")
        << Start() << QList<Review>{{Good, 0}, {Good, 2}, {Again, 11}, {Hard, 2}} << 3.54576395
        << 8.25407453 << 4;
    QTest::newRow("a state, hard an hour later")
        << state(5, 5) << QList<Review>{{Hard, Hour}} << 5.0 << 6.66599536 << 5;
}

void TestMemoryModel::tsFsrsHardAnswers() {
    QFETCH(Start, start);
    QFETCH(QList<Review>, reviews);
    QFETCH(double, stability);
    QFETCH(double, difficulty);
    QFETCH(int, days);

    const MemoryState after = replay(Scheduler(), start, reviews);
    QVERIFY2(near(after.stability, stability, 1e-7),
             qPrintable(QString::number(after.stability, 'g', 12)));
    QVERIFY2(near(after.difficulty, difficulty, 1e-7),
             qPrintable(QString::number(after.difficulty, 'g', 12)));
    const double dueDays = static_cast<double>(after.lastReview.secsTo(after.due)) / (24 * 3600);
    QCOMPARE(std::max(1, qRound(dueDays)), days);
}

// The due time is the whole minute nearest to where the chance of recall
// crosses the desired retention; where that comes within a day of the answer
// (lifted), the pair is due a day after it, when recall is lower still.
void TestMemoryModel::recallIsTheDesiredRetentionAtTheDueTime_data() {
    QTest::addColumn<double>("retention");
    QTest::addColumn<Start>("start");
    QTest::addColumn<Grade>("grade");
    QTest::addColumn<double>("days");
    QTest::addColumn<bool>("lifted");

    for (double retention : {0.9, 0.8, 0.97}) {
        const int percent = qRound(retention * 100);
        const bool strict = retention > 0.95;
        QTest::addRow("%d %%, first answer wrong", percent)
            << retention << Start() << Grade::Again << 0.0 << true;
        QTest::addRow("%d %%, first answer right", percent)
            << retention << Start() << Grade::Good << 0.0 << strict;
        QTest::addRow("%d %%, right the same day", percent)
            << retention << state(0.5, 6) << Grade::Good << 0.1 << (retention >= 0.9);
        QTest::addRow("%d %%, right after 3 days", percent)
            << retention << state(10, 5) << Grade::Good << 3.0 << false;
        // At 97 % recall falls to the retention a little over a day later.
        QTest::addRow("%d %%, wrong after 200 days", percent)
            << retention << state(150, 4) << Grade::Again << 200.0 << false;
        QTest::addRow("%d %%, easy after two years", percent)
            << retention << state(800, 2) << Grade::Easy << 730.0 << false;
    }
}

void TestMemoryModel::recallIsTheDesiredRetentionAtTheDueTime() {
    QFETCH(double, retention);
    QFETCH(Start, start);
    QFETCH(Grade, grade);
    QFETCH(double, days);
    QFETCH(bool, lifted);

    const Scheduler scheduler(DefaultMemoryWeights, retention);
    const QDateTime answered = later(T0, days);
    const MemoryState after = scheduler.next(start, grade, answered);
    const QDateTime due = after.due;
    if (lifted) {
        QCOMPARE(due, answered.addDays(1));
        QCOMPARE_LT(scheduler.retrievability(after, due), retention);
        QCOMPARE_LT(scheduler.retrievability(after, due.addSecs(-60)), retention);
    } else {
        QCOMPARE_GT(due, answered.addDays(1));
        QCOMPARE_GT(scheduler.retrievability(after, due.addSecs(-60)), retention);
        QCOMPARE_LT(scheduler.retrievability(after, due.addSecs(60)), retention);
        QVERIFY(std::abs(scheduler.retrievability(after, due) - retention) < 1e-3);
    }
}

// Below a day since the last graded answer the same-day formula applies; it
// would shrink a well-learnt pair's stability, so a pass is held at no loss.
void TestMemoryModel::sameDayRecallNeverLowersStability_data() {
    QTest::addColumn<Grade>("grade");
    QTest::addColumn<double>("stability");

    for (Grade grade : {Grade::Hard, Grade::Good, Grade::Easy})
        for (double stability : {0.01, 0.212, 2.3065, 40.0, 3000.0, 36500.0})
            QTest::addRow("grade %d, stability %g", static_cast<int>(grade), stability)
                << grade << stability;
}

void TestMemoryModel::sameDayRecallNeverLowersStability() {
    QFETCH(Grade, grade);
    QFETCH(double, stability);

    const Scheduler scheduler;
    // One minute short of a day, 1439 / 1440: the longest gap in whole minutes that still counts
    // as the same day.
    const double almostADay = 1 - 1.0 / (24 * 60);
    const MemoryState passed = scheduler.next(state(stability, 5), grade, later(T0, almostADay));
    // Equality is allowed, because a pass whose formula would give less is held at the old
    // stability.
    QCOMPARE_GE(passed.stability, stability);
    const MemoryState failed =
        scheduler.next(state(stability, 5), Grade::Again, later(T0, almostADay));
    // The hold is for passes alone; a wrong answer must lower the stability even on the same day.
    QCOMPARE_LT(failed.stability, stability);
}

void TestMemoryModel::intervalLimits() {
    // A stability past the limit is held at it, and so is the interval.
    const Scheduler scheduler;
    const QDateTime now = later(T0, 30000);
    const MemoryState capped = scheduler.next(state(30000, 1), Grade::Easy, now);
    QCOMPARE(capped.stability, double(Scheduler::MaximumIntervalDays));
    QCOMPARE(capped.due, now.addDays(Scheduler::MaximumIntervalDays));

    // Below 90 % the interval outgrows the stability and meets the limit first.
    const Scheduler lenient(DefaultMemoryWeights, 0.8);
    const MemoryState stretched = lenient.next(state(20000, 5), Grade::Good, later(T0, 20000));
    QCOMPARE_LT(stretched.stability, double(Scheduler::MaximumIntervalDays));
    QCOMPARE(stretched.due, later(T0, 20000).addDays(Scheduler::MaximumIntervalDays));

    // At a strict retention the least stable pair would be due at once; it is
    // due a day later.
    const Scheduler strict(DefaultMemoryWeights, 0.99);
    const MemoryState forgotten = strict.next(state(0.001, 10), Grade::Again, T0.addSecs(60));
    QCOMPARE(forgotten.due, T0.addSecs(60).addDays(1));

    // At 90 % the interval is the stability: on either side of a day.
    const MemoryState underADay = Scheduler(withWeights({{0, 0.999}})).next({}, Grade::Again, T0);
    QCOMPARE(underADay.due, T0.addDays(1));
    const MemoryState overADay = Scheduler(withWeights({{0, 1.001}})).next({}, Grade::Again, T0);
    QCOMPARE(overADay.due, T0.addSecs(1441 * 60));
}

void TestMemoryModel::clockSetBack() {
    // An answer timed before the last one counts as given at the same moment.
    const Scheduler scheduler;
    const QDateTime earlier = later(T0, -3);
    // Both sides must take the same-day path with no time passed. Only stabilities are compared,
    // since the times of the two answers differ.
    QCOMPARE(scheduler.next(state(20, 5), Grade::Good, earlier).stability,
             scheduler.next(state(20, 5), Grade::Good, T0).stability);
    QCOMPARE(scheduler.next(state(20, 5), Grade::Again, earlier).stability,
             scheduler.next(state(20, 5), Grade::Again, T0).stability);
    // A negative time must not reach the power formula. Here it would raise 1 - 4F, which is
    // negative for any F above 0.25 and gives NaN; for a higher stability it would give a recall
    // above 1.
    QCOMPARE(scheduler.retrievability(*state(0.5, 5), later(T0, -2)), 1.0);
}

// A state read back from storage may hold anything; it is read as the
// nearest state the model can be in.
void TestMemoryModel::damagedPriorState_data() {
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("difficulty");
    QTest::addColumn<double>("saneStability");
    QTest::addColumn<double>("saneDifficulty");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // The bounds are 0.001 to 36500 for the stability and 1 to 10 for the difficulty; each row
    // expects its values moved to the nearer one.
    QTest::newRow("zero") << 0.0 << 0.0 << 0.001 << 1.0;
    QTest::newRow("negative") << -4.0 << -2.0 << 0.001 << 1.0;
    QTest::newRow("too large") << 1e9 << 42.0 << 36500.0 << 10.0;
    QTest::newRow("infinite") << infinity << infinity << 36500.0 << 10.0;
    // NaN has no nearest bound and is read as the lower one. It needs care of its own, as
    // std::clamp hands NaN back unchanged: all its comparisons are false.
    QTest::newRow("not a number") << nan << nan << 0.001 << 1.0;
}

void TestMemoryModel::damagedPriorState() {
    QFETCH(double, stability);
    QFETCH(double, difficulty);
    QFETCH(double, saneStability);
    QFETCH(double, saneDifficulty);

    const Scheduler scheduler;
    for (Grade grade : {Grade::Again, Grade::Hard, Grade::Good, Grade::Easy}) {
        for (double days : {0.5, 3.0, 400.0}) {
            const QDateTime now = later(T0, days);
            const MemoryState after = scheduler.next(state(stability, difficulty), grade, now);
            QCOMPARE(after, scheduler.next(state(saneStability, saneDifficulty), grade, now));
            QCOMPARE_GE(after.stability, 0.001);
            QCOMPARE_LE(after.stability, double(Scheduler::MaximumIntervalDays));
            QCOMPARE_GE(after.difficulty, 1.0);
            QCOMPARE_LE(after.difficulty, 10.0);
            QCOMPARE_GE(after.due, now.addDays(1));
        }
    }
}

QTEST_APPLESS_MAIN(TestMemoryModel)
#include "tst_memorymodel.moc"
