// The browser window's handlers against a double of the web view, its menu
// on the page, and the main window's "Online Help" against a scripted
// launcher.

#include "core/Translations.h"
#include "core/Twips.h"
#include "support/BrowserUi.h"
#include "support/MainWindowHarness.h"
#include "ui/browser/BrowserView.h"
#include "ui/browser/BrowserWindow.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>

using namespace vocarium;
using namespace vocarium::testing;

namespace {

// The names are what FakeView writes in its log, so the "call" column of pageMenuEntries_data has
// to match them letter for letter. The switch has no default; the return after it serves only a
// value outside the listed ones.
QString commandName(PageCommand command) {
    switch (command) {
    case PageCommand::Undo:
        return QStringLiteral("Undo");
    case PageCommand::Redo:
        return QStringLiteral("Redo");
    case PageCommand::Cut:
        return QStringLiteral("Cut");
    case PageCommand::Copy:
        return QStringLiteral("Copy");
    case PageCommand::Paste:
        return QStringLiteral("Paste");
    case PageCommand::SelectAll:
        return QStringLiteral("SelectAll");
    case PageCommand::OpenLink:
        return QStringLiteral("OpenLink");
    case PageCommand::CopyLinkAddress:
        return QStringLiteral("CopyLinkAddress");
    case PageCommand::CopyImage:
        return QStringLiteral("CopyImage");
    case PageCommand::CopyImageAddress:
        return QStringLiteral("CopyImageAddress");
    }
    return {};
}

// Records what the window asks of it; the test says what the page is and
// when a navigation or a load has finished.
class FakeView final : public BrowserView {
public:
    QWidget* widget() override { return page; }
    void navigate(const QString& address) override {
        // Calls that take an argument are logged as the word, a space and the argument, so that
        // one list shows both what was asked and in which order.
        calls.append(QStringLiteral("Navigate ") + address);
    }
    void goBack() override { calls.append(QStringLiteral("GoBack")); }
    void goForward() override { calls.append(QStringLiteral("GoForward")); }
    void reload() override { calls.append(QStringLiteral("Refresh")); }
    void stop() override { calls.append(QStringLiteral("Stop")); }
    void runPageCommand(PageCommand command) override { calls.append(commandName(command)); }
    QString title() const override { return name; }
    QString url() const override { return address; }
    bool isBusy() const override { return busy; }

    // Plays the part of a page that has been reached. The address and title are set before the
    // signal goes out, because a handler that asks for url() or title() while it runs must already
    // get the new page's.
    void arrive(const QString& address, const QString& title) {
        this->address = address;
        name = title;
        Q_EMIT navigated();
    }

    // Made without a parent. windowAtCreation checks that the window adopts it, and from then on
    // it is deleted with its parent like any child widget.
    QWidget* page = new QWidget;
    QStringList calls;
    QString name;
    QString address;
    // Changing this sends no signal. The window can learn of it only by asking isBusy(), which is
    // what the caption tests rely on.
    bool busy = false;
};

// A browser window on a FakeView, for the length of one test. Construction only builds the window;
// open() shows it and passes on the starting address, so a test can look at the untouched window
// or prepare the view in between. The arrow reaches the window itself, ui() its inner widgets.
struct Browser {
    explicit Browser(const QString& start = {}) {
        auto fake = std::make_unique<FakeView>();
        // The pointer is taken before the move, since the window owns the view from the next line
        // on. It is valid only as long as the window lives.
        view = fake.get();
        window = new BrowserWindow(std::move(fake));
        // The window would otherwise delete itself when closed, as closingDeletesTheWindow shows,
        // and the destructor below would then delete it a second time.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        startingAddress = start;
    }
    ~Browser() { delete window; }
    BrowserWindow* operator->() { return window; }
    BrowserWindowUi ui() const { return vocarium::testing::ui(*window); }
    void open() { window->open(startingAddress); }

    // The address box's entries from the top down, without the text being edited, which need not
    // be among them.
    QStringList list() const {
        QStringList entries;
        for (int i = 0; i < ui().addressCombo()->count(); ++i)
            entries.append(ui().addressCombo()->itemText(i));
        return entries;
    }

