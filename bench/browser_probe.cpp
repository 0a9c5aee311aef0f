// The first "Online Help" of the program as a user meets it: the program
// starts as src/main.cpp does, the item is chosen as soon as the main window
// is on screen, and the process ends once the browser window's web view
// reports the page loaded (its loadFinished, the event bare_browser_probe
// ends at too). Timed from outside (bench/measure_browser.sh).
//
// The engine is in the browser module, which the program loads only at the
// first "Online Help"; the probe is not linked with it, so it meets the web
// view by its object name and its signal by name.

#include "ExposeQuit.h"
#include "Program.h"
#include "ui/common/ObjectNames.h"
#include "ui/main/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

#include <cstdio>

namespace {

// Chooses the item once the main window is exposed, and leaves when the
// browser window's web view has finished loading the page.
class ChooseAndWait : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void loaded(bool ok) {
        if (!ok)
            std::fputs("browser_probe: the page did not load\n", stderr);
        // exit(), not quit(): quit() closes the windows first.
        QTimer::singleShot(0, qApp, [ok] { QCoreApplication::exit(ok ? 0 : 1); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!chosen && event->type() == QEvent::Expose && watched->isWindowType() &&
            watched->objectName() == QLatin1String("frmMainWindow")) {
            chosen = true;
            QTimer::singleShot(0, qApp, [] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* main = qobject_cast<vocarium::MainWindow*>(w))
                        main->findChild<QAction*>(vocarium::objectName::onlineHelpAction)
                            ->trigger();
            });
        }
        // The view is named before the window shows, and shown before it
        // starts the load.
        if (!following && watched->isWidgetType() &&
            watched->objectName() == vocarium::objectName::pageView &&
            watched->inherits("QWebEngineView")) {
            following = true;
            connect(watched, SIGNAL(loadFinished(bool)), this, SLOT(loaded(bool)));
        }
        return false;
    }

private:
    bool chosen = false;
    bool following = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ChooseAndWait probe;
    app.installEventFilter(&probe);
    vocarium::Program program;
    return app.exec();
}

#include "browser_probe.moc"
