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
// Jack of clubs: three-quarter face turned to his left, fair hair under a red beret with a white
// plume, a yellow falling collar, one fist on his hip and an arrow held upright in the other.
constexpr std::string_view JackOfClubs[] = {
    ".........KKKK..............K....",
    "........KWWWWKKKKKK.......KWK...",
    "........KSKSWRRRRRRKK....KWSSK..",
    "........KK.KRRRRRRRRRMK..KWSDK..",
    "...........KRRRRRRRRRRMMKKKOKK..",
    "..........KMMMMMMMMMMMMMK..O....",
    ".........KOYYYYYYYYYYYYK...O....",
    ".........KYOKYWWWYWWWSK....O....",
    ".........KYOKWKKWWKKWSK....O....",
    ".........KYOKWWNWWWNWSK....O....",
    ".........KYOKWWWWWSWWSK....O....",
    ".........KYOKWWWWWSKWSK....O....",
    "..........KYKWWWRRMWWSK....O....",
    "...........KKWWWWWWWSK.....O....",
    "............KKWWWWSKK......O....",
    "..............KWWSK.......ROR...",
    "..........KKKKKKKKKKKKK...ROR...",
    "........KBYYYYYYYYYYYOBK..MOM...",
    "......KKBBKYYYYYYYYYOKBNK..O....",
    "....KKBBBBBBKYYYYYYKBBBNK..O....",
    "...KBBBNKKBBBBKYYKBBNKBBBKKOKK..",
    "..KBBBNK.KBBBBBYBBBNNKBBYKWWSK..",
    ".KBBBNK..KBBBBBNBBBNNKBNYKWWSK..",
    ".KBBNK...KBBBBBYBBBNNKBNYKWWSK..",
    ".KBBNKKKKKBBBBBNBBBNNKNNNKKOKK..",
    ".KBNYKWWSKBBBBBYBBBNBBBNK.......",
    "..KNYKWWSKBBBBBNBBBNYYYYK.......",
    "...KYKWWSKBBBBBYYYYYOOOON.......",
    "....KKKKKKBBYYYYOOOOBBBNN.......",
    ".......KYYYYOOOOBBBBBBBB........",
    ".......KOOOOBBBBBBBBBBBB........",
    ".......KBBBBBBBBBBBBBBBB........",
    "........BBBBBBBBBBBBBBBB........",
};
// Jack of hearts: in profile looking to the left, a blue brimmed hat with a white feather, fair
// curls, a red doublet, one hand on his heart and a leaf held up in the other.
constexpr std::string_view JackOfHearts[] = {
    ".............KKKKKK..KK.........",
    "............KBBBBBBKKWWK........",
    "............KBBBBBNKKWSK........",
    "...K........KYYYYYOKSK..........",
    "..KLK...KBBBBBBBBBBBBBNK........",
    ".KLGLK...KKKKKKKKKKKKKK.........",
    "KLLGLK.....KWWWWWKYYYOK.........",
    "KLLGGK.....KWKKWWKYYYOK.........",
    "KLGLGK....KWWKWWWKYYYOK.........",
    "KLLGGK...KWWWWWWSKYYYOK.........",
    "KLLGLK..KWWWWWWWSKYYOOK.........",
    ".KLGGK....KWWWWWSKYOYOK.........",
    "..KGK.....KRWWWWSKOYOK..........",
    "...G......KWWWWWSKKYK...........",
    "...G.......KKWWWSK..............",
    "...G........KWWSK...............",
    "...G....KKKKKKKKKKKKKK..........",
    ".KKGKKKKRRKYYYYYYYYYKRRK........",
    ".KWWSKYRRRRKYYYYYYOKRRRMK.......",
    ".KWWSKYRRRRRRKYYYYOKRRRMK.......",
    ".KWWSKYRRRRRRR.KOOKKRRRMMK......",
    ".KKGKKKRRRRRMRRRRMMKKRRMMK......",
    "...G..KKKMRRRRRRKKKKKRMMMK......",
    "........KRRRRRMKWWWSKRRMMK......",
    "........KRRRRRMKWWWWSKRMMK......",
    "........KRRRRRMRKWWWSKMMKK......",
    "........KRRRRRMRRKKKYYYYK.......",
    "........KRRRRRMRYYYYRRRRK.......",
    "........KRRRYYYYRRRRMMMMK.......",
    ".......KYYYYRRRRRRRRRMMM........",
    ".......KRRRRRRRRRRRRRRMM........",
    ".......KKRRRRRRRRRRRRRMM........",
    "........KRRRRRRRRRRRRRMM........",
};
// Jack of spades: in profile looking to the right, auburn hair under a tall yellow cap with a
// purple band, a purple doublet, one arm at his side and a halberd gripped in the other hand.
constexpr std::string_view JackOfSpades[] = {
    "............KKKKKKKKK......K....",
    "...........KYYYYYYYOOK....KWK...",
    "...........KYYYYYYYOOK....KSK...",
    "...........KYYYYYYYOOK....KOKKK.",
    "..........KFPFPFPFPPPK...KKOWWSK",
    ".........KKKKKKKKKKKKKK.KSKOWSSK",
    ".........KRMMMKWWWWWK....KKOWSSK",
    ".........KRMMMKWWKKWK.....KOSSK.",
    ".........KRMMMKWWWKWWK....KOKK..",
    ".........KRMMMKSWWWWWWK...KOK...",
    ".........KRRMMKSWWWWWWWK..KOK...",
    ".........KRMRMKSWWWWWK....KOK...",
    "..........KRMRKSWWWWRK....KOK...",
    "...........KMKKSWWWWWK....KOK...",
    "..............KSWWWKK.....KOK...",
    "...............KSWWK.....KKOKK..",
    "..........KKKKKKYYYYKKKK.KWWSK..",
    ".......KKFPPPKYYYYYYOKPPPKWWSK..",
    ".....KKFPPPPPKYYYYOKFPPPPKWWSK..",
    "....KFPPPPPPPPKOOKFPPPPPPKKOKK..",
    "...KFPPPKFFPPPPPPPPPPKKKKKKOK...",
    "...KFPPKKFPPPPFPPPPPPPK...KOK...",
    "...KFPPKKFPPPPFPPPPPPPK...KOK...",
    "...KFPPKKFPPPPPFPPPPPPK...KKK...",
    "...KYYYKKFPPPPPFPPPPPPPK........",
    "...KWWSKKFPPPPPPFPPPPPPKK.......",
    "...KWWSKKFPPPPPPFPPPAAAAK.......",
    "...KWWSKKFPPPPPPAAAATTTT........",
    "...KKKKKKFPPAAAATTTTPPPK........",
    ".......KAAAATTTTPPPPPPPPPK......",
    ".......KTTTTPPPPPPPPPPPPPK......",
    ".......KFPPPPPPPPPPPPPPPPK......",
    ".......KFPPPPPPPPPPPPPPPPK......",
};
// Jack of diamonds: the laughing boy, full face with his eyes screwed up and his mouth open,
// brown hair under a red beret, a teal doublet with a red sash, a gilt staff gripped in one fist.
constexpr std::string_view JackOfDiamonds[] = {
    ".KKKK.......KKKKKKK.............",
    "KYYYOK....KKRRRRRRRKK...........",
    "KYYYOK...KRRRRRRRRRMK...........",
    ".KOOK...KRRRRRRRRRRRMK..........",
    ".KYOK...KYYYYYYYYYYYYOK.........",
    ".KYOK....KMMMMMMMMMMMMK.........",
    ".KYOK....KMMRMMRMMRMMMK.........",
    ".KYOK....KMKWWWWWWWSKMK.........",
    ".KYOK....KMKWKWWWWKWSKMK........",
    ".KYOK....KMKKWKWWKWKKMK.........",
    ".KYOK....KMKWRWWSWRSKMK.........",
    ".KYOK....KMKWWWSKWWSKMK.........",
    ".KYOK....KMKWKRRRRKSKMK.........",
    ".KYOK....KKKWWKMMKWSKKK.........",
    ".KYOK.......KKWWWSKK............",
    ".KYOK........KWWWSK.............",
    "KKYOKK...KKKKKKKKKKKKKK.........",
    "KWWWSKYKTTKYYYYYYYYYYKTTKK......",
    "KWWWSKYTTTAKYYYYYYYYKATTTK......",
    "KWWWSKYTTTTAKYYYYYYKATATTTK.....",
    "KKYOKKTTTTTAK.KYYK.KATATTTK.....",
    ".KYOKKKKKTTAATTTATTTKYYYK.......",
    ".KYOK...KATTTTTATTTTKWWSK.......",
    ".KYOK...KATTTTTATTTTKWWSK.......",
    ".KYOK...KATTTTTTATTTKWWSK.......",
    ".KYOK...KATTTTTTATTTKKKKK.......",
    ".KYOK...KATTTTTTATTTRRRRK.......",
    ".KYOK...KATTTTTTRRRRMMMMK.......",
    ".KYOK...KATTRRRRMMMMTTTTK.......",
    ".KKKK..KRRRRMMMMTATTTTTTK.......",
    ".......KMMMMTTTTTATTTTTTK.......",
    ".......KKATTTTTTTATTTTTTK.......",
    "........KATTTTTTTATTTTTTK.......",
};
// clang-format on

static_assert(fitsFigure(JackOfClubs) && fitsFigure(JackOfHearts) && fitsFigure(JackOfSpades) &&
              fitsFigure(JackOfDiamonds));

} // namespace

CourtFigure jackFigure(Suit suit) {
    static constexpr CourtFigure Figures[] = {
        {JackOfClubs, {0, 0}},
        {JackOfHearts, {25, 0}},
        {JackOfSpades, {0, 0}},
        {JackOfDiamonds, {25, 0}},
    };
    return Figures[static_cast<int>(suit)];
}

} // namespace art
