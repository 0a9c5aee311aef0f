// The progress store: what it keeps of each answer, the reads the review and
// the statistics need, forgetting a file, and how it behaves when the disk,
// another copy of the program or a damaged file gets in the way.

#include "core/MemoryModel.h"
#include "progress/LearningHistory.h"
#include "progress/ProgressSchema.h"
#include "progress/ProgressStore.h"
#include "progress/SharedLog.h"
#include "support/FileSystemFaults.h"
#include "support/Scripted.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vocarium;
using namespace vocarium::testing;

// Drives a progress store through recording, reading, forgetting, upgrading and failing, and
// compares what it returns and what is on disk with values worked out independently. A test
// typically records answers, calls flush so that they reach the SQLite file, then reads back
// through the store or through Inspector, a second connection that sees only what was committed.
// Expected schedules come from foldOf, which folds a list of Given answers in time order. Tests of
// crashes and of several writers run stores in forked children and talk to them over pipes.
// Problem signals are gathered by a spy, and pending events are processed before their count is
// trusted.
Q_DECLARE_METATYPE(vocarium::QuizPair)

namespace {

using Kind = ProgressProblem::Kind;
// The direction column holds 0 for this one and 1 for Reverse; the raw SQL in the tests writes and
// compares those numbers directly.
constexpr QuizDirection Forward = QuizDirection::Forward;
constexpr QuizDirection Reverse = QuizDirection::Reverse;

// The schema of the next Vocarium, which this one leaves alone.
constexpr int NewerVersion = progress_schema::CurrentVersion + 1;

// 2026-12-24 09:00 UTC, and a day in milliseconds.
constexpr qint64 Christmas = 1798102800000;
// The product is worked out in int, where 86,400,000 fits, and then widened. Because the constant
// is 64-bit, multiples such as 100 * Day are worked out in 64 bits and do not overflow.
constexpr qint64 Day = 24 * 3600 * 1000;

// An answer right (Good) or wrong (Again), or graded as given: right unless
// Again.
RecordedAnswer graded(const QuizPair& pair, qint64 at, Grade grade, qint64 sitting = 1,
                      const QString& file = {}, QuizDirection direction = Forward,
                      bool redo = false, Slips slips = {}, const QString& reply = {}) {
    // The verdict is derived here and is not a parameter, so Hard yields right = true and Again
    // yields false. Tests that want the two columns to change separately do it in SQL.
    return RecordedAnswer{.answeredAt = at,
                          .pair = pair,
                          .direction = direction,
                          .right = grade != Grade::Again,
                          .redoPass = redo,
                          .sitting = sitting,
                          .filePath = file,
                          .grade = grade,
                          .slips = slips,
                          .reply = reply};
}

// Answers made this way carry no slips and no typed reply, so a miss among them counts towards no
// kind of slip.
RecordedAnswer answer(const QuizPair& pair, qint64 at, bool right, qint64 sitting = 1,
                      const QString& file = {}, QuizDirection direction = Forward,
                      bool redo = false) {
    return graded(pair, at, right ? Grade::Good : Grade::Again, sitting, file, direction, redo);
}

// The same number gives the same texts, and so the same pair to the store. Raw SQL in the tests
// finds a pair by its question, such as 'pregunta 4', because row ids are not known beforehand.
QuizPair numbered(int n) {
    return {QStringLiteral("pregunta %1").arg(n), QStringLiteral("answer %1").arg(n)};
}

// One answer as the fold below sees it: right as Good and wrong as Again
// unless a grade is given.
struct Given {
    // Milliseconds since the epoch, in UTC. foldOf sorts by it, so a list may be written in any
    // order.
    qint64 at;
    // Ignored by gradeOf when a grade is given, so a Hard answer still sets it to true only to
    // stay consistent with what is recorded.
    bool right;
    // Only the earliest first-pass answer of a sitting grades, so answers meant to grade one after
    // another need different numbers here.
    qint64 sitting = 1;
    // A redo answer is skipped by the fold altogether, even when it is the only answer of its
    // sitting.
    bool redo = false;
    // Empty means the grade follows from right. {t, true, 1, false, Grade::Hard} is graded Hard,
    // where {t, true, 1} is graded Good.
    std::optional<Grade> grade = std::nullopt;
};

// A given grade wins over the verdict; the same rule serves foldOf and the tests that turn a Given
// into a recorded answer, so both sides grade alike.
Grade gradeOf(const Given& a) {
    return a.grade.value_or(a.right ? Grade::Good : Grade::Again);
}

// What a pair and direction's answers imply, worked out here apart from the
// store: the memory model over the first first-pass answer of each sitting,
// in the order they were given.
std::optional<StoredSchedule> foldOf(QList<Given> answers) {
    // The list is taken by value so that it can be sorted here. The sort must be stable: answers
    // at the same moment keep the order they are listed in, which is the order in which the tests
    // record them, and swapping a right and a wrong one could give another schedule.
    std::stable_sort(answers.begin(), answers.end(),
                     [](const Given& a, const Given& b) { return a.at < b.at; });
    // Made with its defaults, so the expected values hold only while the store grades with the
    // same settings.
    const Scheduler scheduler;
    // Empty until the first grading answer; the scheduler takes that emptiness as a pair not seen
    // before.
    std::optional<MemoryState> state;
    // The sittings that have graded already, for this one pair and direction.
    QSet<qint64> graded;
    for (const Given& a : answers) {
        // The redo test leaves the loop before the sitting is noted, so a redo answer does not use
        // up its sitting's one grade. With a wrong answer at t and a right one at t + 60000 in the
        // same sitting, only the wrong one reaches the scheduler.
        if (a.redo || graded.contains(a.sitting))
            continue;
        graded.insert(a.sitting);
        // Each state is built on the one before and on the time of the answer, which is why the
        // order matters and why an older answer arriving late changes everything after it.
        state = scheduler.next(state, gradeOf(a), QDateTime::fromMSecsSinceEpoch(a.at, Qt::UTC));
    }
    // Happens when the list is empty or holds redo answers alone. Callers that dereference the
    // result pass at least one first-pass answer.
    if (!state)
        return std::nullopt;
    // Times go back to milliseconds, the unit the store's schedules use, so the two can be
    // compared field by field.
    return StoredSchedule{state->stability, state->difficulty,
                          state->lastReview.toMSecsSinceEpoch(), state->due.toMSecsSinceEpoch()};
}

// A connection of the test's own, to see what is on disk.
class Inspector {
public:
    // Qt keeps connections in one table by name, and adding a name again replaces the connection
    // that had it. The running number lets several inspectors be open in one test.
    explicit Inspector(const QString& path) : name(QStringLiteral("inspector-%1").arg(++count)) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // Kept and not asserted, because a constructor cannot end a test; the tests that depend on
        // it check it themselves.
        opened = db.open();
    }
    // Closing also ends a transaction left open on this connection, which is how the lock of the
    // locked-database case is let go.
    ~Inspector() {
        db.close();
        // The handle must be dropped before the name is removed, or Qt warns that the connection
        // is still in use.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    // Two copies would share one connection name, and the first to be destroyed would remove it
    // from under the other.
    Inspector(const Inspector&) = delete;
    Inspector& operator=(const Inspector&) = delete;

    // Each row's columns joined by '|'.
    QStringList rows(const QString& sql) {
        // The query lives only as long as the call, so no read stays open to hold up the store's
        // writes or checkpoints.
        QSqlQuery query(db);
        QStringList out;
        // A failed statement comes back as a row of its own, so that the comparison in the test
        // fails and shows SQLite's message where an empty list would hide it.
        if (!query.exec(sql)) {
            out.append(QStringLiteral("error: ") + query.lastError().text());
            return out;
        }
        while (query.next()) {
            QStringList columns;
            // NULL is spelled out so that it differs from an empty text: an answer without a file
            // ends in "NULL", not in nothing.
            for (int i = 0; i < query.record().count(); ++i)
                columns.append(query.value(i).isNull() ? QStringLiteral("NULL")
                                                       : query.value(i).toString());
            out.append(columns.join(u'|'));
        }
        return out;
    }
    // Gives the first row with its columns joined, an empty string when there is no row, and the
    // error text when the statement fails.
    QString value(const QString& sql) {
        const QStringList found = rows(sql);
        return found.isEmpty() ? QString() : found.first();
    }
    // Tells only whether the statement ran. The temporary query is gone at the end of the
    // expression, so it leaves no statement active.
    bool exec(const QString& sql) { return QSqlQuery(db).exec(sql); }

    // Every table's columns and every index's, as SQLite describes them.
    QStringList layout() {
        // Two databases are alike when these lists are equal, so the query sorts by type and name;
        // the order in which objects were created does not count.
        QStringList out;
        for (const QString& entry :
             rows(QStringLiteral("SELECT type || '|' || name FROM sqlite_master"
                                 " WHERE name NOT LIKE 'sqlite_%' ORDER BY type, name"))) {
            // Each entry reads like "table|answers", so the part before the first bar is the type
            // and the rest is the name.
            const QString kind = entry.section(u'|', 0, 0);
            const QString object = entry.section(u'|', 1);
            out.append(entry);
            const QString pragma = kind == QLatin1String("table")
                                       ? QStringLiteral("PRAGMA table_xinfo(%1)")
                                       : QStringLiteral("PRAGMA index_xinfo(%1)");
            out += rows(pragma.arg(object));
        }
        return out;
    }

    // Whether the connection opened; the SQL helpers do not look at it.
    bool opened = false;

private:
    // Counts the inspectors made in this process and is not lowered when one goes, so names are
    // not used twice.
    static inline int count = 0;
    const QString name;
    QSqlDatabase db;
};

// A child process running body; its exit status is what body returns.
pid_t inChild(const std::function<int()>& body) {
    // The child leaves by _exit, which runs no exit handlers and no destructors of the parent's
    // objects and cannot return into the test runner. Objects declared inside body are still
    // destroyed when body returns.
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(body());
    // The child does not get here. The parent gets the child's id, or -1 when the fork failed,
    // which the tests check before they wait.
    return pid;
}

// Maps how the child ended to one number, as shells do: its own status when it returned, 128 plus
// the signal when it was killed, so SIGKILL gives 137. -1 means there was nothing to wait for.
int exitStatus(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A short write counts as a failure and is not continued. The tests send 2 or 8 bytes at a time,
// few enough for a pipe to take them whole.
bool writeAll(int fd, const void* data, size_t size) {
    return ::write(fd, data, size) == static_cast<ssize_t>(size);
}

// The last whole number the child sent, or -1 when the pipe closed first.
qint64 readNumber(int fd) {
    // The number is filled in place, in the byte order of the machine, which the child that wrote
    // it shares.
    qint64 number = 0;
    size_t got = 0;
    // A read may bring fewer than the eight bytes asked for, so the loop goes on from where the
    // last one stopped.
    while (got < sizeof number) {
        const ssize_t n = ::read(fd, reinterpret_cast<char*>(&number) + got, sizeof number - got);
        // Zero means that every writing end is closed, and a negative result is an error. Both end
        // the read, and bytes of a half-sent number are dropped.
        if (n <= 0)
            return -1;
        got += static_cast<size_t>(n);
    }
    return number;
}

} // namespace

// QTest runs the private slots in the order declared, after initTestCase, and calls a slot once
// for each row of the _data slot of the same name. The tests that touch the disk each make a
// temporary folder of their own, so they do not depend on one another.
class ProgressStoreTest : public QObject {
    Q_OBJECT

public:
    // What goes wrong in failureReportedOnce. Some of these are set up before the store is made;
    // DiskFull, FileSizeLimit and LockHeld arrive only after it has written once. Q_ENUM lets the
    // test data carry the values and failures print their names.
    enum class Fault {
        // The folder can be read but not written, and holds no database yet.
        FolderNotWritable,
        // The file and its folder are both read-only, so no journal can be made beside it either.
        DatabaseNotWritable,
        // A good database whose user_version is one above the current one.
        NewerSchema,
        // The disk fills up after the store has opened and written.
        DiskFull,
        // Writes past 4096 bytes into a file are refused to this process.
        FileSizeLimit,
        // A second connection holds SQLite's write lock inside an open transaction.
        LockHeld,
        // A folder already has the database's name.
        DatabaseIsAFolder,
        // The disk is filled before the store under test first touches an existing database.
        FullBeforeItOpens,
    };
    Q_ENUM(Fault)

    enum class Damage { NotADatabase, MalformedPage, Truncated };
    // Lets a row name its kind of damage as a typed column. NotADatabase writes plain text to the
    // path; the other two spoil a database that a store has filled first.
    Q_ENUM(Damage)

private Q_SLOTS:
    void initTestCase();
    void opensOnFirstUse();
    void answerRecordedAndReadBack();
    void pairKnownByItsTexts_data();
    void pairKnownByItsTexts();
    void readsOfAFile();
    void missedSlipsCounted();
    void sittingsFollowTheAnswers_data();
    void sittingsFollowTheAnswers();
    void missedPairsFollowTheAnswers_data();
    void missedPairsFollowTheAnswers();
    void forgettingAFile_data();
    void forgettingAFile();
    void gradingFollowsTheAnswers_data();
    void gradingFollowsTheAnswers();
    void replayRebuildsEverySchedule();
    void lapseSurvivesAnotherCopy();
    void readsUseTheirIndexes_data();
    void readsUseTheirIndexes();
    void olderIndexReplacedInPlace();
    void reviewOrder_data();
    void reviewOrder();
    void journal_data();
    void journal();
    void migratesFromVersion1();
    void upgradesFromVersion2();
    void upgradesFromVersion3();
    void damagedDatabaseMovedAside_data();
    void damagedDatabaseMovedAside();
    void killedWriterKeepsWhatItCommitted();
    void twoWritersAtOnce();
    void failureReportedOnce_data();
    void failureReportedOnce();
};

void ProgressStoreTest::initTestCase() {
    // Sends QStandardPaths to test locations, so that nothing here reads or writes the user's own
    // data.
    QStandardPaths::setTestModeEnabled(true);
    // The type has to be known to Qt's meta-object system before a signal can carry it between
    // threads or a spy can store it.
    qRegisterMetaType<ProgressProblem>();
}

// Making a store and setting its timeout must leave the disk alone; the first record followed by
// flush makes both missing folder levels and the file.
void ProgressStoreTest::opensOnFirstUse() {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("share/Vocarium"));
    const QString path = folder + QStringLiteral("/progress.sqlite");
    ProgressStore store(path);
    store.setBusyTimeout(1000);
    // Has to come before the first record: afterwards the folder exists and the check would say
    // nothing about the constructor.
    QVERIFY(!QFileInfo::exists(folder));

