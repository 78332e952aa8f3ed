#include "scriptedplatform.h"

#include <QApplication>
#include <QDialog>
#include <QPrinter>

namespace zav::testing {

void ScriptedDialogs::standInForTheDialog(QWidget *window)
{
    if (!takesKeyboard)
        return;
    QDialog dialog(window);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    // The window system gets at most 100 event-loop passes to make the dialog active. If it never
    // does, the loop ends anyway, so no dialog can block. Hiding the dialog then gives the
    // keyboard back, and the last processEvents delivers that change.
    for (int pass = 0; pass < 100 && QApplication::activeWindow() != &dialog; ++pass)
        QCoreApplication::processEvents();
    dialog.hide();
    QCoreApplication::processEvents();
}

void ScriptedDialogs::showMessageBox(QWidget *window, const QString &text)
{
    messages.append(text);
    standInForTheDialog(window);
    if (onMessage)
        onMessage(text);
}

bool ScriptedDialogs::showYesNo(QWidget *window, const QString &text)
{
    questions.append(text);
    standInForTheDialog(window);
    if (yesNoAnswers.isEmpty()) {
        ++unexpected;
        return false;
    }
    return yesNoAnswers.dequeue();
}

QString ScriptedDialogs::showOpenFile(QWidget *window, const QString &filter)
{
    openFilters.append(filter);
    standInForTheDialog(window);
    if (openAnswers.isEmpty()) {
        ++unexpected;
        return {};
    }
    return openAnswers.dequeue();
}

QString ScriptedDialogs::showSaveFile(QWidget *window, const QString &filter, const QString &)
{
    saveFilters.append(filter);
    standInForTheDialog(window);
    if (saveAnswers.isEmpty()) {
        ++unexpected;
        return {};
    }
    return saveAnswers.dequeue();
}

// The same printer the desktop's dialog gives, on the same print engine
// (the desktop's printers print through Qt's PDF engine too).
std::unique_ptr<QPagedPaintDevice> ScriptedDialogs::showPrinterDialog(QWidget *window)
{
    ++printDialogs;
    standInForTheDialog(window);
    if (printAnswers.isEmpty()) {
        ++unexpected;
        return nullptr;
    }
    // A queued false is a cancelled dialog: it returns null but is not counted as unexpected.
    if (!printAnswers.dequeue())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Without printToPdf, the printer keeps QPrinter's own output settings.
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
    // A failed bind leaves open false, so join and send fail until a later bind succeeds.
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
    // A send while closed is still logged in calls, but its datagram is not kept in sent.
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
    // When versionKnown is false, v is left as the caller passed it.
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
    // Any other result leaves onDocuments as an earlier listen set it, so handOverFromLaterCopy
    // may still reach that older callback.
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
