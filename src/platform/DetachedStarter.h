#pragma once

#include "core/ProgramStarter.h"

namespace vocarium {

// Starts a program as its own process, not waiting for it; the file name and
// each argument go to the system as they are, with no shell between.
class DetachedStarter final : public ProgramStarter {
public:
    bool start(const QString& program, const QStringList& arguments) override;
    bool fileExists(const QString& path) override;
};

} // namespace vocarium
