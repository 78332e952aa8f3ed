#pragma once
// Tessik's menu items, each named once. MenuBar1 (editorapp/) builds its
// menus from these, and every window enables and handles items by them; the
// editor's windows live in this folder, which does not include editorapp/,
// so the names live here. The three the shared help and about windows handle
// are the shared ones.

#include "common/menubar.h"

#include <array>

namespace tessik::items {

inline constexpr zav::MenuItemId FileNew{"FileNew"};
inline constexpr zav::MenuItemId FileOpen{"FileOpen"};
using zav::items::FileClose;
inline constexpr zav::MenuItemId FileSave{"FileSave"};
inline constexpr zav::MenuItemId FileSaveAs{"FileSaveAs"};
using zav::items::FilePrint;
using zav::items::FileQuit;

inline constexpr zav::MenuItemId EditUndo{"EditUndo"};
inline constexpr zav::MenuItemId EditCut{"EditCut"};
inline constexpr zav::MenuItemId EditCopy{"EditCopy"};
inline constexpr zav::MenuItemId EditPaste{"EditPaste"};
inline constexpr zav::MenuItemId EditClear{"EditClear"};
inline constexpr zav::MenuItemId EditSelectAll{"EditSelectAll"};

inline constexpr zav::MenuItemId HelpAboutTessik{"HelpAboutTessik"};
inline constexpr zav::MenuItemId HelpHelpwithTessik{"HelpHelpwithTessik"};

// The File menu's items, in the menu's order.
inline constexpr std::array<zav::MenuItemId, 7> kFileMenu{
    FileNew, FileOpen, FileClose, FileSave, FileSaveAs, FilePrint, FileQuit};

} // namespace tessik::items
