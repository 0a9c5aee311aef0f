#include "ui/browser/WebEngineView.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QWebEngineContextMenuRequest>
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

namespace {

// The engine's view, whose menu on the page is the window's: the engine's
// own would show its texts, which Qt's Spanish translation lacks.
class PageWidget final : public QWebEngineView {
public:
    explicit PageWidget(BrowserView& owner) : owner(owner) {}

protected:
    void contextMenuEvent(QContextMenuEvent* event) override {
        // The engine posts this event once it has said what is under the
        // pointer; without that there is nothing to build the menu from.
        const QWebEngineContextMenuRequest* request = lastContextMenuRequest();
        if (request == nullptr)
            return;
        event->accept();
        Q_EMIT owner.pageMenuRequested(pageMenuRequest(*request, *history()), event->globalPos());
    }

private:
    BrowserView& owner;
};

} // namespace

PageMenuRequest pageMenuRequest(const QWebEngineContextMenuRequest& request,
                                const QWebEngineHistory& history) {
    using R = QWebEngineContextMenuRequest;
    const R::EditFlags can = request.editFlags();
    return PageMenuRequest{
        .canGoBack = history.canGoBack(),
        .canGoForward = history.canGoForward(),
        .onLink = request.linkUrl().isValid() || !request.linkText().isEmpty(),
        .onImage = request.mediaType() == R::MediaTypeImage && request.mediaUrl().isValid(),
        .editable = request.isContentEditable(),
        .hasSelection = !request.selectedText().isEmpty(),
        .canUndo = can.testFlag(R::CanUndo),
        .canRedo = can.testFlag(R::CanRedo),
        .canCut = can.testFlag(R::CanCut),
        .canCopy = can.testFlag(R::CanCopy),
        .canPaste = can.testFlag(R::CanPaste),
        .canSelectAll = can.testFlag(R::CanSelectAll),
    };
}

QWebEnginePage::WebAction webAction(PageCommand command) {
    switch (command) {
    case PageCommand::Undo:
        return QWebEnginePage::Undo;
    case PageCommand::Redo:
        return QWebEnginePage::Redo;
    case PageCommand::Cut:
        return QWebEnginePage::Cut;
    case PageCommand::Copy:
        return QWebEnginePage::Copy;
    case PageCommand::Paste:
        return QWebEnginePage::Paste;
    case PageCommand::SelectAll:
        return QWebEnginePage::SelectAll;
    case PageCommand::OpenLink:
        return QWebEnginePage::OpenLinkInThisWindow;
    case PageCommand::CopyLinkAddress:
        return QWebEnginePage::CopyLinkToClipboard;
    case PageCommand::CopyImage:
        return QWebEnginePage::CopyImageToClipboard;
    case PageCommand::CopyImageAddress:
        return QWebEnginePage::CopyImageUrlToClipboard;
    }
    return QWebEnginePage::NoWebAction;
}

WebEngineView::WebEngineView() : page(new PageWidget(*this)) {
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

void WebEngineView::runPageCommand(PageCommand command) {
    page->page()->triggerAction(webAction(command));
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
