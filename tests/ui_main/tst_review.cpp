// What the window keeps between sittings: each judged answer recorded and
// graded once a sitting, the review of the pairs that are due, and the
// statistics window, all against a scripted clock and a database of the
// test's own.

#include "core/MemoryModel.h"
#include "core/Translations.h"
#include "progress/ProgressSchema.h"
#include "quizfile/QuizFile.h"
#include "support/FileSystemFaults.h"
#include "support/MainWindowHarness.h"
#include "support/TestFiles.h"
#include "ui/auxiliary/StatisticsWindow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QTreeWidget>

using namespace vocarium;
using namespace vocarium::testing;

namespace {

// The texts handed to expectNotice just before the reply that raises them: Congratulations on the
// reply that leaves no question missed, Reviewing on the last reply of a pass in which something
// was missed.
const QString Congratulations = QStringLiteral("Congratulations..  End Quiz");
const QString Reviewing = QStringLiteral("Reviewing Missed Questions");

// Numbering starts at 1 while the bank counts records from 0, so record 0 holds q1/a1 and record 2
// holds q3/a3. An n of 0 or less gives an empty list.
QList<std::pair<QString, QString>> numberedPairs(int n) {
    QList<std::pair<QString, QString>> pairs;
    for (int i = 1; i <= n; ++i)
        pairs.append({QStringLiteral("q%1").arg(i), QStringLiteral("a%1").arg(i)});
    return pairs;
}

// Starts a quiz that asks the records in the given order, counted from 1. The question box has to
// be expected before the trigger, because the action asks it at once. The order must name as many
// records as the bank holds, since its length is taken as the number of slices below.
void startQuizInOrder(MainWindowHarness& h, const QList<int>& order) {
    h.boxes.expect(QStringLiteral("Start New Quiz?"), MsgButtons::OKCancel, MsgIcon::None,
                   QStringLiteral("New Quiz"), MsgResult::OK);
    const float n = static_cast<float>(order.size());
    // Scripts one random draw per record, the middle of the v-th of n equal slices of 0 to 1. For
    // the order {2, 1, 3} the draws are 0.5, 0.167 and 0.833. The middle keeps float rounding from
    // tipping a draw into the neighbouring slice.
    for (int v : order)
        h.random.append({(static_cast<float>(v) - 0.5f) / n});
    h.trigger(ui(h.w()).action(objectName::quizAction));
}

// Call this before the reply that gives the wrong answer; the box comes up while that reply is
// being judged.
void expectIncorrect(MainWindowHarness& h, const QString& expected) {
    h.boxes.expect(QStringLiteral("The Correct Answer is:\r\n") + expected, MsgButtons::OK,
                   MsgIcon::Information, QStringLiteral("Incorrect"), MsgResult::OK);
}

// Types into the answer box and presses the Next button, the way a user answers. Whatever boxes
// the judgement brings up must have been expected beforehand.
void reply(MainWindowHarness& h, const QString& typed) {
    h.typeInto(ui(h.w()).answerEdit(), typed);
    h.clickNext();
}

// One answer as the database holds it.
struct Row {
    QString question;
    // 0 for an answer given forwards, 1 for one given in reverse.
    int direction;
    bool right;
    // True for an answer given while the missed questions are asked again.
    bool redo;
    QString file; // empty when untitled
    // Left out of the comparison below, so expected rows write 0 here; tests that care compare the
    // sittings of stored rows with one another.
    qint64 sitting;
    bool operator==(const Row& o) const {
        return question == o.question && direction == o.direction && right == o.right &&
               redo == o.redo && file == o.file;
    }
};

// Every answer in the order recorded, read with a connection of the test's own.
QList<Row> storedAnswers(MainWindowHarness& h) {
    h.w().learningHistory().store().flush();
    QList<Row> rows;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test-read"));
        db.setDatabaseName(h.history.path());
        if (!db.open())
            qFatal("cannot read the test's database");
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT p.question, a.direction, a.correct, a.redo, f.path,"
                              " a.sitting FROM answers a JOIN pairs p ON p.id = a.pair_id"
                              " LEFT JOIN files f ON f.id = a.file_id ORDER BY a.id"));
        while (q.next())
            rows.append({q.value(0).toString(), q.value(1).toInt(), q.value(2).toBool(),
                         q.value(3).toBool(), q.value(4).toString(), q.value(5).toLongLong()});
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test-read"));
    return rows;
}

// Each answer's grade, slips and reply, in the order recorded.
QStringList storedJudgements(MainWindowHarness& h) {
    h.w().learningHistory().store().flush();
    QStringList rows;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test-judged"));
        db.setDatabaseName(h.history.path());
        if (!db.open())
            qFatal("cannot read the test's database");
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT grade, slips, reply FROM answers ORDER BY id"));
        while (q.next())
            rows.append(
                QStringLiteral("%1|%2|%3")
                    .arg(q.value(0).toInt())
                    .arg(q.value(1).toInt())
                    .arg(q.value(2).isNull() ? QStringLiteral("NULL") : q.value(2).toString()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test-judged"));
    return rows;
}

// A quiz file the window believes it opened: the file exists, so its
// canonical path is its path.
QString openedFile(MainWindowHarness& h, const QTemporaryDir& dir, const QString& name, int n) {
    const QString path = QFileInfo(dir.filePath(name)).absoluteFilePath();
    writeBytes(path, "x");
    QList<QuizPair> bank;
    for (const auto& [q, a] : numberedPairs(n))
        bank.append({q, a});
    h.doc().replaceBank(
        BankContent{.pairs = bank, .notes = std::nullopt, .path = path, .modified = false});
    return QFileInfo(path).canonicalFilePath();
}

// An answer of a sitting of the test's own, as the session reports one,
// recorded at the clock's time.
void answered(MainWindowHarness& h, qint64 sitting, int record, QuizDirection direction, bool right,
              const QString& file, bool redo = false) {
    h.history.record(JudgedAnswer{.question = {record, direction},
                                  .pair = h.doc().pair(record),
                                  .verdict = right ? Verdict::Right : Verdict::Wrong,
                                  .redoPass = redo,
                                  .sitting = sitting,
                                  .grade = right ? Grade::Good : Grade::Again,
                                  .slips = {},
                                  .reply = {}},
                     file);
}

// Review Due Pairs, and the wait for its due list.
void review(MainWindowHarness& h) {
    h.trigger(ui(h.w()).action(objectName::reviewAction));
    QTRY_VERIFY(!h.w().reviewPending());
}

// The stored schedule of one direction of a pair, counted from 0, or nothing when that direction
// has not been graded. The store is asked by the pair itself, not by its place in the bank.
std::optional<StoredSchedule> stored(MainWindowHarness& h, int pair, QuizDirection direction) {
    const PairSchedules s =
        h.w().learningHistory().store().schedules({h.doc().pair(pair)}).value(0);
    return direction == QuizDirection::Forward ? s.forward : s.reverse;
}

// Works out the schedule with the scheduler itself. Comparing against it checks which grade,
// earlier state and time the window passed on, without repeating the scheduler's arithmetic here.
StoredSchedule expectedAfter(const std::optional<StoredSchedule>& prior, Grade grade,
                             const QDateTime& at) {
    // Stays empty for a pair without a schedule, which the scheduler then treats as a first
    // grading.
    std::optional<MemoryState> state;
    if (prior)
        state = MemoryState{prior->stability, prior->difficulty,
                            QDateTime::fromMSecsSinceEpoch(prior->lastReview, Qt::UTC),
                            QDateTime::fromMSecsSinceEpoch(prior->due, Qt::UTC)};
    // Times go through UTC in both directions, because the store keeps them as milliseconds since
    // the epoch.
    const MemoryState next = Scheduler().next(state, grade, at.toUTC());
    return {next.stability, next.difficulty, next.lastReview.toMSecsSinceEpoch(),
            next.due.toMSecsSinceEpoch()};
}

// The ways the store can fail in storeProblemShownOnce. DamagedThenDiskFull meets two faults in
// one run, the damaged record at the first answer and the full disk at the second, to show that
// the second one brings no box.
enum class StoreFault { Damaged, NoWriteRight, DiskFull, DamagedThenDiskFull };

// The faults a store meets in use, for the table of what the window does.
enum class Fault { Damaged, FullAtOpen, FullInUse, LockedByAnother, NoWriteRight, Newer };

// Lets events in at each step of the ramp and pauses for real, as the
// program's own pacing does.
class RealPacing final : public Pacing {
public:
    void letEventsRun() override { QCoreApplication::processEvents(); }
    void pause(std::chrono::milliseconds duration) override { QThread::msleep(duration.count()); }
};

// The first-pass answers of a pair and direction as the database holds
// them, and the schedule they imply, worked out here.
std::optional<StoredSchedule> impliedBy(const QString& path, const QuizPair& pair, int direction) {
    std::optional<MemoryState> state;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test-implied"));
        db.setDatabaseName(path);
        if (!db.open())
            qFatal("cannot read the test's database");
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT a.answered_at, a.grade, a.sitting FROM answers a"
                                 " JOIN pairs p ON p.id = a.pair_id WHERE p.question = ? AND"
                                 " p.answer = ? AND a.direction = ? AND a.redo = 0"
                                 " ORDER BY a.answered_at, a.id"));
        q.addBindValue(pair.question);
        q.addBindValue(pair.answer);
        q.addBindValue(direction);
        q.exec();
        QSet<qint64> graded;
        while (q.next()) {
            if (graded.contains(q.value(2).toLongLong()))
                continue;
            graded.insert(q.value(2).toLongLong());
            state =
                Scheduler().next(state, static_cast<Grade>(q.value(1).toInt()),
                                 QDateTime::fromMSecsSinceEpoch(q.value(0).toLongLong(), Qt::UTC));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test-implied"));
    if (!state)
        return std::nullopt;
    return StoredSchedule{state->stability, state->difficulty,
                          state->lastReview.toMSecsSinceEpoch(), state->due.toMSecsSinceEpoch()};
}

} // namespace

