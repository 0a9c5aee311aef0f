// The progress store after years of use, at 10,000, 100,000 and 1,000,000
// answers of one 200-pair file (bench/SeededHistory.h): what recording an
// answer costs the worker, the reads behind a due list and the statistics,
// forgetting the file, and a store's first use, which opens and checks the
// database. All of it is done on the store's worker, so every figure is wall
// time. Medians: --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "SeededHistory.h"

#include "progress/ProgressStore.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace vocarium;
using namespace vocarium::bench;

namespace {

constexpr qint64 Minute = 60 * 1000;

// A store on the seeded history, opened before the timing starts.
std::unique_ptr<ProgressStore> openStore(const QString& path) {
    auto store = std::make_unique<ProgressStore>(path);
    store->schedules({});
    return store;
}

// A first-pass answer written, graded against its schedule and committed:
// the answers of a new sitting after the seeded ones, one at a time.
void RecordAndCommit(benchmark::State& state) {
    const SeededHistory& seeded = seededHistory(static_cast<int>(state.range(0)));
    QTemporaryDir dir;
    const auto store = openStore(copyHistory(seeded, dir.path()));
    const QList<QuizPair> pairs = askedPairs();
    qint64 n = 0;
    for (auto _ : state) {
        const bool right = n % 5 != 0;
        store->record(RecordedAnswer{
            .answeredAt = SeededNow + Minute + n * 5000,
            .pair = pairs[n % PairsAsked],
            .direction = n % 2 ? QuizDirection::Reverse : QuizDirection::Forward,
            .right = right,
            .redoPass = false,
            .sitting = 77 + n / PairsAsked,
            .filePath = askedFile(),
            .grade = right ? Grade::Good : Grade::Again,
            .slips = right ? Slips() : Slips(Slip::Accent),
            .reply = right ? pairs[n % PairsAsked].answer : QStringLiteral("palabra")});
        if (!store->flush())
            state.SkipWithError("the answer was not written");
        ++n;
    }
}

// What a review's due list and the statistics read of the schedules.
void PairDueOfFile(benchmark::State& state) {
    const auto store = openStore(seededHistory(static_cast<int>(state.range(0))).path);
    const QList<QuizPair> pairs = askedPairs();
    for (auto _ : state) {
        const QList<PairDue> due = store->pairDue(pairs);
        if (due.size() != PairsAsked || !due.first().forwardDue)
            state.SkipWithError("not the history seeded");
    }
}

void SittingScoresOfFile(benchmark::State& state) {
    const SeededHistory& seeded = seededHistory(static_cast<int>(state.range(0)));
    const auto store = openStore(seeded.path);
    for (auto _ : state) {
        const QList<SittingScore> scores = store->sittingScores(askedFile());
        if (scores.size() != seeded.sittingsOfFile)
            state.SkipWithError("not the history seeded");
    }
}

void MostMissedOfFile(benchmark::State& state) {
    const auto store = openStore(seededHistory(static_cast<int>(state.range(0))).path);
    for (auto _ : state) {
        const QList<MissedPair> missed = store->mostMissed(askedFile());
        if (missed.size() != 10 || !missed.first().lastRight)
            state.SkipWithError("not the history seeded");
    }
}

// Every answer of the file forgotten and its pairs' schedules made again
// from what stays, on a copy opened before the timing starts.
void ForgetFile(benchmark::State& state) {
    const SeededHistory& seeded = seededHistory(static_cast<int>(state.range(0)));
    QTemporaryDir dir;
    const QList<QuizPair> pairs = askedPairs();
    for (auto _ : state) {
        state.PauseTiming();
        auto store = openStore(copyHistory(seeded, dir.path()));
        state.ResumeTiming();
        const bool forgotten = store->forgetFile(askedFile());
        state.PauseTiming();
        // The pairs the other file shares keep a schedule of its answers;
        // the others have none.
        const QList<PairSchedules> left = store->schedules(pairs);
        if (!forgotten || !store->sittingScores(askedFile()).isEmpty() || !left.first().forward ||
            left.first().reverse || left.last().forward || left.last().reverse)
            state.SkipWithError("the file was not forgotten");
        store.reset();
        state.ResumeTiming();
    }
}

// A store's first read: the worker starts, opens the database, checks every
// page and reads the due list's schedules.
void FirstUse(benchmark::State& state) {
    const QString path = seededHistory(static_cast<int>(state.range(0))).path;
    const QList<QuizPair> pairs = askedPairs();
    for (auto _ : state) {
        auto store = std::make_unique<ProgressStore>(path);
        if (!store->pairDue(pairs).first().forwardDue)
            state.SkipWithError("not the history seeded");
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
}

using Function = void (*)(benchmark::State&);

// One benchmark at each size, with the iterations given for each.
void atEachSize(const char* name, Function function, std::initializer_list<int> iterations,
                benchmark::TimeUnit unit) {
    const int* count = iterations.begin();
    for (const int size : HistorySizes) {
        benchmark::RegisterBenchmark(name, function)
            ->ArgName("answers")
            ->Arg(size)
            ->Iterations(*count++)
            ->UseRealTime()
            ->Unit(unit);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    atEachSize("RecordAndCommit", RecordAndCommit, {200, 200, 200}, benchmark::kMillisecond);
    atEachSize("PairDueOfFile", PairDueOfFile, {200, 200, 200}, benchmark::kMillisecond);
    atEachSize("SittingScoresOfFile", SittingScoresOfFile, {100, 20, 5}, benchmark::kMillisecond);
    atEachSize("MostMissedOfFile", MostMissedOfFile, {100, 20, 5}, benchmark::kMillisecond);
    atEachSize("ForgetFile", ForgetFile, {10, 5, 3}, benchmark::kMillisecond);
    atEachSize("FirstUse", FirstUse, {10, 5, 3}, benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
