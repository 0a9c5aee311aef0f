#pragma once

#include <QByteArray>
#include <QString>

namespace vocarium {

// What became of a read of a whole file.
struct WholeFileRead {
    enum class Outcome { Read, Failed, TooLarge };
    Outcome outcome = Outcome::Read;
    QByteArray bytes;
    QString reason;  // set when Failed
    qint64 size = 0; // bytes found, set when TooLarge

    bool ok() const { return outcome == Outcome::Read; }
};

// Reads the regular file at path whole, and at most largest bytes of it.
// Anything else (a folder, a device, a pipe) is refused without waiting on it
// or reading from it.
WholeFileRead readWholeFile(const QString& path, qint64 largest);

// What became of a write. A failure leaves the old file as it was unless
// damaged says otherwise.
struct WholeFileWrite {
    QString reason;       // empty on success
    bool damaged = false; // the file may now hold neither the old bytes nor the new

    bool ok() const { return reason.isEmpty(); }
};

// Replaces the file at path with bytes whole or, on any failure, leaves it as
// it was: written beside it and renamed over it only once complete. With
// inPlaceFallback, a folder that takes no new file has the file written in
// place instead, with its old bytes put back if the write fails.
WholeFileWrite writeWholeFile(const QString& path, const QByteArray& bytes, bool inPlaceFallback);

} // namespace vocarium
