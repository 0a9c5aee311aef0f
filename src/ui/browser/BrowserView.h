#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

class QWidget;

namespace vocarium {

// What the page's menu offers beyond Back, Forward and Reload, which the
// window does itself. Each is one action of the web engine.
enum class PageCommand {
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    SelectAll,
    OpenLink,
    CopyLinkAddress,
    CopyImage,
    CopyImageAddress,
};

// What was under the pointer when the user asked for the page's menu, and
// what the page could do there: all that decides the menu.
struct PageMenuRequest {
    bool canGoBack = false;
    bool canGoForward = false;
    // A link, an image, a place that takes typing, text selected.
    bool onLink = false;
    bool onImage = false;
    bool editable = false;
    bool hasSelection = false;
    // What the edit commands can do in an editable place.
    bool canUndo = false;
    bool canRedo = false;
    bool canCut = false;
    bool canCopy = false;
    bool canPaste = false;
    bool canSelectAll = false;
};

// What the browser window needs of a web view: six operations, three
// properties and three events. The window's handlers see nothing else, so
// they run the same against the real engine and against a test's double.
class BrowserView : public QObject {
    Q_OBJECT

public:
    // The widget that shows the page; the window places it.
    virtual QWidget* widget() = 0;

    virtual void navigate(const QString& address) = 0;
    virtual void goBack() = 0;
    virtual void goForward() = 0;
    virtual void reload() = 0;
    virtual void stop() = 0;
    // Does a command of the page's menu, on what the menu was asked for.
    virtual void runPageCommand(PageCommand command) = 0;

    // The current page's title and address, and whether a page is on its way.
    virtual QString title() const = 0;
    virtual QString url() const = 0;
    virtual bool isBusy() const = 0;

Q_SIGNALS:
    // The view has moved to a new address.
    void navigated();
    // The view has finished loading a page, or given up on it.
    void loadFinished();
    // The user asked for the page's menu at a point of the screen.
    void pageMenuRequested(const vocarium::PageMenuRequest& request, QPoint globalPosition);
};

} // namespace vocarium
