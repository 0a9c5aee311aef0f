#include "platform/DetachedStarter.h"

#include <QFileInfo>
#include <QProcess>

namespace vocarium {

bool DetachedStarter::start(const QString& program, const QStringList& arguments) {
    if (program.isEmpty())
        return false;
    // startDetached reports a file that cannot be run as a failure.
    return QProcess::startDetached(program, arguments);
}

bool DetachedStarter::fileExists(const QString& path) {
    // isFile() is false for a name that does not exist.
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace vocarium
