// The options dialog as the user meets it: opened from the View menu, its
// look, its two groups of choices, OK, Cancel and the close box, the keys that
// must press nothing, and the options taking hold at once but reaching the
// settings only when the program ends.

#include "support/MainWindowHarness.h"
#include "support/ModalDriver.h"

#include "core/Twips.h"
#include "support/AuxiliaryUi.h"
#include "ui/auxiliary/OptionsDialog.h"

#include <QButtonGroup>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace vocarium;
using namespace vocarium::testing;

namespace {

// Clicks an option button on its round mark, where a user aims.
void choose(QRadioButton* button) {
    // The click position matters because a radio button answers over its mark and caption, not its
    // whole rectangle. The centre of a wide button such as Option7 can lie past the end of its
    // caption, where a click would choose nothing. The button must exist, since its height is read
    // before the click.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// Opens the dialog from the View menu and runs body on it while it is shown.
ModalOutcome withOptions(MainWindowHarness& h, const std::function<void(OptionsDialog&)>& body) {
    // Opening the dialog through the menu action keeps the real path under test, rather than
    // constructing an OptionsDialog here. The body runs inside the dialog's modal loop, so this
    // function returns after the dialog is done with, and the ModalOutcome tells whether it came
    // up and whether it was left open.
    return driveModal<OptionsDialog>(
        [&] { h.trigger(ui(h.w()).action(objectName::optionsAction)); }, body);
}

// A snapshot of the language and colour ramp frames, taken by shown(). The checking frame has
// three choices and is examined separately in checking().
struct Shown {
    bool spanish;
    bool ramp;
    // Each frame shows exactly one of its two choices.
    bool oneEach;
};

// Comparing the two buttons of a frame with != is true when exactly one is checked; both checked
// or neither checked gives false. With Option1 checked, Option2 clear, and Option3 and Option4
// both clear, the result is {true, false, false}.
Shown shown(OptionsDialog& d) {
    return {ui(d).spanishOnButton()->isChecked(), ui(d).colorRampOnButton()->isChecked(),
            ui(d).spanishOnButton()->isChecked() != ui(d).spanishOffButton()->isChecked() &&
                ui(d).colorRampOnButton()->isChecked() != ui(d).colorRampOffButton()->isChecked()};
}

// Looks at the button from inside the colour ramp, where the program lets
// events run between the steps.
class RampCaptions final : public Pacing {
public:
    // Adds one caption for each turn of the event loop during a ramp, so the length of the list
    // counts the steps as well as recording their text. Turns taken outside a ramp are skipped,
    // and so are those that come before the test has set the window.
    void letEventsRun() override {
        if (window != nullptr && window->rampPlaying())
            captions.append(ui(*window).nextButton()->text());
    }
    // Returning at once lets the ramp run through its steps without waiting for real time.
    void pause(std::chrono::milliseconds) override {}
    // Not owned. It stays null until the test has a started window to point it at.
    MainWindow* window = nullptr;
    QStringList captions;
};

} // namespace

// Qt Test runs the private slots in the order declared and pairs choices() and checking() with the
// _data slots of the same name. Each test builds its own MainWindowHarness, so options set in one
// do not carry over to the next.
class TestOptions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void look();
    void choices_data();
    void choices();
    void checking_data();
    void checking();
    void sharedFolder();
    void sharingStatusShown();
    void firstExportFollowed();
    void escapeAndEnterPressNothing();
    void optionsHoldAtOnceAndAreStoredAtTheEnd();
    void mainWindowUnloadClosesTheDialog();
};

