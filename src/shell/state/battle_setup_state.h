#pragma once

#include <string>

#include "data/quest_stages.h"
#include "shell/state/progress.h"

namespace mirakosu {

enum class ExperienceBoost : Int { None = 1, Triple, Sevenfold };

// What the battle menus choose and what squad select works out for the battle to come.
struct BattleSetupState {
    BattleMode battlemode = BattleMode::Raid;
    Int stagenum = 1;    // the raid stage
    Int queststage = 1;  // the quest
    Int questpick = 1;   // and its stage

    // The picked quest's stages.
    Family<Int, stagesPerQuest> enemynum;
    Family<std::string, stagesPerQuest> enemyname;
    Family<Int, stagesPerQuest> enemylevels;  // `enemylevel1` and on
    Family<Int, stagesPerQuest> xpgains;      // `xpgain1` and on

    // The picked stage.
    Family<Int, opponentsPerStage> enemy;
    Family<Rarity, opponentsPerStage> enemyrarity;
    Family<Element, opponentsPerStage> enemyelement;
    Int enemylevel = 0;
    Int xpgain = 0;
    Flag firster{};  // it has never been cleared
    ExperienceBoost expup{};
    Int expboost = 0;
    Int totalexp = 1;

    // The boss.
    Int bosschar = 0;
    Int enemymaxhp = 0;
    Int enemydamage = 0;
    Int randomnum = 0;

    // The squad's power.
    double bonushp = 1;
    double bonusatk = 1;
    Family<double, elementCount> bonusele{1};
    Family<double, squadSize> givebonus{1};
    Family<double, slotCount> unitbonus{1};
    Family<Int, squadSize> hps;  // `hp1` and on
    Family<Int, squadSize> damage;
    Int maxhp = 0;
};

}  // namespace mirakosu
