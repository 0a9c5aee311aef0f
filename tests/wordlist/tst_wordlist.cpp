/*
 * Tests reading word lists into question and answer pairs and writing them out again, as Qt Test
 * slots that are mostly driven by tables of rows. Bytes or a file become an ImportPlan; its
 * preview says what was found in them, and take() hands over the pairs or the reason for a
 * refusal. Small helpers build plans, make UTF-16 bytes and flatten pairs to string lists that
 * compare in one step. Later slots change choices on a living plan, hold the cells against libcsv,
 * and write lists and split quizzes into temporary folders. The test class has no fields, so a
 * slot builds the plans and lists it needs itself.
 */
#include "core/Translations.h"
#include "quizfile/QuizFile.h"
#include "support/TestFiles.h"
#include "wordlist/QuizSplit.h"
#include "wordlist/WordList.h"
#include "wordlist/WordListPreview.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <csv.h>

using namespace vocarium;
using namespace vocarium::testing;

namespace {

// The name may hold a folder of its own: realFiles passes "real/" and a file name, which ends up
// under wordlist/real/.
QString dataPath(const QString& name) {
    return fixture(QStringLiteral("wordlist/") + name);
}

// Pairs as a flat list: question, answer, question, answer...
QStringList flat(const QList<QuizPair>& pairs) {
    // Two strings a pair, so n pairs give 2n entries and both order and side count in a
    // comparison. An empty list of pairs gives an empty list of strings.
    QStringList out;
    for (const QuizPair& p : pairs)
        out << p.question << p.answer;
    return out;
}

// A function and not the u8 prefix of the language: the parenthesis between the name and the quote
// keeps the two apart. The bytes of the literal must be UTF-8, whether typed as letters or as \x
// escapes.
QString u8(const char* text) {
    return QString::fromUtf8(text);
}

// The text as UTF-16 without a byte-order mark.
QByteArray utf16(const QString& text, bool bigEndian) {
    QByteArray out;
    // Walks UTF-16 code units, so a character beyond U+FFFF would come as two units, each in the
    // chosen byte order. For "ñ" (U+00F1) the high byte is 00 and the low F1: big-endian writes 00
    // F1, little-endian F1 00.
    for (const QChar c : text) {
        const auto high = static_cast<char>(c.unicode() >> 8);
        const auto low = static_cast<char>(c.unicode() & 0xFF);
        out.append(bigEndian ? high : low);
        out.append(bigEndian ? low : high);
    }
    return out;
}

// What OK in the dialog takes from the file under the dialog's defaults.
WordListImport importFile(const QString& path) {
    // No setter runs between opening and taking, so what comes back rests on what the plan worked
    // out by itself. A file that cannot be opened still gives a plan, and its error comes out of
    // take().
    return ImportPlan::fromFile(path).take(ImportAnswer::Import);
}

// The same path as importFile without a file on disk; roundTrip feeds it the encoder's output
// directly.
WordListImport importBytes(const QByteArray& bytes) {
    return ImportPlan(bytes).take(ImportAnswer::Import);
}

// What the dialog shows of the bytes as it opens.
WordListPreview previewOf(const QByteArray& bytes) {
    // Returned by value, since the plan is a temporary that is gone at the end of this statement.
    return ImportPlan(bytes).preview();
}

// One file's bytes and what the preview finds in them: the separator, the
// encoding, whether the first line is taken as names, the two columns, the
// lines read as Windows-1252 (counted from 1), and the first pair.
struct SniffingCase {
    // Serves as the tag of the row as well, so it should tell the cases apart in the test output.
    const char* name;
    QByteArray bytes;
    char separator;
    TextEncoding encoding;
    bool names;
    // Columns count from 0, unlike the lines in legacyLines.
    int question;
    int answer;
    // Filled only where the encoding changes from line to line. A text that is Windows-1252
    // throughout has an empty list here, because its encoding already says so.
    QList<int> legacyLines;
    // In the order flat() gives: the question, then the answer.
    QStringList firstPair;
};

} // namespace

// Lets the struct travel through a QVariant, which addColumn and QFETCH need. It has to stand
// outside the unnamed namespace and after the full definition of the struct.
Q_DECLARE_METATYPE(SniffingCase)

class TestWordList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds the slots by name through the meta-object. A slot ending in _data fills a
    // table, and the slot of the same name without that ending runs once for each row; a slot
    // without such a partner runs once. Renaming one of a pair without the other breaks the link,
    // and QFETCH then finds no columns.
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
    void realFiles_data();
    void realFiles();
    void whatIsText_data();
    void whatIsText();
    void firstLineNames_data();
    void firstLineNames();
    void defaultColumns_data();
    void defaultColumns();
    void sniffing_data();
    void sniffing();
    void ankiHtml_data();
    void ankiHtml();
    void htmlFound_data();
    void htmlFound();
    void summaryLine_data();
    void summaryLine();
    void spanishCounts_data();
    void spanishCounts();
    void changedChoicesReadAgain();
    void cellsAsLibcsvReadsThem_data();
    void cellsAsLibcsvReadsThem();
    void namesAndColumnsOnTheKeptTable();
    void longListIsPreviewedButNotImported();
    void splitSizes_data();
    void splitSizes();
    void splitIntoQuizFiles();
    void splitRefusesAndStops();
};

// The columns must match the QFETCH calls in importsFixture by name and type, and the values
// streamed into a row must follow the order of the columns.
void TestWordList::importsFixture_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("pairs");
    QTest::addColumn<int>("skipped");
    QTest::addColumn<QString>("notes");

    QTest::newRow("comma") << "comma.csv"
                           << QStringList{"el perro", "the dog", u8("buenos días"),
                                          "good morning, good day"}
                           << 0 << QString();
    // Both candidates occur inside the expected texts: "uno, dos" holds a comma and "the table; a
    // desk" a semicolon. The three pairs come out right only if the separator is chosen well and a
    // separator inside a text does not split it.
    QTest::newRow("semicolon, commas inside the texts")
        << "semicolon.csv" << QStringList{"el perro",          "the dog",  "la mesa",
                                          "the table; a desk", "uno, dos", "one, two"}
        << 0 << QString();
    QTest::newRow("tab") << "tab.tsv"
                         << QStringList{"el perro", "the dog", "el gato", "the cat, a pet"} << 0
                         << QString();
    // Line breaks inside a text are expected as CR LF, the form that pairs have throughout these
    // tests.
    QTest::newRow("quoted line breaks and quotes")
        << "quoted-breaks.csv"
        << QStringList{u8("línea uno\r\nlínea dos"), "line one\r\nline two", "say \"hi\"",
                       "di \"hola\""}
        << 0 << QString();
    // The accented word comes first on purpose of the comparison: a mark left in the text would
    // show up as an extra U+FEFF before "niño".
    QTest::newRow("byte-order mark")
        << "bom.csv" << QStringList{u8("niño"), "child", u8("¿qué?"), "what?"} << 0 << QString();
    // The euro sign tells Windows-1252 from Latin-1: byte 80 is "€" in the first and a control
    // character in the second.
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
    QTest::newRow("quotes inside unquoted texts are letters")
        << "stray-quote.csv" << QStringList{"uno", "one", "he said \"hi\"", "dijo \"hola\""} << 0
        << QString();
    // The count of skipped lines is 1, for the line with one text; the blank lines are not in it.
    QTest::newRow("blank lines skipped, a half-empty line counted")
        << "blank-lines.csv" << QStringList{"uno", "one", "tres", "three"} << 1 << QString();
    QStringList full;
    // 200 pairs is the most a quiz holds, so this is the last size that imports whole;
    // 201-pairs.csv in refusesFixture is the first that does not. The numbers start at 1, which
    // makes the last pair "pregunta 200".
    for (int i = 1; i <= 200; ++i)
        full << QStringLiteral("pregunta %1").arg(i) << QStringLiteral("question %1").arg(i);
    QTest::newRow("200 pairs") << "200-pairs.csv" << full << 0 << QString();
    // The one row with notes: KVTML has a place for them, and their line breaks come back as CR LF
    // too. The entry without an answer is counted as skipped and does not refuse the file.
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
    const WordListImport read = importFile(dataPath(file));
    // Checked ahead of the comparisons, so that a refused file reports its own message and not
    // just an empty list of pairs.
    QVERIFY2(read.ok(), qPrintable(read.message()));
    QCOMPARE(flat(read.list.pairs), pairs);
    QCOMPARE(read.list.skipped, skipped);
    QCOMPARE(read.list.notes, notes);
}

// A line of 0 means that the refusal is about the whole file. The element is filled for XML alone,
// and the last column is a fragment that the error must contain, not the full sentence.
void TestWordList::refusesFixture_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("says");

    QTest::newRow("one column") << "one-column.csv" << 2 << QString() << "only one column";
    QTest::newRow("unclosed quote") << "unclosed-quote.csv" << 2 << QString() << "never closed";
    QTest::newRow("text after a closing quote")
        << "quote-after-closing.csv" << 2 << QString() << "double quote is out of place";
    QTest::newRow("unknown separator") << "unknown-separator.csv" << 1 << QString() << "\"banana\"";
    QTest::newRow("201 pairs") << "201-pairs.csv" << 0 << QString()
                               << "the list holds 201 pairs, but a quiz holds at most 200";
    // The letter is on the second line of a text that begins on line 2.
    QTest::newRow("letter a quiz file cannot store")
        << "unencodable.csv" << 3 << QString()
        << u8("the question holds the character \"д\" (U+0434)");
    // In XML the place is named twice, by the line and by the element that holds the letter.
    QTest::newRow("KVTML letter a quiz file cannot store")
        << "unencodable.kvtml" << 9 << "text" << u8("\"д\" (U+0434)");
    // Here the parser gives up at a line without an element to name, while the next row is
    // well-formed XML whose root element, html, is what gets reported.
    QTest::newRow("malformed XML") << "malformed.kvtml" << 6 << QString() << "not well-formed";
    QTest::newRow("XML of another kind") << "not-kvtml.kvtml" << 2 << "html"
                                         << "not a KVTML file";
}

