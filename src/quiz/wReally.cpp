#include "wReally.h"

#include "mGlobals.h"
#include "menuitems.h"
#include "quizhooks.h"
#include "quizlook.h"
#include "wMain.h"
#include "common/layoutfont.h"

#include "common/labels.h"
#include "common/pictures.h"
#include "common/showinfront.h"
#include "common/widgets.h"
#include "platform/platform.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>

namespace platform = zav::platform;

namespace quillory {

namespace {
const QPixmap *pic(const char *name) { return zav::picture(QLatin1String(name)); }

QFrame *blackRectangle(QWidget *parent, const char *name, QRect geometry)
{
    auto *r = new QFrame(parent);
    r->setObjectName(QLatin1String(name));
    r->setGeometry(geometry);
    r->setStyleSheet(QStringLiteral("QFrame { background: #000000; border: 1px solid #000000; }"));
    return r;
}
} // namespace

wReally::wReally()
{
    Layout();
    CreateControls();
}

void wReally::Layout()
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QString());
    setFixedSize(497, 100);
}

void wReally::CreateControls()
{
    _CreateControls0();
}

void wReally::_CreateControls0()
{
    stReally = zav::makeLabel(this, QStringLiteral("stReally"),
                              QStringLiteral("Do you really want to end this quiz before finishing?"),
                              QRect(21, 14, 211, 79),
                              zav::LabelLook().aligned(Qt::AlignHCenter | Qt::AlignTop).wrapping().plain());
    stReally->setFont(zav::layoutFont(zav::kTheFontFamily, 18));
    setTextColor(stReally, QColor(0xFF, 0xFF, 0xFF));

    cvYes = pictureButton(this, "cvYes", "pYesButton_th1", "pYesButtondepressed_th1", QRect(366, 13, 100, 76));
    connect(cvYes, &zav::Canvas::mouseUp, this, [this](QPoint p) { cvYes_MouseUp(p.x(), p.y()); });
    connect(cvYes, &zav::Canvas::mouseDown, this, [this](QPoint p) { cvYes_MouseDown(p.x(), p.y()); });
    cvNo = pictureButton(this, "cvNo", "pNoButton_th1", "pNoButtondepressed_th1", QRect(244, 13, 100, 76));
    connect(cvNo, &zav::Canvas::mouseDown, this, [this](QPoint p) { cvNo_MouseDown(p.x(), p.y()); });
    connect(cvNo, &zav::Canvas::mouseUp, this, [this](QPoint p) { cvNo_MouseUp(p.x(), p.y()); });
    // Both answers work from the keyboard too (Tab between them, Return or
    // Space answers); No, on the left, comes first.
    cvNo->setKeyboardFocusable(true);
    cvYes->setKeyboardFocusable(true);
    setTabOrder(cvNo, cvYes);

    Rectangle1 = blackRectangle(this, "Rectangle1", QRect(-13, -2, 22, 104));
    Rectangle2 = blackRectangle(this, "Rectangle2", QRect(487, -2, 22, 104));
    Rectangle3 = blackRectangle(this, "Rectangle3", QRect(-13, 93, 520, 11));
    Rectangle4 = blackRectangle(this, "Rectangle4", QRect(-13, -3, 520, 11));
}

void wReally::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawPixmap(0, 0, *pic("pReally_th1"));
}

void wReally::Event_Open()
{
    mAskedFrom = zav::askingWindow(this, wMain::existing());
    // The keyboard starts on the safe answer.
    cvNo->setFocus();
    mAppearanceUpdate();
    // Played whether or not the quiz's sounds are on.
    platform::sound().play(QStringLiteral("sndReally"));
}

void wReally::mAppearanceUpdate()
{
    stReally->setFont(mGlobals.mTheFont(6));
}

void wReally::Event_EnableMenuItems(zav::MenuBarBase &bar)
{
    for (zav::MenuItemId item : {items::FileQuit, items::FileClose, items::FileOpen})
        bar.setItemEnabled(item, false);
}

// The buttons show their pressed and rest pictures themselves; a handler
// paints the button at once, before anything slow (a sound) runs.
bool wReally::cvYes_MouseDown(int, int)
{
    cvYes->repaint();
    return true;
}

bool wReally::cvNo_MouseDown(int, int)
{
    cvNo->repaint();
    return true;
}

void wReally::cvYes_MouseUp(int, int)
{
    if (mAnswered)
        return;
    mAnswered = true;
    mGlobals.bReallyQuit = true;
    cvYes->repaint();
    if (mGlobals.bSoundOn)
        platform::sound().playToEnd(QStringLiteral("sndSelect"));
    if (mGlobals.bQuit) {
        platform::system().quit();
        return;
    }
    if (wMain *quiz = wMain::existing())
        quiz->mCloseWindow();
    if (const auto &showStart = quizHooks().showStartWindow)
        showStart();
    closeDialog();
}

void wReally::cvNo_MouseUp(int, int)
{
    if (mAnswered)
        return;
    mAnswered = true;
    mGlobals.bReallyQuit = false;
    cvNo->repaint();
    if (mGlobals.bSoundOn)
        platform::sound().playToEnd(QStringLiteral("sndSelect"));
    const QPointer<QWidget> back = mAskedFrom;
    closeDialog();
    // Everything as it was, the keyboard in the window that asked included.
    zav::handKeyboardBack(back);
}

void wReally::reject()
{
    cvNo_MouseUp(0, 0);
}

void wReally::closeDialog()
{
    mCloseDecided = true;
    closeByProgram();
}

void wReally::closeEvent(QCloseEvent *event)
{
    if (!isClosingByProgram() && !mCloseDecided) {
        // No close box: a close from outside the program answers No, which
        // closes the dialog unless an answer is already being acted on.
        cvNo_MouseUp(0, 0);
        if (!mCloseDecided) {
            event->ignore();
            return;
        }
    }
    event->accept();
    markClosed();
}

} // namespace quillory
