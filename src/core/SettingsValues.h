#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace vocarium {

// Every setting is kept as text in the group "Settings". A value that cannot
// be read as its type counts as absent: the key's default is used.
inline const QString SettingsGroup = QStringLiteral("Settings");

// The rules on a stored text alone; no text stands for an absent key.
float singleFromText(const std::optional<QString>& text, float fallback);
std::int16_t integerFromText(const std::optional<QString>& text, std::int16_t fallback,
                             std::int16_t low, std::int16_t high);
bool booleanFromText(const std::optional<QString>& text, bool fallback);
// A window edge or size in whole twips, read as a single-precision number.
int twipsFromText(const std::optional<QString>& text, int fallback);
QString numberText(double value);
QString booleanText(bool value);

} // namespace vocarium
