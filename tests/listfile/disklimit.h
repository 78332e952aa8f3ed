#pragma once
// Makes writes beyond a few bytes fail while it lives, as a full disk would.
// A file-size limit binds root too, so the tests can run as root.

#include <csignal>
#include <sys/resource.h>

namespace zav::testing {

class DiskLimit {
public:
    explicit DiskLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &mOld);
        mOldHandler = std::signal(SIGXFSZ, SIG_IGN); // fail the write, don't kill us
        rlimit r = mOld;
        r.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &r);
    }
    ~DiskLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &mOld);
        std::signal(SIGXFSZ, mOldHandler);
    }
    DiskLimit(const DiskLimit &) = delete;
    DiskLimit &operator=(const DiskLimit &) = delete;

private:
    rlimit mOld{};
    void (*mOldHandler)(int) = nullptr;
};

} // namespace zav::testing
