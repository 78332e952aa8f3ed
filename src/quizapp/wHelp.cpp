#include "wHelp.h"

#include "MenuBar1.h"
#include "quiz/mGlobals.h"

#include "platform/platform.h"

namespace quillory {

namespace {
zav::HelpLayout helpLayout()
{
    zav::HelpLayout l;
    l.size = QSize(702, 500);
    l.backdrop = QStringLiteral("pHelp_th1");
    l.paneLeft = 204;
    l.linkLeft = 201;
    return l;
}
} // namespace

wHelp::wHelp() : zav::HelpWindow(mGlobals, *MenuBar1::instance(), helpLayout()) {}

void wHelp::Event_Open()
{
    mMarkOpen();
    mAppearanceUpdate();
    // Speech still to come is dropped so the student can read in quiet.
    // Speech itself stays on: with definitions off, a quiz without it would
    // leave nothing to answer and mark (and report) every later word wrong.
    if (mGlobals.bSpeechOn)
        zav::platform::speech().stop();
    mShowText(kIntroduction);
}

void wHelp::Event_EnableMenuItems(zav::MenuBarBase &bar)
{
    bar.setItemEnabled(items::FileClose, true);
    bar.setItemEnabled(items::FileOpen, false);
    bar.setItemEnabled(items::FilePrint, true);
}

} // namespace quillory
