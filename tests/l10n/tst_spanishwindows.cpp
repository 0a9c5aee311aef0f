// The windows under a Spanish locale: every menu reads Spanish, and no two
// items of one menu share the access key a user types; a prompt, the score
// and the options dialog read Spanish too, each text whole in its place.

#include "support/MainWindowHarness.h"
#include "support/ModalDriver.h"
#include "support/QuizSteps.h"

#include "core/Translations.h"
#include "support/AuxiliaryUi.h"
#include "ui/auxiliary/OptionsDialog.h"

#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

using namespace vocarium;
using namespace vocarium::testing;

namespace {

// The letter after a single '&', lower-cased; none when the text has none.
QChar accessKey(const QString& text) {
    // The bound stops one short of the end, so a trailing '&' is never read past. The size is
    // signed, so an empty text gives no turn at all.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        // A doubled '&' is how Qt writes a plain ampersand, so both are stepped over. In "A&&B &C"
        // the pair at 1 and 2 is skipped, and the '&' at 5 gives 'c'.
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        // Lower case makes keys comparable whatever letter they mark: "&Salir" and
        // "E&stadísticas..." both give 's'.
        return text[i + 1].toLower();
    }
    // A null QChar stands for no key; menus() tests for it with isNull().
    return {};
}

// The captions a user sees in the menu, in order: no separators, and no
// recent-file entries while they are hidden.
QStringList captions(const QList<QAction*>& actions) {
    QStringList shown;
    for (const QAction* a : actions)
        if (!a->isSeparator() && a->isVisible())
            shown.append(a->text());
    // The texts keep their '&', so one list serves both the comparison of captions and the search
    // for access keys.
    return shown;
}

} // namespace

// The tests share one Spanish translation, but each builds its own main window, so nothing done to
// one window carries over to the next test or data row.
class TestSpanishWindows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs this before the first test, and so before any window is built. If the language
    // is not "es" the failure shows here, and QtTest runs none of the tests.
    void initTestCase() {
        translations = std::make_unique<Translations>(QLocale(QStringLiteral("es_ES")));
        QCOMPARE(translations->language(), QStringLiteral("es"));
    }
    void cleanupTestCase() { translations.reset(); }

    void menus_data();
    void menus();
    void prompt();
    void score_data();
    void score();
    void options();

private:
    // Lives from initTestCase() to cleanupTestCase(). The Spanish texts last only as long as this
    // object.
    std::unique_ptr<Translations> translations;
};

void TestSpanishWindows::menus_data() {
    QTest::addColumn<QString>("menu"); // empty: the menu bar itself
    QTest::addColumn<QStringList>("expected");

    // Expected captions include the '&', so moving an access key breaks the row as surely as
    // changing a word. Here the keys are a, e, v and u: "Ay&uda" cannot take 'a', which "&Archivo"
    // has.
    QTest::newRow("bar") << QString() << QStringList{"&Archivo", "&Editar", "&Ver", "Ay&uda"};
    QTest::newRow("file") << QString(objectName::fileMenu)
                          << QStringList{"&Nuevo",
                                         "&Abrir",
                                         "&Cerrar",
                                         "&Guardar",
                                         "Guardar c&omo...",
                                         "&Importar lista de palabras...",
                                         "&Exportar lista de palabras...",
                                         "&Propiedades",
                                         "&Salir"};
    QTest::newRow("edit")
        << QString(objectName::editMenu)
        << QStringList{"Cor&tar",           "&Copiar",    "Pe&gar",  "&Primera",
                       "&Anterior",         "&Siguiente", "Ú&ltima", "Añadir &nueva pregunta",
                       "&Eliminar pregunta"};
    // The eleven keys are b, e, d, c, i, r, p, s, n, t and o. A new item needs a letter outside
    // these, or menus() reports a repeat.
    QTest::newRow("view") << QString(objectName::viewMenu)
                          << QStringList{"&Barra de herramientas",
                                         "Barra de &estado",
                                         "Modo de e&dición",
                                         "Modo &cuestionario",
                                         "Modo cuestionario &inverso",
                                         "&Repasar los pares pendientes",
                                         "Mostrar una &pista",
                                         "E&stadísticas...",
                                         "&Notas",
                                         "Ac&tualizar",
                                         "&Opciones..."};
    QTest::newRow("help") << QString(objectName::helpMenu)
                          << QStringList{"&Contenido", "Ayuda en &línea", "&Acerca de Vocarium..."};
}

