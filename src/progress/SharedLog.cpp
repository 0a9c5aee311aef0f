/*
 * Turns history records into lines of JSON and back, and reads and appends them in log files, one
 * object a line. On the way out, encode() and encodeForget() make the bytes and appendLines() puts
 * them at the end of a log, after a header when the file is empty. On the way in, readLog() takes
 * whole lines from the place a ReadState gives, parses them and returns them with the state for
 * the next call. No reading position is kept here, so the caller has to hold on to that state.
 * Answer ids and foreign sitting numbers are digests of their fields: the same input gives the
 * same value on every computer.
 */
#include "progress/SharedLog.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vocarium::shared_log {

namespace {

const QString KindKey = QStringLiteral("kind");

QString directionName(QuizDirection direction) {
    return direction == QuizDirection::Reverse ? QStringLiteral("reverse")
                                               : QStringLiteral("forward");
}

// An untitled quiz becomes JSON null, which answerOf() reads back as untitled, as it does a
// missing key.
QJsonValue quizValue(const AnswerLine& a) {
    switch (a.quizKind) {
    case AnswerLine::Quiz::Path:
        return QJsonObject{{QStringLiteral("path"), a.quiz}};
    case AnswerLine::Quiz::Name:
        return QJsonObject{{QStringLiteral("name"), a.quiz}};
    case AnswerLine::Quiz::Untitled:
        break;
    }
    return QJsonValue::Null;
}

// A header is known by its "format" key and has no "kind"; parse() tells the lines apart in the
// same way. The sitting goes out as a string because it may need all 63 bits, more than a JSON
// number read as a double holds exactly.
QJsonObject objectOf(const Line& line) {
    if (const auto* h = std::get_if<HeaderLine>(&line))
        return {{QStringLiteral("format"), QLatin1String(FormatName)},
                {QStringLiteral("version"), h->version},
                {QStringLiteral("computer"), h->computer}};
    if (const auto* f = std::get_if<ForgetLine>(&line))
        return {{KindKey, QStringLiteral("forget")},
                {QStringLiteral("ids"), QJsonArray::fromStringList(f->ids)}};
    const auto& a = std::get<AnswerLine>(line);
    return {{KindKey, QStringLiteral("answer")},
            {QStringLiteral("id"), a.id},
            {QStringLiteral("at"), a.at},
            {QStringLiteral("question"), a.question},
            {QStringLiteral("answer"), a.answer},
            {QStringLiteral("direction"), directionName(a.direction)},
            {QStringLiteral("right"), a.right},
            {QStringLiteral("grade"), static_cast<int>(a.grade)},
            {QStringLiteral("slips"), static_cast<qint64>(a.slips.toInt())},
            {QStringLiteral("pass"), a.redo ? QStringLiteral("redo") : QStringLiteral("first")},
            {QStringLiteral("history"), a.history},
            {QStringLiteral("sitting"), QString::number(a.sitting)},
            {QStringLiteral("order"), a.order},
            {QStringLiteral("quiz"), quizValue(a)}};
}

// A whole number JSON holds exactly: doubles are exact to 2^53.
std::optional<qint64> wholeNumber(const QJsonValue& value) {
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    // The range test also keeps the cast below defined. So 3.0 gives 3, while 1.5, an infinity and
    // 1e300 give nothing.
    if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 9007199254740992.0)
        return std::nullopt;
    return static_cast<qint64>(d);
}

// A missing key gives an undefined value, which is no string, so it fails like a wrong type. An
// empty string passes; callers that need more test for it.
std::optional<QString> text(const QJsonObject& o, const QString& key) {
    const QJsonValue v = o.value(key);
    if (!v.isString())
        return std::nullopt;
    return v.toString();
}

