#include "panels/tutorial_cue.h"

#include "platform/scene/probe.h"

namespace mirakosu::panels {
namespace {

using scene::Rect;

constexpr std::string_view closers[] = {
    "claimticketsbt",  "laterbt",           "nobt",    "nobt2",
    "credits.closebt", "transferr.closebt", "closebt", "closebt2",
};

// What covers the screen until it is tapped.
constexpr std::string_view sheets[] = {"unitshow.tapper", "help", "prizes"};

// The ways out of the screens that have no nav bar.
constexpr std::string_view exits[] = {"winner.menubt", "exitbt",    "backbtg",
                                      "btbt1",         "backbtggg", "menubt"};

Rect boundsIfShown(Game& game, std::string_view path) {
    const Clip* clip = scene::locate(game.scene.root, path);
    return clip != nullptr && scene::isShown(*clip) ? clip->bounds() : Rect{};
}

Rect boundsIfReachable(Game& game, std::string_view path) {
    const Clip* clip = scene::locate(game.scene.root, path);
    return clip != nullptr && scene::reach(game.scene, *clip) ? clip->bounds() : Rect{};
}

Rect firstReachable(Game& game, std::span<const std::string_view> paths) {
    for (const std::string_view path : paths) {
        if (const Rect bounds = boundsIfReachable(game, path); !bounds.empty()) return bounds;
    }
    return {};
}

// Any of the three middle tabs moves a step on. This is the one nearest to where the step belongs.
std::string_view tabFor(const TutorialStep& step) {
    if (step.number < 10) return "gachacasebt";
    return step.number < 14 ? "unitsbt" : "battlebt";
}

Cue wayOn(Game& game, const TutorialStep& step) {
    if (const Rect tab = boundsIfReachable(game, tabFor(step)); !tab.empty()) {
        return {"A little detour? No harm done!\nTap this tab to carry on.", tab};
    }
    if (const Rect closer = firstReachable(game, closers); !closer.empty()) {
        return {"Close this when you're ready,\nand we'll carry on.", closer};
    }
    if (!firstReachable(game, sheets).empty()) {
        return {"Tap anywhere when you're ready,\nand we'll carry on."};
    }
    if (game.shown() == Screen::CapsuleGame && game.state.startgacha == SpinPhase::Spinning) {
        return {"Round and round they go!\nWho will it be?"};
    }
    return {"When you're done here, head back\nand tap Units, Gacha or Battle.",
            firstReachable(game, exits)};
}

// Feels the area at nine points. Whatever takes a touch over the subject, or the subject itself,
// does not count; nor does a zone that fills the screen, since it lies over the subject too.
bool anotherControlUnder(Game& game, Rect subject, Rect area) {
    for (int row = 1; row < 6; row += 2) {
        for (int column = 1; column < 6; column += 2) {
            const scene::Point point{area.x + area.w * column / 6, area.y + area.h * row / 6};
            const Clip* control = game.scene.clipAt(point);
            if (control != nullptr && !control->bounds().overlaps(subject)) return true;
        }
    }
    return false;
}

Cue cueForAction(Game& game, const TutorialStep& step, const std::string& subject, Rect area,
                 bool onScreen) {
    const bool possible = onScreen && (step.possible == nullptr || step.possible(game.state));
    if (possible && (subject.empty() || !boundsIfReachable(game, subject).empty())) {
        return {step.words, area};
    }
    Cue detour = wayOn(game, step);
    detour.strayed = true;
    return detour;
}

}  // namespace

Cue cueFor(Game& game, const TutorialStep& step) {
    const bool onScreen = step.screen.value_or(game.shown()) == game.shown();
    const std::string subject =
        step.subjectNow != nullptr ? step.subjectNow(game.state) : std::string(step.subject);
    const Rect area = boundsIfShown(game, subject).united(boundsIfShown(game, step.subjectEnd));
    if (step.kind == StepKind::Tap) return {step.words, onScreen ? area : Rect{}};

    Cue cue = cueForAction(game, step, subject, area, onScreen);
    cue.hidesOtherControl = [&game, subject = cue.subject](Rect covered) {
        return anotherControlUnder(game, subject, covered);
    };
    return cue;
}

}  // namespace mirakosu::panels
