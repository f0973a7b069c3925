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
// stem, the stem showing above and below the fist; her near sleeve hangs, elbow out, and turns in
// to a gold cuff and a hand laid on her hip, thumb forward, just above the girdle; a blue gown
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
    "......KRMRMMKYWWSYKBBBNKBBBNGK..",
    ".....KBKRMKYYYYYYBBBBBNNKBBBNK..",
    "....KBBBKBBBBBBBBBBBBNNKBBBBNK..",
    "...KBBBBNKBBNBBBBBNBBNKBBBBBNK..",
    "...KBBBBNKBBNBBBBBNBBNKBBBBNNK..",
    "...KBBBBNNKBBNBBBNBBNNKBBBBNNK..",
    "....KBBBNNKBBNBBBNBBBBNNKKKKK...",
    "....KBBBBBNKBBNBNBBBBBNNK.......",
    ".....KBBBBNKBBNBNBBBBBNNK.......",
    ".....KYYYYYKBBBBBBBBBNNK........",
    "......KWWWWWSBBBBBBBBNNK........",
    ".......KWWWSBBBBBBBBYOOK........",
    "........KWSBBBBBOOYYBBK.........",
    "........KBBBOOYYBBBBBNK.........",
    ".........KYYBBBBBBBBBBNK........",
    ".........KBBBBBBBBBBBNK.........",
    ".........KBBBBBBBBBBBNK.........",
    ".........KBBBBBBBBBBBNK.........",
};
// Queen of hearts: a young, frontal queen with fair golden hair in waved locks ending on her
// shoulders, thin olive brows over wide-set blue eyes under black lids, a nose of one silver stroke
// and small red lips, under a gold crown on a red jewelled band; her near arm bends at the elbow
// and raises a red rose, its stem showing above and below her fist; the far blue sleeve bends at an
// elbow that stands out and slants down to a gold cuff and a hand laid flat on her waist, its
// fingertips on a one-row gold girdle set with olive stones that steps down along the divider with
// a row of gown below it; a red gown shaded maroon on its far side, narrowing from the shoulders to
// the girdle, a gold chain with a ruby at the neckline over a short gold placket, its folds running
// in toward the waist.
constexpr std::string_view QueenOfHearts[] = {
    "...............KK...............",
    "...........K..KYYK..K...........",
    "..........KYK.KRRK.KYK..........",
    ".........KKYYKKYYKKYOKK.........",
    "........KYKRYRRYRRYRMKOK........",
    "........KYKKKKKKKKKKKKOK........",
    ".......KYYOKWWWWWWWSKYOK........",
    "..KK...KYYOKWWWWWWWSKYOK........",
    ".KRRK..KYOYKWOOWWOOSKOYK........",
    "KRMRMK.KYOYKWKKWWKKSKOYK........",
    "KRRMMK.KYYOKWBBWWBBSKYOK........",
    ".KMMK..KYYOKWWWWSWWSKYOYK.......",
    "KGLLK..KYOYKWWWRMWWSKOYOK.......",
    "KGWWKK.KYOYOKWWWWWSKYOYK........",
    "KWWWSK.KYOYOKKWWSKKYOYK.........",
    "KGWWSKKBKYOYKYWWSYKYOKBK........",
    "KGYYYKBBBKKKRYYWSYYRKKKBBBK.....",
    "KGBBNKBBBBNKRRYRRYRRMMKBBBNK....",
    ".KBBNKBBBBNKRRRYYRRRMMKBBBNNK...",
    ".KBBBBBBBNKRRRRMMRRRMMKBBBNNK...",
    "..KKKNNNNKRRRRRYORRRMMKBBBNNK...",
    "......KRRRMRRRRYORRRMMKBBBBNNK..",
    ".......KRRMRRRRYORRRMKBBBBBNNK..",
    ".......KRRRMRRRRWRRMYYBBBBNNK...",
    "........KRRMRRRWWWSYYOBBNNK.....",
    "........KRRRMRWWWSSYOKKKKK......",
    "........KRRRMRRWSRRRYYOK........",
    ".........KRRMRRROYYORRK.........",
    ".........KRRYOYYRRRRMMK.........",
    ".........KOYRRRRRRRRRMMK........",
    ".........KRRMRRRRRRRMMK.........",
    ".........KRRMRRRRRRRMMK.........",
    ".........KRRMRRRRRRRMMK.........",
};
// Queen of spades: an older, stern queen in three-quarter view, turned toward her sceptre: a long
// face with heavy straight black brows, black lids over small navy eyes set close about a long
// silver nose ridge that ends in a dark nostril, a long upper lip over pressed maroon lips and a
// long narrow chin on a short neck, under a spiked crown; black hair falling in waved locks with a
// silver sheen down its lit side to her near shoulder, the far side hidden behind her cheek; a gold
// necklace with a ruby over a short gold placket; her near arm hangs from the shoulder to an elbow
// held out from her side and turns in to a gold cuff and a rounded fist at her waist, thumb and
// finger closed round the stem of a small aqua flower; the other sleeve, parted from the bodice by
// a fuchsia edge, reaches out to a gold cuff and a fist round the gold sceptre; a purple gown lit
// in fuchsia on the left and in one fold that runs in to the waist, narrowing from the shoulders to
// a one-row gold belt set with rubies that steps down with the divider above a fuchsia edge.
constexpr std::string_view QueenOfSpades[] = {
    "...........K...KK...K......KK...",
    "..........KYK.KYYK.KYK....KYYK..",
    "..........KYYKYYYOKYOK....KAAK..",
    ".........KKYAYYRRYYAOKK....KK...",
    "........KDSKKKKKKKKKKKKK..KYYK..",
    ".......KDSKKWWWWWWWWSKDK...KYK..",
    ".......KSDKKWKKKWWKKSKDK...KYK..",
    "......KSDDKKWWWWWWWWSKDK...KYK..",
    ".......KDSKKWWKKWSKKSKDK...KYK..",
    "......KDDSKKWWNNWSWNSKDK...KYK..",
    ".....KDSDKKKWWWWWSKWSKDK...KYK..",
    ".....KSDDKKKWWWWWWWWSKSK...KYK..",
    "......KDSKKKWWWWWWWWSKDK...KYK..",
    ".....KDDSKKKWWWMMMWWSKK....KYK..",
    "....KDSDKKKKKWWWWWWSK......KYK..",
    "....KSDDKK.KKWWWWWSK.......KYK..",
    ".....KDSK....KWWSK.........KYK..",
    "......KDSKKKKKYRYOKKKKKKKK.KYK..",
    "......KKDKPPPPPYOPPPPPKPPK.KYK..",
    "...KFPPPFPPPPPPYOPPPFPPPPPPKYK..",
    "..KFPPPPFPPPPPPYOPPPFPPPPPPKYK..",
    ".KFPPPPPFPPAPPPYOPPFPPPPPPYWWKK.",
    ".KFPPPPPFPAYAPPPPPPFPPPPPPYWWSK.",
    ".KFPPPPPFPPGPPPPPPFPPPPPKKKWYSK.",
    "..KFPPPPYYWGWPPPPPFPPPPPK.......",
    "...KFPPPYYWWWSPPPPFPPPPPK.......",
    "....KKKKKKKWSPPPPFPPRYYK........",
    "........KPPGPPPPYRYYFFK.........",
    ".........KPGYRYYFFFFPPK.........",
    ".........KYYFFFFPPPPPPK.........",
    ".........KFFPPPPPPPPPPK.........",
    "................................",
    "................................",
};
// Queen of diamonds: a calm young queen in three-quarter view turned away from her flower, fine
// grey brows over black lids and downcast navy eyes set wide apart, a silver nose jutting to her
// turned side, small red lips, a round chin on a short neck, under a small coronet with a ruby;
// fair hair parted under it and falling in gold locks shaded olive, the outer lock curling in at
// her jaw, the inner one lying on her shoulder; her near arm rises in a teal sleeve lit in aqua to
// a gold cuff and a rounded fist round the stem of a blue cornflower, the stem above and below the
// fist; her other sleeve hangs at her side to a gold cuff and a hand laid slanting on her skirt,
// fingertips just above the girdle; a teal gown lit in aqua on the left and in one fold that runs
// in to the waist, narrowing from the shoulders to a one-row gold girdle set with blue stones that
// steps down with the divider above an aqua edge along it.
constexpr std::string_view QueenOfDiamonds[] = {
    "................K...............",
    "...........K...KRK...K..........",
    "..........KYK.KYMYK.KOK.........",
    "..........KYYYYYYYYYYOK.........",
    "..........KKKKKKKKKKKKK.........",
    ".........KYYYYYOYYYYYOK.........",
    ".......KYKWWWWWWWWSKYOK.........",
    "......KYOKWDDWWWDDSKYOK.........",
    ".....KYYOKWKKWWWKKSKYYOKK.KKK...",
    ".....KYOYKWNNSWWNNSKYOYKKKBBNK..",
    "....KYOYOKWWWSWWWWSKYOYKKKBYNK..",
    "....KYOYOKWWSSWWWWSKYOYOKKBNNK..",
    "....KYOYOKWWWWWWWWSKYOYOK.KLK...",
    "....KYOYOKWWRRMWWWSKYOKKKKWLK...",
    "....KYYKOKKWWWWWWSKYOKATYOWWWK..",
    ".....KKYOK.KWWWWSKYOKATTYOWWSK..",
    "......KYOK...KWSKYOKATTTYOWSK...",
    ".....KKKKKKKYYYYOKAATTTTKKKLK...",
    "....KKAATTTTTTTTTTTTTTTTTKKLK...",
    "...KATTTKATTTTTTTTTTATTTTK.K....",
    "..KATTTTKATTTTTTTTTATTTTTK......",
    "..KATTTTKATTTTTTTTTATTTTK.......",
    "..KATTTKATTTTTTTTTATTTTTK.......",
    "..KATTTKATTTTTTTTTATTTTTK.......",
    "..KYYYOWATTTTTTTTTATTTTK........",
    "...KYWWWWSTTTTTTTATTTTTK........",
    "....KKWWWWSTTTTTTATTBYYK........",
    "......KKWWTTTTTTBYYYAAAK........",
    "........KTTTBYYYAAAATTK.........",
    "........KYYYAAAATTTTTTK.........",
    "........KAAATTTTTTTTTTK.........",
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
