// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// std
#include <cstdint>
#include <string_view>

namespace gaps {

struct GameState;
class BoardView;
class RandomSource;
enum class MessageKind;

// The rules of Gaps, working on a game state that the window owns. They reach the screen only
// through the view. Any of NewGame, CheckDeck and ClickCard may end in the view's quit.
class Rules {
public:
    Rules(GameState& state, BoardView& view, RandomSource& random);

    // Resets the game, deals a fresh board, checks it for a stalemate and draws it.
    void NewGame();
    // Deals the 52 cards at random into positions 1-52 and turns the aces into gaps.
    void ShuffleDeck();
    // Marks the gaps that can never be filled as X and reopens those that can again.
    void XToBlank();
    // Relabels the gaps, redraws, and settles a stuck board: win, reshuffle or game over.
    void CheckDeck();
    // The player clicked the cell at position 1-52: pick up, put down or drop back.
    void ClickCard(std::int16_t index);
    // Redraws every cell flagged as changed and clears all the flags.
    void ShowCards();

private:
    bool isWon() const;
    // The win and game-over dialogs: Yes deals a new game, No ends the program.
    void playAgainOrQuit(std::string_view text, std::string_view title, MessageKind kind);
    void reshuffle();
    std::int16_t drawPosition();
    std::int16_t countBlocked() const;

    GameState& m_state;
    BoardView& m_view;
    RandomSource& m_random;
};

} // namespace gaps
