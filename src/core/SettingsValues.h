#pragma once

#include <QSettings>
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

// The text under a key, if there is one.
std::optional<QString> storedText(QSettings& settings, const QString& key);
QString readText(QSettings& settings, const QString& key, const QString& fallback = {});
float readSingle(QSettings& settings, const QString& key, float fallback);
// A 16-bit integer, brought into [low, high].
std::int16_t readInteger(QSettings& settings, const QString& key, std::int16_t fallback,
                         std::int16_t low, std::int16_t high);
bool readBoolean(QSettings& settings, const QString& key, bool fallback);

void writeText(QSettings& settings, const QString& key, const QString& value);
void writeNumber(QSettings& settings, const QString& key, double value);
void writeBoolean(QSettings& settings, const QString& key, bool value);

} // namespace vocarium
