#pragma once
// Quillory's one menu bar: File and Help.

#include "common/menubar.h"

class MenuBar1 : public zav::MenuBarBase {
    Q_OBJECT
public:
    static MenuBar1 *instance();

private:
    MenuBar1();
    void Untitled0();
    void Untitled1();
    static MenuBar1 *_implicitInstance;
};
