// Comma-, semicolon- and tab-separated word lists. libcsv does the quoting; the
// lines are fed to it one at a time so that a fault can name its line, and so
// that each line can be decoded in its own encoding. A record that begins and
// ends on one line, as most do, is split here, as libcsv would split it.

#include "core/LineBreaks.h"
#include "core/QuizDocument.h"
#include "quizfile/CodePage.h"
#include "wordlist/AnkiHtml.h"
#include "wordlist/WordList.h"
#include "wordlist/WordListCommon.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <csv.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace vocarium::wordlist {

bool isUtf8(QByteArrayView text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = p + text.size();
    while (p < end) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const int length = utf8Sequence(p, end);
        if (length == 0)
            return false;
        p += length;
    }
    return true;
}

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

bool isAscii(QByteArrayView text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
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
    QString columns; // the "#columns:" value, split once the separator is known
    std::optional<bool> html;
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
// write). Any other line that begins with "#" among them is a comment, and
// blank lines are skipped.
std::optional<WordListImport> readHeader(QByteArrayView bytes, const QList<Line>& lines,
                                         Header& header) {
    qsizetype i = 0;
    for (; i < lines.size(); ++i) {
        const QByteArrayView text = bytes.sliced(lines[i].start, lines[i].end - lines[i].start);
        if (isBlank(text))
            continue;
        if (!text.startsWith('#'))
            break;
        const qsizetype colon = text.indexOf(':');
        if (colon < 2)
            continue;
        const QString key = QString::fromUtf8(text.sliced(1, colon - 1)).trimmed().toLower();
        const QString value = QString::fromUtf8(text.sliced(colon + 1));
        const int lineNumber = static_cast<int>(i) + 1;
        if (key == u"separator") {
            header.separator = separatorNamed(value);
            if (!header.separator)
                return failure(lineNumber,
                               QCoreApplication::translate(
                                   "WordList", "the separator \"%1\" is not one this program knows")
                                   .arg(value.trimmed().left(40)));
        } else if (key == u"html") {
            header.html = value.trimmed().toLower() == u"true";
        } else if (key == u"columns") {
            header.columns = value;
        } else if (key.endsWith(QLatin1String(" column"))) {
            bool number = false;
            const int column = value.trimmed().toInt(&number);
            if (number && column >= 1 && column <= 1000)
                header.otherColumns.append(column - 1);
        }
        // Anything else (deck, tags, a comment with a colon...) changes nothing
        // for a quiz.
    }
    header.firstDataLine = i;
    return std::nullopt;
}

// The separator that splits the first lines most evenly, as spreadsheets
// guess it: for each candidate, the number of records in which it occurs
// outside quotes as often as it most often does; then the one found in more
// records. Prose puts a space after a comma or a semicolon and a list puts
// none after its separator, so next comes the one less often followed by a
// space. A tie left goes to the tab, then the semicolon: commas are the
// likeliest to occur inside texts.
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
    std::array<int, 3> spaced{};
    bool quoted = false;
    for (qsizetype i = from; i < lines.size() && records.size() < SampleRecords; ++i) {
        const QByteArrayView text = bytes.sliced(lines[i].start, lines[i].end - lines[i].start);
        if (!quoted && isBlank(text))
            continue;
        // A quote opens a quoted text only where a field begins: elsewhere
        // it is a letter, as in <a href="x">.
        bool fieldStart = !quoted;
        for (qsizetype j = 0; j < text.size(); ++j) {
            const char c = text[j];
            const unsigned char k = kind[static_cast<unsigned char>(c)];
            if (quoted) {
                if (k == 4) {
                    if (j + 1 < text.size() && text[j + 1] == '"')
                        ++j;
                    else
                        quoted = false;
                }
            } else if (k == 4 && fieldStart) {
                quoted = true;
                fieldStart = false;
            } else if (k != 0 && k != 4) {
                ++counts[k - 1];
                if (j + 1 < text.size() && text[j + 1] == ' ')
                    ++spaced[k - 1];
                fieldStart = true;
            } else if (c != ' ') {
                fieldStart = false;
            }
        }
        if (!quoted) {
            records.append({counts[0], counts[1], counts[2]});
            counts = {};
        }
    }
    if (quoted)
        records.append({counts[0], counts[1], counts[2]});

    char best = ',';
    std::array<int, 3> bestScore = {0, 0, 0};
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        // The most frequent count above zero, and how many records have it.
        QHash<int, int> frequency;
        int found = 0;
        for (const auto& record : records) {
            if (record[k] > 0) {
                ++frequency[record[k]];
                ++found;
            }
        }
        int consistent = 0;
        for (const int f : std::as_const(frequency))
            consistent = std::max(consistent, f);
        if (consistent == 0)
            continue;
        const std::array<int, 3> score = {consistent, found, -spaced[k]};
        if (bestScore[0] == 0 || score > bestScore) {
            bestScore = score;
            best = candidates[k];
        }
    }
    return best;
}

