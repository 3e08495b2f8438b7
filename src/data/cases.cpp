/*
 * Keeps the fixed facts of the eighteen cases in one constant table and hands out a row by its
 * case number. The table sits in an unnamed namespace, so other code reaches it only through the
 * lookup. Rows must stand in number order without gaps, since the lookup goes by position and
 * doesn't compare the number stored in the row.
 */
#include "data/cases.h"

#include <array>

namespace mirakosu {
namespace {

using namespace sound;

// clang-format off
constexpr std::array<Case, caseCount> CaseTable{{
//  case title               group  track           voice line              colour
    {1,  "Future Punk",          1, futuremusic,    futurepunksfx,          0x27c9f5},
    {2,  "World Element",        1, elementmusic,   worldelementsfx,        0x45cf6a},
    {3,  "Japan Chronicle",      1, japanmusic,     japanchroniclesfx,      0xe8455c},
    {4,  "Medieval Kingdom",     1, medievalmusic,  medievalsfx,            0x4f7be8},
    {5,  "Demonic Nightmare",    1, hauntedmusic,   demonicsfx,             0xa02fd0},
    {6,  "School Festival",      1, schoolmusic,    schoolfestivalsfx,      0x38a8ff},
    {7,  "Idol Popstar",         1, idolmusic,      idolpopstarsfx,         0xff6fd0},
    {8,  "Haunted Spirit",       1, hauntedmusic,   hauntedspiritsfx,       0x5fc9b8},
    {9,  "Ocean Paradise",       1, summermusic,    oceanparadisesfx,       0x22b8d6},
    {10, "Sunlight Zoo",         1, sunmusic,       sunlightzoosfx,         0xf5b02e},
    {11, "Spooky Halloween",     1, halloweenmusic, spookyhalloweensfx,     0xff7f24},
    {12, "Winter Holiday",       2, holidaymusic,   winterholidaysfx,       0x6fb8f5},
    {13, "Valentine Sweetheart", 3, valmusic,       valentinesweetheartsfx, 0xff5f9e},
    {14, "Vinyl Fantasy",        4, vinylmusic,     vinylsfx,               0xe0683c},
    {15, "Neon Lunatics",        4, neonmusic,      neonsfx,                0xb44cff},
    {16, "Creation of Gacha",    4, creationmusic,  creationsfx,            0xf0b93c},
    {17, "Neutral Hope",         4, neutralmusic,   neutralsfx,             0x9aa6d8},
    {18, "Quorvex Parade",       5, quorvexmusic,   quorvexsfx,             0x62d45a},
}};
// clang-format on

}  // namespace

const Case& caseNumbered(Int gachaCase) {
    // Case numbers start at 1 and array places at 0, so case 12 is found at place 11. For 0 or 19,
    // at() throws std::out_of_range. The reference points into the static table and stays valid
    // for the whole run.
    return CaseTable.at(gachaCase - 1);
}

}  // namespace mirakosu
