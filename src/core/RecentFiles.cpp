/*
 * Keeps a fixed array of paths and the index of the last one shown, clamping indexes for lookups.
 */
#include "core/RecentFiles.h"

#include <algorithm>

namespace vocarium {

RecentFiles::RecentFiles(const std::array<QString, Size>& paths, int lastShown)
    : list(paths), shown(std::clamp(lastShown, 0, Size - 1)) {}

const QString& RecentFiles::path(int index) const {
    return list[std::clamp(index, 0, Size - 1)];
}

void RecentFiles::add(const QString& path) {
    std::shift_right(list.begin(), list.end(), 1);
    list[0] = path;
    // Starting empty, the first add makes this 1, but isVisible() still hides entry 1 for its
    // empty path.
    shown = std::min(shown + 1, Size - 1);
}

bool RecentFiles::isVisible(int index) const {
    return index >= 0 && index < Size && index <= shown && !list[index].isEmpty();
}

QString RecentFiles::caption(int index) const {
    return QString(path(index)).replace(u'&', QStringLiteral("&&"));
}

} // namespace vocarium
