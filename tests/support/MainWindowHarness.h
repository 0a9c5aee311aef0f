#pragma once

#include "core/Settings.h"
#include "core/SettingsStore.h"
#include "support/MainWindowUi.h"
#include "support/MemorySettingsStore.h"
#include "support/Scripted.h"
#include "ui/main/MainWindow.h"
#include "ui/main/PictureButton.h"
#include "ui/main/QuizTextBox.h"
#include "ui/main/Startup.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace vocarium::testing {

// Where a harness keeps the window's settings: in memory, or in a real
// settings file in a folder of its own, for the tests of the file's bytes.
enum class SettingsIn { Memory, File };

// A main window on the offscreen platform with scripted prompts, scripted
// random numbers, instant pauses and settings of its own.
class MainWindowHarness : public ScriptedOutside {
public:
    explicit MainWindowHarness(SettingsIn where = SettingsIn::Memory)
        : store(where == SettingsIn::File ? std::unique_ptr<SettingsStore>(new UserSettingsStore)
                                          : std::make_unique<MemorySettingsStore>()),
          settings(*store) {
        nameApplication();
        boxes.unanswerable = [this] { return window && window->rampPlaying(); };
        // Nor may a quiz under test record into the user's own answers.
        QStandardPaths::setTestModeEnabled(true);
        // Even the in-memory harness keeps any QSettings away from the user's file.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    }
    ~MainWindowHarness() {
        if (window)
            window->hide();
        verifyAllAnswered();
    }

    // The settings file as the program reads it, before the window loads.
    QString settingsFile() const {
        return settingsDir.filePath(QStringLiteral("Vocarium/Vocarium.conf"));
    }
    // A value as an earlier run left it.
    void presetSetting(const QString& key, const QString& value) {
        store->setValue(key, value);
        store->sync();
    }
    // A value as the window made it permanent; empty when there is none.
    QString storedSetting(const QString& key) {
        if (auto* memory = dynamic_cast<MemorySettingsStore*>(store.get()))
            return memory->synced.value(key);
        QSettings file;
        return file.value(QStringLiteral("Settings/") + key).toString();
    }

    // Makes, loads and shows the window, and waits until it has the focus.
    bool start() {
        window = std::make_unique<MainWindow>(document, settings, history, view());
        window->load();
        window->show();
        return QTest::qWaitForWindowActive(window.get());
    }

    // The window's record of answers, in a folder of the harness's own.
    QString progressPath() const { return progressDir.filePath(QStringLiteral("progress.sqlite")); }

    MainWindow& w() { return *window; }
    QuizDocument& doc() { return document; }
    QuizSession& session() { return window->session(); }

    // Types ASCII into a box the way a user does: click it, then the keys.
    void typeInto(QuizTextBox* box, const QString& text) {
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClicks(box, text);
    }
    void clickNext() { QTest::mouseClick(ui(*window).nextButton(), Qt::LeftButton); }
    void trigger(QAction* action) { action->trigger(); }

    // A bank of the given pairs on record 1, as Open leaves it, with the path,
    // the notes and the changed flag left as they were. Call it after start():
    // the load begins every run with a fresh bank.
    void fillBank(const QList<std::pair<QString, QString>>& pairs) {
        QList<QuizPair> bank;
        for (const auto& [question, answer] : pairs)
            bank.append({question, answer});
        document.replaceBank(BankContent{.pairs = std::move(bank),
                                         .notes = std::nullopt,
                                         .path = document.path(),
                                         .modified = document.isModified()});
    }

    QTemporaryDir settingsDir;
    QTemporaryDir progressDir;
    std::unique_ptr<SettingsStore> store;
    Settings settings;
    QuizDocument document;
    // The window's record of answers, in a folder of the harness's own.
    LearningHistory history{clock, progressPath()};
    std::unique_ptr<MainWindow> window;
};

} // namespace vocarium::testing
