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
// the host in small letters and empty for this machine's own server, the
// numbers without leading zeros, screen 0 where none is named. Empty for
// any other form (a protocol or a socket's path, DECnet's "::", an IPv6
// address): those are taken as they stand.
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
    // Both are this machine's server: "unix" names its local socket, and X's
    // own authority files take "localhost" for this machine too. Other names
    // are not looked up.
    if (host == QLatin1String("unix") || host == QLatin1String("localhost"))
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

// Reads what a later copy sends on socket: once the whole message is in,
// answers that it was taken, closes and passes the paths on.
void take(QLocalSocket *socket, const std::function<void(const QStringList &)> &onDocuments)
{
    const QByteArray start = socket->peek(kMessageTag.size());
    if (!kMessageTag.startsWith(start) || socket->bytesAvailable() > kMaxMessageBytes) {
        socket->abort();
        return;
    }
    if (start.size() < kMessageTag.size())
        return; // the rest is still on its way
    QDataStream in(socket);
    in.setVersion(QDataStream::Qt_6_4);
    in.startTransaction();
    in.skipRawData(int(kMessageTag.size()));
    QStringList paths;
    in >> paths;
    if (!in.commitTransaction()) {
        // Only part of it has come: wait for the rest. Anything else is
        // not a hand-over.
        if (in.status() != QDataStream::ReadPastEnd)
            socket->abort();
        return;
    }
    socket->write(&kTaken, 1);
    socket->disconnectFromServer();
    if (onDocuments)
        onDocuments(paths);
}
} // namespace

DesktopInstanceLink::DesktopInstanceLink(const QString &serverName)
    : mServerName(serverName)
{
}

DesktopInstanceLink::~DesktopInstanceLink()
{
    // Closing removes the socket file.
    delete mServer.data();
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
    if (mServer)
        return ListenResult::Listening;

    // Listening with access options takes the name over even from a copy
    // that runs, so this copy listens only once nobody answers on it; the
    // lock keeps two copies starting together from both finding nobody. A
    // copy that cannot get the lock in time still starts.
    QLockFile lock(name + QStringLiteral(".lock"));
    const bool locked = lock.tryLock(kLockWaitMs);
    if (answers(name))
        return ListenResult::AnotherCopyRuns;
    if (locked)
        QLocalServer::removeServer(name); // left by a copy that crashed

    // Owned by the application, so the socket closes (and its file goes)
    // while the event loop's objects still exist.
    auto *server = new QLocalServer(QCoreApplication::instance());
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(name)) {
        delete server;
        return ListenResult::Failed;
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server, onDocuments] {
        while (QLocalSocket *socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket,
                             [socket, onDocuments] { take(socket, onDocuments); });
            if (socket->bytesAvailable() > 0)
                take(socket, onDocuments);
        }
    });
    mServer = server;
    return ListenResult::Listening;
}

} // namespace zav::platform