    store.record(answer(numbered(1), Christmas, true));
    QVERIFY(store.flush());
    QVERIFY(QFileInfo(path).isFile());
}

// Covers one full row: texts with line breaks and accents, a grade, slips, the typed reply and the
// file's real path. The store is used in an inner block so that it is gone before the file is read
// on its own connection.
void ProgressStoreTest::answerRecordedAndReadBack() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    // The file is recorded by its real path, however it was reached.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("quizzes")));
    // The file has to exist, since a real path can be worked out only for something that is there.
    const QString quiz = dir.filePath(QStringLiteral("quizzes/animales.qz"));
    QVERIFY(writeBytes(quiz, "2\r\n"));
    QVERIFY(
        QFile::link(dir.filePath(QStringLiteral("quizzes")), dir.filePath(QStringLiteral("link"))));
    // Passes the symbolic link twice with a step back between, so neither the text of the path nor
    // a simple tidying of its dots gives the path that is expected in the table.
    const QString throughLink = dir.filePath(QStringLiteral("link/../link/animales.qz"));

    const QuizPair nino{QStringLiteral("el niño\r\npequeño"), QStringLiteral("the little\r\nboy")};
    {
        ProgressStore store(path);
        // The spy is connected before the first record, or an early problem would go uncounted.
        QSignalSpy problems(&store, &ProgressStore::problem);
        // A reply forgiven its capital and its tilde, and one wrong for a
        // letter and a space, each kept as typed.
        store.record(graded(nino, Christmas + 123, Grade::Hard, 77, throughLink, Reverse, true,
                            Slip::Capital | Slip::Tilde, QString::fromUtf8("El nino\npequeño")));
        // A pair without texts leaves no row and raises no problem: three answers are recorded
        // here and two are expected in the table.
        store.record(answer(QuizPair{}, Christmas + 200, false, 77, throughLink));
        store.record(graded(numbered(2), Christmas + 456, Grade::Again, 78, {}, Forward, false,
                            Slip::OtherLetters | Slip::Space, QStringLiteral("anser  2")));
        QVERIFY(store.flush());
        // A redo pass never grades; a first pass's answer does.
        QCOMPARE(store.schedules({nino, numbered(2)}),
                 (QList<PairSchedules>{{}, {foldOf({{Christmas + 456, false, 78}}), {}}}));
        // A signal sent from another thread waits in this thread's queue; without this a count of
        // 0 would prove nothing.
        QCoreApplication::processEvents();
        QCOMPARE(problems.count(), 0);
    }
    Inspector on(path);
    QVERIFY(on.opened);
    // The slips as Slip's values: Capital 8 and Tilde 2; OtherLetters 64 and
    // Space 16.
    QCOMPARE(on.rows(QStringLiteral(
                 "SELECT a.answered_at, p.question, p.answer, a.direction, a.correct, a.redo,"
                 " a.sitting, f.path, a.grade, a.slips, a.reply FROM answers a"
                 " JOIN pairs p ON p.id = a.pair_id"
                 " LEFT JOIN files f ON f.id = a.file_id ORDER BY a.answered_at")),
             (QStringList{
                 QStringLiteral("1798102800123|el niño\r\npequeño|the little\r\nboy|1|1|1|77|") +
                     QFileInfo(quiz).canonicalFilePath() + QStringLiteral("|2|10|El nino\npequeño"),
                 QStringLiteral("1798102800456|pregunta 2|answer 2|0|0|0|78|NULL|1|80|anser  2"),
             }));
    QCOMPARE(on.value(QStringLiteral("PRAGMA user_version")),
             QString::number(progress_schema::CurrentVersion));
}

// Only the way lines are broken may differ between two spellings of one pair. Letter case, a
// trailing space and the order of the two texts all make another pair.
void ProgressStoreTest::pairKnownByItsTexts_data() {
    QTest::addColumn<QuizPair>("recorded");
    QTest::addColumn<QuizPair>("asked");
    QTest::addColumn<bool>("same");

    const QuizPair twoLines{QStringLiteral("uno\r\ndos"), QStringLiteral("one\r\ntwo")};
    QTest::newRow("the same texts") << twoLines << twoLines << true;
    QTest::newRow("lines broken by LF")
        << twoLines << QuizPair{QStringLiteral("uno\ndos"), QStringLiteral("one\ntwo")} << true;
    QTest::newRow("lines broken by CR")
        << twoLines << QuizPair{QStringLiteral("uno\rdos"), QStringLiteral("one\rtwo")} << true;
    QTest::newRow("answer edited")
        << twoLines << QuizPair{twoLines.question, QStringLiteral("one\r\ntwo!")} << false;
    QTest::newRow("question edited")
        << twoLines << QuizPair{QStringLiteral("Uno\r\ndos"), twoLines.answer} << false;
    QTest::newRow("a space more") << twoLines << QuizPair{twoLines.question, twoLines.answer + u' '}
                                  << false;
    QTest::newRow("texts swapped")
        << twoLines << QuizPair{twoLines.answer, twoLines.question} << false;
}

// Records one pair from two files and asks for it by a second spelling. Both answers must fold
// into one schedule, and the second spelling must find that schedule or none at all.
void ProgressStoreTest::pairKnownByItsTexts() {
    QFETCH(QuizPair, recorded);
    QFETCH(QuizPair, asked);
    QFETCH(bool, same);
    QTemporaryDir dir;
    ProgressStore store(dir.filePath(QStringLiteral("progress.sqlite")));
    store.record(answer(recorded, Christmas, true, 1, QStringLiteral("/quizzes/a.qz")));
    // The same pair from another file: one schedule for both.
    store.record(answer(recorded, Christmas + Day, false, 2, QStringLiteral("/quizzes/b.qz")));
    // Dereferenced at once, which is allowed because both answers are first-pass ones and the fold
    // cannot be empty.
    const StoredSchedule later = *foldOf({{Christmas, true, 1}, {Christmas + Day, false, 2}});

    // Results come back in the order asked for, one for each pair, including pairs the store does
    // not know.
    const QList<PairSchedules> found = store.schedules({asked, recorded});
    QCOMPARE(found.size(), 2);
    QCOMPARE(found[1].forward, std::optional(later));
    // Where the texts match after line breaks are evened out, both entries show the same schedule;
    // otherwise the asked pair is unknown and its entry is empty.
    QCOMPARE(found[0].forward, same ? std::optional(later) : std::nullopt);
    QCOMPARE(found[0].reverse, std::nullopt);
}

// One history serves four reads: the scores by sitting, the most missed pairs, the schedules and
// the due times. The sitting numbers run against time on purpose, so that sorting by number in
// place of start time would show.
void ProgressStoreTest::readsOfAFile() {
    QTemporaryDir dir;
    ProgressStore store(dir.filePath(QStringLiteral("progress.sqlite")));
    const QString a = QStringLiteral("/quizzes/a.qz");
    const QString b = QStringLiteral("/quizzes/b.qz");
    // Sitting 900 comes first in time, 100 after it.
    const qint64 t0 = Christmas - 10 * Day;
    // Eight days after the first sitting and two before the answers from the other file, so the
    // three groups do not overlap.
    const qint64 t1 = Christmas - 2 * Day;
    // The first pass of sitting 900 is the next four answers: right, wrong, wrong, right. That
    // gives asked 4 and right 2, with the reverse question counted like the others.
    store.record(answer(numbered(1), t0, true, 900, a));
    store.record(answer(numbered(2), t0 + 1000, false, 900, a));
    store.record(answer(numbered(3), t0 + 2000, false, 900, a));
    store.record(answer(numbered(4), t0 + 3000, true, 900, a, Reverse));
    // This redo miss is left out of the sitting's score but still counts as pair 2's second miss
    // in the file.
    store.record(answer(numbered(2), t0 + 4000, false, 900, a, Forward, true));
    store.record(answer(numbered(2), t0 + 5000, true, 900, a, Forward, true));
    store.record(answer(numbered(3), t0 + 6000, true, 900, a, Forward, true));
    // Sitting 100 asks three and gets two right. Pair 3 is missed here again, later than any miss
    // of pair 2 in this file.
    store.record(answer(numbered(1), t1, true, 100, a));
    store.record(answer(numbered(2), t1 + 1000, true, 100, a));
    store.record(answer(numbered(3), t1 + 2000, false, 100, a));
    store.record(answer(numbered(3), t1 + 3000, true, 100, a, Forward, true));
    // Another file's misses are its own; its right answers still say when a
    // pair was last known.
    store.record(answer(numbered(2), Christmas, false, 500, b));
    // The latest right answer of pair 3 in any file, so it shows up as lastRight in the list for
    // a.
    store.record(answer(numbered(3), Christmas + 1000, true, 500, b));
    store.record(answer(numbered(5), Christmas + 2000, false, 500, b));

    QCOMPARE(store.sittingScores(a),
             (QList<SittingScore>{{.sitting = 900, .startedAt = t0, .asked = 4, .right = 2},
                                  {.sitting = 100, .startedAt = t1, .asked = 3, .right = 2}}));
    QCOMPARE(
        store.sittingScores(b),
        (QList<SittingScore>{{.sitting = 500, .startedAt = Christmas, .asked = 3, .right = 1}}));
    QCOMPARE(store.sittingScores(QStringLiteral("/quizzes/never.qz")), QList<SittingScore>{});

    // Pair 3 and pair 2 both missed twice in a: the one missed last first.
    const QList<MissedPair> missed = {
        {.pair = numbered(3), .misses = 2, .lastRight = Christmas + 1000},
        {.pair = numbered(2), .misses = 2, .lastRight = t1 + 1000},
    };
    QCOMPARE(store.mostMissed(a), missed);
    // A limit cuts the sorted list; it must not change which pair comes first.
    QCOMPARE(store.mostMissed(a, 1), missed.first(1));
    // Each pair was missed once in b, and pair 5 later than pair 2. Pair 2 was last right in the
    // other file, at t1 + 1000, and pair 5 has never been right.
    QCOMPARE(store.mostMissed(b),
             (QList<MissedPair>{{.pair = numbered(5), .misses = 1, .lastRight = {}},
                                {.pair = numbered(2), .misses = 1, .lastRight = t1 + 1000}}));

    // When each direction falls due: the schedules', and the first right
    // forward answer of a first pass (a redo pass's does not count), from
    // any file.
    const QList<QuizPair> file = {numbered(1), numbered(2), numbered(3),
                                  numbered(4), numbered(5), numbered(6)};
    const QList<PairSchedules> schedules = store.schedules(file);
    QList<PairDue> expected;
    // Pair 2 was right at t0 + 5000 and pair 3 at t0 + 6000, but in redo passes, so later
    // first-pass answers count for them. Pair 4 was right only in reverse, pair 5 only wrong, and
    // pair 6 was not asked at all.
    const QList<std::optional<qint64>> firstRight = {t0, t1 + 1000, Christmas + 1000, {}, {}, {}};
    // The due times are taken from the schedules just read, so the two reads are checked against
    // each other. The schedules themselves are checked against foldOf in other tests.
    for (qsizetype i = 0; i < file.size(); ++i) {
        PairDue due{.forwardDue = {}, .reverseDue = {}, .firstRightForward = firstRight[i]};
        if (schedules[i].forward)
            due.forwardDue = schedules[i].forward->due;
        if (schedules[i].reverse)
            due.reverseDue = schedules[i].reverse->due;
        expected.append(due);
    }
    // Makes sure the expected list really holds a pair with one direction due and the other empty,
    // or the comparison below would not cover that case.
    QVERIFY(expected[3].reverseDue && !expected[3].forwardDue);
    QVERIFY(!expected[5].forwardDue);
    QCOMPARE(store.pairDue(file), expected);
}

// The slips of each pair's misses in the file, redo passes' among them: a
// miss counts once for each kind it slipped in; a right answer forgiven its
// slip, another file's miss and a miss with no slip kept count in none.
void ProgressStoreTest::missedSlipsCounted() {
    QTemporaryDir dir;
    ProgressStore store(dir.filePath(QStringLiteral("progress.sqlite")));
    const QString a = QStringLiteral("/quizzes/a.qz");
    const QString b = QStringLiteral("/quizzes/b.qz");
    const qint64 t = Christmas;
    // An empty file stands for a, so this helper cannot record a miss without a file. All misses
    // share sitting 1, since counting misses does not depend on sittings.
    const auto miss = [&](int pair, qint64 at, Slips slips, const QString& file = {},
                          bool redo = false) {
        store.record(graded(numbered(pair), at, Grade::Again, 1, file.isEmpty() ? a : file, Forward,
                            redo, slips, QStringLiteral("typed")));
    };
    // Pair 1 slips with Accent, then with Tilde and Capital together, then with OtherLetters.
    // Accent and Tilde share one counter, so its accents come to 2 and its capitals to 1, while
    // OtherLetters has no counter.
    miss(1, t, Slip::Accent);
    miss(1, t + 1000, Slip::Tilde | Slip::Capital, a, true);
    miss(1, t + 2000, Slip::OtherLetters);
    store.record(graded(numbered(1), t + 3000, Grade::Hard, 1, a, Forward, true, Slip::Accent));
    // Pair 2 slips with Capital, then InvertedMark, then Punctuation with Space. The two marks
    // share a counter and Space has none, which gives capitals 1 and punctuation 2.
    miss(2, t + 4000, Slip::Capital);
    miss(2, t + 5000, Slip::InvertedMark);
    miss(2, t + 6000, Slip::Punctuation | Slip::Space);
    miss(3, t + 7000, {});
    miss(1, t + 8000, Slip::Accent, b);

    // Pairs 1 and 2 are level at three misses, and pair 2 was missed last, at t + 6000 against t +
    // 2000. The lastRight of pair 1 comes from a redo answer, which counts here though it does not
    // grade.
    QCOMPARE(store.mostMissed(a),
             (QList<MissedPair>{
                 {.pair = numbered(2),
                  .misses = 3,
                  .lastRight = {},
                  .slipped = {.accents = 0, .capitals = 1, .punctuation = 2}},
                 {.pair = numbered(1),
                  .misses = 3,
                  .lastRight = t + 3000,
                  .slipped = {.accents = 2, .capitals = 1, .punctuation = 0}},
                 {.pair = numbered(3), .misses = 1, .lastRight = {}, .slipped = {}},
             }));
    // The slips have to come out the same when the list is cut short.
    QCOMPARE(store.mostMissed(a, 1).value(0).slipped,
             (MissedSlips{.accents = 0, .capitals = 1, .punctuation = 2}));
    QCOMPARE(store.mostMissed(b).value(0).slipped,
             (MissedSlips{.accents = 1, .capitals = 0, .punctuation = 0}));
}

