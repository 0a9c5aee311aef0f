// Anki's HTML fields turned into the plain text a learner types.

#include "wordlist/AnkiHtml.h"

#include <QHash>

#include <array>
#include <optional>

namespace vocarium::wordlist {

namespace {

// HTML 4's names for U+00A0 to U+00FF, in order.
const char* const Latin1Entities =
    "nbsp iexcl cent pound curren yen brvbar sect uml copy ordf laquo not shy reg macr deg "
    "plusmn sup2 sup3 acute micro para middot cedil sup1 ordm raquo frac14 frac12 frac34 iquest "
    "Agrave Aacute Acirc Atilde Auml Aring AElig Ccedil Egrave Eacute Ecirc Euml Igrave Iacute "
    "Icirc Iuml ETH Ntilde Ograve Oacute Ocirc Otilde Ouml times Oslash Ugrave Uacute Ucirc Uuml "
    "Yacute THORN szlig agrave aacute acirc atilde auml aring aelig ccedil egrave eacute ecirc "
    "euml igrave iacute icirc iuml eth ntilde ograve oacute ocirc otilde ouml divide oslash "
    "ugrave uacute ucirc uuml yacute thorn yuml";

// Built once, on the first call, and then shared. Names are looked up with their case, since
// "Auml" and "auml" are different letters.
const QHash<QString, char32_t>& entities() {
    static const QHash<QString, char32_t> table = [] {
        QHash<QString, char32_t> t;
        const QStringList names =
            QString::fromLatin1(Latin1Entities).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The code follows from the position in the list: "nbsp" at 0 gives U+00A0 and "copy" at 9
        // gives U+00A9. A name dropped or swapped would shift the characters of others.
        for (int i = 0; i < names.size(); ++i)
            t.insert(names[i], static_cast<char32_t>(0xA0 + i));
        const std::array<std::pair<const char*, char32_t>, 22> more = {{
            {"amp", U'&'},         {"lt", U'<'},          {"gt", U'>'},
            {"quot", U'"'},        {"apos", U'\''},       {"euro", U'\u20AC'},
            {"hellip", U'\u2026'}, {"mdash", U'\u2014'},  {"ndash", U'\u2013'},
            {"lsquo", U'\u2018'},  {"rsquo", U'\u2019'},  {"sbquo", U'\u201A'},
            {"ldquo", U'\u201C'},  {"rdquo", U'\u201D'},  {"bdquo", U'\u201E'},
            {"bull", U'\u2022'},   {"trade", U'\u2122'},  {"OElig", U'\u0152'},
            {"oelig", U'\u0153'},  {"Scaron", U'\u0160'}, {"scaron", U'\u0161'},
            {"Yuml", U'\u0178'},
        }};
        for (const auto& [name, c] : more)
            t.insert(QLatin1String(name), c);
        return t;
    }();
    return table;
}

// The character an entity at text[at] ("&amp;", "&#233;", "&#xE9;") stands
// for, and its length; nothing when it is no entity.
std::optional<std::pair<char32_t, qsizetype>> entityAt(QStringView text, qsizetype at) {
    const qsizetype semicolon = text.indexOf(u';', at);
    // The semicolon must stand 2 to 12 places after the ampersand, so a name has 1 to 11
    // characters. A lone ampersand with a semicolon much later in the sentence stays text.
    if (semicolon < 0 || semicolon - at > 12 || semicolon - at < 2)
        return std::nullopt;
    const QStringView name = text.sliced(at + 1, semicolon - at - 1);
    const qsizetype length = semicolon - at + 1;
    if (name.startsWith(u'#')) {
        bool number = false;
        const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
        // "&#233;" is read as decimal 233 and "&#xE9;" as hex E9, the same character. When there
        // are no valid digits, number becomes false.
        const uint code = name.sliced(hex ? 2 : 1).toUInt(&number, hex ? 16 : 10);
        // A number that is no character stays as it was written.
        if (!number || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return std::nullopt;
        return std::pair{static_cast<char32_t>(code), length};
    }
    const auto found = entities().constFind(name.toString());
    if (found == entities().constEnd())
        return std::nullopt;
    return std::pair{*found, length};
}

bool isHtmlSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
}

} // namespace

// Tells markup from plain text that merely contains a "<". A tag needs an ASCII letter right after
// "<" or "</", then letters or digits, then ">", "/" or white space, and a ">" somewhere from
// there on. So "<b>" and "</div>" count, while "a < b" and "<3" do not.
bool holdsTag(QStringView text) {
    const auto asciiLetter = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    };
    for (qsizetype i = text.indexOf(u'<'); i >= 0; i = text.indexOf(u'<', i + 1)) {
        qsizetype n = i + 1;
        if (n < text.size() && text[n] == u'/')
            ++n;
        if (n >= text.size() || !asciiLetter(text[n]))
            continue;
        while (n < text.size() && (asciiLetter(text[n]) || text[n].isDigit()))
            ++n;
        if (n < text.size() && (text[n] == u'>' || text[n] == u'/' || isHtmlSpace(text[n])) &&
            text.indexOf(u'>', n) >= 0)
            return true;
    }
    return false;
}

