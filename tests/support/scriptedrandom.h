// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// own
#include "randomsource.h"

// std
#include <cstdint>
#include <deque>
#include <random>
#include <string_view>
#include <vector>

namespace gaps::test {

// Hands out the numbers a test lines up; running dry fails the test rather than loop for ever.
class ScriptedRandom : public RandomSource {
public:
    void reseed() override { ++reseeds; }
    double next() override;

    // Lines up the draws that deal exactly this board (rows as in the board fixtures, aces
    // standing where the gaps will be).
    void queueDeal(const std::vector<std::string_view>& rows);
    // Lines up one draw that picks value (or position) v in 1..52 at the first try.
    void queueValue(std::int16_t v);

    std::deque<double> values;
    int reseeds = 0;
};

// A repeatable source for long random runs.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : m_engine(seed) {}
    void reseed() override {}
    double next() override { return static_cast<double>(m_engine() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 m_engine;
};

} // namespace gaps::test
