#pragma once

// What the program and its separately loaded browser module agree on: the one
// function the module exports. It makes a browser window on the address, shows
// it and hands it back; the window deletes itself when closed.

class QString;
class QWidget;

namespace vocarium {

inline constexpr const char* BrowserModuleName = "vocarium_browser";
inline constexpr const char* BrowserModuleEntry = "vocarium_open_browser";
using BrowserModuleFunction = QWidget* (*)(const QString& startingAddress);

} // namespace vocarium
