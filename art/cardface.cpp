// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "cardface.h"
#include "courts.h"
#include "fault.h"
#include "glyphs.h"
#include "pixelmap.h"

// std
#include <algorithm>
#include <span>

namespace art {

namespace {

constexpr int W = CardWidth;
constexpr int H = CardHeight;

// A card-sized field with the rounded outline: the corner pixels stay green, and the pixel
// diagonally inside each corner is black so that the line bends round it.
CardPicture outlined(std::uint8_t field) {
    CardPicture pic;
    pic.fill(field);
    for (int x = 0; x < W; ++x) {
        pic.set(x, 0, Black);
        pic.set(x, H - 1, Black);
    }
    for (int y = 0; y < H; ++y) {
        pic.set(0, y, Black);
        pic.set(W - 1, y, Black);
    }
    pic.set(0, 0, Green);
    pic.set(W - 1, 0, Green);
    pic.set(0, H - 1, Green);
    pic.set(W - 1, H - 1, Green);
    pic.set(1, 1, Black);
    pic.set(W - 2, 1, Black);
    pic.set(1, H - 2, Black);
    pic.set(W - 2, H - 2, Black);
    return pic;
}

// Where the large pips stand, as a standard deck lays them out: the top-left corner of each pip
// in the upper half; a turned slot is the same place turned into the lower half.
constexpr int Left = 12, Middle = 24, Right = 36;
constexpr int Top = 8, Upper = 25, Between = 17, Centre = 34;
// The 7's odd pip and the 8's pair stand halfway between the side columns' rows.
constexpr int Midway = (Top + Centre) / 2;
static_assert((Top + Centre) % 2 == 0, "the midway row must be a whole pixel");
constexpr bool Up = false, Turned = true;

constexpr Placement Twos[] = {{Middle, Top, Up}, {Middle, Top, Turned}};
constexpr Placement Threes[] = {{Middle, Top, Up}, {Middle, Centre, Up}, {Middle, Top, Turned}};
constexpr Placement Fours[] = {
    {Left, Top, Up}, {Right, Top, Up}, {Left, Top, Turned}, {Right, Top, Turned}};
constexpr Placement Fives[] = {{Left, Top, Up},
                               {Right, Top, Up},
                               {Middle, Centre, Up},
                               {Left, Top, Turned},
                               {Right, Top, Turned}};
constexpr Placement Sixes[] = {{Left, Top, Up},     {Right, Top, Up},    {Left, Centre, Up},
                               {Right, Centre, Up}, {Left, Top, Turned}, {Right, Top, Turned}};
constexpr Placement Sevens[] = {{Left, Top, Up},     {Right, Top, Up},     {Left, Centre, Up},
                                {Right, Centre, Up}, {Middle, Midway, Up}, {Left, Top, Turned},
                                {Right, Top, Turned}};
constexpr Placement Eights[] = {{Left, Top, Up},     {Right, Top, Up},     {Left, Centre, Up},
                                {Right, Centre, Up}, {Middle, Midway, Up}, {Middle, Midway, Turned},
                                {Left, Top, Turned}, {Right, Top, Turned}};
constexpr Placement Nines[] = {{Left, Top, Up},        {Right, Top, Up},     {Left, Upper, Up},
                               {Right, Upper, Up},     {Middle, Centre, Up}, {Left, Upper, Turned},
                               {Right, Upper, Turned}, {Left, Top, Turned},  {Right, Top, Turned}};
constexpr Placement Tens[] = {
    {Left, Top, Up},       {Right, Top, Up},          {Left, Upper, Up},     {Right, Upper, Up},
    {Middle, Between, Up}, {Middle, Between, Turned}, {Left, Upper, Turned}, {Right, Upper, Turned},
    {Left, Top, Turned},   {Right, Top, Turned}};

std::span<const Placement> pipLayout(int rank) {
    static constexpr std::span<const Placement> Layouts[] = {Twos,   Threes, Fours, Fives, Sixes,
                                                             Sevens, Eights, Nines, Tens};
    return Layouts[rank - 2];
}

// The court figure's frame; the figure stands inside it with a white margin, its upper half
// turned into the lower.
constexpr int FrameLeft = 11, FrameTop = 7;
constexpr int FrameRight = W - 1 - FrameLeft, FrameBottom = H - 1 - FrameTop;
constexpr int Margin = 1;

void drawCourt(CardPicture& pic, int rank, Suit suit) {
    for (int x = FrameLeft; x <= FrameRight; ++x) {
        pic.set(x, FrameTop, Black);
        pic.set(x, FrameBottom, Black);
    }
    for (int y = FrameTop; y <= FrameBottom; ++y) {
        pic.set(FrameLeft, y, Black);
        pic.set(FrameRight, y, Black);
    }
    static_assert(FrameRight - FrameLeft - 1 == FigureWidth + 2 * Margin);
    static_assert(FrameBottom - FrameTop - 1 == FigureHeight + 2 * Margin);

    // The upper part with its pip, then every pixel under the divider taken from its turned place
    // above it, then the divider itself.
    const CourtFigure court = courtFigure(rank, suit);
    const Inks inks = courtInks(suit);
    Picture<FigureWidth, FigureHeight> figure;
    figure.fill(White);
    stamp(figure, court.upperPart, {0, 0}, inks);
    stamp(figure, smallPip(suit), court.pipAt, inks);
    for (int x = 0; x < FigureWidth; ++x) {
        for (int y = dividerRow(x) + 1; y < FigureHeight; ++y) {
            figure.set(x, y, figure.at(FigureWidth - 1 - x, FigureHeight - 1 - y));
        }
        figure.set(x, dividerRow(x), Black);
    }
    for (int y = 0; y < FigureHeight; ++y) {
        for (int x = 0; x < FigureWidth; ++x) {
            pic.set(FrameLeft + 1 + Margin + x, FrameTop + 1 + Margin + y, figure.at(x, y));
        }
    }
}

} // namespace

CardPicture cardFace(int code) {
    check(code >= 1 && code <= 52 && code % 13 != 1, "no card face for code", code);
    const int rank = (code - 1) % 13 + 1;
    const auto suit = static_cast<Suit>((code - 1) / 13);
    const Inks inks{suit == Suit::Hearts || suit == Suit::Diamonds ? Red : Black};

    CardPicture pic = outlined(White);
    // The index over the small pip, both centred on one column, in the top-left corner and turned
    // in the other; the wide "10" keeps a white column between itself and the outline, so its pip
    // moves one pixel right to stay under it.
    const PixelMap index = rankIndex(rank);
    const int halfWidth = static_cast<int>(index[0].size()) / 2;
    const int indexX = std::max(2, 5 - halfWidth);
    const int pipX = indexX + halfWidth - 3;
    for (const bool turned : {false, true}) {
        stamp(pic, index, {indexX, 3, turned}, inks);
        stamp(pic, smallPip(suit), {pipX, 12, turned}, inks);
    }
    if (rank >= 11) {
        drawCourt(pic, rank, suit);
    } else {
        for (const Placement& at : pipLayout(rank)) {
            stamp(pic, largePip(suit), at, inks);
        }
    }
    return pic;
}

CardPicture openGap() {
    return outlined(Green);
}

CardPicture blockedGap() {
    CardPicture pic = outlined(Green);
    // Two bars at 45 degrees across the 48 x 48 square at columns 6-53, rows 15-62: 7 red pixels
    // across each, edged by one maroon pixel on either side. Red wins where a bar's edge meets the
    // other bar.
    constexpr int Side = 48, Left = 6, Top = 15;
    for (int j = 0; j < Side; ++j) {
        for (int i = 0; i < Side; ++i) {
            const int down = i - j > 0 ? i - j : j - i; // from the \ bar
            const int up =
                i + j - (Side - 1) > 0 ? i + j - (Side - 1) : (Side - 1) - i - j; // the /
            if (down <= 3 || up <= 3) {
                pic.set(Left + i, Top + j, Red);
            } else if (down == 4 || up == 4) {
                pic.set(Left + i, Top + j, Maroon);
            }
        }
    }
    return pic;
}

} // namespace art
