#include "SettingsValues.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vocarium {

namespace {

QString stored(QSettings& settings, const QString& key, bool& present) {
    const QVariant value = settings.value(key);
    present = value.isValid();
    return value.toString().trimmed();
}

} // namespace

QString readText(QSettings& settings, const QString& key, const QString& fallback) {
    const QVariant value = settings.value(key);
    return value.isValid() ? value.toString() : fallback;
}

float readSingle(QSettings& settings, const QString& key, float fallback) {
    bool present = false;
    const QString text = stored(settings, key, present);
    bool ok = false;
    const float value = text.toFloat(&ok);
    return present && ok && std::isfinite(value) ? value : fallback;
}

std::int16_t readInteger(QSettings& settings, const QString& key, std::int16_t fallback,
                         std::int16_t low, std::int16_t high) {
    bool present = false;
    const QString text = stored(settings, key, present);
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!present || !ok || !std::isfinite(value))
        return fallback;
    // Halves go to the even neighbour, as a stored integer always has.
    return static_cast<std::int16_t>(std::clamp(std::nearbyint(value), double(low), double(high)));
}

bool readBoolean(QSettings& settings, const QString& key, bool fallback) {
    bool present = false;
    const QString text = stored(settings, key, present);
    if (text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    // A number reads as a Boolean too: zero is False, anything else True.
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (present && ok && std::isfinite(number))
        return number != 0;
    return fallback;
}

void writeText(QSettings& settings, const QString& key, const QString& value) {
    settings.setValue(key, value);
}

void writeNumber(QSettings& settings, const QString& key, double value) {
    settings.setValue(key, QString::number(value, 'g', 9));
}

void writeBoolean(QSettings& settings, const QString& key, bool value) {
    settings.setValue(key, value ? QStringLiteral("True") : QStringLiteral("False"));
}

} // namespace vocarium
