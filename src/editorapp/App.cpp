#include "App.h"

#include "MenuBar1.h"
#include "wAbout.h"
#include "wHelp.h"
#include "wSplash.h"
#include "editor/editorhooks.h"
#include "editor/mGlobals.h"

#include "common/showinfront.h"
#include "common/systemcheck.h"
#include "platform/platform.h"

#include <QApplication>
#include <QHash>
#include <QWidget>
#include <QKeyEvent>

namespace tessik {

App::App()
{
    MenuBar1 *bar = MenuBar1::instance();
    bar->appHandler = [this](const QString &item) {
        if (item == QLatin1String("HelpHelpwithTessik"))
            return _HelpHelpwithTessik_Action();
        if (item == QLatin1String("HelpAboutTessik"))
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
    hooks.showStartWindow = [] {
        wSplash *splash = wSplash::instance();
        splash->raise();
        splash->activateWindow();
    };
    hooks.closeStartWindow = [] {
        if (wSplash *splash = wSplash::existing())
            splash->mCloseForEditor();
    };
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
    mGlobals.bSpeechOn = true;
    mGlobals.bDefinitionsOn = true;
    mGlobals.sTheFont = zav::kTheFontFamily;
    mGlobals.iTheFontSize = 12;
    if (!mCheckMacSystemRequirements())
        return false;
    // Well under a millisecond, and no window is up yet: done in one go.
    mGlobals.resetSlots();
    return true;
}

void App::mSetGlobals()
{
    mGlobals.bTest = false;
    mGlobals.bClean = true;
    mGlobals.iTotalWords = 0;
    mGlobals.iAskWords = 0;
    mGlobals.bRandom = true;
    mGlobals.bUseAll = true;
    mGlobals.bForceCorrect = false;
    mGlobals.bShowCorrectSpelling = true;
    mGlobals.bQuit = false;
    mGlobals.sListName = zav::listfile::kNullData;
    mGlobals.bHelpIsOpen = false;
    mGlobals.bAboutIsOpen = false;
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
    menus.setItemEnabled(QStringLiteral("HelpHelpwithTessik"), true);
    menus.setItemEnabled(QStringLiteral("HelpAboutTessik"), true);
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

bool App::mHandleEditItem(const QString &item)
{
    // The Edit menu has no handler of its own: each item does what the same
    // key does in the text field that has the focus.
    QWidget *target = QApplication::focusWidget();
    if (!target)
        return false;
    static const QHash<QString, const char *> editSlots = {
        {QStringLiteral("EditUndo"), "undo"},   {QStringLiteral("EditCut"), "cut"},
        {QStringLiteral("EditCopy"), "copy"},   {QStringLiteral("EditPaste"), "paste"},
        {QStringLiteral("EditSelectAll"), "selectAll"},
    };
    if (const char *slot = editSlots.value(item)) {
        // Only text fields know these; anything else lets the item pass.
        const QByteArray signature = QByteArray(slot) + "()";
        if (target->metaObject()->indexOfSlot(signature.constData()) >= 0)
            QMetaObject::invokeMethod(target, slot);
    } else if (item == QLatin1String("EditClear")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    }
    return false;
}

} // namespace tessik
