// Tessik, the teacher's word-list editor.

#include "App.h"
#include "wSplash.h"

#include "listfile/filetypes.h"
#include "platform/displaycheck.h"
#include "platform/platform.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    zav::platform::requireDisplay("Tessik", argc, argv);
    QApplication application(argc, argv);
    zav::platform::displayReached();
    QApplication::setApplicationName(QStringLiteral("Tessik"));
    // The program ends only where it decides to, never because its last
    // window closed.
    QApplication::setQuitOnLastWindowClosed(false);
    zav::platform::installDesktopServices();
    zav::listfile::FileTypes1::_Initialize();

    tessik::App app;
    // Inside the event loop, so that the system check's quit ends it.
    QTimer::singleShot(0, &app, [&app] {
        if (app.Event_Open())
            tessik::wSplash::instance();
    });
    return application.exec();
}
