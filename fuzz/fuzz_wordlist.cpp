// Any bytes at all, read as a word list of each kind: no crash, no sanitizer
// report, a refusal always says why, and what is accepted is a quiz's worth of
// pairs that a quiz file can store and that export and import keep as they are.
// The preview, with what it finds and with other choices, keeps the same
// promises for lists of any length, and agrees with the import where the
// import makes no guess.

#include "core/QuizDocument.h"
#include "quizfile/CodePage.h"
#include "wordlist/WordList.h"
#include "wordlist/WordListPreview.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

using namespace vocarium;

bool breaksAreCrLf(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && !(i + 1 < text.size() && text[i + 1] == u'\n'))
            return false;
        if (text[i] == u'\n' && !(i > 0 && text[i - 1] == u'\r'))
            return false;
    }
    return true;
}

void check(const WordListImport& read, bool roundTrip, qsizetype limit = QuizDocument::MaxPairs) {
    if (!read.ok()) {
        if (!read.list.pairs.isEmpty() || read.message().isEmpty() || read.line < 0)
            std::abort();
        return;
    }
    const QList<WordPair>& pairs = read.list.pairs;
    if (pairs.isEmpty() || pairs.size() > limit || read.list.skipped < 0)
        std::abort();
    const CodePage1252& codePage = CodePage1252::instance();
    for (const WordPair& p : pairs) {
        if (p.question.isEmpty() || p.answer.isEmpty())
            std::abort();
        for (const QString* text : {&p.question, &p.answer}) {
            if (codePage.firstUnencodable(*text) || !breaksAreCrLf(*text))
                std::abort();
        }
    }
    if (codePage.firstUnencodable(read.list.notes) || !breaksAreCrLf(read.list.notes))
        std::abort();
    if (!roundTrip)
        return;
    for (const WordListFormat format : {WordListFormat::Comma, WordListFormat::Tab}) {
        const WordListImport back = ImportWordList(ExportWordList(read.list, format));
        if (!back.ok() || back.list.pairs != pairs)
            std::abort();
    }
}

void checkPreview(const WordListPreview& preview) {
    check(preview.read, false, std::numeric_limits<qsizetype>::max());
    if (preview.summary().isEmpty() || preview.rows.size() > WordListPreview::PreviewRows ||
        preview.pictures < 0 || (preview.ok() && preview.pictures > preview.read.list.skipped) ||
        preview.questionColumn < 0 || preview.answerColumn < 0)
        std::abort();
    for (const int line : preview.windows1252Lines) {
        if (line < 1)
            std::abort();
    }
    // The split keeps every pair, in order, in quizzes a quiz file holds.
    const QList<QuizPart> parts = SplitWordList(preview.read.list, QStringLiteral("list"));
    qsizetype at = 0;
    for (const QuizPart& part : parts) {
        if (part.list.pairs.isEmpty() || part.list.pairs.size() > QuizDocument::MaxPairs ||
            part.list.pairs.size() + 1 < parts.front().list.pairs.size() ||
            part.list.pairs != preview.read.list.pairs.mid(at, part.list.pairs.size()))
            std::abort();
        at += part.list.pairs.size();
    }
    if (at != preview.read.list.pairs.size())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    check(ImportWordList(bytes), false);
    check(ImportDelimitedText(bytes), true);
    check(ImportKvtml(bytes), true);

    const WordListPreview found = PreviewWordList(bytes);
    checkPreview(found);
    // Without a guess the preview reads what the import reads.
    ImportChoices plain;
    plain.firstLineNames = false;
    const WordListImport imported = ImportWordList(bytes);
    if (imported.ok()) {
        const WordListPreview same = PreviewWordList(bytes, plain);
        if (!same.ok() || same.read.list.pairs != imported.list.pairs)
            std::abort();
    }
    // Other choices, as a user might make them.
    const unsigned char pick = size > 0 ? data[0] : 0;
    ImportChoices other;
    other.separator = ";,\t|"[pick % 4];
    other.encoding = static_cast<TextEncoding>((pick / 4) % 4);
    other.firstLineNames = (pick & 0x10) != 0;
    other.questionColumn = (pick >> 5) % 4;
    other.answerColumn = (pick >> 6) % 3;
    checkPreview(PreviewWordList(bytes, other));
    return 0;
}
