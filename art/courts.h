// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// own
#include "glyphs.h"
#include "pixelmap.h"

namespace art {

// A court figure stands in a 32 x 60 field inside its frame, with a white margin of one pixel all
// round. It is double-ended: the upper part is drawn, the lower part is the same turned half a
// circle, and a thin diagonal line divides the two, low on the left and high on the right as on
// the traditional cards.
inline constexpr int FigureWidth = 32;
inline constexpr int FigureHeight = 60;

// The divider's row in figure column x (0 to FigureWidth - 1): one pixel, stepping up by one every
// four columns and passing through the middle, so the half turn maps the line onto itself.
constexpr int dividerRow(int x) {
    return x < FigureWidth / 2 ? FigureHeight / 2 + (FigureWidth / 2 - 1 - x) / 4
                               : FigureHeight - 1 - dividerRow(FigureWidth - 1 - x);
}
static_assert(dividerRow(FigureWidth / 2 - 1) == FigureHeight / 2 &&
              dividerRow(FigureWidth / 2) == FigureHeight / 2 - 1);

// The drawn map covers every row above the divider in its lowest column; in each column only the
// rows above the divider show.
inline constexpr int UpperRows = dividerRow(0);

struct CourtFigure {
    PixelMap upperPart; // FigureWidth x UpperRows
    Placement pipAt;    // the suit's small pip, within the figure, where the drawing leaves room
};

// The figure for rank 11 (jack), 12 (queen) or 13 (king) of a suit.
CourtFigure courtFigure(int rank, Suit suit);
// The dress colours of a suit's court cards, for the digits of a map.
Inks courtInks(Suit suit);

// The figures of one rank, each drawn by itself.
CourtFigure jackFigure(Suit suit);
CourtFigure queenFigure(Suit suit);
CourtFigure kingFigure(Suit suit);

// Whether a map has the size of a court figure's upper part.
constexpr bool fitsFigure(PixelMap map) {
    if (map.size() != UpperRows) {
        return false;
    }
    for (const std::string_view row : map) {
        if (row.size() != FigureWidth) {
            return false;
        }
    }
    return true;
}

} // namespace art
