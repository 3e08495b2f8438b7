/*
 * Prepares the game state for a battle in the chosen mode. Defaults go in first, then a quest or
 * raid overwrites what it needs, and the skill multipliers are applied last. The defaults also
 * overwrite hps, damage and maxhp, so workOutPower has to run after setUpBattle for the squad's
 * own figures to stand.
 */
#include "battleprep/battle_setup.h"

#include "battleprep/quest_progress.h"
#include "data/raid_bosses.h"
#include "data/raid_stages.h"
#include "data/skills.h"

namespace mirakosu::battleprep {
namespace {

// What a battle holds until its mode sets it up.
constexpr Opponents defaultOpponents{{
    {1, Rarity{1}, Element::Water},
    {2, Rarity{1}, Element::Water},
    {3, Rarity{1}, Element::Water},
}};
constexpr Int defaultHp = 500;
constexpr Int defaultBossHit = 50;

void loadOpponents(GameState& state, const Opponents& opponents) {
    for (Int place = 1; place <= opponentsPerStage; ++place) {
        // Places in the state count from 1, while the opponents' array counts from 0.
        const Opponent& opponent = opponents.at(place - 1);
        state.enemy[place] = opponent.unit;
        state.enemyrarity[place] = opponent.rarity;
        state.enemyelement[place] = opponent.element;
    }
}

void resetBattle(GameState& state) {
    loadOpponents(state, defaultOpponents);
    state.enemylevel = 1;
    state.firster = Flag::Off;
    state.expup = ExperienceBoost::None;
    state.expboost = 1;
    state.hp = state.maxhp = state.enemyhp = state.enemymaxhp = defaultHp;
    state.enemydamage = defaultBossHit;
    state.bosschar = 1;
    state.hps.fill(1);
    state.damage.fill(1);
    state.refreshunit = Request::Pending;
}

void setUpQuest(GameState& state) {
    // When no stage is found, the default opponents stay and firster remains Off, but the level
    // and experience below are still read by questpick.
    if (const auto stage = questStage(state.queststage, state.questpick)) {
        loadOpponents(state, stage->opponents);
        state.firster =
            flagFor(standingOf(state, state.queststage, state.questpick) == Standing::Frontier);
    }
    state.enemylevel = state.enemylevels[state.questpick];
    state.xpgain = state.xpgains[state.questpick];
}

void setUpRaid(GameState& state, Random& random) {
    const Int level = state.stage[state.stagenum];
    const RaidBossStats stats = raidBossStats(level);
    state.enemymaxhp = stats.hp;
    state.enemydamage = stats.hit;

    const auto candidates = raidBosses(state.stagenum, level);
    // The draw runs from 1 to the number of candidates, so the list must not be empty, and the
    // index below is one less.
    state.randomnum = random.between(1, std::ssize(candidates));
    state.bosschar = candidates[state.randomnum - 1];
}

// A level that the skills page cannot reach leaves its multiplier as it was.
void applySkill(double& multiplier, const Skill& skill, const GameState& state) {
    const Int level = state.skillLevel(skill.number);
    if (level < 0 || level > skill.cap) return;
    // At 2 percent per level, level 5 gives (100 + 10) / 100 = 1.1. The cast keeps the division
    // from dropping the fraction.
    multiplier = static_cast<double>(100 + skill.percentPerLevel * level) / 100;
}

// The skills are listed in the order of their multipliers.
void applySkills(GameState& state) {
    const auto* skill = skills.begin();
    applySkill(state.bonushp, *skill++, state);
    applySkill(state.bonusatk, *skill++, state);
    for (double& multiplier : state.bonusele) applySkill(multiplier, *skill++, state);
}

}  // namespace

void setUpBattle(Game& game) {
    GameState& state = game.state;
    // The cap comes before setUpRaid and the achievement check read the stage levels.
    state.capRaidLevels();
    resetBattle(state);
    if (state.battlemode == BattleMode::Quest) setUpQuest(state);
    if (state.battlemode == BattleMode::Raid) {
        setUpRaid(state, game.random);
    } else {
        state.stagenum = randomRaidStage;
    }
    applySkills(state);
    if (state.stage[state.stagenum] >= raidMasterLevel) {
        game.scores.unlock(achievements::ofRaid(state.stagenum));
    }
}

}  // namespace mirakosu::battleprep