void TestSpanishWindows::menus() {
    QFETCH(QString, menu);
    QFETCH(QStringList, expected);

    MainWindowHarness h;
    QVERIFY(h.start());
    // QLatin1String does not own its bytes. The array from toLatin1() lasts to the end of this
    // whole expression, long enough for the lookup; a QLatin1String kept in a variable of its own
    // would be left dangling.
    const QStringList shown =
        captions(menu.isEmpty() ? h.w().menuBar()->actions()
                                : ui(h.w()).menu(QLatin1String(menu.toLatin1()))->actions());
    QCOMPARE(shown, expected);

    // One set for each row, so a letter has to be unique only within its own menu: "&Archivo" in
    // the bar and "&Abrir" in the file menu may both use 'a'.
    QSet<QChar> keys;
    for (const QString& caption : shown) {
        const QChar key = accessKey(caption);
        QVERIFY2(!key.isNull(), qPrintable(caption + QStringLiteral(" has no access key")));
        QVERIFY2(!keys.contains(key), qPrintable(caption + QStringLiteral(" repeats its key")));
        keys.insert(key);
    }
}

void TestSpanishWindows::prompt() {
    MainWindowHarness h;
    QVERIFY(h.start());
    // Asked again from inside a quiz, with the box's own title.
    h.boxes.expect(QStringLiteral("¿Empezar un nuevo cuestionario?"), MsgButtons::OKCancel,
                   MsgIcon::None, QStringLiteral("Nuevo cuestionario"), MsgResult::Cancel);
    // The expected box is set up before this trigger, since the action itself brings the question
    // up.
    h.trigger(ui(h.w()).action(objectName::quizAction));
    QVERIFY(h.boxes.done());
    QCOMPARE(h.w().windowTitle(), QStringLiteral("Vocabulario español / inglés"));
}

// The score under the quiz: the misses agree with their count, the
// percentage has its space, and the whole text shows in its box.
void TestSpanishWindows::score_data() {
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("answers"); // R right, W wrong, in the order asked
    QTest::addColumn<QString>("shown");
    // Three records but two answers, so the pass is still open when the score is read: one right
    // of two is 50 %.
    QTest::newRow("1 wrong of 2") << 3 << "RW" << QString::fromUtf8("1 fallo · 50\u00a0%");
    // One right of seven is 100 / 7 = 14.2857142857143, written with a decimal comma.
    QTest::newRow("6 wrong of 7") << 8 << "WWWRWWW"
                                  << QString::fromUtf8("6 fallos · 14,2857142857143\u00a0%");
    QTest::newRow("none wrong") << 5 << "RRRR" << QString::fromUtf8("0 fallos · 100\u00a0%");
    QTest::newRow("pass of 1, wrong: no score") << 1 << "W" << QStringLiteral("1 fallo");
}

