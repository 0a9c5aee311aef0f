#pragma once

#include <QByteArray>
#include <QString>

namespace vocarium {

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
