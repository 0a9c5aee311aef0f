// Start-up, load, unload, settings, splash and layout of the main window.

#include "core/AnswerCheck.h"
#include "core/Twips.h"
#include "platform/ComparisonBox.h"
#include "platform/RealOutside.h"
#include "support/MainWindowHarness.h"
#include "support/WindowChild.h"
#include "ui/auxiliary/NotesWindow.h"
#include "ui/common/Background.h"
#include "ui/main/SplashScreen.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>

using namespace vocarium;
using namespace vocarium::testing;

namespace {

// The settings file as a person editing it by hand would leave it.
void writeSettingsFile(const MainWindowHarness& h, const QStringList& lines) {
    // QFile::open() creates the file but not its folder, so the folder is made first; mkpath()
    // also succeeds when the folder is there already.
    const QString path = h.settingsFile();
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failed QVERIFY returns from this helper alone: the test is marked as failed, but the
    // calling test function runs on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The group header has to come before the keys, because a key belongs to the last header above
    // it.
    file.write("[Settings]\n");
    // Each line goes out as it was given, without quoting or checking, so a test row can hold a
    // malformed entry such as "MainLeft=" or "Files=two". UTF-8 carries accented paths through.
    for (const QString& line : lines)
        file.write(line.toUtf8() + '\n');
}

// Key and value texts of the group "Settings", exactly as they stand in the file.
QMap<QString, QString> settingsFileLines(const MainWindowHarness& h) {
    // The map sorts by key, so a comparison with an expected map does not depend on the order of
    // the lines in the file. A key that occurs twice keeps its last value.
    QMap<QString, QString> values;
    QFile file(h.settingsFile());
    // A missing file gives an empty map rather than a failure; a caller that looks up a key then
    // gets an empty string.
    if (!file.open(QIODevice::ReadOnly))
        return values;
    bool inGroup = false;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        // Trimming also removes the carriage return that would be left at the end of a line with
        // Windows line ends.
        const QString line = QString::fromUtf8(raw).trimmed();
        // Any header switches the flag, so keys of other groups are left out. An entry is split at
        // its first equals sign and later ones stay in the value: "File1=/a=b.qz" gives the key
        // "File1" and the value "/a=b.qz".
        if (line.startsWith(QLatin1Char('[')))
            inGroup = line == QStringLiteral("[Settings]");
        else if (inGroup && line.contains(QLatin1Char('=')))
            values.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    }
    return values;
}

// Puts the outer frame where a user would drag it; QWidget::setGeometry
// places the client area instead.
void setOuterGeometry(QWidget& w, const QRect& outer) {
    // The difference between the outer and the client size is what the frame adds. With a frame of
    // 2 pixels all round it is 4 x 4, so an outer size of 500 x 400 needs a client area of 496 x
    // 396. The window has to be up already for its frame to be known.
    const QSize frame = w.frameGeometry().size() - w.size();
    // resize() takes the client size while move() takes the corner of the outer frame, which is
    // why only the size is corrected for the frame.
    w.resize(outer.size() - frame);
    w.move(outer.topLeft());
}

// Takes the texts of the recent-file entries in list order and skips hidden ones, so a gap in the
// stored paths closes up in the result.
QStringList visibleRecentEntries(const MainWindow& w) {
    QStringList shown;
    for (QAction* entry : ui(w).recentActions()) {
        if (entry->isVisible())
            shown.append(entry->text());
    }
    return shown;
}

// Records, in order, the windows that receive a close event.
class CloseLog : public QObject {
public:
    // Holds object names, so a window has to be named before it is closed for its entry to mean
    // anything.
    QStringList closed;

protected:
    // The filter runs before the window handles the event, so the list shows the order in which
    // closing was asked for, whether or not a window then accepts it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close)
            closed.append(watched->objectName());
        // False lets the event go on to its window; true would swallow it and the window would
        // stay open.
        return false;
    }
};

// Watches startMainWindow() from outside: whether the splash had been drawn when the load
// began (the load seeds the generator), and whether it was still up when the
// main window appeared.
class StartWatch : public QObject, public RandomSource {
public:
    // Set at the first paint event of the splash and never cleared, so it can be read after the
    // splash is gone.
    bool splashPainted = false;
    // Stays null if the splash is never painted or has no version label, which makes the
    // comparison in the test fail.
    QString versionAtFirstPaint;
    // A copy of splashPainted taken at the moment of seeding. The two flags are separate because a
    // splash painted only after the load would still set the first one.
    bool splashPaintedBeforeLoad = false;
    bool splashUpWhenMainShown = false;
    bool mainShown = false;
    // Counted rather than flagged, so that a second load during one start would show up.
    int seeded = 0;

    // Stands in for the program's random source; the call itself serves as the mark that the load
    // has begun.
    void seedFromClock() override {
        ++seeded;
        splashPaintedBeforeLoad = splashPainted;
    }
    // QFAIL() contains a plain return and does not compile in a function that returns a value, so
    // qFail() is called directly. It records the failure and the function still has to hand back a
    // number.
    float next() override {
        QTest::qFail("the start-up drew a random number", __FILE__, __LINE__);
        return 0;
    }

protected:
    // Installed on the application object, this sees the events of every widget before the widget
    // does. That is how it can watch windows that startMainWindow() creates and destroys by
    // itself.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only the first paint counts. The text is read just before the splash handles that paint,
        // so a version filled in later would be caught as a wrong or empty text.
        if (watched->objectName() == QStringLiteral("frmSplash") &&
            event->type() == QEvent::Paint && !splashPainted) {
            splashPainted = true;
            if (auto* version = watched->findChild<QLabel*>(QStringLiteral("lblVersion")))
                versionAtFirstPaint = version->text();
        }
        // The state of the splash is taken while the show event is on its way. Once
        // startMainWindow() has returned it would be too late to tell whether both windows had
        // been up together.
        if (watched->objectName() == QStringLiteral("frmMain") && event->type() == QEvent::Show) {
            mainShown = true;
            // The splash is searched for afresh among the top-level widgets instead of through a
            // kept pointer, which could outlive the window.
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->objectName() == QStringLiteral("frmSplash") && top->isVisible())
                    splashUpWhenMainShown = true;
            }
        }
        return false;
    }
};

// Answers the next message box the program shows the way a user would: Esc,
// the title bar's close button, or a click on one of its buttons.
void answerNextBox(const QString& how) {
    // The box runs its own event loop and blocks the caller, so the answer must come from a timer
    // that is set up beforehand. It polls every 10 ms because the moment at which the box appears
    // is not known.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, how] {
        // The cast gives null when there is no modal window or when it is of another class; the
        // timer then simply tries again at its next tick.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        // Stopped before the box is answered, so that one call answers one box and a later box is
        // left alone. deleteLater() is used because the timer is still delivering its signal here.
        timer->stop();
        timer->deleteLater();
        // Esc and the title bar go through the box's own handling of a dismissal, while the other
        // words click a standard button. A word that is not listed here looks for the Cancel
        // button.
        if (how == QLatin1String("Esc"))
            QTest::keyClick(box, Qt::Key_Escape);
        else if (how == QLatin1String("close button"))
            box->close();
        else if (QAbstractButton* button =
                     box->button(how == QLatin1String("Yes")  ? QMessageBox::Yes
                                 : how == QLatin1String("No") ? QMessageBox::No
                                 : how == QLatin1String("OK") ? QMessageBox::Ok
                                                              : QMessageBox::Cancel))
            button->click();
    });
    // Returns at once. The answer is given later, from inside the event loop of the box, so this
    // has to be called before the code that shows the box.
    timer->start();
}

} // namespace

// The macro specialises a Qt template and therefore has to stand outside every namespace. It lets
// realBoxAnswers_data() use the two enums as column types.
Q_DECLARE_METATYPE(vocarium::MsgButtons)
Q_DECLARE_METATYPE(vocarium::MsgResult)

class TestStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs these slots in the order of their declaration. A slot ending in _data is not a
    // test itself: it fills the table for the slot of the same name, which then runs once for each
    // row.
    void realBoxAnswers_data();
    void realBoxAnswers();
    void realComparisonBox_data();
    void realComparisonBox();
    void realSaveQuestionDismissedKeepsTheProgram_data();
    void realSaveQuestionDismissedKeepsTheProgram();
    void firstRunShowsTheQuizLookWithDefaults();
    void toolbarShowsOnlyFileAndModeButtons();
    void storedPlaceAndSize_data();
    void storedPlaceAndSize();
    void damagedPlaceIsBroughtWithinReach_data();
    void damagedPlaceIsBroughtWithinReach();
    void userMakesTheNotesSmallAfterAClampedStart();
    void storedOptions_data();
    void storedOptions();
    void storedRecentFiles_data();
    void storedRecentFiles();
    void unloadWritesEveryKey();
    void unloadGeometryByWindowState_data();
    void unloadGeometryByWindowState();
    void unloadRunsPendingFocusLossSteps_data();
    void unloadRunsPendingFocusLossSteps();
    void unloadClosesOtherWindowsLastFirst();
    void placeAndSizeSurviveARestart_data();
    void placeAndSizeSurviveARestart();
    void controlPlaces_data();
    void controlPlaces();
    void controlFonts_data();
    void controlFonts();
    void controlColoursAndFrames();
    void pictures();
    void backgroundAroundTheControls();
    void windowIconAtEachSize_data();
    void windowIconAtEachSize();
    void menus_data();
    void menus();
    void accessKeysOpenMenusAndRunItems();
    void splashWindow();
    void mainShowsSplashOnlyWhileLoading();
};

