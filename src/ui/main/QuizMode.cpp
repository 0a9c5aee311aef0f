// Quizzes and reverse quizzes: the start, the judging of each reply, the score,
// the colour ramp and the redo passes over missed questions.

#include "frmMain.h"

#include "PictureButton.h"
#include "QuizTextBox.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>

#include <chrono>

namespace vocarium {

namespace {

using namespace std::chrono_literals;

// 86 steps of the ramp, about half a second in all.
constexpr auto RampStepPause = 6ms;

// While the ramp plays, the window repaints but takes no input: a click or key
// then would otherwise answer the next question before it is on screen.
class InputHold : public QObject {
public:
    InputHold() { qApp->installEventFilter(this); }
    ~InputHold() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::Close:
            return true;
        default:
            return false;
        }
    }
};

} // namespace

void frmMain::mnuViewQuiz_Click() {
    startQuiz(false);
}

void frmMain::mnuViewReverseQuiz_Click() {
    startQuiz(true);
}

void frmMain::switchToQuizMode(bool reverse) {
    if (EditMode) {
        Text1_LostFocus();
        Text2_LostFocus();
        storeBoxes();
    }
    EditMode = false;
    ReverseMode = reverse;
    // The questions still to come take the new direction.
    quiz.setDirection(reverse ? QuizDirection::Reverse : QuizDirection::Forward);
    Text1->setReadOnly(true);
    mnuViewEdit->setChecked(false);
    (reverse ? mnuViewQuiz : mnuViewReverseQuiz)->setChecked(false);
    (reverse ? mnuViewReverseQuiz : mnuViewQuiz)->setChecked(true);
    setEditMenuEnabled(false);
    setQuizButtonsHidden();
    for (QLabel* info : Info)
        info->setVisible(true);
}

void frmMain::startQuiz(bool reverse) {
    QAction* item = reverse ? mnuViewReverseQuiz : mnuViewQuiz;
    if (!item->isChecked())
        switchToQuizMode(reverse);

    const MessageRequest ask{
        reverse ? QStringLiteral("Start New Reverse Quiz?") : QStringLiteral("Start New Quiz?"),
        MsgButtons::OKCancel, MsgIcon::None,
        reverse ? QStringLiteral("New Reverse Quiz") : QStringLiteral("New Quiz"), std::nullopt};
    if (outside.boxes.show(ask) == MsgResult::OK) {
        switch (quiz.start(reverse ? QuizDirection::Reverse : QuizDirection::Forward)) {
        case QuizSession::Start::Started:
            setWindowTitle((reverse ? QStringLiteral("Reverse Quiz Time! [")
                                    : QStringLiteral("Quiz Time! [")) +
                           doc.title() + QStringLiteral("]"));
            showPosition();
            showPrompt();
            break;
        case QuizSession::Start::TooFewQuestions:
            outside.boxes.show(QuizSession::TooFewQuestionsMessage);
            break;
        case QuizSession::Start::NothingToAsk:
            break;
        }
    }
    Text2->setFocus(Qt::OtherFocusReason);
}

void frmMain::showScore(const QString& text) {
    // The label keeps its place and size: the text wraps, and where two lines
    // do not fit its height, a smaller letter makes them fit.
    QLabel* label = Info[3];
    label->setText(text);
    const QRect room = label->contentsRect();
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    QFont font = label->parentWidget()->font();
    for (qreal size = font.pointSizeF(); size > 5.0; size -= 0.5) {
        font.setPointSizeF(size);
        const QRect needed = QFontMetrics(font).boundingRect(room, flags, text);
        if (needed.width() <= room.width() && needed.height() <= room.height())
            break;
    }
    label->setFont(font);
}

void frmMain::showPosition() {
    showInfo(0, quiz.position() + 1);
    showInfo(1, quiz.passSize());
    showInfo(2, doc.current() + 1);
}

void frmMain::showPrompt() {
    Text1->setText(quiz.prompt());
    Text2->setText(QString());
}

void frmMain::answerStep() {
    const AnswerOutcome outcome = quiz.answer(Text2->text());
    // With no pass under way there is no question to answer.
    if (outcome.next == AnswerOutcome::Next::NoQuestion) {
        Text2->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!outcome.right)
        outside.boxes.show(QStringLiteral("The Correct Answer is:\r\n") + outcome.expected,
                           MsgButtons::OK, MsgIcon::Information, QStringLiteral("Incorrect"));
    else if (settings.colorRamp())
        playColorRamp();

    if (outcome.next != AnswerOutcome::Next::NextQuestion) {
        endOfPass(outcome);
        return;
    }
    showPosition();
    showScore(*outcome.score);
    showPrompt();
    Text2->setFocus(Qt::OtherFocusReason);
}

void frmMain::playColorRamp() {
    InputHold hold;
    rampRunning = true;
    Command1->setText(settings.spanish() ? QStringLiteral("Correcto!")
                                         : QStringLiteral("Correct!"));

    // The picture waits in memory: the system clipboard belongs to the user.
    const QPixmap own = Command1->picture();
    Command1->setPicture(QPixmap());

    for (int c = 0; c <= 255; c += 3) {
        Command1->setBackColor(QColor(255 - c, 255 - c, c));
        outside.pacing.letEventsRun();
        outside.pacing.pause(RampStepPause);
    }

    Command1->setPicture(own);
    Command1->setText(QStringLiteral("Next Question"));
    rampRunning = false;
}

void frmMain::endOfPass(const AnswerOutcome& outcome) {
    if (outcome.next == AnswerOutcome::Next::QuizOver) {
        outside.boxes.show(QStringLiteral("Congratulations..  End Quiz"));
        mnuViewEdit_Click();
        Text2->setFocus(Qt::OtherFocusReason);
        return;
    }

    outside.boxes.show(QStringLiteral("Reviewing Missed Questions"));
    showScore(*outcome.score);
    setWindowTitle(QStringLiteral("Redo Missed Questions!"));
    showPosition();
    showPrompt();
    Text2->setFocus(Qt::OtherFocusReason);
}

} // namespace vocarium
