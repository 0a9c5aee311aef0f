#pragma once

#include <QLatin1String>
#include <QObject>
#include <QtGlobal>

namespace vocarium::testing {

// A window's widget or action by its object name, as a user's tool would find
// it; a missing one ends the test program, since every test after it would
// only fail more obscurely.
template <typename T> T* windowChild(const QObject& window, QLatin1String name) {
    T* found = window.findChild<T*>(name);
    if (found == nullptr)
        qFatal("%s has no %s", qPrintable(window.objectName()), name.data());
    return found;
}

} // namespace vocarium::testing
