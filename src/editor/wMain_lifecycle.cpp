// The editor window's life: opening, the close decision and the File menu.

#include "wMain.h"

#include "menuitems.h"
#include "mGlobals.h"
#include "wVariableTest.h"
#include "wSave.h"
#include "wSwap.h"

#include "common/showinfront.h"
#include "platform/platform.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>

namespace tessik {

void wMain::Event_Open()
{
    // A freshly opened editor has no unsaved changes, whatever the controls'
    // set-up did to the flag. (bMainIsOpen is already set: OneInstance.)
    mGlobals.setView(this);
    mGlobals.bClean = true;
    mGlobals.bQuit = false;
    setWindowTitle(QStringLiteral("Tessik v1.8"));
    if (stWord)
        stWord->setText(QStringLiteral("Word %1").arg(mGlobals.iCurrentWord));
    mAppearanceUpdate();
    // The diagnostic switch is off in the shipped program.
    if (mGlobals.bTest)
        wVariableTest::instance();
    iOwlAnim = 0;
    // Ready for the first word: otherwise the tab bar takes the focus, and
    // the teacher's typing goes nowhere.
    efWord->setFocus();
}

void wMain::Event_Close()
{
    // bMainIsOpen is false by now (markClosed). The swap dialog's rows
    // belong to this editor's list, and so does what is being said.
    wSwap::mCloseForOtherList();
    zav::platform::speech().stop();
    // The list is clean by now (closeEvent asked first), so this quits or
    // brings back the start window.
    mGlobals.mQuitRoutine();
}

void wMain::closeEvent(QCloseEvent *e)
{
    if (mGlobals.hasUnsavedChanges()) {
        // Asked while the editor is still open, so that a save that does not
        // happen leaves the list on screen. The answer closes the editor.
        e->ignore();
        zav::showInFront(wSave::instance());
        return;
    }
    e->accept();
    markClosed(); // clears bMainIsOpen
    mGlobals.setView(nullptr);
    Event_Close();
}

void wMain::Event_EnableMenuItems(zav::MenuBarBase &menus)
{
    menus.setItemEnabled(items::FileSave, true);
    menus.setItemEnabled(items::FileSaveAs, !zav::listfile::isNullData(mGlobals.sListName));
    menus.setItemEnabled(items::FileNew, false);
    menus.setItemEnabled(items::FileOpen, false);
    menus.setItemEnabled(items::FileClose, true);
    menus.setItemEnabled(items::FilePrint, true);
}

bool wMain::menuHandler(zav::MenuItemId item)
{
    if (item == items::FileSave)
        return _FileSave_Action();
    if (item == items::FileSaveAs)
        return _FileSaveAs_Action();
    if (item == items::FileClose)
        return _FileClose_Action();
    if (item == items::FileNew)
        return _FileNew_Action();
    if (item == items::FileOpen)
        return _FileOpen_Action();
    if (item == items::FileQuit)
        return _FileQuit_Action();
    if (item == items::FilePrint)
        return _FilePrint_Action();
    return false;
}

bool wMain::_FileSave_Action()
{
    // The item being typed is saved with the list; one that OK refuses
    // keeps the whole save from happening.
    if (!mStoreItemBeforeSave())
        return false;
    if (zav::listfile::isNullData(mGlobals.sListName))
        mGlobals.writeFileAs();
    else
        mGlobals.writeFile();
    return false;
}

bool wMain::_FileSaveAs_Action()
{
    if (!zav::listfile::isNullData(mGlobals.sListName) && mStoreItemBeforeSave())
        mGlobals.writeFileAs();
    return false;
}

bool wMain::_FileClose_Action()
{
    // The close asks about unsaved changes itself, once.
    close();
    return false;
}

bool wMain::_FileNew_Action()
{
    return false;
}

bool wMain::_FileOpen_Action()
{
    return false;
}

bool wMain::_FileQuit_Action()
{
    mGlobals.bQuit = true;
    if (mGlobals.bMainIsOpen)
        close();
    else
        mGlobals.mQuitRoutine();
    return true;
}

} // namespace tessik
