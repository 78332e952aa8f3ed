// One Quillory per user and display: a copy started while one runs hands
// its lists to the running one and ends. The application's side with a
// scripted link, the local-socket link itself with two copies in this
// process, and the real program started more than once.

#include "test_app_support.h"

#include "platform/networkservices.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocalSocket>
#include <QLocalServer>
#include <QProcess>
#include <QThread>

#include <memory>
#include <vector>

#include <poll.h>
#include <sys/resource.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace quillory;
using namespace quizkit;

using zav::platform::DesktopInstanceLink;
using ListenResult = zav::platform::InstanceLink::ListenResult;

namespace {

// What a later copy may take, start to end, to hand its list over: the
// hand-over's own bound and a start of the program, with room for a busy
// machine. A copy that started normally instead would not end at all.
constexpr int kQuickExitMs = 5000;
constexpr int kProcessMs = 15000;

// The running copy's socket for the real program started with runtime as
// its runtime folder and no screen.
QString quillorySocket(const QString &runtime)
{
    return QDir(runtime).filePath(QStringLiteral("zav-quillory-%1-offscreen").arg(::getuid()));
}

// A socket file nobody listens on, as a copy killed while running leaves it.
bool leaveStaleSocket(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (size_t(name.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound;
}

bool answers(const QString &socket)
{
    QLocalSocket probe;
    probe.connectToServer(socket);
    const bool connected = probe.waitForConnected(1000);
    probe.abort();
    return connected;
}

// A later copy's hand-over, made on a thread of its own: it waits for the
// running copy's answer, which this thread's event loop gives.
class LaterCopy {
public:
    LaterCopy(const QString &socket, const QStringList &paths)
        : mLink(socket)
    {
        mThread.reset(QThread::create([this, paths] {
            QElapsedTimer clock;
            clock.start();
            mTaken = mLink.handOver(paths);
            mTookMs = clock.elapsed();
        }));
        mThread->start();
    }
    ~LaterCopy() { mThread->wait(); }
    bool finished() const { return mThread->isFinished(); }
    bool taken() const { return mTaken; }
    qint64 tookMs() const { return mTookMs; }

private:
    DesktopInstanceLink mLink;
    std::unique_ptr<QThread> mThread;
    bool mTaken = false;
    qint64 mTookMs = -1;
};

// Quillory itself, started as a user would from a shell, with its own
// runtime folder and no screen.
class Quillory {
public:
    Quillory(const QString &runtime, const QStringList &arguments = {}, const QString &folder = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*=false"));
        // No sound server is started on the program's behalf.
        env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + runtime + QStringLiteral("/none"));
        mProcess.setProcessEnvironment(env);
        mProcess.setProcessChannelMode(QProcess::MergedChannels);
        if (!folder.isEmpty())
            mProcess.setWorkingDirectory(folder);
        mClock.start();
        mProcess.start(QStringLiteral(ZAV_QUILLORY), arguments);
        mProcess.waitForStarted(kProcessMs);
    }
    ~Quillory()
    {
        if (mProcess.state() != QProcess::NotRunning) {
            mProcess.kill();
            mProcess.waitForFinished(kProcessMs);
        }
    }
    bool running() const { return mProcess.state() == QProcess::Running; }
    bool endedWithZero() const
    {
        return mProcess.state() == QProcess::NotRunning && mProcess.exitStatus() == QProcess::NormalExit
            && mProcess.exitCode() == 0;
    }
    // Waits for the end (this thread's event loop does not run meanwhile).
    bool waitForEnd()
    {
        const bool ended = mProcess.waitForFinished(kProcessMs);
        mTookMs = mClock.elapsed();
        return ended;
    }
    // Notes the time once the process is seen to have ended.
    bool hasEnded()
    {
        if (mProcess.state() != QProcess::NotRunning)
            return false;
        if (mTookMs < 0)
            mTookMs = mClock.elapsed();
        return true;
    }
    qint64 tookMs() const { return mTookMs; }
    void kill()
    {
        mProcess.kill();
        mProcess.waitForFinished(kProcessMs);
    }
    QByteArray output() { return mProcess.readAll(); }

private:
    QProcess mProcess;
    QElapsedTimer mClock;
    qint64 mTookMs = -1;
};

// Uses up this process's file descriptors (its limit lowered for the
// while), and gives them back.
class OutOfFiles {
public:
    ~OutOfFiles() { release(); }
    // All but one are taken.
    bool leaveOne()
    {
        if (::getrlimit(RLIMIT_NOFILE, &mOld) != 0)
            return false;
        int highest = 0;
        const QStringList open = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System);
        for (const QString &fd : open)
            highest = qMax(highest, fd.toInt());
        rlimit low = mOld;
        low.rlim_cur = rlim_t(highest + 1 + 8);
        if (low.rlim_cur > mOld.rlim_cur || ::setrlimit(RLIMIT_NOFILE, &low) != 0)
            return false;
        mLowered = true;
        if (!takeTheRest())
            return false;
        ::close(mTaken.back());
        mTaken.pop_back();
        return true;
    }
    bool takeTheRest()
    {
        for (int fd; (fd = ::dup(STDERR_FILENO)) >= 0;)
            mTaken.push_back(fd);
        return errno == EMFILE && !mTaken.empty();
    }
    void release()
    {
        for (int fd : mTaken)
            ::close(fd);
        mTaken.clear();
        if (mLowered)
            ::setrlimit(RLIMIT_NOFILE, &mOld);
        mLowered = false;
    }

private:
    rlimit mOld{};
    bool mLowered = false;
    std::vector<int> mTaken;
};

// Tells when some process opens a file (the test itself does not).
class OpenWatch {
public:
    explicit OpenWatch(const QString &path)
    {
        mFd = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        if (mFd >= 0)
            mWatch = ::inotify_add_watch(mFd, QFile::encodeName(path).constData(), IN_OPEN);
    }
    ~OpenWatch()
    {
        if (mFd >= 0)
            ::close(mFd);
    }
    bool valid() const { return mFd >= 0 && mWatch >= 0; }
    bool waitForOpen(int ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            pollfd p{mFd, POLLIN, 0};
            const int ready = ::poll(&p, 1, int(ms - clock.elapsed()));
            if (ready > 0)
                return true;
            if (ready < 0 && errno != EINTR)
                return false;
        }
        return false;
    }

private:
    int mFd = -1;
    int mWatch = -1;
};

} // namespace

