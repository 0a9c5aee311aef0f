/*
 * Lets a test reach the browser window's widgets, actions and load timer through ui(window).
 * Lookups run anew on each call and go through a reference, so the window has to outlive the
 * struct.
 */
#pragma once

#include "support/WindowChild.h"
#include "ui/browser/BrowserWindow.h"
#include "ui/common/ObjectNames.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTimer>
#include <QToolBar>

namespace vocarium::testing {

// The browser window's widgets, found by their object names.
struct BrowserWindowUi {
    QToolBar* toolbar() const { return windowChild<QToolBar>(window, objectName::toolbar); }
    // A toolbar button by its key ("Back").
    QAction* toolButton(const QString& key) const {
        // The key is appended to a shared prefix, so "Back" finds the action named by that prefix
        // followed by Back; case and spelling must match.
        return windowChild<QAction>(window, objectName::toolButton + key);
    }
    QWidget* addressPanel() const { return windowChild<QWidget>(window, objectName::addressPanel); }
    QLabel* addressLabel() const { return windowChild<QLabel>(window, objectName::addressLabel); }
    QComboBox* addressCombo() const {
        return windowChild<QComboBox>(window, objectName::addressCombo);
    }
    QTimer* loadTimer() const { return windowChild<QTimer>(window, objectName::loadTimer); }
    const BrowserWindow& window;
};

inline BrowserWindowUi ui(const BrowserWindow& w) {
    return {w};
}

} // namespace vocarium::testing
