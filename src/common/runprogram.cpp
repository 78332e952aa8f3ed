#include "runprogram.h"

#include "listfile/filetypes.h"
#include "platform/displaycheck.h"
#include "platform/platform.h"

#include <QProxyStyle>

namespace zav {

namespace {

// The menu bar asks the style for its overflow buttons' icons when it is
// made; finding them loads every image format plugin (SVG, GIF, ICO, JPEG)
// before the first window. The windows are fixed in size and their menus
// always fit, so those buttons never show: they get no icon.
class NoMenuOverflowIconStyle : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        if (standardIcon == SP_ToolBarHorizontalExtensionButton
            || standardIcon == SP_ToolBarVerticalExtensionButton)
            return QIcon();
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
};

} // namespace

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
    QApplication::setStyle(new NoMenuOverflowIconStyle); // the application owns it
    platform::installDesktopServices();
    listfile::FileTypes1::_Initialize();
    return application;
}

} // namespace zav
