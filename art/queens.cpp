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
// Queen of clubs: a serene oval face with wide-set eyes and a rounded chin under a three-pointed
// gold crown, auburn hair falling to her shoulders; she holds a yellow tulip in both hands, one
// above the other on its long stem, the bloom raised beside her head; a blue gown lit from the
// left, with navy folds on its right.
constexpr std::string_view QueenOfClubs[] = {
    "............K..KK..K............",
    "...........KYKKYYKKYK...........",
    "..........KYYYYYYYYYOK..........",
    "..........KYRYYBBYYROK..........",
    ".........KMKKKKKKKKKKMK.........",
    "........KRMRKWWWWWSKMMRK...KK...",
    "........KRMKWMMWWMMSKMRK..KYYK..",
    ".......KRRMKWWWWWWWSKMRMKKYKYOK.",
    ".......KRRMKWKWWWWKSKMRMKYYYYOK.",
    "......KRRRMKWWWWSWWSKMRMKYYYOOK.",
    "......KRRRMKWWWWSWWSKMRMMKYOOK..",
    "......KRRRMKWWWRMWWSKMRMMKKLKK..",
    "......KRRRMRKWWWWWSKMMRMMKLGK...",
    ".....KRRRRMRRKWWWSKMMMRMMLGK....",
    ".....KRRRRMRRKKKKKMMMMRMLGK.....",
    "......KRRRMRRRKWSKMMMMRLGK......",
    "...KBBKRRRMRRKYYYOKMMRLGKBNK....",
    "..KBBBBKRRMRKBBBBNKMMLGKBBBNK...",
    ".KBBBBNKKKKKBBBBBNKKLGKKBBBBNNK.",
    ".KBBBBNKBBBBBBBBBKWWSYBBKKBBBNK.",
    ".KBBBBNKBBBBBBBBBKWWSYBBBBKBBNK.",
    ".KBBBBNKBBBBBBBBBLWSSYNNBBBBBNK.",
    ".KBBBBNKBBKKKKKKLBKKKKKKNNBBBNK.",
    ".KBBBBNBKKBBYWWWSNBBNBNNKKNNNNK.",
    ".KBBBBNBBBBBYWWWSNBBNBNNBNKKKK..",
    ".KBBBNNNNNNNYWWSSNBBNBNNKK......",
    ".KNNNNNNNNKKLKKKKNBBNBNNK.......",
    "..KKKKKKKKNBBBBBBNBBNBNNK.......",
    ".......KBBNBBBBBBNBBNBNNK.......",
    ".......KBBNBBBBBBNBBNBNNK.......",
    ".......KBBNBBBBBBNBBNBNNK.......",
    ".......KBBNBBBBBBNBBNBNNK.......",
    "................................",
};
// Queen of hearts: a three-quarter face glancing aside under a gold crown on a red jewelled band,
// golden hair falling in strands; her raised hand holds a red rose up beside her face, the other
// arm bends from its shoulder across her waist, the fist gripping the gold chain that runs from
// her neck down past the divider; a red gown over a white kirtle.
constexpr std::string_view QueenOfHearts[] = {
    "...............KK...............",
    "...........K..KYYK..K...........",
    "..........KYK.KRRK.KYK..........",
    ".........KKYYKKYYKKYOKK.........",
    "........KOKRYRRYRRYRMKOK........",
    "........KOKKKKKKKKKKKKOK........",
    "........KOYKWWWWWWWSKOOK........",
    "..KKK..KYOYKOOWWOOOSKYOK........",
    ".KRRMK.KYOYKWKWWKNWSKYOYK.......",
    "KRMRRMKKYYOKWWSWWWWSKYYOK.......",
    "KRRMRMKKYYOKWSSWWWWSKYYOYK......",
    "KMRRMMKKOYOKWWWWWWWSKYYOOK......",
    ".KMMMK.KOYYKWRRMWWWSKYOYOK......",
    "...GLG.KOYYOKWWWWWWSKYOYOK......",
    ".KKGK..KYOYYOKWWWWSKYYOYOK......",
    "KWWWSK.KYOYYOYKKKKKYYOYYOK......",
    "KWSWSK.KYYOYYOKWWSKYYOYYOK......",
    "KWWWSKKRKYOKWWWWWWWSKYOYKRRK....",
    "KYYYOKRRRYKRYWWWWWWYSRKYKRRRK...",
    "KRRRMKRRRRRRWYWWWWYSRMMMKRRRMK..",
    "KRRRMKRRRMRRWWYWWYWSRMMMKRRRMMK.",
    "KRRRRRRRMMRRRWWYOWSRMMMMKRRRMMK.",
    ".KRRMMMMMKYYOKKYOKKKKKKKKRRMMMK.",
    "..KKKKRRRMRRRKWWWSYRRRRRRRMMMMK.",
    ".....KRRRMRRRKWWWSYRRRRRMMMMKK..",
    ".....KRRRMRRRKWWSSOMMMMMMKKK....",
    "......KRRMRRRKKYOKKKKKKKK.......",
    "......KRRMRRRRMYORRMRMMMK.......",
    ".......KRMRRRRMYORRMRMMMK.......",
    ".......KRMRRRRMYORRMRMMMK.......",
    ".......KRMRRRRMYORRMRMMMK.......",
    ".......KRMRRRRMYORRMRMMMK.......",
    "................................",
};
// Queen of spades: an older, stern queen, her long narrow face turned toward her sceptre, heavy
// grey brows low over close-set eyes, the nose standing out of the cheek line, pressed lips and a
// long square jaw, under a spiked crown; grey hair and a pleated white ruff; one hand holds a
// small aqua flower to her breast, the other grips the gold sceptre standing at her side; a
// purple gown with puffed fuchsia shoulders and a gold stomacher.
constexpr std::string_view QueenOfSpades[] = {
    "...........K...KK...K......KK...",
    "..........KYK.KYYK.KYK....KYYK..",
    "..........KYYKYYYOKYOK....KAAK..",
    "..........KYYYYYYYYYOK.....KK...",
    ".........KKYAYYRRYYAOKK...KYYK..",
    "........KDKKKKKKKKKKKKDK...KYK..",
    "........KSSDDKWWWWWSKDDK...KYK..",
    "........KSSDDKWWWWWSKDSDK..KYK..",
    ".......KSSDSDKWDDWDSKDSDK..KYK..",
    ".......KSSDSDKWNKWKSKDSDK..KYK..",
    "......KSSSDSDKWWWWSWKDSDK..KOK..",
    "......KSSSDSDKWWWWWSWKSDK..KYK..",
    "......KSSSDSDKWWWWWSKDSDK..KYK..",
    "......KSSSDSDKWWWMMSKDSDK..KYK..",
    ".......KSSDSDKWWWRWSKDDK...KYK..",
    "........KSDKWSKWWWSKWSWK...KOK..",
    "...KFFFPKWSWWSWKKKKSWWSKFFPKYK..",
    "..KFFPFPKWSWWSWWSWWSWWSKFFPKYK..",
    ".KFPFFPPPPKAKYYYYYYOPPPPFFPKYK..",
    ".KFPFPPPPKAYAKYYYYYOPPPPPFPKOK..",
    ".KFPPPFKPPKAKYYYYYOPPFPPPKKKYKK.",
    ".KFPPPKFPYKGKKKYYYOPPFPPPYWWWSK.",
    ".KFPPKFPPYWWWSKYYOPPPPFPPYWWWSK.",
    ".KFPKFPPPYWWWSKYYOPPPPFPPKKKYKK.",
    ".KFKFPPPPKKGKKYYOPPPPPPFFK..K...",
    ".KKFPPPPPPPGPPYYOPPPPPFPKK......",
    "..KKKFPPPPPPPPPYOPPPPFPK........",
    "......KFPPPPPPPYOPPPPPFK........",
    ".......KFPPPPPPYYPPPFPPK........",
    ".......KFPPPPPPYYPPFPPPK........",
    "........KFPPPPPYYPPPPPPK........",
    "........KPFPPPPYPPPPPPPK........",
    ".........KKKKKKKKKKKKKK.........",
};
// Queen of diamonds: a young, laughing queen, her round face tilted toward the white daisy she
// raises in her near hand beside her cheek, under a small coronet with a ruby drop; dark blue
// hair with a sheen along its lit side; her other arm bends to her waist, the fist round a
// closed gold fan above her gold girdle; a teal gown lit in aqua on the left breast and sleeve,
// with long folds down the skirt.
constexpr std::string_view QueenOfDiamonds[] = {
    "................K...............",
    "...............KRK..............",
    "...........KKKKRRMKKKK..........",
    "..........KYYYYKMKYYYOK.........",
    "..........KYYRYYYYYRYOK.........",
    "........KBKKKKKKKKKKKKKK........",
    ".......KNBBNNKWWWWSKNNNK........",
    "......KNBBNNKWNNWWWSKNNK........",
    "......KBBNNKWWWWWWNNSKNNKKKK....",
    ".....KNBBNNKWKNWWWWWSKNNKWWWK...",
    ".....KNBNNNKWWWWWWKNSKNKWWYWSK..",
    ".....KNBNNNKWWWWSWWWSKNKWYOYSK..",
    ".....KNBNNNKWWMWWWWWSKNKWWYSSK..",
    ".....KNBNNNNKWWRRMWSKNNNKSSSK...",
    ".....KNBNNNNNKWWWWSKNNNK.KLK....",
    ".....KNNNNNNNNKKKKKNNNNKKKLK....",
    "...KAKNBNNNNNNKWWSKNNNNKWWWSKK..",
    "..KAATKKKKKKKKYYYYOKKKKKWWSSKTK.",
    ".KAATTTKAAAKKTTTTTTTTTTKWWWSKATK",
    ".KAATTTKAAKYOKTTTTTTTTTKYYLOKATK",
    "KAAATTTKATKYOKATTTTTTTTKATTTKATK",
    "KAATTTTKATKYOKATTTATTTTKATTTKATK",
    "KAATTTTKKKKYOKATTTATTTTKATTTKATK",
    "KAATTAAATYWYOSKTTTATTTTKATTTKATK",
    "KATTTTTTTYWWWSKTTTATTTKKKKKKKKKK",
    ".KTTTTTTTOWWSSKTTTATTTK.........",
    "..KKKKKKKKKYOKYYYYYYOOK.........",
    ".........KATTATTTATTTTTK........",
    "........KAATTATTTATTTTTK........",
    "........KAATTATTTATTTTTK........",
    "........KAATTATTTATTTTTK........",
    "........KAATTATTTATTTTTK........",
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
