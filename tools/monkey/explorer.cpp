/*
 * Picks the next control to touch. collect() gathers the visible controls with their weights, and
 * choose() draws among them until a touch reaches one. The tallies are kept per screen between
 * calls, so earlier choices lower the odds of later ones.
 */
#include "monkey/explorer.h"

#include <algorithm>

#include "platform/scene/probe.h"

namespace mirakosu::monkey {
namespace {

struct Candidate {
    Clip* control;
    Tally::iterator tries;
    Int weight;
};

// Leaves the costly question of whether a touch reaches them for the few that are drawn.
void collect(Clip& clip, std::string& path, Tally& tally, std::vector<Candidate>& found) {
    // A hidden clip takes its whole branch with it.
    if (!clip.visible || !clip.present()) return;

    const std::size_t outerLength = path.size();
    if (!clip.name().empty()) path.append(path.empty() ? "" : ".").append(clip.name());
    if (clip.hasHandler()) {
        const auto tries = tally.try_emplace(path).first;
        // Untried weighs 21, tried once 11, tried four times 5. From 20 tries on the division
        // gives 0 and the 1 keeps the control in the draw.
        found.push_back({&clip, tries, 1 + 20 / (1 + tries->second)});
    }
    for (const auto& child : clip.children()) collect(*child, path, tally, found);
    // All levels share one string, so each must cut off its own name for the next sibling.
    path.resize(outerLength);
}

}  // namespace

std::optional<Target> Explorer::choose(Game& game, std::span<const std::string_view> shunned) {
    std::vector<Candidate> candidates;
    std::string path;
    collect(game.scene.root, path, coverage_[game.shown()], candidates);
    std::erase_if(candidates, [&](const Candidate& candidate) {
        return std::ranges::any_of(
            shunned, [&](std::string_view end) { return candidate.tries->first.ends_with(end); });
    });

    while (!candidates.empty()) {
        Candidate& drawn = dice_.weighted(candidates);
        if (const auto point = scene::reach(game.scene, *drawn.control)) {
            ++drawn.tries->second;
            return Target{*drawn.control, *point, drawn.tries->first};
        }
        // The last candidate takes the place of the unreachable one, so the list shrinks and the
        // loop ends.
        drawn = candidates.back();
        candidates.pop_back();
    }
    return std::nullopt;
}

}  // namespace mirakosu::monkey
