// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// own
#include "board.h"
#include "deals.h"
#include "gamestate.h"
#include "recordingview.h"
#include "rules.h"
#include "scriptedrandom.h"

// std
#include <gtest/gtest.h>

namespace gaps::test {

// A game state wired to a recording view and a scripted random source.
class RulesTest : public ::testing::Test {
protected:
    void setBoard(const std::vector<std::string_view>& rows) {
        state.Deck = parseBoard(rows);
        state.Changed = {};
    }
    // The board as if it had been drawn before the test.
    void setShownBoard(const std::vector<std::string_view>& rows) {
        setBoard(rows);
        view.screen = state.Deck;
    }
    std::string board() const { return formatBoard(state.Deck); }
    static std::string text(const std::vector<std::string_view>& rows) {
        return formatBoard(parseBoard(rows));
    }
    // Positions whose flag is set, in order.
    std::vector<std::int16_t> flagged() const {
        std::vector<std::int16_t> out;
        for (std::int16_t p = 0; p <= 52; ++p) {
            if (state.Changed[p] != 0) {
                out.push_back(p);
            }
        }
        return out;
    }

    GameState state;
    RecordingView view;
    ScriptedRandom random;
    Rules rules{state, view, random};
};

// Every row runs two to king with its blocked gap at the end.
inline const Rows FinishedBoard = {
    "2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC XX",
    "2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH XX",
    "2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS XX",
    "2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD XX",
};

} // namespace gaps::test
