#pragma once

#include "BrowserView.h"

class QWebEngineView;

namespace vocarium {

// The browser view over Qt WebEngine.
class WebEngineView final : public BrowserView {
    Q_OBJECT

public:
    WebEngineView();

    QWidget* widget() override;
    void Navigate(const QString& address) override;
    void GoBack() override;
    void GoForward() override;
    void Refresh() override;
    void Stop() override;
    QString LocationName() const override;
    QString LocationURL() const override;
    bool Busy() const override;

private:
    QWebEngineView* page;
    // From a request until its load ends: the engine reports the start of a
    // load a moment after it is asked for one.
    bool requested = false;
    bool loading = false;
};

// Makes the engine ready for its first view in a program that did not link it
// when it started. Safe to call again.
void prepareWebEngine();

} // namespace vocarium