class TestHandOver : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // The running copy.
    void laterCopysListOpensAsAtLaunch();
    void laterCopyWithoutAListBringsTheProgramForward();
    void copyStartingAtTheSameMoment_data();
    void copyStartingAtTheSameMoment();
    void listHandedOverDuringASoundOpensAfterIt();
    void listHandedOverWhileAskingOpensAfterTheAnswer();
    void listsPilingUpDuringAWaitAreBounded();

    // The link.
    void linkCarriesThePaths_data();
    void linkCarriesThePaths();
    void linkTakesOverFromNobody_data();
    void linkTakesOverFromNobody();
    void secondListenerIsToldAnotherCopyRuns();
    void linkIgnoresWhatIsNotAHandOver();
    void linkGivesUpAMessageNotInInTime_data();
    void linkGivesUpAMessageNotInInTime();
    void linkHoldsOnlySoManyConnections();
    void linkListensAgainWhenAcceptingFails_data();
    void linkListensAgainWhenAcceptingFails();
    void oneSocketPerDisplay_data();
    void oneSocketPerDisplay();

    // The program.
    void secondQuilloryHandsItsListToTheRunningOne_data();
    void secondQuilloryHandsItsListToTheRunningOne();
    void twoQuilloriesOneList();
    void socketOfAKilledQuilloryDoesNotStopTheNext();
    void twoQuilloriesStartedAtOnce();

private:
    zav::testing::ScriptedInstanceLink &link() { return mPlatform->instanceLink; }
    QString writeList(const QString &name, const QStringList &words)
    {
        return apptest::writeList(mDir->path(), name, words);
    }

    zav::testing::ScriptedPlatform *mPlatform = nullptr;
    App *mApp = nullptr;
    std::unique_ptr<QTemporaryDir> mDir;
};