    FakeView* view;
    BrowserWindow* window;
    QString startingAddress;
};

// A menu's entries as a user reads them: each caption, in brackets when it is
// greyed out, and "-" for a separator.
QStringList entries(const QMenu& menu) {
    QStringList shown;
    for (const QAction* a : menu.actions())
        shown.append(a->isSeparator() ? QStringLiteral("-")
                     : a->isEnabled() ? a->text()
                                      : u'[' + a->text() + u']');
    return shown;
}

// The letter after a single '&', lower-cased; none when the text has none.
QChar accessKey(const QString& text) {
    // Stops one short of the end, so that a lone '&' as the last character counts as no key and
    // text[i + 1] always exists.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        // A doubled '&' is how Qt writes a literal one. Both are skipped: in "Salt && &Pepper" the
        // pair is passed over and the key is 'p', while "Cu&t" gives 't'.
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// Matches the whole caption, its '&' included, and gives null when no entry has it.
QAction* entry(const QMenu& menu, const QString& caption) {
    for (QAction* a : menu.actions())
        if (a->text() == caption)
            return a;
    return nullptr;
}

} // namespace

// Lets a request be stored in a column of pageMenu_data and fetched again by QFETCH. It has to
// stand outside every namespace, with the type's full name.
Q_DECLARE_METATYPE(vocarium::PageMenuRequest)

class BrowserTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { nameApplication(); }

    // The window as built, before open(): no caption, no parent, and a load timer that is set up
    // but idle. Places and sizes are given in twips and turned into pixels by the same toPixels
    // the other tests use.
    void windowAtCreation() {
        Browser b;
        QVERIFY(b->windowTitle().isEmpty());
        QCOMPARE(b->parentWidget(), nullptr);
        QVERIFY(b->isWindow());
        // A normal window with its control box, not a tool window.
        QCOMPARE(b->windowType(), Qt::Window);
        QVERIFY(!(b->windowFlags() & Qt::WindowStaysOnTopHint));
        QCOMPARE(b->pos(), QPoint(toPixels(3060), toPixels(3360)));
        QCOMPARE(b->size(), QSize(toPixels(8655), toPixels(5115)));
        QVERIFY(!b.ui().loadTimer()->isActive());
        // In milliseconds. stopEndsWorkingAtOnce picks its waiting time with this interval in
        // mind.
        QCOMPARE(b.ui().loadTimer()->interval(), 5);
        QCOMPARE(b.ui().addressLabel()->text(), QStringLiteral("&Address:"));
        // The buddy is what makes the label's access key, Alt+A, move the focus into the address
        // box.
        QCOMPARE(b.ui().addressLabel()->buddy(), b.ui().addressCombo());
        QVERIFY(b.ui().addressCombo()->isEditable());
        QStringList keys;
        for (QAction* a : b.ui().toolbar()->actions()) {
            keys.append(a->data().toString());
            QVERIFY(!a->icon().isNull());
        }
        // The extra parentheses keep the commas between the braces from being read as separators
        // of the macro's arguments. A list with one entry does without them.
        QCOMPARE(keys, (QStringList{"Back", "Forward", "Stop", "Refresh"}));
        QCOMPARE(b.view->widget()->parentWidget(), b.window);
        QCOMPARE(b.view->widget()->pos(), QPoint(toPixels(45), toPixels(1200)));
    }

    // A starting address is entered in the list just as it was given, and the view is asked for it
    // once. All this holds before the view has reported anything.
    void loadWithStartingAddress() {
        Browser b(QStringLiteral("example.org"));
        b.open();
        QVERIFY(b->isVisible());
        QCOMPARE(b.ui().addressCombo()->pos(), QPoint(toPixels(50), toPixels(330)));
        QCOMPARE(b.ui().addressCombo()->currentText(), QStringLiteral("example.org"));
        QCOMPARE(b.list(), QStringList{"example.org"});
        QVERIFY(b.ui().loadTimer()->isActive());
        QCOMPARE(b.view->calls, QStringList{"Navigate example.org"});
    }

