#include "CommandLine.h"

#include "frmMain.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

namespace vocarium {

CommandLine readCommandLine(const QStringList& arguments, const QDir& currentFolder) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Drill Spanish and English vocabulary with quizzes."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A quiz file (.qz) to open at start."),
                                 QStringLiteral("[FILE]"));

    CommandLine line;
    // Worded as QCommandLineParser::process() words its own errors.
    const auto fail = [&line](const QString& message) {
        line.run = false;
        line.exitCode = 1;
        line.standardError = QCoreApplication::applicationName() + QStringLiteral(": ") + message +
                             QLatin1Char('\n');
    };
    if (!parser.parse(arguments)) {
        fail(parser.errorText());
        return line;
    }
    if (parser.isSet(help)) {
        line.run = false;
        line.standardOutput = parser.helpText();
        return line;
    }
    if (parser.isSet(version)) {
        line.run = false;
        line.standardOutput = QCoreApplication::applicationName() + QLatin1Char(' ') +
                              QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return line;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        fail(QStringLiteral("Only one file can be opened; %1 were given.").arg(files.size()));
        return line;
    }
    if (!files.isEmpty())
        line.file = QDir::cleanPath(currentFolder.absoluteFilePath(files.front()));
    return line;
}

void openStartFile(frmMain& window, const QString& file) {
    if (file.isEmpty())
        return;
    QMetaObject::invokeMethod(
        &window,
        [w = QPointer<frmMain>(&window), file] {
            if (w)
                w->openQuizPath(file);
        },
        Qt::QueuedConnection);
}

} // namespace vocarium
