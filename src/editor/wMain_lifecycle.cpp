// The editor window's life: opening, the close decision and the File menu.

#include "wMain.h"

#include "mGlobals.h"

#include <QAction>
#include <QCloseEvent>

void wMain::Event_Open()
{
    // A freshly opened editor has no unsaved changes, whatever the controls'
    // set-up did to the flag.
    mGlobals.bMainIsOpen = true;
    mGlobals.bClean = true;
    mGlobals.bQuit = false;
    setWindowTitle(QStringLiteral("Tessik v1.8"));
}

void wMain::Event_Close()
{
    mGlobals.bMainIsOpen = false;
}

void wMain::Event_EnableMenuItems(zav::MenuBarBase &menus)
{
    auto set = [&menus](const char *name, bool on) {
        if (QAction *a = menus.item(QLatin1String(name)))
            a->setEnabled(on);
    };
    set("FileSave", true);
    set("FileSaveAs", !zav::listfile::isNullData(mGlobals.sListName));
    set("FileNew", false);
    set("FileOpen", false);
    set("FileClose", true);
    set("FilePrint", true);
}

bool wMain::menuHandler(const QString &item)
{
    Q_UNUSED(item);
    return false;
}

void wMain::closeEvent(QCloseEvent *e)
{
    e->accept();
    markClosed();
    Event_Close();
}
