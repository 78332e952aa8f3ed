#pragma once
// Quillory's one menu bar: File and Help. Its items are named once, in
// quiz/menuitems.h (quillory::items), where the quiz windows reach them too.

#include "common/menubar.h"
#include "quiz/menuitems.h"

namespace quillory {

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

} // namespace quillory