// All or nothing: one missing, mistyped or out-of-range field refuses the whole answer, so no
// half-filled record reaches the merge. Only the quiz may be left out.
std::optional<AnswerLine> answerOf(const QJsonObject& o) {
    AnswerLine a;
    const auto id = text(o, QStringLiteral("id"));
    const auto at = wholeNumber(o.value(QStringLiteral("at")));
    const auto question = text(o, QStringLiteral("question"));
    const auto answer = text(o, QStringLiteral("answer"));
    const auto direction = text(o, QStringLiteral("direction"));
    const QJsonValue right = o.value(QStringLiteral("right"));
    const auto grade = wholeNumber(o.value(QStringLiteral("grade")));
    const auto slips = wholeNumber(o.value(QStringLiteral("slips")));
    const auto pass = text(o, QStringLiteral("pass"));
    const auto history = text(o, QStringLiteral("history"));
    const auto sitting = text(o, QStringLiteral("sitting"));
    const auto order = wholeNumber(o.value(QStringLiteral("order")));
    // The bounds guard the casts further down: a grade of 1 to 4 before it becomes a Grade, and
    // slips of at most 0x7fffffff so that they fit an int.
    if (!id || !isAnswerId(*id) || !at || !question || !answer || !direction || !right.isBool() ||
        !grade || *grade < 1 || *grade > 4 || !slips || *slips < 0 || *slips > 0x7fffffff ||
        !pass || !history || history->isEmpty() || !sitting || !order)
        return std::nullopt;
    if (*direction != QLatin1String("forward") && *direction != QLatin1String("reverse"))
        return std::nullopt;
    if (*pass != QLatin1String("first") && *pass != QLatin1String("redo"))
        return std::nullopt;
    bool number = false;
    // The whole string must be a decimal number in the range of qint64: "12x" or an empty string
    // clears the flag and the line is refused.
    a.sitting = sitting->toLongLong(&number);
    if (!number)
        return std::nullopt;
    const QJsonValue quiz = o.value(QStringLiteral("quiz"));
    if (quiz.isObject()) {
        const QJsonObject q = quiz.toObject();
        // A path wins when both keys are there; an empty path falls through to the name. An object
        // with neither is refused rather than taken for an untitled quiz.
        if (const auto path = text(q, QStringLiteral("path")); path && !path->isEmpty()) {
            a.quizKind = AnswerLine::Quiz::Path;
            a.quiz = *path;
        } else if (const auto name = text(q, QStringLiteral("name")); name && !name->isEmpty()) {
            a.quizKind = AnswerLine::Quiz::Name;
            a.quiz = *name;
        } else {
            return std::nullopt;
        }
    } else if (!quiz.isNull() && !quiz.isUndefined()) {
        return std::nullopt;
    }
    a.id = *id;
    a.at = *at;
    a.question = *question;
    a.answer = *answer;
    a.direction =
        *direction == QLatin1String("reverse") ? QuizDirection::Reverse : QuizDirection::Forward;
    a.right = right.toBool();
    a.grade = static_cast<Grade>(*grade);
    a.slips = Slips::fromInt(static_cast<int>(*slips));
    a.redo = *pass == QLatin1String("redo");
    a.history = *history;
    a.order = *order;
    return a;
}

QByteArray sha256(QByteArrayView bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// Each field as its length in bytes, a colon and its UTF-8, so that no two
// lists of fields read alike.
void addField(QByteArray& to, const QByteArray& field) {
    // The fields "ab" and "c" give 2:ab1:c, while "a" and "bc" give 1:a2:bc, though both join to
    // "abc". The length counts bytes, so text has to be encoded before it comes here.
    to += QByteArray::number(field.size());
    to += ':';
    to += field;
}

} // namespace

// JSON escapes line breaks inside strings, so the one added here is the only one in the result and
// readLog() can split on it. The limit counts that line break too; a longer line gives nothing,
// and the caller has to deal with it.
std::optional<QByteArray> encode(const Line& line) {
    QByteArray bytes = QJsonDocument(objectOf(line)).toJson(QJsonDocument::Compact);
    bytes += '\n';
    if (bytes.size() > MaxLineBytes)
        return std::nullopt;
    return bytes;
}

