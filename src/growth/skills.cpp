#include "growth/skills.h"

#include "growth/skills_layout.h"
#include "ui/widgets.h"

namespace mirakosu::growth {
namespace {

bool canRaise(const GameState& state, const Skill& skill) {
    return state.skillPoints() > 0 && state.skillLevel(skill.number) < skill.cap;
}

// A skill's first level is free; every further one costs a point.
void raiseSkill(GameState& state, const Skill& skill, Clip& page) {
    if (!canRaise(state, skill)) return;

    ++state.skillLevel(skill.number);
    --state.skillPoints();
    page("skillupbt", skill.number).show(ui::ButtonLook::Normal);
    page("flare", skill.number).play(flareView);
    state.requestSave();
}

bool canReset(const GameState& state) {
    return state.resetskills != Request::Pending && state.gems() >= skillResetGems &&
           state.skillPoints() <= mostPointsLeftToReset;
}

// Gives back the one point that each level after the first has earned.
void resetSkills(GameState& state) {
    if (state.resetskills != Request::Pending) return;
    state.skillPoints() = state.playerLevel() - 1;
    for (const Skill& skill : skills) state.skillLevel(skill.number) = 1;
    state.resetskills = Request::Idle;
    state.requestSave();
}

// The reset takes place in the next frame, after the page's own loop, or as soon as another screen
// is entered or the game saves on leaving: a reset paid just before the page was left was lost
// with its gems.
void payForReset(Game& game) {
    if (!canReset(game.state)) return;

    game.sounds.click();
    game.state.gems() -= skillResetGems;
    game.state.resetskills = Request::Pending;
    game.inNextFrame("skillreset", [&game] { resetSkills(game.state); });
}

void showSkill(Clip& page, const GameState& state, const Skill& skill) {
    const Int level = state.skillLevel(skill.number);
    page("points", skill.number).setText(std::to_string(level) + "/" + std::to_string(skill.cap));
    page("boost", skill.number)
        .setText(std::string(skill.stat) + " +" + std::to_string(level * skill.percentPerLevel) +
                 "%");
    ui::fillBar(page("progress", skill.number), level, skill.cap);
    ui::dim(page("skillupbt", skill.number), !canRaise(state, skill));
}

void updatePage(Clip& screen, const GameState& state) {
    Clip& page = screen["skillz"];
    page["totalx"].setText("Skill Points: " + std::to_string(state.skillPoints()));
    for (const Skill& skill : skills) showSkill(page, state, skill);
    ui::dim(screen["resetspbt"], !canReset(state));
}

}  // namespace

void enterSkills(Game& game) {
    GameState& state = game.state;
    Clip& screen = game.stage.screen;
    layOutSkills(screen);
    state.resetskills = Request::Idle;

    screen["resetspbt"].onClick = [&game] { payForReset(game); };
    for (const Skill& skill : skills) {
        Clip& button = screen("skillupbt", skill.number);
        button.onPress = [&state, &skill, &button] {
            if (canRaise(state, skill)) button.show(ui::ButtonLook::Pressed);
        };
        button.onRelease = game.clicking([&] { raiseSkill(state, skill, screen); });
    }
    game.everyTick("hahahax", [&screen, &state] { updatePage(screen, state); });
}

}  // namespace mirakosu::growth
