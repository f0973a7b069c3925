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
// King of clubs: a broad full face under an arched crown, a gold arch over a blue cap topped by a
// knob, on a gold band set with green and red stones. Brown hair at the temples, short brown brows,
// navy eyes set wide under them, a round nose with a grey tip over a brown moustache, the mouth a
// dark line, and one brown beard lit by olive strands, outlined, forked in two short locks. An
// ermine cape collar lies on his sloped shoulders round the beard, a gold chain with a medallion
// below it. Both arms bend at the elbow, each sleeve blue to its outline with navy folds inside:
// one fist, raised to the shoulder from a gold cuff, grips a broad pointed sword upright close
// under the red guard, creased across the fingers, the gold pommel just below; the other hand, from
// a red cuff, cups an orb, its fingers up one side and the thumb up the other. The sleeves round
// off at the elbows; the body narrows to a gold belt and on below it toward the waist of his turned
// twin.
constexpr std::string_view KingOfClubs[] = {
    "...K...........KK...............",
    "..KWK.........KYOK..............",
    ".KWWSK.....KKKKYOKKKK...........",
    ".KWWSK....KBBBBYOBBNNK..........",
    ".KWWSK...KYKBBBYOBBNKOK.........",
    ".KWWSK..KYYYGYYRRYYGYYOK........",
    ".KWWSK..KOOOOOOOOOOOOOOK........",
    ".KWWSK...KMWWWWWWWWWSMK.........",
    ".KWWSK...KMWMMMWWMMMSMK....K....",
    ".KWWSK...KMWKNWWWWNKWMK...KYK...",
    ".KWWSK...KWWWWWSSWWWWSK..KYYYK..",
    ".KWWSK...KWWWWSWWSWWWSK..KKYKK..",
    "KKWWSKK..KMWKMMDDMMKWMK.KWYOYOK.",
    "KRRRRRK.KKMOMMMKKMMMMMKKKOYOOOK.",
    "KWWWSKKWWWKMOMMMMOMMMKWWKWYOOOK.",
    "KSSSWYOKWWWKMOMMMOMMKWWWKWOOOOWK",
    "KWWWSYOBKWKWKOMKKOMKWKWKSWWWWSSK",
    ".KWSKYOBBKWWKMKWWKMKWWKBBKSWWSK.",
    ".KYOKBBBNBKWWKWWWWKWWKBNBKRRMK..",
    "..KK.KBBBNBKKWWWWWWKKBBNBKBNBK..",
    ".....KBBBNBKBBYYYYNNKBBNBKBNBK..",
    ".....KBBBNBKBBKYOKNNKBBBNBNBK...",
    "......KBBBNKKBBKKBNKKBBBNBK.....",
    ".......KBBNBKBBBBNNKBBBNBK......",
    "........KKKKKBBBBNNKKKKKK.......",
    "..........KYYYYYYYYOOK..........",
    "...........KBBNBBBBNBK..........",
    "............KBNBBBNK............",
    "............KBBNBBNK............",
    "............KBBNBBNK............",
    "............KBBNBBNK............",
    "............KBBNBBNK............",
    "............KKKKKKKK............",
};
// King of hearts: a white-haired king under a crown of three fleurons on a gold band set with
// pearls and a red stone, his face turned three-quarters toward his raised fist: grey brows, the
// near eye long and navy, the far one a dot at the edge of the face, a nose edge in silver running
// down to a grey tip that stands out past his cheek, a red lip and no moustache; a pointed beard of
// white and silver strands. His sword arm is raised: from the shoulder the red sleeve, shaded on
// its right, goes out to a bent elbow and the forearm angles back up beside his face to a gold cuff
// and a fist beside the crown, creased across the fingers, the thumb against the gold guard, a
// maroon grip showing between the fist and the gold pommel; the blade leaves the tall guard behind
// the crown and comes out past his head on the other side, two pixels deep, white over silver,
// slanting down in steps to its point above his far shoulder. A blue cape on sloped shoulders, its hem edged in a thin ermine trim;
// his other arm hangs under it in a red sleeve and turns in at a blue cuff, the hand laid on the
// gold belt. The tunic narrows to the belt and on below it, one long fold down the robe.
constexpr std::string_view KingOfHearts[] = {
    "...........K...KK...K...K.......",
    ".........KKYK.KYOK.KOK.KYKKK....",
    ".........KYYYKYYOOKYOOKKYWWSKKK.",
    ".........KKYK.KYOK.KOKKKYWWSMYOK",
    ".........KYWYWYRRYWYWOKWYSSSMOOK",
    ".........KOOOOOOOOOOOOWSOWWSKKK.",
    "..........KSWWWWWWWWSKSKKYYOOK..",
    "..........KSWDDDWWWDDKKKKRRRMK..",
    ".......KKKKSWNNWWWWWNK...KRRRMK.",
    "....KKKWWWKSWWWWWWSWWK....KRRRMK",
    ".KKKWWWSSSKSWWWWWWWSSDKKKKMRRRMK",
    "KWWWSSSKKKKSWWWWRRMWKKKRRRRRRRMK",
    ".KSSKKKBBBKSWSWWSWDDKRRRRRMMMK..",
    "..KK..KBBBBKWSWWSWDKBRRRMMMKK...",
    ".....KBBBBBBKSWWSDKBBNMMMKK.....",
    "....KBBBBBBBBKWWSKBBBNNKK.......",
    "...KBBBBBBBBBBKSKBBBBNNK........",
    "...KBBBBBBBSWSWKSWSWSNNK........",
    "...KSWSWSWSKRRRRRRRRRMMK........",
    "...KRRRMMKRRRRRRRRRMMK..........",
    "...KRRRMMKRRRRRRRRMMK...........",
    "....KRRMMKRRRRRRRRMK............",
    ".....KRMMKKRRRRRRRMK............",
    "......KBNWWSKRRRRRMMK...........",
    "......KBWWSWSYYYYYYOK...........",
    ".......KKKWSOOOOOOOOOOK.........",
    "........KRRRRRMRRRRRRMK.........",
    ".........KRRRRMRRRRRMK..........",
    "..........KRRRRMRRRRMK..........",
    "..........KRRRRMRRRRMK..........",
    "..........KRRRRRMRRRMK..........",
    "..........KRRRRRMRRRMK..........",
    "..........KRRRRRRMRRMK..........",
};
// King of spades: a long, narrow full face under a tall open crown of three slender spikes, a
// fuchsia stone on its band and a braided brim wider than the head. A lined brow over heavy
// straight grey brows, deep-set black eyes in grey hollows, a long silver nose with a dark tip, a
// thin maroon mouth pressed shut, and a long outlined beard, two silver strands and a grey parting,
// broad at the cheeks and tapering to a point at his chest. His purple mantle, gold on the
// shoulders, closed down the front by a thin fuchsia edge from under the beard; it draws in to a
// gold belt with a fuchsia stone at the buckle and flares below it to a fuchsia hem along the
// divider. One arm akimbo: the purple sleeve, lit in fuchsia, runs down and out to the elbow, the
// forearm comes back from it to a gold cuff and a fist on his hip. The other fist, from a gold
// cuff, grips a long narrow sword close under the guard, creased across the fingers, with the gold
// pommel just below it; the blade leans out to the upper right.
constexpr std::string_view KingOfSpades[] = {
    "...........K...K...K.........K..",
    "..........KYK.KYK.KOK.......KWK.",
    "..........KYK.KYK.KOK......KWSK.",
    "..........KYK.KYK.KOK......KWSK.",
    "..........KYYKYYYKYOK......KWSK.",
    ".........KKYYYYFYYYOKK.....KWSK.",
    ".........KYOYOYOYOYOOK.....KWSK.",
    ".........KKDWSSSSSWDKK....KWSK..",
    "..........KDDDDWDDDDK.....KWSK..",
    "..........KWDKSWSKDSK.....KWSK..",
    "..........KWWDWSWDWSK.....KWSK..",
    "..........KWWWWSWWWSK.....KWSK..",
    "..........KSWWWDSWWSK....KWSK...",
    ".......KYYKDWKMMMKWDKYYK.KWSK...",
    ".....KYYFKWWSWWDWWSWSKPYKKWSK...",
    "...KFPPPPKWWSWWDWWSWSKPPYKWSK...",
    "..KFPPPFFPKWSWWDWWSSKPPPPKWSK...",
    ".KFPPPFPFFPKSWWDWWSKPFPKKKKKKKK.",
    "KFPPPFPPKKKPKWWDWSKPPFKYYYYYOOOK",
    "KPPPKKKKKWWKPKWDSKPPFKYYWWWWSKKK",
    "KFFFFFYOWWWWKPKSKPPPPPYOWWSSSK..",
    "KPPPPPYOWSSSKPFKFPPPPPYOWWWWSK..",
    ".KKKKKKKKWSKPPFKPPPPPKKKKSWSK...",
    ".........KKKPPFFPPPPK....KYOK...",
    "...........KYYYFYYOOK.....KK....",
    "..........KPPPFFPPPFPK..........",
    ".........KFPPPFFPPPPFPK.........",
    "........KFFPPPFFPPPFFFFK........",
    "........KFPPPFPFPPFFPPPK........",
    "........KFPPFFPFPPPPPPPK........",
    "........KFFFPPPFPPPPPPPK........",
    "........KFPPPPPFPPPPPPPK........",
    "........KFPPPPPFPPPPPPPK........",
};
// King of diamonds: an old king in profile, facing left, a gold circlet of three yellow points set
// with red and blue stones; his dark grey hair shows as a band behind an ear under the circlet. A
// straight forehead, a heavy grey brow over a deep-set eye in a grey hollow, a hooked nose ending
// in a one-pixel tip, a drooping grey moustache over a red lip, and a short pointed beard in silver
// and grey strands under the jaw. An ermine collar round the neck, an aqua edge down the front of
// his teal mantle, the mantle lit in aqua on the left and along its folds, to an aqua hem that
// follows the divider. His near arm bends out at the elbow, the forearm, lit along its top, comes
// back in to a gold cuff, the hand, outlined, laid over the gold belt. His far arm reaches back to
// an axe held upright behind him: the fist round the haft, the haft showing above and below; at the
// top of the haft, clear of his head, a crescent blade, its back on the haft and its curved edge,
// white and silver, turned toward him.
constexpr std::string_view KingOfDiamonds[] = {
    "..........K...K...K.....K....KK.",
    ".........KYK.KYK.KYK...KWK..KOMK",
    ".........KYYKYYYKYOK...KWSK.KOMK",
    ".........KYRYYBYYROK..KWSDKKKOMK",
    ".........KOOOOOOOOOK..KWSDDDKOMK",
    ".........KWWWWWSDDDK..KWSDDDKOMK",
    ".........KDDDWWSWSDK..KWSDDDKOMK",
    ".........KWKDWWSKSDK..KWSDKKKOMK",
    "........KWWDWWWSWSDK...KWSK.KOMK",
    ".......KWWWWWWWSSDDK...KWK..KOMK",
    ".......KSKWWWWWWSDDK....K...KOMK",
    ".........KDDDWWWWSDK........KOMK",
    ".........KRSDSDSDKSK........KOMK",
    ".........KSDSDSDKWSK........KOMK",
    "..........KDSDKWWWSK........KOMK",
    "...........KSKWWWWSK........KOMK",
    "..........KWSWKWWSWSK.......KOMK",
    "........KATAKATTTTTTKKK.....KOMK",
    "......KAATKTATAAAAAATTTKK.KKWWMK",
    ".....KAATTKTKTTTTTTTAAAAAYOWWWWK",
    ".....KATTTKTATTTATTTTTTTTYOWSSSK",
    "....KATKKKKKKKKKTATTTTTTTYOWWWSK",
    "....KAAAAAAYWWSKTTATTTTTKKKSWSKK",
    ".....KTTTTTOWWSKYYYKKKKKK..KKOMK",
    "......KKKKKOWSKOOOOOK........KK.",
    ".........KAAKKTTTTTTTK..........",
    ".........KAATATTTTTTTTK.........",
    "........KAATTATTTTTAAAAK........",
    "........KAATTATTAAAAAAK.........",
    "........KATTAAAAAAAAAAK.........",
    "........KAAAAAAAAAAAAK..........",
    "........KKKKKKKKKKKKKK..........",
    "................................",
};
// clang-format on

static_assert(fitsFigure(KingOfClubs) && fitsFigure(KingOfHearts) && fitsFigure(KingOfSpades) &&
              fitsFigure(KingOfDiamonds));

} // namespace

CourtFigure kingFigure(Suit suit) {
    static constexpr CourtFigure Figures[] = {
        {KingOfClubs, {25, 0}},
        {KingOfHearts, {0, 0}},
        {KingOfSpades, {0, 0}},
        {KingOfDiamonds, {0, 0}},
    };
    return Figures[static_cast<int>(suit)];
}

} // namespace art