QList<QByteArray> encodeForget(const QStringList& ids) {
    QList<QByteArray> lines;
    // An id takes 35 bytes in the list; a line of 20,000 stays far within
    // the limit.
    constexpr qsizetype PerLine = 20000;
    // 45,000 ids make lines of 20,000, 20,000 and 5,000; an empty list makes none.
    for (qsizetype i = 0; i < ids.size(); i += PerLine)
        if (const auto line = encode(ForgetLine{ids.mid(i, PerLine)}))
            lines.append(*line);
    return lines;
}

Parsed parse(QByteArrayView bytes) {
    Parsed parsed;
    // The line comes without its line break, so one byte is added to measure it as encode() does.
    // Testing the length first spares parsing a huge line.
    if (bytes.size() + 1 > MaxLineBytes) {
        parsed.fault = Fault::TooLong;
        return parsed;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return parsed;
    const QJsonObject o = document.object();
    // The "format" key alone decides that this is a header, so a header with a bad version is a
    // faulty line and is not tried as an answer.
    if (o.contains(QStringLiteral("format"))) {
        const auto version = wholeNumber(o.value(QStringLiteral("version")));
        if (o.value(QStringLiteral("format")).toString() != QLatin1String(FormatName) || !version ||
            *version < 1)
            return parsed;
        // A newer version gets a fault of its own, so that readLog() can leave the whole log
        // unread instead of counting each line as faulty.
        if (*version > FormatVersion) {
            parsed.fault = Fault::NewerFormat;
            return parsed;
        }
        parsed.line =
            HeaderLine{static_cast<int>(*version), o.value(QStringLiteral("computer")).toString()};
        return parsed;
    }
    // A kind not known here returns without a line, which readLog() counts as skipped.
    const QString kind = o.value(KindKey).toString();
    if (kind == QLatin1String("answer")) {
        if (auto a = answerOf(o))
            parsed.line = std::move(*a);
    } else if (kind == QLatin1String("forget")) {
        const QJsonValue ids = o.value(QStringLiteral("ids"));
        if (!ids.isArray())
            return parsed;
        ForgetLine forget;
        for (const QJsonValue& id : ids.toArray()) {
            // One bad id refuses the whole forget line, so a damaged line forgets nothing.
            if (!id.isString() || !isAnswerId(id.toString()))
                return parsed;
            forget.ids.append(id.toString());
        }
        parsed.line = std::move(forget);
    }
    return parsed;
}

QString answerId(const QString& history, qint64 sitting, qint64 at, QuizDirection direction,
                 bool redo, qint64 order, const QString& question, const QString& answer) {
    // The order and form of these fields are part of the id: changing either gives the same answer
    // another id, which no longer matches the one already in the logs. Half of the 32-byte digest
    // is kept, and its 16 bytes make the 32 hex digits isAnswerId() asks for.
    QByteArray fields;
    addField(fields, history.toUtf8());
    addField(fields, QByteArray::number(sitting));
    addField(fields, QByteArray::number(at));
    addField(fields, direction == QuizDirection::Reverse ? "r" : "f");
    addField(fields, redo ? "redo" : "first");
    addField(fields, QByteArray::number(order));
    addField(fields, question.toUtf8());
    addField(fields, answer.toUtf8());
    return QString::fromLatin1(sha256(fields).left(16).toHex());
}

bool isAnswerId(const QString& text) {
    if (text.size() != 32)
        return false;
    // Capital hex digits are refused, since toHex() writes small ones: an id has one spelling and
    // can be compared as text.
    for (const QChar c : text)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    return true;
}

qint64 foreignSitting(const QString& history, qint64 sitting) {
    QByteArray fields;
    addField(fields, history.toUtf8());
    addField(fields, QByteArray::number(sitting));
    const QByteArray digest = sha256(fields);
    quint64 n = 0;
    // The first eight bytes are read with the highest first, so the result does not hang on the
    // machine's byte order. The cast to quint8 matters where char is signed: a byte of 0xff would
    // otherwise widen to all ones and overwrite the bytes before it.
    for (int i = 0; i < 8; ++i)
        n = (n << 8) | static_cast<quint8>(digest[i]);
    // Dropping one bit keeps the number from turning negative as a qint64, and zero becomes 1, so
    // the result lies between 1 and 2^63 - 1.
    n >>= 1;
    return n == 0 ? 1 : static_cast<qint64>(n);
}

QString logFileName(const QString& computerId) {
    return computerId + QStringLiteral(".jsonl");
}

bool isLogName(const QString& name) {
    // The refusals come first, so ".a.jsonl" is left out despite its ending, and so is "a
    // conflicted copy.tmp". Conflict copies that pass are read as logs of their own, whatever
    // their ending.
    if (name.isEmpty() || name.startsWith(u'.') || name.startsWith(u'~') ||
        name.endsWith(QLatin1String(".tmp"), Qt::CaseInsensitive) ||
        name.endsWith(QLatin1String(".part"), Qt::CaseInsensitive))
        return false;
    return name.endsWith(QLatin1String(".jsonl")) ||
           name.contains(QLatin1String(".sync-conflict-")) ||
           name.contains(QLatin1String("conflicted copy"), Qt::CaseInsensitive);
}

QString newId() {
    QByteArray bytes(16, Qt::Uninitialized);
    // Four 32-bit words fill the 16 bytes exactly, and their hex has the form isAnswerId()
    // accepts.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), 4);
    return QString::fromLatin1(bytes.toHex());
}

ComputerId chooseComputerId(const QString& storedId, const QString& storedMachineId,
                            const QString& machineId, const QByteArray& fresh) {
    // The stored id is kept only if it is well formed and was stored with the same machine id;
    // data copied to a machine with another id therefore gets a new one, and the two do not write
    // to one log. Two empty machine ids count as equal. The new id needs at least 16 bytes in
    // fresh, and the flag tells the caller that the id is new.
    if (isAnswerId(storedId) && storedMachineId == machineId)
        return {storedId, false};
    return {QString::fromLatin1(fresh.left(16).toHex()), true};
}

QString readMachineId(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Trimming takes off the line break that usually ends such a file, so that the id compares
    // equal to the stored one.
    return QString::fromLatin1(file.read(256)).trimmed();
}

ReadResult readLog(const QString& path, const ReadState& state, qint64 maxBytes) {
    ReadResult result;
    // Opened without waiting, so that a pipe never blocks the read, and
    // read only when it is a regular file.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return result;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        result.notAFile = true;
        return result;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return result;
    }
    result.readable = true;
    // The size is taken once and bounds every read below: what is appended meanwhile waits for the
    // next call.
    const qint64 size = file.size();
    ReadState from = state;
    // A log only grows by appending, so one shorter than before was replaced or cut, and the old
    // position means nothing in it.
    bool same = size >= from.size && size >= from.readTo;
    if (same && from.readTo > 0) {
        // The last line read is still where it was.
        if (!file.seek(from.lastLineStart))
            return ReadResult{};
        const QByteArray last = file.read(from.readTo - from.lastLineStart);
        same = sha256(last) == from.lastLineHash;
    }
    if (!same) {
        // The clean state also drops newerFormat, so the format is judged afresh from the first
        // line.
        from = {};
        result.fromStart = true;
    }
    result.next = from;
    result.next.size = size;
    // A piece at a time, so that a long log never has to fit in memory at
    // once; never less than the longest line and its line break.
    const qint64 piece = std::max(maxBytes, MaxLineBytes + 1);
    const qint64 at = from.readTo;
    if (at >= size || !file.seek(at))
        return result;
    const QByteArray added = file.read(std::min(piece, size - at));
    qsizetype begin = 0;
    // Only lines closed by a line break are taken; a tail still being written or synced stays for
    // a later call.
    for (qsizetype end = added.indexOf('\n'); end >= 0; end = added.indexOf('\n', begin)) {
        const QByteArrayView line(added.constData() + begin, end - begin);
        const qint64 lineStart = at + begin;
        if (lineStart == 0) {
            // A log of a newer format is read by none of it.
            const Parsed header = parse(line);
            // The mark travels in the state, so later calls, which start past the header, still
            // pass over the lines. The position moves on all the same.
            result.next.newerFormat = !header.line && header.fault == Fault::NewerFormat;
        }
        // Blank lines are neither parsed nor counted as faulty.
        if (!result.next.newerFormat && !line.trimmed().isEmpty()) {
            Parsed parsed = parse(line);
            if (parsed.line)
                result.lines.append(std::move(*parsed.line));
            else
                ++result.skipped;
        }
        result.next.lastLineStart = lineStart;
        begin = end + 1;
    }
    if (begin > 0) {
        // The hash covers the last whole line with its line break, just the bytes the next call
        // reads to check its place. If "aaa", a line break and "bb" are read at 100, lastLineStart
        // is 100, the hash covers four bytes, readTo is 104, and "bb" is read again next time.
        result.next.lastLineHash =
            sha256(QByteArrayView(added.constData() + (result.next.lastLineStart - at),
                                  begin - (result.next.lastLineStart - at)));
        result.next.readTo = at + begin;
    } else if (added.size() > MaxLineBytes) {
        // No line break within the longest line: one faulty line, passed
        // over up to its end once it has one. Until then it waits.
        QCryptographicHash hash(QCryptographicHash::Sha256);
        QByteArray chunk = added;
        // The line is hashed piece by piece while its end is sought, which gives the same hash as
        // all of it at once. If the file ends first, readTo stays where it was and the next call
        // starts the search again.
        for (qint64 scan = at;;) {
            const qsizetype end = chunk.indexOf('\n');
            if (end >= 0) {
                hash.addData(QByteArrayView(chunk.constData(), end + 1));
                ++result.skipped;
                result.next.lastLineStart = at;
                result.next.lastLineHash = hash.result();
                result.next.readTo = scan + end + 1;
                break;
            }
            hash.addData(chunk);
            scan += chunk.size();
            if (scan >= size || !file.seek(scan))
                break;
            chunk = file.read(std::min(piece, size - scan));
            if (chunk.isEmpty())
                break;
        }
    }
    // Whole lines may follow: for the next call, once these are merged.
    result.more = result.next.readTo > at && result.next.readTo < size;
    return result;
}

