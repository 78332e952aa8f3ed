#pragma once
// The Qt-backed implementations of the platform services.

#include "platform.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class QLocalServer;
class QSoundEffect;
class QTextToSpeech;
class QUdpSocket;

namespace zav::platform {

class DesktopDialogs final : public Dialogs {
public:
    void messageBox(const QString &text) override;
    bool askYesNo(const QString &text) override;
    QString openFile(const QString &filter) override;
    QString saveFile(const QString &filter, const QString &defaultName) override;
    bool printDialog(QPrinter &printer, QWidget *parent) override;
};

// The desktop's default speech engine; when it reports an error (no speech
// service running), the "flite" engine if installed; otherwise silence.
class DesktopSpeech final : public QObject, public Speech {
public:
    void speak(const QString &text) override;
    void stop() override;

private:
    QTextToSpeech *engine();
    QTextToSpeech *mEngine = nullptr;
    bool mTried = false;
};

// Sounds from the program's resources (":/sounds/<name>.wav"), each loaded
// once and kept.
class DesktopSound final : public QObject, public Sound {
public:
    void play(const QString &name) override;
    bool isPlaying(const QString &name) override;
    void beep() override;

protected:
    void playAndWait(const QString &name) override;

private:
    QSoundEffect *effect(const QString &name);
    QHash<QString, QSoundEffect *> mEffects;
};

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

// Qt Network's local sockets (desktopinstancelink.cpp): the running copy
// listens on a socket in the user's runtime folder named after the program,
// the user and the display.
class DesktopInstanceLink final : public InstanceLink {
public:
    // serverName: the socket's full path; empty for the program's own name
    // for this user and display, worked out when first needed.
    explicit DesktopInstanceLink(const QString &serverName = QString());
    ~DesktopInstanceLink() override;
    bool handOver(const QStringList &paths) override;
    ListenResult listen(std::function<void(const QStringList &)> onDocuments) override;

    QString serverName();
    // The socket's path for the running application: "<runtime
    // folder>/zav-<program>-<user id>-<display>". Needs the GUI application.
    static QString defaultServerName();

private:
    QString mServerName;
    QPointer<QLocalServer> mServer; // listening, or null
};

class DesktopSystem final : public System {
public:
    bool systemVersion(qint32 &version) override;
    void quit() override;
    void openUrl(const QUrl &url) override;
    QDateTime now() override;
};

} // namespace zav::platform
