// The File menu: new, open, close, save, save as, properties, the recent files
// and exit.

#include "frmMain.h"

#include "QuizFile.h"
#include "QuizTextBox.h"
#include "frmNotes.h"

#include <QAction>
#include <QDir>
#include <QLabel>

#include <chrono>

namespace vocarium {

namespace {

using namespace std::chrono_literals;

const QString QuizFilter = QStringLiteral("Quiz Files (*.qz)|*.qz");
const QString NewQuizData = QStringLiteral("New Quiz Data");
// 16 dots, a short pause each: about a quarter of a second in all.
constexpr auto SavingDotPause = 15ms;

MessageRequest okCancel(const QString& text, const QString& title) {
    return MessageRequest{text, MsgButtons::OKCancel, MsgIcon::None, title, MsgResult::OK};
}

QString quoted(const QString& path) {
    return QStringLiteral("\"") + QDir::toNativeSeparators(path) + QStringLiteral("\"");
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

void frmMain::mnuFileNew_Click() {
    if (EditMode)
        takePendingEdits();
    if (s.DataChanged &&
        outside.boxes.show(okCancel(QStringLiteral("OK to lose Current Quiz Data?"),
                                    QStringLiteral("New"))) != MsgResult::OK)
        return;
    notesWindow()->setText(QString());
    mnuViewEdit_Click();
    s.CurrentIndex = 1;
    s.QuestionCount = 1;
    Text1->setText(QString());
    Text2->setText(QString());
    clearBank();
    Info[2]->setText(QStringLiteral("1"));
    FilePath.clear();
    s.DataChanged = false;
    s.FileTitle = QStringLiteral("NEW");
    showTitle();
}

bool frmMain::readOpenedFile() {
    const QuizReadResult read = ReadQuizFile(s, FilePath);
    if (!read.ok) {
        // Left untitled, so that no later Save writes the part that was read
        // over the file that could not be.
        const QString tried = FilePath;
        FilePath.clear();
        s.SavePending = false;
        outside.boxes.show(QStringLiteral("Cannot open the quiz file %1:").arg(quoted(tried)) +
                           s.CrLf + read.message());
        return false;
    }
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

void frmMain::mnuFileOpen_Click() {
    if (EditMode)
        takePendingEdits();
    if (!mayDropChanges())
        return;
    mnuViewEdit_Click();
    clearBank();
    FilePath.clear();
    const std::optional<QString> chosen = outside.dialogs.openFile(QuizFilter);
    if (!chosen) {
        s.SavePending = false;
        return;
    }
    openQuizPath(*chosen);
}

bool frmMain::openQuizPath(const QString& path) {
    mnuViewEdit_Click();
    clearBank();
    FilePath = path;
    if (!readOpenedFile())
        return false;
    updateRecentFiles();
    applyTitleRule();
    showTitle();
    s.SavePending = false;
    return true;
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
        mnuFileMRU[k]->setText(s.MruFiles[k]);
        // An entry with no path behind it would only fail to open.
        mnuFileMRU[k]->setVisible(k <= s.MruCount && !s.MruFiles[k].isEmpty());
    }
}

void frmMain::mnuFileMRU_Click(int index) {
    takePendingEdits();
    if (!mayDropChanges())
        return;
    mnuViewEdit_Click();
    clearBank();
    FilePath = s.MruFiles[std::clamp(index, 0, 3)];
    if (!readOpenedFile())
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
    mnuViewEdit_Click();
    clearBank();
    FilePath.clear();
    s.DataChanged = false;
    s.FileTitle = QStringLiteral("NEW");
    showTitle();
}

void frmMain::mnuFileSave_Click() {
    if (!EditMode) {
        outside.boxes.show(
            QStringLiteral("Not Saved..  ..You must be in edit mode to save changes."));
        return;
    }
    takePendingEdits();
    if (s.QuestionCount == 1) {
        outside.boxes.show(QStringLiteral("You should have more than 1 question when you SAVE"));
        return;
    }
    if (!s.DataChanged) {
        outside.boxes.show(QStringLiteral("No changes to save."));
        return;
    }
    s.SavePending = true;
    storeBoxes();
    if (FilePath.isEmpty())
        mnuFileSaveAs_Click();
    if (!s.SavePending)
        return;

    const QuizWriteResult written = WriteQuizFile(s, FilePath, notesWindow()->text());
    if (written.outcome == QuizWriteOutcome::Failed) {
        outside.boxes.show(QStringLiteral("Cannot save the quiz file %1:").arg(quoted(FilePath)) +
                           s.CrLf + written.reason + s.CrLf +
                           QStringLiteral("The quiz is still here; nothing of it is lost."));
        return;
    }
    if (written.outcome == QuizWriteOutcome::NothingToWrite) {
        outside.boxes.show(
            QStringLiteral("Nothing was saved: a quiz file needs at least 2 questions."));
        return;
    }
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
}

void frmMain::mnuFileSaveAs_Click() {
    takePendingEdits();
    const std::optional<QString> chosen = outside.dialogs.saveFile(QuizFilter, true);
    if (!chosen) {
        s.SavePending = false;
        return;
    }
    FilePath = *chosen;
    mnuFileSave_Click();
    s.SavePending = false;
}

void frmMain::mnuFileProperties_Click() {
    int n = s.QuestionCount;
    if (s.lastRecordIsBlank())
        --n;
    outside.boxes.show(QStringLiteral("There are ") + QString::number(n) +
                       QStringLiteral(" questions in your quiz."));
}

void frmMain::mnuFileExit_Click() {
    takePendingEdits();
    MsgResult answer = MsgResult::No;
    if (s.DataChanged)
        answer = outside.boxes.show(
            MessageRequest{QStringLiteral("Do you want to save your Quiz Data First?"),
                           MsgButtons::YesNo, MsgIcon::None, NewQuizData, MsgResult::Yes});
    if (answer == MsgResult::Yes)
        mnuFileSave_Click();
    else
        s.DataChanged = false;
    close();
}

} // namespace vocarium