void TestWordList::refusesFixture() {
    QFETCH(QString, file);
    QFETCH(int, line);
    QFETCH(QString, element);
    QFETCH(QString, says);
    const WordListImport read = importFile(dataPath(file));
    QVERIFY(!read.ok());
    // A refusal must hand over no pairs at all, not the ones read before the line at fault; a
    // caller could otherwise take half a list for the whole.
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
    QTest::addColumn<QString>("firstAnswer");
    // Three formats times the three openings below give nine rows. The format goes into the table
    // as an int and is cast back in roundTrip.
    const std::array<std::pair<const char*, WordListFormat>, 3> formats = {
        {{"csv", WordListFormat::Comma},
         {"tsv", WordListFormat::Tab},
         {"kvtml", WordListFormat::Kvtml}}};
    for (const auto& [name, format] : formats) {
        // Written bare at the start of a file, "#separator:tab" would be obeyed as a header line
        // and lost as a pair. addRow formats its tag like printf, giving for example "csv, a
        // header line first".
        QTest::addRow("%s, a header line first", name)
            << static_cast<int>(format) << QStringLiteral("#separator:tab") << "#1: a header?";
        QTest::addRow("%s, XML first", name)
            << static_cast<int>(format) << QStringLiteral("<?xml is how it begins")
            << "#1: a header?";
        // Two words that could name columns, written as no line of names.
        QTest::addRow("%s, a language and its name first", name)
            << static_cast<int>(format) << u8("inglés") << "English";
    }
}

void TestWordList::roundTrip() {
    QFETCH(int, format);
    QFETCH(QString, first);
    QFETCH(QString, firstAnswer);
    const auto kind = static_cast<WordListFormat>(format);
    // Every text here trips one rule of quoting or sniffing.
    WordList list;
    // The texts cover, in turn: a comma, a semicolon and a tab inside a text, double quotes, line
    // breaks including one at the very end, outer blanks that a bare cell would lose, letters
    // beyond ASCII, and markup. The last pair must come back letter for letter, although htmlFound
    // shows that a tag can turn the fields of a list into HTML.
    list.pairs = {
        {first, firstAnswer},
        {u8("buenos días"), "good morning, good day"},
        {"uno; dos", "one\ttwo"},
        {"say \"hi\"", "\"quoted\""},
        {"line one\r\nline two", "line one\r\nline two\r\n"},
        {"  spaces around  ", "\ttab first"},
        {u8("10 € ¿Qué?"), u8("ñ á é í ó ú ü")},
        {"<b>&amp;</b>", "]]> & <"},
    };
    // The empty line in the middle and the break at the end are there because a reader that trims
    // or joins lines would lose them.
    list.notes = QStringLiteral("Unit 1\r\n\r\nReview before the test\r\n");

    const QByteArray bytes = encodeWordList(list, kind);
    const WordListImport back = importBytes(bytes);
    QVERIFY2(back.ok(), qPrintable(back.message()));
    QCOMPARE(flat(back.list.pairs), flat(list.pairs));
    // Without this check a pair that was dropped would show only as a shorter list; a count of 0
    // says that no line was left out on the way.
    QCOMPARE(back.list.skipped, 0);
    // A delimited list has no place for notes, so they are expected back from KVTML alone and
    // empty from the other two.
    QCOMPARE(back.list.notes, kind == WordListFormat::Kvtml ? list.notes : QString());

    // What comes back goes into a quiz file and out again unchanged.
    const QuizEncoding quiz = encodeQuizFile(back.list.pairs, back.list.notes);
    QVERIFY2(quiz.ok(), qPrintable(quiz.error));
    QuizFileContent read;
    QVERIFY(readQuizBytes(read, quiz.bytes).ok);
    // The sizes are compared first because QCOMPARE leaves the function when it fails, so this
    // loop cannot index past the end of the shorter list.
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
    // The comma format opens with the UTF-8 byte-order mark, ends every record with CR LF, the
    // last one included, and quotes a text that holds a comma or a line break. The literal is cut
    // after \xAD because a hex escape takes every hex digit that follows: in "\xADas" the letter a
    // would become part of it.
    QCOMPARE(encodeWordList(list, WordListFormat::Comma), QByteArray("\xEF\xBB\xBF"
                                                                     "el perro,the dog\r\n"
                                                                     "d\xC3\xAD"
                                                                     "as,\"days, nights\"\r\n"
                                                                     "\"uno\r\ndos\",x\r\n"));
    // No byte-order mark here, and "days, nights" keeps its quotes although the comma is not the
    // separator of this format. A space alone, as in "el perro", brings no quotes in either
    // format.
    QCOMPARE(encodeWordList(list, WordListFormat::Tab), QByteArray("el perro\tthe dog\r\n"
                                                                   "d\xC3\xAD"
                                                                   "as\t\"days, nights\"\r\n"
                                                                   "\"uno\r\ndos\"\tx\r\n"));
}

void TestWordList::kvtmlExportForOtherPrograms() {
    WordList list;
    list.pairs = {{"el perro", "the dog"}, {"uno\r\ndos", "one\r\ntwo"}};
    list.notes = QStringLiteral("Unit 1\r\nReview");
    const QByteArray bytes = encodeWordList(list, WordListFormat::Kvtml);

    // Read with a plain XML reader, as another program would.
    QXmlStreamReader xml(bytes);
    QStringList names;
    QStringList texts;
    QString comment;
    QString version;
    while (!xml.atEnd()) {
        // Other tokens are passed over. readElementText() below runs on to the end tag of its
        // element, so the loop goes on after the text it has taken.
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
    // Has to come before the comparisons: atEnd() is true after an error as well, and the lists
    // would then be filled only up to the broken place.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(version, QStringLiteral("2.0"));
    // The names are gathered wherever a name element stands, so only the first two in document
    // order are compared, those of the two columns.
    QCOMPARE(names.mid(0, 2), (QStringList{"Question", "Answer"}));
    // An XML parser turns a literal CR LF into a single LF, which is why "uno\r\ndos" arrives as
    // "uno\ndos" in a plain reader. Our own reader puts CR LF back, as the last comparison of this
    // test shows.
    QCOMPARE(texts, (QStringList{"el perro", "the dog", "uno\ndos", "one\ntwo"}));
    QCOMPARE(comment, QStringLiteral("Unit 1\nReview"));
    QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));

    // What the KVTML 2 DTD asks of <information> and <identifier>: a title
    // after the generator, a locale after the name.
    const QByteArray titled = encodeWordList(list, WordListFormat::Kvtml,
                                             exportTitleFor(QStringLiteral("/tmp/Unit 3.kvtml")));
    QXmlStreamReader dtd(titled);
    // Keyed by the name of the parent, with its children in document order. The two identifier
    // elements share one entry, so their children follow each other: name, locale, name, locale.
    QMap<QString, QStringList> children;
    // The elements entered and not yet left; the last entry is the parent of whatever starts next.
    QStringList open;
    QString title;
    while (!dtd.atEnd()) {
        const QXmlStreamReader::TokenType token = dtd.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // isEmpty() has to be asked first: at the root element nothing is open yet, and back()
            // needs an entry to look at.
            if (!open.isEmpty() && (open.back() == u"information" || open.back() == u"identifier"))
                children[open.back()] << dtd.name().toString();
            // readElementText() consumes the end tag of the title, so the title must not go onto
            // the stack: its EndElement would not reach this loop and the stack would stay one too
            // deep. The line above has already noted it as a child.
            if (dtd.name() == u"title")
                title = dtd.readElementText();
            else
                open << dtd.name().toString();
        } else if (token == QXmlStreamReader::EndElement) {
            // Each end tag that arrives here belongs to an element pushed above, so there is an
            // entry to remove.
            open.removeLast();
        }
    }
    QVERIFY2(!dtd.hasError(), qPrintable(dtd.errorString()));
    // The folder and the extension fall away: "/tmp/Unit 3.kvtml" gives "Unit 3".
    QCOMPARE(title, QStringLiteral("Unit 3"));
    QCOMPARE(children.value(QStringLiteral("information")),
             (QStringList{"generator", "title", "comment"}));
    QCOMPARE(children.value(QStringLiteral("identifier")),
             (QStringList{"name", "locale", "name", "locale"}));
    // And our own reader takes it back, languages and all.
    const WordListPreview back = previewOf(titled);
    QVERIFY(back.kvtml);
    QCOMPARE(back.columnNames, (QStringList{"Question", "Answer"}));
    QCOMPARE(flat(back.read.list.pairs), flat(list.pairs));
}

void TestWordList::formatFromExtension_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("format"); // -1: none
    QTest::newRow("csv") << "/tmp/a.csv" << static_cast<int>(WordListFormat::Comma);
    QTest::newRow("upper case") << "/tmp/a.CSV" << static_cast<int>(WordListFormat::Comma);
    QTest::newRow("tsv") << "/tmp/a.tsv" << static_cast<int>(WordListFormat::Tab);
    // Only the last suffix decides, so the ".b" in the middle has no say.
    QTest::newRow("txt") << "/tmp/a.b.txt" << static_cast<int>(WordListFormat::Tab);
    QTest::newRow("kvtml") << "/tmp/a.kvtml" << static_cast<int>(WordListFormat::Kvtml);
    QTest::newRow("quiz file") << "/tmp/a.qz" << -1;
    // A file called "csv" has no dot and so no extension, even though its name spells one.
    QTest::newRow("no extension") << "/tmp/csv" << -1;
}

void TestWordList::formatFromExtension() {
    QFETCH(QString, path);
    QFETCH(int, format);
    const std::optional<WordListFormat> found = wordListFormatFor(path);
    // The optional is folded into the int of the table, with -1 for no format. That holds as long
    // as no enumerator has the value -1.
    QCOMPARE(found ? static_cast<int>(*found) : -1, format);
}

