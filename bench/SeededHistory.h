#pragma once

// A learning history after years of use, for the benchmarks: a 200-pair file
// asked over many sittings of 200 answers each (a first pass and the redo of
// its misses), and a second file, sharing 20 of its pairs, asked ten times.
// The answers go in by SQL, into a database the store made, and the store then
// makes every schedule from them. Each size is kept under /tmp between runs
// and made again when it is missing.

#include "progress/ProgressTypes.h"

#include <QList>
#include <QString>

namespace vocarium::bench {

// The answers recorded from the file asked, in each size the benchmarks run at.
inline constexpr int HistorySizes[] = {10'000, 100'000, 1'000'000};

// The time the history ends at, which the benchmarks take as now: 2025-03-10
// 09:00 UTC. The sittings run over the three years before it.
inline constexpr qint64 SeededNow = 1741597200000;

inline constexpr int PairsAsked = 200;

// The file whose due list and statistics are read, and its pairs in its order.
QString askedFile();
QList<QuizPair> askedPairs();

struct SeededHistory {
    // Never written by a benchmark: the ones that write take a copy.
    QString path;
    int answersOfFile = 0;
    int sittingsOfFile = 0;
    qint64 answersStored = 0;
    qint64 bytes = 0;
};

// Made on the first call for a size, or read from /tmp; fatal when it cannot be.
const SeededHistory& seededHistory(int answersOfFile);

// A copy of the database as dir/name, for a benchmark that writes.
QString copyHistory(const SeededHistory& history, const QString& dir,
                    const QString& name = QStringLiteral("progress.sqlite"));

} // namespace vocarium::bench
