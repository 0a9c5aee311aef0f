// The File menu: new, open, close, save, save as, properties, the recent files
// and exit.

#include "ui/main/MainWindow.h"

#include "core/QuotedPath.h"
#include "quizfile/QuizFile.h"
#include "ui/auxiliary/NotesWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>

#include <chrono>

namespace vocarium {

namespace {

using namespace std::chrono_literals;

QString quizFilter() {
    return QCoreApplication::translate("vocarium::MainWindow", "Quiz Files (*.qz)|*.qz");
}
// The title of the boxes that ask about unsaved changes.
QString newQuizDataText() {
    //: The title of a box that asks what becomes of unsaved changes.
    return QCoreApplication::translate("vocarium::MainWindow", "New Quiz Data");
}
// 16 dots, a short pause each: about a quarter of a second in all.
constexpr auto SavingDotPause = 15ms;
QString editModeToSaveText() {
    return QCoreApplication::translate("vocarium::MainWindow",
                                       "Not Saved..  ..You must be in edit mode to save changes.");
}

MessageRequest okCancel(const QString& text, const QString& title) {
    return questionBox(text, MsgButtons::OKCancel, title, MsgResult::OK);
}

} // namespace

void MainWindow::showTitle() {
    titlePanel->setText(doc.title());
}

void MainWindow::endQuizPass() {
    // Its position, size and score go with it (passDiscarded).
    quiz.discardPass();
    updateHintAction();
}

void MainWindow::showEmptyQuiz() {
    endQuizPass();
    enterEditMode();
    // The notes go with the quiz they belong to.
    doc.replaceBank(BankContent{
        .pairs = {QuizPair{}}, .notes = QString(), .path = QString(), .modified = false});
    face->showRecord(QuizPair{}, QuizDirection::Forward, 1);
    showTitle();
}

void MainWindow::newQuiz() {
    if (currentMode == Mode::Edit)
        takePendingEdits();
    if (doc.isModified() && outside.boxes.show(okCancel(tr("OK to lose Current Quiz Data?"),
                                                        tr("New"))) != MsgResult::OK)
        return;
    // New loads the notes window, hidden when it is not shown.
    notesWindow();
    showEmptyQuiz();
}

bool MainWindow::readQuizPath(const QString& path) {
    endQuizPass();
    enterEditMode();
    // Read into a bank of its own: a file that fails half way leaves nothing
    // of itself behind.
    QuizFileContent read;
    const QuizReadResult result = readQuizFile(read, path);
    if (!result.ok) {
        showEmptyQuiz();
        outside.boxes.show(tr("Cannot open the quiz file %1:").arg(quotedPath(path)) +
                           QStringLiteral("\r\n") + result.message());
        return false;
    }
    // Opening loads the notes window, hidden when it is not shown.
    notesWindow();
    doc.replaceBank(BankContent{.pairs = std::move(read.pairs),
                                .notes = std::move(read.notes),
                                .path = path,
                                .modified = false});
    if (!doc.notes().isEmpty() && !settings.notesOn())
        showNotes();
    showRecord();
    return true;
}

bool MainWindow::mayDropChanges() {
    return !doc.isModified() || outside.boxes.show(okCancel(tr("Continue without Saving...?"),
                                                            newQuizDataText())) == MsgResult::OK;
}

bool MainWindow::openQuizPath(const QString& path) {
    if (!readQuizPath(path))
        return false;
    settings.recentFiles().add(doc.path());
    showRecentEntries();
    showTitle();
    return true;
}

std::optional<QString> MainWindow::chooseFileToOpen(const QString& filter) {
    if (currentMode == Mode::Edit)
        takePendingEdits();
    if (!mayDropChanges())
        return std::nullopt;
    // Asked before anything is cleared: a cancel leaves the quiz as it was.
    return outside.dialogs.openFile(filter);
}

void MainWindow::openFile() {
    if (const std::optional<QString> chosen = chooseFileToOpen(quizFilter()))
        openQuizPath(*chosen);
}

void MainWindow::showRecentEntries() {
    const RecentFiles& recent = settings.recentFiles();
    for (int k = 0; k < RecentFiles::Size; ++k) {
        recentActions[k]->setText(recent.caption(k));
        recentActions[k]->setVisible(recent.isVisible(k));
    }
}

void MainWindow::openRecent(int index) {
    takePendingEdits();
    if (!mayDropChanges())
        return;
    if (readQuizPath(settings.recentFiles().path(index)))
        showTitle();
}

void MainWindow::closeQuiz() {
    if (currentMode == Mode::Edit)
        takePendingEdits();
    if (doc.isModified() && outside.boxes.show(okCancel(tr("Close without Saving...?"),
                                                        newQuizDataText())) != MsgResult::OK)
        return;
    showEmptyQuiz();
}

bool MainWindow::saveChecks(bool anyMode) {
    if (currentMode != Mode::Edit && !anyMode) {
        outside.boxes.show(editModeToSaveText());
        return false;
    }
    takePendingEdits();
    if (const std::optional<QString> refusal = doc.saveRefusal()) {
        outside.boxes.show(*refusal);
        return false;
    }
    // In a quiz the boxes hold a prompt and a reply, not the record.
    if (currentMode == Mode::Edit)
        storeBoxes();
    return true;
}

bool MainWindow::writeBank(const QString& path) {
    // Saving loads the notes window, hidden when it is not shown.
    notesWindow();
    const QuizWriteResult written = writeQuizFile(doc.pairs(), path, doc.notes());
    if (written.outcome == QuizWriteOutcome::Failed) {
        // Nothing is lost only while the file still holds what it held.
        const QString after =
            written.fileDamaged
                ? tr("The file may now be incomplete. The quiz is still here in the "
                     "window: save it under another name with Save As.")
                : tr("The quiz is still here; nothing of it is lost.");
        outside.boxes.show(tr("Cannot save the quiz file %1:").arg(quotedPath(path)) +
                           QStringLiteral("\r\n") + written.reason + QStringLiteral("\r\n") +
                           after);
        return false;
    }
    if (written.outcome == QuizWriteOutcome::NothingToWrite) {
        outside.boxes.show(QuizDocument::TooFewToSaveMessage);
        return false;
    }
    // The quiz belongs to the file only once the file holds it.
    doc.markSaved(path);

    QString progress = tr("Saving File");
    titlePanel->setText(progress);
    for (int dot = 0; dot < 16; ++dot) {
        progress.append(u'.');
        titlePanel->setText(progress);
        outside.pacing.pause(SavingDotPause);
    }
    showTitle();
    return true;
}

bool MainWindow::saveQuiz(bool anyMode) {
    if (!saveChecks(anyMode))
        return false;
    if (!doc.path().isEmpty())
        return writeBank(doc.path());
    // An untitled quiz goes where Save As would put it.
    const std::optional<QString> chosen = outside.dialogs.saveFile(quizFilter());
    return chosen && writeBank(*chosen);
}

void MainWindow::save() {
    saveQuiz(false);
}

bool MainWindow::saveAsChecks() {
    if (currentMode != Mode::Edit) {
        outside.boxes.show(editModeToSaveText());
        return false;
    }
    if (const std::optional<QString> refusal = doc.saveAsRefusal(face->typedPair())) {
        outside.boxes.show(*refusal);
        return false;
    }
    return true;
}

void MainWindow::saveAs() {
    takePendingEdits();
    // Written even when unchanged: that is how a quiz is copied under a new
    // name. A refusal comes before the user is asked for a name.
    if (saveAsChecks()) {
        if (const std::optional<QString> chosen = outside.dialogs.saveFile(quizFilter())) {
            storeBoxes();
            writeBank(*chosen);
        }
    }
}

void MainWindow::showProperties() {
    outside.boxes.show(tr("There are %n questions in your quiz.", nullptr, doc.questionCount()));
}

bool MainWindow::saveBeforeEnd(const MessageRequest& ask) {
    if (!doc.isModified())
        return true;
    switch (outside.boxes.show(ask)) {
    case MsgResult::Yes:
        // The bank is the quiz in every mode. A save that did not happen keeps
        // the program, and the quiz, where they are.
        saveQuiz(true);
        return !doc.isModified();
    case MsgResult::No:
        return true;
    default:
        // Esc or the box's close button: the user chose neither.
        return false;
    }
}

void MainWindow::exitProgram() {
    takePendingEdits();
    if (!saveBeforeEnd(questionBox(tr("Do you want to save your Quiz Data First?"),
                                   MsgButtons::YesNo, newQuizDataText(), MsgResult::Yes)))
        return;
    doc.setModified(false);
    close();
}

} // namespace vocarium
