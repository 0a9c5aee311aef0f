// The window over a learning history after years of use, at 10,000, 100,000
// and 1,000,000 answers of one 200-pair file (bench/SeededHistory.h): a press
// of the big button, the first of a run among them; the file's due list; the
// Statistics window made, filled and painted; and Forget This Quiz's History,
// with how long the window's event loop is kept from running meanwhile. All on
// the offscreen platform, timed by the wall clock. Medians:
// --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "SeededHistory.h"

#include "core/Settings.h"
#include "core/SettingsStore.h"
#include "support/MainWindowUi.h"
#include "support/MemorySettingsStore.h"
#include "support/Scripted.h"
#include "support/Unattended.h"
#include "ui/auxiliary/StatisticsWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/main/QuizTextBox.h"
#include "ui/main/Startup.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>

using namespace vocarium;
using namespace vocarium::bench;
using vocarium::testing::AgreeingBoxes;
using vocarium::testing::InOrder;
using vocarium::testing::ui;

namespace {

using SteadyClock = std::chrono::steady_clock;

QtMessageHandler passOn = nullptr;

// The offscreen platform says it cannot pass a window's size hints on each
// time they change: nothing the benchmarks need to hear.
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    passOn(type, context, message);
}

double msBetween(SteadyClock::time_point from, SteadyClock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The main window with the file asked open, over a history at path.
struct Program {
    explicit Program(const QString& path) : history(outside.clock, path) {
        outside.clock.at = QDateTime::fromMSecsSinceEpoch(SeededNow, Qt::UTC);
        outside.boxesInstead = &boxes;
        outside.randomInstead = &random;
        window = std::make_unique<MainWindow>(document, settings, history, outside.view());
        window->load();
        settings.setColorRamp(false);
        document.replaceBank(BankContent{
            .pairs = askedPairs(), .notes = std::nullopt, .path = askedFile(), .modified = false});
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qFatal("the window never showed");
        // What the windows do as they first show, the notes window's first
        // paint among it, done before anything is timed.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // The window the user is at: the one whose answer box has the focus.
    void activate() {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qFatal("the window never became active");
    }

    // As in a program that has read its history once already.
    void openHistory() {
        bool read = false;
        history.readDue(document.pairs(), window.get(),
                        [&read](const DueReading&) { read = true; });
        while (!read)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    // The answer expected put in the box, a quiz started first if none is
    // under way.
    void answerReady() {
        if (!window->session().hasPass())
            ui(*window).action(objectName::quizAction)->trigger();
        ui(*window).answerEdit()->setText(window->session().expectedReply());
    }

    // The button clicked, and what the window does for it until its event
    // loop has nothing left to do: the answer judged and recorded, the next
    // question shown and painted.
    void press() {
        QTest::mouseClick(ui(*window).nextButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    QuizDocument document;
    MemorySettingsStore store;
    Settings settings{store};
    AgreeingBoxes boxes;
    InOrder random{PairsAsked};
    testing::ScriptedOutside outside;
    LearningHistory history;
    std::unique_ptr<MainWindow> window;
};

// One program for each size over the seeded history, which it only reads; and
// one over a copy of it, for the presses that record. Both go before the
// application does.
std::map<int, std::unique_ptr<Program>> readers;
std::map<int, std::unique_ptr<Program>> writers;

Program& reader(int size) {
    auto& program = readers[size];
    if (!program) {
        program = std::make_unique<Program>(seededHistory(size).path);
        program->openHistory();
    }
    program->activate();
    return *program;
}

Program& writer(int size) {
    static QTemporaryDir dir;
    auto& program = writers[size];
    if (!program) {
        program = std::make_unique<Program>(copyHistory(
            seededHistory(size), dir.path(), QStringLiteral("progress-%1.sqlite").arg(size)));
        program->openHistory();
    }
    program->activate();
    return *program;
}

// A press in a quiz under way, with the history open; between presses the
// worker is given the time to write the last answer, as a learner reading
// the next question gives it.
void Press(benchmark::State& state) {
    Program& p = writer(static_cast<int>(state.range(0)));
    p.history.setRecording(state.range(1) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        p.answerReady();
        state.ResumeTiming();
        p.press();
        state.PauseTiming();
        if (!p.history.store().flush())
            state.SkipWithError("the answer was not written");
        p.outside.clock.advance(5);
        state.ResumeTiming();
    }
    p.history.setRecording(true);
}

// The first press of a run: a new window whose history is not open yet, so
// that the press starts the store's worker, which opens the database meanwhile.
void FirstPress(benchmark::State& state) {
    const SeededHistory& seeded = seededHistory(static_cast<int>(state.range(0)));
    QTemporaryDir dir;
    const QString path = copyHistory(seeded, dir.path());
    for (auto _ : state) {
        state.PauseTiming();
        auto p = std::make_unique<Program>(path);
        p->activate();
        p->answerReady();
        const bool wasOpen = p->history.isOpen();
        state.ResumeTiming();
        p->press();
        state.PauseTiming();
        if (wasOpen || !p->history.isOpen() || !p->history.store().flush())
            state.SkipWithError("not the first answer, or not written");
        p.reset();
        state.ResumeTiming();
    }
}

// LearningHistory::readDue through to its answer on the window's thread.
void DueList(benchmark::State& state) {
    Program& p = reader(static_cast<int>(state.range(0)));
    const QList<QuizPair> pairs = p.document.pairs();
    for (auto _ : state) {
        bool read = false;
        DueReading reading;
        p.history.readDue(pairs, p.window.get(), [&](const DueReading& r) {
            reading = r;
            read = true;
        });
        while (!read)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!reading.readable || reading.questions.size() < PairsAsked)
            state.SkipWithError("not the history seeded");
    }
}

// Waits, running the event loop, until done says so.
template <typename Done> void runUntil(Done done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The window made and shown, filled with the chart and the pairs missed most
// once its reading has come, and painted.
void Statistics(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    Program& p = reader(size);
    for (auto _ : state) {
        auto stats =
            std::make_unique<StatisticsWindow>(p.history, p.document, p.boxes, p.window.get());
        stats->refresh();
        stats->show();
        runUntil([&] {
            return stats->isFilled() && stats->windowHandle() && stats->windowHandle()->isExposed();
        });
        stats->repaint();
        state.PauseTiming();
        if (stats->scores().size() != seededHistory(size).sittingsOfFile ||
            stats->missed().size() != 10)
            state.SkipWithError("not the history seeded");
        stats.reset();
        state.ResumeTiming();
    }
}

// Forget This Quiz's History clicked in the Statistics window of a program
// that has read its history, until the window shows the file's history gone.
// How long the click itself keeps the window is told apart from the rest: from
// then on a timer asks the event loop to run it as often as it can, and the
// longest gap between two of its runs, or before the first or after the last,
// is the longest the window could not answer the user meanwhile.
void Forget(benchmark::State& state) {
    const SeededHistory& seeded = seededHistory(static_cast<int>(state.range(0)));
    QTemporaryDir dir;
    double longestClick = 0;
    double longestStall = 0;
    qint64 beats = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto p = std::make_unique<Program>(copyHistory(seeded, dir.path()));
        p->activate();
        p->openHistory();
        auto stats =
            std::make_unique<StatisticsWindow>(p->history, p->document, p->boxes, p->window.get());
        stats->refresh();
        stats->show();
        runUntil([&] { return stats->isFilled(); });
        auto* forgetButton = stats->findChild<QPushButton*>(QStringLiteral("cmdForget"));
        if (!forgetButton || !forgetButton->isEnabled() || stats->scores().isEmpty()) {
            state.SkipWithError("nothing to forget");
            state.ResumeTiming();
            break;
        }
        SteadyClock::time_point last;
        double stall = 0;
        QTimer beat;
        beat.setInterval(0);
        QObject::connect(&beat, &QTimer::timeout, [&] {
            const SteadyClock::time_point now = SteadyClock::now();
            stall = std::max(stall, msBetween(last, now));
            last = now;
            ++beats;
        });
        beat.start();
        state.ResumeTiming();
        const SteadyClock::time_point clicked = SteadyClock::now();
        QTest::mouseClick(forgetButton, Qt::LeftButton);
        last = SteadyClock::now();
        longestClick = std::max(longestClick, msBetween(clicked, last));
        runUntil([&] { return stats->isFilled() && stats->scores().isEmpty(); });
        state.PauseTiming();
        beat.stop();
        longestStall = std::max(longestStall, std::max(stall, msBetween(last, SteadyClock::now())));
        if (!stats->missed().isEmpty() || !p->history.store().sittingScores(askedFile()).isEmpty())
            state.SkipWithError("the history was not forgotten");
        stats.reset();
        p.reset();
        state.ResumeTiming();
    }
    state.counters["click_ms"] = longestClick;
    state.counters["longest_stall_ms"] = longestStall;
    state.counters["timer_runs"] =
        benchmark::Counter(static_cast<double>(beats), benchmark::Counter::kAvgIterations);
}

using Function = void (*)(benchmark::State&);

// One benchmark at each size, with the iterations given for each.
void atEachSize(const char* name, Function function, std::initializer_list<int> iterations,
                std::vector<int64_t> more = {}) {
    const int* count = iterations.begin();
    for (const int size : HistorySizes) {
        std::vector<int64_t> args = {size};
        args.insert(args.end(), more.begin(), more.end());
        auto* b = benchmark::RegisterBenchmark(name, function);
        b->ArgNames(more.empty() ? std::vector<std::string>{"answers"}
                                 : std::vector<std::string>{"answers", "recording"})
            ->Args(args)
            ->Iterations(*count++)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    passOn = qInstallMessageHandler(quietOffscreen);
    QApplication app(argc, argv);
    nameApplication();
    atEachSize("Press", Press, {400, 400, 400}, {0});
    atEachSize("Press", Press, {400, 400, 400}, {1});
    atEachSize("FirstPress", FirstPress, {10, 10, 5});
    atEachSize("DueList", DueList, {100, 100, 100});
    atEachSize("Statistics", Statistics, {20, 20, 10});
    atEachSize("Forget", Forget, {5, 5, 3});
    benchmark::RunSpecifiedBenchmarks();
    readers.clear();
    writers.clear();
    benchmark::Shutdown();
    return 0;
}
