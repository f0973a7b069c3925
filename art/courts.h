// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// own
#include "glyphs.h"
#include "pixelmap.h"

namespace art {

// The upper half of a court figure, from the top of its headgear to the card's middle; the lower
// half is the same turned. A white margin of one pixel keeps it off the frame all round.
inline constexpr int FigureWidth = 32;
inline constexpr int FigureHeight = 30;

struct CourtFigure {
    PixelMap upperHalf; // FigureWidth x FigureHeight
    Placement pipAt;    // the suit's small pip, within the figure, where the drawing leaves room
};

// The figure for rank 11 (jack), 12 (queen) or 13 (king) of a suit.
CourtFigure courtFigure(int rank, Suit suit);
// The dress colours of a suit's court cards.
Inks courtInks(Suit suit);

} // namespace art