Q_DECLARE_METATYPE(StoreFault)
Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(vocarium::MissedSlips)

class TestReview : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void noDatabaseUntilFirstAnswer();
    void quizRecordsEveryAnswer();
    void forgivenReplyHeardAsHard();
    void slipsOfAQuizReachTheStatistics();
    void sharedFolderCarriesAnswersToAnotherComputer();
    void statisticsFollowAnotherComputer();
    void redoPassDoesNotGrade();
    void untitledThenSaveAs();
    void reviewAsksWhatIsDue();
    void nothingDue_data();
    void nothingDue();
    void describeWhen_data();
    void describeWhen();
    void statistics();
    void missesText_data();
    void missesText();
    void statisticsNameTheSlips();
    void storeProblemShownOnce_data();
    void storeProblemShownOnce();
    void pairTwiceInOnePassGradedOnce();
    void forgetReplaysWhatStays();
    void faultsNeverHangTheWindow_data();
    void faultsNeverHangTheWindow();
    void pressAfterTheEndRecordsNothing();
    void reviewKeepsItsDirections();
    void reviewWaitsAndCanBeGivenUp_data();
    void reviewWaitsAndCanBeGivenUp();
    void statisticsFollowTheDocument();
    void historyThatCannotBeRead();
    void databaseWordsAfterOurs();
};

// Starting the window, opening a file and even starting a quiz must leave the disk untouched; the
// first judged answer is what creates the database.
void TestReview::noDatabaseUntilFirstAnswer() {
    MainWindowHarness h;
    QVERIFY(h.start());
    QTemporaryDir dir;
    openedFile(h, dir, QStringLiteral("one.qz"), 3);
    startQuizInOrder(h, {1, 2, 3});
    QVERIFY(!h.w().learningHistory().isOpen());
    QVERIFY(!QFile::exists(h.progressPath()));
    reply(h, QStringLiteral("a1"));
    // The file is created by the store's worker, so its existence can be checked only after the
    // flush.
    h.w().learningHistory().store().flush();
    QVERIFY(QFile::exists(h.progressPath()));
}

void TestReview::quizRecordsEveryAnswer() {
    MainWindowHarness h;
    QVERIFY(h.start());
    QTemporaryDir dir;
    const QString file = openedFile(h, dir, QStringLiteral("three.qz"), 3);
    startQuizInOrder(h, {2, 1, 3});
    reply(h, QStringLiteral("a2"));
    expectIncorrect(h, QStringLiteral("a1"));
    reply(h, QStringLiteral("wrong"));
    h.boxes.expectNotice(Reviewing);
    reply(h, QStringLiteral("a3"));
    h.boxes.expectNotice(Congratulations);
    reply(h, QStringLiteral("a1"));
    // A press with no pass judges nothing and records nothing.
    h.clickNext();

    const QList<Row> rows = storedAnswers(h);
    const QList<Row> expected = {
        {QStringLiteral("q2"), 0, true, false, file, 0},
        {QStringLiteral("q1"), 0, false, false, file, 0},
        {QStringLiteral("q3"), 0, true, false, file, 0},
        {QStringLiteral("q1"), 0, true, true, file, 0},
    };
    QCOMPARE(rows, expected);
    for (const Row& r : rows)
        QCOMPARE(r.sitting, rows.first().sitting);
    // Each as the session judged it, with the reply as typed.
    QCOMPARE(storedJudgements(h), (QStringList{"3|0|a2", "1|64|wrong", "3|0|a3", "3|0|a1"}));
}

// A reply forgiven its accent is recorded as right, heard as Hard, with its
// slip and the reply as typed; a wrong one keeps its slips too.
void TestReview::forgivenReplyHeardAsHard() {
    MainWindowHarness h;
    QVERIFY(h.start());
    QTemporaryDir dir;
    const QString file = openedFile(h, dir, QStringLiteral("two.qz"), 2);
    const QDateTime at = h.clock.at;
    const auto judged = [&](int record, Verdict verdict, Grade grade, Slips slips,
                            const QString& typed) {
        h.history.record(JudgedAnswer{.question = {record, QuizDirection::Forward},
                                      .pair = h.doc().pair(record),
                                      .verdict = verdict,
                                      .redoPass = false,
                                      .sitting = 5,
                                      .grade = grade,
                                      .slips = slips,
                                      .reply = typed},
                         file);
    };
    judged(0, Verdict::Right, Grade::Hard, Slip::Accent, QString::fromUtf8("á1"));
    judged(1, Verdict::Wrong, Grade::Again, Slip::Tilde | Slip::OtherLetters, QStringLiteral("ñ"));
    QCOMPARE(storedJudgements(h),
             (QStringList{QString::fromUtf8("2|1|á1"), QString::fromUtf8("1|66|ñ")}));
    QCOMPARE(storedAnswers(h).value(0).right, true);
    QCOMPARE(stored(h, 0, QuizDirection::Forward), expectedAfter(std::nullopt, Grade::Hard, at));
    QCOMPARE(stored(h, 1, QuizDirection::Forward), expectedAfter(std::nullopt, Grade::Again, at));
    // The sitting counts it right.
    QCOMPARE(h.history.store().sittingScores(file),
             (QList<SittingScore>{
                 {.sitting = 5, .startedAt = at.toMSecsSinceEpoch(), .asked = 2, .right = 1}}));
}

void TestReview::redoPassDoesNotGrade() {
    MainWindowHarness h;
    QVERIFY(h.start());
    QTemporaryDir dir;
    openedFile(h, dir, QStringLiteral("two.qz"), 2);
    // The scripted clock moves only when the test advances it, so the first answer is stamped with
    // exactly this time.
    const QDateTime first = h.clock.at;
    startQuizInOrder(h, {1, 2});
    expectIncorrect(h, QStringLiteral("a1"));
    reply(h, QStringLiteral("no"));
    h.clock.advance(60);
    h.boxes.expectNotice(Reviewing);
    reply(h, QStringLiteral("a2"));
    h.clock.advance(60);
    h.boxes.expectNotice(Congratulations);
    reply(h, QStringLiteral("a1"));

    // The miss graded q1; its right redo did not.
    const StoredSchedule missed = expectedAfter(std::nullopt, Grade::Again, first);
    QCOMPARE(stored(h, 0, QuizDirection::Forward), missed);
    // q2 was answered one advance of the clock later, so its schedule counts from a minute after
    // q1's.
    QCOMPARE(stored(h, 1, QuizDirection::Forward),
             expectedAfter(std::nullopt, Grade::Good, first.addSecs(60)));
    // The two directions of a pair are scheduled apart; forward answers leave the reverse one
    // without a schedule.
    QCOMPARE(stored(h, 0, QuizDirection::Reverse), std::nullopt);

    // The next sitting grades again, from the state the first one left.
    h.clock.advance(24 * 3600);
    // Taken after the advance, since the next answer is graded at this time, a day after the redo.
    const QDateTime second = h.clock.at;
    startQuizInOrder(h, {1, 2});
    reply(h, QStringLiteral("a1"));
    QCOMPARE(stored(h, 0, QuizDirection::Forward), expectedAfter(missed, Grade::Good, second));
    const QList<Row> rows = storedAnswers(h);
    // Three rows from the first sitting (the miss, q2 and the redo) and one from the second, which
    // must carry a sitting of its own.
    QCOMPARE(rows.size(), 4);
    QVERIFY(rows[3].sitting != rows[0].sitting);
}

// Two sittings of a quiz as the user takes them: "nino" for "niño" is a miss
// with its ñ under exact checking, and forgiven the next day when accents
// are; the history keeps each with its grade, its slip and the reply, the
// schedule is the model's fold of Again then Hard, and the list names the
// accent.
// Two computers (two settings, two histories) sharing a folder: the answers
// of one reach the other through its log, and both schedule the pair alike.
// Each made an id of its own, kept at once, and wrote only its own log.
void TestReview::sharedFolderCarriesAnswersToAnotherComputer() {
    QTemporaryDir shared;
    const QList<std::pair<QString, QString>> bank = {
        {QStringLiteral("perro"), QStringLiteral("dog")},
        {QStringLiteral("gato"), QStringLiteral("cat")}};
    MainWindowHarness home;
    home.presetSetting(QStringLiteral("SharedFolder"), shared.path());
    QVERIFY(home.start());
    home.fillBank(bank);
    startQuizInOrder(home, {1, 2});
    reply(home, QStringLiteral("dog"));
    home.boxes.expectNotice(Congratulations);
    reply(home, QStringLiteral("cat"));
    QVERIFY2(home.boxes.done(), qPrintable(home.boxes.pendingDescription()));
    home.w().learningHistory().store().flush();
    QVERIFY(home.w().learningHistory().store().syncShared().folderThere);
    const QString homeId = home.storedSetting(QStringLiteral("ComputerId"));
    QVERIFY(!homeId.isEmpty());
    const auto logOf = [&](const QString& id) {
        QFile log(shared.filePath(QStringLiteral("Vocarium/%1.jsonl").arg(id)));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    };
    // A header, and a line for each answer.
    QCOMPARE(logOf(homeId).count(u'\n'), 3);
    QCOMPARE(logOf(homeId).count(QStringLiteral("\"perro\"")), 1);

    MainWindowHarness laptop;
    laptop.presetSetting(QStringLiteral("SharedFolder"), shared.path());
    QVERIFY(laptop.start());
    laptop.fillBank(bank);
    const SharingReport merged = laptop.w().learningHistory().store().syncShared();
    // Merged when sharing began, or by this look.
    QVERIFY(merged.folderThere);
    const QString laptopId = laptop.storedSetting(QStringLiteral("ComputerId"));
    QVERIFY(!laptopId.isEmpty());
    QVERIFY(laptopId != homeId);
    for (int pair = 0; pair < 2; ++pair) {
        const std::optional<StoredSchedule> there = stored(home, pair, QuizDirection::Forward);
        QVERIFY(there.has_value());
        QCOMPARE(stored(laptop, pair, QuizDirection::Forward), there);
    }
    // The laptop's log holds nothing of the home computer's answers.
    QVERIFY(!logOf(laptopId).contains(QStringLiteral("perro")));
}

