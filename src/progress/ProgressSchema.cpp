#include "progress/ProgressSchema.h"

#include "core/Slips.h"

namespace vocarium::progress_schema {

namespace {

// Version 2: the answers point at a table of files, and redo passes are
// recorded too, marked as such.
const char* const files = R"(
CREATE TABLE files(
    id INTEGER PRIMARY KEY,
    path TEXT NOT NULL UNIQUE))";

// Version 2's answers.
const char* const answers2 = R"(
CREATE TABLE answers(
    id INTEGER PRIMARY KEY,
    answered_at INTEGER NOT NULL,
    pair_id INTEGER NOT NULL REFERENCES pairs(id),
    direction INTEGER NOT NULL CHECK(direction IN (0, 1)),
    correct INTEGER NOT NULL CHECK(correct IN (0, 1)),
    redo INTEGER NOT NULL CHECK(redo IN (0, 1)),
    sitting INTEGER NOT NULL,
    file_id INTEGER REFERENCES files(id)))";

// Version 3: each answer keeps the grade the memory model heard (1 Again to
// 4 Easy; correct stays what counted as right, a Hard answer among them),
// the kinds of slip its reply held (Slip's flags, 0 for none or for an answer
// of an older version) and the reply as typed (NULL before version 3). The
// columns come last and their defaults are constants, as ALTER TABLE ADD
// COLUMN makes them, so that an upgraded table is a new one's.
const QStringList answerColumns3 = {
    QStringLiteral("grade INTEGER NOT NULL DEFAULT 3 CHECK(grade BETWEEN 1 AND 4)"),
    QStringLiteral("slips INTEGER NOT NULL DEFAULT 0 CHECK(slips >= 0)"),
    QStringLiteral("reply TEXT"),
};

// Version 4: each answer's id in the shared history (SharedLog's answerId,
// unique), and for an answer merged from a shared log, the history its sitting
// was asked in and its place there (NULL for this database's own answers,
// whose place is their id); the history's own id; and what the shared folder
// needs kept: how far each log was read, how far this history's answers and
// forgettings were written to each of its logs, and the ids forgotten, so
// that a log read again never brings them back.
const QStringList answerColumns4 = {
    QStringLiteral("uid TEXT"),
    QStringLiteral("origin TEXT"),
    QStringLiteral("origin_order INTEGER"),
};

const QStringList sharingTables4 = {
    QStringLiteral("CREATE TABLE history(id TEXT NOT NULL)"),
    QStringLiteral("INSERT INTO history(id) VALUES(lower(hex(randomblob(16))))"),
    QStringLiteral("CREATE TABLE log_reads("
                   " path TEXT PRIMARY KEY,"
                   " read_to INTEGER NOT NULL,"
                   " size INTEGER NOT NULL,"
                   " last_start INTEGER NOT NULL,"
                   " last_hash BLOB,"
                   " newer INTEGER NOT NULL) WITHOUT ROWID"),
    QStringLiteral("CREATE TABLE log_writes("
                   " path TEXT PRIMARY KEY,"
                   " answers_to INTEGER NOT NULL,"
                   " forgets_to INTEGER NOT NULL) WITHOUT ROWID"),
    QStringLiteral("CREATE TABLE forgotten("
                   " n INTEGER PRIMARY KEY,"
                   " uid TEXT NOT NULL UNIQUE,"
                   " mine INTEGER NOT NULL CHECK(mine IN (0, 1)))"),
};

QString answers() {
    QString table = QString::fromUtf8(answers2);
    table.chop(1);
    for (const QString& column : answerColumns3 + answerColumns4)
        table += QStringLiteral(",\n    ") + column;
    return table + QStringLiteral(")");
}

