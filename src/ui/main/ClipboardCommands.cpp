// Cut, Copy and Paste through the window's own clipboard: a selection of the
// box with the focus, or the whole pair when nothing is selected.

#include "ui/main/MainWindow.h"

namespace vocarium {

MainWindow::Copied MainWindow::copyToClip() {
    using Box = QuizFace::Box;
    if (face->selectedText(Box::Question).isEmpty() && face->selectedText(Box::Answer).isEmpty()) {
        const QuizPair typed = face->typedPair();
        copiedQuestion = typed.question;
        copiedAnswer = typed.answer;
        pairCopied = true;
        return {true, std::nullopt};
    }
    // With the focus elsewhere there is no selection to take.
    const std::optional<Box> box = face->focusedBox();
    if (!box)
        return {false, std::nullopt};
    copiedQuestion = face->selectedText(*box);
    pairCopied = false;
    return {false, box};
}

void MainWindow::copy() {
    copyToClip();
}

void MainWindow::cut() {
    const Copied copied = copyToClip();
    if (copied.pair) {
        face->fillBoxes(QuizPair{});
        doc.storeCurrent({});
        // The pair is gone from the bank: the file must hear of it.
        markDataChanged();
    } else if (copied.box) {
        // Worked out on the whole text as the commands always have.
        face->replaceSelection(*copied.box, QString());
    }
}

void MainWindow::paste() {
    if (pairCopied) {
        face->fillBoxes({copiedQuestion, copiedAnswer});
        doc.storeCurrent({copiedQuestion, copiedAnswer});
    } else if (const std::optional<QuizFace::Box> box = face->focusedBox()) {
        if (face->selectedText(*box).isEmpty())
            face->insertText(*box, copiedQuestion);
        else
            face->replaceSelection(*box, copiedQuestion);
    } else {
        // Nowhere to paste a piece of text: nothing changes, nothing is marked.
        return;
    }
    markDataChanged();
}

} // namespace vocarium
