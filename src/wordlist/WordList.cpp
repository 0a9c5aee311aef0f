/*
 * Holds the steps that word lists of different formats share on their way in and out. For import
 * it reads a file within a size limit, judges from its bytes whether they are text and in which
 * encoding, and turns collected pairs into a list that a quiz file can store. A refusal is built
 * by failure() as a WordListImport with an error and, where known, a line and an element, which
 * message() later joins into one sentence. For export it picks a format from the file's extension
 * and hands the list to that format's writer.
 */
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
#include <cstring>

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
    // Counts the LFs before the position, so a CR LF pair counts once. With firstLine 10 and two
    // breaks before the position, the result is 12.
    return firstLine + static_cast<int>(QStringView(text).left(position).count(u'\n'));
}

} // namespace

// Finds only the first character that Windows-1252 cannot hold, with its line in the file; nullopt
// means that the whole text can be stored.
std::optional<Unstorable> unstorable(const CodePage1252& codePage, const QString& text,
                                     int firstLine) {
    const std::optional<qsizetype> at = codePage.unencodableAt(text);
    if (!at)
        return std::nullopt;
    return Unstorable{lineAt(text, *at, firstLine), describeCharacter(codePointAt(text, *at))};
}

// Runs its checks in a fixed order: number of pairs, code page, characters of the pairs,
// characters of the notes. The first failure is returned, and the pairs are moved into the result
// only once all have passed.
WordListImport finish(QList<LocatedPair>&& pairs, int skipped, const LocatedText& notes,
                      const QString& textElement, const QString& notesElement, qsizetype limit,
                      const CheckedTexts* checked) {
    if (pairs.size() > limit)
        return failure(0, QCoreApplication::translate(
                              "WordList", "the list holds %n pairs, but a quiz holds at most %1",
                              nullptr, int(pairs.size()))
                              .arg(QuizDocument::MaxPairs));
    // With skipped above 0 there were entries, but none was complete; the message tells that apart
    // from a list with nothing in it.
    if (pairs.isEmpty())
        return failure(
            0, skipped > 0 ? QCoreApplication::translate("WordList",
                                                         "no pair of the list has both a question "
                                                         "and an answer")
                           : QCoreApplication::translate("WordList", "the list holds no pairs"));

    const CodePage1252& codePage = CodePage1252::instance();
    // Has to come before the character checks below, which all ask this code page.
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
    // A caller that has already checked the pairs passes its findings, and the texts are not gone
    // through again; an empty first means no fault. Otherwise the pairs are searched in list
    // order, question before answer. The notes are checked below in both cases.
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
    // Whole 16-bit units; an odd last byte is left out. Fewer than two units are too little to
    // judge by.
    const qsizetype units = start.size() / 2;
    if (units < 2)
        return std::nullopt;
    // NULs at even offsets go to nuls[0], those at odd offsets to nuls[1]. Plain Latin letters in
    // little-endian order, such as 61 00 62 00, have theirs at the odd offsets.
    std::array<qsizetype, 2> nuls{};
    for (qsizetype i = 0; i < units * 2; ++i) {
        if (start[i] == '\0')
            ++nuls[i % 2];
    }
    // For a full sample of 4096 bytes, which is 2048 units, many() needs at least 683 NULs and
    // few() allows at most 102.
    const auto many = [&](qsizetype n) { return n * 3 >= units; };
    const auto few = [&](qsizetype n) { return n * 20 <= units; };
    if (many(nuls[1]) && few(nuls[0]))
        return TextEncoding::Utf16;
    if (many(nuls[0]) && few(nuls[1]))
        return TextEncoding::Utf16BigEndian;
    return std::nullopt;
}

