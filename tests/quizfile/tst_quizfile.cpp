/*
 * Checks how quiz files are read and written: exact bytes, what a failed read leaves in the
 * caller's content, which characters are refused, and what becomes of an existing file when a
 * write fails. Reading tests feed bytes or fixtures to the reader; writing tests compare the file,
 * the outcome and the reason. Inode numbers tell a replaced file from one written over in place.
 * The in-place cases need a folder closed to new files, so as root they write in a forked child
 * that has given up root and reports through a pipe or its exit status.
 */
#include "quizfile/CodePage.h"
#include "quizfile/QuizFile.h"
#include "support/FileSystemFaults.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vocarium;
using namespace vocarium::testing;

namespace {

// Comparing the number before and after a write shows whether the same file was written over or a
// new one took its name. A failed stat gives 0.
ino_t inodeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// Serves as both user id and group id in the chown, setgid and setuid calls below.
constexpr uid_t Nobody = 65534;

// 200 records whose answers are answerLength letters long.
QList<QuizPair> fullQuiz(int answerLength) {
    // The answer length sets the size of the file. A record costs its texts plus 7 bytes of
    // quotes, comma and line end, so letters of 10, 40 and 80 give files of 5708, 11708 and 19708
    // bytes.
    QList<QuizPair> pairs;
    for (int i = 1; i <= QuizDocument::MaxPairs; ++i)
        pairs.append({QStringLiteral("question %1").arg(i), QString(answerLength, u'a')});
    return pairs;
}

// A write by a user who may change the file at path but may not create a file
// in its folder. Root may create files anywhere, so as root the write runs in
// a child process that has given up root; syncs fail there as asked.
struct WriteInPlace {
    QString problem; // why the case could not be made; empty when it was
    // Holds the writer's answer only when problem is empty; otherwise it is still the default
    // value.
    QuizWriteResult result;
};

// The caller must already have made the file and closed its folder to new files. An ordinary user
// writes directly. Root hands the file to Nobody, forks, and lets the child write; the child's
// result comes back through a pipe as text, because its memory is not shared with the parent.
WriteInPlace writeAsNobody(const QList<QuizPair>& state, const QString& path, int failedSyncs) {
    WriteInPlace out;
    // Opening this name for writing would create it, which tests the premise: if it succeeds, the
    // writer could make a new file beside the old one and the in-place path would not be taken.
    const QString probePath = QFileInfo(path).dir().filePath(QStringLiteral("probe"));
    const auto write = [&] {
        // Set inside the lambda, so the failures are armed in the process that does the write,
        // which is the child when running as root. The reset to 0 keeps unused failures from
        // reaching later syncs.
        failNextSyncs(failedSyncs);
        const QuizWriteResult result = writeQuizFile(state, path, QString());
        failNextSyncs(0);
        return result;
    };
    if (geteuid() != 0) {
        if (QFile(probePath).open(QIODevice::WriteOnly))
            out.problem = QStringLiteral("the folder takes new files");
        else
            out.result = write();
        return out;
    }
    // The file changes owner but the folder does not, so after giving up root the child may still
    // write this file and yet create nothing beside it.
    if (::chown(QFile::encodeName(path).constData(), Nobody, Nobody) != 0) {
        out.problem = QStringLiteral("cannot give the file to nobody");
        return out;
    }

    // Made before the fork, so that parent and child each hold both ends and can close the one
    // they do not use.
    int channel[2];
    if (::pipe(channel) != 0) {
        out.problem = QStringLiteral("no pipe");
        return out;
    }
    // The child leaves through _exit on each path. That skips the destructors and exit handlers
    // copied from the parent, such as the one that would remove the temporary folder, and keeps
    // the child from going on with the test run.
    const pid_t child = fork();
    if (child == 0) {
        ::close(channel[0]);
        // The order matters: once setuid has given up root, the process may no longer change its
        // groups or its group id.
        if (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0)
            _exit(2);
        // Root's own probe would prove nothing, so the child tries it after the change of user.
        if (QFile(probePath).open(QIODevice::WriteOnly))
            _exit(3);
        const QuizWriteResult result = write();
        // Three parts split by line feeds: the outcome as a number, 1 or 0 for a damaged file, and
        // the reason. The parent expects exactly three parts, so a reason with a line feed in it
        // would be reported as a problem.
        const QByteArray report = QByteArray::number(static_cast<int>(result.outcome)) + '\n' +
                                  (result.fileDamaged ? "1\n" : "0\n") + result.reason.toUtf8();
        qsizetype done = 0;
        // A write to a pipe may take fewer bytes than it was offered, so the rest is sent from
        // where the last write stopped.
        while (done < report.size()) {
            const ssize_t n = ::write(channel[1], report.constData() + done,
                                      static_cast<size_t>(report.size() - done));
            if (n <= 0)
                _exit(4);
            done += n;
        }
        _exit(0);
    }
    ::close(channel[1]);
    QByteArray report;
    char buffer[4096];
    ssize_t n = 0;
    // Reading ends when no process holds the write end open, which is why the parent closed its
    // own copy first. It also comes before waitpid: a child blocked on a full pipe would otherwise
    // never finish.
    while ((n = ::read(channel[0], buffer, sizeof buffer)) > 0)
        report.append(buffer, n);
    ::close(channel[0]);
    int status = -1;
    // The test for a failed fork comes first, because waitpid with -1 would wait for whichever
    // child ended.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        // This is the raw wait status, not the exit code: on Linux _exit(2) shows as 512, _exit(3)
        // as 768 and _exit(4) as 1024. A fork that failed leaves the -1.
        out.problem = QStringLiteral("the child process ended with status %1").arg(status);
        return out;
    }
    const QList<QByteArray> parts = report.split('\n');
    if (parts.size() != 3) {
        out.problem = QStringLiteral("the child process reported \"%1\"").arg(report);
        return out;
    }
    // The number can be cast straight back, since parent and child run the same program and so
    // share the enum's values.
    out.result.outcome = static_cast<QuizWriteOutcome>(parts[0].toInt());
    out.result.fileDamaged = parts[1] == "1";
    out.result.reason = QString::fromUtf8(parts[2]);
    return out;
}

