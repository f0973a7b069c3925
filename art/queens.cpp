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
// Queen of clubs: a serene oval face, single dark eyes under thin arched auburn brows, a small
// silver nose and small lips, red shaded maroon, under a three-pointed gold crown, auburn hair
// falling to her shoulders; a gold neckline dotted with red; she holds a three-petalled yellow
// tulip in both hands, the bloom raised beside her head: each red undersleeve comes out of a blue
// hanging sleeve to a gold cuff and a fist closed round the long stem, which shows between and
// below them; a blue gown lit from the left, navy in the folds and under her forearms, drawn in
// at the waist by a gold sash.
constexpr std::string_view QueenOfClubs[] = {
    "............K..KK..K............",
    "...........KYKKYYKKYK...........",
    "..........KYYYYYYYYYOK..........",
    "..........KYRYYBBYYROK..........",
    ".........KMKKKKKKKKKKMK..K.K.K..",
    "........KRMRKWWWWWSKMMRKKYKYKOK.",
    "........KRMKWWWWWWWSKMRKKYYYYOK.",
    ".......KRRMKWMMWWWMSKMRMKYYYYOK.",
    ".......KRRMKWKKWWWKSKMRMKYYYYOK.",
    "......KRRRMKWSNWSWNSKMRMKYYYOOK.",
    "......KRRRMKWWWWSSWSKMRMMKYOOK..",
    "......KRRRMKWWWWRMWSKMRMMKKLKK..",
    "......KRRRMRKWWWWWSKMMRMMK.KLK..",
    ".....KRRRRMRRKWWWSKMMMRMMK.KLK..",
    ".....KRRRRMRRKKKKKMMMMRMK.KLK...",
    "....KRRRRRMRRRKWSKMMMRMK.KLK....",
    "...KRRRRRRMRRKBWSNKMMRMKBLGBK...",
    "..KRRRRRRMRRKYRYRYOKMMKBLGBBNK..",
    "..KRRRRRMRRKBBBBBBBNNKBLGBBBNNK.",
    ".KRRRRRMRRRKBBBBBBBNBWWYOBBBBNNK",
    ".KRRRRRMRRRKBBBBBBBNWWSYOBBBBBNK",
    "KRRRRRMRRRRKBBBBBBBNBWSYONNNNNNK",
    "KRRRRRMRRRKNNNNNNNBNBLKKKKKKKKK.",
    "KRRRRMRRRRKBBBBBBYWWWWBBNNNK....",
    ".KRRRMRRRRKBBBBBBYWWWSBBNNK.....",
    "..KYRMRRRRKNNNNNNOWWSBBBNNK.....",
    "...KYYRRRRRKKKKKKKBLBBBBK.......",
    "....KKYYRRRKBBBBNBLGBBBK........",
    "......KKYYYKBBBBBBBBBNNK........",
    "........KKKKBBBBBNBBBBNK........",
    "........KBBBBBBBBNBBBBNK........",
    ".......KBBBBBBBBNBBBBNK.........",
    "................................",
};
// Queen of hearts: a three-quarter face glancing aside, blue eyes under black lids turned the way
// of her nose, straight fair brows and a half smile lifted at one corner, her jaw sloping to a
// small chin, under a gold crown on a red jewelled band, golden hair falling in strands; her
// raised fist holds a red rose, the stem showing above it and across her cuff; the other arm
// bends from its shoulder up to her breast, the bare fist closed on the gold chain just under the
// ruby at its point, the chain running on down past the divider twisted like a cord; a red gown
// over a white kirtle, one fold each side of the chain, blue sleeves edged in navy.
constexpr std::string_view QueenOfHearts[] = {
    "...............KK...............",
    "...........K..KYYK..K...........",
    "..........KYK.KRRK.KYK..........",
    ".........KKYYKKYYKKYOKK.........",
    "........KOKRYRRYRRYRMKOK........",
    "........KOKKKKKKKKKKKKOK........",
    "........KOYYKWWWWWSKOOOK........",
    "..KKK..KYOYKWWWWWWWSKYOK........",
    ".KRRMK.KYOYKWKKWWKKSKYOYK.......",
    "KRMRRMKKYYOKWKBWWKBSKYYOK.......",
    "KRRMRMKKYYOKWWWWSWWSKYYOYK......",
    "KMRRMMKKOYOKWWWSSWWSKYYOOK......",
    ".KMMMK.KOYYKWWWRRWWSKYOYOK......",
    "..GL...KOYYOKWWRMWSKYYOYOK......",
    "..KLK..KYOYYOKWWWSKYYYOYOK......",
    ".KWWSK.KYOYYOYKSSKYYYOYYOK......",
    "KWSWSK.KYYOYYOKWSKYYYOYYOK......",
    ".KWSK.KBKYOKWWWWWWWSKYOYKBBK....",
    "KYYLOKBBNYKRYWWWWWWYSRKYKBBBK...",
    "KBBGNKBBNRRRWYWWWWYSRMMMKBBBNNK.",
    "KBBBNKBBNRRRWWYRMYRRRMMKBBBNNNK.",
    "KBBBBBBBNRRRRRMYORRRRMKBBNNNK...",
    ".KBBNNNNNKRRRMOYRRRWKYYYOKKK....",
    "..KKKKRRRMRRRRMYORWWWWSMMK......",
    ".....KRRRMRRRRMOYRRWSWSRMK......",
    ".....KRRRMRRRRMYORRRRMMMK.......",
    "......KRRMRRRRMYORRRRMMK........",
    "......KRRMRRRRMOYRRRRMMK........",
    ".......KRMRRRRMYORRRRMMK........",
    ".......KRMRRRRMOYRRRRMMK........",
    "........KMRRRRMYORRRRMMK........",
    "........KMRRRRMOYRRRRMMK........",
    "................................",
};
// Queen of spades: an older, stern queen, her long narrow face turned toward her sceptre, thin
// grey brows over close-set eyes, the nose standing out of the cheek line, pressed maroon lips and
// a long square jaw, under a spiked crown; grey hair and a pleated white ruff; one bare fist holds
// a small aqua flower to her breast, thumb over the stem, the other grips the gold sceptre at her
// side at the end of its own sleeve, lit in fuchsia; a purple gown with puffed fuchsia shoulders,
// red cuffs and a gold stomacher; the gown is lit in fuchsia along the divider, so the line
// stands out of the purple.
constexpr std::string_view QueenOfSpades[] = {
    "...........K...KK...K......KK...",
    "..........KYK.KYYK.KYK....KYYK..",
    "..........KYYKYYYOKYOK....KAAK..",
    "..........KYYYYYYYYYOK.....KK...",
    ".........KKYAYYRRYYAOKK...KYYK..",
    "........KDKKKKKKKKKKKKDK...KYK..",
    "........KSSDDKWWWWWSKDDK...KYK..",
    "........KSSDDKWDDWWDSKDK...KYK..",
    ".......KSSDSDKWKKWWWKKSDK..KYK..",
    ".......KSSDSDKWSNWSWNKSDK..KYK..",
    "......KSSSDSDKWWWWSWSKSDK..KOK..",
    "......KSSSDSDKWWWWSSSKSDK..KYK..",
    "......KSSSDSDKWWWWWWSKSDK..KYK..",
    "......KSSSDSDKWWMMMWSKSDK..KYK..",
    ".......KSSDSDKWWWWWSKDDK...KYK..",
    "........KSDKWSKWWWSKWSWK...KOK..",
    "...KFFFPKWSWWSWKKKKSWWSKFFPKYK..",
    "..KFFPFPKWSWWSWWSWWSWWSKFFPKYK..",
    ".KFPFFPPPPKAKYYYYYYOPPPPFFPKYK..",
    ".KFPFFPPPKAYAKYYYYYOPKFPPFPKOK..",
    "..KFFPPPPPKAKYYYYYOPPKFPPRKWYK..",
    "..KFPFFFFKKGWPKYYYOPPKFPPRWWWSK.",
    "..KFPPPPPRWWWSKYYOPPPKFFPRWWWSK.",
    "...KFPPPPRWWSPKYYOPPPKFFFKKKYK..",
    "...KFFFFFFFGPPYYOPPPPPPFFK..K...",
    "..KFPPPPPPPGPPYYOPPPPPFPKK......",
    "..KKKFPPPPPPPPPYOPPPPFPK........",
    "......KFPPPPPPPYOPPPFFFK........",
    ".......KFPPPPPPYYFFFFPPK........",
    ".......KFPPPFFFYYPPFPPPK........",
    "........KFFFPPPYYPPPPPPK........",
    "........KPFPPPPYPPPPPPPK........",
    ".........KKKKKKKKKKKKKK.........",
};
// Queen of diamonds: a young queen with a round jaw, small red lips, black eyes set well under
// dark blue brows and glancing toward the white daisy she raises beside her cheek, a silver nose,
// under a small coronet with a ruby drop; dark blue hair with blue strands; her near arm rises
// from its shoulder in a teal sleeve lit in aqua to a gold cuff and a fist round the daisy's stem;
// her other hand comes out of a hanging sleeve to rest on her gold girdle, dotted in red, under a
// plain gold neckline; a teal gown lit in aqua on the left, along its folds and down the point
// of her bodice.
constexpr std::string_view QueenOfDiamonds[] = {
    "................K...............",
    "...............KRK..............",
    "...........KKKKRRMKKKK..........",
    "..........KYYYYKMKYYYOK.........",
    "..........KYYRYYYYYRYOK.........",
    "........KNKKKKKKKKKKKKKK........",
    ".......KNKNKKWWWWWSKKNKK........",
    "......KNKNKKWWWWWWWSKNKK........",
    ".....KKNKNKKWDDWWWDDSKNKKKKK....",
    ".....KNKNKKKWWWWWWWWSKNKKWWWK...",
    "....KNKNKNKKWKKWWWKKSKNKWWYWSK..",
    "....KNKNKNKKWKWWSWWKSKNKWYOYSWK.",
    "....KNKNKNKKWWWWSWWWSKNKSWYSSK..",
    "....KNKNKNKKKWWRRMWSKKNKKKLKK...",
    "....KNKNKNKKKKWWWWSKKNNK.KLWK...",
    "....KNKNKNKKKKKWWSKKNNKKKWWWK...",
    "...KNKNKNKNKKKKWSSKKNKKKWSWWYK..",
    "...KNKNKNKKKYYYYYYYOKKTKWWSYAK..",
    "..KAKNKNKKATTTATTTTTOKAKKLKYATK.",
    "..KAAKKKKAATTTATTTATTOKATKKYATK.",
    ".KAATTKKAATTTTATTTATTTOKATTAATK.",
    ".KAATTKAATTTTTATTTATTTTKAATTTK..",
    ".KAATTKAATTTTTTATATTTTTKKAATK...",
    "..KAATKAATTTTTTATTTTTTTKKKKK....",
    "...KAATTKATTTTTTATTTTTTK........",
    "....KYYOWWWTTTTTTATTTTTK........",
    "....KKKKWWSYRYRYRYRYRYOK........",
    "........KSKATTTTTATTAAAK........",
    "........KAATTTTTAAAATTTK........",
    "........KAATAAAATTTTTTTK........",
    "........KAAATTTTTTTTTTTK........",
    "........KAATTTTTTTTTTTTK........",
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
