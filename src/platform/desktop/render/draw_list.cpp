/*
 * Walks the trees of clips from parent to child and lists those that draw something, parents
 * before their children. Each visit gets its own copy of the parent's item, so what one clip adds
 * to the alpha, map and masks reaches its children but not its siblings. The scale of each visited
 * clip is remembered from one call of `flatten` to the next, and from that `follow` counts for how
 * many frames it has held still or nearly so.
 */
#include "platform/desktop/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace mirakosu::desktop {
namespace {

// Half a step of an 8-bit alpha, about 0.002.
constexpr double unseen = 0.5 / full;
constexpr double stillness = 1e-9;
constexpr double sway = 0.06;

bool isNear(Size one, Size other, double share) {
    return std::abs(one.w - other.w) <= share * other.w &&
           std::abs(one.h - other.h) <= share * other.h;
}

bool drawsNothing(const scene::Look& look) {
    if (scene::areaOf(look).empty()) return true;
    if (const auto* picture = std::get_if<scene::Picture>(&look)) return picture->name.empty();
    const auto* text = std::get_if<scene::Text>(&look);
    return text != nullptr && text->words.empty();
}

void narrow(Item& item, const scene::Mask& mask, Size scale) {
    const PixelRect area = PixelRect::nearest(item.toCanvas.apply(mask.area));
    // The radius is held to half of the shorter side: a radius of 30 on an area 40 high becomes
    // 20.
    const double radius = std::min({mask.radius * scale.h, area.w / 2.0, area.h / 2.0});
    item.within = item.within.intersected(area);
    if (radius > 0) item.windows.push_back({area, radius});
}

}  // namespace

const std::vector<Item>& DrawList::flatten(std::span<const scene::Clip* const> roots,
                                           const PixelRect& view) {
    items_.clear();
    // The last frame's histories become the earlier ones. A clip that is not reached in this frame
    // drops out, and counts as new when it returns.
    earlier_.swap(histories_);
    histories_.clear();
    const scene::Transform toCanvas =
        scene::Transform::placing({1.0 * view.x, 1.0 * view.y}, view.w / scene::wholeScene.w,
                                  view.h / scene::wholeScene.h, 0);
    for (const scene::Clip* root : roots) visit(*root, {.toCanvas = toCanvas, .within = view}, {});
    return items_;
}

// `item` and `history` arrive as the parent's.
void DrawList::visit(const scene::Clip& clip, Item item, History history) {
    if (!clip.visible || !clip.present()) return;
    item.clip = &clip;
    item.alpha *= std::min(clip.alpha, 1.0);
    item.toCanvas = item.toCanvas * clip.placement();
    const Size scale = scaleOf(item.toCanvas);
    // Kept before the test for alpha below, so a clip that is faded out still has its frames
    // counted.
    history = histories_[&clip] = follow(clip, scale, history);
    if (clip.mask) narrow(item, *clip.mask, scale);
    // The children are skipped too, since they inherit this alpha and can only be cut further.
    if (item.alpha < unseen || item.within.empty()) return;

    if (history.framesStill >= framesToSettle) {
        item.sizing = Sizing::Still;
    } else {
        item.sizing = history.framesNear >= framesToSettle ? Sizing::Swaying : Sizing::Changing;
    }
    // A clip without a look of its own is left out, but its children may still show.
    if (!drawsNothing(clip.look)) items_.push_back(item);
    for (const auto& child : clip.children()) visit(*child, item, history);
}

// A clip that has just appeared is taken to move as its parent does.
DrawList::History DrawList::follow(const scene::Clip& clip, Size scale, History ofParent) const {
    const auto known = earlier_.find(&clip);
    // The parent of a root is a default history, which has settled already, so a new root starts
    // as still.
    if (known == earlier_.end()) return {scale, scale, ofParent.framesStill, ofParent.framesNear};

    const History& before = known->second;
    const auto oneMore = [](int frames) { return std::min(frames + 1, framesToSettle); };
    // Measured from the anchor rather than the last frame, so that slow growth is noticed: from an
    // anchor of 1, steps of 0.01 count as near up to about 1.06, and at 1.07 the anchor moves
    // there and both counts start again.
    if (!isNear(scale, before.anchor, sway)) return {scale, scale, 0, 0};
    return {scale, before.anchor,
            isNear(scale, before.scale, stillness) ? oneMore(before.framesStill) : 0,
            oneMore(before.framesNear)};
}

Size scaleOf(const scene::Transform& transform) {
    // Lengths of the map's two axes, so turning does not change them: a = 0 and b = 2 still give
    // 2.
    return {std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d)};
}

}  // namespace mirakosu::desktop
