// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// own
#include "picture.h"

namespace art {

// The window icon: the four suits on teal with a small red dotted cross in the middle.
IconPicture gameIcon();

} // namespace art
