// Tessik, the teacher's word-list editor.

#include "App.h"
#include "wSplash.h"

#include "common/runprogram.h"
#include "common/showinfront.h"

int main(int argc, char *argv[])
{
    return zav::runProgram<tessik::App>("Tessik", argc, argv, [](tessik::App &app) {
        // When the system check has asked to quit, Event_Open returns false and no start window is
        // shown.
        if (app.Event_Open())
            zav::showInFront(tessik::wSplash::instance());
    });
}
