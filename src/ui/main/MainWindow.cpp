#include "ui/main/MainWindow.h"

#include "ui/common/Background.h"
#include "ui/common/ObjectNames.h"

#include "core/Twips.h"
#include "ui/common/ProgramIcon.h"
#include "ui/common/WindowPlace.h"
#include "ui/main/PictureButton.h"
#include "ui/main/QuizTextBox.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>

namespace vocarium {

namespace {

QString MainCaption() {
    return QCoreApplication::translate("vocarium::MainWindow", "Spanish / English Quiz tool");
}
const QColor DarkRed(64, 0, 0);

// The client area, over the background.
class BackgroundArea : public QWidget {
public:
    explicit BackgroundArea(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        paintBackground(p, event->rect());
    }
};

QFont boxFont() {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(12);
    f.setBold(true);
    return f;
}

QFont letterFont(bool italic) {
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPointSizeF(72);
    f.setBold(true);
    f.setItalic(italic);
    return f;
}

QFont buttonFont() {
    QFont f(QStringLiteral("DejaVu Sans Condensed"));
    f.setPointSizeF(20.25);
    f.setBold(true);
    return f;
}

} // namespace

MsgResult MainWindow::TrackedBoxes::show(const MessageRequest& request) {
    ++open;
    const MsgResult answer = boxes.show(request);
    --open;
    if (open == 0 && allClosed)
        allClosed();
    return answer;
}

Outside MainWindow::withBoxes(const Outside& o, MessageBoxes& boxes) {
    return Outside{boxes,      o.random,  o.pacing,  o.dialogs,  o.help,
                   o.registry, o.starter, o.browser, o.importer, o.clock};
}

MainWindow::MainWindow(QuizDocument& document, Settings& settingsToKeep,
                       LearningHistory& learningHistory, Outside outsideWorld, QWidget* parent)
    : QMainWindow(parent), doc(document), settings(settingsToKeep),
      trackedBoxes(outsideWorld.boxes), outside(withBoxes(outsideWorld, trackedBoxes)),
      shuffled(outside.random), history(learningHistory), quiz(document, shuffled) {
    setObjectName(objectName::mainWindow);
    setWindowTitle(MainCaption());
    setWindowIcon(programIcon());

    // The least size is what the menus and the status bar ask for.
    place = new WindowPlace(this);

    client = new BackgroundArea(this);
    client->setObjectName(QStringLiteral("client"));
    client->installEventFilter(this);
    setCentralWidget(client);

    buildMenus();
    buildControls();
    buildToolbar();
    buildStatusBar();
    setEditMenuEnabled(false);

    connect(&history, &LearningHistory::problem, this, &MainWindow::showProgressProblem);
    trackedBoxes.allClosed = [this] {
        if (!quietSteps.isEmpty())
            QMetaObject::invokeMethod(this, &MainWindow::runQuietSteps, Qt::QueuedConnection);
    };
    history.follow(quiz, doc);
    // A review that waits for its due list belongs to the bank it was asked of.
    connect(&doc, &QuizDocument::bankReplaced, this, &MainWindow::cancelReview);

    // A pass's position, size and score go with it.
    connect(&quiz, &QuizSession::passDiscarded, this, [this] {
        positionLabel->clear();
        passSizeLabel->clear();
        scoreLabel->clear();
    });
}

MainWindow::~MainWindow() {
    // The busy pointer of a review still waiting goes with the window.
    cancelReview();
}

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    const auto menu = [&](QLatin1String name, const QString& caption) {
        QMenu* m = bar->addMenu(caption);
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
        return m;
    };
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
    statisticsAction =
        item(viewMenu, on::statisticsAction, tr("&Statistics..."), &MainWindow::showStatistics);
    bar_(viewMenu, "mnuViewBar2");
    notesAction = toggle(viewMenu, on::notesAction, tr("&Notes"), &MainWindow::setNotesShown,
                         QKeySequence(Qt::Key_F2));
    refreshAction = item(viewMenu, on::refreshAction, tr("&Refresh"), &MainWindow::refresh);
    optionsAction = item(viewMenu, on::optionsAction, tr("&Options..."), &MainWindow::showOptions);

    toolbarAction->setChecked(true);
    statusBarAction->setChecked(true);
    setMode(Mode::Quiz);

    helpMenu = menu(on::helpMenu, tr("&Help"));
    contentsAction =
        item(helpMenu, on::contentsAction, tr("&Contents"), &MainWindow::showHelpContents);
    onlineHelpAction =
        item(helpMenu, on::onlineHelpAction, tr("O&nline Help"), &MainWindow::openOnlineHelp);
    bar_(helpMenu, "mnuHelpBar1");
    aboutAction = item(helpMenu, on::aboutAction, tr("&About Vocarium..."), &MainWindow::showAbout);
}

void MainWindow::setMode(Mode mode) {
    currentMode = mode;
    QAction* ticked = mode == Mode::Edit          ? editModeAction
                      : mode == Mode::Quiz        ? quizAction
                      : mode == Mode::ReverseQuiz ? reverseQuizAction
                                                  : reviewAction;
    ticked->setChecked(true);
}

