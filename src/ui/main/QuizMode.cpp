// Quizzes and reverse quizzes: the start, the judging of each reply, the score,
// the colour ramp and the redo passes over missed questions.

#include "ui/main/MainWindow.h"

#include "core/Translations.h"

#include <QAction>
#include <QMenu>

namespace vocarium {

void MainWindow::startQuiz() {
    startQuizMode(false);
}

void MainWindow::startReverseQuiz() {
    startQuizMode(true);
}

void MainWindow::switchToQuizMode(Mode mode) {
    if (currentMode == Mode::Edit) {
        takePendingEdits();
        storeBoxes();
    }
    setMode(mode);
    // The questions still to come take the new direction; a review keeps each
    // question's own.
    if (mode != Mode::Review)
        quiz.setDirection(mode == Mode::ReverseQuiz ? QuizDirection::Reverse
                                                    : QuizDirection::Forward);
    setEditMenuEnabled(false);
    hideQuizButtons();
    face->showQuizLook();
}

void MainWindow::startQuizMode(bool reverse) {
    cancelReview();
    // Chosen again in the mode it is in, it only offers a new pass.
    const Mode mode = reverse ? Mode::ReverseQuiz : Mode::Quiz;
    const MessageRequest ask = questionBox(
        reverse ? tr("Start New Reverse Quiz?") : tr("Start New Quiz?"), MsgButtons::OKCancel,
        reverse ? tr("New Reverse Quiz") : tr("New Quiz"), std::nullopt);
    // A review keeps each question's own direction: it ends only for a new
    // quiz, and a cancel leaves it as it was.
    if (currentMode == Mode::Review) {
        if (outside.boxes.show(ask) != MsgResult::OK) {
            setMode(Mode::Review);
            face->focusBox(QuizFace::Box::Answer);
            return;
        }
        switchToQuizMode(mode);
        showStart(quiz.start(reverse ? QuizDirection::Reverse : QuizDirection::Forward),
                  reverse ? tr("Reverse Quiz Time! [%1]") : tr("Quiz Time! [%1]"));
        face->focusBox(QuizFace::Box::Answer);
        return;
    }
    if (currentMode != mode)
        switchToQuizMode(mode);

    if (outside.boxes.show(ask) == MsgResult::OK)
        showStart(quiz.start(reverse ? QuizDirection::Reverse : QuizDirection::Forward),
                  reverse ? tr("Reverse Quiz Time! [%1]") : tr("Quiz Time! [%1]"));
    face->focusBox(QuizFace::Box::Answer);
}

void MainWindow::showStart(QuizSession::Start started, const QString& caption) {
    switch (started) {
    case QuizSession::Start::Started:
        setWindowTitle(caption.arg(doc.title()));
        showPosition();
        showPrompt();
        updateHintAction();
        break;
    case QuizSession::Start::TooFewQuestions:
        outside.boxes.show(QuizSession::TooFewQuestionsMessage);
        break;
    case QuizSession::Start::NothingToAsk:
        break;
    }
}

void MainWindow::showPosition() {
    face->showPosition(quiz.position() + 1, quiz.passSize(), doc.current() + 1);
}

void MainWindow::showPrompt() {
    face->showPrompt(quiz.prompt());
}

void MainWindow::answerStep() {
    face->hideNote();
    quiz.setChecking(settings.checking());
    // The history records the answer as the session judges it.
    const AnswerOutcome outcome = quiz.answer(face->typed(QuizFace::Box::Answer));
    // With no pass under way there is no question to answer.
    if (outcome.next == AnswerOutcome::Next::NoQuestion) {
        face->focusBox(QuizFace::Box::Answer);
        return;
    }
    if (!outcome.right) {
        MessageRequest incorrect =
            messageBox(tr("The Correct Answer is:") + QStringLiteral("\r\n") + outcome.expected,
                       MsgButtons::OK, MsgIcon::Information, tr("Incorrect"));
        if (outcome.comparison) {
            incorrect.comparisonHtml = outcome.comparison->html();
            incorrect.comparisonText = outcome.comparison->plainText();
        }
        outside.boxes.show(incorrect);
    } else if (settings.colorRamp()) {
        playColorRamp();
    }

    if (outcome.next != AnswerOutcome::Next::NextQuestion)
        endOfPass(outcome);
    else
        showNextQuestion(*outcome.score);
    // A forgiven reply goes on as a right one, and its slips stay in sight
    // until the learner does something.
    if (outcome.right && outcome.forgiven && outcome.comparison)
        face->showNote(outcome.comparison->lineHtml(), outcome.comparison->plainText());
    updateHintAction();
}

void MainWindow::showNextQuestion(const QString& score) {
    showPosition();
    face->showScore(score);
    showPrompt();
    face->focusBox(QuizFace::Box::Answer);
}

bool MainWindow::hintAllowed() const {
    return currentMode != Mode::Edit && quiz.hasPass() && face != nullptr && !face->rampPlaying();
}

void MainWindow::updateHintAction() {
    // The menus are built before the face.
    if (hintAction != nullptr)
        hintAction->setEnabled(hintAllowed());
}

void MainWindow::showHint() {
    if (!hintAllowed())
        return;
    quiz.setChecking(settings.checking());
    const std::optional<Hint> hint = quiz.hint(face->typed(QuizFace::Box::Answer));
    if (!hint)
        return;
    face->retype(QuizFace::Box::Answer, hint->text);
    face->setCaret(QuizFace::Box::Answer, hint->cursor);
    face->focusBox(QuizFace::Box::Answer);
}

void MainWindow::playColorRamp() {
    hintAction->setEnabled(false);
    // The English interface has always said it in Spanish while the Spanish
    // option is on; an interface in a language of its own says it in that
    // language, whatever the option.
    const bool ownLanguage = !interfaceLanguage().isEmpty();
    face->playColorRamp(settings.spanish() && !ownLanguage ? QStringLiteral("Correcto!")
                                                           : tr("Correct!"));
    updateHintAction();
}

void MainWindow::endOfPass(const AnswerOutcome& outcome) {
    if (outcome.next == AnswerOutcome::Next::QuizOver) {
        // A review that has ended leaves nothing to answer.
        if (currentMode == Mode::Review)
            quiz.discardPass();
        outside.boxes.show(tr("Congratulations..  End Quiz"));
        enterEditMode();
        face->focusBox(QuizFace::Box::Answer);
        return;
    }

    outside.boxes.show(tr("Reviewing Missed Questions"));
    face->showScore(*outcome.score);
    setWindowTitle(tr("Redo Missed Questions!"));
    showPosition();
    showPrompt();
    face->focusBox(QuizFace::Box::Answer);
}

} // namespace vocarium
