#pragma once
// Quillory's help window: the introduction first, a topic per label, the
// link to the product's web page; Print and Close work from it. Opening it
// cuts off a word being spoken.

#include "common/helpwindow.h"
#include "common/oneinstance.h"
#include "windowframe.h"

namespace quillory {

class wHelp : public zav::HelpWindow, public zav::OneInstance<wHelp, &zav::AppState::bHelpIsOpen> {
    Q_OBJECT
public:
    wHelp();
    void Event_Open();
    void Event_EnableMenuItems(zav::MenuBarBase &bar) override;

protected:
    // The window behind gets the keyboard back (windowframe.h).
    void mWindowClosed() override
    {
        markClosed();
        handKeyboardToFrontWindow();
    }
};

} // namespace quillory
