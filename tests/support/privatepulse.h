#pragma once
// Real sound for the tests that need it: a PulseAudio server of the test's
// own with one silent sink, which this process and every program it starts
// play to, and a recorder of that sink's monitor. Nothing reaches the
// machine's own sound. Tests that listen wait on the clock; every wait here
// is bounded by a few seconds.

#include "platform/platform.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <numbers>
#include <vector>

#include <sys/prctl.h>

// main() of a test that plays real sound: QTEST_MAIN's, but the process
// ends as the programs' does (platform::endProcess), once the test object
// and the application are gone. The tests end speech and sound themselves
// (releaseDesktopMedia()), as the programs do.
#define ZAV_REAL_SOUND_TEST_MAIN(TestObject)                                                                        \
    int main(int argc, char *argv[])                                                                                \
    {                                                                                                               \
        int status = 0;                                                                                             \
        {                                                                                                           \
            QApplication app(argc, argv);                                                                           \
            app.setAttribute(Qt::AA_Use96Dpi, true);                                                                \
            TestObject tc;                                                                                          \
            QTEST_SET_MAIN_SOURCE_PATH                                                                              \
            status = QTest::qExec(&tc, argc, argv);                                                                 \
        }                                                                                                           \
        zav::platform::endProcess(status);                                                                          \
    }

namespace zav::testing {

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

// The share of a window's energy at one frequency (Goertzel, Hann window).
inline double toneShare(const std::vector<double> &x, double freq, int rate, double meanSquare)
{
    const int n = int(x.size());
    const double coeff = 2.0 * std::cos(2.0 * std::numbers::pi * freq / rate);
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

// Records a sink's monitor as 50 ms windows, each stamped with the time it
// arrived. A monitor delivers nothing while the sink is idle, so arrival
// times, not positions in the stream, tell when something was heard. A
// window whose energy lies almost all at the given notes is marked as that
// tone (speech can put half of a window's energy there, never nearly all).
class MonitorRecorder : public QObject {
public:
    static constexpr int kRate = 16000;
    static constexpr int kWindowSamples = kRate / 20; // 50 ms
    static constexpr double kLoud = 0.05;             // RMS of full scale, about -26 dBFS
    static constexpr double kToneShare = 0.8;

    struct Window {
        qint64 atMs;
        double rms;
        bool tone;
        bool loud() const { return rms > kLoud; }
        bool speech() const { return loud() && !tone; }
    };

    explicit MonitorRecorder(std::vector<double> toneNotes = {}) : mToneNotes(std::move(toneNotes))
    {
        mClock.start();
    }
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
    // How many windows since t, or from a to b, are loud speech.
    int speechSince(qint64 t) const { return speechBetween(t, now()); }
    int speechBetween(qint64 a, qint64 b) const
    {
        return int(std::count_if(mWindows.begin(), mWindows.end(),
                                 [&](const Window &w) { return w.atMs >= a && w.atMs <= b && w.speech(); }));
    }
    // Nothing loud was heard over the last ms.
    bool quietFor(int ms) const { return !loudBetween(now() - ms, now()); }
    // Something loud arrived from a to b.
    bool loudBetween(qint64 a, qint64 b) const
    {
        return std::any_of(mWindows.begin(), mWindows.end(),
                           [&](const Window &w) { return w.atMs >= a && w.atMs <= b && w.loud(); });
    }
    // When the first quiet window from t on arrived; -1 while none has.
    qint64 firstQuietAfter(qint64 t) const
    {
        for (const Window &w : mWindows) {
            if (w.atMs >= t && !w.loud())
                return w.atMs;
        }
        return -1;
    }
    // What was heard since t, one letter per window: '.' quiet, 't' the
    // tone, 's' anything else loud (speech); for messages.
    QString trace(qint64 t) const
    {
        QString out;
        for (const Window &w : since(t))
            out += w.tone && w.loud() ? QLatin1Char('t') : w.loud() ? QLatin1Char('s') : QLatin1Char('.');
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
            for (double f : mToneNotes)
                share += toneShare(x, f, kRate, meanSquare);
            mWindows.append({now(), std::sqrt(meanSquare), !mToneNotes.empty() && share > kToneShare});
        }
    }

    std::vector<double> mToneNotes;
    QProcess mProcess;
    QElapsedTimer mClock;
    QByteArray mPending;
    QList<Window> mWindows;
};

// A pronunciation that takes minutes to say, sentence after sentence.
inline QString longPronunciation()
{
    QStringList sentences;
    for (int i = 0; i < 45; ++i)
        sentences.append(QStringLiteral("The quick brown fox jumps over the lazy dog, while the cat sleeps."));
    return sentences.join(QLatin1Char(' '));
}

// A PulseAudio server of the test's own: its own runtime and home folders,
// no default script, one silent sink (kSink), and a socket that needs no
// cookie. Once started, this process and what it starts play to it only
// and never start another server.
class PrivatePulseAudio {
public:
    static constexpr char kSink[] = "zav_quiz";

