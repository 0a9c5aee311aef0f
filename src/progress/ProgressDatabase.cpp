/*
 * Keeps answers, schedules, pairs and file names in an SQLite database, and recovers when that
 * database is damaged. Each public read or write hands a body to run(), which opens the file if
 * need be, wraps the body in a transaction and reports what went wrong. Helpers return false after
 * noting the cause in the shared failure field, which run() reads to choose between giving up and
 * moving the file aside for a second try. Prepared statements and file ids are cached per
 * connection and dropped by close(). Opening checks the file's health first, then settles the
 * journal mode, then brings the schema up to date.
 */
#include "progress/ProgressDatabase.h"

#include "core/LineBreaks.h"
#include "progress/ProgressSchema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QVariant>

#include <atomic>

#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace vocarium {

namespace {

using Kind = ProgressProblem::Kind;

// SQLite's primary result codes; Qt hands them over as text.
enum SqliteCode {
    Perm = 3,
    Busy = 5,
    Locked = 6,
    ReadOnly = 8,
    Corrupt = 11,
    Full = 13,
    CantOpen = 14,
    Auth = 23,
    NotADatabase = 26,
};

Kind kindOf(const QSqlError& error) {
    bool number = false;
    // Extended codes carry the primary one in their low byte: 517 is 2 * 256 + 5, so it masks to
    // 5, Busy. Text that is no number leaves the flag false and counts as a general failure.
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

// WAL's index is shared memory, which a file system shared between machines
// cannot keep coherent: there the rollback journal is the only safe one.
bool onNetworkFileSystem(const QString& folder) {
    struct statfs info {};
    // A folder that cannot be queried counts as local; chooseJournal() still tries a write before
    // it settles on WAL.
    if (::statfs(QFile::encodeName(folder).constData(), &info) != 0)
        return false;
    // The field's type differs between architectures. As an unsigned value, a number with its top
    // bit set, such as 0xff534d42, compares equal where the field is a signed 32-bit one.
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0x6969:     // NFS
    case 0x517b:     // SMB
    case 0xff534d42: // CIFS
    case 0xfe534d42: // SMB2
    case 0x5346414f: // AFS
    case 0x73757245: // Coda
    case 0x01021997: // 9P
    case 0x00c36400: // Ceph
        return true;
    default:
        return false;
    }
}

// The files SQLite keeps beside a database and reads as its own.
const QStringList companions = {QStringLiteral("-wal"), QStringLiteral("-shm"),
                                QStringLiteral("-journal")};

// A name counts as taken even if just a companion is there, since SQLite would read a stray -wal
// or -journal as part of a database given that name.
bool anyExists(const QString& path) {
    if (QFileInfo::exists(path))
        return true;
    for (const QString& suffix : companions)
        if (QFileInfo::exists(path + suffix))
            return true;
    return false;
}

// Names every file of the database (the companions that exist) with the
// target's name too; all or none.
bool linkAll(const QString& path, const QString& target) {
    QStringList made;
    for (const QString& suffix : QStringList{QString()} + companions) {
        if (suffix.isEmpty() || QFileInfo::exists(path + suffix)) {
            // link() does not overwrite: it fails if the target name exists, and also where the
            // file system has no hard links. The names made so far are then removed, which leaves
            // the originals untouched for renameAll().
            if (::link(QFile::encodeName(path + suffix).constData(),
                       QFile::encodeName(target + suffix).constData()) != 0) {
                for (const QString& name : made)
                    QFile::remove(name);
                return false;
            }
            made.append(target + suffix);
        }
    }
    return true;
}

bool renameAll(const QString& path, const QString& target) {
    if (!QFile::rename(path, target))
        return false;
    for (const QString& suffix : companions)
        if (QFileInfo::exists(path + suffix) && !QFile::rename(path + suffix, target + suffix))
            return false;
    return true;
}

// Results are ignored because names may be gone already: SQLite can delete its companions when the
// connection closes.
void removeAll(const QString& path) {
    QFile::remove(path);
    for (const QString& suffix : companions)
        QFile::remove(path + suffix);
}

// Qt keeps connections in one table for the whole process and replaces an entry whose name is used
// again, so each object needs a name of its own.
QString nextConnectionName() {
    static std::atomic<int> count{0};
    return QStringLiteral("vocarium-progress-%1").arg(++count);
}

// These numbers are stored, and the queries below rely on them: schedules() reads 1 as reverse,
// firstRightForward() selects direction 0.
int directionValue(QuizDirection direction) {
    return direction == QuizDirection::Reverse ? 1 : 0;
}

} // namespace

