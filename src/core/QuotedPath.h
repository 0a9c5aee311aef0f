#pragma once

#include <QString>

namespace vocarium {

// A path as the messages show it: in double quotes, with the system's
// separators.
QString quotedPath(const QString& path);

} // namespace vocarium
