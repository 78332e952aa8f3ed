/*
 * Implements the system service with Qt calls and installs the four desktop services as
 * function-local statics, which live until the program ends.
 */
#include "desktopservices.h"

#include <QCoreApplication>
#include <QDesktopServices>

namespace zav::platform {

bool DesktopSystem::systemVersion(qint32 &)
{
    // Linux has no single desktop version number to compare against.
    return false;
}

void DesktopSystem::quit()
{
    // Asks the running event loop to return 0 rather than ending the process at once.
    QCoreApplication::exit(0);
}

void DesktopSystem::openUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

QDateTime DesktopSystem::now()
{
    return QDateTime::currentDateTime();
}

void installDesktopServices()
{
    static DesktopDialogs dialogs;
    static DesktopSpeech speech;
    static DesktopSound sound;
    static DesktopSystem system;
    install(&dialogs);
    install(&speech);
    install(&sound);
    install(&system);
}

} // namespace zav::platform
