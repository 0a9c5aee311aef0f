#include "Main.h"
#include "CommandLine.h"
#include "Program.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

namespace {

vocarium::CommandLine readArguments() {
    vocarium::nameApplication();
    return vocarium::readCommandLine(QCoreApplication::arguments(), QDir::current());
}

int report(const vocarium::CommandLine& line) {
    std::fputs(qPrintable(line.standardOutput), stdout);
    std::fputs(qPrintable(line.standardError), stderr);
    return line.exitCode;
}

} // namespace

int main(int argc, char* argv[]) {
    // --help and --version need no window system: answered before one is
    // opened, they work without a display too. Anything else waits for the
    // QApplication, which takes Qt's own options (-platform, -style...) out.
    {
        const QCoreApplication bare(argc, argv);
        const vocarium::CommandLine line = readArguments();
        if (!line.run && line.exitCode == 0)
            return report(line);
    }
    QApplication app(argc, argv);
    const vocarium::CommandLine line = readArguments();
    if (!line.run)
        return report(line);
    vocarium::Program program(line.file);
    return app.exec();
}
