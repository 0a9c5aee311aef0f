// Edit mode: the record on screen, the big button's store-and-advance step,
// navigation, Add and Delete, and the focus-loss steps of the two boxes.

#include "frmMain.h"

#include "PictureButton.h"
#include "QuizTextBox.h"
#include "SpanishAccents.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace vocarium {

namespace {

const QString EditedMark = QStringLiteral(" (edited)");

} // namespace

void frmMain::markDataChanged() {
    doc.setModified(true);
    setPanelText(1, doc.title() + EditedMark);
}

void frmMain::storeBoxes() {
    doc.storeCurrent({Text1->text(), Text2->text()});
}

void frmMain::mnuViewEdit_Click() {
    if (mnuViewEdit->isChecked())
        return;
    const QuizPair shown = doc.currentPair();
    Text1->setText(shown.question);
    Text2->setText(shown.answer);
    setWindowTitle(QStringLiteral("Edit Mode..."));
    EditMode = true;
    ReverseMode = false;
    Text1->setReadOnly(false);
    mnuViewEdit->setChecked(true);
    mnuViewQuiz->setChecked(false);
    mnuViewReverseQuiz->setChecked(false);
    setEditMenuEnabled(true);
    setEditButtonsVisible(true);
    for (QLabel* info : Info)
        info->setVisible(false);
    Info[2]->setVisible(true);
    showInfo(2, doc.current() + 1);
}

void frmMain::Command1_Click() {
    // Presses that arrive while the ramp plays are not answers.
    if (rampRunning)
        return;
    if (EditMode)
        editStep();
    else
        answerStep();
}

void frmMain::editStep() {
    Text1_LostFocus();
    Text2_LostFocus();
    if (doc.storeAndAdvance({Text1->text(), Text2->text()}) == QuizDocument::Advance::Full)
        outside.boxes.show(QuizDocument::QuizFullMessage);
    mnuViewRefresh_Click();
    Text1->setFocus(Qt::OtherFocusReason);
}

void frmMain::mnuViewRefresh_Click() {
    const QuizPair shown = doc.currentPair();
    Text1->setText(ReverseMode ? shown.answer : shown.question);
    Text2->setText(ReverseMode ? shown.question : shown.answer);
    showInfo(2, doc.current() + 1);
}

void frmMain::mnuEditFirst_Click() {
    Text1_LostFocus();
    Text2_LostFocus();
    storeBoxes();
    doc.moveToFirst();
    mnuViewRefresh_Click();
}

void frmMain::mnuEditPrevious_Click() {
    Text1_LostFocus();
    Text2_LostFocus();
    storeBoxes();
    if (doc.moveToPrevious())
        mnuViewRefresh_Click();
}

void frmMain::mnuEditNext_Click() {
    Text1_LostFocus();
    Text2_LostFocus();
    Command1_Click();
}

void frmMain::mnuEditLast_Click() {
    Text1_LostFocus();
    Text2_LostFocus();
    storeBoxes();
    doc.moveToLast();
    mnuViewRefresh_Click();
}

void frmMain::mnuEditAdd_Click() {
    // What was typed into the record on screen is kept, as First and Last keep it.
    Text1_LostFocus();
    Text2_LostFocus();
    storeBoxes();
    doc.moveToLast();
    mnuViewRefresh_Click();
    if (!Text2->text().isEmpty() && !Text1->text().isEmpty())
        Command1_Click();
}

void frmMain::mnuEditDelete_Click() {
    MessageRequest ask{QStringLiteral("Are you sure you want to delete this question?"),
                       MsgButtons::YesNo, MsgIcon::None, QStringLiteral("Delete question"),
                       MsgResult::Yes};
    if (outside.boxes.show(ask) != MsgResult::Yes)
        return;
    doc.removeCurrent();
    markDataChanged();
    mnuViewRefresh_Click();
}

void frmMain::lostFocusStep(QuizTextBox* box, const QString& stored) {
    if (settings.spanish()) {
        // Assigned even when nothing changes, as typing would be: the caret
        // and the selection start afresh.
        box->setText(SpanishAccents(box->text()));
    }
    if (EditMode && !box->holds(stored))
        markDataChanged();
}

void frmMain::Text1_LostFocus() {
    lostFocusStep(Text1, doc.currentPair().question);
}

void frmMain::Text2_LostFocus() {
    lostFocusStep(Text2, doc.currentPair().answer);
}

void frmMain::Form_Click() {
    if (doc.isModified())
        setPanelText(1, doc.title() + EditedMark);
}

void frmMain::Label1_Click() {
    Form_Click();
}
void frmMain::Label2_Click() {
    Form_Click();
}
void frmMain::Text1_Click() {
    Form_Click();
}
void frmMain::Text2_Click() {
    Form_Click();
}

} // namespace vocarium