// The file is seeded with known bytes, the write is made to fail partway, and then both the
// content and the folder are looked at.
void TestWordList::failedWriteKeepsTheOldFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.csv"));
    QVERIFY(writeBytes(path, "old,list\r\n"));
    WordList list;
    // 200 lines make far more than the 64 bytes allowed below, so the write is sure to run into
    // the limit.
    for (int i = 0; i < 200; ++i)
        list.pairs.append({QStringLiteral("pregunta %1").arg(i), QStringLiteral("question")});
    {
        // The braces keep the limit to this one write. That it took hold is checked first: without
        // it the write would succeed and the old file would be replaced.
        FileSizeLimit limit(64);
        QVERIFY(limit.active);
        const QString failed = writeWordListFile(path, encodeWordList(list, WordListFormat::Comma));
        QVERIFY2(failed.contains(QStringLiteral("could not be written")), qPrintable(failed));
    }
    // The old bytes must be whole, not emptied or cut short, and the listing after this must show
    // no second file left over from the attempt.
    QCOMPARE(fileBytes(path), QByteArray("old,list\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"list.csv"});

    const QString missing = dir.filePath(QStringLiteral("no such folder/list.csv"));
    // The returned text is the error and is empty on success. A missing folder is an error and is
    // not created along the way.
    QVERIFY(!writeWordListFile(missing, "a,b\r\n").isEmpty());
    QVERIFY(!QFile::exists(missing));
}

void TestWordList::fileThatCannotBeRead() {
    const WordListImport read = importFile(dataPath(QStringLiteral("no such file.csv")));
    QVERIFY(!read.ok());
    QCOMPARE(read.line, 0);
    QVERIFY2(read.error.contains(QStringLiteral("could not be opened")), qPrintable(read.error));
}

// Each file of the shape another program writes: what the dialog's defaults
// import from it, or why it is refused.
void TestWordList::realFiles_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("pairs"); // -1: refused
    // The place, counted from 0, of the one pair that is compared in full; it is unused when the
    // file is refused.
    QTest::addColumn<int>("sample");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("summary"); // or the refusal

    QTest::newRow("KWordQuiz") << "kwordquiz-example.kvtml" << 3 << 2 << "brown" << u8("marrón")
                               << "3 pairs";
    // KVTML counts what is left out in entries, a delimited list in lines. This file and the Anki
    // one with HTML show both wordings.
    QTest::newRow("KVocTrain, KVTML 1") << "kvoctrain-sample.kvtml" << 3 << 2 << "kochen"
                                        << "cook"
                                        << "3 pairs, 1 entry left out (only one text)";
    QTest::newRow("KVTML 1, one language")
        << "kvtml1-one-language.kvtml" << -1 << 0 << QString() << QString()
        << "the file holds words of only one language (de); a quiz needs a question and an "
           "answer";
    QTest::newRow("KVTML, a translation whose identifier is not declared")
        << "kvtml-undeclared-translation.kvtml" << 2 << 1 << "el gato"
        << "the cat"
        << "2 pairs";
    QTest::newRow("KVTML, a picture for every question")
        << "kvtml-all-pictures.kvtml" << -1 << 0 << QString() << QString()
        << "every question is a picture, which a quiz cannot show; a quiz needs a question and "
           "an answer of text";
    QTest::newRow("Parley, separator rows")
        << "parley-separator-rows.kvtml" << 2 << 1 << "die Katze"
        << "the cat"
        << "2 pairs, 1 entry left out (only one text)";
    // The summary of a refused file is the refusal itself, with its line before it; the KVTML
    // refusals above concern the whole file and have none.
    QTest::newRow("Anki test file, a line without a tab")
        << "anki-text-2fields.txt" << -1 << 0 << QString() << QString()
        << "line 7: the line holds only one column; a word list needs a question and an answer, "
           "separated by a comma, a semicolon or a tab";
    // The break between "the house" and "the home" is CR LF, as for breaks inside quoted texts.
    // The line with only a picture is left out and named with its own reason.
    QTest::newRow("Anki notes with HTML") << "anki-notes-html.txt" << 4 << 1 << "la casa"
                                          << "the house\r\nthe home"
                                          << "4 pairs, 1 line left out (only a picture)";
    QTest::newRow("Anki #columns") << "anki-front-back-names.csv" << 3 << 2 << "el cuaderno"
                                   << "the notebook"
                                   << "3 pairs";
    // With the first line taken as names, pair 0 is the first line of words, and the names are
    // listed in the summary so that the user can see what was set aside.
    QTest::newRow("spreadsheet, Word and Meaning")
        << "spreadsheet-word-meaning.csv" << 4 << 0 << "bonito"
        << "pretty; nice"
        << "4 pairs; the first line is taken as column names: Word, Meaning";
    QTest::newRow("German spreadsheet, Windows-1252")
        << "deutsch-englisch-1252.csv" << 4 << 1 << u8("Käse") << "cheese"
        << "4 pairs; the first line is taken as column names: Deutsch, Englisch";
    QTest::newRow("one Windows-1252 line in UTF-8")
        << "mixed-encoding.csv" << 4 << 2 << u8("cañón") << "canyon"
        << "4 pairs; line 3 was read as Windows-1252";
    // Only the title itself is listed as a name, and the three pairs under it are all kept.
    QTest::newRow("a title line above the pairs")
        << "title-line.csv" << 3 << 2 << u8("el árbol") << "the tree"
        << "3 pairs; the first line is taken as column names: Vocabulario unidad 1";
    QTest::newRow("UTF-16 without a mark, little-endian")
        << "utf-16le-no-mark.txt" << 3 << 1 << u8("la canción") << "the song"
        << "3 pairs";
    QTest::newRow("UTF-16 without a mark, big-endian")
        << "utf-16be-no-mark.txt" << 3 << 2 << u8("el niño") << "the child"
        << "3 pairs";
    QTest::newRow("Anki's cards in plain text")
        << "anki-cards-plain-text.txt" << 3 << 0 << "la casa"
        << "the house\r\ncasa grande: a big house"
        << "3 pairs";
    QTest::newRow("an HTML link in a tab-separated export")
        << "anki-link-no-header.txt" << 3 << 1 << "el gato"
        << "the cat"
        << "3 pairs";
    // Three names are listed, but the pair comes from Spanish and English: a column that is the
    // same in every row is not asked.
    QTest::newRow("a level column the same in every row")
        << "constant-level-column.csv" << 3 << 1 << u8("adiós") << "goodbye"
        << "3 pairs; the first line is taken as column names: Level, Spanish, English";
}

void TestWordList::realFiles() {
    QFETCH(QString, file);
    QFETCH(int, pairs);
    QFETCH(int, sample);
    QFETCH(QString, question);
    QFETCH(QString, answer);
    QFETCH(QString, summary);
    const ImportPlan plan = ImportPlan::fromFile(dataPath(QStringLiteral("real/") + file));
    // The plan is a named object here and lives to the end of the test, so the reference to its
    // preview stays good.
    const WordListPreview& preview = plan.preview();
    // Compared for accepted and refused files alike, since summary() carries the refusal when
    // there is one.
    QCOMPARE(preview.summary(), summary);
    if (pairs < 0) {
        QVERIFY(!preview.ok());
        QVERIFY(preview.read.list.pairs.isEmpty());
        // A refused file has no pairs, so there is nothing for sample to index.
        return;
    }
    QVERIFY2(preview.ok(), qPrintable(preview.summary()));
    QCOMPARE(preview.read.list.pairs.size(), pairs);
    QCOMPARE(preview.read.list.pairs[sample].question, question);
    QCOMPARE(preview.read.list.pairs[sample].answer, answer);
    QVERIFY(!preview.rows.isEmpty());
}

// Which bytes the dialog shows, and which are refused before it as no text.
void TestWordList::whatIsText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("refusal"); // empty: shown

    const QByteArray pairs = "uno,one\ndos,two\ntres,three\ncuatro,four\ncinco,five\n";
    // Each ASCII letter of a UTF-16 text brings a NUL byte, "u" being 75 00. Such a text must be
    // recognised before NUL bytes are taken as a reason to refuse, in either byte order.
    QTest::newRow("UTF-16LE, no mark") << utf16(u8("niño,child\nuno,one\n"), false) << QString();
    QTest::newRow("UTF-16BE, no mark") << utf16(u8("niño,child\nuno,one\n"), true) << QString();
    // The length is given because a plain C string would end at the NUL. The 16 bytes run up to
    // "wo", with the NUL at index 13.
    QTest::newRow("one NUL byte in UTF-8")
        << QByteArray("uno,one\ndos,t\0wo\n", 16) << "the file holds NUL bytes";
    // 100 characters with one control character among them, and with two.
    QByteArray one = QByteArray(98, 'a') + "\x01\n";
    // Makes two columns of the line without changing its length, so the share stays at 1 in 100.
    // The line feed is not counted as a control character, or this row would already stand at 2 %.
    one[40] = ',';
    QTest::newRow("1 % control characters") << one << QString();
    QByteArray two = one;
    // An escape character is the second of the 100, which puts the share at 2 % and over the
    // limit.
    two[10] = '\x1b';
    QTest::newRow("2 % control characters") << two << "the file holds control characters";
    // The list has 50 characters, so three copies and the form feed make 151 and the share is
    // about 0.7 %. With a single copy it would be 1 in 51, close to 2 %.
    QTest::newRow("a form feed between pairs") << pairs + "\f" + pairs + pairs << QString();
    // Five bytes stand for no letter in Windows-1252.
    QTest::newRow("bytes Windows-1252 has no letter for")
        << QByteArray("a\x81,b\x8d\nc\x8f,d\x90\n") << "the file holds control characters";
    // U+0080 and U+009F are the two ends of the C1 range. In UTF-8 both begin with C2, so the
    // second byte is what tells them from letters.
    QTest::newRow("C1 controls in UTF-8")
        << QByteArray("a\xc2\x80,b\xc2\x9f\nuno,one\n") << "the file holds control characters";
    // The bytes are looked at sixteen at a time, each with the one before
    // it: a C1 control whose two bytes straddle two groups, or in the last
    // few, counts all the same.
    QTest::newRow("C1 control across eight bytes")
        << QByteArray("abcdefg\xc2\x85,uno\n") << "the file holds control characters";
    // The text before the control is 16 bytes long, so the two bytes of the control lie wholly
    // after the first group of sixteen.
    QTest::newRow("C1 control in the last bytes")
        << QByteArray("uno,one\ndos,two\n\xc2\x85") << "the file holds control characters";
    // The NUL is at index 16, the first byte after a full group. The length of 17 keeps it in, as
    // the bytes would otherwise be read as a C string that ends there.
    QTest::newRow("NUL in the last bytes")
        << QByteArray("uno,one\ndos,two\n\0", 17) << "the file holds NUL bytes";
    // Nine bytes in all, fewer than one group, so the last few bytes have to be looked at without
    // a full group before them.
    QTest::newRow("an escape in the last bytes of few")
        << QByteArray("uno,one\n\x1b") << "the file holds control characters";
    QTest::newRow("accents, no control")
        << QByteArray("ni\xc3\xb1o,child\ncanci\xc3\xb3n,song\n") << QString();
    // With no characters there is no share to go over the limit, so an empty file is not refused
    // at this point.
    QTest::newRow("an empty file") << QByteArray() << QString();
    // One C1 control in 50 characters, wherever it stands, is too many; a
    // no-break space (C2 A0) is a letter wherever it stands.
    for (int at = 0; at <= 48; ++at) {
        QByteArray c1(48, 'a');
        c1.insert(at, "\xc2\x85");
        QTest::addRow("C1 control at byte %d", at) << c1 << "the file holds control characters";
        // C2 A0 is the first code after the C1 range, one above C2 9F, so it catches a limit that
        // is off by one.
        QByteArray space(48, 'a');
        space.insert(at, "\xc2\xa0");
        QTest::addRow("no-break space at byte %d", at) << space << QString();
    }
    // Two-byte letters count once: one control in 100 characters passes, in
    // 99 it does not.
    const QByteArray enye = u8("ñ").toUtf8();
    // 97 letters, a comma, the control and a line feed are 100 characters in 197 bytes: exactly 1
    // %, which passes.
    QTest::newRow("1 % control among two-byte letters") << enye.repeated(97) + ",\x01\n"
                                                        << QString();
    // 99 characters make the share 1/99, just over 1 %. Counted by bytes it would be 1 in 195,
    // about 0.5 %, and pass, so this row shows that characters are what counts.
    QTest::newRow("over 1 % control among two-byte letters") << enye.repeated(96) + ",\x01\n"
                                                             << "the file holds control characters";
}

