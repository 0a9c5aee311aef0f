/*
 * Runs all work on the progress database as numbered jobs on one worker thread, so that callers
 * share no connection and need no locks of their own. An answer is queued and the caller goes on,
 * while a read queues a task and blocks until its number is done, and so sees the effect of what
 * was queued before it. News from the worker returns to the store's thread as queued calls, from
 * which the signals are emitted. With sharing on, the same worker syncs with the shared folder:
 * after new answers, at each reported change and when a poll falls due. The worker starts at the
 * first use, so the clock and the busy timeout must be set before that.
 */
#include "progress/ProgressStore.h"

#include "progress/ProgressDatabase.h"
#include "progress/SharedHistory.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMutex>
#include <QPointer>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <deque>

namespace vocarium {

// The thread that owns the connection. Answers wait in its queue; a call
// waits for its own turn in the same queue, so it comes after every answer
// queued before it.
class ProgressWorker final : public QThread {
public:
    using Task = std::function<void(ProgressDatabase&)>;

    // The thread starts in the body, once every member is initialised, since run() reads them at
    // once.
    ProgressWorker(ProgressDatabase::Options options, ProgressDatabase::Reporter reporter)
        : options(std::move(options)), reporter(std::move(reporter)) {
        setObjectName(QStringLiteral("progress"));
        start();
    }

    // The flag is set under the mutex so that run() cannot miss the wake between testing it and
    // going to sleep. The lock must be released before wait(), or run() could never take it again
    // to finish. Jobs still queued are run first.
    ~ProgressWorker() override {
        {
            QMutexLocker lock(&mutex);
            stopping = true;
            workWaiting.wakeAll();
        }
        wait();
    }

    // The number is given under the same lock as the push, so numbers rise in queue order; call()
    // relies on that.
    void enqueue(RecordedAnswer answer) {
        QMutexLocker lock(&mutex);
        queue.push_back(Job{.answer = std::move(answer), .task = {}, .number = ++queued});
        workWaiting.wakeOne();
    }

    void post(Task task) {
        QMutexLocker lock(&mutex);
        queue.push_back(Job{.answer = {}, .task = std::move(task), .number = ++queued});
        workWaiting.wakeOne();
    }

    // With jobs 5 and 6 waiting, a call gets 7: the worker may set done to 6 and wake it, and the
    // loop waits on until done is 7. The task has ended on return, so it may hold the caller's
    // locals by reference. Called on the worker itself it would wait for ever.
    void call(Task task) {
        QMutexLocker lock(&mutex);
        const quint64 number = ++queued;
        queue.push_back(Job{.answer = {}, .task = std::move(task), .number = number});
        workWaiting.wakeOne();
        while (done < number)
            jobDone.wait(&mutex);
    }

    // On the worker: writes the answers that failed before; true when none
    // is left unwritten.
    bool saveUnsaved(ProgressDatabase& db) {
        // An empty batch makes save() try the kept answers alone.
        save(db, {});
        return unsaved.isEmpty();
    }

    // On the worker: shares the history through the folder from now on, or
    // stops (nothing), looking every pollMs when no change is reported.
    void share(ProgressDatabase& db, std::optional<SharedHistory::Options> options, int pollMs,
               SharedHistory::Reporter reporter, SharedHistory::StatusReporter status) {
        // Left empty when there are no options, which is how the rest of the worker knows that
        // sharing is off.
        sharing.reset();
        if (options) {
            sharing.emplace(std::move(*options), std::move(reporter), status);
        } else if (status) {
            status(SharingStatus{});
        }
        {
            QMutexLocker lock(&mutex);
            pollInterval = pollMs;
        }
        // Comes after the new interval is set, as afterSync() reckons the next poll from it.
        syncNow(db);
    }

    // On the worker: writes what waits and merges the logs, when shared.
    SharingReport syncNow(ProgressDatabase& db, bool read = true, bool waitForTurn = false) {
        SharingReport report;
        if (sharing) {
            report = sharing->sync(db, read, waitForTurn);
            if (synced)
                synced(report);
        } else if (synced) {
            // Told with an empty report too, so that a watcher left from earlier sharing drops its
            // paths.
            synced(report);
        }
        afterSync(report);
        return report;
    }

