#pragma once

#include <QString>
#include <QStringView>

namespace vocarium::wordlist {

// Anki's HTML fields as plain text: entities become characters, white space
// collapses, <br> and blocks become line breaks, other tags and [sound:...]
// go. picture is set when the field held nothing but pictures.
QString htmlToText(QStringView html, bool& picture);

} // namespace vocarium::wordlist
