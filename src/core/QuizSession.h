#pragma once

#include "core/AnswerCheck.h"
#include "core/MemoryModel.h"
#include "core/QuizDocument.h"
#include "core/Slips.h"
#include "core/TranslatedText.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace vocarium {

// Which side of a pair a question shows: a quiz shows the question and wants
// the answer, a reverse quiz the other way round.
enum class QuizDirection { Forward, Reverse };

// One question of a pass: a record of the bank, asked in its own direction.
struct QuizQuestion {
    int record = 0;
    QuizDirection direction = QuizDirection::Forward;
    bool operator==(const QuizQuestion&) const = default;
};

// Chooses the questions of a new quiz's first pass. The redo passes that
// follow are the session's: they ask the misses again.
class PassSource {
public:
    virtual ~PassSource() = default;
    // The questions in the order they are asked. The bank holds at least one
    // record here, and no trailing blank record.
    virtual QList<QuizQuestion> firstPass(const QuizDocument& document,
                                          QuizDirection direction) = 0;
};

// How a reply was judged.
enum class Verdict { Wrong, Right };

// A reply the session judged within a sitting, as the learning history keeps
// it: the record and the direction it was asked in, the pair's texts as the
// bank held them then, the verdict, and whether it came in a redo pass.
struct JudgedAnswer {
    QuizQuestion question;
    QuizPair pair;
    Verdict verdict = Verdict::Wrong;
    bool redoPass = false;
    // The sitting: from a start of the session to the pass that ends it.
    qint64 sitting = 0;
    // How the memory model hears it: Good for a right reply, Hard for one
    // forgiven or helped by hints, Again for a wrong one.
    Grade grade = Grade::Again;
    // What differed between the reply and the answer; none for an exact reply.
    Slips slips;
    // The reply as typed.
    QString reply;
};

// A first pass chosen beforehand, such as a review's.
class ListedPass final : public PassSource {
public:
    explicit ListedPass(QList<QuizQuestion> questions) : questions(std::move(questions)) {}
    QList<QuizQuestion> firstPass(const QuizDocument&, QuizDirection) override { return questions; }

private:
    QList<QuizQuestion> questions;
};

// What became of a reply, and what the window shows next.
struct AnswerOutcome {
    enum class Next {
        NoQuestion,   // no pass under way: nothing was judged
        NextQuestion, // the next question of the pass is on screen
        RedoPass,     // the pass had misses: they are asked again from the first
        QuizOver,     // a pass without a miss: the first record is on screen
    };
    Next next = Next::NoQuestion;
    // Counted right in the pass: the reply matched, and hints gave less than
    // half of the answer.
    bool right = false;
    // Right only by the forgiving rules of the session's checking.
    bool forgiven = false;
    // The most units of the answer a hint gave for this question; 0 when
    // none was asked.
    int hinted = 0;
    // Hints gave the last letter or at least half of the answer: a miss
    // whatever was typed.
    bool missedByHints = false;
    // The reply that was wanted, to show beside a wrong one.
    QString expected;
    // What differed, for a reply counted wrong or forgiven: against the
    // expected reply or, under a forgiving checking, against the closest of
    // its alternatives (closestAnswer()). Unset for an exact right reply.
    std::optional<Comparison> comparison;
    // The new text of the score; unset leaves the old one showing.
    std::optional<QString> score;
    // The reply as a sitting's answer; unset for a press that belongs to no
    // sitting (after the quiz was over, before a new start).
    std::optional<JudgedAnswer> judged;
};

// A quiz over a document: the order of the pass under way, the position in
// it, the misses, the redo passes, the verdict on a reply and the score. It
// shows nothing: the window asks it what to show.
//
// The question on screen is the document's record on screen, asked in the
// direction of the pass's question at the current position. Edit mode may move
// that record meanwhile; a leftover pass then goes on from wherever it is.
class QuizSession : public QObject {
    Q_OBJECT

public:
    static constexpr TranslatedText TooFewQuestionsMessage{
        "QuizSession",
        QT_TRANSLATE_NOOP("QuizSession", "you should have at least 2 questions to take a quiz.")};

