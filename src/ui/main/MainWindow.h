#pragma once

#include "core/Outside.h"
#include "core/QuizDocument.h"
#include "core/QuizSession.h"
#include "core/Settings.h"
#include "core/ShuffledPass.h"
#include "progress/LearningHistory.h"
#include "ui/auxiliary/NotesWindow.h"
#include "ui/auxiliary/StatisticsWindow.h"
#include "ui/common/ToolButtons.h"
#include "ui/common/WindowPlace.h"
#include "ui/main/QuizFace.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <optional>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QStatusBar;
class QTimer;
class QToolBar;

namespace vocarium {

struct WordList;

// The main window: the menus, the toolbar and the status bar around the
// face, which shows the pair. Each command is one action, which the menu and
// the toolbar trigger alike. Its members are defined in one file per concern,
// grouped below in the same way.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // Edit mode shows the records; the quizzes ask questions, the reverse quiz
    // showing the answers as its prompts.
    // A review is a quiz over the pairs that are due, each in its own direction.
    enum class Mode { Edit, Quiz, ReverseQuiz, Review };

    // The window shows and edits the document; its quizzes are a session over
    // it whose first passes are shuffled with the outside's chance, and whose
    // answers the history records. The load reads the settings and the unload
    // writes them.
    MainWindow(QuizDocument& document, Settings& settings, LearningHistory& history,
               Outside outside, QWidget* parent = nullptr);
    ~MainWindow() override;

    QuizDocument& document() { return doc; }
    QuizSession& session() { return quiz; }
    LearningHistory& learningHistory() { return history; }
    // The statistics window if it is open, else null.
    StatisticsWindow* statisticsWindow() const { return statistics; }
    Mode mode() const { return currentMode; }

    // Start-up after the window is made: a fresh bank, the settings, the notes.
    void load();
    // The end: the question about unsaved changes, then the settings and the
    // other windows. False when the user chose to stay: the window stays open.
    bool unload();

    // Everything of Open after its dialog (File > Open, the command line):
    // ends the pass, reads the file into the bank, shows record 1 and the
    // notes, and puts the path in the recent files. A file that cannot be read
    // leaves an empty untitled quiz.
    bool openQuizPath(const QString& path);

    // The notes window, loaded hidden first when it is not loaded.
    NotesWindow* notesWindow();
    // The notes window if it is loaded, else null.
    NotesWindow* loadedNotes() const { return notes; }

    // What Copy or Cut last took into the window's own clipboard.
    QString clipQuestion() const { return copiedQuestion; }
    QString clipAnswer() const { return copiedAnswer; }
    // Whether the clipboard holds the whole pair rather than a piece of text.
    bool clipHoldsPair() const { return pairCopied; }
    // Whether the colour ramp is playing; input to the window waits meanwhile.
    bool rampPlaying() const { return face->rampPlaying(); }
    // Whether a review waits for its due list: the button does nothing then.
    bool reviewPending() const { return reviewWaiting; }

public Q_SLOTS:
    // A toolbar button's command, found by the button's key; a key of no
    // command does nothing.
    void runToolbarCommand(const QString& key);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // --- MainWindow.cpp: building the window ------------------------------
    void buildMenus();
    void buildFace();
    void setEditMenuEnabled(bool enabled);
    // Ticks the mode's item; the group clears the others.
    void setMode(Mode mode);

    // --- EditMode.cpp: edit mode and record navigation --------------------
    void showEditMode();
    void enterEditMode();
    void refresh();
    // The record on screen, in the mode's direction, and its number.
    void showRecord();
    void goToFirst();
    void goToPrevious();
    void goToNext();
    void goToLast();
    void addQuestion();
    void deleteQuestion();
    // The focus-loss steps of the two boxes: accents, and the change mark.
    void takeQuestionEdit();
    void takeAnswerEdit();
    // Both, before a command reads the boxes or leaves the record.
    void takePendingEdits();
    // A click on the window, a letter or a box shows the change mark again.
    void showChangeMark();
    void markDataChanged();
    void storeBoxes();
    // The big button's step: store and advance in edit mode, judge in a quiz.
    void nextStep();
    void editStep();
    void lostFocusStep(QuizFace::Box box, const QString& stored);

    // --- QuizMode.cpp: quizzes and reverse quizzes -------------------------
    void startQuiz();
    void startReverseQuiz();
    void startQuizMode(bool reverse);
    void switchToQuizMode(Mode mode);
    // Shows a pass just started, or says why none could start; caption leads the title.
    // The caption's %1 is the quiz's title.
    void showStart(QuizSession::Start started, const QString& caption);
    void answerStep();
    void showNextQuestion(const QString& score);
    void playColorRamp();
    // View > Show a Hint: the reply's right beginning and the answer's next
    // letter, while a question is asked and the ramp is not playing.
    void showHint();
    bool hintAllowed() const;
    void updateHintAction();
    void endOfPass(const AnswerOutcome& outcome);
    void showPrompt();
    void showPosition();

    // --- ProgressCommands.cpp: what is kept between sittings -------------
    void startReview();
    // The due list has come: the review starts, or the user is told why not.
    void beginReview(const DueReading& reading);
    // A review waiting for its due list is given up.
    void cancelReview();
    void showStatistics();
    // Shown once the ramp and every box are over, and once a run.
    void showProgressProblem(const ProgressProblem& problem);
    // Runs step now, or once the ramp and every box are over: what the
    // history says never comes over them.
    void whenQuiet(std::function<void()> step);
    void runQuietSteps();
    void showProblemNow(const ProgressProblem& problem);
    // A problem of the shared folder: said once a run for each kind.
    void showSharingProblem(const SharingProblem& problem);
    static QString sharingProblemText(const SharingProblem& problem);