    // Told, on the worker, the folders and logs to watch after each look.
    std::function<void(const SharingReport&)> synced;

protected:
    void run() override {
        // Made on this thread's stack, so the database is opened, used and closed on the worker
        // alone.
        ProgressDatabase db(options, reporter);
        for (;;) {
            QList<RecordedAnswer> batch;
            Task task;
            quint64 last = 0;
            {
                QMutexLocker lock(&mutex);
                bool poll = false;
                while (queue.empty() && !stopping && !poll) {
                    // A timed wait is used only when a poll or a retry is due: with an interval of
                    // 0 the deadline has already passed, and the loop would spin. The wait returns
                    // false at the deadline, but a job that arrived meanwhile goes before the
                    // poll.
                    if (sharing && (pollInterval > 0 || retrySoon))
                        poll = !workWaiting.wait(&mutex, nextPoll) && queue.empty();
                    else
                        workWaiting.wait(&mutex);
                }
                if (poll) {
                    // Unlocked for the sync, so that answers can still be queued while it runs.
                    lock.unlock();
                    syncNow(db);
                    continue;
                }
                // Without a poll, an empty queue here means stopping: the thread ends only when
                // every job has run.
                if (queue.empty())
                    break;
                // A batch stops at the first task, to keep the order: answers A and B, a task,
                // then answer C run as A and B together, the task, then C.
                if (queue.front().task) {
                    task = std::move(queue.front().task);
                    last = queue.front().number;
                    queue.pop_front();
                } else {
                    // One transaction for a burst of answers.
                    while (!queue.empty() && !queue.front().task && batch.size() < MaxBatch) {
                        batch.append(std::move(*queue.front().answer));
                        last = queue.front().number;
                        queue.pop_front();
                    }
                }
            }
            if (task)
                task(db);
            else
                save(db, std::move(batch));
            QMutexLocker lock(&mutex);
            // The last number covers the whole batch. It says that the jobs have run, not that
            // their answers were written; flush() tells that.
            done = last;
            jobDone.wakeAll();
        }
        // A last try: answers that fail again are lost with the worker.
        if (!unsaved.isEmpty())
            save(db, {});
    }

private:
    // A longer burst takes several turns: 2500 queued answers go as 1000, 1000 and 500.
    static constexpr qsizetype MaxBatch = 1000;
    // How soon to look again when another copy of the program had the
    // shared folder.
    static constexpr int BusyRetryMs = 1000;

    // With a poll interval of 60000, a busy folder is tried again after 1000 ms. The retry happens
    // even when the interval is 0.
    void afterSync(const SharingReport& report) {
        retrySoon = report.busy;
        nextPoll = QDeadlineTimer(report.busy ? BusyRetryMs : pollInterval);
    }

    // A run that cannot write keeps this many answers for a later try.
    static constexpr qsizetype MaxUnsaved = 10000;

    // Holds either an answer or a task; run() tells them apart by whether the task is callable.
    struct Job {
        std::optional<RecordedAnswer> answer;
        Task task;
        quint64 number = 0;
    };

    // New answers go behind those that failed before, so all are tried again in the order they
    // were recorded. Only a batch with new answers is followed by a sync, and that one bypasses
    // synced, so it neither announces merged answers nor renews the watch.
    void save(ProgressDatabase& db, QList<RecordedAnswer> batch) {
        const bool fresh = !batch.isEmpty();
        unsaved.append(std::move(batch));
        if (unsaved.isEmpty() || db.write(unsaved)) {
            unsaved.clear();
            // Committed here first, then written to the shared log.
            if (fresh && sharing)
                afterSync(sharing->sync(db, false));
        } else if (unsaved.size() > MaxUnsaved) {
            // The oldest go first: of 10300 kept answers the first 300 are dropped.
            unsaved.remove(0, unsaved.size() - MaxUnsaved);
        }
    }

    const ProgressDatabase::Options options;
    const ProgressDatabase::Reporter reporter;
    QMutex mutex;
    QWaitCondition workWaiting;
    QWaitCondition jobDone;
    std::deque<Job> queue;
    // The last number given and, below, the last one finished, both under the mutex. The first job
    // is 1, so 0 means none yet.
    quint64 queued = 0;
    quint64 done = 0;
    bool stopping = false;
    int pollInterval = 0;
    // The worker's own.
    QList<RecordedAnswer> unsaved;
    std::optional<SharedHistory> sharing;
    QDeadlineTimer nextPoll;
    bool retrySoon = false;
};

// Watches the shared folder and its logs on a thread of its own, whose event
// loop the watcher needs, and asks for a look at each change. A sync tool
// replaces a file by renaming another onto it, which ends the watch of the
// file: the paths are watched again after each look.
class LogWatcher final : public QObject {
public:
    explicit LogWatcher(std::function<void()> changed) : changed(std::move(changed)) {
        // The member is named through this because the constructor's parameter of the same name
        // has been moved from.
        connect(&watcher, &QFileSystemWatcher::fileChanged, this, [this] { this->changed(); });
        connect(&watcher, &QFileSystemWatcher::directoryChanged, this, [this] { this->changed(); });
    }

