#include "Main.h"
#include "RealOutside.h"
#include "frmMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    vocarium::nameApplication();

    vocarium::QuizState state;
    vocarium::WidgetMessageBoxes boxes;
    vocarium::ClockSeededRandom random;
    vocarium::EventLoopPacing pacing;
    vocarium::WidgetFileDialogs dialogs;
    auto window = vocarium::Main(state, {boxes, random, pacing, dialogs});
    boxes.setParent(window.get());
    dialogs.setParent(window.get());
    return app.exec();
}
