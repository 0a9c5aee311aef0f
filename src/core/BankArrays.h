#pragma once

#include "QuizDocument.h"
#include "QuizState.h"

namespace vocarium {

// The quiz file is read into and written from the shared state's record
// arrays (records 1 to QuestionCount); these carry a bank between those
// arrays and a document's list of pairs.
QList<QuizPair> pairsOf(const QuizState& state);
// Records 1 to the number of pairs, and QuestionCount; the other records are
// emptied, as a cleared bank is.
void putPairs(const QList<QuizPair>& pairs, QuizState& state);

} // namespace vocarium
