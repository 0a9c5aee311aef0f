#pragma once

#include <QString>
#include <QStringList>

namespace vocarium {

// Starting another program without waiting for it. The program is a file name
// taken as it is, never a command line: no shell ever reads it.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // False when the program could not be started.
    virtual bool start(const QString& program, const QStringList& arguments) = 0;
    // Whether a file (not a folder) of that name exists.
    virtual bool fileExists(const QString& path) = 0;
};

} // namespace vocarium