void TestStartup::firstRunShowsTheQuizLookWithDefaults() {
    // Settings kept in a file are needed here because the test ends by checking that no such file
    // has been written.
    MainWindowHarness h(SettingsIn::File);
    // Left over from an earlier window; the load starts afresh.
    h.doc().replaceBank(
        BankContent{.pairs = QList<QuizPair>(9, QuizPair{QStringLiteral("q"), QStringLiteral("a")}),
                    .notes = std::nullopt,
                    .path = QStringLiteral("/tmp/verbs.qz"),
                    .modified = true});
    // Index 6 is valid only in the nine pairs set above. The load has to bring back both the
    // position, to 0, and the count, to 1.
    h.doc().setCurrent(6);
    // The three options are set to the opposite of their defaults, so a load that merely left them
    // alone would fail the checks below.
    h.settings.setSpanish(false);
    h.settings.setColorRamp(false);
    h.settings.setNotesOn(false);
    h.settings.recentFiles() = RecentFiles({QStringLiteral("/a.qz"), {}, {}, {}}, 2);
    QVERIFY(h.start());
    MainWindow& w = h.w();

    // 1000,1000 and 6500 x 6500 twips, frame included (offscreen windows have a
    // frame of 2 pixels all round).
    QCOMPARE(w.frameGeometry(), QRect(67, 67, 433, 433));
    // The title, the status panel and the check marks below all have to agree that the program
    // starts in quiz mode with an unnamed bank.
    QCOMPARE(w.windowTitle(), QStringLiteral("Spanish / English Quiz tool"));
    QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW"));

    QCOMPARE(h.doc().title(), QStringLiteral("NEW"));
    QCOMPARE((h.w().mode() == MainWindow::Mode::ReverseQuiz), false);
    QCOMPARE((w.mode() == MainWindow::Mode::Edit), false);
    QCOMPARE(h.doc().current(), 0);
    // A new bank is not empty: it holds one pair, which is why 0 is a valid current position right
    // after the load.
    QCOMPARE(h.doc().count(), 1);
    QCOMPARE(h.doc().isModified(), false);
    QCOMPARE(h.settings.spanish(), true);
    QCOMPARE(h.settings.colorRamp(), true);
    QCOMPARE(h.settings.notesOn(), true);
    // The index of the last entry shown is 0 even with an empty list. The entry stays hidden
    // because its path is empty, as the next check confirms.
    QCOMPARE(h.settings.recentFiles().lastShownIndex(), 0);
    QVERIFY(visibleRecentEntries(w).isEmpty());
    // The load seeds the generator once and draws nothing from it, so a start leaves the random
    // sequence at its beginning.
    QCOMPARE(h.random.seeded, 1);
    QCOMPARE(h.random.drawn(), 0);

    QVERIFY(ui(w).action(objectName::quizAction)->isChecked());
    QVERIFY(!ui(w).action(objectName::editModeAction)->isChecked());
    QVERIFY(!ui(w).action(objectName::reverseQuizAction)->isChecked());
    // The menu is disabled through its action, which is what the menu bar looks at; the single
    // commands are checked in menus().
    QVERIFY(!ui(w).menu(objectName::editMenu)->menuAction()->isEnabled());
    // In quiz mode the question is given and the answer is typed, so exactly one of the two boxes
    // is read-only.
    QVERIFY(ui(w).questionEdit()->isReadOnly());
    QVERIFY(!ui(w).answerEdit()->isReadOnly());
    QCOMPARE(ui(w).questionEdit()->text(), QString());
    QCOMPARE(ui(w).answerEdit()->text(), QString());
    const QStringList infoTexts = {QString(), QString(), QStringLiteral("1"), QString()};
    for (int i = 0; i < 4; ++i) {
        // The label's name goes into the message, since a bare failure inside the loop would not
        // tell which of the four is hidden.
        QVERIFY2(ui(w).info(i)->isVisible(), qPrintable(ui(w).info(i)->objectName()));
        QCOMPARE(ui(w).info(i)->text(), infoTexts[i]);
    }
    QCOMPARE(ui(w).nextButton()->text(), QStringLiteral("Next Question"));
    QVERIFY(ui(w).toolbar()->isVisible());
    QVERIFY(ui(w).statusBar()->isVisible());

    // The load only reads: nothing is stored until the window closes.
    QVERIFY(!QFile::exists(h.settingsFile()));
    // A first run without a settings file is a normal case and must not bring up any message.
    QVERIFY(h.boxes.shown().isEmpty());
}

void TestStartup::toolbarShowsOnlyFileAndModeButtons() {
    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    // These are the keys the tool buttons carry as their data, listed in toolbar order; the
    // comparison after the loop checks the order as well as the selection.
    const QStringList shownKeys = {QStringLiteral("New"),  QStringLiteral("Open"),
                                   QStringLiteral("Save"), QStringLiteral("Edit"),
                                   QStringLiteral("Quiz"), QStringLiteral("ReverseQuiz")};
    QStringList seen;
    // Tool buttons are counted from 1, so the loop runs to 23 inclusive. Buttons that do not show
    // still exist and keep their numbers, which is why 9, 10 and 11 can be used below.
    for (int i = 1; i <= 23; ++i) {
        QAction* button = ui(w).toolButton(i);
        // The action's own visibility is not enough: the widget that the toolbar made for it tells
        // what is really on screen.
        QWidget* shown = ui(w).toolbar()->widgetForAction(button);
        QVERIFY2(shown != nullptr, qPrintable(QString::number(i)));
        // Separators count as expected too, but they are left out of the list of seen keys further
        // down.
        const bool expected =
            button->isSeparator() || shownKeys.contains(button->data().toString());
        QVERIFY2(shown->isVisible() == expected,
                 qPrintable(QStringLiteral("button %1 %2").arg(i).arg(button->data().toString())));
        if (!button->isSeparator() && shown->isVisible())
            seen.append(button->data().toString());
    }
    QCOMPARE(seen, shownKeys);
    // The file and mode buttons work from the start.
    for (int i : {1, 2, 3, 9, 10, 11})
        QVERIFY(ui(w).toolButton(i)->isEnabled());
    // Every button that shows fits on the toolbar at the first-run width.
    for (int i = 1; i <= 23; ++i) {
        // Both rectangles are in the toolbar's coordinates, so they can be compared directly.
        // Hidden buttons are passed over because their geometry has no meaning here.
        QWidget* shown = ui(w).toolbar()->widgetForAction(ui(w).toolButton(i));
        if (shown->isVisible())
            QVERIFY2(ui(w).toolbar()->rect().contains(shown->geometry()),
                     qPrintable(QString::number(i)));
    }
}

void TestStartup::storedPlaceAndSize_data() {
    QTest::addColumn<QStringList>("stored");
    // Stored numbers are in twips and 15 of them make a pixel, so 3000, 1500, 7500 and 6000 in the
    // first row become 200, 100, 500 and 400.
    QTest::addColumn<QRect>("expected"); // outer frame, pixels

    QTest::newRow("stored place") << QStringList{"MainLeft=3000", "MainTop=1500", "MainWidth=7500",
                                                 "MainHeight=6000"}
                                  << QRect(200, 100, 500, 400);
    // A missing key falls back on its own default, independently of the others: left 1000 becomes
    // 67 and height 6500 becomes 433, while the stored 3000 and 9000 give 200 and 600.
    QTest::newRow("only some keys")
        << QStringList{"MainTop=3000", "MainWidth=9000"} << QRect(67, 200, 600, 433);
    // Numbers need not be whole: 1499.6 / 15 is 99.97 and rounds to 100, and 1.5e3 is read as
    // 1500, which is 100 as well.
    QTest::newRow("fraction and exponent")
        << QStringList{"MainLeft=1499.6", "MainTop=1.5e3", "MainWidth=6500", "MainHeight=6500"}
        << QRect(100, 100, 433, 433);
    // A text that is no number costs only its own key: left goes back to 67, while the top of 1500
    // still gives 100.
    QTest::newRow("word") << QStringList{"MainLeft=abc", "MainTop=1500"}
                          << QRect(67, 100, 433, 433);
    QTest::newRow("empty values") << QStringList{"MainLeft=", "MainTop=", "MainWidth=",
                                                 "MainHeight="}
                                  << QRect(67, 67, 433, 433);
    // The digits in front of "px" are not used. The whole value is dropped and the width falls
    // back to 433, where 7500 would have given 500.
    QTest::newRow("number with trailing text")
        << QStringList{"MainWidth=7500px", "MainHeight=6000"} << QRect(67, 67, 433, 400);
    // Texts that some number parsers accept as nan or inf must not reach the geometry; each one is
    // replaced by the default.
    QTest::newRow("not a number and infinity")
        << QStringList{"MainLeft=nan", "MainTop=inf", "MainWidth=-inf"} << QRect(67, 67, 433, 433);
    // These are proper numbers but far outside any pixel range, so each falls back on its default
    // instead of being cut to the nearest limit.
    QTest::newRow("beyond any window edge")
        << QStringList{"MainLeft=1e30", "MainTop=-1e30", "MainWidth=1e30", "MainHeight=1e12"}
        << QRect(67, 67, 433, 433);
    // The whole title bar comes onto the screen.
    QTest::newRow("partly off the right edge")
        << QStringList{"MainLeft=9000", "MainTop=1500"} << QRect(367, 100, 433, 433);
    // The offscreen screen is 800 x 800: a window no screen shows is centred
    // on it, and keeps its size where that fits.
    QTest::newRow("off every screen")
        << QStringList{"MainLeft=60000", "MainTop=1500"} << QRect(183, 183, 433, 433);
    // 11700 / 15 is 780, which leaves 20 of the 800 pixels showing. That counts as not shown at
    // all, so the window is centred: (800 - 433) / 2 is 183 after dropping the half.
    QTest::newRow("only a sliver shows")
        << QStringList{"MainLeft=11700", "MainTop=1500"} << QRect(183, 183, 433, 433);
    // 15000 x 13500 twips are 1000 x 900 pixels. The size is first cut to the screen, and centring
    // a window as large as the screen then puts it at 0, 0.
    QTest::newRow("off the screen and bigger than it")
        << QStringList{"MainLeft=-90000", "MainTop=-90000", "MainWidth=15000", "MainHeight=13500"}
        << QRect(0, 0, 800, 800);
    // 30000 twips are 2000 pixels, cut to 800. At that width the left edge of 100 would push the
    // window off the screen, so it moves to 0; the height of 600 fits and stays.
    QTest::newRow("on the screen and bigger than it")
        << QStringList{"MainLeft=1500", "MainTop=0", "MainWidth=30000", "MainHeight=9000"}
        << QRect(0, 0, 800, 600);
    // Past 16-bit pixel coordinates a number is no window size at all.
    QTest::newRow("wider than any window system allows")
        << QStringList{"MainLeft=1500", "MainTop=0", "MainWidth=3000000", "MainHeight=9000"}
        << QRect(100, 0, 433, 600);
}

