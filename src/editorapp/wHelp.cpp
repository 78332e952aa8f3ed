/*
 * Builds the help window from a fixed 704 by 500 layout whose pane and link both start at 205, and
 * shows the introduction each time it opens. It enables Print, Quit and Close. Quit is answered
 * here; every other item goes to HelpWindow's handler.
 */
#include "wHelp.h"

#include "MenuBar1.h"
#include "editor/mGlobals.h"

namespace tessik {

namespace {
zav::HelpLayout helpLayout()
{
    zav::HelpLayout l;
    l.size = QSize(704, 500);
    l.backdrop = QStringLiteral("pHelp_th1");
    l.paneLeft = 205;
    l.linkLeft = 205;
    return l;
}
} // namespace

wHelp::wHelp() : zav::HelpWindow(mGlobals, *MenuBar1::instance(), helpLayout()) {}

void wHelp::Event_Open()
{
    mMarkOpen();
    mAppearanceUpdate();
    mShowText(kIntroduction);
}

void wHelp::Event_EnableMenuItems(zav::MenuBarBase &menus)
{
    menus.setItemEnabled(items::FilePrint, true);
    menus.setItemEnabled(items::FileQuit, true);
    menus.setItemEnabled(items::FileClose, true);
}

bool wHelp::menuHandler(zav::MenuItemId item)
{
    if (item == items::FileQuit)
        return _FileQuit_Action();
    return zav::HelpWindow::menuHandler(item);
}

bool wHelp::_FileQuit_Action()
{
    mGlobals.bQuit = true;
    mGlobals.mQuitRoutine();
    return true;
}

} // namespace tessik
