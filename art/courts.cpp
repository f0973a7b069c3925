// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "courts.h"

// std
#include <cassert>
#include <string_view>

namespace art {

namespace {

// Each court is its own person, drawn whole from the top of the headgear to the card's middle:
// the face, hair, headgear, robe and what the figure holds tell the twelve apart, not only the
// suit's colours.
// clang-format off
// Jack of clubs: three-quarter face, a wide cap with a feather, an arrow held slantwise.
constexpr std::string_view JackOfClubs[] = {
    "...................KK33K........",
    "..........KKKKKKKKK333K.........",
    "........KK11111KK333KK..........",
    "......KK111111K333KK1KK.........",
    ".....K111111111KKK11111K........",
    "......KKKKKKKKKKKKKKKKK.........",
    ".........KWWWWWWWKYYK...........",
    ".........KKKWWKKWKYYK...........",
    ".........KWKWWWKWKYK............",
    "..K......KWWWWWWWKK.............",
    "...KK....KWWWWWWWWK.............",
    "....KKK..KWWRRWWWK..............",
    ".....KOK..KWWWWWKKK.............",
    ".....KOK.KKKKKKKWWWKKK..........",
    "......KOK3333333333333KK........",
    "......KKOK11111111111111K.......",
    ".....K11KKK11111111111111K......",
    "....K11KWWWK13331111111111K.....",
    "....K11KWWWK11311111111111K.....",
    "....K111KKK111311111111111K.....",
    "....K111111111311111111111K.....",
    "....K111111111311111111111K.....",
    "....K333333333333333333333K.....",
    "....K1111111112111111111111K....",
    "....K11111111111111111111111K...",
    "....K11111111121111111111111K...",
    "....K11111111111111111111111K...",
    "....K11111111121111111111111K...",
    ".....KKKKKKKKKKKKKKKKKKKKKKKK...",
    "...KK222222222222222222222222K..",
};
// Jack of hearts: in profile, a hat with a long feather, curled hair, a leaf held up.
constexpr std::string_view JackOfHearts[] = {
    "...................K2222K.......",
    "...............KKKKK22K22K......",
    ".............KK1111K2K.K2K......",
    "...........KK1111111KKKKK2K.....",
    ".........KK1111111111111KK......",
    "........K33333333333333K........",
    ".....K...KKKKKKKKKKKKKKMK.......",
    "....KLK....KKWWWWKMMMMMMK.......",
    "...KLGLK..KWWWWWWKMMMMMK........",
    "..KLLGLLKKWWWWWWWKKMMMMK........",
    "..KLLGLLK.KWWWWWWKKMMMMK........",
    "...KLGLK..KRWWWWK.KMMKMK........",
    "....KGK....KWWWKKKKKKKK.........",
    "....KGK...K2KKK2222222K.........",
    "....KKK..K3111111111111K........",
    "...KWWWKK311111111111111K.......",
    "...KWWWK11111111111111111K......",
    "....KKK1111111111111111111K.....",
    "......K1121212121211111111K.....",
    "......K1212121212121111111K.....",
    "......K1121212121211111111K.....",
    "......K1212121212121111111K.....",
    "......K1121212121211111111K.....",
    "......K1111111111111111111K.....",
    "......K3333333333333333333K.....",
    "......K1111111111111111111K.....",
    "......K1111111111111111111K.....",
    "......K1111111111111111111K.....",
    ".......KKKKKKKKKKKKKKKKKKK......",
    "......K3333333333333333333K.....",
};
// Jack of spades: in profile facing the other way, black hair, a soft cap, a halberd.
constexpr std::string_view JackOfSpades[] = {
    "..........................K.....",
    ".............KKKKK.......KSK....",
    "...........KK33333KK....KSSSK...",
    "..........K333333333K..KSSSSSK..",
    ".........K3333333333K...KSSSK...",
    ".........KKKKKKKKKKK.....KSSSK..",
    ".........KKKKWWWWWWWK....KSSK...",
    ".........KKKKWWWWKWWK....KOK....",
    ".........KKKKWWWWWWWK....KOK....",
    ".........KKKKWWWWWWWWK...KOK....",
    ".........KKKKWWWWWWWK....KOK....",
    ".........KK.KWWWWWRWK....KOK....",
    "..........KKKKWWWWKKK....KOK....",
    ".........K2222KKKK222K...KOK....",
    "........K1111111111113K..KOK....",
    ".......K11111111111111K..KKK....",
    "......K1111111111111111KKWWWK...",
    ".....K111111111111111111KWWWK...",
    ".....K1113111311131113111KKK....",
    ".....K1131311313113131311KOK....",
    ".....K1311131131311311131KOK....",
    ".....K1111111111111111111KOK....",
    ".....K1113111311131113111KOK....",
    ".....K1131311313113131311KK.....",
    ".....K1311131131311311131K......",
    ".....K1111111111111111111K......",
    ".....K1111111111111111111K......",
    ".....K1111111111111111111K......",
    "......KKKKKKKKKKKKKKKKKKK.......",
    ".....K2222222222222222222K......",
};
// Jack of diamonds: the laughing boy, full face, a round beret, a staff.
constexpr std::string_view JackOfDiamonds[] = {
    "....K........KKKKKK.K2K.........",
    "...KYK.....KK333333KK2K.........",
    "...KYK...KK333333333K22K........",
    "...KOK..K333333333333KKK........",
    "...KOK..K11111111111111K........",
    "...KOK...KKKKKKKKKKKKKK.........",
    "...KOK...KOOKKWWWWKKOOK.........",
    "...KOK...KOKWWWWWWWWKOK.........",
    "...KOK...KOKWWWKKWWWKOK.........",
    "...KOK...KOOKWWWWWWKOOK.........",
    "...KOK....KKWKKKKKKWKK..........",
    "...KOK.....KWWWWWWWWK...........",
    "...KOK....KKKWWWWWWKKK..........",
    "...KOK..KK222KKKKKK222KK........",
    "...KOKKK1111111111111111KK......",
    "...KKK11111111111111111111KK....",
    "..KWWWK111111111111111111111K...",
    "..KWWWK1111111111111111111111K..",
    ".K1KKK111111111111111111111111K.",
    ".K1KOK111111111111111111111111K.",
    ".K3KOK333333333333333333333333K.",
    ".K3KOK131131131111311311311313K.",
    ".K1KOK111111111111111111111111K.",
    ".K1KOK111111111111111111111111K.",
    ".K1KOK111111111111111111111111K.",
    ".K1KOK111111111111111111111111K.",
    ".K1KOK111111111111111111111111K.",
    ".K1KOK111111111221111111111111K.",
    "..KKOKKKKKKKKKKKKKKKKKKKKKKKKK..",
    ".K33K3333333333333333333333333K.",
};
// Queen of clubs: full face, fair hair falling straight, a tulip held to her breast.
constexpr std::string_view QueenOfClubs[] = {
    "............K..KK..K............",
    "...........KYKKYYKKYK...........",
    "...........KYYKYYKYYK...........",
    "..........KKYYYYYYYYKK..........",
    ".........KYKYRYYYYRYKYK.........",
    "........KYKYYYYYYYYYYKYK........",
    "........KYYKKKKKKKKKKYYK........",
    "........KYYYKKWWWWKKYYYK........",
    "........KYYKWKWWWWKWKYYK........",
    "........KYYKWWWKKWWWKYYK........",
    "........KYYKWWWWWWWWKYYK........",
    "........KYYKWRRRRRRWKYYK........",
    "........KYYKWWWWWWWWKYYK........",
    "......KKKYYYKWWWWWWKKYKKKK......",
    "....KK11KYYYYKKKKKKKRKRK11KK....",
    "...K1111KYYYYKWWWWKKRRRK1111K...",
    "..K11111KYYYK1WWWW1KKGKK11111K..",
    ".K1111111KKK11WWWWKGGGKK111111K.",
    ".K11111111111111111KKGGGK11111K.",
    ".K11111111111111111KKKKK111111K.",
    ".K1322222222222222KWWWK2222231K.",
    ".K1232323232323223KWWWK3232321K.",
    ".K12222222222222222KKK22222221K.",
    ".K1111111111111111111111111111K.",
    ".K1113111111311111131111113111K.",
    ".K1133311113331111333111133311K.",
    ".K1113111111311111131111113111K.",
    ".K1111111111111111111111111111K.",
    "..KKKKKKKKKKKKKKKKKKKKKKKKKKKK..",
    ".K2222222222222222222222222222K.",
};
// Queen of hearts: three-quarter face, auburn hair in waves, a rose raised beside her face.
constexpr std::string_view QueenOfHearts[] = {
    "..............K.K.K.K...........",
    ".............KYKYKYKYK..........",
    ".............KYYYYYYYK..........",
    "............KKYBYYBYYKK.........",
    "......KKK..KKYYYYYYYYKMK........",
    ".....KRRRKKMMKKKKKKKKMMMK.......",
    "....KRRMRRKMKWWWWWWWKMMMK.......",
    "....KRMRMRKMKWKKWKKWKMMMK.......",
    ".....KRRRKMMKWWKWWKWKMMMK.......",
    "......KGKKMMKWWWWWWWKMMMK.......",
    ".....KKGGKKMKWWWWWWWWKMMK.......",
    "....KLLGK..KKWWRRRWWKMMMK.......",
    ".....KLGK..KKWWWWWWKMMMMK.......",
    "......KKKKK3KKWWWWKMMMMK3KKK....",
    ".....KWWWK3KMMKKKKMMMMMK1133K...",
    ".....KKKWK11KMMMK1KMMMK111113K..",
    "....K111K1111KKK111KKMMK11111K..",
    "....K1111K11111111111KK111111K..",
    "....K11111K111111111111111111K..",
    "....KKKKKK2222222222222221111K..",
    "....K111121111111111111121111K..",
    "....K111121211211211211121111K..",
    "....K111121111111111111121111K..",
    "....K111121211211211211121111K..",
    "....K111121111111111111121111K..",
    "....K111121211211211211121111K..",
    "....K111121111111111111121111K..",
    "....K111122222222222222221111K..",
    ".....KKKKKKKKKKKKKKKKKKKKKKKK...",
    "...KK333333333333333333333333K..",
};
// Queen of spades: full face, black hair parted in the middle, a sceptre and a small flower.
constexpr std::string_view QueenOfSpades[] = {
    "..............K..K..............",
    ".............KYKKYK......KKK....",
    "............KYYYYYYK....KYYYK...",
    "............KYRYYRYK...KYRRRYK..",
    "..........KKYYYYYYYYKK..KYYYK...",
    ".........KKKKKKKKKKKKKK..KYK....",
    ".........KKKWWWWWWWWKKK..KYK....",
    ".........KKKKKWWWWKKKKK..KYK....",
    ".........KKKWWWKKWWWKKK..KYK....",
    ".........KKKWWWWWWWWKKK..KYK....",
    ".........KKKWRRRRRRWKKK..KYK....",
    ".........KKKWWWWWWWWKKK..KYK....",
    "........KKKKKWWWWWWKKKKK.KYK....",
    "......KKKKKKKKKKKKKKKKK3KKYK....",
    "....KKAKAKKKKWWWWWWKKK331KKK....",
    "...KKAAYAAKWWWWWWWWWWW33KWWWK...",
    "..K11KAAAKKWKWKWWKWKWK33KWWWKK..",
    ".K1111KGK3311111111113311KKK11K.",
    ".K111KGGK1331111111133111KYK11K.",
    ".K1211KKK1133111111331111KYK21K.",
    ".K111KWWWK113311113311112KYK11K.",
    ".K1211KKK11113333331111111K121K.",
    ".K1111121111113333111111211111K.",
    ".K1211111111111331111111111121K.",
    ".K1111121111111111111111211111K.",
    ".K1211111111111111111111111121K.",
    ".K1111121111111111111111211111K.",
    ".K1211111111111111111111111121K.",
    "..KKKKKKKKKKKKKKKKKKKKKKKKKKKK..",
    ".K3333333333333333333333333333K.",
};
// Queen of diamonds: three-quarter face, red hair, a daisy held up at her shoulder.
constexpr std::string_view QueenOfDiamonds[] = {
    ".........K.K.K.K................",
    "........KYKYKYKYK...............",
    "........KYYYYYYYKK..............",
    "........KYRYYRYYKRKK............",
    ".......KKYYYYYYYYKRRK...........",
    "......KRRKKKKKKKKKRRRK..........",
    "......KRRRRKWWWWWWKRRK..........",
    "......KRRRRKKWKKWWKRRK..........",
    "......KRRRRKWWWKWWKRK...K.......",
    "......KRRRKWWWWWWWKRK..KWK......",
    "......KRRRKWWWWWWWWK..KWWWK.....",
    ".......KRRKWRRRWWWKK.KWWYWWK....",
    "......KKRRKWWWWWWWKKKKKWWWK.....",
    "....KK2KRRRKWWWWKKK222KKWK......",
    "...K221KRRRRKKKKKK11122KGK......",
    "..K21111KRRK11111111111KGLK.....",
    ".K1111111KK11111111111KKKK......",
    ".K1112111211121112111KWWWKK.....",
    ".K1121212121212121212KWWWK1K....",
    ".K11121112111211121112KKK111K...",
    ".K111111111111111111111111111K..",
    ".K1211121112111211121112111111K.",
    ".K1111111111111111111111111111K.",
    ".K1121112111211121112111211111K.",
    ".K1111111111111111111111111111K.",
    ".K1211121112111211121112111211K.",
    ".K1111111111111111111111111111K.",
    ".K1111111111111111111111111111K.",
    "..KKKKKKKKKKKKKKKKKKKKKKKKKKKK..",
    ".K2222222222222222222222222222K.",
};
// King of clubs: full face, brown beard, an orb in one hand and a sword upright in the other.
constexpr std::string_view KingOfClubs[] = {
    "...........K...KK...K......K....",
    "..........KYK.KYYK.KYK....KWK...",
    "..........KYYKYYYYKYYK....KWSK..",
    "..........KYYYYYYYYYYK....KWSK..",
    "..........KYRYYBBYYRYK....KWSK..",
    "..........KYYYYYYYYYYK....KWSK..",
    "..........KKKKKKKKKKKK....KWSK..",
    "..........KMWWWWWWWWMK....KWSK..",
    "..........KMKKWWWWKKMK....KWSK..",
    "..........KMWKWWWWKWMK....KWSK..",
    "..........KMWWWKKWWWMK....KWSK..",
    ".........KMMMMMWWMMMMMK...KWSK..",
    ".......KKKMMMMMRRMMMMMKKK.KWSK..",
    ".....KKWWKMMMMMMMMMMMMKWWKKWSK..",
    "....KWKKWWKMMMMMMMMMMKWWKWKWSK..",
    "...KKKYYKWWKMMMMMMMMKWWWWKKKKKK.",
    "..KKYRRRYKWWKMMMMMMKWWWKKYKKKYYK",
    ".KKYRYYYRYKWWKKKKKKWWWWWWKWWWKK.",
    ".KKYYYYYYYK11232232111111KWKWKK.",
    ".K1KKKKKKK1122222222111121KYK1K.",
    ".K1KWWWWWK11123223211111111K11K.",
    ".K11KKKKK211222222221121112111K.",
    ".K1111111111123223211111111111K.",
    ".K1211121111222222221111211121K.",
    ".K1111111111123223211111111111K.",
    ".K1112111211222222221121112111K.",
    ".K1111111111123223211111111111K.",
    ".K1111111111222222221111111111K.",
    "..KKKKKKKKKKKKKKKKKKKKKKKKKKKK..",
    ".K3333333333333333333333333333K.",
};
// King of hearts: three-quarter face, fair beard and no moustache, a sword raised behind his head.
constexpr std::string_view KingOfHearts[] = {
    ".............K..K..K.....KK.....",
    "............KYKKYKKYK..KKSWK....",
    "...........KYYYYYYYYYKKSSWK.....",
    "...........KYBYYRYYBYKSWKK......",
    "...........KYYYYYYYYYKKK........",
    "...........KKKKKKKKKKK..........",
    "...........KWWWWWWWYYYK.........",
    "...........KWKWWWKWYYYK.........",
    "......K..KKWWWWWWWWYYYK.........",
    "....KKYKKSSKWWWWWWWYYYK.........",
    "...KWWKYKKKKWRRRWWYYYYK.........",
    "...KWWWKYK.KYWWWWYYYYYKKKKKK....",
    "..K1KKKKYYKKYYYYYYYYYYK33333K...",
    "..K111K.KKKKKYYYYYYYYK111113K...",
    "..K1111K.K331KYYYYYYK1111113K...",
    "...K1111K12112KYYYYK11211211K...",
    "....K111K121121KKKK211211211K...",
    ".....K11K1211211211211211211K...",
    ".....KKK11211211211211211211K...",
    "....K11111211211211211211211K...",
    "....K11111211211211211211211K...",
    "....K11111211211211211211211K...",
    "....K11111211211211211211211K...",
    "....K11111211211211211211211K...",
    "....K11111211211211211211211K...",
    "....K11111211211211211211211K...",
    "....K11111211211211211211211K...",
    "....K11111211211211211211211K...",
    "....KKKKKKKKKKKKKKKKKKKKKKKKK...",
    "...K222222222222222222222222K...",
};
// King of spades: full face under a closed crown, long forked grey beard, a sword held point up.
constexpr std::string_view KingOfSpades[] = {
    "...K...........KK...............",
    "..KWK.........KYYK..............",
    "..KSWK......KKYYYYKK............",
    "..KSWK.....KYYRRRRYYK...........",
    "..KSWK....KYYRRRRRRYYK..........",
    "..KSWK....KYRRRRRRRRYK..........",
    "..KSWK....KYYYYYYYYYYK..........",
    "..KSWK....KYTYYTTYYTYK..........",
    "..KSWK....KKKKKKKKKKKK..........",
    "..KSWK.....KWWWWWWWWK...........",
    "..KSWK...KKKKKWWWWKKKKK.........",
    "..KSWK..K33KWKWWWWKWK33K........",
    "..KSWKKK333KWWWKKWWWK333KK......",
    "..KSWK1111KSSSSWWSSSSK1111K.....",
    ".KKKKKK11KSSSSSRRSSSSSK1111K....",
    "KYKKKYYK1KSSSSSSSSSSSSK12111K...",
    ".KWWWKK221KSSSSSSSSSSK1222111K..",
    ".KWKWK21111KSSSKKSSSK111121111K.",
    ".KKYK111121KSSSKKSSSK121111111K.",
    ".K1K21112221KSSKKSSK1222111211K.",
    ".K12221112111KK33KK11121112221K.",
    ".K1121111111211111121111111211K.",
    ".K1111121112221111222111211111K.",
    ".K1111222111211111121112221111K.",
    ".K1111121111111221111111211111K.",
    ".K1121111121112222111211111211K.",
    ".K1222111222111111112221112221K.",
    ".K1121111121111111111211111211K.",
    "..KKKKKKKKKKKKKKKKKKKKKKKKKKKK..",
    ".K2222222222222222222222222222K.",
};
// King of diamonds: in profile, pointed dark beard, an axe with its blade turned towards him.
constexpr std::string_view KingOfDiamonds[] = {
    ".....K..........K.K.K...........",
    "....KOKK.......KYKYKYK..........",
    "....KKSSK......KYYYYYYK.........",
    "....KKSSSK.....KYRYYRYK.........",
    "....KKSSSSK....KKKKKKKK.........",
    "....KKSSSSK...KWWWWWOOOK........",
    "....KKSSSK...KWKWWWWOOOOK.......",
    "....KKSSK...KWWWWWWWOOOOK.......",
    "....KOKK.....KWWWWWWOOOOK.......",
    "....KOK......KOOOOWWOOOK........",
    "....KOK.....KOORRWOOOOK.........",
    "....KOK......KOOOOOOOOK.........",
    "....KOK...KKKKOOOOOOOKKKKKK.....",
    "....KOK.KK1111KOOOOOK111111KK...",
    "....KOKK1111111KOOOK111111111K..",
    "....KKKKKKKKKK22KKK22211111111K.",
    "...KWWK1111111K111111121111111K.",
    "...KWWWK111111K313131212111111K.",
    "...KKKK2K11111K111111211211111K.",
    "...KKOK21KKKKK1313131211121111K.",
    "...KKOK21111111111111211112111K.",
    "...KKOK21313131313131211111211K.",
    "...KKOK21111111111111211111121K.",
    "...KKOK21313131313131211111112K.",
    "...KKOK21111111111111211111111K.",
    "...KKOK22222222222222211111111K.",
    "...KKOK11111111111111111111111K.",
    "...KKOK11111111111111111111111K.",
    "....KOKKKKKKKKKKKKKKKKKKKKKKKK..",
    "..KK3K333333333333333333333333K.",
};
// clang-format on

constexpr bool fits(PixelMap map) {
    if (map.size() != FigureHeight) {
        return false;
    }
    for (const std::string_view row : map) {
        if (row.size() != FigureWidth) {
            return false;
        }
    }
    return true;
}
static_assert(fits(JackOfClubs) && fits(JackOfHearts) && fits(JackOfSpades) &&
              fits(JackOfDiamonds) && fits(QueenOfClubs) && fits(QueenOfHearts) &&
              fits(QueenOfSpades) && fits(QueenOfDiamonds) && fits(KingOfClubs) &&
              fits(KingOfHearts) && fits(KingOfSpades) && fits(KingOfDiamonds));

} // namespace

CourtFigure courtFigure(int rank, Suit suit) {
    assert(rank >= 11 && rank <= 13);
    static constexpr CourtFigure Figures[3][4] = {
        {{JackOfClubs, {25, 0}},
         {JackOfHearts, {25, 0}},
         {JackOfSpades, {0, 0}},
         {JackOfDiamonds, {25, 0}}},
        {{QueenOfClubs, {0, 0}},
         {QueenOfHearts, {0, 0}},
         {QueenOfSpades, {0, 0}},
         {QueenOfDiamonds, {25, 0}}},
        {{KingOfClubs, {0, 0}},
         {KingOfHearts, {0, 0}},
         {KingOfSpades, {25, 0}},
         {KingOfDiamonds, {25, 0}}},
    };
    return Figures[rank - 11][static_cast<int>(suit)];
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
