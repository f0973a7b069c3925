// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "artset.h"

// std
#include <benchmark/benchmark.h>

namespace {

// The whole set, as the game composes it once at start.
void ComposeArtSet(benchmark::State& run) {
    for (auto _ : run) {
        art::ArtSet set;
        benchmark::DoNotOptimize(set.card(2).pixels.data());
    }
}
BENCHMARK(ComposeArtSet)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
