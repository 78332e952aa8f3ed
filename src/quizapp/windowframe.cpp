#include "windowframe.h"

#include "MenuBar1.h"
#include "quiz/mGlobals.h"
#include "quiz/quizlook.h"

#include "common/pictures.h"
#include "common/showinfront.h"
#include "common/widgets.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QTimer>

namespace quillory {

zav::Canvas *makeFixedWindow(QMainWindow *window, const QString &backdrop, QSize size)
{
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowMinimizeButtonHint);
    MenuBar1::instance()->attachTo(window);
    auto *canvas = new zav::Canvas(window);
    canvas->setObjectName(QStringLiteral("cvBackdrop"));
    canvas->setBackdrop(zav::picture(backdrop));
    canvas->setFixedSize(size);
    canvas->setAutoFillBackground(true);
    window->setCentralWidget(canvas);
    // The window is as large as its backdrop plus the menu bar, and no larger.
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    return canvas;
}

zav::LabelLook lineLook(const QColor &colour, Qt::Alignment alignment)
{
    return zav::LabelLook().aligned(alignment | Qt::AlignVCenter).coloured(colour).plain();
}

void applyLook(QWidget *control, int delta)
{
    control->setFont(mGlobals.mTheFont(delta));
}

void handKeyboardToFrontWindow()
{
    // Once the closed window is hidden; a window the program or a window
    // manager has made active meanwhile keeps the keyboard.
    QTimer::singleShot(0, qApp, [] {
        if (QApplication::activeWindow())
            return;
        if (QWidget *front = MenuBar1::instance()->frontWindow())
            zav::showInFront(front);
    });
}

} // namespace quillory
