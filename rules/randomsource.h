// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace gaps {

// Uniform numbers for the deal and the reshuffle.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Starts a fresh sequence from the clock; every new game calls it.
    virtual void reseed() = 0;
    // The next number r with 0 <= r < 1.
    virtual double next() = 0;
};

} // namespace gaps
