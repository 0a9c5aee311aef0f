#include "BrowserWindow.h"

#include "BrowserView.h"
#include "ProgramIcon.h"
#include "TaskBar.h"
#include "Twips.h"

#include <QAction>
#include <QComboBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <array>

namespace vocarium {

namespace {

// Twips, as the window is laid out.
constexpr int ToolbarHeight = 540;
constexpr int AddressTop = 540;
constexpr int AddressHeight = 675;
constexpr int ViewLeft = 45;
constexpr int ViewTop = 1200;
constexpr int Margin = 100;

const QString Working = QStringLiteral("Working...");

struct ButtonLook {
    const char* key;
    const char* tooltip;
    const char* icon;
};

constexpr std::array<ButtonLook, 4> Buttons = {{
    {"Back", "Back", "back"},
    {"Forward", "Forward", "forward"},
    {"Stop", "Stop", "stop"},
    {"Refresh", "Refresh", "refresh"},
}};

int atLeastZero(int twips) {
    return toPixels(std::max(0, twips));
}

} // namespace

BrowserWindow::BrowserWindow(std::unique_ptr<BrowserView> webView)
    : QWidget(nullptr, Qt::Window), view(std::move(webView)) {
    setObjectName(QStringLiteral("frmBrowser"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(programIcon());
    move(toPixels(3060), toPixels(3360));
    resize(toPixels(8655), toPixels(5115));

    buildToolbar();

    picAddress = new QWidget(this);
    picAddress->setObjectName(QStringLiteral("picAddress"));
    picAddress->setGeometry(0, toPixels(AddressTop), width(), toPixels(AddressHeight));

    lblAddress = new QLabel(QStringLiteral("&Address:"), picAddress);
    lblAddress->setObjectName(QStringLiteral("lblAddress"));
    lblAddress->setGeometry(twipsRect(45, 60, 3075, 255));

    cboAddress = new QComboBox(picAddress);
    cboAddress->setObjectName(QStringLiteral("cboAddress"));
    cboAddress->setGeometry(twipsRect(45, 300, 3795, 315));
    cboAddress->setEditable(true);
    // The list holds only what the handlers put there: no entry for a typed
    // address on Enter, no completion of what is typed, and no selection of
    // a matching entry when the typing ends (Qt would navigate for it).
    cboAddress->setInsertPolicy(QComboBox::NoInsert);
    cboAddress->setCompleter(nullptr);
    disconnect(cboAddress->lineEdit(), &QLineEdit::editingFinished, cboAddress, nullptr);
    // The box keeps the focus and hands each key on to its line.
    cboAddress->installEventFilter(this);
    lblAddress->setBuddy(cboAddress);
    connect(cboAddress, &QComboBox::activated, this, [this] { cboAddress_Click(); });

    brwWebBrowser = view.get();
    QWidget* page = brwWebBrowser->widget();
    page->setParent(this);
    page->setObjectName(QStringLiteral("brwWebBrowser"));
    page->move(toPixels(ViewLeft), toPixels(ViewTop));
    connect(brwWebBrowser, &BrowserView::NavigateComplete, this,
            &BrowserWindow::brwWebBrowser_NavigateComplete);
    connect(brwWebBrowser, &BrowserView::DownloadComplete, this,
            &BrowserWindow::brwWebBrowser_DownloadComplete);

    timTimer = new QTimer(this);
    timTimer->setObjectName(QStringLiteral("timTimer"));
    timTimer->setInterval(5);
    connect(timTimer, &QTimer::timeout, this, &BrowserWindow::timTimer_Timer);

    setTabOrder(cboAddress, page);
}

BrowserWindow::~BrowserWindow() = default;

void BrowserWindow::buildToolbar() {
    tbToolBar = new QToolBar(this);
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar->setMovable(false);
    tbToolBar->setFloatable(false);
    tbToolBar->setIconSize(QSize(16, 16));
    tbToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tbToolBar->setGeometry(0, 0, width(), toPixels(ToolbarHeight));
    for (const ButtonLook& look : Buttons) {
        const QString key = QString::fromLatin1(look.key);
        QAction* button = tbToolBar->addAction(
            QIcon(QStringLiteral(":/icons/%1.png").arg(QLatin1String(look.icon))), QString());
        button->setObjectName(QStringLiteral("tb") + key);
        button->setToolTip(QString::fromLatin1(look.tooltip));
        button->setData(key);
        connect(button, &QAction::triggered, this, [this, key] { tbToolBar_ButtonClick(key); });
    }
}

QAction* BrowserWindow::tbButton(const QString& key) const {
    for (QAction* a : tbToolBar->actions())
        if (a->data().toString() == key)
            return a;
    return nullptr;
}

void BrowserWindow::Form_Load() {
    show();
    tbToolBar->update();
    Form_Resize();
    cboAddress->move(toPixels(50), toPixels(60 + 255 + 15));
    if (StartingAddress.isEmpty())
        return;
    cboAddress->setEditText(StartingAddress);
    cboAddress->addItem(StartingAddress);
    timTimer->start();
    brwWebBrowser->Navigate(StartingAddress);
}

void BrowserWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The toolbar and the address panel run across the top at any width.
    tbToolBar->setGeometry(0, 0, width(), toPixels(ToolbarHeight));
    picAddress->setGeometry(0, toPixels(AddressTop), width(), toPixels(AddressHeight));
    Form_Resize();
}

void BrowserWindow::Form_Resize() {
    const int clientWidth = toTwips(width());
    const int clientHeight = toTwips(height());
    cboAddress->resize(atLeastZero(clientWidth - Margin), cboAddress->height());
    brwWebBrowser->widget()->resize(
        atLeastZero(clientWidth - Margin),
        atLeastZero(clientHeight - (AddressTop + AddressHeight) - Margin));
}

void BrowserWindow::brwWebBrowser_NavigateComplete() {
    setWindowTitle(brwWebBrowser->LocationName());
    const QString address = brwWebBrowser->LocationURL();
    int found = -1;
    for (int i = 0; i < cboAddress->count(); ++i) {
        if (cboAddress->itemText(i) == address) {
            found = i;
            break;
        }
    }
    SkipNavigate = true;
    if (found >= 0)
        cboAddress->removeItem(found);
    cboAddress->insertItem(0, address);
    cboAddress->setCurrentIndex(0);
    // Selecting an entry is choosing it; the flag keeps this one from
    // navigating again.
    cboAddress_Click();
    SkipNavigate = false;
}

void BrowserWindow::brwWebBrowser_DownloadComplete() {
    setWindowTitle(brwWebBrowser->LocationName());
}

void BrowserWindow::cboAddress_Click() {
    if (SkipNavigate)
        return;
    timTimer->start();
    brwWebBrowser->Navigate(cboAddress->currentText());
}

void BrowserWindow::cboAddress_KeyPress(int keyAscii) {
    if (keyAscii == 13)
        cboAddress_Click();
}

bool BrowserWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cboAddress && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            cboAddress_KeyPress(13);
    }
    // Every key goes on to the box.
    return QWidget::eventFilter(watched, event);
}

void BrowserWindow::timTimer_Timer() {
    if (brwWebBrowser->Busy()) {
        setWindowTitle(Working);
    } else {
        timTimer->stop();
        setWindowTitle(brwWebBrowser->LocationName());
    }
}

void BrowserWindow::tbToolBar_ButtonClick(const QString& key) {
    timTimer->start();
    if (key == QLatin1String("Back")) {
        brwWebBrowser->GoBack();
    } else if (key == QLatin1String("Forward")) {
        brwWebBrowser->GoForward();
    } else if (key == QLatin1String("Refresh")) {
        brwWebBrowser->Refresh();
    } else if (key == QLatin1String("Stop")) {
        timTimer->stop();
        brwWebBrowser->Stop();
        setWindowTitle(brwWebBrowser->LocationName());
    }
}

bool BrowserWindow::event(QEvent* event) {
    // A new native window, not yet mapped: the first, or the one Qt makes in
    // its place when the page's OpenGL view joins the window.
    if (event->type() == QEvent::WinIdChange && internalWinId() != 0)
        keepOffTaskBar(this);
    return QWidget::event(event);
}

} // namespace vocarium