// Each row changes the answers by raw SQL behind the store's back, in one of the ways that can
// alter a score: added, deleted, or moved in time, sitting, file, pass or verdict.
void ProgressStoreTest::sittingsFollowTheAnswers_data() {
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<bool>("reopened");

    // Ids are looked up by path inside the statement, since the numbers are the database's own.
    const QString a = QStringLiteral("(SELECT id FROM files WHERE path = '/quizzes/a.qz')");
    const QString b = QStringLiteral("(SELECT id FROM files WHERE path = '/quizzes/b.qz')");
    const QString pair4 = QStringLiteral("(SELECT id FROM pairs WHERE question = 'pregunta 4')");
    // An answer as a program that knows nothing of the sittings' scores
    // writes one.
    const auto insert = [&](qint64 at, bool right, bool redo, qint64 sitting, const QString& file) {
        // The columns not named here, such as grade, take their defaults, so the scores have to be
        // kept from these seven alone. The direction is fixed at 0.
        return QStringLiteral("INSERT INTO answers(answered_at, pair_id, direction, correct, redo,"
                              " sitting, file_id) VALUES(%1, %2, 0, %3, %4, %5, %6)")
            .arg(at)
            .arg(pair4)
            .arg(right ? 1 : 0)
            .arg(redo ? 1 : 0)
            .arg(sitting)
            .arg(file);
    };
    const qint64 t0 = Christmas;
    // Sitting 1 must gain an asked and a right answer, and its start must move back from t0 to t0
    // - 5000.
    QTest::newRow("an answer before a sitting's first")
        << QStringList{insert(t0 - 5000, true, false, 1, a)} << false;
    QTest::newRow("an answer of a new sitting")
        << QStringList{insert(t0 + 2 * Day, false, false, 7, a)} << false;
    // The same early time as above, but in a redo pass: the sitting's start and counts must stay
    // as they are.
    QTest::newRow("a redo answer") << QStringList{insert(t0 - 5000, false, true, 1, a)} << false;
    // Shares sitting number 1 with file a but has no file, so it must not leak into that file's
    // score.
    QTest::newRow("an untitled quiz's answer")
        << QStringList{insert(t0 - 5000, true, false, 1, QStringLiteral("NULL"))} << false;
    // The start cannot be adjusted by simple arithmetic here: it has to be found again among the
    // answers left, and becomes t0 + 1000.
    QTest::newRow("a sitting's first answer deleted")
        << QStringList{QStringLiteral("DELETE FROM answers WHERE answered_at = %1").arg(t0)}
        << false;
    QTest::newRow("a right answer deleted")
        << QStringList{QStringLiteral("DELETE FROM answers WHERE answered_at = %1").arg(t0 + 2000)}
        << false;
    // Both answers of the sitting go, so its row has to go too and not stay behind with asked at
    // 0.
    QTest::newRow("a sitting deleted")
        << QStringList{QStringLiteral("DELETE FROM answers WHERE sitting = 2")} << false;
    QTest::newRow("a file's answers deleted")
        << QStringList{QStringLiteral("DELETE FROM answers WHERE file_id = %1").arg(a)} << false;
    // The answer leaves the first pass, so asked falls from 3 to 2, right from 2 to 1, and the
    // start moves to t0 + 1000.
    QTest::newRow("a first-pass answer made a redo")
        << QStringList{QStringLiteral("UPDATE answers SET redo = 1 WHERE answered_at = %1").arg(t0)}
        << false;
    // The one redo answer is pair 2's at t0 + 3000, which takes sitting 1 from 3 asked and 2 right
    // to 4 and 3.
    QTest::newRow("a redo answer made a first-pass one")
        << QStringList{QStringLiteral("UPDATE answers SET redo = 0 WHERE redo = 1")} << false;
    // Two sittings change at once: 1 loses a wrong answer, and 2 now starts at t0 + 1000 where it
    // had started a day later.
    QTest::newRow("an answer moved to another sitting")
        << QStringList{QStringLiteral("UPDATE answers SET sitting = 2 WHERE answered_at = %1")
                           .arg(t0 + 1000)}
        << false;
    // Sitting 1 then exists in both files, so a score belongs to a file and a sitting together.
    QTest::newRow("an answer moved to another file")
        << QStringList{QStringLiteral("UPDATE answers SET file_id = %1 WHERE answered_at = %2")
                           .arg(b)
                           .arg(t0 + 2000)}
        << false;
    QTest::newRow("a wrong answer made right")
        << QStringList{QStringLiteral("UPDATE answers SET correct = 1 WHERE answered_at = %1")
                           .arg(t0 + 1000)}
        << false;
    // The earliest answer becomes the latest of its first pass, so the start must move to the next
    // one, t0 + 1000.
    QTest::newRow("a sitting's first answer made later")
        << QStringList{QStringLiteral("UPDATE answers SET answered_at = %1 WHERE answered_at = %2")
                           .arg(t0 + 9000)
                           .arg(t0)}
        << false;
    // A database of a program that kept no scores, answered in since.
    QTest::newRow("kept by no program until now")
        << QStringList{QStringLiteral("DROP TRIGGER sitting_scores_insert"),
                       QStringLiteral("DROP TRIGGER sitting_scores_delete"),
                       QStringLiteral("DROP TRIGGER sitting_scores_update"),
                       QStringLiteral("DROP TABLE sitting_scores"),
                       insert(t0 + 3 * Day, true, false, 8, a),
                       QStringLiteral("DELETE FROM answers WHERE answered_at = %1").arg(t0)}
        << true;
}

// The sittings' scores are kept as the answers change, by this program or by
// any other, and always say what the answers do.
void ProgressStoreTest::sittingsFollowTheAnswers() {
    QFETCH(QStringList, changes);
    QFETCH(bool, reopened);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    const QString a = QStringLiteral("/quizzes/a.qz");
    const QString b = QStringLiteral("/quizzes/b.qz");
    // Held by pointer so that the rows that ask for it can replace the store with a new one on the
    // same file.
    auto store = std::make_unique<ProgressStore>(path);
    const qint64 t0 = Christmas;
    // Sitting 1 has a first pass of three with two right and one redo answer; sitting 2 has two
    // with one right; sitting 3 belongs to b; sitting 4 has no file.
    store->record(answer(numbered(1), t0, true, 1, a));
    store->record(answer(numbered(2), t0 + 1000, false, 1, a));
    store->record(answer(numbered(3), t0 + 2000, true, 1, a));
    store->record(answer(numbered(2), t0 + 3000, true, 1, a, Forward, true));
    store->record(answer(numbered(1), t0 + Day, false, 2, a, Reverse));
    store->record(answer(numbered(4), t0 + Day + 1000, true, 2, a));
    store->record(answer(numbered(4), t0 + Day + 2000, true, 3, b));
    store->record(answer(numbered(5), t0 + Day + 3000, true, 4));
    // The rows look up files and pairs by their texts, so these must be in the database before the
    // SQL runs.
    QVERIFY(store->flush());

    // Opened while the store still has its own connection, so for most rows the store must see
    // changes made after it opened.
    Inspector on(path);
    for (const QString& sql : changes)
        QVERIFY2(on.exec(sql), qPrintable(sql));
    // The new store is built before the old one is destroyed, but it opens the database only on
    // first use, which comes after the assignment.
    if (reopened)
        store = std::make_unique<ProgressStore>(path);
    for (const QString& file : {a, b}) {
        // What the answers say, read from them all.
        const QStringList fromAnswers = on.rows(
            QStringLiteral("SELECT sitting, MIN(answered_at) AS started, COUNT(*), SUM(correct)"
                           " FROM answers WHERE file_id = (SELECT id FROM files WHERE path = '%1')"
                           " AND redo = 0 GROUP BY sitting ORDER BY started, sitting")
                .arg(file));
        // Formatted exactly as the inspector joins its columns, so the two lists compare as text,
        // order included.
        QStringList kept;
        for (const SittingScore& s : store->sittingScores(file))
            kept.append(QStringLiteral("%1|%2|%3|%4")
                            .arg(s.sitting)
                            .arg(s.startedAt)
                            .arg(s.asked)
                            .arg(s.right));
        QCOMPARE(kept, fromAnswers);
    }
    // The scores read through the store might leave out empty sittings, so the table itself is
    // checked for rows that should have been deleted.
    QCOMPARE(on.value(QStringLiteral("SELECT COUNT(*) FROM sitting_scores WHERE asked <= 0")),
             QStringLiteral("0"));
}

// Rows for the table of missed pairs, which holds for each file and pair the number of misses, the
// time of the last one and a count for each kind of slip. Each row changes at least one answer
// that should, or should not, move those numbers.
void ProgressStoreTest::missedPairsFollowTheAnswers_data() {
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<bool>("reopened");

    const QString a = QStringLiteral("(SELECT id FROM files WHERE path = '/quizzes/a.qz')");
    const QString b = QStringLiteral("(SELECT id FROM files WHERE path = '/quizzes/b.qz')");
    const auto pair = [](int n) {
        return QStringLiteral("(SELECT id FROM pairs WHERE question = 'pregunta %1')").arg(n);
    };
    // An answer as a program that knows nothing of the missed pairs writes
    // one.
    const auto insert = [&](qint64 at, int n, bool right, int slips, const QString& file) {
        // Uses sitting 9, which the recorded answers do not, and gives grade 3 to a right answer
        // and 1 to a wrong one so that verdict and grade agree.
        return QStringLiteral("INSERT INTO answers(answered_at, pair_id, direction, correct, redo,"
                              " sitting, file_id, grade, slips) VALUES(%1, %2, 0, %3, 0, 9, %4,"
                              " %5, %6)")
            .arg(at)
            .arg(pair(n))
            .arg(right ? 1 : 0)
            .arg(file)
            .arg(right ? 3 : 1)
            .arg(slips);
    };
    // The time picks out the answer, which works because the recorded answers all have different
    // times.
    const auto update = [](const QString& set, qint64 at) {
        return QStringLiteral("UPDATE answers SET %1 WHERE answered_at = %2").arg(set).arg(at);
    };
    const auto remove = [](const QString& where) {
        return QStringLiteral("DELETE FROM answers WHERE %1").arg(where);
    };
    const qint64 t0 = Christmas;
    // One enumerator has to be wrapped in Slips to get its number, while joining two with | gives
    // Slips already.
    const int accent = Slips(Slip::Accent).toInt();
    // One miss with two slips that belong to different counters, so capitals and punctuation must
    // both rise by one.
    const int capitalAndMark = (Slip::Capital | Slip::InvertedMark).toInt();
    QTest::newRow("a miss of a pair missed before")
        << QStringList{insert(t0 + Day, 2, false, accent, a)} << false;
    // The count rises but the last miss must stay at t0 + 3000, so the time is the larger of the
    // two and not simply the newest row's.
    QTest::newRow("a miss older than the pair's last")
        << QStringList{insert(t0 - Day, 2, false, capitalAndMark, a)} << false;
    // The pair is inserted first because pair 3 is not recorded in this test; its lookup would
    // otherwise give NULL.
    QTest::newRow("a miss of a pair never missed")
        << QStringList{QStringLiteral("INSERT INTO pairs(question, answer)"
                                      " VALUES('pregunta 3', 'answer 3')"),
                       insert(t0 + Day, 3, false, accent, a)}
        << false;
    // Neither answer may change the table: the first is right though it carries a slip, the second
    // is a miss without a file.
    QTest::newRow("a right answer, an untitled quiz's miss")
        << QStringList{insert(t0 + Day, 2, true, accent, a),
                       insert(t0 + Day, 2, false, accent, QStringLiteral("NULL"))}
        << false;
    // The last miss of pair 1 in a has to be found again among the others and falls back to t0.
    QTest::newRow("a pair's last miss deleted")
        << QStringList{remove(QStringLiteral("answered_at = %1").arg(t0 + 4000))} << false;
    // The last miss of pair 2 stays at t0 + 3000, while its count falls from 2 to 1 and its
    // accents from 1 to 0.
    QTest::newRow("a pair's first miss deleted")
        << QStringList{remove(QStringLiteral("answered_at = %1").arg(t0 + 1000))} << false;
    // Pair 1 was missed in both files, so a row goes from each.
    QTest::newRow("a pair's every miss deleted")
        << QStringList{remove(QStringLiteral("pair_id = %1 AND correct = 0").arg(pair(1)))}
        << false;
    QTest::newRow("a file's answers deleted")
        << QStringList{remove(QStringLiteral("file_id = %1").arg(a))} << false;
    QTest::newRow("a miss made right")
        << QStringList{update("correct = 1, grade = 2", t0 + 4000)} << false;
    // The answer at t0 + 2000 was right with an Accent slip. That slip did not count until now and
    // must count once the answer is a miss.
    QTest::newRow("a right answer made a miss")
        << QStringList{update("correct = 0, grade = 1", t0 + 2000)} << false;
    // Tilde gives way to Capital and InvertedMark: the number of misses stays, accents fall, and
    // the other two counters rise.
    QTest::newRow("a miss's slips changed")
        << QStringList{update(QStringLiteral("slips = %1").arg(capitalAndMark), t0 + 1000)}
        << false;
    // Pair 5 has a miss without a file only, so it gets its first row in a while pair 1 loses one
    // miss there.
    QTest::newRow("a miss moved to another pair")
        << QStringList{update(QStringLiteral("pair_id = %1").arg(pair(5)), t0 + 4000)} << false;
    // Pair 2 then has a row in each file, with one miss in each.
    QTest::newRow("a miss moved to another file")
        << QStringList{update(QStringLiteral("file_id = %1").arg(b), t0 + 1000)} << false;
    // The answer stays a miss and the count stays at 2, but the last miss of pair 1 becomes t0.
    QTest::newRow("a pair's last miss made earlier")
        << QStringList{update(QStringLiteral("answered_at = %1").arg(t0 - Day), t0 + 4000)}
        << false;
    // A database of a program that kept no missed pairs, answered in since.
    QTest::newRow("kept by no program until now")
        << QStringList{QStringLiteral("DROP TRIGGER missed_pairs_insert"),
                       QStringLiteral("DROP TRIGGER missed_pairs_delete"),
                       QStringLiteral("DROP TRIGGER missed_pairs_update"),
                       QStringLiteral("DROP TABLE missed_pairs"),
                       insert(t0 + 3 * Day, 2, false, accent, a),
                       remove(QStringLiteral("answered_at = %1").arg(t0 + 1000))}
        << true;
}

