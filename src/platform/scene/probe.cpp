/*
 * Reads the tree of clips as a player meets it. locate resolves a dotted path, and pathTo inverts
 * it by trying ever longer paths until one leads back to the clip. reach tests points of a clip
 * against the scene's own hit test, and controls walks the tree with it to gather what can be
 * pressed.
 */
#include "platform/scene/probe.h"

#include <algorithm>
#include <ranges>

namespace mirakosu::scene {
namespace {

struct Match {
    Clip* clip = nullptr;
    bool hidden = false;
    int depth = 0;

    [[nodiscard]] bool beats(const Match& other) const {
        // Pairs compare by hidden first, so a visible clip at depth 3 beats a hidden one at depth
        // 1. On a tie neither beats the other and the one found first stays; search goes through
        // children from the back of the list, so that is the front-most.
        return other.clip == nullptr ||
               std::pair(hidden, depth) < std::pair(other.hidden, other.depth);
    }
};

void search(const Match& from, std::string_view name, Match& best) {
    for (const auto& child : std::views::reverse(from.clip->children())) {
        if (!child->present()) continue;
        // Hiding is inherited from above, and a group without a name adds no depth.
        const Match match{child.get(), from.hidden || !child->visible,
                          from.depth + (child->name().empty() ? 0 : 1)};
        if (child->name() == name && match.beats(best)) best = match;
        // Goes on below a match too, since a hidden match can still lose to a visible clip deeper
        // down.
        search(match, name, best);
    }
}

bool isWithin(const Clip* clip, const Clip& outer) {
    while (clip != nullptr && clip != &outer) clip = clip->parent();
    // A clip counts as within itself.
    return clip != nullptr;
}

bool takesTouches(const Clip& clip) {
    return clip.solid || clip.hasHandler();
}

bool drawnBefore(const Clip& first, const Clip& second) {
    // Climbs to the child of the nearest common ancestor that holds `first`; whichever branch
    // comes earlier in that ancestor's list is drawn earlier. `first` must not be the root, as its
    // parent is dereferenced.
    const Clip* branch = &first;
    while (!isWithin(&second, *branch->parent())) branch = branch->parent();
    for (const auto& sibling : branch->parent()->children()) {
        if (sibling.get() == branch) return true;
        if (isWithin(&second, *sibling)) break;
    }
    return false;
}

// A control is reached where it takes the touch itself; any other clip, where no clip in front of
// it does.
bool reaches(Scene& scene, const Clip& clip, Point point) {
    const Clip* taker = scene.clipAt(point);
    if (takesTouches(clip)) return taker == &clip;
    // A plain clip is not blocked by a taker that contains it, lies inside it or is drawn behind
    // it.
    return taker == nullptr || isWithin(&clip, *taker) || isWithin(taker, clip) ||
           drawnBefore(*taker, clip);
}

Rect unmaskedBounds(const Clip& clip) {
    Rect area = clip.bounds().intersected(wholeScene);
    for (const Clip* above = clip.parent(); above != nullptr; above = above->parent()) {
        // A mask higher up cuts off what lies below it, so points outside its clip's bounds are
        // not worth trying.
        if (above->mask) area = area.intersected(above->bounds());
    }
    return area;
}

void collectControls(Scene& scene, Clip& clip, std::vector<Clip*>& found) {
    if (!clip.visible || !clip.present()) return;
    if (clip.hasHandler() && reach(scene, clip)) found.push_back(&clip);
    for (const auto& child : clip.children()) collectControls(scene, *child, found);
}

}  // namespace

Clip* locate(Clip& within, std::string_view path) {
    const std::size_t dot = path.find('.');
    const std::string_view name = path.substr(0, dot);
    // Groups have empty names, so an empty step would otherwise match one of them.
    if (name.empty()) return nullptr;

    Match best;
    search({&within}, name, best);
    if (best.clip == nullptr || dot == std::string_view::npos) return best.clip;
    // The rest is looked up inside the best match only; other clips of the same name are not
    // tried.
    return locate(*best.clip, path.substr(dot + 1));
}

bool isShown(const Clip& clip) {
    return clip.visible && clip.present() && (clip.parent() == nullptr || isShown(*clip.parent()));
}

std::optional<Point> reach(Scene& scene, const Clip& clip) {
    const Rect area = unmaskedBounds(clip);
    if (!isShown(clip) || area.empty()) return std::nullopt;
    if (reaches(scene, clip, area.centre())) return area.centre();

    constexpr int steps = 9;
    for (int row = 0; row < steps; ++row) {
        for (int column = 0; column < steps; ++column) {
            // Takes the middle of each grid cell: an area 90 wide starting at 0 is tried at 5, 15
            // and so on up to 85.
            const Point point{area.x + area.w * (column + 0.5) / steps,
                              area.y + area.h * (row + 0.5) / steps};
            if (reaches(scene, clip, point)) return point;
        }
    }
    return std::nullopt;
}

std::vector<Clip*> controls(Scene& scene) {
    std::vector<Clip*> found;
    collectControls(scene, scene.root, found);
    return found;
}

std::string pathTo(Scene& scene, const Clip& clip) {
    std::string path = clip.name();
    for (const Clip* above = clip.parent(); above != nullptr; above = above->parent()) {
        // If two clips are named "ok", the one that locate prefers keeps that path, and the other
        // grows to something like "menu.ok".
        if (locate(scene.root, path) == &clip) break;
        if (!above->name().empty()) path.insert(0, above->name() + ".");
    }
    return path;
}

}  // namespace mirakosu::scene
