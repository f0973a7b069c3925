// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "pixelmap.h"
#include "fault.h"

namespace art {

namespace {
// Draws a character map into a row-by-row pixel buffer: stampPixels turns each symbol into a
// palette index through colourOf, works out its target pixel from the placement, and writes it
// there.
int colourOf(char symbol, const Inks& inks) {
    switch (symbol) {
    case '#':
        return inks.suit;
    case '1':
        return inks.dress;
    case '2':
        return inks.accent;
    case '3':
        return inks.trim;
    case 'K':
        return Black;
    case 'M':
        return Maroon;
    case 'G':
        return Green;
    case 'O':
        return Olive;
    case 'N':
        return Navy;
    case 'P':
        return Purple;
    case 'T':
        return Teal;
    case 'S':
        return Silver;
    case 'D':
        return Grey;
    case 'R':
        return Red;
    case 'L':
        return Lime;
    case 'Y':
        return Yellow;
    case 'B':
        return Blue;
    case 'F':
        return Fuchsia;
    case 'A':
        return Aqua;
    case 'W':
        return White;
    default:
        // Palette indexes and inks are never negative, so -1 can't be mistaken for a colour; this
        // is why the return type is int.
        return -1;
    }
}
} // namespace

void stampPixels(std::uint8_t* pixels, int width, int height, PixelMap map, Placement at,
                 const Inks& inks) {
    for (int row = 0; row < static_cast<int>(map.size()); ++row) {
        const std::string_view line = map[row];
        for (int col = 0; col < static_cast<int>(line.size()); ++col) {
            // Skipped before the lookup, since colourOf has no case for a dot; dots may therefore
            // also hang over the picture's edge.
            if (line[col] == '.') {
                continue;
            }
            const int colour = colourOf(line[col], inks);
            check(colour >= 0, "unknown symbol in a pixel map, character", line[col]);
            // Mirroring uses this row's own length: in a 32-symbol row, column 0 lands at at.x +
            // 31.
            int x = at.x + (at.mirrored ? static_cast<int>(line.size()) - 1 - col : col);
            int y = at.y + row;
            // Applied after mirroring, so the placement is given in unturned coordinates; on a 58
            // by 78 card (0, 0) becomes (57, 77).
            if (at.turned) {
                x = width - 1 - x;
                y = height - 1 - y;
            }
            // x needs its own test: x == width would still index a pixel, the first one of the
            // next row.
            check(x >= 0 && x < width && y >= 0 && y < height,
                  "a pixel map reaches outside its picture, row", row);
            pixels[y * width + x] = static_cast<std::uint8_t>(colour);
        }
    }
}

} // namespace art