// Blank records are kept as given, also at the end of the list, so that the tests can hand them to
// the writer.
QList<QuizPair> withRecords(const QList<std::pair<QString, QString>>& records) {
    QList<QuizPair> pairs;
    for (const auto& [question, answer] : records)
        pairs.append({question, answer});
    return pairs;
}

} // namespace

// Qt Test runs a slot whose name ends in _data first, then the slot of the same name once for each
// row it added. A failed check returns from the slot, so cleanup that must happen has to come
// before the checks or sit in a destructor.
class TestQuizFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void exampleFileReadsAndWritesBack_data();
    void exampleFileReadsAndWritesBack();
    void exampleFileContents();
    void recordBytes();
    void roundTrip_data();
    void roundTrip();
    void writerDropsTrailingBlankRecord();
    void writerWritesNothingBelowTwoRecords();
    void reading_data();
    void reading();
    void failedReadKeepsWhatWasStored();
    void quotesFromOlderFilesAreKept();
    void missingFileFailsWithReason();
    void unencodablePosition_data();
    void unencodablePosition();
    void unencodableCharacterIsRefused_data();
    void unencodableCharacterIsRefused();
    void failedWriteLeavesOldFile();
    void missingFolderFailsWithReason();
    void replacesTheFileWhole();
    void folderThatTakesNoNewFileIsWrittenInPlace();
    void writeInPlaceKeepsTheOldFileOnFailure_data();
    void writeInPlaceKeepsTheOldFileOnFailure();

private:
    // Shared by the tests and kept until the test object goes, so each test uses file names of its
    // own. Tests that list a whole folder or change its permissions make a separate one.
    QTemporaryDir dir;
};

void TestQuizFile::exampleFileReadsAndWritesBack_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("example") << QStringLiteral("example.qz");
    QTest::newRow("accents") << QStringLiteral("accents.qz");
    QTest::newRow("blank record, comma, spaces, line break") << QStringLiteral("mixed.qz");
}

// Compares whole files, so a change in quoting, line ends or the lines after the records shows
// even where the texts would still read back the same. The output goes to a copy and the fixture
// is left alone.
void TestQuizFile::exampleFileReadsAndWritesBack() {
    QFETCH(QString, name);
    const QByteArray original = fileBytes(fixture(name));
    QVERIFY(!original.isEmpty());

    QuizFileContent state;
    const QuizReadResult read = readQuizFile(state, fixture(name));
    QVERIFY2(read.ok, qPrintable(read.message()));

    const QString out = dir.filePath(name);
    const QuizWriteResult written = writeQuizFile(state.pairs, out, state.notes);
    QVERIFY2(written.written(), qPrintable(written.reason));
    QCOMPARE(fileBytes(out), original);
}

// The round trip above could hide an error that reader and writer share; here the texts themselves
// are checked. A blank record in the middle, spaces around a text and line breaks inside one must
// all survive the read.
void TestQuizFile::exampleFileContents() {
    QuizFileContent state;
    QVERIFY(readQuizFile(state, fixture(QStringLiteral("example.qz"))).ok);
    QCOMPARE(state.pairs.size(), 3);
    QCOMPARE(state.pairs[1].question, QString::fromUtf8("buenos días"));
    QCOMPARE(state.pairs[1].answer, QStringLiteral("good morning, good day"));
    QCOMPARE(state.pairs[2].question, QString::fromUtf8("¿Qué hora es?"));
    QCOMPARE(state.notes, QStringLiteral("Unit 1 vocabulary\r\nReview before the test"));

    QuizFileContent mixed;
    QVERIFY(readQuizFile(mixed, fixture(QStringLiteral("mixed.qz"))).ok);
    QCOMPARE(mixed.pairs.size(), 4);
    QVERIFY(mixed.pairs[1].question.isEmpty() && mixed.pairs[1].answer.isEmpty());
    QCOMPARE(mixed.pairs[2].answer, QStringLiteral("  spaced  "));
    QCOMPARE(mixed.pairs[3].question, QStringLiteral("two\r\nlines"));
    QCOMPARE(mixed.notes, QStringLiteral("first line\r\nsecond line\r\n"));
}

