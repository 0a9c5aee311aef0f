#include "progress/SharedHistory.h"

#include "progress/ProgressDatabase.h"
#include "progress/SharedLog.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace vocarium {

namespace {

using Kind = SharingProblem::Kind;

// Lines written to the log in one go.
constexpr int WriteBatch = 5000;

Kind kindOfErrno(int error) {
    switch (error) {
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

} // namespace

SharedHistory::SharedHistory(Options options, Reporter reporter)
    : chosen(std::move(options)), reporter(std::move(reporter)) {}

QString SharedHistory::logPath() const {
    return chosen.folder + u'/' + QLatin1String(shared_log::FolderName) + u'/' +
           shared_log::logFileName(chosen.computerId);
}

void SharedHistory::report(Kind kind, const QString& path, int count, const QString& detail) {
    if (reporter)
        reporter(SharingProblem{.kind = kind, .path = path, .count = count, .detail = detail});
}

SharingReport SharedHistory::sync(ProgressDatabase& db, bool read) {
    SharingReport done;
    const QFileInfo chosenFolder(chosen.folder);
    if (chosen.folder.isEmpty() || !chosenFolder.isDir()) {
        done.waiting = true;
        done.watched.append(QFileInfo(chosen.folder).absolutePath());
        report(Kind::FolderMissing, chosen.folder);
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
        return done;
    }
    done.watched.append(logs);
    if (!write(db, folder, done))
        done.waiting = true;
    if (read)
        this->read(db, folder, done);
    return done;
}

bool SharedHistory::write(ProgressDatabase& db, const QString& folder, SharingReport& done) {
    const QString path = logPath();
    const QString key = QFileInfo(path).absoluteFilePath();
    for (;;) {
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
        // Done once a batch came back short of answers.
        if (pending.lines.size() < WriteBatch)
            return true;
    }
}

void SharedHistory::read(ProgressDatabase& db, const QString& folder, SharingReport& done) {
    const QString logs = chosen.folder + u'/' + QLatin1String(shared_log::FolderName);
    const QDir dir(logs);
    QStringList seen;
    const QStringList names = dir.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    int newer = 0;
    for (const QString& name : names) {
        if (!shared_log::isLogName(name))
            continue;
        const QString path = QFileInfo(dir.filePath(name)).absoluteFilePath();
        shared_log::ReadState state;
        if (!db.readState(path, state))
            return;
        shared_log::ReadResult result = shared_log::readLog(path, state);
        if (result.notAFile) {
            ++done.skippedFiles;
            report(Kind::NotAFile, path);
            continue;
        }
        if (!result.readable)
            continue;
        seen.append(path);
        done.watched.append(path);
        if (result.next.newerFormat) {
            ++newer;
            ++done.skippedFiles;
        }
        done.skippedLines += result.skipped;
        if (result.lines.isEmpty() && result.next == state)
            continue;
        ProgressDatabase::MergeCount count;
        if (!db.merge(path, result.next, result.lines, folder, count))
            return;
        done.added += count.added;
        done.forgotten += count.forgotten;
        done.replayed += count.replayed;
    }
    if (done.skippedLines > 0)
        report(Kind::LinesSkipped, logs, done.skippedLines);
    if (newer > 0)
        report(Kind::NewerFormat, logs, newer);
    // A log gone is read from its start if it comes back.
    db.forgetReads(seen, QFileInfo(logs).absoluteFilePath() + u'/');
}

} // namespace vocarium
