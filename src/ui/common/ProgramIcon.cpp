#include "ProgramIcon.h"

namespace vocarium {

QIcon programIcon() {
    QIcon icon;
    for (const int size : {16, 22, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/appicon/vocarium-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace vocarium
