#pragma once

#include <QRect>

#include <cmath>

namespace vocarium {

// Window places are kept in twips: 1440 to the inch, 15 to a pixel at 96 dpi.
inline constexpr int TwipsPerPixel = 15;

inline int toPixels(double twips) {
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}
inline int toTwips(int pixels) {
    return pixels * TwipsPerPixel;
}

// A rectangle given as left, top, width and height in twips.
inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

} // namespace vocarium