// Each file's missed pairs are kept as the answers change, by this program or
// by any other, and always say what the answers do.
void ProgressStoreTest::missedPairsFollowTheAnswers() {
    QFETCH(QStringList, changes);
    QFETCH(bool, reopened);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    const QString a = QStringLiteral("/quizzes/a.qz");
    const QString b = QStringLiteral("/quizzes/b.qz");
    auto store = std::make_unique<ProgressStore>(path);
    const qint64 t0 = Christmas;
    // No default file here, unlike the helper of the slip test, so that a miss without a file can
    // be recorded too.
    const auto miss = [&](int pair, qint64 at, Slips slips, const QString& file,
                          bool redo = false) {
        store->record(graded(numbered(pair), at, Grade::Again, 1, file, Forward, redo, slips));
    };
    // In a, pair 1 is missed twice, pair 2 twice with a right answer between, and pair 4 once
    // without a slip. Pair 1 is also missed once in b.
    miss(1, t0, Slip::Accent | Slip::OtherLetters, a);
    miss(2, t0 + 1000, Slip::Tilde, a);
    store->record(graded(numbered(2), t0 + 2000, Grade::Hard, 1, a, Forward, false, Slip::Accent));
    miss(2, t0 + 3000, Slip::Capital, a, true);
    miss(1, t0 + 4000, Slip::Punctuation, a, true);
    miss(4, t0 + 5000, {}, a);
    miss(1, t0 + 6000, Slip::Accent, b);
    // A miss without a file must appear in no row of the table.
    miss(5, t0 + 7000, Slip::Space, QString());
    QVERIFY(store->flush());

    Inspector on(path);
    for (const QString& sql : changes)
        QVERIFY2(on.exec(sql), qPrintable(sql));
    if (reopened)
        store = std::make_unique<ProgressStore>(path);
    // Has to come before the table is read directly: a reopened store opens on its first use, and
    // until then the dropped table is still missing. The number of pairs is compared with a count
    // over the answers themselves.
    QCOMPARE(store->mostMissed(a).size(),
             qsizetype(on.value(QStringLiteral("SELECT COUNT(DISTINCT pair_id) FROM"
                                               " answers WHERE correct = 0 AND"
                                               " file_id = (SELECT id FROM files"
                                               " WHERE path = '%1')")
                                    .arg(a))
                           .toInt()));
    // What the answers say, read from them all.
    const QString recount =
        QStringLiteral(
            "SELECT file_id, pair_id, COUNT(*), MAX(answered_at), SUM((slips & %1) <> 0),"
            " SUM((slips & %2) <> 0), SUM((slips & %3) <> 0) FROM answers"
            " WHERE correct = 0 AND file_id IS NOT NULL GROUP BY file_id, pair_id"
            " ORDER BY file_id, pair_id")
            .arg((Slip::Accent | Slip::Tilde).toInt())
            .arg(Slips(Slip::Capital).toInt())
            .arg((Slip::InvertedMark | Slip::Punctuation).toInt());
    // Whole tables are compared, for both files at once, so a row left over for a pair with no
    // misses would show.
    QCOMPARE(on.rows(QStringLiteral("SELECT file_id, pair_id, misses, last_miss, accents,"
                                    " capitals, punctuation FROM missed_pairs"
                                    " ORDER BY file_id, pair_id")),
             on.rows(recount));
}

void ProgressStoreTest::forgettingAFile_data() {
    QTest::addColumn<int>("moreOfA");
    QTest::addColumn<int>("untitled");
    // The file's answers most of them, or few: the store removes them
    // either way, and what stays is the same.
    QTest::newRow("most of the answers the file's") << 5 << 0;
    // File a has 5 of 29 answers here, against 10 of 14 in the row above.
    QTest::newRow("few of the answers the file's") << 0 << 20;
}

// Forgets one file of a history in which pairs are shared with another file and with answers that
// have no file. What only that file knew must vanish, and whatever it shared must be worked out
// again from the answers left.
void ProgressStoreTest::forgettingAFile() {
    QFETCH(int, moreOfA);
    QFETCH(int, untitled);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("quizzes")));
    const QString a = dir.filePath(QStringLiteral("quizzes/a.qz"));
    const QString b = dir.filePath(QStringLiteral("quizzes/b.qz"));
    // Both files have to exist, so that two ways of naming one file can be resolved to the same
    // real path.
    QVERIFY(writeBytes(a, "a") && writeBytes(b, "b"));
    const QuizPair onlyA = numbered(1);
    const QuizPair inBoth = numbered(2);
    const QuizPair alsoUntitled = numbered(3);
    const QuizPair onlyB = numbered(4);
    // Only ever missed in a, and only backwards.
    const QuizPair missedInA = numbered(6);
    ProgressStore store(path);
    // Five answers from a, two from b and two without a file; the loops below add to a or to the
    // answers without a file.
    store.record(answer(onlyA, Christmas, false, 1, a));
    store.record(answer(inBoth, Christmas + 1, true, 1, a));
    store.record(answer(alsoUntitled, Christmas + 2, true, 1, a));
    store.record(answer(onlyA, Christmas + 3, true, 1, a, Reverse, true));
    store.record(answer(missedInA, Christmas + 4, false, 1, a, Reverse));
    store.record(answer(inBoth, Christmas + 10, false, 2, b));
    store.record(answer(onlyB, Christmas + 11, false, 2, b));
    store.record(answer(alsoUntitled, Christmas + 20, true, 3));
    store.record(answer(missedInA, Christmas + 21, true, 3, {}, Reverse));
    // These are all of the pair that only a asks, each in a sitting of its own, so that a
    // outweighs the rest without touching the shared pairs.
    for (int n = 0; n < moreOfA; ++n)
        store.record(answer(onlyA, Christmas + Day * (n + 1), n % 2 == 0, 10 + n, a));
    const QuizPair onlyUntitled = numbered(5);
    // Recorded as redo answers, which add rows to the table but no schedule.
    for (int n = 0; n < untitled; ++n)
        store.record(answer(onlyUntitled, Christmas + 30 + n, true, 4, {}, Forward, true));
    // The schedule runs over both files before the forgetting; without this check, a later fold
    // from b alone would not show that anything was removed.
    QCOMPARE(store.schedules({inBoth}).value(0).forward,
             foldOf({{Christmas + 1, true, 1}, {Christmas + 10, false, 2}}));
    QCOMPARE(store.schedules({missedInA}).value(0).reverse,
             foldOf({{Christmas + 4, false, 1}, {Christmas + 21, true, 3}}));
    // Taken before the forgetting, to compare with afterwards: the scores of b must not move.
    const QList<SittingScore> scoresOfB = store.sittingScores(b);
    const QList<MissedPair> missedInB = store.mostMissed(b);
    QCOMPARE(scoresOfB.size(), 1);

    // Named another way, it is still the same file.
    QVERIFY(store.forgetFile(dir.filePath(QStringLiteral("quizzes/./a.qz"))));
    // Asked by the plain path, though the file was forgotten under a path with an extra dot.
    QCOMPARE(store.sittingScores(a), QList<SittingScore>{});
    QCOMPARE(store.mostMissed(a), QList<MissedPair>{});
    // What stays is made again from the answers that stay.
    QCOMPARE(store.schedules({onlyA, inBoth, alsoUntitled, onlyB, missedInA}),
             (QList<PairSchedules>{{},
                                   {foldOf({{Christmas + 10, false, 2}}), {}},
                                   {foldOf({{Christmas + 20, true, 3}}), {}},
                                   {foldOf({{Christmas + 11, false, 2}}), {}},
                                   {{}, foldOf({{Christmas + 21, true, 3}})}}));
    // Scores depend on one file's own answers, so forgetting the other must leave them equal to
    // the copy taken above.
    QCOMPARE(store.sittingScores(b), scoresOfB);
    // The right answer from a no longer counts.
    QCOMPARE(missedInB[1], (MissedPair{.pair = inBoth, .misses = 1, .lastRight = Christmas + 1}));
    QCOMPARE(store.mostMissed(b),
             (QList<MissedPair>{missedInB[0], {.pair = inBoth, .misses = 1, .lastRight = {}}}));
    // A file without history has nothing to forget.
    QVERIFY(store.forgetFile(dir.filePath(QStringLiteral("quizzes/never.qz"))));
    // Answered again, it starts a history of its own.
    store.record(answer(onlyA, Christmas + 100 * Day, true, 50, a));
    QCOMPARE(store.sittingScores(a),
             (QList<SittingScore>{
                 {.sitting = 50, .startedAt = Christmas + 100 * Day, .asked = 1, .right = 1}}));
    // The second forgetting starts from a file with a single answer, and what is checked on disk
    // below is the state after it.
    QVERIFY(store.forgetFile(a));
    QVERIFY(store.flush());

    // The pair asked only from a is gone, texts and all.
    Inspector on(path);
    // Listed in the order of the sorted questions, so "pregunta 5" has to be added, when there is
    // one, before "pregunta 6".
    QStringList pairsLeft = {inBoth.question, alsoUntitled.question, onlyB.question};
    if (untitled > 0)
        pairsLeft.append(onlyUntitled.question);
    pairsLeft.append(missedInA.question);
    QCOMPARE(on.rows(QStringLiteral("SELECT question FROM pairs ORDER BY question")), pairsLeft);
    // The path itself must leave the database with the answers, so one row is left, for b.
    QCOMPARE(on.rows(QStringLiteral("SELECT path FROM files")),
             QStringList{QFileInfo(b).canonicalFilePath()});
    // The 4 are the two answers from b and the two without a file recorded at the start; the
    // loop's answers without a file come on top.
    QCOMPARE(on.value(QStringLiteral("SELECT COUNT(*) FROM answers")),
             QString::number(4 + untitled));
    // No sitting of a is left, not even under the number it had.
    QCOMPARE(on.rows(QStringLiteral("SELECT f.path, s.sitting FROM sitting_scores s"
                                    " LEFT JOIN files f ON f.id = s.file_id")),
             QStringList{QFileInfo(b).canonicalFilePath() + QStringLiteral("|2")});
    // Nor any of its missed pairs.
    QCOMPARE(on.rows(QStringLiteral("SELECT f.path, p.question, m.misses FROM missed_pairs m"
                                    " LEFT JOIN files f ON f.id = m.file_id"
                                    " LEFT JOIN pairs p ON p.id = m.pair_id ORDER BY p.question")),
             (QStringList{QFileInfo(b).canonicalFilePath() + QStringLiteral("|pregunta 2|1"),
                          QFileInfo(b).canonicalFilePath() + QStringLiteral("|pregunta 4|1")}));
    // The same tables, indexes and triggers as a new database.
    QCOMPARE(on.value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    const QString fresh = dir.filePath(QStringLiteral("fresh.sqlite"));
    // Asking for no schedules is enough to make the store open and create its tables. The
    // temporary store is destroyed at the end of the statement, before the file is inspected.
    QCOMPARE(ProgressStore(fresh).schedules({}), QList<PairSchedules>{});
    // Anything added or dropped for the time of the forgetting, and not put back, would show as a
    // difference here.
    QCOMPARE(on.layout(), Inspector(fresh).layout());
}

void ProgressStoreTest::journal_data() {
    QTest::addColumn<bool>("shmBlocked");
    QTest::addColumn<QString>("mode");
    QTest::newRow("where WAL works") << false << QStringLiteral("wal");
    // As where the shared-memory index cannot be made: WAL then opens
    // read-only.
    QTest::newRow("no room for WAL's index") << true << QStringLiteral("delete");
}

