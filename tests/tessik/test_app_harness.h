#pragma once
// What the application-level tests of Tessik share: the program started as
// main() starts it, with scripted dialogs and system, and torn down between
// tests without running any window's close handling.

#include "editor/mGlobals.h"
#include "editor/wMain.h"
#include "editor/wSave.h"
#include "editorapp/App.h"
#include "editorapp/MenuBar1.h"
#include "editorapp/wSplash.h"

#include "listfile/filetypes.h"
#include "scriptedplatform.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QtTest>

#include <memory>

namespace tessiktest {

using namespace tessik;

class Program {
public:
    Program()
    {
        zav::listfile::FileTypes1::_Initialize();
        QApplication::setQuitOnLastWindowClosed(false);
        platform = std::make_unique<zav::testing::ScriptedPlatform>();
        app = std::make_unique<App>();
    }

    ~Program()
    {
        // Deleted, not closed: a test's leftovers must not run close events.
        delete wSave::existing();
        delete wMain::existing();
        delete wSplash::existing();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mGlobals.bMainIsOpen = false;
        mGlobals.bSplashIsOpen = false;
        mGlobals.mReset();
        app.reset();
        platform.reset();
    }

    // Start-up as main() does it; false when the system check refused.
    bool start()
    {
        if (!app->Event_Open())
            return false;
        wSplash::instance();
        return true;
    }

    std::unique_ptr<zav::testing::ScriptedPlatform> platform;
    std::unique_ptr<App> app;
};

// Makes w the window that receives menu commands and shortcuts.
inline bool bringToFront(QWidget *w)
{
    w->raise();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

// Lets deferred deletions and queued work run.
inline void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

inline QAction *menuItem(const char *name)
{
    return MenuBar1::instance()->item(QLatin1String(name));
}

// Chooses a menu item in the front window, as a person would from the menu
// bar: the menus are brought up to date first, and a disabled item does
// nothing.
inline void choose(const char *name)
{
    MenuBar1::instance()->updateEnabling();
    QAction *a = menuItem(name);
    QVERIFY2(a, name);
    if (a->isEnabled())
        a->trigger();
    settle();
}

} // namespace tessiktest
