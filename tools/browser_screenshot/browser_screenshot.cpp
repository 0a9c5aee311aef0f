// Writes docs/browser.png: a browser window on the program's online help
// page. A tool of its own, so the main screenshots tool does not link the web
// engine. Run it on a display (xvfb-run), from the top of the tree:
//
//   xvfb-run -a -s "-screen 0 1280x1024x24"
//   build/tools/browser_screenshot/vocarium_browser_screenshot docs

#include "Main.h"
#include "ModuleBrowserLauncher.h"
#include "WebEngineView.h"
#include "frmBrowser.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: vocarium_browser_screenshot OUTPUT_DIR\n");
        return 2;
    }
    vocarium::nameApplication();
    vocarium::prepareWebEngine();
    auto* window = new vocarium::frmBrowser(std::make_unique<vocarium::WebEngineView>());
    window->StartingAddress = vocarium::onlineHelpAddress();
    window->Form_Load();
    const bool loaded = QTest::qWaitFor(
        [window] {
            return !window->timTimer->isActive() && !window->windowTitle().isEmpty() &&
                   !window->brwWebBrowser->Busy();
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