// One index for each read: the sittings of a file (which keep sitting_scores
// below), the misses of a file by pair with the time of each (which keep
// missed_pairs below, and the pairs a file asked), a pair's right answers in
// time order (the last right one, the first right one forwards), and a pair
// and direction's first-pass answers by sitting with the grade of each
// (grading and replaying); and this history's own answers, which its log is
// written from, among the many a shared folder brings.
const QStringList answerIndexes = {
    QStringLiteral("CREATE INDEX IF NOT EXISTS answers_by_sitting ON answers(file_id, sitting,"
                   " redo, correct, answered_at)"),
    QStringLiteral("CREATE INDEX IF NOT EXISTS answers_by_misses ON answers(file_id, correct,"
                   " pair_id, answered_at)"),
    QStringLiteral("CREATE INDEX IF NOT EXISTS answers_by_pair ON answers(pair_id, correct,"
                   " answered_at, file_id)"),
    QStringLiteral("CREATE INDEX IF NOT EXISTS answers_by_grade ON answers(pair_id, direction,"
                   " redo, sitting, answered_at, grade, origin, origin_order)"),
    QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS answers_by_uid ON answers(uid)"),
    QStringLiteral("CREATE INDEX IF NOT EXISTS answers_own ON answers(id) WHERE origin IS NULL"),
};

// The first pass of each sitting of a file, as the statistics chart it: kept
// by triggers as answers come and go, so that the chart of years of sittings
// reads a row a sitting rather than every answer. The triggers live in the
// database, so a program that knows nothing of the table keeps it right too.
const char* const sittingScores = R"(
CREATE TABLE IF NOT EXISTS sitting_scores(
    file_id INTEGER NOT NULL,
    sitting INTEGER NOT NULL,
    started_at INTEGER NOT NULL,
    asked INTEGER NOT NULL,
    answered_right INTEGER NOT NULL,
    PRIMARY KEY(file_id, sitting)) WITHOUT ROWID)";

// A first-pass answer of a file counted in its sitting.
const char* const countNew = R"(
    INSERT INTO sitting_scores(file_id, sitting, started_at, asked, answered_right)
    SELECT NEW.file_id, NEW.sitting, NEW.answered_at, 1, NEW.correct
    WHERE NEW.redo = 0 AND NEW.file_id IS NOT NULL
    ON CONFLICT(file_id, sitting) DO UPDATE SET
        started_at = MIN(started_at, excluded.started_at),
        asked = asked + 1,
        answered_right = answered_right + excluded.answered_right;)";

// One taken away again; when it was the sitting's first, the sitting starts
// at the first that stays, found by two steps of answers_by_sitting. A sitting
// with none left goes.
const char* const uncountOld = R"(
    UPDATE sitting_scores SET
        asked = asked - 1,
        answered_right = answered_right - OLD.correct,
        started_at = CASE WHEN started_at < OLD.answered_at THEN started_at ELSE COALESCE(
            (SELECT MIN(first) FROM (
                SELECT MIN(answered_at) AS first FROM answers WHERE file_id = OLD.file_id
                    AND sitting = OLD.sitting AND redo = 0 AND correct = 0
                UNION ALL
                SELECT MIN(answered_at) FROM answers WHERE file_id = OLD.file_id
                    AND sitting = OLD.sitting AND redo = 0 AND correct = 1)),
            OLD.answered_at) END
    WHERE OLD.redo = 0 AND file_id = OLD.file_id AND sitting = OLD.sitting;
    DELETE FROM sitting_scores
    WHERE OLD.redo = 0 AND file_id = OLD.file_id AND sitting = OLD.sitting AND asked <= 0;)";

QStringList sittingScoreStatements() {
    const QString countNewSql = QString::fromUtf8(countNew);
    const QString uncountOldSql = QString::fromUtf8(uncountOld);
    return {
        QString::fromUtf8(sittingScores),
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS sitting_scores_insert AFTER INSERT ON answers"
                       " BEGIN") +
            countNewSql + QStringLiteral("\nEND"),
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS sitting_scores_delete AFTER DELETE ON answers"
                       " BEGIN") +
            uncountOldSql + QStringLiteral("\nEND"),
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS sitting_scores_update AFTER UPDATE OF"
                       " answered_at, correct, redo, sitting, file_id ON answers BEGIN") +
            uncountOldSql + countNewSql + QStringLiteral("\nEND"),
        // Filled from the answers when it is new: an empty table beside
        // first-pass answers of a file is one no trigger has kept yet. The
        // join runs over the answers only when the table is empty.
        QStringLiteral(
            "INSERT INTO sitting_scores(file_id, sitting, started_at, asked, answered_right)"
            " SELECT a.file_id, a.sitting, MIN(a.answered_at), COUNT(*), SUM(a.correct)"
            " FROM (SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM sitting_scores) LIMIT 1) AS fresh"
            " CROSS JOIN answers a WHERE a.file_id IS NOT NULL AND a.redo = 0"
            " GROUP BY a.file_id, a.sitting"),
    };
}

