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
    auto window = vocarium::Main(state, {boxes, random, pacing});
    boxes.setParent(window.get());
    return app.exec();
}
