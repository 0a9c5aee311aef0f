#include "core/MemoryModel.h"

#include <algorithm>
#include <cmath>

namespace vocarium {

namespace {

constexpr double MinimumStability = 0.001;
constexpr double MaximumStability = Scheduler::MaximumIntervalDays;
constexpr double MinimumDifficulty = 1;
constexpr double MaximumDifficulty = 10;
constexpr double MinutesPerDay = 24 * 60;
constexpr double MsecsPerDay = MinutesPerDay * 60 * 1000;
constexpr double MinimumIntervalMinutes = MinutesPerDay;
constexpr double MaximumIntervalMinutes = Scheduler::MaximumIntervalDays * MinutesPerDay;

// A value read back from storage may be anything; NaN counts as the low end.
double bounded(double value, double low, double high) {
    return std::isnan(value) ? low : std::clamp(value, low, high);
}

double boundedStability(double stability) {
    return bounded(stability, MinimumStability, MaximumStability);
}

double boundedDifficulty(double difficulty) {
    return bounded(difficulty, MinimumDifficulty, MaximumDifficulty);
}

// A clock set back makes the time since the last review negative, which the
// forgetting curve has no meaning for.
double elapsedDays(const QDateTime& from, const QDateTime& to) {
    return static_cast<double>(std::max<qint64>(0, from.msecsTo(to))) / MsecsPerDay;
}

} // namespace

Scheduler::Scheduler(const MemoryWeights& weights, double desiredRetention)
    : w(weights), retention(desiredRetention), decay(weights[20]),
      // Chosen so that recall is exactly 90 % after one stability.
      factor(std::pow(0.9, -1.0 / weights[20]) - 1.0) {}

MemoryState Scheduler::next(const std::optional<MemoryState>& prior, Grade grade,
                            const QDateTime& now) const {
    const int g = static_cast<int>(grade);
    MemoryState state;
    if (!prior) {
        state.stability = boundedStability(w[g - 1]);
        state.difficulty = boundedDifficulty(initialDifficulty(g));
    } else {
        const double lastStability = boundedStability(prior->stability);
        const double lastDifficulty = boundedDifficulty(prior->difficulty);
        const double days = elapsedDays(prior->lastReview, now);
        double stability = 0;
        if (days < 1) {
            stability = sameDayStability(lastStability, g);
        } else {
            const double recall = retrievabilityAfter(days, lastStability);
            stability = grade == Grade::Again
                            ? forgetStability(lastStability, lastDifficulty, recall)
                            : recallStability(lastStability, lastDifficulty, recall, g);
        }
        state.stability = boundedStability(stability);
        state.difficulty = nextDifficulty(lastDifficulty, g);
    }
    state.lastReview = now;
    state.due = state.lastReview.addSecs(intervalMinutes(state.stability) * 60);
    return state;
}

double Scheduler::retrievability(const MemoryState& state, const QDateTime& now) const {
    return retrievabilityAfter(elapsedDays(state.lastReview, now),
                               boundedStability(state.stability));
}

double Scheduler::retrievabilityAfter(double elapsedDays, double stability) const {
    return std::pow(1 + factor * elapsedDays / stability, -decay);
}

double Scheduler::intervalDays(double stability) const {
    return stability / factor * (std::pow(retention, -1 / decay) - 1);
}

double Scheduler::initialDifficulty(int grade) const {
    return w[4] - std::exp(w[5] * (grade - 1)) + 1;
}

double Scheduler::nextDifficulty(double difficulty, int grade) const {
    // The step shrinks as the difficulty nears 10, so that it is never stuck
    // there; then a little of the way back to an Easy first answer's. That
    // target is the formula's own value, below 1 with the default weights.
    const double step = -w[6] * (grade - 3);
    const double damped = difficulty + step * (MaximumDifficulty - difficulty) / 9;
    return boundedDifficulty(w[7] * initialDifficulty(4) + (1 - w[7]) * damped);
}

double Scheduler::sameDayStability(double stability, int grade) const {
    const double growth = std::exp(w[17] * (grade - 3 + w[18])) * std::pow(stability, -w[19]);
    // A pair recalled again the same day is never less stable for it.
    return stability * (grade >= 2 ? std::max(growth, 1.0) : growth);
}

double Scheduler::recallStability(double stability, double difficulty, double recall,
                                  int grade) const {
    const double hardPenalty = grade == 2 ? w[15] : 1;
    const double easyBonus = grade == 4 ? w[16] : 1;
    return stability * (1 + std::exp(w[8]) * (11 - difficulty) * std::pow(stability, -w[9]) *
                                (std::exp(w[10] * (1 - recall)) - 1) * hardPenalty * easyBonus);
}

double Scheduler::forgetStability(double stability, double difficulty, double recall) const {
    const double forgotten = w[11] * std::pow(difficulty, -w[12]) *
                             (std::pow(stability + 1, w[13]) - 1) * std::exp(w[14] * (1 - recall));
    // Low enough that a Good later the same day, which multiplies by about
    // e^(w17 w18), does not lift the pair above where it was before the lapse.
    return std::min(forgotten, stability / std::exp(w[17] * w[18]));
}

qint64 Scheduler::intervalMinutes(double stability) const {
    // Within a sitting the redo passes ask a pair again; the model's part
    // starts the next day.
    const double minutes = intervalDays(stability) * MinutesPerDay;
    return std::llround(bounded(minutes, MinimumIntervalMinutes, MaximumIntervalMinutes));
}

} // namespace vocarium