void TestHandOver::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    mPlatform = new zav::testing::ScriptedPlatform;
    mApp = new App;
}

void TestHandOver::cleanup()
{
    apptest::closeAllWindows();
    delete mApp;
    mApp = nullptr;
    delete mPlatform;
    mPlatform = nullptr;
    mDir.reset();
}

// ---- The running copy --------------------------------------------------------

void TestHandOver::laterCopysListOpensAsAtLaunch()
{
    mApp->mStartUp({});
    QCOMPARE(link().listens, 1);
    QVERIFY(link().handedOver.isEmpty());
    QVERIFY(wSplash::exists());
    mGlobals.iScore = 2;
    mGlobals.iAsked = 5;

    const QString path = writeList(QStringLiteral("pets.spl"), {QStringLiteral("kitten"), QStringLiteral("puppy")});
    QVERIFY(link().handOverFromLaterCopy({path}));

    QTRY_VERIFY(wMain::exists());
    QVERIFY(!wSplash::exists());
    QCOMPARE(mGlobals.fOutputFile, path);
    QCOMPARE(mGlobals.sListName, QStringLiteral("pets.spl"));
    QCOMPARE(mGlobals.iScore, 0);
    QCOMPARE(mGlobals.iAsked, 0);
    QCOMPARE(mPlatform->speech.spoken, QStringList{QStringLiteral("kitten")});
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(wMain::existing()));
    QVERIFY(mPlatform->dialogs.messages.isEmpty());
    QCOMPARE(mPlatform->dialogs.unexpected, 0);
}

void TestHandOver::laterCopyWithoutAListBringsTheProgramForward()
{
    mApp->mStartUp({});
    wSplash *start = wSplash::existing();
    QVERIFY(start);
    QWidget elsewhere; // another program's window has the focus
    elsewhere.show();
    elsewhere.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &elsewhere);

    QVERIFY(link().handOverFromLaterCopy({}));

    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(start));
    QVERIFY(!wMain::exists());
    QVERIFY(mPlatform->dialogs.messages.isEmpty());
    QCOMPARE(mPlatform->dialogs.unexpected, 0);
}

void TestHandOver::copyStartingAtTheSameMoment_data()
{
    QTest::addColumn<ListenResult>("listen");
    QTest::addColumn<bool>("otherTakes");
    QTest::addColumn<bool>("runs");
    QTest::newRow("the other listens and takes the list") << ListenResult::AnotherCopyRuns << true << false;
    QTest::newRow("the other is gone by now") << ListenResult::AnotherCopyRuns << false << true;
    QTest::newRow("no link to be had") << ListenResult::Failed << false << true;
}

void TestHandOver::copyStartingAtTheSameMoment()
{
    QFETCH(ListenResult, listen);
    QFETCH(bool, otherTakes);
    QFETCH(bool, runs);
    link().listenResult = listen;
    link().anotherCopyTakes = otherTakes;
    const QString path = writeList(QStringLiteral("pets.spl"), {QStringLiteral("kitten")});

    mApp->mStartUp({path});

    if (runs) {
        QCOMPARE(mPlatform->system.quits, 0);
        QTRY_VERIFY(wMain::exists()); // opens once the start window is drawn
        QCOMPARE(mGlobals.sListName, QStringLiteral("pets.spl"));
    } else {
        QCOMPARE(link().handedOver, QList<QStringList>{QStringList{path}});
        QCOMPARE(mPlatform->system.quits, 1);
        QVERIFY(!wSplash::exists());
        QVERIFY(!wMain::exists());
        QVERIFY(mPlatform->speech.spoken.isEmpty());
    }
    QVERIFY(mPlatform->dialogs.messages.isEmpty());
}

