// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "courts.h"

// std
#include <string_view>

namespace art {

namespace {

// One string per row, as the figure stands in the upper half of the card, from the top of the
// headgear down to below the divider's lowest step (rows under the divider do not show).

// clang-format off
// Jack of clubs: a young round face seen from the front, heavy-lidded eyes glancing aside under
// light olive brows, a longer nose with a darker tip and a smirk lifting at one corner, fair hair
// to the jaw under a flat red cap with a maroon brim and a long thin green feather laid along its
// crown; a yellow falling collar coming to a point over a short gilt placket; sloped shoulders and
// a blue doublet, its right side in shadow and long navy folds slanting in toward the waist, girt
// with a black belt and a square gilt buckle, its skirt spreading below to the divider in folds; an
// arrow with a yellow shaft shaded olive held up in a rounded fist, the thumb over the shaft and
// the shaft above and below the fingers, its red fletching low beside him; the other arm akimbo,
// the elbow out and the crook in the sleeve's shadow, its red cuff running into a hand whose
// fingers lie on the belt at his hip.
constexpr std::string_view JackOfClubs[] = {
    ".........KKKKKKKKKKK........KK..",
    "........KLLLLLLGGGGGK......KWSK.",
    ".........KKKKKKKKKKKGK....KWWSSK",
    ".........KRRRRRRRRRRMK....KKYOKK",
    "........KRRRRRRRRRRRRMKK...KYO..",
    ".......KMMMMMMMMMMMMMMMK...KYO..",
    ".......KYYYWWWWWWWWYYOKK...KYO..",
    ".......KYYWOOWWWWOOWYOK....KYO..",
    ".......KYYWWKKWWKKWWYOK....KYO..",
    ".......KYYWWWNWSWNWWOOK....KYOK.",
    ".......KYYWWWWWSDWWSOOK..KWWWSK.",
    "........KYWWWWWWRWWSOK..KWWSWWSK",
    "........KYOWWRRWWWSOOK.KRRWWSSK.",
    ".........KOKWWWWWSKOK.KRRMKKYOK.",
    "............KWWWSK....KBRRMKYO..",
    "........KKYYYKWWSKYYOKBBNK.KYO..",
    "......KKYYYYYYYYYYYOKBBNNK.KYO..",
    "....KKBBKYYYYYYYYOKBBBBNNK.KYO..",
    "...KBBBBBKYYYYYYOKBBBBNNK..KYO..",
    "..KBBBBBBBBBBKYOKBBBBBNNK..KYOK.",
    ".KBBBNNKBBBNBBBYBBBBBBNNK.KRYOMK",
    "KBBBNNNNKBBBNBBYBBBNBBNNK.KRYOMK",
    "KBBBBNNNKBBBNBBYBBBNBNNK..KRYOMK",
    ".KBBBBNNNKBBBNBBBBNBBNNK...KYOK.",
    "..KRRRRNNKBBBNBYYOBBBBNNK..KK...",
    "...KRRWWWWSKKKKYKOKKKKKKKK......",
    "....KRWWWSKBBBNYYOBBNBBBNNK.....",
    ".....KKKKKBBBNBBBBBNBBBNNK......",
    "....KBBBBBBBNBBBBBNBBBNNK.......",
    "....KBBBBBBNBBBBBBBBBNNK........",
    "....KBBBBBNBBBBBBBBBBNK.........",
    ".....KBBBBNBBBBBBBBBBK..........",
    "......KBBBBBBBBBBBBBK...........",
};
// Jack of hearts: a young man in profile looking to the left with a half smile, an open eye, a long
// pointed nose, his lips at the edge of the face over a firm jutting chin, short fair curls shaded
// olive that end on his collar, under a brimmed blue hat with a jewelled gilt band; a falling lace
// collar with a scalloped edge; a red doublet sloped from the collar to the shoulders, its maroon
// folds slanting in toward the waist; a leaf held up before his chest in a fist at the end of a
// bent sleeve with a blue cuff, the stem above, through and below the fingers; the other arm bent
// back with the elbow out, the forearm and its blue cuff running into a rounded fist whose
// fingertips lie over a gilt sash knotted at his other hip, its two ends falling over the full red
// skirt of the doublet that spreads to the divider.
constexpr std::string_view JackOfHearts[] = {
    "...K........KKKKKKKK............",
    "..KGK......KBBBBBBBNK...........",
    ".KLGK.....KBBBBBBBBBNK..........",
    "KLLGGK..KKKYYRYYRYYROKKK........",
    "KLLGLK..KBBBBBBBBBBBBNNK........",
    "KLGGLK...KKKKKKKKKKKKKKK........",
    "KLLGLK....KWWWWWWSKYYYOK........",
    "KLLGGK....KWOOWWWSKYYYOOK.......",
    "KLLGLK...KWWKNWWWSWKYYOOK.......",
    "KLGGLK.KWWWWWWWWWSWKYYYOOK......",
    "KLLGLK..KKWWWWWWWSSKYOYYOK......",
    "KLLGGK....KWWWWWWSKYYOYOOK......",
    ".KLGK.....KRMWWSKYYYYOOK........",
    "..KGK.....KWWWWSKYOYYOOK........",
    ".KKGWK....KKSSSKYYOYOOK.........",
    ".KWWWSBNKKWWWSKYOOOYOK..........",
    "KWWGWSBNKWWWWWSSWWSSK...........",
    "..KGSKRMKSWSWSSSWSSKKK..........",
    "..KGKRRRMKRRMRRRRRRRRMKK........",
    "..KGKRRRMKRRMRRRRRRMRRMMKK......",
    "..KGKRRRMKRRMRRRRRRMRRRRMMKK....",
    "...KRRRMKRRRRMRRRRMRRMRRRRMMK...",
    "...KRRRMKRRRRMRRRRMMMMMRRRRMMK..",
    "....KKKKRRRRRRMRMWWWSBBRRRRRMK..",
    ".......KRRRRRRMMWSWWSBNRRRRMMK..",
    ".......KRRRRRRRMWSWWSYYYYYYYK...",
    "......KYYOYYYYYYWOWSYRRRRRMMK...",
    ".....KYYOYOMRRRMRRRRRMRRRRMK....",
    "....KYYOMYOMRRRMRRRRMRRRRMK.....",
    "...KRYOMRRRMRRRMRRRMRRRRMK......",
    "...KRRMRMRRRRRMRRRRRMK..........",
    "...KRRRRMRRRRRMRRRRRK...........",
    "...KRRRRRRRRRRRRRRRK............",
};
// Jack of spades: in profile looking to the right, an open young eye under a heavy brow, a long
// straight nose over full red lips and a firm jutting chin, auburn hair falling in a bob to his
// nape under a yellow cap with a purple band and a fuchsia feather; a halberd on a gilt shaft
// shaded olive, with a spear point on top, a short spike toward him and a flaring axe blade away
// from him, held in a round fist (thumb over the shaft, the shaft showing beside and below the
// fingers) at the end of a purple sleeve with a gilt cuff; the other arm akimbo, elbow out, its
// crook in the sleeve's purple shadow and the hand lying on his hip over a black belt with a gilt
// buckle; a purple doublet lit fuchsia as a broad area on its left, from sloped shoulders into a
// wide skirt that meets the divider across most of the field, one dark fold down its lit side.
constexpr std::string_view JackOfSpades[] = {
    ".........KK..KKKKKK......KK.....",
    "........KFFKKYYYYYOK....KWSK....",
    ".........KFPKYYYYYOK...KKWSK..KK",
    "..........KFPPPPPPPPK.KSSDDKKKWK",
    ".........KYYYYYYYYYYOK.KKYOKSSWK",
    ".........KKKKKKKKKKKKK..KYOKSSWK",
    ".........KRRRRMWWWWWK...KDDKKSWK",
    "........KRRRRRMWWMMWWK..KYOK.KWK",
    ".......KRRRMRRMWWWKNWK..KYOK..KK",
    "......KRRRMRRMSWWWWWWK..KYOK....",
    "......KRRRMRRMSWWWWWWWK.KYOK....",
    "......KRRMRRMSWWWWWWWSK.KYOK....",
    "......KRRMRRMWWWWWMRRK..KYOK....",
    "......KMMRRMKWWWWWWWSK..KYOK....",
    ".......KKKKKKKWWWSK.....KYOK....",
    "......KKFFFPPPPPPPPPPKK.KYOK....",
    "....KKFFFFFFPPPPPPPPPPPPKYOK....",
    "...KFFFKFFFFFPPPPPPPPPPPKYOK....",
    "..KFFFPKFFFFPPPPPPPPPPYWWWOK....",
    "..KFFPPKFFFFPPPPPPPPPPYWWWSK....",
    ".KFFPPPKFFFPPPPPPPPPPPYSWSK.....",
    ".KFFPPPPKFFFFPPPPPPPPPPKKYOK....",
    ".KFFFFKWWWSFFPPPPPPPPPK.KYOK....",
    "..KFFKWWWWSFFPPPPPPPPPPKKYOK....",
    "...KKWWWWSKKKKKYOYKKKKKKKYOK....",
    "....KFFFWSFFPPPPPPPPPPPPPPPK....",
    "....KFFFFFPPPPPPPPPPPPPPPPPK....",
    "....KFFPFFFPPPPPPPPPPPPPPPPK....",
    "....KFFPFFFPPPPPPPPPPPPPPPPK....",
    "....KFFPFFFPPPPPPPPPPPPPPPPK....",
    "....KFFPFFFPPPPPPPPPPPPPPPPK....",
    "....KFFPFFFPPPPPPPPPPPPPPPPK....",
    "................................",
};
// Jack of diamonds: the laughing boy, seen from the front, his eyes shut in two laughing arcs set
// well apart, a short nose, a small upturned smile and a narrow chin; dark brown tufts at the
// temples under a red cap with a rolled gilt brim checked in olive and a red stone; a one-row neck
// over a white shirt in the red-trimmed V of a teal doublet lit aqua as an area on its left,
// sloping from the neck to the shoulders and drawn in at the waist under a red sash knotted at the
// front, its ends falling over a skirt that flares to the divider, a fold following the flare; red
// sleeves shaded maroon; one arm hanging at a slant to a gilt cuff and a fist low round a staff
// with a diamond finial (thumb over the staff, the staff showing below the fingers), the other bent
// out at the elbow and up to hold a green leaf on its stem above the fist.
constexpr std::string_view JackOfDiamonds[] = {
    "..KK........KKKKKKKK............",
    ".KYOK......KRRRRRRMMK...........",
    "KYRMOK....KRRRRRRRRMMK..........",
    "KYMMOK...KRRRRRRRRRRMMK.........",
    ".KYOK...KYYOOYYRRYYOOYOK........",
    ".KKKK...KOOOOOOOOOOOOOOK........",
    ".KYOK....KMMWWWWWWWWMMK.........",
    ".KYOK....KMWWWWWWWWWSMK.........",
    ".KYOK....KWWNWWWWWWNWSK...KKK...",
    ".KYOK....KWNWNWWSWNWNSK..KLLGK..",
    ".KYOK....KWWWWWSSWWWWSK..KLLGGK.",
    ".KYOK.....KWWWMWWMWWSK...KKGKK..",
    ".KYOK.....KKWWWRRWWSKK...KWWWSK.",
    ".KYOK.......KWWWWWSK.....KWWWSK.",
    ".KYOK........KWWWSK......KYYOK..",
    ".KYOK......KARWWWSRTK....KRRMK..",
    ".KYOK.....KAATRWSRTTTK...KRRMK..",
    ".KYOK...KKAAATTRRTTTTTKK.KRRMK..",
    ".KYOK..KRKAAAATTTTTTTTTKRRRRMMK.",
    ".KYOK.KRRKAAAATTTTTTTTTKRRRRMMK.",
    ".KYOKKRRMKAAAATTTTTTTTTTKKKKKKK.",
    ".KYOKKRRMKAAAATTTTTTTTTTK.......",
    ".KYOKRRMKAAAATTTTTTTTTTTK.......",
    ".KYOKRRMKAAAATTTTTTTTTTK........",
    ".KYOKYYOKRRRKRRKRRRRRRRMK.......",
    ".KWWWWSKKAAAKRMKTTTTTTTTTK......",
    ".KYWWSSKKAAAKRMKTTTTTTTTTK......",
    ".KYOSK..KAAAKRMKTTTTTTTTTK......",
    ".KYOK..KAATATKKTTTTTTTTTTK......",
    ".KYOK.KAATAATTTTTTTTTTTTTK......",
    ".KKKK.KATAAATTTTTTTTTTTTTK......",
    "......KATAAATTTTTTTTTTTTTK......",
    "................................",
};
// clang-format on

static_assert(fitsFigure(JackOfClubs) && fitsFigure(JackOfHearts) && fitsFigure(JackOfSpades) &&
              fitsFigure(JackOfDiamonds));

} // namespace

CourtFigure jackFigure(Suit suit) {
    static constexpr CourtFigure Figures[] = {
        {JackOfClubs, {0, 0}},
        {JackOfHearts, {25, 0}},
        {JackOfSpades, {0, 0}},
        {JackOfDiamonds, {25, 0}},
    };
    return Figures[static_cast<int>(suit)];
}

} // namespace art
