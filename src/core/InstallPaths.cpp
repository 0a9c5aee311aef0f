#include "core/InstallPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vocarium {

namespace {

// The installed folder when it is there beside the program, else the build
// tree's.
QString firstExisting(const char* fromProgram, const char* inBuildTree) {
    const QString installed =
        QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf8(fromProgram));
    if (QFileInfo(installed).isDir())
        return QDir::cleanPath(installed);
    return QString::fromUtf8(inBuildTree);
}

} // namespace

QString dataDirectory() {
    return firstExisting(VOCARIUM_DATA_FROM_PROGRAM, VOCARIUM_BUILD_DATA_DIR);
}

QString moduleDirectory() {
    return firstExisting(VOCARIUM_MODULES_FROM_PROGRAM, VOCARIUM_BUILD_MODULE_DIR);
}

} // namespace vocarium
