#pragma once

#include "core/Outside.h"
#include "wordlist/WordListPreview.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>

namespace vocarium::testing {

// Answers message boxes from a queue of expected prompts. A prompt that was
// not expected, or that differs from the one expected next, fails the test.
// As a real modal box does, each lets the queued calls of other threads in
// before it answers; a box shown meanwhile, a second box at once, fails the
// test, and so does a box shown while no input could reach it.
class ScriptedMessageBoxes final : public MessageBoxes {
public:
    struct Expected {
        MessageRequest request;
        MsgResult answer;
    };

    void expect(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title,
                MsgResult answer);
    // A plain OK box with no icon and no title of its own.
    void expectNotice(const QString& text) {
        expect(text, MsgButtons::OK, MsgIcon::None, {}, MsgResult::OK);
    }

    using MessageBoxes::show;
    MsgResult show(const MessageRequest& request) override;

    // True when every expected prompt has been shown.
    bool done() const { return queue.empty(); }
    QString pendingDescription() const;
    const QList<MessageRequest>& shown() const { return history; }

    // True while a box could not be answered (the colour ramp's hold).
    std::function<bool()> unanswerable;
    // How long each box stays open, as a user takes a moment to read it.
    std::chrono::milliseconds openFor{0};

private:
    std::deque<Expected> queue;
    QList<MessageRequest> history;
    bool open = false;
};

// Hands out a fixed sequence of numbers, then fails the test if asked for more.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(QList<float> values = {}) : values(std::move(values)) {}
    void seedFromClock() override { ++seeded; }
    float next() override;
    void append(std::initializer_list<float> more) { values.append(QList<float>(more)); }
    int seeded = 0;
    int drawn() const { return position; }

private:
    QList<float> values;
    int position = 0;
};

// Counts what was asked of it and returns at once.
class CountingPacing final : public Pacing {
public:
    void letEventsRun() override { ++eventRuns; }
    void pause(std::chrono::milliseconds duration) override {
        ++pauses;
        total += duration;
    }
    int eventRuns = 0;
    int pauses = 0;
    std::chrono::milliseconds total{0};
};

// Answers the open and save dialogs from a queue: a path, or a cancel. A dialog
// that was not expected, or of the other kind, fails the test.
class ScriptedFileDialogs final : public FileDialogs {
public:
    enum class Kind { Open, Save, Folder };
    void expectOpen(std::optional<QString> answer) {
        queue.push_back({Kind::Open, std::move(answer), -1});
    }
    // The path the dialog gives, whatever the type chosen.
    void expectSave(std::optional<QString> answer) {
        queue.push_back({Kind::Save, std::move(answer), -1});
    }
    // A name typed with the type at chosenType of the filter chosen; the path
    // is what a real dialog makes of them.
    void expectSaveTyped(const QString& typed, qsizetype chosenType) {
        queue.push_back({Kind::Save, typed, chosenType});
    }

    void expectFolder(std::optional<QString> answer) {
        queue.push_back({Kind::Folder, std::move(answer), -1});
    }

    std::optional<QString> openFile(const QString& filter) override;
    std::optional<QString> saveFile(const QString& filter, TypedName naming) override;
    std::optional<QString> chooseFolder() override;

    bool done() const { return queue.empty(); }
    QString lastFilter;

private:
    struct Expected {
        Kind kind;
        std::optional<QString> answer;
        qsizetype chosenType;
    };
    Expected next(Kind kind);
    std::deque<Expected> queue;
};

// Answers requests for the help from a queue: shown, or the reason it was not.
// A request that was not expected fails the test.
class ScriptedHelpViewer final : public HelpViewer {
public:
    void expectShown() { queue.push_back({true, {}}); }
    void expectFailure(const QString& reason) { queue.push_back({false, reason}); }
    std::optional<QString> showContents(const QString& collectionFile) override;

    bool done() const { return queue.empty(); }
    // Every collection file asked for, in order.
    QStringList requested;

private:
    std::deque<std::pair<bool, QString>> queue;
};

