// Cut, Copy and Paste through the window's own clipboard: a selection of the
// box with the focus, or the whole pair when nothing is selected.

#include "frmMain.h"

#include "QuizTextBox.h"

namespace vocarium {

QuizTextBox* frmMain::activeBox() const {
    QWidget* focused = focusWidget();
    if (focused == Text1)
        return Text1;
    if (focused == Text2)
        return Text2;
    return nullptr;
}

void frmMain::mnuEditCopy_Click() {
    if (Text1->selText().isEmpty() && Text2->selText().isEmpty()) {
        ClipQuestion = Text1->text();
        ClipAnswer = Text2->text();
        s.PairOnClipboard = true;
        return;
    }
    // With the focus elsewhere there is no selection to take.
    QuizTextBox* box = activeBox();
    if (box == nullptr)
        return;
    ClipQuestion = box->selText();
    s.PairOnClipboard = false;
}

void frmMain::mnuEditCut_Click() {
    if (Text1->selText().isEmpty() && Text2->selText().isEmpty()) {
        ClipQuestion = Text1->text();
        ClipAnswer = Text2->text();
        s.PairOnClipboard = true;
        Text1->setText(QString());
        Text2->setText(QString());
        s.Questions[s.CurrentIndex].clear();
        s.Answers[s.CurrentIndex].clear();
        return;
    }
    QuizTextBox* box = activeBox();
    if (box == nullptr)
        return;
    ClipQuestion = box->selText();
    s.PairOnClipboard = false;
    const QString text = box->text();
    const int start = box->selStart();
    const int length = box->selLength();
    box->setText(text.left(start) + text.right(text.size() - start - length));
}

void frmMain::mnuEditPaste_Click() {
    if (s.PairOnClipboard) {
        Text1->setText(ClipQuestion);
        Text2->setText(ClipAnswer);
        s.Questions[s.CurrentIndex] = ClipQuestion;
        s.Answers[s.CurrentIndex] = ClipAnswer;
    } else if (QuizTextBox* box = activeBox()) {
        if (box->selText().isEmpty()) {
            box->setSelText(ClipQuestion);
        } else {
            const QString text = box->text();
            const int start = box->selStart();
            const int length = box->selLength();
            box->setText(text.left(start) + ClipQuestion +
                         text.right(text.size() - start - length));
        }
    } else {
        // Nowhere to paste a piece of text: nothing changes, nothing is marked.
        return;
    }
    markDataChanged();
}

} // namespace vocarium