// The Statistics window open on one computer shows a sitting of the same
// quiz in the shared folder as soon as the other computer's answers are
// merged, and its Forget once that is merged too.
void TestReview::statisticsFollowAnotherComputer() {
    QTemporaryDir shared;
    const QString quiz =
        QDir(QFileInfo(shared.path()).canonicalFilePath()).filePath(QStringLiteral("animales.qz"));
    QVERIFY(writeBytes(quiz, "x"));
    const BankContent bank{.pairs = {{QStringLiteral("perro"), QStringLiteral("dog")},
                                     {QStringLiteral("gato"), QStringLiteral("cat")}},
                           .notes = std::nullopt,
                           .path = quiz,
                           .modified = false};
    MainWindowHarness home;
    home.presetSetting(QStringLiteral("SharedFolder"), shared.path());
    QVERIFY(home.start());
    home.doc().replaceBank(bank);
    MainWindowHarness laptop;
    laptop.presetSetting(QStringLiteral("SharedFolder"), shared.path());
    QVERIFY(laptop.start());
    laptop.doc().replaceBank(bank);
    laptop.trigger(ui(laptop.w()).action(objectName::statisticsAction));
    StatisticsWindow* statistics = laptop.w().statisticsWindow();
    QVERIFY(statistics != nullptr);
    QTRY_VERIFY(statistics->isFilled());
    QVERIFY(statistics->scores().isEmpty());

    startQuizInOrder(home, {1, 2});
    reply(home, QStringLiteral("dog"));
    home.boxes.expectNotice(Congratulations);
    reply(home, QStringLiteral("cat"));
    QVERIFY2(home.boxes.done(), qPrintable(home.boxes.pendingDescription()));
    QVERIFY(home.w().learningHistory().store().flush());
    home.w().learningHistory().store().syncShared();
    laptop.w().learningHistory().store().syncShared();
    QTRY_COMPARE(statistics->scores().size(), 1);
    QCOMPARE(statistics->scores().first().right, 2);

    QVERIFY(home.w().learningHistory().store().forgetFile(quiz));
    home.w().learningHistory().store().syncShared();
    laptop.w().learningHistory().store().syncShared();
    QTRY_VERIFY(statistics->scores().isEmpty());
    statistics->close();
}

void TestReview::slipsOfAQuizReachTheStatistics() {
    MainWindowHarness h;
    h.settings.setSpanish(false);
    QVERIFY(h.start());
    QTemporaryDir dir;
    const QString path = QFileInfo(dir.filePath(QStringLiteral("nino.qz"))).absoluteFilePath();
    QVERIFY(writeBytes(path, "x"));
    const QString nino = QString::fromUtf8("niño");
    h.doc().replaceBank(BankContent{
        .pairs = {{QStringLiteral("q1"), nino}, {QStringLiteral("q2"), QStringLiteral("a2")}},
        .notes = std::nullopt,
        .path = path,
        .modified = false});
    const QDateTime first = h.clock.at;
    h.settings.setChecking(Checking::Exact);
    startQuizInOrder(h, {1, 2});
    expectIncorrect(h, nino);
    reply(h, QStringLiteral("nino"));
    h.boxes.expectNotice(Reviewing);
    reply(h, QStringLiteral("a2"));
    h.boxes.expectNotice(Congratulations);
    // Typed keys are ASCII only: the ñ goes into the box as a paste would.
    ui(h.w()).answerEdit()->setText(nino);
    h.clickNext();
    h.clock.advance(24 * 3600);
    const QDateTime second = h.clock.at;
    h.settings.setChecking(Checking::ForgiveAccents);
    startQuizInOrder(h, {1, 2});
    reply(h, QStringLiteral("nino"));
    h.boxes.expectNotice(Congratulations);
    reply(h, QStringLiteral("a2"));
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));

    const QString tilde = QString::number(Slips(Slip::Tilde).toInt());
    QCOMPARE(storedJudgements(h), (QStringList{"1|" + tilde + "|nino", "3|0|a2", "3|0|" + nino,
                                               "2|" + tilde + "|nino", "3|0|a2"}));
    QCOMPARE(stored(h, 0, QuizDirection::Forward),
             expectedAfter(expectedAfter(std::nullopt, Grade::Again, first), Grade::Hard, second));

    h.trigger(ui(h.w()).action(objectName::statisticsAction));
    StatisticsWindow* stats = h.w().statisticsWindow();
    QTRY_VERIFY(stats->isFilled());
    auto* list = stats->findChild<QTreeWidget*>(QStringLiteral("lstMissed"));
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("1, 1 of them an accent"));
    // The forgiven reply is right in its sitting's score.
    QCOMPARE(stats->scores().value(1).right, 2);
    stats->close();
}

// An answer keeps the file it was given under. Saving the quiz afterwards gives later answers a
// path and leaves the rows already stored without one.
void TestReview::untitledThenSaveAs() {
    MainWindowHarness h;
    QVERIFY(h.start());
    h.fillBank(numberedPairs(2));
    startQuizInOrder(h, {1, 2});
    reply(h, QStringLiteral("a1"));
    h.boxes.expectNotice(Congratulations);
    reply(h, QStringLiteral("a2"));

    QTemporaryDir dir;
    const QString saved = QFileInfo(dir.filePath(QStringLiteral("saved.qz"))).absoluteFilePath();
    h.dialogs.expectSave(saved);
    h.trigger(ui(h.w()).action(objectName::saveAsAction));
    QCOMPARE(h.doc().path(), saved);
    startQuizInOrder(h, {2, 1});
    reply(h, QStringLiteral("a2"));

    const QList<Row> rows = storedAnswers(h);
    // Resolved after the save, because a file that does not exist yet has no canonical path.
    const QString canonical = QFileInfo(saved).canonicalFilePath();
    const QList<Row> expected = {
        {QStringLiteral("q1"), 0, true, false, QString(), 0},
        {QStringLiteral("q2"), 0, true, false, QString(), 0},
        {QStringLiteral("q2"), 0, true, false, canonical, 0},
    };
    QCOMPARE(rows, expected);
}

// A history: q1 right, q2 wrong, q3 right a minute apart, q4 never asked;
// two days later q2's forward schedule has run out, and the reverse of q1
// and q3 is due since their forward answers were right. q2, due again,
// comes first; then the new ones in the file's order.
void TestReview::reviewAsksWhatIsDue() {
    MainWindowHarness h;
    QVERIFY(h.start());
    QTemporaryDir dir;
    const QString file = openedFile(h, dir, QStringLiteral("four.qz"), 4);
    const QList<bool> right = {true, false, true};
    for (int i = 0; i < 3; ++i) {
        answered(h, 5, i, QuizDirection::Forward, right[i], file);
        h.clock.advance(60);
    }
    h.clock.advance(2 * 24 * 3600);

    // The window waits for nothing: the review starts once its list is read.
    h.trigger(ui(h.w()).action(objectName::reviewAction));
    QVERIFY(h.w().reviewPending());
    QVERIFY(!h.session().hasPass());
    QTRY_VERIFY(!h.w().reviewPending());
    const QList<QuizQuestion> due = {{1, QuizDirection::Forward},
                                     {0, QuizDirection::Reverse},
                                     {2, QuizDirection::Reverse},
                                     {3, QuizDirection::Forward}};
    QCOMPARE(h.session().pass(), due);
    QCOMPARE(h.w().mode(), MainWindow::Mode::Review);
    QVERIFY(ui(h.w()).action(objectName::reviewAction)->isChecked());
    QCOMPARE(h.w().windowTitle(), QStringLiteral("Review [four.qz]"));
    QCOMPARE(ui(h.w()).questionEdit()->text(), QStringLiteral("q2"));

    reply(h, QStringLiteral("a2"));
    QCOMPARE(ui(h.w()).questionEdit()->text(), QStringLiteral("a1"));
    reply(h, QStringLiteral("q1"));
    QCOMPARE(ui(h.w()).questionEdit()->text(), QStringLiteral("a3"));
    expectIncorrect(h, QStringLiteral("q3"));
    reply(h, QStringLiteral("x"));
    h.boxes.expectNotice(Reviewing);
    reply(h, QStringLiteral("a4"));
    QCOMPARE(h.w().windowTitle(), QStringLiteral("Redo Missed Questions!"));
    QCOMPARE(ui(h.w()).questionEdit()->text(), QStringLiteral("a3"));
    h.boxes.expectNotice(Congratulations);
    reply(h, QStringLiteral("q3"));
    // A review that has ended leaves nothing to answer.
    QVERIFY(!h.session().hasPass());

    // Right forwards at last, q2 and q4 are due in reverse; the rest waits.
    review(h);
    QCOMPARE(h.session().pass(),
             (QList<QuizQuestion>{{1, QuizDirection::Reverse}, {3, QuizDirection::Reverse}}));
    const QList<Row> rows = storedAnswers(h);
    QCOMPARE(rows.size(), 3 + 5);
    QCOMPARE(rows[3].direction, 0);
    QCOMPARE(rows[4].direction, 1);
    QCOMPARE(rows[7].redo, true);
}

