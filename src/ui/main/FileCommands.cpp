// The File menu: new, open, close, save, save as, properties, the recent files
// and exit.

#include "frmMain.h"

#include "QuizFile.h"
#include "QuizTextBox.h"
#include "QuotedPath.h"
#include "frmNotes.h"

#include <QAction>
#include <QLabel>

#include <chrono>
#include <memory>

namespace vocarium {

namespace {

using namespace std::chrono_literals;

const QString QuizFilter = QStringLiteral("Quiz Files (*.qz)|*.qz");
const QString NewQuizData = QStringLiteral("New Quiz Data");
// 16 dots, a short pause each: about a quarter of a second in all.
constexpr auto SavingDotPause = 15ms;
const QString EditModeToSave =
    QStringLiteral("Not Saved..  ..You must be in edit mode to save changes.");
const QString MoreThanOneToSave =
    QStringLiteral("You should have more than 1 question when you SAVE");
const QString NothingSaved =
    QStringLiteral("Nothing was saved: a quiz file needs at least 2 questions.");

MessageRequest okCancel(const QString& text, const QString& title) {
    return MessageRequest{text, MsgButtons::OKCancel, MsgIcon::None, title, MsgResult::OK};
}

} // namespace

void frmMain::takePendingEdits() {
    Text1_LostFocus();
    Text2_LostFocus();
}

void frmMain::clearBank() {
    s.CurrentIndex = 1;
    for (int i = 1; i <= MaxRecords; ++i) {
        s.Questions[i].clear();
        s.Answers[i].clear();
    }
}

void frmMain::showTitle() {
    setPanelText(1, s.FileTitle);
}

void frmMain::applyTitleRule() {
    // The file's name without its folder, whichever separator the path uses.
    const qsizetype cut = std::max(FilePath.lastIndexOf(u'/'), FilePath.lastIndexOf(u'\\'));
    s.FileTitle = FilePath.mid(cut + 1);
}

void frmMain::endQuizPass() {
    s.QuizOrder.fill(0);
    s.QuizPos = 0;
    s.QuizSize = 0;
    s.MissedList.fill(0);
    s.MissedCount = 0;
    s.DrawnFlags.fill(0);
    // Its position, size and score went with it.
    Info[0]->clear();
    Info[1]->clear();
    Info[3]->clear();
}

void frmMain::showEmptyQuiz() {
    endQuizPass();
    mnuViewEdit_Click();
    clearBank();
    // The notes went with the quiz they belong to. Emptying the box counts as
    // a change, which the flag cleared below takes back.
    s.NotesText.clear();
    if (frmNotes* loaded = loadedNotes())
        loaded->setText(QString());
    s.QuestionCount = 1;
    Text1->setText(QString());
    Text2->setText(QString());
    Info[2]->setText(QStringLiteral("1"));
    FilePath.clear();
    s.DataChanged = false;
    s.FileTitle = QStringLiteral("NEW");
    showTitle();
}

void frmMain::mnuFileNew_Click() {
    if (EditMode)
        takePendingEdits();
    if (s.DataChanged &&
        outside.boxes.show(okCancel(QStringLiteral("OK to lose Current Quiz Data?"),
                                    QStringLiteral("New"))) != MsgResult::OK)
        return;
    notesWindow()->setText(QString());
    showEmptyQuiz();
}

bool frmMain::readQuizPath(const QString& path) {
    endQuizPass();
    mnuViewEdit_Click();
    // Read into a bank of its own: a file that fails half way leaves nothing
    // of itself behind.
    auto read = std::make_unique<QuizState>();
    const QuizReadResult result = ReadQuizFile(*read, path);
    if (!result.ok) {
        s.SavePending = false;
        showEmptyQuiz();
        outside.boxes.show(QStringLiteral("Cannot open the quiz file %1:").arg(quotedPath(path)) +
                           s.CrLf + result.message());
        return false;
    }
    clearBank();
    s.QuestionCount = read->QuestionCount;
    for (int i = 1; i <= std::min<int>(read->QuestionCount, MaxRecords); ++i) {
        s.Questions[i] = std::move(read->Questions[i]);
        s.Answers[i] = std::move(read->Answers[i]);
    }
    s.NotesText = std::move(read->NotesText);
    FilePath = path;
    notesWindow()->setText(s.NotesText);
    if (!s.NotesText.isEmpty() && !s.NotesVisible)
        mnuViewNotes_Click();
    s.DataChanged = false;
    mnuViewRefresh_Click();
    return true;
}

bool frmMain::mayDropChanges() {
    if (s.DataChanged && outside.boxes.show(okCancel(QStringLiteral("Continue without Saving...?"),
                                                     NewQuizData)) != MsgResult::OK) {
        s.SavePending = false;
        return false;
    }
    return true;
}

bool frmMain::openQuizPath(const QString& path) {
    if (!readQuizPath(path))
        return false;
    updateRecentFiles();
    applyTitleRule();
    showTitle();
    s.SavePending = false;
    return true;
}

std::optional<QString> frmMain::chooseFileToOpen(const QString& filter) {
    if (EditMode)
        takePendingEdits();
    if (!mayDropChanges())
        return std::nullopt;
    // Asked before anything is cleared: a cancel leaves the quiz as it was.
    const std::optional<QString> chosen = outside.dialogs.openFile(filter);
    if (!chosen)
        s.SavePending = false;
    return chosen;
}

void frmMain::mnuFileOpen_Click() {
    if (const std::optional<QString> chosen = chooseFileToOpen(QuizFilter))
        openQuizPath(*chosen);
}

void frmMain::updateRecentFiles() {
    for (int k = 3; k > 0; --k)
        s.MruFiles[k] = s.MruFiles[k - 1];
    s.MruFiles[0] = FilePath;
    s.MruCount = static_cast<std::int16_t>(std::min(s.MruCount + 1, 3));
    showRecentEntries();
}

void frmMain::showRecentEntries() {
    for (int k = 0; k < 4; ++k) {
        // A path is shown as it is: an "&" in it is no access key.
        mnuFileMRU[k]->setText(QString(s.MruFiles[k]).replace(u'&', QStringLiteral("&&")));
        // An entry with no path behind it would only fail to open.
        mnuFileMRU[k]->setVisible(k <= s.MruCount && !s.MruFiles[k].isEmpty());
    }
}

void frmMain::mnuFileMRU_Click(int index) {
    takePendingEdits();
    if (!mayDropChanges())
        return;
    if (!readQuizPath(s.MruFiles[std::clamp(index, 0, 3)]))
        return;
    applyTitleRule();
    showTitle();
    s.SavePending = false;
}

void frmMain::mnuFileClose_Click() {
    if (EditMode)
        takePendingEdits();
    if (s.DataChanged && outside.boxes.show(okCancel(QStringLiteral("Close without Saving...?"),
                                                     NewQuizData)) != MsgResult::OK)
        return;
    showEmptyQuiz();
}

bool frmMain::saveChecks(bool anyMode) {
    if (!EditMode && !anyMode) {
        outside.boxes.show(EditModeToSave);
        return false;
    }
    takePendingEdits();
    if (s.QuestionCount == 1) {
        outside.boxes.show(MoreThanOneToSave);
        return false;
    }
    if (!s.DataChanged) {
        outside.boxes.show(QStringLiteral("No changes to save."));
        return false;
    }
    // In a quiz the boxes hold a prompt and a reply, not the record.
    if (EditMode)
        storeBoxes();
    return true;
}

bool frmMain::writeBank(const QString& path) {
    const QuizWriteResult written = WriteQuizFile(s, path, notesWindow()->text());
    if (written.outcome == QuizWriteOutcome::Failed) {
        // Nothing is lost only while the file still holds what it held.
        const QString after =
            written.fileDamaged
                ? QStringLiteral("The file may now be incomplete. The quiz is still here in the "
                                 "window: save it under another name with Save As.")
                : QStringLiteral("The quiz is still here; nothing of it is lost.");
        outside.boxes.show(QStringLiteral("Cannot save the quiz file %1:").arg(quotedPath(path)) +
                           s.CrLf + written.reason + s.CrLf + after);
        return false;
    }
    if (written.outcome == QuizWriteOutcome::NothingToWrite) {
        outside.boxes.show(
            QStringLiteral("Nothing was saved: a quiz file needs at least 2 questions."));
        return false;
    }
    // The quiz belongs to the file only once the file holds it.
    FilePath = path;
    s.DataChanged = false;

    QString progress = QStringLiteral("Saving File");
    setPanelText(1, progress);
    for (int dot = 0; dot < 16; ++dot) {
        progress.append(u'.');
        setPanelText(1, progress);
        outside.pacing.pause(SavingDotPause);
    }
    applyTitleRule();
    showTitle();
    return true;
}

bool frmMain::saveQuiz(bool anyMode) {
    if (!saveChecks(anyMode))
        return false;
    s.SavePending = true;
    if (!FilePath.isEmpty())
        return writeBank(FilePath);
    // An untitled quiz goes where Save As would put it.
    const std::optional<QString> chosen = outside.dialogs.saveFile(QuizFilter, true);
    s.SavePending = false;
    return chosen && writeBank(*chosen);
}

void frmMain::mnuFileSave_Click() {
    saveQuiz(false);
}

bool frmMain::saveAsChecks() {
    if (!EditMode) {
        outside.boxes.show(EditModeToSave);
        return false;
    }
    if (s.QuestionCount == 1) {
        outside.boxes.show(MoreThanOneToSave);
        return false;
    }
    // The trailing blank record stays out of the file; on screen, the boxes
    // are that record.
    int pairs = s.QuestionCount;
    const bool lastBlank = s.CurrentIndex == s.QuestionCount
                               ? Text1->text().isEmpty() && Text2->text().isEmpty()
                               : s.lastRecordIsBlank();
    if (lastBlank)
        --pairs;
    if (pairs <= 1) {
        outside.boxes.show(NothingSaved);
        return false;
    }
    return true;
}

void frmMain::mnuFileSaveAs_Click() {
    takePendingEdits();
    // Written even when unchanged: that is how a quiz is copied under a new
    // name. A refusal comes before the user is asked for a name.
    if (saveAsChecks()) {
        if (const std::optional<QString> chosen = outside.dialogs.saveFile(QuizFilter, true)) {
            storeBoxes();
            writeBank(*chosen);
        }
    }
    s.SavePending = false;
}

void frmMain::mnuFileProperties_Click() {
    int n = s.QuestionCount;
    if (s.lastRecordIsBlank())
        --n;
    outside.boxes.show(QStringLiteral("There are ") + QString::number(n) +
                       QStringLiteral(" questions in your quiz."));
}

bool frmMain::saveBeforeEnd(const MessageRequest& ask) {
    if (!s.DataChanged)
        return true;
    switch (outside.boxes.show(ask)) {
    case MsgResult::Yes:
        // The bank is the quiz in every mode. A save that did not happen keeps
        // the program, and the quiz, where they are.
        saveQuiz(true);
        return !s.DataChanged;
    case MsgResult::No:
        return true;
    default:
        // Esc or the box's close button: the user chose neither.
        return false;
    }
}

void frmMain::mnuFileExit_Click() {
    takePendingEdits();
    if (!saveBeforeEnd(MessageRequest{QStringLiteral("Do you want to save your Quiz Data First?"),
                                      MsgButtons::YesNo, MsgIcon::None, NewQuizData,
                                      MsgResult::Yes}))
        return;
    s.DataChanged = false;
    close();
}

} // namespace vocarium
