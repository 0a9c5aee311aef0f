/*
 * Builds the main window and carries it from start to close. The constructor makes the client
 * area, menus, controls, toolbar and status bar, and Form_Load then puts in a blank quiz and the
 * stored settings. While the window is open, menu actions, box signals and the event filter lead
 * to the handler methods. Closing goes through closeEvent to Form_Unload, which can refuse. The
 * Edit menu and the two text boxes share one switch, setEditMenuEnabled, which decides whether the
 * menu or the box gets the Ctrl keys.
 */
#include "frmMain.h"

#include "Background.h"

#include "PictureButton.h"
#include "ProgramIcon.h"
#include "QuizTextBox.h"
#include "Twips.h"
#include "WindowPlace.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>

namespace vocarium {

namespace {

const QString MainCaption = QStringLiteral("Spanish / English Quiz tool");
const QColor DarkRed(64, 0, 0);

// The client area, over the background.
class BackgroundArea : public QWidget {
public:
    explicit BackgroundArea(QWidget* parent) : QWidget(parent) {
        // Qt does not clear the area before painting, which avoids flicker. In return paintEvent
        // must cover the whole exposed rectangle, or old pixels stay on screen.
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

// Members are initialised in the order they are declared, not as listed here, so outside has to be
// declared before shuffled, which reads outside.random.
frmMain::frmMain(QuizDocument& document, Settings& settingsToKeep, Outside outsideWorld,
                 QWidget* parent)
    : QMainWindow(parent), doc(document), settings(settingsToKeep), outside(outsideWorld),
      shuffled(outside.random), quiz(document, shuffled) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(MainCaption);
    setWindowIcon(programIcon());

    // The least size is what the menus and the status bar ask for.
    place = new WindowPlace(this);

    // The client area comes before the build methods because buildControls makes its widgets as
    // children of it. The filter lets eventFilter see mouse presses on the bare background.
    client = new BackgroundArea(this);
    client->setObjectName(QStringLiteral("client"));
    client->installEventFilter(this);
    setCentralWidget(client);

    buildMenus();
    buildControls();
    buildToolbar();
    buildStatusBar();
    // This must follow buildMenus and buildControls, as it reaches into the Edit menu and both
    // text boxes. The menu starts switched off.
    setEditMenuEnabled(false);

    // A pass's position, size and score go with it.
    connect(&quiz, &QuizSession::passDiscarded, this, [this] {
        // Info[2] is left out and keeps its text when a pass is discarded.
        Info[0]->clear();
        Info[1]->clear();
        Info[3]->clear();
    });
}

frmMain::~frmMain() = default;

void frmMain::buildMenus() {
    QMenuBar* bar = menuBar();
    const auto menu = [&](const char* name, const QString& caption) {
        QMenu* m = bar->addMenu(caption);
        m->setObjectName(QLatin1String(name));
        m->menuAction()->setObjectName(QLatin1String(name));
        return m;
    };
    // Makes one menu item and ties it to a handler that takes no arguments. Without a shortcut
    // argument the item gets an empty key sequence, and with a null handler nothing is connected.
    const auto item = [&](QMenu* m, const char* name, const QString& caption,
                          void (frmMain::*handler)(), const QKeySequence& shortcut = {}) {
        QAction* a = m->addAction(caption);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(shortcut);
        if (handler != nullptr) {
            // The argument is the mark after Qt has toggled it. If the toolbar item is checked and
            // the user chooses it, Qt clears the mark and sends false, so setChecked(true)
            // restores it and the handler still sees a checked item. setChecked does not emit
            // triggered, so the lambda does not run again.
            connect(a, &QAction::triggered, this, [this, a, handler](bool checked) {
                if (a->isCheckable())
                    a->setChecked(!checked);
                (this->*handler)();
            });
        }
        return a;
    };
    const auto bar_ = [&](QMenu* m, const char* name) {
        m->addSeparator()->setObjectName(QLatin1String(name));
    };

    mnuFile = menu("mnuFile", QStringLiteral("&File"));
    mnuFileNew = item(mnuFile, "mnuFileNew", QStringLiteral("&New"), &frmMain::mnuFileNew_Click);
    mnuFileOpen = item(mnuFile, "mnuFileOpen", QStringLiteral("&Open"), &frmMain::mnuFileOpen_Click,
                       QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFileClose =
        item(mnuFile, "mnuFileClose", QStringLiteral("&Close"), &frmMain::mnuFileClose_Click);
    bar_(mnuFile, "mnuFileBar1");
    mnuFileSave = item(mnuFile, "mnuFileSave", QStringLiteral("&Save"), &frmMain::mnuFileSave_Click,
                       QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFileSaveAs = item(mnuFile, "mnuFileSaveAs", QStringLiteral("Save &As..."),
                         &frmMain::mnuFileSaveAs_Click);
    bar_(mnuFile, "mnuFileBarWordList");
    mnuFileImport = item(mnuFile, "mnuFileImport", QStringLiteral("I&mport Word List..."),
                         &frmMain::mnuFileImport_Click);
    mnuFileExport = item(mnuFile, "mnuFileExport", QStringLiteral("Expor&t Word List..."),
                         &frmMain::mnuFileExport_Click);
    bar_(mnuFile, "mnuFileBar2");
    mnuFileProperties = item(mnuFile, "mnuFileProperties", QStringLiteral("Propert&ies"),
                             &frmMain::mnuFileProperties_Click);
    bar_(mnuFile, "mnuFileBar3");
    // These four entries are connected by hand because their handler takes an index, which item()
    // cannot pass. k is captured by value, so each action keeps its own number. They start without
    // text and hidden.
    for (int k = 0; k < 4; ++k) {
        mnuFileMRU[k] = mnuFile->addAction(QString());
        mnuFileMRU[k]->setObjectName(QStringLiteral("mnuFileMRU%1").arg(k));
        mnuFileMRU[k]->setVisible(false);
        connect(mnuFileMRU[k], &QAction::triggered, this, [this, k] { mnuFileMRU_Click(k); });
    }
    bar_(mnuFile, "mnuFileBar6");
    mnuFileExit =
        item(mnuFile, "mnuFileExit", QStringLiteral("E&xit"), &frmMain::mnuFileExit_Click);

    mnuEdit = menu("mnuEdit", QStringLiteral("&Edit"));
    // The Ctrl keys of this menu, X, C, V, F, P, N, L, A and D, are the same nine that
    // QuizTextBox::event leaves to the menu. Keep the two lists in step when a shortcut is added
    // or changed, since a text box can claim a key for its own editing first.
    mnuEditCut = item(mnuEdit, "mnuEditCut", QStringLiteral("Cu&t"), &frmMain::mnuEditCut_Click,
                      QKeySequence(Qt::CTRL | Qt::Key_X));
    mnuEditCopy = item(mnuEdit, "mnuEditCopy", QStringLiteral("&Copy"), &frmMain::mnuEditCopy_Click,
                       QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuEditPaste = item(mnuEdit, "mnuEditPaste", QStringLiteral("&Paste"),
                        &frmMain::mnuEditPaste_Click, QKeySequence(Qt::CTRL | Qt::Key_V));
    bar_(mnuEdit, "mnuEditBar2");
    mnuEditFirst = item(mnuEdit, "mnuEditFirst", QStringLiteral("&First"),
                        &frmMain::mnuEditFirst_Click, QKeySequence(Qt::CTRL | Qt::Key_F));
    mnuEditPrevious = item(mnuEdit, "mnuEditPrevious", QStringLiteral("P&revious"),
                           &frmMain::mnuEditPrevious_Click, QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuEditNext = item(mnuEdit, "mnuEditNext", QStringLiteral("&Next"), &frmMain::mnuEditNext_Click,
                       QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuEditLast = item(mnuEdit, "mnuEditLast", QStringLiteral("&Last"), &frmMain::mnuEditLast_Click,
                       QKeySequence(Qt::CTRL | Qt::Key_L));
    bar_(mnuEdit, "mnuEditBar3");
    mnuEditAdd = item(mnuEdit, "mnuEditAdd", QStringLiteral("&Add New Question"),
                      &frmMain::mnuEditAdd_Click, QKeySequence(Qt::CTRL | Qt::Key_A));
    mnuEditDelete = item(mnuEdit, "mnuEditDelete", QStringLiteral("&Delete Question"),
                         &frmMain::mnuEditDelete_Click, QKeySequence(Qt::CTRL | Qt::Key_D));

    mnuView = menu("mnuView", QStringLiteral("&View"));
    mnuViewToolbar =
        item(mnuView, "mnuViewToolbar", QStringLiteral("&Toolbar"), &frmMain::mnuViewToolbar_Click);
    mnuViewStatusBar = item(mnuView, "mnuViewStatusBar", QStringLiteral("Status &Bar"),
                            &frmMain::mnuViewStatusBar_Click);
    bar_(mnuView, "mnuViewBar3");
    mnuViewEdit =
        item(mnuView, "mnuViewEdit", QStringLiteral("&Edit Mode"), &frmMain::mnuViewEdit_Click);
    mnuViewQuiz =
        item(mnuView, "mnuViewQuiz", QStringLiteral("&Quiz Mode"), &frmMain::mnuViewQuiz_Click);
    mnuViewReverseQuiz = item(mnuView, "mnuViewReverseQuiz", QStringLiteral("&Reverse Quiz Mode"),
                              &frmMain::mnuViewReverseQuiz_Click);
    bar_(mnuView, "mnuViewBar2");
    // F2 belongs to the View menu, so it keeps working while setEditMenuEnabled has the Edit menu
    // switched off.
    mnuViewNotes = item(mnuView, "mnuViewNotes", QStringLiteral("&Notes"),
                        &frmMain::mnuViewNotes_Click, QKeySequence(Qt::Key_F2));
    mnuViewRefresh =
        item(mnuView, "mnuViewRefresh", QStringLiteral("&Refresh"), &frmMain::mnuViewRefresh_Click);
    mnuViewOptions = item(mnuView, "mnuViewOptions", QStringLiteral("&Options..."),
                          &frmMain::mnuViewOptions_Click);

    // Check marks are set and cleared by the commands themselves, which decide
    // by the mark as it was when the item was chosen: undo Qt's own toggle
    // before they run.
    for (QAction* a : {mnuViewToolbar, mnuViewStatusBar, mnuViewEdit, mnuViewQuiz,
                       mnuViewReverseQuiz, mnuViewNotes}) {
        // The items were connected before they became checkable. That works because the lambda in
        // item() asks isCheckable() when the item is chosen, not when it is made.
        a->setCheckable(true);
    }
    // Setting a mark from code emits toggled but not triggered, so none of the commands run for
    // these starting marks.
    mnuViewToolbar->setChecked(true);
    mnuViewStatusBar->setChecked(true);
    mnuViewQuiz->setChecked(true);

    mnuHelp = menu("mnuHelp", QStringLiteral("&Help"));
    mnuHelpContents = item(mnuHelp, "mnuHelpContents", QStringLiteral("&Contents"),
                           &frmMain::mnuHelpContents_Click);
    mnuViewBrowser = item(mnuHelp, "mnuViewBrowser", QStringLiteral("O&nline Help"),
                          &frmMain::mnuViewBrowser_Click);
    bar_(mnuHelp, "mnuHelpBar1");
    mnuHelpAbout = item(mnuHelp, "mnuHelpAbout", QStringLiteral("&About Vocarium..."),
                        &frmMain::mnuHelpAbout_Click);
}

// Places everything in twips relative to the client area. The positions are set once and do not
// follow the window's size.
void frmMain::buildControls() {
    Label1 = new QLabel(QStringLiteral("Q"), client);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twipsRect(600, 480, 1455, 1815));
    Label1->setFont(letterFont(true));
    Label2 = new QLabel(QStringLiteral("A"), client);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(twipsRect(600, 2520, 1455, 1815));
    Label2->setFont(letterFont(false));
    for (QLabel* l : {Label1, Label2}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(pal);
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // A QLabel has no clicked signal, so presses on the two letters are caught in eventFilter.
        l->installEventFilter(this);
    }

    Text1 = new QuizTextBox(client);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(2040, 600, 4095, 1575));
    Text2 = new QuizTextBox(client);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(twipsRect(2040, 2400, 4095, 1575));
    for (QuizTextBox* box : {Text1, Text2}) {
        box->setFont(boxFont());
        QPalette pal = box->palette();
        pal.setColor(QPalette::Base, DarkRed);
        pal.setColor(QPalette::Text, Qt::white);
        box->setPalette(pal);
        box->setFrameShape(QFrame::Box);
    }
    // Text1 starts read-only, while Text2 accepts typing from the start.
    Text1->setReadOnly(true);
    // QuizTextBox holds this signal back for popups and while a modal box is open, so these
    // handlers do not run for such a passing loss of focus.
    connect(Text1, &QuizTextBox::lostFocus, this, &frmMain::Text1_LostFocus);
    connect(Text2, &QuizTextBox::lostFocus, this, &frmMain::Text2_LostFocus);
    connect(Text1, &QuizTextBox::clicked, this, &frmMain::Text1_Click);
    connect(Text2, &QuizTextBox::clicked, this, &frmMain::Text2_Click);

    Command1 = new PictureButton(client);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Centred under the text boxes: 2520 plus half of 3135 and 2040 plus half of 4095 both give
    // 4087.5 twips.
    Command1->setGeometry(twipsRect(2520, 4200, 3135, 615));
    Command1->setText(QStringLiteral("Next Question"));
    Command1->setFont(buttonFont());
    Command1->setBackColor(DarkRed);
    buttonPicture = QPixmap(QStringLiteral(":/command1.png"));
    Command1->setPicture(buttonPicture);
    connect(Command1, &PictureButton::clicked, this, &frmMain::Command1_Click);

    const std::array<QRect, 4> infoPlaces = {
        twipsRect(120, 5040, 735, 375), twipsRect(1080, 5040, 735, 375),
        twipsRect(2760, 5040, 735, 375), twipsRect(4080, 5040, 2055, 375)};
    for (int i = 0; i < 4; ++i) {
        Info[i] = new QLabel(client);
        Info[i]->setObjectName(QStringLiteral("Info%1").arg(i));
        Info[i]->setGeometry(infoPlaces[i]);
        Info[i]->setFrameShape(QFrame::Box);
        Info[i]->setAlignment(Qt::AlignCenter);
        // Without its own fill a label would let the background picture show through behind its
        // text.
        Info[i]->setAutoFillBackground(true);
    }
    Info[2]->setText(QStringLiteral("1"));
    Info[3]->setWordWrap(true);

    // Tab goes from Text1 to Text2 and on to the button. It can leave a box because QuizTextBox
    // sets tabChangesFocus, without which Tab would be typed as a character.
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Command1);
}

// Switches the Edit menu, its items and the boxes' treatment of the Ctrl keys together. When the
// menu is off, the boxes handle keys such as Ctrl+C themselves.
void frmMain::setEditMenuEnabled(bool enabled) {
    mnuEdit->setEnabled(enabled);
    mnuEdit->menuAction()->setEnabled(enabled);
    // The items go with the menu, so their shortcuts do too.
    for (QAction* a : mnuEdit->actions())
        a->setEnabled(enabled);
    Text1->setMenuShortcutsWin(enabled);
    Text2->setMenuShortcutsWin(enabled);
}

// index runs from 0 to 3, the labels made in buildControls.
void frmMain::showInfo(int index, int value) {
    Info[index]->setText(QString::number(value));
}

// The constructor does not call this, so it has to be run separately once the window is built.
void frmMain::Form_Load() {
    outside.random.seedFromClock();
    ReverseMode = false;
    EditMode = false;
    // An untitled quiz of one blank record; the notes stay as they are.
    doc.replaceBank(BankContent{});

    // The settings must be read before the lines below use them for the window's place and the
    // notes.
    settings.read();
    place->restore(settings.mainPlace());

    showRecentEntries();
    // The title is read after replaceBank, so the panel shows that of the new blank quiz.
    setPanelText(1, doc.title());
    if (settings.notesOn())
        mnuViewNotes_Click();
}

// The null test covers a resize that arrives before buildToolbar has made the bar.
void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The toolbar runs across the whole width; nothing else follows the size.
    if (tbToolBar != nullptr)
        tbToolBar->setGeometry(0, 0, client->width(), toPixels(420));
}

// Returns false when the window must stay open. That is decided before settings are written or
// other windows closed, so a refused close leaves both as they were.
bool frmMain::Form_Unload() {
    // Closing the window need not move the focus out of a box first, so the handlers for leaving a
    // box are called directly, ahead of the question about saving.
    Text1_LostFocus();
    Text2_LostFocus();
    outside.pacing.letEventsRun();
    if (!saveBeforeEnd(MessageRequest{QStringLiteral("Do you want to save your data changes?"),
                                      MsgButtons::YesNo, MsgIcon::None,
                                      QStringLiteral("Save Changes"), MsgResult::Yes}))
        return false;

    // A minimised window keeps the place it had before.
    settings.writeMain(isMinimized() ? std::nullopt : std::optional(place->outerTwips()));

    // Every other window of ours goes too, the last made first; each stores
    // what it keeps.
    unloadNotes();
    // The browser windows have no owner, so they are not among the children.
    outside.browser.closeAll();
    // The loop walks a copy of the list, because a window that deletes itself on closing would
    // change children() under the iterator. With windows made in the order A, B, C, they close as
    // C, B, A. isWindow() passes over embedded widgets such as the client area and the menu bar.
    const QObjectList owned = children();
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
        auto* w = qobject_cast<QWidget*>(*it);
        if (w != nullptr && w->isWindow() && w->isVisible())
            w->close();
    }
    return true;
}

// Qt closes the window only if the event stays accepted, so ignoring it is what keeps the window
// open after a refusal.
void frmMain::closeEvent(QCloseEvent* event) {
    if (Form_Unload())
        event->accept();
    else
        event->ignore();
}

// The event's position must be relative to the client area, so call this only for events delivered
// to client.
bool frmMain::isOwnBackground(const QMouseEvent* event) const {
    // A label or the toolbar that takes no click hands it on to the window
    // beneath; only a click on the background itself is the window's.
    return client->childAt(event->position().toPoint()) == nullptr;
}

// Watches presses without using them up: the base class result is returned, so the widget still
// gets its event. A press on Label1 runs Label1_Click, and when the label passes it on, the filter
// sees it again for client. isOwnBackground then finds the label at that point, and Form_Click
// does not run as well.
bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == Label1)
            Label1_Click();
        else if (watched == Label2)
            Label2_Click();
        else if (watched == client && isOwnBackground(static_cast<QMouseEvent*>(event)))
            Form_Click();
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace vocarium
