#include "CommandLine.h"
#include "Program.h"
#include "core/Translations.h"
#include "ui/main/Startup.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <vector>

namespace {

// Qt's default platform here needs an X display, and without one it ends the
// program with an abort and a core dump; a plain message serves better.
bool windowSystemAvailable(const vocarium::CommandLine& line, char* argv[]) {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    }
    for (const int i : line.qtArguments) {
        const QByteArray word(argv[i]);
        if (word == "-platform" || word == "--platform" || word.startsWith("-platform=") ||
            word.startsWith("--platform="))
            return true;
    }
    return false;
}

// Read under a bare QCoreApplication, which opens no window system: every
// answer that needs no window comes without a display too.
vocarium::CommandLine readArguments(int argc, char* argv[]) {
    // It takes its own -qmljsdebugger out of what it is given: a copy, so
    // that the positions of Qt's options stay those of argv.
    std::vector<char*> copy(argv, argv + argc + 1);
    int copyCount = argc;
    const QCoreApplication bare(copyCount, copy.data());
    vocarium::nameApplication();
    // The help and the errors it answers are in the user's language too.
    const vocarium::Translations translations;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    vocarium::CommandLine line = vocarium::readCommandLine(arguments, QDir::current());
    if (line.run && !line.allOptions && !windowSystemAvailable(line, argv)) {
        line.run = false;
        line.exitCode = 1;
        line.standardError = QCoreApplication::translate(
            "CommandLine", "Vocarium: cannot open a window: no display is set (DISPLAY or "
                           "WAYLAND_DISPLAY).\nRun it on a desktop, or name a platform with "
                           "-platform.\n");
    }
    return line;
}

int report(const vocarium::CommandLine& line) {
    std::fputs(qPrintable(line.standardOutput), stdout);
    std::fputs(qPrintable(line.standardError), stderr);
    return line.exitCode;
}

} // namespace

int main(int argc, char* argv[]) {
    const vocarium::CommandLine line = readArguments(argc, argv);
    if (!line.run && !line.allOptions)
        return report(line);

    // QApplication is given Qt's options alone: a file named after "--" the
    // way one of them is named stays a file.
    std::vector<char*> qtArgv{argv[0]};
    if (line.allOptions) {
        // Qt lists its options from a QApplication; this platform needs no display.
        static char platform[] = "-platform";
        static char minimal[] = "minimal";
        qtArgv.insert(qtArgv.end(), {platform, minimal});
    } else {
        for (const int i : line.qtArguments)
            qtArgv.push_back(argv[i]);
    }
    int qtArgc = static_cast<int>(qtArgv.size());
    qtArgv.push_back(nullptr);
    QApplication app(qtArgc, qtArgv.data());
    const vocarium::Translations translations;
    if (line.allOptions)
        return vocarium::printAllOptions();
    vocarium::Program program(line.file);
    return app.exec();
}
