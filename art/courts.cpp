// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "courts.h"
#include "fault.h"

namespace art {

// Routes a rank to the function that holds its figures and gives each suit its dress colours; the
// rank is checked first, so the default case can only be a king.
CourtFigure courtFigure(int rank, Suit suit) {
    check(rank >= 11 && rank <= 13, "no court figure for rank", rank);
    switch (rank) {
    case 11:
        return jackFigure(suit);
    case 12:
        return queenFigure(suit);
    default:
        return kingFigure(suit);
    }
}

Inks courtInks(Suit suit) {
    switch (suit) {
    case Suit::Clubs:
        return {Black, Blue, Yellow, Red};
    case Suit::Hearts:
        return {Red, Red, Yellow, Blue};
    case Suit::Spades:
        return {Black, Purple, Yellow, Teal};
    case Suit::Diamonds:
        return {Red, Teal, Yellow, Red};
    }
    // Reached only by a value outside the four suits.
    return {};
}

} // namespace art
