// The learning history shared through a folder: the log's lines, reading a
// log from where it left off, the computer's id, and two computers whose
// folders a copier keeps the same the way a sync tool does, at random
// moments and with its accidents.

#include "core/MemoryModel.h"
#include "progress/ProgressStore.h"
#include "progress/SharedLog.h"
#include "support/FileSystemFaults.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vocarium;
using namespace vocarium::testing;
namespace slog = vocarium::shared_log;

Q_DECLARE_METATYPE(vocarium::shared_log::Line)
Q_DECLARE_METATYPE(vocarium::shared_log::Fault)

// How this computer's own log may be put back.
enum class PutBack { OlderCopy, CutCopy, Removed };
Q_DECLARE_METATYPE(PutBack)

namespace {

constexpr qint64 Christmas = 1798102800000;
constexpr qint64 Day = 24 * 3600 * 1000;
constexpr QuizDirection Forward = QuizDirection::Forward;
constexpr QuizDirection Reverse = QuizDirection::Reverse;

QuizPair numbered(int n) {
    return {QStringLiteral("pregunta %1").arg(n), QStringLiteral("answer %1").arg(n)};
}

RecordedAnswer answer(const QuizPair& pair, qint64 at, Grade grade, qint64 sitting,
                      const QString& file = {}, QuizDirection direction = Forward,
                      bool redo = false) {
    return RecordedAnswer{.answeredAt = at,
                          .pair = pair,
                          .direction = direction,
                          .right = grade != Grade::Again,
                          .redoPass = redo,
                          .sitting = sitting,
                          .filePath = file,
                          .grade = grade,
                          .slips = {},
                          .reply = {}};
}

slog::AnswerLine sampleAnswer() {
    return slog::AnswerLine{.id = QStringLiteral("0123456789abcdef0123456789abcdef"),
                            .at = Christmas + 123,
                            .question = QStringLiteral("el niño\r\n\"pequeño\""),
                            .answer = QStringLiteral("the little\r\nboy\t\\"),
                            .direction = Reverse,
                            .right = true,
                            .grade = Grade::Hard,
                            .slips = Slip::Accent | Slip::Capital,
                            .redo = true,
                            .history = QStringLiteral("fedcba9876543210fedcba9876543210"),
                            .sitting = 9007199254740993LL,
                            .order = 42,
                            .quizKind = slog::AnswerLine::Quiz::Path,
                            .quiz = QStringLiteral("quizzes/animales.qz")};
}

QByteArray linesOf(const QList<slog::Line>& lines) {
    QByteArray bytes;
    for (const slog::Line& line : lines)
        bytes += *slog::encode(line);
    return bytes;
}

// What a store holds, to compare two computers: every answer by its id with
// what it says, and the schedules of the pairs.
QStringList answersOf(const QString& path) {
    const QString name = QStringLiteral("look-%1").arg(QRandomGenerator::global()->generate());
    QStringList out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral(
                "SELECT a.uid, a.answered_at, p.question, p.answer, a.direction, a.correct,"
                " a.grade, a.redo FROM answers a JOIN pairs p ON p.id = a.pair_id ORDER BY a.uid"));
            while (q.next()) {
                QStringList c;
                for (int i = 0; i < 8; ++i)
                    c.append(q.value(i).toString());
                out.append(c.join(u'|'));
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return out;
}

// A sync tool between the computers' copies of one folder: it copies a
// computer's log from its side to another whole (by renaming a temporary
// file onto it, as the tools do), or only part of it (cut in the middle of a
// line), puts back a copy it took earlier, or leaves a conflict copy beside
// it; which log goes first is left to chance.
class Copier {
public:
    struct Side {
        QString logs;
        QString own; // the name of the log its computer writes
    };
    Copier(QList<Side> sides, quint32 seed) : sides(std::move(sides)), random(seed) {}

    void step() {
        const int from = static_cast<int>(random.bounded(sides.size()));
        const int to = (from + 1 + static_cast<int>(random.bounded(sides.size() - 1))) %
                       static_cast<int>(sides.size());
        const QByteArray bytes = fileBytes(sides[from].logs + u'/' + sides[from].own);
        if (bytes.isEmpty())
            return;
        const QString target = sides[to].logs + u'/' + sides[from].own;
        switch (random.bounded(6)) {
        case 0:
        case 1:
            replace(target, bytes);
            break;
        case 2:
            replace(target, bytes.left(static_cast<qsizetype>(random.bounded(bytes.size() + 1))));
            break;
        case 3:
            if (const auto old = taken.constFind(target); old != taken.cend())
                replace(target, *old);
            break;
        case 4:
            replace(sides[to].logs + u'/' + QFileInfo(sides[from].own).completeBaseName() +
                        QStringLiteral(".sync-conflict-20261224-090000-ABCDEFG.jsonl"),
                    bytes);
            break;
        default:
            taken.insert(target, bytes);
            break;
        }
    }

    // Every side gets every other computer's log as it is now.
    void catchUp() {
        for (const Side& from : sides)
            for (const Side& to : sides)
                if (&from != &to)
                    replace(to.logs + u'/' + from.own, fileBytes(from.logs + u'/' + from.own));
    }

    static void replace(const QString& path, const QByteArray& bytes) {
        const QString temporary = QFileInfo(path).dir().filePath(
            QStringLiteral(".syncthing.") + QFileInfo(path).fileName() + QStringLiteral(".tmp"));
        QVERIFY(writeBytes(temporary, bytes));
        QVERIFY(::rename(QFile::encodeName(temporary).constData(),
                         QFile::encodeName(path).constData()) == 0);
    }

private:
    QList<Side> sides;
    QRandomGenerator random;
    QHash<QString, QByteArray> taken;
};

} // namespace

class SharedHistoryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void linesReadBack_data();
    void linesReadBack();
    void faultyLinesSkipped_data();
    void faultyLinesSkipped();
    void answerIds();
    void logNames_data();
    void logNames();
    void computerIds_data();
    void computerIds();
    void logReadFromWhereItLeftOff();
    void longLogReadInPieces();
    void appendNeverJoinsHalfALine();
    void twoComputersAgree_data();
    void twoComputersAgree();
    void forgettingTravels();
    void longLogMerged();
    void missingFolderWaits();
    void unwritableFolderWaits();
    void tooLongAnswerStaysHere();
    void oddFilesLeftAlone();
    void changesSeenWithoutAsking_data();
    void changesSeenWithoutAsking();
    void ownLogPutBackWrittenAgain_data();
    void ownLogPutBackWrittenAgain();
    void ownLogNotAFile();
    void fullDiskWaits();
    void twoCopiesShareOneDatabase();
    void firstExportSaysHowFar();
};

