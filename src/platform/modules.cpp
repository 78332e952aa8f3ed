#include "modules.h"

#include <QtGlobal>

#include <dlfcn.h>

namespace zav::platform {

// dlopen() rather than QLibrary: called from the program's own code, it
// searches the program's library path; called from inside Qt, it would
// search Qt's.
void *moduleEntry(const char *file, const char *entry)
{
    void *module = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    void *function = module ? dlsym(module, entry) : nullptr;
    if (!function) {
        const char *why = dlerror();
        qWarning("%s could not be loaded: %s", file, why ? why : "it has no entry point");
    }
    return function;
}

} // namespace zav::platform
