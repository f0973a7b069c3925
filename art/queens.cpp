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
// far upper arm hangs to an elbow standing out, creased at the bend, and the forearm rises from it,
// tapering, to a gold cuff and a fist round the tulip's stem, the stem showing above and below the
// fist; her near sleeve hangs, elbow out, and turns in to a gold cuff and a hand laid on her hip,
// thumb forward, its fingers creased in silver lying over the girdle; a blue gown
// shaded navy on its far side, two folds running in toward the waist, tapering from the shoulders
// and from under the raised arm to a one-row gold girdle with olive pairs that steps down along the
// divider with a row of gown below it.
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
    "......KRMRMMKYWWSYKBBBNKBBNKGK..",
    ".....KBKRMKYYYYYYBBBBBNNKBBBNK..",
    "....KBBBKBBBBBBBBBBBBNNKKBBBBNK.",
    "...KBBBBNKBBNBBBBBNBBNKBNKBBBNK.",
    "...KBBBBNKBBNBBBBBNBBNKBBNKBBNK.",
    "...KBBBBNNKBBNBBBNBBNNKBBBNBBNK.",
    "....KBBBNNKBBNBBBNBBBBNKBBNNNK..",
    "....KBBBBBNKBBNBNBBBBBNNKKKKK...",
    ".....KBBBBNKBBNBNBBBBBNNK.......",
    ".....KYYYYYKKKBBBBBBBNNK........",
    "......KWWWSWWKBBBBBBBNNK........",
    ".......KWWWWSKBBBBBBYOOK........",
    "........KWSWSWKBOOYYBBK.........",
    "........KKWSWKYYBBBBBNK.........",
    ".........KYYBBBBBBBBBBNK........",
    ".........KBBBBBBBBBBBNK.........",
    ".........KBBBBBBBBBBBNK.........",
    ".........KBBBBBBBBBBBNK.........",
};
// Queen of hearts: a young queen, her head turned three-quarter toward her rose, fair golden hair
// in waved locks ending on her shoulders, one lock falling over her far cheek; thin olive brows
// set high, the far one short, over lidded navy eyes looking toward the rose, the far eye
// narrower; a silver nose off the face's middle, its tip pointing to the rose, small red lips
// and the chin turned with it, under a gold crown with a ruby on a red band studded in gold; her
// near blue sleeve falls from the shoulder to the elbow and rises to a gold cuff and a rounded
// fist, thumb over the stem of a red rose with a leaf, the stem showing above and below the fist;
// the far sleeve bends at an elbow that stands out and turns in to a gold cuff and a hand laid on
// her waist, thumb to one side and two fingers resting on a gold girdle set with olive stones
// that runs along the divider, so that it and its turned copy make one belt; a red gown shaded
// maroon on its far side, narrowing from the shoulders to the girdle, a gold chain at the
// neckline over a short gold placket, its folds running in toward the waist.
constexpr std::string_view QueenOfHearts[] = {
    "...............KK...............",
    "...........K..KYYK..K...........",
    "..........KYK.KRRK.KYK..........",
    ".KKK.....KKYYKKYYKKYOKK.........",
    "KRRMK...KYKRRYRRRRYMMKOK........",
    "KRMRMK..KYKKKKKKKKKKKKOK........",
    "KMRMMK.KYYOKWWWWWWWSKYOK........",
    ".KMMK..KYYOKWOWWWOOSKYOK........",
    ".GKGK..KYOYKWWWWWWWSKOYK........",
    "GGKGK..KYOYKWKWWWKKSKOYK........",
    "..KWK..KYYOKWNWSWNWSKYOK........",
    ".KWWSK.KYYOOKWSSWWWSKYOYK.......",
    "KWSSSK.KYOYOKWRMWWSKYOYOK.......",
    "KWWWSK.KYOYOKWWWWSKYYOYK........",
    "KYYGK..KYOYOKKWWSKKYOYK.........",
    "KYYGK.KBKYOYKYWWSYKYOKBK........",
    "KBNK..KBBKKKRYYWSYYRKKKBBBK.....",
    "KBNK.KBBBBNKRRYRRYRRMMKBBBNK....",
    "KBNKKBBBBBNKRRRYYRRRMMKBBBNNK...",
    "KBBNBBBBBNKRRRRMMRRRMMKBBBNNK...",
    ".KBBBNNNNKRRRRRYORRRMMKBBBNNK...",
    "..KKKKKRRRMRRRRYORRRMMKBBBBNNK..",
    ".......KRRMRRRRYORRRMKKKBBBNNK..",
    ".......KRRRMRRRYORKKYYBBBBNNK...",
    "........KRRMRRRYKKWWSYOBNNK.....",
    "........KRRRMRRKWWWWSYOKKK......",
    "........KRRRMRRKKWSWSKK.........",
    ".........KRRMRRRKWSWYYK.........",
    ".........KRRRRRROYYOMMK.........",
    ".........KRRYOYYRRRRRMMK........",
    ".........KYYMRRRRRRRMMK.........",
    ".........KRRMRRRRRRRMMK.........",
    ".........KRRMRRRRRRRMMK.........",
};
// Queen of spades: an older, stern queen, nearly frontal, turned a little toward her sceptre: a
// narrow face tapering to a small chin, heavy two-pixel brows over close-set navy eyes, hollow
// cheeks lined in silver, a silver nose ridge with a silver under-side, pressed maroon lips, a
// short neck, under a spiked gold crown; straight black hair in locks falling to her shoulders,
// lit in silver and grey on the near side, a grey strand on the far side; a gold necklace with a
// ruby over a short gold placket; her shoulders slope from the neck; her near sleeve, lit along
// its edge, flares as it angles down and out to a gold cuff and a fist under it, the green stem
// of a fuchsia flower running through the fingers, a silver crease, the thumb over the stem, a
// leaf above the fist and the stem's end below; her far sleeve, lit along its top, angles out to
// a gold cuff, its hem hanging below the wrist, and a fist the gold sceptre runs through, the
// thumb over the shaft on top, a silver crease and the shaded fingertips beside it; a purple gown
// with two fuchsia folds in a V to the placket and one down the middle, edged in fuchsia along
// each arm, narrowing under the arms to a pinched waist with air on both sides, then falling a
// little wider to a one-row gold belt set with rubies stepping with the divider.
constexpr std::string_view QueenOfSpades[] = {
    "...........K...KK...K......KK...",
    "..........KYK.KYYK.KYK....KYYK..",
    "..........KYYKYYYOKYOK....KAAK..",
    ".........KKYAYYRRYYAOKK....KK...",
    "........KKDKKKKKKKKKKKKK..KYYK..",
    "........KSDKKWWWWWSKKDKK...KYK..",
    ".......KSDKKWKKWWKKSKKDK...KYK..",
    ".......KSDKKWWNWWNWSKKDKK..KYK..",
    ".......KSDKKWWWWSWWSKKDKK..KYK..",
    "......KDSDKKWWWWSWWSKKDKK..KYK..",
    "......KDSKKKWSWSSWSSKKKDK..KYK..",
    "..K...KDSKKKKWMMMWSKKKKDK..KYK..",
    ".KFK..KDSKKKKWWWWSKKKKDKK..KYK..",
    "KFYFK.KDSDKKKKWWSKKKKDKK...KYK..",
    ".KFK...KDSKKKKKWSKKKKDDK...KYK..",
    "..G.....KDSKFKYYRYKPKDK....KYK..",
    "..G.....KFPPFPPPYPPPFPK....KYK..",
    ".LG...KFFPPPPFPPYPPFPPPK...KYK..",
    ".LG..KFPPPPFPPFPYPFPPPPFKKKWWK..",
    "..G..KFPPPKFPPPFYFPPFKPPYOWWYSK.",
    "..G.KFPPPPKFPPPPFPPPFKPPYOWSYSK.",
    "..G.KFPPPK.KFPPPFPPFKKPPYOWWYSK.",
    "..GKFPPPPK.KFPPPFPPK.KPPKKKKYK..",
    ".KWYYYOOK...KFPPFPPK..KK...KYK..",
    "KWGWSKKK...KFPPPFPPPK.......K...",
    "KWGSSK.....KFPPPFPPPK...........",
    "KWGWSK.....KPPPPFPPPK...........",
    ".KGKK......KPPPFPPPPK...........",
    "..G........KPPPFOOROKK..........",
    "...........KYRYYKKKKKK..........",
    "...........KKKKK................",
    "................................",
    "................................",
};
// Queen of diamonds: a calm young queen glancing toward her flower, fine grey brows over black
// lids, navy eyes, a silver nose with its underside, small red lips, a rounded jaw over a shaded
// neck; her fair hair is dressed up, rolled under a small coronet set with a ruby and a sapphire
// and gathered behind in a bun, one lock at each temple; sloped shoulders, her near sleeve bent
// up to a gold cuff and a fist the green stem of a pink flower runs through, thumb over the stem,
// a silver crease; her other sleeve puffed at the shoulder, banded in gold, hangs to a cuff and a
// fist round the yellow handle of a gold hand mirror glazed in aqua, the handle showing through
// it, above and below; a teal bodice lit in aqua on the left and in one fold, its sides stepping
// in toward a narrow one-row gold girdle with two blue stones that steps down with the divider;
// a sapphire pendant at her neckline.
constexpr std::string_view QueenOfDiamonds[] = {
    "...........K...K...K............",
    "..........KYK.KRK.KYK...........",
    ".....KKK..KYYKYYYKYOK...........",
    "....KYYOK.KYYYYBYYYOK...........",
    "...KYOYYOKKKKKKKKKKKKK..........",
    "...KYYOYOKYYYYYYYYYOOYK.........",
    "....KOOKYOKYWWWWWWWOKYOK........",
    ".....KKYOYKWDDWWWDDSKYOK........",
    ".......KOYKWKKWWWKKSKYOK........",
    ".......KYOKWWNWWWWNSKOYK...KFK..",
    ".......KOYKWWWWSWWWSKYK...KFFFK.",
    "........KKKWWWWSSWWSK.....FFYFF.",
    "..........KWWWWWWWWSK.....KFFFK.",
    "..........KWWWRRMWWSK......KFK..",
    "...........KWWWWWWSK........G...",
    "............KKWWSKK.........G...",
    ".............KSSSK.........KGK..",
    ".KKK......KKTYWWSYTKK....KKKWKK.",
    "KYYYK...KKAATYYBYYTTTKK..KWWGSK.",
    "KYAYK.KKAAAAATTTTTTTKAAKKKWSGSK.",
    "KYAYKKAATKAAATTTTTTTKATTYYWWGSK.",
    "KYYYKAATTKAAATTTTATTKTTTYYKKGKK.",
    ".KYKKATTTKAATTTTTATTKTTTKK..G...",
    ".KYK.KYYYYKATTTTTATTKTTK........",
    ".KWKKKATTTKATTTTATTKKKK.........",
    "KWYWSYYATTKATTTTATTK............",
    "KWYSSYYATTTKATTTATTK............",
    "KWYWSYYTTTTKATTTATTKK...........",
    ".KYKKKKKKKKKATTTBYYY............",
    "..Y........KYYYB................",
    "...........K....................",
    "................................",
    "................................",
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
