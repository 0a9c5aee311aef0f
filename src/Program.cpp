/*
 * Builds the main window first, since the outside and the importer take it as their parent, then
 * queues the start file's opening.
 */
#include "Program.h"

#include "ui/main/Startup.h"

#include <QMetaObject>
#include <QPointer>

namespace vocarium {

Program::Program(const QString& startFile) {
    nameApplication();
    window = startMainWindow(document, settings, history, outside.view());
    outside.setParent(window.get());
    importer.setParent(window.get());
    openStartFile(*window, startFile);
}

void Program::openStartFile(MainWindow& window, const QString& file) {
    if (file.isEmpty())
        return;
    // The lambda keeps its own copy of the path, since the caller's string may be gone when the
    // event loop runs it.
    QMetaObject::invokeMethod(
        &window,
        [w = QPointer<MainWindow>(&window), file] {
            if (w)
                w->openQuizPath(file);
        },
        Qt::QueuedConnection);
}

} // namespace vocarium
