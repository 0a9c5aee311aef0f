#pragma once

#include <QIcon>

namespace vocarium {

// The program's icon in all its sizes: the same pictures the desktop's icon
// theme gets when the program is installed.
QIcon programIcon();

} // namespace vocarium
