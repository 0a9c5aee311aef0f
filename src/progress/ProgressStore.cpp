#include "progress/ProgressStore.h"

#include "progress/ProgressDatabase.h"

#include <QMutex>
#include <QPointer>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>
#include <QWaitCondition>

#include <deque>

namespace vocarium {

// The thread that owns the connection. Answers wait in its queue; a call
// waits for its own turn in the same queue, so it comes after every answer
// queued before it.
class ProgressWorker final : public QThread {
public:
    using Task = std::function<void(ProgressDatabase&)>;

    ProgressWorker(ProgressDatabase::Options options, ProgressDatabase::Reporter reporter)
        : options(std::move(options)), reporter(std::move(reporter)) {
        setObjectName(QStringLiteral("progress"));
        start();
    }

    ~ProgressWorker() override {
        {
            QMutexLocker lock(&mutex);
            stopping = true;
            workWaiting.wakeAll();
        }
        wait();
    }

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
        save(db, {});
        return unsaved.isEmpty();
    }

protected:
    void run() override {
        ProgressDatabase db(options, reporter);
        for (;;) {
            QList<RecordedAnswer> batch;
            Task task;
            quint64 last = 0;
            {
                QMutexLocker lock(&mutex);
                while (queue.empty() && !stopping)
                    workWaiting.wait(&mutex);
                if (queue.empty())
                    break;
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
            done = last;
            jobDone.wakeAll();
        }
        if (!unsaved.isEmpty())
            save(db, {});
    }

private:
    static constexpr qsizetype MaxBatch = 1000;
    // A run that cannot write keeps this many answers for a later try.
    static constexpr qsizetype MaxUnsaved = 10000;

    struct Job {
        std::optional<RecordedAnswer> answer;
        Task task;
        quint64 number = 0;
    };

    void save(ProgressDatabase& db, QList<RecordedAnswer> batch) {
        unsaved.append(std::move(batch));
        if (unsaved.isEmpty() || db.write(unsaved))
            unsaved.clear();
        else if (unsaved.size() > MaxUnsaved)
            unsaved.remove(0, unsaved.size() - MaxUnsaved);
    }

    const ProgressDatabase::Options options;
    const ProgressDatabase::Reporter reporter;
    QMutex mutex;
    QWaitCondition workWaiting;
    QWaitCondition jobDone;
    std::deque<Job> queue;
    quint64 queued = 0;
    quint64 done = 0;
    bool stopping = false;
    // The worker's own.
    QList<RecordedAnswer> unsaved;
};

QString ProgressStore::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Vocarium/progress.sqlite");
}

ProgressStore::ProgressStore(QString path, QObject* parent)
    : QObject(parent), databasePath(std::move(path)),
      clock([] { return QDateTime::currentDateTime(); }) {}

ProgressStore::~ProgressStore() = default;

void ProgressStore::setBusyTimeout(int milliseconds) {
    busyTimeoutMs = milliseconds;
}

void ProgressStore::setClock(std::function<QDateTime()> localNow) {
    clock = std::move(localNow);
}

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

void ProgressStore::report(const ProgressProblem& problem) {
    if (problem.kind != ProgressProblem::Kind::Damaged) {
        if (failureReported)
            return;
        failureReported = true;
    }
    Q_EMIT this->problem(problem);
}

void ProgressStore::record(const RecordedAnswer& answer) {
    if (answer.pair.isBlank())
        return;
    worker().enqueue(answer);
}

void ProgressStore::later(QObject* context, std::function<void(ProgressDatabase&)> work,
                          std::function<void()> done) {
    const QPointer<QObject> guard(context);
    worker().post(
        [this, guard, work = std::move(work), done = std::move(done)](ProgressDatabase& db) {
            work(db);
            QMetaObject::invokeMethod(
                this,
                [guard, done] {
                    if (guard)
                        done();
                },
                Qt::QueuedConnection);
        });
}

bool ProgressStore::flush() {
    bool saved = false;
    ProgressWorker& w = worker();
    w.call([&](ProgressDatabase& db) { saved = w.saveUnsaved(db); });
    return saved;
}

QList<PairSchedules> ProgressStore::schedules(const QList<QuizPair>& pairs) {
    QList<PairSchedules> found;
    worker().call([&](ProgressDatabase& db) {
        if (!db.schedules(pairs, found))
            found = QList<PairSchedules>(pairs.size());
    });
    return found;
}

QList<PairDue> ProgressStore::pairDue(const QList<QuizPair>& pairs) {
    QList<PairDue> found;
    worker().call([&](ProgressDatabase& db) {
        if (!db.pairDue(pairs, found))
            found = QList<PairDue>(pairs.size());
    });
    return found;
}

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

bool ProgressStore::forgetFile(const QString& filePath) {
    bool forgotten = false;
    worker().call([&](ProgressDatabase& db) { forgotten = db.forgetFile(filePath); });
    return forgotten;
}

} // namespace vocarium