    // Replaces the whole set, so an empty list ends all watching. A path that does not exist yet
    // is left out and tried again when the next look passes its paths.
    void watch(const QStringList& paths) {
        const QStringList files = watcher.files();
        const QStringList folders = watcher.directories();
        if (!files.isEmpty())
            watcher.removePaths(files);
        if (!folders.isEmpty())
            watcher.removePaths(folders);
        QStringList there;
        for (const QString& path : paths)
            if (QFileInfo::exists(path))
                there.append(path);
        if (!there.isEmpty())
            watcher.addPaths(there);
    }

private:
    QFileSystemWatcher watcher;
    std::function<void()> changed;
};

// The generic location does not contain the application's name, so the path does not change with
// it.
QString ProgressStore::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Vocarium/progress.sqlite");
}

ProgressStore::ProgressStore(QString path, QObject* parent)
    : QObject(parent), databasePath(std::move(path)),
      clock([] { return QDateTime::currentDateTime(); }) {}

// The watcher's thread stops first, so that no look is asked of a worker
// going away; the worker, which may still hand the watcher its paths, goes
// next; the watcher last.
ProgressStore::~ProgressStore() {
    if (watcherThread) {
        watcherThread->quit();
        watcherThread->wait();
    }
    // Finishes the queue and joins the thread, so closing may take as long as the jobs still
    // waiting.
    running.reset();
    watcher.reset();
}

// Returns before the change takes effect: the worker applies it in its turn, after the jobs
// already queued.
void ProgressStore::setSharing(const SharingOptions& options) {
    ProgressWorker& w = worker();
    // Stays nothing for an empty folder, which makes share() stop. A database path that is empty
    // or starts with a colon, such as :memory:, has no file to put a lock beside, so its lock path
    // is empty.
    std::optional<SharedHistory::Options> shared;
    if (!options.folder.isEmpty())
        shared = SharedHistory::Options{
            .folder = options.folder,
            .computerId = options.computerId,
            // Beside the database, which two copies of the program share.
            .lockPath = databasePath.isEmpty() || databasePath.startsWith(u':')
                            ? QString()
                            : databasePath + QStringLiteral(".sharing-lock")};
    // Made once and kept until the store goes, even if watching is turned off later. The worker it
    // refers to is never replaced while the watcher's thread runs.
    if (shared && options.watch && !watcher) {
        watcherThread = std::make_unique<QThread>();
        watcherThread->setObjectName(QStringLiteral("shared-folder"));
        watcher = std::make_unique<LogWatcher>([this, &w] {
            // One look at a time waits in the queue, whatever the burst.
            if (!lookQueued.exchange(true))
                w.post([this, &w](ProgressDatabase& db) {
                    // Cleared before the look, not after: a change that comes during the look then
                    // queues another one instead of being lost.
                    lookQueued = false;
                    w.syncNow(db);
                });
        });
        watcher->moveToThread(watcherThread.get());
        watcherThread->start();
    }
    // Called on the worker, so the problem is copied into a queued call; reportSharing() then runs
    // on the store's thread and its set needs no lock.
    auto reporter = [this](const SharingProblem& problem) {
        QMetaObject::invokeMethod(
            this, [this, problem] { reportSharing(problem); }, Qt::QueuedConnection);
    };
    auto status = [this](const SharingStatus& status) {
        QMetaObject::invokeMethod(
            this, [this, status] { Q_EMIT sharingStatus(status); }, Qt::QueuedConnection);
    };
    // At most one of the two is set. They are read here so that the worker never touches the
    // store's own pointer; the watcher outlives the worker, so they stay valid.
    LogWatcher* watching = options.watch ? watcher.get() : nullptr;
    LogWatcher* idle = options.watch ? nullptr : watcher.get();
    const int poll = options.pollMs;
    auto merged = [this] {
        QMetaObject::invokeMethod(
            this, [this] { Q_EMIT sharedAnswersMerged(); }, Qt::QueuedConnection);
    };
    w.post([&w, shared, poll, reporter, status, merged, watching, idle](ProgressDatabase& db) {
        if (idle)
            QMetaObject::invokeMethod(
                idle, [idle] { idle->watch({}); }, Qt::QueuedConnection);
        // Set before share(), which ends with a first look whose report must already reach this
        // handler.
        w.synced = [watching, merged](const SharingReport& report) {
            if (report.added > 0 || report.forgotten > 0)
                merged();
            if (watching)
                QMetaObject::invokeMethod(
                    watching, [watching, paths = report.watched] { watching->watch(paths); },
                    Qt::QueuedConnection);
        };
        w.share(db, shared, poll, reporter, status);
    });
}

// Blocks until the sync is done, with the answers queued before it taken first.
SharingReport ProgressStore::syncShared() {
    SharingReport report;
    ProgressWorker& w = worker();
    w.call([&](ProgressDatabase& db) { report = w.syncNow(db, true, true); });
    return report;
}

