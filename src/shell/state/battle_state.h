#pragma once

#include "data/battle_rewards.h"
#include "shell/state/progress.h"

namespace mirakosu {

enum class TurnPhase : Int { Player = 1, BeforeBossAttack, BossAttack, AfterBossAttack };
enum class SlotActionState : Int { Ready = 1, Attacking, Done, Bursting };
enum class BattleEndState : Int { Running = 1, RaidWon, Defeated, RunOver, Settled, QuestCleared };
enum class LevelUpStep : Int { Idle = 1, Raise, Wait };

// The battle in progress.
struct BattleState {
    Int hp = 0;
    Int enemyhp = 0;
    Element bosselement{};
    Int defeated = 0;
    Request spawn{};
    Int spawntimer = 0;
    Flag pausegame = Flag::Off;  // a fallen boss waits for the next
    Request battleload{};        // the squad display

    // The Time Attack clock.
    Flag startbattle{};
    Int seconds = 0;
    Int mili = 0;

    // The turn.
    TurnPhase turn{};
    Int turntimer = 0;
    Int enemytimer = 0;
    Int attacks = 0;  // actions left
    Int attacktime = 0;
    Flag burstgo{};
    Int randomhit = 0;
    Flag autobattle{};
    Int timera = 0;  // the auto battle's clock

    // Each of the five fighters.
    Family<SlotActionState, squadSize> attack;
    Family<Int, squadSize> attacktimer;
    Family<Int, squadSize> burst;
    Family<Int, squadSize> burstmax;
    Family<Int, squadSize> randomburst;
    Family<Flag, squadSize> activateburst;
    Family<Request, squadSize> doatk;
    Family<Request, squadSize> doskill;
    Family<Int, squadSize> time;  // the auto battle acts once its clock is below this

    // The end.
    BattleEndState gameover{};
    Int leadtimer = 0;
    RewardBox winmega{};
    Request getchoco{};
    Flag leveel{};  // the clear brought a level
    LevelUpStep levelup = LevelUpStep::Idle;
    Int prevyo = 0;   // experience before the level-up
    Int prevexp = 1;  // and what the level needed
    Int timerr = 0;   // ticks until the next level is tested
};

}  // namespace mirakosu
