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
    QApplication::setQuitOnLastWindowClosed(false);
    platform::installDesktopServices();
    listfile::FileTypes1::_Initialize();
    return application;
}

} // namespace zav
