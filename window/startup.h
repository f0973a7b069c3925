// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Starts the game and runs it to its end; returns the exit status.
int runGame(char* programName);
