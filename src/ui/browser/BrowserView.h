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

    virtual void navigate(const QString& address) = 0;
    virtual void goBack() = 0;
    virtual void goForward() = 0;
    virtual void reload() = 0;
    virtual void stop() = 0;

    // The current page's title and address, and whether a page is on its way.
    virtual QString title() const = 0;
    virtual QString url() const = 0;
    virtual bool isBusy() const = 0;

Q_SIGNALS:
    // The view has moved to a new address.
    void navigated();
    // The view has finished loading a page, or given up on it.
    void loadFinished();
};

} // namespace vocarium
