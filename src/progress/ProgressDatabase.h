#pragma once

#include "core/MemoryModel.h"
#include "progress/ProgressTypes.h"

#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <utility>

namespace vocarium {

// The progress database as one connection sees it: opening, the journal,
// the schema and its upgrades, a damaged file moved aside, and the
// statements. Lives in one thread (Qt's connections belong to the thread
// that opens them); the store keeps it on its worker.
//
// Each call opens the database first if it is not open. A call that fails
// tells the reporter why and returns false, with nothing half done.
//
// The answers are the record; a schedule is what they imply. The grading
// answer of a pair and direction in a sitting is its first first-pass answer
// (a redo pass never grades), and its schedule is the memory model's fold over
// its grading answers, each with its stored grade, in the order they were
// given, ties broken by the answer's id. Writing an answer grades it against
// the schedule as it stands in the same transaction; one older than the
// schedule's last review replays the pair and direction, and so does
// forgetting.
class ProgressDatabase {
public:
    struct Options {
        QString path;
        int busyTimeoutMs = 5000;
        // Local time, for the dated name of a damaged file.
        std::function<QDateTime()> clock;
    };
    using Reporter = std::function<void(const ProgressProblem&)>;

    ProgressDatabase(Options options, Reporter reporter);
    ~ProgressDatabase();
    ProgressDatabase(const ProgressDatabase&) = delete;
    ProgressDatabase& operator=(const ProgressDatabase&) = delete;

    bool write(const QList<RecordedAnswer>& answers);
    bool schedules(const QList<QuizPair>& pairs, QList<PairSchedules>& out);
    bool pairDue(const QList<QuizPair>& pairs, QList<PairDue>& out);
    bool sittingScores(const QString& filePath, QList<SittingScore>& out);
    bool mostMissed(const QString& filePath, int limit, QList<MissedPair>& out);
    bool forgetFile(const QString& filePath);
    // Every schedule made again from the answers.
    bool replayAll();
    // The plan SQLite makes for one of the reads, for the tests.
    bool queryPlan(ProgressRead read, QStringList& out);

private:
    enum class Access { Read, Write };
    bool run(Access access, const std::function<bool()>& body);
    bool open();
    bool openConnection();
    bool checkHealth();
    bool checkVersion();
    bool chooseJournal();
    bool upgradeSchema();
    // Moves the damaged database this connection has open aside, and closes it.
    bool moveAside();
    void close();

    bool exec(const QString& sql);
    bool exec(QSqlQuery& query);
    QSqlQuery* statement(const char* sql);
    // Prepares sql once, binds values in order and runs it: null on failure.
    QSqlQuery* query(const char* sql, std::initializer_list<QVariant> values);
    // The first column of the first row (null when there is no row);
    // nothing on failure.
    std::optional<QVariant> firstValue(const char* sql, std::initializer_list<QVariant> values);
    void fail(const QSqlError& error);
    void fail(ProgressProblem::Kind kind, const QString& detail);
    bool damaged() const { return failure.kind == ProgressProblem::Kind::Damaged; }

    // id is 0 when the pair or file is not stored (or the path is empty).
    bool findPair(const QuizPair& pair, bool create, qint64& id);
    bool findFile(const QString& path, bool create, qint64& id);
    // Fills the temporary table asked(idx, question, answer) with the pairs.
    bool fillAsked(const QList<QuizPair>& pairs);
    QString canonical(const QString& path);
    // Grades a first-pass answer just written, or replays its pair and
    // direction when it came out of order.
    bool grade(qint64 answerId, qint64 pairId, const RecordedAnswer& answer);
    bool replay(qint64 pairId, int direction);
    // forgetFile's removal of the file's answers when they are most of them.
    bool keepAnswersExcept(qint64 file);
    // replayAll's work, inside a transaction of the caller's.
    bool replaySchedules();
    bool storeSchedule(qint64 pairId, int direction, const MemoryState& state);
    // A failure of the disk that SQLite names vaguely, told more exactly.
    ProgressProblem::Kind refine(ProgressProblem::Kind kind, int code) const;

    Options options;
    Reporter reporter;
    const QString connectionName;
    QSqlDatabase db;
    bool isOpen = false;
    // The file the connection opened, to tell whether it is still there.
    using FileIdentity = std::pair<quint64, quint64>;
    static FileIdentity fileIdentity(const QString& path);
    FileIdentity openedFile;
    ProgressProblem failure;
    std::map<const char*, QSqlQuery> statements;
    QHash<QString, QString> canonicalPaths;
    QHash<QString, qint64> fileIds;
    Scheduler scheduler;
};

} // namespace vocarium
