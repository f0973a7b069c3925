// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// own
#include "picture.h"

// std
#include <array>
#include <cstdint>
#include <vector>

namespace art {

// The icon, drawn by hand at three sizes so that the four suits stay legible however small the
// desktop shows it: the suits on teal with a small red dotted cross in the middle. The 32 px one
// is the window's icon.
using SmallIconPicture = Picture<16, 16>;
using MediumIconPicture = Picture<24, 24>;
SmallIconPicture smallGameIcon();
MediumIconPicture mediumGameIcon();
IconPicture gameIcon();

// The sizes a desktop's icon theme asks for. Each is a drawn icon enlarged a whole number of
// times, centred on a teal margin where the sizes do not divide.
inline constexpr std::array<int, 8> DesktopIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

struct DesktopIcon {
    int size = 0;
    std::vector<std::uint8_t> pixels; // size x size palette indexes, row by row
};

} // namespace art
