// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "invariants.h"
#include "board.h"

// std
#include <algorithm>
#include <vector>

namespace gaps::test {

// Checks a finished state rather than the moves that led to it. invariantViolation tests slot 0,
// the deck's contents, each position against its left neighbour and its picture, and last the
// hold, and returns a text for the first rule that fails, so the later checks may rely on the
// earlier ones. inArtSet is a separate test on a single code; it refuses 1, 14, 27 and 40, which
// leave remainder 1 when divided by 13.
bool inArtSet(std::int16_t code) {
    return (code >= 2 && code <= 52 && code % 13 != 1) || code == Blank || code == X;
}

std::string invariantViolation(const GameState& s, const Codes& screen) {
    if (s.Deck[0] != 0 || s.Dealt[0] != 0 || s.NewDeck[0] != 0 || s.Changed[0] != 0) {
        return "slot 0 was written";
    }
    std::vector<std::int16_t> cards(s.Deck.begin() + 1, s.Deck.end());
    // Sorting a copy brings equal codes together, so comparing with the previous entry is enough
    // to find a face that occurs twice.
    std::sort(cards.begin(), cards.end());
    int gaps = 0;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i] == Blank || cards[i] == X) {
            ++gaps;
        } else if (cards[i] < 2 || cards[i] > 52 || cards[i] % 13 == 1 ||
                   (i > 0 && cards[i] == cards[i - 1])) {
            return "not a board:\n" + formatBoard(s.Deck);
        }
    }
    if (gaps != 4) {
        return std::to_string(gaps) + " gaps:\n" + formatBoard(s.Deck);
    }
    for (std::int16_t p = 1; p <= 52; ++p) {
        // Slot 0 holds 0, which also divides by 13; without p > 1 it would pass for a king.
        const bool behindKingOrX = s.Deck[p - 1] == X || (s.Deck[p - 1] % 13 == 0 && p > 1);
        if (s.Deck[p] == X && (p % 13 == 1 || !behindKingOrX)) {
            return "X misplaced at " + std::to_string(p) + ":\n" + formatBoard(s.Deck);
        }
        if (screen[p] != s.Deck[p]) {
            return "cell " + std::to_string(p) + " shows a stale picture";
        }
    }
    if (s.Holding != 0 &&
        (s.Holding != True || s.HeldPos < 1 || s.HeldPos > 52 || s.Deck[s.HeldPos] != s.HeldCard)) {
        return "hold broken";
    }
    return {};
}

} // namespace gaps::test