// Collects the rows libcsv reports.
struct Rows {
    // Per line of the file: whether it is read as Windows-1252.
    const QList<bool>* legacy = nullptr;
    bool anyLegacy = false;
    bool allLegacy = false;
    bool html = false;
    // Whether the fields are HTML is not said: each is kept as written,
    // and looked at for a tag.
    bool lookForTags = false;
    bool tagFound = false;
    int line = 0;     // the line being fed
    int rowStart = 0; // the line the row under way began on
    bool rowEnded = false;
    // Whether the line being fed goes on with a row begun above it: only then
    // can a field hold a line break.
    bool continued = false;
    QList<Cell> fields;
    QList<TableRow> rows;
    int columns = 0;

    bool legacyLine(int number) const {
        return number >= 1 && number <= legacy->size() && (*legacy)[number - 1];
    }

    // Each line of a text in its own encoding.
    QString decode(QByteArrayView bytes, int firstLine) const {
        const CodePage1252& codePage = CodePage1252::instance();
        if (!anyLegacy)
            return QString::fromUtf8(bytes);
        if (allLegacy)
            return codePage.decode(bytes);
        QString text;
        int number = firstLine;
        qsizetype from = 0;
        const auto piece = [&](qsizetype to) {
            const QByteArrayView part = bytes.sliced(from, to - from);
            text += legacyLine(number) ? codePage.decode(part) : QString::fromUtf8(part);
        };
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const char c = bytes[i];
            if (c != '\r' && c != '\n')
                continue;
            piece(i);
            const bool pair = c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
            text += pair ? QStringLiteral("\r\n") : QString(QLatin1Char(c));
            if (pair)
                ++i;
            from = i + 1;
            ++number;
        }
        piece(bytes.size());
        return text;
    }
};

// The line breaks in bytes, counted as splitLines counts them.
int breaksIn(QByteArrayView bytes) {
    int breaks = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' ||
            (bytes[i] == '\r' && !(i + 1 < bytes.size() && bytes[i + 1] == '\n')))
            ++breaks;
    }
    return breaks;
}

void onField(void* data, std::size_t size, void* context) {
    auto& rows = *static_cast<Rows*>(context);
    const auto bytes = QByteArrayView(static_cast<const char*>(data), static_cast<qsizetype>(size));
    int line = rows.line;
    const bool broken = rows.continued && (bytes.contains('\n') || bytes.contains('\r'));
    // The field ends on the line being fed; its own breaks say where it began.
    if (broken)
        line -= breaksIn(bytes);
    Cell cell;
    cell.text = rows.decode(bytes, line);
    cell.line = line;
    if (rows.html)
        cell.text = ankiFieldToText(cell.text, cell.picture);
    else if (rows.lookForTags && !rows.tagFound)
        rows.tagFound = holdsTag(cell.text);
    if (broken || rows.html)
        cell.text = withCrLfBreaks(std::move(cell.text));
    rows.fields.append(std::move(cell));
}

void onRowEnd(int, void* context) {
    auto& rows = *static_cast<Rows*>(context);
    rows.rowEnded = true;
    const bool anyText = std::any_of(rows.fields.begin(), rows.fields.end(),
                                     [](const Cell& c) { return !c.text.isEmpty() || c.picture; });
    // A blank line, or the empty row a spreadsheet writes as ",,", is no row.
    if (anyText) {
        rows.columns = std::max(rows.columns, static_cast<int>(rows.fields.size()));
        rows.rows.append({std::move(rows.fields), rows.rowStart});
    }
    rows.fields.clear();
}

