/*
 * Copies quiz pairs between a zero-based list and the state's arrays, used from index 1.
 */
#include "BankArrays.h"

#include <algorithm>

namespace vocarium {

QList<QuizPair> pairsOf(const QuizState& state) {
    // A negative count gives an empty list.
    const int count = std::clamp<int>(state.QuestionCount, 0, MaxRecords);
    QList<QuizPair> pairs;
    pairs.reserve(count);
    for (int i = 1; i <= count; ++i)
        pairs.append({state.Questions[i], state.Answers[i]});
    return pairs;
}

void putPairs(const QList<QuizPair>& pairs, QuizState& state) {
    const int count = std::min<int>(static_cast<int>(pairs.size()), MaxRecords);
    // Runs past count to blank leftover records: with 2 pairs, 3 to MaxRecords are emptied.
    for (int i = 1; i <= MaxRecords; ++i) {
        state.Questions[i] = i <= count ? pairs[i - 1].question : QString();
        state.Answers[i] = i <= count ? pairs[i - 1].answer : QString();
    }
    state.QuestionCount = static_cast<std::int16_t>(count);
}

} // namespace vocarium