// The base day is the day on which the harness clock starts, at 09:00, so the rows fall on that
// day, the next day and four days later, when the message turns to a full date.
void TestReview::nothingDue_data() {
    QTest::addColumn<QDateTime>("due");
    QTest::addColumn<QString>("message");
    const QDate day(2025, 3, 10);
    QTest::newRow("tomorrow") << QDateTime(day.addDays(1), QTime(9, 40))
                              << QStringLiteral("Nothing is due. The next pair is due tomorrow "
                                                "at 09:40.");
    QTest::newRow("today") << QDateTime(day, QTime(17, 5))
                           << QStringLiteral("Nothing is due. The next pair is due today at "
                                             "17:05.");
    QTest::newRow("later") << QDateTime(day.addDays(4), QTime(8, 0))
                           << QStringLiteral("Nothing is due. The next pair is due on Friday 14 "
                                             "March 2025 at 08:00.");
}

// Both pairs answered right in both directions at the times that make the
// earliest fall due at the time given. The window stays as it was.
void TestReview::nothingDue() {
    QFETCH(QDateTime, due);
    QFETCH(QString, message);
    MainWindowHarness h;
    QVERIFY(h.start());
    QTemporaryDir dir;
    const QString file = openedFile(h, dir, QStringLiteral("two.qz"), 2);
    const QDateTime now = h.clock.at;
    // A first right answer falls due this long after it.
    const qint64 interval =
        Scheduler().next(std::nullopt, Grade::Good, now.toUTC()).due.toMSecsSinceEpoch() -
        now.toMSecsSinceEpoch();
    for (int i = 0; i < 2; ++i) {
        for (QuizDirection d : {QuizDirection::Forward, QuizDirection::Reverse}) {
            const qint64 at = i == 1 && d == QuizDirection::Reverse
                                  ? due.toMSecsSinceEpoch()
                                  : due.toMSecsSinceEpoch() + 3600000 * (i + 1);
            h.clock.at = QDateTime::fromMSecsSinceEpoch(at - interval);
            answered(h, 1, i, d, true, file);
        }
    }
    h.clock.at = now;
    const MainWindow::Mode before = h.w().mode();
    h.boxes.expectNotice(message);
    review(h);
    QVERIFY(h.boxes.done());
    QVERIFY(!h.session().hasPass());
    QCOMPARE(h.w().mode(), before);
    QVERIFY(!ui(h.w()).action(objectName::reviewAction)->isChecked());
    // A press now judges nothing and records nothing.
    h.clickNext();
    QCOMPARE(storedAnswers(h).size(), 4);
}

// The present is fixed at 22:00 on the last day of a year. Today and tomorrow go by calendar day,
// not by hours gone: midnight is two hours off and already tomorrow. From the day after that the
// text gives weekday, date and year.
void TestReview::describeWhen_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("text");
    const QDate day(2025, 12, 31);
    QTest::newRow("just before midnight")
        << "C" << QDateTime(day, QTime(23, 59)) << "today at 23:59";
    QTest::newRow("past midnight")
        << "C" << QDateTime(day.addDays(1), QTime(0, 0)) << "tomorrow at 00:00";
    QTest::newRow("next year") << "C" << QDateTime(day.addDays(2), QTime(7, 5))
                               << "on Friday 2 January 2026 at 07:05";
    // There are no German texts, so the sentence stays English, and the names of the day and month
    // must follow the sentence rather than the desktop's locale.
    QTest::newRow("German desktop, English texts")
        << "de_DE" << QDateTime(day.addDays(2), QTime(7, 5)) << "on Friday 2 January 2026 at 07:05";
    QTest::newRow("hoy") << "es_ES" << QDateTime(day, QTime(23, 59)) << "hoy a las 23:59";
    QTest::newRow("mañana") << "es_MX" << QDateTime(day.addDays(1), QTime(0, 0))
                            << QString::fromUtf8("mañana a las 00:00");
    QTest::newRow("otro día") << "es_AR" << QDateTime(day.addDays(2), QTime(7, 5))
                              << "el viernes 2 de enero de 2026 a las 07:05";
}

void TestReview::describeWhen() {
    QFETCH(QString, locale);
    QFETCH(QDateTime, when);
    QFETCH(QString, text);
    // The date is written in the language of the texts around it.
    const Translations translations{QLocale(locale)};
    QCOMPARE(LearningHistory::describeWhen(QDateTime(QDate(2025, 12, 31), QTime(22, 0)), when),
             text);
}

// Two sittings of the file a week apart, then the window's numbers and the
// forgetting of the file's history, refused once and then done.
void TestReview::statistics() {
    MainWindowHarness h;
    QVERIFY(h.start());
    QTemporaryDir dir;
    const QString file = openedFile(h, dir, QStringLiteral("five.qz"), 5);
    const QDateTime firstSitting = h.clock.at;
    LearningHistory& history = h.history;
    for (int i = 0; i < 5; ++i)
        answered(h, 1, i, QuizDirection::Forward, i < 2, file);
    answered(h, 1, 4, QuizDirection::Forward, false, file, true);
    h.clock.advance(7 * 24 * 3600);
    const QDateTime secondSitting = h.clock.at;
    for (int i = 0; i < 5; ++i)
        answered(h, 2, i, QuizDirection::Forward, i != 3, file);

    h.trigger(ui(h.w()).action(objectName::statisticsAction));
    StatisticsWindow* stats = h.w().statisticsWindow();
    QVERIFY(stats);
    // It opens at once and fills in when its reading comes.
    QVERIFY(stats->isVisible());
    QVERIFY(!stats->isFilled());
    QTRY_VERIFY(stats->isFilled());
    const QList<SittingScore> scores = stats->scores();
    QCOMPARE(scores.size(), 2);
    QCOMPARE(scores[0].startedAt, firstSitting.toMSecsSinceEpoch());
    QCOMPARE(std::pair(scores[0].asked, scores[0].right), std::pair(5, 2));
    QCOMPARE(scores[1].startedAt, secondSitting.toMSecsSinceEpoch());
    QCOMPARE(std::pair(scores[1].asked, scores[1].right), std::pair(5, 4));

    // Missed: q4 twice, q5 twice (once in a redo), q3 once.
    auto* list = stats->findChild<QTreeWidget*>(QStringLiteral("lstMissed"));
    QVERIFY(list);
    QCOMPARE(list->topLevelItemCount(), 3);
    QStringList missed;
    for (int i = 0; i < 3; ++i)
        missed << list->topLevelItem(i)->text(0) + u' ' + list->topLevelItem(i)->text(2) + u' ' +
                      list->topLevelItem(i)->text(3);
    missed.sort();
    QCOMPARE(missed,
             (QStringList{QStringLiteral("q3 1 17 Mar 2025 09:00"), QStringLiteral("q4 2 never"),
                          QStringLiteral("q5 2 17 Mar 2025 09:00")}));

    // Just after the second sitting: every forward direction waits, and the
    // reverse of the four answered right forwards is new and due now.
    DueCounts due = stats->dueCounts();
    const QList<PairSchedules> schedules = history.store().schedules(h.doc().pairs());
    const QDateTime endOfWeek(secondSitting.date().addDays(8), QTime(0, 0));
    DueCounts counted{.now = 4, .newNow = 4, .nextSevenDays = 0};
    for (const PairSchedules& s : schedules) {
        QVERIFY(s.forward);
        QVERIFY(s.forward->due > secondSitting.toMSecsSinceEpoch());
        if (s.forward->due < endOfWeek.toMSecsSinceEpoch())
            ++counted.nextSevenDays;
    }
    QCOMPARE(due, counted);
    QVERIFY(due.nextSevenDays > 0);
    QCOMPARE(stats->findChild<QLabel*>(QStringLiteral("lblDue"))->text(),
             QStringLiteral("Due now: 4, 4 of them new     In the next 7 days: %1")
                 .arg(due.nextSevenDays));

    if (const QByteArray shots = qgetenv("VOCARIUM_SCREENSHOT_DIR"); !shots.isEmpty())
        stats->grab().save(QDir(QString::fromLocal8Bit(shots)).filePath("statistics.png"));

    auto* forget = stats->findChild<QPushButton*>(QStringLiteral("cmdForget"));
    QVERIFY(forget);
    const QString ask =
        QStringLiteral("Forget every answer recorded from five.qz? The schedules of "
                       "its pairs that no other quiz shares go too.");
    const QString title = QStringLiteral("Forget This Quiz's History");
    h.boxes.expect(ask, MsgButtons::OKCancel, MsgIcon::None, title, MsgResult::Cancel);
    forget->click();
    QCOMPARE(stats->scores().size(), 2);
    QCOMPARE(history.store().sittingScores(file).size(), 2);

    h.boxes.expect(ask, MsgButtons::OKCancel, MsgIcon::None, title, MsgResult::OK);
    forget->click();
    // It is done on the worker, and the window says so meanwhile.
    auto* work = stats->findChild<QLabel*>(QStringLiteral("lblWork"));
    QVERIFY(work && work->isVisibleTo(stats));
    QCOMPARE(work->text(), QStringLiteral("Forgetting the history of five.qz..."));
    QVERIFY(!forget->isEnabled());
    QTRY_VERIFY(stats->isFilled() && !work->isVisibleTo(stats));
    QVERIFY(forget->isEnabled());
    QVERIFY(stats->scores().isEmpty());
    QCOMPARE(list->topLevelItemCount(), 0);
    QCOMPARE(stats->dueCounts(), (DueCounts{.now = 5, .newNow = 5, .nextSevenDays = 0}));
    QCOMPARE(history.store().schedules(h.doc().pairs()), QList<PairSchedules>(5, PairSchedules{}));
    stats->close();
}

