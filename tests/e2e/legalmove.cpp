// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "legalmove.h"

// Pairs each blank cell with the cards that may fill it, lowest gap first, so legalMove gives the
// same move for the same board.
std::vector<Move> legalMoves(const ScreenBoard::Board& board) {
    std::vector<Move> moves;
    for (int gap = 1; gap <= 52; ++gap) {
        if (board[gap] != ScreenBoard::Blank) {
            continue;
        }
        for (int from = 1; from <= 52; ++from) {
            const int card = board[from];
            if (card > 52) {
                continue;
            }
            // A left card of 13, 26, 39 or 52 has no successor.
            const bool follows = gap > 1 && board[gap - 1] <= 52 && board[gap - 1] % 13 != 0 &&
                                 card == board[gap - 1] + 1;
            // Gap 14 takes card 15: 14 % 13 is 1 and 15 % 13 is 2.
            const bool two = gap % 13 == 1 && card % 13 == 2;
            if (follows || two) {
                moves.emplace_back(from, gap);
            }
        }
    }
    return moves;
}

std::optional<Move> legalMove(const ScreenBoard::Board& board) {
    const auto moves = legalMoves(board);
    return moves.empty() ? std::nullopt : std::optional<Move>(moves.front());
}
