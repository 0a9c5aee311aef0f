/*
 * Builds the main window and carries it from start to close. The constructor makes the quiz face,
 * the menus, the toolbar and the status bar, and connects their signals to commands that work on
 * the shared document, settings and quiz pass. load() must follow construction: it replaces the
 * bank with a blank one, reads the settings and puts the window in its place. The current mode
 * decides what commands such as Next do, and setMode changes it together with its tick in the View
 * menu. Closing goes through closeEvent to unload, which can refuse; otherwise it stores the place
 * and closes the other windows.
 */
#include "ui/main/MainWindow.h"

#include "ui/common/ObjectNames.h"

#include "core/Twips.h"
#include "ui/common/ProgramIcon.h"
#include "ui/common/WindowPlace.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace vocarium {

namespace {

// A free function has no tr() of its own, so the context is written out; it has to be the class's
// full name for the text to be found among the window's translations.
QString mainCaption() {
    return QCoreApplication::translate("vocarium::MainWindow", "Spanish / English Quiz tool");
}
} // namespace

// Counts the boxes that are open, since one can open while another still waits. With two open, the
// inner one's return takes the count from 2 to 1 and nothing more happens; the outer one's takes
// it to 0 and calls allClosed.
MsgResult MainWindow::TrackedBoxes::show(const MessageRequest& request) {
    ++open;
    const MsgResult answer = boxes.show(request);
    --open;
    // Empty until the constructor sets it. It runs before the caller has the answer, so the
    // handler must not do work that depends on what the caller does next.
    if (open == 0 && allClosed)
        allClosed();
    return answer;
}

// Copies the outside world with only the message boxes exchanged. The values go by position, so
// they must stay in the order in which Outside takes them.
Outside MainWindow::withBoxes(const Outside& o, MessageBoxes& boxes) {
    return Outside{boxes,      o.random,  o.pacing,  o.dialogs,  o.help,
                   o.registry, o.starter, o.browser, o.importer, o.clock};
}

// The members lean on one another: outside is built on trackedBoxes, so that boxes shown through
// it are counted, shuffled on outside.random, and quiz on shuffled. C++ initialises members in the
// order the class declares them, whatever this list says, so the declarations must keep that order
// too.
MainWindow::MainWindow(QuizDocument& document, Settings& settingsToKeep,
                       LearningHistory& learningHistory, Outside outsideWorld, QWidget* parent)
    : QMainWindow(parent), doc(document), settings(settingsToKeep),
      trackedBoxes(outsideWorld.boxes), outside(withBoxes(outsideWorld, trackedBoxes)),
      shuffled(outside.random), history(learningHistory), quiz(document, shuffled) {
    setObjectName(objectName::mainWindow);
    setWindowTitle(mainCaption());
    setWindowIcon(programIcon());

    // The least size is what the menus and the status bar ask for.
    place = new WindowPlace(this);

    // Made before the build steps because buildFace connects to its signals and setEditMenuEnabled
    // below passes the menu's state on to it.
    face = new QuizFace(outside.pacing, this);
    setCentralWidget(face);

    buildMenus();
    buildFace();
    buildToolbar();
    buildStatusBar();
    // The window starts in quiz mode, where the Edit menu is off; enterEditMode turns it on.
    setEditMenuEnabled(false);

    connect(&history, &LearningHistory::problem, this, &MainWindow::showProgressProblem);
    connect(&history, &LearningHistory::sharingProblem, this, &MainWindow::showSharingProblem);
    // Queued, because show() calls this before it returns: the steps then run from the event loop,
    // not between a question and the code that acts on its answer.
    trackedBoxes.allClosed = [this] {
        if (!quietSteps.isEmpty())
            QMetaObject::invokeMethod(this, &MainWindow::runQuietSteps, Qt::QueuedConnection);
    };
    history.follow(quiz, doc);
    // A review that waits for its due list belongs to the bank it was asked of.
    connect(&doc, &QuizDocument::bankReplaced, this, &MainWindow::cancelReview);

    // A pass's position, size and score go with it.
    connect(&quiz, &QuizSession::passDiscarded, face, &QuizFace::clearPass);
}

