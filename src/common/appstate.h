#pragma once
// The window-open flags, quit flag and look that both programs' globals carry.

#include "layoutfont.h"

#include <QString>

namespace zav {

struct AppState {
    bool bSplashIsOpen = false;
    bool bMainIsOpen = false;
    bool bHelpIsOpen = false;
    bool bAboutIsOpen = false;
    bool bQuit = false; // the close in progress is a quit
    bool bTest = false; // diagnostic windows and test messages

    QString sTheFont = QStringLiteral("Geneva");
    int iTheFontSize = 12;

    // The program's look: sTheFont at iTheFontSize plus sizeChange.
    QFont mTheFont(int sizeChange = 0) const { return layoutFont(sTheFont, iTheFontSize + sizeChange); }
};

} // namespace zav
