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
// King of clubs: full face under a wide, low crown of three knobbed points over a blue cap, a full
// brown beard and moustache, a gold chain over sloped shoulders with a medallion under the beard; a
// broad pointed sword upright at his right side, its grip through his fist, and in the other hand,
// raised on the palm, an orb with a cross. A gold sash follows the divider.
constexpr std::string_view KingOfClubs[] = {
    "...K.....KK....KK....KK.........",
    "..KWK...KYOK..KYOK..KYOK........",
    ".KWWSK..KYYKBBKYYKBNKYYK........",
    ".KWWSK..KYYYYYYYYYYYYYOK........",
    ".KWWSK..KYRYYYYBBYYYYROK........",
    ".KWWSK..KOOOOOOOOOOOOOOK........",
    ".KWWSK...KMWWWWWWWWWSMK.........",
    ".KWWSK...KMWMMMWWMMMSMK.........",
    ".KWWSK...KMWWKWWWWKWSMK....K....",
    ".KWWSK...KMWWWWWWSWWSMK...KYK...",
    ".KWWSK...KMMWWWSSWWWMMK..KYYYK..",
    ".KWWSK...KMMWMMMMMMWMMK..KKYKK..",
    ".KWWSK..KKMMMMMRRMMMMMK.KWYOYOK.",
    ".KWWSK.KBKMMMMMMMMMMMMKBKOOOOOK.",
    ".KWWSKKYBBKMMMMMMMMMMKBYKYYOOOK.",
    ".KWWSKBBYBKMMMMMMMMMMKYNKWYOOSK.",
    ".KWWSKBBBYBKMMMMMMMMKYBNBKWWSK..",
    "KKWWSKKBBNYBKMMMMMMKYBBNNKWWSK..",
    "KYYYYYKBBNNKYKMMMMKYKBBNNKYYOK..",
    "KOOOOOKBBNNKBYKKKKYNKBBNNKRRMK..",
    "KKKOKKYOBBNKBBYYYYBNKBBNNKRRMK..",
    "KWWWSKYOBBNKBBKYOKNNKBBNNKRRMK..",
    "KWWWSKYOBBNKBBBKKBNNKBBBNBBNNK..",
    "KWWWSKYOBBNKBNBBBBNNNKBBBBNNK...",
    "KKKOKKKKKKKKBNBBBBNNNNKKKKKK....",
    ".KYYOK..KBBBBNBBBBBBNNNK........",
    "..KKK...KBBBBBNBBBBBYYNK........",
    ".........KBBBBNBYYYYOOK.........",
    ".........KBBYYYYOOOONNK.........",
    ".........KYYOOOOBBBBNNK.........",
    ".........KOOBBBBBBBBNNK.........",
    ".........KBBBBBBBBBBNNK.........",
    ".........KBBBBBBBBBBNNK.........",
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