// Device and inode together tell whether a path still leads to the same file, which the name alone
// cannot after a rename. A missing file gives the default identity.
ProgressDatabase::FileIdentity ProgressDatabase::fileIdentity(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {static_cast<quint64>(info.st_dev), static_cast<quint64>(info.st_ino)};
}

ProgressDatabase::ProgressDatabase(Options options, Reporter reporter)
    : options(std::move(options)), reporter(std::move(reporter)),
      connectionName(nextConnectionName()) {}

ProgressDatabase::~ProgressDatabase() {
    close();
}

// The body can run twice, the second time on a new database after a damaged one was moved aside.
// It must therefore start from scratch each time, which is why the reading methods clear their
// output inside the body. On failure the problem is reported once more here, with the path filled
// in.
bool ProgressDatabase::run(Access access, const std::function<bool()>& body) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        failure = {};
        bool ok = open();
        if (ok) {
            // IMMEDIATE takes the write lock at the start, so waiting for another copy happens
            // here and not at the first INSERT, after reads have already been made.
            ok = exec(access == Access::Write ? QStringLiteral("BEGIN IMMEDIATE")
                                              : QStringLiteral("BEGIN")) &&
                 body() && exec(QStringLiteral("COMMIT"));
            if (!ok) {
                const ProgressProblem cause = failure;
                // A body that returned early can leave a cached SELECT in the middle of its rows;
                // it is reset before the transaction is undone.
                for (auto& [sql, query] : statements)
                    query.finish();
                // Run without exec(), so that a ROLLBACK with nothing to undo, as when BEGIN
                // itself failed, leaves the failure field alone.
                QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
                failure = cause;
            }
        }
        if (ok)
            return true;
        // Just damage is worth a second attempt; a full disk, a lock or a missing right would meet
        // the same obstacle again.
        if (!damaged())
            break;
        // Only once: a new database that reads as damaged is some other fault.
        if (attempt > 0) {
            close();
            failure.kind = Kind::Failed;
            break;
        }
        if (!moveAside())
            break;
    }
    failure.databasePath = options.path;
    reporter(failure);
    return false;
}

bool ProgressDatabase::open() {
    if (isOpen)
        return true;
    const QString folder = QFileInfo(options.path).absolutePath();
    if (!QDir().mkpath(folder)) {
        fail(Kind::NoWriteRight, QStringLiteral("cannot make the folder %1").arg(folder));
        return false;
    }
    // The order matters. The health check comes before anything that writes. chooseJournal() may
    // replace the connection, and foreign_keys belongs to a connection, so it is set afterwards;
    // it must also come before upgradeSchema(), because SQLite ignores it inside a transaction.
    isOpen = openConnection() && checkHealth() && chooseJournal() &&
             exec(QStringLiteral("PRAGMA foreign_keys = ON")) && upgradeSchema();
    // A damaged file stays open until it has been moved aside.
    if (!isOpen && !damaged())
        close();
    return isOpen;
}

bool ProgressDatabase::openConnection() {
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(options.path);
    if (!db.open()) {
        fail(db.lastError());
        return false;
    }
    // Taken after the open, which creates the file if there was none. moveAside() compares it with
    // what the path leads to later.
    openedFile = fileIdentity(options.path);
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
    while (query.next())
        findings.append(query.value(0).toString());
    // A sound file gives the single row "ok", a damaged one a row for each finding. A file that is
    // no database at all may fail in the query itself and is then classed by kindOf().
    if (findings != QStringList{QStringLiteral("ok")}) {
        fail(Kind::Damaged, findings.join(u' '));
        return false;
    }
    return true;
}

