// Any bytes at all, taken through the import plan as the dialog takes them: no
// crash, no sanitizer report, a refusal always says why, and what is accepted
// is a quiz's worth of pairs that a quiz file can store and that export and
// import keep as they are. The preview, with what it finds and with other
// choices, keeps the same promises for lists of any length; each answer of
// the dialog takes from it what it shows; and a line of names unticked gives
// back the same pairs and that line's.

#include "core/QuizDocument.h"
#include "quizfile/CodePage.h"
#include "wordlist/QuizSplit.h"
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

// A list exported and imported again under the dialog's defaults, with the
// first line unticked where the dialog took it for names.
QList<QuizPair> reimported(const WordList& list, WordListFormat format) {
    ImportPlan plan(encodeWordList(list, format));
    if (plan.preview().firstLineNames)
        plan.setFirstLineNames(false);
    const WordListImport back = plan.take(ImportAnswer::Import);
    if (!back.ok())
        std::abort();
    return back.list.pairs;
}

void check(const WordListImport& read, bool roundTrip, qsizetype limit = QuizDocument::MaxPairs) {
    if (!read.ok()) {
        if (!read.list.pairs.isEmpty() || read.message().isEmpty() || read.line < 0)
            std::abort();
        return;
    }
    const QList<QuizPair>& pairs = read.list.pairs;
    if (pairs.isEmpty() || pairs.size() > limit || read.list.skipped < 0)
        std::abort();
    const CodePage1252& codePage = CodePage1252::instance();
    for (const QuizPair& p : pairs) {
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
        if (reimported(read.list, format) != pairs)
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
    const QList<QuizPart> parts = splitWordList(preview.read.list, QStringLiteral("list"));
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

// Each answer of the dialog takes what the preview shows: the whole list for
// OK on a quiz's worth or for the split, the first quiz's worth otherwise.
void checkAnswers(const ImportPlan& plan) {
    const WordListPreview& preview = plan.preview();
    const WordListImport imported = plan.take(ImportAnswer::Import);
    check(imported, true);
    if (imported.ok() != (preview.ok() && !preview.longerThanAQuiz()) ||
        (imported.ok() && imported.list.pairs != preview.read.list.pairs))
        std::abort();
    const WordListImport first = plan.take(ImportAnswer::FirstQuiz);
    check(first, false);
    if (first.ok() != preview.ok() ||
        first.list.pairs != preview.read.list.pairs.mid(0, QuizDocument::MaxPairs))
        std::abort();
    const WordListImport split = plan.take(ImportAnswer::Split);
    if (split.ok() != preview.ok() || split.list.pairs != preview.read.list.pairs)
        std::abort();
    if (!plan.take(ImportAnswer::Cancel).list.pairs.isEmpty())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ImportPlan found(bytes);
    checkPreview(found.preview());
    checkAnswers(found);

    // A line of names unticked, the columns kept: the same pairs, and the
    // first line's in front when it holds both texts.
    if (found.preview().ok() && found.preview().firstLineNames) {
        ImportPlan unticked(bytes);
        unticked.setColumns(found.preview().questionColumn, found.preview().answerColumn);
        unticked.setFirstLineNames(false);
        checkPreview(unticked.preview());
        const QList<QuizPair>& before = found.preview().read.list.pairs;
        const QList<QuizPair>& after = unticked.preview().read.list.pairs;
        if (unticked.preview().ok() &&
            (after.size() - before.size() > 1 || after.size() < before.size() ||
             after.mid(after.size() - before.size()) != before))
            std::abort();
    }

    // Other choices, as a user might make them in the dialog, in its order.
    const unsigned char pick = size > 0 ? data[0] : 0;
    ImportPlan other(bytes);
    other.setSeparator(";,\t|"[pick % 4]);
    other.setEncoding(static_cast<TextEncoding>((pick / 4) % 5));
    other.setFirstLineNames((pick & 0x10) != 0);
    other.setColumns((pick >> 5) % 4, (pick >> 6) % 3);
    checkPreview(other.preview());
    checkAnswers(other);
    return 0;
}
