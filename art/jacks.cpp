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
// Jack of clubs: a young round face seen from the front, small wide-set eyes under light olive
// brows, a nose with a darker tip and a small mouth, fair hair to the jaw under a flat red cap with
// a maroon brim and a long thin green feather laid along its crown; a yellow falling collar coming
// to a point over a short gilt placket; sloped shoulders and a blue doublet, its right side in
// shadow and two long navy folds slanting in toward the waist, tapering from the pit of the raised
// arm to a gilt belt that follows the divider, clasped in red; an arrow held up in a fist at the
// end of the raised sleeve, the shaft above and below the fingers, its red fletching low beside
// him; the other arm akimbo, elbow out, its red cuff running into a hand that rests on his hip.
constexpr std::string_view JackOfClubs[] = {
    ".........KKKKKKKKKKK........K...",
    "........KLLLLLLGGGGGK......KSK..",
    ".........KKKKKKKKKKKGK....KWSDK.",
    ".........KRRRRRRRRRRMK....KKOKK.",
    "........KRRRRRRRRRRRRMKK....O...",
    ".......KMMMMMMMMMMMMMMMK....O...",
    ".......KYYYWWWWWWWWYYOKK....O...",
    ".......KYYWOOWWWWOOWYOK.....O...",
    ".......KYYWWKWWWWKWWYOK.....O...",
    ".......KYYWWWWWSWWWWOOK....KOK..",
    ".......KYYWWWWWDWWWSOOK...KWWWK.",
    "........KYWWWWWWWWWSOK...KWSSWSK",
    "........KYOWWWRMWWSOOK..KRWWWSK.",
    ".........KOKWWWWWSKOK..KRRKKOK..",
    "............KWWWSK....KBRRK.O...",
    "........KKYYYKWWSKYYOKBBNK..O...",
    "......KKYYYYYYYYYYYOKBBNNK..O...",
    "....KKBBKYYYYYYYYOKBBBBNNK..O...",
    "...KBBBBBKYYYYYYOKBBBBNNK...O...",
    "..KBBBBBBBBBBKYOKBBBBBNNK..KOK..",
    ".KBBBNNKBBBNBBBYBBBBBBNNK.KRORK.",
    "KBBBNNK.KBBBNBBYBBBNBBNNK.KRORK.",
    "KBBNNK..KBBBNBBYBBBNBNNK..KRORK.",
    ".KBBBNK..KBBBNBBBBNBBNNK...KOK..",
    "..KRRRK..KBBBNBBBNBBBNNK....K...",
    "...KRRWWWSKBBBNBBNBBKKK.........",
    "....KRWWWSKBBBNBKKKKYOK.........",
    ".....KKKKKBBKKKKRYYYYOK.........",
    ".........KKKYYYRRYYY............",
    ".........KYYYYYR................",
    ".........KYY....................",
    "................................",
    "................................",
};
// Jack of hearts: a young man in profile looking to the left with a half smile, a short nose,
// his lips at the edge of the face and a chin set back under them, short fair curls shaded olive
// that end on his collar, under a brimmed blue hat with a jewelled gilt band; a falling lace
// collar with a scalloped edge; a red doublet sloped from the collar to the shoulders, its maroon
// folds slanting in toward the waist, tapering below the raised elbow to the sash; a leaf held up
// before his chest in a fist at the end of a bent sleeve with a blue cuff, the stem above and
// below the fingers; the other arm bent back with the elbow out, the forearm running into a fist
// that rests on a blue sash following the divider, shaded navy along its lower edge.
constexpr std::string_view JackOfHearts[] = {
    "...K........KKKKKKKK............",
    "..KGK......KBBBBBBBNK...........",
    ".KLGK.....KBBBBBBBBBNK..........",
    "KLLGGK..KKKYYRYYRYYROKKK........",
    "KLLGLK..KBBBBBBBBBBBBNNK........",
    "KLGGLK...KKKKKKKKKKKKKKK........",
    "KLLGLK....KWWWWWWSKYYYOK........",
    "KLLGGK....KWOOWWWSKYYYOOK.......",
    "KLLGLK...KWWKWWWWSWKYYOOK.......",
    "KLGGLK..KWWWWWWWWSWKYYYOOK......",
    "KLLGLK...KKWWWWWWSSKYOYYOK......",
    "KLLGGK....KWWWWWWSKYYOYOOK......",
    ".KLGK.....KRMWWSKYYYYOOK........",
    "..KGK......KWWWSKYOYYOOK........",
    ".KKGWK.....KSSSKYYOYOOK.........",
    ".KWWWSBNKKWWWSKYOOOYOK..........",
    "KWWSWSBNKWWWWWSSWWSSK...........",
    ".KSSSKRMKSWSWSSSWSSKKK..........",
    "..KGKRRRMKRRMRRRRRRRRMKK........",
    "..KGKRRRMKRRMRRRRRRMRRMMKK......",
    "..KGKRRRMKRRMRRRRRRMRRRRMMKK....",
    "...KRRRMKRRRRMRRRRMRRKRRRRMMK...",
    "...KRRRMKRRRRMRRRKKKKKKKRRRMMK..",
    "....KKKKRRRRRRMRRKWWWSRRKKRMMK..",
    ".......KRRRRRRMRRKWWWSRRRRMMK...",
    ".......KRRRRRRRMRKSSKKKKKKKK....",
    "........KRRRRRRMKKKKBBK.........",
    "........KRRRKKKKBBBBNNK.........",
    ".........KKKBBBBNNNN............",
    ".........KBBNNNN................",
    ".........KNN....................",
    "................................",
    "................................",
};
// Jack of spades: in profile looking to the right, heavy-browed with an open eye, a short nose over
// red lips, auburn hair falling in a bob to his nape under a yellow cap with a purple band and a
// fuchsia feather; a halberd with a spike, a rounded axe blade and a back hook, its shaft gripped in
// one fist (shaft above and below the fingers) at the end of a purple sleeve with a gilt cuff; the
// other arm akimbo, the elbow thrust out and the hand low on his hip; a purple doublet lit in
// fuchsia on its left and along two folds that converge on the waist, tapering from sloped
// shoulders under a gilt collar to a gilt belt that follows the divider.
constexpr std::string_view JackOfSpades[] = {
    ".........KK..KKKKKK.......K.....",
    "........KFFKKYYYYYOK.....KWK....",
    ".........KFPKYYYYYOK.....KWK....",
    "..........KFPPPPPPPPK....KSKKK..",
    ".........KYYYYYYYYYYOK...KOKWWK.",
    ".........KKKKKKKKKKKKK.KKKOKWWWK",
    ".........KRRRRMWWWWWK.KSSKOKWWWK",
    "........KRRRRRMWWMMWWK.KKKOKWWSK",
    ".......KRRRMRRMWWWKWWK...KOKWSSK",
    "......KRRRMRRMSWWWWWWK....OKSSK.",
    "......KRRRMRRMSWWWWWWWK...OKKK..",
    "......KRRMRRMSWWWWWWSK....O.....",
    "......KRRMRRMWWWWWMRK.....O.....",
    "......KMMRRMKWWWWWWSK.....O.....",
    ".......KKKKKKKWWWSK.......O.....",
    ".........KKKYYYYYOKKK.....O.....",
    "......KKFFFPPPPPPPPPPKK...O.....",
    "....KKFFPPPFPPPPPPPPPPPPK.O.....",
    "...KFPPPPFPFPPPPPPPPPPPPPKOKK...",
    "..KFPPPKFPPFPPPPPPPFPPPYWWWSK...",
    "..KFPPK.KFPFPPPPPPPFPPPYWWWSK...",
    ".KFPPK..KFPPFPPPPPPPPPKKKKOKK...",
    ".KFPPK..KFPPPFPPPPPPFPPK..O.....",
    ".KFPPPK.KFPPPFPPPPPPFPPK..O.....",
    "..KFPPPYWWWSPFPPPPPFPPPK..O.....",
    "...KPPPYWWWSPPFPPPPFPPK...O.....",
    "....KKKKKKKKPPFPPPFPOOK.........",
    ".........KFPPPFPYYYOOOK.........",
    ".........KFPYYYYYYYOPPK.........",
    ".........KYYYYYYPPPPPPK.........",
    ".........KYYPPPPPPPPPPK.........",
    "................................",
    "................................",
};
// Jack of diamonds: the laughing boy, seen from the front, small dark eyes under raised maroon
// brows, a short nose, a small upturned smile and a narrow chin; dark brown hair showing under the
// cap at the temples and cut at the jaw, under a red cap with a rolled gilt brim and a red stone;
// a one-row neck over a white shirt in the red-trimmed V of a teal doublet lit aqua on its left and
// along two folds that converge on the waist, tapering from the shoulders to a gilt belt with a red
// clasp that follows the divider; red sleeves shaded maroon; one arm hanging beside him to a gilt
// cuff and a fist low round a staff with a diamond finial (staff above and below the fist), the
// other bent out at the elbow and up to hold a green leaf on its stem above the fist.
constexpr std::string_view JackOfDiamonds[] = {
    "..KK........KKKKKKKK............",
    ".KYOK......KRRRRRRMMK...........",
    "KYRMOK....KRRRRRRRRMMK..........",
    "KYMMOK...KRRRRRRRRRRMMK.........",
    ".KYOK...KYYYYYYRRYYYYYOK........",
    ".KKKK...KOOOOOOOOOOOOOOK........",
    ".KYOK....KMMWWWWWWWWMMK.........",
    ".KYOK....KMWMMWWWWMMSMK.........",
    ".KYOK....KMWWKWWWWKWSMK...KKK...",
    ".KYOK....KMWWWWWSWWWSMK..KLLGK..",
    ".KYOK....KWWWWWSSWWWWSK..KLLGGK.",
    ".KYOK.....KWWWMWWMWWSK...KKGKK..",
    ".KYOK.....KKWWWRRWWSKK...KWWWSK.",
    ".KYOK.......KWWWWWSK.....KWWWSK.",
    ".KYOK........KWWWSK......KYYOK..",
    ".KYOK......KARWWWSRTK....KRRMK..",
    ".KYOK....KATTTRWSRTTTRK..KRRMK..",
    ".KYOK.KRRTTTATTRRTTTTTRRKKRRMK..",
    ".KYOKKRRKTTTATTTTTTTTTRRRRRMMK..",
    ".KYOKKRRKTTTATTTTTTTATTRRRRMMK..",
    ".KYOKKRRKTTTTATTTTTTATTTKKKKKK..",
    ".KYOKRRMKTTTTATTTTTATTTTK.......",
    ".KYOKRRMKTTTTATTTTTATTTTK.......",
    ".KYOKYYOKATTTTATTTTATTTK........",
    "KWWWWWSKKATTTTATTTATTTTK........",
    "KWWWWWSKKATTTTATTTATTTTK........",
    ".KYOKKK.KATTTTTATTTTOOTK........",
    ".KYOK....KATTTTTRYYOOOK.........",
    ".KYOK....KATYYYRRYYO............",
    ".KYOK....KYYYYYR................",
    ".KKKK....KYY....................",
    "................................",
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
