// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program, waits until a top-level window with the given caption is viewable and the
// pixel at (x, y) inside it shows the board's green, then prints the time that took and the
// program's peak resident memory, and stops it.
// usage: firstframe CAPTION X Y PROGRAM [ARGS...]
// own
#include "xprobe.h"

// std
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

// POSIX, X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool isGreen(Display* display, Window window, int x, int y) {
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return false;
    }
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel == 0x008000UL;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: firstframe CAPTION X Y PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "firstframe: no display\n");
        return 2;
    }
    // A window looked at may be gone by the time it is asked after (a game that starts its
    // toolkit twice on a small screen closes the first one's windows); that is no failure.
    ignoreXErrors();
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::fprintf(stderr, "firstframe: cannot start %s: %s\n", argv[4], std::strerror(errno));
        return 2;
    }
    if (child == 0) {
        execvp(argv[4], argv + 4);
        _exit(127);
    }
    const int x = std::atoi(argv[2]);
    const int y = std::atoi(argv[3]);
    Window window = 0;
    int result = 1;
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
        if (window == 0) {
            window = findWindow(display, argv[1]);
        }
        if (window != 0 && isGreen(display, window, x, y)) {
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            std::printf("first_frame_ms=%.1f peak_rss_kb=%ld\n", took.count(),
                        memoryKb(child, "VmHWM"));
            result = 0;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (result != 0) {
        std::fprintf(stderr, "firstframe: no painted window \"%s\" within 30 s\n", argv[1]);
    }
    // Only a started program is stopped: kill() of -1 or 0 would reach far more than it.
    if (child > 0) {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
    }
    XCloseDisplay(display);
    return result;
}
