// The toolbar, whose buttons trigger the window's actions, the status bar, and
// the two View toggles that show and hide them.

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

// One fixed table drives the toolbar: each entry pairs a look with the MainWindow member that
// holds its action and a rule for when it shows, and a null action marks a separator. buildToolbar
// turns the table into buttons and keeps them in toolButtons under the same index, so
// showEditButtons and hideQuizButtons find a button's rule by its position. Button clicks and
// runToolbarCommand both end in the trigger of the window's own action, so those actions must
// exist before the bar is built. The status bar is built apart from this, and a timer refreshes
// its date and time.
const std::array<MainWindow::ToolbarEntry, MainWindow::ToolbarSize>& MainWindow::toolbarEntries() {
    using W = MainWindow;
    constexpr ToolbarEntry Separator{{"", "", ""}, nullptr, Shows::Always};
    // Unlike the edit buttons, these separators are visible from the start, since buildToolbar
    // hides only InEditMode entries. After that they show and hide together with the edit buttons.
    constexpr ToolbarEntry SeparatorUntilQuiz{{"", "", ""}, nullptr, Shows::UntilQuizAndInEditMode};
    // The order here is the order on the bar and the index into toolButtons. The array is static,
    // so the reference handed out stays valid. QT_TRANSLATE_NOOP only marks the texts for
    // translation and leaves them in English.
    static constexpr std::array<ToolbarEntry, ToolbarSize> entries = {{
        {{"New", QT_TRANSLATE_NOOP("vocarium::ToolBar", "New Quiz Data"), "new"},
         &W::newAction,
         Shows::Always},
        {{"Open", QT_TRANSLATE_NOOP("vocarium::ToolBar", "Open Existing Quiz File"), "open"},
         &W::openAction,
         Shows::Always},
        {{"Save", QT_TRANSLATE_NOOP("vocarium::ToolBar", "Save Quiz File"), "save"},
         &W::saveAction,
         Shows::Always},
        Separator,
        {{"Cut", QT_TRANSLATE_NOOP("vocarium::ToolBar", "Cut"), "cut"},
         &W::cutAction,
         Shows::InEditMode},
        {{"Copy", QT_TRANSLATE_NOOP("vocarium::ToolBar", "Copy"), "copy"},
         &W::copyAction,
         Shows::InEditMode},
        {{"Paste", QT_TRANSLATE_NOOP("vocarium::ToolBar", "Paste"), "paste"},
         &W::pasteAction,
         Shows::InEditMode},
        Separator,
        {{"Edit", QT_TRANSLATE_NOOP("vocarium::ToolBar", "Edit Mode"), "edit"},
         &W::editModeAction,
         Shows::Always},
        {{"Quiz", QT_TRANSLATE_NOOP("vocarium::ToolBar", "Start a Quiz"), "quiz"},
         &W::quizAction,
         Shows::Always},
        {{"ReverseQuiz", QT_TRANSLATE_NOOP("vocarium::ToolBar", "Start a Reverse Quiz"),
          "reversequiz"},
         &W::reverseQuizAction,
         Shows::Always},
        SeparatorUntilQuiz,
        SeparatorUntilQuiz,
        SeparatorUntilQuiz,
        SeparatorUntilQuiz,
        {{"First", QT_TRANSLATE_NOOP("vocarium::ToolBar", "First Question"), "first"},
         &W::firstAction,
         Shows::InEditMode},
        {{"Previous", QT_TRANSLATE_NOOP("vocarium::ToolBar", "Previous Question"), "previous"},
         &W::previousAction,
         Shows::InEditMode},
        SeparatorUntilQuiz,
        {{"Delete", QT_TRANSLATE_NOOP("vocarium::ToolBar", "Delete Question"), "delete"},
         &W::deleteQuestionAction,
         Shows::InEditMode},
        {{"Add", QT_TRANSLATE_NOOP("vocarium::ToolBar", "Add Question"), "add"},
         &W::addQuestionAction,
         Shows::InEditMode},
        SeparatorUntilQuiz,
        {{"Next", QT_TRANSLATE_NOOP("vocarium::ToolBar", "Next Question"), "next"},
         &W::nextStepAction,
         Shows::InEditMode},
        {{"Last", QT_TRANSLATE_NOOP("vocarium::ToolBar", "Last Question"), "last"},
         &W::lastAction,
         Shows::InEditMode},
    }};
    return entries;
}

