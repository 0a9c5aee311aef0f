/*
 * Runs the notes window inside a main window and checks that the text in its box, the notes in the
 * document, the stored settings and the saved file agree. Every test builds its own Session, so no
 * window, document or setting carries over from one test to the next. Settings are preset before
 * start(), and a file dialog or message box is announced before the action that opens it. Lengths
 * are given in twips, 15 to the pixel here, and line breaks are CR LF in the document but a single
 * character in the box. The last group of tests follows the box's wrap mode through new text,
 * edits, resizing and font changes.
 */
#include "support/AuxiliaryUi.h"
#include "support/LongRuns.h"
#include "support/MainWindowHarness.h"
#include "support/TestFiles.h"

#include <QScrollBar>

#include "core/Twips.h"
#include "ui/auxiliary/NotesWindow.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QWindow>

using namespace vocarium;
using namespace vocarium::testing;

namespace {

// The same text as the notes in the example.qz fixture, which lets tests compare an opened file
// with it directly. The break is CR LF, as the document keeps it.
const QString ExampleNotes = QStringLiteral("Unit 1 vocabulary\r\nReview before the test");

// What a quiz file holds after its three version lines.
QByteArray notesPart(const QByteArray& file) {
    // The marker starts with a line break so that the count on a file's first line cannot match:
    // in a file that starts with 2 for two pairs, that 2 has no break before it.
    const QByteArray version = "\r\n2\r\n0\r\n0\r\n";
    // Takes the first match and returns everything behind it, including the line break a save puts
    // after the notes. Without a match the result is empty, which fails a comparison with real
    // notes.
    const qsizetype at = file.indexOf(version);
    return at < 0 ? QByteArray() : file.mid(at + version.size());
}

// The order left, top, width, height is relied on by index in presetGeometry() and by the lists
// that storedGeometry() is compared with.
const QStringList GeometryKeys = {QStringLiteral("NotesLeft"), QStringLiteral("NotesTop"),
                                  QStringLiteral("NotesWidth"), QStringLiteral("NotesHeight")};

// A main window with its settings, document and scripted dialogs, plus what the notes tests need.
// Constructing it does not start the program: a test may still preset settings before it calls
// start().
struct Session : MainWindowHarness {
    // Nothing is preset when the notes are on, so the default session also tests the program's own
    // default for NotesOn.
    explicit Session(bool notesOn = true) {
        if (!notesOn)
            presetSetting(QStringLiteral("NotesOn"), QStringLiteral("False"));
    }
    // Takes exactly four values, in the order of GeometryKeys. They are strings, so a test can
    // also store what is not a number, such as "wide" or an empty top.
    void presetGeometry(const QStringList& values) {
        for (int k = 0; k < 4; ++k)
            presetSetting(GeometryKeys[k], values[k]);
    }
    // Returns the raw strings from the settings, so a comparison also catches a change in how a
    // number is written.
    QStringList storedGeometry() {
        QStringList values;
        for (const QString& key : GeometryKeys)
            values.append(storedSetting(key));
        return values;
    }

    // Null while the window is not loaded. Asking this way does not load it, unlike notesWindow()
    // on the main window, so tests can use it to see whether something else did.
    NotesWindow* notes() { return w().loadedNotes(); }
    // Needs a loaded window, since it dereferences notes(). The box belongs to that window: after
    // a toggle that closes and reopens it, fetch the box again instead of keeping the old pointer.
    QPlainTextEdit* box() { return ui(*notes()).notesEdit(); }

    // F2 as the user presses it, with the main window in front.
    bool pressF2() {
        // The key goes to the question field, so the main window has to be active first. A timeout
        // is returned as false for the caller's QVERIFY, because a QVERIFY in here would only
        // leave this helper.
        w().activateWindow();
        if (!QTest::qWaitForWindowActive(&w()))
            return false;
        QTest::keyClick(ui(w()).questionEdit(), Qt::Key_F2);
        return true;
    }

    // The notes window in front, its box taking the keys. (Qt counts a window
    // as active while its owner is, so wait for the real thing.)
    bool bringNotesToFront() {
        // Asks QApplication for the active window and compares the pointer, which tells the notes
        // window from its owner.
        notes()->activateWindow();
        if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == notes(); }, 2000))
            return false;
        // The click gives the box the focus and also moves its caret, so a test that cares about
        // the caret places it after this call.
        QTest::mouseClick(box()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        return box()->hasFocus();
    }

    // Once shown, the window takes its frame off the client size so that the
    // outer frame is the stored one; that happens on the next turn of the loop.
    bool outerSettlesAt(const QRect& pixels) {
        // Polls for up to two seconds and succeeds as soon as position and size both match. Tests
        // wait here before they move or resize a window just shown, so that the late correction
        // cannot undo their change.
        return QTest::qWaitFor([&] { return notes()->frameGeometry() == pixels; }, 2000);
    }
    // Sizes the window so that its outer frame is the given size in twips.
    void setOuterTwips(int width, int height) {
        // resize() takes the size without the frame, so the frame's share is measured and
        // subtracted. For 5250 by 2250 twips the outer size is 350 by 150 pixels. The call does
        // not wait for the result; callers do that themselves.
        const QSize frame = notes()->frameGeometry().size() - notes()->size();
        notes()->resize(QSize(toPixels(width), toPixels(height)) - frame);
    }

    // A bank of pairs in edit mode, marked changed, ready to be saved.
    void changedBankInEditMode() {
        // Two pairs, so the count line of the saved file is 2. The changed flag is set last, which
        // makes it independent of what filling the bank or switching the mode does to it.
        fillBank({{QStringLiteral("uno"), QStringLiteral("one")},
                  {QStringLiteral("dos"), QStringLiteral("two")}});
        ui(w()).action(objectName::editModeAction)->trigger();
        document.setModified(true);
    }

    // A directory for the files of this one session. It is deleted with its contents when the
    // session ends, and as a member of the derived struct it goes before the harness itself is
    // torn down.
    QTemporaryDir dir;
};

// Breaks lines between words and splits a word only when it cannot fit on a line by itself. This
// is the mode expected for ordinary notes.
constexpr auto ByWords = QTextOption::WrapAtWordBoundaryOrAnywhere;
// Fills each line to its end and splits whatever stands there, short words included. It is
// expected as soon as the notes hold a run longer than a line.
constexpr auto Anywhere = QTextOption::WrapAnywhere;