// Everything is examined in a single opening of the dialog, on a first run with no settings
// preset. The order counts: the dialog is resized early on, and the geometry checks that follow
// see it at its new size.
void TestOptions::look() {
    MainWindowHarness h;
    QVERIFY(h.start());
    QVERIFY(ui(h.w()).action(objectName::optionsAction)->isEnabled());

    const ModalOutcome outcome = withOptions(h, [&](OptionsDialog& d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Options"));
        QVERIFY(d.isModal());
        QCOMPARE(d.windowModality(), Qt::ApplicationModal);
        QCOMPARE(d.parentWidget(), &h.w());
        QCOMPARE(QApplication::activeWindow(), &d);
        // With 15 twips to the pixel this is 434 by 390.
        QCOMPARE(d.size(), QSize(toPixels(6510), toPixels(5850)));
        // Sizable, with its control box.
        QVERIFY(d.minimumSize() != d.maximumSize());
        QVERIFY(!d.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
        QVERIFY(d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        // Wider but lower than the opening size, so neither direction is held. The dialog keeps
        // this size for the rest of the body, which makes the table below also prove that the
        // controls stay where they were when the window changes size.
        d.resize(toPixels(8000), toPixels(4000));
        QCOMPARE(d.size(), QSize(toPixels(8000), toPixels(4000)));

        // One row of the table below. The place is relative to the container, as
        // QWidget::geometry() is relative to the parent.
        struct Control {
            QWidget* widget;
            QWidget* container;
            QString name;
            QString caption;
            QRect place;
        };
        // Positions inside a frame count from that frame. Option1 at (240, 360) in the Language
        // frame at (120, 0) therefore lies at (360, 360) in the dialog. An ampersand in a caption
        // marks the shortcut letter and is part of what text() returns, so it is written out here.
        const QList<Control> controls = {
            {ui(d).languageBox(), &d, "Language", "Language", twipsRect(120, 0, 6255, 1335)},
            {ui(d).spanishOnButton(), ui(d).languageBox(), "Option1",
             "Spanish   (Automatically changes  a, e, i, o, u, n  to their spanish equivalents)",
             twipsRect(240, 360, 5895, 375)},
            {ui(d).spanishOffButton(), ui(d).languageBox(), "Option2",
             "English   (Does not change anything)", twipsRect(240, 720, 5895, 495)},
            {ui(d).colorRampBox(), &d, "Effects", "ColorRamp on Correct answer",
             twipsRect(2040, 1440, 2415, 975)},
            {ui(d).colorRampOnButton(), ui(d).colorRampBox(), "Option3", "On",
             twipsRect(600, 360, 615, 375)},
            {ui(d).colorRampOffButton(), ui(d).colorRampBox(), "Option4", "Off",
             twipsRect(1440, 240, 735, 615)},
            {ui(d).checkingBox(), &d, "Checking", "Checking", twipsRect(120, 2520, 6255, 1335)},
            {ui(d).checkExactButton(), ui(d).checkingBox(), "Option5", "Exact, as typed",
             twipsRect(240, 300, 5895, 300)},
            {ui(d).checkForgiveMarksButton(), ui(d).checkingBox(), "Option6",
             "Forgive capitals, spaces and punctuation", twipsRect(240, 630, 5895, 300)},
            {ui(d).checkForgiveAccentsButton(), ui(d).checkingBox(), "Option7",
             "Forgive accents too", twipsRect(240, 960, 5895, 300)},
            {ui(d).sharingBox(), &d, "Sharing", "Share the learning history through a folder",
             twipsRect(120, 3960, 6255, 1275)},
            {ui(d).chooseFolderButton(), ui(d).sharingBox(), "ChooseFolder", "&Choose...",
             twipsRect(240, 645, 1575, 285)},
            {ui(d).stopSharingButton(), ui(d).sharingBox(), "StopSharing", "&Stop Sharing",
             twipsRect(1935, 645, 1575, 285)},
            {ui(d).okButton(), &d, "OK", "OK", twipsRect(480, 5295, 1575, 495)},
            {ui(d).cancelButton(), &d, "Command1", "Cancel", twipsRect(4440, 5295, 1575, 495)},
        };
        for (const Control& c : controls) {
            // The object names are more than labels: choices() and checking() find the buttons to
            // click by them, so renaming a control breaks those tests as well.
            QCOMPARE(c.widget->objectName(), c.name);
            QCOMPARE(c.widget->parentWidget(), c.container);
            QCOMPARE(c.widget->geometry(), c.place);
            // OK and Cancel start at 5295 twips, below the present height of 4000, yet this holds:
            // isVisible() tells whether a widget is shown, not whether it lies within its parent's
            // edges.
            QVERIFY(c.widget->isVisible());
            // A QGroupBox is no QAbstractButton and keeps its caption as a title, so the two kinds
            // are read differently. Any widget added to the table must be one or the other, or the
            // cast in the else branch gives null.
            if (auto* frame = qobject_cast<QGroupBox*>(c.widget))
                QCOMPARE(frame->title(), c.caption);
            else
                QCOMPARE(qobject_cast<QAbstractButton*>(c.widget)->text(), c.caption);
        }
        // Every caption fits its control on one line.
        for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
                 ui(d).spanishOnButton(), ui(d).spanishOffButton(), ui(d).colorRampOnButton(),
                 ui(d).colorRampOffButton(), ui(d).checkExactButton(),
                 ui(d).checkForgiveMarksButton(), ui(d).checkForgiveAccentsButton(),
                 ui(d).chooseFolderButton(), ui(d).stopSharingButton(), ui(d).okButton(),
                 ui(d).cancelButton()})
            QVERIFY2(b->sizeHint().width() <= b->width(), qPrintable(b->objectName()));

        // The tab order of the table, over the controls that take the focus.
        QList<QWidget*> order;
        // The focus chain is a ring through the widgets of the window, so the walk can begin
        // anywhere; beginning at the first expected control makes the two lists line up without
        // rotating them.
        QWidget* at = ui(d).languageBox();
        // The body runs once before the test because the walk starts on the very widget that ends
        // it. The limit of 50 stops the loop if the chain never leads back to the Language frame.
        do {
            order.append(at);
            at = at->nextInFocusChain();
        } while (at != ui(d).languageBox() && order.size() < 50);
        // The frames themselves are listed too, each just ahead of its own buttons, so a frame
        // that slips out of place in the chain is noticed even though its buttons are in order.
        const QList<QWidget*> expected = {ui(d).languageBox(),
                                          ui(d).spanishOnButton(),
                                          ui(d).spanishOffButton(),
                                          ui(d).colorRampBox(),
                                          ui(d).colorRampOnButton(),
                                          ui(d).colorRampOffButton(),
                                          ui(d).checkingBox(),
                                          ui(d).checkExactButton(),
                                          ui(d).checkForgiveMarksButton(),
                                          ui(d).checkForgiveAccentsButton(),
                                          ui(d).sharedFolderEdit(),
                                          ui(d).chooseFolderButton(),
                                          ui(d).stopSharingButton(),
                                          ui(d).okButton(),
                                          ui(d).cancelButton()};
        // The chain also passes through widgets that are not in the table, such as labels and the
        // dialog itself. Dropping them leaves the relative order of the expected ones, and a
        // control missing from the chain still shows as a shorter list.
        QList<QWidget*> ours;
        for (QWidget* w : order) {
            if (expected.contains(w))
                ours.append(w);
        }
        QCOMPARE(ours, expected);

        // A QButtonGroup lists its buttons in the order they were added, so these comparisons fix
        // the order as well as the membership.
        QCOMPARE(ui(d).languageGroup()->buttons(),
                 (QList<QAbstractButton*>{ui(d).spanishOnButton(), ui(d).spanishOffButton()}));
        QCOMPARE(ui(d).colorRampGroup()->buttons(),
                 (QList<QAbstractButton*>{ui(d).colorRampOnButton(), ui(d).colorRampOffButton()}));
        QCOMPARE(ui(d).checkingGroup()->buttons(),
                 (QList<QAbstractButton*>{ui(d).checkExactButton(), ui(d).checkForgiveMarksButton(),
                                          ui(d).checkForgiveAccentsButton()}));
        // Three separate exclusive groups: a choice in one frame clears its neighbours there and
        // leaves the other frames alone.
        QVERIFY(ui(d).languageGroup()->exclusive());
        QVERIFY(ui(d).colorRampGroup()->exclusive());
        QVERIFY(ui(d).checkingGroup()->exclusive());
        // The new frame lies below the others, and the buttons below it, all
        // inside the dialog.
        QVERIFY(ui(d).checkingBox()->geometry().top() > ui(d).colorRampBox()->geometry().bottom());
        QVERIFY(ui(d).sharingBox()->geometry().top() > ui(d).checkingBox()->geometry().bottom());
        QVERIFY(ui(d).okButton()->geometry().top() > ui(d).sharingBox()->geometry().bottom());
        // Not shared on a first run: nothing to stop.
        QVERIFY(ui(d).sharedFolderEdit()->text().isEmpty());
        // The folder cannot be typed in, so what the box shows changes through Choose... and Stop
        // Sharing.
        QVERIFY(ui(d).sharedFolderEdit()->isReadOnly());
        QVERIFY(!ui(d).stopSharingButton()->isEnabled());
        // The line fits between the buttons and the bottom of the frame: the buttons end at 645 +
        // 285 = 930, the label runs from 975 to 1215, and the frame is 1275 high.
        QCOMPARE(ui(d).sharingStatusLabel()->geometry(), twipsRect(240, 975, 5895, 240));
        // Not shared: what the frame is for.
        QCOMPARE(ui(d).sharingStatusLabel()->text(),
                 QStringLiteral("Choose a folder that is kept in sync between your computers."));
        // Measured against the opening size, not d.size(), because the resize above left the
        // dialog lower than its buttons. Cancel ends at 4440 + 1575 = 6015 across and 5295 + 495 =
        // 5790 down, inside 6510 by 5850.
        QVERIFY(QRect(QPoint(), QSize(toPixels(6510), toPixels(5850)))
                    .contains(ui(d).cancelButton()->geometry()));

        // While it is up the other windows take no input.
        QCOMPARE(QApplication::activeModalWidget(), &d);
        // The body has to close the dialog itself, or the outcome reports it as left open.
        ui(d).cancelButton()->click();
    });
    // A failing check inside the body returns from the lambda alone, and the test function would
    // carry on. Stopping here keeps the first failure from being followed by others that merely
    // result from it, such as a dialog left open because the closing click was never reached.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(outcome.came);
    QVERIFY(!outcome.leftOpen);
    // Unloaded once closed.
    QVERIFY(h.w().findChildren<OptionsDialog*>().isEmpty());
}