void TestWordList::whatIsText() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, refusal);
    const ImportPlan plan(bytes);
    if (refusal.isEmpty()) {
        // The message may be evaluated even when the check passes, so the refusal is read only if
        // there is one.
        QVERIFY2(!plan.refusal(), plan.refusal() ? qPrintable(plan.refusal()->message()) : "");
        return;
    }
    QVERIFY(plan.refusal());
    QVERIFY2(plan.refusal()->message().startsWith(refusal), qPrintable(plan.refusal()->message()));
    // The refusal is about the whole file: the line is 0 and, as the check above demands, the
    // message starts with the reason and not with a place.
    QCOMPARE(plan.refusal()->line, 0);
}

// First lines of the shapes real lists have: column names, told by their
// words or by how they differ from the rows below, and pairs that look like
// names.
void TestWordList::firstLineNames_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("names");
    // A first line taken as names gives no pair, so three lines make 2 with names and 3 without.
    QTest::addColumn<int>("pairs"); // what the rows give under the defaults

    // Names.
    QTest::newRow("a verb table: Word, Meaning and the persons")
        << QByteArray("Word,Meaning,Yo,T\xc3\xba,\xc3\x89l/Ella/Usted,Nosotros,Vosotros,Ellos\n"
                      "hablar,to speak,hablo,hablas,habla,hablamos,habl\xc3\xa1is,hablan\n"
                      "comer,to eat,como,comes,come,comemos,com\xc3\xa9is,comen\n")
        << true << 2;
    // Words stand over columns of numbers, which the rows below do not repeat. The last row has no
    // keyword and still counts, because only the two texts that are asked need to be there.
    QTest::newRow("numbered chapters and sections")
        << QByteArray("chapt,sec,stat1,val1,ger,span,keywords\n"
                      "1,1,0,0,der Hund,el perro,animal\n"
                      "1,2,0,1,die Katze,el gato,animal\n"
                      "2,1,1,0,das Haus,la casa,\n")
        << true << 3;
    QTest::newRow("two languages in German")
        << QByteArray("Deutsch;Englisch\nHund;dog\nKatze;cat\n") << true << 2;
    // The names are recognised in small letters and in their own language, not just as "Spanish"
    // and "English".
    QTest::newRow("two languages, Spanish lower case")
        << QByteArray("espa\xc3\xb1ol,ingl\xc3\xa9s\nperro,dog\ngato,cat\n") << true << 2;
    QTest::newRow("Front and Back with a tags column")
        << QByteArray("Front,Back,Tags\nperro,dog,animal\ngato,cat,animal\n") << true << 2;
    // "Added" stands over dates and so differs in kind from what is below it; the date column is
    // also not one of the two asked.
    QTest::newRow("a date column under its name")
        << QByteArray("Added,Spanish,English\n2024-01-05,perro,dog\n2024-01-06,gato,cat\n") << true
        << 2;
    // Pairs.
    QTest::newRow("a language and its name in English")
        << QByteArray("ingl\xc3\xa9s,English\nperro,dog\ngato,cat\n") << false << 3;
    // Both cells name the same language, German, which makes the line a translation like those
    // below it and not the names of two different columns.
    QTest::newRow("the other way round")
        << QByteArray("German,alem\xc3\xa1n\ndog,perro\ncat,gato\n") << false << 3;
    QTest::newRow("two words") << QByteArray("perro,dog\ngato,cat\npez,fish\n") << false << 3;
    // "the word" contains a word that could name a column, but the cell as a whole is no such
    // name.
    QTest::newRow("a word of names among the words")
        << QByteArray("the answer,la respuesta\nthe word,la palabra\n") << false << 2;
    // The first line starts with a number just like the lines below it, so nothing sets it apart.
    QTest::newRow("numbers throughout")
        << QByteArray("1,uno,one\n2,dos,two\n3,tres,three\n") << false << 3;
    // "cero" over words and 0 over numbers: each cell is of the same kind as its column, so the
    // line is a pair.
    QTest::newRow("a number in words over numbers")
        << QByteArray("cero,0\nuno,1\ndos,2\n") << false << 3;
}

void TestWordList::firstLineNames() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, names);
    QFETCH(int, pairs);
    const WordListPreview preview = previewOf(bytes);
    QCOMPARE(preview.firstLineNames, names);
    QVERIFY2(preview.ok(), qPrintable(preview.summary()));
    QCOMPARE(preview.read.list.pairs.size(), pairs);
}

// The columns the dialog asks by default: those the file calls the front and
// the back or the languages, else the first two of texts to learn.
void TestWordList::defaultColumns_data() {
    // Columns are counted from 0 in file order, whether or not the first line turns out to be
    // names.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("firstPair");

    // The names count chapt 0, sec 1, stat1 2, val1 3, ger 4, span 5, keywords 6. The four columns
    // of numbers are passed over, and the short forms ger and span mark the languages.
    QTest::newRow("numbered chapters and sections under names")
        << QByteArray("chapt,sec,stat1,val1,ger,span,keywords\n"
                      "1,1,0,0,der Hund,el perro,animal\n"
                      "1,2,0,1,die Katze,el gato,animal\n"
                      "2,1,1,0,das Haus,la casa,\n")
        << 4 << 5 << QStringList{"der Hund", "el perro"};
    // Without names the content has to decide: columns 0 and 1 hold only numbers, so 2 and 3 are
    // the first two of texts.
    QTest::newRow("chapter and section numbers, no names")
        << QByteArray("1,1,perro,dog\n1,2,gato,cat\n2,1,pez,fish\n") << 2 << 3
        << QStringList{"perro", "dog"};
    QTest::newRow("a date column first")
        << QByteArray("Added,Spanish,English\n2024-01-05,perro,dog\n2024-01-06,gato,cat\n") << 1
        << 2 << QStringList{"perro", "dog"};
    // "A1" is text, but the same in every row and so nothing to ask; the pair starts at column 1.
    QTest::newRow("a level repeated, then the pairs")
        << QByteArray("A1;perro;dog\nA1;gato;cat\nA1;pez;fish\n") << 1 << 2
        << QStringList{"perro", "dog"};
    // English comes first in the file and so becomes the question. The order of the columns
    // decides between two languages, not which languages they are.
    QTest::newRow("the languages after a column of notes")
        << QByteArray("Notes,English,Spanish\nanimals,dog,perro\nfood,bread,pan\n") << 1 << 2
        << QStringList{"dog", "perro"};
    // The names in #columns are split by the separator given in the line above them, so Topic is 0
    // and the languages are 1 and 2.
    QTest::newRow("#columns naming the languages")
        << QByteArray("#separator:semicolon\n#columns:Topic;Deutsch;Espa\xc3\xb1ol\n"
                      "Tiere;Hund;perro\nEssen;Brot;pan\n")
        << 1 << 2 << QStringList{"Hund", "perro"};
    // The question is to the right of the answer here: Front is column 2 and Back column 1. Names
    // for the two sides count for more than the order in the file.
    QTest::newRow("Front and Back out of order")
        << QByteArray("#columns:Extra,Back,Front\nnote,dog,perro\nnote 2,cat,gato\n") << 2 << 1
        << QStringList{"perro", "dog"};
    // With the front known to be column 1, the answer is the next column of texts. Level, which
    // holds numbers, is not used to fill the gap.
    QTest::newRow("only the front named")
        << QByteArray("#columns:Level,Front,Meaning 2\n1,perro,dog\n2,gato,cat\n") << 1 << 2
        << QStringList{"perro", "dog"};
}

void TestWordList::defaultColumns() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, question);
    QFETCH(int, answer);
    QFETCH(QStringList, firstPair);
    const WordListPreview preview = previewOf(bytes);
    QVERIFY2(preview.ok(), qPrintable(preview.summary()));
    QCOMPARE(preview.questionColumn, question);
    QCOMPARE(preview.answerColumn, answer);
    // mid() on an empty list gives an empty list, so a preview without pairs fails the comparison
    // and does not index out of range.
    QCOMPARE(flat(preview.read.list.pairs.mid(0, 1)), firstPair);
}