// WAL keeps an index in a -shm file beside the database. Where that cannot be made, the store must
// fall back to an ordinary journal, without reporting a problem, and still keep every answer.
void ProgressStoreTest::journal() {
    QFETCH(bool, shmBlocked);
    QFETCH(QString, mode);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    if (shmBlocked)
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("progress.sqlite-shm")));
    {
        ProgressStore store(path);
        QSignalSpy problems(&store, &ProgressStore::problem);
        store.record(answer(numbered(1), Christmas, true));
        QVERIFY(store.flush());
        // A second flush shows that writing goes on after the journal mode was chosen, not just in
        // the transaction that made the database.
        store.record(answer(numbered(2), Christmas + 1, true));
        QVERIFY(store.flush());
        QCoreApplication::processEvents();
        QCOMPARE(problems.count(), 0);
        // Opened while the store is still in use, so the mode read is the one the store is working
        // in.
        Inspector on(path);
        QCOMPARE(on.value(QStringLiteral("PRAGMA journal_mode")), mode);
        QCOMPARE(on.value(QStringLiteral("SELECT COUNT(*) FROM answers")), QStringLiteral("2"));
    }
    // The next run finds it the same way.
    ProgressStore again(path);
    // A new store on the existing file, with the blocking folder still in place where the row asks
    // for it.
    again.record(answer(numbered(3), Christmas + 2, true));
    QVERIFY(again.flush());
    Inspector on(path);
    QCOMPARE(on.value(QStringLiteral("SELECT COUNT(*) FROM answers")), QStringLiteral("3"));
}

