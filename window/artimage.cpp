// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "artimage.h"
#include "palette.h"

// Turns each byte's low four bits into a palette colour, so 0x1F picks entry 15; pixels must hold
// width * height bytes, row after row.
QImage toImage(const std::uint8_t* pixels, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const art::Rgb c = art::Palette[pixels[y * width + x] & 0x0F];
            line[x] = qRgb(c.r, c.g, c.b);
        }
    }
    return image;
}
