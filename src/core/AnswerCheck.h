#pragma once

#include "core/Slips.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vocarium {

// How a reply is checked against its answer, how a wrong one is shown beside
// it, and the hint that gives the next letter.
//
// Texts are compared as the user sees them, in units: a letter with the marks
// that follow it (after NFC, "e" + U+0301 is one unit, the same as "é"), a
// character outside the BMP (its two UTF-16 halves are never split), an emoji
// with its modifiers and joined parts, and a line break, which is one unit
// however it is written (CR LF, a lone CR or LF, U+2028, U+2029), as the
// verdict counts it (see sameText()).

// ---------------------------------------------------------------------------
// The comparison

// One stretch of a comparison.
struct Stretch {
    enum class Kind {
        Same,    // in both texts
        Extra,   // in the reply, not in the answer
        Missing, // in the answer, not in the reply
        Changed, // the reply has `reply` where the answer has `answer`
    };
    Kind kind = Kind::Same;
    // The stretch's text in the reply and in the answer, as typed and as
    // stored, each line break written "\n". Empty in the answer for Extra and
    // in the reply for Missing; the same in both for Same.
    QString reply;
    QString answer;
    // The kinds of slip in the stretch; none for Same.
    Slips slips;

    bool operator==(const Stretch&) const = default;
};

// A slip in words, in the language of the user, such as "é, not e" or "a
// missing ¿".
struct NamedSlip {
    // Most name one kind; a letter both capital and unaccented names two.
    Slips kinds;
    QString text;

    bool operator==(const NamedSlip&) const = default;
};

// A reply compared with its answer, letter by letter.
//
// Shape:
// - `stretches` cover both texts in order: the Same, Extra and Changed
//   stretches' reply texts join to the reply, and the Same, Missing and
//   Changed stretches' answer texts join to the answer (line breaks "\n").
//   Neighbouring stretches are of different kinds. Two empty texts give none.
// - A Changed stretch is a letter in the wrong form ("e" for "é", "N" for
//   "n"), letters typed in place of as many others, or, for a middle too long
//   to compare letter by letter, the whole of it.
// - A unit that looks the same in both but is made of other characters (an
//   "é" as one character against "e" and a separate accent) is Changed too:
//   the exact verdict calls such a reply wrong, and the comparison always
//   agrees with it.
// - `named` holds each distinct slip once, in the order the slips occur.
//
// hasDifference() is false exactly when sameText(reply, answer) is true, that
// is, when the exact verdict says right.
struct Comparison {
    QList<Stretch> stretches;
    // Every kind of slip found.
    Slips slips;
    QList<NamedSlip> named;
    // The units that differ: those extra, those missing and, for each Changed
    // stretch, the more of its two sides. Chooses the closest alternative.
    int differingUnits = 0;

    bool hasDifference() const { return differingUnits != 0; }

    // The named slips' texts, in order.
    QStringList slipNames() const;
    // The named slips in one line: "é, not e; a missing ¿".
    QString slipsText() const;

    // The comparison without colour or markup, for a screen reader:
    //   Your answer: C[o]mo est[a]s
    //   The right answer: [¿]C[ó]mo est[á]s[?]
    //   Slips: a missing ¿; ó, not o; á, not a; a missing ?
    // The first line brackets the reply's Extra and Changed stretches, the
    // second the answer's Missing and Changed ones. Inside brackets a space is
    // written "␣" and a line break "¶"; elsewhere line breaks stay. An empty
    // reply reads "Your answer: (nothing)". With no difference there is one
    // line, "No difference: " and the text.
    QString plainText() const;

