#pragma once
// The window-open flags, quit flag and look that both programs' globals carry.

#include "layoutfont.h"

#include <QLatin1StringView>
#include <QString>

namespace zav {

// The family of the program's look; the windows laid out in it name it here.
inline constexpr QLatin1StringView kTheFontFamily{"Geneva"};

struct AppState {
    // Each program has exactly one state, its mGlobals, built first: the
    // one the one-instance windows keep their open flags in. A copy or a
    // fresh state made later (to reset from) never takes its place.
    AppState()
    {
        if (!sCurrent)
            sCurrent = this;
    }
    AppState(const AppState &) = default;
    AppState &operator=(const AppState &) = default;
    ~AppState()
    {
        if (sCurrent == this)
            sCurrent = nullptr;
    }
    static AppState *current() { return sCurrent; }

    bool bSplashIsOpen = false;
    bool bMainIsOpen = false;
    bool bHelpIsOpen = false;
    bool bAboutIsOpen = false;
    bool bQuit = false; // the close in progress is a quit
    bool bTest = false; // diagnostic windows and test messages

    QString sTheFont = kTheFontFamily;
    int iTheFontSize = 12;

    // Takes the window-open flags of `windows`, which the windows keep
    // (zav::OneInstance): a reset of the rest leaves them as they were.
    void takeWindowFlags(const AppState &windows)
    {
        bSplashIsOpen = windows.bSplashIsOpen;
        bMainIsOpen = windows.bMainIsOpen;
        bHelpIsOpen = windows.bHelpIsOpen;
        bAboutIsOpen = windows.bAboutIsOpen;
    }

    // The program's look: sTheFont at iTheFontSize plus sizeChange.
    QFont mTheFont(int sizeChange = 0) const { return layoutFont(sTheFont, iTheFontSize + sizeChange); }

private:
    static inline AppState *sCurrent = nullptr;
};

} // namespace zav
