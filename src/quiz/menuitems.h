#pragma once
// Quillory's menu items, each named once. The menu bar (quizapp/MenuBar1)
// builds them; every window enables and handles them by these names, so a
// misspelt item does not compile.

#include "common/menubar.h"

namespace quillory::items {

inline constexpr zav::MenuItemId FileOpen{"FileOpen"};
inline constexpr zav::MenuItemId FileClose = zav::items::FileClose;
inline constexpr zav::MenuItemId FilePrint = zav::items::FilePrint;
inline constexpr zav::MenuItemId FileQuit = zav::items::FileQuit;
inline constexpr zav::MenuItemId HelpAbout{"HelpAbout"};
inline constexpr zav::MenuItemId HelpZavQuilloryHelp{"HelpZavQuilloryHelp"};

} // namespace quillory::items
