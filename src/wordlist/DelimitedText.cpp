// Comma-, semicolon- and tab-separated word lists. libcsv does the quoting; the
// lines are fed to it one at a time so that a fault can name its line.

#include "CodePage.h"
#include "WordList.h"
#include "WordListCommon.h"

#include <QHash>
#include <QStringDecoder>

#include <csv.h>

#include <array>

namespace vocarium::wordlist {

namespace {

// A line of the file: [start, end) without its line end, next after it.
struct Line {
    qsizetype start;
    qsizetype end;
    qsizetype next;
};

// Lines end in CR LF, lone LF or lone CR.
QList<Line> splitLines(QByteArrayView bytes) {
    QList<Line> lines;
    lines.reserve(bytes.size() / 32 + 1);
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (c != '\n' && c != '\r')
            continue;
        qsizetype next = i + 1;
        if (c == '\r' && next < n && bytes[next] == '\n')
            ++next;
        lines.append({start, i, next});
        start = next;
        i = next - 1;
    }
    if (start < n)
        lines.append({start, n, n});
    return lines;
}

bool isBlank(QByteArrayView text) {
    for (const char c : text) {
        if (c != ' ' && c != '\t')
            return false;
    }
    return true;
}

// What the header lines at the top of a file say.
struct Header {
    std::optional<char> separator;
    // Columns (from 0) that hold something else than the two texts, such as a
    // deck or a note type.
    QList<int> otherColumns;
    qsizetype firstDataLine = 0;
};

std::optional<char> separatorNamed(const QString& value) {
    static const std::array<std::pair<const char*, char>, 6> names = {{
        {"tab", '\t'},
        {"comma", ','},
        {"semicolon", ';'},
        {"pipe", '|'},
        {"colon", ':'},
        {"space", ' '},
    }};
    const QString name = value.trimmed().toLower();
    for (const auto& [word, c] : names) {
        if (name == QLatin1String(word))
            return c;
    }
    if (name == u"\\t")
        return '\t';
    // The character itself; a tab or a space survives only untrimmed.
    const QString one = name.size() == 1 ? name : value;
    if (one.size() == 1 && one[0].unicode() > 0 && one[0].unicode() < 128 && one[0] != u'"')
        return static_cast<char>(one[0].unicode());
    return std::nullopt;
}

// Reads the "#key:value" lines at the top (the headers flash-card programs
// write); blank lines among them are skipped.
std::optional<WordListImport> readHeader(QByteArrayView bytes, const QList<Line>& lines,
                                         Header& header) {
    qsizetype i = 0;
    for (; i < lines.size(); ++i) {
        const QByteArrayView text = bytes.sliced(lines[i].start, lines[i].end - lines[i].start);
        if (isBlank(text))
            continue;
        const qsizetype colon = text.indexOf(':');
        if (!text.startsWith('#') || colon < 2)
            break;
        const QString key = QString::fromUtf8(text.sliced(1, colon - 1)).trimmed().toLower();
        const QString value = QString::fromUtf8(text.sliced(colon + 1));
        const int lineNumber = static_cast<int>(i) + 1;
        if (key == u"separator") {
            header.separator = separatorNamed(value);
            if (!header.separator)
                return failure(lineNumber,
                               QStringLiteral("the separator \"%1\" is not one this program knows")
                                   .arg(value.trimmed().left(40)));
        } else if (key.endsWith(QLatin1String(" column"))) {
            bool number = false;
            const int column = value.trimmed().toInt(&number);
            if (number && column >= 1)
                header.otherColumns.append(column - 1);
        }
        // Anything else (html, deck, tags, ...) changes nothing for a quiz.
    }
    header.firstDataLine = i;
    return std::nullopt;
}

// The separator that splits the first lines most evenly, as spreadsheets
// guess it: for each candidate, the number of records in which it occurs
// outside quotes as often as it most often does. A tie goes to the tab, then
// the semicolon: commas are the likeliest to occur inside texts.
char sniffSeparator(QByteArrayView bytes, const QList<Line>& lines, qsizetype from) {
    constexpr std::array<char, 3> candidates = {'\t', ';', ','};
    constexpr int SampleRecords = 100;
    QList<std::array<int, 3>> records;
    std::array<int, 3> counts{};
    bool quoted = false;
    for (qsizetype i = from; i < lines.size() && records.size() < SampleRecords; ++i) {
        const QByteArrayView text = bytes.sliced(lines[i].start, lines[i].end - lines[i].start);
        if (!quoted && isBlank(text))
            continue;
        for (const char c : text) {
            if (c == '"') {
                quoted = !quoted;
                continue;
            }
            if (quoted)
                continue;
            for (std::size_t k = 0; k < candidates.size(); ++k)
                counts[k] += c == candidates[k];
        }
        if (!quoted) {
            records.append(counts);
            counts = {};
        }
    }
    if (quoted)
        records.append(counts);

    char best = ',';
    int bestScore = 0;
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        // The most frequent count above zero, and how many records have it.
        QHash<int, int> frequency;
        for (const auto& record : records) {
            if (record[k] > 0)
                ++frequency[record[k]];
        }
        int score = 0;
        for (const int f : std::as_const(frequency))
            score = std::max(score, f);
        if (score > bestScore) {
            bestScore = score;
            best = candidates[k];
        }
    }
    return best;
}