// What the preview finds in a file, rule by rule.
void TestWordList::sniffing_data() {
    QTest::addColumn<SniffingCase>("sniffed");

    const TextEncoding utf8 = TextEncoding::Utf8;
    // Bytes that are not valid UTF-8 fall back to this. C0 A1 would be a two-byte form of a
    // character that fits in one byte, and ED A0 80 would be the surrogate U+D800. UTF-8 allows
    // neither, so they are expected as "À¡" and as "í", a no-break space and "€".
    const TextEncoding cp1252 = TextEncoding::Windows1252;
    const TextEncoding mixed = TextEncoding::LineByLine;
    const QList<int> none;
    // The designated initialisers must follow the order of the fields in SniffingCase. A field
    // left out would silently become zero or empty, so each case spells out all of them, even
    // where the value is the usual one.
    const SniffingCase cases[] = {
        // Header lines.
        {.name = "Word,Meaning",
         .bytes = QByteArray("Word,Meaning\nperro,dog\ngato,cat\n"),
         .separator = ',',
         .encoding = utf8,
         .names = true,
         .question = 0,
         .answer = 1,
         .legacyLines = none,
         .firstPair = QStringList{"perro", "dog"}},
        {.name = "Deutsch;Englisch",
         .bytes = QByteArray("Deutsch;Englisch\nHund;dog\nKatze;cat\n"),
         .separator = ';',
         .encoding = utf8,
         .names = true,
         .question = 0,
         .answer = 1,
         .legacyLines = none,
         .firstPair = QStringList{"Hund", "dog"}},
        {.name = "language names in their own language",
         .bytes = QByteArray("Espa\xc3\xb1ol\tFran\xc3\xa7"
                             "ais\nperro\tchien\n"),
         .separator = '\t',
         .encoding = utf8,
         .names = true,
         .question = 0,
         .answer = 1,
         .legacyLines = none,
         .firstPair = QStringList{"perro", "chien"}},
        {.name = "Front side,Back side",
         .bytes = QByteArray("Front side,Back side\nuno,one\ndos,two\n"),
         .separator = ',',
         .encoding = utf8,
         .names = true,
         .question = 0,
         .answer = 1,
         .legacyLines = none,
         .firstPair = QStringList{"uno", "one"}},
        {.name = "a pair, not names",
         .bytes = QByteArray("perro,dog\ngato,cat\n"),
         .separator = ',',
         .encoding = utf8,
         .names = false,
         .question = 0,
         .answer = 1,
         .legacyLines = none,
         .firstPair = QStringList{"perro", "dog"}},
        {.name = "a pair with a word of names in it",
         .bytes = QByteArray("the answer,la respuesta\nthe word,la palabra\n"),
         .separator = ',',
         .encoding = utf8,
         .names = false,
         .question = 0,
         .answer = 1,
         .legacyLines = none,
         .firstPair = QStringList{"the answer", "la respuesta"}},
        // Columns.
        {.name = "#columns names front and back",
         .bytes = QByteArray("#separator:comma\n#columns:front_name,front,back_name,back\n"
                             "Spanish,perro,English,dog\nSpanish,gato,English,cat\n"),
         .separator = ',',
         .encoding = utf8,
         .names = false,
         .question = 1,
         .answer = 3,
         .legacyLines = none,
         .firstPair = QStringList{"perro", "dog"}},
        {.name = "#columns repeated as the first line",
         .bytes = QByteArray("#columns:Vorne;Hinten\nVorne;Hinten\nHund;dog\nKatze;cat\n"),
         .separator = ';',
         .encoding = utf8,
         .names = true,
         .question = 0,
         .answer = 1,
         .legacyLines = none,
         .firstPair = QStringList{"Hund", "dog"}},
        {.name = "#... column: headers",
         .bytes = QByteArray("#separator:tab\n#notetype column:1\n#deck column:2\n"
                             "Basic\tA\tperro\tdog\nBasic\tB\tgato\tcat\n"),
         .separator = '\t',
         .encoding = utf8,
         .names = false,
         .question = 2,
         .answer = 3,
         .legacyLines = none,
         .firstPair = QStringList{"perro", "dog"}},
        {.name = "a column the same in every row",
         .bytes = QByteArray("Unit 1,perro,dog\nUnit 1,gato,cat\nUnit 1,pez,fish\n"),
         .separator = ',',
         .encoding = utf8,
         .names = false,
         .question = 1,
         .answer = 2,
         .legacyLines = none,
         .firstPair = QStringList{"perro", "dog"}},
        // Separators.
        {.name = "commas between, semicolons in the texts",
         .bytes = QByteArray("bonito,pretty; nice\nfeo,ugly; plain\n"),
         .separator = ',',
         .encoding = utf8,
         .names = false,
         .question = 0,
         .answer = 1,
         .legacyLines = none,
         .firstPair = QStringList{"bonito", "pretty; nice"}},
        {.name = "semicolons between, commas in the texts",
         .bytes = QByteArray("uno, dos;one, two\ntres, cuatro;three, four\n"),
         .separator = ';',
         .encoding = utf8,
         .names = false,
         .question = 0,
         .answer = 1,
         .legacyLines = none,
         .firstPair = QStringList{"uno, dos", "one, two"}},
        // A quote inside a text opens nothing: the semicolons after it count.
        {.name = "a lone quote inside a text",
         .bytes = QByteArray("una pizza de 12\";a twelve-inch pizza\nuno;one\ndos;two\n"),
         .separator = ';',
         .encoding = utf8,
         .names = false,
         .question = 0,
         .answer = 1,
         .legacyLines = none,
         .firstPair = QStringList{"una pizza de 12\"", "a twelve-inch pizza"}},
        {.name = "Anki comment lines in the header",
         .bytes = QByteArray(
             "# this is a comment\n#separator:tab\n# another one\nperro\tdog\ngato\tcat\n"),
         .separator = '\t',
         .encoding = utf8,
         .names = false,
         .question = 0,
         .answer = 1,
         .legacyLines = none,
         .firstPair = QStringList{"perro", "dog"}},
        // Encodings.
        {.name = "one Windows-1252 line among UTF-8",
         .bytes = QByteArray("ni\xc3\xb1o,child\nni\xf1"
                             "a,girl\ncanci\xc3\xb3n,song\n"),
         .separator = ',',
         .encoding = mixed,
         .names = false,
         .question = 0,
         .answer = 1,
         .legacyLines = QList<int>{2},
         .firstPair = QStringList{u8("niño"), "child"}},
        {.name = "one UTF-8 line among Windows-1252",
         .bytes = QByteArray("ni\xf1o,child\nni\xc3\xb1"
                             "a,girl\ncanci\xf3n,song\nle\xf3n,lion\n"),
         .separator = ',',
         .encoding = mixed,
         .names = false,
         .question = 0,
         .answer = 1,
         .legacyLines = QList<int>{1, 3, 4},
         .firstPair = QStringList{u8("niño"), "child"}},
        {.name = "Windows-1252 throughout",
         .bytes = QByteArray("ni\xf1o,child\ncanci\xf3n,song\n"),
         .separator = ',',
         .encoding = cp1252,
         .names = false,
         .question = 0,
         .answer = 1,
         .legacyLines = none,
         .firstPair = QStringList{u8("niño"), "child"}},
        // Not UTF-8, though each begins like it: an overlong form, a surrogate.
        {.name = "an overlong form is Windows-1252",
         .bytes = QByteArray("\xc0\xa1no,child\nuno,one\n"),
         .separator = ',',
         .encoding = cp1252,
         .names = false,
         .question = 0,
         .answer = 1,
         .legacyLines = none,
         .firstPair = QStringList{u8("À¡no"), "child"}},
        {.name = "a surrogate is Windows-1252",
         .bytes = QByteArray("a\xed\xa0\x80,b\nuno,one\n"),
         .separator = ',',
         .encoding = cp1252,
         .names = false,
         .question = 0,
         .answer = 1,
         .legacyLines = none,
         .firstPair = QStringList{u8("a\xc3\xad\xc2\xa0\xe2\x82\xac"), "b"}},
        {.name = "a Windows-1252 line inside a quoted text",
         .bytes = QByteArray("\"ni\xc3\xb1o\nni\xf1"
                             "a\",children\nuno,one\n"),
         .separator = ',',
         .encoding = mixed,
         .names = false,
         .question = 0,
         .answer = 1,
         .legacyLines = QList<int>{2},
         .firstPair = QStringList{u8("niño\r\nniña"), "children"}},
    };
    for (const SniffingCase& row : cases)
        QTest::newRow(row.name) << row;
}

void TestWordList::sniffing() {
    QFETCH(SniffingCase, sniffed);
    // The names are bound by position, so they have to follow the order of the fields in
    // SniffingCase, and a field added there needs a name here.
    const auto& [name, bytes, separator, encoding, names, question, answer, legacyLines,
                 firstPair] = sniffed;
    const WordListPreview preview = previewOf(bytes);
    QVERIFY2(preview.ok(), qPrintable(preview.summary()));
    QCOMPARE(preview.separator, separator);
    // Compared as ints, which the test output can print without help for the enum.
    QCOMPARE(static_cast<int>(preview.encoding), static_cast<int>(encoding));
    QCOMPARE(preview.firstLineNames, names);
    QCOMPARE(preview.questionColumn, question);
    QCOMPARE(preview.answerColumn, answer);
    QCOMPARE(preview.windows1252Lines, legacyLines);
    // Only the first pair is compared; it is enough to show that the separator, the encoding, the
    // names and the columns worked together.
    QCOMPARE(flat(preview.read.list.pairs.mid(0, 1)), firstPair);
    // Told the first line is no names, the plan takes the same columns, and
    // the line of names for a pair.
    ImportPlan unticked(bytes);
    // For a file whose first line was found to be no names this repeats what the plan has already
    // chosen, and the outcome must not change.
    unticked.setFirstLineNames(false);
    const WordListImport read = unticked.take(ImportAnswer::Import);
    QVERIFY2(read.ok(), qPrintable(read.message()));
    // With names, the first pair is now the line of names and is dropped before comparing:
    // "Word,Meaning" over two lines gives three pairs, and the last two must equal those of the
    // preview. Without names nothing is dropped.
    QCOMPARE(flat(read.list.pairs.mid(names ? 1 : 0)), flat(preview.read.list.pairs));
}

