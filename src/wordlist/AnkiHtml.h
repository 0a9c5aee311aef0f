#pragma once

#include <QString>
#include <QStringView>

namespace vocarium::wordlist {

// Whether the text holds an HTML tag: "<br>", "<div class=x>", "</b>",
// "<img src=a.jpg/>"; "a < b" and "<3" are text.
bool holdsTag(QStringView text);

// Anki's HTML fields as plain text: entities become characters, white space
// collapses, <br> and blocks become line breaks, other tags and [sound:...]
// go. picture is set when the field held nothing but pictures.
QString htmlToText(QStringView html, bool& picture);

// A field of Anki's as the text a learner types: htmlToText, and of a card's
// answer as Anki exports it (the front, <hr id=answer>, the back) only the
// back.
QString ankiFieldToText(QStringView html, bool& picture);

} // namespace vocarium::wordlist
