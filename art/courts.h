// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// own
#include "glyphs.h"
#include "pixelmap.h"

namespace art {

inline constexpr int FigureWidth = 34;  // the whole figure; each half map is 17 wide
inline constexpr int FigureHeight = 31; // the upper half, from the crown to the card's middle

struct CourtFigure {
    PixelMap leftHalf;
    PixelMap item;    // sceptre, flower or feather, drawn over the right half
    Placement itemAt; // within the figure
};

// The figure for rank 11 (jack), 12 (queen) or 13 (king) of a suit.
CourtFigure courtFigure(int rank, Suit suit);
// The dress colours of a suit's court cards.
Inks courtInks(Suit suit);

} // namespace art
