-- A progress database as the third schema wrote it: the statements are
-- those version 3 of the program ran to make a new database (its create()
-- and refresh()), the rows answers as it recorded them, with their grades,
-- slips and replies. No schedule is kept and the schedule model is unset, so
-- the program makes every schedule from the answers when it opens the file.
-- Build the fixture beside it with make-progress-v3.sh.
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
    file_id INTEGER REFERENCES files(id),
    grade INTEGER NOT NULL DEFAULT 3 CHECK(grade BETWEEN 1 AND 4),
    slips INTEGER NOT NULL DEFAULT 0 CHECK(slips >= 0),
    reply TEXT);
CREATE TABLE schedules( pair_id INTEGER NOT NULL REFERENCES pairs(id), direction INTEGER NOT NULL CHECK(direction IN (0, 1)), stability REAL NOT NULL, difficulty REAL NOT NULL, last_review INTEGER NOT NULL, due INTEGER NOT NULL, PRIMARY KEY(pair_id, direction)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS answers_by_sitting ON answers(file_id, sitting, redo, correct, answered_at);
CREATE INDEX IF NOT EXISTS answers_by_misses ON answers(file_id, correct, pair_id, answered_at);
CREATE INDEX IF NOT EXISTS answers_by_pair ON answers(pair_id, correct, answered_at, file_id);
CREATE INDEX IF NOT EXISTS answers_by_grade ON answers(pair_id, direction, redo, sitting, answered_at, grade);
CREATE INDEX IF NOT EXISTS answers_by_sitting ON answers(file_id, sitting, redo, correct, answered_at);
CREATE INDEX IF NOT EXISTS answers_by_misses ON answers(file_id, correct, pair_id, answered_at);
CREATE INDEX IF NOT EXISTS answers_by_pair ON answers(pair_id, correct, answered_at, file_id);
CREATE INDEX IF NOT EXISTS answers_by_grade ON answers(pair_id, direction, redo, sitting, answered_at, grade);
DROP INDEX IF EXISTS answers_by_miss;
CREATE TABLE IF NOT EXISTS schedule_model(version INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS sitting_scores(
    file_id INTEGER NOT NULL,
    sitting INTEGER NOT NULL,
    started_at INTEGER NOT NULL,
    asked INTEGER NOT NULL,
    answered_right INTEGER NOT NULL,
    PRIMARY KEY(file_id, sitting)) WITHOUT ROWID;
CREATE TRIGGER IF NOT EXISTS sitting_scores_insert AFTER INSERT ON answers BEGIN
    INSERT INTO sitting_scores(file_id, sitting, started_at, asked, answered_right)
    SELECT NEW.file_id, NEW.sitting, NEW.answered_at, 1, NEW.correct
    WHERE NEW.redo = 0 AND NEW.file_id IS NOT NULL
    ON CONFLICT(file_id, sitting) DO UPDATE SET
        started_at = MIN(started_at, excluded.started_at),
        asked = asked + 1,
        answered_right = answered_right + excluded.answered_right;
END;
CREATE TRIGGER IF NOT EXISTS sitting_scores_delete AFTER DELETE ON answers BEGIN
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
CREATE TRIGGER IF NOT EXISTS sitting_scores_update AFTER UPDATE OF answered_at, correct, redo, sitting, file_id ON answers BEGIN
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
INSERT INTO sitting_scores(file_id, sitting, started_at, asked, answered_right) SELECT a.file_id, a.sitting, MIN(a.answered_at), COUNT(*), SUM(a.correct) FROM (SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM sitting_scores) LIMIT 1) AS fresh CROSS JOIN answers a WHERE a.file_id IS NOT NULL AND a.redo = 0 GROUP BY a.file_id, a.sitting;
CREATE TABLE IF NOT EXISTS missed_pairs(
    file_id INTEGER NOT NULL,
    pair_id INTEGER NOT NULL,
    misses INTEGER NOT NULL,
    last_miss INTEGER NOT NULL,
    accents INTEGER NOT NULL,
    capitals INTEGER NOT NULL,
    punctuation INTEGER NOT NULL,
    PRIMARY KEY(file_id, pair_id)) WITHOUT ROWID;
CREATE TRIGGER IF NOT EXISTS missed_pairs_insert AFTER INSERT ON answers BEGIN
    INSERT INTO missed_pairs(file_id, pair_id, misses, last_miss, accents, capitals,
        punctuation)
    SELECT NEW.file_id, NEW.pair_id, 1, NEW.answered_at, (NEW.slips & 3) <> 0,
        (NEW.slips & 8) <> 0, (NEW.slips & 36) <> 0
    WHERE NEW.correct = 0 AND NEW.file_id IS NOT NULL
    ON CONFLICT(file_id, pair_id) DO UPDATE SET
        misses = misses + 1,
        last_miss = MAX(last_miss, excluded.last_miss),
        accents = accents + excluded.accents,
        capitals = capitals + excluded.capitals,
        punctuation = punctuation + excluded.punctuation;
END;
CREATE TRIGGER IF NOT EXISTS missed_pairs_delete AFTER DELETE ON answers BEGIN
    UPDATE missed_pairs SET
        misses = misses - 1,
        accents = accents - ((OLD.slips & 3) <> 0),
        capitals = capitals - ((OLD.slips & 8) <> 0),
        punctuation = punctuation - ((OLD.slips & 36) <> 0),
        last_miss = CASE WHEN last_miss > OLD.answered_at THEN last_miss ELSE COALESCE(
            (SELECT MAX(answered_at) FROM answers WHERE file_id = OLD.file_id AND correct = 0
                AND pair_id = OLD.pair_id),
            OLD.answered_at) END
    WHERE OLD.correct = 0 AND file_id = OLD.file_id AND pair_id = OLD.pair_id;
    DELETE FROM missed_pairs
    WHERE OLD.correct = 0 AND file_id = OLD.file_id AND pair_id = OLD.pair_id
        AND misses <= 0;
END;
CREATE TRIGGER IF NOT EXISTS missed_pairs_update AFTER UPDATE OF answered_at, pair_id, correct, file_id, slips ON answers BEGIN
    UPDATE missed_pairs SET
        misses = misses - 1,
        accents = accents - ((OLD.slips & 3) <> 0),
        capitals = capitals - ((OLD.slips & 8) <> 0),
        punctuation = punctuation - ((OLD.slips & 36) <> 0),
        last_miss = CASE WHEN last_miss > OLD.answered_at THEN last_miss ELSE COALESCE(
            (SELECT MAX(answered_at) FROM answers WHERE file_id = OLD.file_id AND correct = 0
                AND pair_id = OLD.pair_id),
            OLD.answered_at) END
    WHERE OLD.correct = 0 AND file_id = OLD.file_id AND pair_id = OLD.pair_id;
    DELETE FROM missed_pairs
    WHERE OLD.correct = 0 AND file_id = OLD.file_id AND pair_id = OLD.pair_id
        AND misses <= 0;
    INSERT INTO missed_pairs(file_id, pair_id, misses, last_miss, accents, capitals,
        punctuation)
    SELECT NEW.file_id, NEW.pair_id, 1, NEW.answered_at, (NEW.slips & 3) <> 0,
        (NEW.slips & 8) <> 0, (NEW.slips & 36) <> 0
    WHERE NEW.correct = 0 AND NEW.file_id IS NOT NULL
    ON CONFLICT(file_id, pair_id) DO UPDATE SET
        misses = misses + 1,
        last_miss = MAX(last_miss, excluded.last_miss),
        accents = accents + excluded.accents,
        capitals = capitals + excluded.capitals,
        punctuation = punctuation + excluded.punctuation;
END;
INSERT INTO missed_pairs(file_id, pair_id, misses, last_miss, accents, capitals, punctuation) SELECT a.file_id, a.pair_id, COUNT(*), MAX(a.answered_at), SUM((a.slips & 3) <> 0), SUM((a.slips & 8) <> 0), SUM((a.slips & 36) <> 0) FROM (SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM missed_pairs) LIMIT 1) AS fresh CROSS JOIN answers a WHERE a.file_id IS NOT NULL AND a.correct = 0 GROUP BY a.file_id, a.pair_id;
INSERT INTO pairs VALUES(1,'el perro','the dog');
INSERT INTO pairs VALUES(2,'el gato','the cat');
INSERT INTO pairs VALUES(3,'dos'||char(13,10)||'líneas','two'||char(13,10)||'lines');
INSERT INTO files VALUES(1,'/home/ana/quizzes/animals.qz');

-- animals.qz, sitting 11 on 2026-12-01 with a redo pass of its miss, and
-- sitting 12 on 2026-12-03; an untitled quiz, sitting 31 on 2026-12-04 (UTC).
INSERT INTO answers VALUES(1,1796112000000,1,0,1,0,11,1,3,0,'the dog');
INSERT INTO answers VALUES(2,1796112005000,2,0,0,0,11,1,1,0,'the bat');
INSERT INTO answers VALUES(3,1796112010000,3,0,1,0,11,1,2,1,'two'||char(13,10)||'línes');
INSERT INTO answers VALUES(4,1796112015000,2,0,1,1,11,1,3,0,'the cat');
INSERT INTO answers VALUES(5,1796284800000,1,1,1,0,12,1,4,0,'el perro');
INSERT INTO answers VALUES(6,1796284805000,2,0,1,0,12,1,2,4,'The cat');
INSERT INTO answers VALUES(7,1796300000000,1,0,0,0,31,NULL,1,0,'the frog');
PRAGMA user_version = 3;
COMMIT;
