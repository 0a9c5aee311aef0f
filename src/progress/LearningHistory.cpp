/*
 * Connects a quiz session to the progress store and works out what to ask next. Answers go in
 * through record, while the reads and forget queue work on the store and hand the outcome to a
 * callback. All of these reach the store through store(), which creates it on first use and passes
 * its signals on. The static functions need no store: dueQuestions turns the stored times into a
 * list, and reviewOrder, countDue and nextDue each take such a list with a moment to compare
 * against.
 */
#include "progress/LearningHistory.h"

#include "core/Translations.h"
#include "progress/ProgressDatabase.h"
#include "progress/SharedLog.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRandomGenerator>

#include <algorithm>
#include <map>

namespace vocarium {

namespace {

QDate localDay(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toLocalTime().date();
}

// Keeps the order of the bank, which dueQuestions relies on to match each answer from the database
// to its record.
QList<QuizPair> nonBlank(const QList<QuizPair>& bank) {
    QList<QuizPair> pairs;
    for (const QuizPair& pair : bank)
        if (!pair.isBlank())
            pairs.append(pair);
    return pairs;
}

// Runs inside the store's queued work. The reading keeps the whole bank, blanks included, so
// record numbers in the questions still fit it; on failure the questions stay as they were.
bool readDueOn(ProgressDatabase& db, const QList<QuizPair>& bank, DueReading& reading) {
    QList<PairDue> found;
    reading.bank = bank;
    reading.readable = db.pairDue(nonBlank(bank), found);
    if (reading.readable)
        reading.questions = LearningHistory::dueQuestions(bank, found);
    return reading.readable;
}

} // namespace

LearningHistory::LearningHistory(Clock& clock, QString path, QObject* parent)
    : QObject(parent), clock(clock), databasePath(std::move(path)) {}

LearningHistory::~LearningHistory() = default;

void LearningHistory::setPath(const QString& path) {
    // The store takes its path when it is created, so a later change here would leave path()
    // naming a file not in use.
    if (!opened)
        databasePath = path;
}

ProgressStore& LearningHistory::store() {
    if (!opened) {
        opened = std::make_unique<ProgressStore>(databasePath);
        // The store's clock function holds this pointer, so the clock passed to the constructor
        // must outlive the history.
        Clock* c = &clock;
        opened->setClock([c] { return c->now(); });
        connect(opened.get(), &ProgressStore::problem, this, &LearningHistory::problem);
        connect(opened.get(), &ProgressStore::sharingProblem, this,
                &LearningHistory::sharingProblem);
        connect(opened.get(), &ProgressStore::sharedAnswersMerged, this,
                &LearningHistory::sharedAnswersMerged);
        connect(opened.get(), &ProgressStore::sharingStatus, this,
                [this](const SharingStatus& now) {
                    // Kept before the signal goes out, so a slot that calls sharingStatus()
                    // already sees the new state.
                    status = now;
                    Q_EMIT sharingStatusChanged(status);
                });
    }
    return *opened;
}

void LearningHistory::shareThrough(Settings& settings) {
    const QString folder = settings.sharedFolder();
    // The remembered folder starts empty, so a first call without a folder ends here and does not
    // create the store.
    if (folder == sharedFolder)
        return;
    sharedFolder = folder;
    if (folder.isEmpty()) {
        if (opened)
            opened->setSharing({});
        return;
    }
    const auto [storedId, storedMachineId] = settings.storedComputerId();
    const QString machineId = shared_log::readMachineId();
    // Sixteen bytes, filled below as four 32-bit numbers. They are drawn on every change to a
    // folder, but settings are written only when the choice asks for it.
    QByteArray fresh(16, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(fresh.data()), 4);
    const shared_log::ComputerId computer =
        shared_log::chooseComputerId(storedId, storedMachineId, machineId, fresh);
    if (computer.store)
        settings.keepComputerId(computer.id, machineId);
    ProgressStore::SharingOptions options;
    options.folder = folder;
    options.computerId = computer.id;
    store().setSharing(options);
}

void LearningHistory::follow(const QuizSession& session, const QuizDocument& document) {
    // The document is held by reference and asked for its path at each answer, so a quiz saved
    // under a new name midway is recorded under that name from then on. It must live as long as
    // the connection.
    connect(&session, &QuizSession::judged, this,
            [this, &document](const JudgedAnswer& answer) { record(answer, document.path()); });
}

void LearningHistory::record(const JudgedAnswer& answer, const QString& filePath) {
    if (!recording || answer.pair.isBlank())
        return;
    store().record(RecordedAnswer{.answeredAt = clock.now().toMSecsSinceEpoch(),
                                  .pair = answer.pair,
                                  .direction = answer.question.direction,
                                  .right = answer.verdict == Verdict::Right,
                                  .redoPass = answer.redoPass,
                                  .sitting = answer.sitting,
                                  .filePath = filePath,
                                  .grade = answer.grade,
                                  .slips = answer.slips,
                                  .reply = answer.reply});
}

void LearningHistory::readDue(const QList<QuizPair>& bank, QObject* context,
                              std::function<void(const DueReading&)> done) {
    // Shared by the two functions below: the first fills it, the second reads it afterwards.
    // Either may be destroyed first without losing it.
    auto reading = std::make_shared<DueReading>();
    store().later(
        context, [reading, bank](ProgressDatabase& db) { readDueOn(db, bank, *reading); },
        [reading, done = std::move(done)] { done(*reading); });
}

void LearningHistory::readStatistics(const QString& filePath, const QList<QuizPair>& bank,
                                     QObject* context,
                                     std::function<void(const StatisticsReading&)> done) {
    auto reading = std::make_shared<StatisticsReading>();
    reading->path = filePath;
    store().later(
        context,
        [reading, bank, filePath](ProgressDatabase& db) {
            // One failed query makes the whole reading unreadable, and the later queries are then
            // not run. With no file path, the due reading alone decides.
            reading->readable =
                readDueOn(db, bank, reading->due) &&
                (filePath.isEmpty() || (db.sittingScores(filePath, reading->scores) &&
                                        db.mostMissed(filePath, 10, reading->missed)));
        },
        [reading, done = std::move(done)] { done(*reading); });
}

void LearningHistory::forget(const QString& filePath, QObject* context,
                             std::function<void(bool)> done) {
    // Starts as false, so only a success reported by the database can turn it true.
    auto forgotten = std::make_shared<bool>(false);
    store().later(
        context,
        [forgotten, filePath](ProgressDatabase& db) { *forgotten = db.forgetFile(filePath); },
        [forgotten, done = std::move(done)] { done(*forgotten); });
}

QList<DueQuestion> LearningHistory::dueQuestions(const QList<QuizPair>& bank,
                                                 const QList<PairDue>& due) {
    QList<DueQuestion> questions;
    qsizetype asked = 0;
    for (int record = 0; record < bank.size(); ++record) {
        if (bank[record].isBlank())
            continue;
        // The due list has entries for non-blank records only, hence its own counter. In a bank of
        // A, blank, C, record 2 takes entry 1.
        const PairDue d = due.value(asked++);
        if (d.forwardDue)
            questions.append({{record, QuizDirection::Forward}, *d.forwardDue, false});
        else
            questions.append({{record, QuizDirection::Forward}, 0, true});
        // A reverse question with neither a schedule nor a first right forward answer is left out
        // altogether, so a new pair starts with its forward question only.
        if (d.reverseDue)
            questions.append({{record, QuizDirection::Reverse}, *d.reverseDue, false});
        else if (d.firstRightForward)
            questions.append({{record, QuizDirection::Reverse}, *d.firstRightForward, true});
    }
    return questions;
}

QList<QuizQuestion> LearningHistory::reviewOrder(const QList<DueQuestion>& questions, qint64 now,
                                                 RandomSource& random) {
    // The map iterates in ascending order of its keys, which puts the oldest day first without a
    // separate sort.
    std::map<QDate, QList<QuizQuestion>> dueAgain;
    QList<QuizQuestion> fresh;
    for (const DueQuestion& q : questions) {
        if (q.since > now)
            continue;
        if (q.isNew)
            fresh.append(q.question);
        else
            dueAgain[localDay(q.since)].append(q.question);
    }
    QList<QuizQuestion> order;
    for (auto& [day, group] : dueAgain) {
        // The same questions never come in the same order twice running.
        for (qsizetype i = group.size() - 1; i > 0; --i) {
            // With i = 3, a random 0.5 gives 2. The cap keeps the index inside the group even if a
            // source returned exactly 1, which would give 4.
            const auto j = std::min<qsizetype>(
                i, static_cast<qsizetype>(random.next() * static_cast<float>(i + 1)));
            std::swap(group[i], group[j]);
        }
        order += group;
    }
    order += fresh;
    return order;
}

DueCounts LearningHistory::countDue(const QList<DueQuestion>& questions, const QDateTime& now) {
    const QDateTime local = now.toLocalTime();
    const qint64 at = now.toMSecsSinceEpoch();
    // Midnight at the start of the eighth day, so the seventh counts in full: on 10 March the
    // limit is 18 March 00:00. Going by the date rather than adding hours keeps it right across a
    // clock change.
    const qint64 endOfWeek = QDateTime(local.date().addDays(8), QTime(0, 0)).toMSecsSinceEpoch();
    DueCounts counts;
    for (const DueQuestion& q : questions) {
        // The same boundary as in reviewOrder, so the count matches the questions a review at this
        // moment would hold. Questions due from the limit on are counted nowhere.
        if (q.since <= at) {
            ++counts.now;
            if (q.isNew)
                ++counts.newNow;
        } else if (q.since < endOfWeek) {
            ++counts.nextSevenDays;
        }
    }
    return counts;
}

// Strictly later than now: a question due at this very moment belongs to the review already.
std::optional<QDateTime> LearningHistory::nextDue(const QList<DueQuestion>& questions, qint64 now) {
    std::optional<qint64> next;
    for (const DueQuestion& q : questions)
        if (q.since > now && (!next || q.since < *next))
            next = q.since;
    if (!next)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(*next, Qt::UTC).toLocalTime();
}

QString LearningHistory::describeWhen(const QDateTime& now, const QDateTime& when) {
    const QDateTime localNow = now.toLocalTime();
    const QDateTime local = when.toLocalTime();
    const QString time = local.toString(QStringLiteral("HH:mm"));
    // Counts calendar dates, not spans of 24 hours: from 23:50 to 00:10 is one day, so it reads as
    // tomorrow. A past date gives a negative number and is written out in full.
    const qint64 days = localNow.date().daysTo(local.date());
    if (days == 0)
        return QCoreApplication::translate("vocarium::LearningHistory", "today at %1").arg(time);
    if (days == 1)
        return QCoreApplication::translate("vocarium::LearningHistory", "tomorrow at %1").arg(time);
    //: The date of a day after tomorrow, as QLocale::toString writes it.
    const QString dateFormat =
        QCoreApplication::translate("vocarium::LearningHistory", "dddd d MMMM yyyy");
    // Both values go in with a single call, so a percent sign in the formatted date could not be
    // taken for the place of the time.
    return QCoreApplication::translate("vocarium::LearningHistory", "on %1 at %2")
        .arg(interfaceLocale().toString(local.date(), dateFormat), time);
}

} // namespace vocarium
