-- A progress database as the first schema wrote it: each answer names its
-- file by path, and only first-pass answers were recorded. Build the
-- fixture beside it with make-progress-v1.sh.
PRAGMA journal_mode = DELETE;
BEGIN;
CREATE TABLE pairs(
    id INTEGER PRIMARY KEY,
    question TEXT NOT NULL,
    answer TEXT NOT NULL,
    UNIQUE(question, answer));
CREATE TABLE answers(
    id INTEGER PRIMARY KEY,
    answered_at INTEGER NOT NULL,
    pair_id INTEGER NOT NULL REFERENCES pairs(id),
    direction INTEGER NOT NULL CHECK(direction IN (0, 1)),
    correct INTEGER NOT NULL CHECK(correct IN (0, 1)),
    sitting INTEGER NOT NULL,
    file TEXT);
CREATE INDEX answers_by_file ON answers(file, sitting);
CREATE TABLE schedules(
    pair_id INTEGER NOT NULL REFERENCES pairs(id),
    direction INTEGER NOT NULL CHECK(direction IN (0, 1)),
    stability REAL NOT NULL,
    difficulty REAL NOT NULL,
    last_review INTEGER NOT NULL,
    due INTEGER NOT NULL,
    PRIMARY KEY(pair_id, direction)) WITHOUT ROWID;

INSERT INTO pairs VALUES
    (1, 'el perro', 'the dog'),
    (2, 'la canción', 'the song'),
    (3, 'dos' || char(13, 10) || 'líneas', 'two' || char(13, 10) || 'lines'),
    (4, 'el gato', 'the cat');

-- animals.qz, sitting 11 on 2026-12-01 and sitting 12 on 2026-12-03 (UTC);
-- songs.qz, sitting 21; an untitled quiz, sitting 31.
INSERT INTO answers VALUES
    (1, 1796112000000, 1, 0, 1, 11, '/home/ana/quizzes/animals.qz'),
    (2, 1796112005000, 4, 0, 0, 11, '/home/ana/quizzes/animals.qz'),
    (3, 1796112010000, 3, 0, 0, 11, '/home/ana/quizzes/animals.qz'),
    (4, 1796284800000, 3, 0, 1, 12, '/home/ana/quizzes/animals.qz'),
    (5, 1796284805000, 4, 0, 0, 12, '/home/ana/quizzes/animals.qz'),
    (6, 1796284810000, 1, 1, 1, 12, '/home/ana/quizzes/animals.qz'),
    (7, 1796200000000, 2, 0, 1, 21, '/home/ana/quizzes/songs.qz'),
    (8, 1796200005000, 1, 0, 0, 21, '/home/ana/quizzes/songs.qz'),
    (9, 1796300000000, 4, 0, 1, 31, NULL);

INSERT INTO schedules VALUES
    (1, 0, 2.3065, 2.1184, 1796200005000, 1796286405000),
    (1, 1, 3.1262, 5.3145, 1796284810000, 1796554810000),
    (2, 0, 3.1262, 5.3145, 1796200000000, 1796470000000),
    (3, 0, 3.1262, 5.3145, 1796284800000, 1796554800000),
    (4, 0, 3.1262, 5.3145, 1796300000000, 1796570000000);
PRAGMA user_version = 1;
COMMIT;
