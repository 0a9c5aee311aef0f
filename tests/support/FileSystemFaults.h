#pragma once

#include <QString>

#include <linux/capability.h>

namespace vocarium::testing {

// A small file system of its own (a tmpfs) mounted on folder for the lifetime
// of the object, so that a test can fill a disk. Mounting needs root; when it
// cannot be done, whyNot says why.
class SmallDisk {
public:
    SmallDisk(const QString& folder, const QString& options);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return whyNot.isEmpty(); }
    // Fills what room is left with a file of this name; false if it could not.
    bool fill(const QString& name) const;

    QString whyNot;

private:
    QString folder;
};

// The next count calls of fsync in this process fail with EIO, as on NFS,
// which may tell of a full disk only then.
void failNextSyncs(int count);

// Takes from this thread, for the lifetime of the object, root's power to
// create files in folders whose permissions say no. A save then meets a
// read-only folder as any user does. Does nothing for other users.
class WithoutOverride {
public:
    WithoutOverride();
    ~WithoutOverride();
    WithoutOverride(const WithoutOverride&) = delete;
    WithoutOverride& operator=(const WithoutOverride&) = delete;

    bool active = false;

private:
    bool changed = false;
    __user_cap_data_struct saved[2]{};
};

} // namespace vocarium::testing