// Replaces [from, to) of the box's text, as a paste over a selection does.
void replaceInBox(QPlainTextEdit* box, qsizetype from, qsizetype to, const QString& text) {
    // Works through a cursor of its own, so the box's caret is not what selects the text.
    // Positions count characters of the box, where a line break is one. Equal ends make it a plain
    // insertion, and an empty text a deletion.
    QTextCursor cursor(box->document());
    cursor.setPosition(static_cast<int>(from));
    cursor.setPosition(static_cast<int>(to), QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

} // namespace

// Qt Test calls the private slots one by one. A slot whose name ends in _data supplies the rows
// for the slot of the same name without that ending, which then runs once per row, with a new
// Session each time.
class TestNotes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstStartShowsTheNotes();
    void noControlBox();
    void toggle_data();
    void toggle();
    void exitStoresGeometryAndNotesOn_data();
    void exitStoresGeometryAndNotesOn();
    void storedGeometry_data();
    void storedGeometry();
    void boxFollowsTheWindow_data();
    void boxFollowsTheWindow();
    void typingIsAChangeAtOnce();
    void shiftEnterBreaksTheLineAsEnterDoes();
    void newEmptiesTheNotes_data();
    void newEmptiesTheNotes();
    void endedQuizTakesItsNotes_data();
    void endedQuizTakesItsNotes();
    void saveWithTheWindowClosed();
    void saveWritesWhatWasTyped();
    void editsAnywhereReachTheDocument();
    void openShowsNotesOnlyWhenTheFileHasSome_data();
    void openShowsNotesOnlyWhenTheFileHasSome();
    void lineBreaks_data();
    void lineBreaks();
    void assignedTextIsAChangeWhenItDiffers_data();
    void assignedTextIsAChangeWhenItDiffers();

    // A run without a break longer than a line
    void wrapFollowsTheNotes_data();
    void wrapFollowsTheNotes();
    void wrapFollowsAnEdit_data();
    void wrapFollowsAnEdit();
    void wrapFollowsEditsOneByOne();
    void wrapFollowsTheBoxWidth();
    void wrapFollowsTheFont();
};

void TestNotes::firstStartShowsTheNotes() {
    Session h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    // The menu's check mark, the setting and the window itself are three separate pieces of state.
    // They are checked one by one because each could be wrong while the others are right.
    QVERIFY(ui(w).action(objectName::notesAction)->isChecked());
    QVERIFY(h.settings.notesOn());
    QVERIFY(h.notes() != nullptr);
    QVERIFY(h.notes()->isVisible());
    QCOMPARE(h.notes()->windowTitle(), QStringLiteral("Notes"));
    QCOMPARE(h.notes()->parentWidget(), &w);
    // With nothing stored the outer frame is 6500 by 2000 twips. The box is 350 narrower and 600
    // lower than that, hence the 6150 by 1400 below. Waiting first matters, since the box is sized
    // from a window that is still settling.
    QVERIFY(h.outerSettlesAt(twipsRect(1000, 1000, 6500, 2000)));
    QCOMPARE(h.box()->geometry(), twipsRect(120, 0, 6150, 1400));
    QVERIFY(h.box()->toPlainText().isEmpty());
    QVERIFY(!h.box()->isReadOnly());
    QVERIFY(h.box()->font().bold());
    QCOMPARE(h.box()->font().pointSizeF(), 12.0);
    // Creating the window and its empty box must not count as an edit, or a program just started
    // would ask to save on exit.
    QVERIFY(!h.doc().isModified());
}

void TestNotes::noControlBox() {
    Session h;
    QVERIFY(h.start());
    const Qt::WindowFlags flags = h.notes()->windowFlags();
    for (Qt::WindowType button : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                  Qt::WindowMaximizeButtonHint, Qt::WindowSystemMenuHint})
        QVERIFY(!flags.testFlag(button));

    // Only the toggle closes it: neither Qt's close nor the window system's does.
    QVERIFY(!h.notes()->close());
    QVERIFY(h.notes()->isVisible());
    // The native window exists because the notes have been shown. Closing it takes the route of a
    // close request from the window system, which does not start at QWidget::close().
    QVERIFY(h.notes()->windowHandle() != nullptr);
    QVERIFY(!h.notes()->windowHandle()->close());
    // Checks for null as well as for visibility, because a refused close must neither hide the
    // window nor unload it.
    QVERIFY(h.notes() != nullptr && h.notes()->isVisible());
    QVERIFY(ui(h.w()).action(objectName::notesAction)->isChecked());
}

void TestNotes::toggle_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("F2") << true;
    QTest::newRow("menu item") << false;
}

void TestNotes::toggle() {
    QFETCH(bool, byKey);
    Session h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    // Both routes are wrapped in one function, so that the rest of the test is the same for each
    // row. The menu route has nothing to wait for and reports success at once.
    const auto toggleNotes = [&] {
        if (byKey)
            return h.pressF2();
        ui(w).action(objectName::notesAction)->trigger();
        return true;
    };

    QVERIFY(h.outerSettlesAt(twipsRect(1000, 1000, 6500, 2000)));
    // 20 and 40 pixels are 300 and 600 twips, the left and top expected in the settings once the
    // window is closed.
    h.notes()->move(20, 40);
    h.setOuterTwips(5250, 2250);
    QVERIFY(h.outerSettlesAt(twipsRect(300, 600, 5250, 2250)));
    h.notes()->setText(ExampleNotes);
    // Setting the text marked the document as changed. The flag is cleared so that the check after
    // the toggle shows whether closing the window sets it again.
    h.doc().setModified(false);

    QVERIFY(toggleNotes());
    QVERIFY(!ui(w).action(objectName::notesAction)->isChecked());
    QVERIFY(!h.settings.notesOn());
    // The toggle unloads the window and does not merely hide it. Its geometry and text must
    // therefore be in the settings and the document by now, where the next lines look for them.
    QVERIFY(h.notes() == nullptr);
    QCOMPARE(h.storedGeometry(), (QStringList{"300", "600", "5250", "2250"}));
    QCOMPARE(w.document().notes(), ExampleNotes);
    QVERIFY(!h.doc().isModified());

    // Back where it was, with the same notes; filling the new box with them
    // changes nothing.
    QVERIFY(toggleNotes());
    QVERIFY(ui(w).action(objectName::notesAction)->isChecked());
    QVERIFY(h.settings.notesOn());
    QVERIFY(h.notes() != nullptr && h.notes()->isVisible());
    QVERIFY(h.outerSettlesAt(twipsRect(300, 600, 5250, 2250)));
    // 5250 less 350 is 4900, and 2250 less 600 is 1650: the new box is laid out for the restored
    // size, not for the default one.
    QCOMPARE(h.box()->size(), twipsRect(0, 0, 4900, 1650).size());
    QCOMPARE(h.notes()->text(), ExampleNotes);
    QVERIFY(!h.doc().isModified());
}

