// The guesses a preview makes about a delimited list, and the HTML of Anki's
// fields turned into the plain text a learner types.

#include "wordlist/WordListCommon.h"

#include <QHash>
#include <QSet>

#include <array>

namespace vocarium::wordlist {

namespace {

// A word without its accents and case, so that "Español", "espanol" and
// "ESPAÑOL" are one.
QString folded(QStringView word) {
    QString out;
    const QString decomposed = word.toString().normalized(QString::NormalizationForm_D);
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c.toLower());
    }
    return out;
}

// What the first line of a word list names its columns with: the parts of a
// card, and the languages (in English and in their own names, and the main
// ones in each other's), as spreadsheets and flash-card programs write them.
// Kept without accents, as folded() leaves them.
const char* const ColumnWords =
    // English
    "word words meaning meanings front back question questions answer answers term terms "
    "definition definitions translation translations vocabulary vocab expression phrase "
    "phrases sentence sentences example examples note notes comment comments tag tags deck "
    "side card name text reading pronunciation language lang native foreign source target hint "
    "extra level lesson unit chapter topic category type gender plural part of speech audio "
    "sound image picture guid id number no notetype kana kanji pinyin romaji furigana "
    "transcription "
    // Spanish
    "palabra palabras significado significados pregunta respuesta termino definicion traduccion "
    "vocabulario frase ejemplo idioma anverso reverso "
    // German
    "wort worter bedeutung frage antwort begriff ubersetzung vokabel vokabeln beispiel satz "
    "sprache vorderseite ruckseite "
    // French
    "mot mots sens signification reponse terme traduction vocabulaire exemple langue recto "
    "verso "
    // Italian
    "parola parole significato domanda risposta termine definizione traduzione vocabolo esempio "
    "lingua fronte retro "
    // Portuguese
    "palavra palavras pergunta resposta termo definicao traducao exemplo lingua frente "
    // Dutch
    "woord betekenis vraag antwoord begrip definitie vertaling voorbeeld zin taal voorkant "
    "achterkant "
    // Languages in English
    "english spanish german french italian portuguese dutch russian chinese mandarin cantonese "
    "japanese korean arabic polish swedish turkish greek hindi latin catalan danish norwegian "
    "finnish czech hungarian romanian ukrainian hebrew vietnamese indonesian thai persian "
    "bengali urdu esperanto "
    // ... in their own names
    "espanol castellano deutsch francais italiano portugues nederlands русскии русский 中文 "
    "汉语 漢語 普通话 日本語 にほんご 한국어 العربية polski svenska turkce ελληνικα हिन्दी हिंदी "
    "latina catala dansk norsk suomi cestina magyar romana українська עברית tieng viet bahasa "
    "indonesia ไทย فارسی "
    // ... in German, Spanish, French, Italian and Portuguese
    "englisch spanisch franzosisch italienisch portugiesisch niederlandisch russisch "
    "chinesisch japanisch "
    "ingles aleman frances portugues neerlandes ruso chino japones "
    "anglais espagnol allemand italien portugais neerlandais russe chinois japonais "
    "inglese spagnolo tedesco francese portoghese olandese cinese giapponese "
    "espanhol alemao holandes chines";

const QSet<QString>& columnWords() {
    static const QSet<QString> words = [] {
        QSet<QString> set;
        const QStringList list =
            QString::fromUtf8(ColumnWords).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& w : list)
            set.insert(folded(w));
        return set;
    }();
    return words;
}

// The words of a cell: its runs of letters, folded.
QStringList wordsOf(QStringView text) {
    QStringList words;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool letter = i < text.size() && (text[i].isLetter() || text[i].isMark());
        if (letter && start < 0)
            start = i;
        if (!letter && start >= 0) {
            words.append(folded(text.sliced(start, i - start)));
            start = -1;
        }
    }
    return words;
}

// "Word", "Front side", "front_name", "Spanish (Spain)": every word of it names
// a column.
bool namesAColumn(QStringView text) {
    // "pregunta 1" is a text of a numbered list.
    if (text.size() > 40 ||
        std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
        return false;
    const QStringList words = wordsOf(text);
    if (words.isEmpty())
        return false;
    const QSet<QString>& known = columnWords();
    return std::all_of(words.begin(), words.end(),
                       [&](const QString& w) { return known.contains(w); });
}

} // namespace

bool looksLikeColumnNames(const QList<Cell>& cells) {
    // Two cells of names at least, and names in most of them: a column of
    // the list's own (a level, a source) may have a name no list holds, but a
    // row of a list may hold a language or two among its texts.
    int filled = 0;
    int names = 0;
    for (const Cell& cell : cells) {
        if (cell.text.isEmpty())
            continue;
        ++filled;
        if (namesAColumn(cell.text))
            ++names;
    }
    return names >= 2 && names * 2 > filled;
}

std::optional<int> namedColumn(const QStringList& names, bool question) {
    static const std::array<const char*, 6> questions = {"front",      "question", "term",
                                                         "expression", "word",     "recto"};
    static const std::array<const char*, 6> answers = {"back",    "answer",      "definition",
                                                       "meaning", "translation", "verso"};
    for (const char* wanted : question ? questions : answers) {
        for (int i = 0; i < names.size(); ++i) {
            if (folded(names[i].trimmed()) == QLatin1String(wanted))
                return i;
        }
    }
    return std::nullopt;
}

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

const QHash<QString, char32_t>& entities() {
    static const QHash<QString, char32_t> table = [] {
        QHash<QString, char32_t> t;
        const QStringList names =
            QString::fromLatin1(Latin1Entities).split(QLatin1Char(' '), Qt::SkipEmptyParts);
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
    if (semicolon < 0 || semicolon - at > 12 || semicolon - at < 2)
        return std::nullopt;
    const QStringView name = text.sliced(at + 1, semicolon - at - 1);
    const qsizetype length = semicolon - at + 1;
    if (name.startsWith(u'#')) {
        bool number = false;
        const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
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
        if (space && !out.isEmpty() && out.back() != u'\n')
            out.append(u' ');
        space = false;
        out.append(text);
    };
    for (qsizetype i = 0; i < html.size(); ++i) {
        const QChar c = html[i];
        if (c == u'<') {
            const qsizetype close = html.indexOf(u'>', i + 1);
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
            if (name == u"br") {
                lineBreak();
            } else if (name == u"div" || name == u"p" || name == u"li" || name == u"tr" ||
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
                i = endClose < 0 ? html.size() - 1 : endClose;
                continue;
            }
            i = close;
            continue;
        }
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
        i = from;
        qsizetype after = i + 1;
        while (after < out.size() && out[after] == u' ')
            ++after;
        out.remove(i + 1, after - i - 1);
    }
    picture = image && out.isEmpty();
    return out;
}

} // namespace vocarium::wordlist
