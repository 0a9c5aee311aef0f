// Any bytes at all, read as a word list of each kind: no crash, no sanitizer
// report, a refusal always says why, and what is accepted is a quiz's worth of
// pairs that a quiz file can store and that export and import keep as they are.

#include "CodePage.h"
#include "QuizDocument.h"
#include "WordList.h"

#include <cstdint>
#include <cstdlib>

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

void check(const WordListImport& read, bool roundTrip) {
    if (!read.ok()) {
        if (!read.list.pairs.isEmpty() || read.message().isEmpty() || read.line < 0)
            std::abort();
        return;
    }
    const QList<WordPair>& pairs = read.list.pairs;
    if (pairs.isEmpty() || pairs.size() > QuizDocument::MaxPairs || read.list.skipped < 0)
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    check(ImportWordList(bytes), false);
    check(ImportDelimitedText(bytes), true);
    check(ImportKvtml(bytes), true);
    return 0;
}
