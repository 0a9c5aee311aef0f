#pragma once

#include "core/Outside.h"
#include "core/QuizDocument.h"
#include "core/Settings.h"
#include "progress/LearningHistory.h"

#include <memory>

namespace vocarium {

class MainWindow;

// The program's start: the splash while the main window is made and loaded,
// then the main window.
std::unique_ptr<MainWindow> startMainWindow(QuizDocument& document, Settings& settings,
                                            LearningHistory& history, Outside outside);

// Names the program for the settings store and the toolkit.
void nameApplication();

} // namespace vocarium
