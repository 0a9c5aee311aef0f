/*
 * Checks three pieces of core behaviour: a random generator's range and mean, the typed shorthand
 * for Spanish letters, and the conversion of line breaks between stored text, a text box and text
 * read from a file. Qt Test runs each slot that has a matching _data function once per row, and
 * the slot fetches its columns by name. The slots share no state, so they can run in any order.
 */
#include "core/LineBreaks.h"
#include "core/SpanishAccents.h"
#include "platform/RealOutside.h"

#include <QTest>

#include <cmath>

using namespace vocarium;

class TestCore : public QObject {
    Q_OBJECT

private Q_SLOTS:

    void realGeneratorStaysBelowOne();

    void spanishAccents_data();
    void spanishAccents();
    void spanishAccentsIsStableOnItsResult();

    void lineBreaksAtTheBoxEdge_data();
    void lineBreaksAtTheBoxEdge();
};

void TestCore::realGeneratorStaysBelowOne() {
    ClockSeededRandom random;
    random.seedFromClock();
    double sum = 0;
    const int draws = 200000;
    for (int i = 0; i < draws; ++i) {
        const float r = random.next();
        // The range is half open and tested on every draw, so a single value that rounds up to
        // 1.0f fails the test.
        QVERIFY(r >= 0.0f && r < 1.0f);
        sum += r;
    }
    // For uniform draws the mean of 200000 values strays from 0.5 by about 0.0006 (0.289 /
    // sqrt(200000)), so a tolerance of 0.01 practically never fails by chance.
    QVERIFY(std::abs(sum / draws - 0.5) < 0.01);
}

void TestCore::spanishAccents_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // The input doubles as the row's name in the test output. It is a C string and so ends at its
    // first zero byte, which is why the row with code 0 is built from QChar instead.
    const auto row = [](const char* in, const char* out) {
        QTest::newRow(in) << QString::fromUtf8(in) << QString::fromUtf8(out);
    };
    row("", "");
    row("a", "a");
    row("a'", "á");
    row("A'", "A'");
    row("n'", "ñ");
    row("N'", "N'");
    row("'a", "'a");
    row("'", "'");
    // An apostrophe is used up by the letter before it, so only the first of the two goes.
    row("a''", "á'");
    row("o''o'", "ó'ó");
    row("a'e'i'o'u'n'", "áéíóúñ");
    row("pin'a", "piña");
    row("x'", "x'");
    row("??", "¿");
    // Question marks pair up from the left, and an odd one at the end stays.
    row("???", "¿?");
    row("????", "¿¿");
    row("?a'", "?á");
    row("a?'", "a?'");
    row("??Como esta's?", "¿Como estás?");
    // The help's example.
    row("??Co'mo esta's?", "¿Cómo estás?");
    row("line\r\nbreaks a'\r\n", "line\r\nbreaks á\r\n");
    row("á'", "á'");
    QTest::newRow("code 0 is dropped")
        << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << QStringLiteral("ab");
    QTest::newRow("surrogate pair kept")
        << QString::fromUtf8("\xF0\x9F\x98\x80n'") << QString::fromUtf8("\xF0\x9F\x98\x80ñ");
}

void TestCore::spanishAccents() {
    QFETCH(QString, input);
    QFETCH(QString, expected);
    const QString copy = input;
    QCOMPARE(withSpanishAccents(input), expected);
    QCOMPARE(input, copy);
}

void TestCore::spanishAccentsIsStableOnItsResult() {
    // The first text is the telling one: its result, "á'", still holds an apostrophe that a second
    // pass must leave alone.
    for (const char* text : {"a''", "pin'a", "??Que'?", "o''o'", "n'n'n'"}) {
        const QString once = withSpanishAccents(QString::fromUtf8(text));
        QCOMPARE(withSpanishAccents(once), once);
    }
}

void TestCore::lineBreaksAtTheBoxEdge_data() {
    // stored: the text as records hold it; shown: as the box shows it;
    // back: what the box gives back from the shown text's document.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("back");
    const QString ps(QChar::ParagraphSeparator);
    QTest::newRow("no breaks") << QStringLiteral("a b") << QStringLiteral("a b")
                               << QStringLiteral("a b");
    QTest::newRow("CR LF") << QStringLiteral("a\r\nb\r\n") << QStringLiteral("a\nb\n")
                           << QStringLiteral("a\r\nb\r\n");
    // Coming back is not an exact undo: a lone CR or LF returns as CR LF.
    QTest::newRow("lone CR and lone LF")
        << QStringLiteral("a\rb\nc") << QStringLiteral("a\nb\nc") << QStringLiteral("a\r\nb\r\nc");
    QTest::newRow("empty lines") << QStringLiteral("\r\n\r\n") << QStringLiteral("\n\n")
                                 << QStringLiteral("\r\n\r\n");
    QTest::newRow("no-break space kept")
        << QString::fromUtf8("a\u00A0b") << QString::fromUtf8("a\u00A0b")
        << QString::fromUtf8("a\u00A0b");
}

void TestCore::lineBreaksAtTheBoxEdge() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, back);
    QCOMPARE(toBoxText(stored), shown);
    // The document holds a paragraph separator where the box shows a break.
    QString document = shown;
    document.replace(u'\n', QChar::ParagraphSeparator);
    QCOMPARE(fromBoxText(document), back);
    QCOMPARE(fromBoxText(shown), back);
    // An existing CR LF must not be doubled, and a line separator becomes a break too.
    QCOMPARE(fromBoxText(QStringLiteral("x\r\ny") + QChar::LineSeparator),
             QStringLiteral("x\r\ny\r\n"));
    // A text read from a file breaks at CR and LF alone: its U+2028 and
    // U+2029 are characters it holds, and stay.
    QCOMPARE(withCrLfBreaks(stored), back);
    QCOMPARE(withCrLfBreaks(shown), back);
    const QString separators = QString(QChar::LineSeparator) + QChar::ParagraphSeparator;
    QCOMPARE(withCrLfBreaks(QStringLiteral("x\ny") + separators),
             QStringLiteral("x\r\ny") + separators);
}

QTEST_GUILESS_MAIN(TestCore)
#include "tst_core.moc"
