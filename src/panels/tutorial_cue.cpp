#include "panels/tutorial_cue.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "panels/tutorial_route.h"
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

constexpr std::string_view carryOn = "You've got the hang of it!\nTap to carry on.";

Rect boundsIfShown(Game& game, std::string_view path) {
    if (path.empty()) return {};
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

bool onItsGround(const Game& game, const TutorialStep& step) {
    return step.screen.value_or(game.shown()) == game.shown();
}

std::string subjectOf(const Game& game, const TutorialStep& step) {
    return step.subjectNow != nullptr ? step.subjectNow(game.state) : std::string(step.subject);
}

// The units screen, entered at the step where the squad is first shown, puts the first unit back
// into the first slot. Once the tutorial's unit is placed, the units tab does not lead there.
bool undoesThePlacement(const TutorialStep& step, Lesson due) {
    return due > Lesson::Place && step.number + 1 == firstStepOnTheUnitsScreen;
}

// Whether the player can do what the step asks, here and now.
bool canBeDone(Game& game, const TutorialStep& step, Lesson due) {
    if (step.kind != StepKind::Action || !onItsGround(game, step)) return false;
    if (undoesThePlacement(step, due)) return false;
    if (step.possible != nullptr && !step.possible(game.state)) return false;
    const std::string subject = subjectOf(game, step);
    return subject.empty() || !boundsIfReachable(game, subject).empty();
}

Cue cueOf(Game& game, const TutorialStep& step) {
    const std::string subject = subjectOf(game, step);
    return {.words = step.words,
            .subject = boundsIfShown(game, subject).united(boundsIfShown(game, step.subjectEnd)),
            .named = boundsIfShown(game, step.named),
            .tap = step.kind == StepKind::Tap,
            .lighting = step.lighting,
            .spot = step.spot,
            .aside = step.aside != nullptr && step.aside(game.state)};
}

// The cue of a later or earlier step of the map, whose move leads back to the lesson due. Its tap,
// if it has one, is not offered: the player's own step is what counts.
Cue borrowed(Game& game, const TutorialStep& step) {
    Cue cue = cueOf(game, step);
    cue.strayed = true;
    return cue;
}

Cue detour(Game& game, const Detour& way) {
    return {.words = way.words,
            .subject = boundsIfShown(game, way.subject),
            .named = boundsIfShown(game, way.named),
            .strayed = true,
            .spot = way.spot};
}

// Any of the three middle tabs moves a step on. This is the one nearest to where the step belongs.
std::string_view tabFor(Lesson due, const TutorialStep& step) {
    switch (due) {
        case Lesson::Spin: return "gachacasebt";
        case Lesson::Place: return "unitsbt";
        case Lesson::Fight: return "battlebt";
        case Lesson::Learnt: break;
    }
    if (step.number < unitsTab.move) return "gachacasebt";
    if (undoesThePlacement(step, due)) return "battlebt";
    return step.number < battleTab.move ? "unitsbt" : "battlebt";
}

// The last resort, for a player whom the map cannot lead from here: out of what covers the screen,
// or off it.
Cue wayOut(Game& game, Lesson due, const TutorialStep& step) {
    Cue cue{.strayed = true};
    if (const Rect tab = boundsIfReachable(game, tabFor(due, step)); !tab.empty()) {
        // One who has done it all has made no detour, but the tutorial still counts its steps.
        cue.words = due == Lesson::Learnt
                        ? "You've got the hang of it!\nTap this tab to carry on."
                        : "A little detour? No harm done!\nTap this tab to carry on.";
        cue.subject = tab;
    } else if (const Rect closer = firstReachable(game, closers); !closer.empty()) {
        cue.words = "Close this when you're ready,\nand we'll carry on.";
        cue.subject = closer;
    } else if (!firstReachable(game, sheets).empty()) {
        cue.words = "Tap anywhere when you're ready,\nand we'll carry on.";
    } else {
        cue.words = "When you're done here, head back\nand tap Units, Gacha or Battle.";
        cue.subject = firstReachable(game, exits);
    }
    return cue;
}

bool isReachable(Game& game, const Detour& way) {
    return way.subject.empty() || !boundsIfReachable(game, way.subject).empty();
}

Cue cueOnTheWay(Game& game, const TutorialStep& step, Lesson due, const Ground& ground) {
    const Int number = step.number;
    if (number >= ground.first && number <= ground.move) {
        if (step.kind == StepKind::Tap && onItsGround(game, step)) return cueOf(game, step);
        if (canBeDone(game, step, due)) return cueOf(game, step);
    } else if (number < ground.first && canBeDone(game, step, due)) {
        // Behind the map: the step's own move, where it can be made again, catches up.
        return cueOf(game, step);
    }
    const TutorialStep& move = tutorialStep(ground.move);
    return canBeDone(game, move, due) ? borrowed(game, move) : wayOut(game, due, step);
}

// Everything taught: each step is passed where it stands.
Cue cueToFinish(Game& game, const TutorialStep& step) {
    if (step.kind == StepKind::Tap) {
        Cue cue = cueOf(game, step);
        if (!onItsGround(game, step)) {
            cue.subject = {};
            if (step.number != lastTutorialStep) cue.words = carryOn;
        }
        return cue;
    }
    return canBeDone(game, step, Lesson::Learnt) ? cueOf(game, step)
                                                 : wayOut(game, Lesson::Learnt, step);
}

Cue choose(Game& game, const TutorialStep& step, Lesson due) {
    if (step.number == firstGuidedStep) return cueOf(game, step);
    if (due == Lesson::Learnt) return cueToFinish(game, step);

    const Way way = wayFrom(game, due, step.number);
    if (const auto* ground = std::get_if<Ground>(&way)) {
        return cueOnTheWay(game, step, due, *ground);
    }
    if (const auto* back = std::get_if<Detour>(&way); back != nullptr && isReachable(game, *back)) {
        return detour(game, *back);
    }
    return wayOut(game, due, step);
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

// Where the letters of a text stand, near enough: its area holds them centred on its height and
// aligned as it says, each about half as wide as it is tall.
Rect inkOf(const scene::Text& text, Rect bounds) {
    constexpr double letterWidth = 0.56;
    constexpr double lineHeight = 1.25;
    const Rect area = text.area;
    if (area.empty()) return {};
    const auto letters = std::ranges::count_if(
        text.words, [](char byte) { return (static_cast<unsigned char>(byte) & 0xc0U) != 0x80U; });
    const auto lines = 1 + std::ranges::count(text.words, '\n');
    const bool fills = text.style.wraps || lines > 1;
    const double width = fills ? area.w : std::min(area.w, letters * text.style.size * letterWidth);
    const double height = std::min(area.h, lines * text.style.size * lineHeight);
    double x = area.x + (area.w - width) / 2;
    if (text.style.align == scene::Align::Left) x = area.x;
    if (text.style.align == scene::Align::Right) x = area.right() - width;
    const double scaleX = bounds.w / area.w;
    const double scaleY = bounds.h / area.h;
    return {bounds.x + (x - area.x) * scaleX, bounds.y + (area.h - height) / 2 * scaleY,
            width * scaleX, height * scaleY};
}

void collectWords(const Clip& clip, const Clip& overlay, std::vector<Rect>& found) {
    if (&clip == &overlay || !clip.visible || !clip.present()) return;
    if (const auto* text = std::get_if<scene::Text>(&clip.look); text != nullptr) {
        if (!text->words.empty()) found.push_back(inkOf(*text, clip.bounds()));
    }
    for (const auto& child : clip.children()) collectWords(*child, overlay, found);
}

// The words on show besides the guide's own and those of the subject.
std::vector<Rect> wordsBeside(Game& game, Rect subject) {
    std::vector<Rect> found;
    collectWords(game.scene.root, game.stage.tutorial, found);
    std::erase_if(found, [subject](const Rect& words) { return words.overlaps(subject); });
    return found;
}

}  // namespace

Cue cueFor(Game& game, const TutorialStep& step, Lesson due) {
    Cue cue = choose(game, step, due);
    if (!cue.tap) {
        cue.hidesOtherControl = [&game, subject = cue.subject](Rect covered) {
            return anotherControlUnder(game, subject, covered);
        };
        // Gathered once, when first asked.
        auto words = std::make_shared<std::optional<std::vector<Rect>>>();
        cue.hidesWords = [&game, subject = cue.subject, words](Rect covered) {
            if (!*words) *words = wordsBeside(game, subject);
            return std::ranges::any_of(
                **words, [covered](const Rect& area) { return area.overlaps(covered); });
        };
    }
    return cue;
}

}  // namespace mirakosu::panels
