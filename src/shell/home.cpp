/*
 * Sets up the home screen and uses it as a junction to other screens. enterHome lays the screen
 * out, does the bookkeeping that must precede a change of screen, lets forward follow backx, and
 * then finishes the shared steps. A forwarded entry runs completely inside forward, so by
 * afterForwarding stage.screen may already belong to another screen. Both halves work on the one
 * GameState.
 */
#include "shell/home.h"

#include "data/experience.h"
#include "data/raid_stages.h"
#include "shell/home_buttons.h"
#include "shell/home_layout.h"

namespace mirakosu {
namespace {

// What the unit details hold while they describe no unit.
constexpr Rarity noRarity{5};

// What other screens and panels left behind.
void resetVisit(GameState& state) {
    state.freegemopen = Flag::Off;
    state.cangem.fill(Flag::Off);
    state.getgems = GemRequest::None;
    state.doublespeed = Flag::Off;
    state.fromcase = Flag::Off;
    state.fromhome = Flag::Off;
}

void resetUnitInfo(GameState& state) {
    state.loadinfo = UnitInfo::Idle;
    state.pick = 1;
    state.namef = "name";
    state.levelf = 1;
    state.quotef = "name";
    state.elementf = Element::Water;
    state.rarityf = noRarity;
}

// Once in the life of a save, after the tutorial.
void payGemGrant(Game& game) {
    // The grant is 10 gems, 50 more, and one for every five levels of each raid stage. If the raid
    // part comes to 7, the player gets 67.
    constexpr Int baseGems = 10;
    constexpr Int plusGems = 50;
    constexpr Int raidLevelsPerGem = 5;
    GameState& state = game.state;
    // Cleared before the early return, so a visit that pays nothing leaves no old amounts behind.
    state.claimx = 0;
    state.claimx2 = 0;
    if (state.gemGrantMarker() != 0 || !state.tutorialFinished()) return;

    for (Int stage = 1; stage <= raidStageCount; ++stage) {
        // Whole-number division rounds each stage down by itself: level 12 gives 2 gems, while two
        // stages at level 4 give none.
        state.claimx += state.stage[stage] / raidLevelsPerGem;
    }
    state.claimx2 = plusGems;
    state.gems() += state.claimx + state.claimx2 + baseGems;
    // The marker is what keeps later visits from paying again, so it must be set along with the
    // gems and reach the save.
    state.gemGrantMarker() = markedDone;
    game.stage.ticketNotice.show(PanelView::Open);
    state.requestSave();
}

void submitScores(Game& game) {
    GameState& state = game.state;
    state.totalp = state.totalPulls();
    game.scores.submit(boards::totalPulls(), state.totalp);
    game.scores.submit(boards::raidLevels(), state.totalwins);
    game.scores.submit(boards::chocolatesEarned(), state.chocolatesEarned());
    game.scores.submit(boards::playerLevel(), state.playerLevel());
    // Progress names the quest the player is on, so a progress of 1 submits 0 cleared quests.
    game.scores.submit(boards::questsCleared(), state.questProgress() - 1);
}

void unlockPullAchievements(Game& game) {
    game.state.totalpp = game.state.totalPulls();
    // Every milestone reached so far is unlocked again on each visit, so one that was passed by a
    // jump of several pulls is not missed.
    for (const Int milestone : achievements::pullMilestones) {
        if (game.state.totalpp >= milestone) game.scores.unlock(achievements::pulls(milestone));
    }
}

void forward(Game& game) {
    // Each goTo here returns only after the target's entry has run. The switch leaves backx as it
    // is when it forwards; goTo resets it for rows with ResetsReturn. Any value without a case
    // becomes Home.
    switch (game.state.backx) {
        case ReturnTarget::CaseChoice: game.goTo(Screen::CaseChoice); break;
        case ReturnTarget::RaidStages: game.goTo(Screen::RaidStages); break;
        case ReturnTarget::SquadSelect: game.goTo(Screen::SquadSelect); break;
        case ReturnTarget::Units: game.goTo(Screen::Units); break;
        case ReturnTarget::BattlePick: game.goTo(Screen::BattlePick); break;
        case ReturnTarget::QuestStages: game.goTo(Screen::QuestStages); break;
        default: game.state.backx = ReturnTarget::Home;
    }
}

void openDuePanels(Game& game) {
    GameState& state = game.state;
    // opennews works as a latch: once it is On, the news does not open by itself again until
    // something turns it Off.
    if (state.tutorialFinished() && state.opennews == Flag::Off) {
        game.stage.news.show(PanelView::Open);
        state.opennews = Flag::On;
    }
    // Nothing here changes rater, so the prompt returns on each entry until rater moves on or the
    // reward marker is set.
    if (state.rater == RatePrompt::Armed && state.ratingRewardMarker() == 0) {
        game.stage.ratePrompt.show(RateView::Prompt);
    }
}

void beforeForwarding(Game& game) {
    GameState& state = game.state;
    resetVisit(state);
    game.stage.topBar["choco"].setText(state.chocolateBalance());
    liftFromZero(state.voiceSwitch());
    liftFromZero(state.lowAnimationSwitch());
    liftFromZero(state.plusFlag(), number(Flag::On));
    game.sounds.startDueMusic(sound::menux);
    state.refreshunit = Request::Pending;
    // The wins are recounted before submitScores sends totalwins.
    state.recountWins();
    payGemGrant(game);
    submitScores(game);
    game.scene.loops.add("loopgexxx");
    // The home buttons live in stage.screen, so they have to be armed before forward can replace
    // that screen.
    armHomeButtons(game);
    armNavBar(game);
}

// These steps run whichever screen the entry ends on.
void afterForwarding(Game& game) {
    GameState& state = game.state;
    unlockPullAchievements(game);
    if (state.tutorial == firstTutorialStep) state.advanceTutorial();
    state.chartimer = homeSquadWaitTicks;
    game.scene.loops.add("loopxxx");
    game.scene.loops.add("dataloop");
    state.refreshunit = Request::Pending;
    // This also overwrites whatever a forwarded entry has just put into these fields.
    resetUnitInfo(state);
    state.requestSave();
    // The level must be lifted before maxexp is worked out from it.
    liftFromZero(state.playerLevel());
    state.maxexp = experienceToLeave(state.playerLevel());
    openDuePanels(game);
}

}  // namespace

void enterHome(Game& game) {
    layOutHome(game.stage.screen);
    showHomeCharacters(game, game.stage.news.shows(PanelView::Closed));
    beforeForwarding(game);
    forward(game);
    afterForwarding(game);
}

void showHomeCharacters(Game& game, bool shown) {
    // goTo sets the shown screen before calling the entry, so the call from enterHome passes this
    // check. On another screen the char and info clips of this layout are not there to be changed.
    if (game.shown() != Screen::Home) return;
    for (Int position = 1; position <= squadSize; ++position) {
        game.stage.screen("char", position).visible = shown;
        game.stage.screen("info", position).visible = shown;
    }
}

}  // namespace mirakosu