bool ProgressDatabase::chooseJournal() {
    bool wal = false;
    if (!onNetworkFileSystem(QFileInfo(options.path).absolutePath())) {
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !query.next()) {
            fail(query.lastError());
            return false;
        }
        // SQLite does not treat a refused mode as an error: it returns the mode that is in force,
        // so the text has to be compared.
        if (query.value(0).toString() == QLatin1String("wal")) {
            query.finish();
            // Without its shared-memory index WAL opens read-only, which only
            // a write tells.
            if (exec(QStringLiteral("BEGIN IMMEDIATE"))) {
                // The trial transaction changed nothing; it is undone at once to give the write
                // lock back.
                wal = exec(QStringLiteral("ROLLBACK"));
                if (!wal)
                    return false;
            } else if (failure.kind == Kind::Timeout || damaged()) {
                // A lock or damage says nothing about whether WAL works here, so opening fails
                // instead of switching the journal. Other errors fall through to the rollback
                // journal.
                return false;
            }
        }
    }
    if (wal)
        return exec(QStringLiteral("PRAGMA synchronous = FULL"));
    // A connection that met WAL without its index stays read-only, so a new
    // one leaves WAL before it reads anything, with the file to itself.
    failure = {};
    close();
    // With exclusive locking set before the first access, SQLite keeps the WAL index in its own
    // memory, so a file left in WAL mode can be read without shared memory.
    if (!openConnection() || !exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")))
        return false;
    QSqlQuery query(db);
    const bool changed = query.exec(QStringLiteral("PRAGMA journal_mode = DELETE")) &&
                         query.next() && query.value(0).toString() == QLatin1String("delete");
    if (!changed)
        query.lastError().isValid() ? fail(query.lastError())
                                    : fail(Kind::Failed, QStringLiteral("no journal mode works"));
    query.finish();
    // The return to NORMAL is made even if the mode did not change. SQLite gives up the exclusive
    // lock at the next access to the file, which upgradeSchema() makes.
    return exec(QStringLiteral("PRAGMA locking_mode = NORMAL")) && changed &&
           exec(QStringLiteral("PRAGMA synchronous = FULL"));
}

// The version is read under the write lock. If two copies start together, the second waits, then
// finds the schema already made and does nothing. Creation and upgrades share one transaction, so
// a failed step leaves the file at its old version. Nothing here sets user_version, so the SQL
// lists have to do it.
bool ProgressDatabase::upgradeSchema() {
    if (!exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    QSqlQuery query(db);
    bool ok = query.exec(QStringLiteral("PRAGMA user_version")) && query.next();
    if (!ok)
        fail(query.lastError());
    int version = ok ? query.value(0).toInt() : 0;
    // Released here, so that no read is still open when the schema changes and the transaction
    // commits.
    query.finish();
    if (ok && version > progress_schema::CurrentVersion) {
        fail(Kind::TooNew, QStringLiteral("schema version %1, newer than %2")
                               .arg(version)
                               .arg(progress_schema::CurrentVersion));
        ok = false;
    }
    // SQLite gives 0 for a file where no version was ever set. The tables are then made in their
    // current form, and raising version skips the upgrade loop.
    if (ok && version == 0) {
        for (const QString& sql : progress_schema::create())
            ok = ok && exec(sql);
        version = progress_schema::CurrentVersion;
    }
    // Each round goes up one version: if the current one is 3, a file at 1 runs upgrade(1), then
    // upgrade(2). An empty list stops the loop as an error instead of passing for a finished step.
    for (; ok && version < progress_schema::CurrentVersion; ++version) {
        const QStringList steps = progress_schema::upgrade(version);
        if (steps.isEmpty()) {
            fail(Kind::Failed, QStringLiteral("no upgrade from schema version %1").arg(version));
            ok = false;
        }
        for (const QString& sql : steps)
            ok = ok && exec(sql);
    }
    ok = ok && exec(QStringLiteral("COMMIT"));
    if (!ok) {
        const ProgressProblem cause = failure;
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        failure = cause;
    }
    return ok;
}

// Returning true means that run() may try again, either because the damaged file now has another
// name or because the path already leads to a different file. On false, failure holds the reason
// the move was not possible, in place of the damage.
bool ProgressDatabase::moveAside() {
    const QString path = options.path;
    const ProgressProblem found = failure;
    // Copies of the program that find the same damage take turns here. The lock is released when
    // the method returns.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(options.busyTimeoutMs)) {
        close();
        // LockFailedError means that somebody else holds the lock; other errors mean that the lock
        // file could not be made.
        fail(lock.error() == QLockFile::LockFailedError ? Kind::Timeout : Kind::NoWriteRight,
             QStringLiteral("cannot lock %1.lock").arg(path));
        return false;
    }
    // Another copy of the program may have put a new one there meanwhile.
    if (fileIdentity(path) != openedFile) {
        close();
        return true;
    }
    const QString stem = path + QStringLiteral(".damaged-") +
                         options.clock().toString(QStringLiteral("yyyyMMdd-HHmm"));
    QString target = stem;
    // A second file damaged in the same minute gets "-2" after its time, the next "-3".
    for (int n = 2; anyExists(target); ++n)
        target = stem + QStringLiteral("-%1").arg(n);
    // SQLite tidies its -wal and -shm away as it closes the file, so they get
    // their new names first. Links keep the old ones until then, where the
    // file system allows them, so that no other copy meets a missing file.
    const bool linked = linkAll(path, target);
    if (!linked && !renameAll(path, target)) {
        close();
        fail(Kind::NoWriteRight, QStringLiteral("cannot move %1 to %2").arg(path, target));
        return false;
    }
    // Closing comes before removeAll(): SQLite may tidy the companions away under the old names,
    // while their links under the target keep the content. After renameAll() there are no old
    // names left to remove.
    close();
    if (linked)
        removeAll(path);
    // The user hears of the move here, since run() reports nothing if its second attempt succeeds.
    reporter(ProgressProblem{
        .kind = Kind::Damaged, .databasePath = path, .movedTo = target, .detail = found.detail});
    failure = {};
    return true;
}

