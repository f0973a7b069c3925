// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "artset.h"
#include "cardface.h"
#include "fault.h"
#include "icon.h"

// std
#include <array>
#include <span>

namespace art {

// Composes every card, pointer and icon picture once, at construction; afterwards the accessors
// check a code and return references to the stored pictures. Both tables are indexed directly by
// card code, so slot 0 and the aces stay unfilled and the checks keep callers away from them. A
// pointer picture is the top-left corner of its card face, so the face must be composed first.
// desktopIcon builds a new picture on each call from the three stored icons.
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
    m_smallIcon = smallGameIcon();
    m_mediumIcon = mediumGameIcon();
}

bool ArtSet::hasCard(int code) {
    return hasPointer(code) || code == OpenGap || code == BlockedGap;
}

bool ArtSet::hasPointer(int code) {
    // A remainder of 1 marks the aces: 1, 14, 27 and 40.
    return code >= 2 && code <= 52 && code % 13 != 1;
}

const CardPicture& ArtSet::card(int code) const {
    check(hasCard(code), "no picture for code", code);
    return m_cards[code];
}

const PointerPicture& ArtSet::pointer(int code) const {
    check(hasPointer(code), "no pointer for code", code);
    return m_pointers[code];
}

DesktopIcon ArtSet::desktopIcon(int size) const {
    // Below the smallest drawn icon no picture fits, and none is made smaller.
    check(size >= SmallIconPicture::Width, "no drawn icon fits the size", size);
    struct Drawn {
        int size;
        std::span<const std::uint8_t> pixels;
    };
    // Largest first.
    const std::array<Drawn, 3> drawn = {{{IconPicture::Width, m_icon.pixels},
                                         {MediumIconPicture::Width, m_mediumIcon.pixels},
                                         {SmallIconPicture::Width, m_smallIcon.pixels}}};
    const Drawn* source = nullptr;
    for (const Drawn& candidate : drawn) {
        // The first exact divisor wins and needs the least enlarging: 64 takes the 32 icon twice,
        // while 48 passes over 32 and takes 24 twice.
        if (size % candidate.size == 0) {
            source = &candidate;
            break;
        }
    }
    // Changes source only when no size divided evenly: 22 takes the 16 icon. The size check at the
    // top guarantees that one fits.
    for (const Drawn& candidate : drawn) {
        if (source == nullptr && candidate.size <= size) {
            source = &candidate;
        }
    }
    const int times = size / source->size;
    const int margin = (size - times * source->size) / 2;
    // An odd remainder stops here: 17 leaves 1 pixel, which halves to margin 0, while 22 leaves 6
    // and gets margin 3.
    check(margin * 2 + times * source->size == size, "no even margin round the icon at size", size);

    DesktopIcon icon{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size * size), Teal)};
    for (int y = 0; y < times * source->size; ++y) {
        for (int x = 0; x < times * source->size; ++x) {
            // Integer division repeats each source pixel over a square block: at size 48, columns
            // 0 and 1 both read source column 0.
            icon.pixels[static_cast<std::size_t>((margin + y) * size + margin + x)] =
                source->pixels[static_cast<std::size_t>((y / times) * source->size + x / times)];
        }
    }
    return icon;
}

} // namespace art