// The expected bytes are literals and do not come from the code page class, so a wrong mapping
// would show here. The second record has an empty answer but a question, so it is not blank and
// the count stays 2.
void TestQuizFile::recordBytes() {
    QList<QuizPair> state = withRecords({{QString::fromUtf8("sí"), QStringLiteral("yes")},
                                         {QString::fromUtf8("áéíóúñ¿"), QString()}});
    const QuizEncoding encoding = encodeQuizFile(state, QString());
    QVERIFY(encoding.ok());
    const QByteArray expected =
        QByteArray("2\r\n") + QByteArray::fromHex("2273ED222C22796573220D0A") +
        QByteArray::fromHex("22E1E9EDF3FAF1BF222C22220D0A") + QByteArray("2\r\n0\r\n0\r\n\r\n");
    QCOMPARE(encoding.bytes, expected);
}

// Most of these texts contain what the format itself uses: commas, quotes and line ends. They must
// come back as texts and not be taken for the end of an item or a record.
void TestQuizFile::roundTrip_data() {
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("notes");

    QTest::newRow("comma and spaces")
        << QStringLiteral(" a, b ") << QStringLiteral("c,") << QString();
    QTest::newRow("line breaks") << QStringLiteral("one\r\ntwo") << QStringLiteral("\r\n")
                                 << QStringLiteral("notes\r\nover lines\r\n");
    QTest::newRow("lone quote") << QStringLiteral("\"") << QStringLiteral("x") << QString();
    QTest::newRow("starts with a quote")
        << QStringLiteral("\"hola") << QStringLiteral("\"") << QString();
    QTest::newRow("ends with a quote")
        << QStringLiteral("hola\"") << QStringLiteral("\"\"") << QString();
    // Inside a text, quote comma quote looks just like the border between a question and its
    // answer, so this is the hardest case for the reader.
    QTest::newRow("quote comma quote")
        << QStringLiteral("\",\"") << QStringLiteral("a\",\"b") << QStringLiteral("\",\"");
    QTest::newRow("quote before a line break")
        << QStringLiteral("a\"\r\nb") << QStringLiteral("\" ,") << QString();
    QTest::newRow("empty texts") << QString() << QString() << QStringLiteral("\r\n\r\n");
    // The reader drops one closing CR LF from the notes. A CR that belongs to the notes must not
    // be taken for part of it.
    QTest::newRow("notes end with lone CR")
        << QStringLiteral("q") << QStringLiteral("a") << QStringLiteral("x\r");
    // The question holds the characters that Windows-1252 places where Latin-1 has control codes,
    // most of them far above U+00FF. The answer samples the range where the two agree.
    QTest::newRow("every Windows-1252 letter")
        << QString::fromUtf8("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ")
        << QString::fromUtf8(" ¡¢£¤¥¦§¨©ª«¬­®¯°±²³´µ¶·¸¹º»¼½¾¿ÀÿÑñ") << QString::fromUtf8("Ñandú");
}

// The row's pair stands between two plain ones. A text that ended too early or too late would
// spoil the last record, and the pair of the empty row is not at the end, where the writer would
// drop it.
void TestQuizFile::roundTrip() {
    QFETCH(QString, question);
    QFETCH(QString, answer);
    QFETCH(QString, notes);

    QList<QuizPair> state = withRecords({{QStringLiteral("first"), QStringLiteral("1")},
                                         {question, answer},
                                         {QStringLiteral("last"), QStringLiteral("3")}});
    const QString path = dir.filePath(QStringLiteral("roundtrip.qz"));
    const QuizWriteResult written = writeQuizFile(state, path, notes);
    QVERIFY2(written.written(), qPrintable(written.reason));

    QuizFileContent back;
    const QuizReadResult read = readQuizFile(back, path);
    QVERIFY2(read.ok, qPrintable(read.message()));
    QCOMPARE(back.pairs.size(), 3);
    QCOMPARE(back.pairs[1].question, question);
    QCOMPARE(back.pairs[1].answer, answer);
    QCOMPARE(back.pairs[2].question, QStringLiteral("last"));
    QCOMPARE(back.notes, notes);
}

// Four records go in and the file declares 3. The blank one in second place is written as two
// empty texts, since leaving it out would move the records after it.
void TestQuizFile::writerDropsTrailingBlankRecord() {
    QList<QuizPair> state = withRecords({{QStringLiteral("a"), QStringLiteral("1")},
                                         {QString(), QString()},
                                         {QStringLiteral("c"), QStringLiteral("3")},
                                         {QString(), QString()}});
    const QString path = dir.filePath(QStringLiteral("dropped.qz"));
    QVERIFY(writeQuizFile(state, path, QString()).written());
    QCOMPARE(fileBytes(path),
             QByteArray("3\r\n\"a\",\"1\"\r\n\"\",\"\"\r\n\"c\",\"3\"\r\n2\r\n0\r\n0\r\n\r\n"));
}

