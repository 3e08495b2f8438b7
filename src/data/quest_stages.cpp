/*
 * Looks up what a quest stage holds, from its portrait to its three opponents. Two constant tables
 * feed it: one has a row for each quest with five values in every column, the other a row for each
 * stage of those quests in the same order. The place of a quest in the first table, not its
 * number, leads to its opponents in the second, so a quest must be added, removed or moved in both
 * at once. A static assertion checks that the sizes agree, but not the order.
 */
#include "data/quest_stages.h"

#include <algorithm>

#include "data/units.h"

namespace mirakosu {
namespace {

using enum Element;

// One quest with its values side by side: the same place in all three arrays belongs to the same
// stage. Within a quest, levels and experience rise from stage to stage.
struct QuestRow {
    // Looked up by value, since the numbers have a gap: quest 14 stands directly after quest 12.
    QuestId quest;
    // Unit ids, which also decide the stage's name. They are listed on their own rather than taken
    // from the opponents: in quest 4, stage 1 shows unit 31, its third opponent, but stage 2 shows
    // unit 36, its second.
    std::array<Int, stagesPerQuest> portraits;
    // Opponents of one stage differ in strength only by their rarity code. By opponentHp and
    // opponentHit, the first one of quest 1, stage 1 has 1 * 8 * 5000 = 40000 HP and hits for 1 *
    // 8 * 30 = 240. The last of the event quest, at level 1400 with code 30, has 210000000 HP.
    std::array<Int, stagesPerQuest> levels;
    // A later quest can open below the end of the one before it: quest 3 ends at 400 and quest 4
    // opens at 350.
    std::array<Int, stagesPerQuest> experience;
};

// clang-format off
constexpr auto QuestStageTable = std::to_array<QuestRow>({
//  quest portraits                 opponents' levels               experience
    {1,  {1,   5,   8,   9,   10},  {1,    3,    8,    12,   15},   {10,    20,    30,    40,    50}},
    {2,  {11,  15,  18,  19,  20},  {16,   20,   24,   26,   30},   {60,    80,    100,   150,   200}},
    {3,  {21,  24,  28,  29,  30},  {32,   36,   42,   48,   55},   {210,   240,   300,   350,   400}},
    {4,  {31,  36,  38,  39,  40},  {56,   61,   68,   76,   85},   {350,   420,   500,   600,   700}},
    {5,  {41,  45,  48,  49,  50},  {87,   90,   94,   97,   100},  {700,   750,   800,   900,   1000}},
    {6,  {101, 105, 108, 109, 110}, {103,  107,  112,  116,  120},  {1000,  1100,  1300,  1400,  1500}},
    {7,  {81,  87,  88,  89,  90},  {122,  127,  134,  145,  150},  {1500,  1700,  1900,  2100,  2200}},
    {8,  {51,  56,  58,  59,  60},  {155,  168,  175,  186,  200},  {2000,  2300,  2600,  2900,  3200}},
    {9,  {61,  65,  68,  69,  70},  {205,  220,  245,  267,  300},  {3000,  3400,  3800,  4200,  4600}},
    {10, {91,  97,  98,  99,  100}, {330,  360,  400,  445,  500},  {4600,  5000,  5700,  6400,  7500}},
    {11, {71,  77,  78,  79,  80},  {600,  700,  800,  900,  1000}, {7500,  9000,  11000, 13000, 15000}},
    {12, {116, 117, 118, 119, 120}, {2000, 3000, 4000, 5000, 6000}, {20000, 30000, 40000, 50000, 60000}},
    {14, {143, 147, 150, 148, 149}, {50,   200,  500,  800,  1400}, {400,   4000,  8000,  12000, 21400}},
});

// One row for each stage of each quest above.
constexpr auto QuestOpponentTable = std::to_array<Opponents>({
    // Quest 1
    {{{  3, Rarity{8},  Earth},    {  2, Rarity{8},  Water},    {  1, Rarity{8},  Water}}},
    {{{  2, Rarity{8},  Water},    {  4, Rarity{8},  Light},    {  5, Rarity{11}, Water}}},
    {{{  6, Rarity{11}, Darkness}, {  5, Rarity{11}, Water},    {  8, Rarity{16}, Water}}},
    {{{  7, Rarity{11}, Fire},     {  8, Rarity{16}, Water},    {  9, Rarity{16}, Water}}},
    {{{  8, Rarity{16}, Water},    {  9, Rarity{16}, Water},    { 10, Rarity{20}, Water}}},
    // Quest 2
    {{{ 13, Rarity{8},  Fire},     { 12, Rarity{8},  Water},    { 11, Rarity{8},  Earth}}},
    {{{ 12, Rarity{8},  Water},    { 14, Rarity{8},  Earth},    { 15, Rarity{11}, Earth}}},
    {{{ 16, Rarity{11}, Darkness}, { 15, Rarity{11}, Earth},    { 18, Rarity{16}, Fire}}},
    {{{ 17, Rarity{11}, Light},    { 18, Rarity{16}, Fire},     { 19, Rarity{16}, Water}}},
    {{{ 18, Rarity{16}, Fire},     { 19, Rarity{16}, Water},    { 20, Rarity{20}, Earth}}},
    // Quest 3
    {{{ 23, Rarity{8},  Light},    { 22, Rarity{8},  Earth},    { 21, Rarity{8},  Fire}}},
    {{{ 22, Rarity{8},  Earth},    { 25, Rarity{8},  Water},    { 24, Rarity{11}, Fire}}},
    {{{ 26, Rarity{11}, Fire},     { 25, Rarity{11}, Water},    { 28, Rarity{16}, Fire}}},
    {{{ 27, Rarity{11}, Darkness}, { 28, Rarity{16}, Fire},     { 29, Rarity{16}, Light}}},
    {{{ 28, Rarity{16}, Fire},     { 29, Rarity{16}, Light},    { 30, Rarity{20}, Fire}}},
    // Quest 4
    {{{ 33, Rarity{8},  Light},    { 32, Rarity{8},  Water},    { 31, Rarity{8},  Light}}},
    {{{ 32, Rarity{8},  Water},    { 36, Rarity{8},  Light},    { 34, Rarity{11}, Fire}}},
    {{{ 36, Rarity{11}, Darkness}, { 35, Rarity{11}, Darkness}, { 38, Rarity{16}, Water}}},
    {{{ 37, Rarity{11}, Earth},    { 38, Rarity{16}, Water},    { 39, Rarity{16}, Light}}},
    {{{ 38, Rarity{16}, Water},    { 39, Rarity{16}, Light},    { 40, Rarity{20}, Light}}},
    // Quest 5
    {{{ 43, Rarity{8},  Earth},    { 42, Rarity{8},  Darkness}, { 41, Rarity{8},  Darkness}}},
    {{{ 42, Rarity{8},  Darkness}, { 44, Rarity{8},  Fire},     { 45, Rarity{11}, Darkness}}},
    {{{ 46, Rarity{11}, Fire},     { 45, Rarity{11}, Darkness}, { 48, Rarity{16}, Darkness}}},
    {{{ 47, Rarity{11}, Water},    { 48, Rarity{16}, Darkness}, { 49, Rarity{16}, Darkness}}},
    {{{ 48, Rarity{16}, Darkness}, { 49, Rarity{16}, Darkness}, { 50, Rarity{20}, Darkness}}},
    // Quest 6
    {{{103, Rarity{8},  Darkness}, {102, Rarity{8},  Earth},    {101, Rarity{8},  Fire}}},
    {{{102, Rarity{8},  Earth},    {104, Rarity{8},  Fire},     {105, Rarity{11}, Fire}}},
    {{{106, Rarity{11}, Darkness}, {105, Rarity{11}, Fire},     {108, Rarity{16}, Darkness}}},
    {{{107, Rarity{11}, Fire},     {108, Rarity{16}, Darkness}, {109, Rarity{16}, Fire}}},
    {{{108, Rarity{16}, Darkness}, {109, Rarity{16}, Fire},     {110, Rarity{20}, Fire}}},
    // Quest 7
    {{{ 83, Rarity{8},  Fire},     { 82, Rarity{8},  Water},    { 81, Rarity{8},  Water}}},
    {{{ 82, Rarity{8},  Water},    { 84, Rarity{8},  Earth},    { 87, Rarity{11}, Water}}},
    {{{ 86, Rarity{11}, Light},    { 85, Rarity{11}, Water},    { 88, Rarity{16}, Light}}},
    {{{ 87, Rarity{11}, Water},    { 88, Rarity{16}, Light},    { 89, Rarity{16}, Water}}},
    {{{ 88, Rarity{16}, Light},    { 89, Rarity{16}, Water},    { 90, Rarity{20}, Water}}},
    // Quest 8
    {{{ 53, Rarity{8},  Light},    { 52, Rarity{8},  Water},    { 51, Rarity{8},  Earth}}},
    {{{ 52, Rarity{8},  Water},    { 54, Rarity{8},  Fire},     { 56, Rarity{11}, Earth}}},
    {{{ 56, Rarity{11}, Earth},    { 55, Rarity{11}, Water},    { 58, Rarity{16}, Fire}}},
    {{{ 57, Rarity{11}, Fire},     { 58, Rarity{16}, Earth},    { 59, Rarity{16}, Darkness}}},
    {{{ 58, Rarity{16}, Earth},    { 59, Rarity{16}, Darkness}, { 60, Rarity{20}, Earth}}},
    // Quest 9
    {{{ 63, Rarity{8},  Earth},    { 62, Rarity{8},  Water},    { 61, Rarity{8},  Light}}},
    {{{ 62, Rarity{8},  Earth},    { 64, Rarity{8},  Fire},     { 65, Rarity{11}, Darkness}}},
    {{{ 66, Rarity{11}, Light},    { 65, Rarity{11}, Darkness}, { 68, Rarity{16}, Water}}},
    {{{ 67, Rarity{11}, Earth},    { 68, Rarity{16}, Water},    { 69, Rarity{16}, Fire}}},
    {{{ 68, Rarity{16}, Water},    { 69, Rarity{16}, Fire},     { 70, Rarity{20}, Fire}}},
    // Quest 10
    {{{ 93, Rarity{8},  Earth},    { 92, Rarity{8},  Darkness}, { 91, Rarity{8},  Light}}},
    {{{ 92, Rarity{8},  Darkness}, { 94, Rarity{8},  Light},    { 97, Rarity{11}, Light}}},
    {{{ 96, Rarity{11}, Light},    { 95, Rarity{11}, Fire},     { 98, Rarity{16}, Earth}}},
    {{{ 97, Rarity{11}, Light},    { 98, Rarity{16}, Earth},    { 99, Rarity{16}, Light}}},
    {{{ 98, Rarity{16}, Earth},    { 99, Rarity{16}, Light},    {100, Rarity{20}, Light}}},
    // Quest 11
    {{{ 73, Rarity{8},  Darkness}, { 72, Rarity{8},  Earth},    { 71, Rarity{8},  Darkness}}},
    {{{ 72, Rarity{8},  Earth},    { 74, Rarity{8},  Darkness}, { 77, Rarity{11}, Darkness}}},
    {{{ 76, Rarity{11}, Darkness}, { 75, Rarity{11}, Water},    { 78, Rarity{16}, Fire}}},
    {{{ 77, Rarity{11}, Darkness}, { 78, Rarity{16}, Fire},     { 79, Rarity{16}, Darkness}}},
    {{{ 78, Rarity{16}, Fire},     { 79, Rarity{16}, Darkness}, { 80, Rarity{20}, Darkness}}},
    // Quest 12
    {{{111, Rarity{8},  Water},    { 10, Rarity{20}, Water},    {116, Rarity{20}, Water}}},
    {{{112, Rarity{8},  Earth},    { 20, Rarity{20}, Earth},    {117, Rarity{20}, Earth}}},
    {{{113, Rarity{8},  Fire},     { 30, Rarity{20}, Fire},     {118, Rarity{20}, Fire}}},
    {{{114, Rarity{8},  Light},    {100, Rarity{20}, Light},    {119, Rarity{20}, Light}}},
    {{{115, Rarity{8},  Darkness}, { 50, Rarity{20}, Darkness}, {120, Rarity{20}, Darkness}}},
    // The Event Quest
    {{{141, Rarity{8},  Light},    {144, Rarity{11}, Earth},    {143, Rarity{16}, Water}}},
    {{{146, Rarity{11}, Light},    {145, Rarity{16}, Fire},     {147, Rarity{20}, Darkness}}},
    {{{131, Rarity{20}, Fire},     {132, Rarity{20}, Water},    {150, Rarity{20}, Earth}}},
    {{{134, Rarity{20}, Earth},    {135, Rarity{20}, Fire},     {148, Rarity{20}, Water}}},
    {{{159, Rarity{20}, Light},    {160, Rarity{20}, Darkness}, {149, Rarity{30}, Fire}}},
});
// clang-format on

static_assert(QuestOpponentTable.size() == QuestStageTable.size() * stagesPerQuest);

// A stage is named after its portrait. The first spells that name in its own way.
std::string_view stageName(Int portrait) {
    // Portrait 1 is caught before the catalogue is asked. The test is on the unit id, so a further
    // stage with portrait 1 would take this name too; in the table above, only the first stage of
    // quest 1 has it.
    return portrait == 1 ? "Byte-sized Bo" : unitEntry(portrait).name;
}

}  // namespace

// As an example, quest 14, stage 3 is found in the thirteenth row, at place 12, and reads column
// 2. That gives portrait 150, level 500, experience 8000 and opponent row 12 * 5 + 2 = 62, which
// holds units 131, 132 and 150.
std::optional<QuestStage> questStage(QuestId quest, Int stage) {
    // The iterator is kept because its distance from the start is needed below to find the
    // opponents.
    const auto* row = std::ranges::find(QuestStageTable, quest, &QuestRow::quest);
    // The end is tested before anything reads through the iterator. Quest 13 has no row and stops
    // here, as do stages 0 and 6, so the column below is always 0 to 4.
    if (row == QuestStageTable.end() || stage < 1 || stage > stagesPerQuest) return std::nullopt;

    const Int column = stage - 1;
    const Int portrait = row->portraits.at(column);
    // The opponents are copied out, so a caller can change them without touching the table. Their
    // rarity codes go out as listed, among them 8, 11 and 16, which have no enumerator in Rarity.
    return QuestStage{
        .portrait = portrait,
        .name = stageName(portrait),
        .level = row->levels.at(column),
        .experience = row->experience.at(column),
        .opponents =
            QuestOpponentTable.at((row - QuestStageTable.begin()) * stagesPerQuest + column),
    };
}

}  // namespace mirakosu