// Where quotes stand in a record, as spreadsheets and Anki read them: a
// field that begins with a quote is quoted up to its closing quote, with its
// own quotes doubled; in any other field a quote is a letter. libcsv, lax,
// reads the same, but would take a quote after a closing one for the start
// of more quoted text and run on to the file's end; this says where that
// happens, and where a quoted text begins that never closes.
class QuoteCheck {
public:
    explicit QuoteCheck(char separator) : separator(separator) {}

    // False when a quote is out of place on the line. Inside a text, quoted
    // or not, only its end matters, and the search for it skips the rest.
    bool feed(QByteArrayView text, int line) {
        const char* p = text.data();
        const char* const end = p + text.size();
        if (state != State::Quoted && std::memchr(p, '"', text.size()) == nullptr) {
            state = State::Start;
            return true;
        }
        const auto skipTo = [&](char c) {
            const auto* found = static_cast<const char*>(std::memchr(p, c, end - p));
            p = found != nullptr ? found + 1 : end;
            return found != nullptr;
        };
        while (p < end) {
            switch (state) {
            case State::Start: {
                const char c = *p++;
                if (c == '"') {
                    state = State::Quoted;
                    openedOn = line;
                } else if (c != ' ' && c != '\t' && c != separator) {
                    state = State::Unquoted;
                }
                break;
            }
            case State::Unquoted:
                if (skipTo(separator))
                    state = State::Start;
                break;
            case State::Quoted:
                if (skipTo('"')) {
                    state = State::Closed;
                    spaced = false;
                }
                break;
            case State::Closed: {
                const char c = *p++;
                if (c == '"' && !spaced)
                    state = State::Quoted;
                else if (c == separator)
                    state = State::Start;
                else if (c == ' ' || c == '\t')
                    spaced = true;
                else
                    return false;
                break;
            }
            }
        }
        // A line end inside quotes is the text's; any other ends the record.
        if (state != State::Quoted)
            state = State::Start;
        return true;
    }

    // The line a quoted text that is still open began on, or 0.
    int unclosed() const { return state == State::Quoted ? openedOn : 0; }

private:
    enum class State { Start, Unquoted, Quoted, Closed };
    char separator;
    State state = State::Start;
    bool spaced = false;
    int openedOn = 0;
};

// The first c in [from, end), or null.
const char* findIn(const char* from, const char* end, char c) {
    if (from >= end)
        return nullptr;
    return static_cast<const char*>(std::memchr(from, c, static_cast<std::size_t>(end - from)));
}

// A line that begins a record and ends it, read as libcsv reads it but
// without its copying of each byte: split at each separator outside quotes,
// the spaces and tabs around an unquoted text trimmed (never the separator
// itself), a quoted text taken between its quotes with its doubled quotes
// made single, and no record at all for a line of blanks. False, with nothing
// read, when a quoted text goes on past the line's end: libcsv reads that
// record. The quotes on the line have been checked: after a closing quote
// come only blanks before the separator.
bool readWholeLine(QByteArrayView text, char separator, Rows& rows, QByteArray& unquoted) {
    const auto blank = [separator](char c) {
        return c != separator && (c == '\t' || (c == ' ' && separator != ' '));
    };
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    // The texts' spans; a quoted one with doubled quotes is marked.
    struct Span {
        const char* from;
        const char* to;
        bool doubled;
    };
    QVarLengthArray<Span, 8> spans;
    const char* p = begin;
    while (p < end && blank(*p))
        ++p;
    if (p == end)
        return true;
    while (true) {
        while (p < end && blank(*p))
            ++p;
        if (p < end && *p == '"') {
            const char* const from = p + 1;
            bool doubled = false;
            const char* q = from;
            while (true) {
                const auto* quote = findIn(q, end, '"');
                if (quote == nullptr)
                    return false;
                if (quote + 1 < end && quote[1] == '"') {
                    doubled = true;
                    q = quote + 2;
                    continue;
                }
                spans.append({from, quote, doubled});
                p = quote + 1;
                break;
            }
            const auto* found = findIn(p, end, separator);
            if (found == nullptr)
                break;
            p = found + 1;
        } else {
            const auto* found = findIn(p, end, separator);
            const char* const stop = found != nullptr ? found : end;
            const char* to = stop;
            while (to > p && blank(to[-1]))
                --to;
            spans.append({p, to, false});
            if (found == nullptr)
                break;
            p = found + 1;
        }
    }
    rows.rowEnded = true;
    rows.fields.reserve(spans.size());
    for (const Span& span : spans) {
        if (!span.doubled) {
            onField(const_cast<char*>(span.from), static_cast<std::size_t>(span.to - span.from),
                    &rows);
            continue;
        }
        unquoted.clear();
        for (const char* c = span.from; c < span.to; ++c) {
            unquoted.append(*c);
            if (*c == '"')
                ++c;
        }
        onField(unquoted.data(), static_cast<std::size_t>(unquoted.size()), &rows);
    }
    onRowEnd(0, &rows);
    return true;
}

