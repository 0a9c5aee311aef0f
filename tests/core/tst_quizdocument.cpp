// The bank's own rules, without a window: edits of the record on screen, the
// trailing blank record, the 200-record limit, a new bank in one call, the
// title, the changed flag and what the document tells its views.

#include "core/QuizDocument.h"

#include <QSignalSpy>
#include <QTest>

using namespace vocarium;

namespace {

// A bank written as "question|answer" per record.
QList<QuizPair> bankOf(const QStringList& records) {
    // Each record is split at its first bar, so an answer may hold further bars. "casa|" gives an
    // empty answer and "|" a blank pair. Every record needs a bar: without one, left(-1) and
    // mid(0) would both return the whole text.
    QList<QuizPair> pairs;
    for (const QString& r : records) {
        const qsizetype bar = r.indexOf(QLatin1Char('|'));
        pairs.append({r.left(bar), r.mid(bar + 1)});
    }
    return pairs;
}

// The list is a temporary, but the pair is returned by value and so copied before the list goes.
QuizPair pairOf(const QString& record) {
    return bankOf({record}).constFirst();
}

// Records q1|a1 ... qn|an.
QStringList numbered(int n) {
    QStringList records;
    for (int i = 1; i <= n; ++i)
        records.append(QStringLiteral("q%1|a%1").arg(i));
    return records;
}

// A document holding the records, as Open leaves it, with the given record
// on screen.
void load(QuizDocument& document, const QStringList& records, int current = 0) {
    // The notes are left unset, which keeps those the document has; setting them to an empty text
    // would clear them. The empty path makes the quiz untitled, and modified = false lets a test
    // see whether its own step changes the flag.
    document.replaceBank({.pairs = bankOf(records), .notes = {}, .path = {}, .modified = false});
    // Comes second because replaceBank() puts the first record on screen.
    document.setCurrent(current);
}

// What the window does for each command, on the document's side.
void run(QuizDocument& document, const QString& command, const QuizPair& boxes) {
    if (command == QLatin1String("next")) {
        document.storeAndAdvance(boxes);
    } else if (command == QLatin1String("first")) {
        // The boxes are stored before the move. The other way round, their text would overwrite
        // the record moved to.
        document.storeCurrent(boxes);
        document.moveToFirst();
    } else if (command == QLatin1String("previous")) {
        document.storeCurrent(boxes);
        document.moveToPrevious();
    } else if (command == QLatin1String("last")) {
        document.storeCurrent(boxes);
        document.moveToLast();
    } else if (command == QLatin1String("add")) {
        // The boxes are not stored: Add shows the last record as it is stored.
        document.moveToLast();
        // The record is handed back to itself, so storing changes nothing and only the advance is
        // left: it appends a blank record, or reports that the quiz is full.
        if (document.currentPair().isComplete())
            document.storeAndAdvance(document.currentPair());
    } else if (command == QLatin1String("delete")) {
        // The boxes are dropped along with the record, so unsaved typing in them never reaches the
        // bank.
        document.removeCurrent();
    } else {
        // Marks the test as failed but returns from this helper alone; the calling test goes on to
        // its own checks.
        QFAIL(qPrintable(QStringLiteral("no command ") + command));
    }
}

} // namespace

// Each test makes its own QuizDocument and brings it to a known state before the step under test.
// Records are named from 1 in the row names and comments but indexed from 0 in the code, so record
// 200 is index 199.
class TestQuizDocument : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void freshDocument();

    void editCommands_data();
    void editCommands();
    void quizFull_data();
    void quizFull();
    void storeAndAdvanceSaysWhatHappened_data();
    void storeAndAdvanceSaysWhatHappened();
    void recordPastTheEnd();

    void trailingBlankRecord_data();
    void trailingBlankRecord();

    void replaceBank_data();
    void replaceBank();
    void titleRule_data();
    void titleRule();
    void saveRefusal_data();
    void saveRefusal();
    void saveAsRefusal_data();
    void saveAsRefusal();

    void signals_data();
    void signals();

    void notesEdits_data();
    void notesEdits();
};

void TestQuizDocument::freshDocument() {
    // What the window shows before any file: one blank record, untitled.
    const QuizDocument document;
    QCOMPARE(document.count(), 1);
    QCOMPARE(document.pairs(), QList<QuizPair>{QuizPair{}});
    QCOMPARE(document.current(), 0);
    // One record, yet no question: a blank last record is counted by count() but not by
    // questionCount().
    QCOMPARE(document.questionCount(), 0);
    QCOMPARE(document.title(), QStringLiteral("NEW"));
    QVERIFY(document.path().isEmpty());
    QVERIFY(document.notes().isEmpty());
    QVERIFY(!document.isModified());
}

