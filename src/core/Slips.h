#pragma once

#include <QFlags>

namespace vocarium {

// The kinds of slip a reply can hold against its answer. A reply may hold
// several; the history keeps them as one number, so the values never change.
enum class Slip : unsigned {
    Accent = 1 << 0,       // á é í ó ú ü against a e i o u u, or the other way round
    Tilde = 1 << 1,        // ñ against n
    InvertedMark = 1 << 2, // a missing or extra ¿ or ¡
    Capital = 1 << 3,      // a capital where none belongs, or the other way round
    Space = 1 << 4,        // a space missing, doubled or extra
    Punctuation = 1 << 5,  // ? ! . , ; : missing or extra
    OtherLetters = 1 << 6, // any other difference
};
Q_DECLARE_FLAGS(Slips, Slip)
Q_DECLARE_OPERATORS_FOR_FLAGS(Slips)

// How strictly a reply is checked against its answer.
enum class Checking {
    Exact,          // as typed
    ForgiveMarks,   // capitals, spaces at the ends and doubled, and ? ! . , ; : ¿ ¡
    ForgiveAccents, // the above, and á é í ó ú ü ñ read as a e i o u u n
};

} // namespace vocarium
