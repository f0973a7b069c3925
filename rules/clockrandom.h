// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// own
#include "randomsource.h"

// std
#include <cstdint>
#include <random>

namespace gaps {

// The game's own generator: a 64-bit Mersenne Twister seeded from the high-resolution clock.
class ClockRandom final : public RandomSource {
public:
    ClockRandom();

    void reseed() override;
    double next() override;

private:
    std::mt19937_64 m_engine;
    std::uint64_t m_reseeds = 0;
};

} // namespace gaps
