#include "wResults.h"

#include "MenuBar1.h"

wResults::wResults()
{
    MenuBar1::instance()->attachTo(this);
}

void wResults::Event_Open() {}
