#pragma once

#include <QObject>
#include <QRect>
#include <QString>

class QSettings;
class QWidget;

namespace vocarium {

// The four settings that keep a window's place and outer size, in twips,
// with their defaults.
struct WindowPlaceKeys {
    QString left;
    QString top;
    QString width;
    QString height;
    QRect defaults;
};

// Puts a window where its settings say and stores where it is. The settings
// hold the outer frame, title bar and borders included, which the window
// system makes known only once the window is shown and framed; the client size
// is fitted to it then.
class WindowPlace : public QObject {
public:
    WindowPlace(QWidget* window, WindowPlaceKeys keys);

    // Reads the four keys and places the window. A number that is not one, or
    // that no window could have, gives the key's default; no window is larger
    // than the desktop, and a place that no screen shows moves onto the
    // primary screen.
    void restore(QSettings& settings);
    // Writes the window's outer frame.
    void store(QSettings& settings) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool fitOuterSize();

    QWidget* window;
    WindowPlaceKeys keys;
    QSize outerPixels;
    bool pending = false;
};

} // namespace vocarium
