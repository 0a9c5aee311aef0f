// The shared history: merging another computer's log of 100,000 answers
// into the seeded history of 100,000 (bench/SeededHistory.h), the first time
// and then 100 answers appended to it, the seeded history's own answers
// written to a folder chosen for the first time, and one pair's 1,000 answers replayed
// when an answer of another computer comes in among them. Each look at the
// folder runs on the store's worker, so every figure is wall time.
// Medians: --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "SeededHistory.h"

#include "progress/ProgressStore.h"
#include "progress/SharedLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace vocarium;
using namespace vocarium::bench;

namespace {

constexpr qint64 Minute = 60 * 1000;
const QString OtherHistory = QStringLiteral("0123456789abcdef0123456789abcdef");
const QString OtherComputer = QStringLiteral("fedcba9876543210fedcba9876543210");
const QString ThisComputer = QStringLiteral("00112233445566778899aabbccddeeff");

// The other computer's n-th answer: the pairs in turn in sittings of
// perSitting answers, a minute apart, from start (after the seeded history).
QByteArray otherLine(qint64 n, const QList<QuizPair>& pairs, qint64 start = SeededNow + Minute,
                     qint64 perSitting = 200) {
    const QuizPair& pair = pairs[static_cast<int>(n % pairs.size())];
    const qint64 sitting = 1 + n / perSitting;
    const qint64 at = start + n * Minute;
    const bool right = n % 4 != 0;
    const QuizDirection direction = n % 2 ? QuizDirection::Reverse : QuizDirection::Forward;
    shared_log::AnswerLine a{.id = shared_log::answerId(OtherHistory, sitting, at, direction, false,
                                                        n + 1, pair.question, pair.answer),
                             .at = at,
                             .question = pair.question,
                             .answer = pair.answer,
                             .direction = direction,
                             .right = right,
                             .grade = right ? Grade::Good : Grade::Again,
                             .slips = {},
                             .redo = false,
                             .history = OtherHistory,
                             .sitting = sitting,
                             .order = n + 1,
                             .quizKind = shared_log::AnswerLine::Quiz::Path,
                             .quiz = QStringLiteral("quizzes/animales.qz")};
    return *shared_log::encode(a);
}

bool appendTo(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write(bytes) == bytes.size();
}

QString otherLogIn(const QString& folder) {
    return folder + QStringLiteral("/Vocarium/") + shared_log::logFileName(OtherComputer);
}

// A copy of the seeded history sharing folder, its own answers written there
// already, before the timing starts.
std::unique_ptr<ProgressStore> sharedStore(const QTemporaryDir& dir, const QString& folder) {
    auto store = std::make_unique<ProgressStore>(copyHistory(seededHistory(100'000), dir.path()));
    QDir().mkpath(folder);
    store->setSharing({.folder = folder, .computerId = ThisComputer, .pollMs = 0, .watch = false});
    store->syncShared();
    return store;
}

QByteArray otherLog(qint64 count, const QList<QuizPair>& pairs) {
    QByteArray bytes = *shared_log::encode(shared_log::HeaderLine{1, OtherComputer});
    for (qint64 n = 0; n < count; ++n)
        bytes += otherLine(n, pairs);
    return bytes;
}

void FirstMerge(benchmark::State& state) {
    const QList<QuizPair> pairs = askedPairs();
    const QByteArray log = otherLog(state.range(0), pairs);
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("sync"));
        auto store = sharedStore(dir, folder);
        if (!appendTo(otherLogIn(folder), log))
            state.SkipWithError("cannot write the log");
        state.ResumeTiming();
        const SharingReport report = store->syncShared();
        if (report.added != state.range(0))
            state.SkipWithError("not every answer merged");
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
}

// The seeded history (100,000 answers of its file, and those of the other)
// written to the folder the first time it is chosen, and this computer's log
// then read back whole.
void FirstExport(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("sync"));
        QDir().mkpath(folder);
        const SeededHistory& seeded = seededHistory(static_cast<int>(state.range(0)));
        auto store = std::make_unique<ProgressStore>(copyHistory(seeded, dir.path()));
        state.ResumeTiming();
        store->setSharing(
            {.folder = folder, .computerId = ThisComputer, .pollMs = 0, .watch = false});
        const bool waiting = store->syncShared().waiting;
        state.PauseTiming();
        QFile log(folder + QStringLiteral("/Vocarium/") + shared_log::logFileName(ThisComputer));
        const bool whole =
            log.open(QIODevice::ReadOnly) && log.readAll().count('\n') == seeded.answersStored + 1;
        store.reset();
        if (waiting || !whole) {
            state.SkipWithError("not every answer written");
            break;
        }
        state.ResumeTiming();
    }
}

// 100 answers appended to the log merged before.
void AppendedMerge(benchmark::State& state) {
    const QList<QuizPair> pairs = askedPairs();
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("sync"));
    auto store = sharedStore(dir, folder);
    qint64 n = state.range(0);
    if (!appendTo(otherLogIn(folder), otherLog(n, pairs)) || store->syncShared().added != n)
        state.SkipWithError("the log was not merged");
    for (auto _ : state) {
        state.PauseTiming();
        QByteArray added;
        for (int k = 0; k < 100; ++k)
            added += otherLine(n++, pairs);
        if (!appendTo(otherLogIn(folder), added))
            state.SkipWithError("cannot write the log");
        state.ResumeTiming();
        if (store->syncShared().added != 100)
            state.SkipWithError("not every answer merged");
    }
}

// One pair and direction with 1,000 answers, each of its own sitting; an
// answer of another computer older than all of them comes in, and the pair
// is folded again from all 1,001.
void ReplayOnePair(benchmark::State& state) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("sync"));
    QDir().mkpath(folder);
    ProgressStore store(dir.filePath(QStringLiteral("progress.sqlite")));
    const QuizPair pair{QStringLiteral("el perro"), QStringLiteral("the dog")};
    for (int i = 0; i < 1000; ++i)
        store.record(RecordedAnswer{.answeredAt = SeededNow + i * Minute,
                                    .pair = pair,
                                    .direction = QuizDirection::Forward,
                                    .right = i % 3 != 0,
                                    .redoPass = false,
                                    .sitting = 1000 + i,
                                    .filePath = {},
                                    .grade = i % 3 ? Grade::Good : Grade::Again,
                                    .slips = {},
                                    .reply = {}});
    store.setSharing({.folder = folder, .computerId = ThisComputer, .pollMs = 0, .watch = false});
    store.syncShared();
    const QString log = otherLogIn(folder);
    appendTo(log, *shared_log::encode(shared_log::HeaderLine{1, OtherComputer}));
    qint64 n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Forward, in a sitting of its own, older than every answer kept.
        appendTo(log, otherLine(2 * n, {pair}, SeededNow - Minute * 1000000, 1));
        ++n;
        state.ResumeTiming();
        const SharingReport report = store.syncShared();
        if (report.added != 1 || report.replayed != 1)
            state.SkipWithError("the pair was not replayed");
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RegisterBenchmark("FirstMerge", FirstMerge)
        ->ArgName("answers")
        ->Arg(100'000)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FirstExport", FirstExport)
        ->ArgName("answers")
        ->Arg(100'000)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("AppendedMerge", AppendedMerge)
        ->ArgName("after")
        ->Arg(100'000)
        ->Iterations(20)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ReplayOnePair", ReplayOnePair)
        ->ArgName("answers")
        ->Arg(1000)
        ->Iterations(50)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