struct Field {
    QString text;
    int line;
};

// Collects the rows libcsv reports.
struct Rows {
    bool utf8 = true;
    int line = 0;     // the line being fed
    int rowStart = 0; // the line the row under way began on
    bool rowEnded = false;
    QList<int> otherColumns;
    QList<Field> fields;
    QList<LocatedPair> pairs;
    int skipped = 0;
    std::optional<WordListImport> fault;

    QString decode(const char* data, std::size_t size) const {
        const auto bytes = QByteArrayView(data, static_cast<qsizetype>(size));
        return utf8 ? QString::fromUtf8(bytes) : CodePage1252::instance().decode(bytes);
    }
};

void onField(void* data, std::size_t size, void* context) {
    auto& rows = *static_cast<Rows*>(context);
    if (rows.fault)
        return;
    QString text = withCrLf(rows.decode(static_cast<const char*>(data), size));
    // The field ends on the line being fed; its own breaks say where it began.
    const int line = rows.line - static_cast<int>(text.count(u'\n'));
    rows.fields.append({std::move(text), line});
}

void onRowEnd(int, void* context) {
    auto& rows = *static_cast<Rows*>(context);
    rows.rowEnded = true;
    if (rows.fault) {
        rows.fields.clear();
        return;
    }
    std::array<const Field*, 2> texts{};
    int found = 0;
    bool anyText = false;
    for (int column = 0; column < rows.fields.size(); ++column) {
        const Field& field = rows.fields[column];
        anyText = anyText || !field.text.isEmpty();
        if (found < 2 && !rows.otherColumns.contains(column))
            texts[found++] = &field;
    }
    if (!anyText) {
        // A blank line, or the empty row a spreadsheet writes as ",,".
    } else if (found < 2) {
        rows.fault =
            failure(rows.rowStart, QStringLiteral("the line holds only one column; a word list "
                                                  "needs a question and an answer, separated "
                                                  "by a comma, a semicolon or a tab"));
    } else if (texts[0]->text.isEmpty() || texts[1]->text.isEmpty()) {
        ++rows.skipped;
    } else {
        rows.pairs.append({{texts[0]->text, texts[1]->text}, texts[0]->line, texts[1]->line});
    }
    rows.fields.clear();
}

// Whether a field needs quotes to be read back unchanged: libcsv trims spaces
// and tabs, the sniffing on import must see only the one separator, and a list
// must not begin like a header line or like XML.
bool needsQuotes(const QByteArray& text, char delimiter) {
    if (text.isEmpty())
        return false;
    const char first = text.front();
    const char last = text.back();
    if (first == ' ' || first == '\t' || last == ' ' || last == '\t' || first == '#' ||
        first == '<')
        return true;
    for (const char c : text) {
        if (c == delimiter || c == '"' || c == '\r' || c == '\n' || c == ',' || c == ';' ||
            c == '\t')
            return true;
    }
    return false;
}

