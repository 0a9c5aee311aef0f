// The toolbar, whose buttons run the window's commands by their keys, the
// status bar, and the two View toggles that show and hide them.

#include "ui/main/MainWindow.h"

#include "core/Twips.h"
#include "ui/common/ObjectNames.h"
#include "ui/common/ToolButtons.h"

#include <QAction>
#include <QDateTime>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace vocarium {

namespace {

// In toolbar order; the mode commands address the buttons by this index.
constexpr std::array<ToolButtonLook, 23> Buttons = {{
    {"New", QT_TRANSLATE_NOOP("vocarium::ToolBar", "New Quiz Data"), "new"},
    {"Open", QT_TRANSLATE_NOOP("vocarium::ToolBar", "Open Existing Quiz File"), "open"},
    {"Save", QT_TRANSLATE_NOOP("vocarium::ToolBar", "Save Quiz File"), "save"},
    {"", "", ""},
    {"Cut", QT_TRANSLATE_NOOP("vocarium::ToolBar", "Cut"), "cut"},
    {"Copy", QT_TRANSLATE_NOOP("vocarium::ToolBar", "Copy"), "copy"},
    {"Paste", QT_TRANSLATE_NOOP("vocarium::ToolBar", "Paste"), "paste"},
    {"", "", ""},
    {"Edit", QT_TRANSLATE_NOOP("vocarium::ToolBar", "Edit Mode"), "edit"},
    {"Quiz", QT_TRANSLATE_NOOP("vocarium::ToolBar", "Start a Quiz"), "quiz"},
    {"ReverseQuiz", QT_TRANSLATE_NOOP("vocarium::ToolBar", "Start a Reverse Quiz"), "reversequiz"},
    {"", "", ""},
    {"", "", ""},
    {"", "", ""},
    {"", "", ""},
    {"First", QT_TRANSLATE_NOOP("vocarium::ToolBar", "First Question"), "first"},
    {"Previous", QT_TRANSLATE_NOOP("vocarium::ToolBar", "Previous Question"), "previous"},
    {"", "", ""},
    {"Delete", QT_TRANSLATE_NOOP("vocarium::ToolBar", "Delete Question"), "delete"},
    {"Add", QT_TRANSLATE_NOOP("vocarium::ToolBar", "Add Question"), "add"},
    {"", "", ""},
    {"Next", QT_TRANSLATE_NOOP("vocarium::ToolBar", "Next Question"), "next"},
    {"Last", QT_TRANSLATE_NOOP("vocarium::ToolBar", "Last Question"), "last"},
}};

} // namespace

void MainWindow::buildToolbar() {
    toolbar = new QToolBar(face);
    setUpToolBar(toolbar);
    toolbar->setGeometry(0, 0, face->width(), toPixels(420));
    // A bar of its own colour across the top, over the background picture.
    toolbar->setAutoFillBackground(true);

    for (int i = 1; i <= 23; ++i) {
        const ToolButtonLook& look = Buttons[i - 1];
        const QString key = QString::fromLatin1(look.key);
        QAction* button = nullptr;
        if (key.isEmpty()) {
            button = toolbar->addSeparator();
            button->setObjectName(QStringLiteral("tbSeparator%1").arg(i));
        } else {
            button = addToolButton(toolbar, look);
            connect(button, &QAction::triggered, this, [this, key] { runToolbarCommand(key); });
        }
        toolButtons[i] = button;
        // Buttons of 345 x 330 twips, close together, so that all of them fit
        // across the window as it first opens.
        if (QWidget* widget = toolbar->widgetForAction(button); widget && !key.isEmpty())
            widget->setFixedSize(toPixels(345), toPixels(330));
    }
    toolbar->layout()->setSpacing(0);
    toolbar->layout()->setContentsMargins(2, 2, 2, 2);
    // Before any mode command only the file and mode buttons show.
    for (int i : {5, 6, 7, 16, 17, 19, 20, 22, 23})
        toolButtons[i]->setVisible(false);
}

void MainWindow::runToolbarCommand(const QString& key) {
    // The keys are compared exactly. "Next" is the big button's step, not the
    // Edit menu's Next, which takes the boxes' edits first.
    if (key == QLatin1String("Next")) {
        nextStep();
        return;
    }
    const std::array<std::pair<const char*, QAction*>, 14> commands = {{
        {"New", newAction},
        {"Open", openAction},
        {"Save", saveAction},
        {"Cut", cutAction},
        {"Copy", copyAction},
        {"Paste", pasteAction},
        {"First", firstAction},
        {"Last", lastAction},
        {"Delete", deleteQuestionAction},
        {"Add", addQuestionAction},
        {"Previous", previousAction},
        {"Edit", editModeAction},
        {"Quiz", quizAction},
        {"ReverseQuiz", reverseQuizAction},
    }};
    for (const auto& [name, command] : commands) {
        if (key == QLatin1String(name)) {
            command->trigger();
            return;
        }
    }
}

void MainWindow::setEditButtonsVisible(bool visible) {
    for (int i = 5; i <= 23; ++i)
        toolButtons[i]->setVisible(visible);
}

void MainWindow::setQuizButtonsHidden() {
    for (int i = 5; i <= 7; ++i)
        toolButtons[i]->setVisible(false);
    for (int i = 12; i <= 23; ++i)
        toolButtons[i]->setVisible(false);
}

void MainWindow::setToolbarShown(bool shown) {
    toolbar->setVisible(shown);
}

void MainWindow::setStatusBarShown(bool shown) {
    statusBar()->setVisible(shown);
}

void MainWindow::buildStatusBar() {
    auto* bar = new QStatusBar(this);
    bar->setObjectName(objectName::statusBar);
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(toPixels(270));
    setStatusBar(bar);
    for (int i = 1; i <= 3; ++i) {
        panels[i] = new QLabel(bar);
        panels[i]->setObjectName(objectName::statusPanel + QString::number(i));
        panels[i]->setMinimumWidth(toPixels(1440));
        panels[i]->setFrameShape(QFrame::Panel);
        panels[i]->setFrameShadow(QFrame::Sunken);
        panels[i]->setContentsMargins(3, 0, 3, 0);
    }
    panels[1]->setText(tr("Status"));
    bar->addWidget(panels[1], 1);
    bar->addPermanentWidget(panels[2]);
    bar->addPermanentWidget(panels[3]);

    // The date and time panels keep themselves up to date.
    clock = new QTimer(this);
    clock->setObjectName(objectName::clock);
    connect(clock, &QTimer::timeout, this, &MainWindow::updateClock);
    clock->start(1000);
    updateClock();
}

void MainWindow::updateClock() {
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    panels[2]->setText(locale.toString(now.date(), QLocale::ShortFormat));
    panels[3]->setText(locale.toString(now.time(), QLocale::ShortFormat));
}

void MainWindow::setPanelText(int panel, const QString& text) {
    panels.at(panel)->setText(text);
}

} // namespace vocarium