// The starting options, the option buttons clicked in order, and how the
// dialog is left.
void TestOptions::choices_data() {
    QTest::addColumn<bool>("spanish");
    QTest::addColumn<bool>("ramp");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("ending");

    // No click at all, each button alone, one click in each frame in both orders, and a run that
    // changes its mind in both frames. Two languages, two ramp settings, eight lists and three
    // endings make 2 * 2 * 8 * 3 = 96 rows.
    const QList<QStringList> clickLists = {
        {},
        {"Option1"},
        {"Option2"},
        {"Option3"},
        {"Option4"},
        {"Option2", "Option4"},
        {"Option4", "Option1"},
        {"Option2", "Option3", "Option1", "Option4"},
    };
    for (const bool spanish : {true, false}) {
        for (const bool ramp : {true, false}) {
            for (const QStringList& clicks : clickLists) {
                for (const char* ending : {"OK", "Cancel", "close"}) {
                    const QString name =
                        QStringLiteral("%1 %2, [%3], %4")
                            .arg(spanish ? "Spanish" : "English", ramp ? "ramp" : "no ramp",
                                 clicks.join(QStringLiteral(" ")), QLatin1String(ending));
                    // The row names spell out the whole case, for example "English ramp, [Option2
                    // Option4], Cancel", so a failure can be read without looking up the table.
                    QTest::newRow(qPrintable(name))
                        << spanish << ramp << clicks << QString::fromLatin1(ending);
                }
            }
        }
    }
}

