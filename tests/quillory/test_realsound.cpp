// The real sound path: a quiz of a say-words list through the desktop's own
// speech and sound services, played into a private PulseAudio server with a
// silent sink whose monitor the test records. The student must hear the
// first word before answering, and after a wrong answer the answer sound and
// then the next word. Skipped where PulseAudio is missing or cannot start.
//
// This one test listens to real audio, so it waits on the clock; every wait
// is bounded by a few seconds.

#include "test_quizkit.h"

#include "platform/desktopservices.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTextToSpeech>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <numbers>
#include <vector>

#include <sys/prctl.h>

using namespace quillory;

namespace {

constexpr int kRate = 16000;
constexpr int kWindowSamples = kRate / 20; // 50 ms
constexpr double kLoud = 0.05;             // RMS of full scale, about -26 dBFS
// The wrong-answer sound is two held notes; a window whose energy lies
// almost all at those pitches is the sound. Speech can put half of a
// window's energy there, never nearly all.
constexpr double kWrongNotes[] = {329.6, 261.6};
constexpr double kToneShare = 0.8;
constexpr int kWaitMs = 6000;
constexpr int kSoundMs = 450; // the wrong-answer sound's length
constexpr int kEdgeMs = 100;  // its onset and tail, which may not sound like it

// The share of a window's energy at one frequency (Goertzel, Hann window).
double toneShare(const std::vector<double> &x, double freq, double meanSquare)
{
    const int n = int(x.size());
    const double coeff = 2.0 * std::cos(2.0 * std::numbers::pi * freq / kRate);
    double s1 = 0, s2 = 0, windowSum = 0;
    for (int i = 0; i < n; ++i) {
        const double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / (n - 1));
        windowSum += w;
        const double s = x[size_t(i)] * w + coeff * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    const double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
    const double amplitude = 2.0 * std::sqrt(std::max(power, 0.0)) / windowSum;
    return meanSquare > 0 ? (amplitude * amplitude / 2.0) / meanSquare : 0.0;
}

// Records the sink's monitor as 50 ms windows, each stamped with the time it
// arrived. A monitor delivers nothing while the sink is idle, so arrival
// times, not positions in the stream, tell when something was heard.
class MonitorRecorder : public QObject {
public:
    struct Window {
        qint64 atMs;
        double rms;
        bool wrongSound;
        bool loud() const { return rms > kLoud; }
        bool speech() const { return loud() && !wrongSound; }
    };

    MonitorRecorder() { mClock.start(); }
    ~MonitorRecorder() override { stop(); }

    bool start(const QString &parec, const QString &server, const QString &source, QString *error)
    {
        connect(&mProcess, &QProcess::readyReadStandardOutput, this, [this] { take(); });
        // The short latency makes the monitor deliver at once, not up to two
        // seconds late.
        mProcess.start(parec, {QStringLiteral("--server=") + server, QStringLiteral("--device=") + source,
                               QStringLiteral("--latency-msec=10"), QStringLiteral("--raw"),
                               QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(kRate),
                               QStringLiteral("--channels=1")});
        if (!mProcess.waitForStarted(3000)) {
            *error = mProcess.errorString();
            return false;
        }
        return true;
    }

    void stop()
    {
        if (mProcess.state() == QProcess::NotRunning)
            return;
        mProcess.terminate();
        if (!mProcess.waitForFinished(2000)) {
            mProcess.kill();
            mProcess.waitForFinished(2000);
        }
    }

    qint64 now() const { return mClock.elapsed(); }
    QList<Window> since(qint64 t) const
    {
        QList<Window> out;
        for (const Window &w : mWindows) {
            if (w.atMs >= t)
                out.append(w);
        }
        return out;
    }
    // What was heard since t, one letter per window: '.' quiet, 'w' the
    // wrong-answer sound, 's' anything else loud (speech); for messages.
    QString trace(qint64 t) const
    {
        QString out;
        for (const Window &w : since(t))
            out += w.wrongSound && w.loud() ? QLatin1Char('w') : w.loud() ? QLatin1Char('s') : QLatin1Char('.');
        return out;
    }

private:
    void take()
    {
        mPending += mProcess.readAllStandardOutput();
        const qsizetype bytes = kWindowSamples * 2;
        while (mPending.size() >= bytes) {
            std::vector<double> x(kWindowSamples);
            double sum = 0;
            for (int i = 0; i < kWindowSamples; ++i) {
                x[size_t(i)] = qFromLittleEndian<qint16>(mPending.constData() + 2 * i) / 32768.0;
                sum += x[size_t(i)] * x[size_t(i)];
            }
            mPending.remove(0, bytes);
            const double meanSquare = sum / kWindowSamples;
            double share = 0;
            for (double f : kWrongNotes)
                share += toneShare(x, f, meanSquare);
            mWindows.append({now(), std::sqrt(meanSquare), share > kToneShare});
        }
    }

