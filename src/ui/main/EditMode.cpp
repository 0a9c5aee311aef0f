// Edit mode: the record on screen, the big button's store-and-advance step,
// navigation, Add and Delete, and the focus-loss steps of the two boxes.

#include "ui/main/MainWindow.h"

#include "core/SpanishAccents.h"
#include "ui/main/PictureButton.h"
#include "ui/main/QuizTextBox.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>

namespace vocarium {

namespace {

QString EditedMark() {
    return QCoreApplication::translate("vocarium::MainWindow", " (edited)");
}

} // namespace

void MainWindow::markDataChanged() {
    doc.setModified(true);
    setPanelText(1, doc.title() + EditedMark());
}

void MainWindow::storeBoxes() {
    doc.storeCurrent({questionEdit->text(), answerEdit->text()});
}

void MainWindow::showEditMode() {
    cancelReview();
    enterEditMode();
}

void MainWindow::enterEditMode() {
    if (currentMode == Mode::Edit)
        return;
    const QuizPair shown = doc.currentPair();
    questionEdit->setText(shown.question);
    answerEdit->setText(shown.answer);
    setWindowTitle(tr("Edit Mode..."));
    setMode(Mode::Edit);
    questionEdit->setReadOnly(false);
    setEditMenuEnabled(true);
    setEditButtonsVisible(true);
    for (QLabel* info : infoLabels())
        info->setVisible(false);
    recordLabel->setVisible(true);
    showInfo(recordLabel, doc.current() + 1);
}

void MainWindow::nextQuestion() {
    nextStep();
}

void MainWindow::nextStep() {
    // Presses that arrive while the ramp plays are not answers, nor those
    // while a review waits for its questions.
    if (rampRunning || reviewWaiting)
        return;
    if (currentMode == Mode::Edit)
        editStep();
    else
        answerStep();
}

void MainWindow::editStep() {
    takeQuestionEdit();
    takeAnswerEdit();
    if (doc.storeAndAdvance({questionEdit->text(), answerEdit->text()}) ==
        QuizDocument::Advance::Full)
        outside.boxes.show(QuizDocument::QuizFullMessage);
    showRecord();
    questionEdit->setFocus(Qt::OtherFocusReason);
}

void MainWindow::refresh() {
    showRecord();
}

void MainWindow::showRecord() {
    const QuizPair shown = doc.currentPair();
    questionEdit->setText(currentMode == Mode::ReverseQuiz ? shown.answer : shown.question);
    answerEdit->setText(currentMode == Mode::ReverseQuiz ? shown.question : shown.answer);
    showInfo(recordLabel, doc.current() + 1);
}

void MainWindow::goToFirst() {
    takeQuestionEdit();
    takeAnswerEdit();
    storeBoxes();
    doc.moveToFirst();
    showRecord();
}

void MainWindow::goToPrevious() {
    takeQuestionEdit();
    takeAnswerEdit();
    storeBoxes();
    if (doc.moveToPrevious())
        showRecord();
}

void MainWindow::goToNext() {
    takeQuestionEdit();
    takeAnswerEdit();
    nextStep();
}

void MainWindow::goToLast() {
    takeQuestionEdit();
    takeAnswerEdit();
    storeBoxes();
    doc.moveToLast();
    showRecord();
}

void MainWindow::addQuestion() {
    // What was typed into the record on screen is kept, as First and Last keep it.
    takeQuestionEdit();
    takeAnswerEdit();
    storeBoxes();
    doc.moveToLast();
    showRecord();
    if (!answerEdit->text().isEmpty() && !questionEdit->text().isEmpty())
        nextStep();
}

void MainWindow::deleteQuestion() {
    MessageRequest ask{tr("Are you sure you want to delete this question?"), MsgButtons::YesNo,
                       MsgIcon::None, tr("Delete question"), MsgResult::Yes};
    if (outside.boxes.show(ask) != MsgResult::Yes)
        return;
    doc.removeCurrent();
    markDataChanged();
    showRecord();
}

void MainWindow::lostFocusStep(QuizTextBox* box, const QString& stored) {
    if (settings.spanish()) {
        // Assigned even when nothing changes, as typing would be: the caret
        // and the selection start afresh.
        box->setText(SpanishAccents(box->text()));
    }
    if (currentMode == Mode::Edit && !box->holds(stored))
        markDataChanged();
}

void MainWindow::takeQuestionEdit() {
    lostFocusStep(questionEdit, doc.currentPair().question);
}

void MainWindow::takeAnswerEdit() {
    lostFocusStep(answerEdit, doc.currentPair().answer);
}

void MainWindow::showChangeMark() {
    if (doc.isModified())
        setPanelText(1, doc.title() + EditedMark());
}

} // namespace vocarium