void TestOptions::choices() {
    QFETCH(bool, spanish);
    QFETCH(bool, ramp);
    QFETCH(QStringList, clicks);
    QFETCH(QString, ending);

    MainWindowHarness h;
    // The settings are stored as the words True and False. They must be in place before start(),
    // and the comparisons after it confirm that the program took them up.
    h.presetSetting(QStringLiteral("Spanish"), spanish ? "True" : "False");
    h.presetSetting(QStringLiteral("ColorRamp"), ramp ? "True" : "False");
    QVERIFY(h.start());
    QCOMPARE(h.settings.spanish(), spanish);
    QCOMPARE(h.settings.colorRamp(), ramp);

    // What the frames should show after the clicks: the last choice in each.
    bool wantSpanish = spanish;
    bool wantRamp = ramp;
    // Works out the result without asking the dialog. Starting from English without the ramp, the
    // clicks Option2, Option3, Option1, Option4 give English, ramp on, Spanish, ramp off, so
    // Spanish without the ramp is expected.
    for (const QString& click : clicks) {
        if (click == QLatin1String("Option1") || click == QLatin1String("Option2"))
            wantSpanish = click == QLatin1String("Option1");
        else
            wantRamp = click == QLatin1String("Option3");
    }

    const ModalOutcome outcome = withOptions(h, [&](OptionsDialog& d) {
        const Shown atOpen = shown(d);
        QVERIFY(atOpen.oneEach);
        QCOMPARE(atOpen.spanish, spanish);
        QCOMPARE(atOpen.ramp, ramp);
        // Some rows click a choice that is already made, such as Option1 when Spanish is on. A
        // radio button in an exclusive group stays checked then, which is why the expected values
        // need no special case for it.
        for (const QString& click : clicks)
            choose(d.findChild<QRadioButton*>(click));
        const Shown after = shown(d);
        QVERIFY(after.oneEach);
        QCOMPARE(after.spanish, wantSpanish);
        QCOMPARE(after.ramp, wantRamp);
        // The options change only on OK.
        QCOMPARE(h.settings.spanish(), spanish);
        // The body reads the live options here, while the dialog is still up, to show that a click
        // moves the marks and nothing else.
        QCOMPARE(h.settings.colorRamp(), ramp);
        if (ending == QLatin1String("OK"))
            QTest::mouseClick(ui(d).okButton(), Qt::LeftButton);
        else if (ending == QLatin1String("Cancel"))
            QTest::mouseClick(ui(d).cancelButton(), Qt::LeftButton);
        else
            d.close();
        // The dialog must be hidden as soon as the click or close() returns, while the body is
        // still running inside its modal loop.
        QVERIFY(!d.isVisible());
    });
    if (QTest::currentTestFailed())
        return;
    QVERIFY(outcome.came);
    QVERIFY(!outcome.leftOpen);

    const bool stored = ending == QLatin1String("OK");
    // Starting from Spanish and clicking Option2, OK leaves the option false, while Cancel or the
    // close box leaves it true.
    QCOMPARE(h.settings.spanish(), stored ? wantSpanish : spanish);
    QCOMPARE(h.settings.colorRamp(), stored ? wantRamp : ramp);
    // The options are no part of the document, so changing them must not bring up the question
    // about saving data.
    QVERIFY(!h.doc().isModified());
    // Nothing reaches the settings before the program ends.
    QCOMPARE(h.storedSetting(QStringLiteral("Spanish")), spanish ? "True" : "False");
    QCOMPARE(h.storedSetting(QStringLiteral("ColorRamp")), ramp ? "True" : "False");

    // The next opening shows the options as they now are.
    const ModalOutcome again = withOptions(h, [&](OptionsDialog& d) {
        const Shown atOpen = shown(d);
        QVERIFY(atOpen.oneEach);
        // Compared with the live options and not with the stored ones, which may differ at this
        // point: after OK the store still holds the old words.
        QCOMPARE(atOpen.spanish, h.settings.spanish());
        QCOMPARE(atOpen.ramp, h.settings.colorRamp());
        QTest::mouseClick(ui(d).cancelButton(), Qt::LeftButton);
    });
    QVERIFY(again.came);
    QVERIFY(!again.leftOpen);
}

// The checking as stored, the choice clicked and how the dialog is left:
// the frame shows the stored one, and only OK takes the new one, which the
// next run reads back.
void TestOptions::checking_data() {
    QTest::addColumn<QString>("stored"); // empty: no key
    QTest::addColumn<QString>("click");
    QTest::addColumn<QString>("ending");
    // The number of the Checking value expected at the end: 0 for exact, 1 for forgiving marks, 2
    // for forgiving accents too.
    QTest::addColumn<int>("after");
    QTest::newRow("first run, forgive accents, OK") << ""
                                                    << "Option7"
                                                    << "OK" << 2;
    QTest::newRow("first run, forgive marks, OK") << ""
                                                  << "Option6"
                                                  << "OK" << 1;
    QTest::newRow("first run, forgive marks, Cancel") << ""
                                                      << "Option6"
                                                      << "Cancel" << 0;
    QTest::newRow("forgiving back to exact, OK") << "2"
                                                 << "Option5"
                                                 << "OK" << 0;
    // The close box counts as Cancel, so although Option5 was clicked the stored 1 is still in
    // force afterwards.
    QTest::newRow("forgiving, exact, close") << "1"
                                             << "Option5"
                                             << "close" << 1;
    // The 9 matches none of the three choices. Nothing is clicked, so OK takes the exact choice
    // that the frame shows, and the next run reads 0.
    QTest::newRow("unknown value shows exact") << "9"
                                               << ""
                                               << "OK" << 0;
}

