/*
 * Writes the coming battle's opponents from the game state into the clips that `layOutOpponents`
 * made. `previewOpponents` expects both the layout and the battle's set-up to be done, shows the
 * page of the mode and fills just the parts that mode uses; `holdOpponentsStill` puts the inner
 * clips of the figures on their first view.
 */
#include "battleprep/opponent_preview.h"

#include "data/raid_stages.h"
#include "data/units.h"

namespace mirakosu::battleprep {
namespace {

void showRaidBoss(Clip& screen, const GameState& state) {
    screen["bosslevel"].setText("Level: " + std::to_string(state.stage[state.stagenum]));
    screen["bossnamex"].setText(unitEntry(state.bosschar).name);
    screen["elementxx"].setText("Element: " + std::string(raidStageName(state.stagenum)));
    screen["elementpick"].show(state.stagenum);
    screen["bosshp"].setText("HP: " + std::to_string(state.enemymaxhp));
    screen["bossattack"].setText("AT: " + std::to_string(state.enemydamage));
    screen["bossbox"]["char"].show(state.bosschar);
}

// The places share one level, so their HP and attack differ by rarity alone, and are worked out
// here instead of being read from the state as the raid boss's are.
void showQuestOpponents(Clip& modeBox, const GameState& state) {
    modeBox["lvlx"].setText(state.enemylevel);
    for (Int place = 1; place <= opponentsPerStage; ++place) {
        modeBox("char", place).show(state.enemy[place]);
        modeBox("ele", place).show(state.enemyelement[place]);
        const Rarity rarity = state.enemyrarity[place];
        modeBox("rare", place).show(rarity);
        modeBox("foehp", place).setText(opponentHp(state.enemylevel, rarity));
        modeBox("foeat", place).setText(opponentHit(state.enemylevel, rarity));
    }
}

}  // namespace

void previewOpponents(Clip& screen, const GameState& state) {
    const bool raid = state.battlemode == BattleMode::Raid;
    screen["bossbox"].visible = raid;
    screen["bosscard"].visible = raid;
    screen["bgx"].show(state.stagenum);

    Clip& modeBox = screen["modee"];
    // Both run pages name their record `best`, so the page is shown first and the lookups below
    // follow it.
    modeBox.show(state.battlemode);
    switch (state.battlemode) {
        case BattleMode::Raid: showRaidBoss(screen, state); break;
        case BattleMode::TimeAttack: modeBox["best"].setText(state.bestTimeAttack()); break;
        case BattleMode::Survival: modeBox["best"].setText(state.bestSurvival()); break;
        case BattleMode::Quest: showQuestOpponents(modeBox, state); break;
    }
}

void holdOpponentsStill(Clip& screen) {
    screen["bossbox"]["char"]["char"].show(1);
    Clip& modeBox = screen["modee"];
    // The figures by place belong to the quest page alone, while `bossbox` is there in every mode,
    // if hidden.
    if (!modeBox.shows(BattleMode::Quest)) return;
    for (Int place = 1; place <= opponentsPerStage; ++place) modeBox("char", place)["char"].show(1);
}

}  // namespace mirakosu::battleprep
