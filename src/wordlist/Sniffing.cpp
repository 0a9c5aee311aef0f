// The guesses a preview makes about a delimited list: a first line of column
// names, and the columns a file names for the question and the answer.

#include "wordlist/WordListCommon.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <optional>

namespace vocarium::wordlist {

namespace {

// A word without its accents and case, so that "Español", "espanol" and
// "ESPAÑOL" are one: decomposed, without its marks, in lower case.
QString foldedSlowly(QStringView word) {
    QString out;
    const QString decomposed = word.toString().normalized(QString::NormalizationForm_D);
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c.toLower());
    }
    return out;
}

// The same, without the decomposition, for the words of Latin-1 that lists
// are mostly written in: each of its letters folds to one letter alone (0
// where it does not).
QString folded(QStringView word) {
    static const std::array<char16_t, 256> latin1 = [] {
        std::array<char16_t, 256> table{};
        for (char16_t c = 0; c < 256; ++c) {
            const QString one = foldedSlowly(QStringView(&c, 1));
            table[c] = one.size() == 1 ? one[0].unicode() : 0;
        }
        return table;
    }();
    QString out(word.size(), Qt::Uninitialized);
    QChar* to = out.data();
    for (const QChar c : word) {
        const char16_t u = c.unicode();
        if (u >= 256 || latin1[u] == 0)
            return foldedSlowly(word);
        *to++ = QChar(latin1[u]);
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

namespace {

// The languages lists name most, each by its names in the languages above,
// folded; the first name is the language's own.
const std::array<const char*, 10> LanguageNames = {
    "english ingles englisch anglais inglese engels",
    "espanol spanish castellano spanisch espagnol spagnolo espanhol spaans",
    "deutsch german aleman allemand tedesco alemao duits",
    "francais french frances franzosisch francese frans",
    "italiano italian italienisch italien",
    "portugues portuguese portugiesisch portugais portoghese",
    "nederlands dutch niederlandisch neerlandais olandese holandes",
    "русскии russian russisch russe ruso russo",
    "中文 chinese mandarin chinesisch chinois cinese chino chines",
    "日本語 japanese japanisch japonais giapponese japones",
};

// Which of LanguageNames a cell names, if it is one of their names alone.
std::optional<int> languageNamed(QStringView text) {
    static const QHash<QString, int> languages = [] {
        QHash<QString, int> map;
        for (int i = 0; i < int(LanguageNames.size()); ++i) {
            const QStringList names =
                QString::fromUtf8(LanguageNames[i]).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (const QString& name : names)
                map.insert(folded(name), i);
        }
        return map;
    }();
    const QStringList words = wordsOf(text);
    if (words.size() != 1)
        return std::nullopt;
    const auto found = languages.constFind(words.front());
    return found == languages.constEnd() ? std::nullopt : std::optional(*found);
}

// A number, a date or a time: digits with their signs and separators only.
bool isNumber(QStringView text) {
    const QStringView t = text.trimmed();
    return !t.isEmpty() && std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); }) &&
           std::all_of(t.begin(), t.end(), [](QChar c) {
               return c.isDigit() || c == u'.' || c == u',' || c == u'-' || c == u'/' ||
                      c == u':' || c == u'+' || c == u' ' || c == u'%';
           });
}

QStringView cellAt(const QList<Cell>& cells, int column) {
    return column >= 0 && column < cells.size() ? QStringView(cells[column].text) : QStringView();
}

} // namespace

QList<int> languageColumns(const QStringList& names) {
    QList<int> columns;
    for (int i = 0; i < names.size(); ++i) {
        if (languageNamed(names[i]))
            columns.append(i);
    }
    return columns;
}

bool numericColumn(const Table& table, int column, qsizetype firstRow) {
    constexpr qsizetype Sample = 50;
    bool any = false;
    for (qsizetype r = firstRow; r < std::min(table.rows.size(), firstRow + Sample); ++r) {
        const QStringView text = cellAt(table.rows[r].cells, column);
        if (text.isEmpty())
            continue;
        if (!isNumber(text))
            return false;
        any = true;
    }
    return any;
}

bool looksLikeColumnNames(const Table& table, int question, int answer) {
    if (table.rows.isEmpty())
        return false;
    const QList<Cell>& cells = table.rows.front().cells;
    const QStringView questionCell = cellAt(cells, question);
    const QStringView answerCell = cellAt(cells, answer);
    // "inglés,English" is a word and its translation: both name one language.
    const std::optional<int> questionLanguage = languageNamed(questionCell);
    if (questionLanguage && questionLanguage == languageNamed(answerCell))
        return false;
    // The question's and the answer's cells both name their columns...
    if (namesAColumn(questionCell) && namesAColumn(answerCell))
        return true;
    // ... or two cells of names at least, and names in most of them: a column
    // of the list's own (a level, a source) may have a name no list holds, but
    // a row of a list may hold a language or two among its texts.
    int filled = 0;
    int names = 0;
    for (const Cell& cell : cells) {
        if (cell.text.isEmpty())
            continue;
        ++filled;
        if (namesAColumn(cell.text))
            ++names;
    }
    if (names >= 2 && names * 2 > filled)
        return true;
    // ... or a column holds numbers in the rows below a word: "chapter" over
    // 1, 2, 3.
    constexpr qsizetype Sample = 50;
    const qsizetype below = std::min(table.rows.size() - 1, Sample);
    if (below < 2)
        return false;
    for (int c = 0; c < cells.size(); ++c) {
        const QStringView top = cells[c].text;
        if (top.isEmpty() || isNumber(top) ||
            std::none_of(top.begin(), top.end(), [](QChar ch) { return ch.isLetter(); }))
            continue;
        bool numbers = true;
        for (qsizetype r = 1; numbers && r <= below; ++r)
            numbers = isNumber(cellAt(table.rows[r].cells, c));
        if (numbers)
            return true;
    }
    return false;
}

std::optional<int> namedColumn(const QStringList& names, bool question) {
    static const std::array<const char*, 6> questions = {"front",      "question", "term",
                                                         "expression", "word",     "recto"};
    static const std::array<const char*, 6> answers = {"back",    "answer",      "definition",
                                                       "meaning", "translation", "verso"};
    QStringList foldedNames;
    foldedNames.reserve(names.size());
    for (const QString& name : names)
        foldedNames.append(folded(QStringView(name).trimmed()));
    for (const char* wanted : question ? questions : answers) {
        const qsizetype i = foldedNames.indexOf(QLatin1String(wanted));
        if (i >= 0)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

} // namespace vocarium::wordlist
