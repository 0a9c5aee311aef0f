// Cut, Copy and Paste through the window's own clipboard: a selection of the
// box with the focus, or the whole pair when nothing is selected.

#include "ui/main/MainWindow.h"

#include "ui/main/QuizTextBox.h"

namespace vocarium {

QuizTextBox* MainWindow::activeBox() const {
    QWidget* focused = focusWidget();
    if (focused == questionEdit)
        return questionEdit;
    if (focused == answerEdit)
        return answerEdit;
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

MainWindow::Copied MainWindow::copyToClip() {
    if (questionEdit->selText().isEmpty() && answerEdit->selText().isEmpty()) {
        copiedQuestion = questionEdit->text();
        copiedAnswer = answerEdit->text();
        pairCopied = true;
        return {true, nullptr};
    }
    // With the focus elsewhere there is no selection to take.
    QuizTextBox* box = activeBox();
    if (box == nullptr)
        return {false, nullptr};
    copiedQuestion = box->selText();
    pairCopied = false;
    return {false, box};
}

void MainWindow::copy() {
    copyToClip();
}

void MainWindow::cut() {
    const Copied copied = copyToClip();
    if (copied.pair) {
        questionEdit->setText(QString());
        answerEdit->setText(QString());
        doc.storeCurrent({});
        // The pair is gone from the bank: the file must hear of it.
        markDataChanged();
    } else if (copied.box != nullptr) {
        replaceSelection(copied.box, QString());
    }
}

void MainWindow::paste() {
    if (pairCopied) {
        questionEdit->setText(copiedQuestion);
        answerEdit->setText(copiedAnswer);
        doc.storeCurrent({copiedQuestion, copiedAnswer});
    } else if (QuizTextBox* box = activeBox()) {
        if (box->selText().isEmpty())
            box->setSelText(copiedQuestion);
        else
            replaceSelection(box, copiedQuestion);
    } else {
        // Nowhere to paste a piece of text: nothing changes, nothing is marked.
        return;
    }
    markDataChanged();
}

} // namespace vocarium