void SharedHistoryTest::linesReadBack_data() {
    QTest::addColumn<slog::Line>("line");
    QTest::newRow("header") << slog::Line{slog::HeaderLine{1, QStringLiteral("abc")}};
    QTest::newRow("answer in the shared folder") << slog::Line{sampleAnswer()};
    slog::AnswerLine named = sampleAnswer();
    named.quizKind = slog::AnswerLine::Quiz::Name;
    named.quiz = QStringLiteral("animales.qz");
    named.redo = false;
    named.direction = Forward;
    QTest::newRow("answer of a quiz named alone") << slog::Line{named};
    slog::AnswerLine untitled = sampleAnswer();
    untitled.quizKind = slog::AnswerLine::Quiz::Untitled;
    untitled.quiz.clear();
    untitled.sitting = -5;
    QTest::newRow("answer of an untitled quiz") << slog::Line{untitled};
    QTest::newRow("forget") << slog::Line{
        slog::ForgetLine{{QStringLiteral("0123456789abcdef0123456789abcdef"),
                          QStringLiteral("ffffffffffffffffffffffffffffffff")}}};
}

// Each kind of line written and read back is the same; a line is one line
// of UTF-8, its line breaks escaped, ending in its own.
void SharedHistoryTest::linesReadBack() {
    QFETCH(slog::Line, line);
    const std::optional<QByteArray> bytes = slog::encode(line);
    QVERIFY(bytes);
    QVERIFY(bytes->endsWith('\n'));
    QCOMPARE(bytes->count('\n'), 1);
    QVERIFY(!bytes->contains('\r'));
    const slog::Parsed parsed = slog::parse(QByteArrayView(*bytes).chopped(1));
    QVERIFY(parsed.line);
    QCOMPARE(*parsed.line, line);
}

void SharedHistoryTest::faultyLinesSkipped_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<slog::Fault>("fault");
    QByteArray good = *slog::encode(sampleAnswer());
    good.chop(1);
    const auto changed = [&](const char* from, const char* to) {
        QByteArray b = good;
        b.replace(from, to);
        return b;
    };
    QTest::newRow("not JSON") << QByteArray("{\"kind\":\"answer\",") << slog::Fault::Malformed;
    QTest::newRow("cut short") << good.left(good.size() / 2) << slog::Fault::Malformed;
    QTest::newRow("an array") << QByteArray("[1,2]") << slog::Fault::Malformed;
    QTest::newRow("an unknown kind")
        << changed("\"kind\":\"answer\"", "\"kind\":\"note\"") << slog::Fault::Malformed;
    QTest::newRow("an id that is not one")
        << changed("0123456789abcdef0123456789abcdef", "xyz") << slog::Fault::Malformed;
    QTest::newRow("a grade out of range")
        << changed("\"grade\":2", "\"grade\":7") << slog::Fault::Malformed;
    QTest::newRow("a time as text")
        << changed("\"at\":1798102800123", "\"at\":\"soon\"") << slog::Fault::Malformed;
    QTest::newRow("a sitting that is no number")
        << changed("\"sitting\":\"9007199254740993\"", "\"sitting\":\"nine\"")
        << slog::Fault::Malformed;
    QTest::newRow("a direction unknown")
        << changed("\"direction\":\"reverse\"", "\"direction\":\"up\"") << slog::Fault::Malformed;
    QTest::newRow("a forget of a bad id")
        << QByteArray("{\"kind\":\"forget\",\"ids\":[\"zz\"]}") << slog::Fault::Malformed;
    QTest::newRow("another program's header")
        << QByteArray("{\"format\":\"something-else\",\"version\":1}") << slog::Fault::Malformed;
    QTest::newRow("a newer format") << QByteArray("{\"format\":\"vocarium-history\",\"version\":2}")
                                    << slog::Fault::NewerFormat;
    QTest::newRow("longer than a line may be")
        << changed("the little", QByteArray(slog::MaxLineBytes, 'x').constData())
        << slog::Fault::TooLong;
}

void SharedHistoryTest::faultyLinesSkipped() {
    QFETCH(QByteArray, bytes);
    QFETCH(slog::Fault, fault);
    const slog::Parsed parsed = slog::parse(bytes);
    QVERIFY(!parsed.line);
    QCOMPARE(parsed.fault, fault);
}

// The id names the answer: the same fields give the same id, any field
// changed another; an answer too long for a line is refused.
void SharedHistoryTest::answerIds() {
    const QString h = QStringLiteral("fedcba9876543210fedcba9876543210");
    const QString id = slog::answerId(h, 7, Christmas, Forward, false, 3, QStringLiteral("q"),
                                      QStringLiteral("a"));
    QVERIFY(slog::isAnswerId(id));
    QCOMPARE(slog::answerId(h, 7, Christmas, Forward, false, 3, QStringLiteral("q"),
                            QStringLiteral("a")),
             id);
    const QStringList others = {
        slog::answerId(QStringLiteral("0") + h.mid(1), 7, Christmas, Forward, false, 3, "q", "a"),
        slog::answerId(h, 8, Christmas, Forward, false, 3, "q", "a"),
        slog::answerId(h, 7, Christmas + 1, Forward, false, 3, "q", "a"),
        slog::answerId(h, 7, Christmas, Reverse, false, 3, "q", "a"),
        slog::answerId(h, 7, Christmas, Forward, true, 3, "q", "a"),
        slog::answerId(h, 7, Christmas, Forward, false, 4, "q", "a"),
        slog::answerId(h, 7, Christmas, Forward, false, 3, "qa", ""),
        slog::answerId(h, 7, Christmas, Forward, false, 3, "q", "b"),
    };
    QCOMPARE(QSet<QString>(others.cbegin(), others.cend()).size(), others.size());
    QVERIFY(!others.contains(id));

    slog::AnswerLine huge = sampleAnswer();
    huge.answer = QString(slog::MaxLineBytes, u'x');
    QVERIFY(!slog::encode(huge));
    QVERIFY(slog::foreignSitting(h, 7) > 0);
    QVERIFY(slog::foreignSitting(h, 7) != slog::foreignSitting(h, 8));
}

