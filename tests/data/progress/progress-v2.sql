-- A progress database as the second schema wrote it: the statements are
-- those version 2 of the program ran, the rows what it recorded of these
-- answers and the schedules it made of them, read back with the sqlite3
-- shell's .dump. Each answer is right or wrong, with no grade, slip or
-- reply. Build the fixture beside it with make-progress-v2.sh.
PRAGMA journal_mode = DELETE;
BEGIN;
CREATE TABLE pairs( id INTEGER PRIMARY KEY, question TEXT NOT NULL, answer TEXT NOT NULL, UNIQUE(question, answer));
CREATE TABLE files(
    id INTEGER PRIMARY KEY,
    path TEXT NOT NULL UNIQUE);
CREATE TABLE answers(
    id INTEGER PRIMARY KEY,
    answered_at INTEGER NOT NULL,
    pair_id INTEGER NOT NULL REFERENCES pairs(id),
    direction INTEGER NOT NULL CHECK(direction IN (0, 1)),
    correct INTEGER NOT NULL CHECK(correct IN (0, 1)),
    redo INTEGER NOT NULL CHECK(redo IN (0, 1)),
    sitting INTEGER NOT NULL,
    file_id INTEGER REFERENCES files(id));
CREATE TABLE schedules( pair_id INTEGER NOT NULL REFERENCES pairs(id), direction INTEGER NOT NULL CHECK(direction IN (0, 1)), stability REAL NOT NULL, difficulty REAL NOT NULL, last_review INTEGER NOT NULL, due INTEGER NOT NULL, PRIMARY KEY(pair_id, direction)) WITHOUT ROWID;
CREATE TABLE schedule_model(version INTEGER NOT NULL);
CREATE TABLE sitting_scores(
    file_id INTEGER NOT NULL,
    sitting INTEGER NOT NULL,
    started_at INTEGER NOT NULL,
    asked INTEGER NOT NULL,
    answered_right INTEGER NOT NULL,
    PRIMARY KEY(file_id, sitting)) WITHOUT ROWID;
CREATE INDEX answers_by_sitting ON answers(file_id, sitting, redo, correct, answered_at);
CREATE INDEX answers_by_misses ON answers(file_id, correct, pair_id, answered_at);
CREATE INDEX answers_by_pair ON answers(pair_id, correct, answered_at, file_id);
CREATE INDEX answers_by_grade ON answers(pair_id, direction, redo, sitting, answered_at, correct);
CREATE TRIGGER sitting_scores_insert AFTER INSERT ON answers BEGIN
    INSERT INTO sitting_scores(file_id, sitting, started_at, asked, answered_right)
    SELECT NEW.file_id, NEW.sitting, NEW.answered_at, 1, NEW.correct
    WHERE NEW.redo = 0 AND NEW.file_id IS NOT NULL
    ON CONFLICT(file_id, sitting) DO UPDATE SET
        started_at = MIN(started_at, excluded.started_at),
        asked = asked + 1,
        answered_right = answered_right + excluded.answered_right;
END;
CREATE TRIGGER sitting_scores_delete AFTER DELETE ON answers BEGIN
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
    WHERE OLD.redo = 0 AND file_id = OLD.file_id AND sitting = OLD.sitting AND asked <= 0;
END;
CREATE TRIGGER sitting_scores_update AFTER UPDATE OF answered_at, correct, redo, sitting, file_id ON answers BEGIN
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
    WHERE OLD.redo = 0 AND file_id = OLD.file_id AND sitting = OLD.sitting AND asked <= 0;
    INSERT INTO sitting_scores(file_id, sitting, started_at, asked, answered_right)
    SELECT NEW.file_id, NEW.sitting, NEW.answered_at, 1, NEW.correct
    WHERE NEW.redo = 0 AND NEW.file_id IS NOT NULL
    ON CONFLICT(file_id, sitting) DO UPDATE SET
        started_at = MIN(started_at, excluded.started_at),
        asked = asked + 1,
        answered_right = answered_right + excluded.answered_right;
END;

INSERT INTO pairs VALUES
    (1, 'el perro', 'the dog'),
    (2, 'el gato', 'the cat'),
    (3, 'dos' || char(13, 10) || 'líneas', 'two' || char(13, 10) || 'lines'),
    (4, 'la canción', 'the song');
INSERT INTO files VALUES
    (1, '/home/ana/quizzes/animals.qz'),
    (2, '/home/ana/quizzes/songs.qz');

-- animals.qz, sitting 11 on 2026-12-01 and sitting 12 on 2026-12-03, each
-- with a redo pass of its misses; songs.qz, sitting 21 on 2026-12-02,
-- recorded after them; an untitled quiz, sitting 31 on 2026-12-04 (UTC).
-- The triggers count the sittings.
INSERT INTO answers VALUES
    (1, 1796112000000, 1, 0, 1, 0, 11, 1),
    (2, 1796112005000, 2, 0, 0, 0, 11, 1),
    (3, 1796112010000, 3, 0, 0, 0, 11, 1),
    (4, 1796112015000, 2, 0, 1, 1, 11, 1),
    (5, 1796112020000, 3, 0, 1, 1, 11, 1),
    (6, 1796284800000, 3, 0, 1, 0, 12, 1),
    (7, 1796284805000, 2, 0, 0, 0, 12, 1),
    (8, 1796284810000, 1, 1, 1, 0, 12, 1),
    (9, 1796284815000, 2, 0, 1, 1, 12, 1),
    (10, 1796200000000, 4, 0, 1, 0, 21, 2),
    (11, 1796200005000, 1, 0, 0, 0, 21, 2),
    (12, 1796200010000, 1, 0, 1, 1, 21, 2),
    (13, 1796300000000, 2, 0, 1, 0, 31, NULL);

INSERT INTO schedules VALUES
    (1, 0, 0.57205903137410640812, 7.394502741279717739, 1796200005000, 1796286405000),
    (1, 1, 2.3065000000000002167, 2.1181039704590149952, 1796284810000, 1796484070000),
    (2, 0, 0.13681939769627338154, 8.7927265336848172694, 1796300000000, 1796386400000),
    (3, 0, 2.4329018714767705056, 6.4021150692968378237, 1796284800000, 1796494980000),
    (4, 0, 2.3065000000000002167, 2.1181039704590149952, 1796200000000, 1796399260000);
INSERT INTO schedule_model VALUES(1);
PRAGMA user_version = 2;
COMMIT;
