// A reply against its answer: the comparison letter by letter and the slips it
// names, the verdict under each checking, the alternatives, and the hint.

#include "core/AnswerCheck.h"
#include "core/QuizDocument.h"

#include <QTest>

using namespace vocarium;

namespace {

// Call it with parentheses: u8("é") runs this function and gives a QString, while u8"é" without
// them would be C++'s own UTF-8 literal prefix and a different type. The bytes are decoded as
// UTF-8, so this source must stay saved in that encoding.
QString u8(const char* text) {
    return QString::fromUtf8(text);
}

// The stretches in one line: the same text as it is, [-x] extra, [+x]
// missing, [x>y] x typed for y.
QString marks(const Comparison& c) {
    // Same text goes in bare, and brackets inside the texts are not escaped, so a row whose reply
    // or answer holds "[", ">" or "]" would be ambiguous to read. In a changed stretch the typed
    // side comes first: "pato" for "gato" gives "[p>g]ato".
    QString out;
    for (const Stretch& s : c.stretches) {
        switch (s.kind) {
        case Stretch::Kind::Same:
            out += s.reply;
            break;
        case Stretch::Kind::Extra:
            out += QStringLiteral("[-") + s.reply + u']';
            break;
        case Stretch::Kind::Missing:
            out += QStringLiteral("[+") + s.answer + u']';
            break;
        case Stretch::Kind::Changed:
            out += u'[' + s.reply + u'>' + s.answer + u']';
            break;
        }
    }
    return out;
}

// What the stretches hold of each text, joined again.
QString replyOf(const Comparison& c) {
    // No kind is skipped, so this gives the reply back only if a Missing stretch carries an empty
    // reply. In the same way answerOf needs an Extra stretch to carry an empty answer.
    // comparison() and longTexts() rely on both to show that no character is lost or doubled.
    QString out;
    for (const Stretch& s : c.stretches)
        out += s.reply;
    return out;
}

QString answerOf(const Comparison& c) {
    QString out;
    for (const Stretch& s : c.stretches)
        out += s.answer;
    return out;
}

// Brings a text to the form the stretches hold, where a line break is a single "\n" however it was
// written. Without it a reply such as "ca\r\nsa" could not be compared with its joined stretches
// "ca\nsa".
QString newlines(QString text) {
    // The pair has to go before the lone "\r". The other way round "\r\n" would turn into "\n\n",
    // two breaks for one.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.replace(u'\r', u'\n');
}

// The verdicts column is a list of int, so the expected verdicts are ints too, and comparison()
// casts what matchReply gives in the same way before comparing.
constexpr int E = int(Match::Exact);
constexpr int F = int(Match::Forgiven);
constexpr int W = int(Match::Wrong);

// Turns a set of slips into the number the slips column holds. The rows build that number by
// or-ing Slip values, and comparison() ors the sets of the single stretches together.
int kinds(Slips slips) {
    return int(slips.toInt());
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills a table first, and the
// slot of the same name then runs once per row; lineHtml and longTexts have no table and run once.
// No state is shared between the slots, so a row can be added, moved or run alone. QFETCH finds a
// column by its name, so the names and types in the two slots must agree.
class TestAnswerCheck : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void comparison_data();
    void comparison();
    void plainText_data();
    void plainText();
    void html_data();
    void html();
    void lineHtml();
    void longTexts();
    void closestAnswer_data();
    void closestAnswer();
    void hint_data();
    void hint();
};

void TestAnswerCheck::comparison_data() {
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("answer");
    // Written in the notation of marks(), so the row fixes where the stretches begin and end, and
    // not just which slips are found.
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<int>("slips");
    // The verdict under Exact, ForgiveMarks and ForgiveAccents.
    QTest::addColumn<QList<int>>("verdicts");

    // Ints rather than Slip values, so that "inverted | accent" is an int as well: a value
    // streamed into a row must have exactly the type its column was added with.
    constexpr int accent = int(Slip::Accent);
    constexpr int tilde = int(Slip::Tilde);
    constexpr int inverted = int(Slip::InvertedMark);
    constexpr int capital = int(Slip::Capital);
    constexpr int space = int(Slip::Space);
    constexpr int punctuation = int(Slip::Punctuation);
    constexpr int other = int(Slip::OtherLetters);

    // Accents, the tilde and the diaeresis.
    QTest::newRow("accent left out")
        << "archipielago" << u8("archipiélago") << u8("archipi[e>é]lago")
        << QStringList{u8("é, not e")} << accent << QList<int>{W, W, F};
    // An accent too many is the same slip as one too few. Here the two changes are found
    // separately, "a" for "á" and "í" for "i", and each gets its own name while the kind is set
    // once.
    QTest::newRow("accent on the wrong letter")
        << u8("rapído") << u8("rápido") << u8("r[a>á]p[í>i]do")
        << QStringList{u8("á, not a"), u8("i, not í")} << accent << QList<int>{W, W, F};
    QTest::newRow("tilde left out") << "nino" << u8("niño") << u8("ni[n>ñ]o")
                                    << QStringList{u8("ñ, not n")} << tilde << QList<int>{W, W, F};
    // The diaeresis shares the accent's kind, whereas the tilde in the row before has one of its
    // own. ForgiveAccents forgives both.
    QTest::newRow("diaeresis left out")
        << "pinguino" << u8("pingüino") << u8("ping[u>ü]ino") << QStringList{u8("ü, not u")}
        << accent << QList<int>{W, W, F};
    // Only the Spanish marks are forgiven: ç is no c.
    QTest::newRow("cedilla left out")
        << "Francais" << u8("Français") << u8("Fran[c>ç]ais") << QStringList{u8("ç, not c")}
        << other << QList<int>{W, W, W};
    // Both letters are an "a" with a mark, yet this is no accent slip: a grave put for an acute
    // counts as another letter and stays wrong under every checking.
    QTest::newRow("grave for acute") << u8("à") << u8("á") << u8("[à>á]")
                                     << QStringList{u8("á, not à")} << other << QList<int>{W, W, W};

    // Inverted marks.
    QTest::newRow("question without its marks")
        << "Como estas?" << u8("¿Cómo estás?") << u8("[+¿]C[o>ó]mo est[a>á]s?")
        << QStringList{u8("a missing “¿”"), u8("ó, not o"), u8("á, not a")} << (inverted | accent)
        << QList<int>{W, W, F};
    // Alone, a missing inverted mark is already forgiven by ForgiveMarks. In the row before, it is
    // the two missing accents that keep the verdict wrong there.
    QTest::newRow("inverted exclamation left out")
        << "Hola!" << u8("¡Hola!") << u8("[+¡]Hola!") << QStringList{u8("a missing “¡”")}
        << inverted << QList<int>{W, F, F};
    QTest::newRow("extra inverted question")
        << u8("¿Que?") << "Que?" << u8("[-¿]Que?") << QStringList{u8("an extra “¿”")} << inverted
        << QList<int>{W, F, F};

    // Capitals.
    QTest::newRow("capital missing") << "casa"
                                     << "Casa"
                                     << "[c>C]asa" << QStringList{"a capital missing: C, not c"}
                                     << capital << QList<int>{W, F, F};
    QTest::newRow("capital where none belongs")
        << "Madrid Es"
        << "Madrid es"
        << "Madrid [E>e]s" << QStringList{"a capital where none belongs: e, not E"} << capital
        << QList<int>{W, F, F};
    // One changed letter can carry two kinds of slip. "e" for "É" sets both accent and capital but
    // gets a single name, and the stricter of the two decides: ForgiveMarks would let the capital
    // pass but not the accent.
    QTest::newRow("capital and accent missing")
        << "el" << u8("Él") << u8("[e>É]l") << QStringList{u8("É, not e")} << (accent | capital)
        << QList<int>{W, W, F};

    // Spaces.
    QTest::newRow("doubled space")
        << "a  la"
        << "a la"
        << "a [- ]la" << QStringList{"a doubled space"} << space << QList<int>{W, F, F};
    // The forgiving rules let the number of spaces vary, not whether there is one. "a  la" passes
    // because the words stay apart, while "ala" makes one word of two and is wrong even under
    // ForgiveAccents.
    QTest::newRow("space missing between words")
        << "ala"
        << "a la"
        << "a[+ ]la" << QStringList{"a missing space"} << space << QList<int>{W, W, W};
    QTest::newRow("space between what is one word")
        << "a la"
        << "ala"
        << "a[- ]la" << QStringList{"an extra space"} << space << QList<int>{W, W, W};
    // The spaces at the two ends are separate stretches but are counted together in one name, "2
    // extra spaces".
    QTest::newRow("spaces at the ends")
        << " casa "
        << "casa"
        << "[- ]casa[- ]" << QStringList{"2 extra spaces"} << space << QList<int>{W, F, F};
    QTest::newRow("no-break space")
        << u8("casa\u00A0grande") << "casa grande" << u8("casa[\u00A0> ]grande")
        << QStringList{"another kind of space"} << space << QList<int>{W, F, F};

    // Punctuation.
    QTest::newRow("extra full stop")
        << "hola."
        << "hola"
        << "hola[-.]" << QStringList{u8("an extra “.”")} << punctuation << QList<int>{W, F, F};
    QTest::newRow("comma missing")
        << "si no"
        << "si, no"
        << "si[+,] no" << QStringList{u8("a missing “,”")} << punctuation << QList<int>{W, F, F};
    QTest::newRow("one mark for another")
        << "hola."
        << "hola!"
        << "hola[.>!]" << QStringList{u8("“!”, not “.”")} << punctuation << QList<int>{W, F, F};
    // The marks go before the spaces are counted: "a , b" is "a b".
    QTest::newRow("mark between spaces")
        << "a , b"
        << "a b"
        << "a [-, ]b" << QStringList{u8("an extra “,”"), "an extra space"} << (punctuation | space)
        << QList<int>{W, F, F};

    // Other letters.
    QTest::newRow("extra letter") << "gatoo"
                                  << "gato"
                                  << "gato[-o]" << QStringList{"other letters"} << other
                                  << QList<int>{W, W, W};
    QTest::newRow("missing letter")
        << "gto"
        << "gato"
        << "g[+a]to" << QStringList{"other letters"} << other << QList<int>{W, W, W};
    QTest::newRow("one letter for another")
        << "pato"
        << "gato"
        << "[p>g]ato" << QStringList{"other letters"} << other << QList<int>{W, W, W};
    // Swapped letters are a plain difference, never an accent.
    QTest::newRow("transposed letters")
        << "inno"
        << "nino"
        << "[-i]n[+i]no" << QStringList{"other letters"} << other << QList<int>{W, W, W};
    // Only the last "o" is shared. The rest differs in length, three letters against four, and so
    // comes as an Extra stretch followed by a Missing one instead of a Changed one.
    QTest::newRow("another word") << "gato"
                                  << "perro"
                                  << "[-gat][+perr]o" << QStringList{"other letters"} << other
                                  << QList<int>{W, W, W};

    // Line breaks: one however written; a space under the forgiving rules.
    QTest::newRow("line break written another way")
        << "ca\r\nsa"
        << "ca\nsa"
        << "ca\nsa" << QStringList{} << 0 << QList<int>{E, E, E};
    // The reply has "\r\n" but the expected stretch holds "\n", because line breaks are brought to
    // one form before the texts are compared.
    QTest::newRow("line break for a space")
        << "la\r\ncasa"
        << "la casa"
        << "la[\n> ]casa" << QStringList{"a space, not a line break"} << space
        << QList<int>{W, F, F};
    // A line break left out between letters is judged like a space left out: it joins what the
    // answer keeps apart, so no checking forgives it.
    QTest::newRow("line break left out")
        << "casa"
        << "ca\r\nsa"
        << "ca[+\n]sa" << QStringList{"a missing line break"} << space << QList<int>{W, W, W};

    // Alternatives, compared here with the answer as written.
    QTest::newRow("one alternative")
        << "lindo"
        << "bonito; lindo"
        << "[+bonito; ]lindo"
        << QStringList{"other letters", u8("a missing “;”"), "a missing space"}
        << (other | punctuation | space) << QList<int>{W, E, E};
    // The order of the alternatives is free under the forgiving checkings, and as no letter
    // differs the verdict is Exact, not Forgiven. The stretches still follow the answer as
    // written: after "lindo; " is dropped, "bonit" is shared, "o; lind" is missing and the final
    // "o" is shared again.
    QTest::newRow("all alternatives in another order")
        << "lindo; bonito"
        << "bonito; lindo"
        << "[-lindo; ]bonit[+o; lind]o"
        << QStringList{"other letters", u8("an extra “;”"), "an extra space", u8("a missing “;”"),
                       "a missing space"}
        << (other | punctuation | space) << QList<int>{W, E, E};
    // The capital "L" is not named here, since it lies inside an extra stretch and has no letter
    // to be paired with. It still counts for the verdict, which drops from Exact to Forgiven in
    // the last two checkings.
    QTest::newRow("all alternatives in another order, forgiven")
        << "Lindo;  bonito"
        << "bonito; lindo"
        << "[-Lindo;  ]bonit[+o; lind]o"
        << QStringList{"other letters", u8("an extra “;”"), "2 extra spaces", u8("a missing “;”"),
                       "a missing space"}
        << (other | punctuation | space) << QList<int>{W, F, F};
    // The space after a semicolon may be left out, unlike one between two words: the semicolon
    // already keeps the alternatives apart.
    QTest::newRow("alternatives without the space")
        << "bonito;lindo"
        << "bonito; lindo"
        << "bonito;[+ ]lindo" << QStringList{"a missing space"} << space << QList<int>{W, F, F};
    // Here "L" is paired with "l", so the capital is named as a slip of its own beside what is
    // missing before it.
    QTest::newRow("an alternative forgiven")
        << "Lindo"
        << "bonito; lindo"
        << "[+bonito; ][L>l]indo"
        << QStringList{"other letters", u8("a missing “;”"), "a missing space",
                       "a capital where none belongs: l, not L"}
        << (other | punctuation | space | capital) << QList<int>{W, F, F};
    // One right alternative does not save a wrong one beside it. The marks show how runs are
    // paired: "li" against "bo" is two for two and becomes one Changed stretch, while "d" against
    // "it" is one for two and becomes Extra and then Missing.
    QTest::newRow("one alternative and another word")
        << "lindo; feo"
        << "bonito; lindo"
        << "[li>bo]n[-d][+it]o; [-fe][+lind]o" << QStringList{"other letters"} << other
        << QList<int>{W, W, W};
    QTest::newRow("semicolon is a letter to Exact")
        << "bonito; lindo"
        << "bonito; lindo"
        << "bonito; lindo" << QStringList{} << 0 << QList<int>{E, E, E};

    // Empty texts.
    QTest::newRow("empty reply") << ""
                                 << "casa"
                                 << "[+casa]" << QStringList{"nothing typed"} << other
                                 << QList<int>{W, W, W};
    // The name "nothing typed" belongs to an empty reply alone. Text typed against an empty answer
    // is named as other letters.
    QTest::newRow("empty answer") << "casa"
                                  << ""
                                  << "[-casa]" << QStringList{"other letters"} << other
                                  << QList<int>{W, W, W};
    // Two empty texts are equal, so the verdict is Exact, there are no stretches, and "nothing
    // typed" is not reported.
    QTest::newRow("both empty") << ""
                                << ""
                                << "" << QStringList{} << 0 << QList<int>{E, E, E};

    // What looks the same: one é against e and a combining accent. The exact
    // verdict tells them apart, so the comparison does too.
    QTest::newRow("decomposed answer")
        << u8("café") << u8("cafe\u0301") << u8("caf[é>e\u0301]")
        << QStringList{u8("é looks the same but is made of other characters")} << other
        << QList<int>{W, F, F};
    // The decomposed "é" is forgiven by ForgiveMarks, so it is the missing accent on "frio" that
    // makes the verdict wrong there. ForgiveAccents lets both pass.
    QTest::newRow("decomposed reply, accent left out")
        << u8("cafe\u0301 frio") << u8("café frío") << u8("caf[e\u0301>é] fr[i>í]o")
        << QStringList{u8("é looks the same but is made of other characters"), u8("í, not i")}
        << (other | accent) << QList<int>{W, W, F};
    // The "e" and its combining accent are compared together, so "é" against "í" is a different
    // letter. Were they taken apart, the accent could be matched by itself and the slip would look
    // smaller than it is.
    QTest::newRow("decomposed letter is one unit")
        << u8("cafe\u0301") << u8("cafí") << u8("caf[e\u0301>í]") << QStringList{"other letters"}
        << other << QList<int>{W, W, W};

    // Characters outside the BMP stay whole.
    QTest::newRow("emoji for another")
        << u8("gato 😀") << u8("gato 😃") << u8("gato [😀>😃]") << QStringList{"other letters"} << other
        << QList<int>{W, W, W};
    QTest::newRow("emoji in both, accent left out")
        << u8("😀 cafe") << u8("😀 café") << u8("😀 caf[e>é]") << QStringList{u8("é, not e")} << accent
        << QList<int>{W, W, F};
    // A missing stretch is not split where the kind of character changes: " 😀" is one stretch
    // carrying both the space and the other letters, and its names come in that order.
    QTest::newRow("emoji missing") << "feliz" << u8("feliz 😀") << u8("feliz[+ 😀]")
                                   << QStringList{"a missing space", "other letters"}
                                   << (space | other) << QList<int>{W, W, W};
    // The hand and its skin tone are two code points but one unit. Otherwise the hand would be
    // marked as the same and a bare colour swatch as changed.
    QTest::newRow("emoji with a skin tone")
        << u8("👍🏽") << u8("👍🏿") << u8("[👍🏽>👍🏿]")
        << QStringList{"other letters"} << other << QList<int>{W, W, W};
}

// Checks a row's expected values first, and then rules that must hold for any pair of texts, so
// that a new row tests those without naming them.
void TestAnswerCheck::comparison() {
    QFETCH(QString, reply);
    QFETCH(QString, answer);
    QFETCH(QString, marks);
    QFETCH(QStringList, named);
    QFETCH(int, slips);
    QFETCH(QList<int>, verdicts);

    const Comparison c = compareReply(reply, answer);
    // The fetched variable "marks" hides the function of that name, hence the "::".
    QCOMPARE(::marks(c), marks);
    QCOMPARE(c.slipNames(), named);
    QCOMPARE(kinds(c.slips), slips);
    QCOMPARE(int(matchReply(reply, answer, Checking::Exact)), verdicts[0]);
    QCOMPARE(int(matchReply(reply, answer, Checking::ForgiveMarks)), verdicts[1]);
    QCOMPARE(int(matchReply(reply, answer, Checking::ForgiveAccents)), verdicts[2]);
    for (const Checking checking :
         {Checking::Exact, Checking::ForgiveMarks, Checking::ForgiveAccents})
        QCOMPARE(isRightReply(reply, answer, checking),
                 matchReply(reply, answer, checking) != Match::Wrong);

    // No difference exactly when the exact verdict says right.
    QCOMPARE(c.hasDifference(), !sameText(reply, answer));
    // The stretches hold both texts whole, in order.
    QCOMPARE(replyOf(c), newlines(reply));
    QCOMPARE(answerOf(c), newlines(answer));
    int stretchKinds = 0;
    for (qsizetype i = 0; i < c.stretches.size(); ++i) {
        const Stretch& s = c.stretches[i];
        // A stretch has no slips exactly when it is the same text, so a difference without a kind,
        // or a kind on matching text, fails here.
        QCOMPARE(s.slips == Slips(), s.kind == Stretch::Kind::Same);
        stretchKinds |= kinds(s.slips);
        // Neighbouring stretches must differ in kind: a run of one kind comes as one stretch and
        // is not cut into pieces.
        if (i > 0)
            QVERIFY(s.kind != c.stretches[i - 1].kind);
    }
    // The kinds of the single stretches add up to those of the whole comparison, which was held
    // against the same number above.
    QCOMPARE(stretchKinds, slips);
}

// Unlike marks(), the plain text shows each side on a line of its own with its differences in
// brackets. A missing character therefore appears only in the answer's line, as "¿" does in the
// first row.
void TestAnswerCheck::plainText_data() {
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("text");

    QTest::newRow("accents and marks")
        << "Como estas" << u8("¿Cómo estás?")
        << u8("Your answer: C[o]mo est[a]s\n"
              "The right answer: [¿]C[ó]mo est[á]s[?]\n"
              "Slips: a missing “¿”; ó, not o; á, not a; a missing “?”");
    // Spaces and breaks get a visible sign only inside the brackets. The shared space after "la"
    // stays a space, while the doubled one becomes "␣", and a differing break becomes "¶" without
    // breaking the line.
    QTest::newRow("spaces and line breaks made visible")
        << "la  casa\r\nbonita"
        << "la casa bonita\r\nes"
        << u8("Your answer: la [␣]casa[¶]bonita\n"
              "The right answer: la casa[␣]bonita[¶es]\n"
              "Slips: a doubled space; a space, not a line break; a missing line break; "
              "other letters");
    QTest::newRow("same line breaks stay") << "a\r\nb"
                                           << "a\r\nc"
                                           << "Your answer: a\n[b]\n"
                                              "The right answer: a\n[c]\n"
                                              "Slips: other letters";
    QTest::newRow("nothing typed") << ""
                                   << "casa"
                                   << "Your answer: (nothing)\n"
                                      "The right answer: [casa]\n"
                                      "Slips: nothing typed";
    QTest::newRow("no difference") << "casa"
                                   << "casa"
                                   << "No difference: casa";
}

void TestAnswerCheck::plainText() {
    QFETCH(QString, reply);
    QFETCH(QString, answer);
    QFETCH(QString, text);
    QCOMPARE(compareReply(reply, answer).plainText(), text);
}

void TestAnswerCheck::html_data() {
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("html");

    // The styles are written out again here, so a change of colour or markup in html() has to be
    // made in these strings too. The missing style opens "[<u>" and is closed by "</u>]</span>",
    // while the other two need just "</span>".
    const QString extra =
        QStringLiteral("<span style=\"color:#c62828; text-decoration:line-through\">");
    const QString missing = QStringLiteral("<span style=\"color:#2e7d32\">[<u>");
    const QString changed = QStringLiteral(
        "<span style=\"color:#e65100; font-weight:bold; text-decoration:underline\">");
    const QString paragraph = QStringLiteral("<p style=\"white-space:pre-wrap\">");

    // Text from the cards is escaped, so "<b>" is shown and not obeyed. A changed stretch shows
    // only the answer's side: "y" stands there and the typed "i" does not.
    QTest::newRow("every kind, escaped")
        << "<b>  Tom Jerri" << u8("<b> Tom & Jerry")
        << paragraph + "&lt;b&gt; " + extra + u8("␣</span>Tom ") + missing +
               u8("&amp;␣</u>]</span>Jerr") + changed +
               "y</span></p><p>a doubled space; other letters; a missing space</p>";
    // The shared break is a plain "<br>". The one typed as a space shows the sign as well as the
    // break, since a break alone could not be seen as coloured.
    QTest::newRow("line breaks") << "a\r\nb c"
                                 << "a\r\nb\r\nc"
                                 << paragraph + "a<br>b" + changed + u8("¶<br></span>c</p>") +
                                        "<p>a line break, not a space</p>";
    QTest::newRow("missing line break")
        << "ab"
        << "a\r\nb"
        << paragraph + "a" + missing + u8("¶<br></u>]</span>b</p>") + "<p>a missing line break</p>";
    QTest::newRow("accent") << "cafe" << u8("café")
                            << paragraph + "caf" + changed + u8("é</span></p><p>é, not e</p>");
    // With nothing to name, the second paragraph is left out altogether instead of being empty.
    QTest::newRow("no difference") << "casa"
                                   << "casa" << paragraph + "casa</p>";
}

void TestAnswerCheck::html() {
    QFETCH(QString, reply);
    QFETCH(QString, answer);
    QFETCH(QString, html);
    QCOMPARE(compareReply(reply, answer).html(), html);
}

// The one-line form keeps the marks and puts every line break on the line.
void TestAnswerCheck::lineHtml() {
    // Repeats the changed style of html_data(), as the two forms mark a changed letter alike.
    const QString changed = QStringLiteral(
        "<span style=\"color:#e65100; font-weight:bold; text-decoration:underline\">");
    const QString line = QStringLiteral("<span style=\"white-space:pre\">");
    // A shared break becomes " ¶ " with spaces around it, a differing one a bare "¶" inside its
    // style. The slips follow after a dash in the same span, so nothing starts a new line.
    QCOMPARE(compareReply(QStringLiteral("a\r\nb c"), QStringLiteral("a\r\nb\r\nc")).lineHtml(),
             line + u8("a ¶ b") + changed + u8("¶</span>c — a line break, not a space</span>"));
    QCOMPARE(compareReply(QStringLiteral("cafe"), u8("café")).lineHtml(),
             line + "caf" + changed + u8("é</span> — é, not e</span>"));
    QCOMPARE(compareReply(QStringLiteral("casa"), QStringLiteral("casa")).lineHtml(),
             line + "casa</span>");
}

void TestAnswerCheck::longTexts() {
    // A few differences near the middle of a million characters: the common
    // beginning and end stay whole around them.
    const QString piece = u8("el pájaro canta en la montaña. ");
    // The piece has 31 characters, so 1000000 / 31 + 1 = 32,259 copies give 1,000,029, which are
    // then cut to exactly a million.
    QString answer = piece.repeated(1000000 / piece.size() + 1).left(1000000);
    QString reply = answer;
    // The edits go from front to back, and each shifts what follows. After the insertion the reply
    // is one ahead, so removing its character 500100 takes out the answer's 500099; from 500100 on
    // the two line up again. That gives three differences between four shared stretches, seven in
    // all.
    reply[500000] = u'#';
    reply.insert(500010, u'x');
    reply.remove(500100, 1);
    const Comparison few = compareReply(reply, answer);
    QCOMPARE(few.stretches.size(), 7);
    QCOMPARE(few.stretches.first().kind, Stretch::Kind::Same);
    QCOMPARE(few.stretches.first().reply.size(), 500000);
    QCOMPARE(few.stretches.last().kind, Stretch::Kind::Same);
    QCOMPARE(few.stretches.last().reply.size(), answer.size() - 500100);
    QCOMPARE(few.differingUnits, 3);
    QCOMPARE(replyOf(few), reply);
    QCOMPARE(answerOf(few), answer);

    // A middle too long to compare letter by letter is one changed stretch.
    const QString a(1000000, u'a');
    const QString b(1000000, u'b');
    const Comparison whole = compareReply(a, b);
    QCOMPARE(whole.stretches.size(), 1);
    QCOMPARE(whole.stretches.first().kind, Stretch::Kind::Changed);
    // A changed pair counts once, not once for each side: a million and not two.
    QCOMPARE(whole.differingUnits, 1000000);
    QCOMPARE(whole.slipNames(), QStringList{"other letters"});

    // So is a short middle that differs in too many places: "baba...ba"
    // against "caca...ca", 1,500 letters wrong, takes 3,000 edits.
    const QString ba = QStringLiteral("ba");
    const QString ca = QStringLiteral("ca");
    const Comparison many = compareReply(ba.repeated(1500), ca.repeated(1500));
    // The shared ending is split off before the middle is given up, so the last "a" stays outside
    // the changed stretch, and each text is expected without its last character inside it.
    QCOMPARE(::marks(many), u'[' + ba.repeated(1500).chopped(1) + u'>' +
                                ca.repeated(1500).chopped(1) + QStringLiteral("]a"));
    // 3,000 letters less the shared last one. The "a"s within the middle count as differing too,
    // because it was not compared letter by letter.
    QCOMPARE(many.differingUnits, 2999);

    // With fewer wrong letters, the same is compared letter by letter.
    const Comparison some = compareReply(ba.repeated(200), ca.repeated(200));
    // 200 wrong letters take 400 edits, few enough for the full comparison, so each "a" is found
    // as shared and 200 units differ.
    QCOMPARE(::marks(some), QStringLiteral("[b>c]a").repeated(200));
    QCOMPARE(some.differingUnits, 200);
}

void TestAnswerCheck::closestAnswer_data() {
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("closest");

    QTest::newRow("one alternative") << "lindo"
                                     << "bonito; lindo"
                                     << "lindo";
    // The reply need not match an alternative; the nearest is taken. "lindp" is one letter away
    // from "lindo".
    QTest::newRow("one alternative, mistyped") << "lindp"
                                               << "bonito; lindo"
                                               << "lindo";
    // The result follows the reply's order but keeps the answer's spelling, so the capital typed
    // in "Lindo" still shows up as a slip when the two are compared.
    QTest::newRow("all, in another order") << "Lindo; bonito"
                                           << "bonito; lindo"
                                           << "lindo; bonito";
    QTest::newRow("all, spaced otherwise") << "bonito;lindo"
                                           << "bonito; lindo"
                                           << "bonito; lindo";
    QTest::newRow("no alternatives") << "perro"
                                     << "gato"
                                     << "gato";
    // An empty reply is equally far from "ab" and "cd", and the tie goes to the one written first.
    QTest::newRow("equals: the answer as written first") << ""
                                                         << "ab; cd"
                                                         << "ab";
}

void TestAnswerCheck::closestAnswer() {
    QFETCH(QString, reply);
    QFETCH(QString, answer);
    QFETCH(QString, closest);
    // Inside this class the plain name means the test slot, so the function needs its namespace.
    QCOMPARE(vocarium::closestAnswer(reply, answer), closest);
}

void TestAnswerCheck::hint_data() {
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("checking");
    QTest::addColumn<QString>("text");
    // The cursor and the counts of units differ on purpose. The cursor counts UTF-16 code units,
    // with a line break as one, whereas given and answerUnits count what a reader sees as one
    // character.
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("answerUnits");

    const int exact = int(Checking::Exact);
    const int marks = int(Checking::ForgiveMarks);
    QTest::newRow("nothing typed") << ""
                                   << "casa" << exact << "c" << 1 << 1 << 4;
    // The apostrophe is first turned into the accent it stands for, so "ca'" is "cá", two right
    // letters, and the hint adds the "m".
    QTest::newRow("accent typed the program's way")
        << "ca'" << u8("cámara") << exact << u8("cám") << 3 << 3 << 6;
    QTest::newRow("tilde typed the program's way")
        << "nin'" << u8("niño") << exact << u8("niño") << 4 << 4 << 4;
    QTest::newRow("inverted mark typed the program's way")
        << "??Que" << u8("¿Qué?") << exact << u8("¿Qué") << 4 << 4 << 5;
    // What stands after the first wrong letter is dropped even where it would fit: only "c" is
    // kept of "cxsa", and the next letter is "a".
    QTest::newRow("a wrong letter and what follows go") << "cxsa"
                                                        << "casa" << exact << "ca" << 2 << 2 << 4;
    QTest::newRow("a capital is a wrong letter") << "Ca"
                                                 << "casa" << exact << "c" << 1 << 1 << 4;
    QTest::newRow("too long: cut to the answer") << "casas"
                                                 << "casa" << exact << "casa" << 4 << 4 << 4;
    // Nothing is added to a reply that is already right. The text holds six characters, but the
    // cursor is 5 because the break counts as one.
    QTest::newRow("already right") << "ca\r\nsa"
                                   << "ca\nsa" << exact << "ca\r\nsa" << 5 << 5 << 5;
    QTest::newRow("line break is one unit") << "ca\r\n"
                                            << "ca\r\nsa" << exact << "ca\r\ns" << 4 << 4 << 5;
    // "e" and its combining accent are given together: the cursor moves by two, to 5, while the
    // units given rise by one, to 4.
    QTest::newRow("letter and its accent given together")
        << "caf" << u8("cafe\u0301s") << exact << u8("cafe\u0301") << 5 << 4 << 5;
    // The emoji takes two UTF-16 code units, so the cursor is 7 after six units. A hint of half of
    // it would not be a valid character.
    QTest::newRow("emoji given whole")
        << "gato " << u8("gato 😀!") << exact << u8("gato 😀") << 7 << 6 << 7;
    // The counts are those of the alternative aimed at: "lindo" has 5 units, where the whole
    // answer would have 13.
    QTest::newRow("towards the alternative begun")
        << "lin"
        << "bonito; lindo" << marks << "lind" << 4 << 4 << 5;
    QTest::newRow("the answer as written when none is begun")
        << "x"
        << "bonito; lindo" << marks << "b" << 1 << 1 << 13;
    // To Exact the answer is one text of 13 units. "lin" does not begin it, so the hint starts
    // over with "b".
    QTest::newRow("alternatives are letters to Exact")
        << "lin"
        << "bonito; lindo" << exact << "b" << 1 << 1 << 13;
}

void TestAnswerCheck::hint() {
    QFETCH(QString, reply);
    QFETCH(QString, answer);
    QFETCH(int, checking);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(int, given);
    QFETCH(int, answerUnits);

    const Hint h = hintFor(reply, answer, Checking(checking));
    QCOMPARE(h.text, text);
    QCOMPARE(h.cursor, cursor);
    QCOMPARE(h.given, given);
    QCOMPARE(h.answerUnits, answerUnits);
    // Leaving out the checking must mean Exact, so the short call has to give an equal hint in the
    // rows that use it.
    if (Checking(checking) == Checking::Exact)
        QCOMPARE(hintFor(reply, answer), h);
}

// Runs without a GUI application: the HTML is compared as a string and never drawn. The class is
// declared in a .cpp file, so its moc output has to be included after it.
QTEST_GUILESS_MAIN(TestAnswerCheck)
#include "tst_answercheck.moc"
