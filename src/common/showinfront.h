#pragma once
// Shows a window that may already be open and brings it to the front, out of
// the Dock or taskbar if it was minimised; nothing in it changes.

#include <QWidget>

namespace zav {

inline void showInFront(QWidget *window)
{
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
}

} // namespace zav
