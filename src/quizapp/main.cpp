// Quillory, the student's spelling quiz.
//   quillory [LIST.spl ...]   each list named is opened as the desktop would
//                             hand it over, after the start window is up.

#include "App.h"

#include "common/runprogram.h"

using quillory::App;

int main(int argc, char *argv[])
{
    return zav::runProgram<App>("Quillory", argc, argv, [](App &app) {
        app.mStartUp(App::documentsFromArguments(QApplication::arguments().mid(1)));
    });
}
