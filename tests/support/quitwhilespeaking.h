#pragma once
// A program quit while a word is being spoken, with the real speech engine
// and sound under a private PulseAudio: it must end at once, with status 0
// and nothing reported (no sanitizer report, no sound library's assertion).
// The test's own executable is started again as the program (kAsProgram):
// main() then runs the program as its own main() does, and a line "quit" from
// the test makes it quit as the user would, by keyboard. The test listens
// for the word first, so the quit comes while it is spoken.

#include "privatepulse.h"

#include "listfile/listformat.h"
#include "listfile/wordlist.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>

#include <cstring>

#include <unistd.h>

namespace zav::testing {

// The test executable's first argument when it is to be the program; the
// second names the list.
inline constexpr char kAsProgram[] = "--as-program";

// main() of such a test: the program, when started as one (program gets
// argv, the list in argv[2]); else the test cases of Test.
template <class Test>
int testOrProgram(int argc, char *argv[], int (*program)(char *argv[]))
{
    if (argc >= 3 && qstrcmp(argv[1], kAsProgram) == 0)
        return program(argv);
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

// A list of one word whose pronunciation takes minutes to say.
inline QByteArray longSpokenList()
{
    auto list = std::make_unique<listfile::ListGlobals>();
    list->resetSlots();
    list->sWord[0] = QStringLiteral("fox");
    list->sWordPron[0] = longPronunciation();
    list->sWordDef[0] = listfile::kNullData;
    list->iWordOrder[0] = 1;
    list->iTotalWords = 1;
    list->iAskWords = 1;
    list->bSpeechOn = true;
    return listfile::buildListText(*list, true);
}

// In the program: runs whenever the test sends a line.
inline void onLineFromTest(std::function<void(const QByteArray &)> handle)
{
    auto *notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    auto pending = std::make_shared<QByteArray>();
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [notifier, pending, handle] {
        char buffer[256];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            notifier->setEnabled(false);
            return;
        }
        pending->append(buffer, got);
        for (qsizetype end; (end = pending->indexOf('\n')) >= 0;) {
            const QByteArray line = pending->left(end);
            pending->remove(0, end + 1);
            handle(line);
        }
    });
}

// In the program: a key pressed and let go as the window system delivers
// it, to the window that has the keyboard (so shortcuts work as on the
// desktop).
inline void pressInActiveWindow(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (QWidget *to = QApplication::activeWindow(); to && to->windowHandle())
        QTest::keyClick(to->windowHandle(), key, modifiers);
}

// The test's side: a sound server of its own, its recorder, and the quit.
class SpeakingQuit {
public:
    // From initTestCase(): every test is skipped where PulseAudio is missing.
    void listen() { mSound.start(QStringLiteral("a quit while speaking")); }

    // Starts this executable as the program with a long spoken list, waits
    // to hear the word, has the program quit and checks how it ended.
    void quitWhileSpeaking();

private:
    RecordedPulseAudio mSound;
    MonitorRecorder &mRecorder = mSound.recorder();
};

inline void SpeakingQuit::quitWhileSpeaking()
{
    constexpr int kHearMs = 20000; // start-up and the first words, under a sanitizer too
    constexpr int kEndMs = 20000;
    // The quit: the program ends within this, and its word falls silent
    // within kSilentMs (the keys of the quit, then the end of the loop).
    constexpr int kQuitMs = 2000;
    constexpr int kSilentMs = 500;
    constexpr int kListenMs = 2000;

    QTemporaryDir dir; // the list, and the program's runtime folder
    QVERIFY(dir.isValid());
    const QString runtime = dir.path();
    const QString list = dir.filePath(QStringLiteral("long.spl"));
    QFile file(list);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(longSpokenList());
    file.close();

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment(); // the private sound server's too
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*=false"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    const qint64 started = mRecorder.now();
    program.start(QCoreApplication::applicationFilePath(), {QLatin1String(kAsProgram), list});
    QVERIFY2(program.waitForStarted(kEndMs), qPrintable(program.errorString()));

    const bool heard = waitUntil(
        [&] { return mRecorder.speechSince(started) >= 5 || program.state() == QProcess::NotRunning; }, kHearMs);
    if (!heard || program.state() == QProcess::NotRunning) {
        program.kill();
        program.waitForFinished(kEndMs);
        QFAIL(qPrintable(QStringLiteral("the word was not heard: ") + mRecorder.trace(started) + QLatin1Char('\n')
                         + QString::fromLocal8Bit(program.readAll())));
    }

    // Quit while the word goes on.
    program.write("quit\n");
    const qint64 quit = mRecorder.now();
    // On the event loop, so that the recorder takes what it hears as it comes.
    const bool ended = waitUntil([&] { return program.state() == QProcess::NotRunning; }, kEndMs);
    const qint64 endedAfter = mRecorder.now() - quit;
    const QString output = QString::fromLocal8Bit(program.readAll());
    if (!ended) {
        program.kill();
        program.waitForFinished(kEndMs);
        QFAIL(qPrintable(QStringLiteral("the program did not end after its quit:\n") + output));
    }
    if (program.exitStatus() == QProcess::CrashExit) {
        const int signal = program.exitCode(); // what ended it, for a crashed process
        QFAIL(qPrintable(QStringLiteral("the program ended on signal %1 (%2) %3 ms after its quit:\n%4")
                             .arg(signal)
                             .arg(QString::fromLocal8Bit(::strsignal(signal)))
                             .arg(endedAfter)
                             .arg(output)));
    }
    QVERIFY2(program.exitCode() == 0, qPrintable(output));
    for (const char *report : {"Sanitizer", "runtime error", "Assertion", "assertion"})
        QVERIFY2(!output.contains(QLatin1String(report)), qPrintable(output));
    qInfo("the program ended %lld ms after its quit", endedAfter);
    QVERIFY2(endedAfter <= kQuitMs,
             qPrintable(QStringLiteral("the program took %1 ms to end after its quit").arg(endedAfter)));

    // The word is cut off by the quit, not let run on.
    QVERIFY(waitUntil([&] { return mRecorder.now() - quit >= kListenMs; }, 2 * kListenMs));
    QVERIFY2(!mRecorder.loudBetween(quit + kSilentMs, quit + kListenMs),
             qPrintable(QStringLiteral("the word went on after the quit: ") + mRecorder.trace(quit)));
}

} // namespace zav::testing
