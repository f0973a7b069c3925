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
// Queen of clubs: full face, fair hair falling straight, a tulip held to her breast.
constexpr std::string_view QueenOfClubs[] = {
    ".............K..KK..K...........",
    "............KYKKYYKKYK..........",
    "............KYYYYYYYYK..........",
    "..........KKKYRYYYYRYKKK........",
    ".........KYYKKKKKKKKKKYYK.......",
    "........KYYKWWWWWWWWWWKYYK......",
    "........KYYKWWKKWWKKWWKYYK......",
    "........KYYKWWKWWWWKWWKYYK......",
    "........KYYKWWWWWWWWWWKYYK......",
    "........KYYKWWWWKKWWWWKYYK......",
    "........KYYKWWWWWWWWWWKYYK......",
    "........KYYKWWWRRRRWWWKYYK......",
    ".......KYYYKWWWWWWWWWWKYYYK.....",
    ".....KKKYYYYKWWWWWWWWKYYYYK.....",
    "....K11KYYYYYKKKKKKKKYYYYYKK....",
    "...K1111KYYYYKKRKRKRK1KYYYYKK...",
    "..K111111KKKK1KRRRRRK11KKKK11K..",
    ".K111111111111KRRRRRK111111111K.",
    ".K1111111111111KRRRK1111111111K.",
    ".K11111111111111KGK11111111111K.",
    ".K2222222222222KKGKK2222222222K.",
    ".K2323232323232KWWWK2323232323K.",
    ".K2222222222222KWWWK2222222222K.",
    ".K1K111K111K111KKKKK111K111K11K.",
    ".K1K111K111K111K111K111K111K11K.",
    ".K111K111K111K111K111K111K111KK.",
    ".K111K111K111K111K111K111K111KK.",
    ".K111K111K111K111K111K111K111KK.",
    "..KKKKKKKKKKKKKKKKKKKKKKKKKKKK..",
    ".K2222222222222222222222222222K.",
    ".K2222222222222222222222222222K.",
    ".K2222222222222222222222222222K.",
    ".K2222222222222222222222222222K.",
};
// Queen of hearts: three-quarter face turned toward the rose she holds up in her left hand, golden
// hair falling in strands to the shoulders, a pendant on a white breast, the other hand resting on a
// gold stomacher.
constexpr std::string_view QueenOfHearts[] = {
    "...........K...K...K............",
    "..........KYK.KYK.KYK.....KKK...",
    "..........KYYKYYYKYYK....KRRRK..",
    "..........KYYYYYYYYOK...KRRMRRK.",
    ".........KKRYBYRYBYOKK..KRMRRMK.",
    "........KOKKKKKKKKKKKOK.KMRRMMK.",
    ".......KYOKYOWWWWWOYKOYK.KMMMK..",
    "......KYYOKOWWWWWWWWOKOYK.KGK...",
    "......KYOYKWKKWWKKWSKYOYK.KGKK..",
    "......KYOYKWKNWWKNWSKYOYK.KGKLK.",
    "......KYOYKWWWWWSWWSKYOYK.KGLGK.",
    ".....KYYOYKWWWWWKWWSKOYOK.KGKK..",
    ".....KYOYYKWWWWWWWWSKOYOK.KGK...",
    ".....KYOYYKWWWRRMWWSKOYOK.KGK...",
    ".....KOYOYKWWWWWWWSKOYOYKKKGKK..",
    "....KYOYOYYKWWWWWSKOYOYOKWWWSK..",
    "....KYOYOYOKKWWWSKOYOYOKKWWWSK..",
    "...KYYOYOYOOKWWSKKYOYOKKWWWSSK..",
    "..KKOYOYOYOKKWWSKKKKKKRKYYGYYK..",
    ".KRRKOYOYOKWWWWWSKRRRRRKRRGRMK..",
    ".KRRRKKOYKWWWWWWSKRRRRMKRRKRMMK.",
    ".KRRRRRKKYKWWRWSKYKRRMMKRRRMMMK.",
    ".KRRRRRRRKYKKKKKKYKRRMMKRRRMMMK.",
    ".KRRRRRRRMKYYYKYOKYYKMMKRRRMMMK.",
    ".KRRRRRRMKKKKKKYOKKKKRMKRRRMMMK.",
    ".KRRRRRMKYYWWWWSOKRRRMMKRRRMK...",
    ".KRRRRRMKYYWWWSSOKRRRMMKRRRMMK..",
    "..KRRRRMKYYKKKKYOKRRRRMMKKKMK...",
    "..KRRRRRMKKKRRKYOKRRRRMMMMMMK...",
    "..KRRRRRRMRRRRKYOKRRRRMMMMMMK...",
    "...KRRRRRRMRRRKYOKRRRRMMMMMK....",
    "...KRRRRRRMRRRKYOKRRRRMMMMMK....",
    "...KRRRRRRMRRRKYOKRRRRMMMMMK....",
};
// Queen of spades: full face under a pointed crown, black hair falling smooth with a grey sheen, a
// gold collar at her throat; one hand grips a gold sceptre standing at her side, the other holds a
// small aqua flower to her breast.
constexpr std::string_view QueenOfSpades[] = {
    "...K............K...............",
    "..KYK.......K..KYK..K...........",
    ".KYRYK.....KYK.KAK.KYK..........",
    "..KYK......KYYKYYYKYYK..........",
    "..KOK......KYYYYYYYYOK..........",
    "..KYK.....KYAYYRYYAOOK..........",
    "..KYK....KKKKKKKKKKKKKK.........",
    "..KYK...KKDKKWWWWWWWKKDKK.......",
    "..KYK...KDKKWWWWWWWWSKKDK.......",
    "..KYK...KDKWKKKWWWKKKSKDK.......",
    "..KYK...KDKWWNNWWWNNWSKDK.......",
    "..KYK...KDKWWWWWSWWWWSKDKK......",
    "..KYK..KKDKWWWWWKWWWWSKKDK......",
    "..KYK..KDKKWWWWWWWWWWSKKDK......",
    "..KYK..KDKKWWWWMRMWWWSKKDK......",
    "..KYK..KDKKKWWWWWWWWSKKKDK......",
    "..KYK..KDKKKKWWWWWWSKKKKDK......",
    "..KYK.KKDKKKKKKYAYKKKKKKDK......",
    "..KYK.KKDKKKWWWKAKWWSKKKDK......",
    "..KYK.KKDKKWWWKAYAKWSKKKDKK.....",
    "..KYK.KKDKKKWWWKAKWWSKKKDKFK....",
    "..KYKFFKDKKKKKKKGKKKKKKDKFFPK...",
    "..KYKFFPPKFPPPPKGKPPKKKKFFPPPK..",
    "..KYKYYYOKFPPPKKGKKYFFFFFFPPPK..",
    "..KWWWSKKKFPPKWWWWOYPPPPPPPPPK..",
    "..KWWWSKFKFPPKWWWSOYPPPPPPPPPK..",
    "..KWWSSKFKFFPPKKGKKKKKKKPPPPK...",
    "..KYKKKKFPFPPPPPPFFPPPPPPPPK....",
    "..KYKFFPPPFPPPPPPFPPPPPPPPPK....",
    "..KYKFPPPPFPPPPPPFPPPPPPPPPK....",
    "..KKKFPPPPFPPPPPPFPPPPPPPPK.....",
    "..KFFPPPPPFPPPPPPFPPPPPPPPK.....",
    "..KFPPPPPPFPPPPPPFPPPPPPPPK.....",
};
// Queen of diamonds: three-quarter face turned toward the daisy she holds up in her right hand, red
// hair falling in locks, a crown with a ruby point; a teal gown lit in aqua on its left, the other
// hand resting on a gold stomacher.
constexpr std::string_view QueenOfDiamonds[] = {
    "...............K................",
    "...KKK.....K...KRK...K..........",
    "..KWWWK...KYK.KRRRK.KYK.........",
    ".KWWYWWK..KYYYYKRKYYYOK.........",
    ".KWYOYSK..KYAYYYYYYYAOK.........",
    ".KWWYWSK.KRKKKKKKKKKKKRK........",
    "..KWSSK.KMRKWWWWWWWMRMRK........",
    "...KGK.KRMRKWWWWWWWWSKMRK.......",
    "..KKGK.KRRKWKKWWWKKWSKMRK.......",
    ".KLKGK.KRRKWKNWWWKNWSKMMRK......",
    ".KGLGK.KMRKWWWWWWWWWSKRMRK......",
    "..KKGK.KMRKWWWKWWWWWSKRMMK......",
    "...KGK.KRMKWWWKKWWWWSKRRMK......",
    "...KGK.KRMRKWWWWWWWWSKMRMK......",
    "..KKGKKKRRMKWWRWWWRSKRMRRK......",
    "..KWWWSKRRMRKWWRRRSKMRMMRMK.....",
    "..KWWWSKKRRMMKWWWWSKMRRMRRK.....",
    "..KWWWSSKKRMRRKKWSKKMMRMMRMK....",
    "..KYYGYYKTKKMRMKSSKKRMRRMRKKK...",
    "..KATGTTKTTTTTKSWWWWWKMRMRMKTTK.",
    ".KAATKTTKATTTTKSWWWWWWKRMKKTTTK.",
    ".KAATTTTKAATTKYKSWTWWKRKKTTTTTK.",
    ".KAATTTTKAATTKYKKKKKKYKTTTTTTTK.",
    ".KAATTTTKAAKYYKOYKYYYKATTTTTTTK.",
    ".KAATTTTKATKKKKOYKKKKKKATTTTTTK.",
    "...KATTTKAATTTKOWWWWSYYKATTK....",
    "..KAATTTKAATTTKOWWWSSYYKATTK....",
    "...KAKKKAATTTTKOYKKKTTTTATTK....",
    "...KAATTTTTTTTKOYKTTKKKATTTTTK..",
    "...KAATTTTTTTTKOYKTTTTTTTTTTTK..",
    "....KAATTTTTTTKOYKTTTTTTTTTTK...",
    "....KAATTTTTTTKOYKTTTTTTTTTTK...",
    "....KAATTTTTTTKOYKTTTTTTTTTTK...",
};
// clang-format on

static_assert(fitsFigure(QueenOfClubs) && fitsFigure(QueenOfHearts) && fitsFigure(QueenOfSpades) &&
              fitsFigure(QueenOfDiamonds));

} // namespace

CourtFigure queenFigure(Suit suit) {
    static constexpr CourtFigure Figures[] = {
        {QueenOfClubs, {0, 0}},
        {QueenOfHearts, {0, 0}},
        {QueenOfSpades, {25, 0}},
        {QueenOfDiamonds, {25, 0}},
    };
    return Figures[static_cast<int>(suit)];
}

} // namespace art
