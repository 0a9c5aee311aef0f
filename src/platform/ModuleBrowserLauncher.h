#pragma once

#include "core/BrowserLauncher.h"
#include "core/BrowserModule.h"

#include <QList>
#include <QPointer>
#include <QWidget>

namespace vocarium {

// Opens browser windows through the browser module, loaded from
// moduleDirectory() on the first window and kept loaded from then on.
class ModuleBrowserLauncher final : public BrowserLauncher {
public:
    // The module at modulePath(), looked for at the first window, not when
    // the program starts.
    ModuleBrowserLauncher() = default;
    explicit ModuleBrowserLauncher(QString path) : moduleFile(std::move(path)) {}
    QString onlineHelpAddress() const override;
    std::optional<QString> openWindow(const QString& startingAddress) override;
    void closeAll() override;

    // Where the module is looked for.
    static QString modulePath();

private:
    QString moduleFile;
    BrowserModuleFunction openBrowser = nullptr;
    QList<QPointer<QWidget>> windows;
};

// The online help: the address the build was given, else the bundled help's
// contents page at its "help" anchor.
QString onlineHelpAddress();

} // namespace vocarium
