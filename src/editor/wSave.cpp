#include "wSave.h"

#include "editorhooks.h"
#include "menuitems.h"
#include "mGlobals.h"
#include "wMain.h"

#include "common/showinfront.h"
#include "platform/platform.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace tessik {

namespace {
const QSize kSize(447, 88);
}

wSave::wSave()
{
    Layout();
    CreateControls();
}

void wSave::Layout()
{
    setObjectName(QStringLiteral("wSave"));
    setWindowTitle(QStringLiteral("Save Changes?"));
    setFixedSize(kSize);
}

void wSave::CreateControls()
{
    Rectangle1 = new QFrame(this);
    Rectangle1->setObjectName(QStringLiteral("Rectangle1"));
    Rectangle1->setGeometry(-15, -6, 28, 100);
    Rectangle1->setStyleSheet(QStringLiteral("background: #FF0000; border: 1px solid black;"));

    stSaveChanges = new QLabel(
        QStringLiteral("Would you like to save the most recent changes to this list?"), this);
    stSaveChanges->setObjectName(QStringLiteral("stSaveChanges"));
    // Reaches the window's right edge: the question then fits on one line,
    // and a longer text wraps where it can still be read.
    stSaveChanges->setGeometry(20, 20, kSize.width() - 20, 31);
    stSaveChanges->setWordWrap(true);
    stSaveChanges->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    pbSave = new QPushButton(QStringLiteral("Yes"), this);
    pbSave->setObjectName(QStringLiteral("pbSave"));
    pbSave->setGeometry(347, 48, 80, 20);
    pbCancel = new QPushButton(QStringLiteral("No"), this);
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    pbCancel->setGeometry(249, 48, 80, 20);
    // Only a click answers: neither Return nor Escape does.
    for (QPushButton *b : {pbSave, pbCancel}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    setTabOrder(pbSave, pbCancel);

    connect(pbSave, &QPushButton::clicked, this, &wSave::pbSave_Action);
    connect(pbCancel, &QPushButton::clicked, this, &wSave::pbCancel_Action);
}

void wSave::Event_Open()
{
    mAskedFrom = zav::askingWindow(this, wMain::existing());
    mAppearanceUpdate();
}

void wSave::mAppearanceUpdate()
{
    for (QPushButton *b : {pbCancel, pbSave})
        b->setFont(mGlobals.mTheFont());
    stSaveChanges->setFont(mGlobals.mTheFont(+2));
    // A modal dialog without a close button; shown without waiting, so the
    // callers return and the buttons finish the job.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
}

void wSave::pbSave_Action()
{
    // An item still being typed in the editor is saved with the list, as
    // File > Save does; a refused one stops the save like a failed write.
    wMain *editor = wMain::existing();
    const bool stored = !editor || editor->mStoreItemBeforeSave();
    const bool saved = stored
        && (zav::listfile::isNullData(mGlobals.sListName) ? mGlobals.writeFileAs()
                                                          : mGlobals.writeFile());
    if (!saved) {
        // Cancelled or failed: nothing is dropped and nothing ends. The
        // editor stays open with its changes; a pending quit is called off.
        // The teacher goes on where the question came from.
        mGlobals.bQuit = false;
        const QPointer<QWidget> back = mAskedFrom;
        closeByProgram();
        zav::handKeyboardBack(back);
        return;
    }
    mFinish();
}

void wSave::pbCancel_Action()
{
    // The changes are given up, an item being typed with them: the list no
    // longer has anything to save, so nothing asks about it again.
    if (wMain *editor = wMain::existing())
        editor->mDropItemBeingTyped();
    mGlobals.bClean = true;
    mFinish();
}

void wSave::mFinish()
{
    if (wMain *editor = wMain::existing()) {
        // The editor waited for this answer; its close now goes through (the
        // list is clean) and ends in the quit or the start window.
        closeByProgram();
        editor->closeByProgram();
        return;
    }
    if (mGlobals.bQuit) {
        closeByProgram();
        zav::platform::system().quit();
        return;
    }
    if (editorHooks().showStartWindow)
        editorHooks().showStartWindow();
    closeByProgram();
}

void wSave::closeEvent(QCloseEvent *e)
{
    if (!isClosingByProgram()) {
        // No close button: only "Yes" or "No" takes the question away.
        e->ignore();
        return;
    }
    e->accept();
    markClosed();
}

void wSave::Event_EnableMenuItems(zav::MenuBarBase &menus)
{
    // The question comes first: nothing in the File menu until it is answered.
    for (zav::MenuItemId item : items::kFileMenu)
        menus.setItemEnabled(item, false);
}

bool wSave::menuHandler(zav::MenuItemId item)
{
    // A File command that still gets here (a shortcut) waits for the answer too.
    return std::find(items::kFileMenu.begin(), items::kFileMenu.end(), item) != items::kFileMenu.end();
}

} // namespace tessik