void TestStartup::storedPlaceAndSize() {
    QFETCH(QStringList, stored);
    QFETCH(QRect, expected);
    // The file has to be written before start(), because the load reads the settings there.
    MainWindowHarness h(SettingsIn::File);
    writeSettingsFile(h, stored);
    QVERIFY(h.start());
    QCOMPARE(h.w().frameGeometry(), expected);
    // Whatever the stored numbers were, part of the window must end up on a screen. This holds for
    // each row on top of its exact place.
    QVERIFY(h.w().screen()->geometry().intersects(h.w().frameGeometry()));
}

void TestStartup::damagedPlaceIsBroughtWithinReach_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("window");
    // Outer frame in pixels; an empty size stands for the least the window's
    // controls take.
    QTest::addColumn<QRect>("outer");
    // The numbers written are those of the corrected window, converted back from whole pixels: 67
    // x 15 is 1005 and 433 x 15 is 6495, not the 1000 and 6500 that the defaults started from.
    QTest::addColumn<QStringList>("kept"); // left, top, width, height written at the end

    // The offscreen screen is 800 x 800, all of it available.
    QTest::newRow("main title bar above the screen")
        << QStringList{"MainTop=-5000"} << "frmMain" << QRect(67, 0, 433, 433)
        << QStringList{"1005", "0", "6495", "6495"};
    // -5000 / 15 is about -333, so 100 of the 433 pixels are still on the screen. That is enough
    // for the window to be pushed back to the edge instead of being centred.
    QTest::newRow("main mostly off the left edge")
        << QStringList{"MainLeft=-5000"} << "frmMain" << QRect(0, 67, 433, 433)
        << QStringList{"0", "1005", "6495", "6495"};
    // 11000 / 15 is 733, which leaves 67 pixels of width on the screen. The right edge is aligned
    // with the screen, 800 - 433 = 367, and the top moves from -267 to 0.
    QTest::newRow("main a corner inside the right edge")
        << QStringList{"MainLeft=11000", "MainTop=-4000"} << "frmMain" << QRect(367, 0, 433, 433)
        << QStringList{"5505", "0", "6495", "6495"};
    // The width is cut to the screen before the place is corrected: 2000 pixels become 800, and
    // only the left edge 0 then keeps the whole title bar in view. 800 x 15 gives the stored
    // 12000.
    QTest::newRow("main as wide as the screen, off its left edge")
        << QStringList{"MainLeft=-3000", "MainWidth=30000"} << "frmMain" << QRect(0, 67, 800, 433)
        << QStringList{"0", "1005", "12000", "6495"};
    // Nothing of the window would show, so it is centred at 183, which is written as 183 x 15 =
    // 2745.
    QTest::newRow("main far beyond the screen")
        << QStringList{"MainLeft=400000", "MainTop=-400000"} << "frmMain"
        << QRect(183, 183, 433, 433) << QStringList{"2745", "2745", "6495", "6495"};
    // The least size of the main window depends on its controls and fonts, so no number is given
    // here. The test works out both the size and the stored texts at run time.
    QTest::newRow("main without a size") << QStringList{"MainWidth=-1", "MainHeight=0"} << "frmMain"
                                         << QRect(67, 67, 0, 0) << QStringList{};
    // The notes window has a fixed least outer size of 100 x 60 pixels, which is stored as 1500 x
    // 900.
    QTest::newRow("notes without a size")
        << QStringList{"NotesWidth=-1", "NotesHeight=0"} << "frmNotes" << QRect(67, 67, 100, 60)
        << QStringList{"1005", "1005", "1500", "900"};
    // Width and height are corrected separately: 4500 twips stay 300 pixels, while 15 twips are a
    // single pixel and are raised to 60.
    QTest::newRow("notes a few pixels high")
        << QStringList{"NotesWidth=4500", "NotesHeight=15"} << "frmNotes" << QRect(67, 67, 300, 60)
        << QStringList{"1005", "1005", "4500", "900"};
    // About -267 and -67 pixels both become 0. The size was not stored, so the default of 433 x
    // 133 stays, written as 6495 and 1995.
    QTest::newRow("notes above and left of the screen")
        << QStringList{"NotesLeft=-4000", "NotesTop=-1000"} << "frmNotes" << QRect(0, 0, 433, 133)
        << QStringList{"0", "0", "6495", "1995"};
    // The two numbers take different ways. 450000 twips are 30000 pixels, still a possible size,
    // and are cut to the screen's 800; 1e8 twips are more than six million pixels, so the height
    // falls back on its default of 133.
    QTest::newRow("notes wider than the screen")
        << QStringList{"NotesWidth=450000", "NotesHeight=1e8"} << "frmNotes"
        << QRect(0, 67, 800, 133) << QStringList{"0", "1005", "12000", "1995"};
}

// A damaged settings file puts each window where its whole title bar can be
// taken hold of, at a size its controls fit; what it really had is what the
// end stores, never the damaged numbers.
void TestStartup::damagedPlaceIsBroughtWithinReach() {
    QFETCH(QStringList, stored);
    QFETCH(QString, window);
    QFETCH(QRect, outer);
    QFETCH(QStringList, kept);
    MainWindowHarness h(SettingsIn::File);
    writeSettingsFile(h, stored);
    QVERIFY(h.start());
    // The cast gives both branches of the conditional a common type; the two window classes have
    // none of their own.
    QWidget* shown =
        window == QLatin1String("frmNotes") ? static_cast<QWidget*>(h.w().loadedNotes()) : &h.w();
    QVERIFY(shown != nullptr && shown->isVisible());
    const QSize frame = shown->frameGeometry().size() - shown->size();
    // minimumSizeHint() speaks of the client area, whereas the expected rectangle is the outer
    // one, so the frame is added. QFETCH makes a local copy, which is why the row's value can be
    // changed here.
    if (outer.isEmpty())
        outer.setSize(shown->minimumSizeHint() + frame);
    // The retrying comparison is needed because a window may reach its final geometry only after
    // further events have been handled.
    QTRY_COMPARE(shown->frameGeometry(), outer);

    const QRect available = shown->screen()->availableGeometry();
    // The frame's top edge lies above the client area by the height of the title bar. The check
    // below would be empty if that were 0, hence the test in between.
    const int titleHeight = shown->geometry().top() - shown->frameGeometry().top();
    QVERIFY(titleHeight > 0);
    // Only the strip of the title bar, over its full width, has to be within reach; the rest of
    // the window may hang over the lower edge.
    QVERIFY2(available.contains(QRect(outer.topLeft(), QSize(outer.width(), titleHeight))),
             "the title bar is out of reach");

    const QString prefix =
        window == QLatin1String("frmNotes") ? QStringLiteral("Notes") : QStringLiteral("Main");
    // Reached by the row without a fixed size: the expected texts are computed from the rectangle
    // that was completed above.
    if (kept.isEmpty())
        kept = QStringList{QString::number(toTwips(outer.x())), QString::number(toTwips(outer.y())),
                           QString::number(toTwips(outer.width())),
                           QString::number(toTwips(outer.height()))};
    // Closing writes the settings, so the file must not be read before this line.
    QVERIFY(h.w().close());
    const QMap<QString, QString> keys = settingsFileLines(h);
    // The extra parentheses keep the commas of the list from being taken as separate arguments of
    // the macro.
    QCOMPARE((QStringList{keys[prefix + "Left"], keys[prefix + "Top"], keys[prefix + "Width"],
                          keys[prefix + "Height"]}),
             kept);
}

// The least size holds for the place read at the start only: the user may
// make the notes window as small as they like, and that is what is kept.
void TestStartup::userMakesTheNotesSmallAfterAClampedStart() {
    MainWindowHarness h(SettingsIn::File);
    // Zero sizes force the start to raise the window to its least size, which the first comparison
    // confirms before the user's change is played.
    writeSettingsFile(h, {"NotesWidth=0", "NotesHeight=0"});
    QVERIFY(h.start());
    NotesWindow* notes = h.w().loadedNotes();
    QTRY_COMPARE(notes->frameGeometry(), QRect(67, 67, 100, 60));
    // 40 x 20 is below the 100 x 60 enforced at the start, so a lasting minimum size on the window
    // would stop this step.
    setOuterGeometry(*notes, QRect(40, 30, 40, 20));
    QTRY_COMPARE(notes->frameGeometry(), QRect(40, 30, 40, 20));
    QVERIFY(h.w().close());
    const QMap<QString, QString> keys = settingsFileLines(h);
    // The small size is stored as it is: 40 x 15 = 600 for left and width, 30 x 15 = 450 for the
    // top and 20 x 15 = 300 for the height.
    QCOMPARE(
        (QStringList{keys["NotesLeft"], keys["NotesTop"], keys["NotesWidth"], keys["NotesHeight"]}),
        (QStringList{"600", "450", "600", "300"}));
}

void TestStartup::storedOptions_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("expected");

    const QStringList keys = {QStringLiteral("Spanish"), QStringLiteral("ColorRamp"),
                              QStringLiteral("NotesOn")};
    // Case does not matter and a number is true unless it is 0. A text that is neither, including
    // an empty one and the misspelt "Truee", gives the default, which is true for all three
    // options.
    const QList<std::pair<const char*, bool>> values = {
        {"False", false}, {"True", true}, {"false", false}, {"TRUE", true}, {"0", false},
        {"-1", true},     {"abc", true},  {"", true},       {"Truee", true}};
    // Every key is combined with every value, 27 rows in all, named after the line they write, for
    // example "Spanish=False".
    for (const QString& key : keys) {
        for (const auto& [value, result] : values) {
            QTest::addRow("%s=%s", qPrintable(key), value)
                << key << QString::fromLatin1(value) << result;
        }
    }
}

void TestStartup::storedOptions() {
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(bool, expected);
    MainWindowHarness h(SettingsIn::File);
    writeSettingsFile(h, {key + QLatin1Char('=') + stored});
    QVERIFY(h.start());
    // The file holds one key only, so the other two options must keep their default of true. This
    // would show a value that is read into the wrong option.
    const bool spanish = key == QStringLiteral("Spanish") ? expected : true;
    const bool ramp = key == QStringLiteral("ColorRamp") ? expected : true;
    const bool notes = key == QStringLiteral("NotesOn") ? expected : true;
    QCOMPARE(h.settings.spanish(), spanish);
    QCOMPARE(h.settings.colorRamp(), ramp);
    QCOMPARE(h.settings.notesOn(), notes);
}

