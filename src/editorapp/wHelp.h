#pragma once
// Tessik's help window: the introduction first, a topic per label, the link
// to the product's web page; Print, Close and Quit work from it.

#include "common/helpwindow.h"
#include "common/oneinstance.h"

namespace tessik {

class wHelp : public zav::HelpWindow, public zav::OneInstance<wHelp, &zav::AppState::bHelpIsOpen> {
    Q_OBJECT
public:
    wHelp();
    void Event_Open();
    void Event_EnableMenuItems(zav::MenuBarBase &menus) override;
    bool menuHandler(zav::MenuItemId item) override;
    bool _FileQuit_Action();

protected:
    void mWindowClosed() override { markClosed(); }
};

} // namespace tessik