// Returns 0, an errno value or NotARegularFile. SharedHistory::write() marks the lines as written
// only after 0 and sends them again otherwise, hence the care below to take back a failed write.
int appendLines(const QString& path, const QString& computerId, const QList<QByteArray>& lines) {
    const QByteArray name = QFile::encodeName(path);
    // Read too, to see whether the file ends in a line break; without
    // waiting, so that a pipe in its place never blocks.
    const int fd =
        ::open(name.constData(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    QByteArray bytes;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        // Kept before close(), which may change errno.
        const int error = errno;
        ::close(fd);
        return error;
    }
    // A pipe or a device in its place would take the lines and keep none,
    // or block once full.
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return NotARegularFile;
    }
    // The header has to be the line at byte 0, where readLog() looks for a newer format.
    if (info.st_size == 0) {
        bytes = *encode(HeaderLine{FormatVersion, computerId});
    } else {
        // A half line left at the end is closed first, so it spoils only itself and does not run
        // into the first new line. Starting from a line break means that a failed pread() adds
        // nothing.
        char last = '\n';
        if (::pread(fd, &last, 1, info.st_size - 1) == 1 && last != '\n')
            bytes += '\n';
    }
    for (const QByteArray& line : lines)
        bytes += line;
    qsizetype written = 0;
    int error = 0;
    while (written < bytes.size()) {
        // write() may take fewer bytes than it is given, so the loop goes on from what was taken;
        // a call interrupted by a signal is simply repeated.
        const ssize_t n =
            ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            break;
        }
        written += n;
    }
    // The bytes are forced to the disk before success is reported, because the caller then stops
    // holding these lines as pending.
    if (!error && ::fsync(fd) != 0)
        error = errno;
    // What a full disk let through is taken back, so that the log keeps no
    // half line and no line twice when the same lines are written again.
    if (error && written > 0 && ::ftruncate(fd, info.st_size) == 0)
        ::fsync(fd);
    if (::close(fd) != 0 && !error)
        error = errno;
    return error;
}

} // namespace vocarium::shared_log
