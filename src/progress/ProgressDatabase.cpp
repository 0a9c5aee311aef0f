/*
 * Keeps quiz answers, and the review schedules worked out from them, in an SQLite file, and
 * exchanges answers with logs in a shared folder. An operation hands its body to run(), which
 * opens the database when needed, wraps the body in one transaction and reports a failure through
 * the reporter; a file that reads as damaged is moved aside and the body is run once more on what
 * then lies at the path. Answers are the source and schedules are derived: a new latest answer is
 * folded onto its schedule, while a late or removed one has the pair's schedule rebuilt by
 * replay(). Helpers return false or null after putting the cause in the shared member failure,
 * which run() reads, so a caller passes the failure on without adding to it. The prepared
 * statements and the file ids belong to the open connection and go with it in close().
 */
#include "progress/ProgressDatabase.h"

#include "core/LineBreaks.h"
#include "progress/DatabaseFiles.h"
#include "progress/ProgressSchema.h"
#include "progress/SharedLog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <set>

#include <sys/stat.h>
#include <sys/vfs.h>

namespace vocarium {

namespace {

using Kind = ProgressProblem::Kind;

// SQLite's primary result codes; Qt hands them over as text.
enum SqliteCode {
    Perm = 3,
    IoErr = 10,
    Busy = 5,
    Locked = 6,
    ReadOnly = 8,
    Corrupt = 11,
    Full = 13,
    CantOpen = 14,
    Auth = 23,
    NotADatabase = 26,
};

// Only the low byte is the primary code, so extended codes fall in with their primary one: 261 &
// 0xff is 5, which is Busy and gives Timeout. A code that is not a number, or is empty, gives
// Failed.
Kind kindOf(const QSqlError& error) {
    bool number = false;
    const int code = error.nativeErrorCode().toInt(&number) & 0xff;
    if (!number)
        return Kind::Failed;
    switch (code) {
    case Busy:
    case Locked:
        return Kind::Timeout;
    case Full:
        return Kind::DiskFull;
    case Perm:
    case ReadOnly:
    case CantOpen:
    case Auth:
        return Kind::NoWriteRight;
    case Corrupt:
    case NotADatabase:
        return Kind::Damaged;
    default:
        return Kind::Failed;
    }
}

// Qt registers connections by name for the whole process, so two databases under one name would
// take each other's connection. The counter is atomic because objects may be made on several
// threads; the first name ends in 1.
QString nextConnectionName() {
    static std::atomic<int> count{0};
    return QStringLiteral("vocarium-progress-%1").arg(++count);
}

// These numbers are stored in the answers and schedules tables and written out in the SQL here, as
// in "a.direction = 0", so they cannot change without converting the data.
int directionValue(QuizDirection direction) {
    return direction == QuizDirection::Reverse ? 1 : 0;
}

} // namespace

// Device and inode together tell whether a path still leads to the same file, even after another
// has taken its name. moveAside() compares the result with the one openConnection() took. A path
// that cannot be read gives the default identity.
ProgressDatabase::FileIdentity ProgressDatabase::fileIdentity(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {static_cast<quint64>(info.st_dev), static_cast<quint64>(info.st_ino)};
}

// Nothing is opened here; the first run() does that, so a bad path shows up as a failed operation
// and not in the constructor. Inside the initialisers the names in brackets are the parameters,
// not the members.
ProgressDatabase::ProgressDatabase(Options options, Reporter reporter)
    : options(std::move(options)), reporter(std::move(reporter)),
      connectionName(nextConnectionName()) {}

ProgressDatabase::~ProgressDatabase() {
    close();
}

// Returns true once the body's work is committed. The body may be called a second time, on a fresh
// database, after damage was found in the first attempt, so it has to set its results from the
// start each time. It reports trouble by returning false with failure filled in.
bool ProgressDatabase::run(Access access, const std::function<bool()>& body) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        failure = {};
        bool ok = open();
        if (ok) {
            // A writer takes the write lock at the start, where the busy timeout applies; a body
            // that first read and then wrote could be refused without waiting if another
            // connection had written in between. A plain BEGIN lets the body's reads all see one
            // state of the database.
            ok = exec(access == Access::Write ? QStringLiteral("BEGIN IMMEDIATE")
                                              : QStringLiteral("BEGIN")) &&
                 body() && exec(QStringLiteral("COMMIT"));
            if (!ok) {
                // A body that returned early can leave a cached statement in the middle of its
                // rows, so these are finished before the rollback. The rollback also ends the
                // transaction when COMMIT itself failed. Its own result is ignored, since there
                // may be no transaction if BEGIN was what failed.
                const ProgressProblem cause = failure;
                for (auto& [sql, query] : statements)
                    query.finish();
                QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
                failure = cause;
            }
        }
        if (ok)
            return true;
        // Other failures, such as a lock that did not come free or a full disk, would not be
        // helped by a new file, so they go straight to the report.
        if (!damaged())
            break;
        // Only once: a new database that reads as damaged is some other fault.
        if (attempt > 0) {
            // The failure turns from Damaged into Failed here, so the caller is not told of a
            // damaged file that would be moved aside.
            close();
            failure.kind = Kind::Failed;
            break;
        }
        if (!moveAside())
            break;
    }
    // The path is filled in here, as fail() sets just the kind and the detail. A run that recovers
    // from damage does not get here: it returns true, and moveAside() has already reported the
    // move.
    failure.databasePath = options.path;
    reporter(failure);
    return false;
}

// Leaves the connection open for later runs, so the health check and the schema work are done once
// per connection rather than once per operation. On false, failure holds the reason.
bool ProgressDatabase::open() {
    if (isOpen)
        return true;
    const QString folder = QFileInfo(options.path).absolutePath();
    if (!QDir().mkpath(folder)) {
        fail(Kind::NoWriteRight, QStringLiteral("cannot make the folder %1").arg(folder));
        return false;
    }
    const QFileInfo file(options.path);
    // A missing file passes, because SQLite makes it. Something else at the path is told apart
    // here, where SQLite would give just a general error about opening.
    if (file.exists() && !file.isFile()) {
        fail(Kind::NotAFile, file.isDir() ? QStringLiteral("%1 is a folder").arg(options.path)
                                          : QStringLiteral("%1 is not a file").arg(options.path));
        return false;
    }
    // Changing the journal takes the file to itself, and SQLite does not wait
    // for that as it waits for a lock: another copy opening the database at
    // the same moment makes it busy at once. Such an open is tried again, for
    // as long as the busy timeout allows.
    QElapsedTimer waited;
    // The clock runs across all the attempts and includes the time SQLite itself waits inside
    // them. With a busyTimeoutMs of 0 there is exactly one attempt, as the elapsed time is at
    // least 0 straight away.
    waited.start();
    for (;;) {
        // The version is read before anything is written: a newer program's
        // database stays as it is, down to its journal mode.
        isOpen = openConnection() && checkHealth() && checkVersion() && chooseJournal() &&
                 exec(QStringLiteral("PRAGMA foreign_keys = ON")) && upgradeSchema();
        // A damaged file stays open until it has been moved aside.
        if (!isOpen && !damaged())
            close();
        // Timeout is the one kind worth another attempt. By now close() has dropped the connection
        // of the failed attempt, so the next one starts from openConnection().
        if (isOpen || failure.kind != Kind::Timeout || waited.elapsed() >= options.busyTimeoutMs)
            return isOpen;
        // Cleared so that the next attempt's checks do not meet the old failure; damaged() is
        // asked again within the loop.
        failure = {};
        QThread::msleep(10);
    }
}

// The caller must have closed any earlier connection first, since the same connection name is used
// again. Also called by chooseJournal(), which needs a second connection with a fresh start.
bool ProgressDatabase::openConnection() {
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(options.path);
    if (!db.open()) {
        fail(db.lastError());
        return false;
    }
    // Taken after the open, which makes a file that was missing, so a new database has an identity
    // as well.
    openedFile = fileIdentity(options.path);
    // The timeout is a setting of the connection and not of the file, so each new connection has
    // to be given it again.
    return exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(options.busyTimeoutMs));
}

// Reads every page once: cheaper than finding the damage halfway through a
// quiz, and done before anything new goes into a damaged file.
bool ProgressDatabase::checkHealth() {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA quick_check"))) {
        fail(query.lastError());
        return false;
    }
    QStringList findings;
    // A sound database answers with the single row "ok"; a damaged one gives a row for each
    // finding, and these are joined into the detail of the report.
    while (query.next())
        findings.append(query.value(0).toString());
    // Compared as a whole list, so an answer with no rows, or with "ok" among other rows, counts
    // as damage too.
    if (findings != QStringList{QStringLiteral("ok")}) {
        fail(Kind::Damaged, findings.join(u' '));
        return false;
    }
    return true;
}

