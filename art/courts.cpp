// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "courts.h"

// std
#include <cassert>
#include <string_view>

namespace art {

namespace {

// The left half of each figure from the crown to the waist; the right half is its mirror image
// and the lower half of the card the whole turned.
constexpr std::string_view KingHalf[] = {
    "...........K....K", "..........KYK..KY", "..........KYYK.KY", "..........KYYYKYY",
    "..........KYRYYYR", "..........KYYYYYY", "..........K333333", "........SSKKKKKKK",
    ".......SSSSKWWWWW", ".......SSSSKWKKWW", ".......SSSSKWWKWW", "........SSSKWWWWK",
    "........SSSKWSSSS", "........SSSSSSSSK", ".........SSSSSSSS", "....KKKKKSSSSSSSS",
    "...K11111KSSSSSSS", "..K1122221KSSSSSS", "..K1222211KSSSSSS", "..K1222211KKSSSSS",
    "..K12222111KKSSSS", "..K122221111KKKKK", "..K1222211113333Y", "..K1222211113333Y",
    "..K1222211113333Y", "..KKKKKKKKKKKKKKK", "..YYYYYYYYYYYYYYY", "..WKWWWKWWWKWWWKW",
    "..WWWWWWWWWWWWWWW", "..YYYYYYYYYYYYYYY", "..11111111111111K",
};
constexpr std::string_view QueenHalf[] = {
    ".................", "............K....", "...........KYK..K", "..........KYRYKKY",
    "..........KYYYYYY", ".........YKKKKKKK", "........YYYKWWWWW", ".......YYYYKWKKWW",
    ".......YYYYKWWKWW", ".......YYYYKWWWWK", ".......YYYYKWWWWW", ".......YYYYYKWWRR",
    ".......YYYYYYKWWW", "......YYYYYYYYKKK", "......YYYYYY2KWWW", "....KKYYYYY2KWWWW",
    "...K11YYYY2KWWWWW", "..K112YYY2KWWWWWW", "..K1122YY2KKWWWWW", "..K11222K33KKKKKK",
    "..K1112K3333Y3Y3Y", "..K1112K33333Y3Y3", "..K11112K33333333", "..K111112KKKKKKKK",
    "..1111111112YYYYY", "..1111111112YYYYY", "..1111111112KKKKK", "..KKKKKKKKKKKKKKK",
    "..WKWWWKWWWKWWWKW", "..WWWWWWWWWWWWWWW", "..11111111111111K",
};
constexpr std::string_view JackHalf[] = {
    ".................", ".................", "..............KKK", "...........KKK111",
    "..........K111111", ".........K1111111", "........K11111111", "........K33333333",
    "........KKKKKKKKK", ".........OOOKWWWW", "........OOOOKWWWW", "........OOOKWKKWW",
    "........OOOKWWKWW", "........OOOKWWWWK", "........OOOKWWWWW", ".........OOOKWKKK",
    "..........OOKWWWW", ".....KKKKKKKKKWWW", "....K11111111KKKK", "...K112222111K222",
    "..K1122222111K111", "..K1122222113K111", "..K112222211K3K11", "..K1122222113K111",
    "..K1122222111K111", "..K111111111111KK", "..K11111111111K2K", "..K111111111111KK",
    "..KKKKKKKKKKKKKKK", "..33333333333333Y", "..33333333333333Y",
};

// What each figure holds, drawn over its right-hand side: the object tells the suits' figures
// apart as much as their dress does.
constexpr std::string_view Sword[] = {
    "...K...", "..KSK..", "..KSK..", "..KSK..", "..KSK..", "..KSK..",
    "..KSK..", "..KSK..", "..KSK..", "..KSK..", "..KSK..", "..KSK..",
    "KKKKKKK", "KYYYYYK", "KKKYKKK", "..KWK..", ".KWWWK.", ".KKKKK.",
};
constexpr std::string_view Sceptre[] = {
    "..KKK..", ".KYRYK.", ".KYYYK.", "..KKK..", "..KYK..", "..KYK..",
    "..KYK..", "..KYK..", "..KYK..", "..KYK..", "..KYK..", "..KYK..",
    "..KYK..", ".KKYKK.", "..KYK..", "..KWK..", ".KWWWK.", ".KKKKK.",
};
constexpr std::string_view Axe[] = {
    "...K...", "..KOKK.", "..KOKSK", "..KOSSK", "..KOSSK", "..KOKSK",
    "..KOKK.", "..KOK..", "..KOK..", "..KOK..", "..KOK..", "..KOK..",
    "..KOK..", "..KOK..", "..KOK..", "..KWK..", ".KWWWK.", ".KKKKK.",
};
constexpr std::string_view Orb[] = {
    ".......", ".......", ".......", ".......", ".......", ".......",
    ".......", "...K...", "..KYK..", "...K...", ".KKKKK.", "KYYYYYK",
    "KYRRRYK", "KYYYYYK", ".KKKKK.", ".KWWWK.", ".KWWWK.", ".KKKKK.",
};
constexpr std::string_view Flower[] = {
    ".R.R.", "RRYRR", ".RRR.", "..G..", ".GG..", "..G.G", "..GG.", "..G..", ".KWK.", ".KKK.",
};
constexpr std::string_view Rose[] = {
    ".RRR.", "RRMRR", ".RRR.", "..G..", "G.G..", "GGG.G", "..GGG", "..G..", ".KWK.", ".KKK.",
};
constexpr std::string_view Mirror[] = {
    ".KKK.", "KAAAK", "KAWAK", "KAAAK", ".KKK.", "..O..", "..O..", "..O..", ".KWK.", ".KKK.",
};
constexpr std::string_view Wand[] = {
    ".KYK.", "KYRYK", ".KYK.", "..Y..", "..Y..", "..Y..", "..Y..", "..Y..", ".KWK.", ".KKK.",
};
constexpr std::string_view RedFeather[] = {
    "....RR", "...RRK", "..RRK.", ".RRK..", "RRK...",
};
constexpr std::string_view YellowFeather[] = {
    "....YY", "...YYK", "..YYK.", ".YYK..", "YYK...",
};
constexpr std::string_view Halberd[] = {
    "..K..", ".KSK.", ".KSK.", "KSSSK", "KSKKK", "KSK..", ".KOK.", ".KOK.", ".KOK.",
    ".KOK.", ".KOK.", ".KOK.", ".KOK.", ".KOK.", ".KWK.", "KWWWK", "KKKKK",
};
constexpr std::string_view Sprig[] = {
    "..L..", ".LGL.", "LGLGL", ".LGL.", "..G..", "..G..", "..G..", ".KWK.", ".KKK.",
};

} // namespace

CourtFigure courtFigure(int rank, Suit suit) {
    assert(rank >= 11 && rank <= 13);
    const auto s = static_cast<int>(suit);
    if (rank == 11) {
        static constexpr PixelMap Items[] = {RedFeather, Halberd, Sprig, YellowFeather};
        static constexpr Placement At[] = {{24, 0}, {27, 0}, {27, 8}, {24, 0}};
        return {JackHalf, Items[s], At[s]};
    }
    if (rank == 12) {
        static constexpr PixelMap Items[] = {Flower, Rose, Mirror, Wand};
        return {QueenHalf, Items[s], {27, 9}};
    }
    static constexpr PixelMap Items[] = {Sword, Sceptre, Axe, Orb};
    return {KingHalf, Items[s], {26, 0}};
}

Inks courtInks(Suit suit) {
    switch (suit) {
    case Suit::Clubs:
        return {Black, Blue, Yellow, Red};
    case Suit::Hearts:
        return {Red, Red, Yellow, Blue};
    case Suit::Spades:
        return {Black, Purple, Yellow, Teal};
    case Suit::Diamonds:
        return {Red, Teal, Yellow, Red};
    }
    return {};
}

} // namespace art
