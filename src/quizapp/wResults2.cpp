#include "wResults2.h"

#include "MenuBar1.h"

wResults2::wResults2()
{
    MenuBar1::instance()->attachTo(this);
}

void wResults2::Event_Open() {}
