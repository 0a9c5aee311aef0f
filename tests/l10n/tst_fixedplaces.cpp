// Every text that sits in a place of a fixed size, in English and in Spanish:
// the About box, the splash screen, the main window's big button and
// letters, the Options dialog, and the buttons of the Statistics and import
// windows. Each widget is at least as wide as its text asks, and inside its
// window.
//
// With VOCARIUM_SCREENSHOT_DIR set, each window is also saved there as a
// picture (about-es.png, splash-en.png, ...), to look at.

#include "support/AuxiliaryUi.h"
#include "support/MainWindowHarness.h"
#include "support/ModalDriver.h"
#include "support/TestFiles.h"

#include "core/Translations.h"
#include "ui/auxiliary/ImportDialog.h"
#include "ui/auxiliary/StatisticsWindow.h"
#include "ui/main/SplashScreen.h"
#include "wordlist/WordListPreview.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include <optional>

using namespace vocarium;
using namespace vocarium::testing;

namespace {

// What the Options window's sharing line is made to say: a state the
// history tells (0 and up), or one of these.
constexpr int NoStatus = -1;
constexpr int NotShared = 10;
constexpr int Stopping = 11;
constexpr int AnotherFolder = 12;

enum class Window { About, Splash, Face, Options, Statistics, Import };

const char* windowName(Window w) {
    switch (w) {
    case Window::About:
        return "about";
    case Window::Splash:
        return "splash";
    case Window::Face:
        return "face";
    case Window::Options:
        return "options";
    case Window::Statistics:
        return "statistics";
    case Window::Import:
        return "import";
    }
    return "";
}

// Why the widget's text does not show whole, or nothing when it does. A text
// that wraps needs its height at the widget's width; any other its width.
QString misfit(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget); label && label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            return QStringLiteral("%1 px high, its text needs %2").arg(label->height()).arg(needed);
    } else if (widget.sizeHint().width() > widget.width()) {
        return QStringLiteral("%1 px wide, its text needs %2")
            .arg(widget.width())
            .arg(widget.sizeHint().width());
    }
    if (!widget.parentWidget()->rect().contains(widget.geometry()))
        return QStringLiteral("runs past the edge of its window");
    return {};
}

void savePicture(QWidget& window, Window which, const QString& language) {
    const QByteArray folder = qgetenv("VOCARIUM_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QCoreApplication::processEvents();
    window.grab().save(
        QDir(QString::fromLocal8Bit(folder))
            .filePath(QStringLiteral("%1-%2.png").arg(QLatin1String(windowName(which)), language)));
}

// The import dialog's own buttons have no names: OK and Cancel stand for them.
QWidget* widgetIn(QWidget& window, const QString& name) {
    if (auto* box = window.findChild<QDialogButtonBox*>()) {
        if (name == QLatin1String("OK"))
            return box->button(QDialogButtonBox::Ok);
        if (name == QLatin1String("Cancel"))
            return box->button(QDialogButtonBox::Cancel);
    }
    return window.findChild<QWidget*>(name);
}

} // namespace

class TestFixedPlaces : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fits_data();
    void fits();
};

void TestFixedPlaces::fits_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("widget");
    // For the Options window: where the sharing stands, said in its frame.
    QTest::addColumn<int>("sharing");

    namespace on = objectName;
    namespace in = importDialogName;
    const std::pair<Window, QLatin1String> places[] = {
        {Window::About, on::aboutTitleLabel},
        {Window::About, on::aboutVersionLabel},
        {Window::About, on::aboutDescriptionLabel},
        {Window::About, on::aboutDisclaimerLabel},
        {Window::About, on::aboutOkButton},
        {Window::About, on::systemInfoButton},
        {Window::Splash, on::splashProductLabel},
        {Window::Splash, on::splashPlatformLabel},
        {Window::Splash, on::splashVersionLabel},
        {Window::Splash, on::splashLicenseLabel},
        {Window::Splash, on::splashCopyrightLabel},
        {Window::Face, on::nextButton},
        {Window::Face, on::questionLabel},
        {Window::Face, on::answerLabel},
        {Window::Options, on::languageBox},
        {Window::Options, on::spanishOnButton},
        {Window::Options, on::spanishOffButton},
        {Window::Options, on::colorRampBox},
        {Window::Options, on::colorRampOnButton},
        {Window::Options, on::colorRampOffButton},
        {Window::Options, on::checkingBox},
        {Window::Options, on::checkExactButton},
        {Window::Options, on::checkForgiveMarksButton},
        {Window::Options, on::checkForgiveAccentsButton},
        {Window::Options, on::sharingBox},
        {Window::Options, on::chooseFolderButton},
        {Window::Options, on::stopSharingButton},
        {Window::Options, on::optionsOkButton},
        {Window::Options, on::optionsCancelButton},
        {Window::Statistics, QLatin1String("cmdForget")},
        {Window::Statistics, QLatin1String("cmdClose")},
        {Window::Import, in::firstLineNames},
        {Window::Import, in::html},
        {Window::Import, in::split},
        {Window::Import, in::firstQuiz},
        {Window::Import, QLatin1String("OK")},
        {Window::Import, QLatin1String("Cancel")},
    };
    for (const char* language : {"en", "es"}) {
        for (const auto& [window, widget] : places)
            QTest::addRow("%s %s %s", language, windowName(window), widget.data())
                << QString::fromLatin1(language) << window << QString(widget) << NoStatus;
        for (const auto& [state, name] : {std::pair{SharingStatus::State::Writing, "writing"},
                                          std::pair{SharingStatus::State::UpToDate, "up to date"},
                                          std::pair{SharingStatus::State::Waiting, "waiting"}})
            QTest::addRow("%s Options SharingStatus %s", language, name)
                << QString::fromLatin1(language) << Window::Options
                << QString(on::sharingStatusLabel) << static_cast<int>(state);
        for (const auto& [said, name] :
             {std::pair{NotShared, "not shared"}, std::pair{Stopping, "stopping"},
              std::pair{AnotherFolder, "another folder"}})
            QTest::addRow("%s Options SharingStatus %s", language, name)
                << QString::fromLatin1(language) << Window::Options
                << QString(on::sharingStatusLabel) << said;
    }
}

