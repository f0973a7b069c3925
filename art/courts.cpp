// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "courts.h"
#include "fault.h"

// std
#include <string_view>

namespace art {

namespace {

// Each court is its own person, drawn whole from the top of the headgear to the card's middle:
// the face, hair, headgear, robe and what the figure holds tell the twelve apart, not only the
// suit's colours. One string per row, as the figure stands in the upper half of the card.

// clang-format off
// Jack of clubs: three-quarter face, a wide cap with a feather, fair hair, an arrow held upright.
constexpr std::string_view JackOfClubs[] = {
    "....................KKK.....K...",
    ".............KKKKKKKSSSK...KSK..",
    "...........KK11111KSSSK...KSSSK.",
    "..........K111111KSSSK....KSKSK.",
    ".........K1111111KSSK1K...KKOKK.",
    "........K33333333333333K...KOK..",
    "........KKKKKKKKKKKKKKKK...KOK..",
    ".........KWWWWWWWWWWKYYK...KOK..",
    ".........KWKKWWWKKWWKYYK...KOK..",
    ".........KWWKWWWWKWWKYYK...KOK..",
    ".........KWWWWKWWWWWKYYK...KOK..",
    ".........KWWWKKWWWWWKYYK...KOK..",
    ".........KWWWWRRWWWWKYYK...KOK..",
    "..........KWWWWWWWWKYYYK...KOK..",
    "......KKKKKKKKKKKKKKYYKKK.KKKKK.",
    ".....K1131111112211KKK311KKWWWK.",
    "....K111311111111111113111KWWWK.",
    "...K1111311111111111113111KKKKK.",
    "...K1111311111122111113111KRORK.",
    "...K1111311111111111113111KRORK.",
    "..KKKK11311111111111113111KRKRK.",
    "..KWWK113111111221111131111K.K..",
    "..KWWK113111111111111131111K....",
    "..KKKK113111111111111131111K....",
    "...K11113111111221111131111K....",
    "...K33333333333333333333333K....",
    "...K11113111111111111131111K....",
    "...K11113111111221111131111K....",
    "....KKKKKKKKKKKKKKKKKKKKKKK.....",
    "...K22222222222222222222222K....",
};
// Jack of hearts: in profile, a brimmed hat with a feather, curled hair, a leaf held up.
constexpr std::string_view JackOfHearts[] = {
    "............KKKKKK..KK..........",
    "...........K111111K.K2K.........",
    "..........K11111111KK2K.........",
    "..........K11111111K22K.........",
    "..........K33333333K2K..........",
    ".......KKKKKKKKKKKKKKKK.........",
    "..........KWWWWWWWKMMKMK........",
    "..........KWKKWWWWKMKMMK........",
    "...K......KWKWWWKWKMMKMK........",
    "..KLK....KWWWWWWKWKMKMMK........",
    ".KLLLK..KWWWWWWWKKKMMKMK........",
    "KLLGLLK..KWWWWWWWKMMMMK.........",
    "KLLGLLK...KRWWWWWKMKMMK.........",
    "KLLGLLK...KWWWWWWKMMKMK.........",
    ".KLGLK.....KKKWWKMMMKMK.........",
    "..KGK.KKKKKKKKKWWKMMKKKKKKK.....",
    ".KWWWK1111KKKKKKKMMK221111K.....",
    ".KWWWK1111111111KKK22111111K....",
    ".KK1KK1111111111112211111111K...",
    "...K111111111111122111111111K...",
    "...K111111111111221111111111K...",
    "...K111111111112211111111111K...",
    "...K111111111122111111111111K...",
    "...K111111111221111111111111K...",
    "...K111111112211111111111111K...",
    "...K111111122111111111111111K...",
    "...K111111221111111111111111K...",
    "...K111112211111111111111111K...",
    "....KKKKKKKKKKKKKKKKKKKKKKKK....",
    "...K333333333333333333333333K...",
};
// Jack of spades: in profile facing the other way, black hair cut straight under a fringe, a tall
// flat-topped cap, a halberd.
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
};
// Jack of diamonds: the laughing boy, full face, a feathered beret, a two-coloured tunic, a staff.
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
};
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
};
// Queen of hearts: three-quarter face, auburn hair in waves, a rose raised beside her face.
constexpr std::string_view QueenOfHearts[] = {
    ".............K.K.K.K............",
    "............KYKYKYKYK...........",
    "............KYYYYYYYK...........",
    "...........KKYBYYYBYKKK.........",
    "..........KMKKKKKKKKKMMKK..KKKK.",
    ".........KMKWWWWWWWWWWKMMKKRRMRK",
    "........KMMKWKKWWWWKKWKMMKKRMRRK",
    "........KMMKWWKWWWWWKWKMKKKMRRMK",
    "........KMKWWWWWWWWWWKMMMK.KKKK.",
    "........KMKWWWWWKWWWWKKMMK..KGK.",
    "........KMMKWWWWKKWWWKMMMK.KGGK.",
    "........KMMKWWWRRRWWWKMKMKKGGGK.",
    "........KMMKWWWWWWWWKMMMMKKWWWK.",
    "......KKKMMMKKKKKKKKMMKMMKKWWWK.",
    ".....K32KMMMMK21112KMMMMMKKKKK..",
    "....K33K1KMMK2111112KMMMK33K....",
    "...K32K121KK212111212KKK2K23K...",
    "...K33K111111111111111111K33K...",
    "...K32K112121112121112121K23K...",
    "...K33K111211111211111211K33K...",
    "...K32K112121112121112121K23K...",
    "...K33K111111111111111111K33K...",
    "...K32K121112121112121112K23K...",
    "...K33K211111211111211111K33K...",
    "...K111111111111111111111111K...",
    "...K333333333333333333333333K...",
    "...K111111111111111111111111K...",
    "....KKKKKKKKKKKKKKKKKKKKKKKK....",
    "...K333333333333333333333333K...",
    "....KKKKKKKKKKKKKKKKKKKKKKKK....",
};
// Queen of spades: full face, black hair parted in the middle, a sceptre and a small flower.
constexpr std::string_view QueenOfSpades[] = {
    "..............K..K.........KKK..",
    ".............KYKKYK.......KYYYK.",
    "............KYYYYYYK......KYRYK.",
    "............KYRYYRYK......KYYYK.",
    "..........KKKKKKKKKKKK.....KYK..",
    ".........KKKKKKWWKKKKKK....KYK..",
    "........KKKWWWWWWWWWWKKK...KYK..",
    "........KKKWWKKWWKKWWKKK...KYK..",
    "........KKKWWKWWWWKWWKKK...KYK..",
    "........KKKWWWWWWWWWWKKK...KYK..",
    "........KKKWWWWKWWWWWKKK...KYK..",
    ".......KKKKWWWWKKWWWWKKKK..KYK..",
    "..K.K..KKKKWWWWRRWWWWKKKK.KKYKK.",
    ".KAKAKKKKKKKWWWWWWWWKKKKKKKWWWK.",
    ".KAYAK1KKKKKKKWWWWKKKKKKK1KWWWK.",
    "..KAK12KKKKKKWKWKWKWKKKKK12KYK..",
    ".KKGK111KKKK1KWWWWWWK1KKKK1KKKK.",
    ".KGGK111133111KKKKKK1331111111K.",
    ".KKGK1112133211121113311211121K.",
    ".KWWWK111113311111133111111111K.",
    ".KWWWK111111331111331111111111K.",
    ".KKKK1211121133113311121112111K.",
    ".K1111111111113333111111111111K.",
    ".K1111111111111331111111111111K.",
    ".K1121112111211121112111211121K.",
    ".K1111111111111111111111111111K.",
    ".K1111111111111111111111111111K.",
    ".K2111211121112111211121112111K.",
    "..KKKKKKKKKKKKKKKKKKKKKKKKKKKK..",
    ".K3333333333333333333333333333K.",
};
// Queen of diamonds: three-quarter face with a pointed chin, long red hair falling in locks to her
// shoulders, a circlet of three lobes under a jewel, a daisy held up at her shoulder.
constexpr std::string_view QueenOfDiamonds[] = {
    "...............KK...............",
    "..............KRRK..............",
    "..........KK..KRRK..KK..........",
    ".........KYYK.KYYK.KYYK.........",
    ".........KYYYKYYYYKYYYK.........",
    ".........KKKKKKKKKKKKKKK........",
    "..KKK...KRRRRKKKKKKKRRRRK.......",
    ".KWWWK.KRRRRKWWWWWWWKRRRRK......",
    "KWWWWWKKRRRKWKKWWKKKWKRRRK......",
    "KWWYWWKKRRRKWKWWWWWKWKRRRK......",
    "KWWWWWKKRMRKWWWKWWWWWKRMRK......",
    ".KWWWK.KRMRKWWKKWWWWWKRMRK......",
    "..KGK..KRMRKWWRRRWWWKRRMRK......",
    ".KLGK.KKRMRRKWWWWWWKRRRMRK......",
    "..KGKK1KRMRRKKKWWKKKKRRMRKK.....",
    ".KWWWK2KRMRRK12KK121KRRMRK2K....",
    ".KWWWK1KRMRRK1111111KRRMRK11K...",
    ".KKKKK1KRMRRK1112111KRRMRK11K...",
    "...K111KRMRRK1111111KRRMRK11K...",
    "...K112KKKKKK1211121KKKKKK21K...",
    "...K111111111111111111111111K...",
    "...K211121112111211121112111K...",
    "...K111111111111111111111111K...",
    "...K112111211121112111211121K...",
    "...K111111111111111111111111K...",
    "...K211121112111211121112111K...",
    "...K111111111111111111111111K...",
    "....KKKKKKKKKKKKKKKKKKKKKKKK....",
    "...K222222222222222222222222K...",
    "....KKKKKKKKKKKKKKKKKKKKKKKK....",
};
// King of clubs: full face, brown beard, an orb in one hand and a sword upright in the other.
constexpr std::string_view KingOfClubs[] = {
    ".........K....KK....K.......KK..",
    "........KYK..KYYK..KYK.....KWSK.",
    "........KYYKKYYYYKKYYK.....KWSK.",
    "........KYYYYYYYYYYYYK.....KWSK.",
    "........KYRYYYBBYYYRYK.....KWSK.",
    "........KKKKKKKKKKKKKK.....KWSK.",
    "........KMWWWWWWWWWWMK.....KWSK.",
    "........KMWKKKWWKKKWMK.....KWSK.",
    "........KMWWKWWWWKWWMK.....KWSK.",
    "........KMWWWWKWWWWWMK.....KWSK.",
    "....K...KMWWWWKKWWWWMK.....KWSK.",
    "...KYK..KMMMMMMMMMMMMK.....KWSK.",
    "..KKYKKKKMMMMKKKKMMMMKKKKKKKWSK.",
    ".KYYYYYKKMMMMMMMMMMMMK1111KKKKKK",
    ".KRRRRRK1KMMMMMMMMMMK11111KYYYYK",
    ".KYYYYYK11KMMMMMMMMK111111KKKKKK",
    ".KKYYYKK111KMMMMMMK1111111KWWWWK",
    ".KWWWWWK1111KKKKKK11111111KWWWWK",
    ".KWWWWWK1111K3223K11111111KKYYKK",
    ".KKKKKK11111K3223K111111111KYYK.",
    ".K1111111111K3223K111111111KKKK.",
    ".K1111111111K3223K111111111111K.",
    ".K1112111211K3223K112111211121K.",
    ".K1111111111K3223K111111111111K.",
    ".K1111111111K3223K111111111111K.",
    ".K1112111211K3223K112111211121K.",
    ".K1111111111K3223K111111111111K.",
    ".K1111111111K3223K111111111111K.",
    "..KKKKKKKKKKKKKKKKKKKKKKKKKKKK..",
    ".K3333333333333333333333333333K.",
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
};
// King of spades: full face under a pointed crown with a jewelled fleuron, long forked grey beard,
// a sword held point up.
constexpr std::string_view KingOfSpades[] = {
    "...KK.....K....KK....K..........",
    "..KWSK...KYK..KYYK..KYK.........",
    "..KWSK...KYYK.KRRK.KYYK.........",
    "..KWSK...KYYYKKYYKKYYYK.........",
    "..KWSK...KYYYYYYYYYYYYK.........",
    "..KWSK...KY3YY3YY3YY3YK.........",
    "..KWSK...KKKKKKKKKKKKKK.........",
    "..KWSK...KSWWWWWWWWWWSK.........",
    "..KWSK...KSWKKWWWWKKWSK.........",
    "..KWSK...KSWWKWWWWKWWSK.........",
    "..KWSK...KSWWWWKKWWWWSK.........",
    "..KWSK...KSSWWWWWWWWSSK.........",
    "..KWSKKKKKSSSSSSSSSSSSKKKKK.....",
    "KKKKKKKK1KSSSSKKKKSSSSK1111K....",
    "K333333K1KSSSSSSSSSSSSK11112K...",
    "KKWWWWKK22KSSDSSSSDSSK2111222K..",
    ".KWWWWK112KSSSDSSDSSSK11111211K.",
    ".KWWWWK1111KSSSKKSSSK111111111K.",
    ".KK33KK1111KSSK11KSSK111111111K.",
    ".KKKKK211111KK1111KK1111211111K.",
    ".K1112221112221112221112221112K.",
    ".K1111211111211111211111211111K.",
    ".K1111111111111111111111111111K.",
    ".K1111111111111111111111111111K.",
    ".K1211111211111211111211111211K.",
    ".K2221112221112221112221112221K.",
    ".K1211111211111211111211111211K.",
    ".K1111111111111111111111111111K.",
    "..KKKKKKKKKKKKKKKKKKKKKKKKKKKK..",
    ".K3333333333333333333333333333K.",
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
};
// clang-format on

