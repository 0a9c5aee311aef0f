// The browser window on the real web view, against pages served on
// 127.0.0.1.

#include "support/BrowserUi.h"
#include "ui/browser/BrowserWindow.h"
#include "ui/browser/WebEngineView.h"
#include "ui_browser/PageServer.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

using namespace vocarium;
using namespace vocarium::testing;

namespace {

// A limit in milliseconds for the polling checks, which return as soon as their condition holds,
// so the large value costs time only when a check fails.
constexpr int Slow = 20000;

// Right-clicks the page at a point and waits for the menu the window shows.
QMenu* rightClick(BrowserWindow& w, QPoint at) {
    QWidget* page = w.pageView().widget();
    QWidget* target = page->focusProxy() != nullptr ? page->focusProxy() : page;
    QTest::mouseClick(target, Qt::RightButton, {}, at);
    if (!QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
                         Slow))
        return nullptr;
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QStringList captions(const QMenu& menu) {
    QStringList shown;
    for (const QAction* a : menu.actions())
        if (!a->isSeparator())
            shown.append(a->text());
    return shown;
}

// Chooses an entry as a user does, which closes the menu.
bool choose(QMenu& menu, const QString& caption) {
    for (QAction* a : menu.actions())
        if (a->text() == caption) {
            menu.close();
            a->trigger();
            return true;
        }
    return false;
}

// Reads the addresses from the top of the list down, so a comparison with it checks their order
// and the absence of duplicates as well as their presence.
QStringList listOf(const BrowserWindow& w) {
    QStringList entries;
    for (int i = 0; i < ui(w).addressCombo()->count(); ++i)
        entries.append(ui(w).addressCombo()->itemText(i));
    return entries;
}

} // namespace

class BrowserWebEngineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void browsing() {
        PageServer pages;
        QVERIFY(pages.listening());
        prepareWebEngine();
        auto* w = new BrowserWindow(std::make_unique<WebEngineView>());
        const std::unique_ptr<BrowserWindow> owner(w);
        // The unique_ptr owns the window. With this attribute on, closing the window would delete
        // it as well, and it would be destroyed twice.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->open(pages.url("one"));
        QTRY_COMPARE_WITH_TIMEOUT(w->windowTitle(), QStringLiteral("Page One"), Slow);
        // The title alone does not show that the load is over, so the timer is waited for
        // separately before the list is read.
        QTRY_VERIFY_WITH_TIMEOUT(!ui(*w).loadTimer()->isActive(), Slow);
        // The view reports the starting address exactly as given.
        QCOMPARE(listOf(*w), QStringList{pages.url("one")});

