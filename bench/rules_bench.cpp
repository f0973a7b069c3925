// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "board.h"
#include "boardview.h"
#include "deals.h"
#include "gamestate.h"
#include "moves.h"
#include "rules.h"
#include "scriptedrandom.h"

// std
#include <benchmark/benchmark.h>
#include <random>

namespace {

using namespace gaps;

struct GameEnded {};

// Draws nothing; OK on a stalemate, and the end of the game at a win or a game over.
class NullView final : public BoardView {
public:
    void setCellPicture(std::int16_t, std::int16_t code) override {
        benchmark::DoNotOptimize(code);
    }
    void setCardPointer(std::int16_t) override {}
    void setDefaultPointer() override {}
    Answer showMessage(std::string_view, std::string_view, Buttons buttons, MessageKind) override {
        if (buttons == Buttons::YesNo) {
            throw GameEnded{};
        }
        return Answer::Ok;
    }
    [[noreturn]] void quit() override { throw GameEnded{}; }
};

// A board with several legal moves and no blocked gap.
const test::Rows Position = {
    "2C __ 4C 5C 6C 7C 8C 9C TC JC QC KC 2H",
    "__ 3H 4H 5H 6H 7H 8H 9H TH JH QH KH 2S",
    "5D 3S 4S 3C 6S 7S 8S 9S TS JS QS KS 2D",
    "__ 3D 4D 5S 6D 7D 8D 9D TD JD QD KD XX",
};

// A game state wired to a silent view and a repeatable source.
struct Table {
    GameState state;
    NullView view;
    test::SeededRandom random{1};
    Rules rules{state, view, random};
};

void Deal(benchmark::State& run) {
    Table t;
    for (auto _ : run) {
        try {
            t.rules.NewGame();
        } catch (const GameEnded&) {
        }
        benchmark::DoNotOptimize(t.state.Deck);
    }
}
BENCHMARK(Deal);

void GapMarkingPass(benchmark::State& run) {
    Table t;
    t.state.Deck = test::parseBoard(Position);
    for (auto _ : run) {
        t.rules.XToBlank();
        benchmark::DoNotOptimize(t.state.Deck);
    }
}
BENCHMARK(GapMarkingPass);

void MoveWithCheck(benchmark::State& run) {
    Table t;
    t.state.Deck = test::parseBoard(Position);
    const GameState before = t.state;
    for (auto _ : run) {
        t.state = before;
        t.rules.ClickCard(30); // pick up the three of clubs
        t.rules.ClickCard(2);  // and put it behind the two
        benchmark::DoNotOptimize(t.state.Deck);
    }
}
BENCHMARK(MoveWithCheck);

// A whole game: deal, random legal moves and the reshuffle, until the win or game-over dialog.
void WholeRandomGame(benchmark::State& run) {
    Table t;
    std::mt19937_64 dice(2);
    std::int64_t moves = 0;
    for (auto _ : run) {
        try {
            t.rules.NewGame();
            for (;;) {
                const auto legal = test::legalMoves(t.state.Deck);
                if (legal.empty()) {
                    break; // cannot happen on a board that is not stuck; never index nothing
                }
                const test::Move& move =
                    legal[std::uniform_int_distribution<std::size_t>{0, legal.size() - 1}(dice)];
                t.rules.ClickCard(move.from);
                t.rules.ClickCard(move.to);
                ++moves;
            }
        } catch (const GameEnded&) {
        }
    }
    run.counters["moves/game"] =
        benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kAvgIterations);
}
BENCHMARK(WholeRandomGame);

} // namespace

BENCHMARK_MAIN();
