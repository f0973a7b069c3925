// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// std
#include <cstdint>
#include <string>
#include <string_view>

namespace gaps {

// The game's dialogs. CR LF ends a line; a lone CR ends one too, so CR CR LF leaves an empty line.
inline constexpr std::string_view WinTitle = "Congratulations!";
inline constexpr std::string_view WinText =
    "YOU HAVE WON!\r\r\nWould you like to play another game?";
inline constexpr std::string_view StalemateTitle = "SORRELGaps";
inline constexpr std::string_view GameOverTitle = "Game Over";
inline constexpr std::string_view GameOverText =
    "No moves are possible.\r\nYou have lost this game.\r\r\nGAME OVER\r\r\n"
    "Would you like to play another game?";

// The stalemate dialog's text for the allowance that is left after this stalemate.
std::string stalemateText(std::int16_t attempts);

} // namespace gaps
