// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "artset.h"
#include "cardface.h"
#include "icon.h"

// std
#include <cassert>

namespace art {

ArtSet::ArtSet() : m_cards(BlockedGap + 1), m_pointers(52 + 1) {
    for (int code = 1; code <= 52; ++code) {
        if (!hasPointer(code)) {
            continue;
        }
        m_cards[code] = cardFace(code);
        PointerPicture& pointer = m_pointers[code];
        for (int y = 0; y < PointerPicture::Height; ++y) {
            for (int x = 0; x < PointerPicture::Width; ++x) {
                pointer.set(x, y, m_cards[code].at(x, y));
            }
        }
    }
    m_cards[OpenGap] = openGap();
    m_cards[BlockedGap] = blockedGap();
    m_icon = gameIcon();
}

bool ArtSet::hasCard(int code) {
    return hasPointer(code) || code == OpenGap || code == BlockedGap;
}

bool ArtSet::hasPointer(int code) {
    return code >= 2 && code <= 52 && code % 13 != 1;
}

const CardPicture& ArtSet::card(int code) const {
    assert(hasCard(code) && "no picture for this code");
    return m_cards[code];
}

const PointerPicture& ArtSet::pointer(int code) const {
    assert(hasPointer(code) && "no pointer for this code");
    return m_pointers[code];
}

} // namespace art
