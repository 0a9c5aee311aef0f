#pragma once

// Shared by the importers and exporters of word lists.

#include "core/QuizDocument.h"
#include "wordlist/WordList.h"
#include "wordlist/WordListPreview.h"

#include <optional>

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

// Any line break (CR LF, lone CR, lone LF) becomes CR LF, the bank's break.
// Whether bytes open with a UTF-16 byte-order mark, of either byte order.
inline bool startsWithUtf16Mark(QByteArrayView bytes) {
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

WordListImport failure(int line, const QString& error, const QString& element = {});

// The checks a quiz imposes once the file has been read: at most limit pairs,
// at least one, and only characters a quiz file can store. textElement names
// the element the texts come from, for KVTML.
WordListImport finish(QList<LocatedPair>&& pairs, int skipped, const LocatedText& notes,
                      const QString& textElement = {}, const QString& notesElement = {},
                      qsizetype limit = QuizDocument::MaxPairs);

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

Table readDelimitedTable(const QByteArray& bytes, const ImportChoices& choices);
Table readKvtmlTable(const QByteArray& bytes);
bool looksLikeXml(const QByteArray& bytes);

// Whether the cells of a first line are column names rather than a pair.
bool looksLikeColumnNames(const QList<Cell>& cells);

// The question's or the answer's column, from the names a file gives them.
std::optional<int> namedColumn(const QStringList& names, bool question);

QByteArray exportDelimited(const WordList& list, char delimiter, bool byteOrderMark);
QByteArray exportKvtml(const WordList& list, const QString& title);

} // namespace vocarium::wordlist