// Keeps only what follows the first answer rule, as in "Cat<hr id=answer>Katze", which gives
// "Katze". A field without that rule is converted whole.
QString ankiFieldToText(QStringView html, bool& picture) {
    // <hr id=answer>, <hr id="answer">, <HR ID='answer' />.
    for (qsizetype at = html.indexOf(u"<hr", 0, Qt::CaseInsensitive); at >= 0;
         at = html.indexOf(u"<hr", at + 1, Qt::CaseInsensitive)) {
        const qsizetype close = html.indexOf(u'>', at);
        if (close < 0)
            break;
        // Lower case and the removal of quotes, spaces and slashes bring the spellings above to
        // the one form "id=answer". A rule with further attributes does not match.
        QString tag = html.sliced(at + 3, close - at - 3).toString().toLower();
        tag.remove(u'"').remove(u'\'').remove(u' ').remove(u'/');
        if (tag == u"id=answer")
            return htmlToText(html.sliced(close + 1), picture);
    }
    return htmlToText(html, picture);
}

// Walks the text once. White space is only remembered in the space flag and written by append when
// more text follows, so a run of it becomes one space. Tags are dropped or become line breaks, and
// the ends and the spaces around breaks are tidied afterwards.
QString htmlToText(QStringView html, bool& picture) {
    QString out;
    out.reserve(html.size());
    bool space = false; // white space seen since the last character
    bool image = false;
    const auto trimEnd = [&] {
        while (!out.isEmpty() && out.back() == u' ')
            out.chop(1);
    };
    const auto lineBreak = [&] {
        trimEnd();
        out.append(u'\n');
        space = false;
    };
    const auto append = [&](const QString& text) {
        // No space is written at the start of the text or of a line.
        if (space && !out.isEmpty() && out.back() != u'\n')
            out.append(u' ');
        space = false;
        out.append(text);
    };
    for (qsizetype i = 0; i < html.size(); ++i) {
        const QChar c = html[i];
        if (c == u'<') {
            const qsizetype close = html.indexOf(u'>', i + 1);
            // A "<" that is never closed is ordinary text, as in "a<b".
            if (close < 0) {
                append(QString(c));
                continue;
            }
            QStringView tag = html.sliced(i + 1, close - i - 1);
            const bool ending = tag.startsWith(u'/');
            if (ending)
                tag = tag.sliced(1);
            qsizetype n = 0;
            while (n < tag.size() && (tag[n].isLetterOrNumber()))
                ++n;
            const QString name = tag.left(n).toString().toLower();
            // Each br adds its own break, so two in a row leave an empty line. The block tags
            // below add one only when the line is not already ended: "<div>a</div><div>b</div>"
            // gives "a", one break, then "b".
            if (name == u"br") {
                lineBreak();
            } else if (name == u"div" || name == u"p" || name == u"li" || name == u"tr" ||
                       name == u"hr" ||
                       (name.size() == 2 && name[0] == u'h' && name[1].isDigit())) {
                if (!out.isEmpty() && out.back() != u'\n')
                    lineBreak();
            } else if (name == u"img") {
                image = true;
            } else if (!ending && (name == u"style" || name == u"script")) {
                // Their content is no text.
                const qsizetype end =
                    html.indexOf(QString(QStringLiteral("</") + name), close, Qt::CaseInsensitive);
                const qsizetype endClose = end < 0 ? -1 : html.indexOf(u'>', end);
                // Without a closing tag the rest of the text is skipped: the loop's own step then
                // moves past the last character.
                i = endClose < 0 ? html.size() - 1 : endClose;
                continue;
            }
            // Other tags, such as b or span, vanish without leaving a space, so "<b>a</b>b" gives
            // "ab".
            i = close;
            continue;
        }
        // A sound reference is dropped up to its bracket; without a closing bracket it stays as
        // text.
        if (c == u'[' && html.sliced(i).startsWith(u"[sound:")) {
            const qsizetype close = html.indexOf(u']', i);
            if (close >= 0) {
                i = close;
                continue;
            }
        }
        if (isHtmlSpace(c)) {
            space = true;
            continue;
        }
        if (c == u'&') {
            if (const auto entity = entityAt(html, i)) {
                // A no-break space is a plain one, and white space like any
                // other: answers are compared as typed, and no learner types
                // a no-break space.
                if (entity->first == 0xA0)
                    space = true;
                else
                    append(QString::fromUcs4(&entity->first, 1));
                // One less than the length, because the loop adds one: "&amp;" is 5 long and moves
                // i by 4. What was decoded is not scanned again, so "&lt;b&gt;" ends up as the
                // text "<b>" and not as a tag.
                i += entity->second - 1;
                continue;
            }
        }
        append(QString(c));
    }
    // No blank line or space at either end.
    while (!out.isEmpty() && (out.back() == u' ' || out.back() == u'\n'))
        out.chop(1);
    qsizetype lead = 0;
    while (lead < out.size() && (out[lead] == u' ' || out[lead] == u'\n'))
        ++lead;
    out.remove(0, lead);
    // Spaces before a break, as from "&nbsp;<br>", go too.
    for (qsizetype i = out.indexOf(u'\n'); i > 0; i = out.indexOf(u'\n', i + 1)) {
        qsizetype from = i;
        while (from > 0 && out[from - 1] == u' ')
            --from;
        out.remove(from, i - from);
        // The break has moved to from, so the search must go on from there.
        i = from;
        qsizetype after = i + 1;
        // A space written as "&#32;" is appended as a character and can begin a line:
        // "a<br>&#32;b" loses that space here.
        while (after < out.size() && out[after] == u' ')
            ++after;
        out.remove(i + 1, after - i - 1);
    }
    // True only when there was an image and no text is left; an image beside text does not count.
    // The caller's value is overwritten either way.
    picture = image && out.isEmpty();
    return out;
}

} // namespace vocarium::wordlist
