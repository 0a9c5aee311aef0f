// The program's own start-up, as src/main.cpp does it, ending as soon as the
// main window is on screen. Timed from outside (hyperfine, /usr/bin/time).

#include "ExposeQuit.h"
#include "Program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // A widget's window handle takes the widget's name with "Window" after it.
    ExposeQuit quit(QStringLiteral("frmMainWindow"));
    app.installEventFilter(&quit);
    vocarium::Program program;
    return app.exec();
}