void SharedHistoryTest::logNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("read");
    QTest::newRow("a log") << "0123456789abcdef0123456789abcdef.jsonl" << true;
    QTest::newRow("Syncthing's conflict copy")
        << "0123.sync-conflict-20261224-090000-ABCDEFG.jsonl" << true;
    QTest::newRow("Dropbox's conflict copy")
        << "0123 (Ana's conflicted copy 2026-12-24).jsonl" << true;
    QTest::newRow("a conflict copy of another ending")
        << "0123.jsonl.sync-conflict-20261224-090000-ABCDEFG" << true;
    QTest::newRow("hidden") << ".0123.jsonl" << false;
    QTest::newRow("Syncthing's temporary file") << ".syncthing.0123.jsonl.tmp" << false;
    QTest::newRow("a lock or backup") << "~0123.jsonl" << false;
    QTest::newRow("temporary") << "0123.jsonl.tmp" << false;
    QTest::newRow("partial") << "0123.jsonl.part" << false;
    QTest::newRow("something else") << "notes.txt" << false;
}

void SharedHistoryTest::logNames() {
    QFETCH(QString, name);
    QFETCH(bool, read);
    QCOMPARE(slog::isLogName(name), read);
}

void SharedHistoryTest::computerIds_data() {
    QTest::addColumn<QString>("storedId");
    QTest::addColumn<QString>("storedMachine");
    QTest::addColumn<QString>("machine");
    QTest::addColumn<bool>("kept");
    const QString id = QStringLiteral("00112233445566778899aabbccddeeff");
    QTest::newRow("first use") << QString() << QString() << "m1" << false;
    QTest::newRow("the same computer") << id << "m1"
                                       << "m1" << true;
    QTest::newRow("a home copied to another computer") << id << "m1"
                                                       << "m2" << false;
    QTest::newRow("no machine id, as before") << id << ""
                                              << "" << true;
    QTest::newRow("an id damaged in the settings") << "xyz"
                                                   << "m1"
                                                   << "m1" << false;
}

void SharedHistoryTest::computerIds() {
    QFETCH(QString, storedId);
    QFETCH(QString, storedMachine);
    QFETCH(QString, machine);
    QFETCH(bool, kept);
    const QByteArray fresh = QByteArray::fromHex("a0a1a2a3a4a5a6a7a8a9aaabacadaeaf");
    const slog::ComputerId chosen = slog::chooseComputerId(storedId, storedMachine, machine, fresh);
    if (kept)
        QCOMPARE(chosen, (slog::ComputerId{storedId, false}));
    else
        QCOMPARE(chosen,
                 (slog::ComputerId{QStringLiteral("a0a1a2a3a4a5a6a7a8a9aaabacadaeaf"), true}));
}

// Only what was added since is read; a line without its line break waits; a
// log that shrank or whose last line read changed (an older copy put back)
// is read again from its start; a log of a newer format is not read at all.
void SharedHistoryTest::logReadFromWhereItLeftOff() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.jsonl"));
    slog::AnswerLine first = sampleAnswer();
    slog::AnswerLine second = sampleAnswer();
    second.id = QStringLiteral("11111111111111111111111111111111");
    slog::AnswerLine third = sampleAnswer();
    third.id = QStringLiteral("22222222222222222222222222222222");
    const QByteArray head = linesOf({slog::HeaderLine{1, QStringLiteral("a")}, first});
    const QByteArray secondLine = linesOf({second});
    QVERIFY(writeBytes(path, head + secondLine.left(20)));

    slog::ReadResult r = slog::readLog(path, {});
    QVERIFY(r.readable);
    QCOMPARE(r.lines, (QList<slog::Line>{slog::HeaderLine{1, QStringLiteral("a")}, first}));
    QCOMPARE(r.next.readTo, head.size());

    QVERIFY(writeBytes(path, head + secondLine));
    r = slog::readLog(path, r.next);
    QVERIFY(!r.fromStart);
    QCOMPARE(r.lines, QList<slog::Line>{second});
    const slog::ReadState afterSecond = r.next;
    r = slog::readLog(path, afterSecond);
    QVERIFY(r.lines.isEmpty());
    QCOMPARE(r.next, afterSecond);

    // Replaced by a copy of the same length whose last line differs.
    QVERIFY(writeBytes(path, head + linesOf({third})));
    r = slog::readLog(path, afterSecond);
    QVERIFY(r.fromStart);
    QCOMPARE(r.lines.size(), 3);
    QCOMPARE(r.lines.last(), slog::Line{third});

    // An older copy put back: shorter.
    QVERIFY(writeBytes(path, head));
    r = slog::readLog(path, r.next);
    QVERIFY(r.fromStart);
    QCOMPARE(r.lines.size(), 2);

    // Faulty lines are counted and passed over.
    QVERIFY(writeBytes(path, head + "garbage\n" + QByteArray(slog::MaxLineBytes + 10, 'x') + "\n" +
                                 secondLine));
    r = slog::readLog(path, r.next);
    QCOMPARE(r.skipped, 2);
    QCOMPARE(r.lines, QList<slog::Line>{second});

    QVERIFY(writeBytes(path, QByteArray("{\"format\":\"vocarium-history\",\"version\":9}\n") +
                                 secondLine));
    r = slog::readLog(path, {});
    QVERIFY(r.next.newerFormat);
    QVERIFY(r.lines.isEmpty());
    QVERIFY(writeBytes(path, QByteArray("{\"format\":\"vocarium-history\",\"version\":9}\n") +
                                 secondLine + linesOf({third})));
    r = slog::readLog(path, r.next);
    QVERIFY(r.lines.isEmpty());
}

