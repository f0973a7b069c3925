// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "scriptedrandom.h"
#include "board.h"

// std
#include <stdexcept>

namespace gaps::test {

// Replays a queue in place of chance: queueDeal turns a board into 52 draws in position order, and
// next hands them out front first.
double ScriptedRandom::next() {
    if (values.empty()) {
        throw std::logic_error("the random script ran out");
    }
    const double r = values.front();
    values.pop_front();
    return r;
}

void ScriptedRandom::queueValue(std::int16_t v) {
    // The middle of the v-th of 52 equal slices between 0 and 1, well away from rounding at the
    // edges: 1 gives about 0.0096, 52 about 0.9904.
    values.push_back((v - 0.5) / 52.0);
}

void ScriptedRandom::queueDeal(const std::vector<std::string_view>& rows) {
    const Codes deck = parseBoard(rows);
    for (std::int16_t p = 1; p <= 52; ++p) {
        queueValue(deck[p]);
    }
}

} // namespace gaps::test