// The misses column in either language: the count alone when no miss
// slipped in a way it names (as every answer recorded before slips were
// kept), else the kind most of them slipped in, accents first among equals.
void TestReview::missesText_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("misses");
    QTest::addColumn<MissedSlips>("slipped");
    QTest::addColumn<QString>("text");

    struct Case {
        const char* name;
        int misses;
        MissedSlips slipped;
        const char* english;
        const char* spanish;
    };
    const Case cases[] = {
        {"no slip kept", 3, {}, "3", "3"},
        {"many misses, none slipped", 1234, {}, "1234", "1234"},
        {"two of three on accents", 3, {2, 0, 0}, "3, 2 of them accents", "3 (2 por acentos)"},
        {"one of three on an accent", 3, {1, 0, 0}, "3, 1 of them an accent", "3 (1 por acento)"},
        {"the only miss on an accent", 1, {1, 0, 0}, "1, 1 of them an accent", "1 (1 por acento)"},
        {"capitals more than accents",
         5,
         {1, 3, 0},
         "5, 3 of them capitals",
         "5 (3 por mayúsculas)"},
        {"one capital", 2, {0, 1, 0}, "2, 1 of them a capital", "2 (1 por mayúscula)"},
        {"punctuation more than the others",
         4,
         {1, 1, 2},
         "4, 2 of them punctuation",
         "4 (2 por puntuación)"},
        {"one punctuation slip", 2, {0, 0, 1}, "2, 1 of them punctuation", "2 (1 por puntuación)"},
        {"accents and capitals as many", 4, {2, 2, 1}, "4, 2 of them accents", "4 (2 por acentos)"},
        {"capitals and punctuation as many",
         4,
         {0, 2, 2},
         "4, 2 of them capitals",
         "4 (2 por mayúsculas)"},
        {"every miss on accents", 10, {10, 4, 0}, "10, 10 of them accents", "10 (10 por acentos)"},
    };
    for (const Case& c : cases) {
        QTest::addRow("%s", c.name) << "C" << c.misses << c.slipped << QString::fromUtf8(c.english);
        QTest::addRow("%s, es", c.name)
            << "es_ES" << c.misses << c.slipped << QString::fromUtf8(c.spanish);
    }
}

void TestReview::missesText() {
    QFETCH(QString, locale);
    QFETCH(int, misses);
    QFETCH(MissedSlips, slipped);
    QFETCH(QString, text);
    const Translations translations{QLocale(locale)};
    const MissedPair missed{.pair = {QStringLiteral("q"), QStringLiteral("a")},
                            .misses = misses,
                            .lastRight = {},
                            .slipped = slipped};
    QCOMPARE(StatisticsWindow::missesText(missed), text);
}

// Misses that slipped on accents, recorded as the session judges them, named
// in the list, which still fits its window in either language; a reply
// forgiven its accent is a right answer in the sitting's score and no miss.
void TestReview::statisticsNameTheSlips() {
    for (const char* locale : {"C", "es_ES"}) {
        const Translations translations{QLocale(QString::fromLatin1(locale))};
        MainWindowHarness h;
        QVERIFY(h.start());
        QTemporaryDir dir;
        const QString file = openedFile(h, dir, QStringLiteral("acentos.qz"), 10);
        const auto judged = [&](qint64 sitting, int record, Grade grade, Slips slips) {
            h.history.record(
                JudgedAnswer{.question = {record, QuizDirection::Forward},
                             .pair = h.doc().pair(record),
                             .verdict = grade == Grade::Again ? Verdict::Wrong : Verdict::Right,
                             .redoPass = false,
                             .sitting = sitting,
                             .grade = grade,
                             .slips = slips,
                             .reply = QStringLiteral("typed")},
                file);
        };
        // Ten sittings of every pair: the first pair missed each time on its
        // accents, the second on a capital three times in five, the third
        // forgiven its accent each time, the others missed or not with no
        // slip kept.
        for (int sitting = 1; sitting <= 10; ++sitting) {
            judged(sitting, 0, Grade::Again, Slip::Accent | Slip::OtherLetters);
            judged(sitting, 1, sitting % 2 ? Grade::Again : Grade::Good,
                   sitting % 2 && sitting < 7 ? Slips(Slip::Capital) : Slips());
            judged(sitting, 2, Grade::Hard, Slip::Accent);
            for (int record = 3; record < 10; ++record)
                judged(sitting, record, (sitting + record) % 4 ? Grade::Good : Grade::Again, {});
            h.clock.advance(24 * 3600);
        }

        h.trigger(ui(h.w()).action(objectName::statisticsAction));
        StatisticsWindow* stats = h.w().statisticsWindow();
        QVERIFY(stats);
        QTRY_VERIFY(stats->isFilled());
        // The first sitting: q3 forgiven and five others right; the second:
        // q2, q3 and six others.
        const QList<SittingScore> scores = stats->scores();
        QCOMPARE(scores.size(), 10);
        QCOMPARE(std::pair(scores[0].asked, scores[0].right), std::pair(10, 6));
        QCOMPARE(std::pair(scores[1].asked, scores[1].right), std::pair(10, 8));
        auto* list = stats->findChild<QTreeWidget*>(QStringLiteral("lstMissed"));
        QVERIFY(list);
        QStringList shown;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            shown << list->topLevelItem(i)->text(0) + u'|' + list->topLevelItem(i)->text(2);
        const bool spanish = QString::fromLatin1(locale) == QLatin1String("es_ES");
        QCOMPARE(shown.value(0), spanish ? QStringLiteral("q1|10 (10 por acentos)")
                                         : QStringLiteral("q1|10, 10 of them accents"));
        QVERIFY(!shown.join(u'\n').contains(QLatin1String("q3|")));
        QVERIFY2(shown.contains(spanish ? QString::fromUtf8("q2|5 (3 por mayúsculas)")
                                        : QStringLiteral("q2|5, 3 of them capitals")),
                 qPrintable(shown.join(u'\n')));
        QVERIFY2(shown.contains(QStringLiteral("q4|3")), qPrintable(shown.join(u'\n')));

        // At the window's own size the counts and dates, as wide as their
        // texts, leave the pairs room beside them, with nothing to scroll.
        QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
        QVERIFY2(list->columnWidth(0) >= 120 && list->columnWidth(1) >= 120,
                 qPrintable(QStringLiteral("%1 and %2 px")
                                .arg(list->columnWidth(0))
                                .arg(list->columnWidth(1))));
        if (const QByteArray shots = qgetenv("VOCARIUM_SCREENSHOT_DIR"); !shots.isEmpty())
            stats->grab().save(QDir(QString::fromLocal8Bit(shots))
                                   .filePath(spanish ? QStringLiteral("statistics-slips-es.png")
                                                     : QStringLiteral("statistics-slips.png")));
        stats->close();
    }
}

void TestReview::storeProblemShownOnce_data() {
    QTest::addColumn<StoreFault>("fault");
    QTest::newRow("damaged") << StoreFault::Damaged;
    QTest::newRow("folder without write right") << StoreFault::NoWriteRight;
    QTest::newRow("full disk") << StoreFault::DiskFull;
    QTest::newRow("damaged, then a full disk") << StoreFault::DamagedThenDiskFull;
}