// A long log is read a piece at a time, each within the longest line, and
// the pieces together are the whole log; a line longer than the longest
// waits while it has no end, and is passed over once it has one.
void SharedHistoryTest::longLogReadInPieces() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.jsonl"));
    QList<slog::Line> all{slog::HeaderLine{1, QStringLiteral("a")}};
    slog::AnswerLine a = sampleAnswer();
    a.question = QString(2000, u'q');
    for (int i = 0; i < 1500; ++i) {
        a.id = QStringLiteral("%1").arg(i, 32, 16, QLatin1Char('0'));
        all.append(a);
    }
    const QByteArray bytes = linesOf(all);
    QVERIFY(bytes.size() > 2 * slog::MaxLineBytes);
    QVERIFY(writeBytes(path, bytes));
    QList<slog::Line> read;
    slog::ReadState state;
    int pieces = 0;
    for (bool more = true; more; ++pieces) {
        const slog::ReadResult r = slog::readLog(path, state, 1);
        QVERIFY(r.readable);
        QVERIFY(r.next.readTo - state.readTo <= slog::MaxLineBytes + 1);
        QVERIFY(!r.lines.isEmpty());
        read += r.lines;
        state = r.next;
        more = r.more;
    }
    QVERIFY(pieces >= 3);
    QCOMPARE(read, all);
    QCOMPARE(state.readTo, bytes.size());

    // A line over the longest without its end yet: nothing read, and no
    // more to come until it has one.
    QVERIFY(writeBytes(path, bytes + QByteArray(slog::MaxLineBytes + 100, 'x')));
    slog::ReadResult r = slog::readLog(path, state, 1);
    QVERIFY(!r.fromStart);
    QVERIFY(r.lines.isEmpty());
    QCOMPARE(r.skipped, 0);
    QCOMPARE(r.next.readTo, bytes.size());
    QVERIFY(!r.more);
    slog::AnswerLine after = sampleAnswer();
    after.id = QStringLiteral("ffffffffffffffffffffffffffffffff");
    QVERIFY(writeBytes(path, bytes + QByteArray(slog::MaxLineBytes + 100, 'x') + "x\n" +
                                 linesOf({after})));
    r = slog::readLog(path, r.next, 1);
    QCOMPARE(r.skipped, 1);
    QVERIFY(r.lines.isEmpty());
    QVERIFY(r.more);
    r = slog::readLog(path, r.next, 1);
    QCOMPARE(r.lines, QList<slog::Line>{after});
    QVERIFY(!r.more);
    // Its end is remembered like any line's: read again, nothing new.
    const slog::ReadState end = r.next;
    r = slog::readLog(path, end, 1);
    QVERIFY(!r.fromStart);
    QVERIFY(r.lines.isEmpty());
    QCOMPARE(r.next, end);
}

// A write cut short leaves half a line; the next append starts on a line of
// its own, so the half line stays one faulty line and every whole one reads.
void SharedHistoryTest::appendNeverJoinsHalfALine() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.jsonl"));
    slog::AnswerLine second = sampleAnswer();
    second.id = QStringLiteral("11111111111111111111111111111111");
    QCOMPARE(slog::appendLines(path, QStringLiteral("a"), {*slog::encode(sampleAnswer())}), 0);
    const QByteArray whole = fileBytes(path);
    QVERIFY(whole.startsWith("{\"computer\":\"a\",\"format\":\"vocarium-history\""));
    QVERIFY(writeBytes(path, whole + slog::encode(second)->left(30)));
    QCOMPARE(slog::appendLines(path, QStringLiteral("a"), {*slog::encode(second)}), 0);
    const slog::ReadResult r = slog::readLog(path, {});
    QCOMPARE(r.skipped, 1);
    QCOMPARE(r.lines,
             (QList<slog::Line>{slog::HeaderLine{1, QStringLiteral("a")}, sampleAnswer(), second}));
}

namespace {

// One computer of the test: its own data folder and its own copy of the
// shared folder.
struct Computer {
    Computer(const QString& root, const QString& name)
        : data(root + QStringLiteral("/home-") + name),
          shared(root + QStringLiteral("/sync-") + name), id(slog::newId()) {
        QDir().mkpath(data);
        QDir().mkpath(shared + QStringLiteral("/quizzes"));
        store = std::make_unique<ProgressStore>(data + QStringLiteral("/progress.sqlite"));
        store->setSharing({.folder = shared, .computerId = id, .pollMs = 0, .watch = false});
    }
    QString databasePath() const { return data + QStringLiteral("/progress.sqlite"); }
    QString logs() const { return shared + QStringLiteral("/Vocarium"); }
    QString quiz() const { return shared + QStringLiteral("/quizzes/animales.qz"); }
    Copier::Side side() const { return {logs(), slog::logFileName(id)}; }

    QString data;
    QString shared;
    QString id;
    std::unique_ptr<ProgressStore> store;
};

} // namespace

void SharedHistoryTest::twoComputersAgree_data() {
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u})
        QTest::addRow("seed %u", seed) << seed;
}

// Two computers answer the same pairs, each in sittings of its own, while the
// copier does its worst; once it has caught up, both hold every answer once
// and every schedule is the one a single history of all the answers makes.
void SharedHistoryTest::twoComputersAgree() {
    QFETCH(quint32, seed);
    QTemporaryDir root;
    Computer a(root.path(), QStringLiteral("a"));
    Computer b(root.path(), QStringLiteral("b"));
    // Every answer given, to record in one history at the end.
    QList<RecordedAnswer> given;
    QRandomGenerator random(seed);
    Copier copier({a.side(), b.side()}, seed);
    constexpr int Pairs = 8;
    for (int round = 0; round < 40; ++round) {
        Computer& at = random.bounded(2) ? a : b;
        const qint64 sitting = QuizSession::newSittingNumber();
        // Times apart on each computer, and sittings that overlap in time.
        const qint64 begun = Christmas + random.bounded(60) * Day / 2 + random.bounded(1000) * 7 +
                             (&at == &a ? 0 : 3);
        for (int k = 0; k < 5; ++k) {
            const RecordedAnswer r =
                answer(numbered(static_cast<int>(random.bounded(Pairs))), begun + k * 10000,
                       static_cast<Grade>(1 + random.bounded(4)), sitting,
                       random.bounded(3) ? at.quiz() : QString(),
                       random.bounded(2) ? Forward : Reverse, k >= 3);
            at.store->record(r);
            RecordedAnswer same = r;
            same.filePath =
                r.filePath.isEmpty() ? QString() : QStringLiteral("/shared/animales.qz");
            given.append(same);
        }
        for (int s = static_cast<int>(random.bounded(4)); s > 0; --s)
            copier.step();
        if (random.bounded(2))
            a.store->syncShared();
        if (random.bounded(2))
            b.store->syncShared();
    }
    QVERIFY(a.store->flush());
    QVERIFY(b.store->flush());
    a.store->syncShared();
    b.store->syncShared();
    copier.catchUp();
    a.store->syncShared();
    b.store->syncShared();

    const QStringList onA = answersOf(a.databasePath());
    QCOMPARE(onA.size(), given.size());
    QCOMPARE(answersOf(b.databasePath()), onA);

    QTemporaryDir alone;
    ProgressStore single(alone.filePath(QStringLiteral("progress.sqlite")));
    std::stable_sort(given.begin(), given.end(),
                     [](const RecordedAnswer& x, const RecordedAnswer& y) {
                         return x.answeredAt < y.answeredAt;
                     });
    for (const RecordedAnswer& r : given)
        single.record(r);
    QVERIFY(single.flush());
    QList<QuizPair> pairs;
    for (int i = 0; i < Pairs; ++i)
        pairs.append(numbered(i));
    const QList<PairSchedules> expected = single.schedules(pairs);
    QCOMPARE(a.store->schedules(pairs), expected);
    QCOMPARE(b.store->schedules(pairs), expected);
    // The quiz in the shared folder shows the sittings of both, each under
    // a number of its own on each computer.
    const auto scores = [](const QList<SittingScore>& all) {
        QStringList out;
        for (const SittingScore& s : all)
            out.append(QStringLiteral("%1 %2/%3").arg(s.startedAt).arg(s.right).arg(s.asked));
        return out;
    };
    const QStringList sittings =
        scores(single.sittingScores(QStringLiteral("/shared/animales.qz")));
    QVERIFY(sittings.size() > 10);
    QCOMPARE(scores(a.store->sittingScores(a.quiz())), sittings);
    QCOMPARE(scores(b.store->sittingScores(b.quiz())), sittings);
}

