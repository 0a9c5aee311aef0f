// Comma-, semicolon- and tab-separated word lists. libcsv does the quoting; the
// lines are fed to it one at a time so that a fault can name its line.

#include "CodePage.h"
#include "QuizDocument.h"
#include "WordList.h"
#include "WordListCommon.h"

#include <QHash>
#include <QStringDecoder>

#include <csv.h>

#include <array>
#include <cstring>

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
    lines.reserve(bytes.size() / 64 + 1);
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    const bool anyCr = std::memchr(begin, '\r', bytes.size()) != nullptr;
    // The next LF at or after p, kept so that a file of lone CRs is not
    // searched to its end once a line.
    const char* lf = nullptr;
    for (const char* p = begin; p < end;) {
        if (lf == nullptr || lf < p) {
            lf = static_cast<const char*>(std::memchr(p, '\n', end - p));
            if (lf == nullptr)
                lf = end;
        }
        const char* cr = anyCr ? static_cast<const char*>(std::memchr(p, '\r', lf - p)) : nullptr;
        const char* stop = cr != nullptr ? cr : lf;
        const char* next = stop == end ? end : stop + 1;
        if (cr != nullptr && next < end && *next == '\n')
            ++next;
        lines.append({p - begin, stop - begin, next - begin});
        p = next;
    }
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
    constexpr int SampleRecords = 32;
    // What each byte is to the count: 1 to 3 a candidate, 4 a quote.
    std::array<unsigned char, 256> kind{};
    for (std::size_t k = 0; k < candidates.size(); ++k)
        kind[static_cast<unsigned char>(candidates[k])] = static_cast<unsigned char>(k + 1);
    kind['"'] = 4;
    QList<std::array<int, 3>> records;
    std::array<int, 4> counts{};
    bool quoted = false;
    for (qsizetype i = from; i < lines.size() && records.size() < SampleRecords; ++i) {
        const QByteArrayView text = bytes.sliced(lines[i].start, lines[i].end - lines[i].start);
        if (!quoted && isBlank(text))
            continue;
        for (const char c : text) {
            const unsigned char k = kind[static_cast<unsigned char>(c)];
            if (k == 4)
                quoted = !quoted;
            else if (k != 0 && !quoted)
                ++counts[k - 1];
        }
        if (!quoted) {
            records.append({counts[0], counts[1], counts[2]});
            counts = {};
        }
    }
    if (quoted)
        records.append({counts[0], counts[1], counts[2]});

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

// Not shown to the user: it only asks for the second reading.
const QString NotUtf8 = QStringLiteral("not UTF-8");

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
    // Whether the line being fed goes on with a row begun above it: only then
    // can a field hold a line break.
    bool continued = false;
    QList<int> otherColumns;
    QList<Field> fields;
    QList<LocatedPair> pairs;
    int skipped = 0;
    std::optional<WordListImport> fault;

    // Set when a text is not UTF-8: the file is then read again as Windows-1252.
    bool notUtf8 = false;

    QString decode(const char* data, std::size_t size) {
        const auto bytes = QByteArrayView(data, static_cast<qsizetype>(size));
        if (!utf8)
            return CodePage1252::instance().decode(bytes);
        QString text = QString::fromUtf8(bytes);
        // Each malformed sequence becomes a replacement character; any more of
        // them than the text spells out means the bytes were not UTF-8.
        if (text.contains(QChar::ReplacementCharacter) &&
            text.count(QChar::ReplacementCharacter) != bytes.count("\xEF\xBF\xBD"))
            notUtf8 = true;
        return text;
    }
};

void onField(void* data, std::size_t size, void* context) {
    auto& rows = *static_cast<Rows*>(context);
    if (rows.fault || rows.notUtf8)
        return;
    const auto* bytes = static_cast<const char*>(data);
    QString text = rows.decode(bytes, size);
    int line = rows.line;
    if (rows.continued &&
        (std::memchr(bytes, '\n', size) != nullptr || std::memchr(bytes, '\r', size) != nullptr)) {
        text = withCrLf(std::move(text));
        // The field ends on the line being fed; its own breaks say where it began.
        line -= static_cast<int>(text.count(u'\n'));
    }
    rows.fields.append({std::move(text), line});
}

void onRowEnd(int, void* context) {
    auto& rows = *static_cast<Rows*>(context);
    rows.rowEnded = true;
    if (rows.fault || rows.notUtf8) {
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

// Feeds the lines after the header to libcsv, one at a time.
WordListImport readRows(QByteArrayView bytes, const QList<Line>& lines, const Header& header,
                        char separator, bool utf8) {
    Rows rows;
    rows.utf8 = utf8;
    rows.otherColumns = header.otherColumns;
    rows.pairs.reserve(std::min<qsizetype>(lines.size(), QuizDocument::MaxPairs + 1));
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
    for (qsizetype i = header.firstDataLine; i < lines.size() && !rows.fault && !rows.notUtf8;
         ++i) {
        const Line& line = lines[i];
        rows.line = static_cast<int>(i) + 1;
        const bool blank = isBlank(bytes.sliced(line.start, line.end - line.start));
        if (betweenRows && !blank)
            rows.rowStart = rows.line;
        rows.rowEnded = false;
        rows.continued = !betweenRows;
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
    if (rows.notUtf8)
        return failure(0, NotUtf8);
    return finish(std::move(rows.pairs), rows.skipped, {});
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

    const QList<Line> lines = splitLines(bytes);
    Header header;
    if (auto fault = readHeader(bytes, lines, header))
        return *fault;
    const char separator =
        header.separator.value_or(sniffSeparator(bytes, lines, header.firstDataLine));

    // Read as UTF-8 first; a text that is not UTF-8 makes it Windows-1252.
    WordListImport read = readRows(bytes, lines, header, separator, true);
    if (read.error == NotUtf8) {
        if (!CodePage1252::instance().valid())
            return failure(0, QStringLiteral("this system has no Windows-1252 converter"));
        read = readRows(bytes, lines, header, separator, false);
    }
    return read;
}

} // namespace vocarium
