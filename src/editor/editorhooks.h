#pragma once
// What the editor folder asks of the program around it. The start window and
// the menu bar belong to the application (editorapp/), which this folder does
// not include: Tessik's App binds these hooks, and the editor calls them. A
// hook left unbound does nothing.

#include <functional>

class QMainWindow;

namespace tessik {

struct EditorHooks {
    // Gives a window the program's menu bar.
    std::function<void(QMainWindow *)> attachMenuBar;
    // Brings the start window to the front, building it afresh if closed.
    std::function<void()> showStartWindow;
    // Closes the start window, if open, for the editor that has just opened.
    std::function<void()> closeStartWindow;
};

// The program's one set of hooks.
EditorHooks &editorHooks();

} // namespace tessik