// One real and one blank record: with the blank dropped, a single one remains, which is too few.
// This has an outcome of its own, apart from Failed, and neither touches an existing file nor
// creates an absent one.
void TestQuizFile::writerWritesNothingBelowTwoRecords() {
    const QString existing = dir.filePath(QStringLiteral("existing.qz"));
    const QByteArray old = fileBytes(fixture(QStringLiteral("example.qz")));
    QVERIFY(writeBytes(existing, old));
    const QString absent = dir.filePath(QStringLiteral("absent.qz"));

    for (const QString& path : {existing, absent}) {
        QList<QuizPair> state = withRecords({{QStringLiteral("a"), QStringLiteral("1")}, {{}, {}}});
        QCOMPARE(writeQuizFile(state, path, QStringLiteral("notes")).outcome,
                 QuizWriteOutcome::NothingToWrite);
    }
    QCOMPARE(fileBytes(existing), old);
    QVERIFY(!QFile::exists(absent));
}

// In the count column -1 means that the caller's list was not touched. The records column may be
// shorter than the count asks for; the records it does not reach must then be blank.
void TestQuizFile::reading_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("records"); // question, answer, question, ...
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("message");

    // Marks notes that the read did not touch. Failures in the count or the records leave the old
    // notes, whereas those in or after the version lines expect empty notes.
    const QString unset = QStringLiteral("(unset)");
    // The file may stop right after its records, and the notes are then empty. Once the version
    // lines have begun, however, they must be complete and followed by a line for the notes, as
    // the last two rows show.
    QTest::newRow("ends after the last record")
        << QByteArray("2\r\n\"a\",\"b\"\r\n\"c\",\"d\"\r\n") << true << 2
        << QStringList{"a", "b", "c", "d"} << QString() << QString();
    QTest::newRow("ends after the last record, no line end")
        << QByteArray("2\r\n\"a\",\"b\"\r\n\"c\",\"d\"") << true << 2
        << QStringList{"a", "b", "c", "d"} << QString() << QString();
    QTest::newRow("count 0 with trailer")
        << QByteArray("0\r\n2\r\n0\r\n0\r\nsome notes\r\n") << true << 0 << QStringList{}
        << QStringLiteral("some notes") << QString();
    // The notes keep their closing LF here. Only a full CR LF is dropped from their end, as the
    // row before shows.
    QTest::newRow("lone LF and lone CR line ends")
        << QByteArray("2\n\"a\",\"b\"\r\"c\",\"d\"\n2\r0\n0\rnote\n") << true << 2
        << QStringList{"a", "b", "c", "d"} << QStringLiteral("note\n") << QString();
    // Spaces around an unquoted item are dropped, while those inside quotes belong to the text.
    QTest::newRow("spaces before items and unquoted items")
        << QByteArray("  2  \r\n  \"a\",  \"b\"\r\nc  ,  d  \r\n 2\r\n0\r\n0\r\n\r\n") << true << 2
        << QStringList{"a", "b", "c", "d"} << QString() << QString();
    QTest::newRow("leading zeros in the count")
        << QByteArray("0002\r\n\"a\",\"b\"\r\n\"c\",\"d\"\r\n") << true << 2
        << QStringList{"a", "b", "c", "d"} << QString() << QString();
    // A line end between question and answer does the work of the comma, so one record takes up
    // two lines.
    QTest::newRow("record split over lines by its comma")
        << QByteArray("1\r\n\"a\"\r\n\"b\"\r\n2\r\n0\r\n0\r\n\r\n") << true << 1
        << QStringList{"a", "b"} << QString() << QString();
    // Two line ends follow the version lines; one closes the notes and the other is their text.
    QTest::newRow("notes keep a trailing blank line")
        << QByteArray("0\r\n2\r\n0\r\n0\r\n\r\n\r\n") << true << 0 << QStringList{}
        << QStringLiteral("\r\n") << QString();

    // From here on the reads fail. A bad first line is noticed before the caller's list is
    // replaced, hence the count of -1.
    QTest::newRow("empty file") << QByteArray() << false << -1 << QStringList{} << unset
                                << QStringLiteral("line 1: the file is empty, so this is not a "
                                                  "quiz file");
    QTest::newRow("not a number")
        << QByteArray("hello\r\n\"a\",\"b\"\r\n") << false << -1 << QStringList{} << unset
        << QStringLiteral("line 1: the first line is not a number of questions, so this is not "
                          "a quiz file (it reads \"hello\")");
    QTest::newRow("negative count")
        << QByteArray("-3\r\n") << false << -1 << QStringList{} << unset
        << QStringLiteral("line 1: the number of questions is negative (-3)");
    QTest::newRow("count above 200")
        << QByteArray("201\r\n") << false << -1 << QStringList{} << unset
        << QStringLiteral("line 1: the file declares 201 questions, but a quiz holds at most 200");
    // The number does not fit in 64 bits, yet the message must repeat its digits and call it too
    // large, not say that the line holds no number.
    QTest::newRow("huge count")
        << QByteArray("99999999999999999999\r\n") << false << -1 << QStringList{} << unset
        << QStringLiteral("line 1: the file declares 99999999999999999999 questions, but a quiz "
                          "holds at most 200");
    QTest::newRow("ends before a record")
        << QByteArray("5\r\n\"a\",\"1\"\r\n\"b\",\"2\"\r\n\"c\",\"3\"\r\n\"d\",\"4\"\r\n") << false
        << 5 << QStringList{"a", "1", "b", "2", "c", "3", "d", "4"} << unset
        << QStringLiteral("line 6: the file ends before record 5 of 5");
    QTest::newRow("ends inside a record")
        << QByteArray("5\r\n\"a\",\"1\"\r\n\"b\",\"2\"\r\n\"c\",\"3\"\r\n\"d\",\"4\r\nmore\"\r\n"
                      "\"e\",")
        << false << 5 << QStringList{"a", "1", "b", "2", "c", "3", "d", "4\r\nmore"} << unset
        << QStringLiteral("line 7: the file ends inside record 5 of 5");
    QTest::newRow("ends inside a quoted text")
        << QByteArray("2\r\n\"a\",\"1\"\r\n\"b\",\"2 and so on") << false << 2
        << QStringList{"a", "1"} << unset
        << QStringLiteral("line 3: the file ends inside record 2 of 2");
    QTest::newRow("ends inside the version lines")
        << QByteArray("2\r\n\"a\",\"b\"\r\n\"c\",\"d\"\r\n2\r\n0\r\n") << false << 2
        << QStringList{"a", "b", "c", "d"} << QString()
        << QStringLiteral("line 6: the file ends inside the version lines after the questions");
    // Even empty notes need a line of their own, so a file that ends here counts as cut short.
    QTest::newRow("ends right after the version lines")
        << QByteArray("2\r\n\"a\",\"b\"\r\n\"c\",\"d\"\r\n2\r\n0\r\n0\r\n") << false << 2
        << QStringList{"a", "b", "c", "d"} << QString()
        << QStringLiteral("line 7: the file ends after the version lines, with no line for the "
                          "notes");
}