// The store in a folder of the test's own meets the fault; the window says so
// once, and the quiz goes on to its end.
void TestReview::storeProblemShownOnce() {
    QFETCH(StoreFault, fault);
    const bool damaged = fault == StoreFault::Damaged || fault == StoreFault::DamagedThenDiskFull;
    const bool diskFills =
        fault == StoreFault::DiskFull || fault == StoreFault::DamagedThenDiskFull;
    MainWindowHarness h;
    QVERIFY(h.start());
    QTemporaryDir dir;
    openedFile(h, dir, QStringLiteral("three.qz"), 3);
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Vocarium")));
    const QString folder = QFileInfo(dir.filePath(QStringLiteral("Vocarium"))).absoluteFilePath();
    const QString path = folder + QStringLiteral("/progress.sqlite");
    h.history.setPath(path);

    std::optional<SmallDisk> disk;
    if (diskFills) {
        disk.emplace(folder, QStringLiteral("size=256k"));
        if (!disk->mounted())
            QSKIP(qPrintable(disk->whyNot));
    }
    QByteArray garbage(8192, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>((i * 131 + 7) % 251);
    if (damaged)
        QVERIFY(writeBytes(path, garbage));
    // The store's worker starts with this thread's rights.
    std::optional<WithoutOverride> asAnyUser;
    if (fault == StoreFault::NoWriteRight) {
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner |
                                                  QFile::ReadGroup | QFile::ReadOther));
        asAnyUser.emplace();
        if (!asAnyUser->active)
            QSKIP("cannot give up root's power over permissions");
    }

    const QString retry =
        QStringLiteral("\r\n\r\nThe quiz goes on, and Vocarium tries again with the next answer.");
    const QString movedTo =
        path + QStringLiteral(".damaged-") + h.clock.at.toString(QStringLiteral("yyyyMMdd-HHmm"));
    auto expectProblem = [&](const QString& text) {
        h.boxes.expect(text, MsgButtons::OK, MsgIcon::Information, QString(), MsgResult::OK);
    };
    startQuizInOrder(h, {1, 2, 3});
    if (damaged)
        expectProblem(QStringLiteral("The record of your answers was damaged, so Vocarium "
                                     "started a new one. The damaged record was moved to:\r\n") +
                      movedTo);
    if (fault == StoreFault::NoWriteRight)
        expectProblem(QStringLiteral("Your answers could not be recorded: Vocarium may not "
                                     "write in ") +
                      folder + QStringLiteral(".") + retry);
    reply(h, QStringLiteral("a1"));
    QCOMPARE(h.w().learningHistory().store().flush(), fault != StoreFault::NoWriteRight);
    QTRY_VERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    if (diskFills) {
        QVERIFY(disk->fill(QStringLiteral("filler")));
        // After a damaged record, the full disk is a second problem in the
        // run, and the window keeps quiet about it.
        if (fault == StoreFault::DiskFull)
            expectProblem(QStringLiteral("Your answers could not be recorded: the disk holding ") +
                          folder + QStringLiteral(" is full.") + retry);
    }

    QCOMPARE(ui(h.w()).questionEdit()->text(), QStringLiteral("q2"));
    reply(h, QStringLiteral("a2"));
    QCOMPARE(h.w().learningHistory().store().flush(), fault == StoreFault::Damaged);
    QTRY_VERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    QCOMPARE(ui(h.w()).questionEdit()->text(), QStringLiteral("q3"));
    h.boxes.expectNotice(Congratulations);
    reply(h, QStringLiteral("a3"));
    QCOMPARE(h.w().learningHistory().store().flush(), fault == StoreFault::Damaged);
    // A second word would come in the events the worker has posted by now.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(h.boxes.done());

    if (damaged) {
        QFile old(movedTo);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), garbage);
        QVERIFY(QFile::exists(path));
    }
    if (disk)
        QVERIFY(QFile::remove(folder + QStringLiteral("/filler")));
}

// The same pair on two records of one file: its first answer in the sitting
// grades it, the second (here right) does not, though both are recorded.
void TestReview::pairTwiceInOnePassGradedOnce() {
    MainWindowHarness h;
    QVERIFY(h.start());
    QTemporaryDir dir;
    const QString path = QFileInfo(dir.filePath(QStringLiteral("twice.qz"))).absoluteFilePath();
    writeBytes(path, "x");
    const QuizPair twice{QStringLiteral("q1"), QStringLiteral("a1")};
    h.doc().replaceBank(
        BankContent{.pairs = {twice, {QStringLiteral("q2"), QStringLiteral("a2")}, twice},
                    .notes = std::nullopt,
                    .path = path,
                    .modified = false});
    const QDateTime first = h.clock.at;
    startQuizInOrder(h, {1, 2, 3});
    expectIncorrect(h, QStringLiteral("a1"));
    reply(h, QStringLiteral("no"));
    h.clock.advance(60);
    reply(h, QStringLiteral("a2"));
    h.clock.advance(60);
    h.boxes.expectNotice(Reviewing);
    reply(h, QStringLiteral("a1"));

    QCOMPARE(stored(h, 0, QuizDirection::Forward),
             expectedAfter(std::nullopt, Grade::Again, first));
    const QList<Row> rows = storedAnswers(h);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0].right, false);
    QCOMPARE(rows[2].question, QStringLiteral("q1"));
    QCOMPARE(rows[2].redo, false);
    QCOMPARE(rows[2].right, true);
    h.boxes.expectNotice(Congratulations);
    reply(h, QStringLiteral("a1"));
}

// q1 is in two files: forgetting one file's history through the window makes
// q1's schedule again from the other file's answer, and drops q2's.
void TestReview::forgetReplaysWhatStays() {
    MainWindowHarness h;
    QVERIFY(h.start());
    QTemporaryDir dir;
    const QString other = QFileInfo(dir.filePath(QStringLiteral("other.qz"))).absoluteFilePath();
    writeBytes(other, "x");
    const QString file = openedFile(h, dir, QStringLiteral("two.qz"), 2);
    answered(h, 1, 0, QuizDirection::Forward, true, file);
    answered(h, 1, 1, QuizDirection::Forward, true, file);
    h.clock.advance(3 * 24 * 3600);
    answered(h, 2, 0, QuizDirection::Forward, false, other);
    QVERIFY(stored(h, 1, QuizDirection::Forward));

    h.trigger(ui(h.w()).action(objectName::statisticsAction));
    StatisticsWindow* stats = h.w().statisticsWindow();
    QVERIFY(stats);
    auto* forget = stats->findChild<QPushButton*>(QStringLiteral("cmdForget"));
    QVERIFY(forget);
    h.boxes.expect(QStringLiteral("Forget every answer recorded from two.qz? The schedules of "
                                  "its pairs that no other quiz shares go too."),
                   MsgButtons::OKCancel, MsgIcon::None,
                   QStringLiteral("Forget This Quiz's History"), MsgResult::OK);
    QTRY_VERIFY(stats->isFilled());
    forget->click();
    QVERIFY(h.boxes.done());
    QVERIFY(!forget->isEnabled());
    QTRY_VERIFY(stats->isFilled() && forget->isEnabled());

    QCOMPARE(stored(h, 0, QuizDirection::Forward),
             expectedAfter(std::nullopt, Grade::Again, h.clock.at));
    QCOMPARE(stored(h, 1, QuizDirection::Forward), std::nullopt);
    QVERIFY(stats->scores().isEmpty());
    const QList<Row> rows = storedAnswers(h);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].file, QFileInfo(other).canonicalFilePath());
    stats->close();
}

void TestReview::faultsNeverHangTheWindow_data() {
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<bool>("right");
    const std::pair<const char*, Fault> faults[] = {
        {"damaged file", Fault::Damaged},
        {"disk full when it opens", Fault::FullAtOpen},
        {"disk full in use", Fault::FullInUse},
        {"another program's lock for 8 s", Fault::LockedByAnother},
        {"folder without write right", Fault::NoWriteRight},
        {"newer schema", Fault::Newer},
    };
    for (const auto& [name, fault] : faults) {
        QTest::addRow("%s, right with the ramp", name) << fault << true;
        QTest::addRow("%s, wrong", name) << fault << false;
    }
}

