// The window over a database of 100,000 answers: a press of the big button
// with the answer recorded and without, the due list of a 200-pair file, and
// the statistics window opened. Each reports its median in median_ms.

#include "core/Settings.h"
#include "core/SettingsStore.h"
#include "support/MainWindowUi.h"
#include "support/Scripted.h"
#include "support/Unattended.h"
#include "ui/auxiliary/StatisticsWindow.h"
#include "ui/main/Main.h"
#include "ui/main/MainWindow.h"
#include "ui/main/QuizTextBox.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

using namespace vocarium;
using vocarium::testing::AgreeingBoxes;
using vocarium::testing::InOrder;
using vocarium::testing::ui;

namespace {

constexpr int Files = 10;
constexpr int Pairs = 200;
constexpr int Sittings = 50;
constexpr qint64 Day = 24 * 3600 * 1000;

QString fileOf(const QTemporaryDir& dir, int file) {
    return dir.filePath(QStringLiteral("vocabulario-%1.qz").arg(file));
}

QuizPair pairOf(int file, int n) {
    return {QString::fromUtf8("la palabra número %1 del cuaderno %2").arg(n).arg(file),
            QStringLiteral("word number %1 of book %2").arg(n).arg(file)};
}

struct Program {
    Program() {
        for (int f = 0; f < Files; ++f)
            QFile(fileOf(files, f)).open(QIODevice::WriteOnly);
        {
            ProgressStore seed(path);
            const qint64 start = outside.clock.at.toMSecsSinceEpoch() - 400 * Day;
            for (int s = 0; s < Sittings; ++s)
                for (int f = 0; f < Files; ++f)
                    for (int n = 0; n < Pairs; ++n) {
                        const qint64 at = start + (s * Files + f) * Day / 4 + n * 6000;
                        seed.record({at, pairOf(f, n), QuizDirection::Forward, (n + s) % 4 != 0,
                                     false, s * Files + f + 1, fileOf(files, f)});
                    }
            seed.flush();
        }
        outside.boxesInstead = &boxes;
        outside.randomInstead = &random;
        window = std::make_unique<MainWindow>(document, settings, history, outside.view());
        window->load();
        settings.setColorRamp(false);
        QList<QuizPair> bank;
        for (int n = 0; n < Pairs; ++n)
            bank.append(pairOf(3, n));
        document.replaceBank(BankContent{bank, std::nullopt, fileOf(files, 3), false});
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qFatal("the window never showed");
    }

    QTemporaryDir files;
    QString path = files.filePath(QStringLiteral("progress.sqlite"));
    QuizDocument document;
    MemorySettingsStore store;
    Settings settings{store};
    AgreeingBoxes boxes;
    InOrder random{Pairs};
    testing::ScriptedOutside outside;
    LearningHistory history{outside.clock, path};
    std::unique_ptr<MainWindow> window;
};

Program* program = nullptr;

double median(std::vector<double>& samples) {
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// A right answer typed and the button pressed, through the window.
void Press(benchmark::State& bm) {
    Program& p = *program;
    p.window->learningHistory().setRecording(bm.range(0) != 0);
    std::vector<double> samples;
    for (auto _ : bm) {
        if (!p.window->session().hasPass()) {
            bm.PauseTiming();
            ui(*p.window).action(objectName::quizAction)->trigger();
            bm.ResumeTiming();
        }
        ui(*p.window).answerEdit()->setText(p.window->session().expectedReply());
        const auto start = std::chrono::steady_clock::now();
        QTest::mouseClick(ui(*p.window).nextButton(), Qt::LeftButton);
        samples.push_back(msSince(start));
        p.outside.clock.advance(5);
    }
    bm.counters["median_ms"] = median(samples);
}

void DueList(benchmark::State& bm) {
    Program& p = *program;
    std::vector<double> samples;
    for (auto _ : bm) {
        const auto start = std::chrono::steady_clock::now();
        bool read = false;
        p.history.readDue(p.document.pairs(), p.window.get(),
                          [&read](const DueReading&) { read = true; });
        while (!read)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        samples.push_back(msSince(start));
    }
    bm.counters["median_ms"] = median(samples);
}

void OpenStatistics(benchmark::State& bm) {
    Program& p = *program;
    std::vector<double> samples;
    for (auto _ : bm) {
        const auto start = std::chrono::steady_clock::now();
        auto* stats =
            new StatisticsWindow(p.window->learningHistory(), p.document, p.boxes, p.window.get());
        stats->refresh();
        stats->show();
        if (!QTest::qWaitForWindowExposed(stats))
            bm.SkipWithError("the statistics window never showed");
        stats->repaint();
        samples.push_back(msSince(start));
        delete stats;
    }
    bm.counters["median_ms"] = median(samples);
}

} // namespace

BENCHMARK(Press)
    ->ArgName("recording")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(400)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(DueList)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenStatistics)->Iterations(20)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    nameApplication();
    program = new Program;
    benchmark::RunSpecifiedBenchmarks();
    delete program;
    benchmark::Shutdown();
    return 0;
}
