#pragma once

#include "core/Settings.h"
#include "core/SettingsStore.h"
#include "platform/RealOutside.h"
#include "ui/auxiliary/ImportDialog.h"
#include "ui/main/MainWindow.h"

#include <memory>

namespace vocarium {

// The program as it runs for a user: the quiz document, the settings, the real outside and
// the main window, started through startMainWindow(). Make the QApplication first. A quiz
// file given on the command line is opened once the window is shown.
class Program {
public:
    explicit Program(const QString& startFile = {});

    // Opens the file of the command line as File > Open would, once the event
    // loop runs: after the main window has been shown. No file, nothing.
    static void openStartFile(MainWindow& window, const QString& file);

private:
    QuizDocument document;
    UserSettingsStore store;
    Settings settings{store};
    DialogImportChooser importer;
    RealOutside outside{importer};
    // What the learner has answered: beside the document and the settings,
    // recording what the window's quiz judges.
    LearningHistory history{outside.view().clock};
    std::unique_ptr<MainWindow> window;
};

} // namespace vocarium
