#pragma once

#include "core/MemoryModel.h"
#include "core/QuizSession.h"
#include "core/Slips.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <variant>

// The learning history as the shared folder holds it: each computer appends
// to a log of its own under Vocarium/, JSON Lines in UTF-8, and reads the
// others'. A line is whole only with its final line break; the first line of
// a log names the format and its version.
//
//   {"format":"vocarium-history","version":1,"computer":"<computer id>"}
//   {"kind":"answer","id":"<answer id>","at":<UTC ms>,"question":"..","answer":"..",
//    "direction":"forward"|"reverse","right":true,"grade":1..4,"slips":<flags>,
//    "pass":"first"|"redo","history":"<history id>","sitting":"<number>",
//    "order":<number>,"quiz":{"path":"<relative to the shared folder>"}|{"name":".."}|null}
//   {"kind":"forget","ids":["<answer id>",...]}
//
// A sitting is named by the history it was asked in (each database's own
// random id) and its number there, so that two computers' numbers never meet;
// "order" is the answer's place in that history, which breaks ties of time
// the same way on every computer.
namespace vocarium::shared_log {

inline constexpr int FormatVersion = 1;
inline constexpr char FormatName[] = "vocarium-history";
// The longest line, its line break included.
inline constexpr qsizetype MaxLineBytes = 1024 * 1024;
// The folder made inside the chosen one.
inline constexpr char FolderName[] = "Vocarium";

struct HeaderLine {
    int version = FormatVersion;
    QString computer;
    bool operator==(const HeaderLine&) const = default;
};

struct AnswerLine {
    QString id;
    qint64 at = 0;
    // As the history keeps them: lines broken by CR LF.
    QString question;
    QString answer;
    QuizDirection direction = QuizDirection::Forward;
    bool right = false;
    Grade grade = Grade::Again;
    Slips slips;
    bool redo = false;
    QString history;
    qint64 sitting = 0;
    qint64 order = 0;
    enum class Quiz { Untitled, Path, Name };
    Quiz quizKind = Quiz::Untitled;
    // The path relative to the shared folder, or the file's name alone.
    QString quiz;
    bool operator==(const AnswerLine&) const = default;
};

struct ForgetLine {
    QStringList ids;
    bool operator==(const ForgetLine&) const = default;
};

using Line = std::variant<HeaderLine, AnswerLine, ForgetLine>;

enum class Fault { Malformed, TooLong, NewerFormat };

struct Parsed {
    std::optional<Line> line;
    Fault fault = Fault::Malformed; // when there is no line
};

// One line, its line break included; nothing when it would be longer than
// MaxLineBytes.
std::optional<QByteArray> encode(const Line& line);
// One line without its line break. Never throws: what it cannot read is a
// fault.
Parsed parse(QByteArrayView bytes);

// Forget lines for these ids, each within MaxLineBytes.
QList<QByteArray> encodeForget(const QStringList& ids);

// An answer's id: the first 128 bits of SHA-256 over the history and number
// of its sitting, its time, direction and pass, its place in its history and
// the pair's texts, in lowercase hex. The same answer copied twice has one id.
QString answerId(const QString& history, qint64 sitting, qint64 at, QuizDirection direction,
                 bool redo, qint64 order, const QString& question, const QString& answer);
bool isAnswerId(const QString& text);

// The sitting number a sitting of another history is kept under: 63 bits of
// SHA-256 over its history and number, never 0.
qint64 foreignSitting(const QString& history, qint64 sitting);

// This computer's log in Vocarium/.
QString logFileName(const QString& computerId);
// Whether a name in Vocarium/ is a log to read: *.jsonl and the sync tools'
// conflict copies, but never a hidden, temporary or partial file.
bool isLogName(const QString& name);

// A random id of 128 bits in lowercase hex, as computer and history ids are.
QString newId();

// The computer id to use, from the one kept with the machine id it was made
// on: kept while the machine id is the same, made anew (from fresh, 16 random
// bytes) when there is none, it is not an id, or the machine differs (a home
// folder copied to another computer). store says whether to keep the result
// with machineId at once.
struct ComputerId {
    QString id;
    bool store = false;
    bool operator==(const ComputerId&) const = default;
};
ComputerId chooseComputerId(const QString& storedId, const QString& storedMachineId,
                            const QString& machineId, const QByteArray& fresh);
// The system's machine id, trimmed; empty when it cannot be read.
QString readMachineId(const QString& path = QStringLiteral("/etc/machine-id"));

// How far a log has been read, to read only what was added since.
struct ReadState {
    // Bytes read: every whole line before this.
    qint64 readTo = 0;
    // The file's size when it was read.
    qint64 size = 0;
    // Where the last line read begins, and its SHA-256.
    qint64 lastLineStart = 0;
    QByteArray lastLineHash;
    // Its header names a newer format: nothing of it is read.
    bool newerFormat = false;
    bool operator==(const ReadState&) const = default;
};

struct ReadResult {
    bool readable = false;
    // Not a regular file (a folder, a pipe, a link to either): not read.
    bool notAFile = false;
    // Read again from the start: shorter than before, or its last line read
    // is not the same (an older copy put back).
    bool fromStart = false;
    QList<Line> lines;
    // Lines skipped: malformed or too long.
    int skipped = 0;
    ReadState next;
    // Whole lines may follow what was read: read again from next.
    bool more = false;
};

// How much of a log one read takes in, at most (but never less than the
// longest line).
inline constexpr qint64 ReadPieceBytes = 8 * 1024 * 1024;

// The whole lines added to the log at path since state, as many as fit in
// maxBytes; a last line without its line break waits for the next read.
ReadResult readLog(const QString& path, const ReadState& state, qint64 maxBytes = ReadPieceBytes);

// Appends whole lines to the file, making it with a header for computerId
// when it is missing. A file that does not end with a line break (a write cut
// short) gets one first, so that no line is ever joined to half of another.
// Returns 0, NotARegularFile when something else (a pipe, a device, a
// folder) has the log's name, or the errno of what failed.
inline constexpr int NotARegularFile = -1;
int appendLines(const QString& path, const QString& computerId, const QList<QByteArray>& lines);

} // namespace vocarium::shared_log
