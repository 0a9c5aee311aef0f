// How long the program itself takes over what a user does with a large quiz:
// a key typed into 1 MiB of notes, and a full quiz file opened and saved
// through the File menu. The windows run on the offscreen platform, with
// settings in a folder of their own and every pause made instant, so what is
// timed is the program's own work (and, for the keystroke, the repaint it
// asks for).

#include "core/Settings.h"
#include "core/SettingsStore.h"
#include "quizfile/QuizFile.h"
#include "support/AuxiliaryUi.h"
#include "support/MainWindowUi.h"
#include "support/Scripted.h"
#include "ui/auxiliary/ImportDialog.h"
#include "ui/auxiliary/NotesWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/main/QuizTextBox.h"
#include "ui/main/Startup.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

using namespace vocarium;
using vocarium::testing::ui;

namespace {

// No prompt belongs in these runs unless a benchmark takes them: one that
// comes up otherwise is remembered and fails the benchmark.
class NoMessageBoxes final : public MessageBoxes {
public:
    using MessageBoxes::show;
    MsgResult show(const MessageRequest& request) override {
        if (taken) {
            taken(request);
            return MsgResult::OK;
        }
        unexpected = request.text;
        return request.buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Cancel;
    }
    QString unexpected;
    // Answers every box with OK once it has seen it.
    std::function<void(const MessageRequest&)> taken;
};

// The same numbers every run, spread over [0, 1) as a shuffle needs them.
class FixedRandom final : public RandomSource {
public:
    void seedFromClock() override {}
    float next() override {
        state = state * 1103515245u + 12345u;
        return static_cast<float>(state >> 8) * (1.0f / 16777216.0f);
    }

private:
    std::uint32_t state = 1;
};

// The dialogs answer with the path set last.
class FixedDialogs final : public FileDialogs {
public:
    std::optional<QString> openFile(const QString&) override { return path; }
    std::optional<QString> saveFile(const QString&, TypedName) override { return path; }
    std::optional<QString> chooseFolder() override { return path; }
    QString path;
};

// 200 records of 100-character texts with accented letters.
QList<QuizPair> fullBank() {
    QList<QuizPair> pairs;
    const QString question = QString::fromUtf8("¿Qué tal, niño? Está bien. ").repeated(4).left(100);
    for (int i = 1; i <= QuizDocument::MaxPairs; ++i)
        pairs.append(
            {question, QString::fromUtf8("la canción número %1 ").arg(i).repeated(6).left(100)});
    return pairs;
}

// 1 MiB of notes in short lines, each text a little different from the others.
QString megabyteOfNotes(const QString& tag) {
    const QString line =
        QString::fromUtf8("Repaso %1: el pájaro, la montaña, el corazón.\r\n").arg(tag);
    QString notes;
    notes.reserve(1024 * 1024 + line.size());
    while (notes.size() < 1024 * 1024)
        notes += line;
    notes.truncate(1024 * 1024);
    return notes;
}

// The program as a user has it: the main window with the notes window open.
struct Program {
    Program() {
        outside.boxesInstead = &boxes;
        outside.randomInstead = &random;
        outside.dialogsInstead = &dialogs;
        window = std::make_unique<MainWindow>(document, settings, history, outside.view());
        window->load();
        window->show();
        exposed = QTest::qWaitForWindowExposed(window.get());
    }
    ~Program() { window->hide(); }

    NotesWindow& notes() { return *window->notesWindow(); }

    bool failed(benchmark::State& bm) {
        if (boxes.unexpected.isEmpty())
            return false;
        bm.SkipWithError(qPrintable(QStringLiteral("unexpected message box: ") + boxes.unexpected));
        boxes.unexpected.clear();
        return true;
    }

