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
// King of clubs: full face under a crown of three knobbed points, a full brown beard and moustache,
// an ermine collar, a pointed sword upright in his fist and a golden orb raised in the other hand.
constexpr std::string_view KingOfClubs[] = {
    "...K...........KK...............",
    "..KWK.....KK..KYYK..KK..........",
    "..KWK....KYYK.KYYK.KYYK.........",
    ".KWWSK...KYYYKYYYYKYYYK.........",
    ".KWWSK...KYYYYYYYYYYYOK.........",
    ".KWWSK...KYRYYYBBYYYROK.........",
    ".KWWSK...KOOOOOOOOOOOOK.........",
    ".KWWSK...KKKKKKKKKKKKKK.........",
    ".KWWSK....KWWWWWWWWWSK...KKK....",
    ".KWWSK....KWMMMWWMMMSK..KYYOK...",
    ".KWWSK....KWWKWWWWKWSK.KYWYOOK..",
    ".KWWSK....KWWWWWDWWWSK.KOOOOOK..",
    ".KWWSK....KMMWMMMMWMMK.KYYYOOK..",
    ".KWWSK....KMMMWRRWMMMK..KYOOK...",
    ".KWWSK.KWWKMMMMMMMMMMKKKWWWWSK..",
    "KKKKKKKWKWKMMMMMMMMMMKWKWWWWSK..",
    "KYYYYOKBWWWKMMMMMMMMKWSKYYYYOK..",
    "KKKMKKKYBBWWKMMMMMMKWSNKBBBNNK..",
    ".KWWWSKYBBNWWKMMMMKWSBNKBBBNNK..",
    ".KWWWSKYBBNBWWKKKKWWBNNKBBBNNK..",
    ".KSSSSKYBBNBBWWWWSSBBNNKBBBNNK..",
    ".KKMKKKYBBNBBKYYYOKBBNNKBBBNNK..",
    "..KMK.KKBBNBBKYYYOKBBNNKBBBNNK..",
    ".KYYOKKBBBNBBKYYYOKBBNNKBBNNNK..",
    "..KKK.KKKKKBBKYYYOKBBNNKKKKKK...",
    "......KBBNBBBKYYYOKBNBNNNK......",
    "......KBBNBBBKYYYOKBNBNNNK......",
    "......KBBNBBBKYYYOKBNBNNNK......",
    "......KBBNBBBKYYYOKBNBNNNK......",
    "......KBBNBBBKYYYOKBNBNNNK......",
    "......KBBNBBBKYYYOKBNBNNNK......",
    "......KBBNBBBKYYYOKBNBNNNK......",
    "......KBBNBBBKYYYOKBNBNNNK......",
};
// King of hearts: full face, one solid pointed fair beard and no moustache, a blue collar; his raised
// fist holds a sword whose blade runs behind his head and out past the crown.
constexpr std::string_view KingOfHearts[] = {
    ".KK............KK...............",
    "KWWKK......K..KYYK..K...........",
    "KSWWWKK...KYKKYRRYKKYK..........",
    ".KSWWWWKKKYYYYYYYYYYYOK.........",
    "..KSSWWWWKYBYYRYYRYYBOK.........",
    "...KKSSWWKOOOOOOOOOOOOK.........",
    ".....KKSSKKKKKKKKKKKKKK.........",
    ".......KKSKWWWWWWWWWSK..........",
    ".........KKWWOOWWOOWSK.K........",
    "..........KWWWKWWKWWSKKYK.......",
    "..........KWWWWWDWWWSKKYKKKKK...",
    "..........KYWWWWSWWWOKWYKWWSK...",
    "..........KYYYWRRWYYOKWOKWWSKK..",
    "..........KYYYYYYYYOOKSOKWSSKYK.",
    ".......KKKKYYYYYYYYOOKKOKKKKKOK.",
    ".....KKBBKKKYYYYYYOOKBBKKBBNKK..",
    "....KRRBBBKKKYYYYOOKBBBKRRRMMK..",
    "...KRRRRBBBKKKYYOOKBBBRKMRRMMK..",
    "...KRRRRMBBBKKKYOKBBBRRKRRRMMMK.",
    "..KRRRRMMRBBBKKKKKBBBRRKRRRMMMK.",
    "..KRRRRMMRRBBBBBBBBBRRRKRRRMMMK.",
    "..KRRRRMMRRRRBBBBBBRRMRKRRMMMMK.",
    "..KYYYOKRRRRRRRBBRRRRMRKRRMMMK..",
    "..KWWWSKRRRRRRRMMRRRRMRKKKKKKK..",
    "..KWWWSKRRRRRRRMMRRRRMRRKYYK....",
    "..KSSSSKRRRRRRRMMRRRRMRRKYYK....",
    "...KKKKRRRRRRRRMMRRRRMRKYYK.....",
    ".....KYYKRRRRRRMMRRRRMRKYYK.....",
    ".....KYYKRRRRRRMMRRRRMRKYYK.....",
    ".....KYYKRRRRRRMMRRRRMRKYYK.....",
    ".....KYYKRRRRRRMMRRRRMRKYYK.....",
    ".....KYYKRRRRRRMMRRRRMRKYYK.....",
    ".....KYYKRRRRRRMMRRRRMRKYYK.....",
};
// King of spades: three-quarter face under a crown of tall spikes, a long forked grey beard, a
// purple mantle edged in gold, one hand on his hip and a pointed sword held low in the other.
constexpr std::string_view KingOfSpades[] = {
    ".........K...K.KK.K...K....K....",
    ".........KK.KYKRRKYK.KK...KWK...",
    ".........KYYKYYYYYYKYYK...KWK...",
    ".........KYYYYYYYYYYYOK..KWWSK..",
    ".........KYRYYBYYBYYROK..KWWSK..",
    ".........KOOOOOOOOOOOOK..KWWSK..",
    ".........KKKKKKKKKKKKKK..KWWSK..",
    "..........KWWWWWWWWSDK...KWWSK..",
    "..........KDDWWDDDWSDK...KWWSK..",
    "..........KWKWWWKWWSDK...KWWSK..",
    "..........KWWWSWWWSSDK...KWWSK..",
    "..........KWWSSWWWWSDK...KWWSK..",
    "..........KWDDDDDDWSDK...KWWSK..",
    "..........KDDWRRWDDDDK...KWWSK..",
    ".......KKKKDSDDSDDSDDKKK.KWWSK..",
    ".....KKFFYKDSDDSDDSDDKYPKKWWSK..",
    "....KFFPPYYKDDSDDSDDKYPPKKKKKKK.",
    "...KFPPPPPYKDDSDDSDDKYPPKYYYYOK.",
    "..KFPPKKKFYKDDSDDSDDKYPPKKKMKKK.",
    ".KFPPK..KFYKDSDKKDSDKPPYKWWWSK..",
    ".KFPPK..KFYPKDSKKSDKPPPYKWWWSK..",
    ".KFPPPK.KFYPPKDKKDKPPPPYKSSSSK..",
    "..KFPPPYKWWSKYKKKKYPPPPPKKKMKK..",
    "...KPPPYKWWSKYFPPFYPPPPPPKYYOK..",
    "....KKKKKSSSKYFPPFYPPPPPPKKKK...",
    ".......KKKKKKYFPPFYPPPPPK.......",
    ".......KFPPPPYFPPFYPPPPPK.......",
    ".......KFPPPYPFPPFPYPPPPK.......",
    ".......KFPPPYPFPPFPYPPPPK.......",
    ".......KFPPPYPFPPFPYPPPPK.......",
    ".......KFPPPYPFPPFPYPPPPK.......",
    ".......KFPPPYPFPPFPYPPPPK.......",
    ".......KFPPPYPFPPFPYPPPPK.......",
};
// King of diamonds: in profile (brow, nose, moustache, a brown beard to a point, an ear), one
// open hand raised before him and an axe gripped behind, its blade turned towards him.
constexpr std::string_view KingOfDiamonds[] = {
    ".........K...K...K...KK.........",
    "........KYK.KYK.KYK.KWSK.KKKK...",
    "........KYYKYYYKYYK.KWSDKKOMK...",
    "........KYYYYYYYYOK.KWSDDKOMK...",
    "........KYRYYBYYROK.KWSDDKOMK...",
    "........KOOOOOOOOOK.KWSDDKOMK...",
    "........KKKKKKKKKKK.KWSDDKOMK...",
    "........KWWWWWWOOOK.KWSDKKOMK...",
    ".......KWOOWWWWOOOK.KWSK.KOMK...",
    ".......KWWKWWWKOOOK..KK..KOMK...",
    "......KWWWWWWKSKOOK......KOMK...",
    ".....KWWWWWWWKSKOOK......KOMK...",
    "....KWWWWWWWWSKOOK.......KOMK...",
    ".....KSOOOWWOOOOK........KOMK...",
    "......KROOOOOOOKYYKK.....KOMK...",
    ".....KKOOOOOOOKYYTTTKK...KOMK...",
    "....KAKKOOOOOKYYTTTTTTKK.KOMK...",
    "...KAATKOOOKYYTTTTATTTTKKKKKKK..",
    ".KWWKYATKOKYYTTTTTATTTTYKWWWSK..",
    ".KWWKYATAKKYYTTTTTTATTTYKWWWSK..",
    ".KWSKYATAYYYTTTTTTTATTTYKWWWSK..",
    ".KSSKKATAYYTTTTTTTTATTTYKSSSSK..",
    "..KKKTATTAYTTTTTTTTATTTTKKOMKK..",
    "...KTTATTATTTTTTTTATTTTTTKOMK...",
    "...KTTATTATTTTTTTTATTTTTTKKKK...",
    "....KTATTATTTTTTTTATTTTTTTK.....",
    ".....KATTATTTTTTTTATTTTTTTK.....",
    ".....KATTATTTTTTTTATTTTTTTK.....",
    ".....KATTATTTTTTTTATTTTTTTK.....",
    ".....KATTATTTTTTTTATTTTTTTK.....",
    ".....KATTATTTTTTTTATTTTTTTK.....",
    ".....KATTATTTTTTTTATTTTTTTK.....",
    ".....KATTATTTTTTTTATTTTTTTK.....",
};
// clang-format on

static_assert(fitsFigure(KingOfClubs) && fitsFigure(KingOfHearts) && fitsFigure(KingOfSpades) &&
              fitsFigure(KingOfDiamonds));

} // namespace

CourtFigure kingFigure(Suit suit) {
    static constexpr CourtFigure Figures[] = {
        {KingOfClubs, {25, 0}},
        {KingOfHearts, {25, 0}},
        {KingOfSpades, {0, 0}},
        {KingOfDiamonds, {0, 0}},
    };
    return Figures[static_cast<int>(suit)];
}

} // namespace art