// A new, empty file has user_version 0 and passes; upgradeSchema() then fills it. This check takes
// no write lock, so upgradeSchema() asks again once it holds one.
bool ProgressDatabase::checkVersion() {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        fail(query.lastError());
        return false;
    }
    const int version = query.value(0).toInt();
    if (version > progress_schema::CurrentVersion) {
        fail(Kind::TooNew, QStringLiteral("schema version %1, newer than %2")
                               .arg(version)
                               .arg(progress_schema::CurrentVersion));
        return false;
    }
    return true;
}

// Settles on WAL where a trial write shows that it works, otherwise on the rollback journal
// through a new connection. Either way synchronous is set to FULL, which belongs to the connection
// and is lost when it closes. On true, db may be a different connection from the one at the start.
bool ProgressDatabase::chooseJournal() {
    bool wal = false;
    // WAL's index is shared memory, which a file system shared between
    // machines cannot keep coherent: there the rollback journal is the only
    // safe one.
    if (!onNetworkFileSystem(QFileInfo(options.path).absolutePath())) {
        // When the mode cannot be changed SQLite may answer with the mode still in force rather
        // than with an error, so the returned word is compared and a successful exec is not taken
        // as proof.
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !query.next()) {
            fail(query.lastError());
            return false;
        }
        if (query.value(0).toString() == QLatin1String("wal")) {
            query.finish();
            // Without its shared-memory index WAL opens read-only, which only
            // a write tells.
            if (exec(QStringLiteral("BEGIN IMMEDIATE"))) {
                // BEGIN IMMEDIATE asks for the write lock, which a read-only WAL connection is
                // refused, and the rollback leaves the data as it was. If the rollback fails, a
                // transaction may still be open, so the connection is given up.
                wal = exec(QStringLiteral("ROLLBACK"));
                if (!wal)
                    return false;
            } else if (failure.kind == Kind::Timeout || damaged()) {
                // Being busy says nothing about whether WAL works, so open() tries again instead
                // of falling back to the other journal. Damage goes up to run() to be moved aside.
                // Any other failure counts as WAL not working.
                return false;
            }
        }
    }
    if (wal)
        return exec(QStringLiteral("PRAGMA synchronous = FULL"));
    // A connection that met WAL without its index stays read-only, so a new
    // one leaves WAL before it reads anything, with the file to itself.
    failure = {};
    // Reached both on a network file system and after a failed trial. The reason WAL did not work
    // is dropped above, as from here on the outcome of the rollback journal is what counts.
    close();
    // In exclusive mode SQLite keeps the WAL index in its own memory, so a file left in WAL mode
    // can be read and converted without the shared-memory file. That holds only if the mode is set
    // before the connection first reads the database.
    if (!openConnection() || !exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")))
        return false;
    QSqlQuery query(db);
    const bool changed = query.exec(QStringLiteral("PRAGMA journal_mode = DELETE")) &&
                         query.next() && query.value(0).toString() == QLatin1String("delete");
    if (!changed)
        query.lastError().isValid() ? fail(query.lastError())
                                    : fail(Kind::Failed, QStringLiteral("no journal mode works"));
    query.finish();
    // The locking mode goes back to NORMAL before changed is looked at. SQLite gives up the
    // exclusive lock the next time it uses the file, which upgradeSchema() does soon after;
    // without this other copies would stay locked out.
    return exec(QStringLiteral("PRAGMA locking_mode = NORMAL")) && changed &&
           exec(QStringLiteral("PRAGMA synchronous = FULL"));
}

// Runs at each open, not just when the version is old. Everything is in one transaction, so a
// failed step leaves the database at its earlier version, and two copies starting together take
// turns. It must not be called inside run()'s transaction, as SQLite does not nest BEGIN.
bool ProgressDatabase::upgradeSchema() {
    if (!exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    QSqlQuery query(db);
    // Read again under the write lock, because another copy may have created or upgraded the
    // schema since checkVersion().
    bool ok = query.exec(QStringLiteral("PRAGMA user_version")) && query.next();
    if (!ok)
        fail(query.lastError());
    int version = ok ? query.value(0).toInt() : 0;
    query.finish();
    if (ok && version > progress_schema::CurrentVersion) {
        fail(Kind::TooNew, QStringLiteral("schema version %1, newer than %2")
                               .arg(version)
                               .arg(progress_schema::CurrentVersion));
        ok = false;
    }
    // create() makes the current schema outright, so a new database skips the upgrade steps below.
    // Nothing in this method writes user_version, so the lists of SQL must do it.
    if (ok && version == 0) {
        for (const QString& sql : progress_schema::create())
            ok = ok && exec(sql);
        version = progress_schema::CurrentVersion;
    }
    // One version at a time: with a stored version of 2 and a current one of 4, upgrade(2) runs
    // and then upgrade(3). A version with no steps is an error rather than a silent jump.
    for (; ok && version < progress_schema::CurrentVersion; ++version) {
        const QStringList steps = progress_schema::upgrade(version);
        if (steps.isEmpty()) {
            fail(Kind::Failed, QStringLiteral("no upgrade from schema version %1").arg(version));
            ok = false;
        }
        for (const QString& sql : steps)
            ok = ok && exec(sql);
    }
    // Indexes and schedules of this program that leave the schema's version
    // as it is, so that an older Vocarium still reads the database.
    for (const QString& sql : progress_schema::refresh())
        ok = ok && exec(sql);
    // The history's id comes first: fillAnswerIds() builds the answers' ids from it, and the
    // replay below sorts by it.
    ok = ok && loadHistory() && fillAnswerIds();
    if (ok) {
        // schedule_model holds the number of the memory model the schedules were made with. No row
        // counts as 0, so such a database has its schedules made again. A stored number equal to
        // or above ScheduleModel leaves them alone.
        QSqlQuery model(db);
        ok = model.exec(QStringLiteral("SELECT version FROM schedule_model"));
        const int made = ok && model.next() ? model.value(0).toInt() : 0;
        if (!ok)
            fail(model.lastError());
        // Ended before the table it reads is emptied and filled again below.
        model.finish();
        if (ok && made < progress_schema::ScheduleModel)
            ok = replaySchedules() && exec(QStringLiteral("DELETE FROM schedule_model")) &&
                 exec(QStringLiteral("INSERT INTO schedule_model(version) VALUES(%1)")
                          .arg(progress_schema::ScheduleModel));
    }
    ok = ok && exec(QStringLiteral("COMMIT"));
    if (!ok) {
        // The rollback gives back the state from before the BEGIN, whichever step failed. open()
        // then closes the connection, unless the file is damaged.
        const ProgressProblem cause = failure;
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        failure = cause;
    }
    return ok;
}

// Called from run() with the damaged file still open. On true the path is free, or holds another
// copy's new database, and may be opened afresh; on false failure says why. The connection is
// closed on each way out.
bool ProgressDatabase::moveAside() {
    const QString path = options.path;
    const ProgressProblem found = failure;
    QLockFile lock(path + QStringLiteral(".lock"));
    // Copies that find the damage together take turns here, so the second one meets the new file
    // instead of moving that away as well. A lock held by someone else is a Timeout; any other
    // error means the lock file could not be made.
    if (!lock.tryLock(options.busyTimeoutMs)) {
        close();
        fail(lock.error() == QLockFile::LockFailedError ? Kind::Timeout : Kind::NoWriteRight,
             QStringLiteral("cannot lock %1.lock").arg(path));
        return false;
    }
    // Another copy of the program may have put a new one there meanwhile.
    if (fileIdentity(path) != openedFile) {
        // Nothing is moved and nothing is reported in this case: the file at the path is no longer
        // the one that was found damaged, and the next attempt simply opens it.
        close();
        return true;
    }
    const QString target = damagedCopyName(path, options.clock());
    // SQLite tidies its -wal and -shm away as it closes the file, so they get
    // their new names first. Links keep the old ones until then, where the
    // file system allows them, so that no other copy meets a missing file.
    const bool linked = linkDatabaseFiles(path, target);
    // Renaming is the second choice, for file systems without hard links. During it the path is
    // empty for a moment, which linking avoids.
    if (!linked && !renameDatabaseFiles(path, target)) {
        close();
        fail(Kind::NoWriteRight, QStringLiteral("cannot move %1 to %2").arg(path, target));
        return false;
    }
    close();
    // After a rename the old names are gone already; after linking they still lead to the damaged
    // file and have to be removed before a new database can be made there.
    if (linked)
        removeDatabaseFiles(path);
    reporter(ProgressProblem{
        .kind = Kind::Damaged, .databasePath = path, .movedTo = target, .detail = found.detail});
    // The damage has been dealt with and reported, so it must not show up again as the failure of
    // the second attempt.
    failure = {};
    return true;
}

// May be called when nothing is open. It leaves failure as it is, so it can be called before or
// after fail().
void ProgressDatabase::close() {
    // Queries hold on to their connection, and Qt complains if a connection is removed while
    // queries or copies of it remain. So the statements go first, then the member db is emptied,
    // and only then is the name removed.
    statements.clear();
    // The ids are row numbers of this database file; the file opened next may number the same
    // paths differently.
    fileIds.clear();
    isOpen = false;
    if (db.isValid()) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
    }
}

