#pragma once
// Tessik's about window: what the program is for, its version, the rights
// notice, the artwork credit and the link to the product's web page. Close
// and Quit work from it.

#include "common/aboutwindow.h"
#include "common/oneinstance.h"

namespace tessik {

class wAbout : public zav::AboutWindow, public zav::OneInstance<wAbout, &zav::AppState::bAboutIsOpen> {
    Q_OBJECT
public:
    wAbout();
    void Event_Open();
    void Event_EnableMenuItems(zav::MenuBarBase &menus) override;
    bool menuHandler(zav::MenuItemId item) override;
    bool _FileQuit_Action();

    static const QString kRightsNotice;
    static const QString kArtworkCredit;

protected:
    void mWindowClosed() override { markClosed(); }
};

} // namespace tessik
