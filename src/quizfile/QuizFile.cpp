#include "quizfile/QuizFile.h"

#include "core/Version.h"
#include "quizfile/CodePage.h"
#include "quizfile/WholeFile.h"

#include <QCoreApplication>

namespace vocarium {

namespace {

const QString LineEnd = QStringLiteral("\r\n");

bool isLineEnd(QChar c) {
    return c == u'\r' || c == u'\n';
}

// Reads the comma- and line-separated items of a quiz file, keeping count of
// the line it is on so that a failure can say where it happened.
class ItemReader {
public:
    enum class Result { Ok, EndOfFile, Unterminated };

    explicit ItemReader(const QString& text) : s(text) {}

    bool atEnd() const { return pos >= s.size(); }
    int line() const { return lineNumber; }
    qsizetype position() const { return pos; }

    Result read(QString& value) {
        value.clear();
        while (!atEnd() && s[pos] == u' ')
            ++pos;
        if (atEnd())
            return Result::EndOfFile;
        if (s[pos] == u'"')
            return readQuoted(value);

        const qsizetype start = pos;
        while (!atEnd() && s[pos] != u',' && !isLineEnd(s[pos]))
            ++pos;
        qsizetype end = pos;
        while (end > start && s[end - 1] == u' ')
            --end;
        value = s.mid(start, end - start);
        consumeDelimiter();
        return Result::Ok;
    }

private:
    Result readQuoted(QString& value) {
        ++pos; // the opening quote
        qsizetype runStart = pos;
        while (!atEnd()) {
            const QChar c = s[pos];
            if (c != u'"') {
                countLineBreak();
                ++pos;
                continue;
            }
            value.append(QStringView(s).mid(runStart, pos - runStart));
            // A doubled quote is a quote inside the text.
            if (pos + 1 < s.size() && s[pos + 1] == u'"') {
                value.append(u'"');
                pos += 2;
                runStart = pos;
                continue;
            }
            // A quote before a comma, a line end or the end of the file closes
            // the text. Any other quote is kept: older files wrote quotes inside
            // a text as they were.
            qsizetype next = pos + 1;
            while (next < s.size() && s[next] == u' ')
                ++next;
            if (next >= s.size() || s[next] == u',' || isLineEnd(s[next])) {
                pos = next;
                consumeDelimiter();
                return Result::Ok;
            }
            value.append(u'"');
            ++pos;
            runStart = pos;
        }
        return Result::Unterminated;
    }

    // Steps over the comma or line end (CR LF, lone CR or lone LF) at pos.
    void consumeDelimiter() {
        if (atEnd())
            return;
        if (s[pos] == u',') {
            ++pos;
            return;
        }
        if (s[pos] == u'\r' && pos + 1 < s.size() && s[pos + 1] == u'\n')
            ++pos;
        ++pos;
        ++lineNumber;
    }

    // Called for a character inside a quoted text: CR LF is one break.
    void countLineBreak() {
        const QChar c = s[pos];
        if (c == u'\n' || (c == u'\r' && !(pos + 1 < s.size() && s[pos + 1] == u'\n')))
            ++lineNumber;
    }

