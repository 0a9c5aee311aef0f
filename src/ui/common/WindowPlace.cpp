#include "WindowPlace.h"

#include "SettingsValues.h"
#include "Twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace vocarium {

namespace {

// No window system places a window beyond 16-bit pixel coordinates: a stored
// number past them is as unusable as a word.
constexpr float MaxCoordinateTwips = 32767.0f * TwipsPerPixel;

int readTwips(QSettings& settings, const QString& key, int fallback) {
    const float value = readSingle(settings, key, static_cast<float>(fallback));
    return std::fabs(value) <= MaxCoordinateTwips ? static_cast<int>(value) : fallback;
}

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

WindowPlace::WindowPlace(QWidget* w, WindowPlaceKeys k)
    : QObject(w), window(w), keys(std::move(k)) {
    window->installEventFilter(this);
}

void WindowPlace::restore(QSettings& settings) {
    const QRect& d = keys.defaults;
    QRect outer(toPixels(readTwips(settings, keys.left, d.x())),
                toPixels(readTwips(settings, keys.top, d.y())),
                std::max(1, toPixels(readTwips(settings, keys.width, d.width()))),
                std::max(1, toPixels(readTwips(settings, keys.height, d.height()))));

    // A larger window could not be seen whole, and its backing store alone
    // could take gigabytes.
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        outer.setSize(outer.size().boundedTo(primary->availableVirtualGeometry().size()));

    // A damaged size could leave a window of a pixel or two; the controls set
    // the least, and the user may still make it smaller afterwards.
    const QSize needed = window->minimumSizeHint().expandedTo(QSize(0, 0));
    outer.setSize(outer.size().expandedTo(needed + frameSize()).expandedTo(keys.least));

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

void WindowPlace::store(QSettings& settings) const {
    const QRect outer = window->frameGeometry();
    writeNumber(settings, keys.left, toTwips(outer.x()));
    writeNumber(settings, keys.top, toTwips(outer.y()));
    writeNumber(settings, keys.width, toTwips(outer.width()));
    writeNumber(settings, keys.height, toTwips(outer.height()));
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
