// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "clockrandom.h"

// std
#include <chrono>

namespace gaps {

ClockRandom::ClockRandom() {
    reseed();
}

void ClockRandom::reseed() {
    // Two games dealt within one clock tick must still differ, so the reseed count goes into the
    // seed alongside the time.
    const auto now = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    ++m_reseeds;
    std::seed_seq seq{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32),
                      static_cast<std::uint32_t>(m_reseeds),
                      static_cast<std::uint32_t>(m_reseeds >> 32)};
    m_engine.seed(seq);
}

double ClockRandom::next() {
    // 53 random bits scaled by 2^-53: every double in [0, 1) on the grid, and never 1.0.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

} // namespace gaps
