// Any reply against any answer: the comparison holds both texts whole, says
// there is no difference exactly when the exact verdict says right, and the
// verdicts and the hint never fail, whatever the texts hold (lone surrogates,
// marks with no letter, every kind of line break).

#include "core/AnswerCheck.h"
#include "core/QuizDocument.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "comparison broke: %s\n", what);
    std::abort();
}

// Every line break as the stretches write it: CR LF, a lone CR or LF, and the
// line and paragraph separators.
QString newlines(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QChar(0x2028), u'\n');
    return text.replace(QChar(0x2029), u'\n');
}

// The first byte chooses how the rest reads: as UTF-8, or as UTF-16 code
// units taken as they come, lone surrogates and all. A zero byte (or unit)
// parts the reply from the answer.
std::pair<QString, QString> texts(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return {};
    QString all;
    if (data[0] % 2 == 0) {
        all = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                static_cast<qsizetype>(size - 1));
    } else {
        const std::size_t units = (size - 1) / 2;
        all.resize(static_cast<qsizetype>(units));
        std::memcpy(all.data(), data + 1, units * 2);
    }
    const qsizetype cut = all.indexOf(QChar(0));
    if (cut < 0)
        return {all, QString()};
    return {all.left(cut), all.mid(cut + 1)};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vocarium;
    const auto [reply, answer] = texts(data, size);

    const Comparison c = compareReply(reply, answer);
    QString replyBack;
    QString answerBack;
    for (qsizetype i = 0; i < c.stretches.size(); ++i) {
        const Stretch& s = c.stretches[i];
        replyBack += s.reply;
        answerBack += s.answer;
        if (i > 0 && s.kind == c.stretches[i - 1].kind)
            broken("two neighbouring stretches of one kind");
        if ((s.slips == Slips()) != (s.kind == Stretch::Kind::Same))
            broken("a stretch's slips and its kind disagree");
    }
    if (replyBack != newlines(reply))
        broken("the stretches do not hold the reply");
    if (answerBack != newlines(answer))
        broken("the stretches do not hold the answer");
    if (c.hasDifference() == sameText(reply, answer))
        broken("the comparison and the exact verdict disagree");
    (void)c.plainText();
    (void)c.html();
    (void)c.lineHtml();

    for (const Checking checking :
         {Checking::Exact, Checking::ForgiveMarks, Checking::ForgiveAccents}) {
        const Match match = matchReply(reply, answer, checking);
        if (checking == Checking::Exact && (match == Match::Wrong) != c.hasDifference())
            broken("the exact match and the comparison disagree");
        if (isRightReply(reply, answer, checking) != (match != Match::Wrong))
            broken("isRightReply and matchReply disagree");
        const Hint hint = hintFor(reply, answer, checking);
        if (hint.cursor < 0 || hint.cursor > hint.text.size())
            broken("the hint's caret lies outside its text");
        (void)closestAnswer(reply, answer);
    }
    return 0;
}
