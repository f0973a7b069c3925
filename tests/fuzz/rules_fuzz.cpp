// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds the rules arbitrary games: the first eight bytes seed the deal, every further byte is a
// click on a cell, a New Game, or the answer the next dialog will get. The invariants of the game
// state must hold after every step.
// own
#include "gamestate.h"
#include "invariants.h"
#include "recordingview.h"
#include "rules.h"
#include "scriptedrandom.h"

// std
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using namespace gaps;

// Answers Yes or No as the input says; draws onto its screen and checks every code it is shown.
class FuzzView final : public test::RecordingView {
public:
    void setCellPicture(std::int16_t position, std::int16_t code) override {
        if (position < 1 || position > 52 || !test::inArtSet(code)) {
            std::fprintf(stderr, "asked to show code %d at %d\n", code, position);
            std::abort();
        }
        screen[position] = code;
    }
    Answer showMessage(std::string_view, std::string_view, Buttons buttons, MessageKind) override {
        return buttons == Buttons::Ok ? Answer::Ok : nextAnswer;
    }
    Answer nextAnswer = Answer::Yes;
};

void check(const GameState& state, const FuzzView& view) {
    const std::string broken = test::invariantViolation(state, view.screen);
    if (!broken.empty()) {
        std::fprintf(stderr, "%s\n", broken.c_str());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint64_t seed = 0;
    const std::size_t seedBytes = size < 8 ? size : 8;
    std::memcpy(&seed, data, seedBytes);
    GameState state;
    FuzzView view;
    test::SeededRandom random(seed);
    Rules rules(state, view, random);

    // A quit ends this program; the next one starts afresh with a new game, which may itself end
    // in a quit at once.
    auto run = [&](auto&& step) {
        try {
            step();
            return;
        } catch (const test::QuitCalled&) {
        }
        for (;;) {
            view.nextAnswer = Answer::Yes;
            state = GameState{};
            view.screen = {};
            try {
                rules.NewGame();
                return;
            } catch (const test::QuitCalled&) {
            }
        }
    };
    run([&] { rules.NewGame(); });
    check(state, view);
    for (std::size_t i = seedBytes; i < size; ++i) {
        const std::uint8_t b = data[i];
        if (b < 208) {
            run([&] { rules.ClickCard(static_cast<std::int16_t>(b % 52 + 1)); });
        } else if (b < 216) {
            run([&] { rules.NewGame(); });
        } else {
            view.nextAnswer = b % 2 == 0 ? Answer::Yes : Answer::No;
        }
        check(state, view);
    }
    return 0;
}
