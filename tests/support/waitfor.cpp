// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "waitfor.h"

// std
#include <thread>

namespace gaps::test {

// Tests the condition before the clock, so it is asked at least once even with a zero limit; a
// slow condition can overrun the limit.
bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace gaps::test