void TestQuizDocument::editCommands_data() {
    QTest::addColumn<QStringList>("bank");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("boxes"); // what the boxes hold, "question|answer"
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("bankAfter");
    QTest::addColumn<bool>("changed");

    const QStringList abc = {"a|1", "b|2", "c|3"};
    const QStringList five = {"a|1", "b|2", "c|3", "d|4", "e|5"};

    QTest::newRow("next stores a pair into a new quiz and appends a blank record")
        << QStringList{"|"} << 0 << "casa|house"
        << "next" << 1 << QStringList{"casa|house", "|"} << true;
    // A record needs both texts to be left with Next. What was typed is stored all the same, and
    // that makes the quiz changed.
    QTest::newRow("next with only the question stores it and stays")
        << QStringList{"|"} << 0 << "casa|"
        << "next" << 0 << QStringList{"casa|"} << true;
    QTest::newRow("next with only the answer stays")
        << QStringList{"|"} << 0 << "|house"
        << "next" << 0 << QStringList{"|house"} << true;
    QTest::newRow("next on a complete middle record") << abc << 1 << "b|2"
                                                      << "next" << 2 << abc << false;
    // The boxes equal the stored record, so storing them is no change. The bank stays as it was,
    // and the missing answer keeps the record on screen.
    QTest::newRow("next on a middle record with no answer stays")
        << QStringList{"a|1", "b|", "c|3"} << 1 << "b|"
        << "next" << 1 << QStringList{"a|1", "b|", "c|3"} << false;
    QTest::newRow("next on the complete last record appends a blank record")
        << QStringList{"a|1", "b|2"} << 1 << "b|X2"
        << "next" << 2 << QStringList{"a|1", "b|X2", "|"} << true;
    QTest::newRow("first stores the boxes")
        << abc << 2 << "c|X3"
        << "first" << 0 << QStringList{"a|1", "b|2", "c|X3"} << true;
    // An emptied record keeps its place in the middle of the bank; moving away does not remove it.
    QTest::newRow("first stores an emptied record as it is")
        << abc << 1 << "|"
        << "first" << 0 << QStringList{"a|1", "|", "c|3"} << true;
    QTest::newRow("previous") << abc << 2 << "c|3"
                              << "previous" << 1 << abc << false;
    QTest::newRow("previous on the first record stores and stays")
        << QStringList{"a|1", "b|2"} << 0 << "a|X1"
        << "previous" << 0 << QStringList{"a|X1", "b|2"} << true;
    QTest::newRow("last") << QStringList{"a|1", "b|2", "|"} << 0 << "a|1"
                          << "last" << 2 << QStringList{"a|1", "b|2", "|"} << false;
    // A line break the file wrote as a lone LF reads back from the box as
    // CR LF: stored so, and no change.
    QTest::newRow("stored again with CR LF for a lone LF")
        << QStringList{"x|la\ncasa", "y|1"} << 0 << "x|la\r\ncasa"
        << "last" << 1 << QStringList{"x|la\r\ncasa", "y|1"} << false;
    // The typed X1 is lost: Add does not store the boxes, so record 1 keeps its answer. Appending
    // the blank record does not count as a change either.
    QTest::newRow("add on a complete last record appends")
        << QStringList{"a|1", "b|2"} << 0 << "a|X1"
        << "add" << 2 << QStringList{"a|1", "b|2", "|"} << false;
    QTest::newRow("add on an incomplete last record stays on it")
        << QStringList{"a|1", "b|"} << 0 << "a|1"
        << "add" << 1 << QStringList{"a|1", "b|"} << false;
    // The last record is incomplete, so Add appends nothing, and the casa and house in the boxes
    // are not stored.
    QTest::newRow("add on the trailing blank record stays on it")
        << QStringList{"a|1", "|"} << 1 << "casa|house"
        << "add" << 1 << QStringList{"a|1", "|"} << false;
    // The index stays at 1 and now means the following record, c|3. The X2 typed into the deleted
    // record must not land in it.
    QTest::newRow("delete record 2 of 5, the boxes not stored")
        << five << 1 << "b|X2"
        << "delete" << 1 << QStringList{"a|1", "c|3", "d|4", "e|5"} << true;
    QTest::newRow("delete the first record") << abc << 0 << "a|1"
                                             << "delete" << 0 << QStringList{"b|2", "c|3"} << true;
    // No record follows, so the index steps back from 2 to 1, the new last record.
    QTest::newRow("delete the last record") << abc << 2 << "c|3"
                                            << "delete" << 1 << QStringList{"a|1", "b|2"} << true;
    QTest::newRow("delete the trailing blank record")
        << QStringList{"a|1", "b|2", "|"} << 2 << "|"
        << "delete" << 1 << QStringList{"a|1", "b|2"} << true;
    // Delete never leaves the bank empty: the last remaining record is blanked in place.
    QTest::newRow("delete the only record empties it") << QStringList{"a|1"} << 0 << "a|1"
                                                       << "delete" << 0 << QStringList{"|"} << true;
    // The bank looks the same afterwards, but the flag is set for the deletion itself, not for a
    // difference in content.
    QTest::newRow("delete the only blank record is still a change")
        << QStringList{"|"} << 0 << "|"
        << "delete" << 0 << QStringList{"|"} << true;
}

void TestQuizDocument::editCommands() {
    QFETCH(QStringList, bank);
    QFETCH(int, start);
    QFETCH(QString, boxes);
    QFETCH(QString, command);
    QFETCH(int, index);
    QFETCH(QStringList, bankAfter);
    QFETCH(bool, changed);

    QuizDocument document;
    load(document, bank, start);
    // The document was loaded as unmodified, so the flag checked at the end comes from this
    // command alone.
    run(document, command, pairOf(boxes));

    QCOMPARE(document.current(), index);
    QCOMPARE(document.pairs(), bankOf(bankAfter));
    QCOMPARE(document.count(), bankAfter.size());
    QCOMPARE(document.currentPair(), bankOf(bankAfter).at(index));
    // Nothing lingers past the end: a deleted record is gone, not moved there.
    QCOMPARE(document.pair(document.count()), QuizPair{});
    QCOMPARE(document.isModified(), changed);
}