// Reads the lines after the header, one at a time: a record whose quoted text
// spans lines goes to libcsv.
void readRows(QByteArrayView bytes, const QList<Line>& lines, qsizetype firstLine, char separator,
              Rows& rows, Table& table) {
    csv_parser parser;
    if (csv_init(&parser, 0) != 0) {
        table.fault =
            failure(0, QCoreApplication::translate("WordList", "the text parser could not start"));
        return;
    }
    csv_set_delim(&parser, static_cast<unsigned char>(separator));
    // libcsv trims spaces and tabs around unquoted texts; it cannot trim the
    // separator itself.
    if (separator == ' ')
        csv_set_space_func(&parser, [](unsigned char c) -> int { return c == '\t'; });
    // A record ends at a line end outside quotes, so a line either begins a
    // record or goes on with one whose quoted text spans lines.
    bool betweenRows = true;
    QuoteCheck quotes(separator);
    QByteArray unquoted;
    const auto misplacedQuote = [] {
        return QCoreApplication::translate(
            "WordList", "a double quote is out of place: a text in quotes ends at its closing "
                        "quote, and its own quotes are doubled");
    };
    for (qsizetype i = firstLine; i < lines.size(); ++i) {
        const Line& line = lines[i];
        rows.line = static_cast<int>(i) + 1;
        const QByteArrayView text = bytes.sliced(line.start, line.end - line.start);
        if (!quotes.feed(text, rows.line)) {
            csv_free(&parser);
            table.fault = failure(rows.line, misplacedQuote());
            return;
        }
        const bool blank = isBlank(text);
        if (betweenRows && !blank)
            rows.rowStart = rows.line;
        rows.rowEnded = false;
        rows.continued = !betweenRows;
        if (betweenRows && readWholeLine(text, separator, rows, unquoted))
            continue;
        const auto length = static_cast<std::size_t>(line.next - line.start);
        const std::size_t fed =
            csv_parse(&parser, bytes.data() + line.start, length, onField, onRowEnd, &rows);
        if (fed != length) {
            const bool noMemory = csv_error(&parser) == CSV_ENOMEM;
            csv_free(&parser);
            table.fault = failure(
                rows.line, noMemory ? QCoreApplication::translate(
                                          "WordList", "there is not enough memory to read it")
                                    : misplacedQuote());
            return;
        }
        betweenRows = rows.rowEnded || (betweenRows && blank);
    }
    const int unclosed = quotes.unclosed();
    csv_fini(&parser, onField, onRowEnd, &rows);
    csv_free(&parser);
    if (unclosed > 0)
        table.fault = failure(
            unclosed, QCoreApplication::translate(
                          "WordList", "a quoted text that begins on this line is never closed"));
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
    for (const QuizPair& p : list.pairs)
        size += (p.question.size() + p.answer.size()) * 2 + 8;
    out.reserve(size);
    if (byteOrderMark)
        out.append("\xEF\xBB\xBF");
    // A text that holds a tag would make the fields HTML to Anki and to the
    // import here; Anki's header says they are text as written.
    if (std::any_of(list.pairs.begin(), list.pairs.end(),
                    [](const QuizPair& p) { return holdsTag(p.question) || holdsTag(p.answer); }))
        out.append("#html:false\r\n");
    for (const QuizPair& p : list.pairs) {
        appendField(out, p.question, delimiter);
        out.append(delimiter);
        appendField(out, p.answer, delimiter);
        out.append("\r\n");
    }
    return out;
}