void TestHandOver::listHandedOverDuringASoundOpensAfterIt()
{
    const QString first = writeList(QStringLiteral("first.spl"), {QStringLiteral("cat"), QStringLiteral("dog")});
    const QString second = writeList(QStringLiteral("second.spl"), {QStringLiteral("owl"), QStringLiteral("bee")});
    mApp->mStartUp({first});
    QTRY_VERIFY(wMain::exists()); // opens once the start window is drawn
    wMain *w = wMain::existing();
    QVERIFY(w);

    // The real wait for a sound's end runs a nested event loop; the later
    // copy's list comes in during it.
    QString listDuringSound;
    bool handedOver = false;
    mPlatform->sound.onPlayToEnd = [&](const QString &) {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            handedOver = link().handOverFromLaterCopy({second});
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
        });
        loop.exec();
        listDuringSound = mGlobals.sListName;
    };
    answer(w->efWord, QStringLiteral("cat"));
    mPlatform->sound.onPlayToEnd = nullptr;

    QVERIFY(handedOver);
    QCOMPARE(listDuringSound, QStringLiteral("first.spl"));
    // The answer counted in the quiz it was given in, and the new list
    // starts its own quiz from its first word.
    QTRY_COMPARE(mGlobals.sListName, QStringLiteral("second.spl"));
    QCOMPARE(mGlobals.iAsked, 0);
    QCOMPARE(mGlobals.iScore, 0);
    QCOMPARE(mGlobals.sQuizWord, QStringLiteral("owl"));
    // The old quiz fell silent as its window closed, before the new one's
    // first word.
    QCOMPARE(mPlatform->speech.calls, (QStringList{QStringLiteral("say cat"), QStringLiteral("say dog"),
                                                   QStringLiteral("stop"), QStringLiteral("say owl")}));
    QVERIFY(wMain::exists());
}

void TestHandOver::listHandedOverWhileAskingOpensAfterTheAnswer()
{
    const QString first = writeList(QStringLiteral("first.spl"), {QStringLiteral("cat"), QStringLiteral("dog")});
    const QString second = writeList(QStringLiteral("second.spl"), {QStringLiteral("owl"), QStringLiteral("bee")});
    mApp->mStartUp({first});
    QTRY_VERIFY(wMain::exists()); // opens once the start window is drawn
    wMain *w = wMain::existing();
    QVERIFY(w);
    MenuBar1::instance()->dispatch(items::FileClose);
    wReally *really = wReally::existing();
    QVERIFY(really); // "end the quiz?" waits for the student

    QVERIFY(link().handOverFromLaterCopy({second}));
    QCoreApplication::sendPostedEvents();

    QCOMPARE(mGlobals.sListName, QStringLiteral("first.spl"));
    QCOMPARE(wMain::existing(), w);
    QVERIFY(wReally::exists());
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(really));

    clickCanvas(really->cvNo);
    QTRY_COMPARE(mGlobals.sListName, QStringLiteral("second.spl"));
    QCOMPARE(mGlobals.sQuizWord, QStringLiteral("owl"));
    QVERIFY(wMain::exists());
    QVERIFY(!wReally::exists());
}

void TestHandOver::listsPilingUpDuringAWaitAreBounded()
{
    const QString first = writeList(QStringLiteral("first.spl"), {QStringLiteral("cat"), QStringLiteral("dog")});
    mApp->mStartUp({first});
    QTRY_VERIFY(wMain::exists()); // opens once the start window is drawn
    MenuBar1::instance()->dispatch(items::FileClose);
    wReally *really = wReally::existing();
    QVERIFY(really); // "end the quiz?" waits for the student

    // Far more lists than are kept come while the question waits; none of
    // them exists, so each one opened says so.
    const int handed = int(App::kMaxHandedOverLists) + 20;
    for (int i = 0; i < handed; ++i)
        QVERIFY(link().handOverFromLaterCopy({mDir->filePath(QStringLiteral("list%1.spl").arg(i))}));
    clickCanvas(really->cvNo);

    auto refusal = [](int i) {
        return QStringLiteral("The list \"list%1.spl\" could not be opened. No such file or directory").arg(i);
    };
    QTRY_COMPARE(mPlatform->dialogs.messages.size(), int(App::kMaxHandedOverLists));
    QCoreApplication::processEvents();
    QCOMPARE(mPlatform->dialogs.messages.size(), int(App::kMaxHandedOverLists));
    // The newest are the ones opened, in the order they came.
    QCOMPARE(mPlatform->dialogs.messages.first(), refusal(handed - int(App::kMaxHandedOverLists)));
    QCOMPARE(mPlatform->dialogs.messages.last(), refusal(handed - 1));
    QCOMPARE(mGlobals.sListName, QStringLiteral("first.spl"));
    QVERIFY(wMain::exists());
}