// Answers registry reads from a table of scripted values. A read of a value
// that was not scripted fails the test; so does a scripted value never read.
class ScriptedRegistry final : public Registry {
public:
    struct Read {
        std::uint32_t root;
        QString keyName;
        QString valueName;
        int bufferBytes;
    };
    void answer(const QString& keyName, const QString& valueName, RegistryValue value) {
        answers[{keyName, valueName}] = {std::move(value), false};
    }
    RegistryValue read(std::uint32_t root, const QString& keyName, const QString& valueName,
                       int bufferBytes) override;

    QString unreadDescription() const;
    QList<Read> reads;

private:
    std::map<std::pair<QString, QString>, std::pair<RegistryValue, bool>> answers;
};

// Starts nothing: records each start and answers it from a queue of expected
// starts. The files that exist are the ones a test names.
class ScriptedStarter final : public ProgramStarter {
public:
    struct Start {
        QString program;
        QStringList arguments;
    };
    void expectStart(const QString& program, const QStringList& arguments, bool succeeds) {
        queue.push_back({{program, arguments}, succeeds});
    }
    bool start(const QString& program, const QStringList& arguments) override;
    bool fileExists(const QString& path) override;

    bool done() const { return queue.empty(); }
    QStringList existing;
    QStringList checked;
    QList<Start> started;

private:
    std::deque<std::pair<Start, bool>> queue;
};

// Records the browser windows asked for. Each one must have been expected,
// with the failure to report or none; a window asked for unexpectedly, or
// expected and never asked for, fails the test.
class ScriptedBrowserLauncher final : public BrowserLauncher {
public:
    void expectOpen() { queue.push_back({false, {}}); }
    void expectOpenFailing(const QString& reason) { queue.push_back({true, reason}); }

    QString onlineHelpAddress() const override { return helpAddress; }
    std::optional<QString> openWindow(const QString& startingAddress) override;
    void closeAll() override { ++closeAllCalls; }

    bool done() const { return queue.empty(); }
    QString helpAddress = QStringLiteral("file:///usr/share/vocarium/help/index.html#help");
    QStringList opened;
    int closeAllCalls = 0;

private:
    struct Expected {
        bool fails;
        QString reason;
    };
    std::deque<Expected> queue;
};

// A clock that stands still until the test moves it.
class ScriptedClock final : public Clock {
public:
    QDateTime now() override { return at; }
    void advance(qint64 seconds) { at = at.addSecs(seconds); }
    QDateTime at{QDate(2025, 3, 10), QTime(9, 0)};
};

// Answers the import dialog from a queue: each answer comes with the changes
// the user makes in the dialog first. A dialog that was not expected fails the
// test and is cancelled.
class ScriptedImportChooser final : public ImportChooser {
public:
    using Changes = std::function<void(ImportPlan&)>;
    void expect(ImportAnswer answer, Changes changes = {}) {
        queue.push_back({answer, std::move(changes)});
    }
    ImportAnswer choose(ImportPlan& plan, const QString& path) override;

    bool done() const { return queue.empty(); }
    // What each dialog showed when it opened, and the path of its file.
    QList<WordListPreview> offered;
    QStringList paths;

private:
    std::deque<std::pair<ImportAnswer, Changes>> queue;
};

QString describe(const MessageRequest& request);

// One scripted double of every part of the outside. A test may put a double of
// its own in place of one of them through the matching pointer.
struct ScriptedOutside {
    ScriptedMessageBoxes boxes;
    ScriptedRandom random;
    CountingPacing pacing;
    ScriptedFileDialogs dialogs;
    ScriptedHelpViewer help;
    ScriptedRegistry registry;
    ScriptedStarter starter;
    ScriptedBrowserLauncher browser;
    ScriptedImportChooser importer;
    ScriptedClock clock;

    MessageBoxes* boxesInstead = nullptr;
    RandomSource* randomInstead = nullptr;
    Pacing* pacingInstead = nullptr;
    FileDialogs* dialogsInstead = nullptr;
    HelpViewer* helpInstead = nullptr;
    Registry* registryInstead = nullptr;
    ProgramStarter* starterInstead = nullptr;
    BrowserLauncher* browserInstead = nullptr;
    ImportChooser* importerInstead = nullptr;

    Outside view();
    // Fails the running test when a prompt or dialog it scripted never came.
    void verifyAllAnswered();
};

} // namespace vocarium::testing
