#pragma once

#include "core/Outside.h"
#include "core/QuizDocument.h"
#include "core/QuizSession.h"
#include "core/Settings.h"
#include "progress/ProgressStore.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace vocarium {

// What the history said of a bank's pairs: every direction with a due time,
// and the new ones. Unreadable when the store could not be read: that is
// never the same as a history that is empty.
struct DueReading {
    bool readable = false;
    // The bank the reading is of, to tell whether it still holds.
    QList<QuizPair> bank;
    QList<DueQuestion> questions;
};

// What the Statistics window shows of one file.
struct StatisticsReading {
    bool readable = false;
    QString path;
    DueReading due;
    QList<SittingScore> scores;
    QList<MissedPair> missed;
};

// What is kept of the learner between sittings: each judged answer of the
// quiz session recorded, graded by the memory model on the store's worker, and
// which pairs of a bank are due.
//
// The database is opened by the first call that needs it (an answer, the due
// list, the statistics), never before, and on the worker: a program that only
// edits a file never touches it, and the window never waits for it.
class LearningHistory : public QObject {
    Q_OBJECT

public:
    explicit LearningHistory(Clock& clock, QString path = ProgressStore::defaultPath(),
                             QObject* parent = nullptr);
    ~LearningHistory() override;

    // Only before the store is first used.
    void setPath(const QString& path);
    QString path() const { return databasePath; }
    bool isOpen() const { return opened != nullptr; }
    ProgressStore& store();
    QDateTime now() { return clock.now(); }

    // Shares the history through the settings' folder from now on, as this
    // computer: its id is made at first use and kept at once, with the
    // machine's id. No folder: nothing is shared, and a history not yet
    // opened stays closed. The same folder again changes nothing.
    void shareThrough(Settings& settings);

    // Where the sharing stands now, as the store last told it.
    const SharingStatus& sharingStatus() const { return status; }

    // Off, answers are not recorded: for timing a press without them.
    void setRecording(bool on) { recording = on; }

    // Records every answer the session judges, as asked from the file the
    // document has at that moment (none for an untitled quiz).
    void follow(const QuizSession& session, const QuizDocument& document);
    // One judged answer, timed now.
    void record(const JudgedAnswer& answer, const QString& filePath);

    // Reads, on the worker; done comes on this thread unless context has gone.
    void readDue(const QList<QuizPair>& bank, QObject* context,
                 std::function<void(const DueReading&)> done);
    void readStatistics(const QString& filePath, const QList<QuizPair>& bank, QObject* context,
                        std::function<void(const StatisticsReading&)> done);
    // Forgets the file's answers; done says whether it was done.
    void forget(const QString& filePath, QObject* context, std::function<void(bool)> done);

    // Every direction of the bank's non-blank records with a due time: a
    // stored schedule's, a pair never asked (new, due at once forwards), and
    // a reverse direction never asked whose forward one was first answered
    // right in a first pass (new, due since that answer).
    static QList<DueQuestion> dueQuestions(const QList<QuizPair>& bank, const QList<PairDue>& due);
    // A review's first pass: the questions due again first, by the local
    // day they fell due, oldest day first and shuffled within a day; then the
    // new ones in the order of the bank.
    static QList<QuizQuestion> reviewOrder(const QList<DueQuestion>& questions, qint64 now,
                                           RandomSource& random);
    // What a review would ask at now, and what falls due after it and before
    // the end of the seventh day after today (local time).
    static DueCounts countDue(const QList<DueQuestion>& questions, const QDateTime& now);
    // When the next question falls due after now, if any will.
    static std::optional<QDateTime> nextDue(const QList<DueQuestion>& questions, qint64 now);

    // "today at 09:40", "tomorrow at 09:40", else "on Monday 17 March 2025 at
    // 09:40", by the local calendar.
    static QString describeWhen(const QDateTime& now, const QDateTime& when);

Q_SIGNALS:
    void problem(const vocarium::ProgressProblem& problem);
    void sharingProblem(const vocarium::SharingProblem& problem);
    void sharingStatusChanged(const vocarium::SharingStatus& status);
    // The history holds answers of other computers it did not before, or has
    // forgotten some: what was read of it may have changed.
    void sharedAnswersMerged();

private:
    Clock& clock;
    QString databasePath;
    std::unique_ptr<ProgressStore> opened;
    // The folder shared through now; empty: none.
    QString sharedFolder;
    SharingStatus status;
    bool recording = true;
};

} // namespace vocarium
