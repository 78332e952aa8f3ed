/*
 * Keeps one pointer per platform service, null until installed. Each accessor returns the
 * installed object by reference, and install() replaces the pointer without owning it; installing
 * null makes later use fatal again.
 */
#include "platform.h"

#include <QtGlobal>

namespace zav::platform {
namespace {
Dialogs *gDialogs = nullptr;
Speech *gSpeech = nullptr;
Sound *gSound = nullptr;
System *gSystem = nullptr;
GroupMessenger *gMessenger = nullptr;
InstanceLink *gInstanceLink = nullptr;

// Turns a missing service into a fatal error that names it, so the accessors can return a
// reference rather than a pointer.
template <class T>
T &checked(T *p, const char *what)
{
    if (!p)
        qFatal("platform service '%s' used before it was installed", what);
    return *p;
}
} // namespace

Dialogs &dialogs() { return checked(gDialogs, "dialogs"); }
Speech &speech() { return checked(gSpeech, "speech"); }
Sound &sound() { return checked(gSound, "sound"); }
System &system() { return checked(gSystem, "system"); }
GroupMessenger &messenger() { return checked(gMessenger, "messenger"); }
InstanceLink &instanceLink() { return checked(gInstanceLink, "instance link"); }

void install(Dialogs *d) { gDialogs = d; }
void install(Speech *s) { gSpeech = s; }
void install(Sound *s) { gSound = s; }
void install(System *s) { gSystem = s; }
void install(GroupMessenger *m) { gMessenger = m; }
void install(InstanceLink *l) { gInstanceLink = l; }

} // namespace zav::platform
