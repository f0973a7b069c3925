// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "board.h"
#include "gamestate.h"
#include "invariants.h"
#include "moves.h"
#include "recordingview.h"
#include "rules.h"
#include "scriptedrandom.h"

// std
#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace gaps::test {
namespace {

// Answers every dialog at random, mostly Yes, and checks every picture it is asked to show.
class RandomPlayerView : public RecordingView {
public:
    explicit RandomPlayerView(std::mt19937_64& dice) : m_dice(dice) {}

    void setCellPicture(std::int16_t position, std::int16_t code) override {
        if (!inArtSet(code)) {
            ++badPictures;
        }
        RecordingView::setCellPicture(position, code);
    }
    Answer showMessage(std::string_view text, std::string_view title, Buttons buttons,
                       MessageKind kind) override {
        answers.push_back(buttons == Buttons::Ok                             ? Answer::Ok
                          : std::uniform_int_distribution{0, 9}(m_dice) == 0 ? Answer::No
                                                                             : Answer::Yes);
        return RecordingView::showMessage(text, title, buttons, kind);
    }

    int badPictures = 0;

private:
    std::mt19937_64& m_dice;
};

// A click that makes a legal move when one exists, to play games through to their end.
std::int16_t purposefulClick(const GameState& s, std::mt19937_64& dice) {
    const auto moves = legalMoves(s.Deck);
    if (!moves.empty()) {
        if (s.Holding == 0) {
            return moves[std::uniform_int_distribution<std::size_t>{0, moves.size() - 1}(dice)]
                .from;
        }
        for (const Move& move : moves) {
            if (s.Deck[move.from] == s.HeldCard) {
                return move.to;
            }
        }
    }
    return std::uniform_int_distribution<std::int16_t>{1, 52}(dice);
}

TEST(RandomPlay, InvariantsHoldAfterEveryClick) {
    constexpr int Games = 40;
    constexpr int ClicksPerGame = 10000;
    int dialogsSeen = 0;
    int quits = 0;
    for (int game = 0; game < Games; ++game) {
        std::mt19937_64 dice(1000 + game);
        GameState state;
        RandomPlayerView view(dice);
        SeededRandom random(game);
        Rules rules(state, view, random);
        // A quit ends the program; here the next program starts a new game, which may itself
        // end in a quit at once.
        auto play = [&](auto&& step) {
            try {
                step();
                return;
            } catch (const QuitCalled&) {
                ++quits;
            }
            for (;;) {
                try {
                    rules.NewGame();
                    return;
                } catch (const QuitCalled&) {
                    ++quits;
                }
            }
        };
        play([&] { rules.NewGame(); });
        for (int click = 0; click < ClicksPerGame; ++click) {
            const bool purposeful = std::uniform_int_distribution{0, 3}(dice) != 0;
            const std::int16_t index =
                purposeful ? purposefulClick(state, dice)
                           : std::uniform_int_distribution<std::int16_t>{1, 52}(dice);
            play([&] { rules.ClickCard(index); });
            ASSERT_EQ(invariantViolation(state, view.screen), "")
                << "game " << game << " click " << click;
            ASSERT_EQ(view.badPictures, 0);
        }
        dialogsSeen += static_cast<int>(view.dialogs.size());
    }
    // The run must have reached stalemates, losses and quits, or it proved little.
    EXPECT_GT(dialogsSeen, 100);
    EXPECT_GT(quits, 5);
}

} // namespace
} // namespace gaps::test
