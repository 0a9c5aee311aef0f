#pragma once

#include <QString>

namespace vocarium {

// Turns a', e', i', o', u' and n' into the accented letters and ñ, and ?? into
// ¿, in one left-to-right pass. Upper-case letters are left alone.
QString withSpanishAccents(const QString& text);

} // namespace vocarium