MainWindow::~MainWindow() {
    // The busy pointer of a review still waiting goes with the window.
    cancelReview();
}

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    // The menu and the action that stands for it in the bar share a name; a lookup with findChild
    // tells them apart by type.
    const auto menu = [&](QLatin1String name, const QString& caption) {
        QMenu* m = bar->addMenu(caption);
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
        return m;
    };
    // An empty shortcut sets none. triggered comes from the user or trigger(), not from
    // setChecked, so setMode can tick a mode's item without running its command.
    const auto item = [&](QMenu* m, QLatin1String name, const QString& caption,
                          void (MainWindow::*slot)(), const QKeySequence& shortcut = {}) {
        QAction* a = m->addAction(caption);
        a->setObjectName(name);
        a->setShortcut(shortcut);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    // A toggle's triggered brings the mark as the user's choice left it.
    const auto toggle = [&](QMenu* m, QLatin1String name, const QString& caption,
                            void (MainWindow::*slot)(bool), const QKeySequence& shortcut = {}) {
        QAction* a = m->addAction(caption);
        a->setObjectName(name);
        a->setShortcut(shortcut);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    const auto bar_ = [&](QMenu* m, const char* name) {
        m->addSeparator()->setObjectName(QLatin1String(name));
    };
    namespace on = objectName;

    fileMenu = menu(on::fileMenu, tr("&File"));
    newAction = item(fileMenu, on::newAction, tr("&New"), &MainWindow::newQuiz);
    openAction = item(fileMenu, on::openAction, tr("&Open"), &MainWindow::openFile,
                      QKeySequence(Qt::CTRL | Qt::Key_O));
    closeAction = item(fileMenu, on::closeAction, tr("&Close"), &MainWindow::closeQuiz);
    bar_(fileMenu, "mnuFileBar1");
    saveAction = item(fileMenu, on::saveAction, tr("&Save"), &MainWindow::save,
                      QKeySequence(Qt::CTRL | Qt::Key_S));
    saveAsAction = item(fileMenu, on::saveAsAction, tr("Save &As..."), &MainWindow::saveAs);
    bar_(fileMenu, "mnuFileBarWordList");
    importAction =
        item(fileMenu, on::importAction, tr("I&mport Word List..."), &MainWindow::importWordList);
    exportAction =
        item(fileMenu, on::exportAction, tr("Expor&t Word List..."), &MainWindow::exportWordList);
    bar_(fileMenu, "mnuFileBar2");
    propertiesAction =
        item(fileMenu, on::propertiesAction, tr("Propert&ies"), &MainWindow::showProperties);
    bar_(fileMenu, "mnuFileBar3");
    // showRecentEntries walks the same array up to RecentFiles::Size, so the two counts must
    // agree. The entries stay hidden until it gives them captions; k is captured by value, so each
    // action opens its own entry.
    for (int k = 0; k < 4; ++k) {
        recentActions[k] = fileMenu->addAction(QString());
        recentActions[k]->setObjectName(on::recentAction + QString::number(k));
        recentActions[k]->setVisible(false);
        connect(recentActions[k], &QAction::triggered, this, [this, k] { openRecent(k); });
    }
    bar_(fileMenu, "mnuFileBar6");
    exitAction = item(fileMenu, on::exitAction, tr("E&xit"), &MainWindow::exitProgram);

    editMenu = menu(on::editMenu, tr("&Edit"));
    cutAction = item(editMenu, on::cutAction, tr("Cu&t"), &MainWindow::cut,
                     QKeySequence(Qt::CTRL | Qt::Key_X));
    copyAction = item(editMenu, on::copyAction, tr("&Copy"), &MainWindow::copy,
                      QKeySequence(Qt::CTRL | Qt::Key_C));
    pasteAction = item(editMenu, on::pasteAction, tr("&Paste"), &MainWindow::paste,
                       QKeySequence(Qt::CTRL | Qt::Key_V));
    bar_(editMenu, "mnuEditBar2");
    firstAction = item(editMenu, on::firstAction, tr("&First"), &MainWindow::goToFirst,
                       QKeySequence(Qt::CTRL | Qt::Key_F));
    previousAction = item(editMenu, on::previousAction, tr("P&revious"), &MainWindow::goToPrevious,
                          QKeySequence(Qt::CTRL | Qt::Key_P));
    nextAction = item(editMenu, on::nextAction, tr("&Next"), &MainWindow::goToNext,
                      QKeySequence(Qt::CTRL | Qt::Key_N));
    lastAction = item(editMenu, on::lastAction, tr("&Last"), &MainWindow::goToLast,
                      QKeySequence(Qt::CTRL | Qt::Key_L));
    bar_(editMenu, "mnuEditBar3");
    addQuestionAction = item(editMenu, on::addQuestionAction, tr("&Add New Question"),
                             &MainWindow::addQuestion, QKeySequence(Qt::CTRL | Qt::Key_A));
    deleteQuestionAction = item(editMenu, on::deleteQuestionAction, tr("&Delete Question"),
                                &MainWindow::deleteQuestion, QKeySequence(Qt::CTRL | Qt::Key_D));

    viewMenu = menu(on::viewMenu, tr("&View"));
    toolbarAction =
        toggle(viewMenu, on::toolbarAction, tr("&Toolbar"), &MainWindow::setToolbarShown);
    statusBarAction =
        toggle(viewMenu, on::statusBarAction, tr("Status &Bar"), &MainWindow::setStatusBarShown);
    bar_(viewMenu, "mnuViewBar3");
    // The mode's tick follows from the group; the commands decide on the mode
    // the window is in.
    modeGroup = new QActionGroup(this);
    modeGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    editModeAction =
        item(viewMenu, on::editModeAction, tr("&Edit Mode"), &MainWindow::showEditMode);
    quizAction = item(viewMenu, on::quizAction, tr("&Quiz Mode"), &MainWindow::startQuiz);
    reverseQuizAction = item(viewMenu, on::reverseQuizAction, tr("&Reverse Quiz Mode"),
                             &MainWindow::startReverseQuiz);
    reviewAction =
        item(viewMenu, on::reviewAction, tr("Review &Due Pairs"), &MainWindow::startReview);
    for (QAction* a : {editModeAction, quizAction, reverseQuizAction, reviewAction}) {
        a->setCheckable(true);
        modeGroup->addAction(a);
    }
    // Enabled while a question is being asked and nothing else plays.
    hintAction = item(viewMenu, on::hintAction, tr("Show a &Hint"), &MainWindow::showHint,
                      QKeySequence(Qt::CTRL | Qt::Key_H));
    hintAction->setEnabled(false);
    // Worked out afresh whenever the menu opens. The shortcut works without opening it, so steps
    // that change the state, such as setMode and endQuizPass, call updateHintAction themselves.
    connect(viewMenu, &QMenu::aboutToShow, this, &MainWindow::updateHintAction);
    statisticsAction =
        item(viewMenu, on::statisticsAction, tr("&Statistics..."), &MainWindow::showStatistics);
    bar_(viewMenu, "mnuViewBar2");
    notesAction = toggle(viewMenu, on::notesAction, tr("&Notes"), &MainWindow::setNotesShown,
                         QKeySequence(Qt::Key_F2));
    refreshAction = item(viewMenu, on::refreshAction, tr("&Refresh"), &MainWindow::refresh);
    optionsAction = item(viewMenu, on::optionsAction, tr("&Options..."), &MainWindow::showOptions);

    // Only the ticks are set here; setChecked does not emit triggered, so neither slot runs.
    toolbarAction->setChecked(true);
    statusBarAction->setChecked(true);
    // Has to come after the mode actions and hintAction are made, as setMode ticks one of the
    // former and updates the latter.
    setMode(Mode::Quiz);

    helpMenu = menu(on::helpMenu, tr("&Help"));
    contentsAction =
        item(helpMenu, on::contentsAction, tr("&Contents"), &MainWindow::showHelpContents);
    onlineHelpAction =
        item(helpMenu, on::onlineHelpAction, tr("O&nline Help"), &MainWindow::openOnlineHelp);
    bar_(helpMenu, "mnuHelpBar1");
    aboutAction = item(helpMenu, on::aboutAction, tr("&About Vocarium..."), &MainWindow::showAbout);
}

// Changes the mode and its tick, no more: the boxes, the window title and the Edit menu are the
// caller's part, as in enterEditMode. The exclusive group unticks the mode before. A mode not
// named in the chain ticks the review.
void MainWindow::setMode(Mode mode) {
    currentMode = mode;
    QAction* ticked = mode == Mode::Edit          ? editModeAction
                      : mode == Mode::Quiz        ? quizAction
                      : mode == Mode::ReverseQuiz ? reverseQuizAction
                                                  : reviewAction;
    ticked->setChecked(true);
    updateHintAction();
}

void MainWindow::buildFace() {
    nextStepAction = new QAction(this);
    connect(nextStepAction, &QAction::triggered, this, &MainWindow::nextStep);
    connect(face, &QuizFace::nextPressed, nextStepAction, &QAction::trigger);
    // Leaving a box compares its text with the current record. A menu shortcut does not move the
    // focus, so commands such as goToFirst call takePendingEdits before they change the record.
    connect(face, &QuizFace::boxLeft, this, [this](QuizFace::Box box) {
        if (box == QuizFace::Box::Question)
            takeQuestionEdit();
        else
            takeAnswerEdit();
    });
    connect(face, &QuizFace::boxClicked, this, &MainWindow::showChangeMark);
    connect(face, &QuizFace::backgroundClicked, this, &MainWindow::showChangeMark);
    // The other moment, beside the last box closing, at which waiting steps get their turn;
    // queued, so they do not run inside the face's own signal.
    connect(face, &QuizFace::rampEnded, this, [this] {
        if (!quietSteps.isEmpty())
            QMetaObject::invokeMethod(this, &MainWindow::runQuietSteps, Qt::QueuedConnection);
    });
}

// Gives every item the same state, so one that was disabled by itself comes back enabled with the
// menu.
void MainWindow::setEditMenuEnabled(bool enabled) {
    editMenu->setEnabled(enabled);
    editMenu->menuAction()->setEnabled(enabled);
    // The items go with the menu, so their shortcuts do too.
    for (QAction* a : editMenu->actions())
        a->setEnabled(enabled);
    face->setMenuShortcuts(enabled);
}

void MainWindow::load() {
    outside.random.seedFromClock();
    setMode(Mode::Quiz);
    // An untitled quiz of one blank record; the notes stay as they are.
    doc.replaceBank(BankContent{});

    // Must come before the lines below, which take the window's place, the recent files and the
    // notes switch from the settings.
    settings.read();
    history.shareThrough(settings);
    place->restore(settings.mainPlace());

    showRecentEntries();
    titlePanel->setText(doc.title());
    if (settings.notesOn())
        showNotes();
}

// A resize that comes while there is no toolbar yet is passed over. The height of 420 twips is 21
// points, or 28 pixels at 96 dots an inch.
void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The toolbar runs across the whole width; nothing else follows the size.
    if (toolbar != nullptr)
        toolbar->setGeometry(0, 0, face->width(), toPixels(420));
}

