#include "runprogram.h"

#include "listfile/filetypes.h"
#include "platform/displaycheck.h"
#include "platform/platform.h"

namespace zav {

std::unique_ptr<QApplication> startApplication(const char *name, int &argc, char *argv[])
{
    platform::requireDisplay(name, argc, argv);
    auto application = std::make_unique<QApplication>(argc, argv);
    platform::displayReached();
    QApplication::setApplicationName(QString::fromLatin1(name));
    // The desktop entry is the name in lower case (tessik.desktop,
    // quillory.desktop): the desktop matches windows to menu entry and icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(name).toLower());
    QApplication::setQuitOnLastWindowClosed(false);
    platform::installDesktopServices();
    listfile::FileTypes1::_Initialize();
    return application;
}

} // namespace zav
