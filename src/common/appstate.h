#pragma once
// The window-open flags, quit flag and look that both programs' globals carry.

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
};

} // namespace zav
