#pragma once

#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>

namespace vocarium {

// What the command line asks for: run, with a quiz file to open or none, or
// end at once with text for the terminal (help, the version, a usage error).
struct CommandLine {
    bool run = true;
    int exitCode = 0;
    // Absolute path of the quiz file to open; empty for none.
    QString file;
    QString standardOutput;
    QString standardError;
    // --help-all: Qt lists its own options only from a QApplication, so the
    // text comes from printAllOptions() rather than standardOutput.
    bool allOptions = false;
    // Where Qt's own options (-platform, -style, -display...) and their values
    // stand in the arguments: those words are QApplication's, not ours.
    QList<int> qtArguments;
};

// Reads `vocarium [options] [FILE]`, the program's name first. The
// application must have its name and version set first; a relative FILE is
// taken from `currentFolder`. Needs no window system.
CommandLine readCommandLine(const QStringList& arguments, const QDir& currentFolder);

// Prints the help of --help-all, Qt's options included; Qt then ends the
// process with status 0, the value returned for main otherwise. Needs a
// QApplication (any platform will do).
int printAllOptions();

} // namespace vocarium
