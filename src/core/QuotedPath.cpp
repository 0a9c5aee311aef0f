#include "core/QuotedPath.h"

#include <QCoreApplication>
#include <QDir>

namespace vocarium {

QString quotedPath(const QString& path) {
    // Languages differ in their quotation marks.
    return QCoreApplication::translate("QuotedPath", "\"%1\"").arg(QDir::toNativeSeparators(path));
}

} // namespace vocarium
