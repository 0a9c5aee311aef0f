#pragma once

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

// An answer waiting to be written, with the schedule the memory model gave
// its pair and direction, if any.
struct PendingAnswer {
    RecordedAnswer answer;
    std::optional<StoredSchedule> schedule;
};

// The progress database as one connection sees it: opening, the journal,
// the schema and its upgrades, a damaged file moved aside, and the
// statements. Lives in one thread (Qt's connections belong to the thread
// that opens them); the store keeps it on its worker.
//
// Each call opens the database first if it is not open. A call that fails
// tells the reporter why and returns false, with nothing half done.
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

    bool write(const QList<PendingAnswer>& answers);
    bool schedules(const QList<QuizPair>& pairs, QList<PairSchedules>& out);
    bool firstRightForward(const QList<QuizPair>& pairs, QList<std::optional<qint64>>& out);
    bool sittingScores(const QString& filePath, QList<SittingScore>& out);
    bool mostMissed(const QString& filePath, int limit, QList<MissedPair>& out);
    bool forgetFile(const QString& filePath);

private:
    enum class Access { Read, Write };
    bool run(Access access, const std::function<bool()>& body);
    bool open();
    bool openConnection();
    bool checkHealth();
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
    // Calls each with every pair's id, 0 for a pair never stored.
    bool eachStoredPair(const QList<QuizPair>& pairs, const std::function<bool(qint64)>& each);
    QString canonical(const QString& path);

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
};

} // namespace vocarium
