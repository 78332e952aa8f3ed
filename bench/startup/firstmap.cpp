// Starts a program and reports how long it took to show its first window on
// the X display, and how much memory it holds a while later:
//
//   firstmap [--settle SECONDS] [--timeout SECONDS] PROGRAM [ARGUMENT...]
//
// prints one line, e.g.
//   map_ms=40.1 paint_ms=43.9 cpu_ms=38.2 rss_kb=37120 anon_kb=4800 file_kb=31700 shmem_kb=630
// and ends the program. Exit status 1 when the program ended, or showed no
// window within the timeout.
//
// The clock starts just before the fork. map_ms stops it when the X server
// reports the MapNotify of a top-level window whose _NET_WM_PID is the
// program's; paint_ms when the server first reports drawing into a mapped
// window of the program (a DamageNotify: a first frame, with its pictures and
// text, is on screen). A window closed before it drew anything, as Quillory's
// start window can be when a list is named on the command line, does not
// count. Nothing of the program's own making (a log line, a timer) is
// trusted. cpu_ms is the processor time all the program's threads had used
// at the paint (/proc/<pid>/task/*/schedstat): unlike the wall-clock times it
// hardly grows when other work shares the machine.
// The display must have no window manager: a reparenting one maps the
// program's window inside its own frame, where the root window never sees it.
// The memory figures are /proc/<pid>/status's VmRSS and its parts, read once
// the settle time (2 s by default) has passed after the paint.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <map>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

// The window's _NET_WM_PID, or 0 when it has none.
long windowPid(Display *display, Window window)
{
    static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data)
            == Success
        && data) {
        if (type == XA_CARDINAL && format == 32 && count == 1)
            pid = *reinterpret_cast<long *>(data);
        XFree(data);
    }
    return pid;
}

// A window that vanished between its map and our question must not end the
// measurement.
int ignoreXError(Display *, XErrorEvent *) { return 0; }

// Lines "Name:   1234 kB" of /proc/<pid>/status, in kB; -1 when missing.
long statusKb(pid_t pid, const char *name)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    FILE *f = std::fopen(path.c_str(), "r");
    if (!f)
        return -1;
    char line[256];
    long value = -1;
    const size_t length = std::strlen(name);
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, name, length) == 0 && line[length] == ':') {
            value = std::strtol(line + length + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return value;
}

// Processor time in ms used so far by the threads of pid that still run.
double cpuMs(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR *dir = opendir(tasks.c_str());
    if (!dir)
        return -1;
    double total = 0;
    while (const dirent *entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        FILE *f = std::fopen((tasks + "/" + entry->d_name + "/schedstat").c_str(), "r");
        if (!f)
            continue;
        unsigned long long ns = 0;
        if (std::fscanf(f, "%llu", &ns) == 1)
            total += ns / 1e6;
        std::fclose(f);
    }
    closedir(dir);
    return total;
}

void endChild(pid_t child)
{
    kill(child, SIGTERM);
    for (int i = 0; i < 300; ++i) {
        if (waitpid(child, nullptr, WNOHANG) == child)
            return;
        usleep(10000);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

int usage()
{
    std::fprintf(stderr,
                 "usage: firstmap [--settle SECONDS] [--timeout SECONDS] PROGRAM [ARGUMENT...]\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    double settle = 2.0, timeout = 30.0;
    int first = 1;
    while (first < argc && std::strncmp(argv[first], "--", 2) == 0) {
        if (std::strcmp(argv[first], "--") == 0) {
            ++first;
            break;
        }
        if (first + 1 >= argc)
            return usage();
        if (std::strcmp(argv[first], "--settle") == 0)
            settle = std::atof(argv[first + 1]);
        else if (std::strcmp(argv[first], "--timeout") == 0)
            timeout = std::atof(argv[first + 1]);
        else
            return usage();
        first += 2;
    }
    if (first >= argc)
        return usage();

    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "firstmap: cannot open display '%s'\n",
                     getenv("DISPLAY") ? getenv("DISPLAY") : "");
        return 2;
    }
    int damageEvent = 0, damageError = 0, major = 1, minor = 1;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)
        || !XDamageQueryVersion(display, &major, &minor)) {
        std::fprintf(stderr, "firstmap: the display has no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(ignoreXError);
    const int xfd = ConnectionNumber(display);
    fcntl(xfd, F_SETFD, FD_CLOEXEC);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = nowMs();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("firstmap: fork");
        return 2;
    }
    if (child == 0) {
        execvp(argv[first], argv + first);
        std::fprintf(stderr, "firstmap: cannot start %s: %s\n", argv[first], std::strerror(errno));
        _exit(127);
    }

    // Every new top-level window is watched for drawing from its creation
    // on, so that the first frame cannot slip past between map and watch.
    std::map<Window, Damage> watched;
    auto watch = [&](Window w) {
        if (!watched.count(w))
            watched[w] = XDamageCreate(display, w, XDamageReportNonEmpty);
    };
    std::set<Window> shown;
    double mapped = -1, painted = -1, cpu = -1;
    const double deadline = start + timeout * 1000.0;
    while (painted < 0) {
        while (XPending(display) && painted < 0) {
            XEvent event;
            XNextEvent(display, &event);
            const double at = nowMs();
            if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
                watch(event.xcreatewindow.window);
            } else if (event.type == MapNotify && !event.xmap.override_redirect) {
                const long pid = windowPid(display, event.xmap.window);
                if (pid == 0 || pid == child) {
                    if (mapped < 0)
                        mapped = at - start;
                    shown.insert(event.xmap.window);
                    watch(event.xmap.window);
                }
            } else if (event.type == damageEvent + XDamageNotify) {
                const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(event);
                if (shown.count(damage.drawable)) {
                    painted = at - start;
                    cpu = cpuMs(child);
                } else {
                    // Drawing elsewhere, or before the map: report the next.
                    XDamageSubtract(display, damage.damage, None, None);
                }
            }
        }
        if (painted >= 0)
            break;
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "firstmap: %s ended before showing a window\n", argv[first]);
            return 1;
        }
        const double left = deadline - nowMs();
        if (left <= 0) {
            std::fprintf(stderr, "firstmap: %s showed no window in %.0f s\n", argv[first], timeout);
            endChild(child);
            return 1;
        }
        pollfd p{xfd, POLLIN, 0};
        // Short slices: the child's end is noticed by polling too.
        poll(&p, 1, left < 50 ? static_cast<int>(left) + 1 : 50);
    }
    for (const auto &[window, damage] : watched)
        XDamageDestroy(display, damage);
    XSelectInput(display, root, NoEventMask);
    XSync(display, True);

    usleep(static_cast<useconds_t>(settle * 1e6));
    const long rss = statusKb(child, "VmRSS");
    const long anon = statusKb(child, "RssAnon");
    const long file = statusKb(child, "RssFile");
    const long shmem = statusKb(child, "RssShmem");
    endChild(child);
    XCloseDisplay(display);
    if (rss < 0) {
        std::fprintf(stderr, "firstmap: %s ended during the settle time\n", argv[first]);
        return 1;
    }
    std::printf("map_ms=%.1f paint_ms=%.1f cpu_ms=%.1f rss_kb=%ld anon_kb=%ld file_kb=%ld "
                "shmem_kb=%ld\n",
                mapped, painted, cpu, rss, anon, file, shmem);
    return 0;
}
