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
// parted under the crown, maroon lit in red along two long locks that fall on her near shoulder;
// her far arm bends at the elbow and rises to a gold cuff and a fist round the tulip's stem, the
// stem showing above and below the fist; her near sleeve hangs to a gold cuff and a hand laid on
// her hip at the girdle; a blue gown shaded navy on its far side and in long folds, gold only at
// the neckline and the girdle, falling straight to the divider.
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
    ".....KRMRMMKBBYYYBBBBBNNKBBBNK..",
    "....KBKRMMKBBBBBBBBBBBBNNKBBNK..",
    "....KBBKMKBBBBBBBBBBBNKBBBBBNK..",
    "....KBBBKBBBBBBNBBBBBNKBBBBNNK..",
    "....KBBBNKBBBBBNBBBBNNKKKKKKK...",
    "....KBBBNKBBBBBNBBBBNNK.........",
    "....KBBBNKBBBBBNBBBBNNK.........",
    "....KBBBNKBBBBBNBBBBNNK.........",
    ".....KBYWWWSBBBNBBBBNNK.........",
    ".....KYYWWSKYYYYYYYYYOK.........",
    "......KKKKBBNBBNBBBBNNK.........",
    ".........KBBNBBNBBBBNNK.........",
    ".........KBBNBBNBBBBNNK.........",
    ".........KBNBBBNBBBBNNK.........",
    ".........KBNBBBNBBBBNNK.........",
    ".........KBNBBBNBBBBNNK.........",
    "................................",
};
// Queen of hearts: a young, frontal queen with fair golden hair falling in strands to her
// shoulders, olive brows over blue eyes lashed in black at their outer corners, a nose of one silver
// stroke and small red lips, under a gold crown on a red jewelled band; her near arm bends at the
// elbow and raises a red rose, its stem showing above and below her fist; the far blue sleeve hangs
// to a gold cuff and a hand laid on her gown, shading it in maroon below; a red gown shaded maroon
// on its far side, a gold chain with a ruby at the neckline and a gold girdle, two maroon folds
// parting down the skirt to the divider.
constexpr std::string_view QueenOfHearts[] = {
    "...............KK...............",
    "...........K..KYYK..K...........",
    "..........KYK.KRRK.KYK..........",
    ".........KKYYKKYYKKYOKK.........",
    "........KYKRYRRYRRYRMKOK........",
    "........KYKKKKKKKKKKKKOK........",
    ".......KYYOKWWWWWWWSKYOK........",
    "..KK...KYYOKWWWWWWWSKYOK........",
    ".KRRK..KYYOKWOOWWOOSKYOK........",
    "KRMRMK.KYYOKWKBWWBKSKYOK........",
    "KRRMMK.KYYOKWWWWWWWSKYOK........",
    ".KMMK..KYYOKWWWWSWWSKYOYK.......",
    "KGLLK.KYYYOKWWWRMWWSKYOYK.......",
    "KGKKKKKYOYYOKWWWWWSKYOYOK.......",
    "KWWWSKKYOYYOYKWWWSKYYOYOK.......",
    "KWWWSKKYOYYOYYKWSKYYOYYOK.......",
    "KGYYYKKBBYOYKYWWWSYKYOYBBK......",
    "KGBBNKBBNKRRYYYRMYYYMMKBBBNK....",
    ".KBBNKBBNKRRRRRRRRRRMMKBBNNK....",
    ".KBBBBBBNKRRRRRRRRRRMMKBBNNK....",
    "..KKKNNNNKRRRRRRRRRRMMKBBNNK....",
    ".....KKKKKRRRRRRRRRRMMKBBNNK....",
    ".........KYYYYYYYYYYYOKBBNNK....",
    ".........KRRRRMRRRKKKYOBBNNK....",
    ".........KRRRRMRRKWWWSYONNK.....",
    ".........KRRRRMRRKWWSYKKKK......",
    ".........KRRRMRRRMMMMMK.........",
    ".........KRRRMRRRMRRMMK.........",
    ".........KRRRMRRRMRRMMK.........",
    ".........KRRMRRRRMRRMMK.........",
    ".........KRRMRRRRMRRMMK.........",
    ".........KRRMRRRRMRRMMK.........",
    "................................",
};
// Queen of spades: an older, stern queen in three-quarter view, turned toward her sceptre: heavy
// straight black brows over small navy eyes, a long silver nose ridge, a grey line under
// the near eye and down her cheek, pressed maroon lips turned down at one corner, a narrow chin on a
// short neck, under a spiked crown; long black hair falling straight past her shoulders, a silver
// sheen down its lit side; a gold necklace with a ruby; her near arm bends across her waist to a gold
// cuff and a fist round the stem of a small aqua flower held to her breast, the stem above and below
// the fist; the other sleeve reaches out to a gold cuff and a fist round the gold sceptre's shaft;
// a purple gown lit in fuchsia on the left and in long folds, a gold panel down its front, falling
// straight to the divider.
constexpr std::string_view QueenOfSpades[] = {
    "...........K...KK...K......KK...",
    "..........KYK.KYYK.KYK....KYYK..",
    "..........KYYKYYYOKYOK....KAAK..",
    "..........KYYYYYYYYYOK.....KK...",
    ".........KKYAYYRRYYAOKK...KYYK..",
    "........KDSKKKKKKKKKKKKK...KYK..",
    ".......KDSKKWWWWWWWWSKDK...KYK..",
    ".......KDSKKWKKKWWKKSKDK...KYK..",
    "......KDSDKKWWNWWSWNSKDK...KYK..",
    "......KDSDKKWWDWWSWWSKDK...KYK..",
    "......KDSDKKWDWWWSSWSKDK...KYK..",
    "......KDSDKKWDWWWSKWSKDK...KOK..",
    ".....KDSDKKKWWWWWWWWSKDK...KYK..",
    ".....KDSDKKKWWWWMMWWSKDK...KYK..",
    ".....KDSDKKKKWWMWWWSKKDK...KYK..",
    ".....KDSDKKK.KWWWWSK.KDK...KYK..",
    ".....KDSDKKK..KWWSK..KDK...KYK..",
    ".....KDSDKKKKKYRYOKKKKK....KYK..",
    "......KDSKFFPPPYOPPFPPPK...KYK..",
    "......KFFPKAKPPYOPPFPPPPPKKKYK..",
    ".....KFFPKAYAKPYOPPPFPPPPYOWWSK.",
    "....KFFPPPKAKPPYOPPPFPPPPYOWWSK.",
    "...KFFPPPPKGKPPYOPPPFPPPPYOWWSK.",
    "...KFFFFYOWWSKPYOPPPFKKKKKKKYK..",
    "...KPPPPYOWWSKPYOPPPPPPPK...K...",
    "....KKKKKKKGKPPYOPPPPPPPK.......",
    ".......KFPPFPPPYOPPPFPPPK.......",
    ".......KFPPFPPPYOPPPFPPPK.......",
    ".......KFPPFPPPYOPPPFPPPK.......",
    ".......KFPPFPPPYOPPPFPPPK.......",
    ".......KFPPPFPPYOPPPFPPPK.......",
    ".......KFPPPFPPYOPPPFPPPK.......",
    ".......KFPPPFPPYOPPPFPPPK.......",
};
// Queen of diamonds: a calm young queen in three-quarter view turned away from her flower, heavy
// black lids over downcast navy eyes, fine grey brows, a silver nose and small red lips, a round
// chin on a short neck, under a small coronet with a ruby; fair hair parted under it and falling in
// gold locks shaded olive past her shoulders; her near arm rises in a teal sleeve lit in aqua to a
// gold cuff and a fist round the stem of a blue cornflower, the stem above and below the fist; her
// other sleeve hangs to a gold cuff and a hand laid on her skirt; a teal gown lit in aqua on the
// left and in two long folds, drawn in at a gold girdle and falling straight to the divider.
constexpr std::string_view QueenOfDiamonds[] = {
    "................K...............",
    "...........K...KRK...K..........",
    "..........KYK.KYMYK.KOK.........",
    "..........KYYYYYYYYYYOK.........",
    "..........KKKKKKKKKKKKK.........",
    ".........KYYYYYOYYYYYYOK........",
    ".......KYKWWWWWWWWSKYYOK........",
    "......KYYKDDWWDDDWSKYYOK........",
    ".....KYYOKWKWWKKWWSKYYYOK.KKK...",
    ".....KYYOKWNSWWNWWSKYYYOKKBBNK..",
    ".....KYYOKWWSWWWWWSKYYYOKKBYNK..",
    "....KYYYOKWSSWWWWWSKYYYOKKBNNK..",
    "....KYYYOKWWWWWWWWSKYYYOK.KLK...",
    "....KYYYOKWWRRMWWWSKYOKKKKKLKK..",
    "....KYYYOKKWWWWWWSKYOKATYOWWSK..",
    "....KYYYOKYKWWWWSKYOKATTYOWWSK..",
    ".....KYYOKYYKWWSKYOKATTTYOWWSK..",
    ".....KYYOKKKYYYOKKAATTTTKKKLK...",
    "......KOKKAATTTATTTATTTK..KLK...",
    "......KAATTTTTTATTTATTTK...K....",
    ".....KATTATTTTTATTTATTTK........",
    "....KATTATTTTTTATTTATTTK........",
    "....KATTTATTTTTATTTATTTK........",
    "....KATTTATTTTTATTTATTTK........",
    "....KATTKYYYYYYYYYYYYYOK........",
    "....KATTKOOOOOOOOOOOOOOK........",
    "....KYYOKATTTTATTTATTTTK........",
    ".....KWWWSTTTTATTTATTTTK........",
    "......KWSATTTTATTTATTTTK........",
    ".......KKATTTTATTTATTTTK........",
    "........KATTTTATTTATTTTK........",
    "........KATTTTATTTATTTTK........",
    "........KATTTTATTTATTTTK........",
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
