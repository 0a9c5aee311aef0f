// Any bytes at all, read as a quiz file: no crash, no sanitizer report, and a
// failure always says where and why.

#include "quizfile/QuizFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vocarium::QuizFileContent content;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const vocarium::QuizReadResult result = vocarium::readQuizBytes(content, bytes);
    if (!result.ok && (result.reason.isEmpty() || result.line < 1))
        std::abort();
    if (content.pairs.size() > vocarium::QuizDocument::MaxPairs)
        std::abort();
    return 0;
}
