/*
 * Centres a window of a given frame size over another window or the main screen.
 */
#include "windowplace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zav {

void centreWindow(QWidget *window, QSize size, const QWidget *over)
{
    QPoint centre;
    if (over)
        centre = over->frameGeometry().center();
    else if (QScreen *screen = QGuiApplication::primaryScreen())
        centre = screen->availableGeometry().center();
    else
        return;
    // Size 400×300 around centre (500,400) puts the top left at (300,250).
    window->move(centre - QPoint(size.width() / 2, size.height() / 2));
}

} // namespace zav
