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
// a maroon brim and a long thin green feather laid along its crown; a yellow falling collar, red
// cuffs, gilt buttons, a blue doublet in shadow on its right side and narrowing toward the belt;
// an arrow held up in a creased fist, the thumb over the shaft, the other arm akimbo with its elbow
// out, its sleeve shaded navy inside a blue edge, and its fist resting on his hip on top of a gilt
// belt that follows the divider, clasped in the middle with a red stone.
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
    ".......KYOWWWWWDWWWSOOK...KWWWK.",
    "........KYWWWWWWWWWSOK...KWSSWSK",
    "........KYOWWWRMWWSOOK..KRWWWSK.",
    ".........KOKWWWWWSKOK..KRRKKOK..",
    "............KWWSSK....KBRRK.O...",
    ".........KKKKWWWSKKKKKBBNNK.O...",
    ".......KKYYYYKKKKKYYKBBBNNK.O...",
    "....KKKBKYYYYYYYYYOKBBBBNNK.O...",
    "...KBBBBBKKYYYYYOKBBBBBNNK..O...",
    "..KBBBBNBKBKKYYOKKBBBNNK...KOK..",
    ".KBBBBNBKKBBBBKOKBBBBNNK..KRORK.",
    ".KBBBBNNBKBBBBBYBBBBNNNK..KRORK.",
    ".KBBBNNNBKBBBBBBBBBBNNNK..KRKRK.",
    ".KBBBBNNBKBBBBBYBBBNNNK....K.K..",
    "..KBBBNBKKBBBBBBBBBNNNK.........",
    "...KBBNNRRWWSBBBYBBNNK..........",
    "....KKBRRWWSWSBBKKKKOK..........",
    ".....KKRRSSSKKKKOYYOOK..........",
    "........KKKKYYYORYYO............",
    "..........KYYYYR................",
    "..........KY....................",
    "................................",
    "................................",
};
// Jack of hearts: a young man in profile looking to the left with a half smile, a short round
// nose and a chin set back under his lips, an ear before short fair curls that end on his collar,
// shaded olive at the back, under a brimmed blue hat with a jewelled gilt band; a falling lace
// collar with a scalloped edge, shaded silver; a red doublet in shadow on its right side, narrowing
// from sloped shoulders to a blue sash that follows the divider; a leaf held up in one fist, the
// thumb over the stem and the stem below the fingers; the other arm akimbo, its red sleeve bent at
// the elbow thrust out and running back down to a blue cuff, its fist on his hip above the sash.
constexpr std::string_view JackOfHearts[] = {
    "...K........KKKKKKKK............",
    "..KGK......KBBBBBBBNK...........",
    ".KLGK.....KBBBBBBBBBNK..........",
    "KLLGGK..KKKYYRYYRYYROKKK........",
    "KLLGLK..KBBBBBBBBBBBBNNK........",
    "KLGGLK...KKKKKKKKKKKKKKK........",
    "KLLGLK....KWWWWWWSKYYYOK........",
    "KLLGGK....KWOOWWWSKYYYOOK.......",
    "KLLGLK..KKWWKWWWWSWKYYOOK.......",
    "KLGGLK.KWWWWWWWWWDWKYYYOOK......",
    "KLLGLK..KKWWWWWWWSSKYOYYOK......",
    "KLLGGK....KWWWWWWSKYYOYOOK......",
    ".KLGK.....KRMWWSKYYYYOOK........",
    "..KGK......KWWWSKYOYYOOK........",
    ".KKGWK.....KSSSKYYOYOOK.........",
    ".KWWWSBBKKWWWSKYOOKYOK..........",
    "KWWSWSBNKWWWWWSSWWSSK...........",
    ".KSSSKRMKSWSWSKSWSSKKKKKKK......",
    "..KGKRRRMKRKKRKKRKKKRRRRRMK.....",
    "..KGK.KRRKRRRRRRRMMRRRRRRMMK....",
    "..KGK...KRRRRRRRRMMKRRRRRMMMK...",
    "...K....KRRRRRRRRMMKMKRRRMMK....",
    ".........KRRRRRRRMMKMMKRRMK.....",
    ".........KRRRRRRMMMKMMKRRMK.....",
    "..........KRRRRRMMMKBBBNK.......",
    "..........KRRRRRMMKWWWBNK.......",
    "...........KRRRRMKWWSSNK........",
    "...........KRRRMMKKBNK..........",
    "..........KKKKBBBBBNK...........",
    "..........KBBBBBBNNK............",
    "..........KBBNNNNK..............",
    "..........KK....................",
    "................................",
};
// Jack of spades: in profile looking to the right, heavy-browed with an open eye, a short nose over
// red lips, auburn hair falling in a bob to his nape under a yellow cap with a wide brim, a purple
// band and a fuchsia feather; a halberd with a spike, a rounded axe blade and a back hook, its
// shaft gripped in one fist (shaft above and below the fingers) at the end of a purple sleeve lit
// in fuchsia, slanting from his shoulder to a gilt cuff; the near arm a puffed purple sleeve with a
// gilt hem over a red undersleeve, its hand on his hip lying on the doublet, a blue cape edged in
// aqua billowing behind it; a purple doublet lit in fuchsia on its left, narrowing to a gilt belt
// at the waist, with a braided gilt placket down the front and a fuchsia hem along the divider.
constexpr std::string_view JackOfSpades[] = {
    ".........KK..KKKKKK.......K.....",
    "........KFFKKYYYYYOK.....KWK....",
    ".........KFPKYYYYYOK.....KWK....",
    "..........KFPFPFPFPPK....KSKKK..",
    ".........KYYYYYYYYYYOK...KOKWWK.",
    ".........KKKKKKKKKKKKK.KKKOKWWWK",
    ".........KRRRRMWWWWWK.KSSKOKWWWK",
    "........KRRRRRMWWMMWWK.KKKOKWWSK",
    ".......KRRRRMRMWWWKWWK...KOKWSSK",
    "......KRRRRMRMSWWWWWWK....OKSSK.",
    "......KRRRMRRWSWWWWWWWK...OKKK..",
    "......KRRRMRMSSWWWWWSK....O.....",
    "......KRRMRRMWWWWWMRK.....O.....",
    "....KKKMRRMRMWWWWWWSK.....O.....",
    "...KABNKRRMMMSKWWSKK......O.....",
    "..KABBBNKMMMKKKSWWKKK.....O.....",
    ".KABBBBNKKKKYKKSSKYFFKK...O.....",
    ".KABBBNKKFFPPKYYYYKFPFPK..O.....",
    ".KABBNKFPPPPPPFYOPFPPPPPKKOK....",
    ".KABBNKFPPPPPFPOYPPFPPPPYWWWK...",
    ".KABNKYYYOOKFPPYOPPPFPPPOWSSWK..",
    ".KABNKRRMMMKFPPOYPPPPKKKKKOK....",
    ".KABNKRRRMMKFPPYOPPPPK....O.....",
    ".KABBNKRRMMMKFPOYPPPPK....O.....",
    ".KABBBNKRMMMMKFYOPPPK.....O.....",
    "..KABBNKWWWWSKFOYPPPK.....O.....",
    "...KABBNKWSWSKYYYYYOK...........",
    "....KKBBNKWSKFPOYPPPPK..........",
    "......KKKKFPPPPYOPPPPK..........",
    "..........KFFPFOYPPPK...........",
    "..........KF....................",
    "................................",
    "................................",
};
// Jack of diamonds: the laughing boy, seen from the front, both eyes screwed up in laughing arcs,
// a short nose between them and a wide open grin with its corners turned up; dark brown
// hair cut at the jaw under a red cap with a rolled gilt brim, a white shirt in the neck of a teal
// doublet lit aqua on its left edge and tapering to a dotted gilt belt, the skirt of the doublet
// flaring from it to the divider; both arms in red sleeves with gilt cuffs; one fist round a staff
// with a diamond finial, the thumb over the staff and the staff above and below it, the other arm
// bent up to hold a green leaf on its stem above the fist; a silver shadow under his chin.
constexpr std::string_view JackOfDiamonds[] = {
    "..KK........KKKKKK..............",
    ".KYOK......KRRRRRMK.............",
    "KYRMOK....KRRRRRRRMK............",
    "KYMMOK...KYYYYYRYYYOK...........",
    ".KYOK...KYYYYYYYYYYYOK..........",
    ".KKKK..KMMMKKKKKKKKMMMK.........",
    ".KYOK..KMMKWWWWWWWWKMMMK........",
    ".KYOK...KMMWWWWWWWWSKMMK........",
    ".KYOK...KMMWWKKWKKWSKMMK...KK...",
    ".KYOK...KMMWKWWSWWKSKMMK..KLGK..",
    ".KYOK...KMMWWWWDWWWSKMMK.KLLGGK.",
    ".KYOK....KMWMRWWWRMSKMK..KLLGGK.",
    ".KYOK.....KKWMRRRMSKK....KLGGK..",
    ".KYOK.......KWWWWSK......KGGK...",
    ".KYOK........KSSSK......KWWWSK..",
    ".KYOK......KKKWWWSKKK..KWSSSWSK.",
    ".KYOK....KKRRKWWWSKRRKK.KWWWSK..",
    ".KYOK...KRRMMKSWWSKRRRRKKYYYOK..",
    ".KYOK..KRRMMKAKSSKTKRRMMKRRMK...",
    ".KYOK.KRRMMKAATKTTTTKRRMMRRMK...",
    ".KYOKKRRMMMKAATTTTTTTKRRRMMMK...",
    ".KWWKYYYOMKAATTTTTTTTKMRRRMK....",
    "KWSSWSYOK..KAATTTTTTKKKKKKK.....",
    "KSWWWSOK....KATTTTTK............",
    ".KSSK.....KKKYORRYOKKK..........",
    ".KYOK....KAATATTTTATTTKK........",
    ".KYOK...KAATTATTTTATTTTTK.......",
    ".KYOK...KAATTTTTTTTTTTTTK.......",
    ".KYOK...KAATTTTTTTTTTTTTK.......",
    ".KYOK...KAATTTTTTTTTTTTTTK......",
    "..KK...KAATTTTTTTTTTTTTTTK......",
    ".......KAATTTTTTTTTTTTTTTK......",
    "......KKKKKKKKKKKKKKKKKKKK......",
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
