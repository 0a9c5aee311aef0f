#pragma once

#include "progress/ProgressTypes.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace vocarium {

class ProgressWorker;

// Every judged answer, kept in a SQLite database beside the user's data, and
// the memory model's schedule of each pair and direction.
//
// Nothing touches the disk until the first call: then a worker thread opens
// the database (moving a damaged one aside, upgrading an older schema) and
// does all the work on its own connection from then on. record() only queues
// the answer, so a quiz never waits for the disk. The reads and forgetFile()
// block the caller until the worker has done them; they come after every
// answer recorded before them, so they see those answers, and they are
// quick (the benchmark says how quick).
//
// A pair is known by its texts: the same pair in two files shares its
// schedule, and a pair edited becomes a new one. Two copies of the program
// may use one database at once.
//
// It is used from the thread it lives in, where problem() comes too.
class ProgressStore : public QObject {
    Q_OBJECT

public:
    // ~/.local/share/Vocarium/progress.sqlite on Linux.
    static QString defaultPath();

    explicit ProgressStore(QString path = defaultPath(), QObject* parent = nullptr);
    // Writes what is still queued, as far as the busy timeout lets it.
    ~ProgressStore() override;

    QString path() const { return databasePath; }

    // These take effect only before the first call that uses the database.
    // How long to wait for another copy of the program to let go of it.
    void setBusyTimeout(int milliseconds);
    // Local time, for the dated name of a damaged database moved aside.
    void setClock(std::function<QDateTime()> localNow);

    // A new sitting's number, for every answer of one quiz from its start to
    // its end. Random, so two copies of the program never share one.
    static qint64 newSitting();

    // Queues the answer and, if given, the new schedule of its pair and
    // direction; both are written in one transaction. A blank record (both
    // texts empty) is not recorded.
    void record(const RecordedAnswer& answer, std::optional<StoredSchedule> schedule = {});
    // Waits until everything queued so far has been tried; true when all of
    // it is in the database.
    bool flush();

    // The stored schedules of these pairs, in their order.
    QList<PairSchedules> schedules(const QList<QuizPair>& pairs);
    // When each of these pairs was first answered right in the forward
    // direction, from any file; unset when never.
    QList<std::optional<qint64>> firstRightForward(const QList<QuizPair>& pairs);
    // How many of these pairs' stored schedules fall due before the end of
    // today and in the week after it (UTC milliseconds).
    DueCounts dueCounts(const QList<QuizPair>& pairs, qint64 endOfToday, qint64 endOfWeek);
    // Each sitting's first pass over the file, oldest first.
    QList<SittingScore> sittingScores(const QString& filePath);
    // The pairs missed most in the file, redo passes included, most first.
    QList<MissedPair> mostMissed(const QString& filePath, int limit = 10);
    // Removes every answer recorded from the file, and the schedule of each
    // of its pairs that no other file (nor an untitled quiz) shares.
    bool forgetFile(const QString& filePath);

Q_SIGNALS:
    // A failure comes once per run at most; the quiz goes on, and what could
    // not be written is tried again with the next answer. A damaged database
    // moved aside comes each time it happens.
    void problem(const vocarium::ProgressProblem& problem);

private:
    ProgressWorker& worker();
    void report(const ProgressProblem& problem);

    QString databasePath;
    int busyTimeoutMs = 5000;
    std::function<QDateTime()> clock;
    std::unique_ptr<ProgressWorker> running;
    bool failureReported = false;
};

} // namespace vocarium
