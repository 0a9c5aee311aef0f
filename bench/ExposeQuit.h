#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

// Leaves the event loop once a window of the program has been exposed, after
// the paint that the exposure brings has run. Nothing is closed, so nothing
// that a close would do (such as writing the settings) happens.
class ExposeQuit : public QObject {
public:
    explicit ExposeQuit(QString windowName) : name(std::move(windowName)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!done && event->type() == QEvent::Expose && watched->isWindowType() &&
            watched->objectName() == name) {
            // The exposed state is set before the event is sent.
            if (static_cast<QWindow*>(watched)->isExposed()) {
                done = true;
                // exit(), not quit(): quit() closes the windows first.
                QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            }
        }
        return false;
    }

private:
    QString name;
    bool done = false;
};
