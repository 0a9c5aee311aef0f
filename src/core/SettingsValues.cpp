#include "core/SettingsValues.h"

#include "core/Twips.h"

#include <algorithm>
#include <cmath>

namespace vocarium {

namespace {

// No window system places a window beyond 16-bit pixel coordinates: a stored
// number past them is as unusable as a word.
constexpr float MaxCoordinateTwips = 32767.0f * TwipsPerPixel;

} // namespace

float singleFromText(const std::optional<QString>& text, float fallback) {
    if (!text)
        return fallback;
    bool ok = false;
    const float value = text->trimmed().toFloat(&ok);
    return ok && std::isfinite(value) ? value : fallback;
}

std::int16_t integerFromText(const std::optional<QString>& text, std::int16_t fallback,
                             std::int16_t low, std::int16_t high) {
    if (!text)
        return fallback;
    bool ok = false;
    const double value = text->trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return fallback;
    // Halves go to the even neighbour (2.5 reads as 2, 3.5 as 4).
    return static_cast<std::int16_t>(std::clamp(std::nearbyint(value), double(low), double(high)));
}

bool booleanFromText(const std::optional<QString>& text, bool fallback) {
    if (!text)
        return fallback;
    const QString trimmed = text->trimmed();
    if (trimmed.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    // A number reads as a Boolean too: zero is False, anything else True.
    bool ok = false;
    const double number = trimmed.toDouble(&ok);
    if (ok && std::isfinite(number))
        return number != 0;
    return fallback;
}

int twipsFromText(const std::optional<QString>& text, int fallback) {
    const float value = singleFromText(text, static_cast<float>(fallback));
    return std::fabs(value) <= MaxCoordinateTwips ? static_cast<int>(value) : fallback;
}

QString numberText(double value) {
    return QString::number(value, 'g', 9);
}

QString booleanText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace vocarium
