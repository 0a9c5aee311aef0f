// The browser window on the real web view, against pages served on
// 127.0.0.1.

#include "BrowserWindow.h"
#include "PageServer.h"
#include "WebEngineView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using namespace vocarium;

namespace {

constexpr int Slow = 20000;

QStringList listOf(const BrowserWindow& w) {
    QStringList entries;
    for (int i = 0; i < w.cboAddress->count(); ++i)
        entries.append(w.cboAddress->itemText(i));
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
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->StartingAddress = pages.url("one");
        w->Form_Load();
        QTRY_COMPARE_WITH_TIMEOUT(w->windowTitle(), QStringLiteral("Page One"), Slow);
        QTRY_VERIFY_WITH_TIMEOUT(!w->timTimer->isActive(), Slow);
        // The view reports the starting address exactly as given.
        QCOMPARE(listOf(*w), QStringList{pages.url("one")});

        // Enter in the address box, with no scheme typed.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QLineEdit* edit = w->cboAddress->lineEdit();
        w->cboAddress->setFocus();
        edit->selectAll();
        QTest::keyClicks(w->cboAddress, pages.typed("two"));
        QTest::keyClick(w->cboAddress, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(w->windowTitle(), QStringLiteral("Page Two"), Slow);
        QCOMPARE(listOf(*w), (QStringList{pages.url("two"), pages.url("one")}));
        QCOMPARE(w->cboAddress->currentText(), pages.url("two"));

        w->tbButton(QStringLiteral("Back"))->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(w->windowTitle(), QStringLiteral("Page One"), Slow);
        QTRY_COMPARE_WITH_TIMEOUT(listOf(*w), (QStringList{pages.url("one"), pages.url("two")}),
                                  Slow);

        w->tbButton(QStringLiteral("Forward"))->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(w->windowTitle(), QStringLiteral("Page Two"), Slow);
        QTRY_COMPARE_WITH_TIMEOUT(listOf(*w), (QStringList{pages.url("two"), pages.url("one")}),
                                  Slow);

        // Forward with no later page: the title comes back at the next idle tick.
        w->tbButton(QStringLiteral("Forward"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!w->timTimer->isActive(), Slow);
        QCOMPARE(w->windowTitle(), QStringLiteral("Page Two"));
        QCOMPARE(w->brwWebBrowser->LocationURL(), pages.url("two"));

        w->tbButton(QStringLiteral("Refresh"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!w->timTimer->isActive(), Slow);
        QCOMPARE(w->windowTitle(), QStringLiteral("Page Two"));
        QCOMPARE(listOf(*w), (QStringList{pages.url("two"), pages.url("one")}));

        // A page that never comes: "Working..." until Stop, which ends it at once.
        w->cboAddress->setFocus();
        edit->selectAll();
        QTest::keyClicks(w->cboAddress, pages.url("slow"));
        QTest::keyClick(w->cboAddress, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(w->windowTitle(), QStringLiteral("Working..."), Slow);
        QTest::qWait(200);
        QCOMPARE(w->windowTitle(), QStringLiteral("Working..."));
        w->tbButton(QStringLiteral("Stop"))->trigger();
        QVERIFY(w->windowTitle() != QStringLiteral("Working..."));
        QCOMPARE(w->windowTitle(), w->brwWebBrowser->LocationName());
        QVERIFY(!w->timTimer->isActive());
        QVERIFY(!w->brwWebBrowser->Busy());
    }

    // Refresh before any page: the engine has nothing to reload and never says so.
    void refreshWithNoPage() {
        prepareWebEngine();
        auto* w = new BrowserWindow(std::make_unique<WebEngineView>());
        const std::unique_ptr<BrowserWindow> owner(w);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->Form_Load();
        w->tbButton(QStringLiteral("Refresh"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!w->timTimer->isActive(), Slow);
        QVERIFY(!w->brwWebBrowser->Busy());
        QCOMPARE(w->windowTitle(), QString());
    }

    // Moves the engine makes without a load of its own. Each step is an
    // address typed with Enter, or a toolbar key; after it the window is idle
    // again, with the page's title and the list as given (paths, newest first).
    void movesWithoutALoad_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("lists");

        QTest::newRow("fragment typed") << QStringList{"one#help"} << QStringList{"one#help one"};
        QTest::newRow("back and forward across a fragment")
            << QStringList{"one#help", "Back", "Forward"}
            << QStringList{"one#help one", "one one#help", "one#help one"};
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
        w->StartingAddress = pages.url("one");
        w->Form_Load();
        QTRY_VERIFY_WITH_TIMEOUT(!w->timTimer->isActive(), Slow);
        QCOMPARE(w->windowTitle(), QStringLiteral("Page One"));
        QVERIFY(QTest::qWaitForWindowActive(w));

        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QString& step = steps[i];
            if (step == QLatin1String("Back") || step == QLatin1String("Forward")) {
                w->tbButton(step)->trigger();
            } else {
                const QString address =
                    step.startsWith(QLatin1String("javascript:")) ? step : pages.url("") + step;
                w->cboAddress->setFocus();
                w->cboAddress->lineEdit()->selectAll();
                QTest::keyClicks(w->cboAddress, address);
                QTest::keyClick(w->cboAddress, Qt::Key_Return);
            }
            QStringList want;
            for (const QString& path : lists[i].split(u' '))
                want.append(pages.url("") + path);
            QTRY_COMPARE_WITH_TIMEOUT(listOf(*w), want, Slow);
            QTRY_VERIFY2_WITH_TIMEOUT(!w->timTimer->isActive(), qPrintable(step), Slow);
            QVERIFY(!w->brwWebBrowser->Busy());
            QCOMPARE(w->windowTitle(), QStringLiteral("Page One"));
        }
    }
};

QTEST_MAIN(BrowserWebEngineTest)
#include "tst_browser_webengine.moc"
