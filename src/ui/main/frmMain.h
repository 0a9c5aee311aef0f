#pragma once

#include "Outside.h"
#include "QuizDocument.h"
#include "QuizSession.h"
#include "Settings.h"
#include "ShuffledPass.h"
#include "WindowPlace.h"
#include "frmNotes.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QMouseEvent;
class QStatusBar;
class QTimer;
class QToolBar;

namespace vocarium {

class PictureButton;
class QuizTextBox;
struct WordList;

// The main window: the pair on screen, the big "Next Question" button, the
// menus, the toolbar and the status bar. Its members are defined in one file
// per concern, grouped below in the same way.
class frmMain : public QMainWindow {
    Q_OBJECT

public:
    // The window shows and edits the document; its quizzes are a session over
    // it whose first passes are shuffled with the outside's chance. The load
    // reads the settings and the unload writes them.
    frmMain(QuizDocument& document, Settings& settings, Outside outside, QWidget* parent = nullptr);
    ~frmMain() override;

    QuizDocument& document() { return doc; }
    QuizSession& session() { return quiz; }

    // --- frmMain.cpp: building the window, load and unload ---------------
    void Form_Load();
    // False when the user chose to stay: the window is then not closed.
    bool Form_Unload();

    // The main window's own variables. ReverseMode: the mode is the reverse
    // quiz, whose prompts show the answers.
    bool EditMode = false;
    bool ReverseMode = false;
    QString ClipQuestion;
    QString ClipAnswer;
    // What the internal clipboard holds: the whole pair, or a piece of text.
    bool PairOnClipboard = false;

    QuizTextBox* Text1 = nullptr;
    QuizTextBox* Text2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    PictureButton* Command1 = nullptr;
    std::array<QLabel*, 4> Info{};
    QToolBar* tbToolBar = nullptr;
    QStatusBar* sbStatusBar = nullptr;

    QMenu* mnuFile = nullptr;
    QAction* mnuFileNew = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileClose = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    QAction* mnuFileImport = nullptr;
    QAction* mnuFileExport = nullptr;
    QAction* mnuFileProperties = nullptr;
    std::array<QAction*, 4> mnuFileMRU{};
    QAction* mnuFileExit = nullptr;
    QMenu* mnuEdit = nullptr;
    QAction* mnuEditCut = nullptr;
    QAction* mnuEditCopy = nullptr;
    QAction* mnuEditPaste = nullptr;
    QAction* mnuEditFirst = nullptr;
    QAction* mnuEditPrevious = nullptr;
    QAction* mnuEditNext = nullptr;
    QAction* mnuEditLast = nullptr;
    QAction* mnuEditAdd = nullptr;
    QAction* mnuEditDelete = nullptr;
    QMenu* mnuView = nullptr;
    QAction* mnuViewToolbar = nullptr;
    QAction* mnuViewStatusBar = nullptr;
    QAction* mnuViewEdit = nullptr;
    QAction* mnuViewQuiz = nullptr;
    QAction* mnuViewReverseQuiz = nullptr;
    QAction* mnuViewNotes = nullptr;
    QAction* mnuViewRefresh = nullptr;
    QAction* mnuViewOptions = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpContents = nullptr;
    QAction* mnuViewBrowser = nullptr;
    QAction* mnuHelpAbout = nullptr;

    // --- EditMode.cpp: edit mode and record navigation --------------------
    void mnuViewEdit_Click();
    void Command1_Click();
    void mnuViewRefresh_Click();
    void mnuEditFirst_Click();
    void mnuEditPrevious_Click();
    void mnuEditNext_Click();
    void mnuEditLast_Click();
    void mnuEditAdd_Click();
    void mnuEditDelete_Click();
    void Text1_LostFocus();
    void Text2_LostFocus();
    void Form_Click();
    void Label1_Click();
    void Label2_Click();
    void Text1_Click();
    void Text2_Click();

    // --- QuizMode.cpp: quizzes and reverse quizzes -------------------------
    void mnuViewQuiz_Click();
    void mnuViewReverseQuiz_Click();

    // --- ClipboardCommands.cpp ---------------------------------------------
    void mnuEditCut_Click();
    void mnuEditCopy_Click();
    void mnuEditPaste_Click();

