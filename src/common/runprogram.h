#pragma once
// The start of both programs: main() is one call.
//
//     int main(int argc, char *argv[])
//     {
//         return zav::runProgram<App>("Tessik", argc, argv, [](App &app) { ... });
//     }

#include "platform/platform.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

namespace zav {

// What both programs do before their own objects exist: ends with a one-line
// message when there is no display, builds the application under name (its
// desktop entry is name in lower case), lets
// the program end only where it quits on purpose (never because its last
// window closed), and installs the desktop's services and the list file type.
std::unique_ptr<QApplication> startApplication(const char *name, int &argc, char *argv[]);

// Starts the application, runs beforeApp (when it gives an exit status, the
// program ends with it at once: a copy that handed its lists to the one
// already running), builds the program's App (gone before the application
// is) and runs startUp(app) once the event loop runs, so that a quit it asks
// for (a system too old) ends the loop. Once the loop has ended, the windows
// go and speech and sound fall silent, then end while the application still
// lives; the process ends with the loop's status once the App and the
// application are gone (platform::endProcess). Returns only the status of a
// copy that ends before its App.
template <class App, class BeforeApp, class StartUp>
int runProgram(const char *name, int &argc, char *argv[], BeforeApp beforeApp, StartUp startUp)
{
    int status = 0;
    {
        const std::unique_ptr<QApplication> application = startApplication(name, argc, argv);
        if (const std::optional<int> early = beforeApp())
            return *early;
        App app;
        QTimer::singleShot(0, &app, [&app, &startUp] { startUp(app); });
        status = application->exec();
        // The program has ended for the user: its windows go at once.
        for (QWidget *window : QApplication::topLevelWidgets())
            window->hide();
        platform::releaseDesktopMedia();
    }
    platform::endProcess(status);
}

// The same with nothing before the App.
template <class App, class StartUp>
int runProgram(const char *name, int &argc, char *argv[], StartUp startUp)
{
    return runProgram<App>(name, argc, argv, [] { return std::optional<int>(); }, startUp);
}

} // namespace zav
