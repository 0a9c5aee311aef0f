#include "QuizFile.h"
#include "TestFiles.h"
#include "WordList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace vocarium;
using namespace vocarium::testing;

namespace {

QString dataPath(const QString& name) {
    return fixture(QStringLiteral("wordlist/") + name);
}

// Pairs as a flat list: question, answer, question, answer...
QStringList flat(const QList<WordPair>& pairs) {
    QStringList out;
    for (const WordPair& p : pairs)
        out << p.question << p.answer;
    return out;
}

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace

class TestWordList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void importsFixture_data();
    void importsFixture();
    void refusesFixture_data();
    void refusesFixture();
    void roundTrip_data();
    void roundTrip();
    void exportBytes();
    void kvtmlExportForOtherPrograms();
    void formatFromExtension_data();
    void formatFromExtension();
    void failedWriteKeepsTheOldFile();
    void fileThatCannotBeRead();
};

void TestWordList::importsFixture_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("pairs");
    QTest::addColumn<int>("skipped");
    QTest::addColumn<QString>("notes");

    QTest::newRow("comma") << "comma.csv"
                           << QStringList{"el perro", "the dog", u8("buenos días"),
                                          "good morning, good day"}
                           << 0 << QString();
    QTest::newRow("semicolon, commas inside the texts")
        << "semicolon.csv" << QStringList{"el perro",          "the dog",  "la mesa",
                                          "the table; a desk", "uno, dos", "one, two"}
        << 0 << QString();
    QTest::newRow("tab") << "tab.tsv"
                         << QStringList{"el perro", "the dog", "el gato", "the cat, a pet"} << 0
                         << QString();
    QTest::newRow("quoted line breaks and quotes")
        << "quoted-breaks.csv"
        << QStringList{u8("línea uno\r\nlínea dos"), "line one\r\nline two", "say \"hi\"",
                       "di \"hola\""}
        << 0 << QString();
    QTest::newRow("byte-order mark")
        << "bom.csv" << QStringList{u8("niño"), "child", u8("¿qué?"), "what?"} << 0 << QString();
    QTest::newRow("Windows-1252 bytes")
        << "windows-1252.csv"
        << QStringList{u8("niño"), "child", u8("¿qué?"), "what?", u8("10 €"), "ten euros"} << 0
        << QString();
    QTest::newRow("UTF-16 with a byte-order mark")
        << "utf-16.txt" << QStringList{u8("niño"), "child", u8("canción"), "song"} << 0
        << QString();
    QTest::newRow("separator header beats the guess")
        << "header.csv" << QStringList{u8("la mesa; el sillón"), "the table; the armchair"} << 0
        << QString();
    QTest::newRow("header naming other columns")
        << "anki.txt" << QStringList{"el perro", "the dog", "el gato", "the cat"} << 0 << QString();
    QTest::newRow("blank lines skipped, a half-empty line counted")
        << "blank-lines.csv" << QStringList{"uno", "one", "tres", "three"} << 1 << QString();
    QStringList full;
    for (int i = 1; i <= 200; ++i)
        full << QStringLiteral("pregunta %1").arg(i) << QStringLiteral("question %1").arg(i);
    QTest::newRow("200 pairs") << "200-pairs.csv" << full << 0 << QString();
    QTest::newRow("KVTML, an entry without its answer")
        << "three-entries.kvtml"
        << QStringList{"el perro", "the dog", u8("¿Qué hora es?"), "What time is it?"} << 1
        << QStringLiteral("Unit 1 vocabulary\r\nReview before the test");
}

void TestWordList::importsFixture() {
    QFETCH(QString, file);
    QFETCH(QStringList, pairs);
    QFETCH(int, skipped);
    QFETCH(QString, notes);
    const WordListImport read = ImportWordListFile(dataPath(file));
    QVERIFY2(read.ok(), qPrintable(read.message()));
    QCOMPARE(flat(read.list.pairs), pairs);
    QCOMPARE(read.list.skipped, skipped);
    QCOMPARE(read.list.notes, notes);
}

