#pragma once

#include "wordlist/WordList.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vocarium {

// The sizes of the quizzes a list of n pairs is split into: ceil(n / 200),
// in order, none more than one pair larger than another.
QList<int> splitSizes(qsizetype pairs);

struct QuizPart {
    QString fileName; // name-1.qz, name-2.qz, ...
    WordList list;    // its pairs, and the whole list's notes
};

// The list in parts of splitSizes, named after baseName (the list's file name
// without its extension).
QList<QuizPart> splitWordList(const WordList& list, const QString& baseName);

struct SplitWrite {
    QStringList written;  // the paths written, in order
    QStringList existing; // the paths that are there already, when refused for them
    QString error;        // empty on success
    bool ok() const { return error.isEmpty(); }
};

// Writes the parts into folder, each atomically. Unless replaceExisting, a
// part whose file is there already stops everything before a file is written.
// A failure part-way stops there; written says which files were.
SplitWrite writeSplitQuizzes(const WordList& list, const QString& folder, const QString& baseName,
                             bool replaceExisting);

} // namespace vocarium
