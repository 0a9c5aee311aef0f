#include "core/QuizSession.h"

#include <QLocale>
#include <QRandomGenerator>

namespace vocarium {

namespace {

// The share of right answers among those given, in percent: up to 15
// significant digits, no exponent, no trailing zeros, the user's decimal sign.
QString percentText(int right, int answered) {
    const double score = static_cast<double>(right) / static_cast<double>(answered) * 100.0;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // A score lies between 0 and 100, so the general form never needs an exponent.
    return locale.toString(score, 'g', 15);
}

} // namespace

QuizSession::QuizSession(QuizDocument& document, PassSource& source, QObject* parent)
    : QObject(parent), document(document), passSource(&source) {
    connect(&document, &QuizDocument::bankReplaced, this, &QuizSession::discardPass);
}

QuizSession::Start QuizSession::start(QuizDirection direction) {
    if (document.count() < 2)
        return Start::TooFewQuestions;
    // After the size test: one filled record and the blank one make a pass of one.
    document.dropTrailingBlank();

    QList<QuizQuestion> first = passSource->firstPass(document, direction);
    if (first.isEmpty())
        return Start::NothingToAsk;
    endSitting();
    hinted.reset();
    order = std::move(first);
    missed.clear();
    at = 0;
    redo = false;
    sittingNumber = newSittingNumber();
    document.setCurrent(order.constFirst().record);
    return Start::Started;
}

AnswerOutcome QuizSession::answer(const QString& reply) {
    AnswerOutcome outcome;
    if (!hasPass())
        return outcome;

    const QuizQuestion question = asked();
    outcome.expected = expectedReply();
    const Match match = matchReply(reply, outcome.expected, rule);
    const bool helped = hintedHere();
    outcome.hinted = helped ? hinted->given : 0;
    outcome.missedByHints = helped && hinted->halfOrMore;
    outcome.right = match != Match::Wrong && !outcome.missedByHints;
    outcome.forgiven = outcome.right && match == Match::Forgiven;
    hinted.reset();
    if (!outcome.right || outcome.forgiven) {
        const QString against =
            rule == Checking::Exact ? outcome.expected : closestAnswer(reply, outcome.expected);
        outcome.comparison = compareReply(reply, against);
    }
    if (sittingNumber != 0) {
        const Grade grade = !outcome.right                                 ? Grade::Again
                            : match == Match::Exact && outcome.hinted == 0 ? Grade::Good
                                                                           : Grade::Hard;
        outcome.judged =
            JudgedAnswer{.question = question,
                         .pair = document.pair(question.record),
                         .verdict = outcome.right ? Verdict::Right : Verdict::Wrong,
                         .redoPass = redo,
                         .sitting = sittingNumber,
                         .grade = grade,
                         .slips = outcome.comparison ? outcome.comparison->slips : Slips(),
                         .reply = reply};
        Q_EMIT judged(*outcome.judged);
    }
    if (!outcome.right && missed.size() < QuizDocument::MaxPairs)
        missed.append(question);
    const int wrong = static_cast<int>(missed.size());

    if (at + 1 < passSize()) {
        ++at;
        document.setCurrent(order[at].record);
        outcome.next = AnswerOutcome::Next::NextQuestion;
        outcome.score = scoreText(wrong, at - wrong, at);
        return outcome;
    }

    if (missed.isEmpty()) {
        // The pass stays as it ended; only a new start or a new bank replaces
        // it. A press on it now belongs to no sitting.
        endSitting();
        document.setCurrent(0);
        outcome.next = AnswerOutcome::Next::QuizOver;
        return outcome;
    }

    // The finished pass's result; a pass of one question shows no score.
    const int answered = at + 1;
    outcome.score = answered > 1
                        ? scoreText(wrong, answered - wrong, answered)
                        : QCoreApplication::translate("QuizSession", "%n wrong: ", nullptr, wrong);
    order = std::move(missed);
    missed.clear();
    at = 0;
    redo = true;
    document.setCurrent(order.constFirst().record);
    outcome.next = AnswerOutcome::Next::RedoPass;
    return outcome;
}

std::optional<Hint> QuizSession::hint(const QString& reply) {
    if (!hasPass())
        return std::nullopt;
    const QString expected = expectedReply();
    const Hint given = hintFor(reply, expected, rule);
    if (!hintedHere())
        hinted = Hinted{
            .question = asked(), .at = at, .expected = expected, .given = 0, .halfOrMore = false};
    hinted->given = std::max(hinted->given, given.given);
    // At least half: 2 units of 3 are, 1 is not. A hint on a reply already
    // whole gives it all, since it tells the reply is right.
    if (given.answerUnits > 0 && 2 * given.given >= given.answerUnits)
        hinted->halfOrMore = true;
    return given;
}

int QuizSession::hintedUnits() const {
    return hintedHere() ? hinted->given : 0;
}

bool QuizSession::hintedHere() const {
    return hinted && hasPass() && hinted->question == asked() && hinted->at == at &&
           hinted->expected == expectedReply();
}

void QuizSession::setDirection(QuizDirection direction) {
    // The answer wanted turns round: hints given for the other side count no more.
    hinted.reset();
    for (qsizetype i = at; i < order.size(); ++i)
        order[i].direction = direction;
    for (QuizQuestion& miss : missed)
        miss.direction = direction;
}

void QuizSession::discardPass() {
    endSitting();
    hinted.reset();
    order.clear();
    missed.clear();
    at = 0;
    redo = false;
    Q_EMIT passDiscarded();
}

void QuizSession::endSitting() {
    if (sittingNumber == 0)
        return;
    const qint64 ended = sittingNumber;
    sittingNumber = 0;
    Q_EMIT sittingEnded(ended);
}

qint64 QuizSession::newSittingNumber() {
    qint64 sitting = 0;
    while (sitting == 0)
        sitting = static_cast<qint64>(QRandomGenerator::system()->generate64() >> 1);
    return sitting;
}

QuizQuestion QuizSession::asked() const {
    return {document.current(), hasPass() ? order[at].direction : QuizDirection::Forward};
}

QString QuizSession::prompt() const {
    const QuizQuestion question = asked();
    const QuizPair pair = document.pair(question.record);
    return question.direction == QuizDirection::Reverse ? pair.answer : pair.question;
}

QString QuizSession::expectedReply() const {
    const QuizQuestion question = asked();
    const QuizPair pair = document.pair(question.record);
    return question.direction == QuizDirection::Reverse ? pair.question : pair.answer;
}

bool QuizSession::isRightReply(const QString& reply, const QString& expected) {
    return sameText(reply, expected);
}

QString QuizSession::scoreText(int wrong, int right, int answered) {
    //: %n is the count of questions missed, %1 the percentage answered right.
    return QCoreApplication::translate("QuizSession", "%n wrong: %1%", nullptr, wrong)
        .arg(percentText(right, answered));
}

} // namespace vocarium