// A quiz forgotten on one computer is forgotten on the other when it merges,
// and stays forgotten when an old copy of a log brings its answers back.
void SharedHistoryTest::forgettingTravels() {
    QTemporaryDir root;
    Computer a(root.path(), QStringLiteral("a"));
    Computer b(root.path(), QStringLiteral("b"));
    Copier copier({a.side(), b.side()}, 7);
    const QString other = a.shared + QStringLiteral("/quizzes/otro.qz");
    a.store->record(answer(numbered(1), Christmas, Grade::Good, 11, a.quiz()));
    a.store->record(answer(numbered(2), Christmas + 1000, Grade::Again, 11, a.quiz()));
    a.store->record(answer(numbered(1), Christmas + 2 * Day, Grade::Good, 12, other));
    b.store->record(answer(numbered(1), Christmas + Day, Grade::Hard, 21, b.quiz()));
    QVERIFY(a.store->flush());
    QVERIFY(b.store->flush());
    copier.catchUp();
    QCOMPARE(a.store->syncShared().added, 1);
    const QByteArray beforeForget = fileBytes(a.logs() + u'/' + slog::logFileName(a.id));
    QCOMPARE(b.store->syncShared().added, 3);
    QCOMPARE(b.store->sittingScores(b.quiz()).size(), 2);
    QCOMPARE(a.store->sittingScores(a.quiz()).size(), 2);

    QVERIFY(a.store->forgetFile(a.quiz()));
    a.store->syncShared();
    copier.catchUp();
    const SharingReport merged = b.store->syncShared();
    QCOMPARE(merged.forgotten, 3);
    QCOMPARE(merged.replayed, 2);
    QCOMPARE(a.store->sittingScores(a.quiz()), QList<SittingScore>{});
    QCOMPARE(b.store->sittingScores(b.quiz()), QList<SittingScore>{});
    QCOMPARE(answersOf(b.databasePath()), answersOf(a.databasePath()));
    QCOMPARE(answersOf(a.databasePath()).size(), 1);
    QCOMPARE(a.store->schedules({numbered(1), numbered(2)}),
             b.store->schedules({numbered(1), numbered(2)}));
    QVERIFY(!a.store->schedules({numbered(2)}).value(0).forward);

    // An older copy of a's log, from before the forget, put back on b.
    QVERIFY(writeBytes(b.logs() + u'/' + slog::logFileName(a.id), beforeForget));
    b.store->syncShared();
    QCOMPARE(answersOf(b.databasePath()), answersOf(a.databasePath()));
}