void TestOptions::checking() {
    QFETCH(QString, stored);
    QFETCH(QString, click);
    QFETCH(QString, ending);
    QFETCH(int, after);

    MainWindowHarness h;
    // An empty text leaves the key out of the store altogether, which is how a first run looks,
    // rather than storing an empty value.
    if (!stored.isEmpty())
        h.presetSetting(QStringLiteral("Checking"), stored);
    QVERIFY(h.start());
    // Taken from the settings after start() and not from the row, because the two can differ: a
    // missing key has no number to compare with, and a 9 is turned into exact.
    const Checking before = h.settings.checking();
    const ModalOutcome outcome = withOptions(h, [&](OptionsDialog& d) {
        const QList<QRadioButton*> choices = {ui(d).checkExactButton(),
                                              ui(d).checkForgiveMarksButton(),
                                              ui(d).checkForgiveAccentsButton()};
        // Ties the order of the buttons to the numbers of the Checking values. With 2 stored, just
        // the third button may be checked; a reordered enumeration or list fails here.
        for (int i = 0; i < choices.size(); ++i)
            QCOMPARE(choices[i]->isChecked(), i == int(before));
        if (!click.isEmpty())
            choose(d.findChild<QRadioButton*>(click));
        // The click has moved the mark, but the option in force is still the old one until OK.
        QCOMPARE(h.settings.checking(), before);
        if (ending == QLatin1String("OK"))
            QTest::mouseClick(ui(d).okButton(), Qt::LeftButton);
        else if (ending == QLatin1String("Cancel"))
            QTest::mouseClick(ui(d).cancelButton(), Qt::LeftButton);
        else
            d.close();
    });
    if (QTest::currentTestFailed())
        return;
    QVERIFY(outcome.came);
    QCOMPARE(int(h.settings.checking()), after);
    // Kept across a restart.
    h.settings.writeMain(std::nullopt);
    // A second Settings object on the same store has no memory of the first, so what it reads can
    // only have come through the store. This stands in for starting the program again.
    Settings nextRun(*h.store);
    nextRun.read();
    QCOMPARE(int(nextRun.checking()), after);
}

// Choose... shows the folder chosen, a cancelled choice keeps the one shown,
// Stop Sharing empties it, and only OK takes what is shown; the next run
// reads it back.
void TestOptions::sharedFolder() {
    MainWindowHarness h;
    QVERIFY(h.start());
    QTemporaryDir shared;
    const QString folder = shared.path();
    // The answers to the folder question are queued in the order they are used: the first
    // Choose... gets the folder, the second is cancelled. The later call to done() confirms that
    // both were asked for.
    h.dialogs.expectFolder(folder);
    h.dialogs.expectFolder(std::nullopt);
    ModalOutcome outcome = withOptions(h, [&](OptionsDialog& d) {
        QTest::mouseClick(ui(d).chooseFolderButton(), Qt::LeftButton);
        // The box shows the path with the separators of the platform, while the setting keeps the
        // form with forward slashes. On Windows C:/a/b is shown as C:\a\b, so the two are compared
        // with different texts.
        QCOMPARE(ui(d).sharedFolderEdit()->text(), QDir::toNativeSeparators(folder));
        QVERIFY(ui(d).stopSharingButton()->isEnabled());
        QTest::mouseClick(ui(d).chooseFolderButton(), Qt::LeftButton);
        QCOMPARE(ui(d).sharedFolderEdit()->text(), QDir::toNativeSeparators(folder));
        // Choosing a folder is not yet sharing it: the setting stays empty until OK.
        QVERIFY(h.settings.sharedFolder().isEmpty());
        QTest::mouseClick(ui(d).okButton(), Qt::LeftButton);
    });
    QVERIFY(outcome.came);
    QVERIFY(h.dialogs.done());
    QCOMPARE(h.settings.sharedFolder(), folder);
    h.settings.writeMain(std::nullopt);
    Settings nextRun(*h.store);
    nextRun.read();
    QCOMPARE(nextRun.sharedFolder(), folder);

    // Stop Sharing, then Cancel: still shared. Stop Sharing, then OK: not.
    for (const bool ok : {false, true}) {
        // Cancel has to come first. It leaves the folder in force, so the second pass again opens
        // with the folder shown; were OK first, the next opening would show an empty box and fail
        // at once.
        outcome = withOptions(h, [&](OptionsDialog& d) {
            QCOMPARE(ui(d).sharedFolderEdit()->text(), QDir::toNativeSeparators(folder));
            QTest::mouseClick(ui(d).stopSharingButton(), Qt::LeftButton);
            QVERIFY(ui(d).sharedFolderEdit()->text().isEmpty());
            QVERIFY(!ui(d).stopSharingButton()->isEnabled());
            QTest::mouseClick(ok ? ui(d).okButton() : ui(d).cancelButton(), Qt::LeftButton);
        });
        QVERIFY(outcome.came);
        QCOMPARE(h.settings.sharedFolder(), ok ? QString() : folder);
    }
}

