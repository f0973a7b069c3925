// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "boardview.h"
#include "gamestate.h"
#include "randomsource.h"
#include "rules.h"

namespace gaps {

void Rules::NewGame() {
    m_state.Attempts = 2;
    // A card held when a new game starts is simply forgotten.
    m_state.Holding = 0;
    m_view.setDefaultPointer();
    m_random.reseed();
    for (std::int16_t p = 1; p <= Positions; ++p) {
        m_state.Deck[p] = 0;
        m_state.Dealt[p] = 0;
    }
    ShuffleDeck();
    CheckDeck();
    ShowCards();
}

void Rules::ShuffleDeck() {
    for (std::int16_t i = 1; i <= Positions; ++i) {
        std::int16_t c = 0;
        do {
            c = drawPosition();
        } while (m_state.Dealt[c] == 1);
        m_state.Dealt[c] = 1;
        m_state.Deck[i] = c;
        m_state.Changed[i] = 1;
        if (m_state.Deck[i] % 13 == 1) {
            m_state.Deck[i] = Blank; // aces never stay on the board
        }
    }
}

} // namespace gaps
