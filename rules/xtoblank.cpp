// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "gamestate.h"
#include "rules.h"

namespace gaps {

void Rules::XToBlank() {
    auto& deck = m_state.Deck;
    auto& changed = m_state.Changed;
    // Left to right, so a run of gaps behind a king turns X in one pass. Both gap codes have
    // residues of their own (53 % 13 == 1, 54 % 13 == 2), so a gap is never taken for a king.
    for (std::int16_t p = 2; p <= Positions; ++p) {
        if (deck[p] == Blank && deck[p - 1] % 13 == 0) {
            deck[p] = X;
            changed[p] = 1;
        }
        if (deck[p] == Blank && deck[p - 1] == X) {
            deck[p] = X;
            changed[p] = 1;
        }
        if (deck[p] == X && deck[p - 1] == Blank) {
            deck[p] = Blank;
            changed[p] = 1;
        }
        // A two can always go into the first column, so no gap there is ever blocked.
        if (deck[p] == X && p % Columns == 1) {
            deck[p] = Blank;
            changed[p] = 1;
        }
    }
}

} // namespace gaps
