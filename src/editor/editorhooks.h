#pragma once
// What the editor folder asks of the program around it. The start window and
// the menu bar belong to the application (editorapp/), which this folder does
// not include: Tessik's App binds these hooks, and the editor calls them. The
// list routines of mGlobals reach the editor's own windows through them too,
// so that the state names no window. A hook left unbound does nothing.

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
    // Opens the editor window on the list in memory, or brings the open one
    // to the front, with the keyboard.
    std::function<void()> showEditor;
    // Asks "Save Changes?" in front with the keyboard; its answer finishes
    // the close or quit that asked.
    std::function<void()> askSaveChanges;
    // Closes the swap dialog, if open: the list it shows is going away.
    std::function<void()> closeSwapDialog;
};

// The program's one set of hooks.
EditorHooks &editorHooks();

} // namespace tessik
