#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace vocarium::testing {

// A window's widget or action by its object name, as a user's tool would find
// it; a missing one ends the test program, since every test after it would
// only fail more obscurely.
template <typename T> T* windowChild(const QObject& window, const QString& name) {
    T* found = window.findChild<T*>(name);
    if (found == nullptr)
        qFatal("%s has no %s", qPrintable(window.objectName()), qPrintable(name));
    return found;
}

} // namespace vocarium::testing
