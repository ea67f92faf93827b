// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up as a user sees it, measured from outside the program: the time from just before the
// program is started to the first drawing into its main window on the X server.
//
//     quorvia-bench-first-damage [--timeout-ms N] PROGRAM [ARG...]
//
// It watches the root window for new top-level windows, asks the server (DAMAGE extension) to
// report the first drawing into each, starts PROGRAM, and takes the first drawing into a mapped
// InputOutput top-level window of at least 64 x 64 pixels whose _NET_WM_PID, where set, is the
// program's: toolkits also make small or unmapped helper windows, which never count. Then it
// kills the program and prints one line (shown here in two), times in milliseconds from the start:
//
//     first_damage_ms 93.41 mapped_ms 88.02 created_ms 70.31 peak_rss_kib 31234
//     cpu_ms 61.2 area 0,0,960x720 start_ns 123456789
//
// "created" and "mapped" are when that window was made and shown; cpu_ms the processor time
// the program used up to its end (all threads, user and system); start_ns is the
// CLOCK_MONOTONIC reading taken just before the start, for programs that report readings of
// their own (bench/startup_phases.cpp). Exit status 0 on success; 1 when the program ends, or
// draws nothing, before the timeout (default 10 s); 2 on a usage or X server problem. The
// program's standard output goes to this program's standard error, so standard output holds
// only the result line.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>

namespace {

constexpr int MIN_SIDE = 64; // smaller top-level windows are helpers, never the main window

std::int64_t monotonic_ns()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

double ms_between(std::int64_t from, std::int64_t to)
{
    return double(to - from) / 1e6;
}

// Windows vanish and InputOnly windows refuse a damage object; both are expected and harmless,
// so every protocol error is ignored rather than ending the program.
int ignore_x_error(Display *, XErrorEvent *)
{
    return 0;
}

struct TopLevel {
    std::int64_t created_ns = 0;
    std::int64_t mapped_ns = 0; // 0 while unmapped
    int width = 0;
    int height = 0;
    Damage damage = 0;
};

// The process id the window's owner wrote into _NET_WM_PID, or 0 when it wrote none.
long window_pid(Display *display, Window window, Atom net_wm_pid)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, net_wm_pid, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data && type == XA_CARDINAL && format == 32 && count == 1)
        pid = *reinterpret_cast<long *>(data);
    if (data)
        XFree(data);
    return pid;
}

[[noreturn]] void usage()
{
    std::fprintf(stderr, "usage: quorvia-bench-first-damage [--timeout-ms N] PROGRAM [ARG...]\n");
    std::exit(2);
}

} // namespace

int main(int argc, char **argv)
{
    int first = 1;
    long timeout_ms = 10000;
    if (argc > 2 && std::strcmp(argv[1], "--timeout-ms") == 0) {
        timeout_ms = std::strtol(argv[2], nullptr, 10);
        first = 3;
    }
    if (first >= argc || timeout_ms <= 0)
        usage();

    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first-damage: cannot open the X display\n");
        return 2;
    }
    int damage_event = 0;
    int damage_error = 0;
    if (!XDamageQueryExtension(display, &damage_event, &damage_error)) {
        std::fprintf(stderr, "first-damage: the X server has no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(ignore_x_error);
    const Window root = DefaultRootWindow(display);
    const Atom net_wm_pid = XInternAtom(display, "_NET_WM_PID", False);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False); // watching before the program can make its first window

    const std::int64_t start_ns = monotonic_ns();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("first-damage: fork");
        return 2;
    }
    if (child == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(argv[first], argv + first);
        std::fprintf(stderr, "first-damage: cannot start %s: %s\n", argv[first],
                     std::strerror(errno));
        _exit(127);
    }

    std::map<Window, TopLevel> windows;
    Window found = None;
    std::int64_t found_ns = 0;
    XRectangle area{};
    std::string failure;
    const std::int64_t deadline_ns = start_ns + std::int64_t(timeout_ms) * 1000000;
    while (found == None && failure.empty()) {
        while (found == None && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            const std::int64_t now = monotonic_ns();
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                // The damage object exists before the window can be shown, so no drawing into
                // it can slip past unreported.
                TopLevel &window = windows[event.xcreatewindow.window];
                window.created_ns = now;
                window.width = event.xcreatewindow.width;
                window.height = event.xcreatewindow.height;
                window.damage =
                    XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
                XFlush(display);
            } else if (event.type == ConfigureNotify) {
                const auto it = windows.find(event.xconfigure.window);
                if (it != windows.end()) {
                    it->second.width = event.xconfigure.width;
                    it->second.height = event.xconfigure.height;
                }
            } else if (event.type == MapNotify) {
                const auto it = windows.find(event.xmap.window);
                if (it != windows.end() && it->second.mapped_ns == 0)
                    it->second.mapped_ns = now;
            } else if (event.type == UnmapNotify) {
                const auto it = windows.find(event.xunmap.window);
                if (it != windows.end())
                    it->second.mapped_ns = 0;
            } else if (event.type == DestroyNotify) {
                windows.erase(event.xdestroywindow.window);
            } else if (event.type == damage_event + XDamageNotify) {
                const auto &notify = reinterpret_cast<const XDamageNotifyEvent &>(event);
                const auto it = windows.find(notify.drawable);
                if (it == windows.end())
                    continue;
                const TopLevel &window = it->second;
                const long owner = window_pid(display, notify.drawable, net_wm_pid);
                if (window.mapped_ns != 0 && window.width >= MIN_SIDE &&
                    window.height >= MIN_SIDE && (owner == 0 || owner == child)) {
                    found = notify.drawable;
                    found_ns = now;
                    area = notify.area;
                } else {
                    // Empties the region so that the next drawing is reported again.
                    XDamageSubtract(display, window.damage, None, None);
                    XFlush(display);
                }
            }
        }
        if (found != None)
            break;
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            failure = "the program ended before drawing its window (status " +
                      std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")";
            break;
        }
        const std::int64_t left_ns = deadline_ns - monotonic_ns();
        if (left_ns <= 0) {
            failure = "no drawing into a main window within the timeout";
            break;
        }
        // Wakes at least every 20 ms to notice a program that died.
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, int(std::min<std::int64_t>(left_ns / 1000000 + 1, 20)));
    }

    kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (!failure.empty()) {
        std::fprintf(stderr, "first-damage: %s: %s\n", argv[first], failure.c_str());
        return 1;
    }
    const TopLevel &window = windows[found];
    const double cpu_ms = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                          (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    std::printf("first_damage_ms %.3f mapped_ms %.3f created_ms %.3f peak_rss_kib %ld "
                "cpu_ms %.1f area %d,%d,%dx%d start_ns %lld\n",
                ms_between(start_ns, found_ns), ms_between(start_ns, window.mapped_ns),
                ms_between(start_ns, window.created_ns), usage.ru_maxrss, cpu_ms, area.x, area.y,
                area.width, area.height, static_cast<long long>(start_ns));
    XCloseDisplay(display);
    return 0;
}
