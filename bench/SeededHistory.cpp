#include "SeededHistory.h"

#include "core/Slips.h"
#include "progress/ProgressStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <vector>

namespace vocarium::bench {

namespace {

// Raised whenever the history made changes, so that an older one kept under
// /tmp is not taken for it, and whenever the schema does: the store upgrades
// the history it opens, which the benchmarks of an older program, seeded
// under the older name, could then no longer read.
constexpr int SeedVersion = 2;

constexpr qint64 Second = 1000;
constexpr qint64 Hour = 3600 * Second;
constexpr qint64 Day = 24 * Hour;
constexpr qint64 Span = 3 * 365 * Day;
constexpr int AnswersPerSitting = 200;
constexpr int SharedPairs = 20;
constexpr int OtherSittings = 10;

QString otherFile() {
    return QStringLiteral("/home/learner/Vocarium/otro.qz");
}

QuizPair pairOf(int book, int n) {
    return {QString::fromUtf8("la palabra número %1 del cuaderno %2").arg(n).arg(book),
            QStringLiteral("word number %1 of book %2").arg(n).arg(book)};
}

// splitmix64: the same history on every machine.
struct Random {
    quint64 state;
    quint64 next() {
        quint64 z = (state += 0x9e3779b97f4a7c15);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    qint64 below(qint64 n) { return static_cast<qint64>(next() % static_cast<quint64>(n)); }
    // A sitting's number as the quiz session draws one: positive, never 0.
    qint64 sitting() {
        qint64 s = 0;
        while (s == 0)
            s = static_cast<qint64>(next() >> 1);
        return s;
    }
};

struct Row {
    qint64 at;
    int pair; // an index into the pairs stored
    int direction;
    bool right;
    bool redo;
    qint64 sitting;
    int file; // 0 the file asked, 1 the other
    // Filled in once every answer is drawn (see judged()).
    int grade = 0;
    int slips = 0;
    QString reply;
};

const QStringList companions = {QStringLiteral("-wal"), QStringLiteral("-shm"),
                                QStringLiteral("-journal")};

void removeDatabase(const QString& path) {
    QFile::remove(path);
    for (const QString& suffix : companions)
        QFile::remove(path + suffix);
}

// One sitting of the file asked: a first pass over the pairs in a shuffled
// order until the pass and the redo of its misses make 200 answers, then the
// redo pass, right every time.
void sittingOfFile(Random& random, qint64 begun, double progress, std::vector<Row>& rows) {
    std::vector<int> order(PairsAsked);
    std::iota(order.begin(), order.end(), 0);
    for (int i = PairsAsked - 1; i > 0; --i)
        std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(random.below(i + 1))]);
    const qint64 sitting = random.sitting();
    qint64 at = begun;
    std::vector<Row> missed;
    int asked = 0;
    for (int pair : order) {
        if (asked + static_cast<int>(missed.size()) >= AnswersPerSitting)
            break;
        // Some pairs are harder than others, and every pair gets easier.
        const double ease = 0.55 + 0.35 * std::fmod(pair * 0.6180339887, 1.0) + 0.08 * progress;
        const Row row{.at = at,
                      .pair = pair,
                      .direction = random.unit() < 0.5 ? 1 : 0,
                      .right = random.unit() < ease,
                      .redo = false,
                      .sitting = sitting,
                      .file = 0,
                      .grade = 0,
                      .slips = 0,
                      .reply = {}};
        rows.push_back(row);
        if (!row.right)
            missed.push_back(row);
        ++asked;
        at += 4 * Second + random.below(6 * Second);
    }
    for (int i = 0; asked + i < AnswersPerSitting; ++i) {
        Row again = missed[static_cast<size_t>(i)];
        again.at = at;
        again.right = true;
        again.redo = true;
        rows.push_back(again);
        at += 4 * Second + random.below(6 * Second);
    }
}

// How each answer was judged, drawn apart from the answers themselves so
// that they stay those of the first seeded histories: a right answer is Good
// and exact, or one in ten forgiven (Hard) for a capital; a wrong one slipped
// on accents one time in three, on a capital one in ten, and otherwise on
// other letters. Each keeps a reply of about an answer's length.
void judged(std::vector<Row>& rows, int answersOfFile) {
    Random random{static_cast<quint64>(answersOfFile) ^ 0x5eed5eed};
    const QString typed = QStringLiteral("word number 17 of book 0");
    for (Row& row : rows) {
        const double draw = random.unit();
        if (row.right) {
            const bool forgiven = draw < 0.1;
            row.grade = forgiven ? 2 : 3;
            row.slips = forgiven ? static_cast<int>(Slip::Capital) : 0;
        } else {
            row.grade = 1;
            row.slips = static_cast<int>(draw < 1.0 / 3 ? Slip::Accent
                                         : draw < 0.433 ? Slip::Capital
                                                        : Slip::OtherLetters);
        }
        row.reply = typed;
    }
}

std::vector<Row> answersOf(int answersOfFile) {
    Random random{static_cast<quint64>(answersOfFile)};
    std::vector<Row> rows;
    rows.reserve(static_cast<size_t>(answersOfFile) + OtherSittings * PairsAsked);
    const int sittings = answersOfFile / AnswersPerSitting;
    for (int s = 0; s < sittings; ++s) {
        // Evenly over the three years, at an hour of the morning or the
        // evening; the last well before now.
        const qint64 begun = SeededNow - Span + s * (Span / sittings) + random.below(3 * Hour);
        sittingOfFile(random, begun, static_cast<double>(s) / sittings, rows);
    }
    // The other file, ten times over the last year: its first 20 pairs are
    // the file asked's.
    for (int s = 0; s < OtherSittings; ++s) {
        const qint64 sitting = random.sitting();
        qint64 at = SeededNow - 365 * Day + s * 36 * Day + 10 * Hour;
        for (int n = 0; n < PairsAsked; ++n) {
            rows.push_back(Row{.at = at,
                               .pair = n < SharedPairs ? n : PairsAsked + n - SharedPairs,
                               .direction = 0,
                               .right = random.unit() < 0.8,
                               .redo = false,
                               .sitting = sitting,
                               .file = 1,
                               .grade = 0,
                               .slips = 0,
                               .reply = {}});
            at += 5 * Second;
        }
    }
    // In the order they were given, as the store would have numbered them.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.at < b.at; });
    judged(rows, answersOfFile);
    return rows;
}

void check(QSqlQuery& query, bool ok) {
    if (!ok)
        qFatal("seeding the history: %s", qPrintable(query.lastError().text()));
}

qint64 insert(QSqlQuery& query, std::initializer_list<QVariant> values) {
    int i = 0;
    for (const QVariant& value : values)
        query.bindValue(i++, value);
    check(query, query.exec());
    return query.lastInsertId().toLongLong();
}

// Into a database the store made, with a connection of its own, in one
// transaction; then the store makes the schedules the answers imply.
void seed(const QString& path, int answersOfFile) {
    removeDatabase(path);
    {
        ProgressStore store(path);
        store.schedules({});
    }
    const std::vector<Row> rows = answersOf(answersOfFile);
    const QString connection = QStringLiteral("vocarium-bench-seed");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (!db.open())
            qFatal("seeding the history: %s", qPrintable(db.lastError().text()));
        QSqlQuery query(db);
        check(query, query.exec(QStringLiteral("PRAGMA synchronous = OFF")));
        check(query, query.exec(QStringLiteral("PRAGMA cache_size = -262144")));
        check(query, query.exec(QStringLiteral("BEGIN")));
        QSqlQuery files(db);
        check(files, files.prepare(QStringLiteral("INSERT INTO files(path) VALUES(?)")));
        const qint64 fileIds[] = {insert(files, {askedFile()}), insert(files, {otherFile()})};
        QSqlQuery pairs(db);
        check(pairs, pairs.prepare(QStringLiteral("INSERT INTO pairs(question, answer)"
                                                  " VALUES(?, ?)")));
        std::vector<qint64> pairIds;
        for (int n = 0; n < PairsAsked; ++n) {
            const QuizPair pair = pairOf(0, n);
            pairIds.push_back(insert(pairs, {pair.question, pair.answer}));
        }
        for (int n = SharedPairs; n < PairsAsked; ++n) {
            const QuizPair pair = pairOf(1, n);
            pairIds.push_back(insert(pairs, {pair.question, pair.answer}));
        }
        QSqlQuery answers(db);
        check(answers, answers.prepare(
                           QStringLiteral("INSERT INTO answers(answered_at, pair_id,"
                                          " direction, correct, redo, sitting, file_id, grade,"
                                          " slips, reply) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")));
        for (const Row& r : rows)
            insert(answers, {r.at, pairIds[static_cast<size_t>(r.pair)], r.direction,
                             r.right ? 1 : 0, r.redo ? 1 : 0, r.sitting,
                             fileIds[static_cast<size_t>(r.file)], r.grade, r.slips, r.reply});
        check(query, query.exec(QStringLiteral("COMMIT")));
    }
    QSqlDatabase::removeDatabase(connection);
    ProgressStore store(path);
    if (!store.replayAll())
        qFatal("seeding the history: the schedules were not made");
}

} // namespace

