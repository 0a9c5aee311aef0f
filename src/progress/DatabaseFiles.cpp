/*
 * Treats a SQLite database and the files beside it as one set, each found by adding a suffix to
 * the same path. A caller can get a free name from damagedCopyName, then give the set that name by
 * links or by renaming. Success is reported by the return values alone. Nothing is locked here,
 * and no state is kept between calls.
 */
#include "progress/DatabaseFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/vfs.h>
#include <unistd.h>

namespace vocarium {

bool onNetworkFileSystem(const QString& folder) {
    struct statfs info {};
    // A folder that cannot be examined, such as one that does not exist, counts as local.
    if (::statfs(QFile::encodeName(folder).constData(), &info) != 0)
        return false;
    // The cast makes the comparison unsigned: where long has 32 bits, 0xff534d42 would otherwise
    // come back negative.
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

namespace {

// The files SQLite keeps beside a database and reads as its own.
const QStringList companions = {QStringLiteral("-wal"), QStringLiteral("-shm"),
                                QStringLiteral("-journal")};

} // namespace

bool anyDatabaseFileExists(const QString& path) {
    if (QFileInfo::exists(path))
        return true;
    for (const QString& suffix : companions)
        if (QFileInfo::exists(path + suffix))
            return true;
    return false;
}

QString damagedCopyName(const QString& path, const QDateTime& when) {
    const QString stem =
        path + QStringLiteral(".damaged-") + when.toString(QStringLiteral("yyyyMMdd-HHmm"));
    QString target = stem;
    // A name is passed over even if only a companion such as "-wal" holds it, since SQLite would
    // read that leftover as part of the copy. With the stem taken, "-2" is tried next.
    for (int n = 2; anyDatabaseFileExists(target); ++n)
        target = stem + QStringLiteral("-%1").arg(n);
    return target;
}

bool linkDatabaseFiles(const QString& path, const QString& target) {
    QStringList made;
    // The empty suffix stands for the database itself. It is linked without an existence check, so
    // a missing database makes the call fail.
    for (const QString& suffix : QStringList{QString()} + companions) {
        if (suffix.isEmpty() || QFileInfo::exists(path + suffix)) {
            if (::link(QFile::encodeName(path + suffix).constData(),
                       QFile::encodeName(target + suffix).constData()) != 0) {
                // Only names made by this call are taken back. Removing a hard link leaves the
                // file under its original name.
                for (const QString& name : made)
                    QFile::remove(name);
                return false;
            }
            made.append(target + suffix);
        }
    }
    return true;
}

bool renameDatabaseFiles(const QString& path, const QString& target) {
    if (!QFile::rename(path, target))
        return false;
    // The database has its new name by now and is not moved back, so false from here differs from
    // false above, where nothing had moved.
    for (const QString& suffix : companions)
        if (QFileInfo::exists(path + suffix) && !QFile::rename(path + suffix, target + suffix))
            return false;
    return true;
}

void removeDatabaseFiles(const QString& path) {
    QFile::remove(path);
    for (const QString& suffix : companions)
        QFile::remove(path + suffix);
}

} // namespace vocarium
