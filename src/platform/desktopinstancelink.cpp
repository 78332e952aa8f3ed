// One copy of the program per user and display, through a local socket.
//
// A copy that starts while another runs connects to the running copy's
// socket, sends the paths it was given and waits for a one-byte answer that
// they were taken; then it may end. The whole hand-over gives up after a
// bounded wait, so a copy never hangs on a running one that does not answer:
// it starts on its own instead.
//
// The running copy's socket lies in the user's runtime folder (private to
// the user) and is made reachable by the user only. A copy that crashed
// leaves its socket file behind; the next copy finds that nobody answers on
// it, removes it and listens in its place. Two copies starting at the same
// moment settle who listens under a lock file next to the socket.
//
// What connects cannot wear the running copy down: a connection is held
// only until its message is in or its time is up, only so many are held at
// once, and a socket that stops listening (accepting failed) listens again.

#include "networkservices.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>

#include <deque>
#include <optional>

#include <unistd.h>

namespace zav::platform {

namespace {
// What a later copy may wait in all for the running copy to take its paths.
constexpr int kHandOverMs = 1500;
// What a starting copy may wait for another starting at the same moment to
// settle who listens (that one's check takes at most kProbeMs).
constexpr int kLockWaitMs = 2000;
constexpr int kProbeMs = 500;
// A hand-over is a few paths; anything larger is not ours.
constexpr qint64 kMaxMessageBytes = 1 << 20;
// Listening again after it failed is tried at growing intervals up to this.
constexpr int kMaxRelistenMs = 30000;

// Every hand-over starts with these bytes: whatever else connects is sent
// away at its first bytes.
constexpr QByteArrayView kMessageTag("zav-handover-1\n");
constexpr char kTaken = 'k';

int remainingMs(const QDeadlineTimer &deadline)
{
    return int(qMax<qint64>(0, deadline.remainingTime()));
}

QByteArray message(const QStringList &paths)
{
    QByteArray bytes = kMessageTag.toByteArray();
    QDataStream out(&bytes, QIODevice::Append);
    out.setVersion(QDataStream::Qt_6_4);
    out << paths;
    return bytes;
}

// DISPLAY's "[host]:display[.screen]" as one text per X server and screen:
// the host in small letters and empty for this machine's own server (no
// host, or "unix"), the numbers without leading zeros, screen 0 where none
// is named. Empty for any other form (a protocol or a socket's path,
// DECnet's "::", an IPv6 address): those are taken as they stand.
QString x11Display(const QString &text)
{
    const qsizetype colon = text.lastIndexOf(u':');
    if (colon < 0)
        return {};
    QString host = text.first(colon).toLower();
    for (const QChar c : std::as_const(host)) {
        if (!((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'.' || c == u'-'))
            return {};
    }
    // "unix" names the local server's socket. "localhost" is a host of its
    // own: a server reached through TCP, under SSH's X forwarding
    // (localhost:10.0) the screen of the machine the user came in from,
    // while this machine's own :10 may be up at the same time. No name is
    // looked up.
    if (host == QLatin1String("unix"))
        host.clear();
    const QStringView rest = QStringView(text).sliced(colon + 1);
    const qsizetype dot = rest.indexOf(u'.');
    auto number = [](QStringView digits) -> std::optional<uint> {
        if (digits.isEmpty() || digits.size() > 9)
            return std::nullopt;
        for (const QChar c : digits) {
            if (c < u'0' || c > u'9')
                return std::nullopt;
        }
        return digits.toUInt();
    };
    const auto display = number(dot < 0 ? rest : rest.first(dot));
    const auto screen = dot < 0 ? std::optional<uint>(0) : number(rest.sliced(dot + 1));
    if (!display || !screen)
        return {};
    return QStringLiteral("%1:%2.%3").arg(host).arg(*display).arg(*screen);
}
} // namespace

QString DesktopInstanceLink::displayKey(const QString &platform, const QString &displayText)
{
    QString display;
    if (platform == QLatin1String("xcb")) {
        // One copy per X server and screen, however DISPLAY spells it.
        display = x11Display(displayText);
        if (display.isEmpty())
            display = displayText;
    } else if (platform.startsWith(QLatin1String("wayland"))) {
        display = displayText.isEmpty() ? QStringLiteral("wayland-0") : displayText;
    }
    // Platforms without a display (offscreen) count as one display each.
    if (display.isEmpty())
        display = platform;
    QString key;
    for (const QChar c : std::as_const(display)) {
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')
            || (c >= u'0' && c <= u'9') || c == u'.' || c == u':' || c == u'-';
        key.append(plain ? c : QChar(u'_'));
    }
    // A socket's path has room for about a hundred bytes.
    if (key.size() > 32) {
        key = QString::fromLatin1(
            QCryptographicHash::hash(display.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
    }
    return key;
}

namespace {
// True when a copy listens on name (a socket file without one refuses).
bool answers(const QString &name)
{
    QLocalSocket probe;
    probe.connectToServer(name);
    const bool connected = probe.waitForConnected(kProbeMs);
    probe.abort();
    return connected;
}

enum class Message { Partial, Taken, Refused };

// Reads what a later copy sends on socket: once the whole message is in,
// answers that it was taken, closes and passes the paths on.
Message take(QLocalSocket *socket, const std::function<void(const QStringList &)> &onDocuments)
{
    const QByteArray start = socket->peek(kMessageTag.size());
    if (!kMessageTag.startsWith(start) || socket->bytesAvailable() > kMaxMessageBytes) {
        socket->abort();
        return Message::Refused;
    }
    if (start.size() < kMessageTag.size())
        return Message::Partial; // the rest is still on its way
    QDataStream in(socket);
    in.setVersion(QDataStream::Qt_6_4);
    in.startTransaction();
    in.skipRawData(int(kMessageTag.size()));
    QStringList paths;
    in >> paths;
    if (!in.commitTransaction()) {
        // Only part of it has come: wait for the rest. Anything else is
        // not a hand-over.
        if (in.status() != QDataStream::ReadPastEnd) {
            socket->abort();
            return Message::Refused;
        }
        return Message::Partial;
    }
    socket->write(&kTaken, 1);
    socket->disconnectFromServer();
    if (onDocuments)
        onDocuments(paths);
    return Message::Taken;
}

// Listens on the name, unless another copy answers on it. Listening with
// access options takes the name over even from a copy that runs, so this
// copy listens only once nobody answers on it; the lock keeps two copies
// starting together from both finding nobody. A copy that cannot get the
// lock in time still starts.
InstanceLink::ListenResult claim(QLocalServer &server, const QString &name)
{
    QLockFile lock(name + QStringLiteral(".lock"));
    const bool locked = lock.tryLock(kLockWaitMs);
    if (answers(name))
        return InstanceLink::ListenResult::AnotherCopyRuns;
    if (locked)
        QLocalServer::removeServer(name); // left by a copy that crashed
    return server.listen(name) ? InstanceLink::ListenResult::Listening
                               : InstanceLink::ListenResult::Failed;
}
} // namespace

// The running copy's side: the server and the connections it holds.
class HandOverListener final : public QObject {
public:
    HandOverListener(const QString &name, std::function<void(const QStringList &)> onDocuments,
                     const HandOverLimits &limits)
        : QObject(QCoreApplication::instance()) // see listen()
        , mName(name)
        , mOnDocuments(std::move(onDocuments))
        , mLimits(limits)
        , mServer(new QLocalServer(this))
    {
        mServer->setSocketOptions(QLocalServer::UserAccessOption);
        QObject::connect(mServer, &QLocalServer::newConnection, this, [this] { acceptAll(); });
        // When accepting fails (out of file descriptors, say), Qt closes the
        // server for good and removes its socket file, saying nothing but
        // dropping the server's socket notifier; a later copy would then
        // find nobody and start a second one.
        mServer->installEventFilter(this);
        mRelisten.setSingleShot(true);
        QObject::connect(&mRelisten, &QTimer::timeout, this, [this] { listenAgain(); });
    }

    ~HandOverListener() override
    {
        // Closing removes the socket file.
        mServer->removeEventFilter(this);
        delete mServer;
    }

    InstanceLink::ListenResult listen() { return claim(*mServer, mName); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == mServer && event->type() == QEvent::ChildRemoved && !mServer->isListening()
            && !mRelisten.isActive()) {
            mRetryMs = mLimits.relistenMs;
            mRelisten.start(0);
        }
        return false;
    }

private:
    void listenAgain()
    {
        if (mServer->isListening())
            return;
        switch (claim(*mServer, mName)) {
        case InstanceLink::ListenResult::Listening:
        case InstanceLink::ListenResult::AnotherCopyRuns: // that one takes the hand-overs now
            return;
        case InstanceLink::ListenResult::Failed:
            mRelisten.start(mRetryMs);
            mRetryMs = qMin(qMax(1, mRetryMs) * 2, kMaxRelistenMs);
            return;
        }
    }

    void acceptAll()
    {
        while (QLocalSocket *socket = mServer->nextPendingConnection())
            hold(socket);
    }

    // Every connection is held only so long and only so many at once, so
    // that connections left open cannot use up the program's file limit:
    // the oldest one whose message is not in makes room for a new one.
    void hold(QLocalSocket *socket)
    {
        std::erase_if(mHeld, [](const QPointer<QLocalSocket> &held) { return held.isNull(); });
        while (!mHeld.empty() && int(mHeld.size()) >= mLimits.connections) {
            const QPointer<QLocalSocket> oldest = mHeld.front();
            mHeld.pop_front();
            if (oldest)
                oldest->abort();
        }
        mHeld.emplace_back(socket);

        auto *limit = new QTimer(socket);
        limit->setSingleShot(true);
        auto read = [this, socket, limit] {
            const Message message = take(socket, mOnDocuments);
            if (message != Message::Partial) {
                limit->stop();
                std::erase(mHeld, QPointer<QLocalSocket>(socket));
            }
            return message;
        };
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [read] { read(); });
        // A message still not whole at the limit is given up. What has come
        // is read first: the program may have been too busy to read it.
        QObject::connect(limit, &QTimer::timeout, socket, [socket, read] {
            if (read() == Message::Partial)
                socket->abort();
        });
        limit->start(mLimits.messageMs);
        if (socket->bytesAvailable() > 0)
            read();
    }

    QString mName;
    std::function<void(const QStringList &)> mOnDocuments;
    HandOverLimits mLimits;
    QLocalServer *mServer;
    std::deque<QPointer<QLocalSocket>> mHeld; // oldest first; messages not yet in
    QTimer mRelisten;
    int mRetryMs = 0;
};

DesktopInstanceLink::DesktopInstanceLink(const QString &serverName, const HandOverLimits &limits)
    : mServerName(serverName)
    , mLimits(limits)
{
}

DesktopInstanceLink::~DesktopInstanceLink()
{
    // Closing removes the socket file.
    delete mListener.data();
}

QString DesktopInstanceLink::defaultServerName()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Without a private folder the link is not made: a socket in a shared
    // one could be reached by others first.
    if (runtime.isEmpty())
        return {};
    const QString program = QCoreApplication::applicationName().toLower();
    const QString platform = QGuiApplication::platformName();
    const QString display = qEnvironmentVariable(
        platform.startsWith(QLatin1String("wayland")) ? "WAYLAND_DISPLAY" : "DISPLAY");
    return QDir(runtime).filePath(QStringLiteral("zav-%1-%2-%3")
                                      .arg(program, QString::number(::getuid()),
                                           displayKey(platform, display)));
}

QString DesktopInstanceLink::serverName()
{
    if (mServerName.isEmpty())
        mServerName = defaultServerName();
    return mServerName;
}

bool DesktopInstanceLink::handOver(const QStringList &paths)
{
    const QString name = serverName();
    if (name.isEmpty())
        return false;
    const QDeadlineTimer deadline(kHandOverMs);
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(remainingMs(deadline)))
        return false;
    socket.write(message(paths));
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(remainingMs(deadline))) {
            socket.abort();
            return false;
        }
    }
    // Taken only when the running copy says so: one that is stuck, or
    // ending just now, must not swallow the paths.
    char answer = 0;
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(remainingMs(deadline))) {
            socket.abort();
            return false;
        }
    }
    socket.getChar(&answer);
    socket.abort();
    return answer == kTaken;
}

InstanceLink::ListenResult
DesktopInstanceLink::listen(std::function<void(const QStringList &)> onDocuments)
{
    const QString name = serverName();
    if (name.isEmpty())
        return ListenResult::Failed;
    if (mListener)
        return ListenResult::Listening;

    // Owned by the application, so the socket closes (and its file goes)
    // while the event loop's objects still exist.
    auto *listener = new HandOverListener(name, std::move(onDocuments), mLimits);
    const ListenResult result = listener->listen();
    if (result != ListenResult::Listening) {
        delete listener;
        return result;
    }
    mListener = listener;
    return ListenResult::Listening;
}

} // namespace zav::platform
