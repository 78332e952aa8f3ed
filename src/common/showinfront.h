#pragma once
// Shows a window that may already be open and brings it to the front, out of
// the Dock or taskbar if it was minimised; nothing in it changes. It is then
// the active window, the keyboard in its focus widget, with or without a
// window manager (without one, a window just shown gets no keyboard unless
// the program asks).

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