// ---- The link ----------------------------------------------------------------

void TestHandOver::linkCarriesThePaths_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("one list") << QStringList{QStringLiteral("/home/ann/lists/pets.spl")};
    QTest::newRow("several, with spaces and accents")
        << QStringList{QStringLiteral("/home/ann/My Lists/week 1.spl"),
                       QStringLiteral("/home/ann/Listes/\u00e9t\u00e9 \u00fcber.spl")};
    QTest::newRow("a line break in a name") << QStringList{QStringLiteral("/tmp/two\nlines.spl")};
    QTest::newRow("none: just come forward") << QStringList{};
}

void TestHandOver::linkCarriesThePaths()
{
    QFETCH(QStringList, paths);
    const QString socket = mDir->filePath(QStringLiteral("link"));
    DesktopInstanceLink running(socket);
    QList<QStringList> received;
    QCOMPARE(running.listen([&](const QStringList &p) { received.append(p); }), ListenResult::Listening);

    LaterCopy later(socket, paths);
    QTRY_VERIFY(later.finished());

    QVERIFY(later.taken());
    QCOMPARE(received, QList<QStringList>{paths});
}

void TestHandOver::linkTakesOverFromNobody_data()
{
    QTest::addColumn<bool>("staleSocket");
    QTest::newRow("no socket file") << false;
    QTest::newRow("socket file of a copy that crashed") << true;
}

void TestHandOver::linkTakesOverFromNobody()
{
    QFETCH(bool, staleSocket);
    const QString socket = mDir->filePath(QStringLiteral("link"));
    if (staleSocket) {
        QVERIFY(leaveStaleSocket(socket));
        QVERIFY(QFileInfo::exists(socket));
    }
    DesktopInstanceLink starting(socket);

    // Nobody takes the hand-over, and nobody makes the new copy wait.
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!starting.handOver({QStringLiteral("/lists/pets.spl")}));
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));

    QStringList received;
    QCOMPARE(starting.listen([&](const QStringList &p) { received = p; }), ListenResult::Listening);
    LaterCopy later(socket, {QStringLiteral("/lists/pets.spl")});
    QTRY_VERIFY(later.finished());
    QVERIFY(later.taken());
    QCOMPARE(received, QStringList{QStringLiteral("/lists/pets.spl")});
}

void TestHandOver::secondListenerIsToldAnotherCopyRuns()
{
    const QString socket = mDir->filePath(QStringLiteral("link"));
    DesktopInstanceLink first(socket);
    DesktopInstanceLink second(socket);
    int firstGot = 0;
    int secondGot = 0;
    QCOMPARE(first.listen([&](const QStringList &) { ++firstGot; }), ListenResult::Listening);
    QCOMPARE(second.listen([&](const QStringList &) { ++secondGot; }), ListenResult::AnotherCopyRuns);

    // The first keeps its socket: hand-overs still reach it.
    LaterCopy later(socket, {});
    QTRY_VERIFY(later.finished());
    QVERIFY(later.taken());
    QCOMPARE(firstGot, 1);
    QCOMPARE(secondGot, 0);
}

void TestHandOver::linkIgnoresWhatIsNotAHandOver()
{
    const QString socket = mDir->filePath(QStringLiteral("link"));
    DesktopInstanceLink running(socket);
    QList<QStringList> received;
    QCOMPARE(running.listen([&](const QStringList &p) { received.append(p); }), ListenResult::Listening);

    QLocalSocket stranger;
    stranger.connectToServer(socket);
    QVERIFY(stranger.waitForConnected(1000));
    stranger.write("GET / HTTP/1.0\r\n\r\n");
    QTRY_COMPARE(stranger.state(), QLocalSocket::UnconnectedState);
    QVERIFY(received.isEmpty());

    LaterCopy later(socket, {QStringLiteral("/lists/pets.spl")});
    QTRY_VERIFY(later.finished());
    QVERIFY(later.taken());
    QCOMPARE(received, QList<QStringList>{QStringList{QStringLiteral("/lists/pets.spl")}});
}