// The misses of each pair in a file, as the most-missed list reads them:
// how many, the last, and how many slipped in each way the list names (see
// MissedSlips), kept by triggers as answers come and go, so that the list
// reads a row a pair rather than every miss.
const char* const missedPairs = R"(
CREATE TABLE IF NOT EXISTS missed_pairs(
    file_id INTEGER NOT NULL,
    pair_id INTEGER NOT NULL,
    misses INTEGER NOT NULL,
    last_miss INTEGER NOT NULL,
    accents INTEGER NOT NULL,
    capitals INTEGER NOT NULL,
    punctuation INTEGER NOT NULL,
    PRIMARY KEY(file_id, pair_id)) WITHOUT ROWID)";

// A wrong answer of a file counted for its pair: %1, %2 and %3 are the slips
// counted as accents, capitals and punctuation.
const char* const countMiss = R"(
    INSERT INTO missed_pairs(file_id, pair_id, misses, last_miss, accents, capitals,
        punctuation)
    SELECT NEW.file_id, NEW.pair_id, 1, NEW.answered_at, (NEW.slips & %1) <> 0,
        (NEW.slips & %2) <> 0, (NEW.slips & %3) <> 0
    WHERE NEW.correct = 0 AND NEW.file_id IS NOT NULL
    ON CONFLICT(file_id, pair_id) DO UPDATE SET
        misses = misses + 1,
        last_miss = MAX(last_miss, excluded.last_miss),
        accents = accents + excluded.accents,
        capitals = capitals + excluded.capitals,
        punctuation = punctuation + excluded.punctuation;)";

// One taken away again; when it was the pair's last, the last miss is the
// latest that stays, found by one step of answers_by_misses. A pair with no
// miss left goes.
const char* const uncountMiss = R"(
    UPDATE missed_pairs SET
        misses = misses - 1,
        accents = accents - ((OLD.slips & %1) <> 0),
        capitals = capitals - ((OLD.slips & %2) <> 0),
        punctuation = punctuation - ((OLD.slips & %3) <> 0),
        last_miss = CASE WHEN last_miss > OLD.answered_at THEN last_miss ELSE COALESCE(
            (SELECT MAX(answered_at) FROM answers WHERE file_id = OLD.file_id AND correct = 0
                AND pair_id = OLD.pair_id),
            OLD.answered_at) END
    WHERE OLD.correct = 0 AND file_id = OLD.file_id AND pair_id = OLD.pair_id;
    DELETE FROM missed_pairs
    WHERE OLD.correct = 0 AND file_id = OLD.file_id AND pair_id = OLD.pair_id
        AND misses <= 0;)";

QStringList missedPairStatements() {
    // The kinds of slip MissedSlips counts.
    const auto slipKinds = [](const char* sql) {
        return QString::fromUtf8(sql)
            .arg((Slip::Accent | Slip::Tilde).toInt())
            .arg(Slips(Slip::Capital).toInt())
            .arg((Slip::InvertedMark | Slip::Punctuation).toInt());
    };
    const QString countSql = slipKinds(countMiss);
    const QString uncountSql = slipKinds(uncountMiss);
    return {
        QString::fromUtf8(missedPairs),
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS missed_pairs_insert AFTER INSERT ON answers"
                       " BEGIN") +
            countSql + QStringLiteral("\nEND"),
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS missed_pairs_delete AFTER DELETE ON answers"
                       " BEGIN") +
            uncountSql + QStringLiteral("\nEND"),
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS missed_pairs_update AFTER UPDATE OF"
                       " answered_at, pair_id, correct, file_id, slips ON answers BEGIN") +
            uncountSql + countSql + QStringLiteral("\nEND"),
        // Filled from the answers when it is new, as sitting_scores is.
        slipKinds("INSERT INTO missed_pairs(file_id, pair_id, misses, last_miss, accents,"
                  " capitals, punctuation)"
                  " SELECT a.file_id, a.pair_id, COUNT(*), MAX(a.answered_at),"
                  " SUM((a.slips & %1) <> 0), SUM((a.slips & %2) <> 0), SUM((a.slips & %3) <> 0)"
                  " FROM (SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM missed_pairs) LIMIT 1) AS fresh"
                  " CROSS JOIN answers a WHERE a.file_id IS NOT NULL AND a.correct = 0"
                  " GROUP BY a.file_id, a.pair_id"),
    };
}

} // namespace

