// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "fault.h"

// std
#include <cstdio>
#include <cstdlib>

namespace art {

void fault(const char* what, int value) {
    std::fprintf(stderr, "art: %s %d\n", what, value);
    std::abort();
}

} // namespace art