// Opens a database of version 1, which knows no redo passes, and checks old history, new answers
// and the final layout. The fixture is copied first, since opening it upgrades it in place.
void ProgressStoreTest::migratesFromVersion1() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    QVERIFY(QFile::copy(fixture("progress/progress-v1.sqlite"), path));
    // A copy takes over the permissions of its source, and a read-only source would leave a
    // database that cannot be upgraded.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    {
        // In a block of its own, so that this connection is closed before the store upgrades the
        // file.
        Inspector before(path);
        QCOMPARE(before.value(QStringLiteral("PRAGMA user_version")), QStringLiteral("1"));
        // Makes sure the fixture really is the old layout; a fixture already upgraded would make
        // the rest pass for nothing.
        QVERIFY(!before.layout().join(u'\n').contains(QLatin1String("redo")));
    }
    const QString animals = QStringLiteral("/home/ana/quizzes/animals.qz");
    const QString songs = QStringLiteral("/home/ana/quizzes/songs.qz");
    const QuizPair perro{QStringLiteral("el perro"), QStringLiteral("the dog")};
    const QuizPair gato{QStringLiteral("el gato"), QStringLiteral("the cat")};
    // Written with LF here, while the missed list below gives the same pair back with CR LF: the
    // upgrade and the lookup both even out line breaks.
    const QuizPair lineas{QStringLiteral("dos\nlíneas"), QStringLiteral("two\nlines")};
    {
        ProgressStore store(path);
        QSignalSpy problems(&store, &ProgressStore::problem);
        QCOMPARE(store.sittingScores(animals),
                 (QList<SittingScore>{
                     {.sitting = 11, .startedAt = 1796112000000, .asked = 3, .right = 1},
                     {.sitting = 12, .startedAt = 1796284800000, .asked = 3, .right = 2}}));
        QCOMPARE(store.mostMissed(animals),
                 (QList<MissedPair>{
                     {.pair = gato, .misses = 2, .lastRight = 1796300000000},
                     {.pair = {QStringLiteral("dos\r\nlíneas"), QStringLiteral("two\r\nlines")},
                      .misses = 1,
                      .lastRight = 1796284800000}}));
        // The last right answer was given in reverse and in sitting 12, which belongs to the other
        // file, so lastRight looks across directions and files.
        QCOMPARE(store.mostMissed(songs),
                 (QList<MissedPair>{{.pair = perro, .misses = 1, .lastRight = 1796284810000}}));
        // The schedules are made again from the answers when it first opens.
        QCOMPARE(store.schedules({perro, lineas}),
                 (QList<PairSchedules>{
                     {foldOf({{1796112000000, true, 11}, {1796200005000, false, 21}}),
                      foldOf({{1796284810000, true, 12}})},
                     {foldOf({{1796112010000, false, 11}, {1796284800000, true, 12}}), {}}}));
        // It goes on recording where the old answers left off.
        store.record(answer(perro, Christmas, true, 40, songs, Forward, true));
        QVERIFY(store.flush());
        // The answer just recorded is a redo one, so sitting 40 gets no score and the old sitting
        // remains the only one.
        QCOMPARE(store.sittingScores(songs).size(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(problems.count(), 0);
    }
    Inspector migrated(path);
    QCOMPARE(migrated.value(QStringLiteral("PRAGMA user_version")),
             QString::number(progress_schema::CurrentVersion));
    QCOMPARE(migrated.value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    // Each old answer heard as Good when right and Again when wrong.
    QCOMPARE(migrated.rows(QStringLiteral("SELECT a.id, a.redo, a.grade, COALESCE(f.path, '')"
                                          " FROM answers a LEFT JOIN files f ON f.id = a.file_id"
                                          " ORDER BY a.id")),
             (QStringList{QStringLiteral("1|0|3|") + animals, QStringLiteral("2|0|1|") + animals,
                          QStringLiteral("3|0|1|") + animals, QStringLiteral("4|0|3|") + animals,
                          QStringLiteral("5|0|1|") + animals, QStringLiteral("6|0|3|") + animals,
                          QStringLiteral("7|0|3|") + songs, QStringLiteral("8|0|1|") + songs,
                          QStringLiteral("9|0|3|"), QStringLiteral("10|1|3|") + songs}));
    // Exactly the tables and indexes a new database gets.
    const QString fresh = dir.filePath(QStringLiteral("fresh.sqlite"));
    {
        // In a block of its own so that the new database is closed before its layout is read.
        ProgressStore store(fresh);
        QCOMPARE(store.schedules({}), QList<PairSchedules>{});
    }
    // Read after the upgraded file has taken a new answer, so using the store must not alter the
    // layout either.
    Inspector created(fresh);
    QCOMPARE(migrated.layout(), created.layout());
}

// A database version 2 of the program wrote (progress-v2.sql): every answer
// and schedule stays as it was, each answer gains the grade its verdict was
// heard as, no slip and no reply, and what the program records next keeps
// its own.
void ProgressStoreTest::upgradesFromVersion2() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    QVERIFY(QFile::copy(fixture("progress/progress-v2.sqlite"), path));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    // Only the columns that version 2 had, in a fixed order, so that the same query serves before
    // and after the upgrade.
    const QString oldColumns = QStringLiteral(
        "SELECT id, answered_at, pair_id, direction, correct, redo, sitting, file_id FROM answers"
        " ORDER BY id");
    // The REAL values as text with every digit, so that a stored schedule
    // read back differently shows.
    const QString storedSchedules =
        QStringLiteral("SELECT pair_id, direction, printf('%!.17g|%!.17g', stability, difficulty),"
                       " last_review, due FROM schedules ORDER BY pair_id, direction");
    QStringList answersBefore;
    QStringList schedulesBefore;
    QStringList scoresBefore;
    {
        Inspector before(path);
        QCOMPARE(before.value(QStringLiteral("PRAGMA user_version")), QStringLiteral("2"));
        // Shows that grade, slips and reply are not there yet, so the values found after the
        // upgrade were put in by it.
        QCOMPARE(before.rows(QStringLiteral("SELECT name FROM pragma_table_info('answers')")),
                 (QStringList{"id", "answered_at", "pair_id", "direction", "correct", "redo",
                              "sitting", "file_id"}));
        answersBefore = before.rows(oldColumns);
        schedulesBefore = before.rows(storedSchedules);
        scoresBefore = before.rows(QStringLiteral("SELECT * FROM sitting_scores"
                                                  " ORDER BY file_id, sitting"));
        // The 13 are perro's 3 forward and 1 reverse, gato's 5, lineas's 3 and cancion's 1. Only
        // perro was asked both ways, which makes 5 schedules.
        QCOMPARE(answersBefore.size(), 13);
        QCOMPARE(schedulesBefore.size(), 5);
    }
    const QString animals = QStringLiteral("/home/ana/quizzes/animals.qz");
    const QuizPair perro{QStringLiteral("el perro"), QStringLiteral("the dog")};
    const QuizPair gato{QStringLiteral("el gato"), QStringLiteral("the cat")};
    const QuizPair lineas{QStringLiteral("dos\r\nlíneas"), QStringLiteral("two\r\nlines")};
    const QuizPair cancion{QStringLiteral("la canción"), QStringLiteral("the song")};
    const qint64 dec1 = 1796112000000;
    const qint64 dec2 = 1796200000000;
    const qint64 dec3 = 1796284800000;
    const qint64 dec4 = 1796300000000;
    // What the answers imply, pair by pair: the schedules version 2 made.
    const QList<Given> perroForward = {
        {dec1, true, 11}, {dec2 + 5000, false, 21}, {dec2 + 10000, true, 21, true}};
    // Two of these five are redo answers, so the fold grades wrong, wrong and right, in sittings
    // 11, 12 and 31.
    const QList<Given> gatoForward = {{dec1 + 5000, false, 11},
                                      {dec1 + 15000, true, 11, true},
                                      {dec3 + 5000, false, 12},
                                      {dec3 + 15000, true, 12, true},
                                      {dec4, true, 31}};
    // In the order the pairs are asked for below: perro, gato, lineas, cancion.
    const QList<PairSchedules> implied = {
        {foldOf(perroForward), foldOf({{dec3 + 10000, true, 12}})},
        {foldOf(gatoForward), {}},
        {foldOf({{dec1 + 10000, false, 11}, {dec1 + 20000, true, 11, true}, {dec3, true, 12}}), {}},
        {foldOf({{dec2, true, 21}}), {}},
    };
    {
        ProgressStore store(path);
        QSignalSpy problems(&store, &ProgressStore::problem);
        // The first use of the store, and so the moment at which the file is upgraded.
        QCOMPARE(store.schedules({perro, gato, lineas, cancion}), implied);
        QCOMPARE(store.sittingScores(animals),
                 (QList<SittingScore>{{.sitting = 11, .startedAt = dec1, .asked = 3, .right = 1},
                                      {.sitting = 12, .startedAt = dec3, .asked = 3, .right = 2}}));
        // Gato and the two-line pair are the two missed in this file; gato leads with two misses
        // against one.
        QCOMPARE(store.mostMissed(animals).size(), 2);
        QCOMPARE(store.mostMissed(animals).first().pair, gato);
        // The next answer is graded with what it was heard as, from the
        // schedule the old answers left.
        store.record(graded(gato, Christmas, Grade::Hard, 41, animals, Forward, false, Slip::Accent,
                            QStringLiteral("el gató")));
        QVERIFY(store.flush());
        // The old answers and the new one are folded as one list: the result agrees only if the
        // new grade started from the state version 2 had stored.
        QCOMPARE(store.schedules({gato}).value(0).forward,
                 foldOf(gatoForward + QList<Given>{{Christmas, true, 41, false, Grade::Hard}}));
        QCOMPARE(store.sittingScores(animals).last(),
                 (SittingScore{.sitting = 41, .startedAt = Christmas, .asked = 1, .right = 1}));
        QCoreApplication::processEvents();
        QCOMPARE(problems.count(), 0);
    }
    Inspector upgraded(path);
    QCOMPARE(upgraded.value(QStringLiteral("PRAGMA user_version")),
             QString::number(progress_schema::CurrentVersion));
    QCOMPARE(upgraded.value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    // The answer recorded above has the highest id and would be the fourteenth row, so it is cut
    // off before comparing.
    QCOMPARE(upgraded.rows(oldColumns).mid(0, 13), answersBefore);
    // Old answers get grade 3 or 1 from their verdict, slips 0 and a NULL reply. The last row
    // holds grade 2 for Hard and slip 1 for Accent.
    QCOMPARE(upgraded.rows(QStringLiteral("SELECT id, correct, grade, slips, reply FROM answers"
                                          " ORDER BY id")),
             (QStringList{"1|1|3|0|NULL", "2|0|1|0|NULL", "3|0|1|0|NULL", "4|1|3|0|NULL",
                          "5|1|3|0|NULL", "6|1|3|0|NULL", "7|0|1|0|NULL", "8|1|3|0|NULL",
                          "9|1|3|0|NULL", "10|1|3|0|NULL", "11|0|1|0|NULL", "12|1|3|0|NULL",
                          "13|1|3|0|NULL", QString::fromUtf8("14|1|2|1|el gató")}));
    // Every schedule but the one graded since, digit for digit.
    QStringList schedulesAfter = upgraded.rows(storedSchedules);
    // Gato already had a forward schedule, so the new answer changes a row and adds none.
    QCOMPARE(schedulesAfter.size(), 5);
    // Sorted by pair and direction, the rows are perro forward, perro reverse, then gato forward
    // at index 2, the one that was graded again.
    QVERIFY(schedulesAfter[2].startsWith(QLatin1String("2|0|")));
    QVERIFY(schedulesAfter[2] != schedulesBefore[2]);
    // After checking that this row did change, the old text is put in its place so that one
    // comparison covers the other four.
    schedulesAfter[2] = schedulesBefore[2];
    QCOMPARE(schedulesAfter, schedulesBefore);
    // Sitting 41 was added by this test; the older scores must match column for column.
    QCOMPARE(upgraded.rows(QStringLiteral("SELECT * FROM sitting_scores WHERE sitting <> 41"
                                          " ORDER BY file_id, sitting")),
             scoresBefore);
    // Exactly the tables and indexes a new database gets.
    const QString fresh = dir.filePath(QStringLiteral("fresh.sqlite"));
    QCOMPARE(ProgressStore(fresh).schedules({}), QList<PairSchedules>{});
    QCOMPARE(upgraded.layout(), Inspector(fresh).layout());
}

// A database version 3 of the program made (progress-v3.sql): the answers stay
// as they were, each gains its id in the shared history, made as a new
// answer's is, and the schedules are what the answers imply.
void ProgressStoreTest::upgradesFromVersion3() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    QVERIFY(QFile::copy(fixture("progress/progress-v3.sqlite"), path));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    // Includes grade, slips and reply, which version 3 already had and the upgrade must leave as
    // they are.
    const QString oldColumns =
        QStringLiteral("SELECT id, answered_at, pair_id, direction, correct, redo, sitting,"
                       " file_id, grade, slips, reply FROM answers ORDER BY id");
    QStringList answersBefore;
    {
        Inspector before(path);
        QCOMPARE(before.value(QStringLiteral("PRAGMA user_version")), QStringLiteral("3"));
        answersBefore = before.rows(oldColumns);
        QCOMPARE(answersBefore.size(), 7);
    }
    const QuizPair perro{QStringLiteral("el perro"), QStringLiteral("the dog")};
    const QuizPair gato{QStringLiteral("el gato"), QStringLiteral("the cat")};
    const qint64 dec1 = 1796112000000;
    const qint64 dec3 = 1796284800000;
    const Grade hard = Grade::Hard;
    {
        ProgressStore store(path);
        // Opens and upgrades the file. Here the grades Easy and Hard are already stored, so
        // schedules made from verdicts alone would differ.
        QCOMPARE(store.schedules({perro, gato}),
                 (QList<PairSchedules>{{foldOf({{dec1, true, 11}, {1796300000000, false, 31}}),
                                        foldOf({{dec3, true, 12, false, Grade::Easy}})},
                                       {foldOf({{dec1 + 5000, false, 11},
                                                {dec1 + 15000, true, 11, true},
                                                {dec3 + 5000, true, 12, false, hard}}),
                                        {}}}));
    }
    Inspector upgraded(path);
    QCOMPARE(upgraded.value(QStringLiteral("PRAGMA user_version")),
             QString::number(progress_schema::CurrentVersion));
    QCOMPARE(upgraded.value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    QCOMPARE(upgraded.rows(oldColumns), answersBefore);
    // The database has an id of its own that goes into the id of each answer; it is checked for
    // its form because its value is not known beforehand.
    const QString history = upgraded.value(QStringLiteral("SELECT id FROM history"));
    QVERIFY2(shared_log::isAnswerId(history), qPrintable(history));
    // Collects the ids, to see at the end that no two answers share one.
    QSet<QString> ids;
    const QStringList rows = upgraded.rows(
        QStringLiteral("SELECT a.id, a.sitting, a.answered_at, a.direction, a.redo, a.uid,"
                       " a.origin, a.origin_order FROM answers a ORDER BY a.id"));
    QCOMPARE(rows.size(), 7);
    for (const QString& row : rows) {
        // Splits the row at the bars the inspector put in: 0 is the row id, 1 the sitting, 2 the
        // time, 3 the direction, 4 the redo flag and 5 the answer's id.
        const QStringList c = row.split(u'|');
        const QStringList texts =
            upgraded.rows(QStringLiteral("SELECT p.question, p.answer FROM answers a JOIN pairs p"
                                         " ON p.id = a.pair_id WHERE a.id = %1")
                              .arg(c[0]));
        // The two texts are split at the bar as well, so this works only for texts that contain
        // none.
        const QStringList qa = texts.value(0).split(u'|');
        // The id is worked out again from the database's id, the sitting, the time, the direction,
        // the pass, the row id and the two texts. Leaving the row id out would let two otherwise
        // equal answers share an id.
        QCOMPARE(c[5],
                 shared_log::answerId(history, c[1].toLongLong(), c[2].toLongLong(),
                                      c[3] == QLatin1String("1") ? Reverse : Forward,
                                      c[4] == QLatin1String("1"), c[0].toLongLong(), qa[0], qa[1]));
        // The inspector spells a missing value as this word. The upgrade fills in uid alone and
        // leaves both origin columns empty.
        QCOMPARE(c[6], QStringLiteral("NULL"));
        QCOMPARE(c[7], QStringLiteral("NULL"));
        ids.insert(c[5]);
    }
    // The set drops repeats, so seven entries mean seven different ids.
    QCOMPARE(ids.size(), 7);
    // Exactly the tables and indexes a new database gets.
    const QString fresh = dir.filePath(QStringLiteral("fresh.sqlite"));
    QCOMPARE(ProgressStore(fresh).schedules({}), QList<PairSchedules>{});
    QCOMPARE(upgraded.layout(), Inspector(fresh).layout());
}

// The last row repeats the first kind of damage with the expected new name already in use.
void ProgressStoreTest::damagedDatabaseMovedAside_data() {
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<bool>("nameTaken");
    QTest::newRow("not a database") << Damage::NotADatabase << false;
    QTest::newRow("a page overwritten") << Damage::MalformedPage << false;
    QTest::newRow("cut short") << Damage::Truncated << false;
    QTest::newRow("dated name taken") << Damage::NotADatabase << true;
}

// A database that cannot be read is moved away with the files beside it, a new one takes its
// place, and the answer that was waiting goes into it. All this raises one problem, which tells
// where the old file went.
void ProgressStoreTest::damagedDatabaseMovedAside() {
    QFETCH(Damage, damage);
    QFETCH(bool, nameTaken);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    if (damage == Damage::NotADatabase) {
        // Long enough to be a plausible database by size, about 10,800 bytes, but without the
        // header every SQLite file begins with.
        QVERIFY(
            writeBytes(path, QByteArray("These are my notes, not a database.\n").repeated(300)));
    } else {
        {
            ProgressStore store(path);
            // Enough answers for the file to grow past eight blocks of 4096 bytes, so that the
            // damage below falls inside it.
            for (int i = 0; i < 400; ++i)
                store.record(answer(numbered(i), Christmas + i, i % 3 != 0));
            QVERIFY(store.flush());
        }
        // Read after the store is destroyed, when its connection is closed and the answers have
        // been moved from the log into the main file.
        QByteArray bytes = fileBytes(path);
        // More than 32,768 bytes, so overwriting bytes 16,384 to 20,479 stays within the file and
        // leaves its beginning whole.
        QVERIFY(bytes.size() > 8 * 4096);
        // The header survives, so the file still looks like a database at first and the damage
        // shows only when the block is reached.
        if (damage == Damage::MalformedPage)
            bytes.replace(4 * 4096, 4096, QByteArray(4096, 'Z'));
        else
            bytes.truncate(bytes.size() / 2);
        QVERIFY(writeBytes(path, bytes));
    }
    // What a crash left beside it belongs to it, and would spoil a new one.
    QVERIFY(writeBytes(path + QStringLiteral("-wal"), QByteArray(5000, 'w')));
    QVERIFY(writeBytes(path + QStringLiteral("-shm"), QByteArray(32768, 's')));
    // Kept before the store runs, as the measure for the moved file.
    const QByteArray damaged = fileBytes(path);
    // The name is built from the clock set below, down to the minute: 21:30:59 becomes 2130, and
    // the seconds are dropped.
    const QString dated = path + QStringLiteral(".damaged-20261224-2130");
    if (nameTaken)
        QVERIFY(writeBytes(dated, "an older one"));
    // With that name taken, a counter starting at 2 is added; the older file must not be
    // overwritten.
    const QString movedTo = nameTaken ? dated + QStringLiteral("-2") : dated;

    ProgressStore store(path);
    // Set before the first use, because the date goes into the name when the damaged file is
    // moved.
    store.setClock([] { return QDateTime(QDate(2026, 12, 24), QTime(21, 30, 59)); });
    QSignalSpy problems(&store, &ProgressStore::problem);
    store.record(answer(numbered(1), Christmas, true));
    // Succeeds although the file was damaged: moving it aside and making a new one happen within
    // this call.
    QVERIFY(store.flush());
    // The signal may arrive after flush has returned, so the test waits for it while events are
    // processed.
    QTRY_COMPARE(problems.count(), 1);
    const auto problem = problems.first().first().value<ProgressProblem>();
    QCOMPARE(problem.kind, Kind::Damaged);
    QCOMPARE(problem.databasePath, path);
    QCOMPARE(problem.movedTo, movedTo);

    // Moving must not change a byte, so that whatever can still be rescued from the old file
    // remains.
    QCOMPARE(fileBytes(movedTo), damaged);
    QCOMPARE(fileBytes(movedTo + QStringLiteral("-wal")), QByteArray(5000, 'w'));
    // The index SQLite keeps in -shm is its own and rebuilt as it reads.
    QVERIFY(QFileInfo::exists(movedTo + QStringLiteral("-shm")));
    // The older file keeps its name and its content.
    if (nameTaken)
        QCOMPARE(fileBytes(dated), QByteArray("an older one"));
    // The new one holds the new answer alone.
    Inspector on(path);
    QCOMPARE(on.rows(QStringLiteral("SELECT p.question FROM answers a JOIN pairs p"
                                    " ON p.id = a.pair_id")),
             QStringList{numbered(1).question});
    QCOMPARE(on.value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    // Gives a second signal the chance to arrive before the count is checked again.
    QCoreApplication::processEvents();
    QCOMPARE(problems.count(), 1);
}

// A child writes batches without end and reports each one after flush, until it is killed.
// Whatever it reported must then be in the database, complete and in sound order, and the next
// store must open the file without a problem.
void ProgressStoreTest::killedWriterKeepsWhatItCommitted() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    // Each round kills the writer at another point of its work.
    for (int round = 1; round <= 4; ++round) {
        int pipeEnds[2];
        QCOMPARE(::pipe(pipeEnds), 0);
        // Each round gets a range of times of its own, from 1,000,000, from 2,000,000 and so on,
        // so its rows cannot be taken for another round's.
        const qint64 first = round * 1000000;
        const pid_t child = inChild([&] {
            ::close(pipeEnds[0]);
            // Made in the child after the fork, because an SQLite connection must not be carried
            // from one process into another.
            ProgressStore store(path);
            // There is no end condition: the writer stops only when it is killed or when a write
            // fails.
            for (qint64 n = first;;) {
                // One batch is 25 answers between two flushes, so a kill usually falls within a
                // batch and not between two.
                for (int k = 0; k < 25; ++k, ++n)
                    store.record(answer(numbered(static_cast<int>(n % 300)), n, n % 2 == 0, round));
                // Returning 1 for a failed flush and 2 for a failed report tells the two apart in
                // the exit status, which the parent checks.
                if (!store.flush())
                    return 1;
                // Everything below n is in the database.
                if (!writeAll(pipeEnds[1], &n, sizeof n))
                    return 2;
            }
        });
        QVERIFY(child > 0);
        ::close(pipeEnds[1]);
        // The highest number reported so far; the answers below it are the ones promised to be on
        // disk.
        qint64 committed = -1;
        // Waits for 10, 20, 30 and 40 reports in turn, so the database is larger and the kill
        // comes later in each round.
        for (int reports = 0; reports < 10 * round; ++reports) {
            committed = readNumber(pipeEnds[0]);
            QVERIFY2(committed > 0, "the writer stopped");
        }
        // SIGKILL cannot be caught, so nothing in the writer gets to close or flush the database.
        QCOMPARE(::kill(child, SIGKILL), 0);
        // What it told before it died.
        for (qint64 n; (n = readNumber(pipeEnds[0])) > 0;)
            committed = n;
        ::close(pipeEnds[0]);
        // 137 shows that the child was running until the kill and had not stopped by itself with
        // an error.
        QCOMPARE(exitStatus(child), 128 + SIGKILL);

        {
            Inspector on(path);
            QVERIFY(on.opened);
            QCOMPARE(on.value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
            // Limited to what was reported, since the writer may have committed one more batch and
            // died before telling. The sitting number keeps other rounds out.
            const QStringList stored = on.rows(
                QStringLiteral(
                    "SELECT answered_at FROM answers WHERE sitting = %1 AND answered_at < %2"
                    " ORDER BY answered_at")
                    .arg(round)
                    .arg(committed));
            // Times rise by one with each answer, so the count is a plain difference: reports
            // ending at 1,000,250 in round 1 mean 250 rows. Together with the first and last time
            // this leaves no room for a gap.
            QCOMPARE(qint64(stored.size()), committed - first);
            QCOMPARE(stored.first().toLongLong(), first);
            QCOMPARE(stored.last().toLongLong(), committed - 1);
        }
        // The next run opens it as it is.
        ProgressStore store(path);
        // The recovery itself must raise no problem. This store also writes to the file that the
        // next round's child will open.
        QSignalSpy problems(&store, &ProgressStore::problem);
        store.record(answer(numbered(1), Christmas, true, 99));
        QVERIFY(store.flush());
        QCoreApplication::processEvents();
        QCOMPARE(problems.count(), 0);
    }
}

// Two processes make and fill one database at the same time. No answer may be lost, and texts and
// paths that both insert must end up as one row each.
void ProgressStoreTest::twoWritersAtOnce() {
    QTemporaryDir dir;
    // Both start on no database at all, so they also race to make it.
    const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    constexpr int Answers = 300;
    // A pipe used as a starting gate: each child waits to read one byte from it, and the parent
    // writes both bytes once both children exist.
    int go[2];
    QCOMPARE(::pipe(go), 0);
    QList<pid_t> writers;
    for (int writer = 1; writer <= 2; ++writer) {
        writers.append(inChild([&, writer] {
            ::close(go[1]);
            // Constructing the store does not touch the disk, so the race to create the database
            // begins after the gate opens.
            ProgressStore store(path);
            char start = 0;
            // Ends with status 3 when the pipe closes without a byte, so that a child does not
            // wait for ever if the parent gives up.
            if (::read(go[0], &start, 1) != 1)
                return 3;
            // The remainder n % writer is always 0 for writer 1, which makes all its answers
            // right, and 0 for every second n for writer 2. That gives the 300 and 150 expected
            // below.
            for (int n = 0; n < Answers; ++n) {
                // The same pairs in both: each inserts the other's too.
                store.record(answer(numbered(n), n, n % writer == 0, writer,
                                    QStringLiteral("/quizzes/%1.qz").arg(n % 2)));
                // Flushing every ten answers makes about thirty transactions in each process, so
                // that they have many chances to meet.
                if (n % 10 == 9 && !store.flush())
                    return 1;
            }
            // Repeated after the loop so that the exit status also covers anything still waiting.
            return store.flush() ? 0 : 1;
        }));
        QVERIFY(writers.last() > 0);
    }
    ::close(go[0]);
    // One byte for each child; each reads only one, so neither can take the other's.
    QVERIFY(writeAll(go[1], "gg", 2));
    ::close(go[1]);
    for (const pid_t writer : writers)
        QCOMPARE(exitStatus(writer), 0);

    Inspector on(path);
    // A lost answer would lower the count, and one written twice would make the count larger than
    // the number of distinct times.
    QCOMPARE(
        on.rows(QStringLiteral("SELECT sitting, COUNT(*), COUNT(DISTINCT answered_at),"
                               " SUM(correct) FROM answers GROUP BY sitting ORDER BY sitting")),
        (QStringList{QStringLiteral("1|300|300|300"), QStringLiteral("2|300|300|150")}));
    // Both writers use the same 300 pairs, so a pair inserted by each of them would show here as a
    // larger number.
    QCOMPARE(on.value(QStringLiteral("SELECT COUNT(*) FROM pairs")), QStringLiteral("300"));
    QCOMPARE(on.value(QStringLiteral("SELECT COUNT(*) FROM files")), QStringLiteral("2"));
    // One for each pair in its forward direction; the two sittings feed the same schedule.
    QCOMPARE(on.value(QStringLiteral("SELECT COUNT(*) FROM schedules")), QStringLiteral("300"));
}

// Pairs each fault with the kind the user is to be told. Two faults can share a kind, as the two
// without write right do, and a full disk is the same kind before opening and after.
void ProgressStoreTest::failureReportedOnce_data() {
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<Kind>("kind");
    QTest::newRow("folder without write right") << Fault::FolderNotWritable << Kind::NoWriteRight;
    QTest::newRow("database without write right")
        << Fault::DatabaseNotWritable << Kind::NoWriteRight;
    QTest::newRow("written by a newer program") << Fault::NewerSchema << Kind::TooNew;
    QTest::newRow("disk full") << Fault::DiskFull << Kind::DiskFull;
    // The disk still has room, so this counts as a general failure and not as a full disk.
    QTest::newRow("file-size limit") << Fault::FileSizeLimit << Kind::Failed;
    QTest::newRow("another copy holds the lock") << Fault::LockHeld << Kind::Timeout;
    QTest::newRow("a folder where the database belongs")
        << Fault::DatabaseIsAFolder << Kind::NotAFile;
    QTest::newRow("disk full before it opens") << Fault::FullBeforeItOpens << Kind::DiskFull;
}

// Brings about one fault, records three answers that cannot be stored, and expects one signal for
// all of them. Where the fault can be lifted, the waiting answers must then be written and graded.
// The order matters throughout: some faults are laid before the store is made, others after its
// first write.
void ProgressStoreTest::failureReportedOnce() {
    QFETCH(Fault, fault);
    QFETCH(Kind, kind);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Vocarium"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Vocarium")));
    const QString path = folder + QStringLiteral("/progress.sqlite");
    // Mounts a small file system over the folder for the two full-disk cases, so that filling it
    // does not touch the real disk. It is declared early so that it outlives the store, which is
    // destroyed first.
    std::optional<SmallDisk> disk;
    if (fault == Fault::DiskFull || fault == Fault::FullBeforeItOpens) {
        // Mounting may not be allowed where the tests run, in which case the row is skipped and
        // not failed.
        disk.emplace(folder, QStringLiteral("size=512k"));
        if (!disk->mounted())
            QSKIP(qPrintable(disk->whyNot));
    }
    // A database from an earlier run.
    if (fault != Fault::FolderNotWritable && fault != Fault::DatabaseIsAFolder) {
        // Its store is destroyed at the end of this block, so that the store under test finds a
        // closed database with one answer in it.
        ProgressStore earlier(path);
        earlier.record(answer(numbered(0), Christmas, true));
        QVERIFY(earlier.flush());
    }
    // Keeps the execute right, without which the folder's contents could not be reached at all and
    // another error would come first.
    const QFile::Permissions readOnly =
        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ReadOther;
    if (fault == Fault::NewerSchema) {
        Inspector on(path);
        // The rest of the file is what the current program wrote, so the version number alone must
        // make the store refuse it.
        QVERIFY(on.exec(QStringLiteral("PRAGMA user_version = %1").arg(NewerVersion)));
        // Its own journal, which this program would switch.
        QCOMPARE(on.value(QStringLiteral("PRAGMA journal_mode = DELETE")),
                 QStringLiteral("delete"));
    }
    // A newer program's database is left byte for byte as it was.
    const QByteArray newer = fault == Fault::NewerSchema ? fileBytes(path) : QByteArray();
    if (fault == Fault::DatabaseIsAFolder)
        QVERIFY(QDir(folder).mkdir(QStringLiteral("progress.sqlite")));
    if (fault == Fault::FullBeforeItOpens)
        QVERIFY(disk->fill(QStringLiteral("filler")));
    if (fault == Fault::DatabaseNotWritable)
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
    if (fault == Fault::FolderNotWritable || fault == Fault::DatabaseNotWritable)
        QVERIFY(QFile::setPermissions(folder, readOnly));
    // The worker starts with this thread's rights, root's power over
    // permissions taken away.
    std::optional<WithoutOverride> asAnyUser;
    if (fault == Fault::FolderNotWritable || fault == Fault::DatabaseNotWritable) {
        // Must happen before the store is made below: a thread takes over the rights its creator
        // has at that moment.
        asAnyUser.emplace();
        if (!asAnyUser->active)
            QSKIP("cannot give up root's power over permissions");
    }

    ProgressStore store(path);
    // Short, because with the lock held each failing flush waits this long before it gives up.
    store.setBusyTimeout(100);
    QSignalSpy problems(&store, &ProgressStore::problem);
    // These faults come to a store that is already working, which takes another path than a
    // failure to open.
    const bool breaksLater =
        fault == Fault::DiskFull || fault == Fault::FileSizeLimit || fault == Fault::LockHeld;
    // The faults the test can lift again. The others stay, and the answers recorded there are not
    // looked for afterwards.
    const bool comesBack = breaksLater || fault == Fault::FullBeforeItOpens;
    // One answer goes through first, to show that the failures below come from the fault and not
    // from the setup.
    if (breaksLater) {
        store.record(answer(numbered(1), Christmas + 1, true));
        QVERIFY(store.flush());
    }
    // Both are optional so that reset can end the fault in the middle of the test.
    std::optional<FileSizeLimit> limit;
    std::optional<Inspector> otherCopy;
    if (fault == Fault::DiskFull)
        QVERIFY(disk->fill(QStringLiteral("filler")));
    if (fault == Fault::FileSizeLimit) {
        // Smaller than the database already is, so that growing it, or its log beyond that size,
        // fails.
        limit.emplace(4096);
        QVERIFY(limit->active);
    }
    if (fault == Fault::LockHeld) {
        otherCopy.emplace(path);
        // Takes the write lock at once, where a plain BEGIN would wait for the first write. The
        // transaction stays open until the inspector is destroyed.
        QVERIFY(otherCopy->exec(QStringLiteral("BEGIN IMMEDIATE")));
    }

    // Three failures in a row: each flush says so by returning false, while the signal must come
    // for the first alone.
    for (int i = 2; i <= 4; ++i) {
        store.record(answer(numbered(i), Christmas + i, true));
        QVERIFY(!store.flush());
    }
    QTRY_COMPARE(problems.count(), 1);
    const auto problem = problems.first().first().value<ProgressProblem>();
    // The path and a text for the user come with the kind; the text is checked only for being
    // there, except in the case of the folder.
    QCOMPARE(problem.kind, kind);
    QCOMPARE(problem.databasePath, path);
    QVERIFY(!problem.detail.isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(problems.count(), 1);

    if (comesBack) {
        // Once the way is clear, nothing waiting was lost, and each answer
        // was graded in its turn.
        if (disk)
            QVERIFY(QFile::remove(folder + QStringLiteral("/filler")));
        // Lifts the size limit before the retry; for faults without one it does nothing.
        limit.reset();
        // Destroying the inspector closes its connection, which rolls back the open transaction
        // and frees the lock.
        otherCopy.reset();
        // No answer is recorded again here: the three that failed were still waiting in the store.
        QVERIFY(store.flush());
        {
            Inspector on(path);
            // One answer from the earlier run and the three that waited make 4. The faults that
            // came later had one more written before them, which makes 5.
            QCOMPARE(on.value(QStringLiteral("SELECT COUNT(*) FROM answers")),
                     breaksLater ? QStringLiteral("5") : QStringLiteral("4"));
        }
        // Each of these pairs was answered once, so its schedule is the fold of a single answer,
        // at the time it was given and not the time it was finally written.
        for (int i = 2; i <= 4; ++i)
            QCOMPARE(store.schedules({numbered(i)}).value(0).forward,
                     foldOf({{Christmas + i, true}}));
    }
    if (fault == Fault::NewerSchema) {
        // Compared before the inspector opens the file again, so that any change found is the
        // store's.
        QCOMPARE(fileBytes(path), newer);
        Inspector on(path);
        QCOMPARE(on.value(QStringLiteral("PRAGMA user_version")), QString::number(NewerVersion));
        QCOMPARE(on.value(QStringLiteral("SELECT COUNT(*) FROM answers")), QStringLiteral("1"));
    }
    if (fault == Fault::DatabaseIsAFolder)
        QVERIFY(problem.detail.contains(QLatin1String("is a folder")));
    // Neither the retry nor the recovery may send another signal, so events are processed once
    // more before the last count.
    QCoreApplication::processEvents();
    QCOMPARE(problems.count(), 1);
}

namespace {

// Answers written in the order given; the schedules are what their times
// imply, whatever the order they came in.
struct Written {
    // The number given to numbered, which supplies the texts.
    int pair;
    // Holds what foldOf needs, so the same value is recorded and then folded without being written
    // twice.
    Given answer;
    // Kept apart from the answer because schedules are kept by direction: the tests first sort the
    // answers by it, then fold each list.
    QuizDirection direction = Forward;
};

} // namespace

// QTest columns need these types declared to Qt. The macro has to stand outside any namespace and
// after Written is complete, so it cannot go with the one at the top.
Q_DECLARE_METATYPE(QList<Written>)
Q_DECLARE_METATYPE(QList<vocarium::DueQuestion>)
Q_DECLARE_METATYPE(QList<vocarium::QuizQuestion>)
Q_DECLARE_METATYPE(vocarium::ProgressRead)

void ProgressStoreTest::gradingFollowsTheAnswers_data() {
    QTest::addColumn<QList<Written>>("written");
    const qint64 t = Christmas;
    // Each answer is newer than the one before, so the store can grade it from the schedule it
    // has.
    QTest::newRow("in order, a sitting each") << QList<Written>{
        {1, {t, true, 1}}, {1, {t + 3 * Day, false, 2}}, {1, {t + 9 * Day, true, 3}}};
    // The same three answers as above with the last two swapped. Grading the late one on top of
    // day 9 would be wrong: the schedule has to be made again with day 3 in its place.
    QTest::newRow("an older answer comes last") << QList<Written>{
        {1, {t, true, 1}}, {1, {t + 9 * Day, true, 3}}, {1, {t + 3 * Day, false, 2}}};
    // The pair is graded once in this sitting, as Again; the right answer a minute later changes
    // nothing.
    QTest::newRow("the second answer of a sitting does not grade")
        << QList<Written>{{1, {t, false, 1}}, {1, {t + 60000, true, 1}}};
    // The right answer is graded when it comes in, and then an earlier one of the same sitting
    // arrives. The sitting's grade has to change from Good to Again.
    QTest::newRow("an earlier answer of the same sitting takes over")
        << QList<Written>{{1, {t + 60000, true, 1}}, {1, {t, false, 1}}};
    // Sitting 2 has a redo answer alone, so it does not grade at all, and the schedule stays as
    // sitting 1 left it.
    QTest::newRow("a redo pass never grades") << QList<Written>{
        {1, {t, false, 1}}, {1, {t + 60000, true, 1, true}}, {1, {t + Day, true, 2, true}}};
    QTest::newRow("only redo answers: no schedule") << QList<Written>{{1, {t, true, 1, true}}};
    // With equal times the order of recording decides: right, then wrong. The third answer shows
    // that what follows builds on that order.
    QTest::newRow("two answers at the same moment")
        << QList<Written>{{1, {t, true, 1}}, {1, {t, false, 2}}, {1, {t + 2 * Day, true, 3}}};
    // Sitting 1 has an answer each way, and both grade: the one grade a sitting gives is counted
    // for each direction.
    QTest::newRow("directions apart") << QList<Written>{{1, {t, true, 1}},
                                                        {1, {t + 60000, false, 1}, Reverse},
                                                        {1, {t + 5 * Day, true, 2}, Reverse},
                                                        {1, {t + 2 * Day, false, 2}}};
    // Pair 2's second answer is a day older than its first and belongs to sitting 0, so it has to
    // be put in front without disturbing pair 1.
    QTest::newRow("pairs apart") << QList<Written>{{1, {t, true, 1}},
                                                   {2, {t + 1000, false, 1}},
                                                   {1, {t + Day, false, 2}},
                                                   {2, {t - Day, true, 0}}};
    // A forgiven reply is right, and heard as Hard, in order or replayed.
    const Grade hard = Grade::Hard;
    // Four answers with Hard at the first, the second and the last, so Hard is graded both as a
    // start and on top of an earlier state.
    QTest::newRow("hard answers in order")
        << QList<Written>{{1, {t, true, 1, false, hard}},
                          {1, {t + 2 * Day, true, 2, false, hard}},
                          {1, {t + 9 * Day, true, 3}},
                          {1, {t + 30 * Day, true, 4, false, hard}}};
    // Making the schedule again must read the stored grade: taking Good from the verdict would
    // give another result.
    QTest::newRow("a hard answer comes last, older than the others") << QList<Written>{
        {1, {t, false, 1}}, {1, {t + 9 * Day, true, 3}}, {1, {t + 3 * Day, true, 2, false, hard}}};
    // The Hard answer comes a minute after a Good one in the same sitting, so the Good one stands.
    QTest::newRow("a hard answer after one of the same sitting does not grade")
        << QList<Written>{{1, {t, true, 1}}, {1, {t + 60000, true, 1, false, hard}}};
}

void ProgressStoreTest::gradingFollowsTheAnswers() {
    QFETCH(QList<Written>, written);
    QTemporaryDir dir;
    ProgressStore store(dir.filePath(QStringLiteral("progress.sqlite")));
    // All go through one store and are flushed together, in the order of the row and not in order
    // of time.
    for (const Written& w : written)
        store.record(graded(numbered(w.pair), w.answer.at, gradeOf(w.answer), w.answer.sitting,
                            QStringLiteral("/quizzes/a.qz"), w.direction, w.answer.redo));
    QVERIFY(store.flush());
    // Rows that use pair 1 alone still check pair 2, for which both folds are empty and no
    // schedule may be found.
    for (int pair : {1, 2}) {
        QList<Given> forward;
        QList<Given> reverse;
        for (const Written& w : written)
            if (w.pair == pair)
                (w.direction == Forward ? forward : reverse).append(w.answer);
        QCOMPARE(store.schedules({numbered(pair)}),
                 (QList<PairSchedules>{{foldOf(forward), foldOf(reverse)}}));
    }
}

// A long history of many pairs, written out of order by several sittings,
// with a forgiven (Hard) reply among every four right ones; each schedule is
// what its answers imply, and making them all again from the answers gives
// the same.
void ProgressStoreTest::replayRebuildsEverySchedule() {
    QTemporaryDir dir;
    ProgressStore store(dir.filePath(QStringLiteral("progress.sqlite")));
    QList<Written> written;
    // A fixed seed for a small generator, so that each run makes the same history and a failure
    // can be repeated.
    quint32 seed = 12345;
    const auto next = [&seed] {
        // Unsigned arithmetic wraps at 32 bits, as the generator needs. The low eight bits are
        // shifted away because in generators of this kind they repeat after few steps.
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int sitting = 1; sitting <= 60; ++sitting) {
        // Sittings are eight hours apart, each pushed forward by 0 to 4 days. Sitting 1 pushed by
        // 4 days falls after sitting 2 pushed by none, so answers arrive out of order often.
        const qint64 begun = Christmas + sitting * Day / 3 + (next() % 5) * Day;
        // Twelve answers at seven-second steps over ten pairs, so a pair is bound to come up more
        // than once in a sitting and the rule of one grade for each sitting is used.
        for (int k = 0; k < 12; ++k) {
            const int pair = static_cast<int>(next() % 10);
            // About two in three are right and one in five belongs to a redo pass. Values in
            // braces are worked out from left to right, so the generator's numbers fall the same
            // way with any compiler.
            Given given{begun + k * 7000, next() % 3 != 0, sitting, next() % 5 == 0};
            if (given.right && (sitting + k) % 4 == 0)
                given.grade = Grade::Hard;
            written.append({pair, given, next() % 2 ? Forward : Reverse});
        }
    }
    // Guards the data itself: with few Hard answers that grade, the test would say little about
    // stored grades.
    QVERIFY(std::count_if(written.cbegin(), written.cend(),
                          [](const Written& w) { return w.answer.grade && !w.answer.redo; }) > 50);
    for (const Written& w : written)
        store.record(graded(numbered(w.pair), w.answer.at, gradeOf(w.answer), w.answer.sitting, {},
                            w.direction, w.answer.redo));
    QVERIFY(store.flush());
    // Filled in the same order as the folds below, so that one comparison covers all ten pairs.
    QList<QuizPair> pairs;
    QList<PairSchedules> implied;
    for (int pair = 0; pair < 10; ++pair) {
        QList<Given> forward;
        QList<Given> reverse;
        for (const Written& w : written)
            if (w.pair == pair)
                (w.direction == Forward ? forward : reverse).append(w.answer);
        pairs.append(numbered(pair));
        implied.append({foldOf(forward), foldOf(reverse)});
    }
    // First what the store made as the answers came in, one by one.
    QCOMPARE(store.schedules(pairs), implied);
    // Then all schedules made again from the answers; the comparison after it must give the same
    // values, so the two ways of grading have to agree exactly.
    QVERIFY(store.replayAll());
    QCOMPARE(store.schedules(pairs), implied);
}

// Another copy of the program records a lapse between two answers of this
// one: this copy grades from the lapse, not from what it knew before.
void ProgressStoreTest::lapseSurvivesAnotherCopy() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    const QuizPair pair = numbered(1);
    ProgressStore store(path);
    // Four right answers ten days apart, in sittings 10 to 13, so that this store has a long run
    // of success behind it before the other copy writes.
    for (int i = 0; i < 4; ++i)
        store.record(answer(pair, Christmas + i * 10 * Day, true, 10 + i));
    QVERIFY(store.flush());
    const qint64 lapse = Christmas + 40 * Day;
    // The child makes its own store and leaves by _exit, so it does not use or close the
    // connection of the store it inherited.
    const pid_t other = inChild([&] {
        ProgressStore copy(path);
        copy.record(answer(pair, lapse, false, 50));
        return copy.flush() ? 0 : 1;
    });
    QVERIFY(other > 0);
    // The other copy has finished and committed before this one goes on, so the test is about what
    // this store remembers and not about locking.
    QCOMPARE(exitStatus(other), 0);
    // A day after the lapse: grading from a remembered state would build on four successes and
    // leave the wrong answer out.
    store.record(answer(pair, lapse + Day, true, 51));
    QVERIFY(store.flush());
    QList<Given> all;
    for (int i = 0; i < 4; ++i)
        all.append({Christmas + i * 10 * Day, true, 10 + i});
    all.append({lapse, false, 50});
    all.append({lapse + Day, true, 51});
    // The fold covers all six answers, whichever process wrote them.
    QCOMPARE(store.schedules({pair}).value(0).forward, foldOf(all));
    // A check on the number itself besides the fold, to show that the lapse pulled the stability
    // down.
    QVERIFY(store.schedules({pair}).value(0).forward->stability < 10);
}