void TestHandOver::oneSocketPerDisplay_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display"); // DISPLAY, or WAYLAND_DISPLAY on Wayland
    QTest::addColumn<QString>("key");
    // One X server on this machine, however DISPLAY names it: no host or
    // the local socket's "unix", screen 0 said or not, leading zeros.
    QTest::newRow("X :65") << "xcb" << ":65" << ":65.0";
    QTest::newRow("X :65.0") << "xcb" << ":65.0" << ":65.0";
    QTest::newRow("X unix:65") << "xcb" << "unix:65" << ":65.0";
    QTest::newRow("X :065") << "xcb" << ":065" << ":65.0";
    // Others stay apart: another display, another screen of it (its own
    // monitor), another machine (by its name, without looking it up).
    // "localhost" is a host as any other: under SSH's X forwarding
    // localhost:10.0 is the screen of the machine the user came in from,
    // while this machine's own :10 may be up at the same time.
    QTest::newRow("X :66") << "xcb" << ":66" << ":66.0";
    QTest::newRow("X :65.1") << "xcb" << ":65.1" << ":65.1";
    QTest::newRow("X localhost:65") << "xcb" << "localhost:65" << "localhost:65.0";
    QTest::newRow("X LOCALHOST:65.0") << "xcb" << "LOCALHOST:65.0" << "localhost:65.0";
    QTest::newRow("X other host") << "xcb" << "Classroom-3:65" << "classroom-3:65.0";
    QTest::newRow("X other host, screen 0") << "xcb" << "classroom-3:65.0" << "classroom-3:65.0";
    // What is not a display name of this form is taken as it stands.
    QTest::newRow("X no number") << "xcb" << "screen" << "screen";
    QTest::newRow("X a socket's path") << "xcb" << "/tmp/x/Display:0" << "_tmp_x_Display:0";
    QTest::newRow("X unset") << "xcb" << "" << "xcb";
    QTest::newRow("Wayland") << "wayland" << "wayland-1" << "wayland-1";
    QTest::newRow("Wayland unset") << "wayland" << "" << "wayland-0";
    QTest::newRow("no display") << "offscreen" << ":65" << "offscreen";
}

void TestHandOver::oneSocketPerDisplay()
{
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, key);
    QCOMPARE(DesktopInstanceLink::displayKey(platform, display), key);
}

void TestHandOver::linkGivesUpAMessageNotInInTime_data()
{
    // A message as a later copy sends it, cut short.
    QByteArray whole("zav-handover-1\n");
    {
        QDataStream out(&whole, QIODevice::Append);
        out.setVersion(QDataStream::Qt_6_4);
        out << QStringList{QStringLiteral("/lists/pets.spl"), QStringLiteral("/lists/birds.spl")};
    }
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("the first bytes") << whole.left(5);
    QTest::newRow("half the paths") << whole.left(whole.size() / 2);
    QTest::newRow("all but the last byte") << whole.chopped(1);
}

void TestHandOver::linkGivesUpAMessageNotInInTime()
{
    QFETCH(QByteArray, sent);
    const QString socket = mDir->filePath(QStringLiteral("link"));
    // No time at all: the limit is reached as soon as the event loop runs.
    DesktopInstanceLink running(socket, {.messageMs = 0});
    QList<QStringList> received;
    QCOMPARE(running.listen([&](const QStringList &p) { received.append(p); }), ListenResult::Listening);

    QLocalSocket stalled;
    stalled.connectToServer(socket);
    QVERIFY(stalled.waitForConnected(1000));
    stalled.write(sent);
    QVERIFY(stalled.waitForBytesWritten(1000) || sent.isEmpty());

    QTRY_COMPARE(stalled.state(), QLocalSocket::UnconnectedState);
    QVERIFY(received.isEmpty());
}

