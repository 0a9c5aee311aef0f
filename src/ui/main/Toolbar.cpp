// The toolbar with its dispatch by key, the status bar, and the two View
// toggles that show and hide them.

#include "MainWindow.h"

#include "Twips.h"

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

struct ButtonLook {
    const char* key; // empty for a separator
    const char* tooltip;
    const char* icon;
};

// In toolbar order; the mode commands address the buttons by this index.
constexpr std::array<ButtonLook, 23> Buttons = {{
    {"New", "New Quiz Data", "new"},
    {"Open", "Open Existing Quiz File", "open"},
    {"Save", "Save Quiz File", "save"},
    {"", "", ""},
    {"Cut", "Cut", "cut"},
    {"Copy", "Copy", "copy"},
    {"Paste", "Paste", "paste"},
    {"", "", ""},
    {"Edit", "Edit Mode", "edit"},
    {"Quiz", "Start a Quiz", "quiz"},
    {"ReverseQuiz", "Start a Reverse Quiz", "reversequiz"},
    {"", "", ""},
    {"", "", ""},
    {"", "", ""},
    {"", "", ""},
    {"First", "First Question", "first"},
    {"Previous", "Previous Question", "previous"},
    {"", "", ""},
    {"Delete", "Delete Question", "delete"},
    {"Add", "Add Question", "add"},
    {"", "", ""},
    {"Next", "Next Question", "next"},
    {"Last", "Last Question", "last"},
}};

} // namespace

void MainWindow::buildToolbar() {
    tbToolBar = new QToolBar(client);
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar->setMovable(false);
    tbToolBar->setFloatable(false);
    tbToolBar->setIconSize(QSize(16, 16));
    tbToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tbToolBar->setGeometry(0, 0, client->width(), toPixels(420));
    // A bar of its own colour across the top, over the background picture.
    tbToolBar->setAutoFillBackground(true);

    for (int i = 1; i <= 23; ++i) {
        const ButtonLook& look = Buttons[i - 1];
        const QString key = QString::fromLatin1(look.key);
        QAction* button = nullptr;
        if (key.isEmpty()) {
            button = tbToolBar->addSeparator();
            button->setObjectName(QStringLiteral("tbSeparator%1").arg(i));
        } else {
            button = tbToolBar->addAction(
                QIcon(QStringLiteral(":/icons/%1.png").arg(QLatin1String(look.icon))), QString());
            button->setObjectName(QStringLiteral("tb") + key);
            button->setToolTip(QString::fromLatin1(look.tooltip));
            button->setData(key);
            connect(button, &QAction::triggered, this, [this, key] { tbToolBar_ButtonClick(key); });
        }
        tbButtons[i] = button;
        // Buttons of 345 x 330 twips, close together, so that all of them fit
        // across the window as it first opens.
        if (QWidget* widget = tbToolBar->widgetForAction(button); widget && !key.isEmpty())
            widget->setFixedSize(toPixels(345), toPixels(330));
    }
    tbToolBar->layout()->setSpacing(0);
    tbToolBar->layout()->setContentsMargins(2, 2, 2, 2);
    // Before any mode command only the file and mode buttons show.
    for (int i : {5, 6, 7, 16, 17, 19, 20, 22, 23})
        tbButtons[i]->setVisible(false);
}

void MainWindow::tbToolBar_ButtonClick(const QString& key) {
    using Handler = void (MainWindow::*)();
    static const std::array<std::pair<const char*, Handler>, 15> commands = {{
        {"New", &MainWindow::mnuFileNew_Click},
        {"Open", &MainWindow::mnuFileOpen_Click},
        {"Save", &MainWindow::mnuFileSave_Click},
        {"Cut", &MainWindow::mnuEditCut_Click},
        {"Copy", &MainWindow::mnuEditCopy_Click},
        {"Paste", &MainWindow::mnuEditPaste_Click},
        {"First", &MainWindow::mnuEditFirst_Click},
        {"Last", &MainWindow::mnuEditLast_Click},
        {"Next", &MainWindow::Command1_Click},
        {"Delete", &MainWindow::mnuEditDelete_Click},
        {"Add", &MainWindow::mnuEditAdd_Click},
        {"Previous", &MainWindow::mnuEditPrevious_Click},
        {"Edit", &MainWindow::mnuViewEdit_Click},
        {"Quiz", &MainWindow::mnuViewQuiz_Click},
        {"ReverseQuiz", &MainWindow::mnuViewReverseQuiz_Click},
    }};
    for (const auto& [name, handler] : commands) {
        if (key == QLatin1String(name)) {
            (this->*handler)();
            return;
        }
    }
}

void MainWindow::setEditButtonsVisible(bool visible) {
    for (int i = 5; i <= 23; ++i)
        tbButtons[i]->setVisible(visible);
}

void MainWindow::setQuizButtonsHidden() {
    for (int i = 5; i <= 7; ++i)
        tbButtons[i]->setVisible(false);
    for (int i = 12; i <= 23; ++i)
        tbButtons[i]->setVisible(false);
}

void MainWindow::mnuViewToolbar_Click() {
    if (mnuViewToolbar->isChecked()) {
        tbToolBar->hide();
        mnuViewToolbar->setChecked(false);
    } else {
        tbToolBar->show();
        mnuViewToolbar->setChecked(true);
    }
}

void MainWindow::mnuViewStatusBar_Click() {
    if (mnuViewStatusBar->isChecked()) {
        sbStatusBar->hide();
        mnuViewStatusBar->setChecked(false);
    } else {
        sbStatusBar->show();
        mnuViewStatusBar->setChecked(true);
    }
}

void MainWindow::buildStatusBar() {
    sbStatusBar = new QStatusBar(this);
    sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
    sbStatusBar->setSizeGripEnabled(false);
    sbStatusBar->setFixedHeight(toPixels(270));
    setStatusBar(sbStatusBar);
    for (int i = 1; i <= 3; ++i) {
        panels[i] = new QLabel(sbStatusBar);
        panels[i]->setObjectName(QStringLiteral("sbPanel%1").arg(i));
        panels[i]->setMinimumWidth(toPixels(1440));
        panels[i]->setFrameShape(QFrame::Panel);
        panels[i]->setFrameShadow(QFrame::Sunken);
        panels[i]->setContentsMargins(3, 0, 3, 0);
    }
    panels[1]->setText(QStringLiteral("Status"));
    sbStatusBar->addWidget(panels[1], 1);
    sbStatusBar->addPermanentWidget(panels[2]);
    sbStatusBar->addPermanentWidget(panels[3]);

    // The date and time panels keep themselves up to date.
    clock = new QTimer(this);
    clock->setObjectName(QStringLiteral("sbClock"));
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

QString MainWindow::panelText(int panel) const {
    return panels.at(panel)->text();
}

void MainWindow::setPanelText(int panel, const QString& text) {
    panels.at(panel)->setText(text);
}

} // namespace vocarium
