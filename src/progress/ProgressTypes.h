#pragma once

#include "core/QuizDocument.h"
#include "core/QuizSession.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace vocarium {

// What the memory model keeps of a pair in one direction. The store keeps it
// as it is given and reads nothing into it. Times are UTC, in milliseconds
// since the epoch.
struct StoredSchedule {
    double stability = 0;
    double difficulty = 0;
    qint64 lastReview = 0;
    qint64 due = 0;
    bool operator==(const StoredSchedule&) const = default;
};

// A pair's schedules, one for each direction it has been asked in.
struct PairSchedules {
    std::optional<StoredSchedule> forward;
    std::optional<StoredSchedule> reverse;
    bool operator==(const PairSchedules&) const = default;
};

// One judged answer.
struct RecordedAnswer {
    // UTC, milliseconds since the epoch.
    qint64 answeredAt = 0;
    // The pair as the bank holds it, whichever way round it was asked.
    QuizPair pair;
    QuizDirection direction = QuizDirection::Forward;
    // Counted as right: a reply forgiven or helped by hints is.
    bool right = false;
    bool redoPass = false;
    // The sitting the answer belongs to (ProgressStore::newSitting()).
    qint64 sitting = 0;
    // The quiz file it was asked from; empty for an untitled quiz.
    QString filePath;
    // How the memory model hears it when it grades: Again for a wrong
    // answer, Hard or better for a right one.
    Grade grade = Grade::Again;
    // What differed between the reply and the answer.
    Slips slips;
    // The reply as typed.
    QString reply;
};

// The first pass of one sitting of a file.
struct SittingScore {
    qint64 sitting = 0;
    // The first answer of the sitting, UTC milliseconds.
    qint64 startedAt = 0;
    int asked = 0;
    int right = 0;
    bool operator==(const SittingScore&) const = default;
};

// How many of a pair's misses slipped in each way the statistics name. A
// miss may count in several; one recorded before slips were kept counts in
// none.
struct MissedSlips {
    int accents = 0;     // an accent or ñ (Slip::Accent, Slip::Tilde)
    int capitals = 0;    // Slip::Capital
    int punctuation = 0; // ¿ ¡ ? ! . , ; : (Slip::InvertedMark, Slip::Punctuation)
    bool operator==(const MissedSlips&) const = default;
};

struct MissedPair {
    QuizPair pair;
    int misses = 0;
    // The last right answer to the pair from any file, UTC milliseconds.
    std::optional<qint64> lastRight;
    MissedSlips slipped = {};
    bool operator==(const MissedPair&) const = default;
};

// What the history says of one pair's directions: when each stored
// schedule falls due, and when the pair was first answered right forwards in
// a first pass (which makes its reverse direction due). UTC milliseconds.
struct PairDue {
    std::optional<qint64> forwardDue;
    std::optional<qint64> reverseDue;
    std::optional<qint64> firstRightForward;
    bool operator==(const PairDue&) const = default;
};

// One question a review may ask: since when it is due, and whether it is new
// (a pair never asked, or a reverse direction never asked whose forward one
// was answered right).
struct DueQuestion {
    QuizQuestion question;
    qint64 since = 0;
    bool isNew = false;
    bool operator==(const DueQuestion&) const = default;
};

// What a review would ask now (and how many of those questions are new), and
// what falls due after now and before the end of the seventh day after today.
struct DueCounts {
    int now = 0;
    int newNow = 0;
    int nextSevenDays = 0;
    bool operator==(const DueCounts&) const = default;
};

// The reads whose query plans the tests check.
enum class ProgressRead { Grading, Replay, PairDue, SittingScores, MostMissed, PendingAnswers };

// What went wrong with the store. Damaged is a recovery: the old database
// was moved aside to movedTo and a new one started. Every other kind is a
// failure: what was being written stays queued and is tried again with the
// next answer.
struct ProgressProblem {
    enum class Kind {
        Damaged,
        Timeout, // another copy kept the database locked past the busy timeout
        DiskFull,
        NoWriteRight, // the folder or the file may not be written
        TooNew,       // written by a newer Vocarium: left as it is
        NotAFile,     // a folder or something else stands where the database belongs
        Failed,       // any other error of the disk or the database
    };
    Kind kind = Kind::Failed;
    QString databasePath;
    QString movedTo;
    // The database's own words, shown after the program's own.
    QString detail;
};

// What got in the way of the shared folder. None stops the local history:
// what could not be written waits in the database and is written when the
// folder is back.
struct SharingProblem {
    enum class Kind {
        FolderMissing, // the chosen folder is not there (a drive not mounted)
        NoWriteRight,  // Vocarium/ or this computer's log may not be written
        DiskFull,
        WriteFailed,  // any other failure to write the log
        LineTooLong,  // answers whose pairs are too long for a line stay here
        LinesSkipped, // malformed or too long lines of the logs read
        NewerFormat,  // logs of a newer Vocarium, left unread
        NotAFile,     // something in Vocarium/ named as a log is not a regular file
    };
    Kind kind = Kind::WriteFailed;
    QString path;
    int count = 0;
    QString detail;
};

// Where this computer's side of the shared folder stands, as the Options
// window says it.
struct SharingStatus {
    enum class State {
        Off,      // not shared
        Writing,  // this computer's answers going to its log
        UpToDate, // every answer that can go is in the log
        Waiting,  // the folder is missing or may not be written now
    };
    State state = State::Off;
    // The folder it is about.
    QString folder;
    // While writing: answers written of those that were waiting.
    int written = 0;
    int total = 0;
    bool operator==(const SharingStatus&) const = default;
};

// What one look at the shared folder did.
struct SharingReport {
    bool folderThere = false;
    // Lines this computer wrote to its log, and whether some still wait.
    int written = 0;
    bool waiting = false;
    // Another copy of the program had the folder: looked at again soon.
    bool busy = false;
    // Answers merged from the logs, answers forgotten by their forget
    // lines, and pairs and directions replayed.
    int added = 0;
    int forgotten = 0;
    int replayed = 0;
    int skippedLines = 0;
    int skippedFiles = 0;
    // The logs read, and the folder, to watch for changes.
    QStringList watched;
};

} // namespace vocarium

Q_DECLARE_METATYPE(vocarium::ProgressProblem)
Q_DECLARE_METATYPE(vocarium::SharingProblem)
Q_DECLARE_METATYPE(vocarium::SharingStatus)