void TestNotes::exitStoresGeometryAndNotesOn_data() {
    QTest::addColumn<bool>("notesOn");
    QTest::addColumn<bool>("loadHidden");
    QTest::addColumn<bool>("move");
    QTest::addColumn<QString>("storedNotesOn");
    QTest::addColumn<QStringList>("stored");
    // Stored with a left and top between two pixels: a write puts them on one.
    QTest::newRow("shown") << true << false << false << "True"
                           << QStringList{"1500", "750", "4500", "3000"};
    // The move and the new size come from the test itself: 20, 40 pixels and an outer frame of
    // 5250 by 2250 twips, already whole pixels, so they are stored unrounded.
    QTest::newRow("shown and moved")
        << true << false << true << "True" << QStringList{"300", "600", "5250", "2250"};
    QTest::newRow("loaded hidden")
        << false << true << false << "False" << QStringList{"1500", "750", "4500", "3000"};
    // No window was loaded, so nothing is written and 1507 and 752 stay as they were. A loaded
    // window, even a hidden one, writes them back as 1500 and 750, which is how the rows tell a
    // write from none.
    QTest::newRow("never loaded") << false << false << false << "False"
                                  << QStringList{"1507", "752", "4500", "3000"};
}

void TestNotes::exitStoresGeometryAndNotesOn() {
    QFETCH(bool, notesOn);
    QFETCH(bool, loadHidden);
    QFETCH(bool, move);
    QFETCH(QString, storedNotesOn);
    QFETCH(QStringList, stored);
    Session h(notesOn);
    // 1507 twips are a little over 100 pixels and 752 a little over 50, so the window opens at
    // 100, 50.
    h.presetGeometry({"1507", "752", "4500", "3000"});
    QVERIFY(h.start());
    // Asking the main window for its notes window loads it without showing it, and NotesOn stays
    // False.
    if (loadHidden)
        h.w().notesWindow();
    if (notesOn)
        QVERIFY(h.outerSettlesAt(twipsRect(1500, 750, 4500, 3000)));
    if (move) {
        h.notes()->move(20, 40);
        h.setOuterTwips(5250, 2250);
        QVERIFY(h.outerSettlesAt(twipsRect(300, 600, 5250, 2250)));
    }
    // The settings are read after the close, since the exit is what writes them. The window must
    // be gone by then too, whether it was shown or hidden.
    h.w().close();
    QVERIFY(h.notes() == nullptr);
    QCOMPARE(h.storedSetting(QStringLiteral("NotesOn")), storedNotesOn);
    QCOMPARE(h.storedGeometry(), stored);
}

// Each value is judged on its own: one that cannot be used falls back to its default from 1000,
// 1000, 6500, 2000, while the other three still apply. The box width is the outer width less 350,
// so 4500 gives 4150 and the default 6500 gives 6150.
void TestNotes::storedGeometry_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QRect>("outerTwips");
    QTest::addColumn<int>("boxWidthTwips");
    QTest::newRow("whole pixels") << QStringList{"1500", "750", "4500", "3000"}
                                  << QRect(1500, 750, 4500, 3000) << 4150;
    QTest::newRow("left not a number")
        << QStringList{"left", "750", "4500", "3000"} << QRect(1000, 750, 4500, 3000) << 4150;
    QTest::newRow("top empty") << QStringList{"1500", "", "4500", "3000"}
                               << QRect(1500, 1000, 4500, 3000) << 4150;
    QTest::newRow("width a word") << QStringList{"1500", "750", "wide", "3000"}
                                  << QRect(1500, 750, 6500, 3000) << 6150;
    // The text has the form of a number but overflows a double, so it is treated like a word and
    // the height becomes the default 2000.
    QTest::newRow("height too large for a number")
        << QStringList{"1500", "750", "4500", "1e999"} << QRect(1500, 750, 4500, 2000) << 4150;
    // Numbers no window can take: the default, or the desktop's size.
    QTest::newRow("wider than any screen")
        << QStringList{"1500", "750", "1e8", "3000"} << QRect(1500, 750, 6500, 3000) << 6150;
    QTest::newRow("left beyond an int")
        << QStringList{"-1e10", "750", "4500", "3000"} << QRect(1000, 750, 4500, 3000) << 4150;
    // 450000 twips are 30000 pixels, which is cut to the desktop instead of being replaced by the
    // default as 1e8 is. The desktop's size is known only at run time, so -1 stands for it here.
    QTest::newRow("larger than the desktop")
        << QStringList{"0", "0", "450000", "450000"} << QRect(0, 0, -1, -1) << -1;
    // A stored size gives at least 100 pixels across.
    QTest::newRow("narrower than the margin")
        << QStringList{"1500", "750", "300", "3000"} << QRect(1500, 750, 1500, 3000) << 1150;
}

void TestNotes::storedGeometry() {
    QFETCH(QStringList, stored);
    QFETCH(QRect, outerTwips);
    QFETCH(int, boxWidthTwips);
    Session h;
    h.presetGeometry(stored);
    QVERIFY(h.start());
    // The expected values are converted to pixels, since the frame is compared in pixels.
    QRect outer =
        twipsRect(outerTwips.x(), outerTwips.y(), outerTwips.width(), outerTwips.height());
    if (outerTwips.width() < 0) // as large as the desktop
        outer.setSize(QGuiApplication::primaryScreen()->virtualSize());
    // The message gives the frame actually reached, because the bare condition would only say that
    // the wait ran out.
    QVERIFY2(h.outerSettlesAt(outer), qPrintable(QStringLiteral("outer frame %1,%2 %3x%4 px")
                                                     .arg(h.notes()->frameGeometry().x())
                                                     .arg(h.notes()->frameGeometry().y())
                                                     .arg(h.notes()->frameGeometry().width())
                                                     .arg(h.notes()->frameGeometry().height())));
    // 350 twips are 23 and a third pixels, so for the desktop's width the margin is taken off in
    // twips and the result is rounded once. Subtracting a rounded margin in pixels could be one
    // pixel out.
    if (boxWidthTwips >= 0)
        QCOMPARE(h.box()->width(), toPixels(boxWidthTwips));
    else
        QCOMPARE(h.box()->width(), toPixels(toTwips(outer.width()) - 350));
}

// The box is meant to be 350 twips narrower and 600 lower than the outer frame. When nothing is
// left, the two directions differ: the width goes down to 0, but the height keeps its last value.
void TestNotes::boxFollowsTheWindow_data() {
    QTest::addColumn<int>("outerWidth");
    QTest::addColumn<int>("outerHeight");
    QTest::addColumn<int>("boxWidth");
    QTest::addColumn<int>("boxHeight"); // -1: the height the box had
    QTest::newRow("larger") << 7500 << 3000 << 7150 << 2400;
    // 615 less 600 leaves 15 twips, a single pixel. It is the lowest window that still changes the
    // box's height, and the next row, at 600, leaves it alone.
    QTest::newRow("just above 600 high") << 4500 << 615 << 4150 << 15;
    QTest::newRow("600 high") << 4500 << 600 << 4150 << -1;
    QTest::newRow("very low") << 4500 << 150 << 4150 << -1;
    QTest::newRow("350 wide") << 350 << 3000 << 0 << 2400;
    // 150 less 350 is negative, and the width must stop at 0.
    QTest::newRow("narrower than 350") << 150 << 3000 << 0 << 2400;
}