// For SQL that is run once or takes no values. Text that is run often goes through query(), which
// keeps it prepared.
bool ProgressDatabase::exec(const QString& sql) {
    QSqlQuery query(db);
    if (query.exec(sql))
        return true;
    fail(query.lastError());
    return false;
}

bool ProgressDatabase::exec(QSqlQuery& query) {
    if (query.exec())
        return true;
    fail(query.lastError());
    return false;
}

// Prepares a text the first time and hands out the same query afterwards. Two users of one text
// share it, so the rows must be done with before that text is run again. Null means it could not
// be prepared, with failure set.
QSqlQuery* ProgressDatabase::statement(const char* sql) {
    auto found = statements.find(sql);
    if (found == statements.end()) {
        found = statements.emplace(sql, QSqlQuery(db)).first;
        if (!found->second.prepare(QString::fromUtf8(sql))) {
            fail(found->second.lastError());
            // An entry that failed to prepare is taken out, so the next call prepares it anew
            // instead of finding an unusable query.
            statements.erase(found);
            return nullptr;
        }
    }
    return &found->second;
}

// The values go to the question marks from left to right, so their order and number must match the
// text. On success the query stands before its first row, and whoever reads rows from it should
// finish() it, or it stays open within the transaction.
QSqlQuery* ProgressDatabase::query(const char* sql, std::initializer_list<QVariant> values) {
    QSqlQuery* prepared = statement(sql);
    if (!prepared)
        return nullptr;
    int position = 0;
    for (const QVariant& value : values)
        prepared->bindValue(position++, value);
    return exec(*prepared) ? prepared : nullptr;
}

// There are three outcomes to tell apart: nullopt when the query failed, a null QVariant when
// there was no row or the value is NULL, and otherwise the value. Callers such as grade() and
// mergeAnswer() test for the first and then for the second.
std::optional<QVariant> ProgressDatabase::firstValue(const char* sql,
                                                     std::initializer_list<QVariant> values) {
    QSqlQuery* select = query(sql, values);
    if (!select)
        return std::nullopt;
    QVariant value;
    if (select->next())
        value = select->value(0);
    // The value has been copied out, so the statement need not stay open over further rows.
    select->finish();
    return value;
}

// The primary code goes to refine() along with the kind, because kindOf() has no case for IoErr
// and gives it the same Failed as other codes.
void ProgressDatabase::fail(const QSqlError& error) {
    bool number = false;
    const int code = error.nativeErrorCode().toInt(&number) & 0xff;
    fail(refine(kindOf(error), number ? code : 0), error.text());
}

ProgressProblem::Kind ProgressDatabase::refine(Kind kind, int code) const {
    // SQLite says "disk I/O error" or "unable to open" when the disk is too
    // full even for its journal.
    if (code != IoErr && code != CantOpen && kind != Kind::DiskFull)
        return kind;
    // With no blocks left for ordinary users, an IoErr that was Failed or a CantOpen that was
    // NoWriteRight becomes DiskFull. If the file system cannot be asked, the first reading stands.
    struct statfs info {};
    const QByteArray folder = QFile::encodeName(QFileInfo(options.path).absolutePath());
    if (::statfs(folder.constData(), &info) == 0 && info.f_bavail == 0)
        return Kind::DiskFull;
    return kind;
}

// A later failure replaces an earlier one, so code that tidies up after an error has to keep the
// first, as upgradeSchema() does.
void ProgressDatabase::fail(Kind kind, const QString& detail) {
    failure.kind = kind;
    failure.detail = detail;
}

// False means the database failed; a pair that is not there gives true with id 0. With create the
// pair is added if missing.
bool ProgressDatabase::findPair(const QuizPair& pair, bool create, qint64& id) {
    // The same pair whichever way the file broke its lines.
    const QString question = fromBoxText(pair.question);
    const QString answer = fromBoxText(pair.answer);
    id = 0;
    // A pair that exists already makes the insert do nothing, and then the last inserted id would
    // belong to some other row. So the id is read by a separate select in both cases.
    if (create && !query("INSERT INTO pairs(question, answer) VALUES(?, ?) ON CONFLICT DO NOTHING",
                         {question, answer}))
        return false;
    const std::optional<QVariant> found =
        firstValue("SELECT id FROM pairs WHERE question = ? AND answer = ?", {question, answer});
    if (!found)
        return false;
    id = found->toLongLong();
    return true;
}

// Id 0 with true stands for no file: an empty path, as of an untitled quiz, or a path not stored
// when create is false. Callers that store the id turn 0 into NULL.
bool ProgressDatabase::findFile(const QString& path, bool create, qint64& id) {
    id = 0;
    if (path.isEmpty())
        return true;
    const QString key = canonical(path);
    if (const auto known = fileIds.constFind(key); known != fileIds.cend()) {
        id = *known;
        return true;
    }
    if (create && !query("INSERT INTO files(path) VALUES(?) ON CONFLICT DO NOTHING", {key}))
        return false;
    const std::optional<QVariant> found = firstValue("SELECT id FROM files WHERE path = ?", {key});
    if (!found)
        return false;
    id = found->toLongLong();
    // An unknown file is not remembered, so that it is found once a later call has added it.
    if (id)
        fileIds.insert(key, id);
    return true;
}

// Different ways of writing a path, or symbolic links to one file, come to one key, so a file has
// one row. The result is remembered to save asking the file system for each answer; close() leaves
// it, as it does not depend on the database.
QString ProgressDatabase::canonical(const QString& path) {
    if (const auto known = canonicalPaths.constFind(path); known != canonicalPaths.cend())
        return *known;
    const QFileInfo info(path);
    QString found = info.canonicalFilePath();
    // A file that is gone keeps the path it had.
    if (found.isEmpty())
        found = QDir::cleanPath(info.absoluteFilePath());
    canonicalPaths.insert(path, found);
    return found;
}

