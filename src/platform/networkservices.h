#pragma once
// The Qt Network services, apart from the rest (desktopservices.h) so that
// only the program that reports scores and hands lists between its copies
// links Qt Network. The install lives in networkservices.cpp.

#include "platform.h"

#include <QPointer>

class QUdpSocket;

namespace zav::platform {

// Qt Network's UDP socket (desktopmessenger.cpp).
class DesktopMessenger final : public GroupMessenger {
public:
    DesktopMessenger();
    ~DesktopMessenger() override;
    bool bind(quint16 port) override;
    bool join(const QHostAddress &group) override;
    bool send(const QHostAddress &group, quint16 port, const QByteArray &datagram) override;
    void leave(const QHostAddress &group) override;
    void close() override;

private:
    QUdpSocket *mSocket = nullptr; // bound, or null
};

// What the running copy allows those who connect to it, so that it cannot
// be worn down (connections left open using up its file limit).
struct HandOverLimits {
    // A connection whose whole message is not in by then is closed.
    int messageMs = 3000;
    // Connections held at once; the oldest whose message is not in makes
    // room for a new one.
    int connections = 32;
    // When the socket stops listening (accepting failed), listening again is
    // tried at once, then after this and twice as long each time.
    int relistenMs = 1000;
};

class HandOverListener;

// Qt Network's local sockets (desktopinstancelink.cpp): the running copy
// listens on a socket in the user's runtime folder named after the program,
// the user and the display.
class DesktopInstanceLink final : public InstanceLink {
public:
    // serverName: the socket's full path; empty for the program's own name
    // for this user and display, worked out when first needed.
    explicit DesktopInstanceLink(const QString &serverName = QString(),
                                 const HandOverLimits &limits = HandOverLimits());
    ~DesktopInstanceLink() override;
    bool handOver(const QStringList &paths) override;
    ListenResult listen(std::function<void(const QStringList &)> onDocuments) override;

    QString serverName();
    // The socket's path for the running application: "<runtime
    // folder>/zav-<program>-<user id>-<display>". Needs the GUI application.
    static QString defaultServerName();
    // The display part of that name, for the platform's display as its
    // environment gives it (DISPLAY on X11, WAYLAND_DISPLAY on Wayland).
    static QString displayKey(const QString &platform, const QString &display);

private:
    QString mServerName;
    HandOverLimits mLimits;
    QPointer<HandOverListener> mListener; // listening, or null
};

// Installs the messenger and the instance link (idempotent). Needs a
// QApplication.
void installNetworkServices();

} // namespace zav::platform
