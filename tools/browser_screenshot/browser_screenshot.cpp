// Writes docs/browser.png: a browser window on the program's online help
// page. A tool of its own, so the main screenshots tool does not link the web
// engine. It needs a display (xvfb-run). Given a help folder, it shows the page
// there; installed.sh, beside it, runs it on the page where the Debian package
// puts it, which is the address a user sees:
//
//   bash tools/browser_screenshot/installed.sh build docs

#include "platform/ModuleBrowserLauncher.h"
#include "ui/browser/BrowserWindow.h"
#include "ui/browser/WebEngineView.h"
#include "ui/common/ObjectNames.h"
#include "ui/main/Startup.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: vocarium_browser_screenshot OUTPUT_DIR [HELP_FOLDER]\n");
        return 2;
    }
    vocarium::nameApplication();
    vocarium::prepareWebEngine();
    auto* window = new vocarium::BrowserWindow(std::make_unique<vocarium::WebEngineView>());
    QString start = vocarium::onlineHelpAddress();
    if (argc == 3) {
        // The help address for a help folder, there.
        QUrl page = QUrl::fromLocalFile(
            QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("index.html")));
        page.setFragment(QStringLiteral("help"));
        start = page.toString();
    }
    window->open(start);
    const bool loaded = QTest::qWaitFor(
        [window] {
            const auto* timer = window->findChild<QTimer*>(vocarium::objectName::loadTimer);
            return timer != nullptr && !timer->isActive() && !window->windowTitle().isEmpty() &&
                   !window->pageView().isBusy();
        },
        20000);
    if (!loaded) {
        std::fprintf(stderr, "the page did not load\n");
        return 1;
    }
    // The page is drawn by the engine a moment after it has loaded.
    QTest::qWait(1500);
    const QString file =
        QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("browser.png"));
    const bool saved = window->grab().save(file);
    std::printf("%s %s\n", qPrintable(file), saved ? "written" : "NOT written");
    delete window;
    return saved ? 0 : 1;
}