void TestHandOver::linkHoldsOnlySoManyConnections()
{
    const QString socket = mDir->filePath(QStringLiteral("link"));
    // A day for a message: connections make room only for one another, never
    // for the time a slow machine takes over the test.
    DesktopInstanceLink running(socket, {.messageMs = 24 * 60 * 60 * 1000, .connections = 4});
    QList<QStringList> received;
    QCOMPARE(running.listen([&](const QStringList &p) { received.append(p); }), ListenResult::Listening);

    // Connections left open, one after the other, sending nothing.
    std::vector<std::unique_ptr<QLocalSocket>> idle;
    for (int i = 0; i < 10; ++i) {
        idle.push_back(std::make_unique<QLocalSocket>());
        idle.back()->connectToServer(socket);
        QVERIFY(idle.back()->waitForConnected(1000));
    }
    auto openOnes = [&] {
        QList<int> open;
        for (int i = 0; i < int(idle.size()); ++i) {
            if (idle[size_t(i)]->state() == QLocalSocket::ConnectedState)
                open.append(i);
        }
        return open;
    };
    // The newest four are held; the older ones have made room.
    QTRY_COMPARE(openOnes(), (QList<int>{6, 7, 8, 9}));

    // A later copy still gets through, and the oldest held makes room.
    LaterCopy later(socket, {QStringLiteral("/lists/pets.spl")});
    QTRY_VERIFY(later.finished());
    QVERIFY(later.taken());
    QCOMPARE(received, QList<QStringList>{QStringList{QStringLiteral("/lists/pets.spl")}});
    QTRY_COMPARE(openOnes(), (QList<int>{7, 8, 9}));
}

void TestHandOver::linkListensAgainWhenAcceptingFails_data()
{
    QTest::addColumn<bool>("stillOutAtFirst");
    QTest::newRow("listening again works at once") << false;
    QTest::newRow("listening again fails at first") << true;
}

void TestHandOver::linkListensAgainWhenAcceptingFails()
{
    QFETCH(bool, stillOutAtFirst);
    const QString socket = mDir->filePath(QStringLiteral("link"));
    DesktopInstanceLink running(socket, {.relistenMs = 0});
    QList<QStringList> received;
    QCOMPARE(running.listen([&](const QStringList &p) { received.append(p); }), ListenResult::Listening);
    QLocalServer *server = nullptr;
    for (QLocalServer *candidate : QCoreApplication::instance()->findChildren<QLocalServer *>()) {
        if (candidate->fullServerName() == socket)
            server = candidate;
    }
    QVERIFY(server);

    // This process runs out of file descriptors: the one left goes to a
    // connection, and the server has none to accept it with.
    OutOfFiles out;
    QVERIFY(out.leaveOne());
    QLocalSocket connection;
    connection.connectToServer(socket);
    QVERIFY(connection.waitForConnected(1000));
    server->waitForNewConnection(0);
    // Qt closes its server for good when accepting fails.
    QVERIFY(!server->isListening());
    QVERIFY(!QFileInfo::exists(socket));

    if (stillOutAtFirst) {
        QVERIFY(out.takeTheRest()); // the one the closed server gave back
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QVERIFY(!server->isListening());
    }
    out.release();

    QTRY_VERIFY(server->isListening());
    LaterCopy later(socket, {QStringLiteral("/lists/pets.spl")});
    QTRY_VERIFY(later.finished());
    QVERIFY(later.taken());
    QCOMPARE(received, QList<QStringList>{QStringList{QStringLiteral("/lists/pets.spl")}});
}

// ---- The program -------------------------------------------------------------

void TestHandOver::secondQuilloryHandsItsListToTheRunningOne_data()
{
    QTest::addColumn<bool>("listExists");
    QTest::newRow("a list") << true;
    // The running one says so, as it would for a list it was started with.
    QTest::newRow("a list that does not exist") << false;
}

