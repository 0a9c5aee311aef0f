/*
 * Finds the main window's widgets and actions for tests and ends the run when one is missing. A
 * test calls ui() with the window and then an accessor, which passes a class and an object name to
 * find(). Numbered widgets get their names from a prefix and an index. Nothing is cached, so each
 * call searches the window again.
 */
#pragma once

#include "ui/common/ObjectNames.h"
#include "ui/main/MainWindow.h"
#include "ui/main/PictureButton.h"
#include "ui/main/QuizTextBox.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>

#include <array>
#include <cstdlib>

namespace vocarium::testing {

// The main window's widgets and actions, found by their object names, as a
// user's tool would find them.
struct MainWindowUi {
    explicit MainWindowUi(const MainWindow& w) : window(w) {}

    // Both class and name must match: an object of the right name but another class counts as
    // missing. qFatal ends the program, so callers never get null and need no check. Its %s reads
    // up to a terminating zero, which the name's data must therefore have.
    template <typename T> T* find(QLatin1String name) const {
        T* found = window.findChild<T*>(name);
        if (found == nullptr)
            qFatal("The main window has no %s", name.data());
        return found;
    }
    QAction* action(QLatin1String name) const { return find<QAction>(name); }

    // The toolbar's entries, separators among them, 1 to 23.
    QAction* toolButton(int index) const { return toolbar()->actions().at(index - 1); }
    QAction* recentAction(int index) const {
        // Index 2 gives the prefix followed by "2". The joined bytes are a temporary that lives
        // until the end of this return statement, so the view onto them must not be kept in a
        // variable.
        return find<QAction>(
            QLatin1String(QByteArray(objectName::recentAction.data()) + QByteArray::number(index)));
    }

    std::array<QAction*, 4> recentActions() const {
        return {recentAction(0), recentAction(1), recentAction(2), recentAction(3)};
    }

    QuizTextBox* questionEdit() const { return find<QuizTextBox>(objectName::questionEdit); }
    QuizTextBox* answerEdit() const { return find<QuizTextBox>(objectName::answerEdit); }
    QLabel* questionLabel() const { return find<QLabel>(objectName::questionLabel); }
    QLabel* answerLabel() const { return find<QLabel>(objectName::answerLabel); }
    PictureButton* nextButton() const { return find<PictureButton>(objectName::nextButton); }
    QLabel* positionLabel() const { return find<QLabel>(objectName::positionLabel); }
    QLabel* passSizeLabel() const { return find<QLabel>(objectName::passSizeLabel); }
    QLabel* recordLabel() const { return find<QLabel>(objectName::recordLabel); }
    QLabel* scoreLabel() const { return find<QLabel>(objectName::scoreLabel); }
    // The note under the answer box.
    QLabel* slipNote() const { return find<QLabel>(objectName::slipNote); }
    // Info0 to Info3 by number.
    QLabel* info(int index) const { return infoLabels().at(index); }
    // The order sets the numbers info() takes: info(2) is the record label. All four are looked up
    // each time, so one missing label stops a request for any other.
    std::array<QLabel*, 4> infoLabels() const {
        return {positionLabel(), passSizeLabel(), recordLabel(), scoreLabel()};
    }
    QToolBar* toolbar() const { return find<QToolBar>(objectName::toolbar); }
    QStatusBar* statusBar() const { return find<QStatusBar>(objectName::statusBar); }
    QMenu* menu(QLatin1String name) const { return find<QMenu>(name); }
    // A status bar panel, 1 to 3, and its text.
    QLabel* statusPanel(int panel) const {
        const QString name = objectName::statusPanel + QString::number(panel);
        // The Latin-1 bytes, too, last only until the end of this statement, long enough for
        // find().
        return find<QLabel>(QLatin1String(name.toLatin1()));
    }
    QString panelText(int panel) const { return statusPanel(panel)->text(); }

    const MainWindow& window;
};

inline MainWindowUi ui(const MainWindow& w) {
    // The constructor is explicit, so the type is named here; a bare braced return would not
    // compile.
    return MainWindowUi(w);
}

} // namespace vocarium::testing
