#include "displaycheck.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace zav::platform {

namespace {
const char *gProgram = "This program";
QtMessageHandler gPrevious = nullptr;

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::mutex gHeldLock;
std::vector<HeldMessage> gHeld;

[[noreturn]] void refuse()
{
    std::fprintf(stderr, "%s needs a graphical display.\n", gProgram);
    std::fflush(stderr);
    // _Exit: the application object is half built when the platform gives
    // up, and nothing of it may run its destructors now.
    std::_Exit(1);
}

// Installed while the application object is built. The one fatal message
// Qt gives there is that no platform plugin could start: without a display
// to connect to, that is what went wrong. The plugins' warnings that lead up
// to it are held back, to be shown only if the start succeeds after all.
void holdBack(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg)
        refuse();
    const std::lock_guard lock(gHeldLock);
    gHeld.push_back({type, QByteArray(context.category ? context.category : "default"), text});
}

bool isSet(const char *name)
{
    return !qEnvironmentVariableIsEmpty(name);
}

bool choosesPlatform(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return false;
}
} // namespace

void requireDisplay(const char *program, int argc, char **argv)
{
    gProgram = program;
    // A chosen platform (offscreen, vnc, ...) may need no display at all.
    const bool chosen = isSet("QT_QPA_PLATFORM") || choosesPlatform(argc, argv);
    if (!chosen && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY"))
        refuse();
    gPrevious = qInstallMessageHandler(holdBack);
}

void displayReached()
{
    qInstallMessageHandler(gPrevious);
    std::vector<HeldMessage> held;
    {
        const std::lock_guard lock(gHeldLock);
        held.swap(gHeld);
    }
    if (!gPrevious)
        return;
    for (const HeldMessage &m : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
        gPrevious(m.type, context, m.text);
    }
}

} // namespace zav::platform