// Runs one row through readQuizBytes with content that starts out marked, so the checks cover what
// the reader left alone as well as what it stored.
void TestQuizFile::reading() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QFETCH(int, count);
    QFETCH(QStringList, records);
    QFETCH(QString, notes);
    QFETCH(QString, message);

    // So that an untouched list shows, as a count of -1.
    const QList<QuizPair> untouched{{QStringLiteral("(unset)"), QStringLiteral("(unset)")}};
    QuizFileContent content{untouched, QStringLiteral("(unset)")};
    const QuizReadResult result = readQuizBytes(content, bytes);
    QCOMPARE(result.ok, ok);
    QCOMPARE(result.message(), message);
    QCOMPARE(content.pairs == untouched ? -1 : int(content.pairs.size()), count);
    // Skipped when the list is untouched, since its marker would not match the empty texts
    // expected past the end of the records column. For a count of 5 and 8 strings, record 5 looks
    // at index 8 and expects blanks.
    for (int i = 0; i < content.pairs.size() && count >= 0; ++i) {
        const int k = 2 * i;
        QCOMPARE(content.pairs[i].question, k < records.size() ? records[k] : QString());
        QCOMPARE(content.pairs[i].answer, k + 1 < records.size() ? records[k + 1] : QString());
    }
    QCOMPARE(content.notes, notes);
}

void TestQuizFile::failedReadKeepsWhatWasStored() {
    // A read over an earlier quiz: the count makes a fresh list of blank
    // records, and nothing of the earlier quiz is left past the failure.
    QuizFileContent content{withRecords({{"x", "1"}, {"y", "2"}, {"left", "3"}, {"z", "4"}}), {}};
    // The count makes 3 records out of 4, the first is filled, and the input ends after the
    // question of the second. That question must not be stored on its own.
    QVERIFY(!readQuizBytes(content, "3\r\n\"a\",\"b\"\r\n\"c\"").ok);
    QCOMPARE(content.pairs.size(), 3);
    QCOMPARE(content.pairs[0].question, QStringLiteral("a"));
    QVERIFY(content.pairs[1].question.isEmpty());
    QVERIFY(content.pairs[2].question.isEmpty());

    // The same over a quiz of the same length, ending before a record.
    content.pairs = withRecords({{"x", "1"}, {"y", "2"}, {"left", "3"}});
    // Both lists have 3 entries here, so the size cannot show whether the old list was replaced;
    // the blank records do.
    QVERIFY(!readQuizBytes(content, "3\r\n\"a\",\"b\"\r\n").ok);
    QCOMPARE(content.pairs.size(), 3);
    QCOMPARE(content.pairs[0], (QuizPair{QStringLiteral("a"), QStringLiteral("b")}));
    QCOMPARE(content.pairs[1], QuizPair{});
    QCOMPARE(content.pairs[2], QuizPair{});
}

