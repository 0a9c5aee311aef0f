#pragma once

// What the import dialog shows before anything is imported: the first rows of
// the file as a table, what was found in it (separator, encoding, a line of
// column names, the question's and the answer's columns), and what an import
// with those choices would give. Every choice can be changed on the plan, and
// the file is read again with it.

#include "core/ImportAnswer.h"
#include "wordlist/WordList.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace vocarium {

namespace wordlist {
struct KeptTable;
}

enum class TextEncoding {
    Utf8,
    Windows1252,
    // UTF-8 where a line is valid UTF-8, Windows-1252 where it is not.
    LineByLine,
    Utf16, // little-endian, with or without a byte-order mark
    Utf16BigEndian,
};

// What the user chose in the dialog; what is left unset is found in the file.
struct ImportChoices {
    std::optional<char> separator;
    std::optional<TextEncoding> encoding;
    std::optional<bool> firstLineNames;
    std::optional<int> questionColumn; // from 0
    std::optional<int> answerColumn;
    // Whether the fields are HTML, as Anki writes them.
    std::optional<bool> html;
};

struct WordListPreview {
    // How many rows of the file the preview table holds at most.
    static constexpr int PreviewRows = 20;
    // How many of the first columns the table and the column boxes show; a
    // later column is chosen by its number.
    static constexpr int ShownColumns = 64;

    bool kvtml = false;
    char separator = ',';
    TextEncoding encoding = TextEncoding::Utf8;
    // Lines (from 1) read as Windows-1252 in a file that is otherwise UTF-8.
    QList<int> windows1252Lines;
    // The fields are read as HTML: the file's header says so, one of them
    // holds a tag, or the user chose it.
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
    // ... and those whose question or answer holds a NUL character.
    int nuls = 0;
    // Of read.list.skipped, those above the pair after a quiz's worth: the
    // lines an import of the first quiz reads and leaves out.
    int skippedInFirstQuiz = 0;

    bool ok() const { return read.ok(); }
    // More pairs than one quiz holds: the list is split or cut.
    bool longerThanAQuiz() const;
    // "1001 pairs: a quiz holds 200"; empty when the list fits.
    QString lengthNote() const;
    // The line under the table: "412 pairs, 3 lines left out (only one text);
    // the first line is taken as column names: Word, Meaning", or the fault.
    QString summary() const;
};

// A file in the dialog: its bytes, read once, and the choices made so far.
// This is the one way a word list comes in: the dialog shows its preview and
// makes the user's choices on it, and the user's answer takes the list from
// it.
class ImportPlan {
public:
    explicit ImportPlan(QByteArray bytes);
    // Only a regular file of at most 64 MiB is read; a file that cannot be
    // read gives a preview that says why.
    static ImportPlan fromFile(const QString& path);

    // Why the dialog cannot show the file at all: it could not be read, or
    // it is no text in any encoding the dialog offers. Unset for every file
    // of text, even one whose preview finds no list: a choice may read it.
    const std::optional<WordListImport>& refusal() const { return refused; }
    const WordListPreview& preview() const { return current; }
    const ImportChoices& choices() const { return chosen; }

    // A new separator, encoding or HTML choice reads the file again; a new
    // separator or encoding makes the columns and the line of names what is
    // found anew. The line of names and the columns work on the table the
    // last reading kept.
    void setSeparator(char separator);
    void setEncoding(TextEncoding encoding);
    void setFirstLineNames(bool names);
    void setColumns(int question, int answer);
    void setHtml(bool html);

    // The list the user's answer takes with the choices made: for Import the
    // list as a quiz takes it, refused when it holds more pairs than a quiz;
    // for FirstQuiz its first quiz's worth of pairs; for Split the whole list,
    // to be split into quizzes. Cancel takes nothing: an empty list.
    WordListImport take(ImportAnswer answer) const;

private:
    // Reads the bytes into the kept table with the choices made, then
    // previews it.
    void read();
    // The preview of the kept table with the choices made.
    void update();

    QByteArray bytes;
    // What the one pass over the bytes found besides the refusal: UTF-16's
    // byte order, else whether they are UTF-8.
    std::optional<TextEncoding> utf16;
    bool utf8 = false;
    ImportChoices chosen;
    // The file's rows as the last separator, encoding and HTML choice read
    // them; shared by copies of the plan, never changed once read.
    std::shared_ptr<const wordlist::KeptTable> table;
    WordListPreview current;
    std::optional<WordListImport> refused;
};

} // namespace vocarium
