// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt
#include <QString>

// Makes the toolkit enlarge the window by a whole number only, so that every art pixel is a
// square block of one size: the desktop's scale and any scale asked for in the environment are
// rounded to the nearest whole number, halves up, and never below one. Must be called before
// the application object exists.
void useWholeScales();

// "1.5" -> "2", "eDP-1=1.25;HDMI-1=1.75" -> "eDP-1=1;HDMI-1=2"; what is not a number stays.
QString wholeScaleFactors(const QString& factors);
