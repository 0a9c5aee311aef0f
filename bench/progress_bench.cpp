// The progress store with 100,000 answers in it: what recording an answer
// costs the caller, the schedules behind a 200-pair file's due list, the reads
// of the statistics, and the first use of a store, which opens and checks the
// database. Run with --benchmark_repetitions=N for medians.

#include "progress/ProgressStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace vocarium;

namespace {

// Ten files of 200 pairs, each taken fifty times: 100,000 answers.
constexpr int Files = 10;
constexpr int PairsPerFile = 200;
constexpr int SittingsPerFile = 50;
constexpr qint64 Start = 1767258000000; // 2026-01-01 09:00 UTC
constexpr qint64 Day = 24 * 3600 * 1000;

QString fileOf(int file) {
    return QStringLiteral("/home/learner/quizzes/vocabulario-%1.qz").arg(file);
}

QuizPair pairOf(int file, int n) {
    return {QString::fromUtf8("la palabra número %1 del cuaderno %2").arg(n).arg(file),
            QStringLiteral("word number %1 of book %2").arg(n).arg(file)};
}

QList<QuizPair> pairsOf(int file) {
    QList<QuizPair> pairs;
    for (int n = 0; n < PairsPerFile; ++n)
        pairs.append(pairOf(file, n));
    return pairs;
}

// Steady numbers that look random.
quint32 mix(quint32 x) {
    x ^= x >> 16;
    x *= 0x7feb352d;
    x ^= x >> 15;
    x *= 0x846ca68b;
    return x ^ (x >> 16);
}

struct Seeded {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    int answers = 0;
};

const Seeded& seeded() {
    static Seeded* const seeded = [] {
        auto* s = new Seeded;
        ProgressStore store(s->path);
        for (int sitting = 0; sitting < SittingsPerFile; ++sitting) {
            for (int file = 0; file < Files; ++file) {
                const qint64 begun = Start + (sitting * Files + file) * Day / 4;
                for (int n = 0; n < PairsPerFile; ++n) {
                    const quint32 r =
                        mix(static_cast<quint32>((sitting * Files + file) * 1000 + n));
                    const qint64 at = begun + n * 6000;
                    store.record(RecordedAnswer{.answeredAt = at,
                                                .pair = pairOf(file, n),
                                                .direction = (r & 8) ? QuizDirection::Reverse
                                                                     : QuizDirection::Forward,
                                                .right = r % 4 != 0,
                                                .redoPass = false,
                                                .sitting = sitting * Files + file + 1,
                                                .filePath = fileOf(file)});
                    ++s->answers;
                }
            }
        }
        if (!store.flush())
            qFatal("could not seed the progress database");
        return s;
    }();
    return *seeded;
}

// The file whose due list and statistics are asked for.
constexpr int Asked = 3;

void RecordOneAnswer(benchmark::State& state) {
    // A copy, so that the answers added leave the other benchmarks' database alone.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    QFile::copy(seeded().path, path);
    ProgressStore store(path);
    store.schedules({});
    qint64 n = 0;
    for (auto _ : state) {
        store.record(RecordedAnswer{.answeredAt = Start + 400 * Day + n,
                                    .pair = pairOf(Asked, static_cast<int>(n % PairsPerFile)),
                                    .direction = QuizDirection::Forward,
                                    .right = n % 3 != 0,
                                    .redoPass = false,
                                    .sitting = 999999,
                                    .filePath = fileOf(Asked)});
        ++n;
    }
    if (!store.flush())
        state.SkipWithError("the answers were not written");
}
BENCHMARK(RecordOneAnswer)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// Recorded and on disk: the worker's share, which the caller does not wait for.
void RecordAndCommit(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    QFile::copy(seeded().path, path);
    ProgressStore store(path);
    store.schedules({});
    qint64 n = 0;
    for (auto _ : state) {
        store.record(RecordedAnswer{.answeredAt = Start + 400 * Day + n,
                                    .pair = pairOf(Asked, static_cast<int>(n % PairsPerFile)),
                                    .direction = QuizDirection::Forward,
                                    .right = true,
                                    .redoPass = false,
                                    .sitting = 999999,
                                    .filePath = fileOf(Asked)});
        if (!store.flush())
            state.SkipWithError("the answer was not written");
        ++n;
    }
}
BENCHMARK(RecordAndCommit)->Iterations(200)->Unit(benchmark::kMicrosecond);

void SchedulesOfAFile(benchmark::State& state) {
    ProgressStore store(seeded().path);
    const QList<QuizPair> pairs = pairsOf(Asked);
    store.schedules({});
    for (auto _ : state) {
        const QList<PairSchedules> found = store.schedules(pairs);
        if (!found.first().forward && !found.first().reverse)
            state.SkipWithError("no schedule found");
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(SchedulesOfAFile)->Unit(benchmark::kMicrosecond);

// What the statistics window shows: the sittings' scores, the due counts
// and the ten pairs missed most.
void Statistics(benchmark::State& state) {
    ProgressStore store(seeded().path);
    const QList<QuizPair> pairs = pairsOf(Asked);
    store.schedules({});
    for (auto _ : state) {
        const QList<SittingScore> scores = store.sittingScores(fileOf(Asked));
        const QList<PairDue> due = store.pairDue(pairs);
        const QList<MissedPair> missed = store.mostMissed(fileOf(Asked));
        if (scores.size() != SittingsPerFile || missed.size() != 10)
            state.SkipWithError("not the history seeded");
        benchmark::DoNotOptimize(due.data());
    }
}
BENCHMARK(Statistics)->Unit(benchmark::kMicrosecond);

// A store's first read: the worker starts, opens the database, checks every
// page and reads.
void FirstUse(benchmark::State& state) {
    const QList<QuizPair> pairs = pairsOf(Asked);
    for (auto _ : state) {
        auto store = std::make_unique<ProgressStore>(seeded().path);
        benchmark::DoNotOptimize(store->schedules(pairs).size());
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(FirstUse)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::fprintf(stderr, "%d answers stored, %lld KiB\n", seeded().answers,
                 static_cast<long long>(QFileInfo(seeded().path).size() / 1024));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
