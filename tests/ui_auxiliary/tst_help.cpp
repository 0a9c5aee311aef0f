/*
 * Checks the program's help from the built files up to the viewer that shows them. One group of
 * tests reads the built pages, the help collections and the help project sources, comparing the
 * English and Spanish editions, their links and their account of the File menu. A second group
 * triggers the Contents action in a main window and looks at the request or message box that
 * follows. The rest drives AssistantHelpViewer, first through the scripted FakeSystem and then
 * with a shell script run as a real process. The fakes record what they are asked, so the tests
 * act first and compare the records afterwards.
 */
#include "support/MainWindowHarness.h"

#include "core/InstallPaths.h"
#include "core/Translations.h"
#include "platform/AssistantHelpViewer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <csignal>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vocarium;
using namespace vocarium::testing;

namespace {

// The built help of one edition: "" the English one, "es" the Spanish one.
QString helpFolder(const QString& language = QString()) {
    // The English edition sits directly in the help folder and a translation in a subfolder named
    // after its language, so "es" gives help/es.
    const QDir help(QDir(dataDirectory()).filePath(QStringLiteral("help")));
    return language.isEmpty() ? help.path() : help.filePath(language);
}

// A translated collection carries its language in the file name as well as in the folder: "es"
// gives help/es/vocarium_es.qhc, and an empty language gives help/vocarium.qhc.
QString collectionFile(const QString& language = QString()) {
    return QDir(helpFolder(language))
        .filePath(language.isEmpty() ? QStringLiteral("vocarium.qhc")
                                     : QStringLiteral("vocarium_%1.qhc").arg(language));
}

// Subfolders are not entered, so the English list does not pick up the pages in es. The order by
// name matters, because callers compare these lists position by position.
QStringList htmlFiles(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

QStringList helpPages(const QString& language = QString()) {
    return htmlFiles(helpFolder(language));
}

// A link found in a help page or in the help project.
struct Link {
    QString from;
    QString target;
};

// What one page holds that links depend on.
struct Page {
    QString error;
    QSet<QString> ids;
    QList<Link> links;
    QString title;
    bool hasStyleSheet = false;
};

// The pages are written as well-formed markup, so an XML reader checks that
// every element is closed as well as finding the links and anchors.
Page readPage(const QString& fileName, const QString& language = QString()) {
    // A failure is handed back in error instead of ending the test here, so a caller has to look
    // at error before it relies on the ids and links.
    Page page;
    QFile file(QDir(helpFolder(language)).filePath(fileName));
    if (!file.open(QIODevice::ReadOnly)) {
        page.error = file.errorString();
        return page;
    }
    QXmlStreamReader xml(&file);
    // atEnd() is also true after a parse error, so a malformed page ends the loop early, with just
    // the ids and links found up to that point.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (attributes.hasAttribute(QStringLiteral("id")))
            page.ids.insert(attributes.value(QStringLiteral("id")).toString());
        // This looks at any element, so the href of a style sheet and the src of an image are
        // collected and later checked like ordinary links.
        for (const char* name : {"href", "src"}) {
            if (attributes.hasAttribute(QLatin1String(name)))
                page.links.append({fileName, attributes.value(QLatin1String(name)).toString()});
        }
        if (xml.name() == QLatin1String("link") &&
            attributes.value(QStringLiteral("rel")) == QLatin1String("stylesheet"))
            page.hasStyleSheet = true;
        // readElementText() moves the reader on to the closing tag, which is why the attributes
        // are examined first. An element inside the title makes it raise an error, which is
        // reported below.
        if (xml.name() == QLatin1String("title"))
            page.title = xml.readElementText();
    }
    // Checked after the loop because an unclosed element may not show until the end of the file.
    // The line number is where the reader stopped.
    if (xml.hasError())
        page.error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return page;
}

// The text of every cell of every table row of a page, row by row.
QList<QStringList> tableRows(const QString& fileName) {
    // Reads the English edition, and gives no rows if the page cannot be opened. Header cells (th)
    // are not collected, so a row made of them becomes an empty list; callers use value(0), which
    // then yields an empty string instead of going out of range.
    QList<QStringList> rows;
    QFile file(QDir(helpFolder()).filePath(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("tr"))
            rows.append(QStringList());
        else if (xml.name() == QLatin1String("td") && !rows.isEmpty())
            rows.last().append(
                xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified());
    }
    return rows;
}

// The system as the real viewer sees it, scripted, with what was asked of it.
struct FakeSystem {
    // Set the answers in the first four members before the viewer is used; the lists after them
    // fill up as it works.
    QString qtAssistant;
    QString pathAssistant;
    bool startWorks = true;
    bool openWorks = true;

