#pragma once
// Shows a window that may already be open and brings it to the front, out of
// the Dock or taskbar if it was minimised; nothing in it changes. It is then
// the active window, the keyboard in its focus widget, with or without a
// window manager (without one, a window just shown gets no keyboard unless
// the program asks).

#include <QApplication>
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

// The window a question of ours (a dialog the program shows and goes on
// from) is asked from: the active one, or fallback where no other is.
inline QWidget *askingWindow(const QWidget *question, QWidget *fallback)
{
    QWidget *active = QApplication::activeWindow();
    return active && active != question ? active : fallback;
}

// Once a dialog over window has gone, window has the keyboard again, if it
// is still on screen: without a window manager nothing else gives it back.
inline void handKeyboardBack(QWidget *window)
{
    if (window && window->isVisible())
        showInFront(window);
}

} // namespace zav
