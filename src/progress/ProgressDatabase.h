#pragma once

#include "core/MemoryModel.h"
#include "progress/ProgressTypes.h"
#include "progress/SharedLog.h"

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
#include <set>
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

    // The shared history (SharedLog.h). This database's own id, which names
    // its sittings in the shared logs.
    bool historyId(QString& out);
    // How far the log at path has been read.
    bool readState(const QString& logPath, shared_log::ReadState& out);
    // Forgets how far the logs in folder were read, but for those kept.
    bool forgetReads(const QStringList& keep, const QString& folder);
    struct MergeCount {
        int added = 0;
        int forgotten = 0;
        // Pairs and directions made again from their answers.
        int replayed = 0;
    };
    // A log read on from a state, a piece at a time: what readLog gives.
    using LogReader = std::function<shared_log::ReadResult(const shared_log::ReadState&)>;
    // The log at logPath read on from from, merged in one transaction with
    // how far it has been read, up to about maxBytes of it (each piece let go
    // once merged): answers not kept (nor forgotten) yet go in, forget lines
    // remove theirs, and every pair and direction whose answers changed is
    // replayed. A quiz named by its path is sharedFolder's file. reached is
    // how far it was read, and more whether more of it waits.
    bool merge(const QString& logPath, const shared_log::ReadState& from, const LogReader& read,
               qint64 maxBytes, const QString& sharedFolder, MergeCount& count,
               shared_log::ReadState& reached, bool& more);
    // What this history has to write to its log at logPath: its answers not
    // written yet (up to limit), then its forgettings, and the marks to keep
    // once they are written. An answer whose line would be too long stays
    // here, counted in tooLong.
    struct PendingLines {
        QList<QByteArray> lines;
        qint64 answersTo = 0;
        qint64 forgetsTo = 0;
        int tooLong = 0;
    };
    bool pendingLines(const QString& logPath, const QString& sharedFolder, int limit,
                      PendingLines& out);
    bool markWritten(const QString& logPath, qint64 answersTo, qint64 forgetsTo);
    // How many of this history's answers wait to be written to the log.
    bool countPending(const QString& logPath, int& out);
    // This history's log at logPath, read whole, held the answers (by their
    // place here) and forgettings (by answer id) given: the marks go back to
    // the first one written before that the log lacks (an older copy of the
    // log was put back), so that it is written again. Answers too long for a
    // line were never written and are not looked for. rewound says whether a
    // mark went back.
    bool rewindWrites(const QString& logPath, const QString& sharedFolder,
                      const QSet<qint64>& answersHeld, const QSet<QString>& forgetsHeld,
                      bool& rewound);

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
    // order is the answer's place in its history: its id, for this one's.
    bool grade(qint64 answerId, qint64 order, qint64 pairId, const RecordedAnswer& answer);
    bool replay(qint64 pairId, int direction);
    // forgetFile's removal of the file's answers when they are most of them.
    bool keepAnswersExcept(qint64 file);
    // replayAll's work, inside a transaction of the caller's.
    bool replaySchedules();
    bool storeSchedule(qint64 pairId, int direction, const MemoryState& state);
    bool loadHistory();
    bool fillAnswerIds();
    // How far this history has written its log at logPath: 0 and 0, and
    // found false, when it never has.
    bool writeMarks(const QString& logPath, qint64& answersTo, qint64& forgetsTo, bool& found);
    // This history's answer in a row of the reads of its own answers.
    shared_log::AnswerLine ownAnswerLine(const QSqlQuery& row, const QString& folder) const;
    // Gives the answer with this id its id in the shared history.
    bool setAnswerId(qint64 id, qint64 sitting, qint64 at, int direction, bool redo,
                     const QString& question, const QString& answer);
    bool mergeAnswer(const shared_log::AnswerLine& line, const QString& sharedFolder, bool& added);
    bool forgetAnswer(const QString& uid, bool mine, std::set<std::pair<qint64, int>>& touched,
                      std::set<qint64>& pairs, bool& removed);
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
    QString ownHistory;
    // A merge's pairs by their texts, and its last insert.
    QHash<std::pair<QString, QString>, qint64> mergedPairs;
    QSqlQuery* lastInsert = nullptr;
    // Replays done, to count a merge's.
    int replays = 0;
};

} // namespace vocarium
