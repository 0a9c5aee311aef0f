#include "platform/ModuleBrowserLauncher.h"

#include "core/InstallPaths.h"
#include "core/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QUrl>

namespace vocarium {

namespace {

QtMessageHandler previousHandler = nullptr;

// Brought up after the application object, the engine warns that it should
// have been set up before it; the module sets it up itself before its first
// view, so these two say nothing the user could act on.
void quietEngineStart(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg &&
        (text.startsWith(QLatin1String("Qt WebEngine seems to be initialized from a plugin")) ||
         text.startsWith(QLatin1String("Attribute Qt::AA_ShareOpenGLContexts must be set"))))
        return;
    if (previousHandler != nullptr)
        previousHandler(type, context, text);
}

} // namespace

QString onlineHelpAddress() {
    const QString configured = QStringLiteral(VOCARIUM_ONLINE_HELP_URL);
    if (!configured.isEmpty())
        return configured;
    // The contents page in the interface's language.
    QUrl page = QUrl::fromLocalFile(helpDirectory() + QStringLiteral("/index.html"));
    page.setFragment(QStringLiteral("help"));
    return page.toString();
}

QString ModuleBrowserLauncher::onlineHelpAddress() const {
    return vocarium::onlineHelpAddress();
}

QString ModuleBrowserLauncher::modulePath() {
    return QDir(moduleDirectory())
        .filePath(QLatin1String(BrowserModuleName) + QStringLiteral(".so"));
}

std::optional<QString> ModuleBrowserLauncher::openWindow(const QString& startingAddress) {
    QWidget* window = nullptr;
    if (openBrowser == nullptr) {
        if (moduleFile.isEmpty())
            moduleFile = modulePath();
        // Never unloaded: the engine it brings keeps running until the end.
        auto* module = new QLibrary(moduleFile);
        module->setLoadHints(QLibrary::PreventUnloadHint);
        previousHandler = qInstallMessageHandler(quietEngineStart);
        auto entry = reinterpret_cast<BrowserModuleFunction>(module->resolve(BrowserModuleEntry));
        if (entry != nullptr)
            window = entry(startingAddress);
        qInstallMessageHandler(previousHandler);
        if (entry == nullptr) {
            const QString reason = module->errorString();
            delete module;
            return QCoreApplication::translate("BrowserLauncher",
                                               "The browser window cannot be opened: %1")
                .arg(reason);
        }
        openBrowser = entry;
    } else {
        window = openBrowser(startingAddress);
    }
    windows.append(window);
    return std::nullopt;
}

void ModuleBrowserLauncher::closeAll() {
    const QList<QPointer<QWidget>> open = std::exchange(windows, {});
    for (const QPointer<QWidget>& window : open) {
        if (window) {
            window->close();
            // Gone now, not at the next turn of an event loop that is ending.
            delete window.data();
        }
    }
}

} // namespace vocarium