void MainWindow::buildControls() {
    questionLabel = new QLabel(tr("Q"), client);
    questionLabel->setObjectName(objectName::questionLabel);
    questionLabel->setGeometry(twipsRect(600, 480, 1455, 1815));
    questionLabel->setFont(letterFont(true));
    answerLabel = new QLabel(tr("A"), client);
    answerLabel->setObjectName(objectName::answerLabel);
    answerLabel->setGeometry(twipsRect(600, 2520, 1455, 1815));
    answerLabel->setFont(letterFont(false));
    for (QLabel* l : {questionLabel, answerLabel}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(pal);
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->installEventFilter(this);
    }

    questionEdit = new QuizTextBox(client);
    questionEdit->setObjectName(objectName::questionEdit);
    questionEdit->setGeometry(twipsRect(2040, 600, 4095, 1575));
    answerEdit = new QuizTextBox(client);
    answerEdit->setObjectName(objectName::answerEdit);
    answerEdit->setGeometry(twipsRect(2040, 2400, 4095, 1575));
    for (QuizTextBox* box : {questionEdit, answerEdit}) {
        box->setFont(boxFont());
        QPalette pal = box->palette();
        pal.setColor(QPalette::Base, DarkRed);
        pal.setColor(QPalette::Text, Qt::white);
        box->setPalette(pal);
        box->setFrameShape(QFrame::Box);
    }
    questionEdit->setReadOnly(true);
    connect(questionEdit, &QuizTextBox::lostFocus, this, &MainWindow::takeQuestionEdit);
    connect(answerEdit, &QuizTextBox::lostFocus, this, &MainWindow::takeAnswerEdit);
    connect(questionEdit, &QuizTextBox::clicked, this, &MainWindow::showChangeMark);
    connect(answerEdit, &QuizTextBox::clicked, this, &MainWindow::showChangeMark);

    nextButton = new PictureButton(client);
    nextButton->setObjectName(objectName::nextButton);
    nextButton->setGeometry(twipsRect(2520, 4200, 3135, 615));
    nextButton->setText(tr("Next Question"));
    nextButton->setFont(buttonFont());
    nextButton->setBackColor(DarkRed);
    buttonPicture = QPixmap(QStringLiteral(":/command1.png"));
    nextButton->setPicture(buttonPicture);
    connect(nextButton, &PictureButton::clicked, this, &MainWindow::nextQuestion);

    const std::array<QRect, 4> infoPlaces = {
        twipsRect(120, 5040, 735, 375), twipsRect(1080, 5040, 735, 375),
        twipsRect(2760, 5040, 735, 375), twipsRect(4080, 5040, 2055, 375)};
    const std::array<QLatin1String, 4> infoNames = {
        objectName::positionLabel, objectName::passSizeLabel, objectName::recordLabel,
        objectName::scoreLabel};
    positionLabel = new QLabel(client);
    passSizeLabel = new QLabel(client);
    recordLabel = new QLabel(client);
    scoreLabel = new QLabel(client);
    const std::array<QLabel*, 4> info = infoLabels();
    for (int i = 0; i < 4; ++i) {
        info[i]->setObjectName(infoNames[i]);
        info[i]->setGeometry(infoPlaces[i]);
        info[i]->setFrameShape(QFrame::Box);
        info[i]->setAlignment(Qt::AlignCenter);
        info[i]->setAutoFillBackground(true);
    }
    recordLabel->setText(QStringLiteral("1"));
    scoreLabel->setWordWrap(true);

    setTabOrder(questionEdit, answerEdit);
    setTabOrder(answerEdit, nextButton);
}

void MainWindow::setEditMenuEnabled(bool enabled) {
    editMenu->setEnabled(enabled);
    editMenu->menuAction()->setEnabled(enabled);
    // The items go with the menu, so their shortcuts do too.
    for (QAction* a : editMenu->actions())
        a->setEnabled(enabled);
    questionEdit->setMenuShortcutsWin(enabled);
    answerEdit->setMenuShortcutsWin(enabled);
}

void MainWindow::showInfo(QLabel* label, int value) {
    label->setText(QString::number(value));
}

std::array<QLabel*, 4> MainWindow::infoLabels() const {
    return {positionLabel, passSizeLabel, recordLabel, scoreLabel};
}

void MainWindow::load() {
    outside.random.seedFromClock();
    setMode(Mode::Quiz);
    // An untitled quiz of one blank record; the notes stay as they are.
    doc.replaceBank(BankContent{});

    settings.read();
    place->restore(settings.mainPlace());

    showRecentEntries();
    setPanelText(1, doc.title());
    if (settings.notesOn())
        showNotes();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The toolbar runs across the whole width; nothing else follows the size.
    if (toolbar != nullptr)
        toolbar->setGeometry(0, 0, client->width(), toPixels(420));
}

bool MainWindow::unload() {
    takeQuestionEdit();
    takeAnswerEdit();
    outside.pacing.letEventsRun();
    if (!saveBeforeEnd(MessageRequest{tr("Do you want to save your data changes?"),
                                      MsgButtons::YesNo, MsgIcon::None, tr("Save Changes"),
                                      MsgResult::Yes}))
        return false;

    // A minimised window keeps the place it had before.
    settings.writeMain(isMinimized() ? std::nullopt : std::optional(place->outerTwips()));

    // Every other window of ours goes too, the last made first; each stores
    // what it keeps.
    unloadNotes();
    // The browser windows have no owner, so they are not among the children.
    outside.browser.closeAll();
    const QObjectList owned = children();
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
        auto* w = qobject_cast<QWidget*>(*it);
        if (w != nullptr && w->isWindow() && w->isVisible())
            w->close();
    }
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    cancelReview();
    if (unload())
        event->accept();
    else
        event->ignore();
}

bool MainWindow::isOwnBackground(const QMouseEvent* event) const {
    // A label or the toolbar that takes no click hands it on to the window
    // beneath; only a click on the background itself is the window's.
    return client->childAt(event->position().toPoint()) == nullptr;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == questionLabel || watched == answerLabel ||
            (watched == client && isOwnBackground(static_cast<QMouseEvent*>(event))))
            showChangeMark();
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace vocarium
