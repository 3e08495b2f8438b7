/*
 * Runs the panel that gives gems for an update gift, for finished objectives and for watching a
 * video. A claim button only leaves a request in the state. The panel's loop serves it, pays, and
 * then judges the objectives anew. Each objective has a step counter and a flag that says whether
 * its reward can be claimed. The video's cooldown is counted by the same loop, even while the
 * panel is closed.
 */
#include "panels/free_gems.h"

#include <algorithm>

#include "data/gem_rewards.h"
#include "panels/free_gems_layout.h"
#include "panels/objectives.h"
#include "shell/home.h"
#include "ui/widgets.h"

namespace mirakosu::panels {
namespace {

// The gift is paid only while its marker has this value; paying replaces it with markedDone.
constexpr Int giftWaiting = 1;
constexpr Int adPatienceTicks = 200;

bool videoIsOffered(const GameState& state) {
    return state.app == Flag::On && state.videoCooldown() < 1;
}

// Nothing once the objective is finished, or if the save holds no step of it.
std::optional<Goal> currentGoal(GameState& state, const Objective& objective) {
    // The objective points to a member function of the state that gives access to its step
    // counter. Steps run from 1 to lastStep, and claiming the last reward moves the counter one
    // past it, which reads as finished.
    const Int step = (state.*objective.step)();
    if (step < 1 || step > objective.lastStep) return std::nullopt;
    return objective.goalAt(state, step);
}

void showCovers(Clip& panel, const GameState& state) {
    for (const Objective& objective : objectives()) {
        panel("cant", objective.row).visible = state.cangem[objective.flag] != Flag::On;
    }

    const bool offered = videoIsOffered(state);
    panel["cant5"].visible = panel["timex"].visible = !offered;
    panel["videoready"].visible = offered;
    panel["videotitle"].setText(state.app == Flag::On ? "Watch a short video"
                                                      : "No videos are available right now");
    if (offered) return;

    // The cooldown rests at -1, and this line is also reached when videos are unavailable, so
    // negative values become 0.
    const Int ticksLeft = std::max<Int>(state.videoCooldown(), 0);
    // Adding half a second rounds to the nearest one: at 30 ticks a second, 44 ticks give 1 and 45
    // give 2.
    const Int seconds = (ticksLeft + scene::ticksPerSecond / 2) / scene::ticksPerSecond;
    panel["timex"].setText("Time Remaining: " + std::to_string(seconds));
}

void showGoals(Clip& panel, GameState& state) {
    const bool claimed = state.updateGiftMarker() == markedDone;
    panel["cant1"].visible = claimed;
    panel["obj1"].setText(claimed ? "Check back next update for free gems!"
                                  : "Claim " + std::to_string(updateGiftGems) +
                                        " gems for the New Update!");

    for (const Objective& objective : objectives()) {
        const std::optional<Goal> current = currentGoal(state, objective);
        const Goal goal = current.value_or(Goal{objective.finalWords, 1, 1});
        panel("obj", objective.row).setText(goal.words);
        panel("finished", objective.row).visible = !current;
        ui::fillBar(panel("progress", objective.row), goal.have, goal.need);

        // Progress beyond the goal is cut, so 7 of 5 reads as 5 / 5.
        const Int have = std::clamp<Int>(goal.have, 0, goal.need);
        panel("tally", objective.row)
            .setText(current ? std::to_string(have) + " / " + std::to_string(goal.need) : "Done");
    }
}

void pay(Game& game, Int gems) {
    game.state.gems() += gems;
    // Clearing the request keeps the next tick from paying it again.
    game.state.getgems = GemRequest::None;
    game.state.requestSave();
    game.sounds.play(sound::victory);
    game.stage.celebrateGems(gems);
}

// The reward is paid when the app comes back from the ad.
void requestVideo(Game& game) {
    game.state.videoad = Request::Pending;
    game.stage.blocker.show(BlockerView::Blocking);
    game.state.adloadtimer = adPatienceTicks;
    game.stage.adLoading.visible = true;
    game.platform.ads.showVideo(game.settings.videoAdUnit);
    // The request has been handed to the ad service; left in place, it would ask for another video
    // on the next tick.
    game.state.getgems = GemRequest::None;
}

void serveRequest(Game& game) {
    GameState& state = game.state;
    if (state.getgems == GemRequest::Video) requestVideo(game);
    if (state.getgems == GemRequest::UpdateGift && state.updateGiftMarker() == giftWaiting) {
        // The marker changes before the payment, because pay asks for the save that must hold
        // both.
        state.updateGiftMarker() = markedDone;
        pay(game, updateGiftGems);
    }
    for (const Objective& objective : objectives()) {
        if (state.getgems != objective.request) continue;
        ++(state.*objective.step)();
        // The next step starts as not claimable until judgeObjectives, later in the same tick,
        // finds its goal met.
        state.cangem[objective.flag] = Flag::Off;
        pay(game, objective.gems);
    }
}

// A goal that has been met stays claimable until it is claimed.
void judgeObjectives(GameState& state) {
    for (const Objective& objective : objectives()) {
        const std::optional<Goal> goal = currentGoal(state, objective);
        if (!goal) state.cangem[objective.flag] = Flag::Off;
        // An unmet goal leaves the flag alone.
        if (goal && goal->have >= goal->need) state.cangem[objective.flag] = Flag::On;
    }
}

void runFreeGems(Game& game) {
    GameState& state = game.state;
    Clip& panel = game.stage.freeGems;
    // Counted before the checks below, so that the wait goes on while the panel is closed. It
    // stops at -1.
    if (state.videoCooldown() > -1) --state.videoCooldown();
    if (state.freegemopen != Flag::On || state.mapx != ScreenId::Home) return;
    if (!panel.shows(PanelView::Open)) return;

    showCovers(panel, state);
    // Requests are served before the goals are drawn and judged, so a claim brings up the next
    // step in the same tick.
    serveRequest(game);
    showGoals(panel, state);
    judgeObjectives(state);
}

void open(Game& game) {
    GameState& state = game.state;
    Clip& panel = game.stage.freeGems;
    panel["raidsx"].setText("Raids: " + std::to_string(state.raidsWon()));
    // Drawn once here, so that the panel is filled in before the loop's next pass.
    showCovers(panel, state);
    showGoals(panel, state);

    panel["closebt"].onRelease = [&game, &panel] {
        game.state.freegemopen = Flag::Off;
        showHomeCharacters(game, true);
        panel.show(PanelView::Closed);
    };
    panel["claimbt1"].onRelease = [&state] { state.getgems = GemRequest::UpdateGift; };
    for (const Objective& objective : objectives()) {
        // The handler keeps a reference to the objective, so the list must outlive the panel's
        // buttons.
        panel("claimbt", objective.row).onRelease = [&state, &objective] {
            // The flag has to be tested here, because serveRequest pays a requested objective
            // without looking at it.
            if (state.cangem[objective.flag] == Flag::On) state.getgems = objective.request;
        };
    }
    panel["freegembt"].onRelease = [&state] {
        if (videoIsOffered(state)) state.getgems = GemRequest::Video;
    };
}

}  // namespace

void installFreeGems(Game& game) {
    Clip& panel = game.stage.freeGems;
    game.scene.loops.define("loopgexxx", [&game] { runFreeGems(game); });
    // The layout makes the clips that the script then looks up by name.
    panel.page(PanelView::Open, layOutFreeGems).script(PanelView::Open, [&game] { open(game); });
    // Not part of the page: a video's reward may come when the panel has been closed.
    layOutGemShower(panel.add("yougot"));
}

}  // namespace mirakosu::panels
