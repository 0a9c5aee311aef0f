/*
 * Produces disk failures on demand: a tmpfs that can be filled, fsync calls that fail, and a
 * thread without root's permission override. The fsync replacement and failNextSyncs share one
 * process-wide counter, while the two classes undo their effect in their destructors.
 */
#include "support/FileSystemFaults.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::atomic<int> syncsToFail{0};

} // namespace

// Stands in for the C library's fsync in this program, Qt's calls included.
extern "C" int fsync(int fd) {
    if (syncsToFail.load() > 0) {
        --syncsToFail;
        errno = EIO;
        return -1;
    }
    // Goes straight to the kernel, since calling fsync by name here would recurse into this
    // function.
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace vocarium::testing {

SmallDisk::SmallDisk(const QString& folder, const QString& options) : folder(folder) {
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                options.toLatin1().constData()) != 0)
        whyNot = QStringLiteral("cannot mount a tmpfs on %1 (%2)")
                     .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
}

SmallDisk::~SmallDisk() {
    // A failed mount left whyNot set, so nothing is unmounted then. MNT_DETACH lets the unmount
    // succeed even while files on it are open.
    if (mounted())
        ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
}

bool SmallDisk::fill(const QString& name) const {
    const int fd = ::open(QFile::encodeName(QDir(folder).filePath(name)).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    static const char block[4096] = {};
    bool full = false;
    while (!full) {
        const ssize_t n = ::write(fd, block, sizeof block);
        // Only ENOSPC counts as full. A short write just loops again, and the next write reports
        // the error.
        full = n < 0 && errno == ENOSPC;
        if (n < 0 && !full) {
            ::close(fd);
            return false;
        }
    }
    return ::close(fd) == 0;
}

void failNextSyncs(int count) {
    // Replaces any count still pending, so 0 cancels it.
    syncsToFail = count;
}

WithoutOverride::WithoutOverride() {
    if (::geteuid() != 0) {
        active = true;
        return;
    }
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    if (::syscall(SYS_capget, &header, saved) != 0)
        return;
    // Edits a copy, keeping saved intact for the destructor. Capability 1 falls in word 0, bit 1.
    __user_cap_data_struct lowered[2] = {saved[0], saved[1]};
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
        lowered[capability / 32].effective &= ~(1u << (capability % 32));
    changed = ::syscall(SYS_capset, &header, lowered) == 0;
    active = changed;
}

WithoutOverride::~WithoutOverride() {
    if (!changed)
        return;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    ::syscall(SYS_capset, &header, saved);
}

} // namespace vocarium::testing
