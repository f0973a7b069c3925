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
// Jack of clubs: a boy's narrow face seen from the front, black-outlined from the cheeks to a
// small chin, tall eyes black over navy under short olive brows, a short silver nose and a small
// straight mouth, red with a maroon corner; a fair page-boy fringe straight across the brow and a
// lock each side to the cheek, yellow with olive strands and shaded olive on the right, under a
// flat red cap with a maroon brim and a long thin green feather laid along its crown; a yellow
// falling collar coming to a point over a short gilt placket; sloped shoulders and a blue doublet,
// its right side in shadow and two long navy folds slanting in toward the waist; one gilt belt
// shaded olive along the divider, so that it meets its turned copy as a single band, with a red
// clasp at the middle; an arrow with a steel head, silver lit and grey shaded, and a yellow shaft
// shaded olive held up in a fist outlined all round, the thumb over the shaft on top, a silver
// knuckle line and the shaft above and below it, its red fletching low beside him; the other arm
// akimbo, the elbow out and the crook in the sleeve's shadow, its red cuff running into a hand on
// the hip: the back of the hand notched where the thumb goes behind, the fingers laid over the
// belt with silver creases, the belt running on beside and under them.
constexpr std::string_view JackOfClubs[] = {
    ".........KKKKKKKKKKK........KK..",
    "........KLLLLLLGGGGGK......KSDK.",
    ".........KKKKKKKKKKKGK....KSSDDK",
    ".........KRRRRRRRRRRMK....KKYOKK",
    "........KRRRRRRRRRRRRMKK...KYO..",
    ".......KMMMMMMMMMMMMMMMK...KYO..",
    ".......KYYOYYOYYOYOYOOKK...KYO..",
    ".......KYYOWOOWWOOSYOOK....KYO..",
    ".......KYYOWWKWWKWSYOOK....KYO..",
    ".......KYYOWWNWSNWSYOOK....KYOK.",
    "........KYOWWWWSWWSYOK....KKWSK.",
    ".........KKWWWRRMWSKK....KWWWSK.",
    "...........KWWWWWSK....KRRSSSSK.",
    "............KWWWSK.....RRMWWWSK.",
    "...........KKWWWSKK...KBRMKKYO..",
    "........KKYYYKWWSKYYOKBBNK.KYO..",
    "......KKYYYYYYYYYYYOKBBNNK.KYO..",
    "....KKBBKYYYYYYYYOKBBBBNNK.KYO..",
    "...KBBBBBKYYYYYYOKBBBBNNK..KYO..",
    "..KBBBBBBBBBBBYOKBBBBBNNK..KYOK.",
    ".KBBBNNKBBBNBBBYBBBBBBNNK.KRYOMK",
    "KBBBNNNNKBBBNBBYBBBNBBNNK.KRYOMK",
    "KBBBBNNNKBBBNBBYBBBNBNNK..KRYOMK",
    ".KBBBBNNNKBBBNBBBBNBBNNK...KYOK.",
    "..KRRRRNNKBBBNBBBNBBBNNK...KK...",
    "...KRRRMKKKBBNBBNBBBBNK.........",
    "....KRRMWWWKKNBBNBBBYYK.........",
    ".....KRMWWWSKKNBRYYYOOKK........",
    "......KMWSWSYYYRMOOO............",
    ".......KWSWSOOOM................",
    "........KKOO....................",
    "................................",
    "................................",
};
// Jack of hearts: a young man in profile looking to the left with a half smile, an open eye under
// an olive brow, a straight forehead and a short nose that starts below the brow, two pixels out at
// its tip, its under-side silver with the upper lip coming back beneath it, the chin set on a jaw
// line; short fair curls shaded olive that end on his collar, under a brimmed blue hat with a
// jewelled gilt band; a falling lace collar; a red doublet sloped from the collar to the shoulders,
// its maroon folds slanting in toward the waist; a leaf held up before his chest in a fist shut on
// its stem (the thumb over the stem atop the fingers, a silver knuckle line, the stem above and
// below), the blue cuff under the fist, the sleeve running down to the elbow; the other arm akimbo,
// the elbow out, the forearm's blue cuff running into a hand laid on the hip, a silver knuckle line
// over fingers that hang on the belt; one gilt belt shaded olive, its lower edge on the divider.
constexpr std::string_view JackOfHearts[] = {
    "...K........KKKKKKKK............",
    "..KGK......KBBBBBBBNK...........",
    ".KLGK.....KBBBBBBBBBNK..........",
    "KLLGGK..KKKYYRYYRYYROKKK........",
    "KLLGLK..KBBBBBBBBBBBBNNK........",
    "KLGGLK...KKKKKKKKKKKKKKK........",
    "KLLGLK....KWWWWWWSKYYYOK........",
    "KLLGGK....KWOOWWWSKYYYOOK.......",
    "KLLGLK....KWKNWWWSWKYYOOK.......",
    "KLGGLK...KWWWWWWWSWKYYYOOK......",
    "KLLGLK..KWWWWWWWWSSKYOYYOK......",
    "KLLGGK...KSWWWWWWSKYYOYOOK......",
    ".KLGK.....KRMWSSKYYYYOOK........",
    "..KGK.....KWWWKKKYOYYOOK........",
    "..KWKK.....KKKSSKYOYOOK.........",
    ".KWWWSK.KKWWWSKYYOOYOK..........",
    ".KWSSSK.KWWWWWSSWWSSK...........",
    ".KWWWSK.KSSWSSSWSSSKKK..........",
    "..KGBBBNNKRRMRRRRRRRRMKK........",
    "..KGKRRRMKRRMRRRRRRMRRMMKK......",
    "..KGKRRRMKRRMRRRRRRMRRRRMMKK....",
    "...KRRRMKRRRRMRRRRMRRKRRRRMMK...",
    "...KRRRMKRRRRMRRRRMKKKKKRRRMMK..",
    "....KKKKRRRRRRMRKKKKBBRRRRRMMK..",
    ".......KRRRRRRMKKWWSBNRRRRMKK...",
    ".......KRRRRRRRKWWWSBNKKKKK.....",
    "........KRRRRRRKWSSSYYK.........",
    "........KRRRRRRKWWSYOOK.........",
    ".........KRRYYYYOOOOOOK.........",
    ".........KYYOOOOOOOOOOO.........",
    ".........KOO....................",
    "................................",
    "................................",
};
// Jack of spades: in profile looking to the right, an open young eye under a heavy brow, a short
// nose over red lips, auburn hair falling in a bob to his nape under a yellow cap with a purple
// band and a fuchsia feather; a halberd on a gilt shaft shaded olive, with a spear point on top, a
// short spike toward him and a flaring axe blade away from him, held in a round fist (thumb over
// the shaft, the shaft showing beside and below the fingers) at the end of a purple sleeve with a
// gilt cuff; the other arm akimbo, elbow out, the hand lying on his hip with its fingers on the
// belt; a purple doublet lit in fuchsia on its left and along one fold that converges on the waist
// and stops at the belt, tapering from sloped shoulders to a one-row gilt belt with olive plates
// that steps with the divider, the doublet's fuchsia edge under it so the divider shows.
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
    "......KRRMRRMSWWWWWWSK..KYOK....",
    "......KRRMRRMWWWWWMRK...KYOK....",
    "......KMMRRMKWWWWWWSK...KYOK....",
    ".......KKKKKKKWWWSK.....KYOK....",
    ".........KKKYYYYYOKKK...KYOK....",
    "......KKFFFPPPPPPPPPPKK.KYOK....",
    "....KKFFPPPFPPPPPPPPPPPPKYOK....",
    "...KFPPPPPPFPPPPPPPPPPPPKYOK....",
    "..KFPPPKFPPFPPPPPPPPPPYWWWOK....",
    "..KFPPKPKFPPFPPPPPPPPPYWWWSK....",
    ".KFPPKPPKFPPFPPPPPPPPPYSWSK.....",
    ".KFPPKPPKFPPPFPPPPPPPPPKKYOK....",
    ".KFPPPKPKFPPPFPPPPPPPPK.KYOK....",
    "..KFPPPYWWWPPPFPPPPPPPK.KYOK....",
    "...KPPPYWWWSPPPFPPPPPPK.KYOK....",
    "....KKKKKWSPPPPFPPPPYYK.........",
    ".........KPPPPPPYOOYFFK.........",
    ".........KPPYOOYFFFFPPK.........",
    ".........KYYFFFFPPPPPPK.........",
    ".........KFFPPPPPPPPPPK.........",
    ".........KPPPPPPPPPPPPK.........",
    "................................",
};
// Jack of diamonds: the laughing boy, seen from the front, both eyes screwed up in laughing arcs, a
// short nose between them and a wide open grin with its corners turned up; dark brown hair cut at
// the jaw under a red cap with a rolled gilt brim, a short neck on a pleated gilt collar spread
// over the shoulders of a teal doublet lit aqua on its left edge and tapering to a dotted gilt
// belt, the skirt of the doublet flaring from it to the divider; both arms in red sleeves with gilt
// cuffs; one fist round a staff with a diamond finial, the thumb over the staff and the staff above
// and below it, the other arm bent up to hold a green leaf on its stem above the fist; a silver
// shadow under his chin.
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
    ".KYOK......KKKWWSKKK...KWSSSWSK.",
    ".KYOK....KKKYYYYYYOOKKK.KWWWSK..",
    ".KYOK...KRRMKYOYOYOKRRRKKYYYOK..",
    ".KYOK..KRRMMKATTTTTKRRMMKRRMK...",
    ".KYOK.KRRMMKAATTTTTTKRRMMRRMK...",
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
