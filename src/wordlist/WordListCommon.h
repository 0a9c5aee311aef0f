#pragma once

// Shared by the importers and exporters of word lists.

#include "core/QuizDocument.h"
#include "wordlist/WordList.h"
#include "wordlist/WordListPreview.h"

#include <optional>

namespace vocarium {
class CodePage1252;
}

namespace vocarium::wordlist {

// A pair with the lines its two texts start on, so that a later check can say
// where a fault lies.
struct LocatedPair {
    QuizPair pair;
    int questionLine = 0;
    int answerLine = 0;
};

struct LocatedText {
    QString text;
    int line = 0;
};

// Whether the bytes are well-formed UTF-8: no stray or missing continuation
// byte, no overlong form, no surrogate, nothing above U+10FFFF.
bool isUtf8(QByteArrayView text);
// The length of the well-formed UTF-8 sequence at p (a byte of 0x80 or
// above), or 0: no stray or missing continuation byte, no overlong form, no
// surrogate, nothing above U+10FFFF.
inline int utf8Sequence(const unsigned char* p, const unsigned char* end) {
    const unsigned char c = *p;
    int more = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        more = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
        more = 2;
        if (c == 0xE0)
            low = 0xA0;
        else if (c == 0xED)
            high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        more = 3;
        if (c == 0xF0)
            low = 0x90;
        else if (c == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (end - p <= more || p[1] < low || p[1] > high)
        return 0;
    for (int k = 2; k <= more; ++k) {
        if ((p[k] & 0xC0) != 0x80)
            return 0;
    }
    return more + 1;
}

// The byte order of a UTF-16 file: the one its byte-order mark says, else the
// one its NUL bytes give away (text of the Latin alphabet has one in every
// other byte); unset for a file that is not UTF-16.
std::optional<TextEncoding> utf16Order(QByteArrayView bytes);

// What one pass over a file's bytes finds out, for the dialog and for each
// reading of the file after it.
struct TextScan {
    std::optional<TextEncoding> utf16; // the byte order of a UTF-16 file
    bool utf8 = false;                 // not UTF-16, and well-formed UTF-8
    // Why the bytes are no text the dialog can show: NUL bytes other than
    // UTF-16's, or control characters (other than tab and line ends) in more
    // than 1 % of the characters. Unset for text.
    std::optional<WordListImport> refusal;
};
TextScan scanText(QByteArrayView bytes);

WordListImport failure(int line, const QString& error, const QString& element = {});

// A character a quiz file cannot store, described for the user, and the line
// it lies on.
struct Unstorable {
    int line = 0;
    QString what;
};
// Where text holds a character Windows-1252 has no byte for, if anywhere;
// firstLine is the line the text starts on.
std::optional<Unstorable> unstorable(const CodePage1252& codePage, const QString& text,
                                     int firstLine);

// The first pair's text a quiz file cannot store: its question or its answer.
struct PairFault {
    bool question = true;
    Unstorable bad;
};
// The pairs' texts, looked over already by the caller.
struct CheckedTexts {
    std::optional<PairFault> first;
};

// The checks a quiz imposes once the file has been read: at most limit pairs,
// at least one, and only characters a quiz file can store (which checked has
// found already, when given). textElement names the element the texts come
// from, for KVTML.
WordListImport finish(QList<LocatedPair>&& pairs, int skipped, const LocatedText& notes,
                      const QString& textElement = {}, const QString& notesElement = {},
                      qsizetype limit = QuizDocument::MaxPairs,
                      const CheckedTexts* checked = nullptr);

// A file read as rows of cells, before any two of them become a pair.
struct Cell {
    QString text; // CR LF breaks; empty when the cell holds nothing
    int line = 0;
    bool picture = false; // only a picture, which a quiz cannot show
};

struct TableRow {
    QList<Cell> cells;
    int line = 0;
};

struct Table {
    QList<TableRow> rows;
    int columns = 0;
    // What the file names its columns (a "#columns:" header, KVTML's
    // languages), and the columns it says hold no text to learn.
    QStringList names;
    QList<int> otherColumns;
    // The question's and the answer's columns, where the file says them.
    std::optional<int> question;
    std::optional<int> answer;
    LocatedText notes;
    bool kvtml = false;
    char separator = ',';
    TextEncoding encoding = TextEncoding::Utf8;
    QList<int> windows1252Lines;
    bool html = false;
    // A fault that refuses the file whatever is chosen.
    std::optional<WordListImport> fault;
};

// Reads a word list's file whole into bytes, or says why it cannot.
std::optional<WordListImport> readListFile(const QString& path, QByteArray& bytes);

// scan is what scanText found in the same bytes.
Table readDelimitedTable(const QByteArray& bytes, const ImportChoices& choices,
                         const TextScan& scan);
Table readKvtmlTable(const QByteArray& bytes);
bool looksLikeXml(const QByteArray& bytes);

// Whether the first line of the table is a line of column names rather than
// a pair, given the columns the question and the answer would come from.
bool looksLikeColumnNames(const Table& table, int question, int answer);

// The columns whose names are languages ("English", "español"), in order.
QList<int> languageColumns(const QStringList& names);

// Whether a column holds only numbers, dates or times in its first rows from
// firstRow on (at least one of them).
bool numericColumn(const Table& table, int column, qsizetype firstRow);

// The question's or the answer's column, from the names a file gives them.
std::optional<int> namedColumn(const QStringList& names, bool question);

QByteArray exportDelimited(const WordList& list, char delimiter, bool byteOrderMark);
QByteArray exportKvtml(const WordList& list, const QString& title);

} // namespace vocarium::wordlist