// Under the folder in use, where its sharing stands, as the history tells
// it while the window is open; under a folder chosen and not yet taken, or
// none, what OK will do.
void TestOptions::sharingStatusShown() {
    // Declared ahead of the harness and so destroyed after it, which keeps the folder on disk for
    // as long as the window and its history exist.
    QTemporaryDir shared;
    const QString folder = shared.path();
    MainWindowHarness h;
    h.presetSetting(QStringLiteral("SharedFolder"), folder);
    QVERIFY(h.start());
    // Sharing proceeds while events run, so the test waits for it to settle. Opening the dialog
    // sooner could show another text at first, and a late report from the history could replace
    // one of those sent by hand below.
    QTRY_COMPARE(h.history.sharingStatus().state, SharingStatus::State::UpToDate);
    QTemporaryDir other;
    h.dialogs.expectFolder(other.path());
    // Numbers as an English reader's computer writes them.
    const QLocale before;
    // The default locale belongs to the whole process, so the former one is kept and put back
    // after the dialog. It is set before the dialog opens because it decides how 5000 is written:
    // here as 5,000.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const ModalOutcome outcome = withOptions(h, [&](OptionsDialog& d) {
        QLabel* said = ui(d).sharingStatusLabel();
        QCOMPARE(said->text(), QStringLiteral("Every answer of this computer is in the folder."));
        // As the history tells it.
        Q_EMIT h.history.sharingStatusChanged({.state = SharingStatus::State::Writing,
                                               .folder = folder,
                                               .written = 5000,
                                               .total = 12000});
        QCOMPARE(said->text(),
                 QStringLiteral("Writing this computer's answers to the folder: 5,000 of 12,000"));
        // Sending the signal by hand brings the dialog into states that a real folder would pass
        // through too quickly or not at all. The counts are zero here and do not appear in the
        // text for waiting.
        Q_EMIT h.history.sharingStatusChanged(
            {.state = SharingStatus::State::Waiting, .folder = folder, .written = 0, .total = 0});
        QCOMPARE(said->text(),
                 QStringLiteral("The folder cannot be written now; the answers wait here."));
        // Another folder, or none, chosen here: what OK will do.
        QTest::mouseClick(ui(d).chooseFolderButton(), Qt::LeftButton);
        QCOMPARE(said->text(),
                 QStringLiteral("Sharing through this folder begins when you press OK."));
        // The wording depends on the folder in use as well as the box. With a folder in use an
        // empty box means that sharing will stop; with none in use, as in look(), the same empty
        // box invites the user to choose one.
        QTest::mouseClick(ui(d).stopSharingButton(), Qt::LeftButton);
        QCOMPARE(said->text(), QStringLiteral("Sharing stops when you press OK."));
        QTest::mouseClick(ui(d).cancelButton(), Qt::LeftButton);
    });
    // Runs even when a check in the body has failed, since that leaves the lambda alone. It stands
    // before the checks below, which would return from the test and leave the English locale
    // behind for the tests that follow.
    QLocale::setDefault(before);
    QVERIFY(outcome.came);
    QVERIFY(h.dialogs.done());
}

// A history of many answers shared for the first time: OK starts writing
// them, the window goes on, the history tells how far it has got, and the
// window opened again says they are all in the folder, where the log holds
// each one.
void TestOptions::firstExportFollowed() {
    MainWindowHarness h;
    constexpr int Answers = 12000;
    // The answers lie one second apart and go round 200 pairs, 60 times each, in sittings of 50
    // numbered 1 to 240. Where n divides by 3 the answer is wrong and graded Again, otherwise
    // right and graded Good, which makes 4000 wrong and 8000 right.
    for (int n = 0; n < Answers; ++n)
        h.history.store().record(RecordedAnswer{.answeredAt = 1798102800000 + n * 1000LL,
                                                .pair = {QStringLiteral("pregunta %1").arg(n % 200),
                                                         QStringLiteral("answer %1").arg(n % 200)},
                                                .direction = QuizDirection::Forward,
                                                .right = n % 3 != 0,
                                                .redoPass = false,
                                                .sitting = 1 + n / 50,
                                                .filePath = {},
                                                .grade = n % 3 ? Grade::Good : Grade::Again,
                                                .slips = {},
                                                .reply = {}});
    // The answers must be in the history before the window starts and before the folder is chosen,
    // so that sharing begins with the full number still to write.
    QVERIFY(h.history.store().flush());
    QVERIFY(h.start());
    QTemporaryDir shared;
    h.dialogs.expectFolder(shared.path());
    // The spy has to be listening before OK is pressed, or the first report, the one with the
    // total, could be missed.
    QSignalSpy told(&h.history, &LearningHistory::sharingStatusChanged);
    ModalOutcome outcome = withOptions(h, [&](OptionsDialog& d) {
        QTest::mouseClick(ui(d).chooseFolderButton(), Qt::LeftButton);
        QTest::mouseClick(ui(d).okButton(), Qt::LeftButton);
    });
    QVERIFY(outcome.came);
    // The ordinary wait of five seconds may be too short for this many answers, so up to twenty
    // are allowed. The wait ends as soon as the state is reached.
    QTRY_COMPARE_WITH_TIMEOUT(h.history.sharingStatus().state, SharingStatus::State::UpToDate,
                              20000);
    QList<SharingStatus> states;
    for (const QList<QVariant>& signal : told)
        states.append(signal.first().value<SharingStatus>());
    QVERIFY(!states.isEmpty());
    // Just the two ends are fixed: writing with the full total at the start, up to date at the
    // finish. How many reports come between them depends on timing and is left open.
    QCOMPARE(states.first().state, SharingStatus::State::Writing);
    QCOMPARE(states.first().total, Answers);
    QCOMPARE(states.last().state, SharingStatus::State::UpToDate);
    outcome = withOptions(h, [&](OptionsDialog& d) {
        QCOMPARE(ui(d).sharingStatusLabel()->text(),
                 QStringLiteral("Every answer of this computer is in the folder."));
        QTest::mouseClick(ui(d).cancelButton(), Qt::LeftButton);
    });
    QVERIFY(outcome.came);
    const QStringList logs =
        QDir(shared.filePath(QStringLiteral("Vocarium"))).entryList({QStringLiteral("*.jsonl")});
    // The folder was new, so the single log is the one written in this run. The count is checked
    // before the name is taken, because first() needs a list that is not empty.
    QCOMPARE(logs.size(), 1);
    QFile log(shared.filePath(QStringLiteral("Vocarium/") + logs.first()));
    QVERIFY(log.open(QIODevice::ReadOnly));
    // Its header and one line for each answer.
    QCOMPARE(log.readAll().count('\n'), Answers + 1);
}

