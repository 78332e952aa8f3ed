#pragma once
// Starting a program with windows where there may be no screen to show them
// on. Qt alone aborts there, advising the user to reinstall the program; ours
// say in one line what is missing and end with status 1.
//
//     zav::platform::requireDisplay("Tessik", argc, argv);
//     QApplication application(argc, argv);
//     zav::platform::displayReached();

namespace zav::platform {

// Before the application object is built. With no platform chosen (by
// QT_QPA_PLATFORM or -platform) and no display named (DISPLAY,
// WAYLAND_DISPLAY) it prints "<program> needs a graphical display." and
// ends the process with status 1. Otherwise it watches the building of the
// application object: should the display named be out of reach, the same
// line and status follow, and the platform's own complaints are not shown.
void requireDisplay(const char *program, int argc, char **argv);

// After the application object is built: Qt's messages go out as before,
// those held back while it was being built first.
void displayReached();

} // namespace zav::platform
