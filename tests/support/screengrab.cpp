// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "screengrab.h"

// std
#include <cstdint>

// POSIX, X11: after the toolkit's headers, whose names X11's macros would clash with
#include <X11/Xlib.h>
#include <X11/Xutil.h>

QImage grabArea(_XDisplay* display, unsigned long window, const QRect& onScreen) {
    int left = 0, top = 0;
    Window child = 0;
    XTranslateCoordinates(display, DefaultRootWindow(display), window, onScreen.x(), onScreen.y(),
                          &left, &top, &child);
    XImage* image = XGetImage(display, window, left, top, static_cast<unsigned>(onScreen.width()),
                              static_cast<unsigned>(onScreen.height()), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return {};
    }
    QImage picture(onScreen.size(), QImage::Format_RGB32);
    // At depth 24 the server's pixels are the picture's, four bytes each; other layouts go
    // through Xlib pixel by pixel.
    const bool sameLayout = image->bits_per_pixel == 32 && image->byte_order == LSBFirst &&
                            image->red_mask == 0xff0000U && image->green_mask == 0xff00U &&
                            image->blue_mask == 0xffU;
    for (int row = 0; row < onScreen.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(row));
        const auto* data =
            reinterpret_cast<const std::uint32_t*>(image->data + row * image->bytes_per_line);
        for (int column = 0; column < onScreen.width(); ++column) {
            const unsigned long pixel = sameLayout ? data[column] : XGetPixel(image, column, row);
            line[column] = 0xff000000U | static_cast<QRgb>(pixel & 0xffffffU);
        }
    }
    XDestroyImage(image);
    return picture;
}