QStringList create() {
    QStringList statements = {
        QStringLiteral("CREATE TABLE pairs("
                       " id INTEGER PRIMARY KEY,"
                       " question TEXT NOT NULL,"
                       " answer TEXT NOT NULL,"
                       " UNIQUE(question, answer))"),
        QString::fromUtf8(files),
        answers(),
        QStringLiteral("CREATE TABLE schedules("
                       " pair_id INTEGER NOT NULL REFERENCES pairs(id),"
                       " direction INTEGER NOT NULL CHECK(direction IN (0, 1)),"
                       " stability REAL NOT NULL,"
                       " difficulty REAL NOT NULL,"
                       " last_review INTEGER NOT NULL,"
                       " due INTEGER NOT NULL,"
                       " PRIMARY KEY(pair_id, direction)) WITHOUT ROWID"),
    };
    statements += sharingTables4;
    statements += answerIndexes;
    statements += QStringLiteral("PRAGMA user_version = %1").arg(CurrentVersion);
    return statements;
}

QStringList upgrade(int from) {
    switch (from) {
    case 1: {
        // Version 1 kept each answer's file as its path, and recorded the
        // first pass only: every answer it holds is a first-pass answer.
        // Its indexes go with its table; refresh() makes this version's.
        return {
            QString::fromUtf8(files),
            QStringLiteral("INSERT INTO files(path) SELECT DISTINCT file FROM answers"
                           " WHERE file IS NOT NULL ORDER BY file"),
            QString::fromUtf8(answers2).replace(QStringLiteral("TABLE answers("),
                                                QStringLiteral("TABLE answers_2(")),
            QStringLiteral("INSERT INTO answers_2(id, answered_at, pair_id, direction, correct,"
                           " redo, sitting, file_id)"
                           " SELECT a.id, a.answered_at, a.pair_id, a.direction, a.correct, 0,"
                           " a.sitting, f.id FROM answers a LEFT JOIN files f ON f.path = a.file"),
            QStringLiteral("DROP TABLE answers"),
            QStringLiteral("ALTER TABLE answers_2 RENAME TO answers"),
            QStringLiteral("PRAGMA user_version = 2"),
        };
    }
    case 2: {
        // The columns are added in place, the rows as they are: a right
        // answer was heard as Good (the default), a wrong one as Again, and
        // no slip or reply was kept. The grading index holds the grade in
        // place of correct; refresh() makes it again.
        QStringList statements;
        for (const QString& column : answerColumns3)
            statements += QStringLiteral("ALTER TABLE answers ADD COLUMN ") + column;
        statements += QStringLiteral("DROP INDEX IF EXISTS answers_by_grade");
        statements += QStringLiteral("UPDATE answers SET grade = 1 WHERE correct = 0");
        statements += QStringLiteral("PRAGMA user_version = 3");
        return statements;
    }
    case 3: {
        // The ids of the answers already kept are made by the database when
        // it opens (ProgressDatabase), as a new answer's are; the grading
        // index gains the place of an answer, and refresh() makes it again.
        QStringList statements;
        for (const QString& column : answerColumns4)
            statements += QStringLiteral("ALTER TABLE answers ADD COLUMN ") + column;
        statements += QStringLiteral("DROP INDEX IF EXISTS answers_by_grade");
        statements += sharingTables4;
        statements += QStringLiteral("PRAGMA user_version = 4");
        return statements;
    }
    default:
        return {};
    }
}

QStringList refresh() {
    QStringList statements = answerIndexes;
    // The misses' index of the first version 2 lacked the time of each miss.
    statements += QStringLiteral("DROP INDEX IF EXISTS answers_by_miss");
    statements += QStringLiteral("CREATE TABLE IF NOT EXISTS schedule_model(version INTEGER"
                                 " NOT NULL)");
    statements += sittingScoreStatements();
    statements += missedPairStatements();
    return statements;
}

} // namespace vocarium::progress_schema
