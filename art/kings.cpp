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
// King of clubs: a broad full face under an open gold crown of three points on a band set with
// red and green stones. Brown hair framing the face down to the beard, short brown brows, navy
// eyes set wide under them, a small nose with a silver side over a brown moustache, red lips, and
// one brown beard lit by a red strand down its left side. An ermine collar lies in a V on his
// sloped shoulders round the beard, a gold chain with a medallion below it. His sword arm is
// raised: the sleeve falls from a gold cuff to a rounded elbow, the fist beside his shoulder
// creased in silver across the knuckles, the thumb against the red guard, the maroon grip
// showing above and below it over the gold pommel; the blade tapers to a point. His other arm
// rises from the shoulder to an elbow at his side and up again, the forearm outlined off the
// upper arm, to a red cuff and a white hand cupping a gold orb with a cross. Below the elbows the
// blue robe, navy down its right side and in one fold, narrows step by step to a gold sash lying
// along the divider, which runs on into his turned twin's as one band.
constexpr std::string_view KingOfClubs[] = {
    "...K...........KK...............",
    "..KWK....KK...KYOK...KK.........",
    "..KWK...KYOK..KYOK..KYOK........",
    ".KWWSK..KYYOKKYYOOKKYYOK........",
    ".KWWSK..KYRYYGYRRYGYYROK........",
    ".KWWSK..KOOOOOOOOOOOOOOK........",
    ".KWWSK...KMWWWWWWWWWSMK.........",
    ".KWWSK...KMWMMMWWMMMSMK.........",
    ".KWWSK...KMWKNWWWWNKWMK....KYK..",
    ".KWWSK...KMWWWWWSWWWSMK...KYYYK.",
    ".KWWSK...KMWWWWDSWWWSMK...KKYKK.",
    ".KWWSK...KMWWMMMMMMWSMK..KYWYYOK",
    "KKWWSKK..KMMMMMRRMMMMMK..KYYYOWK",
    "KRRRRRK.KKWMRMMMMMMMMKWKKWOOOOWK",
    "..KMWKKKWWWKMRMMMMMMKWWKKKWSSSSK",
    ".KWWWSYBKWWWKMRMMMMKWWKBNKKWWSK.",
    "KWSSWSYBBKWWWKMMMMKWWKBBNKKRRRK.",
    ".KWWWSYBBNKWWWKMMKWWWKBBNKKBBNK.",
    "..KMKKBBBNBKWWWKKWWWKBBBBNKBBNK.",
    ".KYYOKBBBNBKBKWWWWKBKBBBBNKBBNK.",
    "..KOKBBBBNBKBBKYYKBNKBBBBNKBBNK.",
    "...KKBBBNBKBBBKOOKBBNKBBBNKBBNK.",
    "....KBBBNBKBBBBKKBBBNKBBBNBBBNK.",
    ".....KKKKKBBBBBBBBNBBNKKKKKKKK..",
    "........KBBBBBBBBBNBBBNK........",
    "........KBBBBBBBBBNBBNK.........",
    ".........KBBBBBBBNBBYK..........",
    ".........KBBBBBBYYYYOK..........",
    "..........KBYYYYYYYOK...........",
    "..........KYYYYYYYOK............",
    "..........KYYYYYYOK.............",
    "..........KYYYYYYK..............",
    "..........KKKKKKKK..............",
};
// King of hearts: a white-haired king under a crown of three fleurons on a gold band set with
// pearls and a red stone, his face turned three-quarters toward his raised fist: heavy grey brows,
// the near eye under a black lid, the far one a navy dot, a silver nose line down to its tip, and
// no moustache: the upper lip bare over a small red mouth, set in a pointed beard of silver with
// grey strands, its edge a grey jaw line running from each cheek down to the point. His sword arm
// is raised: one red sleeve, set off from the robe by a maroon seam under it from the shoulder to
// the elbow over a lit edge of the robe, then back up beside his face to a gold cuff and a fist
// beside the crown, the thumb against the gold guard, a maroon grip between the fist and the gold
// pommel; the blade, white edge, silver face and grey back, leaves the guard, passes behind the
// crown and comes out past his head in line with it, tapering to a clear point above his far
// shoulder. A gold collar lies on his sloped shoulders; his other arm hangs in a red sleeve, maroon
// underneath, to an elbow standing out from his side, then the forearm comes down across him to a
// gold cuff and the hand lies over the belt, the thumb above it, the fingers parted by silver
// creases and shaded silver on the right, the gold on both sides. The red robe, maroon down its
// right side and in two long folds that draw in toward the waist, narrows from the shoulders to a
// one-row gold belt studded with olive, and below it the red skirt widens again under his hand,
// running on to his turned twin's; a short gold placket at the chest.
constexpr std::string_view KingOfHearts[] = {
    "...........K...KK...K...K.......",
    ".........KKYK.KYOK.KOK.KYKKK....",
    ".........KYYYKYYOOKYOOKKYWWSKKK.",
    ".........KKYK.KYOK.KOKWWYWWSMYOK",
    ".........KYWYWYRRYWYWOSSYSSSMOOK",
    ".........KOOOOOOOOOOOOKKOWWSKKK.",
    ".......KKKKSWWWWWWWWSKKKKYYYOK..",
    "....KKKWWWKSDDDWWWDDSKKKKRRRMK..",
    "...KWWWSSSKWWKNWWSWNSK...KRRRMK.",
    "..KWSSSDDDKWWWWWWSWWSK....KRRRMK",
    ".KWSDDDKKKKSWWWWWWSWSKKKKKRRRRMK",
    "..KKKKK...KSDWWWWWWDSKKRRRRRRRMK",
    "..........KSSDWRRMDSKRMRRRRRMMK.",
    "........KKKKSSDSSSDKRRRMMMMMKK..",
    "......KKYOYOKSSDSDKYRRRRRRKK....",
    "....KKYYOYORRKSDSKYYRRRRMKK.....",
    "..KKYYRMKRRRRRKSKRRRRRRRMMK.....",
    "..KRRRRMKRRMRRRYORRRRMRRMMK.....",
    ".KRRRRRMKRRMRRRYORRRRMRMMK......",
    ".KRRRRRMKRRRMRRYORRRMRRMMK......",
    "..KRRRRRMKRRMRRYORRRMRRMMK......",
    "...KMRRRRRKRRMRRRRRMRRMMK.......",
    "....KMRRRRRKRMRRRRRMRRMMK.......",
    ".....KYYYYYOKRMRRRRMRRMMK.......",
    "......KMWWWWSKMRRRRMRRMMK.......",
    "......KYYWSWSYYOOYYYYOOOOK......",
    ".......KKWSWSKMRRRRRMRMRMMK.....",
    "........KKKKKRMRRRRMRMMMK.......",
    "........KRRRRRMRRRMRRMK.........",
    ".......KRMRRRRMRRRMRRMK.........",
    "......KRRMRRRRMRRRMRRMK.........",
    ".....KRRRMRRRRMRRRMRRMK.........",
    "....KRRRRMRRRRMRRRMRRMK.........",
};
// King of spades: a stern old king, full face, under a tall open crown of three slender spikes, a
// fuchsia stone on its plain gold band, grey hair at his temples. Heavy black brows slant down to
// the bridge of his nose over heavy grey lids and blue eyes that look toward his sword; a silver
// nose to a grey base, a silver moustache in two halves round a short maroon mouth, and a long dark
// grey beard, outlined in black, its silver strands drawn in to a point at his chest. An ermine
// collar lies on his sloped shoulders; his purple mantle is lit in fuchsia on the left, along the V
// where the beard lies, beside his near arm, and in folds that draw in toward the waist. His right
// arm bends at a rounded elbow, the forearm lit along its top, to a gold cuff and a fist, creased
// across the fingers, the thumb over the shaft of a long gold sceptre: its knob, set with a fuchsia
// stone, above the fist, its shaft running on below it to his hip. His left sleeve falls from the
// shoulder down his side to the elbow, lit in fuchsia, and the forearm comes back up to a gold
// cuff at the wrist and a fist, creased, raised in front of his shoulder round the maroon grip of
// a sword held upright: the thumb against a short gold cross-guard of its own, the gold pommel
// below the fist, and the blade rising beside his crown to a point. The body narrows to one gold
// belt on the line.
constexpr std::string_view KingOfSpades[] = {
    "...........K...K...K.....K......",
    "..........KYK.KYK.KOK...KWK.....",
    "..........KYK.KYK.KOK...KWSK....",
    "..........KYK.KYK.KOK...KWSK....",
    "..........KYYKYYYKYOK...KWSK....",
    ".........KKYYYYFYYYOKK..KWSK....",
    ".........KYYYYYYYYYOOK..KWSK....",
    ".........KDWWWWWWWWSDK..KWSK....",
    ".........KDWKKWWWKKSDK..KWSK....",
    ".........KDWDDKSKDDSDK..KWSK....",
    ".........KDWNKWSWNKSDK..KWSK....",
    ".........KDWWWWDSWWSDK..KWSKK...",
    "........KKDWSSSDSSSSDKKKYYYYOK..",
    "......KKWWKDDSMMMSDDKFPKWMMKKK..",
    "....KKWKWKDSDDDSDDDSDKPKWWWSKFK.",
    "..KKFFPKKKDDSDDSDDSDDKPKWSSSKFPK",
    ".KFPPPKYYKKDDSDSDSDDKKPKWWWSYFPK",
    ".KFPPKYFYOKKDDSDSDDKFPPPKYYKYOPK",
    ".KFPPPKWOKPFKDDSDDKFPPPPKKKKFPPK",
    ".KFFFYWWWSKFFKDSDKFFPPPPPPPKFPPK",
    ".KPPPYWSSSKFPFKDKFPFPPPPPPPKPPK.",
    "..KPPYWWWSKFPPFKFPFPPPPPPPPPKK..",
    "...KKKKYOKFPFPPPPPFPPPPPPPKK....",
    "......KYOKPPFPPPPFPPPPPPPK......",
    "......KYOKPPPFPPFPPPPPPPK.......",
    "......KYOKPPPPFPFPPPPPPK........",
    "......KYOKPPPPPFPPPPPPPK........",
    "......KYOKPPPPPPPPPPYYK.........",
    "......KYOKPPPPPPYYYYPPK.........",
    "......KKKKPPYYYYPPPPPPK.........",
    ".........KYYPPPPPPPPPPPK........",
    ".........KPPPPPPPPPPPPK.........",
    ".........KPPPPPPPPPPPPK.........",
};
// King of diamonds: an old king in profile, facing left, a gold circlet of three yellow points set
// with red and blue stones. A white forehead under the circlet, a heavy grey brow over a black eye,
// a nose that runs out two pixels from below the brow to its tip, silver under it, and comes back
// to a grey moustache over a red lip. His grey beard, streaked with silver, is outlined off the
// cheek from the sideburn and off the neck along the jaw, and tapers to a point on his chest; grey
// hair behind a white ear. A gold collar set with a red stone on his sloped shoulders; his teal
// mantle is lit in aqua along its left edge, along his near arm and in one fold that draws in
// toward the waist. His near arm hangs down his side, set off from the body by that aqua edge, to
// a gold cuff and a hand at his hip, creased in silver across the knuckles, its fingers curled over
// the end of the belt. His far arm reaches back to an axe held upright behind him: a white fist,
// creased in silver, round the haft from a gold cuff, the thumb over the haft, the olive haft
// showing above and below; at the top, clear of his head, one flared blade, grey, its curved edge
// white and silver and turned toward him, joined to the haft by a short neck. From the shoulders
// the body narrows to one gold belt that steps down with the divider, olive on its under edge.
constexpr std::string_view KingOfDiamonds[] = {
    "..........K...K...K..........KK.",
    ".........KYK.KYK.KYK....KK..KOMK",
    ".........KYYKYYYKYYK...KWSK.KOMK",
    ".........KYRYYBYYROK..KWSK..KOMK",
    ".........KOOOOOOOOOK.KWSDKKKKOMK",
    ".........KWWWWWSDDDK.KWSDDDDKOMK",
    ".........KDDDWWSDDDK.KWSDDDDKOMK",
    ".........KWKWWWSWSDK.KWSDKKKKOMK",
    "........KWWWWWWSWSDK..KWSK..KOMK",
    ".......KWWWWWWSKKDDK...KWSK.KOMK",
    "........KSSWWSKDKDDK....KK..KOMK",
    ".........KDDDDSDKDK.........KOMK",
    "........KRDSDDSDKWK.........KOMK",
    "........KDDSDDSKWSK.........KOMK",
    ".........KDSDSKWSKKKK.......KOMK",
    "..........KDSKYYRYYYKK......KOMK",
    ".......KAAKDKYTTTTTTTTKK....KOMK",
    "......KAATTKTATTTTTTTTTTKKKKKWMK",
    ".....KATTTTTTATTTTTTTAAAAAYWWWSK",
    ".....KATTTTTTATTTTTTTTTTTTYWSWSK",
    ".....KATTTKATTATTTTTTTTTTTYWWSSK",
    "....KATTTTKATTATTTTTTTTTKKKKKOMK",
    "....KATTTTKATTTATTTTTTTTK...KOMK",
    "....KATTTTKATTTATTTTTTTK....KOMK",
    "....KATTTTKATTTTATTTTTTK.....KK.",
    "....KATTTTKATTTTATTTTTTK........",
    "....KYYYOOKATTTTTATTYYYK........",
    "....KWWWSKTTTTTTYYYYOOOK........",
    "....KSSSSKTTYYYYOOOOTTTK........",
    ".....KWWSSYYOOOOTTTTTTTK........",
    "......KKKOOOTTTTTTTTTTTK........",
    "........KTTTTTTTTTTTTTTK........",
    "........KTTTTTTTTTTTTTTK........",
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
