#pragma once

class QWidget;

namespace vocarium {

// Asks the window manager to leave a top-level window out of the task bar.
// Call it once the window has its native handle and before it is first
// mapped. Does nothing outside X11.
void keepOffTaskBar(QWidget* window);

} // namespace vocarium