namespace {

QDateTime utc(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

// One first-pass answer of a pair and direction, as a replay folds it: its
// place is the history it was asked in (empty for this one) and its order
// there, the same on every computer that merged it.
struct GradingRow {
    qint64 sitting;
    qint64 at;
    QString origin;
    // For an answer given here this is its row id, and for a merged one the order it had in its
    // own history. Row ids differ between computers, this number does not.
    qint64 order;
    Grade grade;
};

// A row of ReplayRead's columns; the schema keeps a grade from 1 to 4.
GradingRow gradingRow(const QSqlQuery& q) {
    // The column numbers are those of ReplayRead, and the first six columns of the select in
    // replaySchedules() must stay the same. An own answer with id 12 has no origin_order and gets
    // order 12; a merged one with origin_order 7 gets 7 whatever its id. A NULL origin reads as
    // empty.
    return {q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(4).toString(),
            q.value(5).isNull() ? q.value(2).toLongLong() : q.value(5).toLongLong(),
            static_cast<Grade>(std::clamp(q.value(3).toInt(), 1, 4))};
}

// The fold of the memory model over the grading answers: the first of each
// sitting, in the order given (time, then the history it was asked in, then
// its order there), so that every computer holding the same answers folds
// them alike.
std::optional<MemoryState> fold(const Scheduler& scheduler, std::vector<GradingRow>& rows,
                                const QString& ownHistory) {
    // An own answer is stored without an origin, yet other computers hold it under this history's
    // id. Filling that in makes the comparison below come out the same there and here.
    for (GradingRow& row : rows)
        if (row.origin.isEmpty())
            row.origin = ownHistory;
    // Time decides first. Two answers at the same millisecond go by the text of their origin, and
    // within one history by their order, so the result does not depend on the order in which rows
    // were read.
    std::sort(rows.begin(), rows.end(), [](const GradingRow& a, const GradingRow& b) {
        if (a.at != b.at)
            return a.at < b.at;
        if (const int c = a.origin.compare(b.origin))
            return c < 0;
        return a.order < b.order;
    });
    std::optional<MemoryState> state;
    // Answers at 100 and 200 in sitting 5 and at 300 in sitting 9 give two steps, 100 and 300.
    // Without this a pair asked twice in a sitting would be graded twice.
    QSet<qint64> graded;
    for (const GradingRow& row : rows) {
        if (graded.contains(row.sitting))
            continue;
        graded.insert(row.sitting);
        // The first step starts from no state. With no rows the result is empty, which replay()
        // takes as having no schedule.
        state = scheduler.next(state, row.grade, utc(row.at));
    }
    return state;
}

// The pairs asked for, matched to the stored ones by their texts.
const char* const AskedPairs = "temp.asked t JOIN pairs p ON p.question = t.question AND"
                               " p.answer = t.answer";

// queryPlan() joins texts with a semicolon and splits them there again, so these reads must not
// contain one themselves. It also counts the question marks to know how many values to bind.
const char* const PairDueSchedules =
    "SELECT t.idx, s.direction, s.due FROM temp.asked t JOIN pairs p ON p.question = t.question"
    " AND p.answer = t.answer JOIN schedules s ON s.pair_id = p.id";
// The first right forward answer of a first pass, by the pair's index of the
// right answers in time order.
const char* const PairDueFirstRight =
    "SELECT t.idx, (SELECT a.answered_at FROM answers a INDEXED BY answers_by_pair"
    " WHERE a.pair_id = p.id AND a.correct = 1 AND a.direction = 0 AND a.redo = 0"
    " ORDER BY a.answered_at LIMIT 1) FROM temp.asked t JOIN pairs p"
    " ON p.question = t.question AND p.answer = t.answer";
// What the triggers keep of each sitting's first pass.
const char* const SittingScoresRead =
    "SELECT sitting, started_at, asked, answered_right FROM sitting_scores"
    " WHERE file_id = ? ORDER BY started_at, sitting";
// What the triggers keep of each pair's misses in the file; ties go to the
// pair missed last.
const char* const MostMissedRead =
    "SELECT p.question, p.answer, m.misses,"
    " (SELECT MAX(r.answered_at) FROM answers r WHERE r.pair_id = m.pair_id"
    " AND r.correct = 1),"
    " m.accents, m.capitals, m.punctuation"
    " FROM (SELECT * FROM missed_pairs WHERE file_id = ?"
    " ORDER BY misses DESC, last_miss DESC, pair_id LIMIT ?) m"
    " JOIN pairs p ON p.id = m.pair_id"
    " ORDER BY m.misses DESC, m.last_miss DESC, m.pair_id";
// A sitting's answers all come from one history, so their orders compare.
const char* const GradingRead =
    "SELECT 1 FROM answers WHERE pair_id = ? AND direction = ? AND redo = 0 AND sitting = ?"
    " AND (answered_at < ? OR (answered_at = ? AND COALESCE(origin_order, id) < ?)) LIMIT 1";
// No ORDER BY, since fold() sorts the rows itself.
const char* const ReplayRead = "SELECT sitting, answered_at, id, grade, origin, origin_order"
                               " FROM answers WHERE pair_id = ? AND direction = ? AND redo = 0";
// This history's own answers after (or up to) a log's mark, with the columns
// ownAnswerLine reads, and how many wait; answers_own passes over the many
// the shared folder brought.
#define OWN_ANSWERS                                                                                \
    "SELECT a.id, a.answered_at, p.question, p.answer, a.direction, a.correct, a.grade,"           \
    " a.slips, a.redo, a.sitting, a.uid, f.path FROM answers a"                                    \
    " JOIN pairs p ON p.id = a.pair_id LEFT JOIN files f ON f.id = a.file_id"
// The mark is the id of the last answer dealt with, so it is left out here and included in the
// counterpart below. The left join keeps the answers of untitled quizzes, which have no file.
const char* const PendingAnswersRead =
    OWN_ANSWERS " WHERE a.id > ? AND a.origin IS NULL ORDER BY a.id LIMIT ?";
const char* const WrittenAnswersRead =
    OWN_ANSWERS " WHERE a.id <= ? AND a.origin IS NULL ORDER BY a.id";
#undef OWN_ANSWERS
const char* const PendingCountRead = "SELECT COUNT(*) FROM answers WHERE id > ? AND origin IS NULL";
// The pairs a file's answers right (or wrong) name, each found by one step of
// answers_by_misses from the one before rather than by reading every answer.
const char* const FilePairsRead =
    "WITH RECURSIVE touched(pair_id) AS ("
    " SELECT (SELECT MIN(pair_id) FROM answers WHERE file_id = ? AND correct = ?)"
    " UNION ALL SELECT (SELECT MIN(a.pair_id) FROM answers a WHERE a.file_id = ?"
    " AND a.correct = ? AND a.pair_id > t.pair_id) FROM touched t WHERE t.pair_id IS NOT NULL)"
    " SELECT pair_id FROM touched WHERE pair_id IS NOT NULL";
// The answers of every other file and of untitled quizzes, by the ranges of
// the file index on either side of the file and its null end.
const char* const KeptAnswersCopy =
    "INSERT INTO answers_kept SELECT * FROM answers WHERE id IN ("
    "SELECT id FROM answers WHERE file_id < ? UNION ALL SELECT id FROM answers WHERE file_id > ?"
    " UNION ALL SELECT id FROM answers WHERE file_id IS NULL) ORDER BY id";

} // namespace

// Puts the list into a temporary table so that one join answers for all pairs at once. idx is the
// position in the list and comes back with each row to say where the result goes; the same pair
// given twice has two rows. The table belongs to the connection, so a read transaction may fill it
// without the database's write lock.
bool ProgressDatabase::fillAsked(const QList<QuizPair>& pairs) {
    if (!exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS asked(idx INTEGER PRIMARY KEY,"
                             " question TEXT NOT NULL, answer TEXT NOT NULL)")) ||
        !exec(QStringLiteral("DELETE FROM temp.asked")))
        return false;
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        // The same pair whichever way the file broke its lines.
        if (!query("INSERT INTO temp.asked(idx, question, answer) VALUES(?, ?, ?)",
                   {QVariant::fromValue(i), fromBoxText(pairs[i].question),
                    fromBoxText(pairs[i].answer)}))
            return false;
    }
    return true;
}

// One row per pair and direction: a second store replaces the first. Times are kept as
// milliseconds since the epoch in UTC.
bool ProgressDatabase::storeSchedule(qint64 pairId, int direction, const MemoryState& state) {
    return query("INSERT INTO schedules(pair_id, direction, stability, difficulty, last_review,"
                 " due) VALUES(?, ?, ?, ?, ?, ?) ON CONFLICT(pair_id, direction) DO UPDATE SET"
                 " stability = excluded.stability, difficulty = excluded.difficulty,"
                 " last_review = excluded.last_review, due = excluded.due",
                 {pairId, direction, state.stability, state.difficulty,
                  state.lastReview.toMSecsSinceEpoch(), state.due.toMSecsSinceEpoch()}) != nullptr;
}

bool ProgressDatabase::replay(qint64 pairId, int direction) {
    // Counted for merge(), which reports how many replays it caused.
    ++replays;
    QSqlQuery* select = query(ReplayRead, {pairId, direction});
    if (!select)
        return false;
    std::vector<GradingRow> rows;
    while (select->next())
        rows.push_back(gradingRow(*select));
    // All rows are in memory by now, and the statement is ended before schedules is written.
    select->finish();
    const std::optional<MemoryState> state = fold(scheduler, rows, ownHistory);
    // No first-pass answer is left in this direction, so there is nothing a schedule could be
    // based on. The pair itself stays; callers that remove answers look at that afterwards.
    if (!state)
        return query("DELETE FROM schedules WHERE pair_id = ? AND direction = ?",
                     {pairId, direction}) != nullptr;
    return storeSchedule(pairId, direction, *state);
}

// Brings the schedule up to date for an answer that must already be in the table. order is its
// place in its own history: the row id for an own answer, origin_order for a merged one. Redo
// answers must not be passed in, because replay() leaves them out and the two ways would then
// disagree.
bool ProgressDatabase::grade(qint64 answerId, qint64 order, qint64 pairId,
                             const RecordedAnswer& a) {
    const int direction = directionValue(a.direction);
    const qint64 at = a.answeredAt;
    // An earlier first-pass answer of the same sitting graded it already.
    const std::optional<QVariant> earlier =
        firstValue(GradingRead, {pairId, direction, a.sitting, at, at, order});
    if (!earlier)
        return false;
    // Folding it in as well would count one sitting twice. The schedule is right as it stands, so
    // this is a success.
    if (!earlier->isNull())
        return true;

    QSqlQuery* select = query("SELECT stability, difficulty, last_review, due FROM schedules"
                              " WHERE pair_id = ? AND direction = ?",
                              {pairId, direction});
    if (!select)
        return false;
    std::optional<MemoryState> prior;
    if (select->next())
        prior = MemoryState{select->value(0).toDouble(), select->value(1).toDouble(),
                            utc(select->value(2).toLongLong()), utc(select->value(3).toLongLong())};
    select->finish();

    // An answer at the very moment of the last review may come before it in
    // the order of places.
    if (prior && prior->lastReview.toMSecsSinceEpoch() >= at)
        return replay(pairId, direction);
    if (!prior) {
        // No schedule, yet answers to fold: made again from them all.
        const std::optional<QVariant> others =
            firstValue("SELECT 1 FROM answers WHERE pair_id = ? AND direction = ? AND redo = 0"
                       " AND id <> ? LIMIT 1",
                       {pairId, direction, answerId});
        // The answer being graded is in the table already and is left out by its id, so a row here
        // means there is some other answer.
        if (!others)
            return false;
        if (!others->isNull())
            return replay(pairId, direction);
    }
    // With no prior state this is the first answer of the pair in this direction; otherwise it is
    // later than all that went into the schedule.
    return storeSchedule(pairId, direction, scheduler.next(prior, a.grade, utc(at)));
}

