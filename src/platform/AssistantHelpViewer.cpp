#include "platform/AssistantHelpViewer.h"

#include "core/QuotedPath.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QStandardPaths>

namespace vocarium {

QString helpNamespace(const QString& collectionFile) {
    const QString language = QFileInfo(collectionFile).completeBaseName().section(u'_', 1);
    return language.isEmpty() ? QLatin1String(HelpNamespace)
                              : QLatin1String(HelpNamespace) + u'.' + language;
}

QUrl helpContentsTopic(const QString& collectionFile) {
    return QUrl(QStringLiteral("qthelp://%1/%2/%3")
                    .arg(helpNamespace(collectionFile), QLatin1String(HelpVirtualFolder),
                         QLatin1String(HelpContentsPage)));
}

AssistantHelpViewer::System AssistantHelpViewer::realSystem() {
    return System{
        QLibraryInfo::path(QLibraryInfo::BinariesPath),
        [](const QString& name, const QStringList& folders) {
            return QStandardPaths::findExecutable(name, folders);
        },
        [](QProcess& process) {
            process.start();
            return process.waitForStarted();
        },
        [](const QUrl& url) { return QDesktopServices::openUrl(url); },
    };
}

AssistantHelpViewer::AssistantHelpViewer() = default;

AssistantHelpViewer::AssistantHelpViewer(System system) : system(std::move(system)) {}

AssistantHelpViewer::~AssistantHelpViewer() {
    if (!assistant || assistant->state() == QProcess::NotRunning)
        return;
    // Assistant takes no command to quit, and without one QProcess would kill
    // it with a warning on the console. Asked to end, it goes at once.
    assistant->closeWriteChannel();
    assistant->terminate();
    if (!assistant->waitForFinished(1000)) {
        assistant->kill();
        assistant->waitForFinished(1000);
    }
}

const AssistantHelpViewer::System& AssistantHelpViewer::systemInUse() const {
    if (!system)
        system = realSystem();
    return *system;
}

QString AssistantHelpViewer::findAssistant() const {
    // Assistant reads collections of its own Qt version best; distributions
    // that put it on PATH name it either way.
    const System& sys = systemInUse();
    if (!sys.qtBinaries.isEmpty()) {
        const QString own =
            sys.findExecutable(QStringLiteral("assistant"), QStringList{sys.qtBinaries});
        if (!own.isEmpty())
            return own;
    }
    for (const QString& name : {QStringLiteral("assistant-qt6"), QStringLiteral("assistant")}) {
        const QString onPath = sys.findExecutable(name, {});
        if (!onPath.isEmpty())
            return onPath;
    }
    return {};
}

QStringList AssistantHelpViewer::assistantArguments(const QString& collectionFile) {
    return {QStringLiteral("-collectionFile"), collectionFile, QStringLiteral("-showUrl"),
            helpContentsTopic(collectionFile).toString(), QStringLiteral("-enableRemoteControl")};
}

bool AssistantHelpViewer::askRunningAssistant(const QString& collectionFile) {
    // A closed Assistant may not have been noticed yet: the event loop has
    // not run since. waitForFinished(0) looks without waiting.
    if (!assistant || assistant->state() != QProcess::Running || assistant->waitForFinished(0))
        return false;
    // One command a line; Assistant comes to the front for each.
    const QByteArray command = "setSource " + helpContentsTopic(collectionFile).toEncoded() + '\n';
    return assistant->write(command) == command.size();
}

bool AssistantHelpViewer::startAssistant(const QString& program, const QString& collectionFile) {
    assistant = std::make_unique<QProcess>();
    assistant->setProgram(program);
    assistant->setArguments(assistantArguments(collectionFile));
    // Its messages go where ours go; kept in a pipe nobody reads, they would
    // pile up in memory for as long as it runs.
    assistant->setProcessChannelMode(QProcess::ForwardedChannels);
    if (systemInUse().start(*assistant))
        return true;
    assistant.reset();
    return false;
}

std::optional<QString> AssistantHelpViewer::showContents(const QString& collectionFile) {
    // Assistant opens a missing collection as an empty window with no word of
    // what is wrong, so a missing file is told here.
    const QFileInfo collection(collectionFile);
    if (!collection.isFile())
        return QCoreApplication::translate("HelpViewer", "The help file %1 cannot be found.")
            .arg(quotedPath(collectionFile));

    if (askRunningAssistant(collection.absoluteFilePath()))
        return std::nullopt;
    const QString program = findAssistant();
    if (!program.isEmpty() && startAssistant(program, collection.absoluteFilePath()))
        return std::nullopt;

    const QString page = collection.absoluteDir().filePath(QLatin1String(HelpContentsPage));
    QString desktop;
    if (!QFileInfo(page).isFile())
        desktop = QCoreApplication::translate("HelpViewer", "the help page %1 cannot be found")
                      .arg(quotedPath(page));
    else if (systemInUse().openUrl(QUrl::fromLocalFile(page)))
        return std::nullopt;
    else
        desktop =
            QCoreApplication::translate("HelpViewer", "the desktop could not open the help page %1")
                .arg(quotedPath(page));

    const QString viewer =
        program.isEmpty()
            ? QCoreApplication::translate(
                  "HelpViewer",
                  "No help viewer was found (Qt Assistant, Debian package assistant-qt6)")
            : QCoreApplication::translate("HelpViewer", "Qt Assistant (%1) could not be started")
                  .arg(quotedPath(program));
    //: %1 is why the help viewer did not open, %2 why the browser did not
    return QCoreApplication::translate("HelpViewer", "%1, and %2.").arg(viewer, desktop);
}

} // namespace vocarium
