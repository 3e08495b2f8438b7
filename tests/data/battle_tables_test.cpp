#include <gmock/gmock.h>

#include "data/quest_stages.h"
#include "data/raid_bosses.h"
#include "data/raid_stages.h"
#include "data/units.h"

namespace mirakosu {
namespace {

TEST(RaidBosses, StatsStepUpAtTheEdgesOfTheBands) {
    struct Row {
        Int level, hpPerLevel, hitPerLevel;
    };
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

TEST(RaidBosses, AnElementalStageIsGuardedByItsOwnElement) {
    for (Int stage = 1; stage < randomRaidStage; ++stage) {
        for (const Int level : {-3, 9, 10, 20, 30}) {
            EXPECT_FALSE(raidBosses(stage, level).empty());
            for (const Int unit : raidBosses(stage, level)) {
                EXPECT_EQ(unitEntry(unit).element, Element{stage}) << unit;
            }
        }
    }
}

TEST(QuestStages, EachIsHarderThanTheLastAndShowsItsFinalOpponent) {
    Int lastLevel = 0;
    for (QuestId quest = 1; quest <= questCount; ++quest) {
        for (Int stage = 1; stage <= stagesPerQuest; ++stage) {
            const QuestStage row = questStage(quest, stage).value();
            EXPECT_GT(row.level, lastLevel);
            EXPECT_EQ(row.portrait, row.opponents.at(quest == 4 && stage == 2 ? 1 : 2).unit);
            EXPECT_EQ(caseOfUnit(row.portrait), themeOf(quest).number);
            lastLevel = row.level;
        }
    }
    EXPECT_FALSE(questStage(13, 1));
    EXPECT_FALSE(questStage(1, 6));
}

}  // namespace
}  // namespace mirakosu
