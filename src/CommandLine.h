#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

namespace vocarium {

class frmMain;

// What the command line asks for: run, with a quiz file to open or none, or
// end at once with text for the terminal (help, the version, a usage error).
struct CommandLine {
    bool run = true;
    int exitCode = 0;
    // Absolute path of the quiz file to open; empty for none.
    QString file;
    QString standardOutput;
    QString standardError;
};

// Reads `vocarium [FILE]`. The application must have its name and version
// set first; a relative FILE is taken from `currentFolder`.
CommandLine readCommandLine(const QStringList& arguments, const QDir& currentFolder);

// Opens the file of the command line as File > Open would, once the event
// loop runs: after the main window has been shown.
void openStartFile(frmMain& window, const QString& file);

} // namespace vocarium
