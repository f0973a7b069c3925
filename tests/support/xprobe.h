// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// POSIX, X11
#include <X11/Xlib.h>
#include <sys/types.h>

// A viewable top-level window with exactly this caption, or 0. With no window manager the
// top-level windows are the root's children.
Window findWindow(Display* display, const char* caption);
// A left click at a point of the screen, as a player's hand would make it (XTest).
void clickAt(Display* display, int x, int y);
// A memory figure of a process from /proc, in kB ("VmRSS", "VmHWM"); -1 when unreadable.
long memoryKb(pid_t pid, const char* field);
