#pragma once

#include "Outside.h"
#include "QuizState.h"

namespace vocarium {

inline const QString TooFewQuestionsMessage =
    QStringLiteral("you should have at least 2 questions to take a quiz.");

// Builds a fresh pass over the whole bank in random order. Returns false, after
// telling the user, when the bank has fewer than two records.
bool ShuffleQuiz(QuizState& state, RandomSource& random, MessageBoxes& boxes);

// Turns the misses of the finished pass into the next pass, in the order in
// which they were missed.
void LoadMissedQuiz(QuizState& state);

} // namespace vocarium
