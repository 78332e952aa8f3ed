// The score report on a real socket: a results window closes and the
// datagram it sends is received by a listener sharing port 5563, checked to
// the byte and for its router hops.
//
// Multicast leaves this test only inside a private network namespace the
// test makes itself (unshare), holding nothing but its own loopback. The
// test copies its own executable, with a key file next to the copy, and
// runs the copy there as the "probe": it starts the program as at start-up
// (so the key file is found in the program's own folder), closes a results
// window and reports what its listener received. The test process itself
// never opens a socket.

#include "test_app_support.h"

#include "platform/networkservices.h"
#include "quizapp/App.h"
#include "quizapp/wResults.h"
#include "quizapp/wResults2.h"
#include "scriptedplatform.h"
#include "testfiles.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

#include <cstdio>

using namespace quillory;

namespace {
const char kProbeFlag[] = "--report-probe";
const QString kGroupId = QStringLiteral("ABCDE");
const QString kGroupAddress = QStringLiteral("228.120.87.198");
constexpr quint16 kPort = 5563;

// Probe exit codes, so that the test tells a refusal from a fault.
enum ProbeExit { ProbeOk = 0, ProbeNotPrivate = 3, ProbeSetupFailed = 4 };

// Inside the namespace: anything but loopback means this is not the
// namespace the test made, and nothing is sent.
bool onlyLoopback()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &i : interfaces) {
        if (!(i.flags() & QNetworkInterface::IsLoopBack))
            return false;
    }
    return true;
}

void say(const QString &key, const QString &value)
{
    std::printf("%s %s\n", qPrintable(key), qPrintable(value));
    std::fflush(stdout);
}

// mode "report": a listener shares the port and receives the report.
// mode "busy": a socket holds the port without sharing; the report must be
// dropped without a message or a hang.
int probeMain(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (!onlyLoopback()) {
        say(QStringLiteral("refused"), QStringLiteral("an interface other than loopback is up"));
        return ProbeNotPrivate;
    }
    const QString mode = QString::fromLocal8Bit(argv[2]);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    zav::testing::ScriptedPlatform platform; // clock 14/03/2026 09:30
    zav::platform::DesktopMessenger messenger;
    zav::platform::install(&messenger);

    QUdpSocket listener;
    const QHostAddress group(kGroupAddress);
    if (mode == QLatin1String("report")) {
        if (!listener.bind(QHostAddress::AnyIPv4, kPort,
                           QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)
            || !listener.joinMulticastGroup(group)) {
            say(QStringLiteral("setup"), listener.errorString());
            return ProbeSetupFailed;
        }
    } else if (!listener.bind(QHostAddress::AnyIPv4, kPort, QUdpSocket::DontShareAddress)) {
        say(QStringLiteral("setup"), listener.errorString());
        return ProbeSetupFailed;
    }

    App quillory;
    if (!quillory.Event_Open())
        return ProbeSetupFailed;
    say(QStringLiteral("active"), mGlobals.bGathmereActive ? QStringLiteral("yes") : QStringLiteral("no"));
    mGlobals.sListName = QStringLiteral("week3.spl");
    mGlobals.iScore = 7;
    mGlobals.iAsked = 10;
    mGlobals.sMissed = QStringLiteral("cloud\nfrost\nthunder\n");
    wResults2 *w = wResults2::instance();
    w->_FileClose_Action();
    say(QStringLiteral("closed"), wResults2::exists() ? QStringLiteral("no") : QStringLiteral("yes"));
    say(QStringLiteral("messages"), QString::number(platform.dialogs.messages.size()));

    if (mode == QLatin1String("report")) {
        // Looped-back multicast is queued while the sender writes it; the
        // wait only bounds a failure.
        if (!listener.hasPendingDatagrams())
            listener.waitForReadyRead(5000);
        int count = 0;
        while (listener.hasPendingDatagrams()) {
            const QNetworkDatagram d = listener.receiveDatagram();
            if (++count > 1)
                continue;
            say(QStringLiteral("to"), d.destinationAddress().toString());
            say(QStringLiteral("from-port"), QString::number(d.senderPort()));
            say(QStringLiteral("hops"), QString::number(d.hopLimit()));
            say(QStringLiteral("bytes"), QString::fromLatin1(d.data().toHex()));
        }
        say(QStringLiteral("datagrams"), QString::number(count));
        // The report's socket is closed: the port binds without sharing.
        listener.close();
        QUdpSocket alone;
        say(QStringLiteral("port-free"), alone.bind(QHostAddress::AnyIPv4, kPort,
                                                    QUdpSocket::DontShareAddress)
                                             ? QStringLiteral("yes")
                                             : QStringLiteral("no"));
    }
    apptest::closeAllWindows();
    return ProbeOk;
}

QMap<QString, QString> parseProbe(const QByteArray &out)
{
    QMap<QString, QString> values;
    for (const QByteArray &line : out.split('\n')) {
        const qsizetype blank = line.indexOf(' ');
        if (blank > 0)
            values.insert(QString::fromLatin1(line.left(blank)), QString::fromLocal8Bit(line.mid(blank + 1)));
    }
    return values;
}
} // namespace

class TestGroupReport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void reportReachesAListenerOnThePort();
    void portHeldByAnotherProgramDropsTheReport();

