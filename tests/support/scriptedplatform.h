#pragma once
// Stand-ins for the platform services: dialogs answered from a script the
// test sets up, speech and sound recorded instead of played, a system whose
// version, clock and quit the test controls. Nothing here blocks.

#include "platform/platform.h"

#include <QDateTime>
#include <QHostAddress>
#include <QList>
#include <QQueue>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace zav::testing {

class ScriptedDialogs final : public platform::Dialogs {
public:
    // Answers for the next file dialogs, in order; an empty text cancels.
    // A dialog with no answer queued is cancelled and counted as unexpected.
    QQueue<QString> openAnswers;
    QQueue<QString> saveAnswers;
    QQueue<bool> printAnswers;
    // Answers for the next Yes/No questions, in order (true for Yes). A
    // question with no answer queued gets No and is counted as unexpected.
    QQueue<bool> yesNoAnswers;
    // Where an accepted printer dialog sends the pages: a PDF file, as when
    // the user picks "Print to File". Empty leaves the printer as it is.
    QString printToPdf;
    // Runs when a message box shows (after it is recorded), e.g. to inspect
    // state at that moment.
    std::function<void(const QString &)> onMessage;
    // Every dialog puts up a modal window in its place over the active
    // window while it is asked, which takes the keyboard and gives it up
    // again as the desktop's dialogs do.
    bool takesKeyboard = false;

    QStringList messages;
    QStringList questions;
    QStringList openFilters;
    QStringList saveFilters;
    int printDialogs = 0;
    int unexpected = 0;

protected:
    void showMessageBox(QWidget *window, const QString &text) override;
    bool showYesNo(QWidget *window, const QString &text) override;
    QString showOpenFile(QWidget *window, const QString &filter) override;
    QString showSaveFile(QWidget *window, const QString &filter, const QString &defaultName) override;
    std::unique_ptr<QPagedPaintDevice> showPrinterDialog(QWidget *window) override;

private:
    void standInForTheDialog(QWidget *window);
};

class RecordingSpeech final : public platform::Speech {
public:
    QStringList spoken;
    int stops = 0;
    QStringList calls; // in order: "say <text>", "stop"
    void speak(const QString &text) override
    {
        spoken.append(text);
        calls.append(QStringLiteral("say ") + text);
    }
    void stop() override
    {
        ++stops;
        calls.append(QStringLiteral("stop"));
    }
};

class RecordingSound final : public platform::Sound {
public:
    QStringList played;      // every sound started, waited for or not
    QStringList playedToEnd; // those the program waited for
    int beeps = 0;
    // Runs while "playing", as the platform's wait would (the user's input is
    // already being thrown away); what it posts is run before playToEnd returns.
    std::function<void(const QString &)> onPlayToEnd;
    void play(const QString &name) override { played.append(name); }
    bool isPlaying(const QString &) override { return false; }
    void beep() override { ++beeps; }

protected:
    void playAndWait(const QString &name) override;
};

// Records each socket call as one line ("bind 5563", "join 239.1.2.3",
// "send 239.1.2.3:5563", "leave 239.1.2.3", "close") and keeps each datagram
// sent. Nothing reaches a network.
class RecordingMessenger final : public platform::GroupMessenger {
public:
    bool bindSucceeds = true;
    bool joinSucceeds = true;
    QStringList calls;
    QList<QByteArray> sent;
    bool open = false; // bound and not yet closed

    bool bind(quint16 port) override;
    bool join(const QHostAddress &group) override;
    bool send(const QHostAddress &group, quint16 port, const QByteArray &datagram) override;
    void leave(const QHostAddress &group) override;
    void close() override;
};

class ScriptedSystem final : public platform::System {
public:
    bool versionKnown = false;
    qint32 version = 0;
    int quits = 0;
    QList<QUrl> openedUrls;
    QDateTime clock = QDateTime(QDate(2026, 3, 14), QTime(9, 30));

    bool systemVersion(qint32 &v) override;
    void quit() override { ++quits; }
    void openUrl(const QUrl &url) override { openedUrls.append(url); }
    QDateTime now() override { return clock; }
};

// Stands in for the link between copies of the program: hand-overs are
// recorded and answered as the test says, and the test plays a later copy
// by calling what listen() was given (handOverFromLaterCopy).
class ScriptedInstanceLink final : public platform::InstanceLink {
public:
    // Another copy runs and takes what is handed over.
    bool anotherCopyTakes = false;
    ListenResult listenResult = ListenResult::Listening;

    QList<QStringList> handedOver; // every hand-over tried, in order
    int listens = 0;
    std::function<void(const QStringList &)> onDocuments;

    bool handOver(const QStringList &paths) override;
    ListenResult listen(std::function<void(const QStringList &)> f) override;
    // What the link does when a later copy hands paths over; false when
    // nothing listens.
    bool handOverFromLaterCopy(const QStringList &paths);
};

// Installs a fresh set of stand-ins for the life of the object.
class ScriptedPlatform {
public:
    ScriptedPlatform();
    ScriptedDialogs dialogs;
    RecordingSpeech speech;
    RecordingSound sound;
    ScriptedSystem system;
    RecordingMessenger messenger;
    ScriptedInstanceLink instanceLink;
};

} // namespace zav::testing
