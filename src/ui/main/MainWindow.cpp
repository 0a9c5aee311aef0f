#include "MainWindow.h"

#include "Background.h"

#include "PictureButton.h"
#include "ProgramIcon.h"
#include "QuizTextBox.h"
#include "SettingsValues.h"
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
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>

namespace vocarium {

namespace {

// Settings of the main window, each beside its default.
// Outer frame in twips: 1000, 1000, 6500 x 6500 on a first run. The least
// size is what the menus and the status bar ask for.
const WindowPlaceKeys MainPlace = {QStringLiteral("MainLeft"),    QStringLiteral("MainTop"),
                                   QStringLiteral("MainWidth"),   QStringLiteral("MainHeight"),
                                   QRect(1000, 1000, 6500, 6500), QSize()};
const QString KeyNotesOn = QStringLiteral("NotesOn");
constexpr bool DefaultNotesOn = true;
const std::array<QString, 4> KeyFiles = {QStringLiteral("File1"), QStringLiteral("File2"),
                                         QStringLiteral("File3"), QStringLiteral("File4")};
const QString KeyFileCount = QStringLiteral("Files");
constexpr std::int16_t DefaultFileCount = 0;
const QString KeySpanish = QStringLiteral("Spanish");
constexpr bool DefaultSpanish = true;
const QString KeyColorRamp = QStringLiteral("ColorRamp");
constexpr bool DefaultColorRamp = true;

const QString MainCaption = QStringLiteral("Spanish / English Quiz tool");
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

MainWindow::MainWindow(QuizDocument& document, QuizState& state, Outside outsideWorld,
                       QWidget* parent)
    : QMainWindow(parent), doc(document), s(state), outside(outsideWorld), shuffled(outside.random),
      quiz(document, shuffled) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(MainCaption);
    setWindowIcon(programIcon());

    place = new WindowPlace(this, MainPlace);

    client = new BackgroundArea(this);
    client->setObjectName(QStringLiteral("client"));
    client->installEventFilter(this);
    setCentralWidget(client);

    buildMenus();
    buildControls();
    buildToolbar();
    buildStatusBar();
    setEditMenuEnabled(false);

