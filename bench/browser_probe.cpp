// The first "Online Help" of the program as a user meets it: the program
// starts as src/main.cpp does, the item is chosen as soon as the main window
// is on screen, and the process ends once the browser window's caption shows
// the page's title, that is, once the page has loaded. Timed from outside
// (bench/measure_browser.sh).

#include "ExposeQuit.h"
#include "Program.h"
#include "ui/common/ObjectNames.h"
#include "ui/main/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

namespace {

// Chooses the item once the main window is exposed, and leaves when the
// browser window's caption is a page title.
class ChooseAndWait : public QObject {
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
        if (event->type() == QEvent::WindowTitleChange && watched->isWidgetType() &&
            watched->objectName() == QLatin1String("frmBrowser")) {
            const QString title = static_cast<QWidget*>(watched)->windowTitle();
            if (!title.isEmpty() && title != QLatin1String("Working..."))
                QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    bool chosen = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ChooseAndWait probe;
    app.installEventFilter(&probe);
    vocarium::Program program;
    return app.exec();
}
