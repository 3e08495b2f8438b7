/*
 * Checks the battle tables directly, with no game running: raid and run bosses, element
 * multipliers, quest stages and their music. Most tests probe both sides of a band's edge, where a
 * slip in a table would hide. Others compare one table with another, such as a boss list with the
 * unit catalogue, so an edit to either one can make them fail.
 */
#include <gmock/gmock.h>

#include "data/element_match.h"
#include "data/quest_stages.h"
#include "data/raid_bosses.h"
#include "data/raid_stages.h"
#include "data/run_bosses.h"
#include "data/units.h"

namespace mirakosu {
namespace {

TEST(RaidBosses, StatsStepUpAtTheEdgesOfTheBands) {
    struct Row {
        Int level, hpPerLevel, hitPerLevel;
    };
    // The last two columns are rates, and the level multiplies them: level 300 gives 300 * 290,000
    // = 87,000,000 HP, and 301 already uses the next rate, 320,000.
    for (const auto& [level, hp, hit] : std::vector<Row>{{1, 2000, 30},
                                                         {2, 5000, 50},
                                                         {9, 5000, 50},
                                                         {10, 10000, 100},
                                                         {289, 280000, 7000},
                                                         {300, 290000, 7500},
                                                         {301, 320000, 7700},
                                                         {950, 900000, 14000},
                                                         {999, 1000000, 15000}}) {
        EXPECT_EQ(raidBossStats(level).hp, level * hp) << level;
        EXPECT_EQ(raidBossStats(level).hit, level * hit) << level;
    }
}

TEST(RaidBosses, AnElementalStageIsGuardedByItsOwnElementAndRarerUnitsAsItRises) {
    struct Band {
        Int level;
        Rarity rarity;
    };
    // Stage numbers double as element codes, which is why the random stage is kept out of this
    // loop.
    for (Int stage = 1; stage < randomRaidStage; ++stage) {
        // A level below 1 counts as the lowest band. The edges lie at 10, 20 and 30.
        for (const auto& [level, rarity] : std::vector<Band>{{-3, Rarity::Rare},
                                                             {9, Rarity::Rare},
                                                             {10, Rarity::SuperRare},
                                                             {29, Rarity::UltraRare},
                                                             {30, Rarity::MegaRare},
                                                             {999, Rarity::MegaRare}}) {
            // Needed because an empty list would let the loop below pass without checking a single
            // unit.
            EXPECT_FALSE(raidBosses(stage, level).empty());
            for (const Int unit : raidBosses(stage, level)) {
                EXPECT_EQ(unitEntry(unit).element, Element{stage}) << unit;
                // Earth has no Ultra Rare of its own and sends its Super Rares again.
                const bool earthsSecondBand = stage == 2 && level >= 20 && level < 30;
                const Rarity expected = earthsSecondBand ? Rarity::SuperRare : rarity;
                EXPECT_EQ(unitEntry(unit).rarity, expected) << unit;
            }
        }
    }
    // The random stage has 20 candidates below level 10. From 10 on its list begins at 161, and at
    // the top level it ends at 180, the last unit of the catalogue.
    EXPECT_EQ(raidBosses(randomRaidStage, 9).size(), 20U);
    EXPECT_EQ(raidBosses(randomRaidStage, 10).front(), 161);
    EXPECT_EQ(raidBosses(randomRaidStage, 999).back(), 180);
}

TEST(RunBosses, GrowWithEachDefeatAndDrawFromRarerPoolsEveryTen) {
    struct Row {
        Int defeated, hpPer, hitPer;
    };
    // Zero defeats needs values of its own, since a rate times 0 would give a boss without HP.
    EXPECT_EQ(runBossStats(0).hp, 500);
    EXPECT_EQ(runBossStats(0).hitBase, 50);
    // The rate changes at 5, at 55 and at 150 defeats, among others. It is the same at 5000 as at
    // 150, while the product goes on growing: 5000 * 1,500,000 = 7,500,000,000, which does not fit
    // in 32 bits.
    for (const auto& [defeated, hp, hit] : std::vector<Row>{{1, 5000, 50},
                                                            {4, 5000, 50},
                                                            {5, 10000, 100},
                                                            {54, 100000, 1500},
                                                            {55, 120000, 2000},
                                                            {149, 1200000, 40000},
                                                            {150, 1500000, 50000},
                                                            {5000, 1500000, 50000}}) {
        EXPECT_EQ(runBossStats(defeated).hp, defeated * hp) << defeated;
        EXPECT_EQ(runBossStats(defeated).hitBase, defeated * hit) << defeated;
    }

    struct Pool {
        // Units in a pool are numbered from 1, so the last one is found at the pool's size.
        Int defeated, size, first, fifth, last;
    };
    // The size falls from 40 to 30, 20 and 10 with every ten defeats and then stays at 10, however
    // long the run.
    for (const auto& [defeated, size, first, fifth, last] :
         std::vector<Pool>{{0, 40, 1, 11, 94},
                           {19, 30, 5, 16, 97},
                           {20, 20, 8, 28, 99},
                           {999, 10, 10, 50, 100}}) {
        const RunBossPool pool = runBossPool(defeated);
        EXPECT_EQ(pool.size(), size);
        EXPECT_EQ(pool.unitNumbered(1), first);
        EXPECT_EQ(pool.unitNumbered(5), fifth);
        EXPECT_EQ(pool.unitNumbered(size), last);
    }
}

// Unit 3 has always fought as Fire in these runs, whatever the catalogue says of it.
TEST(RunBosses, FightInTheirOwnElementsButUnitThree) {
    EXPECT_EQ(unitEntry(3).element, Element::Earth);
    EXPECT_EQ(runBossElement(3), Element::Fire);
    // These units show that the exception stops at unit 3 and the others follow the catalogue.
    for (const Int unit : {1, 4, 13, 47, 100}) {
        EXPECT_EQ(runBossElement(unit), unitEntry(unit).element) << unit;
    }
}

TEST(ElementMatch, EachElementCountsDoubleAgainstTheOneItChasesAndHalfTheOtherWay) {
    using enum Element;
    struct Chase {
        Element strong, weak;
    };
    for (const auto& [strong, weak] :
         std::vector<Chase>{{Earth, Water}, {Fire, Earth}, {Water, Fire}, {Light, Darkness}}) {
        EXPECT_EQ(elementMultiplier(strong, weak), 2) << nameOf(strong);
        // Earth, Water and Fire form a ring, so the way back is worth half: Earth does 2 against
        // Water, and Water 0.5 against Earth. Light and Darkness count double both ways.
        EXPECT_EQ(elementMultiplier(weak, strong), strong == Light ? 2 : 0.5) << nameOf(weak);
    }
    for (Int code = 1; code <= elementCount; ++code) {
        const Element element{code};
        EXPECT_EQ(elementMultiplier(element, element), 1);
        EXPECT_EQ(elementMultiplier(Neutral, element), 1);
        EXPECT_EQ(elementMultiplier(element, Neutral), 1);
    }
    // Elements from the ring and from the Light and Darkness pair do not affect each other.
    EXPECT_EQ(elementMultiplier(Water, Light), 1);
    EXPECT_EQ(elementMultiplier(Darkness, Fire), 1);
}

TEST(QuestStages, EachIsHarderThanTheLastAndShowsItsFinalOpponent) {
    // Declared outside both loops, so the first stage of a quest must also be harder than the last
    // stage of the quest before it.
    Int lastLevel = 0;
    for (QuestId quest = 1; quest <= questCount; ++quest) {
        for (Int stage = 1; stage <= stagesPerQuest; ++stage) {
            const QuestStage row = questStage(quest, stage).value();
            EXPECT_GT(row.level, lastLevel);
            // The portrait is the third opponent's, except in quest 4, stage 2, which shows its
            // second. An edit to the opponents therefore has to keep the portrait in step.
            EXPECT_EQ(row.portrait, row.opponents.at(quest == 4 && stage == 2 ? 1 : 2).unit);
            EXPECT_EQ(caseOfUnit(row.portrait), themeOf(quest).number);
            lastLevel = row.level;
        }
    }
    // A quest or stage out of range gives an empty result instead of a row, and callers have to
    // test for it before they use the value.
    EXPECT_FALSE(questStage(13, 1));
    EXPECT_FALSE(questStage(1, 6));
}

// The opponents' rarity codes climb stage by stage in a fixed pattern, which a slip of the pen
// in the table breaks.
TEST(QuestStages, OpponentsRiseInRarityAndComeFromTheQuestsOwnCase) {
    using Codes = std::array<Int, opponentsPerStage>;
    // One row for each stage, one code for each opponent in order. Stage 3 of a regular quest
    // expects 11, 11, 16.
    constexpr std::array<Codes, stagesPerQuest> regular{
        {{8, 8, 8}, {8, 8, 11}, {11, 11, 16}, {11, 16, 16}, {16, 16, 20}}};
    constexpr std::array<Codes, stagesPerQuest> event{
        {{8, 11, 16}, {11, 16, 20}, {20, 20, 20}, {20, 20, 20}, {20, 20, 30}}};
    constexpr Codes lastQuest{8, 20, 20};

    // Quest 13 is left out because it has no stages; calling value() on its empty result would
    // throw.
    for (const QuestId quest : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14}) {
        for (Int stage = 1; stage <= stagesPerQuest; ++stage) {
            const Opponents opponents = questStage(quest, stage).value().opponents;
            // Stages count from 1 and the rows from 0. The last quest has the same three codes in
            // all five stages, so it needs no table.
            const Codes expected = quest == eventQuest ? event.at(stage - 1)
                                   : quest == 12       ? lastQuest
                                                       : regular.at(stage - 1);
            for (Int place = 0; place < opponentsPerStage; ++place) {
                const Opponent& opponent = opponents.at(place);
                // Names the failing entry, for example "4-3 #2" for the second opponent of quest
                // 4, stage 3.
                SCOPED_TRACE(testing::Message() << quest << "-" << stage << " #" << place + 1);
                EXPECT_EQ(number(opponent.rarity), expected.at(place));
                EXPECT_NE(opponent.element, Element::Neutral);
                // Event opponents are held to a range of unit numbers, 131 to 160, instead of to a
                // case.
                if (quest == eventQuest) {
                    EXPECT_GE(opponent.unit, 131);
                    EXPECT_LE(opponent.unit, 160);
                } else if (quest != 12 || place != 1) {
                    EXPECT_EQ(caseOfUnit(opponent.unit), themeOf(quest).number);
                }
            }
        }
    }
}

// Quests 6 and 8 have always played these two, rather than their own cases' tracks.
TEST(QuestStages, EachQuestPlaysItsCasesTrackButTwo) {
    for (QuestId quest = 1; quest <= questCount; ++quest) {
        const std::string_view expected = quest == 6   ? sound::hauntedmusic.asset
                                          : quest == 8 ? sound::valmusic.asset
                                                       : themeOf(quest).track.asset;
        EXPECT_EQ(trackOf(quest).asset, expected) << quest;
    }
    // Keeps the exception for quest 6 a real one: if its case had the same track, the loop above
    // could not tell the two apart.
    EXPECT_NE(themeOf(6).track.asset, sound::hauntedmusic.asset);
    // The event quest lies outside the loop and follows the ordinary rule.
    EXPECT_EQ(trackOf(eventQuest).asset, themeOf(eventQuest).track.asset);
}

}  // namespace
}  // namespace mirakosu