void TestFixedPlaces::fits() {
    QFETCH(QString, language);
    QFETCH(Window, window);
    QFETCH(QString, widget);
    QFETCH(int, sharing);

    std::optional<Translations> translations;
    if (language == QLatin1String("es")) {
        translations.emplace(QLocale(QStringLiteral("es_ES")));
        QCOMPARE(translations->language(), QStringLiteral("es"));
    }

    bool checked = false;
    const auto check = [&](QWidget& shown) {
        savePicture(shown, window, language);
        QWidget* w = widgetIn(shown, widget);
        QVERIFY2(w != nullptr, qPrintable(widget));
        QVERIFY(w->isVisible());
        const QString why = misfit(*w);
        QVERIFY2(why.isEmpty(), qPrintable(w->objectName() + u' ' + why));
        checked = true;
    };

    switch (window) {
    case Window::Splash: {
        SplashScreen splash;
        splash.show();
        splash.load();
        check(splash);
        break;
    }
    case Window::Import: {
        // More pairs than a quiz holds, so that the choice of split or cut shows.
        const QString path = fixture("wordlist/201-pairs.csv");
        ImportPlan plan = ImportPlan::fromFile(path);
        ImportDialog dialog(plan, path);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        check(dialog);
        break;
    }
    default: {
        MainWindowHarness h;
        QTemporaryDir shared;
        QTemporaryDir other;
        const bool preset = sharing >= 0 && sharing != NotShared;
        if (preset)
            h.presetSetting(QStringLiteral("SharedFolder"), shared.path());
        QVERIFY(h.start());
        // The history's own word first, so that it says nothing after ours.
        if (preset)
            QTRY_COMPARE(h.history.sharingStatus().state, SharingStatus::State::UpToDate);
        if (sharing == AnotherFolder)
            h.dialogs.expectFolder(other.path());
        if (window == Window::Face) {
            check(h.w());
        } else if (window == Window::Statistics) {
            h.trigger(ui(h.w()).action(objectName::statisticsAction));
            StatisticsWindow* statistics = h.w().statisticsWindow();
            QVERIFY(statistics != nullptr);
            QTRY_VERIFY(statistics->isFilled());
            check(*statistics);
        } else if (window == Window::About) {
            QVERIFY(driveModal<AboutDialog>(
                        [&] { h.trigger(ui(h.w()).action(objectName::aboutAction)); },
                        [&](AboutDialog& d) { check(d); })
                        .came);
        } else {
            QVERIFY(driveModal<OptionsDialog>(
                        [&] { h.trigger(ui(h.w()).action(objectName::optionsAction)); },
                        [&](OptionsDialog& d) {
                            if (sharing == Stopping) {
                                QTest::mouseClick(ui(d).stopSharingButton(), Qt::LeftButton);
                            } else if (sharing == AnotherFolder) {
                                QTest::mouseClick(ui(d).chooseFolderButton(), Qt::LeftButton);
                            } else if (sharing >= 0 && sharing != NotShared) {
                                // The largest numbers a long history has.
                                Q_EMIT h.history.sharingStatusChanged(
                                    {.state = static_cast<SharingStatus::State>(sharing),
                                     .folder = shared.path(),
                                     .written = 888888,
                                     .total = 888888});
                            }
                            if (sharing != NoStatus)
                                QVERIFY(
                                    !widgetIn(d, widget)->property("text").toString().isEmpty());
                            check(d);
                        })
                        .came);
        }
        break;
    }
    }
    // A failure inside the check has said all there is to say.
    if (!QTest::currentTestFailed())
        QVERIFY(checked);
}

QTEST_MAIN(TestFixedPlaces)
#include "tst_fixedplaces.moc"
