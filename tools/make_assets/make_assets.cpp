// Draws Vocarium's pictures and icons and writes them as PNG files.
//
// Usage: make_assets OUTPUT_DIR
//
// Everything is drawn from code so the pictures can be changed and redrawn at
// any time. The output is deterministic: the same program always writes the
// same pixels.

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iterator>
#include <vector>

namespace {

// ---------------------------------------------------------------- helpers --

QImage transparentImage(int w, int h) {
    // A new QImage holds whatever was in memory, so the fill is what makes it clear. The 32-bit
    // premultiplied format matters too: blur() reads the rows as QRgb and averages the channels as
    // they stand.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// The size is in pixels, not points, so it does not change with the screen's resolution. If the
// family is not installed, Qt quietly substitutes another, and the letters in the pictures change
// shape with it.
QFont pixelFont(const QString& family, int pixels, bool bold, bool condensed = false) {
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    if (condensed)
        f.setStretch(QFont::Condensed);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// The outline of `text`, scaled to `height` pixels and centred on `centre`.
QPainterPath textPath(const QString& text, const QFont& font, QPointF centre, double height) {
    // The scale comes from the height of the drawn outline, not from the font's line height, so
    // `height` is the real ink height. The text must therefore have some ink, since blank text
    // gives a zero divisor. QTransform applies the last call first: the outline moves to the
    // origin, is scaled there, then goes to `centre`. The "ñ" of the app icon, 27 high at y 33, so
    // spans y 19.5 to 46.5 whatever pixel size its font had.
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF br = path.boundingRect();
    const double s = height / br.height();
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(s, s);
    t.translate(-br.center().x(), -br.center().y());
    return t.map(path);
}

// A vertical gradient from a lighter version of `c` at y0 to `c` at y1.
QLinearGradient shaded(const QColor& c, double y0, double y1, int lighter = 145) {
    // Both ends share x = 0, which makes the gradient vertical for a shape at any x. `lighter` is
    // a percentage, so 145 starts 45% brighter than `c`. Above y0 and below y1 the end colours
    // simply continue, so the two values should match the shape's top and bottom.
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, c.lighter(lighter));
    g.setColorAt(1, c);
    return g;
}

// Separable box blur of a premultiplied image, run three times for a
// near-Gaussian falloff.
void blur(QImage& img, int radius) {
    const int w = img.width();
    const int h = img.height();
    std::vector<int> acc(4);
    std::vector<QRgb> line(static_cast<size_t>(std::max(w, h)));
    // The width of the box: a radius of 3 averages 7 pixels, the pixel itself and three on either
    // side.
    const int n = 2 * radius + 1;
    for (int pass = 0; pass < 3; ++pass) {
        for (int dir = 0; dir < 2; ++dir) {
            const int len = dir == 0 ? w : h;
            const int count = dir == 0 ? h : w;
            for (int k = 0; k < count; ++k) {
                auto at = [&](int i) -> QRgb& {
                    i = std::clamp(i, 0, len - 1);
                    return dir == 0 ? reinterpret_cast<QRgb*>(img.scanLine(k))[i]
                                    : reinterpret_cast<QRgb*>(img.scanLine(i))[k];
                };
                // The line is copied first because the results are written over the same pixels.
                // Without the copy, later averages would take in values that are already blurred.
                for (int i = 0; i < len; ++i)
                    line[static_cast<size_t>(i)] = at(i);
                auto px = [&](int i) {
                    return line[static_cast<size_t>(std::clamp(i, 0, len - 1))];
                };
                // A running sum keeps the cost per pixel the same for any radius. With radius 3
                // the sums start over pixels -3 to 3 for pixel 0; moving on to pixel 1 drops pixel
                // -3 and adds pixel 4. Positions off either end repeat the edge pixel, so the
                // divisor stays `n` throughout.
                int a = 0, r = 0, g = 0, b = 0;
                for (int i = -radius; i <= radius; ++i) {
                    const QRgb p = px(i);
                    a += qAlpha(p);
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                }
                for (int i = 0; i < len; ++i) {
                    // The sums hold premultiplied values, so clear pixels add no colour of their
                    // own. No colour sum can exceed the alpha sum, and all are divided by the same
                    // `n`, so the result is still a valid premultiplied pixel.
                    at(i) = qRgba(r / n, g / n, b / n, a / n);
                    const QRgb out = px(i - radius);
                    const QRgb in = px(i + radius + 1);
                    a += qAlpha(in) - qAlpha(out);
                    r += qRed(in) - qRed(out);
                    g += qGreen(in) - qGreen(out);
                    b += qBlue(in) - qBlue(out);
                }
            }
        }
    }
}

// Paints a soft drop shadow of `shape` under whatever is drawn next.
void dropShadow(QPainter& p, const QPainterPath& shape, QPointF offset, int radius, int alpha) {
    // The layer is as large as the whole device and is drawn back at (0, 0), while its own painter
    // has no transform. So `shape` must be in device pixels and `p` must not be scaled or moved.
    // Call this before drawing the shape itself, or the shadow lands on top of it.
    const QSize size = p.device() ? QSize(p.device()->width(), p.device()->height()) : QSize();
    QImage layer = transparentImage(size.width(), size.height());
    {
        // The inner block ends this painter before blur() starts to change the layer's pixels
        // directly.
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        lp.setPen(Qt::NoPen);
        lp.setBrush(QColor(0, 0, 0, alpha));
        lp.drawPath(shape.translated(offset));
    }
    blur(layer, radius);
    p.drawImage(0, 0, layer);
}

// ------------------------------------------------------------ PNG files --

std::uint32_t crc32(const QByteArray& bytes) {
    // The table is built once, on the first call. Entry n is what remains of the byte n after
    // eight single-bit steps, so the loop below can take a whole byte at a time. The bits run
    // lowest first, which is why the shifts go to the right.
    static const std::vector<std::uint32_t> table = [] {
        std::vector<std::uint32_t> t(256);
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // The register starts with all bits set and is inverted at the end, as PNG requires. For empty
    // input the two cancel out and the result is 0.
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char b : bytes)
        c = table[(c ^ static_cast<std::uint8_t>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void appendBigEndian(QByteArray& out, std::uint32_t value) {
    // Taking the highest byte first gives the order PNG uses on any machine: 300, which is 0x12C,
    // becomes the bytes 00 00 01 2C.
    for (const int shift : {24, 16, 8, 0})
        out.append(static_cast<char>((value >> shift) & 0xFF));
}

void appendChunk(QByteArray& out, const char* type, const QByteArray& data) {
    // The length counts the data alone, while the checksum covers the type and the data but not
    // the length. A chunk with no data, such as IEND, therefore takes 12 bytes: a zero length,
    // four letters and their checksum. `type` must have four characters, as exactly four are read.
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const QByteArray typed = QByteArray(type, 4) + data;
    out += typed;
    appendBigEndian(out, crc32(typed));
}

// The image as a PNG file of 8-bit RGB, or RGBA where it has an alpha
// channel, with its resolution, as QImage::save writes it, but with no filter
// on any row. The program decodes its pictures at every start, and undoing
// the filters QImage's writer picks (Paeth for most rows) costs about as much
// as the inflating. A reader gets the same pixels either way, and the files
// come out a tenth smaller in all.
QByteArray pngOf(const QImage& img) {
    // The choice made here decides the pixel format, the bytes per pixel and the colour type in
    // the header, and these three must agree. Converting to RGBA8888 also undoes the
    // premultiplying, because PNG stores colours that are not multiplied by alpha.
    const bool alpha = img.hasAlphaChannel();
    const QImage rows =
        img.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    // Computed from the width, because QImage pads its rows to a multiple of four bytes and the
    // padding must not reach the file. An RGB row of 5 pixels has 15 bytes of data in a 16-byte
    // row. The reserve below adds one byte per row for the filter type: a 300 x 100 RGB picture
    // needs 901 x 100 = 90100 bytes.
    const qsizetype rowBytes = qsizetype(rows.width()) * (alpha ? 4 : 3);
    QByteArray raw;
    raw.reserve((rowBytes + 1) * rows.height());
    for (int y = 0; y < rows.height(); ++y) {
        raw.append('\0'); // filter type None
        raw.append(reinterpret_cast<const char*>(rows.constScanLine(y)), rowBytes);
    }

    QByteArray header;
    appendBigEndian(header, static_cast<std::uint32_t>(rows.width()));
    appendBigEndian(header, static_cast<std::uint32_t>(rows.height()));
    header.append(char(8));             // bits per sample
    header.append(char(alpha ? 6 : 2)); // colour type: RGBA or RGB
    // The length is given because the text consists of NUL bytes; read as an ordinary C string it
    // would append nothing and leave the header three bytes short.
    header.append("\0\0\0", 3);         // deflate, adaptive filtering, no interlace
    QByteArray resolution;
    appendBigEndian(resolution, static_cast<std::uint32_t>(img.dotsPerMeterX()));
    appendBigEndian(resolution, static_cast<std::uint32_t>(img.dotsPerMeterY()));
    resolution.append(char(1)); // per metre

    // The eight-byte PNG signature. The chunks after it have a fixed order: IHDR comes first, pHYs
    // has to stand before IDAT, and IEND closes the file.
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "pHYs", resolution);
    // qCompress puts the length in front of the zlib stream.
    appendChunk(png, "IDAT", qCompress(raw, 9).mid(4));
    appendChunk(png, "IEND", QByteArray());
    return png;
}

bool save(const QImage& img, const QDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    // `name` may contain a folder, as in "icons/new.png", so that folder is made first. The result
    // is not checked here; if the folder is missing, opening the file fails and is reported below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray png = pngOf(img);
    QFile file(path);
    // The order of the two tests matters: writing is tried once the file is open, and a short
    // write counts as a failure like a failed open.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(png) != png.size()) {
        std::fprintf(stderr, "make_assets: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s (%dx%d)\n", qPrintable(path), img.width(), img.height());
    return true;
}

// --------------------------------------------------------- command button --

// The big button's face. The button is 209 x 41 and shows the middle of this
// picture, so the middle is a pale cream plaque for the black caption, with a
// gilt edge that mostly falls outside.
QImage commandFace() {
    // With the 209 x 41 button centred on this picture, it shows x 45.5 to 254.5 and y 29.5 to
    // 70.5. The plaque further down covers x 36 to 264 and y 26 to 74, so its border lies just
    // outside that strip. A change to these sizes or to the button's means working the plaque and
    // the rules out again.
    constexpr int w = 300, h = 100;
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(201, 160, 74));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // Warm gold all over, darkest at the outer edge.
    QLinearGradient outer(0, 0, 0, h);
    outer.setColorAt(0.00, QColor(196, 150, 62));
    outer.setColorAt(0.25, QColor(232, 199, 120));
    outer.setColorAt(0.50, QColor(246, 224, 164));
    outer.setColorAt(0.75, QColor(226, 188, 106));
    outer.setColorAt(1.00, QColor(180, 134, 52));
    p.fillRect(img.rect(), outer);

    // Gilt frame near the edge of the picture (cut off on the button).
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(140, 96, 30), 2.0));
    p.drawRoundedRect(QRectF(6, 6, w - 12, h - 12), 10, 10);
    p.setPen(QPen(QColor(255, 238, 180), 1.0));
    p.drawRoundedRect(QRectF(9.5, 9.5, w - 19, h - 19), 8, 8);
    // Small diamonds on the frame.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 96, 30));
    // Six diamonds, each 10 wide and 8 high, centred on the outer frame line: at x 30, 150 and
    // 270, on both y 6 and y 94.
    for (double x : {30.0, w / 2.0, w - 30.0}) {
        for (double y : {6.0, h - 6.0}) {
            QPainterPath d;
            d.moveTo(x, y - 4);
            d.lineTo(x + 5, y);
            d.lineTo(x, y + 4);
            d.lineTo(x - 5, y);
            d.closeSubpath();
            p.drawPath(d);
        }
    }

    // The cream plaque that the button shows.
    const QRectF plaque(36, 26, w - 72, h - 52);
    QLinearGradient cream(0, plaque.top(), 0, plaque.bottom());
    cream.setColorAt(0.00, QColor(255, 250, 232));
    cream.setColorAt(0.45, QColor(255, 244, 212));
    cream.setColorAt(0.55, QColor(251, 237, 196));
    cream.setColorAt(1.00, QColor(238, 212, 146));
    p.setBrush(cream);
    p.setPen(QPen(QColor(176, 130, 50), 1.5));
    p.drawRoundedRect(plaque, 9, 9);

    // Gloss on the upper half.
    QLinearGradient gloss(0, plaque.top(), 0, plaque.center().y());
    // The gloss fades to nothing at the plaque's centre, y 50. The rectangle drawn with it is cut
    // by half the plaque's height, 24 from 74, and ends at the same y 50, so no lower edge shows.
    gloss.setColorAt(0, QColor(255, 255, 255, 120));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawRoundedRect(plaque.adjusted(2, 2, -2, -plaque.height() / 2), 7, 7);

    // Thin gilt rules just inside the visible strip, fading out at the ends.
    for (double y : {32.5, 67.5}) {
        // The gradient runs sideways and serves as the pen's brush, which is what fades the line's
        // ends. At y 32.5 and 67.5 a 1-pixel line fills exactly one row, 3 pixels inside the strip
        // that the button shows (29.5 to 70.5).
        QLinearGradient rule(plaque.left(), 0, plaque.right(), 0);
        rule.setColorAt(0.00, QColor(190, 146, 64, 0));
        rule.setColorAt(0.15, QColor(190, 146, 64, 150));
        rule.setColorAt(0.85, QColor(190, 146, 64, 150));
        rule.setColorAt(1.00, QColor(190, 146, 64, 0));
        p.setPen(QPen(QBrush(rule), 1.0));
        p.drawLine(QPointF(plaque.left() + 6, y), QPointF(plaque.right() - 6, y));
    }
    // Painting has to be finished before the picture is converted. RGB32 has no alpha channel, so
    // pngOf() writes this picture with three bytes per pixel.
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

// ------------------------------------------------------------ splash logo --

QPointF cubic(QPointF a, QPointF b, QPointF c, QPointF d, double t) {
    // The point at `t` on a cubic Bézier curve, using the same control points as
    // QPainterPath::cubicTo. It gives `a` at t = 0 and `d` at t = 1.
    const double s = 1.0 - t;
    return s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d;
}

QPainterPath mirrored(const QPainterPath& path, double axis) {
    // The flip is applied before the shift, so x becomes 2 * axis - x. With the splash logo's
    // spine at 118.5, the left page's outer edge at 24 lands on 213.
    QTransform t;
    t.translate(2 * axis, 0);
    t.scale(-1, 1);
    return t.map(path);
}

// An oval speech bubble with a tail ending at `tip`.
QPainterPath ovalBubble(QPointF centre, double rx, double ry, QPointF tailA, QPointF tailB,
                        QPointF tip) {
    // `tailA` and `tailB` must lie inside the oval, as they do for both callers, or the tail would
    // stand apart from it. Uniting the two shapes removes the lines where they overlap, so the pen
    // draws one outline around bubble and tail. The small offsets bend the sides of the tail.
    QPainterPath oval;
    oval.addEllipse(centre, rx, ry);
    QPainterPath tail;
    tail.moveTo(tailA);
    tail.quadTo((tailA + tip) / 2 + QPointF(0, -2), tip);
    tail.quadTo((tailB + tip) / 2 + QPointF(-2, 0), tailB);
    tail.closeSubpath();
    return oval.united(tail).simplified();
}

// An open book with two speech bubbles, "¿?" and "Q/A", over it.
QImage splashLogo() {
    constexpr int w = 237, h = 139;
    QImage img = transparentImage(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double spine = w / 2.0;

    // Book: cover, a page block for thickness, then the two open pages.
    const QPointF pA(spine, 90), pB(96, 78), pC(52, 76), pD(24, 82);     // top edge
    const QPointF qA(24, 124), qB(52, 118), qC(96, 120), qD(spine, 130); // bottom edge
    // The top edge runs from the spine outwards and the bottom edge from the outside back to the
    // spine, so the outline goes round the page once. The lines of print below depend on these
    // directions.
    QPainterPath leftPage;
    leftPage.moveTo(pA);
    leftPage.cubicTo(pB, pC, pD);
    leftPage.lineTo(qA);
    leftPage.cubicTo(qB, qC, qD);
    leftPage.closeSubpath();

    QPainterPath leftCover;
    leftCover.moveTo(spine, 96);
    leftCover.cubicTo(94, 86, 48, 84, 14, 90);
    leftCover.lineTo(14, 130);
    leftCover.cubicTo(48, 125, 94, 127, spine, 137);
    leftCover.closeSubpath();
    // The left half and its mirror image meet along the spine. Uniting them gives one outline,
    // with no pen line down the middle.
    const QPainterPath cover = leftCover.united(mirrored(leftCover, spine)).simplified();

    dropShadow(p, cover, QPointF(0, 2), 3, 90);
    p.setPen(QPen(QColor(70, 14, 14), 1.2));
    p.setBrush(shaded(QColor(128, 26, 26), 86, 137, 130));
    p.drawPath(cover);

    // Shifted 2 outwards and 4 down, the block shows as a thin edge beside and below the page
    // drawn over it. The mirrored copy sticks out to the right instead.
    const QPainterPath block = leftPage.translated(-2, 4);
    p.setPen(QPen(QColor(150, 130, 100), 1.0));
    p.setBrush(QColor(226, 214, 188));
    p.drawPath(block);
    p.drawPath(mirrored(block, spine));

    for (bool right : {false, true}) {
        const QPainterPath page = right ? mirrored(leftPage, spine) : leftPage;
        // Both gradients run from left to right, so the spine is at the end of the left one and at
        // the start of the right one. That is why the stops swap: the darkest paper is at the
        // spine on either page.
        QLinearGradient paper(right ? spine : 24, 0, right ? w - 24 : spine, 0);
        paper.setColorAt(right ? 0.0 : 1.0, QColor(232, 222, 198));
        paper.setColorAt(right ? 0.15 : 0.85, QColor(250, 245, 230));
        paper.setColorAt(right ? 1.0 : 0.0, QColor(255, 252, 242));
        p.setBrush(paper);
        p.setPen(QPen(QColor(140, 120, 90), 1.0));
        p.drawPath(page);

        // Lines of print following the curve of the page.
        p.setPen(QPen(QColor(120, 110, 95, 150), 1.4, Qt::SolidLine, Qt::RoundCap));
        for (int k = 0; k < 5; ++k) {
            // How far down the page this line of print lies, as a share of the way from the top
            // edge to the bottom edge: 0.18, 0.33, 0.48, 0.63 and 0.78.
            const double f = 0.18 + k * 0.15;
            QPainterPath line;
            for (int i = 0; i <= 20; ++i) {
                // `t` goes from 0.10 near the spine to 0.88 near the outer edge, which leaves a
                // margin at both ends.
                const double t = 0.10 + 0.78 * i / 20.0;
                const QPointF top = cubic(pA, pB, pC, pD, t);
                // The bottom curve was drawn from the outside inwards, so its points are passed in
                // reverse. At the same `t`, `top` and `bottom` then lie roughly above one another;
                // in the drawn order the lines of print would cross the page at a slant.
                const QPointF bottom = cubic(qD, qC, qB, qA, t);
                QPointF pt = top + (bottom - top) * f;
                if (right)
                    pt.setX(2 * spine - pt.x());
                if (i == 0)
                    line.moveTo(pt);
                else
                    line.lineTo(pt);
            }
            p.drawPath(line);
        }
    }
    // The spine crease.
    p.setPen(QPen(QColor(150, 130, 100), 1.0));
    p.drawLine(QPointF(spine, 90), QPointF(spine, 130));

    // Speech bubbles: Spanish red and gold on the left, English blue on the
    // right.
    const QPainterPath red =
        ovalBubble(QPointF(78, 40), 52, 31, QPointF(90, 66), QPointF(110, 62), QPointF(106, 86));
    const QPainterPath blue =
        ovalBubble(QPointF(162, 38), 50, 29, QPointF(128, 58), QPointF(150, 64), QPointF(134, 84));

    // The red bubble is finished before the blue one starts, because they overlap and the blue
    // bubble's shadow should fall on the red one. The shading runs from the oval's top, 40 - 31 =
    // 9, to the tip of the tail at 86.
    dropShadow(p, red, QPointF(2, 3), 3, 80);
    p.setBrush(shaded(QColor(178, 34, 30), 9, 86, 150));
    p.setPen(QPen(QColor(241, 191, 0), 2.5));
    p.drawPath(red);
    const QFont serif = pixelFont(QStringLiteral("DejaVu Serif"), 40, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(textPath(QStringLiteral("¿?"), serif, QPointF(72, 41), 36));

    dropShadow(p, blue, QPointF(2, 3), 3, 80);
    p.setBrush(shaded(QColor(30, 74, 150), 9, 84, 160));
    p.setPen(QPen(QColor(255, 255, 255), 2.5));
    p.drawPath(blue);
    const QFont sans = pixelFont(QStringLiteral("DejaVu Sans"), 40, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(textPath(QStringLiteral("Q/A"), sans, QPointF(166, 38), 30));
    return img;
}

// --------------------------------------------------------------- app icon --

// Two overlapping speech bubbles, red behind and blue in front with a white
// "ñ", on a 64-unit grid. One list of shapes feeds both the pictures and the
// scalable icon, so every size shows the same drawing.
struct IconShape {
    // In units of the 64-unit grid, with y growing downwards. The order of the shapes in the list
    // is the order of painting, so a later shape covers an earlier one.
    QPainterPath path;
    QColor edge; // no edge when invalid
    QColor fill; // a flat fill, or the colour a shaded fill ends in
    // The y values where the shading starts and ends, also in grid units. They have an effect only
    // when `lighter` is above 0.
    double shadeFrom = 0, shadeTo = 0;
    int lighter = 0; // 0: flat
};

std::vector<IconShape> appIconShapes() {
    std::vector<IconShape> shapes;

    QPainterPath back;
    back.addRoundedRect(QRectF(20, 3, 41, 31), 9, 9);
    QPainterPath backTail;
    // The base of the tail, at y 32, lies inside the rectangle, which reaches down to 34, so the
    // union is a single outline. The front bubble's tail starts inside its rectangle in the same
    // way.
    backTail.moveTo(44, 32);
    backTail.lineTo(57, 43);
    backTail.lineTo(54, 32);
    backTail.closeSubpath();
    shapes.push_back(
        {back.united(backTail).simplified(), QColor(120, 20, 18), QColor(190, 40, 32), 3, 43, 150});

    QPainterPath front;
    front.addRoundedRect(QRectF(3, 15, 46, 36), 10, 10);
    QPainterPath frontTail;
    frontTail.moveTo(10, 48);
    frontTail.lineTo(6, 62);
    frontTail.lineTo(24, 49);
    frontTail.closeSubpath();
    shapes.push_back({front.united(frontTail).simplified(), QColor(18, 48, 100),
                      QColor(34, 84, 166), 15, 62, 165});

    // A question mark where the back bubble shows.
    const QFont f = pixelFont(QStringLiteral("DejaVu Sans"), 60, true);
    shapes.push_back(
        {textPath(QStringLiteral("?"), f, QPointF(55.5, 22), 15), QColor(), QColor(255, 226, 120)});
    // The invalid edge colour means no outline, and leaving out the last three values means a flat
    // fill. The letters are filled outlines rather than text, so the SVG shows them without
    // needing the font.
    shapes.push_back(
        {textPath(QStringLiteral("ñ"), f, QPointF(26, 33), 27), QColor(), QColor(255, 255, 255)});
    return shapes;
}

QImage appIcon(int size) {
    QImage img = transparentImage(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling the painter lets the shapes, the gradients and the pen width all stay in grid units.
    p.scale(size / 64.0, size / 64.0);
    // The width is in grid units and shrinks with the icon. At 16 pixels 2.4 units make 0.6 of a
    // pixel, where 2.0 would make only 0.5; the small sizes get the wider line so that the edge
    // does not fade away.
    const double line = size >= 64 ? 2.0 : 2.4;
    for (const IconShape& shape : appIconShapes()) {
        p.setPen(shape.edge.isValid() ? QPen(shape.edge, line) : QPen(Qt::NoPen));
        if (shape.lighter > 0)
            p.setBrush(shaded(shape.fill, shape.shadeFrom, shape.shadeTo, shape.lighter));
        else
            p.setBrush(shape.fill);
        p.drawPath(shape.path);
    }
    return img;
}

QString svgNumber(double v) {
    // Rounds to thousandths and drops trailing zeros, so 14.5 is written as "14.5".
    // QString::number uses a point for decimals whatever the locale, as SVG needs.
    return QString::number(std::round(v * 1000) / 1000, 'g', 8);
}

QString svgPath(const QPainterPath& path) {
    QString d;
    // QPainterPath stores a cubic curve as three elements: one CurveToElement and two
    // CurveToDataElements. The first writes the "C" and its point and the others add their points,
    // so the three together form one SVG command with six numbers.
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QString point = svgNumber(e.x) + u' ' + svgNumber(e.y);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            d += QStringLiteral("M") + point;
            break;
        case QPainterPath::LineToElement:
            d += QStringLiteral("L") + point;
            break;
        case QPainterPath::CurveToElement:
            d += QStringLiteral("C") + point;
            break;
        case QPainterPath::CurveToDataElement:
            d += u' ' + point;
            break;
        }
    }
    return d;
}

// The same shapes as the pictures, written out as SVG.
bool saveScalableIcon(const QDir& dir, const QString& name) {
    QString defs;
    QString body;
    // Numbers the gradients, not the shapes, so that the ids are unique: the two bubbles get
    // shade0 and shade1, and the flat letters get none.
    int gradients = 0;
    for (const IconShape& shape : appIconShapes()) {
        QString fill = shape.fill.name();
        if (shape.lighter > 0) {
            const QString id = QStringLiteral("shade%1").arg(gradients++);
            // The same two stops as shaded() uses. The units must be userSpaceOnUse, since the
            // shading runs between grid positions and not between fractions of the shape's own
            // box.
            defs += QStringLiteral("    <linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" "
                                   "x1=\"0\" y1=\"%2\" x2=\"0\" y2=\"%3\">\n"
                                   "      <stop offset=\"0\" stop-color=\"%4\"/>\n"
                                   "      <stop offset=\"1\" stop-color=\"%5\"/>\n"
                                   "    </linearGradient>\n")
                        .arg(id, svgNumber(shape.shadeFrom), svgNumber(shape.shadeTo),
                             shape.fill.lighter(shape.lighter).name(), shape.fill.name());
            fill = QStringLiteral("url(#%1)").arg(id);
        }
        // The rule is written out because the defaults differ: QPainterPath fills odd-even and SVG
        // nonzero. Where contours overlap or lie inside one another, the wrong rule could fill a
        // hole.
        const QString rule = shape.path.fillRule() == Qt::OddEvenFill ? QStringLiteral("evenodd")
                                                                      : QStringLiteral("nonzero");
        QString stroke;
        if (shape.edge.isValid())
            stroke = QStringLiteral(" stroke=\"%1\" stroke-width=\"2\"").arg(shape.edge.name());
        body += QStringLiteral("  <path fill=\"%1\" fill-rule=\"%2\"%3 d=\"%4\"/>\n")
                    .arg(fill, rule, stroke, svgPath(shape.path));
    }
    const QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" "
                                       "height=\"64\" viewBox=\"0 0 64 64\">\n"
                                       "  <defs>\n") +
                        defs + QStringLiteral("  </defs>\n") + body + QStringLiteral("</svg>\n");
    const QString path = dir.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // The written count is in bytes, so it is compared with the size of the UTF-8 text and not
    // with the number of characters in `svg`.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(svg.toUtf8()) != svg.toUtf8().size()) {
        std::fprintf(stderr, "make_assets: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s (scalable)\n", qPrintable(path));
    return true;
}

// ------------------------------------------------------------ 16px icons --

// The icons share one look: a 1-pixel dark outline around a fill that is
// lighter at the top. Coordinates of outlines sit on pixel centres (x.5).
const QColor ink(60, 60, 60);
const QColor paperInk(96, 96, 96);

// A mitred join keeps the corners of a 1-pixel outline sharp; a QPen's own default cuts them off.
QPen outline(const QColor& c, double width = 1.0) {
    QPen pen(c, width);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void textLines(QPainter& p, double x0, double x1, std::initializer_list<double> ys) {
    // This leaves its own pen set on the painter, so a caller that draws an outline afterwards has
    // to set its pen again. The default square cap adds half a pixel at each end: a line from 3 to
    // 8 covers 2.5 to 8.5.
    p.setPen(QPen(QColor(150, 160, 175), 1.0));
    for (double y : ys)
        p.drawLine(QPointF(x0, y), QPointF(x1, y));
}

void page(QPainter& p, QRectF r, double fold) {
    // `fold` is the size of the turned corner. For the "new" icon, with a fold of 4, the cut runs
    // from (9.5, 1.5) to (13.5, 5.5). With 0 the two points fall together and the page is a plain
    // rectangle.
    QPainterPath s;
    s.moveTo(r.left(), r.top());
    s.lineTo(r.right() - fold, r.top());
    s.lineTo(r.right(), r.top() + fold);
    s.lineTo(r.right(), r.bottom());
    s.lineTo(r.left(), r.bottom());
    s.closeSubpath();
    p.setPen(outline(paperInk));
    p.setBrush(shaded(QColor(236, 240, 246), r.top(), r.bottom(), 110));
    p.drawPath(s);
    if (fold > 0) {
        // Left open on purpose to the shape's third side: the fill closes it anyway, and the
        // page's outline has already drawn the slanted edge.
        QPainterPath f;
        f.moveTo(r.right() - fold, r.top());
        f.lineTo(r.right() - fold, r.top() + fold);
        f.lineTo(r.right(), r.top() + fold);
        p.setBrush(QColor(205, 212, 222));
        p.drawPath(f);
    }
}

void iconNew(QPainter& p) {
    page(p, QRectF(2.5, 1.5, 11, 13), 4);
}

void iconOpen(QPainter& p) {
    const QColor edge(138, 96, 18);
    QPainterPath back;
    back.moveTo(1.5, 13.5);
    back.lineTo(1.5, 3.5);
    back.lineTo(5.5, 3.5);
    back.lineTo(6.5, 4.5);
    back.lineTo(12.5, 4.5);
    back.lineTo(12.5, 13.5);
    back.closeSubpath();
    p.setPen(outline(edge));
    p.setBrush(QColor(214, 160, 52));
    p.drawPath(back);
    // A sheet of paper sticking out.
    p.setPen(outline(paperInk));
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(QRectF(3.5, 5.5, 8, 5));
    // Drawn last, from y 7.5 down, so it hides the lower part of the sheet, which spans 5.5 to
    // 10.5. Only the sheet's top shows above the folder's front.
    QPainterPath front;
    front.moveTo(1.5, 13.5);
    front.lineTo(3.5, 7.5);
    front.lineTo(15.5, 7.5);
    front.lineTo(12.5, 13.5);
    front.closeSubpath();
    p.setPen(outline(edge));
    p.setBrush(shaded(QColor(240, 190, 70), 7.5, 13.5, 125));
    p.drawPath(front);
}

void iconSave(QPainter& p) {
    const QColor edge(22, 50, 104);
    QPainterPath body;
    body.moveTo(1.5, 1.5);
    body.lineTo(12.5, 1.5);
    body.lineTo(14.5, 3.5);
    body.lineTo(14.5, 14.5);
    body.lineTo(1.5, 14.5);
    body.closeSubpath();
    p.setPen(outline(edge));
    p.setBrush(shaded(QColor(46, 94, 176), 1.5, 14.5, 150));
    p.drawPath(body);
    // Metal shutter with its slot.
    p.setPen(outline(QColor(90, 96, 106)));
    p.setBrush(QColor(214, 218, 224));
    p.drawRect(QRectF(4.5, 1.5, 7, 4));
    p.setPen(Qt::NoPen);
    p.setBrush(edge);
    p.drawRect(QRectF(9, 2, 1.5, 3));
    // Label.
    p.setPen(outline(QColor(120, 126, 136)));
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(QRectF(3.5, 8.5, 9, 6));
    p.setPen(QPen(QColor(220, 70, 60), 1.0));
    p.drawLine(QPointF(4, 10.5), QPointF(12, 10.5));
}

void iconCut(QPainter& p) {
    // Blades crossing at the pivot.
    const QPointF a0(5.5, 9.4), a1(11.5, 1.6);
    const QPointF b0(10.5, 9.4), b1(4.5, 1.6);
    // Each line is drawn twice, wide and dark, then narrow and light; the difference is the
    // outline, here (2.6 - 1.0) / 2 = 0.8 on each side. Both dark strokes come before the light
    // ones, or the second blade's dark edge would cut across the first. The handles, the delete
    // cross and the refresh arc are built the same way.
    p.setPen(QPen(QColor(70, 76, 86), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a0, a1);
    p.drawLine(b0, b1);
    p.setPen(QPen(QColor(220, 224, 230), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a0, a1);
    p.drawLine(b0, b1);
    // Handles.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 16, 16), 2.6));
    p.drawEllipse(QPointF(4.5, 12.3), 2.3, 2.3);
    p.drawEllipse(QPointF(11.5, 12.3), 2.3, 2.3);
    p.setPen(QPen(QColor(222, 56, 48), 1.2));
    p.drawEllipse(QPointF(4.5, 12.3), 2.3, 2.3);
    p.drawEllipse(QPointF(11.5, 12.3), 2.3, 2.3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 54, 60));
    p.drawEllipse(QPointF(8, 6.3), 1.0, 1.0);
}

void iconCopy(QPainter& p) {
    // The back page comes first, since the front one covers it from x 6.5 and y 4.5. That is why
    // its top line of text runs to x 8 and the lower ones stop at 5.
    page(p, QRectF(1.5, 1.5, 8, 10), 0);
    textLines(p, 3, 8, {3.5});
    textLines(p, 3, 5, {5.5, 7.5, 9.5});
    page(p, QRectF(6.5, 4.5, 8, 10), 0);
    textLines(p, 8, 13, {6.5, 8.5, 10.5, 12.5});
}

void iconPaste(QPainter& p) {
    const QColor edge(104, 66, 24);
    p.setPen(outline(edge));
    p.setBrush(shaded(QColor(176, 120, 56), 2.5, 14.5, 125));
    p.drawRoundedRect(QRectF(2.5, 2.5, 11, 12), 1, 1);
    p.setPen(outline(paperInk));
    p.setBrush(QColor(252, 252, 252));
    p.drawRect(QRectF(4.5, 5.5, 7, 7));
    textLines(p, 6, 10, {7.5, 9.5});
    p.setPen(outline(QColor(80, 86, 96)));
    p.setBrush(shaded(QColor(170, 176, 186), 1.5, 4.5, 125));
    p.drawRoundedRect(QRectF(5.5, 1.5, 5, 3), 1, 1);
}

// Navigation arrows, all in the same blue.
const QColor navFill(48, 112, 196);
const QColor navEdge(24, 60, 118);

void arrowLeft(QPainter& p, double tipX, double baseX) {
    // The arrow is as tall in every icon, y 2.5 to 13.5 with the tip at 8. `tipX` must be smaller
    // than `baseX` for it to point left; the right-hand arrows come from mirror().
    QPainterPath t;
    t.moveTo(baseX, 2.5);
    t.lineTo(baseX, 13.5);
    t.lineTo(tipX, 8);
    t.closeSubpath();
    p.setPen(outline(navEdge));
    p.setBrush(shaded(navFill, 2.5, 13.5, 160));
    p.drawPath(t);
}

void iconFirst(QPainter& p) {
    p.setPen(outline(navEdge));
    p.setBrush(shaded(navFill, 2.5, 13.5, 160));
    p.drawRect(QRectF(2.5, 2.5, 2, 11));
    arrowLeft(p, 5.5, 13.5);
}

void iconPrevious(QPainter& p) {
    arrowLeft(p, 3.5, 11.5);
}

void mirror(QPainter& p) {
    // Turns x into 16 - x for whatever is drawn next, so it must be called before drawing. Pixel
    // centres stay pixel centres: the tip of the "previous" arrow goes from 3.5 to 12.5. The
    // change is never undone, which does no harm because icon() makes a new painter for each
    // picture.
    p.translate(16, 0);
    p.scale(-1, 1);
}

void iconNext(QPainter& p) {
    mirror(p);
    iconPrevious(p);
}

void iconLast(QPainter& p) {
    mirror(p);
    iconFirst(p);
}

void iconDelete(QPainter& p) {
    QPainterPath x;
    x.moveTo(4, 4);
    x.lineTo(12, 12);
    x.moveTo(12, 4);
    x.lineTo(4, 12);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(124, 14, 14), 4.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(x);
    p.setPen(QPen(QColor(226, 58, 50), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(x);
}

void iconAdd(QPainter& p) {
    QPainterPath v, h;
    v.addRect(QRectF(6.5, 1.5, 3, 13));
    h.addRect(QRectF(1.5, 6.5, 13, 3));
    // Uniting the bars before drawing makes the outline go round the whole plus, with no lines
    // across its middle.
    const QPainterPath plus = v.united(h).simplified();
    p.setPen(outline(QColor(24, 96, 28)));
    p.setBrush(shaded(QColor(48, 160, 52), 1.5, 14.5, 150));
    p.drawPath(plus);
}

void iconEdit(QPainter& p) {
    // Along the diagonal from the bottom left (the point) to the top right.
    p.translate(8, 8);
    // From here on the pencil lies flat along the x axis, from the point at -9.2 to the end of the
    // eraser at 9. The turn puts the point at about (1.5, 14.5) in the icon.
    p.rotate(-45);
    const QColor edge(90, 64, 10);
    p.setPen(outline(edge, 0.9));
    // Eraser and ferrule.
    p.setBrush(QColor(232, 128, 146));
    p.drawRoundedRect(QRectF(6.2, -2, 2.8, 4), 0.8, 0.8);
    p.setBrush(QColor(190, 196, 204));
    p.drawRect(QRectF(4.6, -2, 1.6, 4));
    // Body.
    QLinearGradient body(0, -2, 0, 2);
    body.setColorAt(0, QColor(255, 222, 96));
    body.setColorAt(1, QColor(226, 160, 20));
    p.setBrush(body);
    p.drawRect(QRectF(-4.4, -2, 9, 4));
    // Sharpened wood and the lead.
    QPainterPath wood;
    wood.moveTo(-4.4, -2);
    wood.lineTo(-9.2, 0);
    wood.lineTo(-4.4, 2);
    wood.closeSubpath();
    p.setBrush(QColor(240, 206, 150));
    p.drawPath(wood);
    // The lead follows the taper of the wood: at x -7.5 the wood is 2 * 1.7 / 4.8 = 0.71 wide on
    // each side of the axis, and the lead 0.7.
    QPainterPath lead;
    lead.moveTo(-7.5, -0.7);
    lead.lineTo(-9.2, 0);
    lead.lineTo(-7.5, 0.7);
    lead.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawPath(lead);
}

// A question mark drawn pixel by pixel, so it stays crisp at 16 x 16.
constexpr const char* questionMark[] = {
    ".XXXX.", //
    "XX..XX", //
    "....XX", //
    "...XX.", //
    "..XX..", //
    "..XX..", //
    "......", //
    "..XX..", //
    "..XX..", //
};

// A speech bubble with a question mark in it. The tail is on the left; when
// `reversed`, the tail is on the right and the mark is the Spanish opening
// one, upside down.
void bubble(QPainter& p, const QColor& fill, const QColor& edge, const QColor& text,
            bool reversed) {
    QPainterPath b;
    b.addRoundedRect(QRectF(1.5, 0.5, 13, 12), 3, 3);
    QPainterPath tail;
    // Flips only the tail, because the rounded rectangle is already symmetric about x 8. The tip
    // moves from 2.5 to 13.5.
    const auto fx = [reversed](double x) { return reversed ? 16.0 - x : x; };
    tail.moveTo(fx(4), 12);
    tail.lineTo(fx(2.5), 15.5);
    tail.lineTo(fx(8.5), 12);
    tail.closeSubpath();
    b = b.united(tail).simplified();
    p.setPen(outline(edge));
    p.setBrush(shaded(fill, 0.5, 12.5, 125));
    p.drawPath(b);

    constexpr int rows = static_cast<int>(std::size(questionMark));
    // Must equal the length of the strings in `questionMark`, while the number of rows follows the
    // array. From x 5 the mark takes columns 5 to 10, which centres it in the 16-pixel icon.
    constexpr int cols = 6;
    constexpr int left = 5, top = 2;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // Reversing both the row and the column turns the mark by half a circle, where
            // reversing the rows alone would give a mirror image. Row 0, column 2 then reads row
            // 8, column 3, a pixel of the dot, so the dot ends up on top.
            const int sr = reversed ? rows - 1 - r : r;
            const int sc = reversed ? cols - 1 - c : c;
            if (questionMark[sr][sc] == 'X')
                p.fillRect(QRect(left + c, top + r, 1, 1), text);
        }
    }
}

void iconQuiz(QPainter& p) {
    bubble(p, QColor(206, 224, 248), QColor(36, 72, 136), QColor(24, 56, 120), false);
}

void iconReverseQuiz(QPainter& p) {
    bubble(p, QColor(250, 214, 150), QColor(150, 82, 18), QColor(136, 62, 10), true);
}

// The browser's toolbar: back and forward in green, stop in red, refresh in
// the navigation blue.
const QColor goFill(52, 150, 60);
const QColor goEdge(22, 84, 28);

void iconBack(QPainter& p) {
    QPainterPath a;
    a.moveTo(1.5, 8);
    a.lineTo(7.5, 2);
    a.lineTo(7.5, 5.5);
    a.lineTo(14.5, 5.5);
    a.lineTo(14.5, 10.5);
    a.lineTo(7.5, 10.5);
    a.lineTo(7.5, 14);
    a.closeSubpath();
    p.setPen(outline(goEdge));
    p.setBrush(shaded(goFill, 2, 14, 160));
    p.drawPath(a);
}

void iconForward(QPainter& p) {
    mirror(p);
    iconBack(p);
}

void iconStop(QPainter& p) {
    QPainterPath octagon;
    constexpr double c = 8, r = 6.8;
    for (int k = 0; k < 8; ++k) {
        // Starting at 22.5 degrees gives the octagon flat sides at the top, bottom, left and
        // right. The first corner is at about (14.3, 10.6), and the shape spans 1.7 to 14.3 both
        // ways.
        const double angle = (22.5 + 45.0 * k) * 3.14159265358979 / 180.0;
        const QPointF corner(c + r * std::cos(angle), c + r * std::sin(angle));
        if (k == 0)
            octagon.moveTo(corner);
        else
            octagon.lineTo(corner);
    }
    octagon.closeSubpath();
    p.setPen(outline(QColor(124, 14, 14)));
    p.setBrush(shaded(QColor(214, 48, 40), 1, 15, 150));
    p.drawPath(octagon);
    p.fillRect(QRectF(4, 7, 8, 2), Qt::white);
}

void iconRefresh(QPainter& p) {
    QPainterPath arc;
    // Moves to the start of the arc first; otherwise arcTo() would draw a line to it from the
    // path's origin. Angles run anticlockwise from the right, so 280 degrees from 60 end at 340
    // and leave a gap on the right. The head, drawn last, covers the arc's start near (10.8, 3.2).
    arc.arcMoveTo(QRectF(2.5, 2.5, 11, 11), 60);
    arc.arcTo(QRectF(2.5, 2.5, 11, 11), 60, 280);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(navEdge, 3.6, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(arc);
    p.setPen(QPen(navFill, 1.8, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(arc);
    QPainterPath head;
    head.moveTo(8.2, 0.5);
    head.lineTo(13.5, 3.2);
    head.lineTo(8.6, 6.6);
    head.closeSubpath();
    p.setPen(outline(navEdge));
    p.setBrush(navFill);
    p.drawPath(head);
}

QImage icon(const std::function<void(QPainter&)>& draw) {
    QImage img = transparentImage(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return img;
}

} // namespace

int main(int argc, char* argv[]) {
    // Has to come before the application object, which picks its platform plugin when it is
    // constructed. With "offscreen" the tool runs without a display, and the application object is
    // still there for the fonts that the text needs.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // Tested after the application object is made, because Qt removes the options it knows from
    // `argc` and `argv`.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_assets OUTPUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));

    struct Icon {
        // Becomes the file name, so "new" is written to icons/new.png.
        const char* name;
        void (*draw)(QPainter&);
    };
    const Icon icons[] = {
        {"new", iconNew},         {"open", iconOpen},         {"save", iconSave},
        {"cut", iconCut},         {"copy", iconCopy},         {"paste", iconPaste},
        {"first", iconFirst},     {"previous", iconPrevious}, {"delete", iconDelete},
        {"add", iconAdd},         {"next", iconNext},         {"last", iconLast},
        {"edit", iconEdit},       {"quiz", iconQuiz},         {"reversequiz", iconReverseQuiz},
        {"back", iconBack},       {"forward", iconForward},   {"stop", iconStop},
        {"refresh", iconRefresh},
    };

    // `&=` does not stop early as `&&` would: after a failure the remaining pictures are still
    // written, and a single failure is enough to make the exit code 1.
    bool ok = true;
    ok &= save(commandFace(), out, QStringLiteral("command1.png"));
    ok &= save(splashLogo(), out, QStringLiteral("splash_logo.png"));
    ok &= save(appIcon(64), out, QStringLiteral("vocarium.png"));
    // The program's icon in every size the desktop's icon theme asks for.
    for (const int size : {16, 22, 32, 48, 64, 128, 256})
        ok &= save(appIcon(size), out, QStringLiteral("appicon/vocarium-%1.png").arg(size));
    ok &= saveScalableIcon(out, QStringLiteral("appicon/vocarium.svg"));
    for (const Icon& i : icons)
        ok &= save(icon(i.draw), out, QStringLiteral("icons/%1.png").arg(QLatin1String(i.name)));
    return ok ? 0 : 1;
}
