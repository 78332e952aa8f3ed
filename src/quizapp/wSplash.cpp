#include "wSplash.h"

#include "MenuBar1.h"

wSplash::wSplash()
{
    MenuBar1::instance()->attachTo(this);
}

void wSplash::Event_Open() {}
