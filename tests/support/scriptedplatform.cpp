#include "scriptedplatform.h"

#include <QPrinter>

namespace zav::testing {

void ScriptedDialogs::messageBox(const QString &text)
{
    messages.append(text);
    if (onMessage)
        onMessage(text);
}

bool ScriptedDialogs::askYesNo(const QString &text)
{
    questions.append(text);
    if (yesNoAnswers.isEmpty()) {
        ++unexpected;
        return false;
    }
    return yesNoAnswers.dequeue();
}

QString ScriptedDialogs::openFile(const QString &filter)
{
    openFilters.append(filter);
    if (openAnswers.isEmpty()) {
        ++unexpected;
        return {};
    }
    return openAnswers.dequeue();
}

QString ScriptedDialogs::saveFile(const QString &filter, const QString &)
{
    saveFilters.append(filter);
    if (saveAnswers.isEmpty()) {
        ++unexpected;
        return {};
    }
    return saveAnswers.dequeue();
}

// The same printer the desktop's dialog gives, on the same print engine
// (the desktop's printers print through Qt's PDF engine too).
std::unique_ptr<QPagedPaintDevice> ScriptedDialogs::choosePrinter(QWidget *)
{
    ++printDialogs;
    if (onPrintDialog)
        onPrintDialog();
    if (printAnswers.isEmpty()) {
        ++unexpected;
        return nullptr;
    }
    if (!printAnswers.dequeue())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!printToPdf.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printToPdf);
    }
    return printer;
}

void RecordingSound::playAndWait(const QString &name)
{
    played.append(name);
    playedToEnd.append(name);
    if (onPlayToEnd)
        onPlayToEnd(name);
}

bool RecordingMessenger::bind(quint16 port)
{
    calls.append(QStringLiteral("bind ") + QString::number(port));
    open = bindSucceeds;
    return open;
}

bool RecordingMessenger::join(const QHostAddress &group)
{
    calls.append(QStringLiteral("join ") + group.toString());
    return open && joinSucceeds;
}

bool RecordingMessenger::send(const QHostAddress &group, quint16 port, const QByteArray &datagram)
{
    calls.append(QStringLiteral("send ") + group.toString() + QLatin1Char(':') + QString::number(port));
    if (!open)
        return false;
    sent.append(datagram);
    return true;
}

void RecordingMessenger::leave(const QHostAddress &group)
{
    calls.append(QStringLiteral("leave ") + group.toString());
}

void RecordingMessenger::close()
{
    calls.append(QStringLiteral("close"));
    open = false;
}

bool ScriptedSystem::systemVersion(qint32 &v)
{
    if (versionKnown)
        v = version;
    return versionKnown;
}

bool ScriptedInstanceLink::handOver(const QStringList &paths)
{
    handedOver.append(paths);
    return anotherCopyTakes;
}

platform::InstanceLink::ListenResult
ScriptedInstanceLink::listen(std::function<void(const QStringList &)> f)
{
    ++listens;
    if (listenResult == ListenResult::Listening)
        onDocuments = std::move(f);
    return listenResult;
}

bool ScriptedInstanceLink::handOverFromLaterCopy(const QStringList &paths)
{
    if (!onDocuments)
        return false;
    onDocuments(paths);
    return true;
}

ScriptedPlatform::ScriptedPlatform()
{
    platform::install(&dialogs);
    platform::install(&speech);
    platform::install(&sound);
    platform::install(&system);
    platform::install(&messenger);
    platform::install(&instanceLink);
}

} // namespace zav::testing
