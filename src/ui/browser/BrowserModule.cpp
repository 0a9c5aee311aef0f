// The one entry point of the separately loaded browser module.

#include "core/BrowserModule.h"
#include "ui/browser/BrowserWindow.h"
#include "ui/browser/WebEngineView.h"

#include <memory>

extern "C" Q_DECL_EXPORT QWidget* vocarium_open_browser(const QString& startingAddress) {
    using namespace vocarium;
    static_assert(std::is_same_v<decltype(&vocarium_open_browser), BrowserModuleFunction>);
    prepareWebEngine();
    auto* window = new BrowserWindow(std::make_unique<WebEngineView>());
    window->open(startingAddress);
    return window;
}