void TestQuizDocument::quizFull_data() {
    QTest::addColumn<int>("records");         // complete ones
    QTest::addColumn<bool>("lastIncomplete"); // record 200 holds a question only
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("answer"); // typed into record 200's answer box
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("full");
    QTest::addColumn<int>("index");

    // Index 198 is record 199. Record 200 exists already, so this is a plain move and the limit is
    // not met.
    QTest::newRow("next on record 199 reaches the last one") << 199 << false << 198 << ""
                                                             << "next" << false << 199;
    QTest::newRow("next on the complete record 200") << 200 << false << 199 << ""
                                                     << "next" << true << 199;
    // The typed answer completes record 200 and is stored before the limit is reported: full tells
    // that there is no next record, not that the text was refused.
    QTest::newRow("next after filling in record 200") << 199 << true << 199 << "two hundred"
                                                      << "next" << true << 199;
    // An incomplete record holds Next back before the limit comes into play, so the result is a
    // stay and not a full quiz.
    QTest::newRow("next on an incomplete record 200") << 199 << true << 199 << ""
                                                      << "next" << false << 199;
    // Add starts from index 2 but goes to the last record first, and stays there when the quiz
    // turns out to be full.
    QTest::newRow("add when record 200 is complete") << 200 << false << 2 << ""
                                                     << "add" << true << 199;
    QTest::newRow("add when record 200 is incomplete") << 199 << true << 2 << ""
                                                       << "add" << false << 199;
}

void TestQuizDocument::quizFull() {
    QFETCH(int, records);
    QFETCH(bool, lastIncomplete);
    QFETCH(int, start);
    QFETCH(QString, answer);
    QFETCH(QString, command);
    QFETCH(bool, full);
    QFETCH(int, index);

    QStringList bank = numbered(records);
    if (lastIncomplete)
        bank.append(QStringLiteral("q200|"));
    QuizDocument document;
    load(document, bank, start);

    // The boxes begin with what the record holds, as on screen; a row's answer then replaces only
    // the answer box.
    QuizPair boxes = document.currentPair();
    if (!answer.isEmpty())
        boxes.answer = answer;
    // Also the outcome when Add finds the last record incomplete, as storeAndAdvance() is then not
    // called.
    QuizDocument::Advance step = QuizDocument::Advance::Stayed;
    if (command == QLatin1String("next")) {
        step = document.storeAndAdvance(boxes);
    } else {
        // The same steps as Add in run(), repeated here because run() does not hand back what the
        // advance returned.
        document.moveToLast();
        if (document.currentPair().isComplete())
            step = document.storeAndAdvance(document.currentPair());
    }

    // Tells only full from not full; whether the others moved or stayed shows in the index.
    QCOMPARE(step == QuizDocument::Advance::Full, full);
    QCOMPARE(document.current(), index);
    // The bank never grows past record 200.
    QCOMPARE(document.count(), 200);
    if (!answer.isEmpty())
        QCOMPARE(document.pair(199).answer, answer);
    QCOMPARE(QuizDocument::QuizFullMessage,
             QStringLiteral("The quiz is full: a quiz holds at most 200 questions."));
}

void TestQuizDocument::storeAndAdvanceSaysWhatHappened_data() {
    QTest::addColumn<QStringList>("bank");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<int>("step");

    using A = QuizDocument::Advance;
    // The outcome is kept as an int, so the enum need not be declared to the meta-type system to
    // be used in a column.
    QTest::newRow("complete") << QStringList{"a|1"} << 0 << "a|1" << int(A::Moved);
    QTest::newRow("question only") << QStringList{"a|1"} << 0 << "a|" << int(A::Stayed);
    QTest::newRow("answer only") << QStringList{"a|1"} << 0 << "|1" << int(A::Stayed);
    QTest::newRow("record 200 complete") << numbered(200) << 199 << "q|a" << int(A::Full);
    // The pair stored here replaces a complete record 200, so it is the new text and not the old
    // that decides between staying and full.
    QTest::newRow("record 200 incomplete") << numbered(200) << 199 << "q|" << int(A::Stayed);
}

void TestQuizDocument::storeAndAdvanceSaysWhatHappened() {
    QFETCH(QStringList, bank);
    QFETCH(int, start);
    QFETCH(QString, boxes);
    QFETCH(int, step);

    QuizDocument document;
    load(document, bank, start);
    QCOMPARE(int(document.storeAndAdvance(pairOf(boxes))), step);
    // Stored in every case.
    QCOMPARE(document.pair(start), pairOf(boxes));
}

