// The learning history shared by two computers through real Syncthing: two
// Syncthing instances on loopback ports, each keeping one computer's copy of
// the shared folder, with everything that would reach the network beyond this
// machine turned off. Both computers answer; once Syncthing has carried the
// logs across, both histories hold every answer and the same schedules.

#include "core/QuizSession.h"
#include "progress/ProgressStore.h"
#include "progress/SharedLog.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

using namespace vocarium;
namespace slog = vocarium::shared_log;

namespace {

constexpr qint64 Christmas = 1798102800000;
constexpr qint64 Day = 24 * 3600 * 1000;
// Syncthing's watcher waits fsWatcherDelayS before it scans, then the other
// side pulls; on a loaded machine that can take a while.
constexpr int AgreeWithinMs = 60000;

QuizPair numbered(int n) {
    return {QStringLiteral("pregunta %1").arg(n), QStringLiteral("answer %1").arg(n)};
}

RecordedAnswer answer(int pair, qint64 at, Grade grade, qint64 sitting, QuizDirection direction) {
    return RecordedAnswer{.answeredAt = at,
                          .pair = numbered(pair),
                          .direction = direction,
                          .right = grade != Grade::Again,
                          .redoPass = false,
                          .sitting = sitting,
                          .filePath = {},
                          .grade = grade,
                          .slips = {},
                          .reply = {}};
}

// Every answer the database holds, by its id, with what it says.
QStringList answersOf(const QString& path) {
    static int looks = 0;
    const QString name = QStringLiteral("syncthing-look-%1").arg(++looks);
    QStringList out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("SELECT a.uid, a.answered_at, p.question, "
                                  "p.answer, a.direction, a.correct,"
                                  " a.grade FROM answers a JOIN pairs p ON p.id = "
                                  "a.pair_id ORDER BY a.uid"));
            while (q.next()) {
                QStringList c;
                for (int i = 0; i < 7; ++i)
                    c.append(q.value(i).toString());
                out.append(c.join(u'|'));
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return out;
}

// Runs a short Syncthing command and gives its standard output, or an empty
// string when it did not finish well (its output then goes to the log).
QString runSyncthing(const QString& program, const QStringList& arguments,
                     const QProcessEnvironment& environment) {
    QProcess p;
    p.setProcessEnvironment(environment);
    p.start(program, arguments);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning().noquote() << program << arguments.join(u' ') << "failed:" << p.errorString()
                             << p.readAllStandardError();
        p.kill();
        p.waitForFinished(5000);
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QString xml(const QString& text) {
    return text.toHtmlEscaped();
}

// One computer: its Syncthing home, its copy of the shared folder, its data
// folder with its own learning history, and its running Syncthing.
struct Computer {
    QString home;
    QString shared;
    QString data;
    QString deviceId;
    quint16 port = 0;
    std::unique_ptr<QProcess> syncthing;
    std::unique_ptr<ProgressStore> store;

    QString databasePath() const { return data + QStringLiteral("/progress.sqlite"); }
    QString log() const { return home + QStringLiteral("/syncthing.log"); }
};

// The whole configuration, written over the generated one: one folder shared
// with the other device; no GUI, no discovery, relays, NAT traversal, QUIC,
// reports or upgrades. Only one side dials the other, at its loopback address:
// when both dial at once, Syncthing 1.19 can leave both connections waiting
// for the other's hello until its 20 s timeout, more than once in a row.
QByteArray configFor(const Computer& self, const Computer& other, bool dials) {
    const QString device =
        QStringLiteral("  <device id=\"%1\" name=\"%2\" compression=\"metadata\" "
                       "introducer=\"false\""
                       " skipIntroductionRemovals=\"false\" "
                       "introducedBy=\"\"><address>%3</address></device>\n");
    QString text;
    text += QStringLiteral("<configuration version=\"36\">\n");
    text += QStringLiteral("  <folder id=\"vocarium\" label=\"Vocarium\" path=\"%1\""
                           " type=\"sendreceive\" rescanIntervalS=\"2\" "
                           "fsWatcherEnabled=\"true\""
                           " fsWatcherDelayS=\"1\" ignorePerms=\"false\" "
                           "autoNormalize=\"true\">\n")
                .arg(xml(self.shared));
    text += QStringLiteral("    <filesystemType>basic</filesystemType>\n");
    text +=
        QStringLiteral("    <device id=\"%1\" introducedBy=\"\"></device>\n").arg(self.deviceId);
    text +=
        QStringLiteral("    <device id=\"%1\" introducedBy=\"\"></device>\n").arg(other.deviceId);
    text += QStringLiteral("  </folder>\n");
    text += device.arg(self.deviceId, QStringLiteral("self"), QStringLiteral("dynamic"));
    text += device.arg(other.deviceId, QStringLiteral("other"),
                       dials ? QStringLiteral("tcp://127.0.0.1:%1").arg(other.port)
                             : QStringLiteral("dynamic"));
    text += QStringLiteral("  <gui enabled=\"false\" tls=\"false\"><address>127.0.0.1:0</address>"
                           "</gui>\n");
    text += QStringLiteral("  <options>\n");
    text +=
        QStringLiteral("    <listenAddress>tcp://127.0.0.1:%1</listenAddress>\n").arg(self.port);
    for (const char* off : {"globalAnnounceEnabled", "localAnnounceEnabled", "relaysEnabled",
                            "natEnabled", "crashReportingEnabled", "startBrowser"})
        text += QStringLiteral("    <%1>false</%1>\n").arg(QLatin1String(off));
    text += QStringLiteral("    <urAccepted>-1</urAccepted>\n");
    text += QStringLiteral("    <autoUpgradeIntervalH>0</autoUpgradeIntervalH>\n");
    text += QStringLiteral("    <reconnectionIntervalS>1</reconnectionIntervalS>\n");
    text += QStringLiteral("  </options>\n");
    text += QStringLiteral("</configuration>\n");
    return text.toUtf8();
}

// Loopback ports free now: each is held until all are found, so none comes
// twice.
QList<quint16> freePorts(int count) {
    std::vector<std::unique_ptr<QTcpServer>> held;
    QList<quint16> ports;
    for (int i = 0; i < count; ++i) {
        auto server = std::make_unique<QTcpServer>();
        if (!server->listen(QHostAddress::LocalHost, 0))
            return {};
        ports.append(server->serverPort());
        held.push_back(std::move(server));
    }
    return ports;
}

} // namespace

class SyncthingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void twoComputersAgree();

private:
    bool start(Computer& c);
    void stop(Computer& c);
    void showLogs();

