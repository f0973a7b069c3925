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
// Queen of clubs: her face turned toward the tulip, her eyes glancing up at it under black lid
// lines, thin maroon brows, a silver nose edge and small lips set toward the turned side, a
// rounded chin, under a three-pointed gold crown, auburn hair falling to her shoulders; her
// sleeve rises from its shoulder to a gold cuff and a fist round the short stem just under the
// tulip, the stem showing above and below it, the sleeve edged in blue with navy folds inside; a
// red cloak lined in gold thrown over her other shoulder and arm; a blue bodice shaded navy, a
// gold girdle drawn in to a point at the waist, over a blue skirt, blue all along the divider.
constexpr std::string_view QueenOfClubs[] = {
    "............K..KK..K............",
    "...........KYKKYYKKYK...........",
    "..........KYYYYYYYYYOK..........",
    "..........KYRYYBBYYROK..........",
    ".........KMKKKKKKKKKKMK..K.K.K..",
    "........KRMRKWWWWWSKMMRKKYKYKOK.",
    "........KRMKWWWWWWWSKMRKKYYYYOK.",
    ".......KRRMKWWMMWWMSKMRMKYYYYOK.",
    ".......KRRMKWKKKWKKSKMRMKYYYYOK.",
    "......KRRRMKWWWNWWNSKMRMKYYYOOK.",
    "......KRRRMKWWWWWSWSKMRMMKYOOK..",
    "......KRRRMKWWWWSSWSKMRMMKKLK...",
    "......KRRRMRKWWWRMSKMMRMMKKWWK..",
    ".....KRRRRMRRKWWWSKMMMRMMKWWWSK.",
    ".....KRRRRMRRKKKKKMMMMRMKKWSWYYK",
    "....KRRRRRMRRRKWSKMMMRMKBBKLKNBK",
    "...KRRRRRRMRRKBWSNKMMRMKBBBKBNBK",
    "..KRRRRRRMRRKYRYRYOKMMKBBBNBBNBK",
    "..KRRRRRMRRKBBBBBBBBBBNNKBBNBNBK",
    ".KRRRRRMRRRKBBBBBBBBBNNKBBNBBNBK",
    ".KRRRRRMRRRKYBBBBBBBNNKBBBNBBNBK",
    "KRRRRRMRRRRKBYBBBBBNYKBBBNBBNBK.",
    "KRRRRRMRRRKBBBYBBBBYNKKKKKKKKK..",
    "KRRRRMRRRRKBBBBYBBYBNNNK........",
    ".KRRRMRRRRKBBBBBYYBBBNNNK.......",
    "..KYRMRRRRKBBBBBNBBBBNNNNK......",
    "...KYYRRRRRKBBBBNBBBBBNNK.......",
    "....KKYYRRRKBBBBNBBBBBNK........",
    "......KKYYYKBBBBBBBBBNNK........",
    "........KKKKBBBBBNBBBBNK........",
    "........KBBBBBBBBNBBBBNK........",
    ".......KBBBBBBBBNBBBBNK.........",
    "................................",
};
// Queen of hearts: a young, round frontal face, wide-open blue eyes with a black lash at each outer
// corner under fair golden brows, a nose of two silver strokes, small closed red lips shaded maroon
// and a rounded chin, under a gold crown on a red jewelled band, golden hair falling in strands;
// her raised fist holds a red rose, thumb over the stem, the stem showing above it and across her
// cuff; the other blue sleeve comes from its shoulder down to a gold cuff bent in toward her and a
// small outlined hand laid on her bodice just below it; a red gown shaded maroon on the right and in its folds, a
// gold chain with a ruby at the neckline running down it twisted like a cord.
constexpr std::string_view QueenOfHearts[] = {
    "...............KK...............",
    "...........K..KYYK..K...........",
    "..........KYK.KRRK.KYK..........",
    ".........KKYYKKYYKKYOKK.........",
    "........KOKRYRRYRRYRMKOK........",
    "........KOKKKKKKKKKKKKOK........",
    "........KOYYKWWWWWWSKOOK........",
    "..KKK..KYOYKWOOWWWOOSKOK........",
    ".KRRMK.KYOYKWKWWWWWKSKOYK.......",
    "KRMRRMKKYYOKWBBWSWBBSKYOK.......",
    "KRRMRMKKYYOKWWWSSWWWSKYOYK......",
    "KMRRMMKKOYOKWWWWWWWWSKYOOK......",
    ".KMMMK.KOYYKWWWRRMWWSKOYOK......",
    "..GL...KOYYOKWWWWWWSKYOYOK......",
    "..KLK..KYOYYOKWWWWSKYYOYOK......",
    ".KWWSK.KYOYYOYKSSKYYYOYYOK......",
    "KWSWSK.KYYOYYOKWSKYYYOYYOK......",
    ".KWSK.KBKYOKWWWWWWWSKYOYKBBK....",
    "KYYLOKBBNYKRYWWWWWWYSRKYKBBBK...",
    "KBBGNKBBNRRRWYWWWWYSRMMMKBBBNNK.",
    "KBBBNKBBNRRRWWYRMYRRRMMKBBBNNNK.",
    "KBBBBBBBNRRRRRMYORRRRMKBBNNBK...",
    ".KBBNNNNNKRRRMOYRRRMKBBBNBK.....",
    "..KKKKRRRMRRRRMYORKYYYOKMK......",
    ".....KRRRMRRRRMOYKWWWSKMMK......",
    ".....KRRRMRRRRMYORKWSKMMK.......",
    "......KRRMRRRRMYORRKKMMK........",
    "......KRRMRRRRMOYRRRRMMK........",
    ".......KRMRRRRMYORRRRMMK........",
    ".......KRMRRRRMOYRRRRMMK........",
    "........KMRRRRMYORRRRMMK........",
    "........KMRRRRMOYRRRRMMK........",
    "................................",
};
// Queen of spades: an older, stern queen in three-quarter view, turned toward her sceptre: heavy
// brows darkening toward her nose over small deep-set navy eyes, the far eye close to the long
// silver ridge of her nose, whose tip breaks the edge of her face; her far cheek and jaw in
// silver shade, grey lines under the near eye and down her cheek, pressed maroon lips turned
// down at the corner, a long jaw, under a spiked crown; silver hair greying on its shaded side,
// one strand line each side, and a pleated white ruff; one bare fist holds a small aqua flower to
// her breast, thumb over the stem, the other grips the gold sceptre at her side at the end of its
// own sleeve; a purple gown with puffed fuchsia shoulders narrowing to the elbow, red cuffs and a
// gold stomacher; the gown falls straight at both sides to the divider and is lit in fuchsia
// along it, so the divider is the one line there.
constexpr std::string_view QueenOfSpades[] = {
    "...........K...KK...K......KK...",
    "..........KYK.KYYK.KYK....KYYK..",
    "..........KYYKYYYOKYOK....KAAK..",
    "..........KYYYYYYYYYOK.....KK...",
    ".........KKYAYYRRYYAOKK...KYYK..",
    "........KSKKKKKKKKKKKKDK...KYK..",
    "........KSSDDKWWWWWSKSDK...KYK..",
    "........KSSDDKWWWWWWSKDK...KYK..",
    ".......KSSDKDKWDKKWKSKSDK..KYK..",
    ".......KSSDKDKWWNWSNSKSDK..KYK..",
    "......KSSDDKDKWWDWSWSKDDK..KOK..",
    "......KSSDKDDKWDWWSWWWKDK..KYK..",
    "......KSSDKDDKWWDWWSSKSDK..KYK..",
    "......KSDDKDDKWWWMMKSKKDK..KYK..",
    ".......KSSKDDKWWWWSSKDDK...KYK..",
    "........KSDKWSKWWWSKWSWK...KOK..",
    "...KFFFPKWSWWSWKKKKSWWSKFFPKYK..",
    "..KFFFPPKWSWWSWWSWWSWWSKFFPKYK..",
    ".KFFFPPPPPKAKYYYYYYOPPPPFFPKYK..",
    ".KFFPPPPPKAYAKYYYYYOPKFPPFPKOK..",
    "..KFFPPPPPKAKYYYYYOPPKFPPRKWWK..",
    "..KFPFFFFKKGWPKYYYOPPKFPPRWWWSK.",
    "..KFPPPPPRWWWSKYYOPPPKFFPRWSWSK.",
    "...KFPPPPRWWSPKYYOPPPKFFFKKSYK..",
    "...KFFFFFFFGPPYYOPPPPPPFFK.KK...",
    "..KFPPPPPPPGPPYYOPPPPPFPPK......",
    "..KKKFPPPPPPPPPYOPPPPFPPPK......",
    "......KFPPPPPPPYOPPPFFFP........",
    "......KFFPPPPPPYYFFFFPPK........",
    "......KFFPPPFFFYYPPFPPPK........",
    "......KFPFFFPPPYYPPPPPPK........",
    "......KFPPFPPPPYPPPPPPPK........",
    ".........KKKKKKKKKKKKKK.........",
};
// Queen of diamonds: a young queen looking down, black lids over navy pupils set toward her flower,
// fine grey brows, a silver nose and small red lips, under a small coronet with a ruby drop; long
// blue hair falling in navy folds past her shoulders; her near arm rises in a teal sleeve lit in
// aqua to a gold cuff and a fist, silver on its far side, round the stem of a yellow flower with a
// red heart raised beside her cheek, the stem showing above and below it; her other slim sleeve
// hangs to a gold cuff at her gold girdle, dotted in red, the hand hidden in it; a teal gown lit in
// aqua down its left side and in two folds meeting at the point of her bodice, drawn in at the
// girdle and flaring below it, aqua along the divider.
constexpr std::string_view QueenOfDiamonds[] = {
    "................K...............",
    "...............KRK..............",
    "...........KKKKRRMKKKK..........",
    "..........KYYYYKMKYYYOK.........",
    "..........KYYRYYYYYRYOK.........",
    "........KBKKKKKKKKKKKKKK........",
    ".......KBBNBKWWWWWSKBNBK........",
    "......KBBBBKWWWWWWWSKNBK........",
    ".....KBNBBBKWDDWWWDDSKBKKKKK....",
    ".....KBBBNBKWWWWWWWWSKBKKYYYK...",
    "....KBNBBNBKWKKWWWKKSKBKYYRYOK..",
    "....KBNBBNBKWWNWSWWNSKBKYRMROYK.",
    "....KBBBNBBKWWWWSWWWSKBKOYROOK..",
    "....KBBBNBBBKWWRRMWSKNBKKKLKK...",
    "....KBBBNBBNBKWWWWSKBNBKKWLSK...",
    "....KBBNBBNBBBKWWSKBBNBKKWWSK...",
    "...KBBBNBBNBBBKWSSKBNBKKKWSYYK..",
    "...KBBBNBBBKYYYYYYYOKKTKKLKYAK..",
    "..KAKKNKNKATTATTTTTAOKAKKLKYATK.",
    "..KAAKKKKAATTATTTTTATOKATKKYATK.",
    ".KAATTKKAATTTTATTTATTTOKATTAATK.",
    ".KAATTKAATTTTTATTTATTTTKAATTTK..",
    ".KAATTKAATTTTTTATATTTTTKKAATK...",
    "..KAATKAATTTTTTATATTTTTKKKKK....",
    "...KAATTKATTTTTTATTTTTK.........",
    "....KYYOKATTTTTTATTTTK..........",
    "....KKKKKYRYRYRYRYRYOKK.........",
    "........KATATTATTTATAAAK........",
    "........KATTTATTAAAATTTK........",
    "........KATTAAAATTTTTTTK........",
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
