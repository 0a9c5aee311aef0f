#include "ui/browser/WebEngineView.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <unistd.h>

// Exported by Qt GUI: the context every OpenGL context of the program shares
// with. The engine itself sets it up only when it is linked before the
// application object exists.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace vocarium {

WebEngineView::WebEngineView() : page(new QWebEngineView) {
    connect(page->page(), &QWebEnginePage::loadingChanged, this,
            [this](const QWebEngineLoadingInfo& info) {
                if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
                    requested = false;
                    loading = true;
                    return;
                }
                loading = false;
                // The load may have ended at another address than it started.
                Q_EMIT navigated();
                Q_EMIT loadFinished();
            });
    // A move inside the page (an anchor, Back or Forward between anchors, the
    // history API) has no load of its own: the new address is all the engine
    // reports, and it ends the request. Any other change of address is
    // reported when its load ends.
    connect(page, &QWebEngineView::urlChanged, this, [this] {
        requested = false;
        if (!loading)
            Q_EMIT navigated();
    });
}

QWidget* WebEngineView::widget() {
    return page;
}

void WebEngineView::navigate(const QString& address) {
    // "example.org" means http://example.org, as in any browser.
    const QUrl url = QUrl::fromUserInput(address);
    // A script runs in the page and loads nothing; the engine answers it only
    // if the script itself moves the page.
    if (url.scheme() != QLatin1String("javascript"))
        requested = true;
    page->load(url);
}

void WebEngineView::goBack() {
    if (page->history()->canGoBack()) {
        requested = true;
        page->back();
    }
}

void WebEngineView::goForward() {
    if (page->history()->canGoForward()) {
        requested = true;
        page->forward();
    }
}

void WebEngineView::reload() {
    // With no page yet there is nothing to reload, and no answer comes.
    if (!page->url().isEmpty())
        requested = true;
    page->reload();
}

void WebEngineView::stop() {
    page->stop();
    requested = false;
    loading = false;
}

QString WebEngineView::title() const {
    return page->title();
}

QString WebEngineView::url() const {
    return page->url().toString();
}

bool WebEngineView::isBusy() const {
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
