// The translation loaded for the user's locale: every Spanish locale takes the
// Spanish texts, with Qt's own; any other language keeps the program's
// English and leaves Qt's texts English too, even where Qt has them.

#include "core/QuizDocument.h"
#include "core/QuizSession.h"
#include "core/QuotedPath.h"
#include "core/Translations.h"

#include <QCoreApplication>
#include <QTest>

using namespace vocarium;

class TestTranslations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void byLocale_data();
    void byLocale();
};

void TestTranslations::byLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fullMessage");
    // One question missed of two, and two of four: the count's own form.
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("scoreOfTwo");
    QTest::addColumn<QString>("quoted");
    QTest::addColumn<QString>("qtText");

    const QString spanishFull = QStringLiteral(
        "El cuestionario está lleno: un cuestionario admite como máximo 200 preguntas.");
    const QString englishFull =
        QStringLiteral("The quiz is full: a quiz holds at most 200 questions.");
    for (const char* name : {"es_ES", "es_MX", "es_AR", "es"})
        QTest::newRow(name) << QString::fromLatin1(name) << QStringLiteral("es") << spanishFull
                            << QString::fromUtf8("1 fallo · 50\u00a0%")
                            << QString::fromUtf8("2 fallos · 50\u00a0%")
                            << QStringLiteral("«/tmp/a b.qz»")
                            << QStringLiteral("Muestra la información de versión.");
    // Qt has German texts of its own; the program has none, so neither shows.
    for (const char* name : {"de_DE", "en_US", "C"})
        QTest::newRow(name) << QString::fromLatin1(name) << QString() << englishFull
                            << QStringLiteral("1 wrong: 50%") << QStringLiteral("2 wrong: 50%")
                            << QStringLiteral("\"/tmp/a b.qz\"")
                            << QStringLiteral("Displays version information.");
}

void TestTranslations::byLocale() {
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QString, fullMessage);
    QFETCH(QString, score);
    QFETCH(QString, scoreOfTwo);
    QFETCH(QString, quoted);
    QFETCH(QString, qtText);

    // The score's decimal sign is not what this is about.
    QLocale::setDefault(QLocale(locale));
    {
        const Translations translations;
        QCOMPARE(translations.language(), language);
        QCOMPARE(QString(QuizDocument::QuizFullMessage), fullMessage);
        QCOMPARE(QuizSession::scoreText(1, 1, 2), score);
        QCOMPARE(QuizSession::scoreText(2, 2, 4), scoreOfTwo);
        QCOMPARE(quotedPath(QStringLiteral("/tmp/a b.qz")), quoted);
        QCOMPARE(QCoreApplication::translate("QCommandLineParser", "Displays version information."),
                 qtText);
    }
    // Gone with the object: the next locale starts from English.
    QCOMPARE(QString(QuizDocument::QuizFullMessage),
             QStringLiteral("The quiz is full: a quiz holds at most 200 questions."));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
