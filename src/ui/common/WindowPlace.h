#pragma once

#include <QObject>
#include <QRect>
#include <QString>

class QWidget;

namespace vocarium {

// Puts a window where its settings say and tells where it is. The settings
// hold the outer frame, title bar and borders included, in twips; the window
// system makes the frame known only once the window is shown and framed, and
// the client size is fitted to it then.
class WindowPlace : public QObject {
public:
    // least: the least outer size a stored one gives, in pixels, beside what
    // the window's controls ask for.
    explicit WindowPlace(QWidget* window, QSize least = {});

    // Places the window's outer frame at a place in twips. No window is larger
    // than the desktop nor smaller than its controls need, a place that no
    // screen shows moves onto the primary screen, and the whole title bar
    // comes inside the screen nearest the window. The user may move and size
    // the window freely afterwards.
    void restore(const QRect& twips);
    // The window's outer frame in twips.
    QRect outerTwips() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool fitOuterSize();
    QSize frameSize() const;
    int titleBarHeight() const;

    QWidget* window;
    QSize least;
    QSize outerPixels;
    bool pending = false;
};

} // namespace vocarium