        // Enter in the address box, with no scheme typed.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QLineEdit* edit = ui(*w).addressCombo()->lineEdit();
        ui(*w).addressCombo()->setFocus();
        // Selecting the old text makes the typed keys replace it; otherwise they would be mixed
        // into the address already there.
        edit->selectAll();
        QTest::keyClicks(ui(*w).addressCombo(), pages.typed("two"));
        QTest::keyClick(ui(*w).addressCombo(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(w->windowTitle(), QStringLiteral("Page Two"), Slow);
        // The new page goes in front, and it is listed under its full address although it was
        // typed without a scheme.
        QCOMPARE(listOf(*w), (QStringList{pages.url("two"), pages.url("one")}));
        QCOMPARE(ui(*w).addressCombo()->currentText(), pages.url("two"));

        ui(*w).toolButton(QStringLiteral("Back"))->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(w->windowTitle(), QStringLiteral("Page One"), Slow);
        // Going back moves the existing entry to the front and adds none: two, one becomes one,
        // two. The list is polled because it need not change at the same moment as the title.
        QTRY_COMPARE_WITH_TIMEOUT(listOf(*w), (QStringList{pages.url("one"), pages.url("two")}),
                                  Slow);

        ui(*w).toolButton(QStringLiteral("Forward"))->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(w->windowTitle(), QStringLiteral("Page Two"), Slow);
        QTRY_COMPARE_WITH_TIMEOUT(listOf(*w), (QStringList{pages.url("two"), pages.url("one")}),
                                  Slow);

        // Forward with no later page: the title comes back at the next idle tick.
        ui(*w).toolButton(QStringLiteral("Forward"))->trigger();
        // The title was "Page Two" before the key too, so waiting for it would prove nothing. The
        // stopped timer is what shows that the window has settled.
        QTRY_VERIFY_WITH_TIMEOUT(!ui(*w).loadTimer()->isActive(), Slow);
        QCOMPARE(w->windowTitle(), QStringLiteral("Page Two"));
        QCOMPARE(w->pageView().url(), pages.url("two"));

        ui(*w).toolButton(QStringLiteral("Refresh"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!ui(*w).loadTimer()->isActive(), Slow);
        QCOMPARE(w->windowTitle(), QStringLiteral("Page Two"));
        // A reload leaves the list as it was, with no second entry for the same page.
        QCOMPARE(listOf(*w), (QStringList{pages.url("two"), pages.url("one")}));

        // A page that never comes: "Working..." until Stop, which ends it at once.
        ui(*w).addressCombo()->setFocus();
        edit->selectAll();
        QTest::keyClicks(ui(*w).addressCombo(), pages.url("slow"));
        QTest::keyClick(ui(*w).addressCombo(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(w->windowTitle(), QStringLiteral("Working..."), Slow);
        // Runs the event loop for a while to show that the waiting title stays, and was not just
        // caught in passing.
        QTest::qWait(200);
        QCOMPARE(w->windowTitle(), QStringLiteral("Working..."));
        ui(*w).toolButton(QStringLiteral("Stop"))->trigger();
        // A plain check without polling: no events are processed after the trigger, so Stop itself
        // has to change the title before it returns.
        QVERIFY(w->windowTitle() != QStringLiteral("Working..."));
        QCOMPARE(w->windowTitle(), w->pageView().title());
        QVERIFY(!ui(*w).loadTimer()->isActive());
        QVERIFY(!w->pageView().isBusy());
    }

    // A right-click brings up the window's own menu, made from what the
    // engine says is under the pointer, and each entry does what it names.
    void pageMenu() {
        PageServer pages;
        QVERIFY(pages.listening());
        prepareWebEngine();
        auto* w = new BrowserWindow(std::make_unique<WebEngineView>());
        const std::unique_ptr<BrowserWindow> owner(w);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->open(pages.url("one"));
        QTRY_COMPARE_WITH_TIMEOUT(w->windowTitle(), QStringLiteral("Page One"), Slow);
        w->pageView().navigate(pages.url("menu"));
        QTRY_COMPARE_WITH_TIMEOUT(w->windowTitle(), QStringLiteral("Menu"), Slow);
        QVERIFY(QTest::qWaitForWindowActive(w));

        // On the link: the moves, Back among them, and the link's own.
        QMenu* menu = rightClick(*w, QPoint(20, 20));
        QVERIFY(menu != nullptr);
        QCOMPARE(menu->objectName(), QStringLiteral("mnuPage"));
        QCOMPARE(captions(*menu),
                 (QStringList{"&Back", "&Forward", "&Reload", "&Open Link", "Copy &Link Address"}));
        QVERIFY(menu->actions().first()->isEnabled());
        QVERIFY(choose(*menu, QStringLiteral("Copy &Link Address")));
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::clipboard()->text(), pages.url("two"), Slow);

        // In the text field: the edit commands, on its text.
        menu = rightClick(*w, QPoint(20, 120));
        QVERIFY(menu != nullptr);
        QCOMPARE(captions(*menu),
                 (QStringList{"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Select &All"}));
        QVERIFY(choose(*menu, QStringLiteral("Select &All")));
        menu = rightClick(*w, QPoint(20, 120));
        QVERIFY(menu != nullptr);
        QVERIFY(choose(*menu, QStringLiteral("&Copy")));
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::clipboard()->text(), QStringLiteral("hola"),
                                  Slow);

        // Open Link goes where the link points, and Back comes back.
        menu = rightClick(*w, QPoint(20, 20));
        QVERIFY(menu != nullptr);
        QVERIFY(choose(*menu, QStringLiteral("&Open Link")));
        QTRY_COMPARE_WITH_TIMEOUT(w->windowTitle(), QStringLiteral("Page Two"), Slow);
        menu = rightClick(*w, QPoint(20, 20));
        QVERIFY(menu != nullptr);
        QCOMPARE(captions(*menu), (QStringList{"&Back", "&Forward", "&Reload"}));
        QVERIFY(choose(*menu, QStringLiteral("&Back")));
        QTRY_COMPARE_WITH_TIMEOUT(w->windowTitle(), QStringLiteral("Menu"), Slow);
    }

    // Refresh before any page: the engine has nothing to reload and never says so.
    void refreshWithNoPage() {
        prepareWebEngine();
        auto* w = new BrowserWindow(std::make_unique<WebEngineView>());
        const std::unique_ptr<BrowserWindow> owner(w);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->open(QString());
        ui(*w).toolButton(QStringLiteral("Refresh"))->trigger();
        // With no page there is no new title to wait for, so the timer is the only sign that
        // Refresh has ended.
        QTRY_VERIFY_WITH_TIMEOUT(!ui(*w).loadTimer()->isActive(), Slow);
        QVERIFY(!w->pageView().isBusy());
        QCOMPARE(w->windowTitle(), QString());
    }

    // Moves the engine makes without a load of its own. Each step is an
    // address typed with Enter, or a toolbar key; after it the window is idle
    // again, with the page's title and the list as given (paths, newest first).
    void movesWithoutALoad_data() {
        QTest::addColumn<QStringList>("steps");
        // Entry i is the list expected after step i, written as one string with spaces between the
        // paths, so both columns need the same length.
        QTest::addColumn<QStringList>("lists");

        QTest::newRow("fragment typed") << QStringList{"one#help"} << QStringList{"one#help one"};
        // Typing the fragment gives two entries. Back then brings "one" to the front and Forward
        // brings "one#help" back, with two entries throughout.
        QTest::newRow("back and forward across a fragment")
            << QStringList{"one#help", "Back", "Forward"}
            << QStringList{"one#help one", "one one#help", "one#help one"};
        // The script's own address must not enter the list, which still holds only the starting
        // page.
        QTest::newRow("script that moves nowhere")
            << QStringList{"javascript:void(0)"} << QStringList{"one"};
        QTest::newRow("script that moves to a fragment")
            << QStringList{"javascript:location.hash='help'"} << QStringList{"one#help one"};
    }

    void movesWithoutALoad() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, lists);
        PageServer pages;
        QVERIFY(pages.listening());
        prepareWebEngine();
        auto* w = new BrowserWindow(std::make_unique<WebEngineView>());
        const std::unique_ptr<BrowserWindow> owner(w);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->open(pages.url("one"));
        QTRY_VERIFY_WITH_TIMEOUT(!ui(*w).loadTimer()->isActive(), Slow);
        QCOMPARE(w->windowTitle(), QStringLiteral("Page One"));
        QVERIFY(QTest::qWaitForWindowActive(w));

        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QString& step = steps[i];
            if (step == QLatin1String("Back") || step == QLatin1String("Forward")) {
                ui(*w).toolButton(step)->trigger();
            } else {
                // A script is typed as it stands. Other steps are paths, so "one#help" gets the
                // server's base address in front.
                const QString address =
                    step.startsWith(QLatin1String("javascript:")) ? step : pages.url("") + step;
                ui(*w).addressCombo()->setFocus();
                ui(*w).addressCombo()->lineEdit()->selectAll();
                QTest::keyClicks(ui(*w).addressCombo(), address);
                QTest::keyClick(ui(*w).addressCombo(), Qt::Key_Return);
            }
            // "one#help one" becomes two full addresses, the fragment first.
            QStringList want;
            for (const QString& path : lists[i].split(u' '))
                want.append(pages.url("") + path);
            // For the script that moves nowhere the list matches already, so the timer check that
            // follows is the one that waits.
            QTRY_COMPARE_WITH_TIMEOUT(listOf(*w), want, Slow);
            QTRY_VERIFY2_WITH_TIMEOUT(!ui(*w).loadTimer()->isActive(), qPrintable(step), Slow);
            QVERIFY(!w->pageView().isBusy());
            // The steps stay within one document, so its title holds after each of them.
            QCOMPARE(w->windowTitle(), QStringLiteral("Page One"));
        }
    }
};

QTEST_MAIN(BrowserWebEngineTest)
#include "tst_browser_webengine.moc"