    QProcess mProcess;
    QElapsedTimer mClock;
    QByteArray mPending;
    QList<Window> mWindows;
};

// Runs the event loop until pred holds or ms have passed.
template <class Pred>
bool waitUntil(Pred pred, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!pred()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}

int count(const QList<MonitorRecorder::Window> &windows, bool (MonitorRecorder::Window::*what)() const)
{
    return int(std::count_if(windows.begin(), windows.end(), [what](const auto &w) { return (w.*what)(); }));
}

} // namespace

class TestRealSound : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void wordsAndAnswerSoundAreHeard();

private:
    QTemporaryDir mRuntime;
    QProcess mServer;
    QString mServerAddress;
    std::unique_ptr<MonitorRecorder> mRecorder;
};

void TestRealSound::initTestCase()
{
    const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    const QString pactl = QStandardPaths::findExecutable(QStringLiteral("pactl"));
    const QString parec = QStandardPaths::findExecutable(QStringLiteral("parec"));
    if (pulseaudio.isEmpty() || pactl.isEmpty() || parec.isEmpty())
        QSKIP("PulseAudio is not installed (packages pulseaudio, pulseaudio-utils): the real sound path is not tested");
    QVERIFY(mRuntime.isValid());
    const QString socket = mRuntime.filePath(QStringLiteral("native"));
    mServerAddress = QStringLiteral("unix:") + socket;

    // A server of our own: its own runtime and home folders, no default
    // script, one silent sink, and a socket that needs no cookie.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), mRuntime.path());
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), mRuntime.filePath(QStringLiteral("pulse")));
    env.insert(QStringLiteral("PULSE_STATE_PATH"), mRuntime.filePath(QStringLiteral("state")));
    env.insert(QStringLiteral("HOME"), mRuntime.path());
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    mServer.setProcessEnvironment(env);
    mServer.setProcessChannelMode(QProcess::MergedChannels);
    // Should this test die before its clean-up, the server goes with it.
    mServer.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    mServer.start(pulseaudio, {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                               QStringLiteral("-n"), QStringLiteral("--system=false"),
                               QStringLiteral("--use-pid-file=no"), QStringLiteral("--disallow-exit"),
                               QStringLiteral("--log-target=stderr"),
                               QStringLiteral("--load=module-null-sink sink_name=zav_quiz"),
                               QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socket});
    if (!mServer.waitForStarted(3000))
        QSKIP(qPrintable(QStringLiteral("PulseAudio cannot start here: ") + mServer.errorString()));
    const bool ready = waitUntil(
        [&] {
            if (mServer.state() != QProcess::Running)
                return true;
            QProcess info;
            info.start(pactl, {QStringLiteral("--server=") + mServerAddress, QStringLiteral("info")});
            return info.waitForFinished(1000) && info.exitStatus() == QProcess::NormalExit && info.exitCode() == 0;
        },
        5000);
    if (!ready || mServer.state() != QProcess::Running) {
        const QString log = QString::fromLocal8Bit(mServer.readAll()).trimmed();
        cleanupTestCase();
        QSKIP(qPrintable(QStringLiteral("PulseAudio cannot start here: ") + log));
    }

    // This process plays to our server only, and never starts another.
    QFile clientConf(mRuntime.filePath(QStringLiteral("client.conf")));
    QVERIFY(clientConf.open(QIODevice::WriteOnly));
    clientConf.write("autospawn = no\n");
    clientConf.close();
    qputenv("PULSE_CLIENTCONFIG", clientConf.fileName().toLocal8Bit());
    qputenv("PULSE_SERVER", mServerAddress.toLocal8Bit());
    qputenv("PULSE_SINK", "zav_quiz");

    QVERIFY2(!QTextToSpeech::availableEngines().isEmpty(),
             "no speech engine: install qt6-speech-flite-plugin (tools/deps.sh does)");

    mRecorder = std::make_unique<MonitorRecorder>();
    QString error;
    QVERIFY2(mRecorder->start(parec, mServerAddress, QStringLiteral("zav_quiz.monitor"), &error), qPrintable(error));
}

