/*
 * Defines the routes on which the benchmarks take a Tourist through the game. A Stop pairs a name
 * with a function that enters a screen, taps its controls and watches, and the Tourist gathers the
 * frame times meanwhile. The arrival stops build on each other and must run in order, while the
 * tour stops go straight to their own screens. Several of them write to the game state just before
 * entering a screen, so that it opens in the wanted condition.
 */
#include "bench/tour.h"

#include "data/raid_stages.h"
#include "data/units.h"

namespace mirakosu::bench {
namespace {

using scene::numbered;

// In seconds: long enough for every idle animation to come round.
constexpr double stay = 4;

// Taps each control in turn, and stays with what it brings.
void browse(Tourist& tourist, std::initializer_list<const char*> controls) {
    // A control is looked up only when its turn comes, so it may belong to a panel that the tap
    // before it opened.
    for (const char* control : controls) {
        tourist.tap(control);
        tourist.watch(stay);
    }
}

// Watches the screen by itself first, then browses the controls, so two controls make three stays
// of 4 seconds.
void look(Tourist& tourist, Screen screen, std::initializer_list<const char*> controls = {}) {
    tourist.goTo(screen);
    tourist.watch(stay);
    browse(tourist, controls);
}

// The step is set before home is entered, so that home opens with the tutorial. Skipping it at the
// end keeps it out of the stops that follow.
void watchTutorial(Tourist& tourist) {
    tourist.state().tutorial = firstTutorialStep;
    look(tourist, Screen::Home);
    tourist.tap("skiptutorialbt");
}

void playCapsuleGame(Tourist& tourist) {
    tourist.state().gachacase = 1;
    look(tourist, Screen::CapsuleGame);
    tourist.tap("gachabt");
    // Waits for what the game shows instead of a fixed time. If it does not appear within the
    // Tourist's limit, the benchmark fails rather than timing the wrong thing.
    tourist.watchUntilShown("prizenum");
    tourist.watch(stay);
    for (const char* control : {"award", "x2bt", "autobt"}) tourist.tap(control);
    tourist.watchUntilShown("retrybt");
    tourist.watch(stay);
}

void pullMega(Tourist& tourist) {
    tourist.goTo(Screen::MegaLobby);
    tourist.tap("gachabtg");
    tourist.watch(stay);
    // The cards are numbered from 1, so the taps go to re1, re2 and so on up to megaCards, with a
    // second to watch each.
    for (Int card = 1; card <= megaCards; ++card) {
        tourist.tap(numbered("re", card));
        tourist.watch(1);
    }
    tourist.watchUntilShown("showchoco");
    tourist.watch(stay);
}

// The mode has to be in the state before the squad screen is entered. A quest passes through its
// stage list first; other modes go there directly.
void startBattle(Tourist& tourist, BattleMode mode) {
    tourist.state().battlemode = mode;
    if (mode == BattleMode::Quest) tourist.goTo(Screen::QuestStages);
    tourist.goTo(Screen::SquadSelect);
    tourist.tap("startbattlebt");
}

// Every fighter opens with a burst, against an opponent who can take them all.
void fight(Tourist& tourist, BattleMode mode) {
    GameState& state = tourist.state();
    startBattle(tourist, mode);
    tourist.watch(1);
    // Both the health and its maximum become a million, which lets the fight last through the 12
    // seconds watched below.
    state.enemyhp = state.enemymaxhp = 1'000'000;
    state.burst = state.burstmax;
    state.autobattle = Flag::On;
    tourist.watch(3 * stay);
    // Leaves one point instead of none, so that the battle ends by the game's own rules and its
    // ending is timed too.
    state.enemyhp = 1;
    tourist.watchUntil([&] { return state.gameover != BattleEndState::Running; });
    tourist.watch(stay);
}

// clang-format off
constexpr Stop arrivalStops[] = {
    {"boot",         [](Tourist& t) { t.watch(stay); }},
    {"title",        [](Tourist& t) { browse(t, {wayHome[0]}); }},
    {"news",         [](Tourist& t) { browse(t, {wayHome[1]}); }},
    {"home",         [](Tourist& t) { browse(t, {wayHome[2]}); }},
};

// The names are what frame_bench compares its arguments with. The lambdas capture nothing, because
// a Stop holds a plain function pointer.
constexpr Stop tourStops[] = {
    {"tutorial",     watchTutorial},
    {"free-gems",    [](Tourist& t) { look(t, Screen::Home, {"freegemsbt"}); }},
    {"options",      [](Tourist& t) { look(t, Screen::Home, {"optionsbt", "creditsbt"}); }},
    {"statistics",   [](Tourist& t) { look(t, Screen::Home, {"statsbt"}); }},
    {"case-choice",  [](Tourist& t) { look(t, Screen::CaseChoice, {"viewmorebt"}); }},
    {"capsule-game", playCapsuleGame},
    {"mega-lobby",   [](Tourist& t) { look(t, Screen::MegaLobby); }},
    {"mega-pull",    pullMega},
    {"units",        [](Tourist& t) { look(t, Screen::Units, {"nextbt"}); }},
    {"level-up",     [](Tourist& t) { look(t, Screen::LevelUp, {"us10", "levelbta"}); }},
    {"album",        [](Tourist& t) { look(t, Screen::Collection, {"nextpage3", "cu10", "tapper"}); }},
    {"skills",       [](Tourist& t) { look(t, Screen::Skills, {"skillupbt1"}); }},
    {"event-intro",  [](Tourist& t) { look(t, Screen::EventIntro); }},
    {"event",        [](Tourist& t) { look(t, Screen::EventPage); }},
    {"battle-pick",  [](Tourist& t) { look(t, Screen::BattlePick); }},
    {"raid-stages",  [](Tourist& t) { look(t, Screen::RaidStages); }},
    {"quests",       [](Tourist& t) { look(t, Screen::QuestList); }},
    {"quest-stages", [](Tourist& t) { look(t, Screen::QuestStages); }},
    {"squad-select", [](Tourist& t) { look(t, Screen::SquadSelect); }},
    {"raid",         [](Tourist& t) { fight(t, BattleMode::Raid); }},
    {"quest",        [](Tourist& t) { fight(t, BattleMode::Quest); }},
};
// clang-format on

}  // namespace

std::span<const Stop> arrival() {
    return arrivalStops;
}

std::span<const Stop> tour() {
    return tourStops;
}

// Serves the memory measurement, where it is enough that a thing was drawn at all, hence the short
// glances.
void seeEverything(Tourist& tourist) {
    constexpr double glance = 0.2;
    GameState& state = tourist.state();
    // The loop counts in the game's own field, so the screen is entered with the next case already
    // chosen. The stages below work the same way.
    for (state.gachacase = 1; state.gachacase <= caseCount; ++state.gachacase) {
        state.musicplay = Music::Restart;
        tourist.goTo(Screen::CapsuleGame);
        tourist.watch(glance);
    }
    for (state.stagenum = 1; state.stagenum <= raidStageCount; ++state.stagenum) {
        startBattle(tourist, BattleMode::Raid);
        tourist.watch(glance);
    }

    tourist.goTo(Screen::Collection);
    for (Int page = 1; page <= state.collepagemax; ++page) {
        for (Int slot = 1; slot <= unitCount / state.collepagemax; ++slot) {
            tourist.tap(numbered("cu", slot));
            tourist.watch(glance);
            tourist.tap("tapper");
        }
        tourist.tap("nextpage3");
    }
}

}  // namespace mirakosu::bench
