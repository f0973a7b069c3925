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
// below it. Both arms bend at the elbow, each sleeve blue with one long navy fold on its shadow
// side: one fist, raised to the shoulder from a gold cuff, grips a broad pointed sword upright
// close under the red guard, creased across the fingers, the gold pommel just below; the other
// hand, from a red cuff, cups an orb, its fingers up one side and the thumb up the other. Under
// the elbows the sleeves close in over his chest to a gold belt, and below it the robe narrows
// on to the divider, two navy folds drawing in toward his turned twin's waist.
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
    ".KWWSK...KMWNNWWWWNNWMK...KYK...",
    ".KWWSK...KWWWWWSSWWWWSK..KYYYK..",
    ".KWWSK...KWWWWSWWSWWWSK..KKYKK..",
    "KKWWSKK..KMWMMMDDMMMWMK.KWYOYOK.",
    "KRRRRRK.KKMOMMMKKMMMMMKKKOYOOOK.",
    "KWWWSKKWWWKMOMMMMOMMMKWWKWYOOOK.",
    "KSSSWYOKWWWKMOMMMOMMKWWWKWOOOOWK",
    "KWWWSYOBKWKWKOMKKOMKWKWKSWWWWSSK",
    ".KWSKYOBBKWWKMKWWKMKWWKBBKSWWSK.",
    ".KYOKBBBNBKWWKWWWWKWWKBBNKRRRK..",
    "..KK.KBBBNBKKWWWWWWKKBBBNKBBNK..",
    ".....KBBBNBKBBYYYYNNKBBBNKBBNK..",
    ".....KBBBBNKBBKYYKNNKBBBNBBNK...",
    "......KBBBNKKBBKKBNKKBBBNNK.....",
    ".......KBBBNKBBBBNNKBBBNNK......",
    "........KKKKKBBBBNNKKKKKK.......",
    "........KYYYYYYYYYYYYOOK........",
    "........KBBBNBBBBBBNBBNK........",
    "........KBBBBNBBBBNBBNK.........",
    ".........KBBBBNBBBNBBNK.........",
    ".........KBBBBBNBBNBBNK.........",
    ".........KBBBBBNBBNBBNK.........",
    ".........KBBBBBNBBNBBNK.........",
    ".........KBBBBBNBBNBBNK.........",
};
// King of hearts: a white-haired king under a crown of three fleurons on a gold band set with
// pearls and a red stone, his face turned three-quarters toward his raised fist: grey brows, the
// near eye long and navy, the far one a dot, a silver nose line down to a grey tip, a small red
// mouth in a pointed beard of silver lit by white strands. His sword arm is raised: one red
// sleeve, maroon underneath, from the shoulder up to the elbow and back beside his face to a gold
// cuff and a fist beside the crown, the thumb against the gold guard, a maroon grip between the
// fist and the gold pommel; the blade runs behind the crown and comes out past his head on the
// other side, white over silver, slanting down to its point above his far shoulder. A gold
// collar lies on his sloped shoulders; his other arm hangs in a red sleeve, maroon underneath,
// to an elbow standing out from his side, then the forearm comes down across him to a gold cuff
// and the hand lies low on the gold belt, the fingertips over its edge. The red robe, maroon down
// its right side and in two long folds that draw in toward the waist, narrows from the shoulders
// to the belt just above the divider and on to his turned twin's waist; a short gold placket at
// the chest.
constexpr std::string_view KingOfHearts[] = {
    "...........K...KK...K...K.......",
    ".........KKYK.KYOK.KOK.KYKKK....",
    ".........KYYYKYYOOKYOOKKYWWSKKK.",
    ".........KKYK.KYOK.KOKKKYWWSMYOK",
    ".........KYWYWYRRYWYWOKWYSSSMOOK",
    ".........KOOOOOOOOOOOOWSOWWSKKK.",
    "..........KWWWWWWWWWSKSKKYYOOK..",
    "..........KWDDDWWWDDSKKKKRRRMK..",
    ".......KKKKWWNNWWSWNSK...KRRRMK.",
    "....KKKWWWKWWWWWWSWWSK....KRRRMK",
    ".KKKWWWSSSKSWWWWWSDWSKKKKKRRRRMK",
    "KWWWSSSKKKKSSWSSRRSSKKKRRRRRRRMK",
    ".KSSKKK...KSSWSSWSSDKRRRRRRRMMK.",
    "..KK....KKKKSWSSWSDKRRRRRMMMKK..",
    "......KKYYYYKSSWSDKYRRRRMMKK....",
    "....KKYYYYYRRKSWSKYYRRRRMKK.....",
    "..KKYYRMKRRRRRKSKRRRRRRRMMK.....",
    "..KRRRRMKRRMRRRYORRRRMRRMMK.....",
    ".KRRRRRMKRRMRRRYORRRRMRMMK......",
    ".KRRRRRMKRRRMRRYORRRMRRMMK......",
    "..KRRRRRMKRRMRRYORRRMRRMMK......",
    "...KMRRRRRKRRMRRRRRMRRMMK.......",
    "....KMRRRRRKRMRRRRRMRRMMK.......",
    ".....KYYYYYOKRMRRRRMRRMMK.......",
    "......KYWWWSYYYYYYYYYYOK........",
    "......KOWWWSOOOOOOOOOOOK........",
    ".......KKWWSKRMRRRRRMRMK........",
    "........KKKKRRMRRRRMRMK.........",
    ".........KRRRRMRRRMRRMK.........",
    ".........KRRRRMRRRMRRMK.........",
    ".........KRRRRMRRRMRRMK.........",
    ".........KRRRRMRRRMRRMK.........",
    ".........KRRRRMRRRMRRMK.........",
};
// King of spades: a long, narrow full face under a tall open crown of three slender spikes, a
// fuchsia stone on its plain gold band. Heavy straight grey brows over black eyes, a long silver
// nose, a thin maroon mouth pressed shut, and a long outlined beard, silver strands and a grey
// parting, broad at the cheeks and tapering to a point at his chest. A gold collar lies on his
// sloped shoulders; his purple mantle is lit in fuchsia on the left and in folds that draw in
// toward the waist. His right arm is set akimbo: the sleeve runs out to an elbow standing clear of
// the body, and the forearm, edged in black, slants back down to a gold cuff and a hand on his hip
// at the belt. His left arm is bent, the elbow out, the fist raised in front of his shoulder from
// a gold cuff, holding a sword upright: the blade rises beside his crown from a broad gold guard
// over the fist, and the grip shows below the fist over the gold pommel. From the shoulders the
// body narrows to the gold belt, set with a fuchsia stone, just above his turned twin, and the
// skirt below it meets the twin's at the waist.
constexpr std::string_view KingOfSpades[] = {
    "...........K...K...K......KK....",
    "..........KYK.KYK.KOK...KWSK....",
    "..........KYK.KYK.KOK...KWSK....",
    "..........KYK.KYK.KOK...KWSK....",
    "..........KYYKYYYKYOK...KWSK....",
    ".........KKYYYYFYYYOKK..KWSK....",
    ".........KYYYYYYYYYOOK..KWSK....",
    ".........KKWWWWWWWWSKK..KWSK....",
    "..........KWDDDWDDDSK...KWSK....",
    "..........KWWKWSWKWSK...KWSK....",
    "..........KWWWWSWWWSK...KWSK....",
    "..........KWWWWSWWWSK...KWSK....",
    "........KKKWWWWSWWWSKKK.KWSK....",
    "......KKYOKWWWMMMWWSKYYKKWSKKKKK",
    "....KKYYOKWWSWWDWWSWSKYYYYYYYYOK",
    "..KKFFPPPKWWSWWDWWSWSKKWWWSYPPFK",
    ".KFPPPFPPPKWSWWDWWSSKKKWWWSYPPFK",
    ".KFPPPFPPPPKSWWDWWSKPPKWWWSYPPFK",
    ".KFPPPFPPPPPKWWDWSKPPPPPKMMKPPFK",
    ".KFPPPFPPPPPPKWDSKPFPPPPKYYKPPFK",
    ".KFPPPKPPPPPPPKSKPPFPPPPPKKPPPK.",
    "..KFPPPKPPPPPPPKPPFPPPPPPPPPKK..",
    "...KFPPPKPPPFPPPPPFPPPPPPPKK....",
    "....KYYYOKPPFPPPPFPPPPPPPK......",
    ".....KWWSKPPPFPPPFPPPPPPK.......",
    ".....KWWWSYYYYYFYYYYYYOK........",
    "......KWSOOOOOOOOOOOOOOK........",
    ".......KFPPPFPPPPPFPPPPK........",
    "........KFPPFPPPPPFPPPPK........",
    "........KFPPFPPPPPFPPPPK........",
    "........KFPPFPPPPPFPPPPK........",
    "........KFPPFPPPPPFPPPPK........",
    "........KFPPFPPPPPFPPPPK........",
};
// King of diamonds: an old king in profile, facing left, a gold circlet of three yellow points set
// with red and blue stones; his grey hair shows behind a white ear under the circlet. A straight
// forehead, a heavy grey brow over a deep-set eye, a nose standing two pixels out to a grey tip,
// a silver moustache drooping over a red lip, and a pointed beard of white and silver strands
// jutting forward under the jaw, a short neck behind it. A gold collar on his sloped shoulders; his
// teal mantle is lit in aqua along its left edge and in folds that draw in toward the waist. His
// near arm hangs to an elbow standing out from the body, and the forearm, lit along its top, lies
// straight across his front to a gold cuff and a hand laid on the gold belt. His far arm reaches
// back to an axe held upright behind him: the fist round the haft from a gold cuff, the haft
// showing above and below it; at the top of the haft, clear of his head, a crescent blade, its
// back on the haft and its curved edge, white and silver, turned toward him. From the shoulders
// the body narrows to the belt just above his turned twin, and the skirt below it meets the twin's
// at the waist.
constexpr std::string_view KingOfDiamonds[] = {
    "..........K...K...K.....K....KK.",
    ".........KYK.KYK.KYK...KWK..KOMK",
    ".........KYYKYYYKYOK...KWSK.KOMK",
    ".........KYRYYBYYROK..KWSDKKKOMK",
    ".........KOOOOOOOOOK..KWSDDDKOMK",
    ".........KWWWWWSDDDK..KWSDDDKOMK",
    ".........KDDDWWSDDDK..KWSDDDKOMK",
    ".........KWKWWWSWSDK..KWSDKKKOMK",
    "........KWWWWWWSWSDK...KWSK.KOMK",
    ".......KWWWWWWWSDDDK...KWK..KOMK",
    ".......KDWWWWWWSDDDK....K...KOMK",
    "........KSSSWWWSDK..........KOMK",
    "........KRSSWWWSK...........KOMK",
    ".......KWWSWWSKWSK..........KOMK",
    ".......KWWSWSKKWSKKKK.......KOMK",
    "........KWSSKYYYYYOOKK......KOMK",
    ".......KAKSKAATTTTTTTTKK....KOMK",
    "......KAATKATTTTTTTTTTTTKKKKKOMK",
    ".....KATTATTTATTTTTTTATTTTYWWWSK",
    ".....KATTATTTATTTTTTATTTTTYWWWSK",
    ".....KATTATTTTATTTTTATTTTTYWWSSK",
    "....KATTAKTTTTATTTTATTTTKKKKKOMK",
    "....KATTTAKKKKKKKKKKTTTTK...KOMK",
    ".....KAAAAAAAAAYWWSKTTTTK...KOMK",
    ".....KTTTTTTTTTOWWSKTTTTK....KK.",
    "......KKKKKKKKKKWWSKKKKK........",
    ".......KYYYYYYYYYYYYYYOK........",
    "........KATTATTTTTATTTTK........",
    "........KATTATTTTTATTTTK........",
    "........KATTATTTTTATTTTK........",
    "........KATTATTTTTATTTTK........",
    "........KATTATTTTTATTTTK........",
    "........KATTATTTTTATTTTK........",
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
