#pragma once

#include <QByteArray>
#include <QString>

#include <sys/resource.h>

namespace vocarium::testing {

// A fixture of tests/data by its file name.
QString fixture(const QString& name);
inline QString fixture(const char* name) {
    return fixture(QString::fromUtf8(name));
}

// The whole file, or nothing when it cannot be read.
QByteArray fileBytes(const QString& path);
bool writeBytes(const QString& path, const QByteArray& bytes);

// Lowers the file-size limit for the lifetime of the object, so that writing
// fails even as root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active = false;

private:
    rlimit saved{};
    void (*oldHandler)(int) = nullptr;
};

} // namespace vocarium::testing
