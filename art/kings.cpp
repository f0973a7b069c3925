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
// King of clubs: full face, brown beard, an orb in one hand and a sword upright in the other.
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
// King of hearts: three-quarter face, a pointed fair beard and no moustache, a sword raised behind his head.
constexpr std::string_view KingOfHearts[] = {
    "..............K...K...K.........",
    ".............KYK.KYK.KYK......K.",
    "............KYYYKYYYKYYYK...KKK.",
    "............KYYYYYYYYYYYK.KKSSK.",
    "............KYBYYRYYBYYYKKSSDDK.",
    "...........KKKKKKKKKKKKKKSDDKK..",
    "...........KWWWWWWWWKOOOKDKK....",
    "...........KWKKWWKKWKOOOKK......",
    "...........KWWKWWWKWKOOOK.......",
    "...........KWWWKWWWWKOOOK.......",
    "...........KWWWRRWWWKOOOK.......",
    ".....KKK..KKWWWWWWWWKOOK........",
    ".....KYKKKSKKKKKKKKKKKKK........",
    "..KKKKYKSSDKYOYOYOYOYOK.........",
    "..KWWKYKDDKKKOYOYOYOYKKKKKKKK...",
    "..KWWKYKKK111KYOYOYOK11111KKK...",
    "..KWWKYK111111KOYOYK111111K3K...",
    "..KKKKKK11KKKKKKYOKKKKK111K33K..",
    "..K1111111K21212KK21212K11K32K..",
    "..K1111111K212121212121K11K33K..",
    "..K1111111K212121212121K11K32K..",
    "..K1111111K212121212121K11K33K..",
    "..K1111111K212121212121K11K32K..",
    "..K1111111K212121212121K11K33K..",
    "..K1111111K212121212121K11K32K..",
    "..K1111111K212121212121K11K33K..",
    "..K1111111K212121212121K11K32K..",
    "..K1111111K212121212121K11K22K..",
    "...KKKKKKKKKKKKKKKKKKKKKKKKKKK..",
    "..K332332332332332332332332332K.",
    "..K332332332332332332332332332K.",
    "..K332332332332332332332332332K.",
    "..K332332332332332332332332332K.",
};
// King of spades: full face under a pointed crown with a jewelled fleuron, long forked grey beard,
// a sword held point up.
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
// King of diamonds: in profile, a grey beard along the jaw to a point, an axe with its blade turned
// towards him.
constexpr std::string_view KingOfDiamonds[] = {
    "..KK........K...K...K...........",
    ".KOOKK.....KYK.KYK.KYK..........",
    ".KOOKDKK...KYYKYYYKYYK..........",
    ".KOOKDDSK..KYYYYYYYYYK..........",
    ".KOOKDDDSK.KYRYYBYYRYK..........",
    ".KOOKDDDSKKKKKKKKKKKKKKK........",
    ".KOOKDDDSK.KWWWWWWWWKDDDK.......",
    ".KOOKDDSK..KWKKKWWWWKDKDK.......",
    ".KOOKDKK...KWWKWWWWWKDDDK.......",
    ".KOOKK....KWWWWWWWWWKDDDK.......",
    ".KOOK....KWWWWWWWWWWKDDDK.......",
    ".KOOK......KRWWWWWWWKDDK........",
    ".KOOK......KKKKKKKKKKKKK........",
    ".KOOKKKKKKKSDSDSDSDSKKKKKKK.....",
    ".KOOK212111KDSDSDSDKK1KKK333K...",
    ".KKKKKK1111KDSDSDKK111K333333K..",
    ".KWWWWWK111KDSDKK21211K3333333K.",
    ".KWWWWWK212KDKK1211121K3333333K.",
    ".KWWWWWK1211K112111112K3333333K.",
    ".KKKKKKK21211121211121K3333333K.",
    ".KOOK21211121211121211K3333333K.",
    ".KOOK12111112111112111K3333333K.",
    ".KOOK21211121211121211K3333333K.",
    ".KOOK11121211121211121K3333333K.",
    ".KOOK11112111112111112K3333333K.",
    ".KOOK11121211121211121K3333333K.",
    ".KOOK22222222222222222K3333333K.",
    ".KOOKKKKKKKKKKKKKKKKKKKKKKKKKK..",
    ".KOOK1111111111111111111111111K.",
    ".KOOK1111111111111111111111111K.",
    ".KOOK1111111111111111111111111K.",
    ".KOOK1111111111111111111111111K.",
    ".KOOK1111111111111111111111111K.",
};
// clang-format on

static_assert(fitsFigure(KingOfClubs) && fitsFigure(KingOfHearts) && fitsFigure(KingOfSpades) &&
              fitsFigure(KingOfDiamonds));

} // namespace

CourtFigure kingFigure(Suit suit) {
    static constexpr CourtFigure Figures[] = {
        {KingOfClubs, {0, 0}},
        {KingOfHearts, {0, 0}},
        {KingOfSpades, {25, 0}},
        {KingOfDiamonds, {25, 0}},
    };
    return Figures[static_cast<int>(suit)];
}

} // namespace art