// The whole list is one transaction: if one answer cannot be stored, none of them is.
bool ProgressDatabase::write(const QList<RecordedAnswer>& answers) {
    return run(Access::Write, [&] {
        for (const RecordedAnswer& a : answers) {
            qint64 pair = 0;
            qint64 file = 0;
            if (!findPair(a.pair, true, pair) || !findFile(a.filePath, true, file))
                return false;
            // Stored with no origin, which marks the answer as this history's own and makes it
            // wait to be written to the shared logs. An untitled quiz's answer has NULL as its
            // file.
            QSqlQuery* insert = query(
                "INSERT INTO answers(answered_at, pair_id, direction, correct, redo,"
                " sitting, file_id, grade, slips, reply) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {a.answeredAt, pair, directionValue(a.direction), a.right ? 1 : 0,
                 a.redoPass ? 1 : 0, a.sitting, file ? QVariant(file) : QVariant(),
                 static_cast<int>(a.grade), static_cast<qint64>(a.slips.toInt()), a.reply});
            if (!insert)
                return false;
            // Read at once, since SQLite keeps the last inserted id per connection and the next
            // insert would change it.
            const qint64 id = insert->lastInsertId().toLongLong();
            // The answer's id is made partly from its row id, so it can only be set after the
            // insert. The texts are passed in the form findPair() stores, so that fillAnswerIds(),
            // which reads them from the pairs, works from the same input.
            if (!setAnswerId(id, a.sitting, a.answeredAt, directionValue(a.direction), a.redoPass,
                             fromBoxText(a.pair.question), fromBoxText(a.pair.answer)))
                return false;
            // For an own answer the row id is also its order, hence the same number twice.
            if (!a.redoPass && !grade(id, id, pair, a))
                return false;
        }
        return true;
    });
}

bool ProgressDatabase::schedules(const QList<QuizPair>& pairs, QList<PairSchedules>& out) {
    return run(Access::Read, [&] {
        // Sized before anything is read, so that out has one entry per pair in the same order, and
        // a pair without a schedule keeps the default entry.
        out = QList<PairSchedules>(pairs.size());
        if (!fillAsked(pairs))
            return false;
        QSqlQuery select(db);
        if (!select.exec(QStringLiteral("SELECT t.idx, s.direction, s.stability, s.difficulty,"
                                        " s.last_review, s.due FROM %1"
                                        " JOIN schedules s ON s.pair_id = p.id")
                             .arg(QLatin1String(AskedPairs)))) {
            fail(select.lastError());
            return false;
        }
        while (select.next()) {
            const StoredSchedule s{.stability = select.value(2).toDouble(),
                                   .difficulty = select.value(3).toDouble(),
                                   .lastReview = select.value(4).toLongLong(),
                                   .due = select.value(5).toLongLong()};
            PairSchedules& found = out[select.value(0).toLongLong()];
            (select.value(1).toInt() == 1 ? found.reverse : found.forward) = s;
        }
        return true;
    });
}

bool ProgressDatabase::pairDue(const QList<QuizPair>& pairs, QList<PairDue>& out) {
    return run(Access::Read, [&] {
        // One entry per pair again; dates that are not found keep their defaults.
        out = QList<PairDue>(pairs.size());
        if (!fillAsked(pairs))
            return false;
        QSqlQuery select(db);
        if (!select.exec(QString::fromUtf8(PairDueSchedules))) {
            fail(select.lastError());
            return false;
        }
        while (select.next()) {
            PairDue& found = out[select.value(0).toLongLong()];
            (select.value(1).toInt() == 1 ? found.reverseDue : found.forwardDue) =
                select.value(2).toLongLong();
        }
        if (!select.exec(QString::fromUtf8(PairDueFirstRight))) {
            fail(select.lastError());
            return false;
        }
        while (select.next()) {
            // This read gives a row for each stored pair, with NULL when it was never answered
            // right forward in a first pass, and that must not turn into the time 0.
            if (!select.value(1).isNull())
                out[select.value(0).toLongLong()].firstRightForward = select.value(1).toLongLong();
        }
        return true;
    });
}

bool ProgressDatabase::sittingScores(const QString& filePath, QList<SittingScore>& out) {
    return run(Access::Read, [&] {
        out.clear();
        qint64 file = 0;
        if (!findFile(filePath, false, file))
            return false;
        // A file with no stored answers is no error: the list is empty and the call succeeds. The
        // file is not added by asking for it.
        if (!file)
            return true;
        QSqlQuery* select = query(SittingScoresRead, {file});
        if (!select)
            return false;
        while (select->next())
            out.append(SittingScore{.sitting = select->value(0).toLongLong(),
                                    .startedAt = select->value(1).toLongLong(),
                                    .asked = select->value(2).toInt(),
                                    .right = select->value(3).toInt()});
        select->finish();
        return true;
    });
}

bool ProgressDatabase::mostMissed(const QString& filePath, int limit, QList<MissedPair>& out) {
    return run(Access::Read, [&] {
        out.clear();
        qint64 file = 0;
        if (!findFile(filePath, false, file))
            return false;
        if (!file)
            return true;
        QSqlQuery* select = query(MostMissedRead, {file, limit});
        if (!select)
            return false;
        while (select->next()) {
            MissedPair missed{.pair = {select->value(0).toString(), select->value(1).toString()},
                              .misses = select->value(2).toInt(),
                              .lastRight = {},
                              .slipped = {.accents = select->value(4).toInt(),
                                          .capitals = select->value(5).toInt(),
                                          .punctuation = select->value(6).toInt()}};
            // NULL means the pair was never answered right, so lastRight stays empty rather than
            // becoming the start of the epoch.
            if (!select->value(3).isNull())
                missed.lastRight = select->value(3).toLongLong();
            out.append(missed);
        }
        select->finish();
        return true;
    });
}

// Lists the steps SQLite would take for one of the reads, so that it can be seen whether an index
// is used. It works on the same constants as the real reads, so a change to those shows here.
bool ProgressDatabase::queryPlan(ProgressRead read, QStringList& out) {
    return run(Access::Read, [&] {
        out.clear();
        // These statements name temp.asked, and preparing them fails unless the table exists on
        // this connection.
        if (read == ProgressRead::PairDue &&
            !fillAsked({QuizPair{QStringLiteral("q"), QStringLiteral("a")}}))
            return false;
        QString sql;
        switch (read) {
        case ProgressRead::Grading:
            sql = QString::fromUtf8(GradingRead);
            break;
        case ProgressRead::Replay:
            sql = QString::fromUtf8(ReplayRead);
            break;
        case ProgressRead::PairDue:
            sql = QString::fromUtf8(PairDueSchedules) + QStringLiteral(";") +
                  QString::fromUtf8(PairDueFirstRight);
            break;
        case ProgressRead::SittingScores:
            sql = QString::fromUtf8(SittingScoresRead);
            break;
        case ProgressRead::MostMissed:
            sql = QString::fromUtf8(MostMissedRead);
            break;
        case ProgressRead::PendingAnswers:
            sql = QString::fromUtf8(PendingAnswersRead) + QStringLiteral(";") +
                  QString::fromUtf8(PendingCountRead);
            break;
        }
        for (const QString& one : sql.split(u';')) {
            QSqlQuery plan(db);
            // Each question mark is bound to 1. The values do not matter because the read itself
            // is not carried out.
            const int params = static_cast<int>(one.count(u'?'));
            if (!plan.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + one)) {
                fail(plan.lastError());
                return false;
            }
            for (int i = 0; i < params; ++i)
                plan.bindValue(i, 1);
            if (!exec(plan))
                return false;
            // The fourth column of the plan is the text of the step; those before it are numbers
            // for drawing the tree.
            while (plan.next())
                out.append(plan.value(3).toString());
        }
        return true;
    });
}

