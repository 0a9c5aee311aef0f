// Whatever reads as a quiz file must survive being written and read again:
// the same records and the same notes.

#include "quizfile/QuizFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void mismatch(const char* what, int record) {
    std::fprintf(stderr, "round trip changed %s (record %d)\n", what, record);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vocarium;
    QuizFileContent first;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (!readQuizBytes(first, bytes).ok)
        return 0;

    // As the writer does: the trailing blank record is not written, and a bank
    // of fewer than two records is not written at all.
    if (!first.pairs.isEmpty() && first.pairs.constLast().isBlank())
        first.pairs.removeLast();
    if (first.pairs.size() <= 1)
        return 0;
    const QuizEncoding encoding = encodeQuizFile(first.pairs, first.notes);
    if (!encoding.ok())
        return 0;

    QuizFileContent second;
    const QuizReadResult again = readQuizBytes(second, encoding.bytes);
    if (!again.ok)
        mismatch("readability", 0);
    if (second.pairs.size() != first.pairs.size())
        mismatch("the count", 0);
    for (int i = 0; i < first.pairs.size(); ++i) {
        if (second.pairs[i].question != first.pairs[i].question)
            mismatch("a question", i + 1);
        if (second.pairs[i].answer != first.pairs[i].answer)
            mismatch("an answer", i + 1);
    }
    if (second.notes != first.notes)
        mismatch("the notes", 0);
    return 0;
}