void TestOptions::escapeAndEnterPressNothing() {
    MainWindowHarness h;
    QVERIFY(h.start());

    const ModalOutcome outcome = withOptions(h, [&](OptionsDialog& d) {
        // A QPushButton in a dialog is an automatic default button unless told otherwise, and
        // Enter would then press it. Both properties must be off on both buttons.
        QVERIFY(!ui(d).okButton()->isDefault());
        QVERIFY(!ui(d).okButton()->autoDefault());
        QVERIFY(!ui(d).cancelButton()->isDefault());
        QVERIFY(!ui(d).cancelButton()->autoDefault());
        // The choices are moved away from the options in force, so that an OK pressed by mistake
        // would show in the settings. With the choices unchanged it would go unnoticed there.
        choose(ui(d).spanishOffButton());
        choose(ui(d).colorRampOffButton());
        // Focus is tried on the push buttons and on the option buttons, because a key goes first
        // to the widget with the focus and the dialog sees it if that widget passes it on.
        for (QWidget* focus : std::initializer_list<QWidget*>{
                 ui(d).okButton(), ui(d).cancelButton(), ui(d).spanishOffButton(),
                 ui(d).colorRampOffButton()}) {
            focus->setFocus();
            QVERIFY2(focus->hasFocus(), qPrintable(focus->objectName()));
            // Escape would by default reject a QDialog. Return is the main key and Enter the one
            // on the number pad; Qt reports them as different keys, so both are tried.
            for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
                QTest::keyClick(focus, key);
                QVERIFY2(d.isVisible(), qPrintable(focus->objectName()));
                // Neither OK nor Cancel ran: the choices and the options stand.
                QVERIFY(ui(d).spanishOffButton()->isChecked());
                QVERIFY(ui(d).colorRampOffButton()->isChecked());
                QVERIFY(h.settings.spanish());
                QVERIFY(h.settings.colorRamp());
            }
        }
        // Space still presses the button with the focus.
        ui(d).okButton()->setFocus();
        // This closes the dialog with OK, and the options found false after it prove that the
        // press took effect.
        QTest::keyClick(ui(d).okButton(), Qt::Key_Space);
    });
    if (QTest::currentTestFailed())
        return;
    QVERIFY(outcome.came);
    QVERIFY(!outcome.leftOpen);
    QVERIFY(!h.settings.spanish());
    QVERIFY(!h.settings.colorRamp());
}