    QStringList started;
    QStringList arguments;
    QList<QProcess::ProcessChannelMode> channels;
    QList<QUrl> opened;

    // The functions returned here hold a pointer to this object, so it must stay in place and
    // outlive the viewer that uses them. The tests declare the fake before the viewer for that
    // reason.
    AssistantHelpViewer::System system() {
        return AssistantHelpViewer::System{
            QStringLiteral("/opt/qt/bin"),
            [this](const QString& name, const QStringList& folders) -> QString {
                // The lookup tells its two searches apart by the folders: the Qt folder alone
                // answers with qtAssistant, an empty list means PATH and answers with
                // pathAssistant, and other folders find nothing.
                if (folders == QStringList{QStringLiteral("/opt/qt/bin")})
                    return name == QLatin1String("assistant") ? qtAssistant : QString();
                if (!folders.isEmpty())
                    return {};
                return name == QLatin1String("assistant") ? pathAssistant : QString();
            },
            [this](QProcess& process) {
                // The attempt is noted before the result is given, so a start that fails is still
                // listed. The programs and channel modes accumulate, while arguments keeps those
                // of the latest attempt.
                started.append(process.program());
                arguments = process.arguments();
                channels.append(process.processChannelMode());
                return startWorks;
            },
            [this](const QUrl& url) {
                opened.append(url);
                return openWorks;
            },
        };
    }
};

// What a link in /proc points at: a file, or a pipe or socket by its number.
QString linkTarget(const QString& link) {
    // readlink() does not end the text with a null character, so the string is built from the
    // returned length. A link that cannot be read gives an empty string.
    char target[4096];
    const ssize_t length = ::readlink(QFile::encodeName(link).constData(), target, sizeof target);
    return length < 0 ? QString() : QString::fromLocal8Bit(target, length);
}

// A process that has ended, reaped or not.
bool processGone(qint64 pid) {
    // A missing stat file means that the process has been reaped; one that has ended but is not
    // yet reaped still has the file, with state Z.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray fields = stat.readAll();
    // The state follows the command name, which is in parentheses and may itself hold spaces or
    // parentheses, so the search is for the last one. In "4242 (assistant) Z 1" the text two
    // places after it is "Z".
    return fields.mid(fields.lastIndexOf(')') + 2, 1) == "Z";
}

// Stands in for Assistant: notes how it was started, where its output goes,
// and every line it is sent.
class FakeAssistant {
public:
    // A failure here cannot be returned, so ready stays false unless both the script and the
    // collection file could be opened for writing; the test checks it before going on.
    FakeAssistant() {
        QFile script(dir.filePath(QStringLiteral("assistant")));
        if (!script.open(QIODevice::WriteOnly))
            return;
        // The lines begin with the process number ($$), which keeps several runs apart in one log:
        // "4242 start ...", "4242 output ...", then what arrives on standard input. The read loop
        // also keeps the process alive until its input closes or it is killed.
        script.write("#!/bin/sh\n"
                     "log=\"$(dirname \"$0\")/log\"\n"
                     "echo \"$$ start $*\" >> \"$log\"\n"
                     "echo \"$$ output $(readlink /proc/$$/fd/1)\" >> \"$log\"\n"
                     "while IFS= read -r line; do echo \"$$ $line\" >> \"$log\"; done\n");
        // Closing writes out the buffered text, so the script is complete before it can be run.
        script.close();
        script.setPermissions(script.permissions() | QFile::ExeOwner);
        // An empty file will do, since the script never reads the collection; it has to exist
        // because the viewer reports a missing help file instead of starting anything.
        QFile collection(collectionFile());
        if (collection.open(QIODevice::WriteOnly))
            ready = true;
    }
    QString folder() const { return dir.path(); }
    // Within this class the name hides the free function collectionFile(), so the constructor
    // creates its file in the temporary folder and leaves the built help alone.
    QString collectionFile() const { return dir.filePath(QStringLiteral("vocarium.qhc")); }
    // Reads the file anew on each call, so a caller can poll it while the script is still writing.
    // Until the script has written its first line the result is empty.
    QStringList log() const {
        QFile file(dir.filePath(QStringLiteral("log")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLocal8Bit(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    // The process of each start, in order.
    QList<qint64> started() const {
        // In "4242 start -collectionFile ..." field 1 is the word and field 0 the process number,
        // so this line adds 4242; the output and setSource lines are passed over.
        QList<qint64> pids;
        for (const QString& line : log())
            if (line.section(u' ', 1, 1) == QLatin1String("start"))
                pids.append(line.section(u' ', 0, 0).toLongLong());
        return pids;
    }
    QString lineOf(qint64 pid, const QString& what) const {
        const QString prefix = QStringLiteral("%1 %2").arg(pid).arg(what);
        for (const QString& line : log())
            if (line.startsWith(prefix))
                return line.mid(prefix.size()).trimmed();
        return {};
    }

    bool ready = false;

private:
    // Holds the script, the collection and the log, and deletes them with this object, which
    // therefore has to outlive the viewer running the script.
    QTemporaryDir dir;
};

// One way the help viewer is chosen: whether the collection file and the
// contents page exist, the Assistant found beside Qt and the one on PATH
// (empty: none), whether starting it and the desktop's opening work; then the
// program started (empty: none), whether the desktop opened the page, and a
// part of the reason shown (empty: no failure).
struct ViewerChoiceCase {
    // The order of the members matters: the designated initialisers in viewerChoice_data() must
    // follow it, and viewerChoice() unpacks them by position, so two bools swapped here would
    // change places there without an error.
    const char* name;
    bool collectionThere;
    bool pageThere;
    QString qtAssistant;
    QString pathAssistant;
    bool startWorks;
    bool openWorks;
    QString wantStarted;
    bool wantOpened;
    QString wantReason;
};

} // namespace

// Lets the struct be a column of test data. The macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(ViewerChoiceCase)

class TestHelp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this slot first, then the others as tests; a slot ending in _data supplies the
    // rows for the test of the same name and is not a test itself.
    void initTestCase();
    void collectionHoldsEveryPage_data();
    void collectionHoldsEveryPage();
    void pagesAreWellFormed_data();
    void pagesAreWellFormed();
    void everyLinkResolves_data();
    void everyLinkResolves();
    void everyPageHasASpanishEdition();
    void everyFileCommandIsDescribed();
    void contentsAsksForTheBuiltHelpFile_data();
    void contentsAsksForTheBuiltHelpFile();
    void contentsShowsWhyTheHelpCannotBeShown();
    void viewerChoice_data();
    void viewerChoice();
    void assistantOpensTheCollectionsContents_data();
    void assistantOpensTheCollectionsContents();
    void runningAssistantIsAskedAgain();
};

// A failure here stops the whole run, so the later tests can count on both collections being
// there. Test mode moves the standard writable locations away from the user's own settings and
// data.
void TestHelp::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    for (const QString& language : {QString(), QStringLiteral("es")})
        QVERIFY2(QFileInfo(collectionFile(language)).isFile(),
                 qPrintable(collectionFile(language)));
    // With an empty list of pages the loops over them would have nothing to check, and comparing
    // two editions without pages would succeed.
    QVERIFY(!helpPages().isEmpty());
}

// Each edition with a word of its index.
void TestHelp::collectionHoldsEveryPage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("wantNamespace");
    QTest::newRow("English") << QString() << QStringLiteral("reverse quiz")
                             << QStringLiteral("org.vocarium.help");
    QTest::newRow("Spanish") << QStringLiteral("es") << QStringLiteral("cuestionario inverso")
                             << QStringLiteral("org.vocarium.help.es");
}

void TestHelp::collectionHoldsEveryPage() {
    QFETCH(QString, language);
    QFETCH(QString, keyword);
    QFETCH(QString, wantNamespace);
    const QString collection = collectionFile(language);
    QHelpEngineCore engine(collection);
    // This has to come before setupData(), which opens the collection; the built file is to be
    // read, not changed.
    engine.setReadOnly(true);
    QVERIFY(engine.setupData());
    // The viewer opens the collection at the topic it names from the file.
    QCOMPARE(helpNamespace(collection), wantNamespace);
    // Exactly one namespace is expected, so a collection that also registered the other edition
    // would fail.
    QCOMPARE(engine.registeredDocumentations(), QStringList{wantNamespace});

    // fileData() gives empty data for an address it does not know, so this one search finds both a
    // missing contents page and a missing anchor.
    const QByteArray contents = engine.fileData(helpContentsTopic(collection));
    QVERIFY2(contents.contains("id=\"help\""), "the contents topic is missing or has no #help");

    // Every page beside the collection is in it, and nothing else.
    QStringList inCollection;
    for (const QUrl& url : engine.files(wantNamespace, QString(), QStringLiteral("html")))
        inCollection.append(url.fileName());
    // Sorted to match the order of helpPages(), since QCOMPARE compares the lists entry by entry.
    // A page missing on either side, or listed twice, shows up as a difference.
    inCollection.sort();
    QCOMPARE(inCollection, helpPages(language));
    QVERIFY(
        !engine.fileData(helpContentsTopic(collection).resolved(QUrl(QStringLiteral("style.css"))))
             .isEmpty());

    // The index reaches the pages too.
    QVERIFY(!engine.documentsForKeyword(keyword).isEmpty());
}

void TestHelp::pagesAreWellFormed_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    // The language folder is part of the row name, as in es/index.html, which tells apart the
    // pages that have the same name in both editions.
    for (const QString& language : {QString(), QStringLiteral("es")})
        for (const QString& page : helpPages(language))
            QTest::newRow(qPrintable(QDir(language).filePath(page))) << language << page;
}

