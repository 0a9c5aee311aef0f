#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace vocarium::testing {

struct ModalOutcome {
    // A dialog of the type asked for came up modal.
    bool came = false;
    // The body left it open; it was closed for it so the test goes on.
    bool leftOpen = false;
};

// Runs open(), which shows a modal dialog of type T and returns when it is
// closed, and meanwhile, from inside the dialog's own event loop, runs body on
// the dialog once it is the active window. The window that was active before
// is active again afterwards, as a window manager makes it.
template <typename T>
ModalOutcome driveModal(const std::function<void()>& open, const std::function<void(T&)>& body) {
    ModalOutcome outcome;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        T* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        outcome.came = true;
        // Qt counts a window as active while its owner is: wait for the
        // dialog itself.
        dialog->activateWindow();
        if (QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog; }, 2000))
            body(*dialog);
        else
            QTest::qFail("the dialog never became the active window", __FILE__, __LINE__);
        if (dialog->isVisible()) {
            outcome.leftOpen = true;
            dialog->close();
        }
    });
    QWidget* before = QApplication::activeWindow();
    timer.start(0);
    open();
    timer.stop();
    if (before != nullptr && before->isVisible()) {
        before->activateWindow();
        if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == before; }, 2000))
            QTest::qFail("the window under the dialog never came back to the front", __FILE__,
                         __LINE__);
    }
    return outcome;
}

} // namespace vocarium::testing