void TestNotes::boxFollowsTheWindow() {
    QFETCH(int, outerWidth);
    QFETCH(int, outerHeight);
    QFETCH(int, boxWidth);
    QFETCH(int, boxHeight);
    Session h;
    QVERIFY(h.start());
    QVERIFY(h.outerSettlesAt(twipsRect(1000, 1000, 6500, 2000)));
    // Read before the resize, because the low windows are expected to leave exactly this height in
    // place.
    const int heightBefore = h.box()->height();
    QCOMPARE(heightBefore, toPixels(1400));

    h.setOuterTwips(outerWidth, outerHeight);
    // Only the size is waited for. The position does not matter here, and the box is measured
    // after the frame has its new size.
    QTRY_COMPARE(h.notes()->frameGeometry().size(),
                 QSize(toPixels(outerWidth), toPixels(outerHeight)));
    QCOMPARE(h.box()->width(), toPixels(boxWidth));
    QCOMPARE(h.box()->height(), boxHeight < 0 ? heightBefore : toPixels(boxHeight));
    // The box stays 120 twips from the left and at the top, whatever the window's size.
    QCOMPARE(h.box()->pos(), QPoint(toPixels(120), 0));
}

void TestNotes::shiftEnterBreaksTheLineAsEnterDoes() {
    Session h;
    QVERIFY(h.start());
    QVERIFY(h.bringNotesToFront());
    QTest::keyClicks(h.box(), QStringLiteral("Unit 1"));
    QTest::keyClick(h.box(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(h.box(), QStringLiteral("Review"));
    // By default Qt answers Shift+Enter with a line separator inside the same block, which
    // toPlainText() also shows as a newline. The number of blocks is what tells a real line break
    // from that one.
    QCOMPARE(h.box()->document()->blockCount(), 2);
    QCOMPARE(h.box()->toPlainText(), QStringLiteral("Unit 1\nReview"));
    QCOMPARE(h.w().document().notes(), QStringLiteral("Unit 1\r\nReview"));
}

void TestNotes::typingIsAChangeAtOnce() {
    Session h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    QVERIFY(h.bringNotesToFront());

    // The document is checked straight after the key, with the window still open and focused: the
    // change must not wait for the focus to leave or for a save.
    QTest::keyClick(h.box(), Qt::Key_A);
    QVERIFY(h.doc().isModified());
    // Only the main window's own edits mark the status bar.
    QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW"));

    // The flag stays set until someone clears it, so it is cleared before each key. Otherwise the
    // first letter would make every later check pass.
    h.doc().setModified(false);
    QTest::keyClick(h.box(), Qt::Key_Return);
    QVERIFY(h.doc().isModified());
    h.doc().setModified(false);
    QTest::keyClick(h.box(), Qt::Key_B);
    QVERIFY(h.doc().isModified());
    h.doc().setModified(false);
    QTest::keyClick(h.box(), Qt::Key_Backspace);
    QVERIFY(h.doc().isModified());
    // What is left after a, Enter, b and Backspace: the letter and its line break, written as CR
    // LF.
    QCOMPARE(w.document().notes(), QStringLiteral("a\r\n"));
    QTest::keyClicks(h.box(), QStringLiteral("c d"));
    QCOMPARE(w.document().notes(), QStringLiteral("a\r\nc d"));

    // The typed notes are a change worth asking about at the end, and they
    // are what the program keeps once the window is gone.
    h.doc().setModified(false);
    QTest::keyClick(h.box(), Qt::Key_Period);
    // The answer is registered before close(), which asks the question while it runs. No means the
    // notes are not saved to a file, yet the document still has them after the window is gone.
    h.boxes.expect(QStringLiteral("Do you want to save your data changes?"), MsgButtons::YesNo,
                   MsgIcon::None, QStringLiteral("Save Changes"), MsgResult::No);
    w.close();
    QVERIFY(h.boxes.done());
    QCOMPARE(h.doc().notes(), QStringLiteral("a\r\nc d."));
}

// New can find the notes in a visible box, in a hidden one or only in the document. All three must
// end up empty.
void TestNotes::newEmptiesTheNotes_data() {
    QTest::addColumn<QString>("window"); // as New finds it
    QTest::newRow("shown") << "shown";
    QTest::newRow("loaded hidden") << "hidden";
    QTest::newRow("not loaded") << "not loaded";
}

void TestNotes::newEmptiesTheNotes() {
    QFETCH(QString, window);
    // Only the first row starts with the notes on. For the hidden row the call to notesWindow()
    // further down loads the window without showing it.
    Session h(window == QStringLiteral("shown"));
    QVERIFY(h.start());
    MainWindow& w = h.w();
    if (window == QStringLiteral("not loaded"))
        h.doc().setNotes(ExampleNotes); // as the notes window leaves them when closed
    else
        w.notesWindow()->setText(ExampleNotes);
    // The notes just put in are not the change to be tested: the flag has to be clear afterwards
    // because New leaves it so.
    h.doc().setModified(false);

    ui(w).action(objectName::newAction)->trigger();
    QVERIFY(w.document().notes().isEmpty());
    // Holds for the row without a window too: New loads it, and it stays hidden, as the checks
    // below show.
    QVERIFY(h.notes() != nullptr);
    QVERIFY(h.box()->toPlainText().isEmpty());
    QCOMPARE(h.notes()->isVisible(), window == QStringLiteral("shown"));
    QCOMPARE(ui(w).action(objectName::notesAction)->isChecked(), window == QStringLiteral("shown"));
    QVERIFY(!h.doc().isModified());
    QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW"));

    w.close();
    // Closing the program must not bring the old notes back, for example from a box that was not
    // emptied.
    QVERIFY(h.doc().notes().isEmpty());
}

// Two ways for a quiz to end, each with the three states of the notes window, make six rows. A
// failed open belongs here because it too leaves the program with an empty quiz.
void TestNotes::endedQuizTakesItsNotes_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window"); // as the command finds it
    for (const char* command : {"close", "failed open"}) {
        for (const char* window : {"shown", "loaded hidden", "not loaded"})
            QTest::addRow("%s, %s", command, window) << command << window;
    }
}

void TestNotes::endedQuizTakesItsNotes() {
    QFETCH(QString, command);
    QFETCH(QString, window);
    Session h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    const QString opened = h.dir.filePath(QStringLiteral("unit1.qz"));
    // Works on a copy in the session's directory, so the fixture itself is not the file the
    // program has open.
    QVERIFY(writeBytes(opened, fileBytes(fixture("example.qz"))));
    h.dialogs.expectOpen(opened);
    ui(w).action(objectName::openAction)->trigger();
    QCOMPARE(w.document().notes(), ExampleNotes);
    if (window != QLatin1String("shown")) {
        // Opening a file with notes has shown the window, and F2 closes and unloads it. For the
        // hidden row it is then loaded again, this time without being shown.
        QVERIFY(h.pressF2());
        QVERIFY(h.notes() == nullptr);
        if (window == QLatin1String("loaded hidden"))
            QVERIFY(w.notesWindow()->isHidden());
    }
    QVERIFY(!h.doc().isModified());

    if (command == QLatin1String("close")) {
        ui(w).action(objectName::closeAction)->trigger();
    } else {
        const QString bad = h.dir.filePath(QStringLiteral("bad.qz"));
        QVERIFY(writeBytes(bad, "3\r\n\"a\",\"1\"\r\n"));
        h.dialogs.expectOpen(bad);
        h.boxes.expectNotice(QStringLiteral("Cannot open the quiz file \"%1\":\r\n").arg(bad) +
                             QStringLiteral("line 3: the file ends before record 2 of 3"));
        ui(w).action(objectName::openAction)->trigger();
    }
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    QVERIFY(w.document().notes().isEmpty());
    QVERIFY(h.doc().notes().isEmpty());
    // The window stays as it was, empty.
    QCOMPARE(h.notes() != nullptr, window != QLatin1String("not loaded"));
    if (h.notes() != nullptr) {
        QVERIFY(h.box()->toPlainText().isEmpty());
        QCOMPARE(h.notes()->isVisible(), window == QLatin1String("shown"));
    }
    // An empty quiz has nothing to ask about.
    QVERIFY(!h.doc().isModified());
    QCOMPARE(ui(w).panelText(1), QStringLiteral("NEW"));

    // The next quiz saved holds nothing of the one before.
    w.activateWindow();
    // The pairs are typed as real keys, so the main window has to be active again before the first
    // one.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    for (const auto& [question, answer] : {std::pair{"uno", "one"}, std::pair{"dos", "two"}}) {
        h.typeInto(ui(w).questionEdit(), QString::fromLatin1(question));
        h.typeInto(ui(w).answerEdit(), QString::fromLatin1(answer));
        h.clickNext();
    }
    const QString next = h.dir.filePath(QStringLiteral("next.qz"));
    h.dialogs.expectSave(next);
    ui(w).action(objectName::saveAction)->trigger();
    QVERIFY(h.dialogs.done());
    // The whole file is compared: the count, the two pairs, the three version lines and one empty
    // line where notes would be. Any leftover from the earlier quiz would show up there.
    QCOMPARE(fileBytes(next),
             QByteArray("2\r\n\"uno\",\"one\"\r\n\"dos\",\"two\"\r\n2\r\n0\r\n0\r\n\r\n"));
}