    QString program;
    std::unique_ptr<QTemporaryDir> root;
    QProcessEnvironment environment;
    Computer a;
    Computer b;
};

void SyncthingTest::init() {
    program = QStandardPaths::findExecutable(QStringLiteral("syncthing"));
    if (program.isEmpty())
        QSKIP("syncthing is not installed (Debian package syncthing)");
    const QList<quint16> ports = freePorts(2);
    if (ports.size() != 2)
        QSKIP("cannot listen on a loopback port for Syncthing");
    root = std::make_unique<QTemporaryDir>();
    QVERIFY(root->isValid());
    // Syncthing keeps nothing of its own outside the test's folder.
    environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), root->filePath(QStringLiteral("user")));
    environment.insert(QStringLiteral("STNODEFAULTFOLDER"), QStringLiteral("1"));
    environment.insert(QStringLiteral("STNOUPGRADE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("STNORESTART"), QStringLiteral("1"));
    environment.remove(QStringLiteral("STGUIADDRESS"));
    QDir().mkpath(root->filePath(QStringLiteral("user")));

    for (auto [c, name, port] : {std::tuple{&a, "a", ports[0]}, std::tuple{&b, "b", ports[1]}}) {
        c->home = root->filePath(QStringLiteral("syncthing-%1").arg(QLatin1String(name)));
        c->shared = root->filePath(QStringLiteral("shared-%1").arg(QLatin1String(name)));
        c->data = root->filePath(QStringLiteral("data-%1").arg(QLatin1String(name)));
        c->port = port;
        QVERIFY(QDir().mkpath(c->shared + QStringLiteral("/.stfolder")));
        QVERIFY(QDir().mkpath(c->data));
        QVERIFY(!runSyncthing(program,
                              {QStringLiteral("generate"), QStringLiteral("--home=") + c->home,
                               QStringLiteral("--no-default-folder"),
                               QStringLiteral("--skip-port-probing")},
                              environment)
                     .isNull());
        c->deviceId = runSyncthing(program,
                                   {QStringLiteral("serve"), QStringLiteral("--home=") + c->home,
                                    QStringLiteral("--device-id")},
                                   environment);
        QVERIFY2(QRegularExpression(QStringLiteral("^[A-Z2-7]{7}(-[A-Z2-7]{7}){7}$"))
                     .match(c->deviceId)
                     .hasMatch(),
                 qPrintable(c->deviceId));
    }
    for (auto [self, other, dials] : {std::tuple{&a, &b, true}, std::tuple{&b, &a, false}}) {
        QFile config(self->home + QStringLiteral("/config.xml"));
        QVERIFY(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(config.write(configFor(*self, *other, dials)) > 0);
    }
    QVERIFY(start(a));
    QVERIFY(start(b));
}

bool SyncthingTest::start(Computer& c) {
    c.syncthing = std::make_unique<QProcess>();
    c.syncthing->setProcessEnvironment(environment);
    c.syncthing->setProcessChannelMode(QProcess::MergedChannels);
    c.syncthing->setStandardOutputFile(c.log());
    // A group of its own, so that its monitor and the Syncthing it runs are
    // stopped together, and a stop when this test dies without cleaning up.
    c.syncthing->setChildProcessModifier([] {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    });
    c.syncthing->start(program, {QStringLiteral("serve"), QStringLiteral("--home=") + c.home,
                                 QStringLiteral("--no-browser"), QStringLiteral("--no-restart"),
                                 QStringLiteral("--no-upgrade")});
    if (!c.syncthing->waitForStarted(10000)) {
        qWarning().noquote() << "syncthing did not start:" << c.syncthing->errorString();
        return false;
    }
    return true;
}

void SyncthingTest::stop(Computer& c) {
    if (!c.syncthing)
        return;
    const qint64 pid = c.syncthing->processId();
    if (pid > 0) {
        ::kill(-static_cast<pid_t>(pid), SIGTERM);
        if (!c.syncthing->waitForFinished(10000))
            c.syncthing->kill();
        // The Syncthing its monitor ran, should it still be there.
        ::kill(-static_cast<pid_t>(pid), SIGKILL);
    }
    c.syncthing->waitForFinished(5000);
    c.syncthing.reset();
}

void SyncthingTest::showLogs() {
    for (const Computer* c : {&a, &b}) {
        QFile log(c->log());
        if (log.open(QIODevice::ReadOnly))
            qWarning().noquote() << "syncthing log of" << c->home << ":\n"
                                 << QString::fromUtf8(log.readAll().right(6000));
    }
}

void SyncthingTest::cleanup() {
    if (QTest::currentTestFailed())
        showLogs();
    a.store.reset();
    b.store.reset();
    stop(a);
    stop(b);
    a = Computer{};
    b = Computer{};
    root.reset();
}

// Both computers answer the same pairs in sittings of their own, twice, with
// Syncthing carrying the logs between answers; each time both histories come
// to hold every answer given and the schedules a single history of all of
// them makes.
void SyncthingTest::twoComputersAgree() {
    for (Computer* c : {&a, &b}) {
        c->store = std::make_unique<ProgressStore>(c->databasePath());
        c->store->setSharing(
            {.folder = c->shared, .computerId = slog::newId(), .pollMs = 500, .watch = true});
    }
    constexpr int Pairs = 5;
    QList<QuizPair> pairs;
    for (int i = 0; i < Pairs; ++i)
        pairs.append(numbered(i));
    QList<RecordedAnswer> given;
    const Grade grades[] = {Grade::Good, Grade::Again, Grade::Hard, Grade::Easy};

    for (int round = 0; round < 2; ++round) {
        for (Computer* c : {&a, &b}) {
            const qint64 sitting = QuizSession::newSittingNumber();
            // Sittings that overlap in time, so the fold must interleave them.
            const qint64 begun = Christmas + round * 3 * Day + (c == &a ? 0 : 5000);
            for (int k = 0; k < 6; ++k) {
                const RecordedAnswer r =
                    answer(k % Pairs, begun + k * 10000, grades[(k + round + (c == &b)) % 4],
                           sitting, k % 2 ? QuizDirection::Reverse : QuizDirection::Forward);
                c->store->record(r);
                given.append(r);
            }
            QVERIFY(c->store->flush());
            c->store->syncShared();
        }

        ProgressStore single(root->filePath(QStringLiteral("single-%1.sqlite").arg(round)));
        QList<RecordedAnswer> ordered = given;
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const RecordedAnswer& x, const RecordedAnswer& y) {
                             return x.answeredAt < y.answeredAt;
                         });
        for (const RecordedAnswer& r : ordered)
            single.record(r);
        QVERIFY(single.flush());
        const QList<PairSchedules> expected = single.schedules(pairs);

        const QDeadlineTimer deadline(AgreeWithinMs);
        bool agreed = false;
        QStringList onA;
        QStringList onB;
        while (!agreed && !deadline.hasExpired()) {
            QTest::qWait(200);
            a.store->syncShared();
            b.store->syncShared();
            onA = answersOf(a.databasePath());
            onB = answersOf(b.databasePath());
            agreed = onA.size() == given.size() && onA == onB;
        }
        QVERIFY2(agreed, qPrintable(QStringLiteral("round %1: %2 and %3 of %4 answers after %5 s")
                                        .arg(round)
                                        .arg(onA.size())
                                        .arg(onB.size())
                                        .arg(given.size())
                                        .arg(AgreeWithinMs / 1000)));
        QCOMPARE(a.store->schedules(pairs), expected);
        QCOMPARE(b.store->schedules(pairs), expected);
    }
    // Syncthing has written each computer's log into the other's folder.
    const QStringList logsOnA =
        QDir(a.shared + QStringLiteral("/Vocarium")).entryList({QStringLiteral("*.jsonl")});
    QCOMPARE(logsOnA.size(), 2);
}

QTEST_GUILESS_MAIN(SyncthingTest)
#include "tst_syncthing.moc"