void TestWordList::refusesFixture_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("says");

    QTest::newRow("one column") << "one-column.csv" << 2 << QString() << "only one column";
    QTest::newRow("unclosed quote") << "unclosed-quote.csv" << 2 << QString() << "never closed";
    QTest::newRow("stray quote") << "stray-quote.csv" << 2 << QString() << "double quote";
    QTest::newRow("unknown separator") << "unknown-separator.csv" << 1 << QString() << "\"banana\"";
    QTest::newRow("201 pairs") << "201-pairs.csv" << 0 << QString()
                               << "the list holds 201 pairs, but a quiz holds at most 200";
    // The letter is on the second line of a text that begins on line 2.
    QTest::newRow("letter a quiz file cannot store")
        << "unencodable.csv" << 3 << QString()
        << u8("the question holds the character \"д\" (U+0434)");
    QTest::newRow("KVTML letter a quiz file cannot store")
        << "unencodable.kvtml" << 9 << "text" << u8("\"д\" (U+0434)");
    QTest::newRow("malformed XML") << "malformed.kvtml" << 6 << QString() << "not well-formed";
    QTest::newRow("XML of another kind") << "not-kvtml.kvtml" << 2 << "html"
                                         << "not a KVTML file";
}

void TestWordList::refusesFixture() {
    QFETCH(QString, file);
    QFETCH(int, line);
    QFETCH(QString, element);
    QFETCH(QString, says);
    const WordListImport read = ImportWordListFile(dataPath(file));
    QVERIFY(!read.ok());
    QVERIFY(read.list.pairs.isEmpty());
    QVERIFY2(read.error.contains(says), qPrintable(read.error));
    QCOMPARE(read.line, line);
    QCOMPARE(read.element, element);
    if (line > 0)
        QVERIFY2(read.message().startsWith(QStringLiteral("line %1").arg(line)),
                 qPrintable(read.message()));
}

void TestWordList::roundTrip_data() {
    QTest::addColumn<int>("format");
    // Only the start of a list can pass for a header or for XML.
    QTest::addColumn<QString>("first");
    const std::array<std::pair<const char*, WordListFormat>, 3> formats = {
        {{"csv", WordListFormat::Comma},
         {"tsv", WordListFormat::Tab},
         {"kvtml", WordListFormat::Kvtml}}};
    for (const auto& [name, format] : formats) {
        QTest::addRow("%s, a header line first", name)
            << static_cast<int>(format) << QStringLiteral("#separator:tab");
        QTest::addRow("%s, XML first", name)
            << static_cast<int>(format) << QStringLiteral("<?xml is how it begins");
    }
}

void TestWordList::roundTrip() {
    QFETCH(int, format);
    QFETCH(QString, first);
    const auto kind = static_cast<WordListFormat>(format);
    // Every text here trips one rule of quoting or sniffing.
    WordList list;
    list.pairs = {
        {first, "#1: a header?"},
        {u8("buenos días"), "good morning, good day"},
        {"uno; dos", "one\ttwo"},
        {"say \"hi\"", "\"quoted\""},
        {"line one\r\nline two", "line one\r\nline two\r\n"},
        {"  spaces around  ", "\ttab first"},
        {u8("10 € ¿Qué?"), u8("ñ á é í ó ú ü")},
        {"<b>&amp;</b>", "]]> & <"},
    };
    list.notes = QStringLiteral("Unit 1\r\n\r\nReview before the test\r\n");

    const QByteArray bytes = ExportWordList(list, kind);
    const WordListImport back = ImportWordList(bytes);
    QVERIFY2(back.ok(), qPrintable(back.message()));
    QCOMPARE(flat(back.list.pairs), flat(list.pairs));
    QCOMPARE(back.list.skipped, 0);
    QCOMPARE(back.list.notes, kind == WordListFormat::Kvtml ? list.notes : QString());

    // What comes back goes into a quiz file and out again unchanged.
    QList<QuizPair> pairs;
    for (const WordPair& pair : back.list.pairs)
        pairs.append({pair.question, pair.answer});
    const QuizEncoding quiz = EncodeQuizFile(pairs, back.list.notes);
    QVERIFY2(quiz.ok(), qPrintable(quiz.error));
    QuizFileContent read;
    QVERIFY(ReadQuizBytes(read, quiz.bytes).ok);
    QCOMPARE(read.pairs.size(), list.pairs.size());
    for (int i = 0; i < list.pairs.size(); ++i) {
        QCOMPARE(read.pairs[i].question, list.pairs[i].question);
        QCOMPARE(read.pairs[i].answer, list.pairs[i].answer);
    }
}

