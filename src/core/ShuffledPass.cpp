#include "core/ShuffledPass.h"

#include <algorithm>
#include <vector>

namespace vocarium {

namespace {

// A record number from 1 to count, each equally likely. The product is taken
// in single precision, so that the same random numbers always give the same
// order; a draw that rounding would push past the bank is simply drawn again.
int drawRecord(int count, RandomSource& random) {
    for (;;) {
        const float r = random.next();
        const float scaled = static_cast<float>(count) * r + 1.0f;
        if (!(scaled >= 1.0f) || scaled >= static_cast<float>(count) + 1.0f)
            continue;
        return static_cast<int>(scaled);
    }
}

} // namespace

QList<QuizQuestion> ShuffledPass::firstPass(const QuizDocument& document, QuizDirection direction) {
    // Each place draws over the whole bank and draws again on a record already
    // placed: the same draws always give the same order.
    const int count = std::min(document.count(), QuizDocument::MaxPairs);
    std::vector<bool> placed(static_cast<std::size_t>(count) + 1, false);
    QList<QuizQuestion> pass;
    pass.reserve(count);
    for (int i = 0; i < count; ++i) {
        int v = drawRecord(count, random);
        while (placed[v])
            v = drawRecord(count, random);
        placed[v] = true;
        pass.append({v - 1, direction});
    }
    return pass;
}

} // namespace vocarium
