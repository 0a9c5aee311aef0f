/*
 * Wraps a BrowserView in a window with a toolbar, an address box and a page menu. Handlers that
 * may start a load first start a polling timer and then pass the request to the view; Stop ends
 * both. The view answers through signals: an arrival reorders the address list and sets the
 * caption, and a finished load sets the caption again. In between, the timer asks isBusy() and
 * shows the working caption until the view is idle. Layout figures are twips, turned into pixels
 * only when a widget is placed or sized.
 */
#include "ui/browser/BrowserWindow.h"

#include "core/Twips.h"
#include "ui/browser/BrowserView.h"
#include "ui/browser/TaskBar.h"
#include "ui/common/ObjectNames.h"
#include "ui/common/ProgramIcon.h"
#include "ui/common/ToolButtons.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

namespace vocarium {

namespace {

// Twips, as the window is laid out.
constexpr int ToolbarHeight = 540;
constexpr int AddressTop = 540;
constexpr int AddressHeight = 675;
constexpr int ViewLeft = 45;
constexpr int ViewTop = 1200;
constexpr int Margin = 100;

// A free function has no tr(), so the class's translation context is spelled out here.
QString workingText() {
    return QCoreApplication::translate("vocarium::BrowserWindow", "Working...");
}

// The browser's own buttons, described as the main window's are.
constexpr ToolButtonLook BackButton{"Back", QT_TRANSLATE_NOOP("vocarium::ToolBar", "Back"), "back"};
// QT_TRANSLATE_NOOP only marks the text for the translation tools and leaves it untranslated,
// which is what lets these descriptions be compile-time constants.
constexpr ToolButtonLook ForwardButton{"Forward", QT_TRANSLATE_NOOP("vocarium::ToolBar", "Forward"),
                                       "forward"};
constexpr ToolButtonLook StopButton{"Stop", QT_TRANSLATE_NOOP("vocarium::ToolBar", "Stop"), "stop"};
constexpr ToolButtonLook RefreshButton{"Refresh", QT_TRANSLATE_NOOP("vocarium::ToolBar", "Refresh"),
                                       "refresh"};

// Takes twips but returns pixels. A window narrower than its margin would give a negative size: 60
// twips less 100 is -40, which becomes 0.
int atLeastZero(int twips) {
    return toPixels(std::max(0, twips));
}

} // namespace

BrowserWindow::BrowserWindow(std::unique_ptr<BrowserView> webView)
    : QWidget(nullptr, Qt::Window), view(std::move(webView)) {
    setObjectName(objectName::browserWindow);
    // The window frees itself on closing, so it must be created with new, and a pointer to it is
    // dead afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(programIcon());
    move(toPixels(3060), toPixels(3360));
    // The widget is still hidden, so Qt holds the resize event back until show(); by then the
    // toolbar and panel that resizeEvent() uses exist.
    resize(toPixels(8655), toPixels(5115));

    buildToolbar();

    addressPanel = new QWidget(this);
    addressPanel->setObjectName(objectName::addressPanel);
    addressPanel->setGeometry(0, toPixels(AddressTop), width(), toPixels(AddressHeight));

    auto* addressLabel = new QLabel(tr("&Address:"), addressPanel);
    addressLabel->setObjectName(objectName::addressLabel);
    addressLabel->setGeometry(twipsRect(45, 60, 3075, 255));

    addressCombo = new QComboBox(addressPanel);
    addressCombo->setObjectName(objectName::addressCombo);
    addressCombo->setGeometry(twipsRect(45, 300, 3795, 315));
    // Has to precede the lines below: a combo box has a line edit, and can take a completer
    // setting, only while it is editable.
    addressCombo->setEditable(true);
    // The list holds only what the handlers put there: no entry for a typed
    // address on Enter, no completion of what is typed, and no selection of
    // a matching entry when the typing ends (Qt would navigate for it).
    addressCombo->setInsertPolicy(QComboBox::NoInsert);
    addressCombo->setCompleter(nullptr);
    disconnect(addressCombo->lineEdit(), &QLineEdit::editingFinished, addressCombo, nullptr);
    // The box keeps the focus and hands each key on to its line.
    addressCombo->installEventFilter(this);
    addressLabel->setBuddy(addressCombo);
    // Only the user's choice of an entry navigates: the window's own
    // selection of the top entry after a navigation emits no activation.
    connect(addressCombo, &QComboBox::activated, this, &BrowserWindow::navigateToAddress);

    QWidget* page = view->widget();
    // The window now owns the page widget as a child, while the view keeps its own pointer to it.
    page->setParent(this);
    page->setObjectName(objectName::pageView);
    page->move(toPixels(ViewLeft), toPixels(ViewTop));
    connect(view.get(), &BrowserView::navigated, this, &BrowserWindow::showArrival);
    connect(view.get(), &BrowserView::loadFinished, this, &BrowserWindow::showTitle);
    connect(view.get(), &BrowserView::pageMenuRequested, this,
            [this](const PageMenuRequest& request, QPoint at) {
                QMenu* menu = pageMenu(request);
                // popup() returns at once, so the menu must outlive this handler. Without this
                // attribute each request would leave another menu behind as a child of the window.
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->popup(at);
            });

    loadTimer = new QTimer(this);
    loadTimer->setObjectName(objectName::loadTimer);
    loadTimer->setInterval(5);
    connect(loadTimer, &QTimer::timeout, this, &BrowserWindow::followLoad);

    setTabOrder(addressCombo, page);
}

// Defined here because the header only declares BrowserView, and unique_ptr needs the complete
// type to delete it.
BrowserWindow::~BrowserWindow() = default;

void BrowserWindow::buildToolbar() {
    toolbar = new QToolBar(this);
    setUpToolBar(toolbar);
    toolbar->setGeometry(0, 0, width(), toPixels(ToolbarHeight));
    connect(addToolButton(toolbar, BackButton), &QAction::triggered, this, &BrowserWindow::goBack);
    connect(addToolButton(toolbar, ForwardButton), &QAction::triggered, this,
            &BrowserWindow::goForward);
    connect(addToolButton(toolbar, StopButton), &QAction::triggered, this, &BrowserWindow::stop);
    connect(addToolButton(toolbar, RefreshButton), &QAction::triggered, this,
            &BrowserWindow::refresh);
}

void BrowserWindow::open(const QString& startingAddress) {
    show();
    toolbar->update();
    fitToWindow();
    // Puts the box 15 twips below its label, which starts at 60 and is 255 high: 330, in place of
    // the constructor's 300.
    addressCombo->move(toPixels(50), toPixels(60 + 255 + 15));
    if (startingAddress.isEmpty())
        return;
    addressCombo->setEditText(startingAddress);
    addressCombo->addItem(startingAddress);
    // The first tick waits for the event loop, so navigate() has already run when followLoad()
    // first asks whether the view is busy.
    loadTimer->start();
    view->navigate(startingAddress);
}

QMenu* BrowserWindow::pageMenu(const PageMenuRequest& request) {
    auto* menu = new QMenu(this);
    menu->setObjectName(objectName::pageMenu);
    const auto add = [this, menu](const QString& text, bool enabled, auto run) {
        QAction* action = menu->addAction(text);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, run);
    };
    // The inner lambda copies the command because it runs after pageMenu() has returned; add is
    // captured by reference only because it is used before then.
    const auto command = [this, &add](const QString& text, bool enabled, PageCommand c) {
        add(text, enabled, [this, c] { view->runPageCommand(c); });
    };
    // As the engine's own menu: a place that takes typing gets the edit
    // commands, a selection Copy, anything else the moves; a link and an
    // image add their own.
    const bool onSomething = request.onLink || request.onImage;
    // The order of the tests matters: selected text in an editable place gets the edit commands,
    // not the lone Copy. A linked image fails both tests and gets the three moves, then two link
    // and two image entries.
    if (!onSomething && request.editable) {
        command(tr("&Undo"), request.canUndo, PageCommand::Undo);
        command(tr("&Redo"), request.canRedo, PageCommand::Redo);
        menu->addSeparator();
        command(tr("Cu&t"), request.canCut, PageCommand::Cut);
        command(tr("&Copy"), request.canCopy, PageCommand::Copy);
        command(tr("&Paste"), request.canPaste, PageCommand::Paste);
        command(tr("Select &All"), request.canSelectAll, PageCommand::SelectAll);
    } else if (!onSomething && request.hasSelection) {
        command(tr("&Copy"), true, PageCommand::Copy);
    } else {
        add(tr("&Back"), request.canGoBack, &BrowserWindow::goBack);
        add(tr("&Forward"), request.canGoForward, &BrowserWindow::goForward);
        add(tr("&Reload"), true, &BrowserWindow::refresh);
    }
    if (request.onLink) {
        menu->addSeparator();
        command(tr("&Open Link"), true, PageCommand::OpenLink);
        command(tr("Copy &Link Address"), true, PageCommand::CopyLinkAddress);
    }
    if (request.onImage) {
        menu->addSeparator();
        command(tr("Copy &Image"), true, PageCommand::CopyImage);
        command(tr("Copy Image &Address"), true, PageCommand::CopyImageAddress);
    }
    return menu;
}

void BrowserWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The toolbar and the address panel run across the top at any width.
    toolbar->setGeometry(0, 0, width(), toPixels(ToolbarHeight));
    addressPanel->setGeometry(0, toPixels(AddressTop), width(), toPixels(AddressHeight));
    fitToWindow();
}

// With a client area of 8655 by 5115 twips, the page becomes 8555 wide and 5115 - 1215 - 100 =
// 3800 high. Positions are left alone; only sizes follow the window.
void BrowserWindow::fitToWindow() {
    const int clientWidth = toTwips(width());
    const int clientHeight = toTwips(height());
    addressCombo->resize(atLeastZero(clientWidth - Margin), addressCombo->height());
    view->widget()->resize(atLeastZero(clientWidth - Margin),
                           atLeastZero(clientHeight - (AddressTop + AddressHeight) - Margin));
}

// Sets the caption too, because a move within a page can arrive without a load finishing. Removing
// the old entry before inserting keeps the address from appearing twice: with A, B, C listed,
// arriving at B gives B, A, C. Addresses that differ only in case count as different.
void BrowserWindow::showArrival() {
    setWindowTitle(view->title());
    const QString address = view->url();
    if (const int found =
            addressCombo->findText(address, Qt::MatchExactly | Qt::MatchCaseSensitive);
        found >= 0)
        addressCombo->removeItem(found);
    addressCombo->insertItem(0, address);
    addressCombo->setCurrentIndex(0);
}