    ~PrivatePulseAudio() { stop(); }

    // False, with the reason, where PulseAudio is missing or cannot start.
    bool start(QString *why)
    {
        const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        const QString pactl = QStandardPaths::findExecutable(QStringLiteral("pactl"));
        mParec = QStandardPaths::findExecutable(QStringLiteral("parec"));
        if (pulseaudio.isEmpty() || pactl.isEmpty() || mParec.isEmpty()) {
            *why = QStringLiteral("PulseAudio is not installed (packages pulseaudio, pulseaudio-utils)");
            return false;
        }
        if (!mRuntime.isValid()) {
            *why = QStringLiteral("no temporary folder");
            return false;
        }
        const QString socket = mRuntime.filePath(QStringLiteral("native"));
        mAddress = QStringLiteral("unix:") + socket;

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), mRuntime.path());
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), mRuntime.filePath(QStringLiteral("pulse")));
        env.insert(QStringLiteral("PULSE_STATE_PATH"), mRuntime.filePath(QStringLiteral("state")));
        env.insert(QStringLiteral("HOME"), mRuntime.path());
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        mServer.setProcessEnvironment(env);
        mServer.setProcessChannelMode(QProcess::MergedChannels);
        // Should the test die before its clean-up, the server goes with it.
        mServer.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        mServer.start(pulseaudio,
                      {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"), QStringLiteral("-n"),
                       QStringLiteral("--system=false"), QStringLiteral("--use-pid-file=no"),
                       QStringLiteral("--disallow-exit"), QStringLiteral("--log-target=stderr"),
                       QStringLiteral("--load=module-null-sink sink_name=") + QLatin1String(kSink),
                       QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socket});
        if (!mServer.waitForStarted(3000)) {
            *why = QStringLiteral("PulseAudio cannot start here: ") + mServer.errorString();
            return false;
        }
        const bool ready = waitUntil(
            [&] {
                if (mServer.state() != QProcess::Running)
                    return true;
                QProcess info;
                info.start(pactl, {QStringLiteral("--server=") + mAddress, QStringLiteral("info")});
                return info.waitForFinished(1000) && info.exitStatus() == QProcess::NormalExit
                    && info.exitCode() == 0;
            },
            5000);
        if (!ready || mServer.state() != QProcess::Running) {
            *why = QStringLiteral("PulseAudio cannot start here: ")
                + QString::fromLocal8Bit(mServer.readAll()).trimmed();
            stop();
            return false;
        }

        QFile clientConf(mRuntime.filePath(QStringLiteral("client.conf")));
        if (!clientConf.open(QIODevice::WriteOnly)) {
            *why = clientConf.errorString();
            stop();
            return false;
        }
        clientConf.write("autospawn = no\n");
        clientConf.close();
        qputenv("PULSE_CLIENTCONFIG", clientConf.fileName().toLocal8Bit());
        qputenv("PULSE_SERVER", mAddress.toLocal8Bit());
        qputenv("PULSE_SINK", kSink);
        return true;
    }

    // Records the sink from now on.
    bool record(MonitorRecorder &recorder, QString *error)
    {
        return recorder.start(mParec, mAddress, QLatin1String(kSink) + QStringLiteral(".monitor"), error);
    }

    void stop()
    {
        if (mServer.state() == QProcess::NotRunning)
            return;
        mServer.terminate(); // by its process id, and only ours
        if (!mServer.waitForFinished(3000)) {
            mServer.kill();
            mServer.waitForFinished(2000);
        }
    }

private:
    QTemporaryDir mRuntime;
    QProcess mServer;
    QString mAddress;
    QString mParec;
};

// A test's own sound server with its sink recorded, from initTestCase()
// (start) to cleanupTestCase() (stop).
class RecordedPulseAudio {
public:
    // The recorder marks windows at these notes as tone (MonitorRecorder).
    explicit RecordedPulseAudio(std::vector<double> toneNotes = {}) : mRecorder(std::move(toneNotes)) {}

    // Skips the test where PulseAudio is missing, saying what goes untested.
    void start(const QString &untested)
    {
        QString why;
        if (!mPulse.start(&why))
            QSKIP(qPrintable(why + QStringLiteral(": ") + untested + QStringLiteral(" is not tested")));
        QString error;
        QVERIFY2(mPulse.record(mRecorder, &error), qPrintable(error));
    }

    void stop()
    {
        mRecorder.stop();
        mPulse.stop();
    }

    MonitorRecorder &recorder() { return mRecorder; }

private:
    PrivatePulseAudio mPulse;
    MonitorRecorder mRecorder;
};

} // namespace zav::testing
