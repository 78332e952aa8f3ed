/*
 * Builds Quillory's single menu bar on the first call to instance() and keeps it for the rest of
 * the run. The constructor adds the File menu (Open, Close, Print, Quit) and then the Help menu
 * (About, Help). Each item is added under an id from quillory::items, so the windows that enable
 * and handle items refer to them by those same ids.
 */
#include "MenuBar1.h"

namespace quillory {

MenuBar1 *MenuBar1::_implicitInstance = nullptr;

MenuBar1 *MenuBar1::instance()
{
    // The constructor is private, so this is the only place a MenuBar1 is created; nothing here
    // ever deletes it.
    if (!_implicitInstance)
        _implicitInstance = new MenuBar1;
    return _implicitInstance;
}

MenuBar1::MenuBar1()
{
    Untitled0();
    Untitled1();
}

// File menu.
void MenuBar1::Untitled0()
{
    addMenu(QStringLiteral("FileMenu"), QStringLiteral("&File"));
    addItem(QStringLiteral("FileMenu"), items::FileOpen, QStringLiteral("Open"), QStringLiteral("Cmd+O"));
    addItem(QStringLiteral("FileMenu"), items::FileClose, QStringLiteral("Close"), QStringLiteral("Cmd+W"));
    addItem(QStringLiteral("FileMenu"), items::FilePrint, QStringLiteral("Print"), QStringLiteral("Cmd+P"));
    addItem(QStringLiteral("FileMenu"), items::FileQuit, QStringLiteral("Quit"), QStringLiteral("Cmd+Q"),
            Kind::Quit);
}

// Help menu. Linux has no application menu, so About stays here.
void MenuBar1::Untitled1()
{
    addMenu(QStringLiteral("HelpMenu"), QStringLiteral("&Help"));
    // About has no shortcut, so it gets an empty QString.
    addItem(QStringLiteral("HelpMenu"), items::HelpAbout, QStringLiteral("About Zav Quillory"), QString(),
            Kind::AppMenu);
    addItem(QStringLiteral("HelpMenu"), items::HelpZavQuilloryHelp, QStringLiteral("Zav Quillory Help"),
            QStringLiteral("Cmd+?"));
}

} // namespace quillory
