// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// own
#include "picture.h"

// Qt
#include <QImage>

// std
#include <cstdint>

// An indexed art picture as an opaque RGB image, pixel for pixel.
QImage toImage(const std::uint8_t* pixels, int width, int height);

template <int W, int H> QImage toImage(const art::Picture<W, H>& picture) {
    return toImage(picture.pixels.data(), W, H);
}