void appendField(QByteArray& out, const QString& text, char delimiter) {
    const QByteArray bytes = text.toUtf8();
    if (!needsQuotes(bytes, delimiter)) {
        out.append(bytes);
        return;
    }
    out.append('"');
    for (const char c : bytes) {
        if (c == '"')
            out.append('"');
        out.append(c);
    }
    out.append('"');
}

} // namespace

QByteArray exportDelimited(const WordList& list, char delimiter, bool byteOrderMark) {
    QByteArray out;
    qsizetype size = 3;
    for (const WordPair& p : list.pairs)
        size += (p.question.size() + p.answer.size()) * 2 + 8;
    out.reserve(size);
    if (byteOrderMark)
        out.append("\xEF\xBB\xBF");
    for (const WordPair& p : list.pairs) {
        appendField(out, p.question, delimiter);
        out.append(delimiter);
        appendField(out, p.answer, delimiter);
        out.append("\r\n");
    }
    return out;
}

} // namespace vocarium::wordlist

namespace vocarium {

using namespace wordlist;

WordListImport ImportDelimitedText(const QByteArray& input) {
    QByteArray converted;
    QByteArrayView bytes(input);
    // Spreadsheets save "Unicode text" as UTF-16 with a byte-order mark.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(QStringDecoder::Utf16);
        converted = QString(utf16(bytes)).toUtf8();
        bytes = converted;
    }
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);

    Rows rows;
    {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString whole = utf8(bytes);
        rows.utf8 = !utf8.hasError();
    }
    if (!rows.utf8 && !CodePage1252::instance().valid())
        return failure(0, QStringLiteral("this system has no Windows-1252 converter"));

    const QList<Line> lines = splitLines(bytes);
    Header header;
    if (auto fault = readHeader(bytes, lines, header))
        return *fault;
    rows.otherColumns = header.otherColumns;
    const char separator =
        header.separator.value_or(sniffSeparator(bytes, lines, header.firstDataLine));

    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0)
        return failure(0, QStringLiteral("the text parser could not start"));
    csv_set_delim(&parser, static_cast<unsigned char>(separator));
    // libcsv trims spaces and tabs around unquoted texts; it cannot trim the
    // separator itself.
    if (separator == ' ')
        csv_set_space_func(&parser, [](unsigned char c) -> int { return c == '\t'; });
    // A record ends at a line end outside quotes, so a line either begins a
    // record or goes on with one whose quoted text spans lines.
    bool betweenRows = true;
    for (qsizetype i = header.firstDataLine; i < lines.size() && !rows.fault; ++i) {
        const Line& line = lines[i];
        rows.line = static_cast<int>(i) + 1;
        const bool blank = isBlank(bytes.sliced(line.start, line.end - line.start));
        if (betweenRows && !blank)
            rows.rowStart = rows.line;
        rows.rowEnded = false;
        const auto length = static_cast<std::size_t>(line.next - line.start);
        const std::size_t fed =
            csv_parse(&parser, bytes.data() + line.start, length, onField, onRowEnd, &rows);
        if (fed != length) {
            const bool noMemory = csv_error(&parser) == CSV_ENOMEM;
            csv_free(&parser);
            return failure(rows.line, noMemory
                                          ? QStringLiteral("there is not enough memory to read it")
                                          : QStringLiteral("a double quote is out of place: a text "
                                                           "that holds one must be in quotes, with "
                                                           "its own quotes doubled"));
        }
        betweenRows = rows.rowEnded || (betweenRows && blank);
    }
    const bool unclosed = !rows.fault && csv_fini(&parser, onField, onRowEnd, &rows) != 0;
    csv_free(&parser);
    if (rows.fault)
        return *rows.fault;
    if (unclosed)
        return failure(rows.rowStart,
                       QStringLiteral("a quoted text that begins on this line is never closed"));
    return finish(std::move(rows.pairs), rows.skipped, {});
}

} // namespace vocarium
