// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// own
#include "gamestate.h"

// std
#include <string>

namespace gaps::test {

// What the rules promise after every click: slot 0 untouched, 48 distinct faces and four gaps,
// X only behind a king or an X and never in the first column, a consistent hold, and every cell
// showing what the deck holds. Returns what is broken, or nothing.
std::string invariantViolation(const GameState& state, const Codes& screen);

// Codes that have a picture in the art set.
bool inArtSet(std::int16_t code);

} // namespace gaps::test