// Removes the file's answers and then puts right what was derived from them: schedules first, then
// pairs nobody uses, then the file's row. The order matters, since each step looks at what the one
// before left. A file that is not stored gives true.
bool ProgressDatabase::forgetFile(const QString& filePath) {
    const bool done = run(Access::Write, [&] {
        qint64 file = 0;
        if (!findFile(filePath, false, file))
            return false;
        if (!file)
            return true;
        // Every pair the file answered is made again, both ways, from the
        // answers that stay, an untitled quiz's and other files' alike; a
        // direction the file never asked comes out as it was.
        std::set<qint64> touched;
        // The read takes one value of correct at a time, so it runs for wrong and for right
        // answers; the set joins pairs found in both. This has to come before the answers are
        // removed, or there would be nothing left to find.
        for (const int correct : {0, 1}) {
            QSqlQuery* pairs = query(FilePairsRead, {file, correct, file, correct});
            if (!pairs)
                return false;
            while (pairs->next())
                touched.insert(pairs->value(0).toLongLong());
            pairs->finish();
        }
        // The file's first-pass answers, as its sittings count them, against
        // all the answers: near enough to choose how to remove them.
        const std::optional<QVariant> going = firstValue(
            "SELECT COALESCE(SUM(asked), 0) FROM sitting_scores WHERE file_id = ?", {file});
        const std::optional<QVariant> all =
            going ? firstValue("SELECT COUNT(*) FROM answers", {}) : std::nullopt;
        // Also empty when the count before it failed, so this one test covers both reads.
        if (!all)
            return false;
        // Kept as forgotten, so that a shared log read again never brings
        // them back, and written to this computer's logs for the others.
        if (!query("INSERT INTO forgotten(uid, mine) SELECT uid, 1 FROM answers"
                   " WHERE file_id = ? AND uid IS NOT NULL ON CONFLICT DO NOTHING",
                   {file}))
            return false;
        // Gone first, so that the triggers find nothing to count down.
        if (!query("DELETE FROM sitting_scores WHERE file_id = ?", {file}) ||
            !query("DELETE FROM missed_pairs WHERE file_id = ?", {file}))
            return false;
        // With 1000 answers of which 600 go, 400 stay and the table is copied; with 300 going, 700
        // stay and the rows are deleted. Both ways end with the same answers, so the estimate
        // affects just the time taken.
        const qint64 staying = all->toLongLong() - going->toLongLong();
        const bool removed =
            going->toLongLong() >= staying
                ? keepAnswersExcept(file)
                : query("DELETE FROM answers WHERE file_id = ?", {file}) != nullptr;
        if (!removed)
            return false;
        for (const qint64 pair : touched)
            if (!replay(pair, 0) || !replay(pair, 1))
                return false;
        // Done after the replays, which have dropped the schedules of pairs without answers.
        // Earlier, a leftover schedule would have kept such a pair in the table.
        for (const qint64 pair : touched) {
            if (!query("DELETE FROM pairs WHERE id = ?"
                       " AND NOT EXISTS (SELECT 1 FROM answers a WHERE a.pair_id = pairs.id)"
                       " AND NOT EXISTS (SELECT 1 FROM schedules s WHERE s.pair_id = pairs.id)",
                       {pair}))
                return false;
        }
        return query("DELETE FROM files WHERE id = ?", {file}) != nullptr;
    });
    // The remembered id may point to a row that is gone now, and a new answer from the same file
    // must get a new row.
    fileIds.clear();
    return done;
}

// When most of the answers go, deleting them one by one rewrites every page
// of the table and its four indexes, often several times over; copying what
// stays into a table of the same definition and dropping the old one writes
// the pages of what stays and frees the rest. The copy takes the old table's
// name, indexes and triggers, whoever made them, so that the database is
// what it was but for the answers.
bool ProgressDatabase::keepAnswersExcept(qint64 file) {
    QString table;
    QStringList dependents;
    {
        // In a block of its own, so that this query is gone before the table is dropped. The
        // condition on sql leaves out the indexes SQLite makes by itself for constraints, which
        // come back with the table. Order by rowid is the order of creation.
        QSqlQuery schema(db);
        if (!schema.exec(QStringLiteral("SELECT type, sql FROM sqlite_master WHERE"
                                        " tbl_name = 'answers' AND sql IS NOT NULL"
                                        " ORDER BY rowid"))) {
            fail(schema.lastError());
            return false;
        }
        while (schema.next()) {
            if (schema.value(0).toString() == QLatin1String("table"))
                table = schema.value(1).toString();
            else
                dependents.append(schema.value(1).toString());
        }
    }
    // From the first bracket on the definition holds no table name, so the same columns and
    // constraints can be given to answers_kept.
    const qsizetype columns = table.indexOf(u'(');
    if (columns < 0) {
        fail(Kind::Failed, QStringLiteral("the answers table has no columns: %1").arg(table));
        return false;
    }
    // The new table has no triggers yet, so copying the rows does not count them again in the
    // scores and misses. The row ids are copied too, as marks and orders refer to them.
    if (!exec(QStringLiteral("CREATE TABLE answers_kept") + table.mid(columns)) ||
        !query(KeptAnswersCopy, {file, file}))
        return false;
    // No statement of this connection may be reading the table it drops.
    for (auto& [sql, prepared] : statements)
        prepared.finish();
    // Dropping the table takes its indexes and triggers along. Their definitions name answers, so
    // they can be made again only after the rename.
    if (!exec(QStringLiteral("DROP TABLE answers")) ||
        !exec(QStringLiteral("ALTER TABLE answers_kept RENAME TO answers")))
        return false;
    for (const QString& sql : dependents)
        if (!exec(sql))
            return false;
    return true;
}

bool ProgressDatabase::replayAll() {
    return run(Access::Write, [&] { return replaySchedules(); });
}

// Makes the schedules anew from the answers, in the transaction the caller has open:
// upgradeSchema()'s own or the one of replayAll(). One pass over the sorted answers takes the
// place of a query per pair and direction.
bool ProgressDatabase::replaySchedules() {
    {
        QSqlQuery select(db);
        // Rows are read once from first to last, so Qt need not keep those already passed, which
        // matters for a whole table of answers.
        select.setForwardOnly(true);
        if (!select.exec(QStringLiteral("SELECT sitting, answered_at, id, grade, origin,"
                                        " origin_order, pair_id, direction FROM answers"
                                        " WHERE redo = 0 ORDER BY pair_id, direction"))) {
            fail(select.lastError());
            return false;
        }
        struct Folded {
            qint64 pair;
            int direction;
            MemoryState state;
        };
        // The results are gathered and stored after the read is over, so schedules is not written
        // while the select is still stepping. Answers are held for one pair and direction at a
        // time.
        QList<Folded> states;
        std::vector<GradingRow> rows;
        // No row has these values, so the first row starts a new group; the flush before it folds
        // nothing and adds nothing.
        qint64 pair = -1;
        int direction = -1;
        const auto flushRows = [&] {
            if (const std::optional<MemoryState> s = fold(scheduler, rows, ownHistory))
                states.append({pair, direction, *s});
            rows.clear();
        };
        while (select.next()) {
            const qint64 p = select.value(6).toLongLong();
            const int d = select.value(7).toInt();
            if (p != pair || d != direction) {
                flushRows();
                pair = p;
                direction = d;
            }
            rows.push_back(gradingRow(select));
        }
        // The last group has no following row to set it off.
        flushRows();
        select.finish();
        // Emptied altogether, so that schedules whose answers are gone do not remain.
        if (!exec(QStringLiteral("DELETE FROM schedules")))
            return false;
        for (const Folded& f : states)
            if (!storeSchedule(f.pair, f.direction, f.state))
                return false;
        return true;
    }
}

// --- The shared history ---------------------------------------------------

bool ProgressDatabase::loadHistory() {
    // A missing row and an empty id both end as an empty string and are refused below, because
    // answer ids and the order of replays would otherwise rest on nothing.
    const std::optional<QVariant> id = firstValue("SELECT id FROM history LIMIT 1", {});
    if (!id)
        return false;
    ownHistory = id->toString();
    if (ownHistory.isEmpty()) {
        fail(Kind::Failed, QStringLiteral("the history has no id"));
        return false;
    }
    return true;
}

// For this history's own answers only, as ownHistory goes into the id. Answers from elsewhere
// bring theirs along in the log.
bool ProgressDatabase::setAnswerId(qint64 id, qint64 sitting, qint64 at, int direction, bool redo,
                                   const QString& question, const QString& answer) {
    const QString uid = shared_log::answerId(
        ownHistory, sitting, at, direction ? QuizDirection::Reverse : QuizDirection::Forward, redo,
        id, question, answer);
    return query("UPDATE answers SET uid = ? WHERE id = ?", {uid, id}) != nullptr;
}

// The answers kept before ids were made get theirs as a new answer does.
bool ProgressDatabase::fillAnswerIds() {
    QSqlQuery select(db);
    select.setForwardOnly(true);
    if (!select.exec(QStringLiteral("SELECT a.id, a.sitting, a.answered_at, a.direction, a.redo,"
                                    " p.question, p.answer FROM answers a JOIN pairs p"
                                    " ON p.id = a.pair_id WHERE a.uid IS NULL"))) {
        fail(select.lastError());
        return false;
    }
    struct Missing {
        qint64 id, sitting, at;
        int direction;
        bool redo;
        QString question, answer;
    };
    // Collected first and updated afterwards, because each update takes a row out of the very set
    // the select is reading.
    std::vector<Missing> missing;
    while (select.next())
        missing.push_back({select.value(0).toLongLong(), select.value(1).toLongLong(),
                           select.value(2).toLongLong(), select.value(3).toInt(),
                           select.value(4).toInt() != 0, select.value(5).toString(),
                           select.value(6).toString()});
    select.finish();
    for (const Missing& m : missing)
        if (!setAnswerId(m.id, m.sitting, m.at, m.direction, m.redo, m.question, m.answer))
            return false;
    return true;
}

