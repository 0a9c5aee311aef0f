// A bare main window of the program's first-run size and place (6500 x 6500
// twips at 1000, 1000), shown and ended the way startup_probe is: the floor
// that the program's start-up is measured against.
//
// With --text the window also carries a menu bar of four captions and a line
// of text, so the process pays what any window with text pays (fontconfig,
// a font engine, text shaping) and nothing of the program's own.

#include "ExposeQuit.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ExposeQuit quit(QStringLiteral("bareWindow"));
    app.installEventFilter(&quit);

    QMainWindow window;
    window.setObjectName(QStringLiteral("bare"));
    if (app.arguments().contains(QStringLiteral("--text"))) {
        for (const char* caption : {"&File", "&Edit", "&View", "&Help"})
            window.menuBar()->addMenu(QString::fromLatin1(caption));
        window.setCentralWidget(new QLabel(QStringLiteral("Spanish / English Quiz tool")));
    }
    window.move(67, 67);
    window.resize(433, 433);
    window.show();
    return app.exec();
}
