/*
 * Grades a learner's answers and works out which questions of a document are due, over a progress
 * store opened on first use. beginSitting() resets the sitting's state; recordAnswer() then finds
 * the pair's earlier schedule, runs it through the scheduler and hands the answer and the new
 * schedule to the store. A cache in memory, filled at the first graded answer, carries schedules
 * from one answer to the next. dueNow() and nextDue() share dueTimes(), which asks the store
 * rather than that cache.
 */
#include "progress/LearningHistory.h"

#include "core/Translations.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace vocarium {

namespace {

QDateTime fromMs(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

std::optional<MemoryState> toState(const std::optional<StoredSchedule>& s) {
    if (!s)
        return std::nullopt;
    return MemoryState{s->stability, s->difficulty, fromMs(s->lastReview), fromMs(s->due)};
}

StoredSchedule toStored(const MemoryState& m) {
    return StoredSchedule{m.stability, m.difficulty, m.lastReview.toMSecsSinceEpoch(),
                          m.due.toMSecsSinceEpoch()};
}

} // namespace

LearningHistory::LearningHistory(Clock& clock, QString path, QObject* parent)
    : QObject(parent), clock(clock), databasePath(std::move(path)) {}

LearningHistory::~LearningHistory() = default;

void LearningHistory::setPath(const QString& path) {
    if (!opened)
        databasePath = path;
}

ProgressStore& LearningHistory::store() {
    if (!opened) {
        opened = std::make_unique<ProgressStore>(databasePath);
        // The store takes its time from this same clock, so the clock must outlive it.
        Clock* c = &clock;
        opened->setClock([c] { return c->now(); });
        connect(opened.get(), &ProgressStore::problem, this, &LearningHistory::problem);
    }
    return *opened;
}

// The separator keeps apart pairs whose joined texts are equal, such as "ab" with "c" and "a" with
// "bc".
QString LearningHistory::key(const QuizPair& pair) {
    // A NUL never comes in a quiz's text.
    return pair.question + QChar(0) + pair.answer;
}

void LearningHistory::beginSitting(const QList<QuizPair>& pairs) {
    sitting = ProgressStore::newSitting();
    sittingPairs = pairs;
    schedulesRead = false;
    known.clear();
    graded.clear();
}

void LearningHistory::recordAnswer(const QuizPair& pair, QuizDirection direction, bool right,
                                   bool redoPass, const QString& filePath) {
    if (!recording || pair.isBlank())
        return;
    // Zero means that no sitting was begun. The one started here has no list of pairs, so each
    // pair's schedule is read when it is first graded.
    if (sitting == 0)
        beginSitting({});
    const QDateTime at = clock.now();
    const RecordedAnswer answer{.answeredAt = at.toMSecsSinceEpoch(),
                                .pair = pair,
                                .direction = direction,
                                .right = right,
                                .redoPass = redoPass,
                                .sitting = sitting,
                                .filePath = filePath};
    const QString k = key(pair);
    const QString gradedKey = k + (direction == QuizDirection::Forward ? u'f' : u'r');
    // No schedule goes with a redo or a repeat, so the grade of the first answer stands. A redo is
    // not entered in graded either, so it does not use up that first grade.
    if (redoPass || graded.contains(gradedKey)) {
        store().record(answer);
        return;
    }
    graded.insert(gradedKey);

    // One read for the whole sitting, at its first answer; a pair edited
    // since is read on its own.
    if (!schedulesRead) {
        schedulesRead = true;
        const QList<PairSchedules> found = store().schedules(sittingPairs);
        for (qsizetype i = 0; i < sittingPairs.size() && i < found.size(); ++i)
            known.insert(key(sittingPairs[i]), found[i]);
    }
    auto it = known.find(k);
    // If the read gives nothing, value(0) is an empty entry and the pair is graded as one without
    // a past.
    if (it == known.end())
        it = known.insert(k, store().schedules({pair}).value(0));
    // A reference into known, so the assignment below updates the cache as well as what the store
    // is given.
    std::optional<StoredSchedule>& prior =
        direction == QuizDirection::Forward ? it->forward : it->reverse;
    const MemoryState next =
        scheduler.next(toState(prior), right ? Grade::Good : Grade::Again, at.toUTC());
    prior = toStored(next);
    store().record(answer, prior);
}

QList<LearningHistory::Due> LearningHistory::dueTimes(const QuizDocument& document) {
    QList<QuizPair> pairs = document.pairs();
    QList<int> records;
    QList<QuizPair> asked;
    for (int i = 0; i < pairs.size(); ++i) {
        if (!pairs[i].isBlank()) {
            // Keeps the way back from the filtered list to the document: if pair 1 of 0 to 2 is
            // blank, records is {0, 2}.
            records.append(i);
            asked.append(pairs[i]);
        }
    }
    const QList<PairSchedules> schedules = store().schedules(asked);
    const QList<std::optional<qint64>> rightForward = store().firstRightForward(asked);

    QList<Due> due;
    for (qsizetype i = 0; i < asked.size(); ++i) {
        const PairSchedules s = schedules.value(i);
        const int record = records[i];
        if (s.forward)
            due.append({{record, QuizDirection::Forward}, s.forward->due});
        else
            due.append({{record, QuizDirection::Forward}, std::nullopt});
        // Without a schedule of its own, the reverse is due from the first right forward answer;
        // before that it gets no entry at all.
        if (s.reverse)
            due.append({{record, QuizDirection::Reverse}, s.reverse->due});
        else if (const std::optional<qint64> right = rightForward.value(i))
            due.append({{record, QuizDirection::Reverse}, *right});
    }
    return due;
}

QList<QuizQuestion> LearningHistory::dueNow(const QuizDocument& document) {
    const qint64 now = clock.now().toMSecsSinceEpoch();
    QList<Due> due = dueTimes(document);
    due.removeIf([now](const Due& d) { return d.since && *d.since > now; });
    // Never asked counts as due now: after every overdue one, in file order.
    std::stable_sort(due.begin(), due.end(), [now](const Due& a, const Due& b) {
        // What is left is due at now or earlier, so now + 1 puts the unset last: with now at 1000,
        // the times 900, unset, 400 become 400, 900, unset.
        return a.since.value_or(now + 1) < b.since.value_or(now + 1);
    });
    QList<QuizQuestion> questions;
    questions.reserve(due.size());
    for (const Due& d : due)
        questions.append(d.question);
    return questions;
}

std::optional<QDateTime> LearningHistory::nextDue(const QuizDocument& document) {
    const qint64 now = clock.now().toMSecsSinceEpoch();
    std::optional<qint64> next;
    for (const Due& d : dueTimes(document)) {
        // Questions already due or never asked are passed over, so a document with nothing but
        // those gives no time.
        if (d.since && *d.since > now && (!next || *d.since < *next))
            next = d.since;
    }
    if (!next)
        return std::nullopt;
    return fromMs(*next).toLocalTime();
}

QString LearningHistory::describeWhen(const QDateTime& now, const QDateTime& when) {
    const QDateTime localNow = now.toLocalTime();
    const QDateTime local = when.toLocalTime();
    const QString time = local.toString(QStringLiteral("HH:mm"));
    // Calendar days, not spans of 24 hours: from 23:50 to 00:10 counts as 1, "tomorrow".
    const qint64 days = localNow.date().daysTo(local.date());
    if (days == 0)
        return QCoreApplication::translate("vocarium::LearningHistory", "today at %1").arg(time);
    if (days == 1)
        return QCoreApplication::translate("vocarium::LearningHistory", "tomorrow at %1").arg(time);
    //: The date of a day after tomorrow, as QLocale::toString writes it.
    const QString dateFormat =
        QCoreApplication::translate("vocarium::LearningHistory", "dddd d MMMM yyyy");
    return QCoreApplication::translate("vocarium::LearningHistory", "on %1 at %2")
        .arg(interfaceLocale().toString(local.date(), dateFormat), time);
}

} // namespace vocarium