// An Anki field with "#html:true" becomes the text a learner would type.
void TestWordList::ankiHtml_data() {
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("text"); // empty: left out as a picture

    // The no-break space becomes a plain one and merges with the space after it, so one space is
    // left.
    QTest::newRow("no-break space")
        << QByteArray("Francis Picabia -&nbsp; painter") << "Francis Picabia - painter";
    // Decimal 233 and hexadecimal E9 are the same letter "é". "&lt;b&gt;" ends up as a visible
    // "<b>", so what an entity yields must not be taken for a tag and removed.
    QTest::newRow("entities") << QByteArray(
                                     "&iquest;qu&eacute;? &amp; &lt;b&gt; &#233;&#xE9; &euro;")
                              << u8("¿qué? & <b> éé €");
    // An unknown name such as "chips" and an ampersand without a semicolon stay as they are
    // written.
    QTest::newRow("not an entity") << QByteArray("fish &chips; AT&T") << "fish &chips; AT&T";
    QTest::newRow("<br>") << QByteArray("this is<br>a two line answer")
                          << "this is\r\na two line answer";
    // Blanks on both sides of a break go, including one made from an entity.
    QTest::newRow("<br /> and spaces") << QByteArray("one &nbsp;<br />  two") << "one\r\ntwo";
    // The end of one block and the start of the next make a single break, and the outer edges make
    // none.
    QTest::newRow("<div> blocks") << QByteArray("<div>first</div><div>second</div>")
                                  << "first\r\nsecond";
    QTest::newRow("white space collapses")
        << QByteArray("a   lot &nbsp; of  space") << "a lot of space";
    QTest::newRow("other tags go")
        << QByteArray("<b>el</b> <span style='color:red'>perro</span>") << "el perro";
    QTest::newRow("sound goes") << QByteArray("the dog [sound:perro.mp3]") << "the dog";
    QTest::newRow("style content goes") << QByteArray("<style>.x{}</style>word") << "word";
    QTest::newRow("text beside a picture stays")
        << QByteArray("<img src=sun.jpg> the sun") << "the sun";
    QTest::newRow("only a picture") << QByteArray("<img src=sun.jpg>") << QString();
    // The rule with the id "answer" parts the front from the back: "el sol" before it is dropped,
    // and the break right after it leaves no empty line at the start.
    QTest::newRow("a card's answer: the back after the rule")
        << QByteArray("el sol<br><hr id=answer><br>the sun") << "the sun";
    QTest::newRow("the rule's id in quotes, upper case")
        << QByteArray("el sol<HR ID=\"answer\" />the <b>sun</b>") << "the sun";
    // Without that id a rule only separates lines, and the text before it stays.
    QTest::newRow("another rule is a break")
        << QByteArray("arriba<hr>abajo<hr id=other>fin") << "arriba\r\nabajo\r\nfin";
    // A sound is no text, so the field still counts as a picture. Two images in one field count
    // once, as ankiHtml expects a single picture.
    QTest::newRow("only pictures and a sound")
        << QByteArray("<div><img src=a.jpg><img src=b.jpg></div>[sound:x.mp3]") << QString();
}

void TestWordList::ankiHtml() {
    QFETCH(QByteArray, field);
    QFETCH(QString, text);
    // The field is the answer of the first line. The second line is a plain pair that keeps the
    // list valid: with a picture as the only answer, the whole list would be refused.
    const QByteArray bytes = "#separator:tab\n#html:true\nel sol\t" + field + "\nuno\tone\n";
    const WordListPreview preview = previewOf(bytes);
    QVERIFY2(preview.ok(), qPrintable(preview.summary()));
    QVERIFY(preview.html);
    if (text.isEmpty()) {
        QCOMPARE(flat(preview.read.list.pairs), (QStringList{"uno", "one"}));
        // A line with only a picture counts among the skipped ones and among the pictures as well.
        QCOMPARE(preview.read.list.skipped, 1);
        QCOMPARE(preview.pictures, 1);
        return;
    }
    QCOMPARE(flat(preview.read.list.pairs), (QStringList{"el sol", text, "uno", "one"}));
    // Without the header a field is HTML when one of them holds a tag
    // (htmlFound), and its text is then the same; else it is as written.
    const WordListPreview plain = previewOf("el sol\t" + field + "\nuno\tone\n");
    // "AT&T" or "-&nbsp; painter" holds no tag and comes back with its entities unread, only
    // without outer blanks, which are not part of a bare cell. value(0) gives an empty pair if the
    // list is empty, so the comparison fails without a crash.
    if (plain.html && !text.isEmpty())
        QCOMPARE(plain.read.list.pairs.value(0).answer, text);
    else if (!plain.html)
        QCOMPARE(plain.read.list.pairs.value(0).answer, QString::fromUtf8(field.trimmed()));
}

// Anki's rule without "#html:true": the fields are HTML when any of them
// holds a tag; an explicit "#html:false" keeps them as written.
void TestWordList::htmlFound_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("html");
    QTest::addColumn<QStringList>("pairs");

    // The first line has no tag and reads the same either way; the second is what decides for the
    // whole list.
    QTest::newRow("<br> in one answer")
        << QByteArray("uno\tone\nlargo\tthis is<br>a two line answer\n") << true
        << QStringList{"uno", "one", "largo", "this is\r\na two line answer"};
    // The decision is made for the list and not for each field: the link in the first line is why
    // "&amp;" in the second becomes "&".
    QTest::newRow("a link, and an entity elsewhere")
        << QByteArray("perro\t<a href=\"x.html\">dog</a>\nfish &amp; chips\tpescado\n") << true
        << QStringList{"perro", "dog", "fish & chips", "pescado"};
    // A "<" followed by a space or a digit opens no tag, so the list is plain text and its "&amp;"
    // stays as written.
    QTest::newRow("comparisons are no tags")
        << QByteArray("menor\ta < b\ncorazón\t<3 &amp;\n") << false
        << QStringList{"menor", "a < b", u8("corazón"), "<3 &amp;"};
    QTest::newRow("an entity alone is text") << QByteArray("espacio\tnon&nbsp;breaking\n") << false
                                             << QStringList{"espacio", "non&nbsp;breaking"};
    QTest::newRow("#html:false keeps the tags") << QByteArray("#html:false\nnegrita\t<b>bold</b>\n")
                                                << false << QStringList{"negrita", "<b>bold</b>"};
}

void TestWordList::htmlFound() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, html);
    QFETCH(QStringList, pairs);
    ImportPlan plan(bytes);
    QCOMPARE(plan.preview().html, html);
    // These are the pairs under the plan's own finding, before any choice is made.
    QCOMPARE(flat(plan.preview().read.list.pairs), pairs);
    // The user's choice wins either way.
    plan.setHtml(!html);
    QCOMPARE(plan.preview().html, !html);
    // The choice is kept apart from the finding: choices() holds a value once the user has set
    // one.
    QCOMPARE(plan.choices().html, std::optional(!html));
    // The rows are picked so that the two readings differ; "<b>bold</b>" against "bold" is one. If
    // the pairs stayed equal, the choice would have changed the flag and not the reading.
    QVERIFY(flat(plan.preview().read.list.pairs) != pairs);
}

void TestWordList::summaryLine_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("summary");

    QByteArray list = "Word,Meaning\r\n";
    for (int i = 1; i <= 412; ++i)
        list += "palabra " + QByteArray::number(i) + ",word " + QByteArray::number(i) + "\r\n";
    // Three lines with one text each, two lacking the answer and one the question. They are
    // counted together and are not among the 412 pairs.
    list += "sola,\r\n,alone\r\nuna,\r\n";
    QTest::newRow("names and lines left out")
        << list
        << "412 pairs: a quiz holds 200, 3 lines left out (only one text); the first line is "
           "taken as column names: Word, Meaning";
    // The singular form, and nothing after it: a list with nothing to report adds no further
    // remarks.
    QByteArray one = "uno,one\r\n";
    QTest::newRow("one pair") << one << "1 pair";
    QByteArray lines = "a,b\n";
    for (const char* line :
         {"\xf1,x\n", "\xc3\xb1,y\n", "\xf1,z\n", "\xf1,w\n", "\xf1,v\n", "\xf1,u\n", "\xf1,t\n"})
        lines += line;
    QTest::newRow("many lines of Windows-1252")
        << lines << "8 pairs; lines 2, 4, 5, 6, 7 and 1 more were read as Windows-1252";
    // Blanks after a closing quote are dropped, unlike letters in that place, which refusesFixture
    // expects to refuse the file.
    QTest::newRow("spaces between a closing quote and the separator")
        << QByteArray("\"uno\" ,one\n\"dos\"  ,\"two\" \n") << "2 pairs";
    // A quoted text is named by the line it opens on, not the row's first.
    QTest::newRow("a quote that never closes, opened in a row's second line")
        << QByteArray("uno,one\n\"dos\ndos\",x,\"two\ntres,three\n")
        << "line 3: a quoted text that begins on this line is never closed";
    // In UTF-8 one NUL byte refuses the file, but here the text is UTF-16 and the NUL is a
    // character inside one answer. Only that line is left out and the two around it stay.
    QTest::newRow("a NUL character in a UTF-16 list")
        << utf16(QStringLiteral("uno,one\ndos,t") + QChar::Null +
                     QStringLiteral("wo\ntres,three\n"),
                 false)
        << "2 pairs, 1 line left out (a NUL character, which no one can type)";
    QTest::newRow("a picture for every answer")
        << QByteArray("el sol\t<img src=\"sol.jpg\">\nla luna\t<img src=\"luna.jpg\">\n")
        << "every answer is a picture, which a quiz cannot show; a quiz needs a question and an "
           "answer of text";
    // The only line lacks its answer, so no pair is left and the list is refused as a whole.
    QTest::newRow("refused") << QByteArray("uno,\r\n")
                             << "no pair of the list has both a question and an answer";
}

void TestWordList::summaryLine() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, summary);
    QCOMPARE(previewOf(bytes).summary(), summary);
}