QString askedFile() {
    return QStringLiteral("/home/learner/Vocarium/vocabulario.qz");
}

QList<QuizPair> askedPairs() {
    QList<QuizPair> pairs;
    for (int n = 0; n < PairsAsked; ++n)
        pairs.append(pairOf(0, n));
    return pairs;
}

const SeededHistory& seededHistory(int answersOfFile) {
    static std::map<int, SeededHistory> made;
    if (const auto found = made.find(answersOfFile); found != made.end())
        return found->second;
    SeededHistory history;
    history.path =
        QStringLiteral("/tmp/vocarium-bench-v%1-%2.sqlite").arg(SeedVersion).arg(answersOfFile);
    history.answersOfFile = answersOfFile;
    history.sittingsOfFile = answersOfFile / AnswersPerSitting;
    history.answersStored = answersOfFile + OtherSittings * PairsAsked;
    if (!QFileInfo::exists(history.path)) {
        QElapsedTimer timer;
        timer.start();
        const QString part = history.path + QStringLiteral(".part");
        seed(part, answersOfFile);
        if (!QFile::rename(part, history.path))
            qFatal("cannot name the seeded history %s", qPrintable(history.path));
        std::fprintf(stderr, "seeded %s in %.1f s\n", qPrintable(history.path),
                     static_cast<double>(timer.elapsed()) / 1000);
    }
    {
        // Opened once by this program, which makes the indexes it reads by
        // where they are missing; and read, to see that it is the history
        // expected.
        ProgressStore store(history.path);
        const qsizetype sittings = store.sittingScores(askedFile()).size();
        if (sittings != history.sittingsOfFile)
            qFatal("%s holds %lld sittings of the file, not %d: remove it",
                   qPrintable(history.path), static_cast<long long>(sittings),
                   history.sittingsOfFile);
    }
    for (const QString& suffix : companions)
        if (QFileInfo::exists(history.path + suffix))
            qFatal("%s%s was left behind", qPrintable(history.path), qPrintable(suffix));
    history.bytes = QFileInfo(history.path).size();
    std::fprintf(stderr, "%s: %lld answers, %d sittings of the file asked, %.1f MB\n",
                 qPrintable(history.path), static_cast<long long>(history.answersStored),
                 history.sittingsOfFile, static_cast<double>(history.bytes) / 1e6);
    return made.emplace(answersOfFile, history).first->second;
}

QString copyHistory(const SeededHistory& history, const QString& dir, const QString& name) {
    const QString path = QDir(dir).filePath(name);
    removeDatabase(path);
    if (!QFile::copy(history.path, path))
        qFatal("cannot copy %s to %s", qPrintable(history.path), qPrintable(path));
    return path;
}

} // namespace vocarium::bench
