// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "icon.h"
#include "glyphs.h"
#include "pixelmap.h"

// std
#include <string_view>

namespace art {

namespace {
constexpr std::string_view DottedCross[] = {
    "R......R", "........", "..R..R..", "...RR...", "...RR...", "..R..R..", "........", "R......R",
};
} // namespace

IconPicture gameIcon() {
    IconPicture icon;
    icon.fill(Teal);
    stamp(icon, largePip(Suit::Diamonds), {3, 3}, {Red});
    stamp(icon, largePip(Suit::Hearts), {19, 3}, {Red});
    stamp(icon, largePip(Suit::Clubs), {3, 19}, {Black});
    stamp(icon, largePip(Suit::Spades), {19, 19}, {Black});
    stamp(icon, DottedCross, {12, 12});
    return icon;
}

} // namespace art