    const QString& s;
    qsizetype pos = 0;
    int lineNumber = 1;
};

QuizReadResult failure(int line, const QString& reason) {
    return QuizReadResult{false, line, reason};
}

// A record count is plain decimal digits; anything else is not a quiz file.
QuizReadResult parseCount(const QString& item, int line, int& count) {
    if (item.startsWith(u'-')) {
        const QStringView digits = QStringView(item).mid(1);
        bool allDigits = !digits.isEmpty();
        for (const QChar c : digits)
            allDigits = allDigits && c.isDigit() && c.unicode() < 128;
        if (allDigits)
            return failure(line, QCoreApplication::translate(
                                     "QuizFile", "the number of questions is negative (%1)")
                                     .arg(item));
    }
    bool allDigits = !item.isEmpty();
    for (const QChar c : item)
        allDigits = allDigits && c >= u'0' && c <= u'9';
    if (!allDigits)
        return failure(
            line, QCoreApplication::translate(
                      "QuizFile", "the first line is not a number of questions, so this is "
                                  "not a quiz file")
                      .append(item.isEmpty()
                                  ? QString()
                                  : QCoreApplication::translate("QuizFile", " (it reads \"%1\")")
                                        .arg(item.left(40))));
    // Strip leading zeros before judging the size, so no digit string overflows.
    QStringView digits(item);
    while (digits.size() > 1 && digits.front() == u'0')
        digits = digits.mid(1);
    const int value = digits.size() <= 4 ? digits.toInt() : QuizDocument::MaxPairs + 1;
    if (value > QuizDocument::MaxPairs)
        return failure(
            line, QCoreApplication::translate("QuizFile",
                                              "the file declares %1 questions, but a quiz holds at "
                                              "most %2")
                      .arg(digits.size() <= 20 ? digits.toString()
                                               : digits.left(20).toString() + QStringLiteral("..."))
                      .arg(QuizDocument::MaxPairs));
    count = value;
    return {};
}

// A text between quotes, a quote inside it doubled.
void appendQuoted(QString& scratch, QByteArray& out, const QString& text,
                  std::optional<qsizetype>& bad) {
    const CodePage1252& codePage = CodePage1252::instance();
    out.append('"');
    if (text.contains(u'"')) {
        scratch = text;
        scratch.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        bad = codePage.encode(scratch, out);
    } else {
        bad = codePage.encode(text, out);
    }
    out.append('"');
}

} // namespace

QString QuizReadResult::message() const {
    if (ok)
        return {};
    if (line < 1)
        return reason;
    return QCoreApplication::translate("QuizFile", "line %1: %2").arg(line).arg(reason);
}

QuizEncoding encodeQuizFile(const QList<QuizPair>& pairs, const QString& notes) {
    const CodePage1252& codePage = CodePage1252::instance();
    QuizEncoding result;
    if (!codePage.valid()) {
        result.error = CodePage1252::missingMessage();
        return result;
    }
    const int count = std::min<int>(static_cast<int>(pairs.size()), QuizDocument::MaxPairs);

    qsizetype size = notes.size() + 32;
    for (int i = 0; i < count; ++i)
        size += pairs[i].question.size() + pairs[i].answer.size() + 7;
    QByteArray& out = result.bytes;
    out.reserve(size);

    const auto refuse = [&](const QString& where, QStringView text) {
        const char32_t c = codePage.firstUnencodable(text).value_or(U'?');
        result.bytes.clear();
        result.error = QCoreApplication::translate(
                           "QuizFile", "%1 the character %2, which a quiz file cannot store")
                           .arg(where, describeCharacter(c));
        return result;
    };

    out.append(QByteArray::number(count)).append("\r\n");
    QString scratch;
    std::optional<qsizetype> bad;
    for (int i = 0; i < count; ++i) {
        const QuizPair& pair = pairs[i];
        appendQuoted(scratch, out, pair.question, bad);
        if (bad)
            return refuse(QCoreApplication::translate("QuizFile", "the question of record %1 holds")
                              .arg(i + 1),
                          pair.question);
        out.append(',');
        appendQuoted(scratch, out, pair.answer, bad);
        if (bad)
            return refuse(
                QCoreApplication::translate("QuizFile", "the answer of record %1 holds").arg(i + 1),
                pair.answer);
        out.append("\r\n");
    }
    for (const int part : {VersionMajor, VersionMinor, VersionRevision})
        out.append(QByteArray::number(part)).append("\r\n");
    if (codePage.encode(notes, out))
        return refuse(QCoreApplication::translate("QuizFile", "the notes hold"), notes);
    out.append("\r\n");
    return result;
}

QuizWriteResult writeQuizFile(const QList<QuizPair>& pairs, const QString& path,
                              const QString& notes) {
    // The trailing blank record stays out of the file but in the bank: the
    // screen may still show it, and the next pair typed there belongs to it.
    qsizetype count = std::min<qsizetype>(pairs.size(), QuizDocument::MaxPairs);
    if (count > 0 && pairs[count - 1].isBlank())
        --count;
    if (count <= 1)
        return {QuizWriteOutcome::NothingToWrite, {}};

    const QuizEncoding encoding = encodeQuizFile(pairs.first(count), notes);
    if (!encoding.ok())
        return {QuizWriteOutcome::Failed, encoding.error};

    // A folder that takes no new file (a file the user may change in a folder
    // that is not theirs) has it written in place.
    const WholeFileWrite written = writeWholeFile(path, encoding.bytes, true);
    if (!written.ok())
        return {QuizWriteOutcome::Failed, written.reason, written.damaged};
    return {QuizWriteOutcome::Written, {}};
}

QuizReadResult readQuizBytes(QuizFileContent& content, const QByteArray& bytes) {
    const CodePage1252& codePage = CodePage1252::instance();
    if (!codePage.valid())
        return failure(0, CodePage1252::missingMessage());
    QString text = codePage.decode(bytes);

    ItemReader reader(text);
    QString item;

    if (reader.read(item) != ItemReader::Result::Ok)
        return failure(reader.line(),
                       QCoreApplication::translate(
                           "QuizFile", "the file is empty, so this is not a quiz file"));
    int count = 0;
    if (QuizReadResult parsed = parseCount(item, 1, count); !parsed.ok)
        return parsed;
    // As many records as the file declares; a list of that length from an
    // earlier read is written over rather than made again, and whatever of it
    // a failure leaves unread is blanked.
    content.pairs.resize(count);
    const auto blankFrom = [&content](int record) {
        for (qsizetype k = record; k < content.pairs.size(); ++k)
            content.pairs[k] = {};
    };

    QString question;
    QString answer;
    for (int i = 1; i <= count; ++i) {
        const auto q = reader.read(question);
        if (q != ItemReader::Result::Ok)
            blankFrom(i - 1);
        if (q == ItemReader::Result::EndOfFile)
            return failure(reader.line(), QCoreApplication::translate(
                                              "QuizFile", "the file ends before record %1 of %2")
                                              .arg(i)
                                              .arg(count));
        if (q == ItemReader::Result::Unterminated ||
            reader.read(answer) != ItemReader::Result::Ok) {
            blankFrom(i - 1);
            return failure(reader.line(), QCoreApplication::translate(
                                              "QuizFile", "the file ends inside record %1 of %2")
                                              .arg(i)
                                              .arg(count));
        }
        content.pairs[i - 1] = {question, answer};
    }

    content.notes.clear();
    if (reader.atEnd())
        return {};

    for (int k = 0; k < 3; ++k) {
        if (reader.read(item) != ItemReader::Result::Ok)
            return failure(reader.line(),
                           QCoreApplication::translate(
                               "QuizFile", "the file ends inside the version lines after the "
                                           "questions"));
    }
    if (reader.atEnd())
        return failure(reader.line(),
                       QCoreApplication::translate(
                           "QuizFile", "the file ends after the version lines, with no line for "
                                       "the notes"));

    // The notes are the rest of the text: cut the front off in place rather
    // than copying a large notes text once more.
    text.remove(0, reader.position());
    if (text.endsWith(LineEnd))
        text.chop(LineEnd.size());
    content.notes = std::move(text);
    return {};
}

QuizReadResult readQuizFile(QuizFileContent& content, const QString& path) {
    // Far more than 200 records and their notes: a file this size was chosen by
    // mistake, and reading it whole would only stall the program.
    constexpr qint64 LargestFile = 256 * 1024 * 1024;
    const WholeFileRead read = readWholeFile(path, LargestFile);
    if (read.outcome == WholeFileRead::Outcome::TooLarge)
        return failure(0, QCoreApplication::translate(
                              "QuizFile", "the file is %1 MiB, far larger than a quiz file")
                              .arg(read.size / (1024 * 1024)));
    if (!read.ok())
        return failure(0, read.reason);
    return readQuizBytes(content, read.bytes);
}

} // namespace vocarium
