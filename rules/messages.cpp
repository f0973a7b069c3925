// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "messages.h"

namespace gaps {

std::string stalemateText(std::int16_t attempts) {
    std::string text = "No moves are possible.\r\nYou have";
    // A negative allowance reads as unlimited, because CheckDeck ends the game only when the count
    // is exactly 0.
    if (attempts < 0) {
        text += " unlimited attempts remaining...";
    } else {
        text += ' ';
        text += std::to_string(attempts);
        // A new game's first stalemate lowers 2 to 1, which gives the singular.
        text += attempts == 1 ? " attempt remaining..." : " attempts remaining...";
    }
    return text;
}

} // namespace gaps
