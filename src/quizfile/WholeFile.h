#pragma once

#include <QByteArray>
#include <QString>

namespace vocarium {

// Replaces the file at path with bytes whole or, on any failure, leaves it as
// it was: written beside it and renamed over it only once complete. With
// inPlaceFallback, a folder that takes no new file has the file written in
// place instead. Returns the reason of a failure, empty on success.
QString writeWholeFile(const QString& path, const QByteArray& bytes, bool inPlaceFallback);

} // namespace vocarium
