#include "core/AnswerCheck.h"

#include "core/LineBreaks.h"
#include "core/QuizDocument.h"
#include "core/SpanishAccents.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <optional>
#include <vector>

namespace vocarium {

namespace {

// A middle longer than this, on either side, is not compared letter by
// letter: the diff below costs O((N + M) D) time and O(D^2) memory.
constexpr qsizetype MaxMiddleUnits = 4000;
// A middle that needs more edits than this is one changed stretch.
constexpr int MaxEdits = 1000;
// The second, looser alignment inside one run of edits is quadratic in it.
constexpr qsizetype MaxRunCells = 250000;
// Past this many alternatives only the answer as written is a candidate.
constexpr qsizetype MaxAlternatives = 16;

const char* const Context = "AnswerCheck";

// ---------------------------------------------------------------------------
// Units

bool isBreakChar(QChar c) {
    return c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// Each line break one "\n", as sameText() counts them: CR LF, a lone CR or LF,
// U+2028 and U+2029. Two texts are sameText() exactly when these are equal.
QString withNewlines(const QString& text) {
    if (std::none_of(text.cbegin(), text.cend(), isBreakChar))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!isBreakChar(c)) {
            out.append(c);
            continue;
        }
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        out.append(u'\n');
    }
    return out;
}

char32_t codePointAt(QStringView t, qsizetype i) {
    const QChar c = t[i];
    if (c.isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(c, t[i + 1]);
    return c.unicode();
}

char32_t codePointBefore(QStringView t, qsizetype i) {
    const QChar c = t[i - 1];
    if (c.isLowSurrogate() && i >= 2 && t[i - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(t[i - 2], c);
    return c.unicode();
}

bool isControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp < 0xA0);
}

// What joins the unit before it: combining marks, the zero-width joiner,
// emoji skin tones and the tags of subdivision flags.
bool isExtending(char32_t cp) {
    if (cp < 0x300)
        return false;
    if (cp == 0x200D || (cp >= 0x1F3FB && cp <= 0x1F3FF) || (cp >= 0xE0020 && cp <= 0xE007F))
        return true;
    switch (QChar::category(cp)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

// Whether a unit starts at q. It depends only on the characters around q,
// so that two texts equal up to q split that beginning alike.
bool startsUnit(QStringView t, qsizetype q) {
    if (q <= 0 || q >= t.size())
        return true;
    if (t[q].isLowSurrogate() && t[q - 1].isHighSurrogate())
        return false;
    const char32_t here = codePointAt(t, q);
    const char32_t before = codePointBefore(t, q);
    // A control, a line break among them, takes no mark and joins nothing.
    if (isControl(here) || isControl(before))
        return true;
    if (before == 0x200D)
        return false;
    return !isExtending(here);
}

qsizetype unitEnd(QStringView t, qsizetype from) {
    qsizetype q = from + 1;
    while (q < t.size() && !startsUnit(t, q))
        ++q;
    return q;
}

struct Unit {
    qsizetype start = 0;
    qsizetype end = 0;
};

// The units of t[from, to), or nothing once there are more than limit (a
// limit of to - from always holds them all).
std::optional<std::vector<Unit>> unitsOf(QStringView t, qsizetype from, qsizetype to,
                                         qsizetype limit) {
    std::vector<Unit> units;
    for (qsizetype q = from; q < to;) {
        if (static_cast<qsizetype>(units.size()) == limit)
            return std::nullopt;
        const qsizetype end = unitEnd(t, q);
        units.push_back({q, end});
        q = end;
    }
    return units;
}

int countUnits(QStringView t, qsizetype from, qsizetype to) {
    int count = 0;
    for (qsizetype q = from; q < to; q = unitEnd(t, q))
        ++count;
    return count;
}

// What the user sees of a unit: its NFC form.
QString seenForm(QStringView unit) {
    if (unit.size() == 1 && unit[0].unicode() < 0x300)
        return unit.toString();
    return unit.toString().normalized(QString::NormalizationForm_C);
}

bool isBlank(QStringView unit) {
    return !unit.isEmpty() && unit[0].isSpace();
}

bool isLineBreak(QStringView unit) {
    return unit == u"\n";
}

bool isInvertedMark(QStringView unit) {
    return unit == u"\u00BF" || unit == u"\u00A1";
}

bool isPunctuationChar(QChar c) {
    return c == u'?' || c == u'!' || c == u'.' || c == u',' || c == u';' || c == u':';
}

bool isPunctuation(QStringView unit) {
    return unit.size() == 1 && isPunctuationChar(unit[0]);
}

// The letter under its marks, in small letters; any blank is one space.
QString foldedForm(QStringView unit) {
    if (isBlank(unit))
        return QStringLiteral(" ");
    QString base = unit.toString().normalized(QString::NormalizationForm_D);
    base.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return base.toCaseFolded();
}

enum class UnitClass { Blank, Mark, Letter };

UnitClass classOf(QStringView unit) {
    if (isBlank(unit))
        return UnitClass::Blank;
    if (isInvertedMark(unit) || isPunctuation(unit))
        return UnitClass::Mark;
    return UnitClass::Letter;
}

// The Spanish letters that differ from their plain form by a mark, by the
// plain form; 0 for any other.
char16_t spanishBase(QStringView lower) {
    if (lower.size() != 1)
        return 0;
    switch (lower[0].unicode()) {
    case u'a':
    case u'\u00E1':
        return u'a';
    case u'e':
    case u'\u00E9':
        return u'e';
    case u'i':
    case u'\u00ED':
        return u'i';
    case u'o':
    case u'\u00F3':
        return u'o';
    case u'u':
    case u'\u00FA':
    case u'\u00FC':
        return u'u';
    case u'n':
    case u'\u00F1':
        return u'n';
    default:
        return 0;
    }
}

// ---------------------------------------------------------------------------
// The diff

enum class Edit : unsigned char { Same, Extra, Missing };

// Myers' greedy shortest edit script from r to a, or nothing when it needs
// more than maxEdits edits. Extra takes a unit of r, Missing one of a.
std::optional<std::vector<Edit>> shortestEdits(const std::vector<int>& r, const std::vector<int>& a,
                                               int maxEdits) {
    const int n = static_cast<int>(r.size());
    const int m = static_cast<int>(a.size());
    const int most = std::min(n + m, maxEdits);
    const int offset = most + 1;
    std::vector<int> v(2 * static_cast<std::size_t>(most) + 3, 0);
    // The row of v before each round d, over the diagonals -d-1 .. d+1.
    std::vector<std::vector<int>> rows;
    int found = -1;
    for (int d = 0; d <= most && found < 0; ++d) {
        rows.emplace_back(v.begin() + (offset - d - 1), v.begin() + (offset + d + 2));
        for (int k = -d; k <= d; k += 2) {
            int x = (k == -d || (k != d && v[offset + k - 1] < v[offset + k + 1]))
                        ? v[offset + k + 1]
                        : v[offset + k - 1] + 1;
            int y = x - k;
            while (x < n && y < m && r[x] == a[y]) {
                ++x;
                ++y;
            }
            v[offset + k] = x;
            if (x >= n && y >= m) {
                found = d;
                break;
            }
        }
    }
    if (found < 0)
        return std::nullopt;

    std::vector<Edit> edits;
    edits.reserve(static_cast<std::size_t>(n + m));
    int x = n;
    int y = m;
    for (int d = found; d > 0; --d) {
        const std::vector<int>& row = rows[static_cast<std::size_t>(d)];
        const auto at = [&](int k) { return row[static_cast<std::size_t>(k + d + 1)]; };
        const int k = x - y;
        const int before = (k == -d || (k != d && at(k - 1) < at(k + 1))) ? k + 1 : k - 1;
        const int beforeX = at(before);
        const int beforeY = beforeX - before;
        while (x > beforeX && y > beforeY) {
            edits.push_back(Edit::Same);
            --x;
            --y;
        }
        if (x == beforeX) {
            edits.push_back(Edit::Missing);
            --y;
        } else {
            edits.push_back(Edit::Extra);
            --x;
        }
    }
    while (x > 0 && y > 0) {
        edits.push_back(Edit::Same);
        --x;
        --y;
    }
    std::reverse(edits.begin(), edits.end());
    return edits;
}

// ---------------------------------------------------------------------------
// The slips in words

enum class Words {
    NotThat,        // "%1, not %2": the answer's form, then the reply's
    CapitalMissing, // "a capital missing: %1, not %2"
    CapitalExtra,   // "a capital where none belongs: %1, not %2"
    LooksTheSame,   // "%1 looks the same but is made of other characters"
    Missing,        // "a missing %1"
    Extra,          // "an extra %1"
    MissingSpace,
    ExtraSpace,
    DoubledSpace,
    MissingBreak,
    ExtraBreak,
    BreakNotSpace,
    SpaceNotBreak,
    OtherSpace,
    OtherLetters,
    NothingTyped,
};

// One slip as found; equal ones are named once.
struct Occurrence {
    Words words = Words::OtherLetters;
    QString first;
    QString second;
    Slips kinds;
    int count = 1;

    bool sameSlip(const Occurrence& o) const {
        return words == o.words && first == o.first && second == o.second && kinds == o.kinds;
    }
};

QString translated(const char* source) {
    return QCoreApplication::translate(Context, source);
}

// A slip that may come several times: one text for one, another with %n for
// more.
QString counted(int count, const char* one, const char* more) {
    return count == 1 ? translated(one)
                      : QCoreApplication::translate(Context, more, nullptr, count);
}

// A punctuation mark named in a slip, in quotation marks, so that "a missing
// ;" never reads as the end of a sentence.
QString quoted(const QString& unit) {
    if (!isInvertedMark(unit) && !isPunctuation(unit))
        return unit;
    return translated(QT_TRANSLATE_NOOP("AnswerCheck", "“%1”")).arg(unit);
}

QString wordsFor(const Occurrence& o) {
    switch (o.words) {
    case Words::NotThat:
        return translated(QT_TRANSLATE_NOOP("AnswerCheck", "%1, not %2"))
            .arg(quoted(o.first), quoted(o.second));
    case Words::CapitalMissing:
        return translated(QT_TRANSLATE_NOOP("AnswerCheck", "a capital missing: %1, not %2"))
            .arg(o.first, o.second);
    case Words::CapitalExtra:
        return translated(
                   QT_TRANSLATE_NOOP("AnswerCheck", "a capital where none belongs: %1, not %2"))
            .arg(o.first, o.second);
    case Words::LooksTheSame:
        return translated(QT_TRANSLATE_NOOP("AnswerCheck",
                                            "%1 looks the same but is made of other characters"))
            .arg(o.first);
    case Words::Missing:
        return translated(QT_TRANSLATE_NOOP("AnswerCheck", "a missing %1")).arg(quoted(o.first));
    case Words::Extra:
        return translated(QT_TRANSLATE_NOOP("AnswerCheck", "an extra %1")).arg(quoted(o.first));
    case Words::MissingSpace:
        return counted(o.count, QT_TRANSLATE_NOOP("AnswerCheck", "a missing space"),
                       QT_TRANSLATE_N_NOOP("AnswerCheck", "%n missing spaces"));
    case Words::ExtraSpace:
        return counted(o.count, QT_TRANSLATE_NOOP("AnswerCheck", "an extra space"),
                       QT_TRANSLATE_N_NOOP("AnswerCheck", "%n extra spaces"));
    case Words::DoubledSpace:
        return counted(o.count, QT_TRANSLATE_NOOP("AnswerCheck", "a doubled space"),
                       QT_TRANSLATE_N_NOOP("AnswerCheck", "%n doubled spaces"));
    case Words::MissingBreak:
        return counted(o.count, QT_TRANSLATE_NOOP("AnswerCheck", "a missing line break"),
                       QT_TRANSLATE_N_NOOP("AnswerCheck", "%n missing line breaks"));
    case Words::ExtraBreak:
        return counted(o.count, QT_TRANSLATE_NOOP("AnswerCheck", "an extra line break"),
                       QT_TRANSLATE_N_NOOP("AnswerCheck", "%n extra line breaks"));
    case Words::BreakNotSpace:
        return translated(QT_TRANSLATE_NOOP("AnswerCheck", "a line break, not a space"));
    case Words::SpaceNotBreak:
        return translated(QT_TRANSLATE_NOOP("AnswerCheck", "a space, not a line break"));
    case Words::OtherSpace:
        return translated(QT_TRANSLATE_NOOP("AnswerCheck", "another kind of space"));
    case Words::OtherLetters:
        return translated(QT_TRANSLATE_NOOP("AnswerCheck", "other letters"));
    case Words::NothingTyped:
        return translated(QT_TRANSLATE_NOOP("AnswerCheck", "nothing typed"));
    }
    return {};
}

// The slip of a unit in one text only: extra in the reply, or missing from it.
Occurrence loneSlip(QStringView unit, bool extra, bool doubled) {
    if (isLineBreak(unit))
        return {extra ? Words::ExtraBreak : Words::MissingBreak, {}, {}, Slip::Space};
    if (isBlank(unit)) {
        const Words words =
            !extra ? Words::MissingSpace : (doubled ? Words::DoubledSpace : Words::ExtraSpace);
        return {words, {}, {}, Slip::Space};
    }
    if (isInvertedMark(unit))
        return {extra ? Words::Extra : Words::Missing, unit.toString(), {}, Slip::InvertedMark};
    if (isPunctuation(unit))
        return {extra ? Words::Extra : Words::Missing, unit.toString(), {}, Slip::Punctuation};
    return {Words::OtherLetters, {}, {}, Slip::OtherLetters};
}

// The slip of a unit typed in place of another.
Occurrence changedSlip(QStringView typed, QStringView wanted) {
    if (isBlank(typed) && isBlank(wanted)) {
        const Words words = isLineBreak(wanted)  ? Words::BreakNotSpace
                            : isLineBreak(typed) ? Words::SpaceNotBreak
                                                 : Words::OtherSpace;
        return {words, {}, {}, Slip::Space};
    }
    const QString seenTyped = seenForm(typed);
    const QString seenWanted = seenForm(wanted);
    if (seenTyped == seenWanted)
        return {Words::LooksTheSame, seenWanted, {}, Slip::OtherLetters};
    if (foldedForm(typed) == foldedForm(wanted)) {
        const QString lowTyped = seenTyped.toCaseFolded();
        const QString lowWanted = seenWanted.toCaseFolded();
        const bool typedCapital = lowTyped != seenTyped;
        const bool wantedCapital = lowWanted != seenWanted;
        if (lowTyped == lowWanted)
            return {wantedCapital ? Words::CapitalMissing : Words::CapitalExtra, seenWanted,
                    seenTyped, Slip::Capital};
        Slips kinds;
        const char16_t base = spanishBase(lowTyped);
        if (base != 0 && base == spanishBase(lowWanted))
            kinds = base == u'n' ? Slip::Tilde : Slip::Accent;
        else
            kinds = Slip::OtherLetters;
        if (typedCapital != wantedCapital)
            kinds |= Slip::Capital;
        return {Words::NotThat, seenWanted, seenTyped, kinds};
    }
    if (classOf(typed) == UnitClass::Mark && classOf(wanted) == UnitClass::Mark) {
        Slips kinds;
        for (QStringView unit : {typed, wanted})
            kinds |= isInvertedMark(unit) ? Slip::InvertedMark : Slip::Punctuation;
        return {Words::NotThat, seenWanted, seenTyped, kinds};
    }
    return {Words::OtherLetters, {}, {}, Slip::OtherLetters};
}

// ---------------------------------------------------------------------------
// Building a comparison

class Builder {
public:
    Builder(QStringView reply, QStringView answer) : reply(reply), answer(answer) {}

    void same(QStringView text) {
        if (!text.isEmpty())
            append(Stretch::Kind::Same, text, text, {});
    }

    // An extra space beside one that stays is a doubled one; leftExtra and
    // rightExtra tell whether the units on either side are extra too.
    void extra(const Unit& u, bool leftExtra, bool rightExtra) {
        const QStringView unit = reply.sliced(u.start, u.end - u.start);
        const bool doubled =
            (!leftExtra && isBlankAt(u.start - 1)) || (!rightExtra && isBlankAt(u.end));
        const Occurrence slip = loneSlip(unit, true, doubled);
        note(slip);
        append(Stretch::Kind::Extra, unit, {}, slip.kinds);
        ++differing;
    }

    void missing(const Unit& u) {
        const QStringView unit = answer.sliced(u.start, u.end - u.start);
        const Occurrence slip = loneSlip(unit, false, false);
        note(slip);
        append(Stretch::Kind::Missing, {}, unit, slip.kinds);
        ++differing;
    }

    void changed(const Unit& r, const Unit& a) {
        const QStringView typed = reply.sliced(r.start, r.end - r.start);
        const QStringView wanted = answer.sliced(a.start, a.end - a.start);
        const Occurrence slip = changedSlip(typed, wanted);
        note(slip);
        append(Stretch::Kind::Changed, typed, wanted, slip.kinds);
        ++differing;
    }

    // A stretch too long, or too different, to compare letter by letter.
    void changedWhole(QStringView typed, QStringView wanted, int width) {
        const Occurrence slip{Words::OtherLetters, {}, {}, Slip::OtherLetters};
        note(slip);
        append(Stretch::Kind::Changed, typed, wanted, slip.kinds);
        differing += width;
    }

    void nothingTyped(QStringView wanted, int width) {
        const Occurrence slip{Words::NothingTyped, {}, {}, Slip::OtherLetters};
        note(slip);
        append(Stretch::Kind::Missing, {}, wanted, slip.kinds);
        differing += width;
    }

    Comparison finish() {
        Comparison c;
        c.stretches = std::move(stretches);
        c.differingUnits = differing;
        for (const Occurrence& o : occurrences) {
            c.slips |= o.kinds;
            c.named.append({o.kinds, wordsFor(o)});
        }
        return c;
    }

private:
    QStringView reply;
    QStringView answer;
    QList<Stretch> stretches;
    std::vector<Occurrence> occurrences;
    int differing = 0;

    bool isBlankAt(qsizetype i) const {
        return i >= 0 && i < reply.size() && reply[i].isSpace() && reply[i] != u'\n';
    }

    void note(const Occurrence& slip) {
        for (Occurrence& o : occurrences) {
            if (o.sameSlip(slip)) {
                ++o.count;
                return;
            }
        }
        occurrences.push_back(slip);
    }

    void append(Stretch::Kind kind, QStringView typed, QStringView wanted, Slips slips) {
        if (stretches.isEmpty() || stretches.constLast().kind != kind)
            stretches.append({kind, {}, {}, {}});
        Stretch& s = stretches.last();
        s.reply.append(typed);
        if (kind == Stretch::Kind::Same)
            s.answer = s.reply;
        else
            s.answer.append(wanted);
        s.slips |= slips;
    }
};

// One run of edits between two units in common: the reply's units [r0, r1)
// against the answer's [a0, a1). Letters that differ only by a mark or by
// capital are paired first; what lies between the pairs is a substitution
// when both sides hold as many units of the same kinds, else extra and
// missing.
void placeRun(Builder& out, QStringView reply, QStringView answer, const std::vector<Unit>& ru,
              const std::vector<Unit>& au, std::size_t r0, std::size_t r1, std::size_t a0,
              std::size_t a1) {
    const std::size_t e = r1 - r0;
    const std::size_t m = a1 - a0;
    const auto text = [](QStringView t, const Unit& u) {
        return t.sliced(u.start, u.end - u.start);
    };

    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    if (e > 0 && m > 0 && static_cast<qsizetype>(e * m) <= MaxRunCells) {
        std::vector<QString> rf(e);
        std::vector<QString> af(m);
        for (std::size_t i = 0; i < e; ++i)
            rf[i] = foldedForm(text(reply, ru[r0 + i]));
        for (std::size_t j = 0; j < m; ++j)
            af[j] = foldedForm(text(answer, au[a0 + j]));
        // Only units of the same letter that differ are paired here: the same
        // unit on both sides (letters swapped round) stays extra and missing.
        const auto pairs_ = [&](std::size_t i, std::size_t j) {
            return rf[i] == af[j] &&
                   seenForm(text(reply, ru[r0 + i])) != seenForm(text(answer, au[a0 + j]));
        };
        // The longest common subsequence under that pairing, from the ends.
        std::vector<int> lcs((e + 1) * (m + 1), 0);
        const auto at = [&](std::size_t i, std::size_t j) -> int& { return lcs[i * (m + 1) + j]; };
        for (std::size_t i = e; i-- > 0;) {
            for (std::size_t j = m; j-- > 0;)
                at(i, j) =
                    pairs_(i, j) ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
        }
        for (std::size_t i = 0, j = 0; i < e && j < m;) {
            if (pairs_(i, j) && at(i, j) == at(i + 1, j + 1) + 1) {
                pairs.emplace_back(i, j);
                ++i;
                ++j;
            } else if (at(i + 1, j) >= at(i, j + 1)) {
                ++i;
            } else {
                ++j;
            }
        }
    }
    pairs.emplace_back(e, m);

    std::size_t i = 0;
    std::size_t j = 0;
    for (const auto& [pi, pj] : pairs) {
        const std::size_t gapR = pi - i;
        const std::size_t gapA = pj - j;
        bool substitution = gapR == gapA;
        for (std::size_t k = 0; substitution && k < gapR; ++k)
            substitution =
                classOf(text(reply, ru[r0 + i + k])) == classOf(text(answer, au[a0 + j + k]));
        if (substitution) {
            for (std::size_t k = 0; k < gapR; ++k)
                out.changed(ru[r0 + i + k], au[a0 + j + k]);
        } else {
            for (std::size_t k = 0; k < gapR; ++k)
                out.extra(ru[r0 + i + k], k > 0, k + 1 < gapR);
            for (std::size_t k = 0; k < gapA; ++k)
                out.missing(au[a0 + j + k]);
        }
        if (pi < e)
            out.changed(ru[r0 + pi], au[a0 + pj]);
        i = pi + 1;
        j = pj + 1;
    }
}

} // namespace

// ---------------------------------------------------------------------------
// The comparison

Comparison compareReply(const QString& replyText, const QString& answerText) {
    const QString reply = withNewlines(replyText);
    const QString answer = withNewlines(answerText);
    Builder out(reply, answer);

    if (reply.isEmpty() && !answer.isEmpty()) {
        out.nothingTyped(answer, countUnits(answer, 0, answer.size()));
        return out.finish();
    }

    // The common beginning and end, cut where a unit starts in both texts.
    const qsizetype shorter = std::min(reply.size(), answer.size());
    qsizetype begin = 0;
    while (begin < shorter && reply[begin] == answer[begin])
        ++begin;
    while (!startsUnit(reply, begin) || !startsUnit(answer, begin))
        --begin;
    qsizetype tail = 0;
    while (tail < shorter - begin &&
           reply[reply.size() - 1 - tail] == answer[answer.size() - 1 - tail])
        ++tail;
    while (!startsUnit(reply, reply.size() - tail) || !startsUnit(answer, answer.size() - tail))
        --tail;
    const qsizetype replyEnd = reply.size() - tail;
    const qsizetype answerEnd = answer.size() - tail;

    out.same(QStringView(reply).first(begin));

    const QStringView replyMiddle = QStringView(reply).sliced(begin, replyEnd - begin);
    const QStringView answerMiddle = QStringView(answer).sliced(begin, answerEnd - begin);
    if (replyMiddle.isEmpty() || answerMiddle.isEmpty()) {
        // Only one side has anything here: no alignment to find.
        const auto extra = unitsOf(reply, begin, replyEnd, replyMiddle.size());
        const auto missing = unitsOf(answer, begin, answerEnd, answerMiddle.size());
        for (std::size_t k = 0; k < extra->size(); ++k)
            out.extra((*extra)[k], k > 0, k + 1 < extra->size());
        for (const Unit& u : *missing)
            out.missing(u);
    } else {
        const auto ru = unitsOf(reply, begin, replyEnd, MaxMiddleUnits);
        const auto au = unitsOf(answer, begin, answerEnd, MaxMiddleUnits);
        std::optional<std::vector<Edit>> edits;
        std::vector<int> rk;
        std::vector<int> ak;
        if (ru && au) {
            // Units are compared by what the user sees, each form numbered once.
            QHash<QString, int> ids;
            const auto idOf = [&](QStringView t, const Unit& u) {
                const QString seen = seenForm(t.sliced(u.start, u.end - u.start));
                const auto found = ids.constFind(seen);
                if (found != ids.constEnd())
                    return *found;
                const int id = static_cast<int>(ids.size());
                ids.insert(seen, id);
                return id;
            };
            for (const Unit& u : *ru)
                rk.push_back(idOf(reply, u));
            for (const Unit& u : *au)
                ak.push_back(idOf(answer, u));
            edits = shortestEdits(rk, ak, MaxEdits);
        }
        if (!edits) {
            out.changedWhole(
                replyMiddle, answerMiddle,
                std::max(countUnits(reply, begin, replyEnd), countUnits(answer, begin, answerEnd)));
        } else {
            std::size_t i = 0;
            std::size_t j = 0;
            std::size_t k = 0;
            while (k < edits->size()) {
                if ((*edits)[k] == Edit::Same) {
                    const Unit& r = (*ru)[i];
                    const Unit& a = (*au)[j];
                    const QStringView typed = QStringView(reply).sliced(r.start, r.end - r.start);
                    const QStringView wanted = QStringView(answer).sliced(a.start, a.end - a.start);
                    // Alike to the eye, but not to the exact verdict.
                    if (typed == wanted)
                        out.same(typed);
                    else
                        out.changed(r, a);
                    ++i;
                    ++j;
                    ++k;
                    continue;
                }
                const std::size_t r0 = i;
                const std::size_t a0 = j;
                for (; k < edits->size() && (*edits)[k] != Edit::Same; ++k)
                    ((*edits)[k] == Edit::Extra ? i : j) += 1;
                placeRun(out, reply, answer, *ru, *au, r0, i, a0, j);
            }
        }
    }

    out.same(QStringView(reply).sliced(replyEnd));
    return out.finish();
}

QStringList Comparison::slipNames() const {
    QStringList names;
    for (const NamedSlip& slip : named)
        names.append(slip.text);
    return names;
}

QString Comparison::slipsText() const {
    return slipNames().join(QStringLiteral("; "));
}

namespace {

// A differing stretch's text with its blanks made visible.
QString visibleBlanks(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\n')
            out.append(u'\u00B6');
        else if (c.isSpace())
            out.append(u'\u2423');
        else
            out.append(c);
    }
    return out;
}

QString htmlText(const QString& text) {
    return text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
}

// Escaped, blanks made visible, and a line break also breaking the line when
// the answer breaks it there.
QString htmlDiffering(const QString& text, bool breaks) {
    QString out = visibleBlanks(text).toHtmlEscaped();
    if (breaks)
        out.replace(u'\u00B6', QStringLiteral("\u00B6<br>"));
    return out;
}

} // namespace

QString Comparison::plainText() const {
    QString typed;
    QString wanted;
    for (const Stretch& s : stretches) {
        switch (s.kind) {
        case Stretch::Kind::Same:
            typed += s.reply;
            wanted += s.answer;
            break;
        case Stretch::Kind::Extra:
            typed += u'[' + visibleBlanks(s.reply) + u']';
            break;
        case Stretch::Kind::Missing:
            wanted += u'[' + visibleBlanks(s.answer) + u']';
            break;
        case Stretch::Kind::Changed:
            typed += u'[' + visibleBlanks(s.reply) + u']';
            wanted += u'[' + visibleBlanks(s.answer) + u']';
            break;
        }
    }
    if (!hasDifference())
        return translated(QT_TRANSLATE_NOOP("AnswerCheck", "No difference: %1")).arg(wanted);
    const bool nothing = std::all_of(stretches.cbegin(), stretches.cend(), [](const Stretch& s) {
        return s.kind == Stretch::Kind::Missing;
    });
    const QString yours =
        nothing ? translated(QT_TRANSLATE_NOOP("AnswerCheck", "Your answer: (nothing)"))
                : translated(QT_TRANSLATE_NOOP("AnswerCheck", "Your answer: %1")).arg(typed);
    return yours + u'\n' +
           translated(QT_TRANSLATE_NOOP("AnswerCheck", "The right answer: %1")).arg(wanted) +
           u'\n' + translated(QT_TRANSLATE_NOOP("AnswerCheck", "Slips: %1")).arg(slipsText());
}

QString Comparison::html() const {
    QString html = QStringLiteral("<p style=\"white-space:pre-wrap\">") + markedHtml() +
                   QStringLiteral("</p>");
    if (!named.isEmpty())
        html += QStringLiteral("<p>") + slipsText().toHtmlEscaped() + QStringLiteral("</p>");
    return html;
}

QString Comparison::lineHtml() const {
    QString line = markedHtml();
    line.replace(QStringLiteral("\u00B6<br>"), QStringLiteral("\u00B6"));
    line.replace(QStringLiteral("<br>"), QStringLiteral(" \u00B6 "));
    QString html = QStringLiteral("<span style=\"white-space:pre\">") + line;
    if (!named.isEmpty())
        html += QStringLiteral(" \u2014 ") + slipsText().toHtmlEscaped();
    return html + QStringLiteral("</span>");
}

QString Comparison::markedHtml() const {
    QString line;
    for (const Stretch& s : stretches) {
        switch (s.kind) {
        case Stretch::Kind::Same:
            line += htmlText(s.answer);
            break;
        case Stretch::Kind::Extra:
            line += QStringLiteral("<span style=\"color:#c62828; text-decoration:line-through\">") +
                    htmlDiffering(s.reply, false) + QStringLiteral("</span>");
            break;
        case Stretch::Kind::Missing:
            line += QStringLiteral("<span style=\"color:#2e7d32\">[<u>") +
                    htmlDiffering(s.answer, true) + QStringLiteral("</u>]</span>");
            break;
        case Stretch::Kind::Changed:
            line += QStringLiteral("<span style=\"color:#e65100; font-weight:bold; "
                                   "text-decoration:underline\">") +
                    htmlDiffering(s.answer, true) + QStringLiteral("</span>");
            break;
        }
    }
    return line;
}

// ---------------------------------------------------------------------------
// The verdict

namespace {

// A text as the forgiving checkings read it; see matchReply().
QString forgivenForm(QStringView text, Checking checking) {
    QString form = text.toString().normalized(QString::NormalizationForm_C).toCaseFolded();
    form.removeIf([](QChar c) { return isPunctuationChar(c) || c == u'\u00BF' || c == u'\u00A1'; });
    // Line breaks are blanks too (QChar::isSpace), so a line break reads as a space.
    form = form.simplified();
    if (checking == Checking::ForgiveAccents) {
        for (QChar& c : form) {
            switch (c.unicode()) {
            case u'\u00E1':
                c = u'a';
                break;
            case u'\u00E9':
                c = u'e';
                break;
            case u'\u00ED':
                c = u'i';
                break;
            case u'\u00F3':
                c = u'o';
                break;
            case u'\u00FA':
            case u'\u00FC':
                c = u'u';
                break;
            case u'\u00F1':
                c = u'n';
                break;
            default:
                break;
            }
        }
    }
    return form;
}

// Split on ";" before anything is removed, then each part forgiven; the
// empty ones left out. Sorted, to compare regardless of order.
QStringList forgivenParts(const QString& text, Checking checking) {
    QStringList parts;
    for (QStringView part : QStringView(text).split(u';')) {
        QString form = forgivenForm(part, checking);
        if (!form.isEmpty())
            parts.append(std::move(form));
    }
    parts.sort();
    return parts;
}

} // namespace

QStringList alternativesOf(const QString& answer) {
    QStringList alternatives;
    for (QStringView part : QStringView(answer).split(u';')) {
        const QStringView trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            alternatives.append(trimmed.toString());
    }
    if (alternatives.size() < 2)
        return {answer};
    return alternatives;
}

namespace {

// What a reply to an answer may be compared with: the answer as written, then
// (up to MaxAlternatives) each alternative, then, for a reply of as many
// parts, the alternatives in the reply's order joined with "; ".
QStringList candidatesFor(const QString& reply, const QString& answer) {
    QStringList candidates{answer};
    const QStringList alternatives = alternativesOf(answer);
    if (alternatives.size() < 2 || alternatives.size() > MaxAlternatives)
        return candidates;
    candidates += alternatives;
    QStringList parts;
    for (QStringView part : QStringView(reply).split(u';')) {
        if (!part.trimmed().isEmpty())
            parts.append(part.trimmed().toString());
    }
    if (parts.size() != alternatives.size())
        return candidates;
    // Each part of the reply takes the alternative left that is nearest to it.
    QStringList left = alternatives;
    QStringList ordered;
    for (const QString& part : parts) {
        qsizetype best = 0;
        int fewest = compareReply(part, left.constFirst()).differingUnits;
        for (qsizetype i = 1; i < left.size() && fewest > 0; ++i) {
            const int differing = compareReply(part, left[i]).differingUnits;
            if (differing < fewest) {
                fewest = differing;
                best = i;
            }
        }
        ordered.append(left.takeAt(best));
    }
    candidates.append(ordered.join(QStringLiteral("; ")));
    return candidates;
}

} // namespace

Match matchReply(const QString& reply, const QString& answer, Checking checking) {
    if (sameText(reply, answer))
        return Match::Exact;
    if (checking == Checking::Exact)
        return Match::Wrong;
    const QStringList candidates = candidatesFor(reply, answer);
    for (qsizetype i = 1; i < candidates.size(); ++i) {
        if (sameText(reply, candidates[i]))
            return Match::Exact;
    }
    const QStringList wanted = forgivenParts(answer, checking);
    const QStringList typed = forgivenParts(reply, checking);
    if (typed == wanted || (typed.size() == 1 && wanted.contains(typed.constFirst())))
        return Match::Forgiven;
    return Match::Wrong;
}

bool isRightReply(const QString& reply, const QString& answer, Checking checking) {
    return matchReply(reply, answer, checking) != Match::Wrong;
}

QString closestAnswer(const QString& reply, const QString& answer) {
    const QStringList candidates = candidatesFor(reply, answer);
    qsizetype best = 0;
    int fewest = compareReply(reply, candidates.constFirst()).differingUnits;
    for (qsizetype i = 1; i < candidates.size() && fewest > 0; ++i) {
        const int differing = compareReply(reply, candidates[i]).differingUnits;
        if (differing < fewest) {
            fewest = differing;
            best = i;
        }
    }
    return candidates[best];
}

// ---------------------------------------------------------------------------
// The hint

namespace {

// How far the typed text (line breaks "\n") follows the wanted one, unit for
// unit: the length in characters and in units.
std::pair<qsizetype, int> rightBeginning(QStringView typed, QStringView wanted) {
    qsizetype q = 0;
    int units = 0;
    while (q < typed.size() && q < wanted.size()) {
        const qsizetype typedEnd = unitEnd(typed, q);
        const qsizetype wantedEnd = unitEnd(wanted, q);
        if (typed.sliced(q, typedEnd - q) != wanted.sliced(q, wantedEnd - q))
            break;
        q = wantedEnd;
        ++units;
    }
    return {q, units};
}

} // namespace

Hint hintFor(const QString& reply, const QString& answer) {
    const QString wanted = withNewlines(answer);
    const int answerUnits = countUnits(wanted, 0, wanted.size());
    if (sameText(reply, answer))
        return {reply, static_cast<int>(withNewlines(reply).size()), answerUnits, answerUnits};

    const QString typed = withNewlines(withSpanishAccents(reply));
    auto [length, units] = rightBeginning(typed, wanted);
    if (length < wanted.size()) {
        length = unitEnd(wanted, length);
        ++units;
    }
    const QString text = wanted.first(length);
    return {fromBoxText(text), static_cast<int>(text.size()), units, answerUnits};
}

Hint hintFor(const QString& reply, const QString& answer, Checking checking) {
    if (checking == Checking::Exact)
        return hintFor(reply, answer);
    QStringList candidates{answer};
    const QStringList alternatives = alternativesOf(answer);
    if (alternatives.size() > 1)
        candidates += alternatives;
    const QString typed = withNewlines(withSpanishAccents(reply));
    qsizetype best = 0;
    int furthest = -1;
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        if (sameText(reply, candidates[i]))
            return hintFor(reply, candidates[i]);
        const int units = rightBeginning(typed, withNewlines(candidates[i])).second;
        if (units > furthest) {
            furthest = units;
            best = i;
        }
    }
    return hintFor(reply, candidates[best]);
}

} // namespace vocarium
