// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// own
#include "icon.h"
#include "picture.h"

// std
#include <vector>

namespace art {

// Card codes as the board uses them: 1-13 clubs, 14-26 hearts, 27-39 spades, 40-52 diamonds, ace
// to king; then the open gap and the blocked gap.
inline constexpr int OpenGap = 53;
inline constexpr int BlockedGap = 54;

// Every picture the board can show, composed once from the pixel maps and kept.
class ArtSet {
public:
    ArtSet();

    // Card faces (no aces) and the two gaps have a card picture; only faces have a pointer.
    static bool hasCard(int code);
    static bool hasPointer(int code);

    const CardPicture& card(int code) const;
    const PointerPicture& pointer(int code) const;
    // The window's icon, and the smaller ones drawn for the desktop's menus and lists.
    const IconPicture& icon() const { return m_icon; }
    const SmallIconPicture& smallIcon() const { return m_smallIcon; }
    const MediumIconPicture& mediumIcon() const { return m_mediumIcon; }
    // The icon at one of DesktopIconSizes: the largest drawn icon that goes into the size a whole
    // number of times, enlarged pixel for pixel; else the largest that fits, on a teal margin.
    DesktopIcon desktopIcon(int size) const;

private:
    std::vector<CardPicture> m_cards;       // indexed by code, 0 to 54
    std::vector<PointerPicture> m_pointers; // indexed by code, 0 to 52
    IconPicture m_icon;
    SmallIconPicture m_smallIcon;
    MediumIconPicture m_mediumIcon;
};

} // namespace art
