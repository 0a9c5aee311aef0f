// The browser module as the program loads it: late, into a process that did
// not link the web engine, through the launcher.

#include "core/InstallPaths.h"
#include "core/Translations.h"
#include "platform/ModuleBrowserLauncher.h"
#include "ui_browser/PageServer.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

using namespace vocarium;

namespace {

// Milliseconds allowed for the waits that depend on the web engine starting and loading a page. A
// wait ends as soon as its condition holds, so a fast run does not pay for it.
constexpr int Slow = 20000;

// At file scope because a Qt message handler is a plain function and cannot carry state of its
// own.
QStringList warnings;

// Stands in for the default handler, so while it is installed nothing is printed: warnings and
// critical messages are kept and the lesser ones are dropped.
void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg || type == QtCriticalMsg)
        warnings.append(text);
}

// Finds the windows by object name, since their class lives in the module and is not known here.
// The order of topLevelWidgets() is not fixed, so callers must not rely on it.
QList<QWidget*> browserWindows() {
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmBrowser"))
            found.append(w);
    return found;
}

// The EWMH states on a window, by name.
QStringList netWmStates(QWidget* window) {
    // Null on any platform but xcb, which is why the caller checks the platform name first.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11->connection();
    // Turns a name into its atom, or XCB_ATOM_NONE if the server gives no reply. xcb allocates
    // replies with malloc, so each one is released with free.
    const auto intern = [c](const char* name) {
        auto* reply = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return a;
    };
    auto* reply =
        xcb_get_property_reply(c,
                               xcb_get_property(c, 0, static_cast<xcb_window_t>(window->winId()),
                                                intern("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64),
                               nullptr);
    QStringList names;
    if (reply == nullptr)
        return names;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    // The length is in bytes and an atom takes four, so 12 bytes are three states. The request
    // asks for at most 64 of them.
    for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i) {
        auto* name = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atoms[i]), nullptr);
        if (name != nullptr) {
            names.append(QString::fromLatin1(xcb_get_atom_name_name(name),
                                             xcb_get_atom_name_name_length(name)));
            std::free(name);
        }
    }
    std::free(reply);
    return names;
}

} // namespace

class BrowserModuleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The contents page in the interface's language.
    void onlineHelpIsTheBundledContentsPage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("wantPage");
        QTest::newRow("C") << QStringLiteral("C") << QStringLiteral("/help/index.html");
        QTest::newRow("es_ES") << QStringLiteral("es_ES") << QStringLiteral("/help/es/index.html");
    }
    void onlineHelpIsTheBundledContentsPage() {
        QFETCH(QString, locale);
        QFETCH(QString, wantPage);
        // Built before the address is asked for and kept until the row ends, so the address is
        // worked out under the row's locale.
        const Translations translations{QLocale(locale)};
        const QUrl address(onlineHelpAddress());
        QVERIFY(address.isLocalFile());
        QCOMPARE(address.toLocalFile(), dataDirectory() + wantPage);
        QVERIFY(QFileInfo(address.toLocalFile()).isFile());
        // toLocalFile() leaves the fragment out, so it needs a check of its own beside the path.
        QCOMPARE(address.fragment(), QStringLiteral("help"));
        QVERIFY(onlineHelpAddress().endsWith(QStringLiteral("#help")));
    }

    void aMissingModuleSaysWhy() {
        const QString missing = QStringLiteral("/nonexistent/vocarium_browser.so");
        ModuleBrowserLauncher launcher(missing);
        const std::optional<QString> failure = launcher.openWindow(QStringLiteral("about:blank"));
        QVERIFY(failure.has_value());
        QVERIFY2(failure->startsWith(QStringLiteral("The browser window cannot be opened: ")),
                 qPrintable(*failure));
        QVERIFY2(failure->contains(missing), qPrintable(*failure));
        QVERIFY(browserWindows().isEmpty());
        // Asked again, it tries again and says so again.
        QVERIFY(launcher.openWindow(QStringLiteral("about:blank")).has_value());
    }

    void windowsFromTheModule() {
        PageServer pages;
        QVERIFY(pages.listening());
        ModuleBrowserLauncher launcher;
        QVERIFY(QFileInfo::exists(ModuleBrowserLauncher::modulePath()));
        warnings.clear();
        // Installed before the first window is asked for, so that messages from the module's
        // loading and the engine's start are caught as well.
        const QtMessageHandler before = qInstallMessageHandler(keepWarnings);
        const std::optional<QString> first = launcher.openWindow(pages.url("one"));
        const std::optional<QString> second = launcher.openWindow(pages.url("two"));
        QVERIFY2(!first && !second, qPrintable(first.value_or(second.value_or(QString()))));

        QTRY_COMPARE_WITH_TIMEOUT(browserWindows().size(), 2, Slow);
        QList<QWidget*> windows = browserWindows();
        QStringList titles;
        for (QWidget* w : windows) {
            QTRY_VERIFY_WITH_TIMEOUT(w->windowTitle().startsWith(QStringLiteral("Page ")), Slow);
            titles.append(w->windowTitle());
            QCOMPARE(w->parentWidget(), nullptr);
            QVERIFY(w->isVisible());
            if (QGuiApplication::platformName() == QLatin1String("xcb"))
                QVERIFY2(netWmStates(w).contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")),
                         qPrintable(netWmStates(w).join(u' ')));
        }
        // The windows come in no fixed order, so the titles are sorted before they are compared.
        titles.sort();
        QCOMPARE(titles, (QStringList{"Page One", "Page Two"}));
        qInstallMessageHandler(before);
        // The engine came up without complaint, late as it was.
        for (const QString& w : warnings)
            QVERIFY2(!w.contains(QStringLiteral("WebEngine")), qPrintable(w));

        // No wait follows: closeAll() must have removed the windows by the time it returns,
        // whereas a window closed by hand may go a little later.
        launcher.closeAll();
        QVERIFY(browserWindows().isEmpty());
        // Closing by hand works too, after the module is loaded.
        QVERIFY(!launcher.openWindow(pages.url("one")));
        QCOMPARE(browserWindows().size(), 1);
        browserWindows().first()->close();
        QTRY_VERIFY(browserWindows().isEmpty());
        // By now the only window has been closed by hand, so this call must cope with having
        // nothing left to close.
        launcher.closeAll();
    }
};

QTEST_MAIN(BrowserModuleTest)
#include "tst_browser_module.moc"