    // --- ClipboardCommands.cpp ---------------------------------------------
    void cut();
    void copy();
    void paste();
    // What Copy and Cut took: the whole pair, or the selection of a box.
    struct Copied {
        bool pair;
        std::optional<QuizFace::Box> box;
    };
    Copied copyToClip();

    // --- FileCommands.cpp: the File menu and the recent files -------------
    void newQuiz();
    void openFile();
    void closeQuiz();
    void save();
    void saveAs();
    void showProperties();
    void openRecent(int index);
    void exitProgram();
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

    // --- WindowCommands.cpp: the other windows ------------------------------
    void setNotesShown(bool shown);
    void showNotes();
    void unloadNotes();
    void showHelpContents();
    void openOnlineHelp();
    void showOptions();
    void showAbout();

    // --- WordListCommands.cpp: word lists of other programs in and out ----
    void importWordList();
    void exportWordList();
    void takeWordList(const WordList& list);
    // A list longer than a quiz as quiz files in a folder the user picks; the
    // first one opens.
    void splitWordList(const WordList& list, const QString& source);

    // --- Toolbar.cpp: toolbar, status bar and the view toggles -------------
    // When a toolbar entry shows.
    enum class Shows {
        Always,
        // Only in edit mode.
        InEditMode,
        // From start-up until a quiz mode is chosen, and in edit mode.
        UntilQuizAndInEditMode,
    };
    // One entry of the toolbar: a button, or a separator when its look has no
    // key and it has no action.
    struct ToolbarEntry {
        ToolButtonLook look;
        QAction* MainWindow::*action;
        Shows shows;
    };
    static constexpr int ToolbarSize = 23;
    // The toolbar in its order, left to right.
    static const std::array<ToolbarEntry, ToolbarSize>& toolbarEntries();
    void buildToolbar();
    void buildStatusBar();
    void updateClock();
    void setToolbarShown(bool shown);
    void setStatusBarShown(bool shown);
    void showEditButtons();
    void hideQuizButtons();

    // The outside's message boxes, counted while one is open.
    class TrackedBoxes final : public MessageBoxes {
    public:
        explicit TrackedBoxes(MessageBoxes& boxes) : boxes(boxes) {}
        using MessageBoxes::show;
        MsgResult show(const MessageRequest& request) override;
        bool anyOpen() const { return open > 0; }
        std::function<void()> allClosed;

    private:
        MessageBoxes& boxes;
        int open = 0;
    };
    static Outside withBoxes(const Outside& outside, MessageBoxes& boxes);

    QuizDocument& doc;
    Settings& settings;
    TrackedBoxes trackedBoxes;
    Outside outside;
    ShuffledPass shuffled;
    LearningHistory& history;
    bool progressProblemShown = false;
    bool progressProblemHeld = false;
    QList<std::function<void()>> quietSteps;
    bool reviewWaiting = false;
    // Tells a due list that comes for a review given up from the current one.
    quint64 reviewTicket = 0;
    QuizSession quiz;

    Mode currentMode = Mode::Quiz;
    // The window's own clipboard.
    QString copiedQuestion;
    QString copiedAnswer;
    bool pairCopied = false;

    QuizFace* face = nullptr;
    QToolBar* toolbar = nullptr;
    // The toolbar's entries, separators among them, in the order of toolbarEntries().
    std::array<QAction*, ToolbarSize> toolButtons{};
    // The status bar: the quiz's title, or what the window is doing; the
    // date; the time.
    QLabel* titlePanel = nullptr;
    QLabel* datePanel = nullptr;
    QLabel* timePanel = nullptr;
    QTimer* clockTimer = nullptr;
    QPointer<NotesWindow> notes;
    QPointer<StatisticsWindow> statistics;

    QMenu* fileMenu = nullptr;
    QAction* newAction = nullptr;
    QAction* openAction = nullptr;
    QAction* closeAction = nullptr;
    QAction* saveAction = nullptr;
    QAction* saveAsAction = nullptr;
    QAction* importAction = nullptr;
    QAction* exportAction = nullptr;
    QAction* propertiesAction = nullptr;
    std::array<QAction*, 4> recentActions{};
    QAction* exitAction = nullptr;
    QMenu* editMenu = nullptr;
    QAction* cutAction = nullptr;
    QAction* copyAction = nullptr;
    QAction* pasteAction = nullptr;
    QAction* firstAction = nullptr;
    QAction* previousAction = nullptr;
    QAction* nextAction = nullptr;
    QAction* lastAction = nullptr;
    QAction* addQuestionAction = nullptr;
    QAction* deleteQuestionAction = nullptr;
    // The big button's step, which the toolbar's Next runs: not the Edit
    // menu's Next, which takes the boxes' typing first.
    QAction* nextStepAction = nullptr;
    QMenu* viewMenu = nullptr;
    QAction* toolbarAction = nullptr;
    QAction* statusBarAction = nullptr;
    QActionGroup* modeGroup = nullptr;
    QAction* editModeAction = nullptr;
    QAction* quizAction = nullptr;
    QAction* reverseQuizAction = nullptr;
    QAction* reviewAction = nullptr;
    QAction* statisticsAction = nullptr;
    QAction* hintAction = nullptr;
    QAction* notesAction = nullptr;
    QAction* refreshAction = nullptr;
    QAction* optionsAction = nullptr;
    QMenu* helpMenu = nullptr;
    QAction* contentsAction = nullptr;
    QAction* onlineHelpAction = nullptr;
    QAction* aboutAction = nullptr;

    // Puts the window where the settings say.
    WindowPlace* place = nullptr;
};

} // namespace vocarium