void TestStartup::storedRecentFiles_data() {
    QTest::addColumn<QStringList>("stored");
    // The number stored under "Files" is the index of the last entry shown, counted from 0, and
    // not how many there are: 1 stands for two entries.
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("shown");

    const QStringList four = {"File1=/home/ana/verbs.qz", "File2=/home/ana/food.qz",
                              "File3=/home/ana/colours.qz", "File4=/home/ana/days.qz"};
    QTest::newRow("none") << QStringList{} << 0 << QStringList{};
    // An index of 0 allows the first entry, and its path is there, so one file shows. The row
    // before has the same index but no path and shows nothing.
    QTest::newRow("count 0, one path") << QStringList{"Files=0", "File1=/home/ana/verbs.qz"} << 0
                                       << QStringList{"/home/ana/verbs.qz"};
    QTest::newRow("count 1") << (QStringList{"Files=1"} + four) << 1
                             << QStringList{"/home/ana/verbs.qz", "/home/ana/food.qz"};
    QTest::newRow("count 3") << (QStringList{"Files=3"} + four) << 3
                             << QStringList{"/home/ana/verbs.qz", "/home/ana/food.qz",
                                            "/home/ana/colours.qz", "/home/ana/days.qz"};
    // An entry with no path is hidden without ending the list: File3 is missing, yet File4 still
    // shows and the index stays 3.
    QTest::newRow("gap in the list")
        << QStringList{"Files=3", "File1=/a.qz", "File2=/b.qz", "File4=/d.qz"} << 3
        << QStringList{"/a.qz", "/b.qz", "/d.qz"};
    // The index is kept as stored even when there is no path to show, so it cannot be used to tell
    // whether the list is empty.
    QTest::newRow("count 2 without paths") << QStringList{"Files=2"} << 2 << QStringList{};
    // There are four places, so the highest index is 3 and a larger number is cut to it.
    QTest::newRow("count above 3") << (QStringList{"Files=9"} + four) << 3
                                   << QStringList{"/home/ana/verbs.qz", "/home/ana/food.qz",
                                                  "/home/ana/colours.qz", "/home/ana/days.qz"};
    // A negative number is raised to 0, which still lets the first path show; it does not empty
    // the list.
    QTest::newRow("count below 0")
        << (QStringList{"Files=-2"} + four) << 0 << QStringList{"/home/ana/verbs.qz"};
    // A number too large for a 16-bit integer is treated like any other that is too high and ends
    // at 3.
    QTest::newRow("count beyond 16 bits")
        << (QStringList{"Files=70000"} + four) << 3
        << QStringList{"/home/ana/verbs.qz", "/home/ana/food.qz", "/home/ana/colours.qz",
                       "/home/ana/days.qz"};
    // A word gives the default of 0, so only the first of the four stored paths shows.
    QTest::newRow("count is a word")
        << (QStringList{"Files=two"} + four) << 0 << QStringList{"/home/ana/verbs.qz"};
    // As an integer store rounds: halves go to the even neighbour.
    QTest::newRow("count 1.5") << (QStringList{"Files=1.5"} + four) << 2
                               << QStringList{"/home/ana/verbs.qz", "/home/ana/food.qz",
                                              "/home/ana/colours.qz"};
    // Together with the row above this pins down the rounding: 1.5 goes up to 2 and 2.5 goes down
    // to 2, where ordinary rounding would make 3 of the latter.
    QTest::newRow("count 2.5") << (QStringList{"Files=2.5"} + four) << 2
                               << QStringList{"/home/ana/verbs.qz", "/home/ana/food.qz",
                                              "/home/ana/colours.qz"};
    // Covers the whole way of a path from the UTF-8 bytes in the file to the menu text, with a
    // space and an accented letter in it.
    QTest::newRow("path with spaces and accents")
        << QStringList{"Files=0", QString::fromUtf8("File1=/home/ana/mis cosas/niño.qz")} << 0
        << QStringList{QString::fromUtf8("/home/ana/mis cosas/niño.qz")};
}

void TestStartup::storedRecentFiles() {
    QFETCH(QStringList, stored);
    QFETCH(int, count);
    QFETCH(QStringList, shown);
    MainWindowHarness h(SettingsIn::File);
    writeSettingsFile(h, stored);
    QVERIFY(h.start());
    MainWindow& w = h.w();
    QCOMPARE(h.settings.recentFiles().lastShownIndex(), count);
    // The list is compared after hidden entries have been dropped, so this checks the texts and
    // their order but not which of the four places each one takes.
    QCOMPARE(visibleRecentEntries(w), shown);
    // The entries stand where the File menu lists them, before its last bar.
    const QList<QAction*> items = ui(w).menu(objectName::fileMenu)->actions();
    // Places 12 to 15 belong to the recent files even when they are hidden, since a hidden action
    // stays in the menu's list. The bar before them is at 11 and the one after them at 16, as
    // menus_data() has it.
    for (int k = 0; k < 4; ++k)
        QCOMPARE(items.indexOf(ui(w).recentAction(k)), 12 + k);
    // Qt counts a hidden action as disabled; every entry shown can be chosen.
    for (QAction* entry : ui(w).recentActions())
        QCOMPARE(entry->isEnabled(), entry->isVisible());
}

void TestStartup::unloadWritesEveryKey() {
    MainWindowHarness h(SettingsIn::File);
    // The notes window keeps keys of its own; it stays closed here.
    h.presetSetting(QStringLiteral("NotesOn"), QStringLiteral("False"));
    QVERIFY(h.start());
    MainWindow& w = h.w();
    setOuterGeometry(w, QRect(200, 100, 500, 400));
    // Waits until the move has taken effect; closing earlier could store the place the window had
    // before.
    QTRY_COMPARE(w.frameGeometry(), QRect(200, 100, 500, 400));
    h.settings.setNotesOn(false);
    h.settings.setSpanish(false);
    h.settings.setColorRamp(true);
    // Two paths with the index 1, which is the last one shown. The two empty places are written
    // all the same, as the expected map below requires.
    h.settings.recentFiles() =
        RecentFiles({QStringLiteral("/home/ana/verbs.qz"), QStringLiteral("/home/ana/food.qz"),
                     QString(), QString()},
                    1);

    // The control box.
    QVERIFY(w.close());
    // Closing lets waiting events run exactly once through the pacing object that the harness
    // supplies.
    QCOMPARE(h.pacing.eventRuns, 1);

    // The whole map is compared, so a key too many fails just like one that is missing. The place
    // is 200, 100, 500 and 400 pixels times 15, and options are written as the words "True" and
    // "False".
    const QMap<QString, QString> expected = {{"MainLeft", "3000"},
                                             {"MainTop", "1500"},
                                             {"MainWidth", "7500"},
                                             {"MainHeight", "6000"},
                                             {"NotesOn", "False"},
                                             {"File1", "/home/ana/verbs.qz"},
                                             {"File2", "/home/ana/food.qz"},
                                             {"File3", ""},
                                             {"File4", ""},
                                             {"Files", "1"},
                                             {"Spanish", "False"},
                                             {"ColorRamp", "True"}};
    QCOMPARE(settingsFileLines(h), expected);
    // The bank was not changed, so closing must not ask whether to save.
    QVERIFY(h.boxes.shown().isEmpty());
}

void TestStartup::unloadGeometryByWindowState_data() {
    QTest::addColumn<Qt::WindowState>("state");
    QTest::addColumn<QStringList>("geometry"); // MainLeft, MainTop, MainWidth, MainHeight

    // A normal window stores where it is now: 100, 50, 600 and 500 pixels times 15.
    QTest::newRow("normal") << Qt::WindowNoState << QStringList{"1500", "750", "9000", "7500"};
    // A minimised window has no useful place, so the four numbers preset in the test stay in the
    // file. They are not replaced by the place the window had before it was minimised.
    QTest::newRow("minimised") << Qt::WindowMinimized
                               << QStringList{"3000", "1500", "7500", "6000"};
    // A maximised window stores the full screen as its place: 800 x 15 = 12000.
    QTest::newRow("maximised") << Qt::WindowMaximized << QStringList{"0", "0", "12000", "12000"};
}

void TestStartup::unloadGeometryByWindowState() {
    QFETCH(Qt::WindowState, state);
    QFETCH(QStringList, geometry);
    MainWindowHarness h(SettingsIn::File);
    // The preset place differs from the one the window is moved to below, so the result shows
    // whether the old numbers were kept or new ones written.
    h.presetSetting(QStringLiteral("MainLeft"), QStringLiteral("3000"));
    h.presetSetting(QStringLiteral("MainTop"), QStringLiteral("1500"));
    h.presetSetting(QStringLiteral("MainWidth"), QStringLiteral("7500"));
    h.presetSetting(QStringLiteral("MainHeight"), QStringLiteral("6000"));
    QVERIFY(h.start());
    MainWindow& w = h.w();
    setOuterGeometry(w, QRect(100, 50, 600, 500));
    QTRY_COMPARE(w.frameGeometry(), QRect(100, 50, 600, 500));
    if (state == Qt::WindowMinimized)
        w.showMinimized();
    else if (state == Qt::WindowMaximized)
        w.showMaximized();
    QTRY_COMPARE(w.windowState(), Qt::WindowStates(state));
    // The state can change before the size does, so the geometry is waited for separately.
    if (state == Qt::WindowMaximized)
        QTRY_COMPARE(w.frameGeometry(), w.screen()->availableGeometry());
    h.settings.setSpanish(false);

    // Called directly instead of through close(), so the result depends on the window state alone
    // and not on how a minimised window takes a close event.
    w.unload();

    const QMap<QString, QString> stored = settingsFileLines(h);
    QCOMPARE(stored.value("MainLeft"), geometry[0]);
    QCOMPARE(stored.value("MainTop"), geometry[1]);
    QCOMPARE(stored.value("MainWidth"), geometry[2]);
    QCOMPARE(stored.value("MainHeight"), geometry[3]);
    // The rest is written whatever the window's state.
    QCOMPARE(stored.value("Spanish"), QStringLiteral("False"));
    // With no recent file the index is written as 0, the same number that stands for one entry.
    QCOMPARE(stored.value("Files"), QStringLiteral("0"));
}

