// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "rules.h"
#include "boardview.h"
#include "gamestate.h"
#include "randomsource.h"

// std
#include <cmath>

namespace gaps {

Rules::Rules(GameState& state, BoardView& view, RandomSource& random)
    : m_state(state), m_view(view), m_random(random) {}

std::int16_t Rules::drawPosition() {
    // floor(52r + 1) maps [0, 1) onto 1..52; it serves as a card value and as a position alike.
    return static_cast<std::int16_t>(std::floor(52.0 * m_random.next() + 1.0));
}

void Rules::ShowCards() {
    for (std::int16_t p = 1; p <= Positions; ++p) {
        if (m_state.Changed[p] != 0) {
            m_view.setCellPicture(p, m_state.Deck[p]);
        }
        m_state.Changed[p] = 0;
    }
}

} // namespace gaps