void TestOptions::optionsHoldAtOnceAndAreStoredAtTheEnd() {
    MainWindowHarness h;
    h.presetSetting(QStringLiteral("NotesOn"), QStringLiteral("False"));
    RampCaptions probe;
    h.pacingInstead = &probe;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    // The window exists from start() on, so the probe is given it here; until then its null check
    // keeps it quiet.
    probe.window = &w;
    const QString nino = QStringLiteral("ni\u00f1o");
    // With Spanish on, an apostrophe after the n turns the two into one letter, so nin'o becomes
    // the word above. With English it stays as typed.
    const QString typed = QStringLiteral("nin'o");

    // Answers with a bool because the QVERIFY macros return without a value and cannot stand in a
    // function that returns one. The caller wraps the call in QVERIFY instead.
    const auto setOptions = [&](QLatin1String language, QLatin1String effects) {
        const ModalOutcome outcome = withOptions(h, [&](OptionsDialog& d) {
            choose(ui(d).button(language));
            choose(ui(d).button(effects));
            QTest::mouseClick(ui(d).okButton(), Qt::LeftButton);
        });
        return outcome.came && !outcome.leftOpen;
    };
    // Types into the answer box and moves the focus on.
    const auto typeAndLeave = [&](const QString& text) {
        // The conversion happens when the answer box loses the focus, so the click into the
        // question box is what sets it off, and the text is read after that. The click goes to the
        // viewport, which is the part of a scrolling editor that receives the mouse.
        h.typeInto(ui(w).answerEdit(), text);
        QTest::mouseClick(ui(w).questionEdit()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        return ui(w).answerEdit()->text();
    };
    // Right replies to a new quiz of two pairs that share their answer.
    const auto rightReplies = [&] {
        // Both questions have the answer a, so the same reply is right whichever is asked first,
        // and the quiz needs no knowledge of the order drawn.
        h.fillBank({{QStringLiteral("q1"), QStringLiteral("a")},
                    {QStringLiteral("q2"), QStringLiteral("a")}});
        // Leaving edit mode stores the boxes into the record on screen.
        ui(w).questionEdit()->setText(QStringLiteral("q1"));
        ui(w).answerEdit()->setText(QStringLiteral("a"));
        // The question must be expected before the quiz action is triggered, because the box comes
        // up and is answered within that call.
        h.boxes.expect(QStringLiteral("Start New Quiz?"), MsgButtons::OKCancel, MsgIcon::None,
                       QStringLiteral("New Quiz"), MsgResult::OK);
        h.random.append({0.25f, 0.75f});
        ui(w).action(objectName::quizAction)->trigger();
        // Cleared after the quiz has begun and before the first reply, so the list returned holds
        // the captions of these two replies and none from an earlier round.
        probe.captions.clear();
        h.typeInto(ui(w).answerEdit(), QStringLiteral("a"));
        h.clickNext();
        // The second reply ends the quiz and brings up this notice during the click on Next, so it
        // is announced beforehand.
        h.boxes.expectNotice(QStringLiteral("Congratulations..  End Quiz"));
        h.typeInto(ui(w).answerEdit(), QStringLiteral("a"));
        h.clickNext();
        return probe.captions;
    };

    // English and no ramp.
    QVERIFY(setOptions(objectName::spanishOffButton, objectName::colorRampOffButton));
    ui(w).action(objectName::editModeAction)->trigger();
    QCOMPARE(typeAndLeave(typed), typed);
    // The probe records only while a ramp plays, so an empty list after two right replies means
    // that no ramp ran.
    QVERIFY(rightReplies().isEmpty());

    // English with the ramp: its caption in English.
    QVERIFY(setOptions(objectName::spanishOffButton, objectName::colorRampOnButton));
    // Each right reply plays one ramp, and the probe sees 86 turns in each, so two replies give
    // 172 equal captions. A change in the number of steps fails here as well as a change in the
    // wording.
    QCOMPARE(rightReplies(), QStringList(2 * 86, QStringLiteral("Correct!")));

    // Spanish: the next focus loss converts, the ramp speaks Spanish.
    QVERIFY(setOptions(objectName::spanishOnButton, objectName::colorRampOnButton));
    ui(w).action(objectName::editModeAction)->trigger();
    ui(w).answerEdit()->setText(QString());
    QCOMPARE(typeAndLeave(typed), nino);
    QCOMPARE(rightReplies(), QStringList(2 * 86, QStringLiteral("Correcto!")));

    // The settings still hold the defaults they started with (none written);
    // the unload writes the options as they stand.
    QVERIFY(setOptions(objectName::spanishOffButton, objectName::colorRampOffButton));
    // An empty text means that the key is not in the store. Four rounds of OK have changed the
    // options by now and none has written them.
    QCOMPARE(h.storedSetting(QStringLiteral("Spanish")), QString());
    QCOMPARE(h.storedSetting(QStringLiteral("ColorRamp")), QString());
    // The pairs filled in and edited above leave the document changed, so closing asks about
    // saving. The answer is No, which shows that the options are written whether or not the data
    // is.
    h.boxes.expect(QStringLiteral("Do you want to save your data changes?"), MsgButtons::YesNo,
                   MsgIcon::None, QStringLiteral("Save Changes"), MsgResult::No);
    w.close();
    QCOMPARE(h.storedSetting(QStringLiteral("Spanish")), QStringLiteral("False"));
    QCOMPARE(h.storedSetting(QStringLiteral("ColorRamp")), QStringLiteral("False"));
}

void TestOptions::mainWindowUnloadClosesTheDialog() {
    MainWindowHarness h;
    QVERIFY(h.start());
    const ModalOutcome outcome = withOptions(h, [&](OptionsDialog& d) {
        choose(ui(d).spanishOffButton());
        choose(ui(d).colorRampOffButton());
        // The user logs off with the dialog up.
        h.w().close();
        // Closing the main window has to take the dialog down with it before close() returns, even
        // though the dialog's own modal loop is still running around this body.
        QVERIFY(!d.isVisible());
    });
    if (QTest::currentTestFailed())
        return;
    QVERIFY(outcome.came);
    QVERIFY(!outcome.leftOpen);
    // Closed as by its control box: the choices went nowhere.
    QCOMPARE(h.storedSetting(QStringLiteral("Spanish")), QStringLiteral("True"));
    // No setting was preset, so finding the word True shows that the unload did write the options,
    // and wrote those in force and not the False choices left in the dialog.
    QCOMPARE(h.storedSetting(QStringLiteral("ColorRamp")), QStringLiteral("True"));
}

// The moc output is included by name after this because the Q_OBJECT class is declared in a source
// file and not in a header; without it the program would not link.
QTEST_MAIN(TestOptions)
#include "tst_options.moc"
