#pragma once

#include "core/QuizDocument.h"

#include <QByteArray>
#include <QString>

namespace vocarium {

// What a quiz file holds: its records, in order, and its notes.
struct QuizFileContent {
    QList<QuizPair> pairs;
    QString notes;
};

// What became of a read. On failure, whatever was stored before the failing
// step stays in the content, as the reader stores while it goes.
struct QuizReadResult {
    bool ok = true;
    int line = 0;   // line of the file where the failure happened, from 1
    QString reason; // what a user can understand, without the line

    // "line 7: the file ends inside record 5"; empty when ok.
    QString message() const;
};

enum class QuizWriteOutcome {
    Written,
    NothingToWrite, // fewer than two records once the trailing blank one is dropped
    Failed,
};

struct QuizWriteResult {
    QuizWriteOutcome outcome = QuizWriteOutcome::Written;
    QString reason; // set when Failed
    // A failed write in place may have left the file holding neither the old
    // quiz nor the new one.
    bool fileDamaged = false;

    bool written() const { return outcome == QuizWriteOutcome::Written; }
};

// The bytes of a whole quiz file, or the reason it cannot be encoded (a text
// holds a character that Windows-1252 has no byte for).
struct QuizEncoding {
    QByteArray bytes;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Encodes the pairs, at most 200, and the notes. Does not look at the trailing
// blank record; writeQuizFile does that first.
QuizEncoding encodeQuizFile(const QList<QuizPair>& pairs, const QString& notes);

// Writes the bank and the notes to path, leaving the trailing blank record out
// of the file (the bank keeps it), and writes nothing when fewer than two
// records remain. The file at path is replaced whole or, on any failure, left
// as it was; only where no new file can be made beside it is it written in
// place.
QuizWriteResult writeQuizFile(const QList<QuizPair>& pairs, const QString& path,
                              const QString& notes);

// Reads a quiz file's bytes: the count first, which makes that many blank
// records, then each record, then the notes.
QuizReadResult readQuizBytes(QuizFileContent& content, const QByteArray& bytes);

// Reads the file at path as readQuizBytes does. Only a regular file of at most
// 256 MiB is read; anything else is refused with the reason.
QuizReadResult readQuizFile(QuizFileContent& content, const QString& path);

} // namespace vocarium
