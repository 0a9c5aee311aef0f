#pragma once

#include <QString>

namespace vocarium {

// Where the program's data files (help, the online help page) and its
// separately loaded modules are. Installed, both are found from the program's
// own folder, so an installed tree can be moved; run from the build tree, they
// are the build tree's folders.
QString dataDirectory();
QString moduleDirectory();

} // namespace vocarium
