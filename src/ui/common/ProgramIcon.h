#pragma once

#include <QIcon>

namespace vocarium {

// The program's icon at the sizes a window shows it: the same pictures the
// desktop's icon theme gets when the program is installed, each decoded when
// first drawn.
QIcon programIcon();

} // namespace vocarium
