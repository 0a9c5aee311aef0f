#pragma once

#include "Main.h"
#include "MainWindow.h"
#include "MainWindowUi.h"
#include "PictureButton.h"
#include "QuizTextBox.h"
#include "Scripted.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace vocarium::testing {

// A main window on the offscreen platform with scripted prompts, scripted
// random numbers, instant pauses and settings in a folder of its own.
class MainWindowHarness : public ScriptedOutside {
public:
    MainWindowHarness() {
        nameApplication();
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
    void presetSetting(const QString& key, const QString& value) {
        QSettings settings;
        settings.setValue(QStringLiteral("Settings/") + key, value);
        settings.sync();
    }
    QString storedSetting(const QString& key) {
        QSettings settings;
        settings.sync();
        return settings.value(QStringLiteral("Settings/") + key).toString();
    }

    // Makes, loads and shows the window, and waits until it has the focus.
    bool start() {
        window = std::make_unique<MainWindow>(document, state, view());
        window->load();
        window->show();
        return QTest::qWaitForWindowActive(window.get());
    }

    MainWindow& w() { return *window; }
    QuizDocument& doc() { return document; }
    QuizSession& session() { return window->session(); }

    // Types ASCII into a box the way a user does: click it, then the keys.
    void typeInto(QuizTextBox* box, const QString& text) {
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClicks(box, text);
    }
    void clickNext() { QTest::mouseClick(ui((*window)).nextButton(), Qt::LeftButton); }
    void trigger(QAction* action) { action->trigger(); }

    // A bank of the given pairs on record 1, as Open leaves it, with the path,
    // the notes and the changed flag left as they were. Call it after start():
    // the load begins every run with a fresh bank.
    void fillBank(const QList<std::pair<QString, QString>>& pairs) {
        QList<QuizPair> bank;
        for (const auto& [question, answer] : pairs)
            bank.append({question, answer});
        document.replaceBank(
            BankContent{std::move(bank), std::nullopt, document.path(), document.isModified()});
    }

    QTemporaryDir settingsDir;
    QuizDocument document;
    QuizState state;
    std::unique_ptr<MainWindow> window;
};

} // namespace vocarium::testing
