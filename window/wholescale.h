// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt
#include <QSize>
#include <QString>

// std
#include <optional>

class QScreen;

// Makes the toolkit enlarge the window by a whole number only, so that every art pixel is a
// square block of one size: the desktop's scale and any scale asked for in the environment are
// rounded to the nearest whole number, halves up, and never below one. Must be called before
// the application object exists.
void useWholeScales();

// "1.5" -> "2", "eDP-1=1.25;HDMI-1=1.75" -> "eDP-1=1;HDMI-1=2"; what is not a number stays.
QString wholeScaleFactors(const QString& factors);

// The largest whole factor, at most the rounded one and never below one, at which a window
// fits the free area of the screen (both in the screen's own pixels): `scaled` is the part of
// the window that grows with the factor, `fixed` what does not (the frame, the menu's text).
int fittingScale(int rounded, QSize scaled, QSize fixed, QSize available);

// A lower whole factor for the screen when the window does not fit it at the present one: `size`
// is the window without its frame in the toolkit's pixels, `board` the part of it that grows
// with the factor (the menu's text keeps the size the desktop asked for). None when it fits, or
// when the factor is not the game's to lower.
std::optional<int> lowerScaleToFit(const QScreen& screen, QSize size, QSize board);

// Makes the next application object use the factor on the named screen; before it exists.
void useScale(const QString& screenName, int factor);