void TestNotes::saveWithTheWindowClosed() {
    Session h(false);
    QVERIFY(h.start());
    MainWindow& w = h.w();
    // Put directly into the document, as a closed window leaves them. The save has to find them
    // without a box on screen.
    h.doc().setNotes(ExampleNotes);
    h.changedBankInEditMode();
    // Makes sure that filling the bank and entering edit mode did not load the window, so the load
    // seen after the save comes from the save.
    QVERIFY(h.notes() == nullptr);

    const QString path = h.dir.filePath(QStringLiteral("saved.qz"));
    h.dialogs.expectSave(path);
    ui(w).action(objectName::saveAction)->trigger();
    QVERIFY(h.dialogs.done());
    // The last line break is added by the save. The notes themselves end with the word test.
    QCOMPARE(notesPart(fileBytes(path)),
             QByteArray("Unit 1 vocabulary\r\nReview before the test\r\n"));
    QVERIFY(!h.doc().isModified());

    // Reading the box loaded the window, filled and hidden.
    NotesWindow* loaded = h.notes();
    QVERIFY(loaded != nullptr);
    QVERIFY(loaded->isHidden());
    QCOMPARE(h.box()->toPlainText(), QStringLiteral("Unit 1 vocabulary\nReview before the test"));
    QVERIFY(!ui(w).action(objectName::notesAction)->isChecked());
    QVERIFY(!h.settings.notesOn());

    // The toggle now only shows it: no second load, so no change either.
    QVERIFY(h.pressF2());
    // The same pointer proves that F2 showed the window already loaded and did not build another.
    QCOMPARE(h.notes(), loaded);
    QVERIFY(loaded->isVisible());
    QVERIFY(ui(w).action(objectName::notesAction)->isChecked());
    QVERIFY(h.settings.notesOn());
    QVERIFY(!h.doc().isModified());
    // The window was loaded hidden, so this is its first time on screen, and it must still correct
    // its frame to the default geometry.
    QVERIFY(h.outerSettlesAt(twipsRect(1000, 1000, 6500, 2000)));
}

void TestNotes::editsAnywhereReachTheDocument() {
    // Each edit goes to the document on its own: one in the middle of the
    // notes, over line breaks and soft breaks, must land where it was made.
    Session h;
    QVERIFY(h.start());
    // The window is already open, so the text set on the document has to appear in its box. The
    // positions used below count on that.
    h.doc().setNotes(QStringLiteral("uno\r\ndos\r\n\r\ntres"));
    QVERIFY(h.bringNotesToFront());
    QPlainTextEdit* box = h.box();
    // With no anchor the caret is set without a selection. With one, the text between anchor and
    // position is selected.
    const auto caretAt = [&](int position, int anchor = -1) {
        QTextCursor caret(box->document());
        caret.setPosition(anchor < 0 ? position : anchor);
        caret.setPosition(position, QTextCursor::KeepAnchor);
        box->setTextCursor(caret);
    };
    // text() gives the box's content with CR LF breaks, so both sides can be compared as they are.
    const auto inStep = [&] { return h.doc().notes() == h.notes()->text(); };

    caretAt(6); // after "uno\ndo"
    QTest::keyClicks(box, QStringLiteral("xy"));
    // Position 6 in the box is offset 7 in the document, where the break before it takes two
    // characters. Without that correction the letters would land before the o of dos.
    QCOMPARE(h.doc().notes(), QStringLiteral("uno\r\ndoxys\r\n\r\ntres"));
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
    QVERIFY(inStep());
    // characterCount() includes the block end that closes the document, so the last place for a
    // caret is one less.
    caretAt(box->document()->characterCount() - 1);
    QTest::keyClicks(box, QStringLiteral("z"));
    QVERIFY(inStep());
    // A selection over three breaks, typed over.
    caretAt(14, 2);
    QTest::keyClicks(box, QStringLiteral("Q"));
    QVERIFY(inStep());
    // Typing Q over the selection leaves "unQresz" with the caret behind Q, so the two backspaces
    // take away Q and n.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    QVERIFY(inStep());
    QVERIFY(h.doc().isModified());
}

