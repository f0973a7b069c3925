// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// own
#include "pixelmap.h"

namespace art {

enum class Suit { Clubs, Hearts, Spades, Diamonds };

// The large pip of the card's middle, 10 x 10.
PixelMap largePip(Suit suit);
// The small pip under the corner index, 7 x 7.
PixelMap smallPip(Suit suit);
// The corner index for rank 2 to 13 (11 jack, 12 queen, 13 king), 5 or 9 wide, 7 tall.
PixelMap rankIndex(int rank);

} // namespace art
