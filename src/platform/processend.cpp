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