// A learnt pair (right four times over four months) is answered while the
// store fails. Every box can be answered (the scripted boxes fail the test on
// a box during the ramp or over another box), the quiz goes on to its end, and
// once the store works again the pair's schedule is what its answers imply.
void TestReview::faultsNeverHangTheWindow() {
    QFETCH(Fault, fault);
    QFETCH(bool, right);
    MainWindowHarness h;
    RealPacing pacing;
    h.pacingInstead = &pacing;
    // Each box stays open long enough for the store's word to come meanwhile.
    h.boxes.openFor = std::chrono::milliseconds(300);
    QVERIFY(h.start());
    h.settings.setColorRamp(true);
    QTemporaryDir dir;
    const QString file = openedFile(h, dir, QStringLiteral("two.qz"), 2);
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Vocarium")));
    const QString folder = QFileInfo(dir.filePath(QStringLiteral("Vocarium"))).absoluteFilePath();
    const QString path = folder + QStringLiteral("/progress.sqlite");
    h.history.setPath(path);
    std::optional<SmallDisk> disk;
    if (fault == Fault::FullAtOpen || fault == Fault::FullInUse) {
        disk.emplace(folder, QStringLiteral("size=512k"));
        if (!disk->mounted())
            QSKIP(qPrintable(disk->whyNot));
    }
    const QuizPair learnt = h.doc().pair(0);
    {
        ProgressStore seed(path);
        for (int i = 0; i < 4; ++i)
            seed.record({h.clock.at.addDays(-120 + 30 * i).toMSecsSinceEpoch(),
                         learnt,
                         QuizDirection::Forward,
                         true,
                         false,
                         100 + i,
                         file,
                         Grade::Good,
                         {},
                         learnt.answer});
        QVERIFY(seed.flush());
        QVERIFY(seed.schedules({learnt}).value(0).forward->stability > 20);
    }
    std::optional<QSqlDatabase> locker;
    if (fault == Fault::Damaged)
        QVERIFY(writeBytes(path, QByteArray(8192, '\x5a')));
    if (fault == Fault::Newer) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "newer");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec(
            QStringLiteral("PRAGMA user_version = %1").arg(progress_schema::CurrentVersion + 1)));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    if (fault == Fault::FullAtOpen)
        QVERIFY(disk->fill(QStringLiteral("filler")));
    std::optional<WithoutOverride> asAnyUser;
    if (fault == Fault::NoWriteRight) {
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner |
                                                  QFile::ReadGroup | QFile::ReadOther));
        asAnyUser.emplace();
        if (!asAnyUser->active)
            QSKIP("cannot give up root's power over permissions");
    }

    const QString retry =
        QStringLiteral("\r\n\r\nThe quiz goes on, and Vocarium tries again with the next answer.");
    QString problem;
    switch (fault) {
    case Fault::Damaged:
        problem = QStringLiteral("The record of your answers was damaged, so Vocarium started a "
                                 "new one. The damaged record was moved to:\r\n") +
                  path + QStringLiteral(".damaged-") +
                  h.clock.at.toString(QStringLiteral("yyyyMMdd-HHmm"));
        break;
    case Fault::FullAtOpen:
    case Fault::FullInUse:
        problem = QStringLiteral("Your answers could not be recorded: the disk holding ") + folder +
                  QStringLiteral(" is full.") + retry;
        break;
    case Fault::LockedByAnother:
        problem = QStringLiteral("Your answers could not be recorded: another copy of Vocarium "
                                 "kept the record busy for too long.") +
                  retry;
        break;
    case Fault::NoWriteRight:
        problem = QStringLiteral("Your answers could not be recorded: Vocarium may not write in ") +
                  folder + QStringLiteral(".") + retry;
        break;
    case Fault::Newer:
        problem = QStringLiteral("The record of your answers in ") + folder +
                  QStringLiteral(" was written by a newer Vocarium. It is left as it is, and your "
                                 "answers are not recorded in this run.");
        break;
    }

    startQuizInOrder(h, {1, 2});
    if (fault == Fault::FullInUse) {
        // The store opens and records the first answer; then the disk fills.
        h.boxes.expectNotice(Congratulations);
        reply(h, QStringLiteral("a1"));
        reply(h, QStringLiteral("a2"));
        QVERIFY(h.history.store().flush());
        QVERIFY(disk->fill(QStringLiteral("filler")));
        h.clock.advance(3600);
        startQuizInOrder(h, {1, 2});
    }
    QElapsedTimer lockedFor;
    if (fault == Fault::LockedByAnother) {
        locker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker"));
        locker->setDatabaseName(path);
        QVERIFY(locker->open());
        QVERIFY(QSqlQuery(*locker).exec(QStringLiteral("BEGIN IMMEDIATE")));
        lockedFor.start();
    }
    if (!right)
        expectIncorrect(h, learnt.answer);
    h.boxes.expect(problem, MsgButtons::OK, MsgIcon::Information, QString(), MsgResult::OK);
    reply(h, right ? learnt.answer : QStringLiteral("no"));
    QTRY_VERIFY2_WITH_TIMEOUT(h.boxes.done(), qPrintable(h.boxes.pendingDescription()), 15000);
    // The quiz goes on to its end, with no second word about the store.
    QCOMPARE(ui(h.w()).questionEdit()->text(), QStringLiteral("q2"));
    if (!right)
        h.boxes.expectNotice(Reviewing);
    else
        h.boxes.expectNotice(Congratulations);
    reply(h, QStringLiteral("a2"));
    if (!right) {
        h.boxes.expectNotice(Congratulations);
        reply(h, learnt.answer);
    }
    QVERIFY(h.boxes.done());
    QVERIFY(!h.w().rampPlaying());

    // The store works again.
    if (fault == Fault::LockedByAnother) {
        QTRY_VERIFY_WITH_TIMEOUT(lockedFor.elapsed() >= 8000, 10000);
        QSqlQuery(*locker).exec(QStringLiteral("ROLLBACK"));
        locker->close();
        locker.reset();
        QSqlDatabase::removeDatabase(QStringLiteral("locker"));
    }
    if (disk)
        QVERIFY(QFile::remove(folder + QStringLiteral("/filler")));
    if (fault == Fault::NoWriteRight) {
        asAnyUser.reset();
        QVERIFY(
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    QCOMPARE(h.history.store().flush(), fault != Fault::Newer);
    QCoreApplication::processEvents();
    QVERIFY(h.boxes.done());
    const std::optional<StoredSchedule> now =
        fault == Fault::Newer ? impliedBy(path, learnt, 0) : stored(h, 0, QuizDirection::Forward);
    QCOMPARE(now, impliedBy(path, learnt, 0));
    if (fault != Fault::Damaged) {
        // Nothing of the months before was lost or taken for "never asked".
        QVERIFY(now && now->lastReview == (fault == Fault::Newer
                                               ? h.clock.at.addDays(-30).toMSecsSinceEpoch()
                                               : h.clock.at.toMSecsSinceEpoch()));
        QVERIFY(!right || fault == Fault::Newer || now->stability > 20);
    }
    const int answers = static_cast<int>(storedAnswers(h).size());
    const int expected = fault == Fault::Newer ? 4
                         : fault == Fault::Damaged
                             ? (right ? 2 : 3)
                             : 4 + (fault == Fault::FullInUse ? 2 : 0) + (right ? 2 : 3);
    QCOMPARE(answers, expected);
}

// After the end of a quiz, and a new start cancelled, a press judges the
// leftover record but belongs to no sitting: nothing is recorded.
void TestReview::pressAfterTheEndRecordsNothing() {
    MainWindowHarness h;
    QVERIFY(h.start());
    h.settings.setColorRamp(false);
    QTemporaryDir dir;
    openedFile(h, dir, QStringLiteral("two.qz"), 2);
    startQuizInOrder(h, {1, 2});
    reply(h, QStringLiteral("a1"));
    h.boxes.expectNotice(Congratulations);
    reply(h, QStringLiteral("a2"));
    h.boxes.expect(QStringLiteral("Start New Quiz?"), MsgButtons::OKCancel, MsgIcon::None,
                   QStringLiteral("New Quiz"), MsgResult::Cancel);
    h.trigger(ui(h.w()).action(objectName::quizAction));
    QSignalSpy judged(&h.session(), &QuizSession::judged);
    expectIncorrect(h, QStringLiteral("a1"));
    h.boxes.expectNotice(Reviewing);
    reply(h, QStringLiteral("x"));
    h.boxes.expectNotice(Congratulations);
    reply(h, QStringLiteral("a1"));
    QCOMPARE(judged.count(), 0);
    QCOMPARE(storedAnswers(h).size(), 2);
}

// A review of q1 in reverse and q2 forwards; Quiz Mode cancelled leaves it as
// it was, directions and all; Quiz Mode taken ends it for a new quiz.
void TestReview::reviewKeepsItsDirections() {
    MainWindowHarness h;
    QVERIFY(h.start());
    h.settings.setColorRamp(false);
    QTemporaryDir dir;
    const QString file = openedFile(h, dir, QStringLiteral("two.qz"), 2);
    answered(h, 1, 0, QuizDirection::Forward, true, file);
    answered(h, 1, 1, QuizDirection::Forward, false, file);
    h.clock.advance(20 * 24 * 3600);
    review(h);
    const QList<QuizQuestion> due = {
        {0, QuizDirection::Forward}, {1, QuizDirection::Forward}, {0, QuizDirection::Reverse}};
    // The two forward ones fell due on different days.
    const QList<QuizQuestion> pass = h.session().pass();
    QVERIFY(std::is_permutation(due.begin(), due.end(), pass.begin(), pass.end()));
    QCOMPARE(h.session().pass().last(), due.last());
    reply(h, h.session().expectedReply());
    reply(h, h.session().expectedReply());
    QCOMPARE(h.session().asked(), due.last());

    h.boxes.expect(QStringLiteral("Start New Quiz?"), MsgButtons::OKCancel, MsgIcon::None,
                   QStringLiteral("New Quiz"), MsgResult::Cancel);
    h.trigger(ui(h.w()).action(objectName::quizAction));
    QCOMPARE(h.w().mode(), MainWindow::Mode::Review);
    QVERIFY(ui(h.w()).action(objectName::reviewAction)->isChecked());
    QCOMPARE(h.session().asked(), due.last());
    QCOMPARE(ui(h.w()).questionEdit()->text(), QStringLiteral("a1"));
    h.boxes.expectNotice(Congratulations);
    reply(h, QStringLiteral("q1"));
    QCOMPARE(storedAnswers(h).last().direction, 1);
    QVERIFY(storedAnswers(h).last().right);

    // Taken, Quiz Mode starts a quiz of its own.
    review(h);
    QVERIFY(!h.session().hasPass() || h.w().mode() == MainWindow::Mode::Review);
    h.boxes.expect(QStringLiteral("Start New Quiz?"), MsgButtons::OKCancel, MsgIcon::None,
                   QStringLiteral("New Quiz"), MsgResult::OK);
    h.random.append({0.1f, 0.6f});
    h.trigger(ui(h.w()).action(objectName::quizAction));
    QCOMPARE(h.w().mode(), MainWindow::Mode::Quiz);
    QCOMPARE(h.session().pass(),
             (QList<QuizQuestion>{{0, QuizDirection::Forward}, {1, QuizDirection::Forward}}));
}

void TestReview::reviewWaitsAndCanBeGivenUp_data() {
    QTest::addColumn<QString>("command");
    for (const char* c : {"New", "Open", "Close", "Edit Mode", "Quiz Mode", "closing the window"})
        QTest::newRow(c) << QString::fromLatin1(c);
}

// While the due list is read the review waits: a busy cursor, the button and
// Review Due Pairs do nothing; a command that changes the quiz or the mode
// gives it up, and the list that comes later starts nothing.
void TestReview::reviewWaitsAndCanBeGivenUp() {
    QFETCH(QString, command);
    MainWindowHarness h;
    QVERIFY(h.start());
    QTemporaryDir dir;
    const QString other = openedFile(h, dir, QStringLiteral("other.qz"), 3);
    const QString file = openedFile(h, dir, QStringLiteral("three.qz"), 3);
    h.trigger(ui(h.w()).action(objectName::reviewAction));
    QVERIFY(h.w().reviewPending());
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    const MainWindow::Mode mode = h.w().mode();
    QVERIFY(mode != MainWindow::Mode::Review);
    const QString before = ui(h.w()).questionEdit()->text();
    h.clickNext();
    QCOMPARE(ui(h.w()).questionEdit()->text(), before);
    QCOMPARE(h.doc().current(), 0);
    h.trigger(ui(h.w()).action(objectName::reviewAction));
    QVERIFY(h.w().reviewPending());

    if (command == QLatin1String("New")) {
        h.trigger(ui(h.w()).action(objectName::newAction));
    } else if (command == QLatin1String("Open")) {
        h.dialogs.expectOpen(QStringLiteral("/nonexistent/none.qz"));
        h.boxes.expect(QStringLiteral("Cannot open the quiz file \"/nonexistent/none.qz\":\r\n"
                                      "the file could not be opened (No such file or directory)"),
                       MsgButtons::OK, MsgIcon::None, QString(), MsgResult::OK);
        h.trigger(ui(h.w()).action(objectName::openAction));
    } else if (command == QLatin1String("Close")) {
        h.trigger(ui(h.w()).action(objectName::closeAction));
    } else if (command == QLatin1String("Edit Mode")) {
        h.trigger(ui(h.w()).action(objectName::editModeAction));
    } else if (command == QLatin1String("Quiz Mode")) {
        h.boxes.expect(QStringLiteral("Start New Quiz?"), MsgButtons::OKCancel, MsgIcon::None,
                       QStringLiteral("New Quiz"), MsgResult::Cancel);
        h.trigger(ui(h.w()).action(objectName::quizAction));
    } else {
        h.w().close();
    }
    QVERIFY(!h.w().reviewPending());
    QVERIFY(!QGuiApplication::overrideCursor());
    // The list read for the review given up comes, and starts nothing.
    h.history.store().flush();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(h.w().mode() != MainWindow::Mode::Review);
    QVERIFY(!h.session().hasPass());
    Q_UNUSED(other);
    Q_UNUSED(file);
}

// The Statistics window shows the open quiz, whatever it was opened on, and
// forgets the file it shows.
void TestReview::statisticsFollowTheDocument() {
    MainWindowHarness h;
    QVERIFY(h.start());
    QTemporaryDir dir;
    const QString first = QFileInfo(dir.filePath(QStringLiteral("first.qz"))).absoluteFilePath();
    const QString second = QFileInfo(dir.filePath(QStringLiteral("second.qz"))).absoluteFilePath();
    for (const QString& path : {first, second}) {
        QList<QuizPair> pairs;
        for (const auto& [q, a] : numberedPairs(3))
            pairs.append({path == first ? q : q + u'b', a});
        QCOMPARE(writeQuizFile(pairs, path, QString()).outcome, QuizWriteOutcome::Written);
    }
    QVERIFY(h.w().openQuizPath(first));
    answered(h, 1, 0, QuizDirection::Forward, true, h.doc().path());
    h.trigger(ui(h.w()).action(objectName::statisticsAction));
    StatisticsWindow* stats = h.w().statisticsWindow();
    QTRY_VERIFY(stats->isFilled());
    QCOMPARE(stats->scores().size(), 1);

    // Answers of the second file from before, as another copy of the program
    // would have left them.
    h.history.store().record({h.clock.at.toMSecsSinceEpoch(),
                              {QStringLiteral("q1b"), QStringLiteral("a1")},
                              QuizDirection::Forward,
                              false,
                              false,
                              2,
                              second,
                              Grade::Again,
                              {},
                              QStringLiteral("a")});
    h.history.store().record({h.clock.at.toMSecsSinceEpoch() + 1,
                              {QStringLiteral("q2b"), QStringLiteral("a2")},
                              QuizDirection::Forward,
                              false,
                              false,
                              3,
                              second,
                              Grade::Again,
                              {},
                              QStringLiteral("a")});
    QVERIFY(h.w().openQuizPath(second));
    QVERIFY(!stats->isFilled());
    QTRY_VERIFY(stats->isFilled());
    QCOMPARE(stats->shownPath(), h.doc().path());
    QCOMPARE(stats->windowTitle(), QStringLiteral("Statistics [second.qz]"));
    QCOMPARE(stats->scores().size(), 2);
    QCOMPARE(stats->missed().size(), 2);

    h.boxes.expect(QStringLiteral("Forget every answer recorded from second.qz? The schedules of "
                                  "its pairs that no other quiz shares go too."),
                   MsgButtons::OKCancel, MsgIcon::None,
                   QStringLiteral("Forget This Quiz's History"), MsgResult::OK);
    auto* forget = stats->findChild<QPushButton*>(QStringLiteral("cmdForget"));
    forget->click();
    QTRY_VERIFY(stats->isFilled() && forget->isEnabled());
    QVERIFY(stats->scores().isEmpty());
    QCOMPARE(h.history.store().sittingScores(QFileInfo(first).canonicalFilePath()).size(), 1);

    // The end of a sitting, and a new quiz, are seen too.
    h.settings.setColorRamp(false);
    startQuizInOrder(h, {1, 2, 3});
    reply(h, QStringLiteral("a1"));
    reply(h, QStringLiteral("a2"));
    h.boxes.expectNotice(Congratulations);
    reply(h, QStringLiteral("a3"));
    QTRY_VERIFY(stats->isFilled() && stats->scores().size() == 1);
    h.trigger(ui(h.w()).action(objectName::newAction));
    QTRY_VERIFY(stats->isFilled() && stats->shownPath().isEmpty());
    QVERIFY(!forget->isEnabled());
    QCOMPARE(stats->findChild<QLabel*>(QStringLiteral("lblTitle"))->text(),
             QStringLiteral("An untitled quiz keeps no history of its own: save it to see its "
                            "sittings here."));
    stats->close();
}

// A history that cannot be read is never taken for an empty one.
void TestReview::historyThatCannotBeRead() {
    MainWindowHarness h;
    QVERIFY(h.start());
    QTemporaryDir dir;
    openedFile(h, dir, QStringLiteral("two.qz"), 2);
    // Its folder cannot be made: a file stands where it belongs.
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("blocked")), "x"));
    const QString path = dir.filePath(QStringLiteral("blocked/progress.sqlite"));
    h.history.setPath(path);
    h.boxes.expect(
        QStringLiteral("Your answers could not be recorded: Vocarium may not write in ") +
            QFileInfo(path).absolutePath() +
            QStringLiteral(".\r\n\r\nThe quiz goes on, and Vocarium tries again "
                           "with the next answer."),
        MsgButtons::OK, MsgIcon::Information, QString(), MsgResult::OK);
    h.boxes.expectNotice(QStringLiteral("Your learning history cannot be read now, so Vocarium "
                                        "cannot tell which pairs are due. Try again later."));
    const MainWindow::Mode before = h.w().mode();
    review(h);
    QTRY_VERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    QCOMPARE(h.w().mode(), before);
    QVERIFY(!h.session().hasPass());

    h.trigger(ui(h.w()).action(objectName::statisticsAction));
    StatisticsWindow* stats = h.w().statisticsWindow();
    QTRY_VERIFY(stats->isFilled());
    QCOMPARE(stats->findChild<QLabel*>(QStringLiteral("lblTitle"))->text(),
             QStringLiteral("The learning history cannot be read now. Vocarium tries again when "
                            "it is next needed."));
    QVERIFY(stats->scores().isEmpty());
    QVERIFY(!stats->findChild<QPushButton*>(QStringLiteral("cmdForget"))->isEnabled());
    stats->close();
}