void TestHelp::pagesAreWellFormed() {
    QFETCH(QString, language);
    QFETCH(QString, page);
    const Page read = readPage(page, language);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QVERIFY(!read.title.trimmed().isEmpty());
    QVERIFY(read.hasStyleSheet);
    // The contents page is exempt, being the target itself. On other pages the path is compared
    // without the fragment, so a link to index.html#help counts too.
    if (page != QLatin1String("index.html")) {
        bool backToContents = false;
        for (const Link& link : read.links)
            backToContents |= QUrl(link.target).path() == QLatin1String("index.html");
        QVERIFY2(backToContents, "no link back to the contents");
    }
}

void TestHelp::everyLinkResolves_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("projectFile");
    // VOCARIUM_HELP_SOURCE has to be a string literal, because it is joined to the text after it
    // at compile time. The project file comes from the source tree, while the pages it refers to
    // are looked for in the built help.
    QTest::newRow("English") << QString() << QStringLiteral(VOCARIUM_HELP_SOURCE "/vocarium.qhp");
    QTest::newRow("Spanish") << QStringLiteral("es")
                             << QStringLiteral(VOCARIUM_HELP_SOURCE "/es/vocarium_es.qhp");
}

void TestHelp::everyLinkResolves() {
    QFETCH(QString, language);
    QFETCH(QString, projectFile);
    // The pages are read before a link is judged, since a link may point at an anchor in a page
    // that comes later in the list.
    QHash<QString, Page> pages;
    QList<Link> links;
    for (const QString& name : helpPages(language)) {
        pages.insert(name, readPage(name, language));
        // A page that stopped at an error has incomplete ids, and would make sound links to it
        // look broken.
        QVERIFY2(pages[name].error.isEmpty(), qPrintable(name + u' ' + pages[name].error));
        links += pages[name].links;
    }
    // The contents and index entries of the help project are links as well.
    QFile project(projectFile);
    QVERIFY(project.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&project);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The ref attribute is taken from whichever element has it, so sections and keywords are
        // treated alike. The text of a file element joins the links too, so it must be the plain
        // name of a built file and not a wildcard.
        if (xml.attributes().hasAttribute(QStringLiteral("ref")))
            links.append({QStringLiteral("vocarium.qhp"),
                          xml.attributes().value(QStringLiteral("ref")).toString()});
        else if (xml.name() == QLatin1String("file"))
            links.append({QStringLiteral("vocarium.qhp"), xml.readElementText()});
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));

    for (const Link& link : std::as_const(links)) {
        const QString where = link.from + QStringLiteral(" -> ") + link.target;
        // An address such as //host/page has no scheme and still counts as relative, so the host
        // is checked separately.
        const QUrl url(link.target);
        // The help is read offline inside the viewer: it links only to itself.
        QVERIFY2(url.isRelative() && url.host().isEmpty(), qPrintable(where));
        // A link that is just a fragment belongs to its own page: "#top" in files.html is looked
        // up in files.html, while "keys.html#top" is looked up in keys.html.
        const QString file = url.path().isEmpty() ? link.from : url.path();
        QVERIFY2(QFileInfo(QDir(helpFolder(language)).filePath(file)).isFile(), qPrintable(where));
        if (url.hasFragment()) {
            // Anchors are known for the pages read above, so a fragment on another file, such as a
            // style sheet, fails here. The check also keeps the next line from inserting an empty
            // page for an unknown name.
            QVERIFY2(pages.contains(file), qPrintable(where));
            QVERIFY2(pages[file].ids.contains(url.fragment()), qPrintable(where));
        }
    }
    // The online help address points at this anchor.
    QVERIFY(pages[QStringLiteral("index.html")].ids.contains(QStringLiteral("help")));
}

