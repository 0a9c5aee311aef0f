#pragma once

#include <QString>

#include <optional>

namespace vocarium {

// Opens the program's browser windows. The browser is loaded only when first
// asked for, so it may turn out to be missing or broken: then a window cannot
// be opened and the reason comes back instead.
class BrowserLauncher {
public:
    virtual ~BrowserLauncher() = default;
    // Where the online help is: a web address, or the bundled help's page.
    virtual QString onlineHelpAddress() const = 0;
    // A new browser window, shown modeless with no owner, loading the address.
    // Returns why none could be opened, or nothing when one was.
    virtual std::optional<QString> openWindow(const QString& startingAddress) = 0;
    // Closes every browser window still open.
    virtual void closeAll() = 0;
};

} // namespace vocarium
