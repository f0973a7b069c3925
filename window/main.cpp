// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "startup.h"

int main(int, char** argv) {
    return runGame(argv[0]);
}
