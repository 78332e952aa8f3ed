#pragma once
// Quillory's about window: the version, what the program is for, whether
// scores go to Gathmere, the rights notice, the artwork credit and the link
// to the product's web page. Close works from it; Quit is the program's own.

#include "common/aboutwindow.h"
#include "common/oneinstance.h"
#include "windowframe.h"

namespace quillory {

class wAbout : public zav::AboutWindow, public zav::OneInstance<wAbout, &zav::AppState::bAboutIsOpen> {
    Q_OBJECT
public:
    wAbout();
    void Event_Open();
    void Event_EnableMenuItems(zav::MenuBarBase &bar) override;

    static const QString kRightsNotice;
    static const QString kArtworkCredit;
    static const QString kGathmereLine;

protected:
    // The window behind gets the keyboard back (windowframe.h).
    void mWindowClosed() override
    {
        markClosed();
        handKeyboardToFrontWindow();
    }
};

} // namespace quillory
