#pragma once

#include "core/Outside.h"
#include "platform/AssistantHelpViewer.h"
#include "platform/DetachedStarter.h"
#include "platform/ModuleBrowserLauncher.h"
#include "platform/SystemRegistry.h"

#include <QPointer>
#include <QWidget>

#include <random>

namespace vocarium {

// QMessageBox, with the buttons, icon, title and default of the request.
class WidgetMessageBoxes final : public MessageBoxes {
public:
    explicit WidgetMessageBoxes(QWidget* parent = nullptr) : parentWidget(parent) {}
    void setParent(QWidget* parent) { parentWidget = parent; }
    using MessageBoxes::show;
    MsgResult show(const MessageRequest& request) override;

private:
    QPointer<QWidget> parentWidget;
};

// A Mersenne twister, seeded from the clock by the main window's load. Each
// number is built from 24 random bits, so it is a float strictly below 1.
class ClockSeededRandom final : public RandomSource {
public:
    void seedFromClock() override;
    float next() override;

private:
    std::mt19937 engine;
};

// Runs the event loop's pending work, and pauses by waiting on the clock while
// still letting the window repaint.
class EventLoopPacing final : public Pacing {
public:
    void letEventsRun() override;
    void pause(std::chrono::milliseconds duration) override;
};

class SystemClock final : public Clock {
public:
    QDateTime now() override { return QDateTime::currentDateTime(); }
};

// The toolkit's own file dialogs. An extension is added to a typed name only
// when the caller asks for the chosen type's.
class WidgetFileDialogs final : public FileDialogs {
public:
    explicit WidgetFileDialogs(QWidget* parent = nullptr) : parentWidget(parent) {}
    void setParent(QWidget* parent) { parentWidget = parent; }
    std::optional<QString> openFile(const QString& filter) override;
    std::optional<QString> saveFile(const QString& filter, TypedName naming) override;
    std::optional<QString> chooseFolder() override;

private:
    QPointer<QWidget> parentWidget;
};

// The real outside, owned by the program; windows get its view. The import
// dialog is one of the program's own windows, so the program hands it in.
class RealOutside {
public:
    explicit RealOutside(ImportChooser& importer) : importer(importer) {}

    Outside view() {
        return Outside{boxes,    random,  pacing,  dialogs,  help,
                       registry, starter, browser, importer, clock};
    }
    // Prompts and dialogs come up over this window.
    void setParent(QWidget* window) {
        boxes.setParent(window);
        dialogs.setParent(window);
    }

private:
    WidgetMessageBoxes boxes;
    ClockSeededRandom random;
    EventLoopPacing pacing;
    WidgetFileDialogs dialogs;
    AssistantHelpViewer help;
    SystemRegistry registry;
    DetachedStarter starter;
    ModuleBrowserLauncher browser;
    ImportChooser& importer;
    SystemClock clock;
};

} // namespace vocarium
