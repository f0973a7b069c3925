// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game ends with an immediate exit, which skips the leak check a sanitizer build runs at a
// normal exit. In such a build this runs that check now, with everything the game holds still
// in reach, and turns the status into a failure if memory was lost; elsewhere it gives the
// status back as it is.
int leakCheckedStatus(int status);
