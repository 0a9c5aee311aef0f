#pragma once

#include "core/MemoryModel.h"
#include "core/Outside.h"
#include "core/QuizDocument.h"
#include "core/QuizSession.h"
#include "progress/ProgressStore.h"

#include <QHash>
#include <QObject>
#include <QSet>

#include <memory>
#include <optional>

namespace vocarium {

// What the window keeps of the learner between sittings: each judged answer
// recorded, each pair and direction graded once a sitting by the memory
// model, and which pairs of a file are due.
//
// The database is opened by the first call that needs it (an answer, the due
// list, the statistics), never before: a program that only edits a file
// never touches it.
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

    // Off, answers are neither recorded nor graded: for timing a press
    // without them.
    void setRecording(bool on) { recording = on; }

    // A quiz or review over these pairs begins: a new sitting, in which each
    // pair and direction is graded by its first answer.
    void beginSitting(const QList<QuizPair>& pairs);
    // A judged answer, from the file at filePath (empty when untitled). The
    // first answer of a pair and direction in the sitting grades it: right is
    // Good, wrong is Again; a redo pass never grades.
    void recordAnswer(const QuizPair& pair, QuizDirection direction, bool right, bool redoPass,
                      const QString& filePath);

    // The questions of the document due now: those with a due time first,
    // most overdue first, then the pairs never asked, in file order. A pair
    // never asked is due at once forwards; its reverse falls due when the
    // forward direction is first answered right.
    QList<QuizQuestion> dueNow(const QuizDocument& document);
    // When the next question of the document falls due, if any will.
    std::optional<QDateTime> nextDue(const QuizDocument& document);

    // "today at 09:40", "tomorrow at 09:40", else "on Monday 17 March 2025 at
    // 09:40", by the local calendar.
    static QString describeWhen(const QDateTime& now, const QDateTime& when);

Q_SIGNALS:
    void problem(const vocarium::ProgressProblem& problem);

private:
    struct Due {
        QuizQuestion question;
        // Unset for a pair never asked.
        std::optional<qint64> since;
    };
    // Every direction of the document's non-blank pairs with a known due time,
    // and the ones due at once.
    QList<Due> dueTimes(const QuizDocument& document);
    static QString key(const QuizPair& pair);

    Clock& clock;
    QString databasePath;
    std::unique_ptr<ProgressStore> opened;
    Scheduler scheduler;

    bool recording = true;
    qint64 sitting = 0;
    QList<QuizPair> sittingPairs;
    bool schedulesRead = false;
    // The schedules of the sitting's pairs, read at its first answer and kept
    // up to date from then on.
    QHash<QString, PairSchedules> known;
    QSet<QString> graded;
};

// The first pass of a review: the pairs of the document that are due now, in
// the direction each is due.
class DuePass final : public PassSource {
public:
    explicit DuePass(LearningHistory& history) : history(history) {}
    QList<QuizQuestion> firstPass(const QuizDocument& document, QuizDirection) override {
        return history.dueNow(document);
    }

private:
    LearningHistory& history;
};

} // namespace vocarium