void BrowserWindow::showTitle() {
    setWindowTitle(view->title());
}

// Serves both a chosen entry and Enter, since currentText() of an editable box is the text in its
// line.
void BrowserWindow::navigateToAddress() {
    loadTimer->start();
    view->navigate(addressCombo->currentText());
}

bool BrowserWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == addressCombo && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            navigateToAddress();
    }
    // Every key goes on to the box.
    return QWidget::eventFilter(watched, event);
}

// Stops its own timer once the view is idle. A request that loads nothing, such as Back without
// history, therefore ends at the first idle tick with the title restored.
void BrowserWindow::followLoad() {
    if (view->isBusy()) {
        setWindowTitle(workingText());
    } else {
        loadTimer->stop();
        setWindowTitle(view->title());
    }
}

void BrowserWindow::goBack() {
    loadTimer->start();
    view->goBack();
}

void BrowserWindow::goForward() {
    loadTimer->start();
    view->goForward();
}

void BrowserWindow::refresh() {
    loadTimer->start();
    view->reload();
}

// With the timer off, no later tick would replace the working caption, so the title is put back
// here.
void BrowserWindow::stop() {
    loadTimer->stop();
    view->stop();
    setWindowTitle(view->title());
}

// Qt also sends WinIdChange when a handle goes away. internalWinId() is then 0 and creates
// nothing, whereas the winId() call in keepOffTaskBar() would make a new native window.
bool BrowserWindow::event(QEvent* event) {
    // A new native window, not yet mapped: the first, or the one Qt makes in
    // its place when the page's OpenGL view joins the window.
    if (event->type() == QEvent::WinIdChange && internalWinId() != 0)
        keepOffTaskBar(this);
    return QWidget::event(event);
}

} // namespace vocarium