// The database's own English words come after the program's sentence, in
// either language.
void TestReview::databaseWordsAfterOurs() {
    for (const char* locale : {"C", "es_ES"}) {
        const Translations translations{QLocale(QString::fromLatin1(locale))};
        MainWindowHarness h;
        QVERIFY(h.start());
        const QString spanish = QString::fromLatin1(locale) == QLatin1String("es_ES")
                                    ? QStringLiteral("es")
                                    : QString();
        const QString expected =
            spanish.isEmpty()
                ? QStringLiteral("Your answers could not be recorded in /data/Vocarium.\r\n\r\n"
                                 "The quiz goes on, and Vocarium tries again with the next "
                                 "answer.\r\n\r\nWhat the database said: disk I/O error")
                : QString::fromUtf8("No se pudieron guardar sus respuestas en /data/Vocarium."
                                    "\r\n\r\nEl cuestionario continúa, y Vocarium lo intentará "
                                    "de nuevo con la próxima respuesta.\r\n\r\nMensaje de la "
                                    "base de datos (en inglés): disk I/O error");
        h.boxes.expect(expected, MsgButtons::OK, MsgIcon::Information, QString(), MsgResult::OK);
        Q_EMIT h.history.problem(
            ProgressProblem{.kind = ProgressProblem::Kind::Failed,
                            .databasePath = QStringLiteral("/data/Vocarium/progress.sqlite"),
                            .movedTo = {},
                            .detail = QStringLiteral("disk I/O error")});
        QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    }
}

QTEST_MAIN(TestReview)
#include "tst_review.moc"
