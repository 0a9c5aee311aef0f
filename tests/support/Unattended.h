#pragma once

// An outside that needs nobody at the keyboard, for the programs that drive
// the window on their own (benchmarks, the README's pictures).

#include "core/Outside.h"

namespace vocarium::testing {

// Says OK or Yes to everything.
class AgreeingBoxes final : public MessageBoxes {
public:
    using MessageBoxes::show;
    MsgResult show(const MessageRequest& request) override {
        return request.buttons == MsgButtons::YesNo ? MsgResult::Yes : MsgResult::OK;
    }
};

// Walks evenly up through steps values, so that a pass over a bank of at most
// steps records asks them in file order.
class InOrder final : public RandomSource {
public:
    explicit InOrder(int steps) : steps(steps) {}
    void seedFromClock() override {}
    float next() override {
        return (static_cast<float>(count++ % steps) + 0.5f) / static_cast<float>(steps);
    }

private:
    int steps;
    int count = 0;
};

} // namespace vocarium::testing