    // A pass's position, size and score go with it.
    connect(&quiz, &QuizSession::passDiscarded, this, [this] {
        Info[0]->clear();
        Info[1]->clear();
        Info[3]->clear();
    });
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    const auto menu = [&](const char* name, const QString& caption) {
        QMenu* m = bar->addMenu(caption);
        m->setObjectName(QLatin1String(name));
        m->menuAction()->setObjectName(QLatin1String(name));
        return m;
    };
    const auto item = [&](QMenu* m, const char* name, const QString& caption,
                          void (MainWindow::*handler)(), const QKeySequence& shortcut = {}) {
        QAction* a = m->addAction(caption);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(shortcut);
        if (handler != nullptr) {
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
    mnuFileNew = item(mnuFile, "mnuFileNew", QStringLiteral("&New"), &MainWindow::mnuFileNew_Click);
    mnuFileOpen = item(mnuFile, "mnuFileOpen", QStringLiteral("&Open"),
                       &MainWindow::mnuFileOpen_Click, QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFileClose =
        item(mnuFile, "mnuFileClose", QStringLiteral("&Close"), &MainWindow::mnuFileClose_Click);
    bar_(mnuFile, "mnuFileBar1");
    mnuFileSave = item(mnuFile, "mnuFileSave", QStringLiteral("&Save"),
                       &MainWindow::mnuFileSave_Click, QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFileSaveAs = item(mnuFile, "mnuFileSaveAs", QStringLiteral("Save &As..."),
                         &MainWindow::mnuFileSaveAs_Click);
    bar_(mnuFile, "mnuFileBarWordList");
    mnuFileImport = item(mnuFile, "mnuFileImport", QStringLiteral("I&mport Word List..."),
                         &MainWindow::mnuFileImport_Click);
    mnuFileExport = item(mnuFile, "mnuFileExport", QStringLiteral("Expor&t Word List..."),
                         &MainWindow::mnuFileExport_Click);
    bar_(mnuFile, "mnuFileBar2");
    mnuFileProperties = item(mnuFile, "mnuFileProperties", QStringLiteral("Propert&ies"),
                             &MainWindow::mnuFileProperties_Click);
    bar_(mnuFile, "mnuFileBar3");
    for (int k = 0; k < 4; ++k) {
        mnuFileMRU[k] = mnuFile->addAction(QString());
        mnuFileMRU[k]->setObjectName(QStringLiteral("mnuFileMRU%1").arg(k));
        mnuFileMRU[k]->setVisible(false);
        connect(mnuFileMRU[k], &QAction::triggered, this, [this, k] { mnuFileMRU_Click(k); });
    }
    bar_(mnuFile, "mnuFileBar6");
    mnuFileExit =
        item(mnuFile, "mnuFileExit", QStringLiteral("E&xit"), &MainWindow::mnuFileExit_Click);

    mnuEdit = menu("mnuEdit", QStringLiteral("&Edit"));
    mnuEditCut = item(mnuEdit, "mnuEditCut", QStringLiteral("Cu&t"), &MainWindow::mnuEditCut_Click,
                      QKeySequence(Qt::CTRL | Qt::Key_X));
    mnuEditCopy = item(mnuEdit, "mnuEditCopy", QStringLiteral("&Copy"),
                       &MainWindow::mnuEditCopy_Click, QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuEditPaste = item(mnuEdit, "mnuEditPaste", QStringLiteral("&Paste"),
                        &MainWindow::mnuEditPaste_Click, QKeySequence(Qt::CTRL | Qt::Key_V));
    bar_(mnuEdit, "mnuEditBar2");
    mnuEditFirst = item(mnuEdit, "mnuEditFirst", QStringLiteral("&First"),
                        &MainWindow::mnuEditFirst_Click, QKeySequence(Qt::CTRL | Qt::Key_F));
    mnuEditPrevious = item(mnuEdit, "mnuEditPrevious", QStringLiteral("P&revious"),
                           &MainWindow::mnuEditPrevious_Click, QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuEditNext = item(mnuEdit, "mnuEditNext", QStringLiteral("&Next"),
                       &MainWindow::mnuEditNext_Click, QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuEditLast = item(mnuEdit, "mnuEditLast", QStringLiteral("&Last"),
                       &MainWindow::mnuEditLast_Click, QKeySequence(Qt::CTRL | Qt::Key_L));
    bar_(mnuEdit, "mnuEditBar3");
    mnuEditAdd = item(mnuEdit, "mnuEditAdd", QStringLiteral("&Add New Question"),
                      &MainWindow::mnuEditAdd_Click, QKeySequence(Qt::CTRL | Qt::Key_A));
    mnuEditDelete = item(mnuEdit, "mnuEditDelete", QStringLiteral("&Delete Question"),
                         &MainWindow::mnuEditDelete_Click, QKeySequence(Qt::CTRL | Qt::Key_D));

    mnuView = menu("mnuView", QStringLiteral("&View"));
    mnuViewToolbar = item(mnuView, "mnuViewToolbar", QStringLiteral("&Toolbar"),
                          &MainWindow::mnuViewToolbar_Click);
    mnuViewStatusBar = item(mnuView, "mnuViewStatusBar", QStringLiteral("Status &Bar"),
                            &MainWindow::mnuViewStatusBar_Click);
    bar_(mnuView, "mnuViewBar3");
    mnuViewEdit =
        item(mnuView, "mnuViewEdit", QStringLiteral("&Edit Mode"), &MainWindow::mnuViewEdit_Click);
    mnuViewQuiz =
        item(mnuView, "mnuViewQuiz", QStringLiteral("&Quiz Mode"), &MainWindow::mnuViewQuiz_Click);
    mnuViewReverseQuiz = item(mnuView, "mnuViewReverseQuiz", QStringLiteral("&Reverse Quiz Mode"),
                              &MainWindow::mnuViewReverseQuiz_Click);
    bar_(mnuView, "mnuViewBar2");
    mnuViewNotes = item(mnuView, "mnuViewNotes", QStringLiteral("&Notes"),
                        &MainWindow::mnuViewNotes_Click, QKeySequence(Qt::Key_F2));
    mnuViewRefresh = item(mnuView, "mnuViewRefresh", QStringLiteral("&Refresh"),
                          &MainWindow::mnuViewRefresh_Click);
    mnuViewOptions = item(mnuView, "mnuViewOptions", QStringLiteral("&Options..."),
                          &MainWindow::mnuViewOptions_Click);

    // Check marks are set and cleared by the commands themselves, which decide
    // by the mark as it was when the item was chosen: undo Qt's own toggle
    // before they run.
    for (QAction* a : {mnuViewToolbar, mnuViewStatusBar, mnuViewEdit, mnuViewQuiz,
                       mnuViewReverseQuiz, mnuViewNotes}) {
        a->setCheckable(true);
    }
    mnuViewToolbar->setChecked(true);
    mnuViewStatusBar->setChecked(true);
    mnuViewQuiz->setChecked(true);

    mnuHelp = menu("mnuHelp", QStringLiteral("&Help"));
    mnuHelpContents = item(mnuHelp, "mnuHelpContents", QStringLiteral("&Contents"),
                           &MainWindow::mnuHelpContents_Click);
    mnuViewBrowser = item(mnuHelp, "mnuViewBrowser", QStringLiteral("O&nline Help"),
                          &MainWindow::mnuViewBrowser_Click);
    bar_(mnuHelp, "mnuHelpBar1");
    mnuHelpAbout = item(mnuHelp, "mnuHelpAbout", QStringLiteral("&About Vocarium..."),
                        &MainWindow::mnuHelpAbout_Click);
}

void MainWindow::buildControls() {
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
    Text1->setReadOnly(true);
    connect(Text1, &QuizTextBox::lostFocus, this, &MainWindow::Text1_LostFocus);
    connect(Text2, &QuizTextBox::lostFocus, this, &MainWindow::Text2_LostFocus);
    connect(Text1, &QuizTextBox::clicked, this, &MainWindow::Text1_Click);
    connect(Text2, &QuizTextBox::clicked, this, &MainWindow::Text2_Click);

    Command1 = new PictureButton(client);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twipsRect(2520, 4200, 3135, 615));
    Command1->setText(QStringLiteral("Next Question"));
    Command1->setFont(buttonFont());
    Command1->setBackColor(DarkRed);
    buttonPicture = QPixmap(QStringLiteral(":/command1.png"));
    Command1->setPicture(buttonPicture);
    connect(Command1, &PictureButton::clicked, this, &MainWindow::Command1_Click);

    const std::array<QRect, 4> infoPlaces = {
        twipsRect(120, 5040, 735, 375), twipsRect(1080, 5040, 735, 375),
        twipsRect(2760, 5040, 735, 375), twipsRect(4080, 5040, 2055, 375)};
    for (int i = 0; i < 4; ++i) {
        Info[i] = new QLabel(client);
        Info[i]->setObjectName(QStringLiteral("Info%1").arg(i));
        Info[i]->setGeometry(infoPlaces[i]);
        Info[i]->setFrameShape(QFrame::Box);
        Info[i]->setAlignment(Qt::AlignCenter);
        Info[i]->setAutoFillBackground(true);
    }
    Info[2]->setText(QStringLiteral("1"));
    Info[3]->setWordWrap(true);

    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Command1);
}

void MainWindow::setEditMenuEnabled(bool enabled) {
    mnuEdit->setEnabled(enabled);
    mnuEdit->menuAction()->setEnabled(enabled);
    // The items go with the menu, so their shortcuts do too.
    for (QAction* a : mnuEdit->actions())
        a->setEnabled(enabled);
    Text1->setMenuShortcutsWin(enabled);
    Text2->setMenuShortcutsWin(enabled);
}

void MainWindow::showInfo(int index, int value) {
    Info[index]->setText(QString::number(value));
}

void MainWindow::Form_Load() {
    outside.random.seedFromClock();
    ReverseMode = false;
    EditMode = false;
    // An untitled quiz of one blank record; the notes stay as they are.
    doc.replaceBank(BankContent{});

    QSettings settings;
    settings.beginGroup(SettingsGroup);
    place->restore(settings);

    s.NotesVisible = readBoolean(settings, KeyNotesOn, DefaultNotesOn);
    for (int k = 0; k < 4; ++k)
        s.MruFiles[k] = readText(settings, KeyFiles[k]);
    s.MruCount = readInteger(settings, KeyFileCount, DefaultFileCount, 0, 3);
    s.SpanishOn = readBoolean(settings, KeySpanish, DefaultSpanish);
    s.ColorRampOn = readBoolean(settings, KeyColorRamp, DefaultColorRamp);

    showRecentEntries();
    setPanelText(1, doc.title());
    if (s.NotesVisible)
        mnuViewNotes_Click();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The toolbar runs across the whole width; nothing else follows the size.
    if (tbToolBar != nullptr)
        tbToolBar->setGeometry(0, 0, client->width(), toPixels(420));
}

bool MainWindow::Form_Unload() {
    Text1_LostFocus();
    Text2_LostFocus();
    outside.pacing.letEventsRun();
    if (!saveBeforeEnd(MessageRequest{QStringLiteral("Do you want to save your data changes?"),
                                      MsgButtons::YesNo, MsgIcon::None,
                                      QStringLiteral("Save Changes"), MsgResult::Yes}))
        return false;

    QSettings settings;
    settings.beginGroup(SettingsGroup);
    // A minimised window keeps the place it had before.
    if (!isMinimized())
        place->store(settings);
    writeBoolean(settings, KeyNotesOn, s.NotesVisible);
    for (int k = 0; k < 4; ++k)
        writeText(settings, KeyFiles[k], s.MruFiles[k]);
    writeNumber(settings, KeyFileCount, s.MruCount);
    writeBoolean(settings, KeySpanish, s.SpanishOn);
    writeBoolean(settings, KeyColorRamp, s.ColorRampOn);
    settings.endGroup();
    settings.sync();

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
    if (Form_Unload())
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
