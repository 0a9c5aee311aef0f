/*
 * Merges typed pairs into single Spanish characters: the mark that follows a letter changes the
 * character not yet written out, which is then written at once.
 */
#include "core/SpanishAccents.h"

namespace vocarium {

namespace {

constexpr char16_t Nothing = 0;

char16_t accented(char16_t letter) {
    switch (letter) {
    case u'a':
        return u'\u00E1';
    case u'e':
        return u'\u00E9';
    case u'i':
        return u'\u00ED';
    case u'o':
        return u'\u00F3';
    case u'u':
        return u'\u00FA';
    case u'n':
        return u'\u00F1';
    default:
        return Nothing;
    }
}

} // namespace

QString withSpanishAccents(const QString& text) {
    QString result;
    result.reserve(text.size());

    // One character is held back, since the next one may change it.
    char16_t pending = Nothing;
    for (const QChar qc : text) {
        char16_t c = qc.unicode();
        if (c == u'\'') {
            // An apostrophe after any other character stays as typed: a'' gives á', since the
            // merged letter has already left pending.
            if (const char16_t letter = accented(pending); letter != Nothing) {
                pending = letter;
                c = Nothing;
            }
        } else if (c == u'?' && pending == u'?') {
            pending = u'\u00BF';
            c = Nothing;
        }
        if (pending != Nothing)
            result.append(QChar(pending));
        pending = c;
    }
    // The last character has no successor to push it out.
    if (pending != Nothing)
        result.append(QChar(pending));
    return result;
}

} // namespace vocarium