void TestNotes::saveWritesWhatWasTyped() {
    Session h;
    QVERIFY(h.start());
    MainWindow& w = h.w();
    h.changedBankInEditMode();
    QVERIFY(h.bringNotesToFront());
    QTest::keyClicks(h.box(), QStringLiteral("line one"));
    QTest::keyClick(h.box(), Qt::Key_Return);
    QTest::keyClicks(h.box(), QStringLiteral("line two"));

    const QString path = h.dir.filePath(QStringLiteral("typed.qz"));
    h.dialogs.expectSave(path);
    ui(w).action(objectName::saveAction)->trigger();
    QVERIFY(h.dialogs.done());
    // Enter gives one CR LF between the lines. The one at the end is added by the save.
    QCOMPARE(notesPart(fileBytes(path)), QByteArray("line one\r\nline two\r\n"));
    // Saving reads the box but must leave the window on screen.
    QVERIFY(h.notes()->isVisible());
}

// Notes in a file bring the window up, but a file without notes does not take a visible one away.
void TestNotes::openShowsNotesOnlyWhenTheFileHasSome_data() {
    QTest::addColumn<bool>("notesOn");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<bool>("shown");
    QTest::newRow("closed, file with notes") << false << "example.qz" << ExampleNotes << true;
    QTest::newRow("closed, file without notes") << false << "accents.qz" << QString() << false;
    QTest::newRow("shown, file without notes") << true << "accents.qz" << QString() << true;
    // These notes end with a line break of their own, which has to come through the opening
    // unchanged.
    QTest::newRow("shown, file with notes") << true << "mixed.qz"
                                            << "first line\r\nsecond line\r\n"
                                            << true;
}

void TestNotes::openShowsNotesOnlyWhenTheFileHasSome() {
    QFETCH(bool, notesOn);
    QFETCH(QString, file);
    QFETCH(QString, notes);
    QFETCH(bool, shown);
    Session h(notesOn);
    QVERIFY(h.start());
    MainWindow& w = h.w();
    // Gives the window old text, so that a file without notes has to empty it and cannot pass on a
    // box that was empty before.
    if (notesOn)
        h.notes()->setText(QStringLiteral("notes of the quiz before"));
    h.doc().setModified(false);

    h.dialogs.expectOpen(fixture(qPrintable(file)));
    ui(w).action(objectName::openAction)->trigger();
    QVERIFY(h.dialogs.done());
    // The title is the bare file name, which confirms that the open succeeded before the notes are
    // looked at.
    QCOMPARE(h.doc().title(), file);
    QVERIFY(h.notes() != nullptr);
    QCOMPARE(h.notes()->text(), notes);
    QCOMPARE(w.document().notes(), notes);
    // The notes of the file are read from their start.
    QCOMPARE(h.box()->textCursor().position(), 0);
    QCOMPARE(h.box()->verticalScrollBar()->value(), 0);
    QCOMPARE(h.notes()->isVisible(), shown);
    QCOMPARE(ui(w).action(objectName::notesAction)->isChecked(), shown);
    // Opening a file with notes also turns the setting on, as the toggle would. For a file without
    // notes it keeps its value.
    QCOMPARE(h.settings.notesOn(), shown);
    QVERIFY(!h.doc().isModified());
}

// Covers breaks at the start, in the middle and at the end, since a conversion between CR LF and a
// single newline could lose or double one there.
void TestNotes::lineBreaks_data() {
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("shown"); // as the box shows them
    QTest::newRow("one line") << "Unit 1"
                              << "Unit 1";
    QTest::newRow("two lines") << ExampleNotes << "Unit 1 vocabulary\nReview before the test";
    QTest::newRow("ends with a line break") << "last\r\n"
                                            << "last\n";
    QTest::newRow("empty lines") << "\r\n\r\nthird\r\n\r\n"
                                 << "\n\nthird\n\n";
    QTest::newRow("accented") << QString::fromUtf8("¿Qué tal?\r\nEl niño está aquí.")
                              << QString::fromUtf8("¿Qué tal?\nEl niño está aquí.");
}

void TestNotes::lineBreaks() {
    QFETCH(QString, notes);
    QFETCH(QString, shown);
    Session h;
    QVERIFY(h.start());
    NotesWindow* window = h.notes();
    window->setText(notes);
    QCOMPARE(h.box()->toPlainText(), shown);
    // The box shows single newlines, but text() returns exactly the string that was assigned.
    QCOMPARE(window->text(), notes);
    QVERIFY(h.doc().isModified());

    // The same text again is no change.
    h.doc().setModified(false);
    window->setText(notes);
    QVERIFY(!h.doc().isModified());

    // Through a closed window and back, and through a file.
    QVERIFY(h.pressF2());
    QCOMPARE(h.doc().notes(), notes);
    QVERIFY(h.pressF2());
    QCOMPARE(h.notes()->text(), notes);

    h.changedBankInEditMode();
    const QString path = h.dir.filePath(QStringLiteral("notes.qz"));
    h.dialogs.expectSave(path);
    ui(h.w()).action(objectName::saveAction)->trigger();
    // Empties the box after the save, so that what is compared at the end can only come from the
    // file. This counts as a change, so the flag is cleared before the open.
    h.notes()->setText(QString());
    h.doc().setModified(false);
    h.dialogs.expectOpen(path);
    ui(h.w()).action(objectName::openAction)->trigger();
    QVERIFY(h.dialogs.done());
    // The save adds one line break behind the notes and the open must remove exactly one. Notes of
    // "last" and a break are followed by a second break in the file and come back with one.
    QCOMPARE(h.notes()->text(), notes);
}

void TestNotes::assignedTextIsAChangeWhenItDiffers_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("assigned");
    QTest::addColumn<bool>("change");
    QTest::newRow("same lines") << "a\r\nb"
                                << "a\r\nb" << false;
    QTest::newRow("both empty") << ""
                                << "" << false;
    QTest::newRow("emptied") << "a"
                             << "" << true;
    // A break at the very end is enough to count as a change, although no letter differs.
    QTest::newRow("a line break more") << "a"
                                       << "a\r\n"
                                       << true;
    QTest::newRow("a line break less") << "a\r\n"
                                       << "a" << true;
    QTest::newRow("a blank line more") << "a\r\nb"
                                       << "a\r\n\r\nb" << true;
    QTest::newRow("last letter") << "a\r\nb"
                                 << "a\r\nc" << true;
    QTest::newRow("longer") << "Unit 1"
                            << "Unit 1 vocabulary" << true;
}

