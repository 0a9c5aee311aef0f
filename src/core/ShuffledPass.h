#pragma once

#include "core/Outside.h"
#include "core/QuizSession.h"

namespace vocarium {

// Every record of the bank once, in random order, all in one direction: the
// first pass of a quiz and of a reverse quiz.
class ShuffledPass final : public PassSource {
public:
    explicit ShuffledPass(RandomSource& random) : random(random) {}

    QList<QuizQuestion> firstPass(const QuizDocument& document, QuizDirection direction) override;

private:
    RandomSource& random;
};

} // namespace vocarium