// Queries and the db handle have to go before removeDatabase(), which Qt requires to be called
// with nothing still using the connection. File ids belong to the database being closed and go
// too, while canonicalPaths depends on no database and stays. A second call finds db invalid and
// does nothing more.
void ProgressDatabase::close() {
    statements.clear();
    fileIds.clear();
    isOpen = false;
    if (db.isValid()) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
    }
}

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

// Each SQL text is prepared once per connection and then reused. One that cannot be prepared is
// taken out again, so a later call starts afresh; a null result means that failure is already set.
QSqlQuery* ProgressDatabase::statement(const char* sql) {
    auto found = statements.find(sql);
    if (found == statements.end()) {
        found = statements.emplace(sql, QSqlQuery(db)).first;
        if (!found->second.prepare(QString::fromUtf8(sql))) {
            fail(found->second.lastError());
            statements.erase(found);
            return nullptr;
        }
    }
    return &found->second;
}

// The result is the shared cached query, so running the same SQL again discards its rows. Callers
// read what they need first and then call finish().
QSqlQuery* ProgressDatabase::query(const char* sql, std::initializer_list<QVariant> values) {
    QSqlQuery* prepared = statement(sql);
    if (!prepared)
        return nullptr;
    int position = 0;
    for (const QVariant& value : values)
        prepared->bindValue(position++, value);
    return exec(*prepared) ? prepared : nullptr;
}

// Three outcomes: nullopt for a failed query, a null QVariant for no row or an SQL NULL, otherwise
// the value. Callers must test the first before they look at the second.
std::optional<QVariant> ProgressDatabase::firstValue(const char* sql,
                                                     std::initializer_list<QVariant> values) {
    QSqlQuery* select = query(sql, values);
    if (!select)
        return std::nullopt;
    QVariant value;
    if (select->next())
        value = select->value(0);
    select->finish();
    return value;
}

void ProgressDatabase::fail(const QSqlError& error) {
    fail(kindOf(error), error.text());
}

void ProgressDatabase::fail(Kind kind, const QString& detail) {
    failure.kind = kind;
    failure.detail = detail;
}