void TestQuizDocument::recordPastTheEnd() {
    // A file may declare no records: the screen shows record 1 all the same,
    // and what is stored there stays out of the bank until it is moved past.
    QuizDocument document;
    // Unlike a new quiz, this bank has no record at all, not even a blank one.
    document.replaceBank(
        {.pairs = {}, .notes = {}, .path = QStringLiteral("/q/none.qz"), .modified = false});
    QCOMPARE(document.count(), 0);
    // The index is 0 although the bank is empty, so current() may lie outside pairs(). Code that
    // needs the record on screen has to ask currentPair(), which gives a blank pair here.
    QCOMPARE(document.current(), 0);
    QCOMPARE(document.currentPair(), QuizPair{});
    QCOMPARE(document.questionCount(), 0);
    QVERIFY(!document.lastIsBlank());

    // An incomplete pair is kept for record 1 and counts as a change, but the bank does not grow
    // for it.
    QCOMPARE(document.storeAndAdvance(pairOf("uno|")), QuizDocument::Advance::Stayed);
    QCOMPARE(document.count(), 0);
    QVERIFY(document.pairs().isEmpty());
    QCOMPARE(document.currentPair(), pairOf("uno|"));
    QVERIFY(document.isModified());

    // A complete pair moves on, and the bank grows from 0 records to 2: the pair and the blank one
    // now on screen.
    QCOMPARE(document.storeAndAdvance(pairOf("uno|one")), QuizDocument::Advance::Moved);
    QCOMPARE(document.current(), 1);
    QCOMPARE(document.pairs(), bankOf({"uno|one", "|"}));

    // A pass left over from before a Delete may put a record that is gone on
    // screen: it shows blank, and Delete there still shortens the bank.
    load(document, {"a|1", "b|2", "c|3"});
    // Index 5 in a bank of three is accepted; only the limit of 200 records bounds the index.
    document.setCurrent(5);
    QCOMPARE(document.currentPair(), QuizPair{});
    // Stored beyond the end: the text is kept for index 5, but the count stays 3 until an advance
    // takes the bank that far.
    document.storeCurrent(pairOf("f|6"));
    QCOMPARE(document.count(), 3);
    document.setCurrent(4);
    // The advance goes from index 4 to 5, so the bank must reach six records. Index 3, never
    // stored, becomes a blank record, and index 5 brings in the text stored above.
    QCOMPARE(document.storeAndAdvance(pairOf("e|5")), QuizDocument::Advance::Moved);
    QCOMPARE(document.current(), 5);
    // The bank grew over both records stored past its end, and the gap.
    QCOMPARE(document.pairs(), bankOf({"a|1", "b|2", "c|3", "|", "e|5", "f|6"}));

    load(document, {"a|1", "b|2", "c|3"}, 0);
    document.setCurrent(5);
    // There is nothing at index 5 to remove, so the last record, c|3, goes instead and the index
    // steps from 5 to 4, which is still past the end.
    document.removeCurrent();
    QCOMPARE(document.pairs(), bankOf({"a|1", "b|2"}));
    QCOMPARE(document.current(), 4);

    // Delete with no records clears record 1 and leaves the one blank record.
    document.replaceBank({.pairs = {}, .notes = {}, .path = {}, .modified = false});
    // This text lies outside the empty bank. The Delete after it must clear it, or it would appear
    // in the one record that Delete leaves.
    document.storeCurrent(pairOf("x|y"));
    document.removeCurrent();
    QCOMPARE(document.count(), 1);
    QCOMPARE(document.currentPair(), QuizPair{});
}

void TestQuizDocument::trailingBlankRecord_data() {
    QTest::addColumn<QStringList>("bank");
    QTest::addColumn<bool>("lastBlank");
    QTest::addColumn<int>("questions"); // what Properties shows
    QTest::addColumn<int>("countAfterDrop");

    QTest::newRow("last filled") << QStringList{"a|1", "b|2", "c|3"} << false << 3 << 3;
    QTest::newRow("last blank") << QStringList{"a|1", "b|2", "|"} << true << 2 << 2;
    // The parentheses make the bar part of the list; without them it would be streamed into the
    // row as the next column.
    QTest::newRow("five and the blank one") << (numbered(5) << "|") << true << 5 << 5;
    QTest::newRow("blank in the middle and at the end")
        << QStringList{"a|1", "|", "c|3", "|"} << true << 3 << 3;
    // Only a blank record at the end is left out of the number of questions. In the middle it
    // counts, so this bank has 3.
    QTest::newRow("blank in the middle only") << QStringList{"a|1", "|", "c|3"} << false << 3 << 3;
    QTest::newRow("blank first record only") << QStringList{"|", "b|2"} << false << 2 << 2;
    // One blank record is dropped and the other then ends the bank, so the count goes from 3 to 2
    // and not to 1.
    QTest::newRow("two blank at the end: one dropped")
        << QStringList{"a|1", "|", "|"} << true << 2 << 2;
    // One text is enough to make a record not blank, so a half-filled last record is counted and
    // kept, though it is not complete.
    QTest::newRow("only the last question empty") << QStringList{"a|1", "|3"} << false << 2 << 2;
    QTest::newRow("only the last answer empty") << QStringList{"a|1", "c|"} << false << 2 << 2;
    // Dropping can empty the bank altogether: the only record is blank, so the count goes from 1
    // to 0.
    QTest::newRow("new quiz") << QStringList{"|"} << true << 0 << 0;
    QTest::newRow("one record and the blank one") << QStringList{"a|1", "|"} << true << 1 << 1;
}

