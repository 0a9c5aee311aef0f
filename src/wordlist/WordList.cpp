#include "wordlist/WordList.h"

#include "core/QuizDocument.h"
#include "quizfile/CodePage.h"
#include "quizfile/WholeFile.h"
#include "wordlist/WordListCommon.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <array>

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

struct Unstorable {
    int line;
    QString what;
};

// Where text holds a character Windows-1252 has no byte for, if anywhere.
std::optional<Unstorable> unstorable(const CodePage1252& codePage, const QString& text,
                                     int firstLine) {
    const std::optional<qsizetype> at = codePage.unencodableAt(text);
    if (!at)
        return std::nullopt;
    return Unstorable{lineAt(text, *at, firstLine), describeCharacter(codePointAt(text, *at))};
}

} // namespace

WordListImport finish(QList<LocatedPair>&& pairs, int skipped, const LocatedText& notes,
                      const QString& textElement, const QString& notesElement, qsizetype limit) {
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
    for (const LocatedPair& p : pairs) {
        if (const auto bad = unstorable(codePage, p.pair.question, p.questionLine))
            return refuse(*bad, QCoreApplication::translate("WordList", "the question holds"),
                          textElement);
        if (const auto bad = unstorable(codePage, p.pair.answer, p.answerLine))
            return refuse(*bad, QCoreApplication::translate("WordList", "the answer holds"),
                          textElement);
    }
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

std::optional<WordListImport> notText(QByteArrayView bytes) {
    qsizetype characters = 0;
    qsizetype controls = 0;
    const auto control = [](char32_t c) {
        return (c < 0x20 && c != u'\t' && c != u'\r' && c != u'\n') || (c >= 0x7F && c < 0xA0);
    };
    const std::optional<TextEncoding> utf16 = utf16Order(bytes);
    if (utf16) {
        QStringDecoder decoder(*utf16 == TextEncoding::Utf16BigEndian ? QStringDecoder::Utf16BE
                                                                      : QStringDecoder::Utf16LE);
        const QString text = decoder(bytes);
        characters = text.size();
        controls =
            std::count_if(text.begin(), text.end(), [&](QChar c) { return control(c.unicode()); });
    } else {
        const bool utf8 = isUtf8(bytes);
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            if (b == 0)
                return failure(0, QCoreApplication::translate(
                                      "WordList", "the file holds NUL bytes: it is no text, and "
                                                  "so no word list"));
            if (utf8) {
                // A character is its first byte; C1 controls are C2 80 to C2 9F.
                if ((b & 0xC0) == 0x80)
                    continue;
                ++characters;
                if ((b < 0x80 && control(b)) || (b == 0xC2 && i + 1 < bytes.size() &&
                                                 static_cast<unsigned char>(bytes[i + 1]) < 0xA0))
                    ++controls;
            } else {
                // Windows-1252 has no letter for five of its bytes.
                ++characters;
                if ((b < 0x80 && control(b)) || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 ||
                    b == 0x9D)
                    ++controls;
            }
        }
    }
    if (controls * 100 > characters)
        return failure(0, QCoreApplication::translate(
                              "WordList", "the file holds control characters in place of text: it "
                                          "is no word list"));
    return std::nullopt;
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
