#include "QuizOrder.h"

namespace vocarium {

namespace {

// A record number from 1 to count, each equally likely. The product is taken
// in single precision as the program always has; a draw that rounding would
// push past the bank is simply drawn again.
int drawRecord(std::int16_t count, RandomSource& random) {
    for (;;) {
        const float r = random.next();
        const float scaled = static_cast<float>(count) * r + 1.0f;
        if (!(scaled >= 1.0f) || scaled >= static_cast<float>(count) + 1.0f)
            continue;
        return static_cast<int>(scaled);
    }
}

} // namespace

bool ShuffleQuiz(QuizState& state, RandomSource& random, MessageBoxes& boxes) {
    if (state.QuestionCount < 2) {
        boxes.show(TooFewQuestionsMessage);
        return false;
    }
    // The blank record edit mode keeps ready at the end is not a question.
    state.dropTrailingBlankRecord();

    state.DrawnFlags.fill(0);
    state.MissedCount = 0;

    const std::int16_t count = std::min<std::int16_t>(state.QuestionCount, MaxRecords);
    for (int i = 1; i <= count; ++i) {
        int v = drawRecord(count, random);
        while (state.DrawnFlags[v] > 0)
            v = drawRecord(count, random);
        state.DrawnFlags[v] = 1;
        state.QuizOrder[i] = static_cast<std::int16_t>(v);
    }
    state.QuizPos = 1;
    state.QuizSize = count;
    return true;
}

void LoadMissedQuiz(QuizState& state) {
    state.DrawnFlags.fill(0);
    const std::int16_t missed = std::min<std::int16_t>(state.MissedCount, MaxRecords);
    for (int k = 1; k <= missed; ++k)
        state.QuizOrder[k] = state.MissedList[k];
    state.QuizPos = 1;
    state.QuizSize = missed;
    state.MissedCount = 0;
}

} // namespace vocarium
