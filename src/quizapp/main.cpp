// Quillory, the student's spelling quiz.
//   quillory [LIST.spl ...]   each list named is opened as the desktop would
//                             hand it over, after the start window is up.
// One Quillory runs per user and display: started while one runs, it hands
// the lists named (or, with none, just the wish to see the program) to that
// one and ends with status 0. When the running one cannot be reached, it
// starts as usual.

#include "App.h"

#include "common/runprogram.h"
#include "platform/networkservices.h"
#include "platform/platform.h"

using quillory::App;

int main(int argc, char *argv[])
{
    QStringList documents;
    return zav::runProgram<App>(
        "Quillory", argc, argv,
        [&documents]() -> std::optional<int> {
            zav::platform::installNetworkServices();
            documents = App::documentsFromArguments(QApplication::arguments().mid(1));
            if (zav::platform::instanceLink().handOver(documents))
                return 0;
            return std::nullopt;
        },
        [&documents](App &app) { app.mStartUp(documents); });
}
