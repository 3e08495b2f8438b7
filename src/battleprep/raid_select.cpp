#include "battleprep/raid_select.h"

#include <array>
#include "battleprep/raid_select_layout.h"
#include "data/raid_bosses.h"
#include "data/raid_stages.h"
#include "ui/widgets.h"

namespace mirakosu::battleprep {
namespace {

constexpr Int tutorialRaidStage = 1;

constexpr std::array<Voice, raidStageCount> stageVoices{
    sound::watersfx, sound::earthsfx,    sound::firesfx,
    sound::lightsfx, sound::darknesssfx, sound::neutralspacesfx,
};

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
        const Int level = game.state.stage[stage];
        Clip& button = screen("stagebt", stage);
        button[scene::numbered("stage", stage) + "x"].setText("Level: " + std::to_string(level));
        button["guardian"].show(raidBosses(stage, level).back());
        button.onRelease = game.clicking([&game, stage] { pickStage(game, stage); });
    }
    ui::dim(screen["backbtab"], !game.state.tutorialFinished());
screen["backbtab"].onRelease = [&game] {
        if (!game.state.tutorialFinished()) return;
        game.sounds.click();
        game.goTo(Screen::BattlePick);
    };
}

}  // namespace mirakosu::battleprep