// Returns false when the window is to stay. Pending edits are taken first, so that text just typed
// counts as a change when saveBeforeEnd looks.
bool MainWindow::unload() {
    takePendingEdits();
    outside.pacing.letEventsRun();
    // Asked before anything is written or closed: after Esc or a failed save, the stored settings
    // and the other windows are as they were.
    if (!saveBeforeEnd(questionBox(tr("Do you want to save your data changes?"), MsgButtons::YesNo,
                                   tr("Save Changes"), MsgResult::Yes)))
        return false;

    // A minimised window keeps the place it had before.
    settings.writeMain(isMinimized() ? std::nullopt : std::optional(place->outerTwips()));

    // Every other window of ours goes too, the last made first; each stores
    // what it keeps.
    unloadNotes();
    // The browser windows have no owner, so they are not among the children.
    outside.browser.closeAll();
    // A copy, because closing a window may change the list of children during the loop. Children
    // are kept in the order they were added, so walking backwards meets the newest first.
    const QObjectList owned = children();
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
        // Null for children that are not widgets, such as actions; isWindow() then passes over
        // those that sit inside this window, such as the face.
        auto* w = qobject_cast<QWidget*>(*it);
        if (w != nullptr && w->isWindow() && w->isVisible())
            w->close();
    }
    return true;
}

// The waiting review is dropped first because unload lets events run, and it stays dropped even if
// the user then keeps the window.
void MainWindow::closeEvent(QCloseEvent* event) {
    cancelReview();
    if (unload())
        event->accept();
    else
        event->ignore();
}

} // namespace vocarium