void MainWindow::buildToolbar() {
    toolbar = new QToolBar(face);
    setUpToolBar(toolbar);
    // The bar is placed by hand at the top of face, with the width face has at this moment.
    toolbar->setGeometry(0, 0, face->width(), toPixels(420));
    // A bar of its own colour across the top, over the background picture.
    toolbar->setAutoFillBackground(true);

    for (int i = 0; i < ToolbarSize; ++i) {
        const ToolbarEntry& entry = toolbarEntries()[i];
        QAction* button = nullptr;
        if (entry.action == nullptr) {
            button = toolbar->addSeparator();
            // The number is the place in the whole table, counted from 1, not a count of
            // separators: the first one stands at index 3 and becomes tbSeparator4.
            button->setObjectName(QStringLiteral("tbSeparator%1").arg(i + 1));
        } else {
            button = addToolButton(toolbar, entry.look);
            // The member pointer is resolved now, so the button stays tied to the action object
            // that exists at this moment.
            connect(button, &QAction::triggered, this->*entry.action, &QAction::trigger);
            // Buttons of 345 x 330 twips, close together, so that all of them
            // fit across the window as it first opens.
            if (QWidget* widget = toolbar->widgetForAction(button))
                widget->setFixedSize(toPixels(345), toPixels(330));
        }
        // Separators are stored too, which keeps this index in step with the table.
        toolButtons[i] = button;
        // Before any mode command only the file and mode buttons show.
        if (entry.shows == Shows::InEditMode)
            button->setVisible(false);
    }
    toolbar->layout()->setSpacing(0);
    toolbar->layout()->setContentsMargins(2, 2, 2, 2);
}

void MainWindow::runToolbarCommand(const QString& key) {
    // The keys are compared exactly.
    for (const ToolbarEntry& entry : toolbarEntries()) {
        // The null test must come first, because a separator has no action to trigger. A key that
        // matches no entry does nothing.
        if (entry.action != nullptr && key == QLatin1String(entry.look.key)) {
            (this->*entry.action)->trigger();
            return;
        }
    }
}

// Shows the nine edit buttons and the six separators that come and go with them; the other eight
// entries are never hidden here.
void MainWindow::showEditButtons() {
    for (int i = 0; i < ToolbarSize; ++i) {
        if (toolbarEntries()[i].shows != Shows::Always)
            toolButtons[i]->setVisible(true);
    }
}

// Hides the same fifteen entries that showEditButtons shows. That leaves fewer than at the start,
// when the six changing separators are still visible.
void MainWindow::hideQuizButtons() {
    for (int i = 0; i < ToolbarSize; ++i) {
        if (toolbarEntries()[i].shows != Shows::Always)
            toolButtons[i]->setVisible(false);
    }
}

void MainWindow::setToolbarShown(bool shown) {
    toolbar->setVisible(shown);
}

void MainWindow::setStatusBarShown(bool shown) {
    // QMainWindow::statusBar() makes an empty bar when none is set, so buildStatusBar has to run
    // before this.
    statusBar()->setVisible(shown);
}

void MainWindow::buildStatusBar() {
    auto* bar = new QStatusBar(this);
    bar->setObjectName(objectName::statusBar);
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(toPixels(270));
    setStatusBar(bar);
    const auto panel = [&](int number) {
        auto* label = new QLabel(bar);
        label->setObjectName(objectName::statusPanel + QString::number(number));
        label->setMinimumWidth(toPixels(1440));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setContentsMargins(3, 0, 3, 0);
        return label;
    };
    titlePanel = panel(1);
    datePanel = panel(2);
    timePanel = panel(3);
    titlePanel->setText(tr("Status"));
    // The stretch of 1 gives the title the spare width. The two permanent panels stay at the
    // right, where temporary messages do not cover them.
    bar->addWidget(titlePanel, 1);
    bar->addPermanentWidget(datePanel);
    bar->addPermanentWidget(timePanel);

    // The date and time panels keep themselves up to date.
    clockTimer = new QTimer(this);
    clockTimer->setObjectName(objectName::clock);
    connect(clockTimer, &QTimer::timeout, this, &MainWindow::updateClock);
    clockTimer->start(1000);
    // The first timeout comes only after a second, so the panels are filled at once.
    updateClock();
}

void MainWindow::updateClock() {
    // Date and time come from one reading, so they cannot disagree around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    datePanel->setText(locale.toString(now.date(), QLocale::ShortFormat));
    timePanel->setText(locale.toString(now.time(), QLocale::ShortFormat));
}

} // namespace vocarium