// Goes through run() even though it just copies a member: the member is filled when the database
// is opened, which may not have happened yet.
bool ProgressDatabase::historyId(QString& out) {
    return run(Access::Read, [&] {
        out = ownHistory;
        return true;
    });
}

bool ProgressDatabase::readState(const QString& logPath, shared_log::ReadState& out) {
    return run(Access::Read, [&] {
        // A log with no row here has not been read yet and leaves this default state.
        out = {};
        QSqlQuery* select =
            query("SELECT read_to, size, last_start, last_hash, newer FROM log_reads"
                  " WHERE path = ?",
                  {logPath});
        if (!select)
            return false;
        if (select->next())
            out = {.readTo = select->value(0).toLongLong(),
                   .size = select->value(1).toLongLong(),
                   .lastLineStart = select->value(2).toLongLong(),
                   .lastLineHash = select->value(3).toByteArray(),
                   .newerFormat = select->value(4).toInt() != 0};
        select->finish();
        return true;
    });
}

// Drops the reading positions of logs in the folder that are not in keep. Logs elsewhere keep
// theirs. If a dropped log turns up again it is read from the default state, and answers it brings
// a second time are recognised by their ids.
bool ProgressDatabase::forgetReads(const QStringList& keep, const QString& folder) {
    return run(Access::Write, [&] {
        QStringList gone;
        {
            QSqlQuery select(db);
            if (!select.exec(QStringLiteral("SELECT path FROM log_reads"))) {
                fail(select.lastError());
                return false;
            }
            while (select.next()) {
                const QString path = select.value(0).toString();
                if (path.startsWith(folder) && !keep.contains(path))
                    gone.append(path);
            }
        }
        for (const QString& path : gone)
            if (!query("DELETE FROM log_reads WHERE path = ?", {path}))
                return false;
        return true;
    });
}

// Adds one answer read from a log. True with added false means it was passed over, being stored
// already or forgotten, which lets a log be read twice without harm to the schedules.
bool ProgressDatabase::mergeAnswer(const shared_log::AnswerLine& a, const QString& sharedFolder,
                                   bool& added) {
    added = false;
    const std::optional<QVariant> known = firstValue(
        "SELECT 1 FROM answers WHERE uid = ? UNION ALL SELECT 1 FROM forgotten WHERE uid = ?"
        " LIMIT 1",
        {a.id, a.id});
    if (!known)
        return false;
    if (!known->isNull())
        return true;
    qint64 pair = 0;
    qint64 file = 0;
    // Many lines of a log name the same pairs, so ids found during a merge are kept to spare the
    // insert and select for each line.
    const auto known_pair = mergedPairs.constFind({a.question, a.answer});
    if (known_pair != mergedPairs.cend())
        pair = *known_pair;
    else if (findPair({a.question, a.answer}, true, pair))
        mergedPairs.insert({a.question, a.answer}, pair);
    else
        return false;
    // A quiz in the shared folder is the same file on every computer; one
    // known by its name alone may be any file, and is kept with none.
    if (a.quizKind == shared_log::AnswerLine::Quiz::Path && !sharedFolder.isEmpty() &&
        !findFile(QDir::cleanPath(sharedFolder + u'/' + a.quiz), true, file))
        return false;
    const int direction = directionValue(a.direction);
    // Sitting numbers are made separately on each computer and may coincide. Another history's
    // number is therefore mapped, or fold() would take two different sittings for one. An answer
    // of this history coming back from a log keeps its own.
    const qint64 sitting =
        a.history == ownHistory ? a.sitting : shared_log::foreignSitting(a.history, a.sitting);
    // The origin is set even when it is this history's own id. Such an answer came from a log, and
    // the reads of waiting answers, which ask for a NULL origin, then do not write it out again.
    lastInsert =
        query("INSERT INTO answers(answered_at, pair_id, direction, correct, redo, sitting,"
              " file_id, grade, slips, reply, uid, origin, origin_order)"
              " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, NULL, ?, ?, ?)",
              {a.at, pair, direction, a.right ? 1 : 0, a.redo ? 1 : 0, sitting,
               file ? QVariant(file) : QVariant(), static_cast<int>(a.grade),
               static_cast<qint64>(a.slips.toInt()), a.id, a.history, a.order});
    if (!lastInsert)
        return false;
    added = true;
    if (a.redo)
        return true;
    // Graded as this computer's own answers are: folded onto the schedule
    // when it is the latest, the pair replayed when it is not.
    RecordedAnswer graded;
    // These four are the fields grade() reads; the others stay at their defaults.
    graded.answeredAt = a.at;
    graded.direction = a.direction;
    graded.sitting = sitting;
    graded.grade = a.grade;
    return grade(lastInsert->lastInsertId().toLongLong(), a.order, pair, graded);
}

// The id is recorded first, even when no such answer is here, so that a log read later cannot
// bring it in. Replays and the removal of pairs are left to the caller, who does each once however
// many answers of a pair go.
bool ProgressDatabase::forgetAnswer(const QString& uid, bool mine,
                                    std::set<std::pair<qint64, int>>& touched,
                                    std::set<qint64>& pairs, bool& removed) {
    removed = false;
    if (!query("INSERT INTO forgotten(uid, mine) VALUES(?, ?) ON CONFLICT DO NOTHING",
               {uid, mine ? 1 : 0}))
        return false;
    QSqlQuery* select =
        query("SELECT id, pair_id, direction, redo FROM answers WHERE uid = ?", {uid});
    if (!select)
        return false;
    if (!select->next()) {
        select->finish();
        return true;
    }
    // The values are copied and the read is ended before the row it stands on is deleted.
    const qint64 id = select->value(0).toLongLong();
    const qint64 pair = select->value(1).toLongLong();
    const int direction = select->value(2).toInt();
    const bool redo = select->value(3).toInt() != 0;
    select->finish();
    if (!query("DELETE FROM answers WHERE id = ?", {id}))
        return false;
    removed = true;
    // Redo answers take no part in a schedule, so removing one needs no replay. The pair is noted
    // in either case, as this may have been its last answer.
    if (!redo)
        touched.insert({pair, direction});
    pairs.insert(pair);
    return true;
}

// Merges a log from the position from onwards and stores the position reached in the same
// transaction, so answers and position cannot come apart. more tells that maxBytes stopped it
// before the end. On failure count, reached and more are put back as if nothing had been read.
bool ProgressDatabase::merge(const QString& logPath, const shared_log::ReadState& from,
                             const LogReader& read, qint64 maxBytes, const QString& sharedFolder,
                             MergeCount& count, shared_log::ReadState& reached, bool& more) {
    mergedPairs.clear();
    const int replaysBefore = replays;
    const bool done = run(Access::Write, [&] {
        count = {};
        reached = from;
        more = false;
        std::set<std::pair<qint64, int>> touched;
        std::set<qint64> pairsLeft;
        bool cacheGrown = false;
        // Piece after piece, each let go once merged, in one transaction
        // up to maxBytes of the log.
        for (qint64 taken = 0;;) {
            shared_log::ReadResult piece = read(reached);
            // A log that cannot be read ends the loop but is no failure: the pieces merged before
            // it are kept and committed.
            if (!piece.readable)
                break;
            // A first merge writes pages of every index all over: kept in
            // memory until the commit rather than spilled to the journal.
            if (!cacheGrown && piece.lines.size() > 1000) {
                // A negative size is in KiB, so this is 64 MiB. It is a setting of the connection
                // and is made at most once per merge.
                if (!exec(QStringLiteral("PRAGMA cache_size = -65536")))
                    return false;
                cacheGrown = true;
            }
            for (const shared_log::Line& line : piece.lines) {
                if (const auto* a = std::get_if<shared_log::AnswerLine>(&line)) {
                    bool added = false;
                    if (!mergeAnswer(*a, sharedFolder, added))
                        return false;
                    // A bool counts as 0 or 1 here, so answers passed over are not counted.
                    count.added += added;
                } else if (const auto* f = std::get_if<shared_log::ForgetLine>(&line)) {
                    for (const QString& uid : f->ids) {
                        bool removed = false;
                        if (!forgetAnswer(uid, false, touched, pairsLeft, removed))
                            return false;
                        count.forgotten += removed;
                    }
                }
            }
            // The limit is looked at after a piece has been merged: with maxBytes 1000 and pieces
            // of 600 bytes two are taken, 1200 in all. At least one piece is merged, so repeated
            // calls get on even with a small limit.
            taken += piece.next.readTo - reached.readTo;
            reached = piece.next;
            more = piece.more;
            if (!more || taken >= maxBytes)
                break;
        }
        // Left until all lines are in, so a pair with many forgotten answers is replayed once per
        // direction, and from the answers that finally remain.
        for (const auto& [pair, direction] : touched)
            if (!replay(pair, direction))
                return false;
        // The difference also includes replays that grade() started for answers arriving late.
        count.replayed = replays - replaysBefore;
        for (const qint64 pair : pairsLeft)
            if (!query("DELETE FROM pairs WHERE id = ?"
                       " AND NOT EXISTS (SELECT 1 FROM answers a WHERE a.pair_id = pairs.id)"
                       " AND NOT EXISTS (SELECT 1 FROM schedules s WHERE s.pair_id = pairs.id)",
                       {pair}))
                return false;
        // Nothing new was read, so the stored row is right as it is and need not be written.
        if (reached == from)
            return true;
        return query("INSERT INTO log_reads(path, read_to, size, last_start, last_hash, newer)"
                     " VALUES(?, ?, ?, ?, ?, ?) ON CONFLICT(path) DO UPDATE SET"
                     " read_to = excluded.read_to, size = excluded.size,"
                     " last_start = excluded.last_start, last_hash = excluded.last_hash,"
                     " newer = excluded.newer",
                     {logPath, reached.readTo, reached.size, reached.lastLineStart,
                      reached.lastLineHash, reached.newerFormat ? 1 : 0}) != nullptr;
    });
    // The transaction was rolled back, so what the body had counted and reached no longer holds.
    if (!done) {
        count = {};
        reached = from;
        more = false;
    }
    return done;
}

