#include "MenuBar1.h"

MenuBar1 *MenuBar1::_implicitInstance = nullptr;

MenuBar1 *MenuBar1::instance()
{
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
    addItem(QStringLiteral("FileMenu"), QStringLiteral("FileOpen"), QStringLiteral("Open"),
            QStringLiteral("Cmd+O"));
    addItem(QStringLiteral("FileMenu"), QStringLiteral("FileClose"), QStringLiteral("Close"),
            QStringLiteral("Cmd+W"));
    addItem(QStringLiteral("FileMenu"), QStringLiteral("FilePrint"), QStringLiteral("Print"),
            QStringLiteral("Cmd+P"));
    addItem(QStringLiteral("FileMenu"), QStringLiteral("FileQuit"), QStringLiteral("Quit"),
            QStringLiteral("Cmd+Q"), Kind::Quit);
}

// Help menu. Linux has no application menu, so About stays here.
void MenuBar1::Untitled1()
{
    addMenu(QStringLiteral("HelpMenu"), QStringLiteral("&Help"));
    addItem(QStringLiteral("HelpMenu"), QStringLiteral("HelpAbout"),
            QStringLiteral("About Zav Quillory"), QString(), Kind::AppMenu);
    addItem(QStringLiteral("HelpMenu"), QStringLiteral("HelpZavQuilloryHelp"),
            QStringLiteral("Zav Quillory Help"), QStringLiteral("Cmd+?"));
}
