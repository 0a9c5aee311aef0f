#include "quizfile/WholeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vocarium {

namespace {

constexpr qint64 MiB = 1024 * 1024;
// The old bytes of a file written in place are kept in memory until the new
// ones are safely down; no quiz file comes near this.
constexpr qint64 LargestKept = 256 * MiB;

QString systemReason(int error) {
    return qt_error_string(error);
}

// Why a file of this kind is neither read nor written.
QString notRegular(mode_t mode) {
    if (S_ISDIR(mode))
        return QCoreApplication::translate("QuizFile", "it is a folder, not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("QuizFile", "it is a device, not a regular file");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("QuizFile", "it is a pipe, not a regular file");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("QuizFile", "it is a socket, not a regular file");
    return QCoreApplication::translate("QuizFile", "it is not a regular file");
}

// An open file, closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool isOpen() const { return fd >= 0; }
    int get() const { return fd; }
    void reset(int other) {
        if (fd >= 0)
            ::close(fd);
        fd = other;
    }
    // Closes it, saying whether everything written reached the file: NFS, for
    // one, may tell of a full disk only here. The file is closed either way.
    bool close() {
        const int r = ::close(fd);
        fd = -1;
        return r == 0;
    }

private:
    int fd;
};

// O_NONBLOCK: opening a pipe or a device must not wait for the other end.
int openWithoutWaiting(const QString& path, int flags) {
    const QByteArray name = QFile::encodeName(path);
    int fd = -1;
    do
        fd = ::open(name.constData(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Each of these returns 0 or the error number.

int readAt(int fd, char* data, qint64 size) {
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, data + done, static_cast<size_t>(size - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO; // shorter than it said it was
        done += n;
    }
    return 0;
}

int writeAt(int fd, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;
        done += n;
    }
    return 0;
}

int truncateTo(int fd, qint64 size) {
    int r = 0;
    do
        r = ::ftruncate(fd, size);
    while (r != 0 && errno == EINTR);
    return r == 0 ? 0 : errno;
}

// The bytes of the file down, its length cut to theirs, and all of it on the
// disk, told by fsync and close alike.
int writeOver(Descriptor& fd, const QByteArray& bytes) {
    if (const int error = writeAt(fd.get(), bytes))
        return error;
    if (const int error = truncateTo(fd.get(), bytes.size()))
        return error;
    if (::fsync(fd.get()) != 0)
        return errno;
    return fd.close() ? 0 : errno;
}

// Writes a file the folder will not let us replace. Its old bytes are held
// until the new ones are safely down and written back if they are not; the
// room a longer file needs is taken first, so that a full disk stops the save
// before anything of the file has changed.
WholeFileWrite writeInPlace(const QString& path, const QByteArray& bytes,
                            const QString& whyNotBeside) {
    Descriptor fd(openWithoutWaiting(path, O_RDWR));
    if (!fd.isOpen()) {
        // No file to write in place, and the folder takes no new one.
        const int error = errno;
        return {QCoreApplication::translate("QuizFile", "the file could not be created (%1)")
                    .arg(error == ENOENT ? whyNotBeside : systemReason(error))};
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return {QCoreApplication::translate("QuizFile", "the file could not be read (%1)")
                    .arg(systemReason(errno))};
    if (!S_ISREG(info.st_mode))
        return {notRegular(info.st_mode)};
    const qint64 oldSize = info.st_size;
    if (oldSize > LargestKept)
        return {QCoreApplication::translate(
                    "QuizFile", "the file is %1 MiB, too large to be written over in place")
                    .arg(oldSize / MiB)};
    QByteArray old(oldSize, Qt::Uninitialized);
    if (const int error = readAt(fd.get(), old.data(), oldSize))
        return {QCoreApplication::translate(
                    "QuizFile", "the file could not be read (%1), so it was left as it was")
                    .arg(systemReason(error))};

    const qint64 newSize = bytes.size();
    if (newSize > oldSize) {
        int error = 0;
        do
            error = ::posix_fallocate(fd.get(), oldSize, newSize - oldSize);
        while (error == EINTR);
        if (error != 0) {
            // A reservation cut short may have lengthened the file; what was
            // in it before is untouched.
            struct stat now {};
            if (::fstat(fd.get(), &now) == 0 && now.st_size != oldSize)
                truncateTo(fd.get(), oldSize);
            return {QCoreApplication::translate(
                        "QuizFile", "there is no room for the longer file (%1), so the file was "
                                    "left as it was")
                        .arg(systemReason(error))};
        }
    }

    const int error = writeOver(fd, bytes);
    if (error == 0)
        return {};
    // A copy-on-write file system may need new room even to write over the
    // old bytes, so putting them back can fail too.
    const QString reason =
        QCoreApplication::translate("QuizFile", "the file could not be written (%1)")
            .arg(systemReason(error));
    if (!fd.isOpen())
        fd.reset(openWithoutWaiting(path, O_RDWR));
    const int putBack = fd.isOpen() ? writeOver(fd, old) : errno;
    if (putBack == 0)
        return {reason + QStringLiteral(", so its old contents were written back")};
    return {reason + QStringLiteral(", and writing its old contents back failed too (%1)")
                         .arg(systemReason(putBack)),
            true};
}

} // namespace

WholeFileRead readWholeFile(const QString& path, qint64 largest) {
    WholeFileRead result;
    const auto fail = [&result](const QString& reason) {
        result.outcome = WholeFileRead::Outcome::Failed;
        result.reason = reason;
        return result;
    };
    const auto tooLarge = [&result](qint64 size) {
        result.outcome = WholeFileRead::Outcome::TooLarge;
        result.size = size;
        return result;
    };

    // Looked at before it is opened: opening a device may do something of its own.
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return fail(QCoreApplication::translate("QuizFile", "the file could not be opened (%1)")
                        .arg(systemReason(errno)));
    if (!S_ISREG(info.st_mode))
        return fail(notRegular(info.st_mode));
    if (info.st_size > largest)
        return tooLarge(info.st_size);

    Descriptor fd(openWithoutWaiting(path, O_RDONLY));
    if (!fd.isOpen())
        return fail(QCoreApplication::translate("QuizFile", "the file could not be opened (%1)")
                        .arg(systemReason(errno)));
    // The name may have been given to something else in between.
    if (::fstat(fd.get(), &info) != 0)
        return fail(QCoreApplication::translate("QuizFile", "the file could not be read (%1)")
                        .arg(systemReason(errno)));
    if (!S_ISREG(info.st_mode))
        return fail(notRegular(info.st_mode));

    // Read to the end rather than to the size it says: a file may grow while it
    // is read, and some (those of /proc) say 0. One byte more than the size
    // shows the end in the same pass.
    QByteArray bytes(std::clamp<qint64>(info.st_size, 0, largest) + 1, Qt::Uninitialized);
    qint64 done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (done > largest)
                return tooLarge(done);
            bytes.resize(std::min(std::max<qint64>(2 * done, 64 * 1024), largest + 1));
        }
        const ssize_t n =
            ::read(fd.get(), bytes.data() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(QCoreApplication::translate("QuizFile", "the file could not be read (%1)")
                            .arg(systemReason(errno)));
        if (n == 0)
            break;
        done += n;
    }
    if (done > largest)
        return tooLarge(done);
    bytes.truncate(done);
    result.bytes = std::move(bytes);
    return result;
}

WholeFileWrite writeWholeFile(const QString& path, const QByteArray& bytes, bool inPlaceFallback) {
    // Qt's own fallback to writing in place truncates the file before writing
    // to it, which a full disk then leaves half written; ours keeps it whole.
    QSaveFile file(path);
    // Unbuffered, so a failing write reports its own reason (a full disk, a
    // file-size limit) rather than a failed flush later.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int error = errno;
        // The file beside it could not be made for want of permission: the
        // case in which Qt would write in place.
        if (inPlaceFallback && file.error() == QFileDevice::OpenError && error == EACCES)
            return writeInPlace(path, bytes, file.errorString());
        return {QCoreApplication::translate("QuizFile", "the file could not be created (%1)")
                    .arg(file.errorString())};
    }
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
        return {QCoreApplication::translate("QuizFile", "the file could not be written (%1)")
                    .arg(reason)};
    }
    if (!file.commit())
        return {QCoreApplication::translate("QuizFile", "the file could not be written (%1)")
                    .arg(file.errorString())};
    return {};
}

} // namespace vocarium