// The names are looked for as parts of the text of SQLite's query plan, so a table read through
// its own key is named by the words "USING PRIMARY KEY".
void ProgressStoreTest::readsUseTheirIndexes_data() {
    QTest::addColumn<ProgressRead>("read");
    QTest::addColumn<QStringList>("indexes");
    QTest::newRow("grading") << ProgressRead::Grading << QStringList{"answers_by_grade"};
    QTest::newRow("replay") << ProgressRead::Replay << QStringList{"answers_by_grade"};
    QTest::newRow("due list") << ProgressRead::PairDue << QStringList{"answers_by_pair"};
    QTest::newRow("sittings") << ProgressRead::SittingScores
                              << QStringList{"sitting_scores USING PRIMARY KEY"};
    // Needs two: the file's missed pairs come from their table by key, and the last right answer
    // of each comes from the answers by pair.
    QTest::newRow("most missed") << ProgressRead::MostMissed
                                 << QStringList{"missed_pairs USING PRIMARY KEY",
                                                "answers_by_pair"};
    QTest::newRow("answers for the shared log")
        << ProgressRead::PendingAnswers << QStringList{"answers_own"};
}

// Each read is served by the index meant for it, never by a scan of the
// answers.
void ProgressStoreTest::readsUseTheirIndexes() {
    QFETCH(ProgressRead, read);
    QFETCH(QStringList, indexes);
    QTemporaryDir dir;
    ProgressStore store(dir.filePath(QStringLiteral("progress.sqlite")));
    // Fifty answers over seven pairs and eight sittings, with both directions, verdicts and passes
    // among them, so no read works on an empty table.
    for (int i = 0; i < 50; ++i)
        store.record(answer(numbered(i % 7), Christmas + i * 1000, i % 3 != 0, i / 7,
                            QStringLiteral("/quizzes/a.qz"), i % 2 ? Forward : Reverse,
                            i % 5 == 0));
    QVERIFY(store.flush());
    // The store explains its own statements, so the plan is that of the SQL it really runs.
    const QStringList plan = store.queryPlan(read);
    QVERIFY2(!plan.isEmpty(), "no plan");
    const QString all = plan.join(u'\n');
    for (const QString& index : indexes)
        QVERIFY2(all.contains(index), qPrintable(all));
    // A step over the answers may be named by the table or by its alias a. The space after the
    // alias keeps other tables whose names begin with a from matching, and reading a whole index
    // counts as a scan too.
    for (const QString& step : plan)
        QVERIFY2(!step.startsWith(QLatin1String("SCAN answers")) &&
                     !step.startsWith(QLatin1String("SCAN a ")) && step != QLatin1String("SCAN a"),
                 qPrintable(all));
}

