#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QTimer;
class QToolBar;

namespace vocarium {

class BrowserView;

// A small web browser: an address box that keeps the addresses visited, most
// recent first, a toolbar with Back, Forward, Stop and Refresh, and a caption
// that reads "Working..." while a page loads. Each window stands alone: no
// owner, not in the task bar, deleted when closed.
class BrowserWindow : public QWidget {
    Q_OBJECT

public:
    explicit BrowserWindow(std::unique_ptr<BrowserView> view);
    ~BrowserWindow() override;

    // Set by the creator before the load.
    QString StartingAddress;
    // Set only while the address list is rebuilt after a navigation.
    bool SkipNavigate = false;

    QToolBar* tbToolBar = nullptr;
    QWidget* picAddress = nullptr;
    QLabel* lblAddress = nullptr;
    QComboBox* cboAddress = nullptr;
    BrowserView* brwWebBrowser = nullptr;
    QTimer* timTimer = nullptr;

    void Form_Load();
    void Form_Resize();
    void brwWebBrowser_NavigateComplete();
    void brwWebBrowser_DownloadComplete();
    void cboAddress_Click();
    void cboAddress_KeyPress(int keyAscii);
    void timTimer_Timer();
    void tbToolBar_ButtonClick(const QString& key);

    // A toolbar button by its key, or null.
    QAction* tbButton(const QString& key) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar();

    std::unique_ptr<BrowserView> view;
};

} // namespace vocarium
