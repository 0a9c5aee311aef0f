#pragma once

#include "Outside.h"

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

// A Mersenne twister seeded once from the clock. Each number is built from 24
// random bits, so it is a float strictly below 1.
class ClockSeededRandom final : public RandomSource {
public:
    ClockSeededRandom();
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

} // namespace vocarium
