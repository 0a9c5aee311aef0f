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

namespace {

// The box's text with its selection replaced, worked out on the whole text as
// the commands always have: the caret and selection start afresh.
void replaceSelection(QuizTextBox* box, const QString& with) {
    const QString text = box->text();
    const int start = box->selStart();
    const int length = box->selLength();
    box->setText(text.left(start) + with + text.right(text.size() - start - length));
}

} // namespace

frmMain::Copied frmMain::copyToClip() {
    if (Text1->selText().isEmpty() && Text2->selText().isEmpty()) {
        ClipQuestion = Text1->text();
        ClipAnswer = Text2->text();
        PairOnClipboard = true;
        return {true, nullptr};
    }
    // With the focus elsewhere there is no selection to take.
    QuizTextBox* box = activeBox();
    if (box == nullptr)
        return {false, nullptr};
    ClipQuestion = box->selText();
    PairOnClipboard = false;
    return {false, box};
}

void frmMain::mnuEditCopy_Click() {
    copyToClip();
}

void frmMain::mnuEditCut_Click() {
    const Copied copied = copyToClip();
    if (copied.pair) {
        Text1->setText(QString());
        Text2->setText(QString());
        doc.storeCurrent({});
        // The pair is gone from the bank: the file must hear of it.
        markDataChanged();
    } else if (copied.box != nullptr) {
        replaceSelection(copied.box, QString());
    }
}

void frmMain::mnuEditPaste_Click() {
    if (PairOnClipboard) {
        Text1->setText(ClipQuestion);
        Text2->setText(ClipAnswer);
        doc.storeCurrent({ClipQuestion, ClipAnswer});
    } else if (QuizTextBox* box = activeBox()) {
        if (box->selText().isEmpty())
            box->setSelText(ClipQuestion);
        else
            replaceSelection(box, ClipQuestion);
    } else {
        // Nowhere to paste a piece of text: nothing changes, nothing is marked.
        return;
    }
    markDataChanged();
}

} // namespace vocarium