void TestQuizDocument::trailingBlankRecord() {
    QFETCH(QStringList, bank);
    QFETCH(bool, lastBlank);
    QFETCH(int, questions);
    QFETCH(int, countAfterDrop);

    QuizDocument document;
    load(document, bank);
    QCOMPARE(document.lastIsBlank(), lastBlank);
    QCOMPARE(document.questionCount(), questions);
    QCOMPARE(document.count(), bank.size());

    // The return value says whether a record was dropped. On a bank whose last record is filled
    // the call does nothing and returns false.
    QCOMPARE(document.dropTrailingBlank(), lastBlank);
    QCOMPARE(document.count(), countAfterDrop);
    QCOMPARE(document.pairs(), bankOf(bank).first(countAfterDrop));

    // Dropped for good; the next advance in edit mode makes it again.
    if (lastBlank && countAfterDrop > 0 && document.pair(countAfterDrop - 1).isComplete()) {
        // Reached only when the bank now ends in a complete record. A new quiz has none left, and
        // after two blank ones the last is still blank and would hold the advance back.
        document.moveToLast();
        QCOMPARE(document.storeAndAdvance(document.currentPair()), QuizDocument::Advance::Moved);
        QCOMPARE(document.count(), countAfterDrop + 1);
        QVERIFY(document.lastIsBlank());
    }
}

void TestQuizDocument::replaceBank_data() {
    QTest::addColumn<QStringList>("bank");
    // A flag apart from the text, because notes that are given as empty clear the old ones while
    // notes that are not given keep them.
    QTest::addColumn<bool>("giveNotes");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("notesAfter");
    QTest::addColumn<QString>("title");

    const QString old = QStringLiteral("old notes\r\nkept");
    QTest::newRow("New") << QStringList{"|"} << true << ""
                         << "" << false << ""
                         << "NEW";
    // The notes are not given, so the old ones outlive the bank they came with, while the path and
    // the title are reset.
    QTest::newRow("Close keeps the notes") << QStringList{"|"} << false << ""
                                           << "" << false << old << "NEW";
    QTest::newRow("a failed Open keeps the notes") << QStringList{"|"} << false << ""
                                                   << "" << false << old << "NEW";
    QTest::newRow("Open") << QStringList{"uno|one", "dos|two", "tres|three"} << true << "Unit 1"
                          << "/home/u/quizzes/unit1.qz" << false << "Unit 1"
                          << "unit1.qz";
    QTest::newRow("Open of a file without notes") << QStringList{"uno|one", "dos|two"} << true << ""
                                                  << "C:\\Quizzes\\unit2.qz" << false << ""
                                                  << "unit2.qz";
    QTest::newRow("Open of a file that declares no records") << QStringList{} << true << ""
                                                             << "/q/empty.qz" << false << ""
                                                             << "empty.qz";
    // The imported pairs have no file of their own yet: the empty path gives the title NEW, and
    // the quiz counts as changed from the start.
    QTest::newRow("Import is a change and untitled")
        << QStringList{"perro|dog", "gato|cat"} << true << "from KVTML"
        << "" << true << "from KVTML"
        << "NEW";
}

void TestQuizDocument::replaceBank() {
    QFETCH(QStringList, bank);
    QFETCH(bool, giveNotes);
    QFETCH(QString, notes);
    QFETCH(QString, path);
    QFETCH(bool, modified);
    QFETCH(QString, notesAfter);
    QFETCH(QString, title);

    // Before: a changed bank of four on its third record, with notes and a file.
    QuizDocument document;
    load(document, {"a|1", "b|2", "c|3", "d|4"}, 2);
    // The order of this set-up matters. Setting the notes marks the quiz changed, markSaved()
    // gives it a path and clears the flag, and the edit after it sets the flag again; with the
    // last two swapped the quiz would start unchanged.
    document.setNotes(QStringLiteral("old notes\r\nkept"));
    document.markSaved(QStringLiteral("/q/before.qz"));
    document.storeCurrent(pairOf("c|X3"));
    QVERIFY(document.isModified());

    // The spies are attached after the set-up, so they count only what the one replaceBank() call
    // sends.
    QSignalSpy replaced(&document, &QuizDocument::bankReplaced);
    QSignalSpy pairsSpy(&document, &QuizDocument::pairsChanged);
    QSignalSpy currentSpy(&document, &QuizDocument::currentChanged);
    QSignalSpy notesSpy(&document, &QuizDocument::notesChanged);
    QSignalSpy modifiedSpy(&document, &QuizDocument::modifiedChanged);
    QSignalSpy titleSpy(&document, &QuizDocument::titleChanged);
    QSignalSpy pathSpy(&document, &QuizDocument::pathChanged);

    BankContent content{.pairs = bankOf(bank), .notes = {}, .path = path, .modified = modified};
    // Left unset otherwise, which is what tells replaceBank() to keep the notes it has.
    if (giveNotes)
        content.notes = notes;
    document.replaceBank(content);

    QCOMPARE(document.pairs(), bankOf(bank));
    QCOMPARE(document.count(), bank.size());
    QCOMPARE(document.current(), 0);
    // The old bank leaves nothing behind, not even past the new one's end.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(document.pair(i), i < bank.size() ? bankOf(bank).at(i) : QuizPair{});
    QCOMPARE(document.notes(), notesAfter);
    QCOMPARE(document.path(), path);
    QCOMPARE(document.title(), title);
    QCOMPARE(document.isModified(), modified);

    QCOMPARE(replaced.size(), 1);
    QCOMPARE(pairsSpy.size(), 1);
    // Sent once although two things happen, the index going from 2 to 0 and another bank coming
    // in; views hear of the final record only.
    QCOMPARE(currentSpy.size(), 1);
    QCOMPARE(currentSpy.constFirst().constFirst().toInt(), 0);
    // Goes by the text and not by giveNotes: the signal is due exactly when the notes differ from
    // before.
    QCOMPARE(notesSpy.size(), notesAfter == QLatin1String("old notes\r\nkept") ? 0 : 1);
    // The quiz was changed before the call, so the flag flips only when the new bank comes in
    // unmodified.
    QCOMPARE(modifiedSpy.size(), modified ? 0 : 1);
    // The title was before.qz, which no row gives again, so each row is a change of title; the
    // same holds for the path.
    QCOMPARE(titleSpy.size(), 1);
    QCOMPARE(titleSpy.constFirst().constFirst().toString(), title);
    QCOMPARE(pathSpy.size(), 1);
}

