#include "Program.h"

#include "CommandLine.h"
#include "ui/main/Main.h"

namespace vocarium {

Program::Program(const QString& startFile) {
    nameApplication();
    window = Main(document, settings, history, outside.view());
    outside.setParent(window.get());
    importer.setParent(window.get());
    openStartFile(*window, startFile);
}

} // namespace vocarium
