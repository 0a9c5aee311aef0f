/*
 * Locates fixtures, reads and writes whole files, and lowers the process's file-size limit while a
 * FileSizeLimit object lives, then restores it.
 */
#include "support/TestFiles.h"

#include <QFile>

#include <csignal>

namespace vocarium::testing {

QString fixture(const QString& name) {
    return qEnvironmentVariable("VOCARIUM_TEST_DATA") + u'/' + name;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved);
    // A write past the limit raises SIGXFSZ, which by default ends the process; with the signal
    // ignored the write fails with an error instead.
    oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved;
    lowered.rlim_cur = bytes;
    active = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
}

} // namespace vocarium::testing