void TestQuizFile::quotesFromOlderFilesAreKept() {
    // Older files wrote a quote inside a text as it was; it is kept where it
    // cannot be the end of the text.
    QuizFileContent state;
    // The quote before "hi" is followed by a letter and the one after it by a space and more text.
    // Neither is followed by a comma or a line end, so both belong to the question.
    const QuizReadResult result =
        readQuizBytes(state, "2\r\n\"say \"hi\" now\",\"x\"\r\n\"b\",\"c\"\r\n2\r\n0\r\n0\r\n\r\n");
    QVERIFY2(result.ok, qPrintable(result.message()));
    QCOMPARE(state.pairs[0].question, QStringLiteral("say \"hi\" now"));
    QCOMPARE(state.pairs[0].answer, QStringLiteral("x"));
    QCOMPARE(state.pairs[1].question, QStringLiteral("b"));
}

// A file that cannot be opened has no line to point to, so the message lacks the line number that
// the failures in the contents carry.
void TestQuizFile::missingFileFailsWithReason() {
    QuizFileContent state;
    const QString path = dir.filePath(QStringLiteral("nowhere.qz"));
    const QuizReadResult result = readQuizFile(state, path);
    QVERIFY(!result.ok);
    QCOMPARE(result.message(),
             QStringLiteral("the file could not be opened (No such file or directory)"));
    QVERIFY(state.pairs.isEmpty());
}

// The check goes in blocks of characters; a character that the code page
// cannot hold must be found wherever it falls among them.
void TestQuizFile::unencodablePosition_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("position"); // -1: none

    // Ten characters repeated ten times, all of them storable, so a position the check reports can
    // come only from what a row puts in.
    const QString plain = QString::fromUtf8("año, café ").repeated(10); // 100 characters
    const auto with = [&](qsizetype at, QChar c) {
        QString text = plain;
        text[at] = c;
        return text;
    };
    const QChar cyrillic(0x0434);
    QTest::newRow("empty") << QString() << qsizetype(-1);
    QTest::newRow("accents only") << plain << qsizetype(-1);
    // Shows that comparing with U+00FF is not enough: this character lies above it and still has a
    // byte in Windows-1252.
    QTest::newRow("euro sign, above U+00FF but stored") << with(40, QChar(0x20AC)) << qsizetype(-1);
    // The positions lie on both sides of multiples of 32, plus the first and last characters. With
    // 100 characters, 96 to 99 are what blocks of 32 would leave over, so 99 also tests the
    // remainder.
    for (const qsizetype at : {0, 31, 32, 63, 64, 95, 96, 99})
        QTest::addRow("at %d", int(at)) << with(at, cyrillic) << at;
    // Positions 70 and 90 both fall between 64 and 95, so finding the right block is not enough;
    // the earlier of the two must be reported.
    QTest::newRow("first of two") << with(70, cyrillic).replace(90, 1, cyrillic) << qsizetype(70);
    QTest::newRow("short text") << QStringLiteral("ab") + cyrillic << qsizetype(2);
    // The emoji takes two UTF-16 units, at 50 and 51, and the position is that of the first.
    QTest::newRow("emoji") << plain.left(50) + QString::fromUtf8("\xF0\x9F\x90\xB6")
                           << qsizetype(50);
}

// The search and the encoder must name the same position, because callers may rely on either. Both
// give an empty optional when the text can be stored, which value_or turns into the -1 of the
// table.
void TestQuizFile::unencodablePosition() {
    QFETCH(QString, text);
    QFETCH(qsizetype, position);

    const CodePage1252& codePage = CodePage1252::instance();
    QVERIFY(codePage.valid());
    QByteArray scratch;
    const std::optional<qsizetype> encoded = codePage.encode(text, scratch);
    QCOMPARE(codePage.unencodableAt(text).value_or(-1), position);
    QCOMPARE(encoded.value_or(-1), position);
}

void TestQuizFile::unencodableCharacterIsRefused_data() {
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("reason");

    // Records are counted from 1 in the message. The code point is that of the whole character,
    // not of one of its two UTF-16 halves.
    QTest::newRow("emoji in an answer")
        << QStringLiteral("perro") << QString::fromUtf8("dog \xF0\x9F\x90\xB6") << QString()
        << QString::fromUtf8("the answer of record 2 holds the character \"\xF0\x9F\x90\xB6\" "
                             "(U+1F436), which a quiz file cannot store");
    // The first letter looks like a Latin c but is Cyrillic, and the code point in the message is
    // what tells them apart.
    QTest::newRow("Cyrillic in a question")
        << QString::fromUtf8("собака") << QStringLiteral("dog") << QString()
        << QString::fromUtf8("the question of record 2 holds the character \"с\" (U+0441), which "
                             "a quiz file cannot store");
    // The ellipsis comes first but Windows-1252 can store it, so the arrow is the character to
    // name.
    QTest::newRow("in the notes")
        << QStringLiteral("q") << QStringLiteral("a") << QString::fromUtf8("ok … then → no")
        << QString::fromUtf8("the notes hold the character \"→\" (U+2192), which a quiz file "
                             "cannot store");
}