void TestQuizDocument::titleRule_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");

    QTest::newRow("untitled") << ""
                              << "NEW";
    QTest::newRow("Linux path") << "/home/u/quizzes/unit1.qz"
                                << "unit1.qz";
    QTest::newRow("Windows path") << "C:\\Quizzes\\unit1.qz"
                                  << "unit1.qz";
    QTest::newRow("no folder") << "unit1.qz"
                               << "unit1.qz";
    // Slash and backslash both separate folders, on every platform, and the later one counts: in
    // odd\name.qz that is the backslash, so the title is name.qz.
    QTest::newRow("backslash after the last slash") << "/home/u/odd\\name.qz"
                                                    << "name.qz";
    QTest::newRow("slash after the last backslash") << "C:\\Quizzes/unit1.qz"
                                                    << "unit1.qz";
    QTest::newRow("spaces and an ampersand") << "/q/verbs & nouns.qz"
                                             << "verbs & nouns.qz";
    QTest::newRow("no extension") << "/q/unit1"
                                  << "unit1";
    // The title is NEW only for an empty path; a path with nothing after its last separator gives
    // an empty title.
    QTest::newRow("ends in a separator") << "/q/"
                                         << "";
}

void TestQuizDocument::titleRule() {
    QFETCH(QString, path);
    QFETCH(QString, title);

    QCOMPARE(QuizDocument::titleFor(path), title);

    // A save gives the quiz the file's path and title.
    QuizDocument document;
    // Set first so that the check below can see markSaved() clear it.
    document.setModified(true);
    QSignalSpy titleSpy(&document, &QuizDocument::titleChanged);
    document.markSaved(path);
    QCOMPARE(document.path(), path);
    QCOMPARE(document.title(), title);
    QVERIFY(!document.isModified());
    // The document starts with the title NEW, so the row with the empty path changes nothing and
    // must send no signal.
    QCOMPARE(titleSpy.size(), title == QLatin1String("NEW") ? 0 : 1);
}

void TestQuizDocument::saveRefusal_data() {
    QTest::addColumn<QStringList>("bank");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("refusal"); // empty: Save goes ahead

    const QString one = QStringLiteral("You should have more than 1 question when you SAVE");
    const QString none = QStringLiteral("No changes to save.");
    QTest::newRow("one record typed, not moved past") << QStringList{"uno|one"} << true << one;
    // Both refusals would apply here. The number of records is checked before the changed flag, so
    // its message is the one given.
    QTest::newRow("one record, nothing changed: the count first")
        << QStringList{"uno|one"} << false << one;
    QTest::newRow("new quiz") << QStringList{"|"} << true << one;
    // Save counts records and not questions: the blank one makes two, so it goes ahead with a
    // single pair, where Save As refuses the same bank.
    QTest::newRow("one record and the blank one") << QStringList{"uno|one", "|"} << true << "";
    QTest::newRow("nothing changed") << QStringList{"a|1", "b|2"} << false << none;
    QTest::newRow("changed") << QStringList{"a|1", "b|2"} << true << "";
    // Not one record: the writer, not this check, finds nothing to write.
    QTest::newRow("no records, changed") << QStringList{} << true << "";
    QTest::newRow("no records, unchanged") << QStringList{} << false << none;
}

void TestQuizDocument::saveRefusal() {
    QFETCH(QStringList, bank);
    QFETCH(bool, modified);
    QFETCH(QString, refusal);

    QuizDocument document;
    document.replaceBank({.pairs = bankOf(bank), .notes = {}, .path = {}, .modified = modified});
    // No refusal and an empty one look alike here; the tables write either as an empty text.
    QCOMPARE(document.saveRefusal().value_or(QString()), refusal);
}

