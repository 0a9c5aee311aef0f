#include "progress/SharedHistory.h"

#include "progress/ProgressDatabase.h"
#include "progress/SharedLog.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <map>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vocarium {

namespace {

using Kind = SharingProblem::Kind;

// Lines written to the log in one go.
constexpr int WriteBatch = 5000;
// How much of a log one transaction merges, at most: a first merge of a long
// log commits now and then, and pieces of it are read in between.
constexpr qint64 MergeBytes = 64 * 1024 * 1024;

Kind kindOfErrno(int error) {
    switch (error) {
    case shared_log::NotARegularFile:
    case EISDIR:
        return Kind::NotAFile;
    case ENOSPC:
    case EDQUOT:
        return Kind::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return Kind::NoWriteRight;
    default:
        return Kind::WriteFailed;
    }
}

// How long a look asked for waits for another copy of the program to finish
// with the shared folder before it leaves this look for the next.
constexpr int LockWaitMs = 10000;

// An exclusive lock on a file of this computer's, held while it lives:
// taken at once, or when another copy lets go within waitMs, or not at all.
class TurnLock {
public:
    TurnLock(const QString& path, int waitMs) {
        if (path.isEmpty()) {
            held = true;
            return;
        }
        fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) {
            // No lock to be had (a read-only data folder): go on without.
            held = true;
            return;
        }
        const QDeadlineTimer deadline(waitMs);
        for (;;) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) {
                // Taken, or no locks here: either way, on.
                held = true;
                return;
            }
            if (deadline.hasExpired())
                return;
            QThread::msleep(20);
        }
    }
    ~TurnLock() {
        if (fd >= 0)
            ::close(fd); // lets go of the lock
    }
    TurnLock(const TurnLock&) = delete;
    TurnLock& operator=(const TurnLock&) = delete;

    bool held = false;

private:
    int fd = -1;
};

} // namespace

SharedHistory::SharedHistory(Options options, Reporter reporter, StatusReporter status)
    : chosen(std::move(options)), reporter(std::move(reporter)), statusReporter(std::move(status)) {
}

void SharedHistory::tell(SharingStatus::State state, int written, int total) {
    const SharingStatus status{
        .state = state, .folder = chosen.folder, .written = written, .total = total};
    if (!statusReporter || told == status)
        return;
    told = status;
    statusReporter(status);
}

QString SharedHistory::logPath() const {
    return chosen.folder + u'/' + QLatin1String(shared_log::FolderName) + u'/' +
           shared_log::logFileName(chosen.computerId);
}

void SharedHistory::report(Kind kind, const QString& path, int count, const QString& detail) {
    if (reporter)
        reporter(SharingProblem{.kind = kind, .path = path, .count = count, .detail = detail});
}

SharingReport SharedHistory::sync(ProgressDatabase& db, bool read, bool waitForTurn) {
    SharingReport done;
    const QFileInfo chosenFolder(chosen.folder);
    if (chosen.folder.isEmpty() || !chosenFolder.isDir()) {
        done.waiting = true;
        done.watched.append(QFileInfo(chosen.folder).absolutePath());
        report(Kind::FolderMissing, chosen.folder);
        tell(SharingStatus::State::Waiting);
        return done;
    }
    const TurnLock turn(chosen.lockPath, waitForTurn ? LockWaitMs : 0);
    if (!turn.held) {
        // Another copy of the program is at it, with the same database: it
        // writes what waits, and this one looks again later.
        done.waiting = true;
        done.busy = true;
        return done;
    }
    done.folderThere = true;
    // The quizzes in the shared folder are named relative to it as the
    // history keeps their paths: canonical.
    const QString folder = chosenFolder.canonicalFilePath();
    const QString logs = chosen.folder + u'/' + QLatin1String(shared_log::FolderName);
    done.watched.append(chosen.folder);
    if (!QFileInfo(logs).isDir() &&
        !QDir(chosen.folder).mkdir(QLatin1String(shared_log::FolderName))) {
        done.waiting = true;
        report(Kind::NoWriteRight, logs, 0, QStringLiteral("cannot make the folder"));
        tell(SharingStatus::State::Waiting);
        return done;
    }
    done.watched.append(logs);
    bool written = write(db, folder, done);
    // This computer's log put back by an older copy: what it lacks is
    // written again, so that a computer that comes later finds it.
    if (read && !this->read(db, folder, done) && written)
        written = write(db, folder, done);
    if (!written)
        done.waiting = true;
    tell(written ? SharingStatus::State::UpToDate : SharingStatus::State::Waiting);
    return done;
}