void TestSpanishWindows::score() {
    QFETCH(int, records);
    QFETCH(QString, answers);
    QFETCH(QString, shown);
    // A Spanish desktop writes its numbers with a decimal comma.
    QLocale::setDefault(QLocale(QStringLiteral("es_ES")));
    // The default locale belongs to the whole process. The guard puts it back on every way out,
    // including the early return of a failed check.
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });

    MainWindowHarness h;
    QVERIFY(h.start());
    auto pairs = numberedPairs(records);
    if (records == 1) // a pass of one: one pair and the trailing blank record
        pairs.append({QString(), QString()});
    h.fillBank(pairs);
    QList<int> order;
    for (int i = 1; i <= records; ++i)
        order.append(i);
    h.boxes.expect(QString::fromUtf8("¿Empezar un nuevo cuestionario?"), MsgButtons::OKCancel,
                   MsgIcon::None, QStringLiteral("Nuevo cuestionario"), MsgResult::OK);
    // With the order fixed at 1, 2, 3 and so on, the loop below knows that question i + 1 wants
    // the answer "a" followed by that number.
    scriptOrder(h, order);
    h.trigger(ui(h.w()).action(objectName::quizAction));
    for (qsizetype i = 0; i < answers.size(); ++i) {
        const QString answer = QStringLiteral("a%1").arg(i + 1);
        const bool wrong = answers[i] == QLatin1Char('W');
        if (wrong)
            h.boxes.expect(QStringLiteral("La respuesta correcta es:\r\n") + answer, MsgButtons::OK,
                           MsgIcon::Information, QStringLiteral("Incorrecto"), MsgResult::OK);
        // Only the row with one record gets here: its single answer ends the pass. The other rows
        // give one answer fewer than they have records, so with 8 records i + 1 stops at 7.
        if (i + 1 == records)
            h.boxes.expectNotice(QStringLiteral("Repaso de las preguntas falladas"));
        // Both boxes are announced before the reply that raises them. "x" matches none of the
        // answers, which all start with "a".
        reply(h, wrong ? QStringLiteral("x") : answer);
    }
    QVERIFY2(h.boxes.done(), qPrintable(h.boxes.pendingDescription()));
    QLabel* label = ui(h.w()).scoreLabel();
    QCOMPARE(label->text(), shown);
    // The text is laid out with wrapping inside the label's inner rectangle, frame left out. Too
    // many lines, or a word too wide, give a bounding rectangle that sticks out of the room.
    const QRect room = label->contentsRect();
    QVERIFY2(room.contains(QFontMetrics(label->font())
                               .boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, shown)),
             qPrintable(shown));
}

void TestSpanishWindows::options() {
    MainWindowHarness h;
    QVERIFY(h.start());
    // The first function opens the dialog, the second works on it while it is open. A failed
    // comparison in there leaves only that inner function, but QtTest still marks the test as
    // failed.
    const ModalOutcome outcome = driveModal<OptionsDialog>(
        [&] { h.trigger(ui(h.w()).action(objectName::optionsAction)); },
        [](OptionsDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Opciones"));
            QCOMPARE(ui(d).languageBox()->title(), QStringLiteral("Idioma"));
            QCOMPARE(
                ui(d).spanishOnButton()->text(),
                QStringLiteral(
                    "Español   (cambia automáticamente  a, e, i, o, u, n  a su forma española)"));
            QCOMPARE(ui(d).spanishOffButton()->text(), QStringLiteral("Inglés   (no cambia nada)"));
            QCOMPARE(ui(d).colorRampBox()->title(), QStringLiteral("Efecto de color al acertar"));
            QCOMPARE(ui(d).colorRampOnButton()->text(), QStringLiteral("Sí"));
            QCOMPARE(ui(d).colorRampOffButton()->text(), QStringLiteral("No"));
            QCOMPARE(ui(d).checkingBox()->title(), QStringLiteral("Comprobación"));
            QCOMPARE(ui(d).checkExactButton()->text(),
                     QStringLiteral("Exacta, tal como se escribe"));
            QCOMPARE(ui(d).checkForgiveMarksButton()->text(),
                     QStringLiteral("Perdonar mayúsculas, espacios y puntuación"));
            QCOMPARE(ui(d).checkForgiveAccentsButton()->text(),
                     QStringLiteral("Perdonar también los acentos"));
            QCOMPARE(ui(d).okButton()->text(), QStringLiteral("Aceptar"));
            QCOMPARE(ui(d).cancelButton()->text(), QStringLiteral("Cancelar"));
            // Each text fits its place in the dialog's own font.
            for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
                     ui(d).spanishOnButton(), ui(d).spanishOffButton(), ui(d).colorRampOnButton(),
                     ui(d).colorRampOffButton(), ui(d).checkExactButton(),
                     ui(d).checkForgiveMarksButton(), ui(d).checkForgiveAccentsButton(),
                     ui(d).okButton(), ui(d).cancelButton()})
                QVERIFY2(b->sizeHint().width() <= b->width(), qPrintable(b->text()));
        });
    // Without this, a dialog that never opened would leave every comparison above unrun and the
    // test would pass.
    QVERIFY(outcome.came);
}

// The windows need a full QApplication, which this main function sets up before the tests run.
QTEST_MAIN(TestSpanishWindows)
#include "tst_spanishwindows.moc"
