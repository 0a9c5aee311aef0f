#include "QuotedPath.h"

#include <QDir>

namespace vocarium {

QString quotedPath(const QString& path) {
    return QStringLiteral("\"") + QDir::toNativeSeparators(path) + QStringLiteral("\"");
}

} // namespace vocarium