void TestStartup::unloadRunsPendingFocusLossSteps_data() {
    QTest::addColumn<QString>("spanish");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("answer");

    // With the option on, leaving a box turns a letter followed by an apostrophe into the accented
    // letter: "cancio'n" becomes "canción" and "nin'o" becomes "niño". With it off the text stays
    // as typed.
    QTest::newRow("Spanish on") << QStringLiteral("True") << QString::fromUtf8("canción")
                                << QString::fromUtf8("niño");
    QTest::newRow("Spanish off") << QStringLiteral("False") << QStringLiteral("cancio'n")
                                 << QStringLiteral("nin'o");
}

void TestStartup::unloadRunsPendingFocusLossSteps() {
    QFETCH(QString, spanish);
    QFETCH(QString, question);
    QFETCH(QString, answer);
    MainWindowHarness h(SettingsIn::File);
    h.presetSetting(QStringLiteral("Spanish"), spanish);
    QVERIFY(h.start());
    MainWindow& w = h.w();
    // The question box is read-only in quiz mode, so edit mode has to come first.
    h.trigger(ui(w).action(objectName::editModeAction));
    // Typing into the second box takes the focus from the first, which runs the first box's
    // focus-loss step. The second box still has its own step ahead of it.
    h.typeInto(ui(w).questionEdit(), QStringLiteral("cancio'n"));
    h.typeInto(ui(w).answerEdit(), QStringLiteral("nin'o"));
    // Text1 lost the focus to Text2 already; put its typed text back as if the
    // user had pasted it there without leaving Text2.
    ui(w).questionEdit()->setText(QStringLiteral("cancio'n"));
    // The change mark and the panel text are put back to the untouched state. Whatever they show
    // after closing must then come from the unload itself.
    h.doc().setModified(false);
    ui(w).statusPanel(1)->setText(QStringLiteral("NEW"));
    // Confirms that the answer box has not been left yet; otherwise its conversion would have run
    // before the close and the test would prove nothing.
    QVERIFY(ui(w).answerEdit()->hasFocus());

    // The edit it notices is asked about before the program ends.
    h.boxes.expect(QStringLiteral("Do you want to save your data changes?"), MsgButtons::YesNo,
                   MsgIcon::None, QStringLiteral("Save Changes"), MsgResult::No);
    QVERIFY(w.close());
    // Checks that the expected question was really asked; without it a close that never asks would
    // pass as well.
    QVERIFY(h.boxes.done());

    // Both texts must have been through the focus-loss step, the question box too, although it did
    // not have the focus when the window closed.
    QCOMPARE(ui(w).questionEdit()->text(), question);
    QCOMPARE(ui(w).answerEdit()->text(), answer);
    // The record on screen differs from the bank: an unnoticed edit.
    QVERIFY(h.doc().isModified());
    QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW (edited)"));
    QCOMPARE(settingsFileLines(h).value("Spanish"), spanish);
}

void TestStartup::unloadClosesOtherWindowsLastFirst() {
    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    CloseLog log;
    // The Window flag makes these separate top-level windows although the main window owns them.
    // QPointer turns null if a window is deleted, so a stale pointer cannot be used by accident.
    QPointer<QWidget> first = new QWidget(&w, Qt::Window);
    first->setObjectName(QStringLiteral("first"));
    QPointer<QWidget> second = new QWidget(&w, Qt::Window);
    second->setObjectName(QStringLiteral("second"));
    // They are shown one after the other, and each is waited for, so the order of opening is
    // certain.
    for (QWidget* other : {first.data(), second.data()}) {
        other->installEventFilter(&log);
        other->show();
        QVERIFY(QTest::qWaitForWindowExposed(other));
    }

    QVERIFY(w.close());

    // The window opened last closes first. Only these two carry the filter, so other windows of
    // the program do not appear in the log.
    QCOMPARE(log.closed, (QStringList{"second", "first"}));
    QVERIFY(!first->isVisible());
    QVERIFY(!second->isVisible());
    QVERIFY(!w.isVisible());
}

void TestStartup::placeAndSizeSurviveARestart_data() {
    QTest::addColumn<QRect>("moved"); // where the user leaves the window, pixels
    QTest::addColumn<QStringList>("stored");

    // A null rectangle means that the window is not moved. The first run places it at 1000 and
    // 6500 twips, but what is stored comes from whole pixels: 67 x 15 = 1005 and 433 x 15 = 6495.
    QTest::newRow("first-run place untouched")
        << QRect() << QStringList{"1005", "1005", "6495", "6495"};
    // 150, 40, 520 and 470 pixels times 15.
    QTest::newRow("moved and resized")
        << QRect(150, 40, 520, 470) << QStringList{"2250", "600", "7800", "7050"};
    // Below the screen's edge; its title bar is on the screen.
    QTest::newRow("partly off the screen")
        << QRect(300, 450, 450, 500) << QStringList{"4500", "6750", "6750", "7500"};
}

void TestStartup::placeAndSizeSurviveARestart() {
    QFETCH(QRect, moved);
    QFETCH(QStringList, stored);
    MainWindowHarness h(SettingsIn::File);
    QVERIFY(h.start());
    if (!moved.isNull()) {
        setOuterGeometry(h.w(), moved);
        QTRY_COMPARE(h.w().frameGeometry(), moved);
    }
    // Taken from the window itself, so the row without a move has something to compare with as
    // well.
    const QRect left = h.w().frameGeometry();

    // Three runs in a row: the window comes back where it was left and the
    // stored numbers do not creep.
    for (int run = 0; run < 3; ++run) {
        // Twips become whole pixels at the start and twips again at the end. The first round may
        // change a number, as 6500 to 6495, but 6495 / 15 is exactly 433, so further rounds must
        // change nothing.
        QVERIFY(h.w().close());
        const QMap<QString, QString> keys = settingsFileLines(h);
        QCOMPARE(
            (QStringList{keys["MainLeft"], keys["MainTop"], keys["MainWidth"], keys["MainHeight"]}),
            stored);
        // A second start on the same harness reads the file that the close before it has just
        // written.
        QVERIFY(h.start());
        QCOMPARE(h.w().frameGeometry(), left);
    }
}

void TestStartup::controlPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place"); // in the client area, pixels

    QTest::newRow("Label1") << "Label1" << QRect(40, 32, 97, 121);
    QTest::newRow("Text1") << "Text1" << QRect(136, 40, 273, 105);
    QTest::newRow("Label2") << "Label2" << QRect(40, 168, 97, 121);
    QTest::newRow("Text2") << "Text2" << QRect(136, 160, 273, 105);
    QTest::newRow("Command1") << "Command1" << QRect(168, 280, 209, 41);
    QTest::newRow("Info0") << "Info0" << QRect(8, 336, 49, 25);
    QTest::newRow("Info1") << "Info1" << QRect(72, 336, 49, 25);
    QTest::newRow("Info2") << "Info2" << QRect(184, 336, 49, 25);
    QTest::newRow("Info3") << "Info3" << QRect(272, 336, 137, 25);
}

void TestStartup::controlPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    // Controls are found by object name, so renaming one in the window breaks this table and the
    // one for the fonts.
    auto* control = w.findChild<QWidget*>(name);
    QVERIFY(control != nullptr);

    // Places count from the top-left of the client area, which starts under
    // the menu bar; the toolbar lies over the client area's top.
    QWidget* client = w.centralWidget();
    // geometry() counts from the parent, so the expected places are valid only if the client area
    // is the direct parent of the control.
    QCOMPARE(control->parentWidget(), client);
    QCOMPARE(client->mapTo(&w, QPoint(0, 0)), QPoint(0, w.menuBar()->height()));
    QCOMPARE(control->geometry(), place);
    QVERIFY(control->isVisible());
    // At the first-run size all of it shows, above the status bar.
    const QRect seen = QRect(control->mapTo(&w, QPoint(0, 0)), control->size());
    // Everything is mapped to the main window here, because the status bar and the client area do
    // not share a parent.
    QVERIFY(w.rect().contains(seen));
    QVERIFY(seen.bottom() < ui(w).statusBar()->geometry().top());
    // The toolbar covers the upper part of the client area, so a control placed too high would be
    // hidden behind it without leaving the window.
    QVERIFY(seen.top() > ui(w).toolbar()->mapTo(&w, ui(w).toolbar()->rect().bottomLeft()).y());
}

void TestStartup::controlFonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("italic");
    // An empty text skips the size check; the two text boxes wrap their contents and have no fixed
    // caption to fit.
    QTest::addColumn<QString>("text"); // must fit the control

    // Near fonts stand in: Liberation for Times New Roman and MS Sans Serif,
    // DejaVu Sans Condensed for News Gothic MT.
    QTest::newRow("Label1") << "Label1"
                            << "Liberation Serif" << 72.0 << true << "Q";
    QTest::newRow("Label2") << "Label2"
                            << "Liberation Serif" << 72.0 << false << "A";
    QTest::newRow("Text1") << "Text1"
                           << "Liberation Sans" << 12.0 << false << "";
    QTest::newRow("Text2") << "Text2"
                           << "Liberation Sans" << 12.0 << false << "";
    // Point sizes can be fractions because they stand for whole pixels: at 96 dots per inch 20.25
    // points are 27 pixels.
    QTest::newRow("Command1") << "Command1"
                              << "DejaVu Sans Condensed" << 20.25 << false << "Next Question";
}

void TestStartup::controlFonts() {
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, italic);
    QFETCH(QString, text);
    MainWindowHarness h;
    QVERIFY(h.start());
    auto* control = h.w().findChild<QWidget*>(name);
    QVERIFY(control != nullptr);

    // What the font machinery actually found, not what was asked for.
    const QFontInfo found(control->font());
    QCOMPARE(found.family(), family);
    QCOMPARE(found.pointSizeF(), points);
    // Bold has no column of its own because all five controls in the table share it.
    QVERIFY(found.bold());
    QCOMPARE(found.italic(), italic);
    QVERIFY(found.exactMatch());
    if (!text.isEmpty()) {
        // The tight rectangle covers the drawn strokes only. The full line height includes empty
        // space above and below, which at 72 points may be taller than the label although the
        // letter itself fits.
        const QRect inked = QFontMetrics(control->font()).tightBoundingRect(text);
        QVERIFY2(inked.width() <= control->width() && inked.height() <= control->height(),
                 qPrintable(QStringLiteral("%1 x %2 in %3 x %4")
                                .arg(inked.width())
                                .arg(inked.height())
                                .arg(control->width())
                                .arg(control->height())));
    }
}

