#include "wSplash.h"

#include "editor/mGlobals.h"
#include "MenuBar1.h"

#include "common/labels.h"
#include "common/pictures.h"
#include "common/widgets.h"
#include "common/windowplace.h"
#include "platform/platform.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

namespace tessik {

namespace {
const QSize kSize(610, 245);
const QString kRightsNotice =
    QStringLiteral("Tessik \u00A9 2026 the Zav developers. All rights reserved.");

QPushButton *makeButton(QWidget *parent, const char *name, const QRect &rect, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(rect);
    b->setAutoDefault(false);
    return b;
}

void setLook(QWidget *w, int sizeChange)
{
    w->setFont(mGlobals.mTheFont(sizeChange));
}
} // namespace

wSplash::wSplash()
{
    Layout();
    CreateControls();
}

void wSplash::Layout()
{
    auto *canvas = new zav::Canvas(this);
    canvas->setObjectName(QStringLiteral("backdrop"));
    canvas->setBackdrop(zav::picture(QStringLiteral("pSplash_th1")));
    canvas->setFixedSize(kSize);
    setCentralWidget(canvas);
    MenuBar1::instance()->attachTo(this);

    // A fixed-size document window with a minimise box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowMinimizeButtonHint);
    setWindowTitle(QString());
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    zav::centreWindow(this, sizeHint());
}

void wSplash::CreateControls()
{
    QWidget *canvas = centralWidget();
    const auto centredWhite = zav::LabelLook().aligned(Qt::AlignHCenter | Qt::AlignTop).coloured(Qt::white);
    StaticText1 = zav::makeLabel(canvas, QStringLiteral("StaticText1"),
                                 QStringLiteral("Create spelling word and definitions lists for use "
                                                "with Zav Quillory."),
                                 QRect(216, 18, 261, 39), centredWhite.wrapping());
    // Created in the keyboard order: "Open Existing List" first, though it
    // stands below "Create New List".
    PushButton1 = makeButton(canvas, "PushButton1", QRect(363, 177, 221, 20),
                             QStringLiteral("Open Existing List"));
    PushButton2 = makeButton(canvas, "PushButton2", QRect(363, 145, 221, 20),
                             QStringLiteral("Create New List"));
    stCopyright = zav::makeLabel(canvas, QStringLiteral("stCopyright"), QString(), QRect(20, 226, 588, 20),
                                 centredWhite);
    stVersion = zav::makeLabel(canvas, QStringLiteral("stVersion"), QStringLiteral("v x.x"),
                               QRect(274, 159, 42, 20), zav::LabelLook().coloured(Qt::white));
    setTabOrder(PushButton1, PushButton2);

    connect(PushButton1, &QPushButton::clicked, this, &wSplash::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &wSplash::PushButton2_Action);
}

void wSplash::Event_Open()
{
    mGlobals.bQuit = false;
    stCopyright->setText(kRightsNotice);
    stVersion->setText(QStringLiteral("v1.8"));
    // The reset takes well under a millisecond, so it runs in one go: handing
    // control to the event loop part way would let a click start a list that
    // the rest of the reset then wipes.
    mGlobals.resetSlots();
    mGlobals.sListName = zav::listfile::kNullData;
    // The emptied list has nothing left to save: a Quit from here must not
    // offer to write the empty slots over the last list's file.
    mGlobals.bClean = true;
    mAppearanceUpdate();
}

void wSplash::Event_Close()
{
    if (!mGlobals.bMainIsOpen)
        zav::platform::system().quit();
}

void wSplash::mCloseForEditor()
{
    closeByProgram();
}

void wSplash::closeEvent(QCloseEvent *e)
{
    // Leaving for the editor, or closed from the frame (its close button,
    // Alt+F4): either way the close event decides, and with no editor open
    // Tessik ends.
    e->accept();
    markClosed();
    Event_Close();
}

void wSplash::Event_EnableMenuItems(zav::MenuBarBase &menus)
{
    menus.setItemEnabled(items::FileOpen, true);
    menus.setItemEnabled(items::FileNew, true);
    menus.setItemEnabled(items::FileClose, false);
    menus.setItemEnabled(items::FileSave, false);
    menus.setItemEnabled(items::FileSaveAs, false);
}

bool wSplash::menuHandler(zav::MenuItemId item)
{
    if (item == items::FileOpen)
        return _FileOpen_Action();
    if (item == items::FileNew)
        return _FileNew_Action();
    if (item == items::FileClose)
        return _FileClose_Action();
    if (item == items::FileQuit)
        return _FileQuit_Action();
    return false;
}

void wSplash::PushButton1_Action()
{
    mGlobals.openWordList();
}

void wSplash::PushButton2_Action()
{
    mGlobals.newWordList();
}

bool wSplash::_FileOpen_Action()
{
    mGlobals.openWordList();
    return false;
}

bool wSplash::_FileNew_Action()
{
    mGlobals.newWordList();
    return false;
}

bool wSplash::_FileClose_Action()
{
    return false;
}

bool wSplash::_FileQuit_Action()
{
    mGlobals.bQuit = true;
    mGlobals.mQuitRoutine();
    return true;
}

void wSplash::mAppearanceUpdate()
{
    setLook(PushButton1, 0);
    setLook(PushButton2, 0);
    setLook(StaticText1, 0);
    setLook(stCopyright, -2);
    setLook(stVersion, -2);
    PushButton1->setFixedHeight(20);
    PushButton2->setFixedHeight(20);
}

} // namespace tessik