    // The comparison as rich text for a read-only QTextEdit or QTextBrowser:
    // one paragraph that reads as the right answer, the reply's mistakes kept
    // in their place, then a paragraph with slipsText(). Each kind shows
    // without colour and with it:
    // - Extra: struck through, red (#c62828);
    // - Missing: in brackets, underlined, green (#2e7d32);
    // - Changed: the right form, bold and underlined, orange (#e65100);
    // - Same: plain.
    // Inside a differing stretch a space (or any other blank) is written "␣"
    // and a line break "¶" (a missing or changed one also breaks the line
    // there); elsewhere a line break is <br>. Every text is escaped, and the
    // paragraphs keep runs of spaces (white-space: pre-wrap).
    QString html() const;
    // The same marks on one line, for a note with no room to spare: line
    // breaks written "¶", then " — " and slipsText().
    QString lineHtml() const;

private:
    // The marked text of html(), without its paragraph.
    QString markedHtml() const;
};

// Compares a reply with its answer. Costs at most linear time in the texts'
// lengths beyond a bounded middle: the common beginning and end are set
// aside first; a middle of more than a few thousand units on either side, or
// one that differs in too many places, becomes one Changed stretch.
Comparison compareReply(const QString& reply, const QString& answer);

// ---------------------------------------------------------------------------
// The verdict

// How a reply matched its answer.
enum class Match {
    Exact,    // as the answer is written (forgiving: or as closestAnswer() gives it)
    Forgiven, // only by the forgiving rules of the checking
    Wrong,
};

// The verdict under a checking.
//
// Exact: the reply reads as the answer once shown in a box (sameText(): the
// same texts, line breaks however written).
//
// ForgiveMarks, on both texts: NFC (what looks the same is the same), capitals
// folded, the characters ¿ ¡ ? ! . , ; : removed, then blanks at the ends
// trimmed and each run of blanks made one space, where a blank is any
// white-space character and a line break is a blank too. A space missing
// between two words stays wrong: "a la" is not "ala".
//
// ForgiveAccents: the above, and á é í ó ú ü ñ read as a e i o u u n (their
// capitals are folded first). No other letter loses its mark: "ç" stays "ç".
//
// Under both forgiving checkings an answer may hold alternatives separated
// by ";" ("bonito; lindo"): the reply is right when it is one of them, or all
// of them in any order, itself split on ";". The alternatives and the parts
// of the reply are trimmed and forgiven one by one; empty ones are left out.
// A reply that is one alternative exactly as written, or all of them as
// written in another order and joined with "; ", is an Exact match: compared
// with closestAnswer(), it shows no difference. Under Exact, ";" is a
// character like any other.
Match matchReply(const QString& reply, const QString& answer, Checking checking);
bool isRightReply(const QString& reply, const QString& answer, Checking checking);

// The answer's alternatives as written, trimmed, the empty ones left out;
// one for an answer without ";".
QStringList alternativesOf(const QString& answer);

// What a reply to an answer with alternatives is best compared with: the
// answer as written, one of its alternatives, or, for a reply of as many
// parts, the alternatives put in the reply's order and joined with "; ";
// whichever differs from the reply in the fewest units (the first of equals,
// the answer as written before the rest). Past 16 alternatives only the
// answer as written is considered.
QString closestAnswer(const QString& reply, const QString& answer);

// ---------------------------------------------------------------------------
// The hint

struct Hint {
    // The reply's right beginning and the answer's next unit, line breaks
    // CR LF as the answer box hands its text back.
    QString text;
    // Where the caret goes: after the unit added, in the box's characters
    // (a line break is one, a character outside the BMP two, as QTextCursor
    // counts).
    int cursor = 0;
    // The answer's units this text gives: its length in units.
    int given = 0;
    // The answer's length in units.
    int answerUnits = 0;

    bool operator==(const Hint&) const = default;
};

// The reply as the Spanish accent conversion turns it (a' is á, ?? is ¿),
// then cut to its longest beginning that matches the answer unit for unit,
// exactly, and the answer's next unit added. A reply that already reads as the
// answer comes back unchanged.
Hint hintFor(const QString& reply, const QString& answer);
// The same under a checking: a forgiving one hints towards the alternative
// (or the answer as written) whose beginning the reply follows furthest, the
// first of equals.
Hint hintFor(const QString& reply, const QString& answer, Checking checking);

} // namespace vocarium