void TestHandOver::secondQuilloryHandsItsListToTheRunningOne()
{
    QFETCH(bool, listExists);
    // This process is the running Quillory, on the link the real program
    // finds; the real program is the later copy.
    QTemporaryDir runtime;
    DesktopInstanceLink desktopLink(quillorySocket(runtime.path()));
    zav::platform::install(&desktopLink);
    mApp->mStartUp({});
    QVERIFY(wSplash::exists());
    const QString path = listExists
        ? writeList(QStringLiteral("weather.spl"), {QStringLiteral("rain"), QStringLiteral("sun")})
        : mDir->filePath(QStringLiteral("weather.spl"));

    // Named relative to its own folder, as a shell passes it.
    Quillory later(runtime.path(), {QStringLiteral("weather.spl")}, mDir->path());
    QTRY_VERIFY_WITH_TIMEOUT(later.hasEnded(), kProcessMs);

    QVERIFY2(later.endedWithZero(), later.output().constData());
    QVERIFY2(later.tookMs() < kQuickExitMs, qPrintable(QString::number(later.tookMs())));
    if (listExists) {
        QTRY_VERIFY(wMain::exists());
        QVERIFY(!wSplash::exists());
        QCOMPARE(mGlobals.sListName, QStringLiteral("weather.spl"));
        QCOMPARE(mPlatform->speech.spoken, QStringList{QStringLiteral("rain")});
        QVERIFY(mPlatform->dialogs.messages.isEmpty());
    } else {
        QTRY_COMPARE(mPlatform->dialogs.messages,
                     QStringList{QStringLiteral("The list \"weather.spl\" could not be opened. No such file or directory")});
        QVERIFY(wSplash::exists());
        QVERIFY(!wMain::exists());
    }
    QCOMPARE(mGlobals.fOutputFile, path);
    zav::platform::install(&mPlatform->instanceLink);
}

void TestHandOver::twoQuilloriesOneList()
{
    QTemporaryDir runtime;
    const QString socket = quillorySocket(runtime.path());
    Quillory first(runtime.path());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket) || !first.running(), kProcessMs);
    QVERIFY2(first.running(), first.output().constData());

    const QString path = writeList(QStringLiteral("weather.spl"), {QStringLiteral("rain"), QStringLiteral("sun")});
    OpenWatch opened(path);
    QVERIFY(opened.valid());
    Quillory second(runtime.path(), {path});
    QVERIFY(second.waitForEnd());

    QVERIFY2(second.endedWithZero(), second.output().constData());
    QVERIFY2(second.tookMs() < kQuickExitMs, qPrintable(QString::number(second.tookMs())));
    // The second only named the list; the first read it.
    QVERIFY(opened.waitForOpen(kProcessMs));
    QVERIFY2(first.running(), first.output().constData());
}

void TestHandOver::socketOfAKilledQuilloryDoesNotStopTheNext()
{
    QTemporaryDir runtime;
    const QString socket = quillorySocket(runtime.path());
    {
        Quillory crashed(runtime.path());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket) || !crashed.running(), kProcessMs);
        QVERIFY(crashed.running());
        crashed.kill();
    }
    QVERIFY(QFileInfo::exists(socket)); // left behind
    QVERIFY(!answers(socket));

    Quillory next(runtime.path());
    QTRY_VERIFY_WITH_TIMEOUT(answers(socket) || !next.running(), kProcessMs);
    QVERIFY2(next.running(), next.output().constData());

    // It is the one later copies reach.
    Quillory later(runtime.path());
    QVERIFY(later.waitForEnd());
    QVERIFY2(later.endedWithZero(), later.output().constData());
    QVERIFY(later.tookMs() < kQuickExitMs);
    QVERIFY(next.running());
}

void TestHandOver::twoQuilloriesStartedAtOnce()
{
    QTemporaryDir runtime;
    Quillory a(runtime.path());
    Quillory b(runtime.path());

    QTRY_VERIFY_WITH_TIMEOUT(a.hasEnded() || b.hasEnded(), kProcessMs);

    Quillory &ended = a.hasEnded() ? a : b;
    Quillory &running = a.hasEnded() ? b : a;
    QVERIFY2(ended.endedWithZero(), ended.output().constData());
    QVERIFY2(running.running(), running.output().constData());
    // The one left is the one listening.
    Quillory later(runtime.path());
    QVERIFY(later.waitForEnd());
    QVERIFY2(later.endedWithZero(), later.output().constData());
    QVERIFY(running.running());
}

QTEST_MAIN(TestHandOver)
#include "test_handover.moc"