bool SharedHistory::write(ProgressDatabase& db, const QString& folder, SharingReport& done) {
    const QString path = logPath();
    const QString key = QFileInfo(path).absoluteFilePath();
    int total = 0;
    if (!db.countPending(key, total))
        return false;
    int sent = 0;
    for (;;) {
        if (total > 0)
            tell(SharingStatus::State::Writing, std::min(sent, total), total);
        ProgressDatabase::PendingLines pending;
        if (!db.pendingLines(key, folder, WriteBatch, pending))
            return false;
        if (pending.tooLong > 0)
            report(Kind::LineTooLong, path, pending.tooLong);
        if (!pending.lines.isEmpty()) {
            if (const int error = shared_log::appendLines(path, chosen.computerId, pending.lines)) {
                report(kindOfErrno(error), path, 0, QString::fromLocal8Bit(::strerror(error)));
                return false;
            }
            done.written += static_cast<int>(pending.lines.size());
        }
        if (!db.markWritten(key, pending.answersTo, pending.forgetsTo))
            return false;
        sent += static_cast<int>(pending.lines.size()) + pending.tooLong;
        // Done once a batch came back short of answers.
        if (pending.lines.size() < WriteBatch)
            return true;
    }
}

bool SharedHistory::read(ProgressDatabase& db, const QString& folder, SharingReport& done) {
    const QString logs = chosen.folder + u'/' + QLatin1String(shared_log::FolderName);
    const QString own = QFileInfo(logPath()).absoluteFilePath();
    const QDir dir(logs);
    QStringList seen;
    const QStringList names = dir.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    int newer = 0;
    bool ownWhole = true;
    for (const QString& name : names) {
        if (!shared_log::isLogName(name))
            continue;
        const QString path = QFileInfo(dir.filePath(name)).absoluteFilePath();
        shared_log::ReadState state;
        if (!db.readState(path, state))
            return ownWhole;
        // Of this computer's own log read from its start: what it holds.
        const bool mine = path == own;
        bool fromStart = state.readTo == 0;
        QString history;
        QSet<qint64> answersHeld;
        QSet<QString> forgetsHeld;
        // Faulty lines by where each piece begins: a piece read twice (the
        // transaction run again) counts once.
        std::map<qint64, int> skippedBy;
        const auto take = [&](const shared_log::ReadResult& piece, qint64 begun) {
            skippedBy[begun] = piece.skipped;
            if (!(mine && fromStart))
                return;
            for (const shared_log::Line& line : piece.lines) {
                if (const auto* a = std::get_if<shared_log::AnswerLine>(&line)) {
                    if (a->history == history)
                        answersHeld.insert(a->order);
                } else if (const auto* f = std::get_if<shared_log::ForgetLine>(&line)) {
                    for (const QString& id : f->ids)
                        forgetsHeld.insert(id);
                }
            }
        };
        // The first piece is read before any transaction, so that a log with
        // nothing new costs no write.
        const shared_log::ReadResult first = shared_log::readLog(path, state);
        if (first.notAFile) {
            ++done.skippedFiles;
            report(Kind::NotAFile, path);
            continue;
        }
        if (!first.readable)
            continue;
        seen.append(path);
        done.watched.append(path);
        fromStart = fromStart || first.fromStart;
        if (first.next.newerFormat) {
            ++newer;
            ++done.skippedFiles;
        }
        if (mine && fromStart && !db.historyId(history))
            return ownWhole;
        const shared_log::ReadState start = first.fromStart ? shared_log::ReadState{} : state;
        take(first, start.readTo);
        if (!first.lines.isEmpty() || !(first.next == state)) {
            const ProgressDatabase::LogReader read = [&](const shared_log::ReadState& at) {
                if (at == start)
                    return first;
                shared_log::ReadResult piece = shared_log::readLog(path, at);
                take(piece, at.readTo);
                return piece;
            };
            shared_log::ReadState from = start;
            for (bool more = true; more;) {
                ProgressDatabase::MergeCount count;
                shared_log::ReadState reached;
                if (!db.merge(path, from, read, MergeBytes, folder, count, reached, more))
                    return ownWhole;
                done.added += count.added;
                done.forgotten += count.forgotten;
                done.replayed += count.replayed;
                if (reached == from)
                    break;
                from = reached;
            }
            state = from;
        }
        for (const auto& [end, skipped] : skippedBy)
            done.skippedLines += skipped;
        if (mine && fromStart && !state.newerFormat) {
            bool rewound = false;
            if (!db.rewindWrites(own, folder, answersHeld, forgetsHeld, rewound))
                return ownWhole;
            ownWhole = !rewound;
        }
    }
    if (done.skippedLines > 0)
        report(Kind::LinesSkipped, logs, done.skippedLines);
    if (newer > 0)
        report(Kind::NewerFormat, logs, newer);
    // A log gone is read from its start if it comes back.
    db.forgetReads(seen, QFileInfo(logs).absoluteFilePath() + u'/');
    return ownWhole;
}

} // namespace vocarium