// The counts in Spanish, one and many apart.
void TestWordList::spanishCounts_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("summary");
    // The verb changes with the count as well as the noun: "se omitió 1 línea" here, "se omitieron
    // 2 líneas" in the next row.
    QTest::newRow("one of each") << QByteArray("uno,one\ndos,\n")
                                 << u8("1 par, se omitió 1 línea (solo un texto)");
    QTest::newRow("many of each") << QByteArray("uno,one\ndos,two\ntres,\ncuatro,\n")
                                  << u8("2 pares, se omitieron 2 líneas (solo un texto)");
    QTest::newRow("one picture") << QByteArray("uno,one\ndos,<img src=\"dos.jpg\">\n")
                                 << u8("1 par, se omitió 1 línea (solo una imagen)");
    QTest::newRow("six lines read as Windows-1252")
        << QByteArray(
               "ni\xc3\xb1o,child\na\xf1o,year\nb\xf1o,x\nc\xf1o,x\nd\xf1o,x\ne\xf1o,x\nf\xf1o,x\n")
        << u8("7 pares; las líneas 2, 3, 4, 5, 6 y 1 más se leyeron como Windows-1252");
}

void TestWordList::spanishCounts() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, summary);
    // Must live while the summary is built. Later slots compare English texts, so the translation
    // must not outlast this object.
    const Translations spanish{QLocale(QStringLiteral("es_ES"))};
    // Tells a translation that could not be loaded apart from a wrong wording in the summary
    // below.
    QCOMPARE(spanish.language(), QStringLiteral("es"));
    QCOMPARE(previewOf(bytes).summary(), summary);
}

void TestWordList::cellsAsLibcsvReadsThem_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<char>("separator");
    QTest::newRow("plain") << QByteArray("uno,one\ndos,two\n") << ',';
    // Spaces and tabs around a text are dropped when the separator is neither of them.
    QTest::newRow("blanks around texts") << QByteArray("  uno  ,\tone\t\n dos,two \n") << ',';
    // Lines of blanks give no row, and the last line counts although no line end follows it.
    QTest::newRow("blank lines, no last line end")
        << QByteArray("uno,one\n   \n\t\ndos,two") << ',';
    // A row keeps its empty texts as long as one text is there: "x," gives "x" and an empty cell.
    // ",," has nothing and gives no row.
    QTest::newRow("empty texts") << QByteArray("uno,one,\n,two\n,,\n , \t,\nx,\n") << ',';
    QTest::newRow("quoted") << QByteArray("\"uno, dos\",\"one, two\"\n") << ',';
    // Inside quotes two double quotes stand for one, so four in a row are a cell holding a single
    // double quote, and two alone are an empty cell.
    QTest::newRow("doubled quotes")
        << QByteArray("\"say \"\"hi\"\"\",\"\"\"\"\n\"\",x\n\"a\"\"\",\"\"\"b\"\n") << ',';
    QTest::newRow("blanks outside quotes")
        << QByteArray("  \"uno\"  ,\t\"one\"\t\n\"dos\" ,  two\n") << ',';
    QTest::newRow("a quote inside a text") << QByteArray("12\" pizza,una \"pizza\"\n") << ',';
    QTest::newRow("quoted over lines")
        << QByteArray("\"one\r\ntwo\",x\r\ny,\"z\r\n\r\nw\"\r\nlast,\"one\"\r\n") << ',';
    QTest::newRow("quoted at the end") << QByteArray("x,\"y\"") << ',';
    // A lone CR ends a record just as LF and CR LF do.
    QTest::newRow("lone CRs") << QByteArray("uno,one\rdos,\"two\"\r") << ',';
    QTest::newRow("semicolons") << QByteArray("uno, dos;one, two\n\"a;b\";c\n") << ';';
    // With the tab as separator it is no longer a blank to drop: two tabs before "dos" make two
    // empty cells, while the spaces around "tres" still go.
    QTest::newRow("tabs") << QByteArray("uno\tone\n\t\tdos\n  tres  \t three\n") << '\t';
    // With the space as separator the tab is the blank that goes, and two spaces in a row hold an
    // empty cell between them.
    QTest::newRow("spaces") << QByteArray("uno one\n\tdos  two\t\n\"a b\" c\n") << ' ';
}

// Each line that begins a record is split without libcsv; the cells must be
// the ones libcsv gives for the whole text.
void TestWordList::cellsAsLibcsvReadsThem() {
    QFETCH(QByteArray, bytes);
    QFETCH(char, separator);
    QList<QStringList> expected;
    QStringList fields;
    csv_parser parser;
    // Option 0 is the lenient mode of libcsv, in which a stray quote is kept as a letter. It also
    // adds no NUL after a field, so the callback has to go by the length.
    QCOMPARE(csv_init(&parser, 0), 0);
    csv_set_delim(&parser, static_cast<unsigned char>(separator));
    // By default libcsv drops spaces and tabs around a field. When the space separates, only the
    // tab may count as a blank.
    if (separator == ' ')
        csv_set_space_func(&parser, [](unsigned char c) -> int { return c == '\t'; });
    // The C callbacks get one pointer of the caller's, so both lists travel behind it. The lambdas
    // capture nothing, which lets them pass as plain function pointers.
    struct Sink {
        QStringList* fields;
        QList<QStringList>* rows;
    } sink{&fields, &expected};
    const auto onRow = [](int, void* out) {
        auto& s = *static_cast<Sink*>(out);
        // A row of nothing is no row to the importer either.
        if (std::any_of(s.fields->begin(), s.fields->end(),
                        [](const QString& f) { return !f.isEmpty(); }))
            s.rows->append(*s.fields);
        // Runs for dropped rows too; their empty cells would otherwise lead the next row.
        s.fields->clear();
    };
    const auto size = static_cast<std::size_t>(bytes.size());
    const auto onFieldOfSink = [](void* data, std::size_t length, void* out) {
        auto& s = *static_cast<Sink*>(out);
        s.fields->append(
            QString::fromUtf8(static_cast<const char*>(data), static_cast<qsizetype>(length)));
    };
    // csv_parse returns the number of bytes it got through, so anything below the size means that
    // it stopped at an error.
    QCOMPARE(csv_parse(&parser, bytes.constData(), size, onFieldOfSink, onRow, &sink), size);
    // Hands over the last record when no line end closes it, as in "dos,two" or "x,\"y\"". Without
    // it such a row would be missing from the expected ones. It has to run before csv_free().
    QCOMPARE(csv_fini(&parser, onFieldOfSink, onRow, &sink), 0);
    csv_free(&parser);
    // Keeps a faulty setup from passing by comparing nothing with nothing.
    QVERIFY(!expected.isEmpty());

    ImportPlan plan(bytes);
    // Set by hand, so that both sides split at the same character whatever the plan would have
    // guessed.
    plan.setSeparator(separator);
    QVERIFY2(plan.preview().ok(), qPrintable(plan.preview().summary()));
    // rows holds the table as read, empty cells included. It stops at PreviewRows, so the texts
    // above have to stay shorter than that.
    QCOMPARE(plan.preview().rows, expected);
}

void TestWordList::changedChoicesReadAgain() {
    // Semicolons look like the separator here, until the user says commas.
    ImportPlan plan("uno;dos,one;two\ntres;cuatro,three;four\n");
    QCOMPARE(plan.preview().separator, ';');
    // At the semicolons "uno;dos,one;two" falls into "uno", "dos,one" and "two". After the change
    // to the comma it has two columns, and the semicolons belong to the texts.
    QCOMPARE(plan.preview().columnCount, 3);
    plan.setSeparator(',');
    QCOMPARE(plan.preview().separator, ',');
    QCOMPARE(flat(plan.preview().read.list.pairs),
             (QStringList{"uno;dos", "one;two", "tres;cuatro", "three;four"}));
    QCOMPARE(plan.preview().rows.value(1), (QStringList{"tres;cuatro", "three;four"}));

    // Swaps the two sides without touching the table, so the question is now the second cell of
    // the line.
    plan.setColumns(1, 0);
    QCOMPARE(plan.preview().read.list.pairs.value(0).question, QStringLiteral("one;two"));
    // The first line leaves the pairs and the swap stays in force: a choice already made survives
    // the next one.
    plan.setFirstLineNames(true);
    QCOMPARE(flat(plan.preview().read.list.pairs), (QStringList{"three;four", "tres;cuatro"}));
    // The names stay in file order although question and answer are swapped.
    QCOMPARE(plan.preview().columnNames, (QStringList{"uno;dos", "one;two"}));
    // The line of names comes back as a pair, so no row was lost when it was set aside.
    plan.setFirstLineNames(false);
    QCOMPARE(plan.preview().read.list.pairs.size(), 2);

    // UTF-8 read as Windows-1252 garbles, as the user asked; back again.
    ImportPlan accents("ni\xc3\xb1o,child\nuno,one\n");
    QCOMPARE(accents.preview().encoding, TextEncoding::Utf8);
    // C3 and B1, the two bytes of "ñ", are read as one letter each: "Ã" and "±".
    accents.setEncoding(TextEncoding::Windows1252);
    QCOMPARE(accents.preview().read.list.pairs.value(0).question, u8("niÃ±o"));
    // Both lines are valid UTF-8 when looked at one by one, so the word is whole again and no line
    // is listed as Windows-1252.
    accents.setEncoding(TextEncoding::LineByLine);
    QCOMPARE(accents.preview().read.list.pairs.value(0).question, u8("niño"));
    QVERIFY(accents.preview().windows1252Lines.isEmpty());
    // Windows-1252 read as UTF-8 cannot go into a quiz, and says so.
    ImportPlan legacy("ni\xf1o,child\n");
    // A lone F1 is no UTF-8 and turns into the replacement character U+FFFD, which a quiz file
    // cannot store; the summary names that character.
    legacy.setEncoding(TextEncoding::Utf8);
    QVERIFY(!legacy.preview().ok());
    QVERIFY2(legacy.preview().summary().contains(QStringLiteral("U+FFFD")),
             qPrintable(legacy.preview().summary()));
}

