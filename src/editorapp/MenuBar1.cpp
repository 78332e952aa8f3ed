/*
 * Builds the program's single menu bar on first request and hands that same object to every later
 * caller. The constructor runs three builders in turn: File, Edit and Help. Each builder adds a
 * menu under an internal name and then its items, each with an item id from tessik::items, a label
 * and a shortcut.
 */
#include "MenuBar1.h"

namespace tessik {

MenuBar1 *MenuBar1::_implicitInstance = nullptr;

MenuBar1 *MenuBar1::instance()
{
    // Created on the first call and kept for the whole run, so every window attaches this one
    // object.
    if (!_implicitInstance)
        _implicitInstance = new MenuBar1;
    return _implicitInstance;
}

MenuBar1::MenuBar1()
{
    Untitled0();
    Untitled1();
    Untitled2();
}

void MenuBar1::Untitled0()
{
    const QString m = QStringLiteral("FileMenu");
    addMenu(m, QStringLiteral("&File"));
    addItem(m, items::FileNew, QStringLiteral("New"), QStringLiteral("Cmd+N"));
    addItem(m, items::FileOpen, QStringLiteral("Open"), QStringLiteral("Cmd+O"));
    addItem(m, items::FileClose, QStringLiteral("Close"), QStringLiteral("Cmd+W"));
    addItem(m, items::FileSave, QStringLiteral("Save"), QStringLiteral("Cmd+S"));
    addItem(m, items::FileSaveAs, QStringLiteral("Save As"), QStringLiteral("Cmd+Shift+S"));
    addItem(m, items::FilePrint, QStringLiteral("Print"), QStringLiteral("Cmd+P"));
    // Quit and About are the only items given a Kind.
    addItem(m, items::FileQuit, QStringLiteral("Quit"), QStringLiteral("Cmd+Q"), Kind::Quit);
}

void MenuBar1::Untitled1()
{
    const QString m = QStringLiteral("EditMenu");
    addMenu(m, QStringLiteral("&Edit"));
    addItem(m, items::EditUndo, QStringLiteral("&Undo"), QStringLiteral("Cmd+Z"));
    // Each separator carries its own name.
    addSeparator(m, QStringLiteral("UntitledMenu1"));
    addItem(m, items::EditCut, QStringLiteral("Cu&t"), QStringLiteral("Cmd+X"));
    addItem(m, items::EditCopy, QStringLiteral("&Copy"), QStringLiteral("Cmd+C"));
    addItem(m, items::EditPaste, QStringLiteral("&Paste"), QStringLiteral("Cmd+V"));
    // An empty shortcut leaves Delete without a key.
    addItem(m, items::EditClear, QStringLiteral("&Delete"), QString());
    addSeparator(m, QStringLiteral("UntitledMenu0"));
    addItem(m, items::EditSelectAll, QStringLiteral("Select &All"), QStringLiteral("Cmd+A"));
}

void MenuBar1::Untitled2()
{
    const QString m = QStringLiteral("HelpMenu");
    addMenu(m, QStringLiteral("&Help"));
    addItem(m, items::HelpAboutTessik, QStringLiteral("About Tessik"), QString(), Kind::AppMenu);
    addItem(m, items::HelpHelpwithTessik, QStringLiteral("Tessik Help"), QStringLiteral("Cmd+?"));
}

} // namespace tessik
