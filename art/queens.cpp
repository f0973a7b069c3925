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
// Queen of clubs: a mature queen in three-quarter view, turned toward her tulip: two-pixel brows
// and a lidded near eye, the far eye smaller beside the silver ridge of her nose, her far cheek cut
// by the hair, small lips set toward the turned side, under a three-pointed gold crown; auburn hair
// parted under the crown, maroon lit in red along two long locks that end on her near shoulder; her
// far arm bends, the elbow standing out, and rises to a gold cuff and a fist round the tulip's
// stem, the stem showing above and below the fist; her near arm falls in a long hanging sleeve
// lined navy, its bell curving in toward the divider, the hand coming out of it to a gold cuff and
// resting on her hip over the girdle; a blue gown shaded navy on its far side, full from the
// shoulders to the divider, its skirt widening under the raised arm, one fold running down from the
// waist; a gold girdle knotted at the front, one end falling from the knot.
constexpr std::string_view QueenOfClubs[] = {
    "............K..KK..K............",
    "...........KYKKYYKKYK...........",
    "..........KYYYYYYYYYOK..........",
    "..........KYRYYBBYYROK...K.K.K..",
    ".........KKKKKKKKKKKKKK.KYKYKOK.",
    "........KRRRMMMMWMMMMMK.KYYYYOK.",
    "........KRMMKWWWWWWSKMK.KYYYYOK.",
    ".......KRMRMKWMMWWMSKMMK.KYYYOK.",
    ".......KRMRMKWKNWWNSKMMK.KYYOOK.",
    ".......KRMRMKWWWWSWSKMMK..KYOK..",
    ".......KRMRMKWWWWWDSKMMK..KKGKK.",
    ".......KRMRMKWWWRMWKMMMK.KWWWSK.",
    "......KRMRMMMKWWWWSKMMMK.KWWWSK.",
    "......KRMRMMMMKWWSKMMMMK.KWWSSK.",
    "......KRMRMMMMKWSKMMMMMKYYYOGK..",
    "......KRMRMMKYWWSYKBBBNKBBBNGK..",
    ".....KBKRMKYYYYYYBBBBBNNKBBBNK..",
    "....KBBBKBBBBBBBBBBBBNNKBBBBNK..",
    "...KBBBBNKBBNBBBBBNBBNKBBBBBNK..",
    "...KBBBBNKBBNBBBBBNBBNKBBBBNNK..",
    "...KBBBBNNKBBNBBBNBBNNKBBBBNNK..",
    "...KBBBBBNNKBBNBBBNBBBBNNKKKKK..",
    "..KBBBBBBNKBBBNBBBNBBBBBBNK.....",
    "..KBBBBBNKYYKBBNBBBNBBBBBNNK....",
    "..KBBBBNKWWWWSYYYYOYYYYYYOOK....",
    "..KBBBBNKWWWWSBBBYOOYBBBBNNK....",
    "...KBBNBBKWWSBBBBYOBYBBBBNNK....",
    "...KBBNBBBKKBBBBBOBBBBBBBNNK....",
    "...KBBNBBBNBBBBNBBBBBBBBNNK.....",
    "...KBBNBBBNBBBNBBBBBBBBNNK......",
    "....KBNBBBNBBNBBBBBBBBNNK.......",
    "....KBNBBBNBNBBBBBBBBNNK........",
    "....KKKKKKKKKBBBBBBBNNK.........",
};
// Queen of hearts: a young, frontal queen with fair golden hair in waved locks, each wave lit on
// its outer side and shaded olive toward her face, ending on her shoulders; high thin olive brows
// over round bright eyes set wide, a nose of one silver stroke and a small open smile, under a gold
// crown on a red jewelled band; her near arm bends at the elbow and raises a red rose, its stem
// showing above and below her fist; the far blue sleeve slants down to a gold cuff and a hand,
// outlined and shaded silver, resting on a girdle of gold plates with black joints; a red gown
// shaded maroon on its far side with a gold chain and ruby at the neckline over a short placket,
// its folds running straight down; behind her a blue mantle hangs from the shoulders, showing at
// both sides of the gown down to the divider.
constexpr std::string_view QueenOfHearts[] = {
    "...............KK...............",
    "...........K..KYYK..K...........",
    "..........KYK.KRRK.KYK..........",
    ".........KKYYKKYYKKYOKK.........",
    "........KYKRYRRYRRYRMKOK........",
    "........KYKKKKKKKKKKKKOK........",
    ".......KYYYKWWWWWWWSKYOK........",
    "..KK...KYYOKWWWWWWWSKYOK........",
    ".KRRK..KYOOKWOOWWOOSKOOK........",
    "KRMRMK.KYYYKWWWWWWWSKYYK........",
    "KRRMMK.KYYOKWKBWWKBSKYOK........",
    ".KMMK..KYOOKWWWWSWWSKYOOK.......",
    "KGLLK..KYYYKWWRMRWWSKYYOK.......",
    "KGWWKK.KYYYOKWWWWWSKYOOK........",
    "KWWWSK.KYYOOKKWWSKKYYOK.........",
    "KGWWSKKBKYOOKYWWSYKYOKBK........",
    "KGYYYKBBBKKKRYYWSYYRKKKBBBK.....",
    "KGBBNKBBBBNKRRYRRYRRMMKBBBNK....",
    ".KBBNKBBBBNKRRRYYRRRMMKBBBNNK...",
    ".KBBBBBBBNKRRRRMMRRRMMKBBBNNK...",
    "..KKKNNNNKRRRRRYORRRMMKBBBNNK...",
    "...KBBNKRRRMRRRYORRRRMKBBBBNNK..",
    "...KBBNKRRRMRRRYORRRRMKBBBBBNK..",
    "...KBBNKRRRMRRRYORKKKKYYBBBNNK..",
    "..KBBBNKRRRMRRRYOKWWWWSYOKBBNK..",
    "..KBBBNKYYYKYYYYKWWWWSOOKBNK....",
    "..KBBNBKOOOKOOOOKKWWSKOOKBNK....",
    "..KBBNBKRRRMRRRRRKKKRRRMKNK.....",
    "...KNBBKRRRMRRRRMRRRRRMMKNK.....",
    "...KNBBKRRRMRRRRMRRRRRMMK.......",
    "...KNBBKRRRMRRRRMRRRRMMK........",
    "....KNBKRRRRMRRRRMRRRMMK........",
    "....KKKKRRRRMRRRRMRRRMK.........",
};
// Queen of spades: an older, stern queen in three-quarter view, turned toward her sceptre: heavy
// straight black brows, black lids over small navy eyes set close about a long silver nose ridge
// that ends in a dark nostril, pressed maroon lips drawn level, a narrow chin on a short neck,
// under a spiked crown; straight black hair with a silver sheen down its lit side, ending on her
// shoulders; a gold necklace with a ruby over a short gold placket; her shoulders slope from the
// neck into wide hanging sleeves; from the near one her fist comes in at the waist round the stem
// of an aqua bloom that stands on her breast, the stem showing above and below the fist; the far
// arm reaches out to a gold cuff and a fist round the gold sceptre, its shaft above and below the
// fingers, the sleeve falling from under it; a purple gown lit in fuchsia down its left side and on
// the near sleeve, a gold girdle of plates set with rubies, the skirt full down to the divider.
constexpr std::string_view QueenOfSpades[] = {
    "...........K...KK...K......KK...",
    "..........KYK.KYYK.KYK....KYYK..",
    "..........KYYKYYYOKYOK....KAAK..",
    "..........KYYYYYYYYYOK.....KK...",
    ".........KKYAYYRRYYAOKK...KYYK..",
    "........KKSKKKKKKKKKKKKK...KYK..",
    ".......KKSKKWWWWWWWWSKKK...KYK..",
    ".......KKSKKWKKKWWKKSKKK...KYK..",
    "......KKSKKKWWWWWWWWSKKK...KYK..",
    "......KKSKKKWWKKWSKKSKKK...KYK..",
    "......KKSKKKWWNNWSWNSKKK...KYK..",
    "......KKSKKKWWWWWSKWSKKK...KYK..",
    ".....KKSKKKKWWWWWWWWSKKK...KYK..",
    ".....KKSKKKKWWWMMMWWSKKK...KYK..",
    ".....KKSKKKKKWWWWWWSKKKK...KYK..",
    ".....KKSKKKKKKWWWWSK.KKK...KYK..",
    "......KKSKK...KWWSK..KKSK..KYK..",
    "......KKSKKKKPYRYOPKKKKSKK.KYK..",
    ".....KFFKAAAKPPYOPPPPPPK...KYK..",
    "....KFFKAAYAAKPYOPPPPPPPPKKKYKK.",
    "...KFFPKKAAAKFPYOPPPPPPPPYWWWSK.",
    "...KFFFPKKGKFFPYOPPPPPPPPYWWWSK.",
    "..KFFFPYWWWSKFPPPPPPPPPPPYWWWSK.",
    "..KFFFPYWWWSKFPPPPPPPPPPPFKKYKK.",
    "..KFFFPPKKGKFFPPPPPPPPPPPFPPPK..",
    "..KFFFPYYYRYYYRYYYRYYYOOPFPPK...",
    "..KFFFPFFPPPPPPPPPPPPPPPPPPPK...",
    "..KFFFPFFFPPPPPPPPPPPPPPPPPPK...",
    "..KKKKKFFFPPPPPPPPPPPPPPPPPPK...",
    "...KFFFFPPPPPPPPPPPPPPPPPPPPK...",
    "...KFFFFPPPPPPPPPPPPPPPPPPPPK...",
    "...KFFFFPPPPPPPPPPPPPPPPPPPPK...",
    "...KFFFFPPPPPPPPPPPPPPPPPPPPK...",
};
// Queen of diamonds: a calm young queen in three-quarter view turned away from her flower, fine
// grey brows over black lids and downcast navy eyes set wide apart, a silver nose jutting to her
// turned side, small red lips, a round chin on a bare neck, under a small coronet with a ruby;
// chestnut hair, olive lit and maroon in shadow, dressed up in a coil over each ear; her near arm
// rises in a teal sleeve lit in aqua to a gold cuff and a rounded fist round the stem of a blue
// cornflower, the stem above and below the fist; her shoulders slope from a gold necklace with a
// pendant; her other sleeve hangs at her side to a gold cuff and a hand laid on her skirt by a gold
// sash knotted at the waist, its two ends falling; a teal gown lit in aqua as an area down its left
// side, the skirt full down to the divider.
constexpr std::string_view QueenOfDiamonds[] = {
    "................K...............",
    "...........K...KRK...K..........",
    "..........KYK.KYMYK.KOK.........",
    "..........KYYYYYYYYYYOK.........",
    "..........KKKKKKKKKKKKK.........",
    ".........KOOOOOOOOOOMMK.........",
    ".......KOKWWWWWWWWSKOMK.........",
    "......KOMKWDDWWWDDSKOMK.........",
    ".....KOOKKWKKWWWKKSKKOOK..KKK...",
    "....KOOOMKWNNSWWNNSKOOOMKKBBNK..",
    "....KOOMMKWWWSWWWWSKOOMMKKBYNK..",
    "....KOMMMKWWSSWWWWSKOMMMKKBNNK..",
    ".....KMMKKWWWWWWWWSKKMMK..KLK...",
    "......KK.KWWRRMWWWSK.KKKKKWLK...",
    ".........KKWWWWWWSK..KATYOWWWK..",
    "...........KWWWWSK..KATTYOWWSK..",
    "............KWWSK..KATTTYOWSK...",
    ".........KAAKYYYOKATTTTTKKKLK...",
    ".......KATTTAAYOATTTTTTTTK.KLK..",
    ".....KATTTTAAATTTTTTTTTTTK......",
    "....KATTTTTAAATTTTTTTTTTTTK.....",
    "...KATTTTTTAAATTTTTTTTTTTTTK....",
    "...KATTTTTTAAATTTTTTTTTTTTTK....",
    "..KYYYOTTTTAAATTTTTTTTTTTTTTK...",
    "..KWWWSKYYYYYOKYYKOYYYYYYYYOK...",
    "..KWWSKAATTTTKYOYOKTTTTTTTTTK...",
    "..KKKKAAATTTKYOKKYOKTTTTTTTTK...",
    "..KAAAAATTTTTKKTTKKTTTTTTTTTK...",
    "..KAAAAATTTTTTTTTTTTTTTTTTTTK...",
    "...KAAAAATTTTTTTTTTTTTTTTTTK....",
    "...KAAAAATTTTTTTTTTTTTTTTTTK....",
    "...KAAAAATTTTTTTTTTTTTTTTTTK....",
    "...KAAAAATTTTTTTTTTTTTTTTTTK....",
};
// clang-format on

static_assert(fitsFigure(QueenOfClubs) && fitsFigure(QueenOfHearts) && fitsFigure(QueenOfSpades) &&
              fitsFigure(QueenOfDiamonds));

} // namespace

CourtFigure queenFigure(Suit suit) {
    static constexpr CourtFigure Figures[] = {
        {QueenOfClubs, {0, 0}},
        {QueenOfHearts, {25, 0}},
        {QueenOfSpades, {0, 0}},
        {QueenOfDiamonds, {25, 0}},
    };
    return Figures[static_cast<int>(suit)];
}

} // namespace art