// False means that a query failed. A pair that is not stored is a success with id 0, which callers
// take as "none".
bool ProgressDatabase::findPair(const QuizPair& pair, bool create, qint64& id) {
    // The same pair whichever way the file broke its lines.
    const QString question = fromBoxText(pair.question);
    const QString answer = fromBoxText(pair.answer);
    id = 0;
    // The INSERT passes over a pair that is already there, so the SELECT after it finds the id in
    // both cases.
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

bool ProgressDatabase::findFile(const QString& path, bool create, qint64& id) {
    id = 0;
    // An untitled quiz has no row in files. Its id stays 0, which write() stores as NULL.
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
    // An id of 0 is not cached, so a file that is unknown now is still found once an answer has
    // added it.
    if (id)
        fileIds.insert(key, id);
    return true;
}

// The callback also runs for pairs that are not stored, with id 0. That keeps the output lists in
// step with the input, so result 3 belongs to pair 3.
bool ProgressDatabase::eachStoredPair(const QList<QuizPair>& pairs,
                                      const std::function<bool(qint64)>& each) {
    for (const QuizPair& pair : pairs) {
        qint64 id = 0;
        if (!findPair(pair, false, id) || !each(id))
            return false;
    }
    return true;
}

// Links and ".." lead to one key, so a file reached by two paths shares its history. The first
// result for a path is kept, so a file deleted during the run goes on under the same key.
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

// The whole list is one transaction: if one answer fails, none of them is stored.
bool ProgressDatabase::write(const QList<PendingAnswer>& answers) {
    return run(Access::Write, [&] {
        for (const PendingAnswer& pending : answers) {
            const RecordedAnswer& a = pending.answer;
            qint64 pair = 0;
            qint64 file = 0;
            if (!findPair(a.pair, true, pair) || !findFile(a.filePath, true, file))
                return false;
            if (!query("INSERT INTO answers(answered_at, pair_id, direction, correct, redo,"
                       " sitting, file_id) VALUES(?, ?, ?, ?, ?, ?, ?)",
                       {a.answeredAt, pair, directionValue(a.direction), a.right ? 1 : 0,
                        a.redoPass ? 1 : 0, a.sitting, file ? QVariant(file) : QVariant()}))
                return false;
            // An answer without a schedule, such as a redo, is recorded and leaves the pair's
            // stored schedule alone.
            if (!pending.schedule)
                continue;
            const StoredSchedule& s = *pending.schedule;
            // There is one row for each pair and direction. A second schedule for the same one in
            // this list overwrites the first, so answers must come in the order they were given.
            if (!query("INSERT INTO schedules(pair_id, direction, stability, difficulty,"
                       " last_review, due) VALUES(?, ?, ?, ?, ?, ?) ON CONFLICT(pair_id, direction)"
                       " DO UPDATE SET stability = excluded.stability,"
                       " difficulty = excluded.difficulty, last_review = excluded.last_review,"
                       " due = excluded.due",
                       {pair, directionValue(a.direction), s.stability, s.difficulty, s.lastReview,
                        s.due}))
                return false;
        }
        return true;
    });
}

bool ProgressDatabase::schedules(const QList<QuizPair>& pairs, QList<PairSchedules>& out) {
    return run(Access::Read, [&] {
        out.clear();
        out.reserve(pairs.size());
        return eachStoredPair(pairs, [&](qint64 id) {
            PairSchedules found;
            if (id) {
                QSqlQuery* select = query("SELECT direction, stability, difficulty, last_review,"
                                          " due FROM schedules WHERE pair_id = ?",
                                          {id});
                if (!select)
                    return false;
                while (select->next()) {
                    const StoredSchedule s{.stability = select->value(1).toDouble(),
                                           .difficulty = select->value(2).toDouble(),
                                           .lastReview = select->value(3).toLongLong(),
                                           .due = select->value(4).toLongLong()};
                    (select->value(0).toInt() == 1 ? found.reverse : found.forward) = s;
                }
                select->finish();
            }
            out.append(found);
            return true;
        });
    });
}

bool ProgressDatabase::firstRightForward(const QList<QuizPair>& pairs,
                                         QList<std::optional<qint64>>& out) {
    return run(Access::Read, [&] {
        out.clear();
        out.reserve(pairs.size());
        return eachStoredPair(pairs, [&](qint64 id) {
            std::optional<qint64> found;
            if (id) {
                const std::optional<QVariant> first =
                    firstValue("SELECT MIN(answered_at) FROM answers"
                               " WHERE pair_id = ? AND correct = 1 AND direction = 0",
                               {id});
                if (!first)
                    return false;
                // MIN over no rows still gives one row, holding NULL: the pair was never answered
                // right forwards, and its entry stays unset.
                if (!first->isNull())
                    found = first->toLongLong();
            }
            out.append(found);
            return true;
        });
    });
}

bool ProgressDatabase::sittingScores(const QString& filePath, QList<SittingScore>& out) {
    return run(Access::Read, [&] {
        out.clear();
        qint64 file = 0;
        if (!findFile(filePath, false, file))
            return false;
        // An unknown or untitled file is no error: the list is just empty.
        if (!file)
            return true;
        // Redo answers are left out, and correct is 0 or 1, so its sum counts the right ones: 1,
        // 0, 1 gives asked 3, right 2.
        QSqlQuery* select =
            query("SELECT sitting, MIN(answered_at) AS started, COUNT(*), SUM(correct) FROM answers"
                  " WHERE file_id = ? AND redo = 0 GROUP BY sitting ORDER BY started, sitting",
                  {file});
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

// Misses are counted within this file, redo passes included, whereas the last right answer is
// looked up across all files. The inner query applies the limit before the pairs are joined, and
// the outer one sorts again because a join does not promise to keep the order.
bool ProgressDatabase::mostMissed(const QString& filePath, int limit, QList<MissedPair>& out) {
    return run(Access::Read, [&] {
        out.clear();
        qint64 file = 0;
        if (!findFile(filePath, false, file))
            return false;
        if (!file)
            return true;
        // Ties go to the pair missed last.
        QSqlQuery* select =
            query("SELECT p.question, p.answer, m.misses,"
                  " (SELECT MAX(r.answered_at) FROM answers r WHERE r.pair_id = m.pair_id"
                  " AND r.correct = 1)"
                  " FROM (SELECT pair_id, COUNT(*) AS misses, MAX(answered_at) AS last_miss"
                  " FROM answers WHERE file_id = ? AND correct = 0 GROUP BY pair_id"
                  " ORDER BY misses DESC, last_miss DESC, pair_id LIMIT ?) m"
                  " JOIN pairs p ON p.id = m.pair_id"
                  " ORDER BY m.misses DESC, m.last_miss DESC, m.pair_id",
                  {file, limit});
        if (!select)
            return false;
        while (select->next()) {
            MissedPair missed{.pair = {select->value(0).toString(), select->value(1).toString()},
                              .misses = select->value(2).toInt(),
                              .lastRight = {}};
            if (!select->value(3).isNull())
                missed.lastRight = select->value(3).toLongLong();
            out.append(missed);
        }
        select->finish();
        return true;
    });
}

// A pair also answered elsewhere keeps its row and its schedule; one known from this file alone
// loses both. The pairs are noted in a temporary table first, because deleting the answers removes
// the link to them. Schedules go before pairs, as a pair is deleted only when no schedule refers
// to it.
bool ProgressDatabase::forgetFile(const QString& filePath) {
    const bool done = run(Access::Write, [&] {
        qint64 file = 0;
        if (!findFile(filePath, false, file))
            return false;
        if (!file)
            return true;
        // An untitled quiz's answers count as another file's: the pair's
        // schedule learnt from them too.
        const char* const steps[] = {
            "CREATE TEMP TABLE IF NOT EXISTS forgotten(pair_id INTEGER PRIMARY KEY)",
            "DELETE FROM temp.forgotten",
            "INSERT INTO temp.forgotten SELECT DISTINCT pair_id FROM answers WHERE file_id = :file",
            "DELETE FROM answers WHERE file_id = :file",
            "DELETE FROM schedules WHERE pair_id IN (SELECT pair_id FROM temp.forgotten)"
            " AND NOT EXISTS (SELECT 1 FROM answers a WHERE a.pair_id = schedules.pair_id)",
            "DELETE FROM pairs WHERE id IN (SELECT pair_id FROM temp.forgotten)"
            " AND NOT EXISTS (SELECT 1 FROM answers a WHERE a.pair_id = pairs.id)"
            " AND NOT EXISTS (SELECT 1 FROM schedules s WHERE s.pair_id = pairs.id)",
            "DELETE FROM files WHERE id = :file",
            "DELETE FROM temp.forgotten",
        };
        for (const char* sql : steps) {
            // Prepared one at a time, since a statement that names temp.forgotten cannot be
            // prepared until the first step has made the table.
            QSqlQuery query(db);
            query.prepare(QString::fromUtf8(sql));
            // Qt refuses to run a statement with more values bound than it has placeholders, so
            // the steps without :file get none.
            if (QString::fromUtf8(sql).contains(QLatin1String(":file")))
                query.bindValue(QStringLiteral(":file"), file);
            if (!exec(query))
                return false;
        }
        return true;
    });
    // The forgotten file's id must not be used again: a later answer from that file has to insert
    // a new row.
    fileIds.clear();
    return done;
}

} // namespace vocarium
