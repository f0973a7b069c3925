// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "leakcheck.h"

// std
#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define SORREL_CHECKS_LEAKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define SORREL_CHECKS_LEAKS 1
#endif
#endif

#ifdef SORREL_CHECKS_LEAKS
#include <sanitizer/lsan_interface.h>
#endif

int leakCheckedStatus(int status) {
#ifdef SORREL_CHECKS_LEAKS
    // The report itself goes to stderr; the status is what makes a test see it.
    std::fflush(nullptr);
    if (__lsan_do_recoverable_leak_check() != 0) {
        std::fprintf(stderr, "sorrel-gaps: memory was lost before the exit\n");
        return EXIT_FAILURE;
    }
#endif
    return status;
}
