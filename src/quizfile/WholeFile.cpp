#include "WholeFile.h"

#include <QSaveFile>

namespace vocarium {

QString writeWholeFile(const QString& path, const QByteArray& bytes, bool inPlaceFallback) {
    QSaveFile file(path);
    // Qt falls back only when the file beside it cannot be made.
    file.setDirectWriteFallback(inPlaceFallback);
    // Unbuffered, so a failing write reports its own reason (a full disk, a
    // file-size limit) rather than a failed flush later.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return QStringLiteral("the file could not be created (%1)").arg(file.errorString());
    // A short write is followed by another, which then fails with the reason.
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            break;
        done += n;
    }
    if (done != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return QStringLiteral("the file could not be written (%1)").arg(reason);
    }
    if (!file.commit())
        return QStringLiteral("the file could not be written (%1)").arg(file.errorString());
    return {};
}

} // namespace vocarium
