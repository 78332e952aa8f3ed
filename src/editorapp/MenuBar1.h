#pragma once
// Tessik's one menu bar: File, Edit and Help, built from the items named in
// editor/menuitems.h (tessik::items), which this header brings along.

#include "editor/menuitems.h"

#include "common/menubar.h"

namespace tessik {

class MenuBar1 : public zav::MenuBarBase {
    Q_OBJECT
public:
    static MenuBar1 *instance();

private:
    MenuBar1();
    void Untitled0();
    void Untitled1();
    void Untitled2();
    static MenuBar1 *_implicitInstance;
};

} // namespace tessik