    QuizDocument document;
    UserSettingsStore store;
    Settings settings{store};
    NoMessageBoxes boxes;
    FixedRandom random;
    testing::ScriptedOutside outside;
    FixedDialogs dialogs;
    QTemporaryDir historyDir;
    LearningHistory history{outside.clock, historyDir.filePath(QStringLiteral("progress.sqlite"))};
    std::unique_ptr<MainWindow> window;
    bool exposed = false;
    QTemporaryDir files;
};

Program* program = nullptr;

double medianMilliseconds(std::vector<double>& samples) {
    if (samples.empty())
        return 0;
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

// One key typed into the middle of 1 MiB of notes: short words, then Return.
// With repaint, the paint the box asks for runs too before the next key.
void typeIntoNotes(benchmark::State& bm, bool repaint) {
    Program& p = *program;
    if (!ui(*p.window).action(objectName::notesAction)->isChecked())
        ui(*p.window).action(objectName::notesAction)->trigger();
    NotesWindow& notes = p.notes();
    notes.setText(megabyteOfNotes(QStringLiteral("uno")));
    notes.activateWindow();
    if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &notes; })) {
        bm.SkipWithError("the notes window did not come to the front");
        return;
    }
    QPlainTextEdit* box = ui(notes).notesEdit();
    box->setFocus();
    QTextCursor caret(box->document());
    caret.setPosition(box->document()->characterCount() / 2);
    box->setTextCursor(caret);
    QCoreApplication::processEvents();

    const int lengthBefore = box->document()->characterCount();
    const QByteArray typed = "la casa es grande\r";
    std::size_t next = 0;
    std::vector<double> samples;
    samples.reserve(1 << 16);
    for (auto _ : bm) {
        const auto start = std::chrono::steady_clock::now();
        const char c = typed[static_cast<qsizetype>(next++ % typed.size())];
        if (c == '\r')
            QTest::keyClick(box, Qt::Key_Return);
        else
            QTest::keyClick(box, c);
        if (repaint)
            QCoreApplication::processEvents();
        samples.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    if (!p.document.isModified() ||
        box->document()->characterCount() != lengthBefore + static_cast<int>(bm.iterations()))
        bm.SkipWithError("not every key reached the notes");
    bm.counters["median_ms"] = medianMilliseconds(samples);
    p.failed(bm);
}

void NotesKeystroke(benchmark::State& bm) {
    typeIntoNotes(bm, false);
}

void NotesKeystrokeWithRepaint(benchmark::State& bm) {
    typeIntoNotes(bm, true);
}

// Two full files whose notes differ, opened in turn, so that every Open
// replaces 1 MiB of notes in the open notes window with another.
QStringList writeFullFiles() {
    QStringList paths;
    for (const char* tag : {"uno", "dos"}) {
        const QString path = program->files.filePath(QLatin1String(tag) + QStringLiteral(".qz"));
        const QList<QuizPair> bank = fullBank();
        if (!writeQuizFile(bank, path, megabyteOfNotes(QLatin1String(tag))).written())
            return {};
        paths.append(path);
    }
    return paths;
}

void OpenFullFile(benchmark::State& bm) {
    Program& p = *program;
    const QStringList paths = writeFullFiles();
    if (paths.isEmpty()) {
        bm.SkipWithError("cannot write the quiz files");
        return;
    }
    const QStringList notes = {megabyteOfNotes(QStringLiteral("uno")),
                               megabyteOfNotes(QStringLiteral("dos"))};
    p.document.setModified(false);
    int next = 0;
    for (auto _ : bm) {
        p.dialogs.path = paths[next % 2];
        ui(*p.window).action(objectName::openAction)->trigger();
        ++next;
        if (p.failed(bm))
            break;
    }
    if (p.document.count() != QuizDocument::MaxPairs || p.document.notes() != notes[(next - 1) % 2])
        bm.SkipWithError("the file did not open");
    bm.SetBytesProcessed(bm.iterations() * QFile(paths[0]).size());
}

void SaveFullFile(benchmark::State& bm) {
    Program& p = *program;
    const QStringList paths = writeFullFiles();
    if (paths.isEmpty()) {
        bm.SkipWithError("cannot write the quiz files");
        return;
    }
    p.document.setModified(false);
    p.dialogs.path = paths[0];
    ui(*p.window).action(objectName::openAction)->trigger();
    if (p.failed(bm) || p.document.count() != QuizDocument::MaxPairs) {
        bm.SkipWithError("the file did not open");
        return;
    }
    const QString saved = p.files.filePath(QStringLiteral("saved.qz"));
    p.document.markSaved(saved);
    for (auto _ : bm) {
        // As a change of any record would leave it; marking it costs nothing.
        p.document.setModified(true);
        ui(*p.window).action(objectName::saveAction)->trigger();
        if (p.failed(bm))
            break;
    }
    if (p.document.isModified() || QFile(saved).size() != QFile(paths[0]).size())
        bm.SkipWithError("the file was not saved whole");
    bm.SetBytesProcessed(bm.iterations() * QFile(saved).size());
}