void TestHelp::everyPageHasASpanishEdition() {
    const QString sources = QStringLiteral(VOCARIUM_HELP_SOURCE);
    // The source folders are compared first and the built ones next, so a translation that was
    // written but did not reach the built help is noticed as well.
    QCOMPARE(htmlFiles(sources + QStringLiteral("/es")), htmlFiles(sources));
    QCOMPARE(helpPages(QStringLiteral("es")), helpPages());
    // Each is a translation, not a copy of the English page.
    for (const QString& page : helpPages()) {
        const Page english = readPage(page);
        const Page spanish = readPage(page, QStringLiteral("es"));
        QVERIFY2(spanish.error.isEmpty(), qPrintable(page + u' ' + spanish.error));
        // The titles serve as the sign of a translation, so a Spanish page must not have the same
        // title as the English one, even where the words could coincide.
        QVERIFY2(spanish.title != english.title, qPrintable(page));
        // The ids stay untranslated, so that an address with a fragment, such as index.html#help,
        // works in either edition.
        QCOMPARE(spanish.ids, english.ids);
    }
}

void TestHelp::everyFileCommandIsDescribed() {
    MainWindowHarness h;
    QVERIFY(h.start());
    QStringList commands;
    // Takes the commands from the live menu, so a newly added one has to be described before this
    // test passes. The recent file entries are left out by their object names, and the & marking
    // the shortcut letter is dropped: "&Open..." becomes "Open...".
    for (const QAction* a : ui(h.w()).menu(objectName::fileMenu)->actions()) {
        if (!a->isSeparator() && !a->objectName().startsWith(QLatin1String("mnuFileMRU")))
            commands.append(a->text().remove(u'&'));
    }

    // The File menu's own table: one row for each command.
    QStringList described;
    for (const QStringList& row : tableRows(QStringLiteral("files.html")))
        described.append(row.value(0));
    // The table of the menus: the File row names every item.
    QStringList named;
    // The second cell lists the items separated by commas, possibly with a remark in parentheses:
    // "Open..., Exit (note)" is cut at " (" and split into "Open..." and "Exit". The names must
    // match the menu texts exactly, dots included.
    for (const QStringList& row : tableRows(QStringLiteral("keys.html")))
        if (row.value(0) == QLatin1String("File"))
            named = row.value(1).section(QStringLiteral(" ("), 0, 0).split(QStringLiteral(", "));
    QFile manualFile(QStringLiteral(VOCARIUM_HELP_SOURCE "/../vocarium.1.in"));
    QVERIFY(manualFile.open(QIODevice::ReadOnly));
    // Line breaks become single spaces, so a command that is wrapped over two lines of the manual
    // page is still found.
    const QString manual = QString::fromUtf8(manualFile.readAll()).simplified();

    for (const QString& command : std::as_const(commands)) {
        QVERIFY2(described.contains(command), qPrintable(command + " in files.html"));
        QVERIFY2(named.contains(command), qPrintable(command + " in keys.html"));
    }
    // The manual page lists no menus; it tells of the commands that read and
    // write files other than quiz files.
    for (const QString& command : std::as_const(commands))
        if (command.contains(QLatin1String("Word List")))
            QVERIFY2(manual.contains(QStringLiteral("File > ") + command),
                     qPrintable(command + " in the manual page"));
    // The loop above checks nothing if no command contains "Word List"; these two lines make sure
    // that it had both to look for.
    QVERIFY(commands.contains(QStringLiteral("Import Word List...")));
    QVERIFY(commands.contains(QStringLiteral("Export Word List...")));
}

