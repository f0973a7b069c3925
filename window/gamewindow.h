// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// own
#include "gamestate.h"
#include "picture.h"

// The game window's fixed facts, in unscaled pixels: what it calls itself, where it asks its
// board to stand on the screen and where each cell stands on the board. Free of Qt, so that the
// tests that find the window and read the board back from the screen share them.
namespace gamewindow {

inline constexpr const char* Caption = "SORREL Gaps - Solitaire";

// The board area fills the window below the menu bar.
inline constexpr int BoardWidth = 791;
inline constexpr int BoardHeight = 435;
inline constexpr int BoardScreenX = 4;
inline constexpr int BoardScreenY = 115;

// A cell is exactly as big as a card picture, which it shows unscaled.
inline constexpr int CellWidth = art::CardWidth;
inline constexpr int CellHeight = art::CardHeight;
inline constexpr int FirstCellX = 5;
inline constexpr int FirstCellY = 33;
inline constexpr int CellPitchX = 60;
inline constexpr int CellPitchY = 92;

// The top-left corner of a cell (position 1 to 52) on the board.
constexpr int cellX(int position) {
    return FirstCellX + CellPitchX * ((position - 1) % gaps::Columns);
}
constexpr int cellY(int position) {
    return FirstCellY + CellPitchY * ((position - 1) / gaps::Columns);
}

// The last row and column end inside the board.
static_assert(cellX(gaps::Positions) + CellWidth <= BoardWidth);
static_assert(cellY(gaps::Positions) + CellHeight <= BoardHeight);

} // namespace gamewindow
