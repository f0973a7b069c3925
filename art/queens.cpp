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
// Queen of clubs: full face, auburn hair in a band under a five-pointed gold crown and falling to
// her shoulders; one hand raised on the stem of a tall red tulip, the other holding a gold chain at
// her waist; a blue gown shaded in navy.
constexpr std::string_view QueenOfClubs[] = {
    "..........K....K....K.....K.K.K.",
    ".........KYK..KYK..KYK....KRKRK.",
    ".........KYYKKYYYKKYYK....KRRMK.",
    ".........KYYYYYYYYYYOK....KRRMK.",
    ".........KYRYBYRYBYROK.....KMK..",
    "........KKKKKKKKKKKKKKK....KGK..",
    "........KMRMMRMMMRMMRMK....KGK..",
    ".......KRMKMWWWWWWWMKMRK...KGK..",
    ".......KRMKWWWWWWWWSKMRK...KGKK.",
    ".......KRMKWKKWWWKKSKMRK...KGKLK",
    ".......KRMKWNKWWWNKSKMRK...KGKGK",
    "......KMRMKWWWWSWWWSKMRK...KGKK.",
    "......KRMMKWWWKKWWWSKMRMK..KGK..",
    "......KRMMKWWWWWWWWSKMMRK..KGK..",
    "......KRMMKWWRRRMWWSKMMRK..KGK..",
    "......KRMMKWWWWWWWSKMMMRK..KGK..",
    "......KRMMMKWWWWWSKMMMRKK..KGK..",
    "......KRMMMKKKYRYKKKMMMRMK.KGK..",
    "......KRMMKWWWWWWWWSKMMRKKKKGK..",
    ".....KMRMMKWWWWYWWWSWKMRKWWWSK..",
    "....KNKRMMKWWWWYWWWSKMMRKWWWSK..",
    "...KBNNKRMMKKKKYKKKKKKMRKWWWSK..",
    "..KBBBNNKKKKBBKYKBBBBBNKYYYKGK..",
    "..KBBBNNNNNNYKKYKKBBBBNKBBNKGK..",
    "..KBBBBBBBBBYOWWWWKBBBNKBBNNNK..",
    "..KBBBBBBBBBYOSWWWKBBBNKBBNNK...",
    "...KBBBBKKKKKKKYKKBBBBNBBBNNK...",
    "....KBBBBBBBBNNRBBBBBBBNK.......",
    "....KBBBBBBBBBNBBBBBBNBBBNN.....",
    "....KBBBBBBBBBNBBBBBBNBBBBN.....",
    "....KBBBBBBBBBNBBBBBBNBBBBN.....",
    "...KBBBBBBBBBBNBBBBBBNBBBBBNN...",
    "...KBBBBBBBBBBNBBBBBBNBBBBBBN...",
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
