#pragma once

#include <QDateTime>
#include <QString>

// The files of a SQLite database as the file system holds them: where it lies,
// and moving it aside with the companions SQLite keeps beside it.
namespace vocarium {

// Whether the folder is on a file system shared between machines, whose
// locks and shared memory SQLite's WAL cannot trust.
bool onNetworkFileSystem(const QString& folder);

// Whether the database or any of its companions (-wal, -shm, -journal) exists.
bool anyDatabaseFileExists(const QString& path);

// A name beside the database for its damaged copy, taken by none of the files
// of a database: "PATH.damaged-yyyyMMdd-HHmm", then with "-2", "-3" and on.
QString damagedCopyName(const QString& path, const QDateTime& when);

// Gives every file of the database (the companions that exist) the target's
// name too, by hard links; all or none.
bool linkDatabaseFiles(const QString& path, const QString& target);
// Renames the database and the companions that exist.
bool renameDatabaseFiles(const QString& path, const QString& target);
// Removes the database and its companions.
void removeDatabaseFiles(const QString& path);

} // namespace vocarium
