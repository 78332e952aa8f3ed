#pragma once
// The one door through which the programs reach desktop services that a test
// must be able to answer (dialogs, speech, sound, printing, group messages) or
// that Linux lacks (the system version query). Production installs the
// Qt-backed services at start-up; tests install scripted stand-ins.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class QByteArray;
class QHostAddress;
class QPagedPaintDevice;
class QWidget;

namespace zav::platform {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Each dialog is modal and comes up over the window the user is in: the
    // active one, or parent where one is given. Once it has gone, that
    // window has the keyboard again, with or without a window manager
    // (without one, nothing else gives it back, and menu shortcuts and
    // typing go nowhere). dialogs.cpp.

    // A modal message box with one OK button.
    void messageBox(const QString &text);
    // A modal question with Yes and No buttons, No the default: true for Yes.
    bool askYesNo(const QString &text);
    // The chosen file's full path, or an empty text when the user cancelled.
    QString openFile(const QString &filter);
    // The path as the user chose it, or an empty text when the user
    // cancelled. The dialog adds no suffix and asks nothing about replacing
    // a file: the caller settles the name it will really write and asks
    // about that file itself (a typed "Unit 3.2" would otherwise be taken
    // for a name with the suffix ".2").
    QString saveFile(const QString &filter, const QString &defaultName);
    // The printer dialog for a new high-resolution printer: the printer when
    // the user chose to print, nothing when the user cancelled (or printing
    // is not available, which the dialogs have said).
    std::unique_ptr<QPagedPaintDevice> choosePrinter(QWidget *parent);

protected:
    // The dialogs themselves, as the calls above describe them, each over
    // window (null when the program has no window the user is in).
    virtual void showMessageBox(QWidget *window, const QString &text) = 0;
    virtual bool showYesNo(QWidget *window, const QString &text) = 0;
    virtual QString showOpenFile(QWidget *window, const QString &filter) = 0;
    virtual QString showSaveFile(QWidget *window, const QString &filter, const QString &defaultName) = 0;
    virtual std::unique_ptr<QPagedPaintDevice> showPrinterDialog(QWidget *window) = 0;
};

class Speech {
public:
    virtual ~Speech() = default;
    // Speaks text, cutting off whatever is being spoken; returns at once.
    virtual void speak(const QString &text) = 0;
    // Silences speech at once.
    virtual void stop() = 0;
};

class Sound {
public:
    virtual ~Sound() = default;
    // Starts the named sound and returns at once.
    virtual void play(const QString &name) = 0;
    // Plays the named sound and returns when it has ended (bounded by a
    // timeout a little past its length; at once when it could not be loaded).
    // Keys and clicks that arrive meanwhile are thrown away, not delivered
    // late: the caller has moved on, and a second click would land on
    // whatever the first one brought up (soundwait.cpp).
    void playToEnd(const QString &name);
    virtual bool isPlaying(const QString &name) = 0;
    virtual void beep() = 0;

protected:
    // Plays the sound and waits for its end as playToEnd says, running the
    // event loop meanwhile; the user's input is already being thrown away.
    virtual void playAndWait(const QString &name) = 0;
};

class System {
public:
    virtual ~System() = default;
    // The operating system's version as 0xMMmp; false when there is no answer.
    virtual bool systemVersion(qint32 &version) = 0;
    // Ends the program with exit code 0.
    virtual void quit() = 0;
    virtual void openUrl(const QUrl &url) = 0;
    virtual QDateTime now() = 0;
};

// UDP messages to an IPv4 multicast group, through one socket at a time.
// Addresses are numeric and nothing here waits for the network or tells
// the user anything: a failure leaves the message unsent, silently.
class GroupMessenger {
public:
    virtual ~GroupMessenger() = default;
    // Opens a socket on port of the IPv4 any-address, shared with other
    // programs listening there, with multicast loopback on and 255 router
    // hops. False when it cannot be bound; the calls below then do nothing.
    virtual bool bind(quint16 port) = 0;
    virtual bool join(const QHostAddress &group) = 0;
    // Sends datagram, whole, as one UDP datagram to group on port.
    virtual bool send(const QHostAddress &group, quint16 port, const QByteArray &datagram) = 0;
    virtual void leave(const QHostAddress &group) = 0;
    // Closes the socket, freeing the port.
    virtual void close() = 0;
};

// The link between copies of one program started by the same user on the
// same display, so that only one of them runs: a later copy hands the lists
// it was given to the one running and ends (desktopinstancelink.cpp).
class InstanceLink {
public:
    enum class ListenResult {
        Listening,       // this copy now takes later copies' hand-overs
        AnotherCopyRuns, // one started at the same moment listens already
        Failed,          // no link: this copy runs on its own
    };

    virtual ~InstanceLink() = default;
    // Hands paths (absolute; may be empty, asking the running copy only to
    // come forward) to the copy already running. True when it took them;
    // false when none runs or it did not take them within a second and a
    // half. Never waits longer than that.
    virtual bool handOver(const QStringList &paths) = 0;
    // Makes this copy the one later copies hand over to; onDocuments runs
    // from the event loop with the paths of each hand-over. A link left by a
    // copy that crashed is taken over. Of two copies starting together only
    // one listens; the other is told AnotherCopyRuns and hands over to it.
    virtual ListenResult listen(std::function<void(const QStringList &)> onDocuments) = 0;
};

Dialogs &dialogs();
Speech &speech();
Sound &sound();
System &system();
GroupMessenger &messenger();
InstanceLink &instanceLink();

// Replace a service. The platform keeps ownership of nothing it is given:
// the caller keeps the object alive while installed.
void install(Dialogs *d);
void install(Speech *s);
void install(Sound *s);
void install(System *s);
void install(GroupMessenger *m);
void install(InstanceLink *l);

// Installs the Qt-backed services (idempotent). Needs a QApplication. The
// messenger and the instance link are apart: installNetworkServices()
// (networkservices.h), for the program that needs them.
void installDesktopServices();

// Silences speech and sound at once, then ends them while the QApplication
// still lives: the speech's thread once it has finished the piece it is
// synthesizing, the sound outputs once the sound server has answered their
// stop (a tenth of a second). Speech and sound stay silent afterwards
// (desktopmedia.cpp).
void releaseDesktopMedia();

// Ends the process with status, once the program's own objects and its
// QApplication are gone, without running the destructors of static and
// global objects: in one of those, Qt Multimedia (6.4) ends its connection
// to the sound server without holding the lock of the thread that serves
// it, and that thread, still running, aborts in the sound library about
// once in a thousand ends. Output is flushed; a sanitizer build still
// checks for leaks (processend.cpp).
[[noreturn]] void endProcess(int status);

} // namespace zav::platform
