// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "xprobe.h"
#include "xproperties.h"

// std
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

// POSIX, X11
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {

// The caption as the window gives it to the window manager; empty when it has none.
std::string caption(Display* display, Window window) {
    char* name = nullptr;
    std::string text;
    if (XFetchName(display, window, &name) != 0 && name != nullptr) {
        // Copied first, because the name belongs to Xlib and is freed on the next line.
        text = name;
        XFree(name);
    }
    return text;
}

// Calls the visitor for every viewable window below the parent, depth first. A window that is
// not viewable hides all of its children, so the walk does not go into it.
void walkViewable(Display* display, Window parent,
                  const std::function<void(Window, const XWindowAttributes&)>& visit) {
    Window root = 0, up = 0, *children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, parent, &root, &up, &children, &count) == 0) {
        return;
    }
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        // A window can vanish between the query and this call, which then returns 0 and the window
        // is passed over. That holds only with ignoreXErrors in force, as Xlib's default handler
        // ends the program on such an error.
        if (XGetWindowAttributes(display, children[i], &attributes) != 0 &&
            attributes.map_state == IsViewable) {
            visit(children[i], attributes);
            walkViewable(display, children[i], visit);
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
}

int ignore(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

// The handler applies to the whole process, not to one display. Failed requests then show only in
// the return values of the calls.
void ignoreXErrors() {
    XSetErrorHandler(ignore);
}

std::vector<Window> shownWindows(Display* display, const char* wanted) {
    std::vector<Window> found;
    walkViewable(display, DefaultRootWindow(display), [&](Window window, const XWindowAttributes&) {
        // The whole caption must match, case included; windows are collected in the order of the
        // walk, a parent before its children.
        if (caption(display, window) == wanted) {
            found.push_back(window);
        }
    });
    return found;
}

Window findWindow(Display* display, const char* wanted) {
    const auto found = shownWindows(display, wanted);
    // The first match of the walk wins when several windows share the caption; 0 stands for none.
    return found.empty() ? 0 : found.front();
}

Window shownPopup(Display* display, Window ofClient) {
    const unsigned long mask = xprop::resourceMask(display);
    // The bits above the resource mask tell which client made a window. With a mask of 0x1fffff,
    // windows 0x2400007 and 0x240001a both give 0x2400000 and so belong to the same client.
    const unsigned long client = ofClient & ~mask;
    Window root = 0, up = 0, *children = nullptr, found = 0;
    unsigned count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &up, &children, &count) == 0) {
        return 0;
    }
    // Looking at the root's direct children is enough, since a window manager does not put
    // override-redirect windows into frames. The server lists children from the bottom of the
    // stack up, so the lowest matching popup is returned.
    for (unsigned i = 0; i < count && found == 0; ++i) {
        XWindowAttributes attributes{};
        if ((children[i] & ~mask) == client &&
            XGetWindowAttributes(display, children[i], &attributes) != 0 &&
            attributes.map_state == IsViewable && attributes.override_redirect != 0) {
            found = children[i];
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

std::string describeWindows(Display* display) {
    std::ostringstream out;
    walkViewable(display, DefaultRootWindow(display),
                 [&](Window window, const XWindowAttributes& attributes) {
                     int x = 0, y = 0;
                     Window child = 0;
                     // The position in the attributes is relative to the parent, which may be a
                     // frame, so the window's own corner is translated to root coordinates.
                     XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x,
                                           &y, &child);
                     out << "  0x" << std::hex << window << std::dec << " \""
                         << caption(display, window) << "\" " << attributes.width << "x"
                         << attributes.height << " at " << x << "," << y
                         << (attributes.override_redirect != 0 ? " override-redirect" : "") << "\n";
                 });
    const std::string list = out.str();
    return list.empty() ? "  (no window shown)\n" : list;
}

long memoryKb(pid_t pid, const char* field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    // The colon keeps a field from matching a longer name that begins the same way.
    const std::string prefix = std::string(field) + ":";
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0) {
            // strtol skips the blanks before the number and stops at the unit behind it.
            return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
        }
    }
    // Reached when the process has no readable status file or the field is not in it.
    return -1;
}

void clickAt(Display* display, int x, int y) {
    // Screen -1 means the one the pointer is on. The motion goes first so that the press lands at
    // the new place.
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    // Returns once the server has processed the events; the program under the pointer may not have
    // handled them yet.
    XSync(display, False);
}

void pressChord(Display* display, std::initializer_list<KeySym> chord) {
    for (const KeySym key : chord) {
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), True, CurrentTime);
    }
    // Released in reverse, so a modifier given first is held until the keys after it are up: Alt,
    // G goes down as Alt, G and up as G, Alt.
    for (auto it = std::rbegin(chord); it != std::rend(chord); ++it) {
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, *it), False, CurrentTime);
    }
    XSync(display, False);
}
