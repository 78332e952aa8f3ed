#include "App.h"

#include "MenuBar1.h"
#include "wAbout.h"
#include "wHelp.h"
#include "wSplash.h"
#include "editor/editorhooks.h"
#include "editor/mGlobals.h"
#include "editor/wMain.h"
#include "editor/wSave.h"
#include "editor/wSwap.h"

#include "common/showinfront.h"
#include "common/systemcheck.h"
#include "platform/platform.h"

#include <QApplication>
#include <QWidget>
#include <QKeyEvent>

namespace tessik {

App::App()
{
    MenuBar1 *bar = MenuBar1::instance();
    bar->appHandler = [this](zav::MenuItemId item) {
        if (item == items::HelpHelpwithTessik)
            return _HelpHelpwithTessik_Action();
        if (item == items::HelpAboutTessik)
            return _HelpAboutTessik_Action();
        return mHandleEditItem(item);
    };
    bar->appEnabler = [this](zav::MenuBarBase &menus) { Event_EnableMenuItems(menus); };
    // A Quit that reached no window's handler still may not drop unsaved
    // changes: it takes the same road as the start window's Quit.
    bar->platformQuit = [] {
        mGlobals.bQuit = true;
        mGlobals.mQuitRoutine();
    };
    mBindEditorHooks();
}

void App::mBindEditorHooks()
{
    EditorHooks &hooks = editorHooks();
    hooks.attachMenuBar = [](QMainWindow *window) { MenuBar1::instance()->attachTo(window); };
    hooks.showStartWindow = [] { zav::showInFront(wSplash::instance()); };
    hooks.closeStartWindow = [] {
        if (wSplash *splash = wSplash::existing())
            splash->mCloseForEditor();
    };
    hooks.showEditor = [] { zav::showInFront(wMain::instance()); };
    // The question comes up in front with the keyboard, as every question
    // does, also without a window manager.
    hooks.askSaveChanges = [] { zav::showInFront(wSave::instance()); };
    hooks.closeSwapDialog = &wSwap::mCloseForOtherList;
}

App::~App()
{
    MenuBar1 *bar = MenuBar1::instance();
    bar->appHandler = nullptr;
    bar->appEnabler = nullptr;
    bar->platformQuit = nullptr;
}

bool App::Event_Open()
{
    mSetGlobals();
    return mCheckMacSystemRequirements();
}

void App::mSetGlobals()
{
    // The slots' reset among it takes well under a millisecond, and no
    // window is up yet: done in one go.
    mGlobals.mReset();
}

bool App::mCheckMacSystemRequirements()
{
    return zav::checkSystemRequirements();
}

bool App::mCheckSystemVersion(bool queryOk, qint32 version)
{
    return zav::checkSystemVersion(queryOk, version);
}

void App::Event_EnableMenuItems(zav::MenuBarBase &menus)
{
    menus.setItemEnabled(items::HelpHelpwithTessik, true);
    menus.setItemEnabled(items::HelpAboutTessik, true);
}

// A second command brings the open window to the front as it is.
bool App::_HelpHelpwithTessik_Action()
{
    zav::showInFront(wHelp::instance());
    return false;
}

bool App::_HelpAboutTessik_Action()
{
    zav::showInFront(wAbout::instance());
    return false;
}

bool App::mHandleEditItem(zav::MenuItemId item)
{
    // The Edit menu has no handler of its own: each item does what the same
    // key does in the text field that has the focus.
    QWidget *target = QApplication::focusWidget();
    if (!target)
        return false;
    struct EditSlot {
        zav::MenuItemId item;
        const char *slot;
    };
    static constexpr EditSlot editSlots[] = {
        {items::EditUndo, "undo"},   {items::EditCut, "cut"},
        {items::EditCopy, "copy"},   {items::EditPaste, "paste"},
        {items::EditSelectAll, "selectAll"},
    };
    for (const EditSlot &e : editSlots) {
        if (item != e.item)
            continue;
        // Only text fields know these; anything else lets the item pass.
        const QByteArray signature = QByteArray(e.slot) + "()";
        if (target->metaObject()->indexOfSlot(signature.constData()) >= 0)
            QMetaObject::invokeMethod(target, e.slot);
        return false;
    }
    if (item == items::EditClear) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    }
    return false;
}

} // namespace tessik
