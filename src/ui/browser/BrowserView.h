#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace vocarium {

// What the browser window needs of a web view: five operations, three
// properties and two events. The window's handlers see nothing else, so they
// run the same against the real engine and against a test's double.
class BrowserView : public QObject {
    Q_OBJECT

public:
    // The widget that shows the page; the window places it.
    virtual QWidget* widget() = 0;

    virtual void Navigate(const QString& address) = 0;
    virtual void GoBack() = 0;
    virtual void GoForward() = 0;
    virtual void Refresh() = 0;
    virtual void Stop() = 0;

    // The current page's title and address, and whether a page is on its way.
    virtual QString LocationName() const = 0;
    virtual QString LocationURL() const = 0;
    virtual bool Busy() const = 0;

Q_SIGNALS:
    // The view has moved to a new address.
    void NavigateComplete();
    // The view has finished loading a page, or given up on it.
    void DownloadComplete();
};

} // namespace vocarium
