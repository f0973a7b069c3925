// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// std
#include <initializer_list>
#include <string>
#include <vector>

// POSIX, X11
#include <X11/Xlib.h>
#include <sys/types.h>

// Windows come and go under a test's feet: asking after one that has gone must not end the
// test, as Xlib's own handler of the error would.
void ignoreXErrors();
// Every viewable window with exactly this caption, looked for inside the window manager's
// frames as well; with no window manager the top-level windows are the root's children.
std::vector<Window> shownWindows(Display* display, const char* caption);
// The first of them, or 0.
Window findWindow(Display* display, const char* caption);
// A viewable popup (an override-redirect top-level window, such as an open menu) of the client
// that made the window, or 0.
Window shownPopup(Display* display, Window ofClient);
// Every viewable window with its id, caption, place and size, one a line, for a failure report.
std::string describeWindows(Display* display);
// A left click at a point of the screen, as a player's hand would make it (XTest).
void clickAt(Display* display, int x, int y);
// The keys pressed together and let go in reverse order, as a player's hand would (XTest).
void pressChord(Display* display, std::initializer_list<KeySym> chord);
// A memory figure of a process from /proc, in kB ("VmRSS", "VmHWM"); -1 when unreadable.
long memoryKb(pid_t pid, const char* field);