constexpr bool fits(PixelMap map) {
    if (map.size() != FigureHeight) {
        return false;
    }
    for (const std::string_view row : map) {
        if (row.size() != FigureWidth) {
            return false;
        }
    }
    return true;
}
static_assert(fits(JackOfClubs) && fits(JackOfHearts) && fits(JackOfSpades) &&
              fits(JackOfDiamonds) && fits(QueenOfClubs) && fits(QueenOfHearts) &&
              fits(QueenOfSpades) && fits(QueenOfDiamonds) && fits(KingOfClubs) &&
              fits(KingOfHearts) && fits(KingOfSpades) && fits(KingOfDiamonds));

} // namespace

CourtFigure courtFigure(int rank, Suit suit) {
    check(rank >= 11 && rank <= 13, "no court figure for rank", rank);
    static constexpr CourtFigure Figures[3][4] = {
        {{JackOfClubs, {0, 0}},
         {JackOfHearts, {25, 0}},
         {JackOfSpades, {0, 0}},
         {JackOfDiamonds, {25, 0}}},
        {{QueenOfClubs, {0, 0}},
         {QueenOfHearts, {0, 0}},
         {QueenOfSpades, {0, 0}},
         {QueenOfDiamonds, {25, 0}}},
        {{KingOfClubs, {0, 0}},
         {KingOfHearts, {0, 0}},
         {KingOfSpades, {25, 0}},
         {KingOfDiamonds, {25, 0}}},
    };
    return Figures[rank - 11][static_cast<int>(suit)];
}

Inks courtInks(Suit suit) {
    switch (suit) {
    case Suit::Clubs:
        return {Black, Blue, Yellow, Red};
    case Suit::Hearts:
        return {Red, Red, Yellow, Blue};
    case Suit::Spades:
        return {Black, Purple, Yellow, Teal};
    case Suit::Diamonds:
        return {Red, Teal, Yellow, Red};
    }
    return {};
}

} // namespace art
