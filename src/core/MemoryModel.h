#pragma once

#include <QDateTime>

#include <array>
#include <optional>

namespace vocarium {

// How an answer went, in the model's four grades. A quiz only ever gives
// Again (a wrong answer) and Good (a right one).
enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

// What the memory model holds for one pair in one direction after its latest
// graded answer.
struct MemoryState {
    double stability = 0;  // days after which recall has fallen to 90 %
    double difficulty = 0; // from 1 (easy) to 10 (hard)
    QDateTime lastReview;  // the graded answer
    QDateTime due;         // when recall falls to the desired retention
    bool operator==(const MemoryState&) const = default;
};

// The 21 weights w0...w20 of FSRS-6.
using MemoryWeights = std::array<double, 21>;

// FSRS-6's published defaults, fitted to many learners' reviews.
inline constexpr MemoryWeights DefaultMemoryWeights = {
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};

// Schedules reviews with the FSRS-6 memory model: no learning steps, no
// random spread of intervals, due times to the minute. The redo passes of a
// sitting are what learning steps are elsewhere, so the model never asks for
// a pair again sooner than a day after an answer.
//
// Time is measured in fractional days between the two moments, not in
// calendar days: an answer less than 24 hours after the last graded one (a
// redo pass, or a pair asked before it is due) is a same-day review, whatever
// the clock says about midnight.
class Scheduler {
public:
    static constexpr double DefaultRetention = 0.9;
    static constexpr int MaximumIntervalDays = 36500;

    explicit Scheduler(const MemoryWeights& weights = DefaultMemoryWeights,
                       double desiredRetention = DefaultRetention);

    // The state after an answer graded at now; without a prior state the
    // answer is the pair's first. The pair is due again after a whole number
    // of minutes, at least one day and at most MaximumIntervalDays, so a pair
    // whose recall would fall to the desired retention within the day is
    // still not due before tomorrow. An answer timed before the prior one
    // counts as given at the same moment.
    MemoryState next(const std::optional<MemoryState>& prior, Grade grade,
                     const QDateTime& now) const;

    // The chance of recalling the pair at now, from 1 just after its last
    // review falling towards 0.
    double retrievability(const MemoryState& state, const QDateTime& now) const;

    // The forgetting curve: the chance of recall elapsedDays after a review
    // that left the given stability.
    double retrievabilityAfter(double elapsedDays, double stability) const;

    // The days after which recall falls to the desired retention, before
    // rounding and before the limits on intervals.
    double intervalDays(double stability) const;

private:
    double initialDifficulty(int grade) const;
    double nextDifficulty(double difficulty, int grade) const;
    double sameDayStability(double stability, int grade) const;
    double recallStability(double stability, double difficulty, double recall, int grade) const;
    double forgetStability(double stability, double difficulty, double recall) const;
    qint64 intervalMinutes(double stability) const;

    MemoryWeights w;
    double retention;
    double decay;
    double factor;
};

} // namespace vocarium