// A log far longer than one read takes in, and longer than one transaction
// merges, is merged whole: every answer once, every schedule as on the
// computer that wrote it, and nothing read twice.
void SharedHistoryTest::longLogMerged() {
    QTemporaryDir root;
    Computer a(root.path(), QStringLiteral("a"));
    Computer b(root.path(), QStringLiteral("b"));
    QList<QuizPair> pairs;
    for (int i = 0; i < 20; ++i)
        pairs.append({QString(100'000, QChar(u'a' + i)), QStringLiteral("answer %1").arg(i)});
    for (int n = 0; n < 900; ++n)
        a.store->record(answer(pairs[n % 20], Christmas + n * 60'000LL,
                               n % 5 ? Grade::Good : Grade::Again, 1 + n / 40, a.quiz(),
                               n % 2 ? Forward : Reverse));
    QVERIFY(a.store->flush());
    a.store->syncShared();
    const QString log = a.logs() + u'/' + slog::logFileName(a.id);
    QVERIFY(QFileInfo(log).size() > 80 * 1024 * 1024);
    Copier({a.side(), b.side()}, 1).catchUp();
    const SharingReport merged = b.store->syncShared();
    QCOMPARE(merged.added, 900);
    QCOMPARE(merged.skippedLines, 0);
    QCOMPARE(answersOf(b.databasePath()), answersOf(a.databasePath()));
    QCOMPARE(b.store->schedules(pairs), a.store->schedules(pairs));
    const SharingReport again = b.store->syncShared();
    QCOMPARE(again.added, 0);
}

// A folder that is not there (a drive not mounted) is never made: the
// answers wait in the database and go to the log once it is back.
void SharedHistoryTest::missingFolderWaits() {
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("drive"));
    const QString id = slog::newId();
    {
        ProgressStore store(root.filePath(QStringLiteral("progress.sqlite")));
        QSignalSpy problems(&store, &ProgressStore::sharingProblem);
        store.setSharing({.folder = folder, .computerId = id, .pollMs = 0, .watch = false});
        store.record(answer(numbered(1), Christmas, Grade::Good, 1));
        store.record(answer(numbered(2), Christmas + 1, Grade::Good, 1));
        QVERIFY(store.flush());
        const SharingReport report = store.syncShared();
        QVERIFY(!report.folderThere);
        QVERIFY(report.waiting);
        QVERIFY(!QFileInfo::exists(folder));
        QTRY_COMPARE(problems.count(), 1);
        QCOMPARE(problems.first().first().value<SharingProblem>().kind,
                 SharingProblem::Kind::FolderMissing);
    }
    QVERIFY(QDir().mkdir(folder));
    ProgressStore store(root.filePath(QStringLiteral("progress.sqlite")));
    store.setSharing({.folder = folder, .computerId = id, .pollMs = 0, .watch = false});
    store.record(answer(numbered(3), Christmas + 2, Grade::Good, 1));
    QVERIFY(store.flush());
    store.syncShared();
    const slog::ReadResult r =
        slog::readLog(folder + QStringLiteral("/Vocarium/") + slog::logFileName(id), {});
    QCOMPARE(r.lines.size(), 4);
    QCOMPARE(r.skipped, 0);
    QCOMPARE(store.syncShared().written, 0);
}

// A log that may not be written is said once; what waits is written when it
// may be again, once.
void SharedHistoryTest::unwritableFolderWaits() {
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("sync"));
    const QString logs = folder + QStringLiteral("/Vocarium");
    QVERIFY(QDir().mkpath(logs));
    QVERIFY(QFile::setPermissions(logs, QFile::ReadOwner | QFile::ExeOwner));
    const QString id = slog::newId();
    std::optional<WithoutOverride> asAnyUser;
    asAnyUser.emplace();
    if (!asAnyUser->active && ::geteuid() == 0)
        QSKIP("cannot give up root's power over permissions");
    ProgressStore store(root.filePath(QStringLiteral("progress.sqlite")));
    QSignalSpy problems(&store, &ProgressStore::sharingProblem);
    store.setSharing({.folder = folder, .computerId = id, .pollMs = 0, .watch = false});
    for (int i = 0; i < 3; ++i) {
        store.record(answer(numbered(i), Christmas + i, Grade::Good, 1));
        QVERIFY(store.flush());
        QVERIFY(store.syncShared().waiting);
    }
    QTRY_COMPARE(problems.count(), 1);
    QCOMPARE(problems.first().first().value<SharingProblem>().kind,
             SharingProblem::Kind::NoWriteRight);
    QVERIFY(QFile::setPermissions(logs, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const SharingReport report = store.syncShared();
    QVERIFY(!report.waiting);
    QCOMPARE(report.written, 3);
    QCOMPARE(slog::readLog(logs + u'/' + slog::logFileName(id), {}).lines.size(), 4);
    QCOMPARE(store.syncShared().written, 0);
}

// An answer whose pair is too long for a line stays in this history, said
// once; the answers after it are written.
void SharedHistoryTest::tooLongAnswerStaysHere() {
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("sync"));
    QVERIFY(QDir().mkdir(folder));
    const QString id = slog::newId();
    ProgressStore store(root.filePath(QStringLiteral("progress.sqlite")));
    QSignalSpy problems(&store, &ProgressStore::sharingProblem);
    store.setSharing({.folder = folder, .computerId = id, .pollMs = 0, .watch = false});
    store.record(answer({QStringLiteral("largo"), QString(slog::MaxLineBytes, u'a')}, Christmas,
                        Grade::Good, 1));
    store.record(answer(numbered(1), Christmas + 1, Grade::Good, 1));
    QVERIFY(store.flush());
    store.syncShared();
    QTRY_COMPARE(problems.count(), 1);
    const SharingProblem problem = problems.first().first().value<SharingProblem>();
    QCOMPARE(problem.kind, SharingProblem::Kind::LineTooLong);
    QCOMPARE(problem.count, 1);
    const slog::ReadResult r =
        slog::readLog(folder + QStringLiteral("/Vocarium/") + slog::logFileName(id), {});
    QCOMPARE(r.lines.size(), 2);
    QCOMPARE(std::get<slog::AnswerLine>(r.lines.last()).question, numbered(1).question);
}

// Hidden and temporary files are not read, nor anything that is not a
// regular file (a folder, a pipe, a link to a folder), and a faulty line or
// a log of a newer format never stops the rest from merging.
void SharedHistoryTest::oddFilesLeftAlone() {
    QTemporaryDir root;
    Computer a(root.path(), QStringLiteral("a"));
    Computer b(root.path(), QStringLiteral("b"));
    QSignalSpy problems(b.store.get(), &ProgressStore::sharingProblem);
    a.store->record(answer(numbered(1), Christmas, Grade::Good, 1));
    QVERIFY(a.store->flush());
    a.store->syncShared();
    b.store->syncShared();
    const QByteArray logA = fileBytes(a.logs() + u'/' + slog::logFileName(a.id));
    const QString in = b.logs() + u'/';
    // Each a whole log of another answer, which must not be merged.
    slog::AnswerLine stray = sampleAnswer();
    stray.quizKind = slog::AnswerLine::Quiz::Untitled;
    const QByteArray strayLog = linesOf({slog::HeaderLine{1, QStringLiteral("x")}, stray});
    for (const char* name : {".hidden.jsonl", "~lock.jsonl", "x.jsonl.tmp", "x.jsonl.part"})
        QVERIFY(writeBytes(in + QString::fromLatin1(name), strayLog));
    QVERIFY(writeBytes(in + QStringLiteral("newer.jsonl"),
                       QByteArray("{\"format\":\"vocarium-history\",\"version\":2}\n") +
                           linesOf({stray})));
    QVERIFY(QDir().mkdir(in + QStringLiteral("folder.jsonl")));
    QVERIFY(::mkfifo(QFile::encodeName(in + QStringLiteral("pipe.jsonl")).constData(), 0644) == 0);
    QVERIFY(QFile::link(root.path(), in + QStringLiteral("link.jsonl")));
    // A faulty line, and one still being written, which waits.
    QVERIFY(writeBytes(in + slog::logFileName(a.id), "not json\n" + logA + "{\"kind\":"));
    const SharingReport report = b.store->syncShared();
    QCOMPARE(report.added, 1);
    QCOMPARE(report.skippedLines, 1);
    QCOMPARE(report.skippedFiles, 4);
    QCOMPARE(answersOf(b.databasePath()), answersOf(a.databasePath()));
    QTRY_VERIFY(problems.count() >= 3);
    QSet<SharingProblem::Kind> kinds;
    for (const QList<QVariant>& p : problems)
        kinds.insert(p.first().value<SharingProblem>().kind);
    QCOMPARE(kinds, (QSet<SharingProblem::Kind>{SharingProblem::Kind::LinesSkipped,
                                                SharingProblem::Kind::NewerFormat,
                                                SharingProblem::Kind::NotAFile}));
}

void SharedHistoryTest::changesSeenWithoutAsking_data() {
    QTest::addColumn<int>("pollMs");
    QTest::addColumn<bool>("watch");
    QTest::newRow("watched") << 0 << true;
    QTest::newRow("looked at now and then") << 50 << false;
}

// A log another computer wrote is merged without being asked, by the watch
// or by a look now and then, also when the sync tool replaced it by renaming.
void SharedHistoryTest::changesSeenWithoutAsking() {
    QFETCH(int, pollMs);
    QFETCH(bool, watch);
    QTemporaryDir root;
    Computer a(root.path(), QStringLiteral("a"));
    Computer b(root.path(), QStringLiteral("b"));
    b.store->setSharing({.folder = b.shared, .computerId = b.id, .pollMs = pollMs, .watch = watch});
    b.store->syncShared();
    Copier copier({a.side(), b.side()}, 1);
    for (int n = 1; n <= 2; ++n) {
        a.store->record(answer(numbered(n), Christmas + n, Grade::Good, 1));
        QVERIFY(a.store->flush());
        copier.catchUp();
        QTRY_COMPARE_WITH_TIMEOUT(answersOf(b.databasePath()).size(), n, 10000);
    }
}

namespace {

// The answer ids a log holds, each as often as it holds it.
QStringList idsIn(const QString& path) {
    QStringList ids;
    slog::ReadState state;
    for (bool more = true; more;) {
        const slog::ReadResult r = slog::readLog(path, state);
        for (const slog::Line& line : r.lines)
            if (const auto* a = std::get_if<slog::AnswerLine>(&line))
                ids.append(a->id);
        state = r.next;
        more = r.more;
    }
    ids.sort();
    return ids;
}

} // namespace

void SharedHistoryTest::ownLogPutBackWrittenAgain_data() {
    QTest::addColumn<PutBack>("putBack");
    QTest::newRow("an older copy") << PutBack::OlderCopy;
    QTest::newRow("an older copy cut in a line") << PutBack::CutCopy;
    QTest::newRow("the log removed") << PutBack::Removed;
}

// A sync tool may put an older copy of this computer's own log back in its
// place, or a user remove it. What it lacks is written again, once: a
// computer that joins only later finds every answer and every forgetting.
void SharedHistoryTest::ownLogPutBackWrittenAgain() {
    QFETCH(PutBack, putBack);
    QTemporaryDir root;
    Computer a(root.path(), QStringLiteral("a"));
    const QString log = a.logs() + u'/' + slog::logFileName(a.id);
    for (int n = 1; n <= 3; ++n)
        a.store->record(answer(numbered(n), Christmas + n, Grade::Good, 1, a.quiz()));
    QVERIFY(a.store->flush());
    a.store->syncShared();
    const QByteArray older = fileBytes(log);
    a.store->record(answer(numbered(4), Christmas + 4, Grade::Good, 2,
                           a.shared + QStringLiteral("/quizzes/otro.qz")));
    a.store->record(answer(numbered(5), Christmas + 5, Grade::Hard, 2, a.quiz()));
    QVERIFY(a.store->flush());
    a.store->syncShared();
    const QByteArray beforeForget = fileBytes(log);
    QVERIFY(a.store->forgetFile(a.shared + QStringLiteral("/quizzes/otro.qz")));
    a.store->syncShared();
    QCOMPARE(idsIn(log).size(), 5);

    switch (putBack) {
    case PutBack::OlderCopy:
        Copier::replace(log, older);
        break;
    case PutBack::CutCopy:
        Copier::replace(log, older.left(older.size() - 20));
        break;
    case PutBack::Removed:
        QVERIFY(QFile::remove(log));
        break;
    }
    // One more answer, written to the log as it now is, before the look.
    a.store->record(answer(numbered(6), Christmas + 6, Grade::Good, 3, a.quiz()));
    QVERIFY(a.store->flush());
    a.store->syncShared();
    // Written again once: another look writes nothing more.
    const qsizetype lines = idsIn(log).size();
    QCOMPARE(a.store->syncShared().written, 0);
    QCOMPARE(idsIn(log).size(), lines);

    // A computer that joins now, and finds beside the log a conflict copy
    // from before the forget: it holds what a holds, the forgotten answer
    // not among them.
    Computer later(root.path(), QStringLiteral("later"));
    QVERIFY(QDir().mkpath(later.logs()));
    QVERIFY(writeBytes(later.logs() + u'/' + slog::logFileName(a.id), fileBytes(log)));
    QVERIFY(writeBytes(later.logs() + u'/' + QFileInfo(log).completeBaseName() +
                           QStringLiteral(".sync-conflict-20261224-090000-ABCDEFG.jsonl"),
                       beforeForget));
    later.store->syncShared();
    QCOMPARE(answersOf(later.databasePath()).size(), 5);
    QCOMPARE(answersOf(later.databasePath()), answersOf(a.databasePath()));
}

// Something that is not a file in the place of this computer's log (here a
// pipe, which would take the lines and keep none) is said, never written
// into, and the answers wait for a file there.
void SharedHistoryTest::ownLogNotAFile() {
    QTemporaryDir root;
    Computer a(root.path(), QStringLiteral("a"));
    QSignalSpy problems(a.store.get(), &ProgressStore::sharingProblem);
    const QString log = a.logs() + u'/' + slog::logFileName(a.id);
    QVERIFY(QDir().mkpath(a.logs()));
    QVERIFY(::mkfifo(QFile::encodeName(log).constData(), 0644) == 0);
    const int pipe = ::open(QFile::encodeName(log).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(pipe >= 0);
    // More than a pipe holds.
    for (int n = 0; n < 1000; ++n)
        a.store->record(answer(numbered(n), Christmas + n, Grade::Good, 1));
    QVERIFY(a.store->flush());
    QVERIFY(a.store->syncShared().waiting);
    char byte = 0;
    QCOMPARE(::read(pipe, &byte, 1), ssize_t(0));
    ::close(pipe);
    QTRY_VERIFY(!problems.isEmpty());
    QCOMPARE(problems.first().first().value<SharingProblem>().kind, SharingProblem::Kind::NotAFile);
    QVERIFY(QFile::remove(log));
    const SharingReport report = a.store->syncShared();
    QVERIFY(!report.waiting);
    QCOMPARE(idsIn(log).size(), 1000);
}

// A shared folder on a disk that fills: the answers wait in the database,
// the full disk is said once, no half line is left in the log, and every
// answer is written, once, when there is room again.
void SharedHistoryTest::fullDiskWaits() {
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("drive"));
    QVERIFY(QDir().mkdir(folder));
    SmallDisk disk(folder, QStringLiteral("size=64k"));
    if (!disk.mounted())
        QSKIP(qPrintable(disk.whyNot));
    const QString id = slog::newId();
    ProgressStore store(root.filePath(QStringLiteral("progress.sqlite")));
    QSignalSpy problems(&store, &ProgressStore::sharingProblem);
    store.setSharing({.folder = folder, .computerId = id, .pollMs = 0, .watch = false});
    store.record(answer(numbered(0), Christmas, Grade::Good, 1));
    QVERIFY(store.flush());
    QVERIFY(!store.syncShared().waiting);
    QVERIFY(disk.fill(QStringLiteral("filler")));
    // More than the rest of the log's last block holds.
    for (int n = 1; n <= 40; ++n)
        store.record(answer(numbered(n), Christmas + n, Grade::Good, 1));
    QVERIFY(store.flush());
    QVERIFY(store.syncShared().waiting);
    QVERIFY(store.syncShared().waiting);
    QTRY_COMPARE(problems.count(), 1);
    QCOMPARE(problems.first().first().value<SharingProblem>().kind, SharingProblem::Kind::DiskFull);
    const QString log = folder + QStringLiteral("/Vocarium/") + slog::logFileName(id);
    QVERIFY(idsIn(log).size() < 41);
    QCOMPARE(slog::readLog(log, {}).skipped, 0);
    QVERIFY(fileBytes(log).endsWith('\n'));
    QVERIFY(QFile::remove(folder + QStringLiteral("/filler")));
    const SharingReport report = store.syncShared();
    QVERIFY(!report.waiting);
    const QStringList ids = idsIn(log);
    QCOMPARE(ids.size(), 41);
    QCOMPARE(QSet<QString>(ids.cbegin(), ids.cend()).size(), 41);
    QCOMPARE(slog::readLog(log, {}).skipped, 0);
    QCOMPARE(problems.count(), 1);
}

// Two copies of the program on one computer share one database and one log:
// they take turns, so that each answer is written once, whoever writes it,
// and no line is ever mixed with another.
void SharedHistoryTest::twoCopiesShareOneDatabase() {
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("sync"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = root.filePath(QStringLiteral("progress.sqlite"));
    const QString id = slog::newId();
    {
        ProgressStore before(path);
        for (int n = 0; n < 3000; ++n)
            before.record(answer(numbered(n % 50), Christmas + n, Grade::Good, 1));
        QVERIFY(before.flush());
    }
    ProgressStore one(path);
    ProgressStore two(path);
    one.setSharing({.folder = folder, .computerId = id, .pollMs = 0, .watch = false});
    two.setSharing({.folder = folder, .computerId = id, .pollMs = 0, .watch = false});
    for (int n = 0; n < 200; ++n) {
        (n % 2 ? one : two).record(answer(numbered(n % 7), Christmas + Day + n, Grade::Hard, 2));
        if (n % 20 == 0)
            QThread::usleep(500);
    }
    QVERIFY(one.flush());
    QVERIFY(two.flush());
    one.syncShared();
    two.syncShared();
    const QString log = folder + QStringLiteral("/Vocarium/") + slog::logFileName(id);
    const QStringList ids = idsIn(log);
    QCOMPARE(ids.size(), 3200);
    QCOMPARE(QSet<QString>(ids.cbegin(), ids.cend()).size(), 3200);
    QCOMPARE(slog::readLog(log, {}).skipped, 0);

    // While the other copy is at the folder, an answer waits for its turn
    // without holding up the history, and goes soon after, unasked.
    const int other = ::open(QFile::encodeName(path + QStringLiteral(".sharing-lock")).constData(),
                             O_RDWR | O_CLOEXEC);
    QVERIFY(other >= 0);
    QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), 0);
    one.record(answer(numbered(99), Christmas + 2 * Day, Grade::Good, 3));
    QVERIFY(one.flush());
    QCOMPARE(one.schedules({numbered(99)}).value(0).forward.has_value(), true);
    QCOMPARE(idsIn(log).size(), 3200);
    ::close(other);
    QTRY_COMPARE_WITH_TIMEOUT(idsIn(log).size(), 3201, 5000);
}

// Choosing a folder for a history that already has many answers: while they
// are written, where it has got is told, then that every one is there; a
// folder that is not there is told as waiting, and no folder as not shared.
void SharedHistoryTest::firstExportSaysHowFar() {
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("sync"));
    const QString path = root.filePath(QStringLiteral("progress.sqlite"));
    ProgressStore store(path);
    for (int n = 0; n < 12000; ++n)
        store.record(answer(numbered(n % 300), Christmas + n, Grade::Good, 1 + n / 100));
    QVERIFY(store.flush());
    QSignalSpy told(&store, &ProgressStore::sharingStatus);
    const auto states = [&] {
        QList<SharingStatus> out;
        for (const QList<QVariant>& signal : told)
            out.append(signal.first().value<SharingStatus>());
        told.clear();
        return out;
    };
    using State = SharingStatus::State;
    store.setSharing({.folder = folder, .computerId = slog::newId(), .pollMs = 0, .watch = false});
    store.syncShared();
    QTRY_VERIFY(!told.isEmpty());
    QCOMPARE(states(), (QList<SharingStatus>{{State::Waiting, folder, 0, 0}}));
    QVERIFY(QDir().mkdir(folder));
    store.syncShared();
    QTRY_VERIFY(told.count() >= 4);
    QCOMPARE(states(), (QList<SharingStatus>{{State::Writing, folder, 0, 12000},
                                             {State::Writing, folder, 5000, 12000},
                                             {State::Writing, folder, 10000, 12000},
                                             {State::UpToDate, folder, 0, 0}}));
    store.setSharing({.folder = {}, .computerId = {}, .pollMs = 0, .watch = false});
    QTRY_VERIFY(!told.isEmpty());
    QCOMPARE(states(), (QList<SharingStatus>{{State::Off, {}, 0, 0}}));
}

QTEST_GUILESS_MAIN(SharedHistoryTest)
#include "tst_sharedhistory.moc"
