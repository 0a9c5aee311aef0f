// Edit mode: the record on screen, the big button's store-and-advance step,
// navigation, Add and Delete, and the focus-loss steps of the two boxes.

#include "ui/main/MainWindow.h"

#include "core/SpanishAccents.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>

namespace vocarium {

namespace {

QString editedMark() {
    return QCoreApplication::translate("vocarium::MainWindow", " (edited)");
}

} // namespace

void MainWindow::markDataChanged() {
    doc.setModified(true);
    titlePanel->setText(doc.title() + editedMark());
}

void MainWindow::storeBoxes() {
    doc.storeCurrent(face->typedPair());
}

void MainWindow::showEditMode() {
    cancelReview();
    enterEditMode();
}

void MainWindow::enterEditMode() {
    if (currentMode == Mode::Edit)
        return;
    face->fillBoxes(doc.currentPair());
    setWindowTitle(tr("Edit Mode..."));
    setMode(Mode::Edit);
    setEditMenuEnabled(true);
    showEditButtons();
    face->showEditLook();
    face->showRecordNumber(doc.current() + 1);
}

void MainWindow::nextStep() {
    // Presses that arrive while the ramp plays are not answers, nor those
    // while a review waits for its questions.
    if (face->rampPlaying() || reviewWaiting)
        return;
    if (currentMode == Mode::Edit)
        editStep();
    else
        answerStep();
}

void MainWindow::editStep() {
    takePendingEdits();
    if (doc.storeAndAdvance(face->typedPair()) == QuizDocument::Advance::Full)
        outside.boxes.show(QuizDocument::QuizFullMessage);
    showRecord();
    face->focusBox(QuizFace::Box::Question);
}

void MainWindow::refresh() {
    showRecord();
}

void MainWindow::showRecord() {
    face->showRecord(doc.currentPair(),
                     currentMode == Mode::ReverseQuiz ? QuizDirection::Reverse
                                                      : QuizDirection::Forward,
                     doc.current() + 1);
}

void MainWindow::goToFirst() {
    takePendingEdits();
    storeBoxes();
    doc.moveToFirst();
    showRecord();
}

void MainWindow::goToPrevious() {
    takePendingEdits();
    storeBoxes();
    if (doc.moveToPrevious())
        showRecord();
}

void MainWindow::goToNext() {
    takePendingEdits();
    nextStep();
}

void MainWindow::goToLast() {
    takePendingEdits();
    storeBoxes();
    doc.moveToLast();
    showRecord();
}

void MainWindow::addQuestion() {
    // What was typed into the record on screen is kept, as First and Last keep it.
    takePendingEdits();
    storeBoxes();
    doc.moveToLast();
    showRecord();
    if (!face->typed(QuizFace::Box::Answer).isEmpty() &&
        !face->typed(QuizFace::Box::Question).isEmpty())
        nextStep();
}

void MainWindow::deleteQuestion() {
    const MessageRequest ask =
        questionBox(tr("Are you sure you want to delete this question?"), MsgButtons::YesNo,
                    tr("Delete question"), MsgResult::Yes);
    if (outside.boxes.show(ask) != MsgResult::Yes)
        return;
    doc.removeCurrent();
    markDataChanged();
    showRecord();
}

void MainWindow::lostFocusStep(QuizFace::Box box, const QString& stored) {
    if (settings.spanish()) {
        // Assigned even when nothing changes, as typing would be: the caret
        // and the selection start afresh.
        face->retype(box, withSpanishAccents(face->typed(box)));
    }
    if (currentMode == Mode::Edit && !face->holds(box, stored))
        markDataChanged();
}

void MainWindow::takeQuestionEdit() {
    lostFocusStep(QuizFace::Box::Question, doc.currentPair().question);
}

void MainWindow::takeAnswerEdit() {
    lostFocusStep(QuizFace::Box::Answer, doc.currentPair().answer);
}

void MainWindow::takePendingEdits() {
    takeQuestionEdit();
    takeAnswerEdit();
}

void MainWindow::showChangeMark() {
    if (doc.isModified())
        titlePanel->setText(doc.title() + editedMark());
}

} // namespace vocarium