// A wrong reply to a question of 100 characters, and the button pressed: the
// time until the "Incorrect" box opens. Every reply is wrong, so the passes
// go on with the misses for as long as the benchmark runs.
void WrongReplyPress(benchmark::State& bm) {
    Program& p = *program;
    p.document.replaceBank(BankContent{
        .pairs = fullBank(), .notes = std::nullopt, .path = QString(), .modified = false});
    using Clock = std::chrono::steady_clock;
    Clock::time_point opened;
    int incorrect = 0;
    p.boxes.taken = [&](const MessageRequest& request) {
        if (request.title == QLatin1String("Incorrect")) {
            opened = Clock::now();
            ++incorrect;
        }
    };
    ui(*p.window).action(objectName::quizAction)->trigger();
    // Nearly the answer: a slip in one accent and one letter.
    const QString reply =
        QString::fromUtf8("la cancion numero 1 ").repeated(6).left(100).replace(u'r', u't');
    std::vector<double> samples;
    for (auto _ : bm) {
        ui(*p.window).answerEdit()->setText(reply);
        const Clock::time_point pressed = Clock::now();
        ui(*p.window).nextButton()->click();
        samples.push_back(std::chrono::duration<double, std::milli>(opened - pressed).count());
    }
    p.boxes.taken = nullptr;
    if (incorrect != static_cast<int>(bm.iterations()))
        bm.SkipWithError("not every press showed the Incorrect box");
    bm.counters["median_ms"] = medianMilliseconds(samples);
    ui(*p.window).action(objectName::editModeAction)->trigger();
    p.failed(bm);
}

// One word of the given length shown in a box, the question box (0) or the
// notes box (1): the text assigned as the program assigns it, and the box
// painted, which lays out what it shows.
void LongWordShown(benchmark::State& bm) {
    Program& p = *program;
    const bool inNotes = bm.range(1) == 1;
    if (inNotes && !ui(*p.window).action(objectName::notesAction)->isChecked())
        ui(*p.window).action(objectName::notesAction)->trigger();
    QPlainTextEdit* box = inNotes ? ui(p.notes()).notesEdit() : ui(*p.window).questionEdit();
    const auto show = [&](const QString& text) {
        if (inNotes)
            p.notes().setText(text);
        else
            ui(*p.window).questionEdit()->setText(text);
        return box->grab();
    };
    const QString word(static_cast<qsizetype>(bm.range(0)), u'x');
    const QString ordinary = QStringLiteral("una palabra");
    std::vector<double> samples;
    for (auto _ : bm) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(show(word));
        samples.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        // Back to an ordinary text, as the next record shown would be.
        bm.PauseTiming();
        show(ordinary);
        bm.ResumeTiming();
    }
    if (box->toPlainText() != ordinary)
        bm.SkipWithError("the box did not take the texts");
    bm.counters["median_ms"] = medianMilliseconds(samples);
    bm.SetItemsProcessed(bm.iterations() * bm.range(0));
    p.failed(bm);
}

