#pragma once

#include "support/play_test.h"

namespace mirakosu {

// Battles that squad select has prepared, fought by the starting squad.
class BattleTest : public PlayTest {
protected:
    BattleTest() { reachHomeAfterTutorial(); }

    // No tick of the battle has run when this returns.
    void start(BattleMode mode) {
        state().battlemode = mode;
        if (mode == BattleMode::Quest) game().goTo(Screen::QuestStages);
        game().goTo(Screen::SquadSelect);
        tap("startbattlebt");
        calls();
    }

    void setBossHp(Int hp) { state().enemyhp = state().enemymaxhp = hp; }

    // Takes a quest from its start to the tick in which its panel shows.
    void clearQuest() {
        tick();
        state().defeated = 2;
        state().enemyhp = 0;
        tick(2);
    }

    void quit() {
        tap("battlemenubt");
        tap("quitbt");
        tap("yesbt2");
    }
};

}  // namespace mirakosu