    // --- Toolbar.cpp: toolbar, status bar and the view toggles -------------
    void tbToolBar_ButtonClick(const QString& key);
    void mnuViewToolbar_Click();
    void mnuViewStatusBar_Click();
    // Toolbar button by its index, 1 to 23.
    QAction* tbButton(int index) const { return tbButtons.at(index); }
    // Status bar panel text, panels 1 to 3.
    QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text);

    // --- FileCommands.cpp: the File menu and the recent files -------------
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    // Everything of Open after its dialog (File > Open, the command line):
    // ends the pass, reads the file into the bank, shows record 1 and the
    // notes, and puts the path in the recent files. A file that cannot be read
    // leaves an empty untitled quiz.
    bool openQuizPath(const QString& path);
    void mnuFileClose_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFileProperties_Click();
    void mnuFileMRU_Click(int index);
    void mnuFileExit_Click();

    // --- WindowCommands.cpp: the other windows ------------------------------
    void mnuViewNotes_Click();
    void mnuHelpContents_Click();
    void mnuViewBrowser_Click();
    // The notes window, loaded hidden first when it is not loaded.
    frmNotes* notesWindow();
    // The notes window if it is loaded, else null.
    frmNotes* loadedNotes() const { return notes; }
    void mnuViewOptions_Click();
    void mnuHelpAbout_Click();

    // --- WordListCommands.cpp: word lists of other programs in and out ----
    void mnuFileImport_Click();
    void mnuFileExport_Click();

    // Whether the colour ramp is playing; input to the window waits meanwhile.
    bool rampPlaying() const { return rampRunning; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // frmMain.cpp
    void buildMenus();
    void buildControls();
    void setEditMenuEnabled(bool enabled);
    void showInfo(int index, int value);
    bool isOwnBackground(const QMouseEvent* event) const;

    // EditMode.cpp
    void markDataChanged();
    void storeBoxes();
    void editStep();
    void lostFocusStep(QuizTextBox* box, const QString& stored);

    // QuizMode.cpp
    void startQuiz(bool reverse);
    void switchToQuizMode(bool reverse);
    void answerStep();
    void playColorRamp();
    void endOfPass(const AnswerOutcome& outcome);
    void showPrompt();
    void showScore(const QString& text);
    void showPosition();

    // ClipboardCommands.cpp
    QuizTextBox* activeBox() const;
    // What Copy and Cut took: the whole pair, or the selection of a box.
    struct Copied {
        bool pair;
        QuizTextBox* box;
    };
    Copied copyToClip();

    // FileCommands.cpp
    void takePendingEdits();
    // A pass belongs to the bank it was drawn from.
    void endQuizPass();
    // Edit mode on the blank record 1 of an untitled quiz, with no pass.
    void showEmptyQuiz();
    void showTitle();
    // Open and the recent files ask before unsaved changes are dropped.
    bool mayDropChanges();
    // Open's and Import's start: the edits on screen taken, the question
    // about unsaved changes, then the dialog. Nothing when the user stops.
    std::optional<QString> chooseFileToOpen(const QString& filter);
    bool readQuizPath(const QString& path);
    // Save's refusals, and the boxes stored into the record in edit mode.
    bool saveChecks(bool anyMode);
    // Save As's refusals, all before its dialog; an unchanged quiz is no refusal.
    bool saveAsChecks();
    // Writes the bank to path; the quiz takes that path only once written.
    bool writeBank(const QString& path);
    // Save in edit mode or, with anyMode, in a quiz too; true once written.
    bool saveQuiz(bool anyMode);
    // Asks whether to save before the program ends: true when it may end.
    bool saveBeforeEnd(const MessageRequest& ask);
    void showRecentEntries();

    // WindowCommands.cpp
    void unloadNotes();

    // WordListCommands.cpp
    void takeWordList(const WordList& list);

    // Toolbar.cpp
    void buildToolbar();
    void buildStatusBar();
    void updateClock();
    void setEditButtonsVisible(bool visible);
    void setQuizButtonsHidden();

    QuizDocument& doc;
    Settings& settings;
    Outside outside;
    ShuffledPass shuffled;
    QuizSession quiz;

    QWidget* client = nullptr;
    std::array<QAction*, 24> tbButtons{}; // 1 to 23
    std::array<QLabel*, 4> panels{};      // 1 to 3
    QTimer* clock = nullptr;
    QPixmap buttonPicture;
    QPointer<frmNotes> notes;

    // Puts the window where the settings say.
    WindowPlace* place = nullptr;
    bool rampRunning = false;
};

} // namespace vocarium