void TestQuizDocument::saveAsRefusal_data() {
    QTest::addColumn<QStringList>("bank");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("shown");   // the boxes, "question|answer"
    QTest::addColumn<QString>("refusal"); // empty: Save As asks for a name

    const QString one = QStringLiteral("You should have more than 1 question when you SAVE");
    const QString few =
        QStringLiteral("Nothing was saved: a quiz file needs at least 2 questions.");
    // With a single record in the bank the first message applies, even though the boxes hold a
    // complete pair.
    QTest::newRow("new quiz") << QStringList{"|"} << 0 << "uno|one" << one;
    // Two records pass the first check, but the blank last one is no question, so only one is left
    // and the second message applies.
    QTest::newRow("one pair and the blank record")
        << QStringList{"uno|one", "|"} << 0 << "uno|one" << few;
    // The boxes stand in for the record on screen before counting, so a pair that has been typed
    // but not stored makes the second question.
    QTest::newRow("a second pair typed, not stored")
        << QStringList{"uno|one", "|"} << 1 << "dos|two"
        << "";
    // The same rule the other way: the bank holds two pairs, but the emptied boxes make its last
    // record blank and leave one question.
    QTest::newRow("the last pair emptied on screen")
        << QStringList{"uno|one", "dos|two"} << 1 << "|" << few;
    // Here the emptied boxes stand for the first record. Only a blank record at the end is left
    // out of the count, so two questions remain and Save As goes ahead.
    QTest::newRow("the boxes count only for the record on screen")
        << QStringList{"uno|one", "dos|two"} << 0 << "|"
        << "";
    QTest::newRow("two pairs and the blank record")
        << QStringList{"uno|one", "dos|two", "|"} << 0 << "uno|one"
        << "";
}

void TestQuizDocument::saveAsRefusal() {
    QFETCH(QStringList, bank);
    QFETCH(int, current);
    QFETCH(QString, shown);
    QFETCH(QString, refusal);

    QuizDocument document;
    // Unchanged in every row, yet some go ahead: Save As, unlike Save, does not refuse a quiz for
    // having no changes.
    document.replaceBank({.pairs = bankOf(bank), .notes = {}, .path = {}, .modified = false});
    document.setCurrent(current);
    const qsizetype bar = shown.indexOf(u'|');
    QCOMPARE(document.saveAsRefusal({shown.left(bar), shown.mid(bar + 1)}).value_or(QString()),
             refusal);
}

void TestQuizDocument::signals_data() {
    // A step is one or more commands separated by spaces, run in order; the columns after it say
    // how often each signal is sent over the whole step.
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("pairs");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("notes");
    QTest::addColumn<bool>("modified"); // modifiedChanged(true) once, else not at all

    // From a saved bank of three on its second record.
    QTest::newRow("store the same pair") << "store b|2" << 0 << 0 << 0 << false;
    QTest::newRow("store another pair") << "store b|X" << 1 << 0 << 0 << true;
    // Texts are compared with their case, so B for b is a change.
    QTest::newRow("store with the case changed") << "store B|2" << 1 << 0 << 0 << true;
    QTest::newRow("store an advance") << "advance b|2" << 0 << 1 << 0 << false;
    // "last" goes from index 1 to 2 and the advance from 2 to 3, which makes two signals for the
    // record on screen. The appended blank record sends pairsChanged but leaves the quiz
    // unmodified.
    QTest::newRow("store and advance past the last") << "last advance c|3" << 1 << 2 << 0 << false;
    QTest::newRow("previous") << "previous" << 0 << 1 << 0 << false;
    // The one signal belongs to "first", which goes from 1 to 0; "previous" then has nowhere to go
    // and sends none.
    QTest::newRow("previous on the first record") << "first previous" << 0 << 1 << 0 << false;
    QTest::newRow("the same record again") << "set 1" << 0 << 0 << 0 << false;
    // The index is held at 199, the last a quiz can have, even though the bank has only three
    // records.
    QTest::newRow("past record 200 stays on it") << "set 250" << 0 << 1 << 0 << false;
    // The index stays 1 while another record moves into its place, so currentChanged is not sent.
    // A view has to reload the record on screen on pairsChanged as well.
    QTest::newRow("delete") << "delete" << 1 << 0 << 0 << true;
    QTest::newRow("delete the last record") << "last delete" << 1 << 2 << 0 << true;
    QTest::newRow("notes changed") << "notes Unit 1" << 0 << 0 << 1 << true;
    // The space after the word leaves an empty text as the notes, the same as the document has, so
    // nothing is sent.
    QTest::newRow("notes the same") << "notes " << 0 << 0 << 0 << false;
    QTest::newRow("drop the trailing blank record: none") << "drop" << 0 << 0 << 0 << false;
    QTest::newRow("marked changed") << "modified" << 0 << 0 << 0 << true;
}