void TestHelp::contentsAsksForTheBuiltHelpFile_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("wantCollection");
    // The C locale stands for a language without its own edition and must lead to the English
    // file; es_ES shows that the country part does not prevent the Spanish one from being chosen.
    QTest::newRow("C") << QStringLiteral("C") << collectionFile();
    QTest::newRow("es_ES") << QStringLiteral("es_ES") << collectionFile(QStringLiteral("es"));
}

void TestHelp::contentsAsksForTheBuiltHelpFile() {
    QFETCH(QString, locale);
    QFETCH(QString, wantCollection);
    // Created before the window and kept in a named variable, so it lasts until the end of the
    // test; a temporary would be gone before the window starts.
    const Translations translations{QLocale(locale)};
    MainWindowHarness h;
    QVERIFY(h.start());
    QVERIFY(ui(h.w()).action(objectName::contentsAction)->isEnabled());
    // The outcome is set before the action is triggered, because the request is made during the
    // trigger. The list compared afterwards has one entry, so asking twice would fail.
    h.help.expectShown();
    h.trigger(ui(h.w()).action(objectName::contentsAction));
    QCOMPARE(h.help.requested, QStringList{wantCollection});
    QVERIFY(h.boxes.shown().isEmpty());
}

void TestHelp::contentsShowsWhyTheHelpCannotBeShown() {
    MainWindowHarness h;
    QVERIFY(h.start());
    const QString reason = QStringLiteral("No help viewer was found, and the desktop could "
                                          "not open the help page.");
    // Both expectations come before the trigger: the viewer's failure, and the box that has to
    // carry the same text to the user.
    h.help.expectFailure(reason);
    h.boxes.expectNotice(reason);
    h.trigger(ui(h.w()).action(objectName::contentsAction));
    QVERIFY(h.boxes.done());
    QCOMPARE(h.boxes.shown().size(), 1);
    QCOMPARE(h.boxes.shown().first().shownTitle(), QStringLiteral("Vocarium"));
}

