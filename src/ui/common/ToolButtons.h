#pragma once

class QAction;
class QToolBar;

namespace vocarium {

// What a toolbar button shows; the key names it ("tb" and the key is its
// object name) and is its action's data.
struct ToolButtonLook {
    const char* key; // empty for a separator
    const char* tooltip;
    const char* icon; // ":/icons/<icon>.png"
};

// A fixed bar of small icons without captions, as every window's toolbar is.
void setUpToolBar(QToolBar* bar);
// Adds a button that shows the look; the caller connects it.
QAction* addToolButton(QToolBar* bar, const ToolButtonLook& look);

} // namespace vocarium
