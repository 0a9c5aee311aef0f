#pragma once

// Shared by the importers and exporters of word lists.

#include "WordList.h"

namespace vocarium::wordlist {

// A pair with the lines its two texts start on, so that a later check can say
// where a fault lies.
struct LocatedPair {
    WordPair pair;
    int questionLine = 0;
    int answerLine = 0;
};

struct LocatedText {
    QString text;
    int line = 0;
};

// Any line break (CR LF, lone CR, lone LF) becomes CR LF, the bank's break.
QString withCrLf(QString text);

WordListImport failure(int line, const QString& error, const QString& element = {});

// The checks a quiz imposes once the file has been read: at most 200 pairs, at
// least one, and only characters a quiz file can store. textElement names the
// element the texts come from, for KVTML.
WordListImport finish(QList<LocatedPair>&& pairs, int skipped, const LocatedText& notes,
                      const QString& textElement = {}, const QString& notesElement = {});

QByteArray exportDelimited(const WordList& list, char delimiter, bool byteOrderMark);
QByteArray exportKvtml(const WordList& list);

} // namespace vocarium::wordlist