void TestNotes::assignedTextIsAChangeWhenItDiffers() {
    QFETCH(QString, before);
    QFETCH(QString, assigned);
    QFETCH(bool, change);
    Session h;
    QVERIFY(h.start());
    h.notes()->setText(before);
    QCOMPARE(h.notes()->text(), before);
    // Assigning the first text may have set the flag, so it is cleared to leave the second
    // assignment as the only cause.
    h.doc().setModified(false);
    h.notes()->setText(assigned);
    QCOMPARE(h.doc().isModified(), change);
    QCOMPARE(h.box()->toPlainText(), QString(assigned).replace(QStringLiteral("\r\n"), "\n"));
}

// ---------------------------------------------------------------------------
// A run without a break longer than a line

void TestNotes::wrapFollowsTheNotes_data() {
    // In a pattern S stands for an ordinary word, L for a run too long for a line, N for words
    // joined by no-break spaces and H for half of a long run. LongRuns turns it into text that
    // suits the box.
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("anywhere");
    QTest::newRow("lines of words") << "S S S S S\r\nS S\r\n\r\nS" << false;
    QTest::newRow("a long run alone") << "L" << true;
    QTest::newRow("a long run among words") << "S S\r\nS L S\r\nS" << true;
    // No-break spaces offer no place to wrap, so short words joined by them count as one long run.
    QTest::newRow("words joined by no-break spaces") << "S N S" << true;
    // 500 lines make a long text without a long run: the number of lines must not change the mode.
    QTest::newRow("many lines") << QStringLiteral("S S S\r\n").repeated(500) << false;
}

void TestNotes::wrapFollowsTheNotes() {
    QFETCH(QString, pattern);
    QFETCH(bool, anywhere);
    Session h;
    QVERIFY(h.start());
    // Built from the box as it is now, because what is too long for a line depends on its width
    // and font.
    const LongRuns runs(h.box());
    // Guards the rest of the test: in a box only a few letters wide even the ordinary words could
    // be long runs.
    QVERIFY(runs.perLine > 10);
    QCOMPARE(h.box()->wordWrapMode(), ByWords);

    h.notes()->setText(runs.text(pattern));
    QCOMPARE(h.box()->wordWrapMode(), anywhere ? Anywhere : ByWords);
    bool wrapped = false;
    // Checks the lines as laid out and not only the mode. The second result tells whether any line
    // wrapped at all; without it, text that fits would pass as unbroken words.
    QCOMPARE(breaksInsideWords(h.box(), &wrapped), anywhere);
    QVERIFY(wrapped);

    // The next notes, ordinary ones, wrap at word boundaries again.
    h.notes()->setText(runs.text(u"S S S S S"));
    QCOMPARE(h.box()->wordWrapMode(), ByWords);
    QVERIFY(!breaksInsideWords(h.box(), &wrapped));
    QVERIFY(wrapped);
}

void TestNotes::wrapFollowsAnEdit_data() {
    // The notes before, with [ ] around what the edit replaces, and what
    // replaces it.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("anywhere");
    // Empty brackets mark an insertion point; nothing is replaced.
    QTest::newRow("a letter typed into a word") << "S S[]\r\nS"
                                                << "y" << false;
    QTest::newRow("a long run pasted") << "S [] S"
                                       << "L" << true;
    QTest::newRow("a long run pasted over a word") << "S [S] S"
                                                   << "L" << true;
    QTest::newRow("words joined by no-break spaces pasted") << "S []"
                                                            << "N" << true;
    // The halves touch, so together they are one long run before the letter is typed between them.
    QTest::newRow("a letter typed into a long run") << "S H[]H S"
                                                    << "y" << true;
    QTest::newRow("a space typed before a long run") << "S []L S"
                                                     << " " << true;
    QTest::newRow("a space typed after a long run") << "S L[] S"
                                                    << " " << true;
    // Each half is still longer than a line, so cutting the run in two does not yet bring word
    // wrapping back.
    QTest::newRow("a long run halved by a space") << "S H[]H S"
                                                  << " " << true;
    QTest::newRow("a long run halved by a line break") << "S H[]H S"
                                                       << "\n"
                                                       << true;
    QTest::newRow("a long run halved, words pasted in") << "S H[]H"
                                                        << "S S" << true;
    QTest::newRow("half of a long run deleted") << "S [H]H S"
                                                << "" << true;
    QTest::newRow("a long run deleted") << "S [L] S"
                                        << "" << false;
    // The selection cuts no word short but takes the spaces with it, so the words on either side
    // join. Two words together are still short enough for a line.
    QTest::newRow("a long run deleted with its neighbours") << "S S[S L S]S"
                                                            << "" << false;
    QTest::newRow("a long run cut to a word") << "S [L] S"
                                              << "S" << false;
    QTest::newRow("words pasted over a long run") << "S [L] S"
                                                  << "S S S S" << false;
    QTest::newRow("a line break typed before a long run") << "S[] L"
                                                          << "\n"
                                                          << true;
    // The other long run remains, so removing one must not be taken for removing the last.
    QTest::newRow("one of two long runs deleted") << "[L] S L"
                                                  << "" << true;
    QTest::newRow("the other of two long runs deleted") << "L S [L]"
                                                        << "" << true;
    QTest::newRow("all replaced by words") << "[S L S]"
                                           << "S S" << false;
}

void TestNotes::wrapFollowsAnEdit() {
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(bool, anywhere);
    Session h;
    QVERIFY(h.start());
    const LongRuns runs(h.box());
    const QString text = runs.text(before);
    // Both positions are found in text that still has its brackets. The closing one is moved back
    // by one for the opening bracket before it: with a word of five letters, "S [S] S" has them at
    // 6 and 12, and the text to replace runs from 6 to 11. The one row with a line break has it
    // after the brackets, so CR LF does not shift these positions.
    const qsizetype from = text.indexOf(u'[');
    const qsizetype to = text.indexOf(u']') - 1;
    h.notes()->setText(QString(text).remove(u'[').remove(u']'));
    // Confirms the mode before the edit, so that the later check really sees it change or stay. A
    // pattern with H counts as long too.
    QCOMPARE(h.box()->wordWrapMode(),
             before.contains(u'L') || before.contains(u'H') ? Anywhere : ByWords);

    replaceInBox(h.box(), from, to, runs.text(typed));
    QCOMPARE(h.box()->wordWrapMode(), anywhere ? Anywhere : ByWords);
    bool wrapped = false;
    QCOMPARE(breaksInsideWords(h.box(), &wrapped), anywhere);
}

