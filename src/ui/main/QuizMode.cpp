// Quizzes and reverse quizzes: the start, the judging of each reply, the score,
// the colour ramp and the redo passes over missed questions.

#include "ui/main/MainWindow.h"

#include "ui/main/PictureButton.h"
#include "ui/main/QuizTextBox.h"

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

void MainWindow::startQuiz() {
    startQuizMode(false);
}

void MainWindow::startReverseQuiz() {
    startQuizMode(true);
}

void MainWindow::switchToQuizMode(Mode mode) {
    if (currentMode == Mode::Edit) {
        takeQuestionEdit();
        takeAnswerEdit();
        storeBoxes();
    }
    setMode(mode);
    // The questions still to come take the new direction; a review keeps each
    // question's own.
    if (mode != Mode::Review)
        quiz.setDirection(mode == Mode::ReverseQuiz ? QuizDirection::Reverse
                                                    : QuizDirection::Forward);
    questionEdit->setReadOnly(true);
    setEditMenuEnabled(false);
    setQuizButtonsHidden();
    for (QLabel* info : infoLabels())
        info->setVisible(true);
}

void MainWindow::startQuizMode(bool reverse) {
    cancelReview();
    // Chosen again in the mode it is in, it only offers a new pass.
    const Mode mode = reverse ? Mode::ReverseQuiz : Mode::Quiz;
    const MessageRequest ask{reverse ? tr("Start New Reverse Quiz?") : tr("Start New Quiz?"),
                             MsgButtons::OKCancel, MsgIcon::None,
                             reverse ? tr("New Reverse Quiz") : tr("New Quiz"), std::nullopt};
    // A review keeps each question's own direction: it ends only for a new
    // quiz, and a cancel leaves it as it was.
    if (currentMode == Mode::Review) {
        if (outside.boxes.show(ask) != MsgResult::OK) {
            setMode(Mode::Review);
            answerEdit->setFocus(Qt::OtherFocusReason);
            return;
        }
        switchToQuizMode(mode);
        showStart(quiz.start(reverse ? QuizDirection::Reverse : QuizDirection::Forward),
                  reverse ? tr("Reverse Quiz Time! [%1]") : tr("Quiz Time! [%1]"));
        answerEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (currentMode != mode)
        switchToQuizMode(mode);

    if (outside.boxes.show(ask) == MsgResult::OK)
        showStart(quiz.start(reverse ? QuizDirection::Reverse : QuizDirection::Forward),
                  reverse ? tr("Reverse Quiz Time! [%1]") : tr("Quiz Time! [%1]"));
    answerEdit->setFocus(Qt::OtherFocusReason);
}

void MainWindow::showStart(QuizSession::Start started, const QString& caption) {
    switch (started) {
    case QuizSession::Start::Started:
        setWindowTitle(caption.arg(doc.title()));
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

void MainWindow::showScore(const QString& text) {
    // The label keeps its place and size: the text wraps, and where two lines
    // do not fit its height, a smaller letter makes them fit.
    QLabel* label = scoreLabel;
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

void MainWindow::showPosition() {
    showInfo(positionLabel, quiz.position() + 1);
    showInfo(passSizeLabel, quiz.passSize());
    showInfo(recordLabel, doc.current() + 1);
}

void MainWindow::showPrompt() {
    questionEdit->setText(quiz.prompt());
    answerEdit->setText(QString());
}

void MainWindow::answerStep() {
    // The history records the answer as the session judges it.
    const AnswerOutcome outcome = quiz.answer(answerEdit->text());
    // With no pass under way there is no question to answer.
    if (outcome.next == AnswerOutcome::Next::NoQuestion) {
        answerEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!outcome.right)
        outside.boxes.show(tr("The Correct Answer is:") + QStringLiteral("\r\n") + outcome.expected,
                           MsgButtons::OK, MsgIcon::Information, tr("Incorrect"));
    else if (settings.colorRamp())
        playColorRamp();

    if (outcome.next != AnswerOutcome::Next::NextQuestion) {
        endOfPass(outcome);
        return;
    }
    showPosition();
    showScore(*outcome.score);
    showPrompt();
    answerEdit->setFocus(Qt::OtherFocusReason);
}

void MainWindow::playColorRamp() {
    InputHold hold;
    rampRunning = true;
    nextButton->setText(settings.spanish() ? QStringLiteral("Correcto!")
                                           : QStringLiteral("Correct!"));

    // The picture waits in memory: the system clipboard belongs to the user.
    const QPixmap own = nextButton->picture();
    nextButton->setPicture(QPixmap());

    for (int c = 0; c <= 255; c += 3) {
        nextButton->setBackColor(QColor(255 - c, 255 - c, c));
        outside.pacing.letEventsRun();
        outside.pacing.pause(RampStepPause);
    }

    nextButton->setPicture(own);
    nextButton->setText(tr("Next Question"));
    rampRunning = false;
    if (!quietSteps.isEmpty())
        QMetaObject::invokeMethod(this, &MainWindow::runQuietSteps, Qt::QueuedConnection);
}

void MainWindow::endOfPass(const AnswerOutcome& outcome) {
    if (outcome.next == AnswerOutcome::Next::QuizOver) {
        // A review that has ended leaves nothing to answer.
        if (currentMode == Mode::Review)
            quiz.discardPass();
        outside.boxes.show(tr("Congratulations..  End Quiz"));
        enterEditMode();
        answerEdit->setFocus(Qt::OtherFocusReason);
        return;
    }

    outside.boxes.show(tr("Reviewing Missed Questions"));
    showScore(*outcome.score);
    setWindowTitle(tr("Redo Missed Questions!"));
    showPosition();
    showPrompt();
    answerEdit->setFocus(Qt::OtherFocusReason);
}

} // namespace vocarium
