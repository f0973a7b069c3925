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
    "........KRRRRRRKWWWWSKRMMK......",
    "........KRRRRRMRKWWWSKMMKK......",
    "........KRRRRRRRRKKKYYYYK.......",
    "........KRRRRRMRYYYYRRRRK.......",
    "........KRRRYYYYRRRRRRMMK.......",
    ".......KYYYYRRRRRRRRRRMM........",
    ".......KRRRRRRRRRRRRRRMM........",
    ".......KKRRRRRRRRRRRRRMM........",
    "........KRRRRRRRRRRRRRMM........",
};
// spades (old)
constexpr std::string_view JackOfSpades[] = {
    "...........KKKKKKKKKKK.....K....",
    "...........K333333333K....KSK...",
    "...........K333333333K...KKSKKK.",
    "..........K22222222222K..KSKSSK.",
    "..........K22222222222K..KSKSSSK",
    ".........KKKKKKKKKKKKKK..KSKSSSK",
    "........KKKKKKKKKKWWWWK..KKSKSSK",
    "........KKKKKKKKWWWKKWK...KOKKK.",
    "........KKKKKKKWKWWWKWK...KOK...",
    "........KKKKKKKWKWWWWWWK..KOK...",
    "........KKKKKKKKKWWWWWWK..KOK...",
    "........KKKKKKKWWWWWWWK...KOK...",
    "........KKKKKKKWWWWWWRK...KOK...",
    ".........KKKKKKWWWWWWWK...KOK...",
    ".........KKKKKKWWWKKKKK...KOK...",
    ".....KKKKKKKKKKWWWKKKKKKKKKOK...",
    "....K222222KKKKKKKKKK22222KOK...",
    "...K11311131KKK1113111311KKKKK..",
    "..K3131313131313131313131KWWWK..",
    "..K1111111111111111111111KWWWK..",
    "..K1111111111111111111111KKKKK..",
    "..K11131113111311131113111KOKK..",
    "..K31313131313131313131313KOKK..",
    "..K11111111111111111111111KOKK..",
    "..K11111111111111111111111KOKK..",
    "..K11131113111311131113111KOKK..",
    "..K31313131313131313131313KOKK..",
    "..K11111111111111111111111KOKK..",
    "...KKKKKKKKKKKKKKKKKKKKKKKKOK...",
    "..K22222222222222222222222KOKK..",
    "..K22222222222222222222222KOKK..",
    "..K22222222222222222222222KOKK..",
    "..K22222222222222222222222KOKK..",
};
// diamonds (old)
constexpr std::string_view JackOfDiamonds[] = {
    "...KK........KKKKKK..KK.........",
    "..KYYK.....KK111111KKK2K........",
    "..KYYK....K1111111111K2K........",
    "..KKKK...K111111111111KK........",
    "..KOOK..K33333333333333K........",
    "..KOOK..KKKKKKKKKKKKKKKK........",
    "..KOOK..KOOWWWWWWWWWWOOK........",
    "..KOOK..KOOWWKWWWWKWWOOK........",
    "..KOOK..KOOWKWKWWKWKWOOK........",
    "..KOOK..KOOWWWWWWWWWWOOK........",
    "..KOOK..KOOWWWWKKWWWWOOK........",
    "..KOOK..KOOWKWWWWWWKWOOK........",
    "..KOOK...KOWWKRRRRKWWOK.........",
    "..KOOK....KWWWKKKKWWWK..........",
    "..KOOK.KKKKKKWWWWWWKKKKKKK......",
    ".KKKKKK111111KKKKKK3333333K.....",
    ".KWWWWK111111111K3333333333K....",
    ".KWWWWK111111111K33333333333K...",
    ".KKKKKK111111112K33333333333K...",
    "..KOOK1111111111K33333333333K...",
    "..KOOK1111111111K33333333333K...",
    "..KOOK1111111112K33333333333K...",
    "..KOOK1111111111K33333333333K...",
    "..KOOK1111111111K33333333333K...",
    "..KOOK1111111112K33333333333K...",
    "..KOOK1111111111K33333333333K...",
    "..KOOK1111111111K33333333333K...",
    "..KOOK1111111112K33333333333K...",
    "..KOOKKKKKKKKKKKKKKKKKKKKKKK....",
    "..KOOK2222222222222222222222K...",
    "..KOOK2222222222222222222222K...",
    "..KOOK2222222222222222222222K...",
    "..KOOK2222222222222222222222K...",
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
