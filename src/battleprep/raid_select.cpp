#include "battleprep/raid_select.h"

#include <algorithm>
#include <array>

#include "battleprep/raid_select_layout.h"
#include "battleprep/way_back.h"
#include "data/raid_bosses.h"
#include "data/raid_stages.h"

namespace mirakosu::battleprep {
namespace {

constexpr Int tutorialRaidStage = 1;

constexpr std::array<Voice, raidStageCount> stageVoices{
    sound::watersfx, sound::earthsfx,    sound::firesfx,
    sound::lightsfx, sound::darknesssfx, sound::neutralspacesfx,
};

// The boss who stands for a stage. Those in the middle of the lists differ from stage to stage.
Int guardianOf(Int stage, Int level) {
    const auto bosses = raidBosses(stage, level);
    return bosses[bosses.size() / 2];
}

void pickStage(Game& game, Int stage) {
    game.sounds.say(stageVoices.at(stage - 1));
    if (stage == tutorialRaidStage) game.state.advanceTutorial();
    game.state.stagenum = stage;
    game.goTo(Screen::SquadSelect);
}

}  // namespace

void enterRaidSelect(Game& game) {
    Clip& screen = game.stage.screen;
    layOutRaidSelect(screen);
    game.sounds.startDueMusic(sound::menux);

    for (Int stage = 1; stage <= raidStageCount; ++stage) {
        // A win at the last level leaves one more behind, which squad select takes back.
        const Int level = std::min(game.state.stage[stage], maxRaidLevel);
        Clip& button = screen("stagebt", stage);
        button[scene::numbered("stage", stage) + "x"].setText("Level: " + std::to_string(level));
        button["guardian"].show(guardianOf(stage, level));
        button.onRelease = game.clicking([&game, stage] { pickStage(game, stage); });
    }
    armWayBack(game, screen["backbtab"], Screen::BattlePick);
}

}  // namespace mirakosu::battleprep