// One character that cannot be stored makes the whole write fail, with no substitute written in
// its place, and the file at the path keeps its old bytes.
void TestQuizFile::unencodableCharacterIsRefused() {
    QFETCH(QString, question);
    QFETCH(QString, answer);
    QFETCH(QString, notes);
    QFETCH(QString, reason);

    const QString path = dir.filePath(QStringLiteral("refused.qz"));
    const QByteArray old("old bytes");
    QVERIFY(writeBytes(path, old));
    QList<QuizPair> state = withRecords({{QStringLiteral("uno"), QStringLiteral("one")},
                                         {question, answer},
                                         {QStringLiteral("tres"), QStringLiteral("three")}});
    const QuizWriteResult result = writeQuizFile(state, path, notes);
    QCOMPARE(result.outcome, QuizWriteOutcome::Failed);
    QCOMPARE(result.reason, reason);
    QCOMPARE(fileBytes(path), old);
    // The folder holds files of other tests too, so the list is narrowed by name. Hidden files are
    // included so that a leftover temporary file named after the target would be counted.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(u"refused").size(), 1);
}

void TestQuizFile::failedWriteLeavesOldFile() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("big.qz"));
    const QByteArray old = fileBytes(fixture(QStringLiteral("example.qz")));
    QVERIFY(writeBytes(path, old));

    // The records come to about 41,000 bytes and the notes to 100,000 more, far beyond the limit
    // of 4096, so the write must fail partway.
    const QList<QuizPair> state(QuizDocument::MaxPairs,
                                QuizPair{QString(100, u'q'), QString(100, u'a')});
    QuizWriteResult result;
    {
        // Lives in a block of its own, so that the limit object is gone before the checks read
        // files and Qt Test prints its results.
        FileSizeLimit limit(4096);
        QVERIFY(limit.active);
        result = writeQuizFile(state, path, QString(100000, u'n'));
    }
    QCOMPARE(result.outcome, QuizWriteOutcome::Failed);
    QCOMPARE(result.reason, QStringLiteral("the file could not be written (File too large)"));
    QCOMPARE(fileBytes(path), old);
    // A single entry proves that the partly written new file was removed as well.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("big.qz")});
}

// The reason says "created", unlike the "opened" of a failed read and the "written" of a failure
// partway, so the three cases can be told apart.
void TestQuizFile::missingFolderFailsWithReason() {
    const QString path = dir.filePath(QStringLiteral("no/such/folder/quiz.qz"));
    QList<QuizPair> state = withRecords(
        {{QStringLiteral("a"), QStringLiteral("1")}, {QStringLiteral("b"), QStringLiteral("2")}});
    const QuizWriteResult result = writeQuizFile(state, path, QString());
    QCOMPARE(result.outcome, QuizWriteOutcome::Failed);
    QCOMPARE(result.reason,
             QStringLiteral("the file could not be created (No such file or directory)"));
    QVERIFY(!QFile::exists(path));
}

void TestQuizFile::replacesTheFileWhole() {
    // Where a file can be made beside it, the old file is replaced by a new
    // one, never written over in place.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("quiz.qz"));
    QVERIFY(writeBytes(path, fileBytes(fixture(QStringLiteral("example.qz")))));
    // The old file still exists while its replacement is being made, so the two cannot have the
    // same inode number.
    const ino_t before = inodeOf(path);
    const QList<QuizPair> state = withRecords(
        {{QStringLiteral("a"), QStringLiteral("1")}, {QStringLiteral("b"), QStringLiteral("2")}});
    QVERIFY(writeQuizFile(state, path, QString()).written());
    QVERIFY(inodeOf(path) != before);
    QCOMPARE(fileBytes(path), QByteArray("2\r\n\"a\",\"1\"\r\n\"b\",\"2\"\r\n2\r\n0\r\n0\r\n\r\n"));
}

void TestQuizFile::folderThatTakesNoNewFileIsWrittenInPlace() {
    // A file the user may write in a folder where they may not create files.
    // Root may create files anywhere, so the write runs in a child process
    // that has given up root for a user that owns only the file.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("shared.qz"));
    const QByteArray old = fileBytes(fixture(QStringLiteral("example.qz")));
    QVERIFY(writeBytes(path, old));
    const ino_t before = inodeOf(path);
    constexpr uid_t Nobody = 65534;
    if (geteuid() == 0)
        QVERIFY(::chown(QFile::encodeName(path).constData(), Nobody, Nobody) == 0);
    // Takes away the right to write in the folder, even from its owner. Others keep read and
    // search rights because the child, as Nobody, has to reach the file by its path.
    QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner |
                                                     QFile::ReadOther | QFile::ExeOther));
    const QList<QuizPair> state = withRecords(
        {{QStringLiteral("a"), QStringLiteral("1")}, {QStringLiteral("b"), QStringLiteral("2")}});

    // 0: written; 1: the write failed; 2: the child could not drop root; 3: a
    // file beside it could be made after all, so the case did not arise.
    int outcome = -1;
    // The exit status is enough here, as the test needs one small number from the child and not
    // the writer's reason.
    if (geteuid() == 0) {
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            if (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0)
                _exit(2);
            QFile probe(folder.filePath(QStringLiteral("probe")));
            if (probe.open(QIODevice::WriteOnly))
                _exit(3);
            // Test macros would have no use in the child: a failed one would only return into the
            // copied test run. It reports by status and leaves at once.
            _exit(writeQuizFile(state, path, QString()).written() ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        outcome = WEXITSTATUS(status);
    } else {
        outcome = writeQuizFile(state, path, QString()).written() ? 0 : 1;
    }
    // Put back before the outcome is checked, because a failed check returns at once and the
    // folder could then not be emptied by its owner.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(outcome, 0);
    QCOMPARE(fileBytes(path), QByteArray("2\r\n\"a\",\"1\"\r\n\"b\",\"2\"\r\n2\r\n0\r\n0\r\n\r\n"));
    // The same inode shows that the file was written over. The listing after it shows that nothing
    // was left beside it.
    QCOMPARE(inodeOf(path), before);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("shared.qz")});
}

