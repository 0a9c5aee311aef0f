#include "WindowPlace.h"

#include "SettingsValues.h"
#include "Twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cmath>

namespace vocarium {

namespace {

// No window system places a window beyond 16-bit pixel coordinates: a stored
// number past them is as unusable as a word.
constexpr float MaxCoordinateTwips = 32767.0f * TwipsPerPixel;

int readTwips(QSettings& settings, const QString& key, int fallback) {
    const float value = readSingle(settings, key, static_cast<float>(fallback));
    return std::fabs(value) <= MaxCoordinateTwips ? static_cast<int>(value) : fallback;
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

bool WindowPlace::fitOuterSize() {
    // A title bar alone, without side borders, is a frame too.
    const QSize frame = (window->frameGeometry().size() - window->size()).expandedTo(QSize(0, 0));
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