// Each kind is told once in the life of the store, however often a poll meets it again.
void ProgressStore::reportSharing(const SharingProblem& problem) {
    if (sharingReported.contains(static_cast<int>(problem.kind)))
        return;
    sharingReported.insert(static_cast<int>(problem.kind));
    Q_EMIT sharingProblem(problem);
}

// Read when the worker is made; a later change does not reach it.
void ProgressStore::setBusyTimeout(int milliseconds) {
    busyTimeoutMs = milliseconds;
}

void ProgressStore::setClock(std::function<QDateTime()> localNow) {
    clock = std::move(localNow);
}

// Has no lock, so it belongs on the store's thread. The path, timeout and clock are copied at this
// point.
ProgressWorker& ProgressStore::worker() {
    if (!running) {
        auto reporter = [this](const ProgressProblem& problem) {
            QMetaObject::invokeMethod(
                this, [this, problem] { report(problem); }, Qt::QueuedConnection);
        };
        running = std::make_unique<ProgressWorker>(
            ProgressDatabase::Options{
                .path = databasePath, .busyTimeoutMs = busyTimeoutMs, .clock = clock},
            std::move(reporter));
    }
    return *running;
}

// Damage is told each time. All other kinds share one flag, so after the first of them the rest
// stay silent, whatever their kind.
void ProgressStore::report(const ProgressProblem& problem) {
    if (problem.kind != ProgressProblem::Kind::Damaged) {
        if (failureReported)
            return;
        failureReported = true;
    }
    Q_EMIT this->problem(problem);
}

// Does not wait for the write; a blank pair is dropped without a word.
void ProgressStore::record(const RecordedAnswer& answer) {
    if (answer.pair.isBlank())
        return;
    worker().enqueue(answer);
}

// The work runs even if the context has gone by then; only done is skipped. A null context
// therefore means that done never runs.
void ProgressStore::later(QObject* context, std::function<void(ProgressDatabase&)> work,
                          std::function<void()> done) {
    const QPointer<QObject> guard(context);
    worker().post(
        [this, guard, work = std::move(work), done = std::move(done)](ProgressDatabase& db) {
            work(db);
            QMetaObject::invokeMethod(
                this,
                [guard, done] {
                    // Tested on the store's thread just before the call, so a context that lives
                    // there cannot go between the two.
                    if (guard)
                        done();
                },
                Qt::QueuedConnection);
        });
}

// Waits for the queue, then tries once more what failed; false means that some answers are still
// held in memory only.
bool ProgressStore::flush() {
    bool saved = false;
    ProgressWorker& w = worker();
    w.call([&](ProgressDatabase& db) { saved = w.saveUnsaved(db); });
    return saved;
}

// If the read fails, the list is one default entry for each pair, not a partial result: three
// pairs still give three entries, so callers can match them by index.
QList<PairSchedules> ProgressStore::schedules(const QList<QuizPair>& pairs) {
    QList<PairSchedules> found;
    worker().call([&](ProgressDatabase& db) {
        if (!db.schedules(pairs, found))
            found = QList<PairSchedules>(pairs.size());
    });
    return found;
}

// Keeps one entry for each pair on failure, as schedules() does.
QList<PairDue> ProgressStore::pairDue(const QList<QuizPair>& pairs) {
    QList<PairDue> found;
    worker().call([&](ProgressDatabase& db) {
        if (!db.pairDue(pairs, found))
            found = QList<PairDue>(pairs.size());
    });
    return found;
}

// A failed read gives an empty list, which looks the same as a file with no sittings.
QList<SittingScore> ProgressStore::sittingScores(const QString& filePath) {
    QList<SittingScore> found;
    worker().call([&](ProgressDatabase& db) {
        if (!db.sittingScores(filePath, found))
            found.clear();
    });
    return found;
}

QList<MissedPair> ProgressStore::mostMissed(const QString& filePath, int limit) {
    QList<MissedPair> found;
    worker().call([&](ProgressDatabase& db) {
        if (!db.mostMissed(filePath, limit, found))
            found.clear();
    });
    return found;
}

bool ProgressStore::replayAll() {
    bool replayed = false;
    worker().call([&](ProgressDatabase& db) { replayed = db.replayAll(); });
    return replayed;
}

QStringList ProgressStore::queryPlan(ProgressRead read) {
    QStringList plan;
    worker().call([&](ProgressDatabase& db) { db.queryPlan(read, plan); });
    return plan;
}

// Takes its turn behind the queued answers, so those just recorded for the file have been through
// save() first.
bool ProgressStore::forgetFile(const QString& filePath) {
    bool forgotten = false;
    worker().call([&](ProgressDatabase& db) { forgotten = db.forgetFile(filePath); });
    return forgotten;
}

} // namespace vocarium
