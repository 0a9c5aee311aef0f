#include "WebEngineView.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QWebEngineHistory>
#include <QWebEngineView>

#include <unistd.h>

// Exported by Qt GUI: the context every OpenGL context of the program shares
// with. The engine itself sets it up only when it is linked before the
// application object exists.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace vocarium {

WebEngineView::WebEngineView() : page(new QWebEngineView) {
    connect(page, &QWebEngineView::loadStarted, this, [this] { loading = true; });
    connect(page, &QWebEngineView::loadFinished, this, [this] {
        loading = false;
        requested = false;
        // The load may have ended at another address than it started.
        Q_EMIT NavigateComplete();
        Q_EMIT DownloadComplete();
    });
    // A move inside the page (an anchor, the history API) has no load of its
    // own; any other change of address is reported when its load ends.
    connect(page, &QWebEngineView::urlChanged, this, [this] {
        if (!Busy())
            Q_EMIT NavigateComplete();
    });
}

QWidget* WebEngineView::widget() {
    return page;
}

void WebEngineView::Navigate(const QString& address) {
    requested = true;
    // "example.org" means http://example.org, as in any browser.
    page->load(QUrl::fromUserInput(address));
}

void WebEngineView::GoBack() {
    if (page->history()->canGoBack()) {
        requested = true;
        page->back();
    }
}

void WebEngineView::GoForward() {
    if (page->history()->canGoForward()) {
        requested = true;
        page->forward();
    }
}

void WebEngineView::Refresh() {
    requested = true;
    page->reload();
}

void WebEngineView::Stop() {
    page->stop();
    requested = false;
    loading = false;
}

QString WebEngineView::LocationName() const {
    return page->title();
}

QString WebEngineView::LocationURL() const {
    return page->url().toString();
}

bool WebEngineView::Busy() const {
    return requested || loading;
}

void prepareWebEngine() {
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;

    // The engine reports its whole set-up on the console at its first page;
    // a user who opens the help has no use for it. QT_LOGGING_RULES still wins.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));

    // The engine's sandbox cannot run as root; anyone else keeps it.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    // What the engine does for itself when linked from the start. Done here
    // instead of at start-up, where a shared context costs every run of the
    // program the making of an OpenGL context.
    if (QOpenGLContext::globalShareContext() == nullptr) {
        auto* shared = new QOpenGLContext(qApp);
        shared->create();
        qt_gl_set_global_share_context(shared);
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    }
}

} // namespace vocarium