// A spreadsheet of 1,000 rows and 5 columns with a line of names: a level, a
// word, its meaning, an example and a note.
QString thousandRowList(const QTemporaryDir& dir) {
    QByteArray bytes = "Level,Word,Meaning,Example,Note\r\n";
    for (int i = 1; i <= 1000; ++i)
        bytes += QStringLiteral("A%1,palabra %2,word %2,una frase con la palabra %2,nota %2\r\n")
                     .arg(i % 3 + 1)
                     .arg(i)
                     .toUtf8();
    const QString path = dir.filePath(QStringLiteral("thousand.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// From the file chosen to the dialog on screen: the file read and previewed,
// the dialog made, shown and laid out.
void ImportPreviewShown(benchmark::State& bm) {
    Program& p = *program;
    const QString path = thousandRowList(p.files);
    std::vector<double> samples;
    for (auto _ : bm) {
        const auto start = std::chrono::steady_clock::now();
        ImportPlan plan = ImportPlan::fromFile(path);
        auto dialog = std::make_unique<ImportDialog>(plan, path, p.window.get());
        dialog->show();
        dialog->layout()->activate();
        QCoreApplication::processEvents();
        samples.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        if (!plan.preview().ok() || plan.preview().read.list.pairs.size() != 1000)
            bm.SkipWithError("the preview is not of 1,000 pairs");
        bm.PauseTiming();
        dialog.reset();
        QCoreApplication::processEvents();
        bm.ResumeTiming();
    }
    bm.counters["median_ms"] = medianMilliseconds(samples);
}

// A line of 500,000 columns, "palabra 1" to "palabra 500000", and a second
// line of two: the widest a spreadsheet export gets.
QString wideLineList(const QTemporaryDir& dir) {
    constexpr int Columns = 500000;
    QByteArray bytes;
    bytes.reserve(Columns * 14);
    for (int c = 1; c <= Columns; ++c) {
        bytes += "palabra " + QByteArray::number(c);
        bytes += c < Columns ? ',' : '\n';
    }
    bytes += "uno,one\n";
    const QString path = dir.filePath(QStringLiteral("wide.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// From a file of one very wide line chosen to the dialog on screen.
void ImportWideLineShown(benchmark::State& bm) {
    Program& p = *program;
    const QString path = wideLineList(p.files);
    std::vector<double> samples;
    for (auto _ : bm) {
        const auto start = std::chrono::steady_clock::now();
        ImportPlan plan = ImportPlan::fromFile(path);
        auto dialog = std::make_unique<ImportDialog>(plan, path, p.window.get());
        dialog->show();
        dialog->layout()->activate();
        QCoreApplication::processEvents();
        samples.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        if (plan.preview().columnCount != 500000)
            bm.SkipWithError("the preview is not of 500,000 columns");
        bm.PauseTiming();
        dialog.reset();
        QCoreApplication::processEvents();
        bm.ResumeTiming();
    }
    bm.counters["median_ms"] = medianMilliseconds(samples);
}

// A choice changed in the dialog: the separator, as a user picks it in its
// box, and the table and summary shown again.
void ImportChoiceChanged(benchmark::State& bm) {
    Program& p = *program;
    const QString path = thousandRowList(p.files);
    ImportPlan plan = ImportPlan::fromFile(path);
    ImportDialog dialog(plan, path, p.window.get());
    dialog.show();
    QCoreApplication::processEvents();
    auto* separator = dialog.findChild<QComboBox*>(importDialogName::separator);
    std::vector<double> samples;
    int choice = 0;
    for (auto _ : bm) {
        // Semicolon and comma in turn: every change reads the file again.
        choice = 1 - choice;
        const auto start = std::chrono::steady_clock::now();
        separator->setCurrentIndex(choice);
        Q_EMIT separator->activated(choice);
        QCoreApplication::processEvents();
        samples.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    if (plan.preview().separator != (choice == 1 ? ';' : ','))
        bm.SkipWithError("the choice did not reach the plan");
    bm.counters["median_ms"] = medianMilliseconds(samples);
}

} // namespace

BENCHMARK(ImportPreviewShown)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportChoiceChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportWideLineShown)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(NotesKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(NotesKeystrokeWithRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenFullFile)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveFullFile)->Unit(benchmark::kMillisecond);
BENCHMARK(WrongReplyPress)->Unit(benchmark::kMillisecond);
BENCHMARK(LongWordShown)
    ->Unit(benchmark::kMillisecond)
    ->ArgNames({"letters", "notes"})
    ->ArgsProduct({{100'000, 1'000'000, 10'000'000}, {0, 1}});

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    // Nothing of the user's own is read or written: settings and every
    // per-user folder live in a folder that goes when the run ends.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                             "XDG_RUNTIME_DIR"}) {
        const QString dir = home.filePath(QLatin1String(name));
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(name, QFile::encodeName(dir));
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    nameApplication();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path());

    Program shared;
    if (!shared.exposed)
        return 1;
    program = &shared;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    program = nullptr;
    return 0;
}
