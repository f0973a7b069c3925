// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "boardview.h"
#include "gamestate.h"
#include "rules.h"

// std
#include <cstdio>
#include <cstdlib>

namespace gaps {

void Rules::ClickCard(std::int16_t index) {
    // A position off the board is a fault in the caller, never a click: stop in every build
    // rather than read and write past the deck.
    if (index < 1 || index > Positions) {
        std::fprintf(stderr, "rules: no position %d on the board\n", index);
        std::abort();
    }
    auto& s = m_state;
    if (s.Holding == 0) {
        if (s.Deck[index] > 52) {
            return; // nothing to pick up from a gap
        }
        s.Holding = True;
        s.HeldCard = s.Deck[index];
        s.HeldPos = index;
        // The move marks only its target, so the source must be flagged here to redraw as a gap.
        s.Changed[index] = 1;
        m_view.setCardPointer(s.HeldCard);
        return;
    }

    s.Holding = 0;
    m_view.setDefaultPointer();
    if (s.Deck[index] != Blank) {
        return; // dropped back: the card never left its cell
    }
    // The left neighbour is in reading order, so a first-column gap looks at the row above;
    // position 1 looks at slot 0, which holds 0, and only a two fits there.
    const bool follows = s.Deck[index - 1] == s.HeldCard - 1;
    const bool twoToFirstColumn = index % Columns == 1 && s.HeldCard % 13 == 2;
    if (!follows && !twoToFirstColumn) {
        return;
    }
    s.Deck[index] = s.HeldCard;
    s.Deck[s.HeldPos] = Blank;
    s.Changed[index] = 1;
    CheckDeck();
    ShowCards();
}

} // namespace gaps
