#include "ui/main/Startup.h"

#include "core/Version.h"
#include "ui/main/MainWindow.h"
#include "ui/main/SplashScreen.h"

#include <QApplication>

namespace vocarium {

void nameApplication() {
    QCoreApplication::setOrganizationName(ApplicationTitle);
    QCoreApplication::setApplicationName(ApplicationTitle);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(VersionText));
    QGuiApplication::setDesktopFileName(QStringLiteral("vocarium"));
}

std::unique_ptr<MainWindow> startMainWindow(QuizDocument& document, Settings& settings,
                                            LearningHistory& history, Outside outside) {
    auto splash = std::make_unique<SplashScreen>();
    splash->load();
    splash->show();
    // Drawn now, before the long load that follows. Showing a splash screen
    // draws it already where the window system exposes a window at once.
    if (!splash->painted())
        splash->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    auto main = std::make_unique<MainWindow>(document, settings, history, outside);
    main->load();

    splash->close();
    splash.reset();
    main->show();
    // The notes window the load opened came up before its owner: bring it to
    // the front, where an owned window belongs.
    if (NotesWindow* notes = main->loadedNotes(); notes != nullptr && notes->isVisible())
        notes->raise();
    return main;
}

} // namespace vocarium
