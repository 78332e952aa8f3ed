#include "wSplash.h"

#include "MenuBar1.h"
#include "quiz/mGlobals.h"
#include "windowframe.h"

#include "common/pictures.h"
#include "common/widgets.h"
#include "common/windowplace.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace quillory {

namespace {
const QSize kSize(610, 265);
const QString kRightsNotice = QStringLiteral("Zav Quillory \u00A9 2026 the Zav developers. All rights reserved.");

// True when a window of the program other than w is on screen.
bool otherWindowShown(const QWidget *w)
{
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget *other : windows) {
        if (other != w && other->isVisible() && qobject_cast<const QMainWindow *>(other))
            return true;
    }
    return false;
}
} // namespace

wSplash::wSplash()
{
    zav::Canvas *canvas = makeFixedWindow(this, QStringLiteral("pSplash_th1"), kSize);
    setWindowTitle(QString());

    // Kept where the design put it: below the window's lower edge, disabled.
    // It is never drawn there, so its pictures load only when it first
    // paints (eventFilter), not while the program starts.
    cvSelect = new zav::PictureButton(nullptr, nullptr, canvas);
    cvSelect->installEventFilter(this);
    cvSelect->setObjectName(QStringLiteral("cvSelect"));
    cvSelect->setGeometry(412, 316, 169, 134);
    cvSelect->setEnabled(false);
    connect(cvSelect, &zav::PictureButton::action, this, &wSplash::cvSelect_MouseUp);

    stCopyright = zav::makeLabel(canvas, QStringLiteral("stCopyright"), QString(), QRect(4, 243, 602, 20),
                                 lineLook(Qt::white, Qt::AlignHCenter));
    stVersion = zav::makeLabel(canvas, QStringLiteral("stVersion"), QString(), QRect(294, 158, 42, 20),
                               lineLook(Qt::white, Qt::AlignLeft));

    pbSelect = new QPushButton(QStringLiteral("Open Quiz"), canvas);
    pbSelect->setObjectName(QStringLiteral("pbSelect"));
    pbSelect->setGeometry(412, 158, 180, 55);
    pbSelect->setDefault(true);
    connect(pbSelect, &QPushButton::clicked, this, &wSplash::pbSelect_Action);

    // Centred on the main screen.
    zav::centreWindow(this, kSize);
}

void wSplash::Event_Open()
{
    mGlobals.mForgetList();
    mGlobals.bQuit = false;
    mGlobals.iTotalWords = 0;

    stCopyright->setText(kRightsNotice);
    stVersion->setText(QStringLiteral("v1.8"));

    // The order numbers are left alone: every list opening sets them.
    mGlobals.mResetQuizSlots();
    mAppearanceUpdate();
    pbSelect->setFocus();
}

void wSplash::Event_Close()
{
    // Nothing to put back: the window's open flag is kept by OneInstance.
}

void wSplash::closeEvent(QCloseEvent *e)
{
    // The window has no close box and File > Close is off here: the program
    // closes it once a list has been read and the quiz window is up, so the
    // program is never left without a window.
    if (!isClosingByProgram() || !otherWindowShown(this)) {
        e->ignore();
        return;
    }
    if (!isClosed()) {
        Event_Close();
        markClosed();
    }
    e->accept();
}

void wSplash::keyPressEvent(QKeyEvent *e)
{
    // The default button: Return does what a click on "Open Quiz" does.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && pbSelect->isEnabled()) {
        pbSelect->click();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

void wSplash::pbSelect_Action()
{
    mGlobals.iScore = 0;
    mGlobals.iAsked = 0;
    mGlobals.sMissed.clear();
    mGlobals.openWordList();
}

bool wSplash::_FileOpen_Action()
{
    pbSelect_Action();
    return false;
}

bool wSplash::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cvSelect && event->type() == QEvent::Paint) {
        cvSelect->removeEventFilter(this);
        cvSelect->setPictures(zav::picture(QStringLiteral("pOpenQuizButton_th1")),
                              zav::picture(QStringLiteral("pOpenQuizButtondepressed_th1")));
    }
    return QMainWindow::eventFilter(watched, event);
}

void wSplash::cvSelect_MouseUp()
{
    cvSelect->repaint();
    mGlobals.openWordList();
}

void wSplash::Event_EnableMenuItems(zav::MenuBarBase &bar)
{
    bar.setItemEnabled(items::FileClose, false);
    bar.setItemEnabled(items::FileOpen, true);
}

bool wSplash::menuHandler(zav::MenuItemId item)
{
    if (item == items::FileOpen)
        return _FileOpen_Action();
    return false;
}

void wSplash::mAppearanceUpdate()
{
    applyLook(stCopyright, -2);
    applyLook(stVersion, 0);
    applyLook(pbSelect, 6);
}

} // namespace quillory
