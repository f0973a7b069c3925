// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// own
#include "picture.h"

namespace art {

// The face of a card code that is no ace (2-13, 15-26, 28-39, 41-52).
CardPicture cardFace(int code);
// The card-sized green field of an open gap, and the same crossed out for a blocked one.
CardPicture openGap();
CardPicture blockedGap();

} // namespace art
