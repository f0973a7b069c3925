// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// own
#include "palette.h"

// std
#include <array>
#include <cstdint>

namespace art {

// A fixed-size picture holding one palette index per pixel, row by row from the top left.
template <int W, int H> struct Picture {
    static constexpr int Width = W;
    static constexpr int Height = H;

    std::uint8_t at(int x, int y) const { return pixels[y * W + x]; }
    void set(int x, int y, std::uint8_t colour) { pixels[y * W + x] = colour; }
    void fill(std::uint8_t colour) { pixels.fill(colour); }
    bool operator==(const Picture&) const = default;

    std::array<std::uint8_t, W * H> pixels{};
};

inline constexpr int CardWidth = 58;
inline constexpr int CardHeight = 78;
using CardPicture = Picture<CardWidth, CardHeight>;
using PointerPicture = Picture<32, 32>;
using IconPicture = Picture<32, 32>;

} // namespace art