void TestQuizDocument::signals() {
    QFETCH(QString, step);
    QFETCH(int, pairs);
    QFETCH(int, current);
    QFETCH(int, notes);
    QFETCH(bool, modified);

    QuizDocument document;
    // Loaded before the spies are attached; otherwise its own signals would be counted with those
    // of the step.
    load(document, {"a|1", "b|2", "c|3"}, 1);
    QSignalSpy pairsSpy(&document, &QuizDocument::pairsChanged);
    QSignalSpy currentSpy(&document, &QuizDocument::currentChanged);
    QSignalSpy notesSpy(&document, &QuizDocument::notesChanged);
    QSignalSpy modifiedSpy(&document, &QuizDocument::modifiedChanged);

    // The notes take the rest of the step.
    const QStringList words = step.split(QLatin1Char(' '));
    // Counted by index because some commands take the next word as their argument and move i past
    // it. The pairs in the table therefore hold no spaces.
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString word = words[i];
        if (word == QLatin1String("notes")) {
            // The split removed the spaces, so joining restores the text: "notes Unit 1" sets
            // "Unit 1".
            document.setNotes(words.mid(i + 1).join(QLatin1Char(' ')));
            break;
        }
        if (word == QLatin1String("store"))
            document.storeCurrent(pairOf(words[++i]));
        else if (word == QLatin1String("advance"))
            document.storeAndAdvance(pairOf(words[++i]));
        else if (word == QLatin1String("set"))
            document.setCurrent(words[++i].toInt());
        else if (word == QLatin1String("first"))
            document.moveToFirst();
        else if (word == QLatin1String("previous"))
            document.moveToPrevious();
        else if (word == QLatin1String("last"))
            document.moveToLast();
        else if (word == QLatin1String("delete"))
            document.removeCurrent();
        else if (word == QLatin1String("drop"))
            document.dropTrailingBlank();
        else if (word == QLatin1String("modified"))
            document.setModified(true);
        else
            QFAIL(qPrintable(QStringLiteral("no step ") + word));
    }

    QCOMPARE(pairsSpy.size(), pairs);
    QCOMPARE(currentSpy.size(), current);
    QCOMPARE(notesSpy.size(), notes);
    QCOMPARE(modifiedSpy.size(), modified ? 1 : 0);
    if (modified)
        QCOMPARE(modifiedSpy.constFirst().constFirst().toBool(), true);
    QCOMPARE(document.isModified(), modified);
    // A signal about the record on screen says where it is now.
    if (current > 0)
        QCOMPARE(currentSpy.constLast().constFirst().toInt(), document.current());
}

// Replaces length characters from position at with text: a length of 0 inserts, an empty text
// deletes. Positions count UTF-16 units in the text as the edits before this one left it.
struct NotesEdit {
    qsizetype at;
    qsizetype length;
    QString text;
};
Q_DECLARE_METATYPE(NotesEdit)

void TestQuizDocument::notesEdits_data() {
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QList<NotesEdit>>("edits");
    // Sixteen units with the breaks: "uno" starts at 0, "dos" at 5, "tres" at 10, and the last LF
    // is at 15.
    const QString lines = QStringLiteral("uno\r\ndos\r\ntres\r\n");
    // Each letter goes in right behind the one before, as in plain typing, and the result begins
    // "uno", CR LF, "abcdos".
    QTest::newRow("typing in the middle")
        << lines << QList<NotesEdit>{{5, 0, "a"}, {6, 0, "b"}, {7, 0, "c"}};
    QTest::newRow("typing, then back to the start")
        << lines << QList<NotesEdit>{{8, 0, "x"}, {9, 0, "y"}, {0, 0, "z"}, {1, 0, "w"}};
    // X goes in between the CR and LF of the first line. The deletion then takes six units from 2
    // on, X among them, so it reaches to both sides of the last edit. With Y the text begins
    // "unYs".
    QTest::newRow("deleting across the last edit")
        << lines << QList<NotesEdit>{{4, 0, "X"}, {2, 6, ""}, {2, 0, "Y"}};
    QTest::newRow("a key, then backspace") << lines << QList<NotesEdit>{{10, 0, "q"}, {10, 1, ""}};
    // Position 15 is just before the last LF. Three more letters make 19 units, the replacement at
    // the start keeps that length, and so 18 is once more just before the last LF.
    QTest::newRow("at the very end, then the very start")
        << lines << QList<NotesEdit>{{15, 0, "fin"}, {0, 3, "UNO"}, {18, 0, "!"}};
    QTest::newRow("replacing a selection after a jump")
        << lines << QList<NotesEdit>{{1, 0, "-"}, {12, 3, "TRES"}, {0, 17, "todo"}};
    // The letter in the middle takes two units, 1 and 2. Position 3 lies right behind it and 1
    // right before it, so neither edit splits it.
    QTest::newRow("letters outside the basic plane")
        << QString::fromUtf8("a\U0001F600b") << QList<NotesEdit>{{3, 0, "c"}, {1, 0, "d"}};
    QTest::newRow("empty notes") << QString() << QList<NotesEdit>{{0, 0, "x"}, {0, 1, ""}};
}

// Edits in the middle keep the notes in two parts; whatever is asked of them
// after any sequence of edits is what one text edited in place would give.
void TestQuizDocument::notesEdits() {
    QFETCH(QString, notes);
    QFETCH(QList<NotesEdit>, edits);
    QuizDocument document;
    document.setNotes(notes);
    QString expected = notes;
    for (const NotesEdit& edit : edits) {
        document.editNotes(edit.at, edit.length, edit.text);
        expected.replace(edit.at, edit.length, edit.text);
        // The size and the single characters are asked for while the notes may still be in two
        // parts. Calling notes() inside this loop could join them and hide a mistake at the seam.
        QCOMPARE(document.notesSize(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i)
            QCOMPARE(document.notesAt(i), expected.at(i));
    }
    // Asked for only after the last edit, so all the edits before it work on notes that have not
    // been read whole.
    QCOMPARE(document.notes(), expected);
    // Read whole once, the notes take further edits the same way.
    document.editNotes(0, 0, QStringLiteral(">"));
    QCOMPARE(document.notes(), QStringLiteral(">") + expected);
}

QTEST_GUILESS_MAIN(TestQuizDocument)
#include "tst_quizdocument.moc"
