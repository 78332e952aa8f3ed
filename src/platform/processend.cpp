#include "platform.h"

#include <cstdio>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define ZAV_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZAV_LEAK_CHECK 1
#endif
#endif
#ifdef ZAV_LEAK_CHECK
#include <sanitizer/lsan_interface.h>

// The check below runs while libraries' own threads still run: on a desktop
// session, Qt's D-Bus connection keeps a buffer of libdbus's that the check
// then takes for lost (it is not, once that connection ends with the
// process's destructors).
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

// And says nothing of it at every end.
extern "C" const char *__lsan_default_options()
{
    return "print_suppressions=0";
}
#endif

namespace zav::platform {

void endProcess(int status)
{
#ifdef ZAV_LEAK_CHECK
    // The sanitizer's own check runs from the exit that is skipped here.
    __lsan_do_leak_check();
#endif
    std::fflush(nullptr);
    ::_exit(status);
}

} // namespace zav::platform
