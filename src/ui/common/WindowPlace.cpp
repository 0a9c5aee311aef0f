#include "ui/common/WindowPlace.h"

#include "core/Twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <limits>

namespace vocarium {

namespace {

// The screen that shows most of the window, or the one closest to it.
const QScreen* nearestScreen(const QRect& outer) {
    const QScreen* nearest = QGuiApplication::primaryScreen();
    qint64 bestArea = 0;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        const QRect shared = area.intersected(outer);
        const qint64 sharedArea = shared.isEmpty() ? 0 : qint64(shared.width()) * shared.height();
        const qint64 dx = std::max({area.left() - outer.right(), outer.left() - area.right(), 0});
        const qint64 dy = std::max({area.top() - outer.bottom(), outer.top() - area.bottom(), 0});
        const qint64 distance = dx * dx + dy * dy;
        if (sharedArea > bestArea ||
            (bestArea == 0 && sharedArea == 0 && distance < bestDistance)) {
            nearest = screen;
            bestArea = sharedArea;
            bestDistance = distance;
        }
    }
    return nearest;
}

} // namespace

WindowPlace::WindowPlace(QWidget* w, QSize leastSize) : QObject(w), window(w), least(leastSize) {
    window->installEventFilter(this);
}

void WindowPlace::restore(const QRect& twips) {
    QRect outer(toPixels(twips.x()), toPixels(twips.y()), std::max(1, toPixels(twips.width())),
                std::max(1, toPixels(twips.height())));

    // A larger window could not be seen whole, and its backing store alone
    // could take gigabytes.
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        outer.setSize(outer.size().boundedTo(primary->availableVirtualGeometry().size()));

    // A damaged size could leave a window of a pixel or two; the controls set
    // the least, and the user may still make it smaller afterwards.
    const QSize needed = window->minimumSizeHint().expandedTo(QSize(0, 0));
    outer.setSize(outer.size().expandedTo(needed + frameSize()).expandedTo(least));

    // A monitor that has gone leaves a place no screen shows.
    bool seen = false;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect visible = screen->availableGeometry().intersected(outer);
        // Enough of it to take hold of, or all of a small window.
        seen = seen || (visible.width() >= std::min(50, outer.width()) &&
                        visible.height() >= std::min(30, outer.height()));
    }
    if (!seen) {
        if (const QScreen* primary = QGuiApplication::primaryScreen()) {
            const QRect area = primary->availableGeometry();
            outer.setSize(outer.size().boundedTo(area.size()));
            outer.moveCenter(area.center());
        }
    }
    // A corner on the screen is not enough: the window is moved by its title
    // bar, and the menus sit under it.
    if (const QScreen* screen = nearestScreen(outer)) {
        const QRect area = screen->availableGeometry();
        outer.setWidth(std::min(outer.width(), area.width()));
        const int title = std::min(titleBarHeight(), area.height());
        outer.moveLeft(std::clamp(outer.left(), area.left(), area.right() + 1 - outer.width()));
        outer.moveTop(std::clamp(outer.top(), area.top(), area.bottom() + 1 - title));
    }
    window->move(outer.topLeft());
    window->resize(outer.size());
    outerPixels = outer.size();
    pending = true;
    if (window->isVisible())
        fitOuterSize();
}

QRect WindowPlace::outerTwips() const {
    const QRect outer = window->frameGeometry();
    return QRect(toTwips(outer.x()), toTwips(outer.y()), toTwips(outer.width()),
                 toTwips(outer.height()));
}

QSize WindowPlace::frameSize() const {
    // A title bar alone, without side borders, is a frame too.
    return (window->frameGeometry().size() - window->size()).expandedTo(QSize(0, 0));
}

int WindowPlace::titleBarHeight() const {
    const int known = window->geometry().top() - window->frameGeometry().top();
    if (known > 0)
        return known;
    // Until the window system frames the window, a title bar as the style
    // draws one, with its border, stands in for it.
    const QStyle* style = window->style();
    return style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window) +
           style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
}

bool WindowPlace::fitOuterSize() {
    const QSize frame = frameSize();
    if (frame.isNull())
        return false;
    window->resize(outerPixels - frame);
    pending = false;
    return true;
}

bool WindowPlace::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window || !pending)
        return false;
    if (event->type() == QEvent::Show) {
        // Offscreen the frame is known at once; a window manager frames the
        // window a little later, which moves it (below). A window that gets
        // no frame at all keeps the size it has.
        QTimer::singleShot(0, this, [this] {
            if (pending)
                fitOuterSize();
        });
        QTimer::singleShot(std::chrono::seconds(2), this, [this] { pending = false; });
    } else if (event->type() == QEvent::Move) {
        fitOuterSize();
    }
    return false;
}

} // namespace vocarium
