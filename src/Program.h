#pragma once

#include "MainWindow.h"
#include "QuizState.h"
#include "RealOutside.h"

#include <memory>

namespace vocarium {

// The program as it runs for a user: the quiz document, the options, the real outside and
// the main window, started through Main. Make the QApplication first. A quiz
// file given on the command line is opened once the window is shown.
class Program {
public:
    explicit Program(const QString& startFile = {});

private:
    QuizDocument document;
    QuizState state;
    RealOutside outside;
    std::unique_ptr<MainWindow> window;
};

} // namespace vocarium