void TestRealSound::cleanupTestCase()
{
    mRecorder.reset();
    if (mServer.state() != QProcess::NotRunning) {
        mServer.terminate(); // by its process id, and only ours
        if (!mServer.waitForFinished(3000)) {
            mServer.kill();
            mServer.waitForFinished(2000);
        }
    }
}

void TestRealSound::wordsAndAnswerSoundAreHeard()
{
    // Scripted dialogs and system, the desktop's own speech and sound. Those
    // two live to the end of the process, as in the program: the speech
    // engine's worker thread does not survive being torn down mid-run.
    quizkit::Program program;
    static auto *speech = new zav::platform::DesktopSpeech;
    static auto *sound = new zav::platform::DesktopSound;
    zav::platform::install(speech);
    zav::platform::install(sound);
    // Back to the stand-ins, whichever way the test ends.
    const auto restore = qScopeGuard([&] {
        speech->stop();
        zav::platform::install(&program.platform.speech);
        zav::platform::install(&program.platform.sound);
    });

    quizkit::ListFixture fixture;
    fixture.words = quizkit::words({QStringLiteral("window"), QStringLiteral("garden"), QStringLiteral("pencil")});
    fixture.speech = true;
    const QString path = program.file(QStringLiteral("say.spl"), fixture);

    // The desktop hands the list over; the first word is said at once.
    const qint64 opened = mRecorder->now();
    program.app->Event_OpenDocument(path);
    wMain *w = quizkit::quizWindow();
    QVERIFY(w);
    QCOMPARE(mGlobals.sQuizWord, QStringLiteral("window"));
    QVERIFY2(waitUntil([&] { return count(mRecorder->since(opened), &MonitorRecorder::Window::speech) >= 3; }, kWaitMs),
             qPrintable(QStringLiteral("the first word was not heard: ") + mRecorder->trace(opened)));
    QCOMPARE(mGlobals.iAsked, 0); // heard before any answer

    // Let the word end before answering, so what follows is the answer's.
    QVERIFY2(waitUntil(
                 [&] {
                     const auto recent = mRecorder->since(mRecorder->now() - 400);
                     return count(recent, &MonitorRecorder::Window::loud) == 0;
                 },
                 kWaitMs),
             qPrintable(QStringLiteral("the first word did not end: ") + mRecorder->trace(opened)));

    // A wrong answer: the answer sound, then the next word.
    const qint64 answered = mRecorder->now();
    quizkit::answer(w->efWord, QStringLiteral("wrong"));
    QCOMPARE(mGlobals.iAsked, 1);
    QCOMPARE(mGlobals.sQuizWord, QStringLiteral("garden"));
    // The sound's windows: from the first that sounds like it to the last
    // within its length, allowing for the softer windows at its edges.
    struct Heard {
        int sound = 0;        // windows of the answer sound
        int speechBefore = 0; // loud windows before it, beyond its onset
        int speechAfter = 0;  // speech after it
    };
    const auto heard = [&] {
        Heard h;
        const auto after = mRecorder->since(answered);
        qint64 first = -1, last = -1;
        for (const auto &window : after) {
            if (window.loud() && window.wrongSound && (first < 0 || window.atMs <= first + kSoundMs + kEdgeMs)) {
                first = first < 0 ? window.atMs : first;
                last = window.atMs;
                ++h.sound;
            }
        }
        for (const auto &window : after) {
            if (first >= 0 && window.speech() && window.atMs < first - kEdgeMs)
                ++h.speechBefore;
            if (first >= 0 && window.speech() && window.atMs > last + kEdgeMs)
                ++h.speechAfter;
        }
        return h;
    };
    QVERIFY2(waitUntil([&] { return heard().sound >= 4 && heard().speechAfter >= 3; }, kWaitMs),
             qPrintable(QStringLiteral("expected the wrong-answer sound, then the next word: ")
                        + mRecorder->trace(answered)));
    // Nothing of the next word came before the answer sound.
    QVERIFY2(heard().speechBefore == 0, qPrintable(mRecorder->trace(answered)));
}

QTEST_MAIN(TestRealSound)
#include "test_realsound.moc"
