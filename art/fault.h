// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace art {

// A request the art cannot meet (a code the board never holds, a pixel map that does not fit its
// picture) is a fault in the program. It stops with a word on stderr in every build type, never
// reading or writing past a table; the game itself only ever asks for what exists.
[[noreturn]] void fault(const char* what, int value);

// Stops with fault(what, value) unless holds; one comparison where all is well.
inline void check(bool holds, const char* what, int value) {
    if (!holds) [[unlikely]] {
        fault(what, value);
    }
}

} // namespace art