Table readDelimitedTable(const QByteArray& input, const ImportChoices& choices,
                         const TextScan& scan) {
    Table table;
    QByteArray converted;
    QByteArrayView bytes(input);
    // Spreadsheets save "Unicode text" as UTF-16 with a byte-order mark, other
    // programs without one. An encoding the user chose wins over either.
    const auto isUtf16 = [](TextEncoding e) {
        return e == TextEncoding::Utf16 || e == TextEncoding::Utf16BigEndian;
    };
    const std::optional<TextEncoding> utf16 =
        choices.encoding ? (isUtf16(*choices.encoding) ? choices.encoding : std::nullopt)
                         : scan.utf16;
    if (utf16) {
        // The decoder drops a mark of its own byte order.
        QStringDecoder decoder(*utf16 == TextEncoding::Utf16BigEndian ? QStringDecoder::Utf16BE
                                                                      : QStringDecoder::Utf16LE);
        converted = QString(decoder(bytes)).toUtf8();
        bytes = converted;
        table.encoding = *utf16;
    }
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    const QList<Line> lines = splitLines(bytes);

    // Spreadsheets write the system's 8-bit code page, and a list put together
    // from several sources can hold lines of both.
    QList<bool> legacy(lines.size(), false);
    if (!utf16) {
        if (choices.encoding)
            table.encoding = *choices.encoding;
        else if (scan.utf8)
            table.encoding = TextEncoding::Utf8;
        else
            table.encoding = TextEncoding::Windows1252;
        if (table.encoding != TextEncoding::Utf8) {
            bool anyUtf8 = false;
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const QByteArrayView text =
                    bytes.sliced(lines[i].start, lines[i].end - lines[i].start);
                if (isAscii(text))
                    continue;
                const bool utf8 = isUtf8(text);
                anyUtf8 = anyUtf8 || utf8;
                legacy[i] = choices.encoding == TextEncoding::Windows1252 || !utf8;
            }
            if (!choices.encoding && anyUtf8)
                table.encoding = TextEncoding::LineByLine;
            if (table.encoding == TextEncoding::LineByLine) {
                for (qsizetype i = 0; i < lines.size(); ++i) {
                    if (legacy[i])
                        table.windows1252Lines.append(static_cast<int>(i) + 1);
                }
            }
        }
    }
    Rows rows;
    rows.legacy = &legacy;
    rows.anyLegacy = legacy.contains(true);
    rows.allLegacy = table.encoding == TextEncoding::Windows1252;
    if (rows.anyLegacy && !CodePage1252::instance().valid()) {
        table.fault = failure(0, CodePage1252::missingMessage());
        return table;
    }

    Header header;
    if (auto fault = readHeader(bytes, lines, header)) {
        table.fault = std::move(fault);
        return table;
    }
    table.separator = choices.separator.value_or(
        header.separator.value_or(sniffSeparator(bytes, lines, header.firstDataLine)));
    table.otherColumns = header.otherColumns;
    if (!header.columns.isEmpty()) {
        const QStringList names = header.columns.split(QLatin1Char(table.separator));
        for (const QString& name : names)
            table.names.append(name.trimmed());
    }

    // Anki takes the fields for HTML when the header says so, or when any of
    // them holds a tag.
    rows.html = choices.html.value_or(header.html.value_or(false));
    rows.lookForTags = !choices.html && !header.html;
    readRows(bytes, lines, header.firstDataLine, table.separator, rows, table);
    table.rows = std::move(rows.rows);
    table.html = rows.html || rows.tagFound;
    if (rows.tagFound) {
        for (TableRow& row : table.rows) {
            for (Cell& cell : row.cells)
                cell.text = withCrLfBreaks(ankiFieldToText(cell.text, cell.picture));
        }
    }
    table.columns = std::max<int>(rows.columns, static_cast<int>(table.names.size()));
    return table;
}

} // namespace vocarium::wordlist
