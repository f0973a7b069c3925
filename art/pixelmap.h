// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// own
#include "picture.h"

// std
#include <cstdint>
#include <span>
#include <string_view>

namespace art {

// A small hand-drawn map: one string per row, one character per pixel.
//   '.'  leaves the pixel as it is
//   '#'  the suit's ink (black or red)
//   '1' '2' '3'  the dress colours of a court figure
//   a palette letter: K black, M maroon, G green, O olive, N navy, P purple, T teal, S silver,
//   D grey, R red, L lime, Y yellow, B blue, F fuchsia, A aqua, W white
using PixelMap = std::span<const std::string_view>;

struct Inks {
    std::uint8_t suit = Black;
    std::uint8_t dress = Blue;
    std::uint8_t accent = Yellow;
    std::uint8_t trim = Red;
};

// Where a map goes: its top-left corner; whether it is first mirrored left to right; and whether
// it is turned half a circle about the picture's centre (the lower half of a card is the upper
// half turned).
struct Placement {
    int x;
    int y;
    bool turned = false;
    bool mirrored = false;
};

void stampPixels(std::uint8_t* pixels, int width, int height, PixelMap map, Placement at,
                 const Inks& inks);

template <int W, int H>
void stamp(Picture<W, H>& picture, PixelMap map, Placement at, const Inks& inks = {}) {
    stampPixels(picture.pixels.data(), W, H, map, at, inks);
}

} // namespace art
