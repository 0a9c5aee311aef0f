#pragma once

#include "core/QuizDocument.h"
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

// What became of a reply, and what the window shows next.
struct AnswerOutcome {
    enum class Next {
        NoQuestion,   // no pass under way: nothing was judged
        NextQuestion, // the next question of the pass is on screen
        RedoPass,     // the pass had misses: they are asked again from the first
        QuizOver,     // a pass without a miss: the first record is on screen
    };
    Next next = Next::NoQuestion;
    bool right = false;
    // The reply that was wanted, to show beside a wrong one.
    QString expected;
    // The new text of the score; unset leaves the old one showing.
    std::optional<QString> score;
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

    // Judges the reply to the question on screen, then moves on.
    AnswerOutcome answer(const QString& reply);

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

Q_SIGNALS:
    void passDiscarded();

private:
    QuizDocument& document;
    PassSource* passSource;
    QList<QuizQuestion> order;
    QList<QuizQuestion> missed;
    int at = 0;
    bool redo = false;
};

} // namespace vocarium