private:
    // Runs the probe in a fresh network namespace; false (with the reason)
    // when it could not run there.
    bool runProbe(const QString &mode, QMap<QString, QString> &values, QString &why);
    QStringList mUnshare; // the unshare command that works here
    QString mIp;
    QTemporaryDir mDir;
};

void TestGroupReport::initTestCase()
{
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    mIp = QStandardPaths::findExecutable(QStringLiteral("ip"));
    if (mIp.isEmpty())
        mIp = QStandardPaths::findExecutable(QStringLiteral("ip"),
                                             {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    if (unshare.isEmpty() || mIp.isEmpty())
        QSKIP("needs unshare and ip (util-linux, iproute2) to make a private network namespace");
    // As root a network namespace alone will do; otherwise it needs a user
    // namespace that maps us to root inside it.
    for (const QStringList &flags : {QStringList{QStringLiteral("-n")}, QStringList{QStringLiteral("-rn")}}) {
        QProcess p;
        p.start(unshare, flags + QStringList{QStringLiteral("--"), QStringLiteral("true")});
        if (p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) {
            mUnshare = QStringList{unshare} + flags;
            break;
        }
    }
    if (mUnshare.isEmpty())
        QSKIP("network namespaces are not allowed here (unshare -n and unshare -rn both refused); "
              "the report is not sent on any real interface, so this test cannot run");
    QVERIFY(mDir.isValid());
    // The program's folder: a copy of this executable with the key file.
    const QString copy = mDir.filePath(QStringLiteral("quillory-probe"));
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
    QVERIFY(QFile::setPermissions(copy, QFile::permissions(copy) | QFile::ExeOwner));
    zav::testing::writeBytes(mDir.filePath(QStringLiteral("GathmereKeyFile")),
                             "Gathmere key\n" + kGroupId.toUtf8() + "\n");
}

bool TestGroupReport::runProbe(const QString &mode, QMap<QString, QString> &values, QString &why)
{
    // Loopback up, and multicast routed to it: the namespace has no other
    // way out. $1 is ip, the rest the probe's command line.
    const QString setup = QStringLiteral(
        "ip=$1; shift; \"$ip\" link set lo up && \"$ip\" route add 224.0.0.0/4 dev lo "
        "&& exec \"$@\"");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(mUnshare.constFirst(),
            mUnshare.mid(1)
                + QStringList{QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"), setup,
                              QStringLiteral("sh"), mIp, mDir.filePath(QStringLiteral("quillory-probe")),
                              QString::fromLatin1(kProbeFlag), mode});
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        why = QStringLiteral("the probe did not finish");
        return false;
    }
    values = parseProbe(p.readAllStandardOutput());
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != ProbeOk) {
        why = QStringLiteral("probe exit %1: %2 %3")
                  .arg(p.exitCode())
                  .arg(QString::fromLocal8Bit(p.readAllStandardError().right(2000)),
                       values.value(QStringLiteral("setup")) + values.value(QStringLiteral("refused")));
        return false;
    }
    return true;
}

void TestGroupReport::reportReachesAListenerOnThePort()
{
    QMap<QString, QString> got;
    QString why;
    QVERIFY2(runProbe(QStringLiteral("report"), got, why), qPrintable(why));

    QCOMPARE(got.value(QStringLiteral("active")), QStringLiteral("yes")); // key file next to the program
    QCOMPARE(got.value(QStringLiteral("closed")), QStringLiteral("yes"));
    QCOMPARE(got.value(QStringLiteral("messages")), QStringLiteral("0"));
    QCOMPARE(got.value(QStringLiteral("datagrams")), QStringLiteral("1"));
    QCOMPARE(got.value(QStringLiteral("to")), kGroupAddress);
    QCOMPARE(got.value(QStringLiteral("from-port")), QStringLiteral("5563"));
    QCOMPARE(got.value(QStringLiteral("hops")), QStringLiteral("255"));
    // "NoName, Zav Quillory 1.8, week3.spl, Correct: 7, Total Words: 10,
    // 09:30 14/03/2026", scrambled, behind its length (90) and command 510.
    const QByteArray line("AbAnzr, Mni Dhvyybel 6.3, jrrx8.fcy, Pbeerpg: 2, Gbgny Jbeqf: 65, "
                          "54:85 69/58/7571");
    QCOMPARE(line.size() + 8, 90);
    QCOMPARE(QByteArray::fromHex(got.value(QStringLiteral("bytes")).toLatin1()),
             QByteArray::fromHex("0000005a000001fe") + line);
    QCOMPARE(got.value(QStringLiteral("port-free")), QStringLiteral("yes"));
}

void TestGroupReport::portHeldByAnotherProgramDropsTheReport()
{
    QMap<QString, QString> got;
    QString why;
    QVERIFY2(runProbe(QStringLiteral("busy"), got, why), qPrintable(why));
    QCOMPARE(got.value(QStringLiteral("active")), QStringLiteral("yes"));
    QCOMPARE(got.value(QStringLiteral("closed")), QStringLiteral("yes"));
    QCOMPARE(got.value(QStringLiteral("messages")), QStringLiteral("0"));
}

int main(int argc, char **argv)
{
    if (argc >= 3 && qstrcmp(argv[1], kProbeFlag) == 0)
        return probeMain(argc, argv);
    QApplication app(argc, argv);
    TestGroupReport test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_groupreport.moc"
