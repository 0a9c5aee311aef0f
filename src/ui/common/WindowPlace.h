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
    // The least outer size a stored one gives, in pixels, beside what the
    // window's controls ask for.
    QSize least;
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
    // than the desktop nor smaller than its controls need, a place that no
    // screen shows moves onto the primary screen, and the whole title bar
    // comes inside the screen nearest the window. The user may move and size
    // the window freely afterwards.
    void restore(QSettings& settings);
    // Writes the window's outer frame.
    void store(QSettings& settings) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool fitOuterSize();
    QSize frameSize() const;
    int titleBarHeight() const;

    QWidget* window;
    WindowPlaceKeys keys;
    QSize outerPixels;
    bool pending = false;
};

} // namespace vocarium
