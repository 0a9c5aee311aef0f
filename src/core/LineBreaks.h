#pragma once

#include <QString>

namespace vocarium {

// Records, notes and files break lines with CR LF; a text box shows plain line
// breaks. These convert at the box's edge.
QString toBoxText(const QString& text);
// Takes a document's raw text, whose lines end in U+2029 (U+2028 for a soft break).
QString fromBoxText(QString text);
// Makes every CR LF, lone CR and lone LF of a text read from elsewhere a CR LF;
// U+2028 and U+2029 there are characters of the text, not breaks.
QString withCrLfBreaks(QString text);

} // namespace vocarium
