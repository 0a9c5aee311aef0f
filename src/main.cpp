#include "Main.h"
#include "CommandLine.h"
#include "Program.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    vocarium::nameApplication();
    const vocarium::CommandLine line =
        vocarium::readCommandLine(QCoreApplication::arguments(), QDir::current());
    if (!line.run) {
        std::fputs(qPrintable(line.standardOutput), stdout);
        std::fputs(qPrintable(line.standardError), stderr);
        return line.exitCode;
    }
    vocarium::Program program(line.file);
    return app.exec();
}