void TestWordList::exportBytes() {
    WordList list;
    list.pairs = {{"el perro", "the dog"}, {u8("días"), "days, nights"}, {"uno\r\ndos", "x"}};
    list.notes = QStringLiteral("not in a delimited list");
    QCOMPARE(ExportWordList(list, WordListFormat::Comma), QByteArray("\xEF\xBB\xBF"
                                                                     "el perro,the dog\r\n"
                                                                     "d\xC3\xAD"
                                                                     "as,\"days, nights\"\r\n"
                                                                     "\"uno\r\ndos\",x\r\n"));
    QCOMPARE(ExportWordList(list, WordListFormat::Tab), QByteArray("el perro\tthe dog\r\n"
                                                                   "d\xC3\xAD"
                                                                   "as\t\"days, nights\"\r\n"
                                                                   "\"uno\r\ndos\"\tx\r\n"));
}

void TestWordList::kvtmlExportForOtherPrograms() {
    WordList list;
    list.pairs = {{"el perro", "the dog"}, {"uno\r\ndos", "one\r\ntwo"}};
    list.notes = QStringLiteral("Unit 1\r\nReview");
    const QByteArray bytes = ExportWordList(list, WordListFormat::Kvtml);

    // Read with a plain XML reader, as another program would.
    QXmlStreamReader xml(bytes);
    QStringList names;
    QStringList texts;
    QString comment;
    QString version;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"kvtml")
            version = xml.attributes().value(QLatin1String("version")).toString();
        else if (xml.name() == u"name")
            names << xml.readElementText();
        else if (xml.name() == u"text")
            texts << xml.readElementText();
        else if (xml.name() == u"comment")
            comment = xml.readElementText();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(version, QStringLiteral("2.0"));
    QCOMPARE(names.mid(0, 2), (QStringList{"Question", "Answer"}));
    QCOMPARE(texts, (QStringList{"el perro", "the dog", "uno\ndos", "one\ntwo"}));
    QCOMPARE(comment, QStringLiteral("Unit 1\nReview"));
    QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
}

void TestWordList::formatFromExtension_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("format"); // -1: none
    QTest::newRow("csv") << "/tmp/a.csv" << static_cast<int>(WordListFormat::Comma);
    QTest::newRow("upper case") << "/tmp/a.CSV" << static_cast<int>(WordListFormat::Comma);
    QTest::newRow("tsv") << "/tmp/a.tsv" << static_cast<int>(WordListFormat::Tab);
    QTest::newRow("txt") << "/tmp/a.b.txt" << static_cast<int>(WordListFormat::Tab);
    QTest::newRow("kvtml") << "/tmp/a.kvtml" << static_cast<int>(WordListFormat::Kvtml);
    QTest::newRow("quiz file") << "/tmp/a.qz" << -1;
    QTest::newRow("no extension") << "/tmp/csv" << -1;
}

void TestWordList::formatFromExtension() {
    QFETCH(QString, path);
    QFETCH(int, format);
    const std::optional<WordListFormat> found = WordListFormatFor(path);
    QCOMPARE(found ? static_cast<int>(*found) : -1, format);
}

void TestWordList::failedWriteKeepsTheOldFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.csv"));
    QVERIFY(writeBytes(path, "old,list\r\n"));
    WordList list;
    for (int i = 0; i < 200; ++i)
        list.pairs.append({QStringLiteral("pregunta %1").arg(i), QStringLiteral("question")});
    {
        FileSizeLimit limit(64);
        QVERIFY(limit.active);
        const QString failed = WriteWordListFile(path, ExportWordList(list, WordListFormat::Comma));
        QVERIFY2(failed.contains(QStringLiteral("could not be written")), qPrintable(failed));
    }
    QCOMPARE(fileBytes(path), QByteArray("old,list\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"list.csv"});

    const QString missing = dir.filePath(QStringLiteral("no such folder/list.csv"));
    QVERIFY(!WriteWordListFile(missing, "a,b\r\n").isEmpty());
    QVERIFY(!QFile::exists(missing));
}

void TestWordList::fileThatCannotBeRead() {
    const WordListImport read = ImportWordListFile(dataPath(QStringLiteral("no such file.csv")));
    QVERIFY(!read.ok());
    QCOMPARE(read.line, 0);
    QVERIFY2(read.error.contains(QStringLiteral("could not be opened")), qPrintable(read.error));
}

QTEST_GUILESS_MAIN(TestWordList)
#include "tst_wordlist.moc"
