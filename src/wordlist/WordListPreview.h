#pragma once

// What the import dialog shows before anything is imported: the first rows of
// the file as a table, what was found in it (separator, encoding, a line of
// column names, the question's and the answer's columns), and what an import
// with those choices would give. Every choice can be changed and the file read
// again with it.

#include "wordlist/WordList.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vocarium {

enum class TextEncoding {
    Utf8,
    Windows1252,
    // UTF-8 where a line is valid UTF-8, Windows-1252 where it is not.
    LineByLine,
    Utf16, // only with a byte-order mark
};

// What the user chose in the dialog; what is left unset is found in the file.
struct ImportChoices {
    std::optional<char> separator;
    std::optional<TextEncoding> encoding;
    std::optional<bool> firstLineNames;
    std::optional<int> questionColumn; // from 0
    std::optional<int> answerColumn;
};

struct WordListPreview {
    // How many rows of the file the preview table holds at most.
    static constexpr int PreviewRows = 20;

    bool kvtml = false;
    char separator = ',';
    TextEncoding encoding = TextEncoding::Utf8;
    // Lines (from 1) read as Windows-1252 in a file that is otherwise UTF-8.
    QList<int> windows1252Lines;
    bool html = false;
    bool firstLineNames = false;
    // Column names: the first line's cells when it holds them, else what the
    // file's header names, else (KVTML) the languages; may be shorter than
    // columnCount.
    QStringList columnNames;
    int columnCount = 0;
    int questionColumn = 0;
    int answerColumn = 1;
    // The file's first rows, the line of column names among them, as cells.
    QList<QStringList> rows;
    // The import the choices give, without a quiz's limit on the number of
    // pairs; on failure the list is empty and the fault says why.
    WordListImport read;
    // Of read.list.skipped, the rows whose missing text was a picture.
    int pictures = 0;

    bool ok() const { return read.ok(); }
    // More pairs than one quiz holds: the list is split or cut.
    bool longerThanAQuiz() const;
    // "1001 pairs: a quiz holds 200"; empty when the list fits.
    QString lengthNote() const;
    // The line under the table: "412 pairs, 3 lines left out (only one text);
    // the first line is taken as column names: Word, Meaning", or the fault.
    QString summary() const;
};

// The bytes read as a word list with the given choices.
WordListPreview PreviewWordList(const QByteArray& bytes, const ImportChoices& choices = {});

// A file in the dialog: its bytes, read once, and the choices made so far.
class ImportPlan {
public:
    explicit ImportPlan(QByteArray bytes);
    // Reads the file as ImportWordListFile does; a file that cannot be read
    // gives a preview that says why.
    static ImportPlan fromFile(const QString& path);

    const WordListPreview& preview() const { return current; }
    const ImportChoices& choices() const { return chosen; }

    // Each reads the file again. A new separator or encoding makes the
    // columns and the line of names what is found anew.
    void setSeparator(char separator);
    void setEncoding(TextEncoding encoding);
    void setFirstLineNames(bool names);
    void setColumns(int question, int answer);

    // The list as a quiz takes it: refused when it holds more pairs than a
    // quiz, as ImportWordList refuses it.
    WordListImport quizImport() const;

private:
    void update();

    QByteArray bytes;
    ImportChoices chosen;
    WordListPreview current;
};

// The sizes of the quizzes a list of n pairs is split into: ceil(n / 200),
// in order, none more than one pair larger than another.
QList<int> SplitSizes(qsizetype pairs);

struct QuizPart {
    QString fileName; // name-1.qz, name-2.qz, ...
    WordList list;    // its pairs, and the whole list's notes
};

// The list in parts of SplitSizes, named after baseName (the list's file name
// without its extension).
QList<QuizPart> SplitWordList(const WordList& list, const QString& baseName);

struct SplitWrite {
    QStringList written;  // the paths written, in order
    QStringList existing; // the paths that are there already, when refused for them
    QString error;        // empty on success
    bool ok() const { return error.isEmpty(); }
};

// Writes the parts into folder, each atomically. Unless replaceExisting, a
// part whose file is there already stops everything before a file is written.
// A failure part-way stops there; written says which files were.
SplitWrite WriteSplitQuizzes(const WordList& list, const QString& folder, const QString& baseName,
                             bool replaceExisting);

} // namespace vocarium