void TestStartup::controlColoursAndFrames() {
    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    const QColor darkRed(64, 0, 0);
    for (QuizTextBox* box : {ui(w).questionEdit(), ui(w).answerEdit()}) {
        QCOMPARE(box->palette().color(QPalette::Base), darkRed);
        QCOMPARE(box->palette().color(QPalette::Text), QColor(Qt::white));
        // The text area of a QPlainTextEdit is its viewport, a child widget with its own cursor,
        // so the shape has to be read there.
        QCOMPARE(box->viewport()->cursor().shape(), Qt::IBeamCursor);
        QVERIFY(box->lineWrapMode() != QPlainTextEdit::NoWrap);
    }
    QCOMPARE(ui(w).nextButton()->backColor(), darkRed);
    for (QLabel* letter : {ui(w).questionLabel(), ui(w).answerLabel()})
        QCOMPARE(letter->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(ui(w).questionLabel()->text(), QStringLiteral("Q"));
    QCOMPARE(ui(w).answerLabel()->text(), QStringLiteral("A"));
    for (QLabel* info : ui(w).infoLabels()) {
        QCOMPARE(info->frameShape(), QFrame::Box);
        QCOMPARE(info->alignment(), Qt::AlignCenter);
    }

    // The client area is grey where the picture does not reach.
    const QImage shot = w.centralWidget()->grab().toImage();
    // Guards the pixel access below, which needs a picture that is not empty.
    QVERIFY(shot.width() > 0);
    // Two pixels in from the lower right corner, the spot farthest from the picture, which starts
    // at the top left.
    const QColor corner = shot.pixelColor(shot.width() - 2, shot.height() - 2);
    // The picture is 600 pixels wide. In a client area no wider than that it may reach the corner,
    // so grey is demanded only beyond that width.
    QVERIFY2(corner == QColor(128, 128, 128) || w.centralWidget()->width() <= 600,
             qPrintable(corner.name()));
    // The toolbar runs the whole width, 420 twips high; the status bar 270.
    QCOMPARE(ui(w).toolbar()->geometry(), QRect(0, 0, w.centralWidget()->width(), 28));
    // 270 / 15 is 18, as 420 / 15 is 28 for the toolbar above.
    QCOMPARE(ui(w).statusBar()->height(), 18);
    // QRect::bottom() is the last row inside the rectangle, so a bar that touches the lower edge
    // ends at the height minus 1.
    QCOMPARE(ui(w).statusBar()->geometry().bottom(), w.height() - 1);
}

void TestStartup::pictures() {
    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    SplashScreen splash;
    // A picture that was not found leaves an icon without a pixmap and raises no error, so it has
    // to be looked for explicitly.
    const auto missingIcon = [](const QIcon& icon) { return icon.pixmap(16, 16).isNull(); };
    // Faults are collected and reported together at the end, so a single run names all pictures
    // that are missing.
    QStringList missing;
    // The background: slate tiles over 600 x 600 from the top-left corner,
    // plain grey beyond.
    w.resize(700, 700);
    const QImage client = w.centralWidget()->grab().toImage();
    // Column 10 is left of every control and row 300 is above the row of small labels, so this
    // pixel shows the background itself. The test asks for a dark, bluish tone rather than an
    // exact value, since the tiles have a texture.
    const QColor slate = client.pixelColor(10, 300);
    if (!(slate.blue() > slate.red() + 10 && slate.red() < 100))
        missing.append(QStringLiteral("background tiles (%1)").arg(slate.name()));
    // Column 650 lies beyond the 600 pixels of the picture but inside the enlarged window.
    if (client.pixelColor(650, 400) != QColor(128, 128, 128))
        missing.append(QStringLiteral("grey beyond the background"));
    // An unloaded picture has another size, so comparing the size shows both that it is there and
    // that it is the right one.
    if (ui(w).nextButton()->picture().size() != QSize(300, 100))
        missing.append(QStringLiteral("Command1 picture 300 x 100"));
    if (windowChild<QLabel>(splash, objectName::splashLogoLabel)->pixmap().size() !=
        QSize(237, 139))
        missing.append(QStringLiteral("splash logo 237 x 139"));
    if (missingIcon(w.windowIcon()))
        missing.append(QStringLiteral("window icon"));
    // Hidden buttons are included: each button that is not a separator must have an icon, whether
    // or not it shows.
    for (int i = 1; i <= 23; ++i) {
        if (!ui(w).toolButton(i)->isSeparator() && missingIcon(ui(w).toolButton(i)->icon()))
            missing.append(QStringLiteral("toolbar icon ") +
                           ui(w).toolButton(i)->data().toString());
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

// The background is one picture: painted around the face's boxes, labels
// and button, a band of rows at a time, it is the picture painted whole, at
// the first size and where the window is larger than the picture. (A row of a
// gradient that starts at a control's edge may round a shade apart.)
void TestStartup::backgroundAroundTheControls() {
    MainWindowHarness h;
    QVERIFY(h.start());
    QWidget* face = h.w().centralWidget();
    // Both sizes are worked out before the first pass, so the first is the size at the start and
    // not one left by the loop.
    for (const QSize size : {h.w().size(), QSize(700, 700)}) {
        h.w().resize(size);
        // Both pictures are brought to the same format, so that their pixels can be compared one
        // by one.
        const QImage shown = face->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage whole(face->size(), QImage::Format_RGB32);
        {
            // The inner block ends the painter before the picture is read; a QPainter still active
            // on an image must not outlive its use.
            QPainter p(&whole);
            // The reference is painted in a single call for the whole area, with no controls to
            // spare, by the same function the window's background is compared against.
            paintBackground(p, QRegion(whole.rect()));
        }
        QRegion around(face->rect());
        // Only direct children have a geometry in the coordinates of this area; deeper ones lie
        // inside a rectangle that is taken out anyway. Hidden children leave the background
        // visible and stay in.
        for (const QWidget* child : face->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible())
                around -= child->geometry();
        }
        // Taking out the controls cuts the area into many rectangles. A small number would mean
        // that the controls were not found and that the comparison proves little.
        QVERIFY(around.rectCount() > 10);
        int worst = 0;
        for (const QRect& r : around) {
            // right() and bottom() are inside the rectangle, hence the comparisons with "or
            // equal".
            for (int y = r.top(); y <= r.bottom(); ++y) {
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QRgb a = shown.pixel(x, y);
                    const QRgb b = whole.pixel(x, y);
                    // Keeps the largest difference in any colour channel over the whole area, so
                    // the message can say how far apart the pictures are.
                    worst =
                        std::max({worst, std::abs(qRed(a) - qRed(b)),
                                  std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
                }
            }
        }
        // One step per channel is allowed for the rounding of the gradient; a seam or a shifted
        // tile would differ by more.
        QVERIFY2(worst <= 1, qPrintable(QStringLiteral("a pixel %1 apart").arg(worst)));
    }
}

void TestStartup::windowIconAtEachSize_data() {
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("drawn"); // the picture of the theme it comes from
    for (const int size : {16, 22, 32, 48, 64})
        QTest::addRow("%d", size) << size << size;
    // There is no picture of 40 pixels, so the next larger one, 48, is expected and scaled down.
    QTest::newRow("between two sizes") << 40 << 48;
}

// The window's icon is the theme's picture of the size asked for, or the next
// larger one scaled down.
void TestStartup::windowIconAtEachSize() {
    QFETCH(int, asked);
    QFETCH(int, drawn);
    MainWindowHarness h;
    QVERIFY(h.start());
    const QIcon icon = h.w().windowIcon();
    // The list also fixes the order, from small to large, and would show a size that is missing
    // from the theme.
    QCOMPARE(icon.availableSizes(), QList<QSize>({QSize(16, 16), QSize(22, 22), QSize(32, 32),
                                                  QSize(48, 48), QSize(64, 64)}));
    const QImage got =
        icon.pixmap(QSize(asked, asked)).toImage().convertToFormat(QImage::Format_ARGB32);
    QPixmap want(QStringLiteral(":/appicon/vocarium-%1.png").arg(drawn));
    // A wrong resource name gives a null pixmap, which would otherwise lead to a confusing
    // difference further down.
    QVERIFY(!want.isNull());
    // Scaled in the same way as the icon is expected to do it; another transformation mode would
    // give other pixels and fail the exact comparison.
    if (drawn != asked)
        want = want.scaled(asked, asked, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QCOMPARE(got.size(), QSize(asked, asked));
    // Equal formats on both sides leave only the pixels to be compared, transparency included.
    QCOMPARE(got, want.toImage().convertToFormat(QImage::Format_ARGB32));
}

void TestStartup::menus_data() {
    QTest::addColumn<QString>("menu"); // empty for the menu bar itself
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption"); // "-" for a separator
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("ticked"); // -1: no check mark

    // The defaults describe the usual item: no shortcut, enabled and without a check mark. A row
    // therefore spells out only what differs.
    const auto row = [](const char* menu, int position, const char* name, const char* caption,
                        QKeySequence shortcut = {}, bool enabled = true, int ticked = -1) {
        // The object name serves as the row's name too, so it has to be unique over all menus.
        QTest::newRow(name) << QString::fromLatin1(menu) << position << QString::fromLatin1(name)
                            << QString::fromLatin1(caption) << shortcut << enabled << ticked;
    };
    const bool off = false; // the Edit menu at start, and commands not yet in the program
    const QKeySequence none;
    row("", 0, "mnuFile", "&File");
    row("", 1, "mnuEdit", "&Edit", none, off);
    row("", 2, "mnuView", "&View");
    row("", 3, "mnuHelp", "&Help");

    row("mnuFile", 0, "mnuFileNew", "&New");
    row("mnuFile", 1, "mnuFileOpen", "&Open", QKeySequence(Qt::CTRL | Qt::Key_O));
    row("mnuFile", 2, "mnuFileClose", "&Close");
    row("mnuFile", 3, "mnuFileBar1", "-");
    row("mnuFile", 4, "mnuFileSave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S));
    row("mnuFile", 5, "mnuFileSaveAs", "Save &As...");
    row("mnuFile", 6, "mnuFileBarWordList", "-");
    row("mnuFile", 7, "mnuFileImport", "I&mport Word List...");
    row("mnuFile", 8, "mnuFileExport", "Expor&t Word List...");
    row("mnuFile", 9, "mnuFileBar2", "-");
    row("mnuFile", 10, "mnuFileProperties", "Propert&ies");
    row("mnuFile", 11, "mnuFileBar3", "-");
    // Positions 12 to 15 are missing from the table on purpose: the four recent-file entries stand
    // there, hidden at a first run, and storedRecentFiles() checks them.
    row("mnuFile", 16, "mnuFileBar6", "-");
    row("mnuFile", 17, "mnuFileExit", "E&xit");

    row("mnuEdit", 0, "mnuEditCut", "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X), off);
    row("mnuEdit", 1, "mnuEditCopy", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), off);
    row("mnuEdit", 2, "mnuEditPaste", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V), off);
    // Separators of the Edit menu are disabled along with its commands, so the bar is expected to
    // be off like its neighbours.
    row("mnuEdit", 3, "mnuEditBar2", "-", none, off);
    row("mnuEdit", 4, "mnuEditFirst", "&First", QKeySequence(Qt::CTRL | Qt::Key_F), off);
    row("mnuEdit", 5, "mnuEditPrevious", "P&revious", QKeySequence(Qt::CTRL | Qt::Key_P), off);
    row("mnuEdit", 6, "mnuEditNext", "&Next", QKeySequence(Qt::CTRL | Qt::Key_N), off);
    row("mnuEdit", 7, "mnuEditLast", "&Last", QKeySequence(Qt::CTRL | Qt::Key_L), off);
    row("mnuEdit", 8, "mnuEditBar3", "-", none, off);
    row("mnuEdit", 9, "mnuEditAdd", "&Add New Question", QKeySequence(Qt::CTRL | Qt::Key_A), off);
    row("mnuEdit", 10, "mnuEditDelete", "&Delete Question", QKeySequence(Qt::CTRL | Qt::Key_D),
        off);

    // The toolbar and the status bar are both up at the start, so both are ticked. Of the three
    // modes below only the quiz has a tick.
    row("mnuView", 0, "mnuViewToolbar", "&Toolbar", none, true, 1);
    row("mnuView", 1, "mnuViewStatusBar", "Status &Bar", none, true, 1);
    row("mnuView", 2, "mnuViewBar3", "-");
    row("mnuView", 3, "mnuViewEdit", "&Edit Mode", none, true, 0);
    row("mnuView", 4, "mnuViewQuiz", "&Quiz Mode", none, true, 1);
    row("mnuView", 5, "mnuViewReverseQuiz", "&Reverse Quiz Mode", none, true, 0);
    row("mnuView", 6, "mnuViewReview", "Review &Due Pairs", none, true, 0);
    // No question is asked at start.
    row("mnuView", 7, "mnuViewHint", "Show a &Hint", QKeySequence(Qt::CTRL | Qt::Key_H), off);
    row("mnuView", 8, "mnuViewStatistics", "&Statistics...");
    row("mnuView", 9, "mnuViewBar2", "-");
    // Ticked: the notes window opens on a first run.
    row("mnuView", 10, "mnuViewNotes", "&Notes", QKeySequence(Qt::Key_F2), true, 1);
    row("mnuView", 11, "mnuViewRefresh", "&Refresh");
    row("mnuView", 12, "mnuViewOptions", "&Options...");

    row("mnuHelp", 0, "mnuHelpContents", "&Contents");
    // This item stands in the Help menu although its name follows the pattern of the View menu;
    // the test looks for the name as it is.
    row("mnuHelp", 1, "mnuViewBrowser", "O&nline Help");
    row("mnuHelp", 2, "mnuHelpBar1", "-");
    row("mnuHelp", 3, "mnuHelpAbout", "&About Vocarium...");
}

void TestStartup::menus() {
    QFETCH(QString, menu);
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QFETCH(bool, enabled);
    QFETCH(int, ticked);
    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();

    // An empty menu name stands for the menu bar, whose actions are the menus themselves.
    const QList<QAction*> items =
        menu.isEmpty() ? w.menuBar()->actions() : w.findChild<QMenu*>(menu)->actions();
    // Has to come before the access below, because indexing a list past its end is not checked in
    // a release build.
    QVERIFY(position < items.size());
    QAction* item = items[position];
    // Checks the place as well: the item was taken by position, so one item moved makes the names
    // of its neighbours fail too.
    QCOMPARE(item->objectName(), name);
    if (caption == QStringLiteral("-")) {
        QVERIFY(item->isSeparator());
    } else {
        QVERIFY(!item->isSeparator());
        QCOMPARE(item->text(), caption);
    }
    QCOMPARE(item->shortcut(), shortcut);
    QCOMPARE(item->isEnabled(), enabled);
    // A value of -1 means that the item must have no check mark at all, which is different from
    // one that is not ticked.
    QCOMPARE(item->isCheckable(), ticked >= 0);
    if (ticked >= 0)
        QCOMPARE(item->isChecked(), ticked == 1);
    // Recent-file entries are hidden at the start and have no row, so visibility can be asked of
    // each row. The sizes below do count them: the File menu has 14 rows here and 4 entries, 18 in
    // all.
    QVERIFY(item->isVisible());
    // Whole menus: nothing more than the table lists.
    if (menu.isEmpty())
        QCOMPARE(items.size(), 4);
    else
        QCOMPARE(
            items.size(),
            (QMap<QString, int>{{"mnuFile", 18}, {"mnuEdit", 11}, {"mnuView", 13}, {"mnuHelp", 4}})
                .value(menu));
}

void TestStartup::accessKeysOpenMenusAndRunItems() {
    MainWindowHarness h;
    QVERIFY(h.start());
    MainWindow& w = h.w();

    // Alt+V opens the View menu; E there picks "&Edit Mode".
    QTest::keyClick(&w, Qt::Key_V, Qt::AltModifier);
    // The menu opens while events are handled, so its state is waited for instead of being read at
    // once.
    QTRY_VERIFY(ui(w).menu(objectName::viewMenu)->isVisible());
    // The key goes to the open menu and not to the window, where an E without Alt would not pick a
    // menu item.
    QTest::keyClick(ui(w).menu(objectName::viewMenu), Qt::Key_E);
    QTRY_VERIFY(!ui(w).menu(objectName::viewMenu)->isVisible());
    // The check mark and the title together show that the command really ran and that the menu did
    // not merely close.
    QVERIFY(ui(w).action(objectName::editModeAction)->isChecked());
    QCOMPARE(w.windowTitle(), QStringLiteral("Edit Mode..."));

    // Now enabled, Alt+E opens the Edit menu.
    QTest::keyClick(&w, Qt::Key_E, Qt::AltModifier);
    // Works only after the step above: the Edit menu is disabled in quiz mode and its access key
    // would open nothing.
    QTRY_VERIFY(ui(w).menu(objectName::editMenu)->isVisible());
    // Closes the menu without choosing anything, so no popup is left open when the harness is
    // taken down.
    QTest::keyClick(ui(w).menu(objectName::editMenu), Qt::Key_Escape);
    QTRY_VERIFY(!ui(w).menu(objectName::editMenu)->isVisible());
}

void TestStartup::splashWindow() {
    nameApplication();
    SplashScreen splash;
    // load() has to come before show(): the labels are read and measured below as they stand on
    // the visible window.
    splash.load();
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));

    QCOMPARE(windowChild<QLabel>(splash, objectName::splashProductLabel)->text(),
             QStringLiteral("Vocarium"));
    QCOMPARE(windowChild<QLabel>(splash, objectName::splashVersionLabel)->text(),
             QStringLiteral("Version 2.0.0"));
    QCOMPARE(windowChild<QLabel>(splash, objectName::splashPlatformLabel)->text(),
             QStringLiteral("Windows 95"));
    QCOMPARE(splash.windowTitle(), QString());
    QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    // A splash screen window stays out of the taskbar.
    QCOMPARE(splash.windowType(), Qt::SplashScreen);

    // 7620 x 2865 twips, centred on the screen.
    QCOMPARE(splash.size(), QSize(508, 191));
    const QRect screen = splash.screen()->geometry();
    // One pixel of play is needed because 800 - 191 is odd and cannot be split evenly above and
    // below the window.
    QVERIFY(qAbs(splash.frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(splash.frameGeometry().center().y() - screen.center().y()) <= 1);
    QCOMPARE(windowChild<QFrame>(splash, objectName::splashFrame)->geometry(),
             QRect(0, 0, 508, 185));
    QCOMPARE(windowChild<QLabel>(splash, objectName::splashLogoLabel)->geometry(),
             QRect(16, 24, 241, 143));

    // One row for each label: where it stands in the frame, its size in points and whether it is
    // bold.
    struct Expected {
        QLabel* label;
        QPoint at;
        double points;
        bool bold;
    };
    const QList<Expected> labels = {
        {windowChild<QLabel>(splash, objectName::splashProductLabel), {296, 8}, 32.25, true},
        {windowChild<QLabel>(splash, objectName::splashPlatformLabel), {296, 72}, 15.75, true},
        {windowChild<QLabel>(splash, objectName::splashVersionLabel), {296, 96}, 12, true},
        {windowChild<QLabel>(splash, objectName::splashLicenseLabel), {296, 136}, 8.25, false},
        {windowChild<QLabel>(splash, objectName::splashCopyrightLabel), {296, 152}, 8.25, false},
    };
    for (const Expected& e : labels) {
        const char* name = qPrintable(e.label->objectName());
        QVERIFY2(!e.label->text().isEmpty(), name);
        QVERIFY2(e.label->isVisible(), name);
        QCOMPARE(e.label->pos(), e.at);
        // As in controlFonts(), this asks for the font in use, so a substitute of another family
        // or size fails.
        const QFontInfo found(e.label->font());
        QCOMPARE(found.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(found.pointSizeF(), e.points);
        QCOMPARE(found.bold(), e.bold);
        // The whole text shows, inside the label and inside the frame.
        const int textWidth = QFontMetrics(e.label->font()).horizontalAdvance(e.label->text());
        QVERIFY2(textWidth <= e.label->width(), name);
        QVERIFY2(windowChild<QFrame>(splash, objectName::splashFrame)
                     ->rect()
                     .contains(e.label->geometry()),
                 name);
    }
    // The two small labels are 2895 x 255 twips.
    QCOMPARE(windowChild<QLabel>(splash, objectName::splashLicenseLabel)->size(), QSize(193, 17));
    // 2895 / 15 is 193 and 255 / 15 is 17.
    QCOMPARE(windowChild<QLabel>(splash, objectName::splashCopyrightLabel)->size(), QSize(193, 17));
}

void TestStartup::mainShowsSplashOnlyWhileLoading() {
    MainWindowHarness h;
    // The same object serves as event filter and as random source, which lets it relate the moment
    // of the load to what was on screen.
    StartWatch watch;
    // Must be in place before startMainWindow() is called, because the splash comes and goes
    // within that call.
    qApp->installEventFilter(&watch);
    // Set before h.view() is called below, so that the window is built with the watching source.
    h.randomInstead = &watch;
    std::unique_ptr<MainWindow> w = startMainWindow(h.document, h.settings, h.history, h.view());
    // Taken off before the checks, so that events handled while waiting further down cannot change
    // what was recorded.
    qApp->removeEventFilter(&watch);

    QVERIFY(w != nullptr);
    QCOMPARE(watch.seeded, 1);
    // Creating the splash before the load is not enough. It must have been painted by then, or the
    // user would look at an empty window while the load runs.
    QVERIFY(watch.splashPaintedBeforeLoad);
    QCOMPARE(watch.versionAtFirstPaint, QStringLiteral("Version 2.0.0"));
    QVERIFY(watch.mainShown);
    // The splash has to be gone before the main window appears, not merely by the time the call
    // returns.
    QVERIFY(!watch.splashUpWhenMainShown);
    QVERIFY(w->isVisible());
    QCOMPARE(ui(*w).panelText(1), QStringLiteral("NEW"));
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    // Nothing of the splash is left once startMainWindow() returns.
    for (QWidget* top : QApplication::topLevelWidgets())
        QVERIFY2(top->objectName() != QStringLiteral("frmSplash"), "splash still loaded");
}

void TestStartup::realBoxAnswers_data() {
    QTest::addColumn<MsgButtons>("buttons");
    QTest::addColumn<QString>("how");
    QTest::addColumn<MsgResult>("result");
    // A dismissed Yes/No box answers Cancel and not No. The difference matters to a caller for
    // whom No means going on without saving.
    QTest::newRow("Yes/No, Esc") << MsgButtons::YesNo << "Esc" << MsgResult::Cancel;
    QTest::newRow("Yes/No, close button")
        << MsgButtons::YesNo << "close button" << MsgResult::Cancel;
    QTest::newRow("Yes/No, No") << MsgButtons::YesNo << "No" << MsgResult::No;
    QTest::newRow("Yes/No, Yes") << MsgButtons::YesNo << "Yes" << MsgResult::Yes;
    QTest::newRow("OK/Cancel, Esc") << MsgButtons::OKCancel << "Esc" << MsgResult::Cancel;
    QTest::newRow("OK/Cancel, OK") << MsgButtons::OKCancel << "OK" << MsgResult::OK;
    // With OK alone there is nothing to choose, so dismissing the box counts as OK.
    QTest::newRow("OK, Esc") << MsgButtons::OK << "Esc" << MsgResult::OK;
    QTest::newRow("OK, close button") << MsgButtons::OK << "close button" << MsgResult::OK;
}

void TestStartup::realBoxAnswers() {
    QFETCH(MsgButtons, buttons);
    QFETCH(QString, how);
    QFETCH(MsgResult, result);
    WidgetMessageBoxes boxes;
    // Has to come first, because show() returns only after the box has been answered.
    answerNextBox(how);
    QCOMPARE(boxes.show(QStringLiteral("Do you want to save your data changes?"), buttons,
                        MsgIcon::None, QStringLiteral("Save Changes")),
             result);
}

// The box of a wrong reply: the text exactly as given, plain even with a "<"
// in it, the comparison beneath, OK alone, and never taller or wider than the
// screen, however long the answer.
void TestStartup::realComparisonBox_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("how");
    QTest::newRow("short, OK") << QString::fromUtf8("¿Cómo estás?") << "OK";
    // The tags and the ampersand must appear as typed; if the text were taken as rich text they
    // would vanish from the label.
    QTest::newRow("markup, Esc") << "<b>casa</b> & <i>hogar</i>"
                                 << "Esc";
    // 160000 characters in a single line put the width and the wrapping to the test, while the
    // next row does the same for the height with 2000 short lines.
    QTest::newRow("a long answer, close button")
        << QString("palabra ").repeated(20000) << "close button";
    QTest::newRow("many lines") << QString("línea\r\n").repeated(2000) << "OK";
}

void TestStartup::realComparisonBox() {
    QFETCH(QString, answer);
    QFETCH(QString, how);
    // The first half of the answer makes a reply that is wrong but related: "¿Cómo estás?" has 12
    // characters, so the reply is "¿Cómo ".
    const QString reply = answer.left(answer.size() / 2);
    const Comparison compared = compareReply(reply, answer);
    MessageRequest request;
    request.text = QStringLiteral("The Correct Answer is:\r\n") + answer;
    request.icon = MsgIcon::Information;
    request.title = QStringLiteral("Incorrect");
    // The comparison travels in two forms: the HTML for the view, and the plain text, which is
    // looked for below as the view's accessible description.
    request.comparisonHtml = compared.html();
    request.comparisonText = compared.plainText();

    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    WidgetMessageBoxes boxes(&owner);
    // Becomes true at the very end of the look. It stays false if the box never came or if a check
    // inside the lambda failed.
    bool looked = false;
    // The checks run in a lambda because a failed one returns from the function it stands in. That
    // ends the look and nothing more, and the caller can still close the box.
    const auto look = [&](ComparisonBox* box) {
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QCOMPARE(box->windowTitle(), QStringLiteral("Incorrect"));
        auto* text = box->findChild<QLabel*>(QStringLiteral("comparisonText"));
        QVERIFY(text != nullptr);
        QCOMPARE(text->text(), request.text);
        // The format is checked next to the text because text() gives back the same string even if
        // the label would draw it as markup.
        QCOMPARE(text->textFormat(), Qt::PlainText);
        auto* view = box->findChild<QTextBrowser*>(QStringLiteral("comparisonView"));
        QVERIFY(view != nullptr);
        QVERIFY(view->isReadOnly());
        QCOMPARE(view->accessibleDescription(), request.comparisonText);
        QCOMPARE(view->toPlainText().isEmpty(), false);
        const auto* buttons = box->findChild<QDialogButtonBox*>();
        QCOMPARE(buttons->buttons().size(), 1);
        QCOMPARE(buttons->standardButton(buttons->buttons().first()), QDialogButtonBox::Ok);
        // The available area leaves out panels and taskbars, and the frame is counted in, so the
        // OK button stays within reach even with the long answers.
        const QRect screen = box->screen()->availableGeometry();
        QVERIFY2(box->frameGeometry().height() <= screen.height() &&
                     box->frameGeometry().width() <= screen.width(),
                 qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                .arg(box->frameGeometry().width())
                                .arg(box->frameGeometry().height())
                                .arg(screen.width())
                                .arg(screen.height())));
        looked = true;
    };
    // A delay of 0 means the first chance at which events are handled. That is inside the box's
    // own event loop, as show() blocks below.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<ComparisonBox*>(QApplication::activeModalWidget());
        // If another modal window came up it is closed, so that show() can return and the test
        // fails at the check of "looked" instead of hanging.
        if (box == nullptr) {
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        // A failed look still closes the box, so the test ends.
        look(box);
        if (how == QLatin1String("Esc"))
            QTest::keyClick(box, Qt::Key_Escape);
        else if (how == QLatin1String("close button"))
            box->close();
        else
            box->findChild<QDialogButtonBox*>()->buttons().first()->click();
    });
    // Each way of leaving this box gives OK, as it offers no other answer.
    QCOMPARE(boxes.show(request), MsgResult::OK);
    QVERIFY(looked);
}

void TestStartup::realSaveQuestionDismissedKeepsTheProgram_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("ends");
    QTest::newRow("Esc") << "Esc" << false;
    QTest::newRow("close button") << "close button" << false;
    // "No" is a real answer and ends the program without saving; the two rows above only dismiss
    // the question and must keep the window open.
    QTest::newRow("No") << "No" << true;
}

