#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class QComboBox;
class QMenu;
class QTimer;
class QToolBar;

namespace vocarium {

class BrowserView;
struct PageMenuRequest;

// A small web browser: an address box that keeps the addresses visited, most
// recent first, a toolbar with Back, Forward, Stop and Refresh, a menu of its
// own on the page, and a caption that reads "Working..." while a page loads. Each window stands
// alone: no owner, not in the task bar, deleted when closed.
class BrowserWindow : public QWidget {
    Q_OBJECT

public:
    explicit BrowserWindow(std::unique_ptr<BrowserView> view);
    ~BrowserWindow() override;

    // Shows the window and goes to the starting address, if there is one.
    void open(const QString& startingAddress);
    // The view that shows the pages.
    BrowserView& pageView() const { return *view; }
    // The page's menu for what was under the pointer, in the program's own
    // words: Back, Forward and Reload do what the toolbar's buttons do, the
    // rest is the view's to do. The caller shows it; the window owns it.
    QMenu* pageMenu(const PageMenuRequest& request);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar();
    void fitToWindow();
    // Puts the view's new address at the top of the list.
    void showArrival();
    void showTitle();
    void navigateToAddress();
    // Shows "Working..." while the view loads, then the page's title.
    void followLoad();
    void goBack();
    void goForward();
    void refresh();
    void stop();

    std::unique_ptr<BrowserView> view;
    QToolBar* toolbar = nullptr;
    QWidget* addressPanel = nullptr;
    QComboBox* addressCombo = nullptr;
    QTimer* loadTimer = nullptr;
};

} // namespace vocarium