void TestNotes::wrapFollowsEditsOneByOne() {
    Session h;
    QVERIFY(h.start());
    QPlainTextEdit* box = h.box();
    const LongRuns runs(box);
    const qsizetype word = runs.word().size();

    // Words joined into a long run, one deleted space at a time, from
    // either end.
    for (const bool fromTheEnd : {false, true}) {
        h.notes()->setText(runs.text(u"S S S S S S S S S S S S S S S S S S S S S S S S"));
        QCOMPARE(box->wordWrapMode(), ByWords);
        // There are 23 spaces between 24 words. From the left, k words are already joined when
        // step k begins, so the next space is at k * word. From the right nothing before the space
        // has moved: with five-letter words, step 1 deletes the one at 23 * 6 - 1 = 137.
        for (qsizetype k = 1; k < 24; ++k) {
            // The spaces deleted on the left move the others back.
            const qsizetype at = fromTheEnd ? (24 - k) * (word + 1) - 1 : k * word;
            replaceInBox(box, at, at + 1, QString());
        }
        QCOMPARE(box->toPlainText(), QString(24 * word, u'x'));
        QCOMPARE(box->wordWrapMode(), Anywhere);
    }

    // And cut into words again, a typed space at a time, from either end:
    // it wraps anywhere while what is left of the run is long.
    for (const bool fromTheEnd : {false, true}) {
        h.notes()->setText(runs.text(u"S L S"));
        const qsizetype run = word + 1;
        // Nineteen cuts, one word apart, divide the run into pieces of one word. From the left
        // each earlier cut has added a space, hence the k - 1 in the position; from the right the
        // earlier spaces lie behind it.
        for (qsizetype k = 1; k < 20; ++k) {
            // Looks at the state before cut k, when k - 1 words are off the run. While the rest is
            // at least as long as half a run it must still wrap anywhere; for shorter rests
            // nothing is claimed until the end.
            if (runs.longRun().size() - (k - 1) * word >= runs.text(u"H").size())
                QCOMPARE(box->wordWrapMode(), Anywhere);
            // Cuts on the left move what is right of them along.
            const qsizetype at = fromTheEnd ? run + (20 - k) * word : run + k * word + k - 1;
            replaceInBox(box, at, at, QStringLiteral(" "));
        }
        // No piece is longer than one word, which also shows that the cuts fell in the right
        // places.
        QVERIFY(!box->toPlainText().contains(QString(word + 1, u'x')));
        QCOMPARE(box->wordWrapMode(), ByWords);
    }

    // Edits before the long run move it along, past where it was; deleting
    // it where it now is leaves words.
    h.notes()->setText(runs.text(u"S L S"));
    replaceInBox(box, 0, 0, runs.text(u"S ").repeated(25));
    // Takes away the first word and its space. Of 25 inserted words and the one already there, 25
    // are left before the run, which gives the start of 25 * (word + 1) checked below.
    replaceInBox(box, 0, word + 1, QString());
    QCOMPARE(box->wordWrapMode(), Anywhere);
    // The run is looked up in the box, so the deletion hits where it is now and not where it was
    // first set.
    const qsizetype start = box->toPlainText().indexOf(runs.longRun());
    QCOMPARE(start, 25 * (word + 1));
    replaceInBox(box, start, start + runs.longRun().size(), QString());
    QCOMPARE(box->wordWrapMode(), ByWords);

    // Undo brings the run back, redo takes it away.
    box->undo();
    QCOMPARE(box->toPlainText(), runs.text(u"S ").repeated(25) + runs.text(u"L S"));
    QCOMPARE(box->wordWrapMode(), Anywhere);
    box->redo();
    QCOMPARE(box->wordWrapMode(), ByWords);

    // Emptied, and then typed into.
    box->undo();
    box->selectAll();
    // Clears the text through the box's own cursor and not through setText(). The undo before it
    // had brought the long run back, so the mode has to return from wrapping anywhere.
    box->textCursor().removeSelectedText();
    QVERIFY(box->document()->isEmpty());
    replaceInBox(box, 0, 0, runs.text(u"S S S"));
    QCOMPARE(box->wordWrapMode(), ByWords);
}

void TestNotes::wrapFollowsTheBoxWidth() {
    Session h;
    QVERIFY(h.start());
    // The box must have its final width before it is measured, or the word built from perLine
    // would be made for another size.
    QVERIFY(h.outerSettlesAt(twipsRect(1000, 1000, 6500, 2000)));
    QPlainTextEdit* box = h.box();
    // A word of most of a line fits the box as it is, not a tenth of it.
    const LongRuns runs(box);
    // Nine tenths of a line, so 45 letters where 50 fit: short enough now, but too long as soon as
    // the box is clearly narrower.
    h.notes()->setText(QStringLiteral("una ") + QString(runs.perLine * 9 / 10, u'x') +
                       QStringLiteral(" palabra"));
    QCOMPARE(box->wordWrapMode(), ByWords);
    // Leaves the box 300 twips, or 20 pixels, instead of 6150. The text is not touched, so the
    // resize alone has to change the mode, and widening the window has to change it back.
    h.setOuterTwips(650, 2000);
    QTRY_COMPARE(h.notes()->frameGeometry().width(), toPixels(650));
    QCOMPARE(box->wordWrapMode(), Anywhere);
    h.setOuterTwips(6500, 2000);
    QTRY_COMPARE(h.notes()->frameGeometry().width(), toPixels(6500));
    QCOMPARE(box->wordWrapMode(), ByWords);
}

void TestNotes::wrapFollowsTheFont() {
    Session h;
    QVERIFY(h.start());
    QPlainTextEdit* box = h.box();
    const QFont own = box->font();
    QFont large = own;
    large.setPointSizeF(own.pointSizeF() * 4);
    // Measured with the box's own font, before the large one is set, so the word built from it
    // takes nine tenths of a line in that font.
    const LongRuns runs(box);
    const QString text =
        QStringLiteral("una ") + QString(runs.perLine * 9 / 10, u'x') + QStringLiteral(" palabra");
    h.notes()->setText(text);
    QCOMPARE(box->wordWrapMode(), ByWords);
    // In a letter four times the size the word is several lines long, and in
    // the box's own letter again it fits.
    box->setFont(large);
    QCOMPARE(box->wordWrapMode(), Anywhere);
    box->setFont(own);
    QCOMPARE(box->wordWrapMode(), ByWords);
    // A font given to the box while it is empty holds for the text that
    // comes next.
    h.notes()->setText(QString());
    box->setFont(large);
    h.notes()->setText(text);
    QCOMPARE(box->wordWrapMode(), Anywhere);
    // The same in the other direction: emptied in the large font and given its own font back, the
    // box must not judge the next text by the old letter size.
    h.notes()->setText(QString());
    box->setFont(own);
    h.notes()->setText(text);
    QCOMPARE(box->wordWrapMode(), ByWords);
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the test class is declared in a source file and not in a header.
QTEST_MAIN(TestNotes)
#include "tst_notes.moc"
