// A bare QWebEngineView program, linked with the engine from the start,
// showing the program's online help page at the browser window's size and
// ending once the page has loaded: the floor for the first "Online Help".

#include "core/InstallPaths.h"
#include "platform/ModuleBrowserLauncher.h"

#include <QApplication>
#include <QTimer>
#include <QUrl>
#include <QWebEngineView>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWebEngineView view;
    // The event browser_probe ends at too.
    QObject::connect(&view, &QWebEngineView::loadFinished, &app, [](bool ok) {
        if (!ok)
            std::fputs("bare_browser_probe: the page did not load\n", stderr);
        QTimer::singleShot(0, qApp, [ok] { QCoreApplication::exit(ok ? 0 : 1); });
    });
    view.move(204, 224);
    view.resize(577, 341);
    view.show();
    view.load(QUrl(vocarium::onlineHelpAddress()));
    return app.exec();
}
