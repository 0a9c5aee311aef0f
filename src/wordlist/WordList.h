#pragma once

#include "core/QuizDocument.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace vocarium {

// Word lists other programs read and write: comma-, semicolon- or
// tab-separated text from spreadsheets and flash-card programs (Anki's headers
// and HTML fields among them), and the KVTML files of KWordQuiz, Parley and
// their forerunners. A file comes in through an import plan
// (WordListPreview.h), the one way the dialog and everything else read a
// list; pairs go out, and back, from here. The commands that use them live
// with the main window.

struct WordList {
    QList<QuizPair> pairs; // line breaks are CR LF, as in the bank
    QString notes;         // CR LF breaks; only KVTML carries notes
    // Lines or entries that had only one of the two texts, left out.
    int skipped = 0;
    // Pairs after the first quiz's worth, left out when only those are
    // imported; skipped then counts only the lines read up to them.
    int cut = 0;
};

// What became of an import. On failure the list is empty and the fault says
// where it lies.
struct WordListImport {
    WordList list;
    QString error;   // what a user can understand, without the place; empty when ok
    int line = 0;    // line of the file at fault, from 1; 0 when it is the whole list
    QString element; // the XML element at fault, for KVTML

    bool ok() const { return error.isEmpty(); }
    // "line 4: ..." or "line 12, element <text>: ..."; empty when ok.
    QString message() const;
};

enum class WordListFormat {
    Comma, // .csv
    Tab,   // .tsv and .txt
    Kvtml, // .kvtml
};

// The format a file name's extension stands for, if any.
std::optional<WordListFormat> wordListFormatFor(const QString& path);

// The pairs (and, for KVTML, the notes) as a file of the format, in UTF-8.
// KVTML carries a title: the one given (exportTitleFor the file's path), else
// the program's name.
QByteArray encodeWordList(const WordList& list, WordListFormat format);
QByteArray encodeWordList(const WordList& list, WordListFormat format, const QString& title);
QString exportTitleFor(const QString& path);

// Replaces the file at path with bytes whole, or leaves it as it was. Returns
// the reason of a failure, empty on success.
QString writeWordListFile(const QString& path, const QByteArray& bytes);

} // namespace vocarium
