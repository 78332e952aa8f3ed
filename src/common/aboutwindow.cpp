/*
 * Builds the about window both programs share from an AboutLayout. The constructor places each
 * label over a fixed-size canvas and remembers every label, plus the one link label. A program's
 * own subclass then calls mMarkOpen and mSetTexts in its open event, and mSetTexts finds labels by
 * object name. Closing, by the window's close button or by the File Close menu item through
 * close(), always ends in closeEvent. There the subclass's mWindowClosed runs before bAboutIsOpen
 * is cleared in the shared AppState.
 */
#include "aboutwindow.h"

#include "appstate.h"
#include "infolabels.h"
#include "pictures.h"
#include "systemcheck.h" // kHomePage, the product's web page
#include "widgets.h"
#include "windowplace.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLayout>

namespace zav {

AboutWindow::AboutWindow(AppState &state, MenuBarBase &menus, const AboutLayout &layout)
    : mState(state)
{
    // Asked before this window exists: the window it is placed over.
    QWidget *front = menus.frontWindow();

    setWindowTitle(QStringLiteral("About"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    menus.attachTo(this);
    auto *canvas = new Canvas(this);
    canvas->setObjectName(QStringLiteral("cvBackdrop"));
    canvas->setBackdrop(picture(layout.backdrop));
    canvas->setFixedSize(layout.size);
    setCentralWidget(canvas);
    // With the canvas at a fixed size, this keeps the window exactly the canvas's size, so it
    // cannot be resized.
    this->layout()->setSizeConstraint(QLayout::SetFixedSize);

    QWidget *previous = nullptr;
    for (const AboutLayout::Label &entry : layout.labels) {
        QLabel *l = nullptr;
        // Only the entry named kLinkName becomes the web link and is kept in mLink. Every other
        // entry is a plain-text label, coloured through its palette's WindowText. If two entries
        // share that name, mLink keeps the last one.
        if (entry.name == kLinkName) {
            mLink = new KeyLinkLabel(entry.text, QUrl(kHomePage), canvas);
            l = mLink;
        } else {
            l = new QLabel(entry.text, canvas);
            l->setTextFormat(Qt::PlainText);
            QPalette pal = l->palette();
            pal.setColor(QPalette::WindowText, entry.colour);
            l->setPalette(pal);
        }
        l->setObjectName(entry.name);
        l->setGeometry(entry.rect);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        mLabels.append(l);
        // Tab order links only focusable labels, in creation order. previous skips labels that
        // take no focus, so with no focus, link, no focus, nothing is chained until a second
        // focusable label appears.
        if (previous && l->focusPolicy() != Qt::NoFocus)
            setTabOrder(previous, l);
        if (l->focusPolicy() != Qt::NoFocus)
            previous = l;
    }

    // Nothing is marked when the window opens: Return must not open the
    // browser unasked. Tab reaches the link.
    canvas->setFocusPolicy(Qt::ClickFocus);
    canvas->setFocus();

    // When the front window is this one, or there is none, nullptr is passed instead.
    centreWindow(this, sizeHint(), front != this ? front : nullptr);
}

QLabel *AboutWindow::label(const QString &name) const
{
    // A linear search that returns the first label with that name, or nullptr. mSetTexts uses this
    // to skip labels a program's layout lacks.
    for (QLabel *l : mLabels) {
        if (l->objectName() == name)
            return l;
    }
    return nullptr;
}

void AboutWindow::mMarkOpen()
{
    // Opening clears any pending quit before the window is marked open.
    mState.bQuit = false;
    mState.bAboutIsOpen = true;
}

void AboutWindow::mSetTexts(const QString &versionLabel, const QString &version,
                            const QString &rights, const QString &credit)
{
    // The version label's name comes from the caller; the other labels have fixed names. The link
    // always shows kHomePage, whatever the arguments.
    if (QLabel *l = label(versionLabel))
        l->setText(version);
    if (QLabel *l = label(QStringLiteral("stCopyright")))
        l->setText(rights);
    if (mLink)
        mLink->setText(kHomePage);
    if (QLabel *l = label(QStringLiteral("stIllustratedBy")))
        l->setText(credit);
}

void AboutWindow::mAppearanceUpdate()
{
    // With iTheFontSize 12, every label gets the program's family at size 10.
    const QFont look = mState.mTheFont(-2);
    for (QLabel *l : std::as_const(mLabels))
        applyLookKeepingStyle(l, look);
}

void AboutWindow::Event_Close()
{
    mState.bAboutIsOpen = false;
}

bool AboutWindow::_FileClose_Action()
{
    close();
    return false;
}

bool AboutWindow::menuHandler(MenuItemId item)
{
    // Only File Close is handled here; every other item returns false.
    if (item == items::FileClose)
        return _FileClose_Action();
    return false;
}

void AboutWindow::closeEvent(QCloseEvent *e)
{
    // The close is never refused. mWindowClosed runs before Event_Close clears the open flag.
    e->accept();
    mWindowClosed();
    Event_Close();
}

} // namespace zav
