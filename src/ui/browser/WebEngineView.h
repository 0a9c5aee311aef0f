#pragma once

#include "ui/browser/BrowserView.h"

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

// Makes the engine ready for its first view in a program that did not link it
// when it started. Safe to call again.
void prepareWebEngine();

} // namespace vocarium
