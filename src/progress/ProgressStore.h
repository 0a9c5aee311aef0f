#pragma once

#include "progress/ProgressTypes.h"

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

namespace vocarium {

class ProgressDatabase;
class ProgressWorker;
class LogWatcher;

// Every judged answer, kept in a SQLite database beside the user's data, and
// the memory model's schedule of each pair and direction.
//
// Nothing touches the disk until the first call: then a worker thread opens
// the database (checking it, moving a damaged one aside, upgrading an older
// schema) and does all the work on its own connection from then on. record()
// only queues the answer, which the worker grades against the schedule as the
// database holds it when it writes, so a quiz never waits for the disk and
// two copies of the program never grade from a stale copy. later() runs work
// on the worker and hands the result back to this thread: the window uses
// that alone. The blocking reads are for the tests and the tools. Every call
// comes after every answer recorded before it, so it sees those answers.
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

    // Queues the answer; a first-pass answer grades its pair and direction
    // in the same transaction. A blank record (both texts empty) is not
    // recorded.
    void record(const RecordedAnswer& answer);
    // Waits until everything queued so far has been tried; true when all of
    // it is in the database.
    bool flush();

    // Runs work on the worker after everything queued so far, then done on
    // this thread; done is dropped when context has gone by then.
    void later(QObject* context, std::function<void(ProgressDatabase&)> work,
               std::function<void()> done);

    // The blocking reads. A read that fails gives what an empty history
    // would; the reader that must tell the two apart uses later().
    // The stored schedules of these pairs, in their order.
    QList<PairSchedules> schedules(const QList<QuizPair>& pairs);
    // When each of these pairs' directions falls due, in their order.
    QList<PairDue> pairDue(const QList<QuizPair>& pairs);
    // Each sitting's first pass over the file, oldest first.
    QList<SittingScore> sittingScores(const QString& filePath);
    // The pairs missed most in the file, redo passes included, most first.
    QList<MissedPair> mostMissed(const QString& filePath, int limit = 10);
    // Removes every answer recorded from the file; the schedules of its pairs
    // are made again from the answers that stay, and go with the last.
    bool forgetFile(const QString& filePath);
    // Makes every schedule again from the answers.
    bool replayAll();
    // What SQLite plans for one of the reads, a line a step.
    QStringList queryPlan(ProgressRead read);

    // The shared folder (SharedHistory): empty folder, not shared.
    struct SharingOptions {
        QString folder;
        QString computerId;
        // How often to look at the folder when no change is reported: on a
        // network file system none ever is.
        int pollMs = 60000;
        // Whether to watch the folder and its logs for changes.
        bool watch = true;
    };
    // Shares the history through the folder from now on: this computer's
    // answers not yet in its log are written (all of them, the first time),
    // and the logs merged. An empty folder stops writing and reading;
    // nothing merged is removed.
    void setSharing(const SharingOptions& options);
    // Waits until the history has written what it could and merged what the
    // logs hold now, for another copy of the program too (a while, at most).
    SharingReport syncShared();

Q_SIGNALS:
    // Once per run for each kind; the history goes on, and the folder is
    // tried again.
    void sharingProblem(const vocarium::SharingProblem& problem);
    // Each time where the sharing stands changes: while this computer's
    // answers are written, how far it has got.
    void sharingStatus(const vocarium::SharingStatus& status);
    // Answers of other computers merged, or forgotten by them.
    void sharedAnswersMerged();
    // A failure comes once per run at most; the quiz goes on, and what could
    // not be written is tried again with the next answer. A damaged database
    // moved aside comes each time it happens.
    void problem(const vocarium::ProgressProblem& problem);

private:
    ProgressWorker& worker();
    void report(const ProgressProblem& problem);
    void reportSharing(const SharingProblem& problem);

    QString databasePath;
    int busyTimeoutMs = 5000;
    std::function<QDateTime()> clock;
    std::unique_ptr<ProgressWorker> running;
    bool failureReported = false;
    QSet<int> sharingReported;
    std::unique_ptr<QThread> watcherThread;
    std::unique_ptr<LogWatcher> watcher;
    std::atomic<bool> lookQueued{false};
};

} // namespace vocarium
