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
const QString QuizFullMessage =
    QStringLiteral("The quiz is full: a quiz holds at most 200 questions.");

} // namespace

void frmMain::markDataChanged() {
    s.DataChanged = true;
    setPanelText(1, s.FileTitle + EditedMark);
}

void frmMain::storeBoxes() {
    s.Questions[s.CurrentIndex] = Text1->text();
    s.Answers[s.CurrentIndex] = Text2->text();
}

void frmMain::mnuViewEdit_Click() {
    if (mnuViewEdit->isChecked())
        return;
    Text1->setText(s.Questions[s.CurrentIndex]);
    Text2->setText(s.Answers[s.CurrentIndex]);
    setWindowTitle(QStringLiteral("Edit Mode..."));
    EditMode = true;
    s.ReverseMode = false;
    Text1->setReadOnly(false);
    mnuViewEdit->setChecked(true);
    mnuViewQuiz->setChecked(false);
    mnuViewReverseQuiz->setChecked(false);
    setEditMenuEnabled(true);
    setEditButtonsVisible(true);
    for (QLabel* info : Info)
        info->setVisible(false);
    Info[2]->setVisible(true);
    showInfo(2, s.CurrentIndex);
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
    storeBoxes();
    if (!Text1->text().isEmpty() && !Text2->text().isEmpty()) {
        if (s.CurrentIndex >= MaxRecords) {
            outside.boxes.show(QuizFullMessage);
        } else {
            ++s.CurrentIndex;
            if (s.CurrentIndex > s.QuestionCount)
                s.QuestionCount = s.CurrentIndex;
        }
    }
    mnuViewRefresh_Click();
    Text1->setFocus(Qt::OtherFocusReason);
}

void frmMain::mnuViewRefresh_Click() {
    if (!s.ReverseMode) {
        Text1->setText(s.Questions[s.CurrentIndex]);
        Text2->setText(s.Answers[s.CurrentIndex]);
    } else {
        Text1->setText(s.Answers[s.CurrentIndex]);
        Text2->setText(s.Questions[s.CurrentIndex]);
    }
    showInfo(2, s.CurrentIndex);
}

void frmMain::mnuEditFirst_Click() {
    Text1_LostFocus();
    Text2_LostFocus();
    storeBoxes();
    s.CurrentIndex = 1;
    mnuViewRefresh_Click();
}

void frmMain::mnuEditPrevious_Click() {
    Text1_LostFocus();
    Text2_LostFocus();
    storeBoxes();
    if (s.CurrentIndex > 1) {
        --s.CurrentIndex;
        mnuViewRefresh_Click();
    }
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
    s.CurrentIndex = std::clamp<std::int16_t>(s.QuestionCount, 1, MaxRecords);
    mnuViewRefresh_Click();
}

void frmMain::mnuEditAdd_Click() {
    // What was typed into the record on screen is kept, as First and Last keep it.
    Text1_LostFocus();
    Text2_LostFocus();
    storeBoxes();
    s.CurrentIndex = std::clamp<std::int16_t>(s.QuestionCount, 1, MaxRecords);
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
    const int count = std::clamp<int>(s.QuestionCount, 1, MaxRecords);
    for (int i = s.CurrentIndex; i <= count - 1; ++i) {
        s.Questions[i] = s.Questions[i + 1];
        s.Answers[i] = s.Answers[i + 1];
    }
    s.Questions[count].clear();
    s.Answers[count].clear();
    s.QuestionCount = static_cast<std::int16_t>(std::max(count - 1, 1));
    if (s.CurrentIndex > s.QuestionCount)
        --s.CurrentIndex;
    markDataChanged();
    mnuViewRefresh_Click();
}

void frmMain::lostFocusStep(QuizTextBox* box, const QString& stored) {
    if (s.SpanishOn) {
        // Assigned even when nothing changes, as typing would be: the caret
        // and the selection start afresh.
        box->setText(SpanishAccents(box->text()));
    }
    if (EditMode && !box->holds(stored))
        markDataChanged();
}

void frmMain::Text1_LostFocus() {
    lostFocusStep(Text1, s.Questions[s.CurrentIndex]);
}

void frmMain::Text2_LostFocus() {
    lostFocusStep(Text2, s.Answers[s.CurrentIndex]);
}

void frmMain::Form_Click() {
    if (s.DataChanged)
        setPanelText(1, s.FileTitle + EditedMark);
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
