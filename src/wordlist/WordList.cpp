#include "wordlist/WordList.h"

#include "core/QuizDocument.h"
#include "quizfile/CodePage.h"
#include "quizfile/WholeFile.h"
#include "wordlist/WordListCommon.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringDecoder>

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdint>

namespace vocarium {

namespace wordlist {

WordListImport failure(int line, const QString& error, const QString& element) {
    WordListImport result;
    result.error = error;
    result.line = line;
    result.element = element;
    return result;
}

namespace {

// The line a position of a text lies on, given the line the text starts on.
int lineAt(const QString& text, qsizetype position, int firstLine) {
    return firstLine + static_cast<int>(QStringView(text).left(position).count(u'\n'));
}

} // namespace

std::optional<Unstorable> unstorable(const CodePage1252& codePage, const QString& text,
                                     int firstLine) {
    const std::optional<qsizetype> at = codePage.unencodableAt(text);
    if (!at)
        return std::nullopt;
    return Unstorable{lineAt(text, *at, firstLine), describeCharacter(codePointAt(text, *at))};
}

WordListImport finish(QList<LocatedPair>&& pairs, int skipped, const LocatedText& notes,
                      const QString& textElement, const QString& notesElement, qsizetype limit,
                      const CheckedTexts* checked) {
    if (pairs.size() > limit)
        return failure(0, QCoreApplication::translate(
                              "WordList", "the list holds %1 pairs, but a quiz holds at most %2")
                              .arg(pairs.size())
                              .arg(QuizDocument::MaxPairs));
    if (pairs.isEmpty())
        return failure(
            0, skipped > 0 ? QCoreApplication::translate("WordList",
                                                         "no pair of the list has both a question "
                                                         "and an answer")
                           : QCoreApplication::translate("WordList", "the list holds no pairs"));

    const CodePage1252& codePage = CodePage1252::instance();
    if (!codePage.valid())
        return failure(0, CodePage1252::missingMessage());
    const auto refuse = [&](const Unstorable& bad, const QString& holder, const QString& element) {
        return failure(bad.line,
                       QCoreApplication::translate(
                           "WordList", "%1 the character %2, which a quiz file cannot store")
                           .arg(holder, bad.what),
                       element);
    };
    std::optional<PairFault> fault;
    if (checked != nullptr) {
        fault = checked->first;
    } else {
        for (const LocatedPair& p : pairs) {
            if (const auto bad = unstorable(codePage, p.pair.question, p.questionLine)) {
                fault = PairFault{true, *bad};
                break;
            }
            if (const auto bad = unstorable(codePage, p.pair.answer, p.answerLine)) {
                fault = PairFault{false, *bad};
                break;
            }
        }
    }
    if (fault)
        return refuse(fault->bad,
                      fault->question
                          ? QCoreApplication::translate("WordList", "the question holds")
                          : QCoreApplication::translate("WordList", "the answer holds"),
                      textElement);
    if (const auto bad = unstorable(codePage, notes.text, notes.line))
        return refuse(*bad, QCoreApplication::translate("WordList", "the comment holds"),
                      notesElement);

    WordListImport result;
    result.list.pairs.reserve(pairs.size());
    for (LocatedPair& p : pairs)
        result.list.pairs.append(std::move(p.pair));
    result.list.notes = notes.text;
    result.list.skipped = skipped;
    return result;
}

std::optional<TextEncoding> utf16Order(QByteArrayView bytes) {
    if (bytes.startsWith("\xFF\xFE"))
        return TextEncoding::Utf16;
    if (bytes.startsWith("\xFE\xFF"))
        return TextEncoding::Utf16BigEndian;
    // Enough of the start to tell; a third of the high bytes NUL and next to
    // none of the low ones.
    const QByteArrayView start = bytes.first(std::min<qsizetype>(bytes.size(), 4096));
    const qsizetype units = start.size() / 2;
    if (units < 2)
        return std::nullopt;
    std::array<qsizetype, 2> nuls{};
    for (qsizetype i = 0; i < units * 2; ++i) {
        if (start[i] == '\0')
            ++nuls[i % 2];
    }
    const auto many = [&](qsizetype n) { return n * 3 >= units; };
    const auto few = [&](qsizetype n) { return n * 20 <= units; };
    if (many(nuls[1]) && few(nuls[0]))
        return TextEncoding::Utf16;
    if (many(nuls[0]) && few(nuls[1]))
        return TextEncoding::Utf16BigEndian;
    return std::nullopt;
}

namespace {

bool controlCharacter(char32_t c) {
    return (c < 0x20 && c != u'\t' && c != u'\r' && c != u'\n') || (c >= 0x7F && c < 0xA0);
}

// Windows-1252 has no letter for five of its bytes.
bool unassigned1252(unsigned char b) {
    return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

} // namespace

TextScan scanText(QByteArrayView bytes) {
    TextScan scan;
    qsizetype characters = 0;
    qsizetype controls = 0;
    scan.utf16 = utf16Order(bytes);
    if (scan.utf16) {
        QStringDecoder decoder(*scan.utf16 == TextEncoding::Utf16BigEndian
                                   ? QStringDecoder::Utf16BE
                                   : QStringDecoder::Utf16LE);
        const QString text = decoder(bytes);
        characters = text.size();
        controls = std::count_if(text.begin(), text.end(),
                                 [](QChar c) { return controlCharacter(c.unicode()); });
    } else {
        // Both readings at once, as UTF-8 and as Windows-1252 (one character
        // a byte), eight bytes at a time and without branches; Qt's check of
        // UTF-8 is as quick. Characters are bytes less the continuation bytes
        // of UTF-8; C1 controls are C2 80 to C2 9F there.
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
        const qsizetype size = bytes.size();
        qsizetype nuls = 0;
        qsizetype asciiControls = 0;
        qsizetype c1Controls = 0;
        qsizetype continuations = 0;
        constexpr std::uint64_t Ones = 0x0101010101010101;
        constexpr std::uint64_t Highs = Ones * 0x80;
        constexpr std::uint64_t Lows = ~Highs;
        // The high bit of each byte of w that equals v.
        const auto equal = [](std::uint64_t w, unsigned char v) {
            const std::uint64_t t = w ^ (Ones * v);
            return ~(((t & Lows) + Lows) | t) & Highs;
        };
        // Counts kept a byte each, gathered before a byte can overflow.
        std::array<std::uint64_t, 4> tallies{};
        const auto gather = [&] {
            const auto sum = [](std::uint64_t t) {
                return static_cast<qsizetype>(
                    ((t & 0x00FF00FF00FF00FF) + ((t >> 8) & 0x00FF00FF00FF00FF)) *
                        0x0001000100010001 >>
                    48);
            };
            nuls += sum(tallies[0]);
            asciiControls += sum(tallies[1]);
            continuations += sum(tallies[2]);
            c1Controls += sum(tallies[3]);
            tallies = {};
        };
        std::uint64_t c2Before = 0; // the last byte of the word before was C2
        qsizetype i = 0;
        int inTally = 0;
        for (; i + 8 <= size; i += 8) {
            const std::uint64_t w = qFromLittleEndian<std::uint64_t>(p + i);
            const std::uint64_t belowSpace = ~(((w & Lows) | Highs) - Ones * 0x20) & Highs & ~w;
            const std::uint64_t control =
                (belowSpace & ~equal(w, '\t') & ~equal(w, '\r') & ~equal(w, '\n')) | equal(w, 0x7F);
            const std::uint64_t continuation = w & Highs & ~(w << 1);
            // 80 to 9F: the high bit alone of the top three.
            const std::uint64_t c1Second = continuation & ~(w << 2);
            const std::uint64_t c2 = equal(w, 0xC2);
            tallies[0] += equal(w, 0) >> 7;
            tallies[1] += control >> 7;
            tallies[2] += continuation >> 7;
            tallies[3] += (((c2 << 8) | c2Before) & c1Second) >> 7;
            c2Before = (c2 >> 56) & 0x80;
            if (++inTally == 255) {
                gather();
                inTally = 0;
            }
        }
        gather();
        for (; i < size; ++i) {
            const unsigned char b = p[i];
            nuls += b == 0 ? 1 : 0;
            asciiControls += b < 0x80 && controlCharacter(b) ? 1 : 0;
            continuations += (b & 0xC0) == 0x80 ? 1 : 0;
            c1Controls += b >= 0x80 && b < 0xA0 && c2Before != 0 ? 1 : 0;
            c2Before = b == 0xC2 ? 0x80 : 0;
        }
        if (nuls > 0) {
            scan.refusal =
                failure(0, QCoreApplication::translate(
                               "WordList", "the file holds NUL bytes: it is no text, and "
                                           "so no word list"));
            return scan;
        }
        scan.utf8 = bytes.isValidUtf8();
        characters = scan.utf8 ? size - continuations : size;
        controls = asciiControls;
        if (scan.utf8)
            controls += c1Controls;
        else
            controls += std::count_if(p, p + size, unassigned1252);
    }
    if (controls * 100 > characters)
        scan.refusal = failure(
            0, QCoreApplication::translate("WordList", "the file holds control characters in place "
                                                       "of text: it is no word list"));
    return scan;
}

bool looksLikeXml(const QByteArray& bytes) {
    // Enough of the start to see past a byte-order mark and white space.
    const QByteArray start = bytes.left(256);
    QString head;
    if (const std::optional<TextEncoding> utf16 = utf16Order(start)) {
        QStringDecoder decoder(*utf16 == TextEncoding::Utf16BigEndian ? QStringDecoder::Utf16BE
                                                                      : QStringDecoder::Utf16LE);
        head = decoder(start);
    } else {
        head = QString::fromUtf8(start);
    }
    QStringView rest(head);
    // Past the mark and XML's own white space only: a list that begins with
    // other blanks is text.
    const auto skipped = [](QChar c) {
        return c == QChar::ByteOrderMark || c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
    };
    while (!rest.isEmpty() && skipped(rest.front()))
        rest = rest.mid(1);
    for (const char* opening : {"<?xml", "<!DOCTYPE", "<!--", "<kvtml"}) {
        if (rest.startsWith(QLatin1String(opening), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

std::optional<WordListImport> readListFile(const QString& path, QByteArray& bytes) {
    // Far more than any word list and its notes: a file this size was chosen
    // by mistake, and reading it whole would only stall the program.
    constexpr qint64 LargestFile = 64 * 1024 * 1024;
    WholeFileRead read = readWholeFile(path, LargestFile);
    if (read.outcome == WholeFileRead::Outcome::TooLarge)
        return failure(0, QCoreApplication::translate(
                              "WordList", "the file is %1 MiB, far larger than a word list")
                              .arg(read.size / (1024 * 1024)));
    if (!read.ok())
        return failure(0, read.reason);
    bytes = std::move(read.bytes);
    return std::nullopt;
}

} // namespace wordlist

using namespace wordlist;

QString WordListImport::message() const {
    if (ok())
        return {};
    QString place;
    if (line > 0)
        place = QCoreApplication::translate("WordList", "line %1").arg(line);
    if (!element.isEmpty())
        place += (place.isEmpty() ? QString() : QStringLiteral(", ")) +
                 QCoreApplication::translate("WordList", "element <%1>").arg(element);
    return place.isEmpty() ? error : place + QStringLiteral(": ") + error;
}

std::optional<WordListFormat> WordListFormatFor(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"csv")
        return WordListFormat::Comma;
    if (suffix == u"tsv" || suffix == u"txt")
        return WordListFormat::Tab;
    if (suffix == u"kvtml")
        return WordListFormat::Kvtml;
    return std::nullopt;
}

QByteArray ExportWordList(const WordList& list, WordListFormat format) {
    return ExportWordList(list, format, QString());
}

QString ExportTitleFor(const QString& path) {
    return QFileInfo(path).completeBaseName();
}

QByteArray ExportWordList(const WordList& list, WordListFormat format, const QString& title) {
    switch (format) {
    case WordListFormat::Comma:
        // Spreadsheets take a CSV file without a byte-order mark for the
        // system's 8-bit code page, and would garble every accent.
        return exportDelimited(list, ',', true);
    case WordListFormat::Tab:
        return exportDelimited(list, '\t', false);
    case WordListFormat::Kvtml:
        return exportKvtml(list, title);
    }
    return {};
}

QString WriteWordListFile(const QString& path, const QByteArray& bytes) {
    return writeWholeFile(path, bytes, false).reason;
}

} // namespace vocarium
