#pragma once

#include "ui/browser/BrowserView.h"

#include <QWebEnginePage>

class QWebEngineContextMenuRequest;
class QWebEngineHistory;
class QWebEngineView;

namespace vocarium {

// The browser view over Qt WebEngine.
class WebEngineView final : public BrowserView {
    Q_OBJECT

public:
    WebEngineView();

    QWidget* widget() override;
    void navigate(const QString& address) override;
    void goBack() override;
    void goForward() override;
    void reload() override;
    void stop() override;
    void runPageCommand(PageCommand command) override;
    QString title() const override;
    QString url() const override;
    bool isBusy() const override;

private:
    QWebEngineView* page;
    // From a request until the engine answers it with the start of a load or
    // a new address: it answers a moment after it is asked. A request it
    // would never answer is not made one.
    bool requested = false;
    // The engine's own loading state, as it last reported it; Stop ends it at
    // once, before the engine confirms.
    bool loading = false;
};

// What the engine's request for its page menu says, as the window reads it.
PageMenuRequest pageMenuRequest(const QWebEngineContextMenuRequest& request,
                                const QWebEngineHistory& history);
// The engine's action for a command of the page's menu.
QWebEnginePage::WebAction webAction(PageCommand command);

// Makes the engine ready for its first view in a program that did not link it
// when it started. Safe to call again.
void prepareWebEngine();

} // namespace vocarium
