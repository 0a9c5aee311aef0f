// Whatever reads as a quiz file must survive being written and read again:
// the same records and the same notes.

#include "QuizFile.h"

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
    QuizState first;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (!ReadQuizBytes(first, bytes).ok)
        return 0;

    // As the writer does: the trailing blank record is not written, and a bank
    // of fewer than two records is not written at all.
    first.dropTrailingBlankRecord();
    if (first.QuestionCount <= 1)
        return 0;
    const QuizEncoding encoding = EncodeQuizFile(first, first.NotesText);
    if (!encoding.ok())
        return 0;

    QuizState second;
    const QuizReadResult again = ReadQuizBytes(second, encoding.bytes);
    if (!again.ok)
        mismatch("readability", 0);
    if (second.QuestionCount != first.QuestionCount)
        mismatch("the count", 0);
    for (int i = 1; i <= first.QuestionCount; ++i) {
        if (second.Questions[i] != first.Questions[i])
            mismatch("a question", i);
        if (second.Answers[i] != first.Answers[i])
            mismatch("an answer", i);
    }
    if (second.NotesText != first.NotesText)
        mismatch("the notes", 0);
    return 0;
}
