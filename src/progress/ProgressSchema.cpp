#include "progress/ProgressSchema.h"

namespace vocarium::progress_schema {

namespace {

// Version 2: the answers point at a table of files, and redo passes are
// recorded too, marked as such.
const char* const files = R"(
CREATE TABLE files(
    id INTEGER PRIMARY KEY,
    path TEXT NOT NULL UNIQUE))";

const char* const answers = R"(
CREATE TABLE answers(
    id INTEGER PRIMARY KEY,
    answered_at INTEGER NOT NULL,
    pair_id INTEGER NOT NULL REFERENCES pairs(id),
    direction INTEGER NOT NULL CHECK(direction IN (0, 1)),
    correct INTEGER NOT NULL CHECK(correct IN (0, 1)),
    redo INTEGER NOT NULL CHECK(redo IN (0, 1)),
    sitting INTEGER NOT NULL,
    file_id INTEGER REFERENCES files(id)))";

// One index for each read: the sittings of a file, the misses of a file by
// pair with the time of each, a pair's right answers in time order (the last
// right one, the first right one forwards), and a pair and direction's
// first-pass answers by sitting (grading and replaying).
const QStringList answerIndexes = {
    QStringLiteral("CREATE INDEX IF NOT EXISTS answers_by_sitting ON answers(file_id, sitting,"
                   " redo, correct, answered_at)"),
    QStringLiteral("CREATE INDEX IF NOT EXISTS answers_by_misses ON answers(file_id, correct,"
                   " pair_id, answered_at)"),
    QStringLiteral("CREATE INDEX IF NOT EXISTS answers_by_pair ON answers(pair_id, correct,"
                   " answered_at, file_id)"),
    QStringLiteral("CREATE INDEX IF NOT EXISTS answers_by_grade ON answers(pair_id, direction,"
                   " redo, sitting, answered_at, correct)"),
};

} // namespace

QStringList create() {
    QStringList statements = {
        QStringLiteral("CREATE TABLE pairs("
                       " id INTEGER PRIMARY KEY,"
                       " question TEXT NOT NULL,"
                       " answer TEXT NOT NULL,"
                       " UNIQUE(question, answer))"),
        QString::fromUtf8(files),
        QString::fromUtf8(answers),
        QStringLiteral("CREATE TABLE schedules("
                       " pair_id INTEGER NOT NULL REFERENCES pairs(id),"
                       " direction INTEGER NOT NULL CHECK(direction IN (0, 1)),"
                       " stability REAL NOT NULL,"
                       " difficulty REAL NOT NULL,"
                       " last_review INTEGER NOT NULL,"
                       " due INTEGER NOT NULL,"
                       " PRIMARY KEY(pair_id, direction)) WITHOUT ROWID"),
    };
    statements += answerIndexes;
    statements += QStringLiteral("PRAGMA user_version = %1").arg(CurrentVersion);
    return statements;
}

QStringList upgrade(int from) {
    switch (from) {
    case 1: {
        // Version 1 kept each answer's file as its path, and recorded the
        // first pass only: every answer it holds is a first-pass answer.
        QStringList statements = {
            QString::fromUtf8(files),
            QStringLiteral("INSERT INTO files(path) SELECT DISTINCT file FROM answers"
                           " WHERE file IS NOT NULL ORDER BY file"),
            QString::fromUtf8(answers).replace(QStringLiteral("TABLE answers("),
                                               QStringLiteral("TABLE answers_2(")),
            QStringLiteral("INSERT INTO answers_2(id, answered_at, pair_id, direction, correct,"
                           " redo, sitting, file_id)"
                           " SELECT a.id, a.answered_at, a.pair_id, a.direction, a.correct, 0,"
                           " a.sitting, f.id FROM answers a LEFT JOIN files f ON f.path = a.file"),
            QStringLiteral("DROP TABLE answers"),
            QStringLiteral("ALTER TABLE answers_2 RENAME TO answers"),
        };
        statements += answerIndexes;
        statements += QStringLiteral("PRAGMA user_version = 2");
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
    return statements;
}

} // namespace vocarium::progress_schema
