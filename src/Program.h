#pragma once

#include "ImportDialog.h"
#include "MainWindow.h"
#include "RealOutside.h"
#include "Settings.h"
#include "SettingsStore.h"

#include <memory>

namespace vocarium {

// The program as it runs for a user: the quiz document, the settings, the real outside and
// the main window, started through Main. Make the QApplication first. A quiz
// file given on the command line is opened once the window is shown.
class Program {
public:
    explicit Program(const QString& startFile = {});

private:
    QuizDocument document;
    UserSettingsStore store;
    Settings settings{store};
    DialogImportChooser importer;
    RealOutside outside{importer};
    std::unique_ptr<MainWindow> window;
};

} // namespace vocarium
