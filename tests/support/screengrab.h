// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt
#include <QImage>
#include <QRect>

// X11's own name for a display connection; its headers stay out, since their macros clash with
// the toolkit's names.
struct _XDisplay;

// A part of the screen, given in screen coordinates, as a window holds it: the root shows what
// the screen shows, a client window its own content (which a compositing window manager may
// put on the screen a while later). A null image when the window cannot be read.
QImage grabArea(_XDisplay* display, unsigned long window, const QRect& onScreen);