    // With an empty address the window still opens and lays itself out, but it asks nothing of the
    // view, lists nothing and leaves the timer idle.
    void loadWithoutStartingAddress() {
        Browser b;
        b.open();
        QVERIFY(b->isVisible());
        QCOMPARE(b.ui().addressCombo()->pos(), QPoint(toPixels(50), toPixels(330)));
        QCOMPARE(b.ui().addressCombo()->count(), 0);
        QVERIFY(b.ui().addressCombo()->currentText().isEmpty());
        QVERIFY(!b.ui().loadTimer()->isActive());
        QVERIFY(b.view->calls.isEmpty());
    }

    // Each row opens with "start", lets the view report the addresses in "reported" one by one,
    // and gives the list expected afterwards, top entry first.
    void addressList_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("reported");
        QTest::addColumn<QStringList>("expected");
        const QString a = QStringLiteral("http://a.test/");
        const QString b = QStringLiteral("http://b.test/");
        const QString c = QStringLiteral("http://c.test/");
        QTest::newRow("start reported as typed") << a << QStringList{a} << QStringList{a};
        // The two spellings are different strings, so the typed one is not taken for the reported
        // one and stays below it as an entry of its own.
        QTest::newRow("start reported otherwise stays last")
            << QStringLiteral("a.test") << QStringList{a} << QStringList{a, "a.test"};
        QTest::newRow("most recent first") << a << QStringList{a, b, c} << QStringList{c, b, a};
        // Step by step the list is a, then b a, then c b a; the second report of a lifts it from
        // the bottom, which leaves a c b and no duplicate.
        QTest::newRow("a visited address moves to the top")
            << a << QStringList{a, b, c, a} << QStringList{a, c, b};
        QTest::newRow("the start moves up when reported")
            << a << QStringList{b, c, a} << QStringList{a, c, b};
        QTest::newRow("the same address twice is one entry")
            << a << QStringList{b, b} << QStringList{b, a};
        QTest::newRow("case counts") << a << QStringList{"http://a.test/X", "http://a.test/x"}
                                     << QStringList{"http://a.test/x", "http://a.test/X", a};
    }

    void addressList() {
        QFETCH(QString, start);
        QFETCH(QStringList, reported);
        QFETCH(QStringList, expected);
        Browser b(start);
        b.open();
        // Drops the navigation made by open(), so that whatever the log holds at the end was
        // caused by the reports alone.
        b.view->calls.clear();
        for (const QString& address : reported) {
            // Each report must bring the page's title into the caption and its address to the top
            // of the list, selected, whether it was new or already there.
            b.view->arrive(address, QStringLiteral("Title of ") + address);
            QCOMPARE(b->windowTitle(), QStringLiteral("Title of ") + address);
            QCOMPARE(b.ui().addressCombo()->currentIndex(), 0);
            QCOMPARE(b.ui().addressCombo()->currentText(), address);
        }
        QCOMPARE(b.list(), expected);
        // The program's own selection of the top entry navigates nowhere.
        QCOMPARE(b.view->calls, QStringList{});
    }

    void enterNavigatesToTheTypedText() {
        Browser b(QStringLiteral("http://a.test/"));
        b.open();
        // Key presses and focus are dependable only in the active window, so the test waits until
        // the window system has made it that.
        QVERIFY(QTest::qWaitForWindowActive(b.window));
        b.view->arrive(QStringLiteral("http://b.test/"), QStringLiteral("B"));
        b.view->calls.clear();
        // open() started the timer. It is stopped here so that finding it active later proves that
        // Enter started it again.
        b.ui().loadTimer()->stop();

        // Keys go to the focus widget, the box, which hands them to its line.
        QLineEdit* edit = b.ui().addressCombo()->lineEdit();
        b.ui().addressCombo()->setFocus();
        // With the old address selected, the first key replaces it rather than adding to it.
        edit->selectAll();
        QTest::keyClicks(b.ui().addressCombo(), QStringLiteral("example.org"));
        QSignalSpy returned(edit, &QLineEdit::returnPressed);
        QTest::keyClick(b.ui().addressCombo(), Qt::Key_Return);
        QCOMPARE(b.view->calls, QStringList{"Navigate example.org"});
        QVERIFY(b.ui().loadTimer()->isActive());
        // The key reached the box, and the box added nothing to the list.
        QCOMPARE(returned.count(), 1);
        QCOMPARE(edit->text(), QStringLiteral("example.org"));
        // The typed address is not in the list yet. Entries come from the starting address and
        // from what the view reports, and the view has reported nothing since Enter.
        QCOMPARE(b.list(), (QStringList{"http://b.test/", "http://a.test/"}));
        // Other keys only type.
        QTest::keyClick(b.ui().addressCombo(), Qt::Key_Slash);
        QCOMPARE(edit->text(), QStringLiteral("example.org/"));
        QCOMPARE(b.view->calls.size(), 1);
    }

    // The text typed is exactly that of an entry further down. An editable QComboBox may then
    // select that entry and signal it as activated when it loses the focus, just as if the user
    // had picked it, and the window must not take this for a choice.
    void typingAnEntryAndLeavingNavigatesNowhere() {
        Browser b(QStringLiteral("http://a.test/"));
        b.open();
        QVERIFY(QTest::qWaitForWindowActive(b.window));
        b.view->arrive(QStringLiteral("http://b.test/"), QStringLiteral("B"));
        b.view->calls.clear();
        QLineEdit* edit = b.ui().addressCombo()->lineEdit();
        b.ui().addressCombo()->setFocus();
        edit->selectAll();
        QTest::keyClicks(b.ui().addressCombo(), QStringLiteral("http://a.test/"));
        // A plain QWidget has the policy NoFocus by default, so the view's page is made focusable
        // before the focus is moved to it.
        b.view->page->setFocusPolicy(Qt::StrongFocus);
        b.view->page->setFocus();
        QTRY_VERIFY(!b.ui().addressCombo()->hasFocus());
        QCOMPARE(edit->text(), QStringLiteral("http://a.test/"));
        QVERIFY(b.view->calls.isEmpty());
    }

    void choosingAnEntryNavigatesToIt() {
        Browser b(QStringLiteral("http://a.test/"));
        b.open();
        QVERIFY(QTest::qWaitForWindowActive(b.window));
        b.view->arrive(QStringLiteral("http://b.test/"), QStringLiteral("B"));
        b.view->calls.clear();
        b.ui().loadTimer()->stop();
        b.ui().addressCombo()->setFocus();
        // The arrow key picks the next entry, as a choice from the list does.
        QTest::keyClick(b.ui().addressCombo(), Qt::Key_Down);
        QCOMPARE(b.view->calls, QStringList{"Navigate http://a.test/"});
        QVERIFY(b.ui().loadTimer()->isActive());
    }

    // The key is the one kept in the action's data(). The moves and Refresh must start the load
    // timer; Stop must leave it idle.
    void toolbar_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("timerRuns");
        QTest::newRow("Back") << "Back" << QStringList{"GoBack"} << true;
        QTest::newRow("Forward") << "Forward" << QStringList{"GoForward"} << true;
        QTest::newRow("Refresh") << "Refresh" << QStringList{"Refresh"} << true;
        QTest::newRow("Stop") << "Stop" << QStringList{"Stop"} << false;
    }

    void toolbar() {
        QFETCH(QString, key);
        QFETCH(QStringList, calls);
        QFETCH(bool, timerRuns);
        Browser b(QStringLiteral("http://a.test/"));
        b.open();
        b.view->arrive(QStringLiteral("http://a.test/"), QStringLiteral("Page A"));
        // Stopped after open() has started it, so that its state at the end is the button's doing.
        b.ui().loadTimer()->stop();
        b.view->calls.clear();
        b.ui().toolButton(key)->trigger();
        QCOMPARE(b.view->calls, calls);
        QCOMPARE(b.ui().loadTimer()->isActive(), timerRuns);
    }

    // The menu the page shows for each kind of place under the pointer, in
    // both languages; no two of its entries share an access key.
    void pageMenu_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<PageMenuRequest>("request");
        QTest::addColumn<QStringList>("expected");

        // With the empty braces every flag is false: nothing under the pointer, and no page to go
        // back or forward to.
        const PageMenuRequest firstPage{};
        PageMenuRequest midway{};
        midway.canGoBack = midway.canGoForward = true;
        PageMenuRequest selection{};
        // canCopy stays false here, yet the row below expects an enabled Copy: outside a field the
        // selection alone is enough.
        selection.hasSelection = true;
        PageMenuRequest field{};
        field.editable = field.canPaste = field.canSelectAll = true;
        PageMenuRequest fieldWithSelection = field;
        fieldWithSelection.hasSelection = fieldWithSelection.canCut = fieldWithSelection.canCopy =
            fieldWithSelection.canUndo = fieldWithSelection.canRedo = true;
        PageMenuRequest link{};
        link.onLink = link.canGoBack = true;
        // A selection inside a link. The row for it expects the link's menu with the moves and no
        // Copy, so the link takes precedence over the selection.
        PageMenuRequest selectedLink = link;
        selectedLink.hasSelection = true;
        PageMenuRequest picture{};
        picture.onImage = true;
        PageMenuRequest pictureLink = picture;
        pictureLink.onLink = true;

        const QStringList moves{"&Back", "&Forward", "&Reload"};
        // Both groups begin with their separator, so the rows can append them to the moves. In a
        // linked picture the link's group comes first.
        const QStringList linkEntries{"-", "&Open Link", "Copy &Link Address"};
        const QStringList imageEntries{"-", "Copy &Image", "Copy Image &Address"};
        QTest::newRow("page, nowhere to go")
            << "C" << firstPage << QStringList{"[&Back]", "[&Forward]", "&Reload"};
        QTest::newRow("page, both ways") << "C" << midway << moves;
        QTest::newRow("selected text") << "C" << selection << QStringList{"&Copy"};
        QTest::newRow("empty field")
            << "C" << field
            << QStringList{"[&Undo]", "[&Redo]", "-", "[Cu&t]", "[&Copy]", "&Paste", "Select &All"};
        QTest::newRow("field with a selection")
            << "C" << fieldWithSelection
            << QStringList{"&Undo", "&Redo", "-", "Cu&t", "&Copy", "&Paste", "Select &All"};
        QTest::newRow("link") << "C" << link
                              << QStringList{"&Back", "[&Forward]", "&Reload"} + linkEntries;
        QTest::newRow("selected text in a link")
            << "C" << selectedLink << QStringList{"&Back", "[&Forward]", "&Reload"} + linkEntries;
        QTest::newRow("picture") << "C" << picture
                                 << QStringList{"[&Back]", "[&Forward]", "&Reload"} + imageEntries;
        QTest::newRow("picture in a link")
            << "C" << pictureLink
            << QStringList{"[&Back]", "[&Forward]", "&Reload"} + linkEntries + imageEntries;

        // "Atrás" takes the A, which is why "Adelante" has its access key on the second letter.
        QTest::newRow("es: page") << "es_ES" << midway
                                  << QStringList{"&Atrás", "A&delante", "&Recargar"};
        QTest::newRow("es: selected text") << "es_ES" << selection << QStringList{"&Copiar"};
        QTest::newRow("es: field with a selection")
            << "es_ES" << fieldWithSelection
            << QStringList{"&Deshacer", "&Rehacer",         "-", "Cor&tar", "&Copiar",
                           "&Pegar",    "&Seleccionar todo"};
        QTest::newRow("es: picture in a link")
            << "es_ES" << pictureLink
            << QStringList{"[&Atrás]", "[A&delante]",       "&Recargar",
                           "-",        "A&brir el enlace",  "Copiar la dirección del &enlace",
                           "-",        "Copiar la &imagen", "Copiar la dirección de la i&magen"};
    }

    void pageMenu() {
        QFETCH(QString, locale);
        QFETCH(PageMenuRequest, request);
        QFETCH(QStringList, expected);
        // Kept in a named object until the test ends, so that the menu is both built and read
        // while the row's language is in force.
        const Translations translations{QLocale(locale)};
        Browser b;
        // The caller disposes of the menu. Being declared after the browser, it is destroyed
        // before the window is.
        const std::unique_ptr<QMenu> menu(b->pageMenu(request));
        QCOMPARE(menu->objectName(), QStringLiteral("mnuPage"));
        QCOMPARE(entries(*menu), expected);
        QSet<QChar> keys;
        for (const QAction* a : menu->actions()) {
            if (a->isSeparator())
                continue;
            // accessKey gives the letter in lower case, so two captions that differ only in the
            // case of their keys still count as a clash.
            const QChar key = accessKey(a->text());
            QVERIFY2(!key.isNull(), qPrintable(a->text() + QStringLiteral(" has no access key")));
            QVERIFY2(!keys.contains(key), qPrintable(a->text() + QStringLiteral(" repeats a key")));
            keys.insert(key);
        }
    }

    // Each entry does what it names: the moves as the toolbar's buttons, with
    // the caption following the load, the rest through the view.
    void pageMenuEntries_data() {
        // The caption is the menu's text with its '&', the call is the line expected in FakeView's
        // log. They can differ: "Reload" reaches the view as "Refresh". Only the three moves start
        // the timer.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("timerRuns");
        QTest::newRow("Back") << "&Back"
                              << "GoBack" << true;
        QTest::newRow("Forward") << "&Forward"
                                 << "GoForward" << true;
        QTest::newRow("Reload") << "&Reload"
                                << "Refresh" << true;
        QTest::newRow("Open Link") << "&Open Link"
                                   << "OpenLink" << false;
        QTest::newRow("Copy Link Address") << "Copy &Link Address"
                                           << "CopyLinkAddress" << false;
        QTest::newRow("Copy Image") << "Copy &Image"
                                    << "CopyImage" << false;
        QTest::newRow("Copy Image Address") << "Copy Image &Address"
                                            << "CopyImageAddress" << false;
        QTest::newRow("Undo") << "&Undo"
                              << "Undo" << false;
        QTest::newRow("Redo") << "&Redo"
                              << "Redo" << false;
        QTest::newRow("Cut") << "Cu&t"
                             << "Cut" << false;
        QTest::newRow("Copy") << "&Copy"
                              << "Copy" << false;
        QTest::newRow("Paste") << "&Paste"
                               << "Paste" << false;
        QTest::newRow("Select All") << "Select &All"
                                    << "SelectAll" << false;
    }

    void pageMenuEntries() {
        QFETCH(QString, caption);
        QFETCH(QString, call);
        QFETCH(bool, timerRuns);
        Browser b(QStringLiteral("http://a.test/"));
        b.open();
        b.view->arrive(QStringLiteral("http://a.test/"), QStringLiteral("Page A"));
        b.ui().loadTimer()->stop();
        b.view->calls.clear();
        // Everything on offer at once: a field's menu, or a linked picture's.
        PageMenuRequest field{};
        field.editable = field.canUndo = field.canRedo = field.canCut = field.canCopy =
            field.canPaste = field.canSelectAll = true;
        PageMenuRequest pictureLink{};
        pictureLink.onLink = pictureLink.onImage = pictureLink.canGoBack =
            pictureLink.canGoForward = true;
        const std::unique_ptr<QMenu> fieldMenu(b->pageMenu(field));
        const std::unique_ptr<QMenu> linkMenu(b->pageMenu(pictureLink));
        // No caption occurs in both menus, so it makes no difference which is searched first.
        QAction* a = entry(*linkMenu, caption);
        if (a == nullptr)
            a = entry(*fieldMenu, caption);
        QVERIFY2(a != nullptr, qPrintable(caption));
        a->trigger();
        // The whole log is compared, so an entry that did its own work and something else besides
        // would fail too.
        QCOMPARE(b.view->calls, QStringList{call});
        QCOMPARE(b.ui().loadTimer()->isActive(), timerRuns);
    }

    // The view's request brings the menu up where the user asked for it; it
    // goes once it is closed.
    void pageMenuComesOnRequest() {
        Browser b(QStringLiteral("http://a.test/"));
        b.open();
        // A popup needs its window on the screen first.
        QVERIFY(QTest::qWaitForWindowExposed(b.window));
        PageMenuRequest link{};
        link.onLink = true;
        const QPoint at = b->mapToGlobal(QPoint(120, 160));
        // Sent straight from the double, in global coordinates, as the window hears it from a
        // view. What follows waits for the popup rather than expecting it at once.
        Q_EMIT b.view->pageMenuRequested(link, at);
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
        // The QPointer turns null when the menu is destroyed, which the last line waits for; a
        // bare pointer could not show it.
        const QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QCOMPARE(menu->objectName(), QStringLiteral("mnuPage"));
        QCOMPARE(menu->pos(), at);
        QCOMPARE(entries(*menu).last(), QStringLiteral("Copy &Link Address"));
        menu->close();
        QTRY_VERIFY(menu.isNull());
    }

    // Follows one load from start to end. The double only changes its answers and sends no signal,
    // so both captions must come from the window asking again on its timer, which has to keep
    // running while the view is busy and stop once it is idle.
    void busyCaptionUntilIdle() {
        Browser b(QStringLiteral("http://a.test/"));
        b.view->busy = true;
        b.view->name = QStringLiteral("Old page");
        b.open();
        QTRY_COMPARE(b->windowTitle(), QStringLiteral("Working..."));
        QVERIFY(b.ui().loadTimer()->isActive());
        // No events are handled between these two lines, so the timer cannot see the new title
        // with the old busy state.
        b.view->name = QStringLiteral("Page A");
        b.view->busy = false;
        QTRY_COMPARE(b->windowTitle(), QStringLiteral("Page A"));
        QVERIFY(!b.ui().loadTimer()->isActive());
    }

    void stopEndsWorkingAtOnce() {
        Browser b(QStringLiteral("http://a.test/"));
        b.view->busy = true;
        b.view->name = QStringLiteral("Page A");
        b.open();
        QTRY_COMPARE(b->windowTitle(), QStringLiteral("Working..."));
        // The double stays busy: only Stop itself can end the caption.
        b.ui().toolButton(QStringLiteral("Stop"))->trigger();
        // Compared at once, without waiting, since the button's handler itself must put the title
        // back.
        QCOMPARE(b->windowTitle(), QStringLiteral("Page A"));
        QVERIFY(!b.ui().loadTimer()->isActive());
        // Thirty milliseconds are six rounds of the 5 ms timer. Had it gone on, it would have
        // found the view still busy and brought back "Working...".
        QTest::qWait(30);
        QCOMPARE(b->windowTitle(), QStringLiteral("Page A"));
    }

    // The end of a load refreshes the caption only. No navigation was reported, so the list keeps
    // the starting address as its single entry.
    void downloadCompleteShowsTheTitle() {
        Browser b(QStringLiteral("http://a.test/"));
        b.open();
        b.view->name = QStringLiteral("Loaded");
        Q_EMIT b.view->loadFinished();
        QCOMPARE(b->windowTitle(), QStringLiteral("Loaded"));
        QCOMPARE(b.list(), QStringList{"http://a.test/"});
    }

    // The sizes after the second are small enough for the subtractions in layout() to go below
    // zero. At 96 dpi a pixel is 15 twips: a width of 5 pixels is 75 twips against a margin of
    // 100, and a height of 60 is 900 against 1315.
    void layout_data() {
        QTest::addColumn<QSize>("client");
        QTest::newRow("as designed") << QSize(toPixels(8655), toPixels(5115));
        QTest::newRow("large") << QSize(1200, 900);
        QTest::newRow("narrower than the margin") << QSize(5, 400);
        QTest::newRow("lower than the bars") << QSize(400, 60);
        QTest::newRow("tiny") << QSize(1, 1);
    }

    void layout() {
        QFETCH(QSize, client);
        Browser b(QStringLiteral("http://a.test/"));
        b.open();
        // A minimum size would keep the window from shrinking to the smallest rows, and the check
        // after the resize makes sure that it did.
        b->setMinimumSize(0, 0);
        b->resize(client);
        QCOMPARE(b->size(), client);
        const int width = toTwips(client.width());
        const int height = toTwips(client.height());
        QWidget* page = b.view->widget();
        // The window does its sums in twips and clamps them at zero before turning them into
        // pixels. At the designed size that gives 8655 - 100 = 8555 twips across and 5115 - 1315 =
        // 3800 down for the page.
        QCOMPARE(b.ui().addressCombo()->width(), toPixels(std::max(0, width - 100)));
        QCOMPARE(page->width(), toPixels(std::max(0, width - 100)));
        QCOMPARE(page->height(), toPixels(std::max(0, height - 1315)));
        QVERIFY(page->width() >= 0 && page->height() >= 0 && b.ui().addressCombo()->width() >= 0);
        QCOMPARE(page->pos(), QPoint(toPixels(45), toPixels(1200)));
        QCOMPARE(b.ui().toolbar()->geometry(), QRect(0, 0, client.width(), toPixels(540)));
        QCOMPARE(b.ui().addressPanel()->geometry(),
                 QRect(0, toPixels(540), client.width(), toPixels(675)));
    }

    // Address list, caption and view belong to each window alone. Both start from the same
    // address, so anything shared between them would show up in the other's list.
    void twoWindowsAreIndependent() {
        Browser first(QStringLiteral("http://a.test/"));
        Browser second(QStringLiteral("http://a.test/"));
        first.open();
        second.open();
        first.view->arrive(QStringLiteral("http://b.test/"), QStringLiteral("B"));
        second.view->arrive(QStringLiteral("http://c.test/"), QStringLiteral("C"));
        QCOMPARE(first.list(), (QStringList{"http://b.test/", "http://a.test/"}));
        QCOMPARE(second.list(), (QStringList{"http://c.test/", "http://a.test/"}));
        QCOMPARE(first->windowTitle(), QStringLiteral("B"));
        QCOMPARE(second->windowTitle(), QStringLiteral("C"));
        first.ui().toolButton(QStringLiteral("Back"))->trigger();
        QCOMPARE(first.view->calls.last(), QStringLiteral("GoBack"));
        QVERIFY(!second.view->calls.contains(QStringLiteral("GoBack")));
    }

    // Built without the Browser helper, which turns deletion on closing off.
    void closingDeletesTheWindow() {
        auto fake = std::make_unique<FakeView>();
        QPointer<BrowserWindow> window = new BrowserWindow(std::move(fake));
        window->open(QString());
        window->close();
        // The deletion happens once control is back in the event loop, so it is waited for.
        QTRY_VERIFY(window.isNull());
    }

    void onlineHelpOpensANewWindowEachTime() {
        MainWindowHarness h;
        QVERIFY(h.start());
        QVERIFY(ui(h.w()).action(objectName::onlineHelpAction)->isEnabled());
        // One expectation for each opening to come, set before the action is triggered.
        h.browser.expectOpen();
        h.browser.expectOpen();
        h.trigger(ui(h.w()).action(objectName::onlineHelpAction));
        h.trigger(ui(h.w()).action(objectName::onlineHelpAction));
        // The list holds the help address twice, so the second request must open a window again
        // and not fall back on the first.
        QCOMPARE(h.browser.opened, QStringList(2, h.browser.helpAddress));
    }

    void onlineHelpThatCannotLoadSaysWhy() {
        MainWindowHarness h;
        QVERIFY(h.start());
        // The launcher's message must reach the user word for word. Both the failure and the
        // notice are scripted before the trigger, because the action runs its whole course inside
        // that call.
        h.browser.expectOpenFailing(QStringLiteral("The browser window cannot be opened: gone"));
        h.boxes.expectNotice(QStringLiteral("The browser window cannot be opened: gone"));
        h.trigger(ui(h.w()).action(objectName::onlineHelpAction));
    }

    void unloadClosesEveryBrowserWindow() {
        MainWindowHarness h;
        QVERIFY(h.start());
        // Checked before unloading as well, so that the count of one afterwards can only come from
        // unload().
        QCOMPARE(h.browser.closeAllCalls, 0);
        h.w().unload();
        QCOMPARE(h.browser.closeAllCalls, 1);
    }
};

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(BrowserTest)
#include "tst_browser.moc"