// A database of the first version 2, whose misses' index lacked the time:
// the new index is made and the old one dropped, and the version stays, so
// that the program that made it still reads it.
void ProgressStoreTest::olderIndexReplacedInPlace() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    {
        // Makes a database with the current layout, which is then turned back by hand to the older
        // index.
        ProgressStore store(path);
        store.record(answer(numbered(1), Christmas, false, 1, QStringLiteral("/quizzes/a.qz")));
        QVERIFY(store.flush());
    }
    {
        Inspector on(path);
        // Dropping one index and creating the other, by a name that differs in its last letters,
        // leaves the version number untouched. Only the indexes present can tell the store what to
        // do.
        QVERIFY(on.exec(QStringLiteral("DROP INDEX answers_by_misses")));
        QVERIFY(on.exec(QStringLiteral("CREATE INDEX answers_by_miss ON answers(file_id, correct,"
                                       " pair_id)")));
    }
    {
        ProgressStore store(path);
        // Opens the database, which sets off the replacement, and shows that the read works
        // afterwards.
        QCOMPARE(store.mostMissed(QStringLiteral("/quizzes/a.qz")).size(), 1);
    }
    Inspector on(path);
    // The pattern matches both names, so an old index left beside the new one would appear as a
    // second row.
    QCOMPARE(on.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND"
                                    " name LIKE 'answers_by_miss%'")),
             QStringList{QStringLiteral("answers_by_misses")});
    QCOMPARE(on.value(QStringLiteral("PRAGMA user_version")),
             QString::number(progress_schema::CurrentVersion));
}

void ProgressStoreTest::reviewOrder_data() {
    QTest::addColumn<QList<DueQuestion>>("questions");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QList<QuizQuestion>>("order");
    // Local noon of 10 March 2025 and the days around it.
    const qint64 day10 = QDateTime(QDate(2025, 3, 10), QTime(12, 0)).toMSecsSinceEpoch();
    // One in the afternoon of the tenth. Staying near noon keeps times a day or two back on the
    // expected dates, even where a clock change makes a day an hour shorter or longer.
    const qint64 now = day10 + 3600000;
    // The letter stands for the direction and the number for the place in the file.
    const QuizQuestion f0{0, Forward}, f1{1, Forward}, f2{2, Forward}, r0{0, Reverse},
        r3{3, Reverse}, f4{4, Forward}, f5{5, Forward};
    // f4 is from the 8th, f1 and f2 from the 9th, f0 from the 10th; r0 and r3 are new and come
    // last whatever time they carry, and f5 is due a millisecond too late. Only the 9th has two
    // questions to shuffle, so there is one draw, and 0.0 puts f2 before f1.
    QTest::newRow("a day at a time, oldest first; the new ones last, in the file's order")
        << QList<DueQuestion>{{f0, day10, false},      {f1, day10 - Day, false},
                              {r0, day10 - Day, true}, {f2, day10 - Day + 60000, false},
                              {r3, 0, true},           {f4, day10 - 2 * Day, false},
                              {f5, now + 1, false}}
        << QList<float>{0.0f} << QList<QuizQuestion>{f4, f2, f1, f0, r0, r3};
    // Three questions take two draws. High draws leave them in the order listed, as when the last
    // is swapped with itself each time, so the hour they fell due at does not matter.
    QTest::newRow("the same day, another chance, another order")
        << QList<DueQuestion>{{f0, day10 - 3600000, false},
                              {f1, day10 - 2 * 3600000, false},
                              {f2, day10 - 3 * 3600000, false}}
        << QList<float>{0.9f, 0.9f} << QList<QuizQuestion>{f0, f1, f2};
    // The same questions with low draws: swapping the last of three with the first gives f2, f1,
    // f0, and swapping the second with the first gives f1, f2, f0.
    QTest::newRow("the same day, shuffled")
        << QList<DueQuestion>{{f0, day10 - 3600000, false},
                              {f1, day10 - 2 * 3600000, false},
                              {f2, day10 - 3 * 3600000, false}}
        << QList<float>{0.0f, 0.0f} << QList<QuizQuestion>{f1, f2, f0};
    // With nothing to ask, the order is empty and no random number may be drawn.
    QTest::newRow("nothing due yet")
        << QList<DueQuestion>{{f0, now + Day, false}} << QList<float>{} << QList<QuizQuestion>{};
}

void ProgressStoreTest::reviewOrder() {
    QFETCH(QList<DueQuestion>, questions);
    QFETCH(QList<float>, draws);
    QFETCH(QList<QuizQuestion>, order);
    // Has to be the same moment as in the data above, noon of the tenth plus an hour, since due
    // times are compared with it.
    const qint64 now = QDateTime(QDate(2025, 3, 10), QTime(13, 0)).toMSecsSinceEpoch();
    // Hands out the listed draws in place of chance, which makes a shuffled order something that
    // can be written down.
    ScriptedRandom random(draws);
    QCOMPARE(LearningHistory::reviewOrder(questions, now, random), order);
    // Checks that the script was used up exactly: a draw spent on a day with a single question
    // would shift the later ones.
    QCOMPARE(random.drawn(), static_cast<int>(draws.size()));
}

// Runs with a QCoreApplication and no window system, which gives the tests the event processing
// that queued signals need.
QTEST_GUILESS_MAIN(ProgressStoreTest)
#include "tst_progress.moc"
