// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "board.h"

// std
#include <sstream>
#include <stdexcept>

namespace gaps::test {

namespace {
// The order of both strings defines the card codes: parseCell and cardName use a character's index
// as rank and suit number, so a reordering would change what each code means.
constexpr std::string_view Ranks = "A23456789TJQK";
constexpr std::string_view Suits = "CHSD";

std::int16_t parseCell(std::string_view cell) {
    if (cell == "__") {
        return Blank;
    }
    if (cell == "XX") {
        return X;
    }
    // A cell of another length is looked up as '?', which neither string contains. It thus ends in
    // the exception below without reading a character that is not there.
    const auto rank = Ranks.find(cell.size() == 2 ? cell[0] : '?');
    const auto suit = Suits.find(cell.size() == 2 ? cell[1] : '?');
    if (rank == std::string_view::npos || suit == std::string_view::npos) {
        throw std::invalid_argument("not a cell: " + std::string(cell));
    }
    // Codes run from 1 to 52, suit by suit: "2H" gives 1 * 13 + 1 + 1 = 15 and "KD" gives 3 * 13 +
    // 12 + 1 = 52.
    return static_cast<std::int16_t>(suit * 13 + rank + 1);
}
} // namespace

Codes parseBoard(const std::vector<std::string_view>& rows) {
    if (rows.size() != 4) {
        throw std::invalid_argument("a board has four rows");
    }
    // Cells start at position 1, so element 0 keeps the zero it gets here.
    Codes deck{};
    std::int16_t p = 1;
    for (const auto row : rows) {
        std::istringstream cells{std::string(row)};
        std::string cell;
        int count = 0;
        while (cells >> cell) {
            // Counting before storing keeps p within 52: a fourteenth cell is refused before it is
            // written.
            if (++count > 13) {
                throw std::invalid_argument("a row has 13 cells: " + std::string(row));
            }
            deck[p++] = parseCell(cell);
        }
        if (count != 13) {
            throw std::invalid_argument("a row has 13 cells: " + std::string(row));
        }
    }
    return deck;
}

std::string cardName(std::int16_t code) {
    if (code == Blank) {
        return "__";
    }
    if (code == X) {
        return "XX";
    }
    if (code < 1 || code > 52) {
        // An unknown code is printed as '?' and its number instead of throwing, so that a failed
        // comparison can still show a damaged board.
        std::string unknown = std::to_string(code);
        unknown.insert(unknown.begin(), '?');
        return unknown;
    }
    // The reverse of parseCell: 15 gives rank index 14 % 13 = 1 and suit index 14 / 13 = 1, which
    // is "2H".
    return {Ranks[(code - 1) % 13], Suits[(code - 1) / 13]};
}

std::string formatBoard(const Codes& deck) {
    std::string out;
    for (std::int16_t p = 1; p <= 52; ++p) {
        out += cardName(deck[p]);
        out += p % 13 == 0 ? '\n' : ' ';
    }
    return out;
}

} // namespace gaps::test
