#include "networkservices.h"

#include <QHostAddress>
#include <QUdpSocket>

namespace zav::platform {

DesktopMessenger::DesktopMessenger() = default;

DesktopMessenger::~DesktopMessenger()
{
    close();
}

bool DesktopMessenger::bind(quint16 port)
{
    close();
    auto *socket = new QUdpSocket;
    // Shared, so that a listener on this port on the same computer (Gathmere
    // itself) neither blocks the message nor is blocked by it.
    if (!socket->bind(QHostAddress::AnyIPv4, port,
                      QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        delete socket;
        return false;
    }
    // Loopback: listeners on this computer receive the message too.
    socket->setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);
    socket->setSocketOption(QAbstractSocket::MulticastTtlOption, 255);
    mSocket = socket;
    return true;
}

bool DesktopMessenger::join(const QHostAddress &group)
{
    return mSocket && mSocket->joinMulticastGroup(group);
}

bool DesktopMessenger::send(const QHostAddress &group, quint16 port, const QByteArray &datagram)
{
    // A UDP write does not wait: the datagram is queued or dropped at once.
    return mSocket && mSocket->writeDatagram(datagram, group, port) == datagram.size();
}

void DesktopMessenger::leave(const QHostAddress &group)
{
    if (mSocket)
        mSocket->leaveMulticastGroup(group);
}

void DesktopMessenger::close()
{
    delete mSocket;
    mSocket = nullptr;
}

} // namespace zav::platform
