// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// std
#include <chrono>
#include <functional>

namespace gaps::test {

// Asks again every few milliseconds until the condition holds or the time is up; says whether
// it held. What must appear is waited for this way, never for a fixed time.
bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit);

} // namespace gaps::test