    enum class Start {
        Started,
        TooFewQuestions, // fewer than two records, the blank one included
        NothingToAsk,    // the source found no question to ask
    };

    // A new bank ends the pass under way.
    QuizSession(QuizDocument& document, PassSource& source, QObject* parent = nullptr);

    // How the first pass of the next quiz is chosen.
    void setPassSource(PassSource& source) { passSource = &source; }

    // A new quiz: drops the trailing blank record, asks the source for the
    // first pass and puts its first question on screen. Refused with nothing
    // changed when the bank has fewer than two records.
    Start start(QuizDirection direction);

    // How replies are checked; Exact until set.
    void setChecking(Checking checking) { rule = checking; }
    Checking checking() const { return rule; }

    // Judges the reply to the question on screen, then moves on. A reply of
    // a sitting under way is also reported by judged().
    //
    // Under the checking chosen: an exact reply is right and graded Good, a
    // forgiven one right and graded Hard, any other wrong and graded Again.
    // Hints asked for this question change that: if they gave the last
    // letter or at least half of the answer's units, the question is a miss
    // (wrong, asked again in the redo pass, graded Again); if fewer, a right
    // reply stays right but is graded Hard.
    AnswerOutcome answer(const QString& reply);

    // The hint for the question on screen (see hintFor()), towards the
    // alternative the reply follows under a forgiving checking. Remembers the
    // most units given for this question, until the question on screen
    // changes. Unset with no pass under way.
    std::optional<Hint> hint(const QString& reply);
    // The most units hints gave for the question on screen; 0 for none.
    int hintedUnits() const;

    // Switching between quiz and reverse quiz: the question on screen, those
    // still to come in this pass and the misses so far all take the new
    // direction. The prompt already on screen stays as it is shown.
    void setDirection(QuizDirection direction);

    // Forgets the pass, its position and its misses.
    void discardPass();

    bool hasPass() const { return !order.isEmpty(); }
    // From 0; meaningless without a pass.
    int position() const { return at; }
    int passSize() const { return static_cast<int>(order.size()); }
    bool isRedoPass() const { return redo; }
    // A sitting runs from a start to the pass without a miss; its number is
    // 0 before the first start and after the end.
    bool sittingUnderWay() const { return sittingNumber != 0; }
    qint64 sitting() const { return sittingNumber; }
    QList<QuizQuestion> pass() const { return order; }
    QList<QuizQuestion> misses() const { return missed; }

    // The record on screen in the direction it is asked.
    QuizQuestion asked() const;
    QString prompt() const;
    QString expectedReply() const;

    // Exact, case and spaces included; a line break counts the same however
    // the file wrote it.
    static bool isRightReply(const QString& reply, const QString& expected);
    // "1 wrong: 66.6666666666667%": the share of right answers among those
    // given, up to 15 significant digits, in the default locale's decimal sign.
    static QString scoreText(int wrong, int right, int answered);

    // A new sitting's number: random, so that two copies of the program, or
    // two computers, never share one. Never 0.
    static qint64 newSittingNumber();

Q_SIGNALS:
    void passDiscarded();
    // Each reply of a sitting, as it is judged.
    void judged(const vocarium::JudgedAnswer& answer);
    // The sitting's last pass ended without a miss, or the sitting was cut
    // short by a new bank or a new start.
    void sittingEnded(qint64 sitting);

private:
    QuizDocument& document;
    PassSource* passSource;
    QList<QuizQuestion> order;
    QList<QuizQuestion> missed;
    int at = 0;
    bool redo = false;
    qint64 sittingNumber = 0;
    Checking rule = Checking::Exact;

    // What hints gave, for the question they were asked for: the record and
    // direction, its place in the pass, and the text then wanted. Any other
    // question on screen has had no hint.
    struct Hinted {
        QuizQuestion question;
        int at = 0;
        QString expected;
        int given = 0;
        bool halfOrMore = false;
    };
    std::optional<Hinted> hinted;
    bool hintedHere() const;

    void endSitting();
};

} // namespace vocarium

Q_DECLARE_METATYPE(vocarium::JudgedAnswer)