void TestQuizFile::writeInPlaceKeepsTheOldFileOnFailure_data() {
    // The disk: "full" and "roomy" are a 64 KiB tmpfs, "any" an ordinary folder.
    QTest::addColumn<QString>("disk");
    QTest::addColumn<int>("answerLength"); // of the new quiz; the old one's are 40
    // How many syncs in a row fail. With 1, the sync of the new contents fails and putting the old
    // ones back succeeds; with 2, the second failure hits that as well.
    QTest::addColumn<int>("failedSyncs");
    QTest::addColumn<bool>("written");
    // True when the file may hold neither the old contents nor the new. No row has both this and
    // written.
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QString>("reason");

    // The file would grow from 11708 to 19708 bytes on a disk with no space left. The lack of room
    // has to be found before the old contents are touched, since the reason says the file was left
    // as it was.
    QTest::newRow("full disk, the file would grow")
        << "full" << 80 << 0 << false << false
        << "there is no room for the longer file (No space left on device), so the file was left "
           "as it was";
    // The new file needs 5708 bytes and the old one already holds 11708, so the write succeeds
    // without free space.
    QTest::newRow("full disk, the file shrinks") << "full" << 10 << 0 << true << false << "";
    QTest::newRow("room to grow") << "roomy" << 80 << 0 << true << false << "";
    // As NFS does when it learns of a full disk only at the sync.
    QTest::newRow("sync fails, the old file is put back")
        << "any" << 80 << 1 << false << false
        << "the file could not be written (Input/output error), so its old contents were "
           "written back";
    // The one row in which the old quiz is lost; the reason then has to give both errors.
    QTest::newRow("sync fails, and so does putting the old file back")
        << "any" << 80 << 2 << false << true
        << "the file could not be written (Input/output error), and writing its old contents "
           "back failed too (Input/output error)";
}

// Prepares a disk and an old file of 40-letter answers, writes the new quiz in place, and checks
// both what the file holds and what the writer reports about it.
void TestQuizFile::writeInPlaceKeepsTheOldFileOnFailure() {
    QFETCH(QString, disk);
    QFETCH(int, answerLength);
    QFETCH(int, failedSyncs);
    QFETCH(bool, written);
    QFETCH(bool, damaged);
    QFETCH(QString, reason);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Read-only for all but root, which writes the old file and fills the disk.
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    // Declared after the folder, so it is destroyed first, while the folder it is mounted on still
    // exists.
    std::optional<SmallDisk> small;
    if (disk != QLatin1String("any")) {
        // The mounted disk hides the permissions of the folder beneath it, so the read-only mode
        // is given as a mount option.
        small.emplace(folder.path(), QStringLiteral("size=64k,mode=0555"));
        if (!small->mounted())
            QSKIP(qPrintable(small->whyNot));
    } else {
        QVERIFY(QFile::setPermissions(folder.path(), readOnly));
    }
    const QString path = folder.filePath(QStringLiteral("quiz.qz"));
    const QByteArray old = encodeQuizFile(fullQuiz(40), QString()).bytes;
    QVERIFY(writeBytes(path, old));
    QStringList files{QStringLiteral("quiz.qz")};
    if (disk == QLatin1String("full")) {
        // Comes after the old file is written, which would otherwise find no room itself.
        QVERIFY(small->fill(QStringLiteral("filler")));
        // The folder listing below is sorted by name, so the filler goes before the quiz.
        files.prepend(QStringLiteral("filler"));
    }
    const ino_t before = inodeOf(path);
    const QList<QuizPair> state = fullQuiz(answerLength);

    const WriteInPlace write = writeAsNobody(state, path, failedSyncs);
    // Restored before the first check for the same reason as in the test above: a failed check
    // returns from the function.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Checked first, because with a problem set the result is a default value and the checks below
    // would mislead.
    QVERIFY2(write.problem.isEmpty(), qPrintable(write.problem));
    // A written file must hold the new bytes and a failed one the old. In the damaged case the
    // contents are not compared, as neither is promised.
    if (written)
        QCOMPARE(fileBytes(path), encodeQuizFile(state, QString()).bytes);
    else if (!damaged)
        QCOMPARE(fileBytes(path), old);
    QCOMPARE(write.result.reason, reason);
    QCOMPARE(write.result.written(), written);
    QCOMPARE(write.result.fileDamaged, damaged);
    // Holds for the failures too: putting the old contents back also writes into the same file.
    QCOMPARE(inodeOf(path), before);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), files);
}

QTEST_GUILESS_MAIN(TestQuizFile)
#include "tst_quizfile.moc"
