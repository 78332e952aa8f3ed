// Quillory, the student's spelling quiz.
//   quillory [LIST.spl ...]   each list named is opened as the desktop would
//                             hand it over, after the start window is up.

#include "App.h"

#include "listfile/filetypes.h"
#include "platform/displaycheck.h"
#include "platform/platform.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    zav::platform::requireDisplay("Quillory", argc, argv);
    QApplication app(argc, argv);
    zav::platform::displayReached();
    QApplication::setApplicationName(QStringLiteral("Quillory"));
    // The program ends only where it quits on purpose.
    QApplication::setQuitOnLastWindowClosed(false);
    zav::platform::installDesktopServices();
    zav::listfile::FileTypes1::_Initialize();

    App application;
    const QStringList documents = App::documentsFromArguments(QApplication::arguments().mid(1));

    // Start-up runs inside the event loop so that a quit it asks for
    // (system too old) takes effect.
    QTimer::singleShot(0, &application, [&application, documents] { application.mStartUp(documents); });
    return app.exec();
}
