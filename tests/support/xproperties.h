// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// std
#include <chrono>
#include <string>
#include <vector>

// POSIX, X11
#include <X11/Xlib.h>

// What a window tells the window manager and what the window manager says back, read from the
// window's properties.
namespace xprop {

// The 32-bit items of a property (CARDINAL, ATOM, WINDOW); empty when it is not set.
std::vector<unsigned long> items(Display* display, Window window, const char* property);
// The names of the atoms in an ATOM property.
std::vector<std::string> atomNames(Display* display, Window window, const char* property);
// A UTF8_STRING property such as _NET_WM_NAME.
std::string text(Display* display, Window window, const char* property);
// The windows the window manager manages (_NET_CLIENT_LIST), oldest first.
std::vector<Window> managedWindows(Display* display);
// A managed window with exactly this caption, or 0.
Window managedWindow(Display* display, const std::string& caption);
// The part of a resource id that a client numbers itself; the rest tells the clients apart.
unsigned long resourceMask(Display* display);
// Whether a window manager that follows the desktop conventions runs on the display.
bool windowManagerRunning(Display* display);
// Waits until a window manager has announced itself and answers from its main loop: it must
// set _NET_FRAME_EXTENTS on an unmapped probe window that asks for them. The announcement alone
// comes too early, while the manager may still hide a window mapped then from itself. Says
// what it saw either way, and whether the manager answered within the time.
bool waitForWindowManager(Display* display, std::chrono::milliseconds limit, std::string& seen);

} // namespace xprop
