/*
 * Paints whatever part of the background falls in the given area, in layers whose order matters:
 * grey everywhere, then a base gradient, a soft light, the tiles, and last the fades that cover
 * them. Gradients and tiles are placed from the painter's origin, not from the area, and a tile's
 * tone depends only on its position, so a partial repaint matches a full one.
 */
#include "ui/common/Background.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cstdint>

namespace vocarium {

namespace {

constexpr int PictureSize = 600;
constexpr int Tile = 50;
const QColor Grey(128, 128, 128);

// A steady tone for each tile, slightly lighter or darker than its neighbours.
int tileShade(int tx, int ty) {
    // Unsigned, so that overflow wraps by definition. The remainder by 9, less 4, gives -4 to 4:
    // tile (0, 0) hashes to 0 and gets -4.
    std::uint32_t h =
        static_cast<std::uint32_t>(tx) * 73856093u ^ static_cast<std::uint32_t>(ty) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<int>(h % 9u) - 4;
}

} // namespace

void paintBackground(QPainter& p, const QRect& area) {
    p.fillRect(area, Grey);
    const QRect picture(0, 0, PictureSize, PictureSize);
    const QRect todo = area.intersected(picture);
    if (todo.isEmpty())
        return;
    p.save();
    // The fills below cover whole tiles or the whole picture; the clip keeps them inside the area.
    p.setClipRect(todo);

    QLinearGradient base(0, 0, PictureSize, PictureSize);
    base.setColorAt(0, QColor(38, 48, 64));
    base.setColorAt(1, QColor(84, 95, 112));
    p.fillRect(picture, base);

    QRadialGradient light(QPointF(0.48 * PictureSize, 0.38 * PictureSize), 0.75 * PictureSize);
    light.setColorAt(0, QColor(255, 255, 255, 26));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(picture, light);

    // Tiles: each its own tone, lit on the top and left edge, shaded on the
    // bottom and right.
    for (int ty = todo.top() / Tile; ty <= todo.bottom() / Tile; ++ty) {
        // right() is the last column inside, hence <=: an area ending at x = 99 stops at tile 1.
        for (int tx = todo.left() / Tile; tx <= todo.right() / Tile; ++tx) {
            const QRect tile(tx * Tile, ty * Tile, Tile, Tile);
            const int shade = tileShade(tx, ty);
            // Tone 4 gives white at alpha 8, tone -4 black at alpha 12.
            p.fillRect(tile,
                       shade >= 0 ? QColor(255, 255, 255, 2 * shade) : QColor(0, 0, 0, -3 * shade));
            p.fillRect(tile.left(), tile.top(), Tile, 1, QColor(255, 255, 255, 16));
            p.fillRect(tile.left(), tile.top(), 1, Tile, QColor(255, 255, 255, 16));
            p.fillRect(tile.left(), tile.bottom(), Tile, 1, QColor(0, 0, 0, 22));
            p.fillRect(tile.right(), tile.top(), 1, Tile, QColor(0, 0, 0, 22));
        }
    }

    // The last third fades into the grey beyond the picture.
    constexpr int fade = PictureSize * 68 / 100;
    // The fade starts at 408. Both stops are the same grey, so only the opacity changes across it.
    QLinearGradient right(fade, 0, PictureSize, 0);
    right.setColorAt(0, QColor(128, 128, 128, 0));
    right.setColorAt(1, Grey);
    p.fillRect(QRect(fade, 0, PictureSize - fade, PictureSize), right);
    QLinearGradient bottom(0, fade, 0, PictureSize);
    bottom.setColorAt(0, QColor(128, 128, 128, 0));
    bottom.setColorAt(1, Grey);
    p.fillRect(QRect(0, fade, PictureSize, PictureSize - fade), bottom);
    p.restore();
}

} // namespace vocarium
