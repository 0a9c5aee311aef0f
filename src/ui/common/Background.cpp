#include "ui/common/Background.h"

#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QRadialGradient>
#include <QRegion>

#include <algorithm>
#include <cstdint>

namespace vocarium {

namespace {

constexpr int PictureSize = 600;
constexpr int Tile = 50;
const QColor Grey(128, 128, 128);

// Qt's raster engine hands a fill of this many spans or more to its thread
// pool (a span is the part of a row inside one rectangle of the painted
// region), and starts the pool's threads at the first such fill. A window's
// background was the only such fill at start-up: starting eight threads for
// it and joining them at the end cost the start-up a tenth more processor
// time than filling in the window's own thread, and saved nothing on the
// clock. So the background is filled a band of rows at a time, each band of
// fewer spans. Splitting rows leaves each row's spans as they were, so every
// pixel comes out the same.
constexpr int ThreadedSpans = 96;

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

struct Rows {
    int top = 0;
    int bottom = 0; // past the last
};

// The region's rows in bands of fewer spans than a threaded fill, top to
// bottom. A fill of part of a band's rows has no more spans than the band.
QList<Rows> bandsOf(const QRegion& region) {
    QList<Rows> bands;
    if (region.isEmpty())
        return bands;
    Rows band{region.begin()->top(), region.begin()->top()};
    int spans = 0;
    // Qt keeps a region's rectangles in bands of the same rows, left to right.
    for (auto it = region.begin(); it != region.end();) {
        const int top = it->top();
        const int bottom = it->bottom() + 1;
        int perRow = 0;
        for (; it != region.end() && it->top() == top; ++it)
            ++perRow;
        for (int row = top; row < bottom;) {
            const int room = (ThreadedSpans - 1 - spans) / perRow;
            if (room <= 0 && band.bottom > band.top) {
                bands.append(band);
                band = {row, row};
                spans = 0;
                continue;
            }
            // A row of more rectangles than that is a band of its own.
            const int taken = std::clamp(room, 1, bottom - row);
            row += taken;
            spans += taken * perRow;
            band.bottom = row;
        }
    }
    bands.append(band);
    return bands;
}

// Everything of the background within the rows, over what is already there.
void paintRows(QPainter& p, const QRect& rows) {
    const auto fill = [&](const QRect& r, const auto& with) {
        const QRect part = r.intersected(rows);
        if (!part.isEmpty())
            p.fillRect(part, with);
    };
    const QRect picture(0, 0, PictureSize, PictureSize);
    const QRect todo = rows.intersected(picture);
    if (todo.isEmpty())
        return;

    QLinearGradient base(0, 0, PictureSize, PictureSize);
    base.setColorAt(0, QColor(38, 48, 64));
    base.setColorAt(1, QColor(84, 95, 112));
    fill(picture, base);

    QRadialGradient light(QPointF(0.48 * PictureSize, 0.38 * PictureSize), 0.75 * PictureSize);
    light.setColorAt(0, QColor(255, 255, 255, 26));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    fill(picture, light);

    // Tiles: each its own tone, lit on the top and left edge, shaded on the
    // bottom and right. A tile's tone and edges touch none of the others'
    // pixels, so neighbours of one tone are filled as one, and each kind of
    // edge as a line through all of them, in the order a tile has them: its
    // tone, then the top, the left, the bottom and the right edge.
    const int firstRow = todo.top() / Tile;
    const int lastRow = todo.bottom() / Tile;
    const int firstColumn = todo.left() / Tile;
    const int lastColumn = todo.right() / Tile;
    for (int ty = firstRow; ty <= lastRow; ++ty) {
        for (int tx = firstColumn; tx <= lastColumn;) {
            const int shade = tileShade(tx, ty);
            int end = tx + 1;
            while (end <= lastColumn && tileShade(end, ty) == shade)
                ++end;
            // A tone of 0 is no change at all.
            if (shade != 0)
                fill(QRect(tx * Tile, ty * Tile, (end - tx) * Tile, Tile),
                     shade > 0 ? QColor(255, 255, 255, 2 * shade) : QColor(0, 0, 0, -3 * shade));
            tx = end;
        }
    }
    const QRect tiles(firstColumn * Tile, firstRow * Tile, (lastColumn - firstColumn + 1) * Tile,
                      (lastRow - firstRow + 1) * Tile);
    const QColor lit(255, 255, 255, 16);
    const QColor shaded(0, 0, 0, 22);
    for (int ty = firstRow; ty <= lastRow; ++ty)
        fill(QRect(tiles.left(), ty * Tile, tiles.width(), 1), lit);
    for (int tx = firstColumn; tx <= lastColumn; ++tx)
        fill(QRect(tx * Tile, tiles.top(), 1, tiles.height()), lit);
    for (int ty = firstRow; ty <= lastRow; ++ty)
        fill(QRect(tiles.left(), ty * Tile + Tile - 1, tiles.width(), 1), shaded);
    for (int tx = firstColumn; tx <= lastColumn; ++tx)
        fill(QRect(tx * Tile + Tile - 1, tiles.top(), 1, tiles.height()), shaded);

    // The last third fades into the grey beyond the picture.
    constexpr int fade = PictureSize * 68 / 100;
    QLinearGradient right(fade, 0, PictureSize, 0);
    right.setColorAt(0, QColor(128, 128, 128, 0));
    right.setColorAt(1, Grey);
    fill(QRect(fade, 0, PictureSize - fade, PictureSize), right);
    QLinearGradient bottom(0, fade, 0, PictureSize);
    bottom.setColorAt(0, QColor(128, 128, 128, 0));
    bottom.setColorAt(1, Grey);
    fill(QRect(0, fade, PictureSize, PictureSize - fade), bottom);
}

} // namespace

void paintBackground(QPainter& p, const QRegion& region) {
    const QRect area = region.boundingRect();
    const QRect picture(0, 0, PictureSize, PictureSize);
    const QList<Rows> bands = bandsOf(region);
    // Grey beyond the picture; the picture's first layer is opaque and covers
    // it whole.
    for (const Rows& band : bands) {
        const QRegion beyond =
            QRegion(area.left(), band.top, area.width(), band.bottom - band.top) - picture;
        for (const QRect& r : beyond)
            p.fillRect(r, Grey);
    }
    const QRect todo = area.intersected(picture);
    if (todo.isEmpty())
        return;
    p.save();
    p.setClipRect(todo);
    for (const Rows& band : bands)
        paintRows(p, QRect(todo.left(), band.top, todo.width(), band.bottom - band.top));
    p.restore();
}

} // namespace vocarium