namespace {

// Takes in DEL and the C1 range as well as the characters below the space; tab, CR and LF belong
// to text.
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
    // NULs get no check of their own here: half the bytes of ordinary UTF-16 text may be zero. A
    // decoded U+0000 still counts as a control character.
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
        // a byte), sixteen bytes at a time and without branches; Qt checks
        // the UTF-8 after. Characters are bytes less the continuation
        // bytes of UTF-8; C1 controls are C2 80 to C2 9F there.
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
        const qsizetype size = bytes.size();
        qsizetype nuls = 0;
        qsizetype asciiControls = 0;
        qsizetype c1Controls = 0;
        qsizetype continuations = 0;
        // A count a byte in each of sixteen lanes, gathered before a lane can
        // overflow. A comparison gives -1 in each lane where it holds.
        typedef unsigned char Lanes __attribute__((vector_size(16)));
        // In order: NULs, ASCII controls, continuation bytes, C1 controls. gather() and the vector
        // loop both rely on these positions.
        std::array<Lanes, 4> tallies{};
        const auto gather = [&] {
            std::array<qsizetype, 4> sums{};
            for (std::size_t t = 0; t < tallies.size(); ++t) {
                for (int lane = 0; lane < 16; ++lane)
                    sums[t] += tallies[t][lane];
            }
            nuls += sums[0];
            asciiControls += sums[1];
            continuations += sums[2];
            c1Controls += sums[3];
            tallies = {};
        };
        // The same four counts for a single byte, used where no full sixteen can be read. Its
        // conditions must stay equal to those of the vector loop, or a byte would count
        // differently depending on where it lies.
        const auto count = [&](unsigned char b, unsigned char before) {
            nuls += b == 0 ? 1 : 0;
            asciiControls += b < 0x80 && controlCharacter(b) ? 1 : 0;
            continuations += (b & 0xC0) == 0x80 ? 1 : 0;
            c1Controls += b >= 0x80 && b < 0xA0 && before == 0xC2 ? 1 : 0;
        };
        // Each lane sees its byte and the one before it, so the first byte
        // is counted alone.
        qsizetype i = 0;
        // The vector loop reads from p + i - 1, which for i = 0 would lie before the buffer.
        if (size > 0) {
            count(p[0], 0);
            i = 1;
        }
        int inTally = 0;
        for (; i + 16 <= size; i += 16) {
            Lanes w;
            Lanes before;
            // memcpy because p + i need not be aligned to sixteen bytes. The second copy is the
            // same window one byte earlier, so each lane of before holds the predecessor of that
            // lane in w.
            std::memcpy(&w, p + i, sizeof w);
            std::memcpy(&before, p + i - 1, sizeof before);
            const auto control =
                ((w < 0x20) & (w != '\t') & (w != '\r') & (w != '\n')) | (w == 0x7F);
            const auto continuation = (w & 0xC0) == 0x80;
            // 80 to 9F after C2.
            const auto c1 = ((w & 0xE0) == 0x80) & (before == 0xC2);
            // Subtracting the -1 of a lane that matches adds one to its tally.
            tallies[0] -= __builtin_convertvector(w == 0, Lanes);
            tallies[1] -= __builtin_convertvector(control, Lanes);
            tallies[2] -= __builtin_convertvector(continuation, Lanes);
            tallies[3] -= __builtin_convertvector(c1, Lanes);
            // A lane grows by at most 1 a round and holds at most 255, so it is emptied after 255
            // rounds, or 4080 bytes; one more round could wrap it to 0.
            if (++inTally == 255) {
                gather();
                inTally = 0;
            }
        }
        // Adds what the rounds since the last gathering left in the lanes.
        gather();
        for (; i < size; ++i)
            count(p[i], p[i - 1]);
        // A single NUL is enough, unlike the other controls, which are weighed against the length
        // below.
        if (nuls > 0) {
            scan.refusal =
                failure(0, QCoreApplication::translate(
                               "WordList", "the file holds NUL bytes: it is no text, and "
                                           "so no word list"));
            return scan;
        }
        scan.utf8 = bytes.isValidUtf8();
        // As UTF-8, C3 A9 is two bytes less one continuation byte, so one character; as
        // Windows-1252 it is two.
        characters = scan.utf8 ? size - continuations : size;
        controls = asciiControls;
        // Bytes 80 to 9F are mostly printable in Windows-1252, so there only the five without a
        // character count. In UTF-8 it is the C1 controls.
        if (scan.utf8)
            controls += c1Controls;
        else
            controls += std::count_if(p, p + size, unassigned1252);
    }
    // More than one in a hundred: 1 control in 100 characters passes, 2 are refused. An empty file
    // gives 0 > 0 and passes.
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
        // Bytes that are not UTF-8 turn into replacement characters, which does no harm here, as
        // the openings looked for are plain ASCII.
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
    // Case is ignored, so the lower-case <!doctype that withUpperCaseDoctype mends is recognised
    // too.
    for (const char* opening : {"<?xml", "<!DOCTYPE", "<!--", "<kvtml"}) {
        if (rest.startsWith(QLatin1String(opening), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// The return value is the refusal: nullopt means success, and only then has bytes been replaced.
std::optional<WordListImport> readListFile(const QString& path, QByteArray& bytes) {
    // Far more than any word list and its notes: a file this size was chosen
    // by mistake, and reading it whole would only stall the program.
    constexpr qint64 LargestFile = 64 * 1024 * 1024;
    WholeFileRead read = readWholeFile(path, LargestFile);
    // Asked before ok(), so that an oversized file gets a message with its size, in whole MiB
    // rounded down.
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

std::optional<WordListFormat> wordListFormatFor(const QString& path) {
    // Only what follows the last dot counts, in any case: "LIST.CSV" is Comma, "list.csv.txt" is
    // Tab.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"csv")
        return WordListFormat::Comma;
    if (suffix == u"tsv" || suffix == u"txt")
        return WordListFormat::Tab;
    if (suffix == u"kvtml")
        return WordListFormat::Kvtml;
    return std::nullopt;
}

QByteArray encodeWordList(const WordList& list, WordListFormat format) {
    // With an empty title, exportKvtml writes the application's own; the delimited formats take no
    // title.
    return encodeWordList(list, format, QString());
}

QString exportTitleFor(const QString& path) {
    // Drops only the last extension: "verbs.part2.kvtml" gives "verbs.part2".
    return QFileInfo(path).completeBaseName();
}

QByteArray encodeWordList(const WordList& list, WordListFormat format, const QString& title) {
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

QString writeWordListFile(const QString& path, const QByteArray& bytes) {
    return writeWholeFile(path, bytes, false).reason;
}

} // namespace vocarium