void TestHelp::viewerChoice_data() {
    QTest::addColumn<ViewerChoiceCase>("choice");

    // These paths are mere text that FakeSystem hands out; nothing is looked up or run there.
    const QString qt = QStringLiteral("/opt/qt/bin/assistant");
    const QString path = QStringLiteral("/usr/bin/assistant");
    // wantStarted and wantOpened describe attempts, not successes: where startWorks is false, Qt's
    // Assistant is still expected in the list before the desktop is asked. The last row has both
    // Assistants and the page available, and shows that a missing help file alone stops
    // everything. The reasons are fragments because the full text may name the temporary folder.
    const ViewerChoiceCase cases[] = {
        {.name = "Qt's own Assistant before one on PATH",
         .collectionThere = true,
         .pageThere = true,
         .qtAssistant = qt,
         .pathAssistant = path,
         .startWorks = true,
         .openWorks = true,
         .wantStarted = qt,
         .wantOpened = false,
         .wantReason = QString()},
        {.name = "Assistant on PATH",
         .collectionThere = true,
         .pageThere = true,
         .qtAssistant = QString(),
         .pathAssistant = path,
         .startWorks = true,
         .openWorks = true,
         .wantStarted = path,
         .wantOpened = false,
         .wantReason = QString()},
        {.name = "no Assistant: the desktop opens the page",
         .collectionThere = true,
         .pageThere = true,
         .qtAssistant = QString(),
         .pathAssistant = QString(),
         .startWorks = true,
         .openWorks = true,
         .wantStarted = QString(),
         .wantOpened = true,
         .wantReason = QString()},
        {.name = "Assistant fails to start: the desktop opens the page",
         .collectionThere = true,
         .pageThere = true,
         .qtAssistant = qt,
         .pathAssistant = QString(),
         .startWorks = false,
         .openWorks = true,
         .wantStarted = qt,
         .wantOpened = true,
         .wantReason = QString()},
        {.name = "no Assistant, the desktop fails",
         .collectionThere = true,
         .pageThere = true,
         .qtAssistant = QString(),
         .pathAssistant = QString(),
         .startWorks = true,
         .openWorks = false,
         .wantStarted = QString(),
         .wantOpened = true,
         .wantReason = QStringLiteral("No help viewer was found")},
        {.name = "Assistant fails, the desktop fails",
         .collectionThere = true,
         .pageThere = true,
         .qtAssistant = qt,
         .pathAssistant = QString(),
         .startWorks = false,
         .openWorks = false,
         .wantStarted = qt,
         .wantOpened = true,
         .wantReason =
             QStringLiteral("Qt Assistant (\"/opt/qt/bin/assistant\") could not be started, and "
                            "the desktop could not open the help page")},
        {.name = "no Assistant, no contents page",
         .collectionThere = true,
         .pageThere = false,
         .qtAssistant = QString(),
         .pathAssistant = QString(),
         .startWorks = true,
         .openWorks = true,
         .wantStarted = QString(),
         .wantOpened = false,
         .wantReason = QStringLiteral("index.html\" cannot be found")},
        {.name = "no help file: nothing is started",
         .collectionThere = false,
         .pageThere = true,
         .qtAssistant = qt,
         .pathAssistant = path,
         .startWorks = true,
         .openWorks = true,
         .wantStarted = QString(),
         .wantOpened = false,
         .wantReason = QStringLiteral("The help file \"")},
    };
    for (const ViewerChoiceCase& row : cases)
        QTest::newRow(row.name) << row;
}