// Turns a row of OWN_ANSWERS into a log line; the column numbers follow that list. folder must end
// in a slash, as folderPrefix() makes it.
shared_log::AnswerLine ProgressDatabase::ownAnswerLine(const QSqlQuery& row,
                                                       const QString& folder) const {
    shared_log::AnswerLine a;
    a.id = row.value(10).toString();
    a.at = row.value(1).toLongLong();
    a.question = row.value(2).toString();
    a.answer = row.value(3).toString();
    a.direction = row.value(4).toInt() ? QuizDirection::Reverse : QuizDirection::Forward;
    a.right = row.value(5).toInt() != 0;
    a.grade = static_cast<Grade>(std::clamp(row.value(6).toInt(), 1, 4));
    a.slips = Slips::fromInt(row.value(7).toInt());
    a.redo = row.value(8).toInt() != 0;
    a.sitting = row.value(9).toLongLong();
    a.history = ownHistory;
    // The row id is the order that other computers store as origin_order and sort by.
    a.order = row.value(0).toLongLong();
    const QString path = row.value(11).toString();
    // With the folder "/s/", a quiz at "/s/a/b.txt" is written as the path "a/b.txt", which
    // another computer can place in its own shared folder. One at "/q/b.txt" is written as the
    // name "b.txt" alone. An untitled quiz sets neither.
    if (!path.isEmpty() && path.startsWith(folder)) {
        a.quizKind = shared_log::AnswerLine::Quiz::Path;
        a.quiz = path.mid(folder.size());
    } else if (!path.isEmpty()) {
        a.quizKind = shared_log::AnswerLine::Quiz::Name;
        a.quiz = QFileInfo(path).fileName();
    }
    return a;
}

namespace {

// The shared folder as the start of the paths of the quizzes inside it.
QString folderPrefix(const QString& sharedFolder) {
    // Without the closing slash the folder "/share" would also match "/shared/b.txt".
    return sharedFolder.endsWith(u'/') ? sharedFolder : sharedFolder + u'/';
}

} // namespace

// The marks are the last answer id and the last forgotten number already written to this log. A
// log without a row has both at 0, so everything counts as waiting; found tells this apart from
// stored zeros.
bool ProgressDatabase::writeMarks(const QString& logPath, qint64& answersTo, qint64& forgetsTo,
                                  bool& found) {
    answersTo = 0;
    forgetsTo = 0;
    QSqlQuery* marks =
        query("SELECT answers_to, forgets_to FROM log_writes WHERE path = ?", {logPath});
    if (!marks)
        return false;
    found = marks->next();
    if (found) {
        answersTo = marks->value(0).toLongLong();
        forgetsTo = marks->value(1).toLongLong();
    }
    marks->finish();
    return true;
}

// Collects what the log still lacks and the marks it will have once that is written. Nothing is
// stored here: the marks take effect when they are given to markWritten(), so lines that were
// never written are offered again.
bool ProgressDatabase::pendingLines(const QString& logPath, const QString& sharedFolder, int limit,
                                    PendingLines& out) {
    return run(Access::Read, [&] {
        out = {};
        bool found = false;
        if (!writeMarks(logPath, out.answersTo, out.forgetsTo, found))
            return false;
        const QString folder = folderPrefix(sharedFolder);
        QSqlQuery* select = query(PendingAnswersRead, {out.answersTo, limit});
        if (!select)
            return false;
        while (select->next()) {
            const shared_log::AnswerLine a = ownAnswerLine(*select, folder);
            if (const std::optional<QByteArray> line = shared_log::encode(a))
                out.lines.append(*line);
            else
                ++out.tooLong;
            // Moves on past an answer that could not be encoded too, or it would come up first in
            // each later call. From a mark of 10, answers 11 and 13 take it to 13.
            out.answersTo = a.order;
        }
        select->finish();
        // limit holds for the answers only; all waiting forgotten ids are taken at once. mine
        // leaves out those that came from other logs.
        QSqlQuery* forgets = query(
            "SELECT n, uid FROM forgotten WHERE n > ? AND mine = 1 ORDER BY n", {out.forgetsTo});
        if (!forgets)
            return false;
        QStringList ids;
        while (forgets->next()) {
            out.forgetsTo = forgets->value(0).toLongLong();
            ids.append(forgets->value(1).toString());
        }
        forgets->finish();
        out.lines += shared_log::encodeForget(ids);
        return true;
    });
}

// A mark can only rise here, so a late call with older numbers does not undo a newer one. Going
// back is left to rewindWrites(), which updates the row directly.
bool ProgressDatabase::markWritten(const QString& logPath, qint64 answersTo, qint64 forgetsTo) {
    return run(Access::Write, [&] {
        return query("INSERT INTO log_writes(path, answers_to, forgets_to) VALUES(?, ?, ?)"
                     " ON CONFLICT(path) DO UPDATE SET answers_to = MAX(answers_to,"
                     " excluded.answers_to), forgets_to = MAX(forgets_to, excluded.forgets_to)",
                     {logPath, answersTo, forgetsTo}) != nullptr;
    });
}

// Counts answers alone, not forgotten ids. out is left as it was when the call fails.
bool ProgressDatabase::countPending(const QString& logPath, int& out) {
    return run(Access::Read, [&] {
        qint64 answersTo = 0;
        qint64 forgetsTo = 0;
        bool found = false;
        if (!writeMarks(logPath, answersTo, forgetsTo, found))
            return false;
        const std::optional<QVariant> count = firstValue(PendingCountRead, {answersTo});
        if (!count)
            return false;
        out = count->toInt();
        return true;
    });
}

// For a log that has lost lines it once held: sets the marks back to just before the first one
// missing, so that pendingLines() offers it again. The two sets say what the log holds now,
// answers by their order and forgotten ones by their id.
bool ProgressDatabase::rewindWrites(const QString& logPath, const QString& sharedFolder,
                                    const QSet<qint64>& answersHeld,
                                    const QSet<QString>& forgetsHeld, bool& rewound) {
    rewound = false;
    return run(Access::Write, [&] {
        qint64 answersTo = 0;
        qint64 forgetsTo = 0;
        bool found = false;
        if (!writeMarks(logPath, answersTo, forgetsTo, found))
            return false;
        // Nothing was ever marked as written to this log, so nothing can be missing from it.
        if (!found)
            return true;
        const QString folder = folderPrefix(sharedFolder);
        QSqlQuery* select = query(WrittenAnswersRead, {answersTo});
        if (!select)
            return false;
        while (select->next()) {
            const qint64 order = select->value(0).toLongLong();
            if (answersHeld.contains(order))
                continue;
            // With a mark of 20 and answer 15 missing, the mark becomes 14 and 15 to 20 are
            // written again; readers pass over those they have by their ids. An answer that cannot
            // be encoded was never in the log, so it is no reason to go back.
            if (shared_log::encode(ownAnswerLine(*select, folder))) {
                answersTo = order - 1;
                rewound = true;
                break;
            }
        }
        select->finish();
        QSqlQuery* forgets = query("SELECT n, uid FROM forgotten WHERE n <= ? AND mine = 1"
                                   " ORDER BY n",
                                   {forgetsTo});
        if (!forgets)
            return false;
        // The same for the forgotten ids, on their own mark. Rows come in rising order, so the
        // first one missing is the lowest and the search can stop there.
        while (forgets->next())
            if (!forgetsHeld.contains(forgets->value(1).toString())) {
                forgetsTo = forgets->value(0).toLongLong() - 1;
                rewound = true;
                break;
            }
        forgets->finish();
        if (!rewound)
            return true;
        // Both marks are written together; the one that had nothing missing keeps its value.
        return query("UPDATE log_writes SET answers_to = ?, forgets_to = ? WHERE path = ?",
                     {answersTo, forgetsTo, logPath}) != nullptr;
    });
}

} // namespace vocarium