void TestWordList::namesAndColumnsOnTheKeptTable() {
    // The texts a quiz cannot take lie in different columns and rows: what is
    // refused or left out follows the columns chosen, on a plan whose table
    // was read once, as on a new one.
    const QString d = u8("д");
    const QByteArray bytes =
        utf16(QStringLiteral("Palabra,Word,Nota\nuno,one,a%1\ndos,t").arg(d) + QChar::Null +
                  QStringLiteral("wo,nota\ntres,three,x\n,seis%1,y\ncinco,five%1,z\n").arg(d),
              false);
    // Starts with a space because it is joined to "holds" in each expected summary.
    const QString cannot = u8(" the character \"д\" (U+0434), which a quiz file cannot store");
    struct Case {
        bool names;
        int question;
        int answer;
        QString summary;
    };
    // Line 3 holds a NUL, line 5 no question: both are left out before
    // line 6 is looked at.
    const QList<Case> cases{
        {true, 0, 1, QStringLiteral("line 6: the answer holds") + cannot},
        {true, 0, 2, QStringLiteral("line 2: the answer holds") + cannot},
        {true, 2, 0, QStringLiteral("line 2: the question holds") + cannot},
        {true, 1, 0, QStringLiteral("line 6: the question holds") + cannot},
        {false, 0, 2, QStringLiteral("line 2: the answer holds") + cannot},
        {false, 1, 1, QStringLiteral("line 5: the question holds") + cannot},
    };
    ImportPlan changed(bytes);
    for (const Case& c : cases) {
        changed.setFirstLineNames(c.names);
        changed.setColumns(c.question, c.answer);
        // Read anew for each case and given the two choices in the opposite order, which shows
        // that neither the order of the setters nor earlier choices affect the outcome.
        ImportPlan fresh(bytes);
        fresh.setColumns(c.question, c.answer);
        fresh.setFirstLineNames(c.names);
        QCOMPARE(changed.preview().summary(), c.summary);
        QCOMPARE(fresh.preview().summary(), c.summary);
    }
}

void TestWordList::longListIsPreviewedButNotImported() {
    QByteArray bytes;
    for (int i = 1; i <= 1001; ++i)
        bytes += "pregunta " + QByteArray::number(i) + ",question " + QByteArray::number(i) + "\n";
    const ImportPlan plan(bytes);
    // Being too long is no refusal in the preview: ok() stays true and the length is told in a
    // note, because the user can still choose what to do with the list.
    QVERIFY(plan.preview().ok());
    QCOMPARE(plan.preview().read.list.pairs.size(), 1001);
    QVERIFY(plan.preview().longerThanAQuiz());
    QCOMPARE(plan.preview().lengthNote(), QStringLiteral("1001 pairs: a quiz holds 200"));
    QCOMPARE(plan.preview().summary(), QStringLiteral("1001 pairs: a quiz holds 200"));
    // The rows to show are cut at PreviewRows, while the pairs above are complete; counting must
    // go by the pairs.
    QCOMPARE(plan.preview().rows.size(), WordListPreview::PreviewRows);
    // take() leaves the plan as it is, so the same plan answers all four choices in this test.
    const WordListImport whole = plan.take(ImportAnswer::Import);
    QCOMPARE(whole.error,
             QStringLiteral("the list holds 1001 pairs, but a quiz holds at most 200"));
    QVERIFY(whole.list.pairs.isEmpty());
    // The dialog's other two answers take the first quiz, or every pair for
    // the split.
    const WordListImport first = plan.take(ImportAnswer::FirstQuiz);
    QVERIFY2(first.ok(), qPrintable(first.message()));
    // Exactly the pairs at the front, in their order. They are numbered from 1, so the last is
    // number 200.
    QCOMPARE(first.list.pairs, plan.preview().read.list.pairs.mid(0, 200));
    QCOMPARE(first.list.pairs.back().question, QStringLiteral("pregunta 200"));
    const WordListImport split = plan.take(ImportAnswer::Split);
    QCOMPARE(split.list.pairs.size(), 1001);
    QCOMPARE(split.list.pairs.back().answer, QStringLiteral("question 1001"));
    QVERIFY(plan.take(ImportAnswer::Cancel).list.pairs.isEmpty());
    // Cut right before pair 201, the list has exactly 200 pairs, which fit one quiz and bring no
    // note.
    QVERIFY(previewOf(bytes.left(bytes.indexOf("pregunta 201,"))).lengthNote().isEmpty());
}

void TestWordList::splitSizes_data() {
    QTest::addColumn<int>("pairs");
    QTest::addColumn<QList<int>>("sizes");
    // As many files as are needed at 200 each, filled evenly with the larger ones first. 1001
    // pairs need 6 files; 6 times 166 is 996, and the 5 left over make five files of 167 and one
    // of 166.
    QTest::newRow("1001") << 1001 << QList<int>{167, 167, 167, 167, 167, 166};
    // One pair too many gives 101 and 100, not 200 and 1.
    QTest::newRow("201") << 201 << QList<int>{101, 100};
    QTest::newRow("200") << 200 << QList<int>{200};
    QTest::newRow("400") << 400 << QList<int>{200, 200};
    // Three files: 3 times 133 is 399, so two of them take one more.
    QTest::newRow("401") << 401 << QList<int>{134, 134, 133};
    // No pairs give no sizes, and not one file of size 0.
    QTest::newRow("none") << 0 << QList<int>{};
}

void TestWordList::splitSizes() {
    QFETCH(int, pairs);
    QFETCH(QList<int>, sizes);
    // Qualified because inside this class the bare name means the test slot and not the function.
    QCOMPARE(vocarium::splitSizes(pairs), sizes);
}

namespace {

// The number in each text is its place in the list from 1, so a pair read back from a file tells
// where it came from. The notes span two lines to show that they reach a file with their break.
WordList numberedList(int pairs) {
    WordList list;
    for (int i = 1; i <= pairs; ++i)
        list.pairs.append(
            {QStringLiteral("pregunta %1").arg(i), QStringLiteral("question %1").arg(i)});
    list.notes = QStringLiteral("Unit 7\r\nlong list");
    return list;
}

} // namespace

void TestWordList::splitIntoQuizFiles() {
    QTemporaryDir dir;
    const WordList list = numberedList(1001);
    // The last argument forbids replacing files; the folder is new, so nothing stands in the way.
    const SplitWrite wrote = writeSplitQuizzes(list, dir.path(), QStringLiteral("verbs"), false);
    QVERIFY2(wrote.ok(), qPrintable(wrote.error));
    QStringList names;
    for (int i = 1; i <= 6; ++i)
        names << QStringLiteral("verbs-%1.qz").arg(i);
    // Compared as the whole content of the folder, so an extra file fails as well. With six files
    // the numbers have one digit, and sorting by name is sorting by number.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), names);
    QCOMPARE(wrote.written.size(), 6);
    QCOMPARE(wrote.written.front(), dir.filePath(QStringLiteral("verbs-1.qz")));
    // The number of the pair that should open the next file. It goes from 1 to 168, 335, 502, 669
    // and 836 with five files of 167, and the last file of 166 brings it to 1002.
    int next = 1;
    for (const QString& path : wrote.written) {
        QuizFileContent content;
        QVERIFY(readQuizFile(content, path).ok);
        const int count = static_cast<int>(content.pairs.size());
        QVERIFY(count == 166 || count == 167);
        QCOMPARE(content.pairs.front().question, QStringLiteral("pregunta %1").arg(next));
        QCOMPARE(content.pairs.back().answer, QStringLiteral("question %1").arg(next + count - 1));
        // Every file carries the full notes; they are not kept for the first one alone.
        QCOMPARE(content.notes, list.notes);
        next += count;
    }
    // One past 1001: together with the first and last pair of each file, this shows that no pair
    // was lost or written twice between files.
    QCOMPARE(next, 1002);
}

void TestWordList::splitRefusesAndStops() {
    QTemporaryDir dir;
    const WordList list = numberedList(450);
    // 450 pairs make three files of 150, and the one in the way is the last. The refusal can come
    // before the first write only if all the names are looked at beforehand.
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("list-3.qz")), "mine"));
    // An existing file stops it before anything is written.
    SplitWrite wrote = writeSplitQuizzes(list, dir.path(), QStringLiteral("list"), false);
    QVERIFY(!wrote.ok());
    // Files in the way are listed by their full path, apart from the error text, so a caller can
    // ask about them by name.
    QCOMPARE(wrote.existing, QStringList{dir.filePath(QStringLiteral("list-3.qz"))});
    QVERIFY(wrote.written.isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"list-3.qz"});
    // Told to, it replaces the file.
    wrote = writeSplitQuizzes(list, dir.path(), QStringLiteral("list"), true);
    QVERIFY2(wrote.ok(), qPrintable(wrote.error));
    // The marker text is gone, so the file was replaced and not passed over.
    QVERIFY(fileBytes(dir.filePath(QStringLiteral("list-3.qz"))) != "mine");

    // A part that cannot be written stops there and says what was.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("more-2.qz")));
    // A folder now has the name of the second part. Leave to replace covers files, not folders, so
    // the first part is written and the second fails.
    wrote = writeSplitQuizzes(list, dir.path(), QStringLiteral("more"), true);
    QVERIFY(!wrote.ok());
    // Parts already written stay on disk and are reported, and the error names the part that
    // failed. The third is not tried.
    QCOMPARE(wrote.written, QStringList{dir.filePath(QStringLiteral("more-1.qz"))});
    QVERIFY2(wrote.error.contains(QStringLiteral("more-2.qz")), qPrintable(wrote.error));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("more-3.qz"))));

    // A folder that takes no file.
    {
        // The limit is lifted at the closing brace, before the results are checked. 150 pairs do
        // not fit into 64 bytes, so the very first part fails.
        FileSizeLimit limit(64);
        QVERIFY(limit.active);
        wrote = writeSplitQuizzes(list, dir.path(), QStringLiteral("small"), false);
    }
    QVERIFY(!wrote.ok());
    QVERIFY(wrote.written.isEmpty());
    // A part that failed must leave no cut-off file under its final name.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("small-1.qz"))));
}

// Runs the slots with a QCoreApplication and so needs no display. The moc output is included after
// it because a class with Q_OBJECT that is defined in a .cpp file has its meta-object code
// compiled there too.
QTEST_GUILESS_MAIN(TestWordList)
#include "tst_wordlist.moc"