void TestHelp::viewerChoice() {
    QFETCH(ViewerChoiceCase, choice);
    const auto& [rowName, collectionThere, pageThere, qtAssistant, pathAssistant, startWorks,
                 openWorks, wantStarted, wantOpened, wantReason] = choice;

    QTemporaryDir dir;
    const QString collection = dir.filePath(QStringLiteral("vocarium.qhc"));
    const QString page = dir.filePath(QStringLiteral("index.html"));
    // Opening for writing creates an empty file, and that is enough: these tests depend on whether
    // the files exist, not on what is in them.
    for (const auto& [name, there] : {std::pair{collection, collectionThere}, {page, pageThere}}) {
        if (there) {
            QFile f(name);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    }

    // Declared before the viewer and so destroyed after it, as the viewer's functions point into
    // this object.
    FakeSystem fake;
    fake.qtAssistant = qtAssistant;
    fake.pathAssistant = pathAssistant;
    fake.startWorks = startWorks;
    fake.openWorks = openWorks;
    AssistantHelpViewer viewer(fake.system());
    const std::optional<QString> failure = viewer.showContents(collection);

    if (wantReason.isEmpty()) {
        QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
    } else {
        QVERIFY(failure);
        QVERIFY2(failure->contains(wantReason), qPrintable(*failure));
    }
    // The whole list is compared, so a second try with another program would fail too, as would a
    // start in a row that expects none.
    QCOMPARE(fake.started, wantStarted.isEmpty() ? QStringList() : QStringList{wantStarted});
    if (!wantStarted.isEmpty())
        QCOMPARE(
            fake.arguments,
            (QStringList{QStringLiteral("-collectionFile"), collection, QStringLiteral("-showUrl"),
                         QStringLiteral("qthelp://org.vocarium.help/doc/index.html"),
                         QStringLiteral("-enableRemoteControl")}));
    // Its output goes to ours, not into a pipe that nobody reads.
    for (QProcess::ProcessChannelMode mode : std::as_const(fake.channels))
        QCOMPARE(mode, QProcess::ForwardedChannels);
    // The page opened is the index.html beside the collection, given as a local file address,
    // because the desktop is not asked to handle a qthelp one.
    QCOMPARE(fake.opened, wantOpened ? QList<QUrl>{QUrl::fromLocalFile(page)} : QList<QUrl>());
}

void TestHelp::assistantOpensTheCollectionsContents_data() {
    QTest::addColumn<QString>("collectionName");
    QTest::addColumn<QString>("wantTopic");
    // The files the test creates are empty, so the namespace has to follow from the file name:
    // vocarium_es.qhc leads to org.vocarium.help.es.
    QTest::newRow("English") << QStringLiteral("vocarium.qhc")
                             << QStringLiteral("qthelp://org.vocarium.help/doc/index.html");
    QTest::newRow("Spanish") << QStringLiteral("vocarium_es.qhc")
                             << QStringLiteral("qthelp://org.vocarium.help.es/doc/index.html");
}

void TestHelp::assistantOpensTheCollectionsContents() {
    QFETCH(QString, collectionName);
    QFETCH(QString, wantTopic);
    QTemporaryDir dir;
    const QString collection = dir.filePath(collectionName);
    QFile file(collection);
    QVERIFY(file.open(QIODevice::WriteOnly));
    FakeSystem fake;
    fake.qtAssistant = QStringLiteral("/opt/qt/bin/assistant");
    AssistantHelpViewer viewer(fake.system());
    QCOMPARE(viewer.showContents(collection), std::nullopt);
    // If -showUrl is missing, indexOf() gives -1 and the lookup falls on argument 0, which is not
    // the topic, so the comparison fails; value() also copes with the option being last.
    QCOMPARE(fake.arguments.value(fake.arguments.indexOf(QStringLiteral("-showUrl")) + 1),
             wantTopic);
}

void TestHelp::runningAssistantIsAskedAgain() {
    // Declared first so that its folder, with the script and the log, is still there when the
    // viewer ends.
    FakeAssistant fake;
    QVERIFY(fake.ready);
    // Processes are really started here; two parts are replaced. The folder of Qt's programs
    // becomes the one with the script, and the desktop call just notes that it was asked, so no
    // browser opens during the test.
    AssistantHelpViewer::System system = AssistantHelpViewer::realSystem();
    system.qtBinaries = fake.folder();
    bool desktopAsked = false;
    system.openUrl = [&desktopAsked](const QUrl&) {
        desktopAsked = true;
        return false;
    };
    // Held by pointer so that the test can destroy the viewer at a chosen moment and then look at
    // the process it leaves.
    auto viewer = std::make_unique<AssistantHelpViewer>(system);
    const QString topic = QStringLiteral("qthelp://org.vocarium.help/doc/index.html");

    QCOMPARE(viewer->showContents(fake.collectionFile()), std::nullopt);
    // The script writes its log in its own time, so the test polls for the line. Once a start is
    // listed its arguments are in the same line, and the next comparison needs no waiting; the
    // output line is written later and is polled for again.
    QTRY_COMPARE(fake.started().size(), 1);
    const qint64 first = fake.started().constFirst();
    QCOMPARE(fake.lineOf(first, QStringLiteral("start")),
             QStringLiteral("-collectionFile %1 -showUrl %2 -enableRemoteControl")
                 .arg(fake.collectionFile(), topic));
    QTRY_VERIFY(!fake.lineOf(first, QStringLiteral("output")).isEmpty());
    // Both links name the same target, for instance the same numbered pipe, if the script
    // inherited the test's own standard output; a pipe made by the viewer would have another
    // number.
    QCOMPARE(fake.lineOf(first, QStringLiteral("output")),
             linkTarget(QStringLiteral("/proc/self/fd/1")));

    // While it runs, the same Assistant is sent the page.
    QCOMPARE(viewer->showContents(fake.collectionFile()), std::nullopt);
    // The viewer writes "setSource" and the address to the running process, and the script copies
    // that line to its log. The list of starts must still hold just the first process.
    QTRY_COMPARE(fake.lineOf(first, QStringLiteral("setSource")), topic);
    QCOMPARE(fake.started(), QList<qint64>{first});

    // Closed by the user: the next request starts another, even when no event
    // loop has run in between to tell the viewer.
    QCOMPARE(::kill(static_cast<pid_t>(first), SIGTERM), 0);
    // Waits until the process has really ended, as the signal alone does not guarantee that yet.
    // WNOWAIT leaves it unreaped, so that QProcess can still collect the exit itself; a plain wait
    // would take that away from it.
    siginfo_t info{};
    QCOMPARE(::waitid(P_PID, static_cast<id_t>(first), &info, WEXITED | WNOWAIT), 0);
    QCOMPARE(viewer->showContents(fake.collectionFile()), std::nullopt);
    QTRY_COMPARE(fake.started().size(), 2);
    const qint64 second = fake.started().constLast();
    QVERIFY(second != first);
    // The new process gets the page through its -showUrl argument, so nothing has to be sent to it
    // afterwards.
    QCOMPARE(fake.lineOf(second, QStringLiteral("setSource")), QString());
    QVERIFY(!desktopAsked);

    // It ends with the viewer, quietly.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    viewer.reset();
    // There is no polling here: the process must have ended by the time the viewer's destructor
    // returns.
    QVERIFY(processGone(second));
}

// The generated moc code is included after this because the class with Q_OBJECT is defined in a
// source file, not in a header.
QTEST_MAIN(TestHelp)
#include "tst_help.moc"
