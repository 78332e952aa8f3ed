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
#include "windows.h"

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
        // Their open flags go with them.
        delete wSave::existing();
        delete wMain::existing();
        delete wSplash::existing();
        zav::testing::flushDeletes();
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

using zav::testing::bringToFront;
using zav::testing::settle;

inline QAction *menuItem(zav::MenuItemId item)
{
    return MenuBar1::instance()->item(item);
}

// Tessik's item of that name, for tables of cases that name items as text.
inline zav::MenuItemId itemNamed(const QString &name)
{
    for (zav::MenuItemId item : {items::FileNew, items::FileOpen, items::FileClose, items::FileSave,
                                 items::FileSaveAs, items::FilePrint, items::FileQuit,
                                 items::EditUndo, items::EditCut, items::EditCopy,
                                 items::EditPaste, items::EditClear, items::EditSelectAll,
                                 items::HelpAboutTessik, items::HelpHelpwithTessik}) {
        if (item.view() == name)
            return item;
    }
    qFatal("Tessik has no menu item named %s", qPrintable(name));
}

// Chooses a menu item in the front window, as a person would.
inline void choose(zav::MenuItemId item)
{
    zav::testing::choose(*MenuBar1::instance(), item);
}

} // namespace tessiktest