void TestStartup::realSaveQuestionDismissedKeepsTheProgram() {
    QFETCH(QString, how);
    QFETCH(bool, ends);
    MainWindowHarness h;
    WidgetMessageBoxes real;
    // Set before h.view() is called, so that the window is built with the real message boxes. This
    // is why the window is put together here by hand.
    h.boxesInstead = &real;
    h.window = std::make_unique<MainWindow>(h.document, h.settings, h.history, h.view());
    h.window->load();
    h.window->show();
    QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
    // The boxes had to exist before the window did, so the window can be made their parent only
    // now.
    real.setParent(h.window.get());
    MainWindow& w = h.w();
    ui(w).action(objectName::editModeAction)->trigger();
    h.typeInto(ui(w).questionEdit(), QStringLiteral("uno"));
    // Moving to the first pair takes the typed text over into the bank, which marks it as changed.
    // Without that mark the close would have nothing to ask.
    ui(w).action(objectName::firstAction)->trigger();
    QVERIFY(h.doc().isModified());

    // Set up before close(), which blocks on the question until the timer has answered it.
    answerNextBox(how);
    // close() returns false when the window refuses the event, so its result tells directly
    // whether the program would end.
    QCOMPARE(w.close(), ends);
    QCOMPARE(w.isVisible(), !ends);
    // Dismissed, nothing is discarded: the change is there and still unsaved.
    QVERIFY(ends || h.doc().isModified());
    // Holds for all three rows: "No" skips the saving but does not take the text out of the bank
    // in memory.
    QCOMPARE(h.doc().pair(0).question, QStringLiteral("uno"));
}

// Supplies main() with a QApplication and runs the slots. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
