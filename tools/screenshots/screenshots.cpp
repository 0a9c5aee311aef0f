// Draws the pictures of the README: the main window in edit mode, during a
// quiz and in the middle of the colour ramp, the options and the About box. Run it from the top of
// the tree:
//   build/tools/screenshots/vocarium_screenshots docs
// and, for the edit mode and the options in Spanish (edit-mode-es.png,
// options-es.png):
//   build/tools/screenshots/vocarium_screenshots docs es

#include "core/AnswerCheck.h"
#include "core/Settings.h"
#include "core/SettingsStore.h"
#include "core/Translations.h"
#include "platform/ComparisonBox.h"
#include "quizfile/QuizFile.h"
#include "support/MainWindowUi.h"
#include "support/MemorySettingsStore.h"
#include "support/Scripted.h"
#include "support/Unattended.h"
#include "ui/auxiliary/AboutDialog.h"
#include "ui/auxiliary/ImportDialog.h"
#include "ui/auxiliary/OptionsDialog.h"
#include "ui/main/MainWindow.h"
#include "ui/main/PictureButton.h"
#include "ui/main/QuizTextBox.h"
#include "ui/main/Startup.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <cstdio>
#include <optional>

using namespace vocarium;
using vocarium::testing::AgreeingBoxes;
using vocarium::testing::InOrder;
using vocarium::testing::ui;

namespace {

// Takes the picture half way through the colour ramp.
class RampCamera final : public Pacing {
public:
    std::function<void()> onStep;
    void letEventsRun() override {
        QCoreApplication::processEvents();
        if (++steps == 40 && onStep)
            onStep();
    }
    void pause(std::chrono::milliseconds) override {}
    int steps = 0;
};

bool save(QWidget& window, const QString& path) {
    QCoreApplication::processEvents();
    const bool ok = window.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    nameApplication();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    QDir().mkpath(out);
    const bool spanish = argc > 2 && qstrcmp(argv[2], "es") == 0;
    const QString suffix = spanish ? QStringLiteral("-es") : QString();
    // The pictures' language and their dates and times, whatever the
    // developer's own locale: Spanish ones under es_ES, English ones in the
    // C locale the English pictures have always shown. Both are set before any
    // window is made, as the program installs its translation.
    const QLocale locale = spanish ? QLocale(QStringLiteral("es_ES")) : QLocale::c();
    QLocale::setDefault(locale);
    std::optional<Translations> translations;
    if (spanish)
        translations.emplace(locale);
    // A first run's settings, with the notes window closed.
    MemorySettingsStore store({{QStringLiteral("NotesOn"), QStringLiteral("False")}});
    Settings settings(store);

    QuizDocument document;
    AgreeingBoxes boxes;
    InOrder random{1000};
    RampCamera pacing;
    testing::ScriptedOutside outside;
    outside.boxesInstead = &boxes;
    outside.randomInstead = &random;
    outside.pacingInstead = &pacing;
    // Nothing of the pictures' quizzes goes into the user's own history.
    QTemporaryDir historyDir;
    LearningHistory history(outside.clock, historyDir.filePath(QStringLiteral("progress.sqlite")));
    MainWindow window(document, settings, history, outside.view());
    window.load();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    QuizFileContent read;
    if (!readQuizFile(read, QStringLiteral("tests/data/example.qz")).ok) {
        std::fprintf(stderr, "run from the top of the source tree\n");
        return 1;
    }
    document.replaceBank(BankContent{.pairs = read.pairs,
                                     .notes = read.notes,
                                     .path = QStringLiteral("example.qz"),
                                     .modified = false});
    ui(window).statusPanel(1)->setText(document.title());
    ui(window).action(objectName::editModeAction)->trigger();
    ui(window).action(objectName::nextAction)->trigger();
    bool ok = save(window, out + QStringLiteral("/edit-mode%1.png").arg(suffix));
    {
        // The box of a wrong reply, as the real message boxes show it.
        const QString answer = QString::fromUtf8("¿Cómo estás?");
        const Comparison compared = compareReply(QStringLiteral("Como estas?"), answer);
        MessageRequest request;
        request.text =
            QCoreApplication::translate("vocarium::MainWindow", "The Correct Answer is:") +
            QStringLiteral("\r\n") + answer;
        request.icon = MsgIcon::Information;
        request.title = QCoreApplication::translate("vocarium::MainWindow", "Incorrect");
        request.comparisonHtml = compared.html();
        request.comparisonText = compared.plainText();
        ComparisonBox incorrect(request, &window);
        incorrect.show();
        if (QTest::qWaitForWindowExposed(&incorrect))
            ok = save(incorrect, out + QStringLiteral("/incorrect%1.png").arg(suffix)) && ok;
    }
    if (spanish) {
        OptionsDialog options(settings, outside.dialogs, &window);
        options.show();
        if (QTest::qWaitForWindowExposed(&options))
            ok = save(options, out + QStringLiteral("/options%1.png").arg(suffix)) && ok;
        window.hide();
        return ok ? 0 : 1;
    }

    ui(window).action(objectName::quizAction)->trigger();
    ui(window).answerEdit()->setText(QStringLiteral("the dog"));
    QTest::mouseClick(ui(window).nextButton(), Qt::LeftButton);
    ui(window).answerEdit()->setText(QStringLiteral("good mor"));
    ok = save(window, out + QStringLiteral("/quiz.png")) && ok;

    ui(window).answerEdit()->setText(QStringLiteral("good morning, good day"));
    pacing.steps = 0;
    pacing.onStep = [&] { ok = save(window, out + QStringLiteral("/ramp.png")) && ok; };
    QTest::mouseClick(ui(window).nextButton(), Qt::LeftButton);

    // A reply forgiven its capitals and a full stop: the next question, and the
    // slips in the note under the answer box.
    settings.setChecking(Checking::ForgiveMarks);
    ui(window).action(objectName::quizAction)->trigger();
    pacing.onStep = nullptr;
    ui(window).answerEdit()->setText(window.session().expectedReply().toLower() + u'.');
    QTest::mouseClick(ui(window).nextButton(), Qt::LeftButton);
    ok = save(window, out + QStringLiteral("/forgiven.png")) && ok;
    settings.setChecking(Checking::Exact);

    // The options as a user who turned the colour ramp off sees them.
    settings.setColorRamp(false);
    {
        OptionsDialog options(settings, outside.dialogs, &window);
        options.show();
        if (QTest::qWaitForWindowExposed(&options))
            ok = save(options, out + QStringLiteral("/options.png")) && ok;
    }
    {
        AboutDialog about(outside.view(), &window);
        about.show();
        if (QTest::qWaitForWindowExposed(&about))
            ok = save(about, out + QStringLiteral("/about.png")) && ok;
    }
    // A spreadsheet with a line of names, a list longer than a quiz, and
    // fields of HTML.
    for (const char* list :
         {"real/constant-level-column.csv", "201-pairs.csv", "real/anki-link-no-header.txt"}) {
        const QString path = QStringLiteral("tests/data/wordlist/") + QLatin1String(list);
        ImportPlan plan = ImportPlan::fromFile(path);
        ImportDialog import(plan, path, &window);
        import.show();
        if (QTest::qWaitForWindowExposed(&import))
            ok = save(import, out + QStringLiteral("/import-%1.png")
                                        .arg(QFileInfo(path).completeBaseName())) &&
                 ok;
    }
    window.hide();
    return ok ? 0 : 1;
}
