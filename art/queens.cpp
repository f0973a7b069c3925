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
// Queen of clubs: a serene oval face with dark eyes under soft arched brows and a rounded chin,
// (navy brows) under a three-pointed gold crown, auburn hair falling to her shoulders; she holds a yellow tulip
// in both hands, one above the other on its long stem, the bloom raised beside her head; a blue
// gown lit from the left, navy only in the folds, flared hanging sleeves over red undersleeves.
constexpr std::string_view QueenOfClubs[] = {
    "............K..KK..K............",
    "...........KYKKYYKKYK...........",
    "..........KYYYYYYYYYOK..........",
    "..........KYRYYBBYYROK..........",
    ".........KMKKKKKKKKKKMK.........",
    "........KRMRKWWWWWSKMMRK...KK...",
    "........KRMKWMMWWMMWKMRK..KYYK..",
    ".......KRRMKMWWWWWWMKMRMKKYKYOK.",
    ".......KRRMKWWKWWKWSKMRMKYYYYOK.",
    "......KRRRMKWWWWSWWSKMRMKYYYOOK.",
    "......KRRRMKWWWWWWWSKMRMMKYOOK..",
    "......KRRRMKWWWRRWWSKMRMMKKLKK..",
    "......KRRRMRKWWWWWSKMMRMMKLGK...",
    ".....KRRRRMRRKWWWSKMMMRMMLGK....",
    ".....KRRRRMRRKKKKKMMMMRMLGK.....",
    "......KRRRMRRRKWSKMMMMRLGK......",
    "...KBBKRRRMRRKYYYOKMMRLGKBNK....",
    "...KBBBKRRMRKBBBBNKMMLGKBBBNK...",
    "...KBNBKKKKKBBBBBNKWLGKKBBBNBK..",
    "..KBBNBKBBBBBBBBBBKWSYRRKKBNBK..",
    "..KBBNBKBBBBBBBBBKWWSYRRRRKBNBK.",
    "..KBBNBKBBBBBBBBBLKWSYMMBBBBNBK.",
    ".KBBBNBKBBKKKKKKLBBNNNNNNBBBNBK.",
    ".KBBBNBBKKRRYWWWKNBBBBNNKKBBNBBK",
    ".KBBBNBBRRRRYWWSKNBBBBNNBNKKKKKK",
    ".KBBBNBBMMMMYWSKNNBBBBNNKK......",
    ".KBBBBBBBBNNNLNNNNBBBBNNK.......",
    "..KKKKKKKKNBLBBBBNBBBBNNK.......",
    ".......KBBNBBBBBBNBBBBNNK.......",
    ".......KBBNBBBBBBNBBBBNNK.......",
    ".......KBBNBBBBBBNBBBBNNK.......",
    ".......KBBNBBBBBBNBBBBNNK.......",
    "................................",
};
// Queen of hearts: a three-quarter face glancing aside under a gold crown on a red jewelled band,
// golden hair falling in strands; her raised hand holds a red rose up beside her face, the other
// arm bends from its shoulder up to her breast, the fist gripping the gold chain where it meets
// below her neckline and runs on down past the divider; a red gown over a white kirtle, blue
// sleeves edged in navy (no black bars across the bodice), the skirt narrowing to the divider.
constexpr std::string_view QueenOfHearts[] = {
    "...............KK...............",
    "...........K..KYYK..K...........",
    "..........KYK.KRRK.KYK..........",
    ".........KKYYKKYYKKYOKK.........",
    "........KOKRYRRYRRYRMKOK........",
    "........KOKKKKKKKKKKKKOK........",
    "........KOYKWWWWWWWSKOOK........",
    "..KKK..KYOYKWOOWOOWSKYOK........",
    ".KRRMK.KYOYKWWWWWWWSKYOYK.......",
    "KRMRRMKKYYOKWKNWKNWSKYYOK.......",
    "KRRMRMKKYYOKWWWSWWWSKYYOYK......",
    "KMRRMMKKOYOKWWSWWWWSKYYOOK......",
    ".KMMMK.KOYYKWWWWMWWSKYOYOK......",
    "..GL...KOYYOKWRRWWWSKYOYOK......",
    ".KKLK..KYOYYOKWWWWSKYYOYOK......",
    "KWWWSK.KYOYYOYKKKKKYYOYYOK......",
    "KWWWSK.KYYOYYOKWWSKYYOYYOK......",
    ".KWWSKKBKYOKWWWWWWWSKYOYKBBK....",
    "KYYLOKBBNYKRYWWWWWWYSRKYKBBBK...",
    "KBBGNKBBNRRRWYWWWWYSRMMMKBBBNK..",
    "KBBBNKBBNRRRWWYRMYBBBBBBBBBBNNK.",
    "KBBBBBBBNRRRRKKWWSYBBBBBBBBNNNK.",
    ".KBBNNNNNKYYOKWWWSYBBBBBBBNNNNK.",
    "..KKKKRRRMRRRKKWSSONNNNNNNKKKK..",
    ".....KRRRMRRRKKYOKRRRRRMMK......",
    ".....KRRRMRRRRMYORRRRMMMK.......",
    "......KRRMRRRRMYORRRRMMK........",
    "......KRRMRRRRMYORRRRMMK........",
    ".......KRMRRRRMYORRRRMMK........",
    ".......KRMRRRRMYORRRRMMK........",
    "........KMRRRRMYORRRRMMK........",
    "........KMRRRRMYORRRRMMK........",
    "................................",
};
// Queen of spades: an older, stern queen, her long narrow face turned toward her sceptre, heavy
// grey brows low over close-set eyes, the nose standing out of the cheek line, level pressed lips
// and a long square jaw, under a spiked crown; grey hair and a pleated white ruff; one hand holds a
// small aqua flower to her breast, the other grips the gold sceptre standing at her side; a
// purple gown with puffed fuchsia shoulders, red cuffs and a gold stomacher.
constexpr std::string_view QueenOfSpades[] = {
    "...........K...KK...K......KK...",
    "..........KYK.KYYK.KYK....KYYK..",
    "..........KYYKYYYOKYOK....KAAK..",
    "..........KYYYYYYYYYOK.....KK...",
    ".........KKYAYYRRYYAOKK...KYYK..",
    "........KDKKKKKKKKKKKKDK...KYK..",
    "........KSSDDKWWWWWSKDDK...KYK..",
    "........KSSDDKWDDWDDSDSDK..KYK..",
    ".......KSSDSDKWWWWWWSDSDK..KYK..",
    ".......KSSDSDKWWKWKWSDSDK..KYK..",
    "......KSSSDSDKWWWWSWKDSDK..KOK..",
    "......KSSSDSDKWWWWWSWKSDK..KYK..",
    "......KSSSDSDKWWWWWSKDSDK..KYK..",
    "......KSSSDSDKWWMMWSKDSDK..KYK..",
    ".......KSSDSDKWWWWWSKDDK...KYK..",
    "........KSDKWSKWWWSKWSWK...KOK..",
    "...KFFFPKWSWWSWKKKKSWWSKFFPKYK..",
    "..KFFPFPKWSWWSWWSWWSWWSKFFPKYK..",
    ".KFPFFPPPPKAKYYYYYYOPPPPFFPKYK..",
    ".KFPFPPPPKAYAKYYYYYOPKFPPFPKOK..",
    ".KFPPPFKPPKAKYYYYYOPPKFPPRKWYK..",
    ".KFPPPKFPKKGWKKYYYOPPKFPPRWWWSK.",
    ".KFPPKFPPRWWWSKYYOPPPKFFPRWWWSK.",
    ".KFPKFPPPRWWSKKYYOPPPKFFFKKKYK..",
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
// Queen of diamonds: a young queen with a gentle closed smile, her round face tilted toward the
// white daisy she raises in her near hand beside her cheek, under a small coronet with a ruby drop;
// dark blue hair with blue strands; her near arm rises in a bell sleeve; her other arm bends to her
// waist, the fist round the handle of an open gold fan above her gold girdle; a red bell sleeve
// with maroon folds on the raised arm; a teal gown lit in
// aqua on the left breast and along the folds of her sleeve, with long folds down the skirt.
constexpr std::string_view QueenOfDiamonds[] = {
    "................K...............",
    "...............KRK..............",
    "...........KKKKRRMKKKK..........",
    "..........KYYYYKMKYYYOK.........",
    "..........KYYRYYYYYRYOK.........",
    "........KBKKKKKKKKKKKKKK........",
    ".......KNBBNNKWWWWSKNNNK........",
    "......KNBBNNKWWWWWWSKNNK........",
    "......KBBNNKWWWWWWWWSKBNKKKK....",
    ".....KNBBNNKWWWWWWWWSKBNKWWWK...",
    ".....KNBNNBKWNKWWNKWSKBKWWYWSK..",
    ".....KNBNNBKWWWWSSWWSKBKWYOYSK..",
    ".....KNBNNBKWWMWWMWWSKBKWWYSSK..",
    ".....KNBNNBNKWWRRWWSKBNNKSSSK...",
    ".....KNBNNNNNKWWWWSKBNNK..L.....",
    ".....KNNNNNNNNKKKKKNNNNK.KLK....",
    "...KAKNBNNNNNNKWWSKNNNNKKWWSK...",
    "..KAATKKKKKKKKYYYYOKKKKKWWWSK...",
    ".KAATTATKKKKKKKTTTTTTTTKKWWSK...",
    ".KAATTATKYOYOYKTTTTTTTTKYYLOK...",
    "KAAATTATTKYOYKATTTTTTTTKRRRRMK..",
    "KAATTTATTTKYKTATTTATTTTKRRRMRMK.",
    "KAATTTTATTKOWKATTTATTTTKRRRMRRMK",
    "KAATTAAATYWWWSKTTTATTTTKRRRMRRMK",
    "KATTTTTTTYWWWSKTTTATTTKKKKKKKKKK",
    ".KTTTTTTTOKWSSKTTTATTTK.........",
    "..KKKKKKKKKYKKYYYYYYOOK.........",
    ".........KAATTTTTTATTTTK........",
    "........KAATTTTTTTATTTTK........",
    "........KAATTTTTTTATTTTK........",
    "........KAATTTTTTTATTTTK........",
    "........KAATTTTTTTATTTTK........",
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
