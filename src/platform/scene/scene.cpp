/*
 * Moves the scene on by ticks and routes touches to clips. A press marks the clip that takes it as
 * held, and the release reads that mark to tell a click from a touch that began elsewhere.
 * Handlers and loops may drop clips, so tick, press and release each destroy the dropped ones
 * last, which keeps the pointers they hold usable until then.
 */
#include "platform/scene/scene.h"

#include <ranges>

namespace mirakosu::scene {
namespace {

struct Hit {
    Clip* taker = nullptr;
    bool covered = false;  // something shows there, whether or not it takes touches
};

Hit hitTest(Clip& clip, Point pointInParent) {
    if (!clip.visible || !clip.present()) return {};
    const Point point = clip.placement().undo(pointInParent);
    if (clip.mask && !clip.mask->area.contains(point)) return {};

    bool covered = areaOf(clip.look).contains(point);
    // Children lie over their parent and later ones over earlier ones, so the first taker found
    // this way is the front-most.
    for (const auto& child : std::views::reverse(clip.children())) {
        const Hit hit = hitTest(*child, point);
        if (hit.taker != nullptr) return hit;
        // What a child shows counts as part of its parent, so a label that takes no touches still
        // lets the button around it take them.
        covered = covered || hit.covered;
    }
    // Replaces the cover found so far, whether it is larger or smaller, and the parent sees this
    // result too.
    if (clip.touchArea) covered = clip.touchArea->contains(point);
    return {covered && (clip.solid || clip.hasHandler()) ? &clip : nullptr, covered};
}

// Calls a copy, since a handler may replace itself.
void run(const Action& handler) {
    if (const Action copy = handler) copy();
}

}  // namespace

void Scene::tick() {
    playing_.clear();
    // Collected before the loops run, so a clip that a loop sets playing first advances in the
    // next tick.
    collectPlaying(root);
    loops.run();
    for (Clip* clip : playing_) {
        // Checked afresh for each clip, since a loop or an earlier advance may have dropped it or
        // changed a view above it.
        if (clip->dueToAdvance_ && holds(*clip)) clip->advance();
    }
    destroyDropped();
}

void Scene::press(Point point) {
    cancelTouch();
    if (Clip* clip = clipAt(point)) {
        clip->held_ = true;
        if (clip->onHold) clip->onHold(true);
        run(clip->onPress);
    }
    if (onAnyPress) onAnyPress(point);
    destroyDropped();
}

void Scene::release(Point point) {
    Clip* clip = clipAt(point);
    // Must be read before cancelTouch clears the mark.
    const bool clicked = clip != nullptr && clip->held_;
    cancelTouch();
    if (clip != nullptr) run(clip->onRelease);
    // onRelease may have removed the clip or left its view, and then there is no click.
    if (clicked && holds(*clip)) run(clip->onClick);
    destroyDropped();
}

void Scene::cancelTouch() {
    letGo(root);
}

Clip* Scene::clipAt(Point point) {
    return wholeScene.contains(point) ? hitTest(root, point).taker : nullptr;
}

// Most of a scene stands still, and is not searched.
void Scene::collectPlaying(Clip& clip) {
    if (clip.playing_) {
        clip.dueToAdvance_ = true;
        playing_.push_back(&clip);
    }
    clip.holdsPlaying_ = clip.playing_;
    for (const auto& child : clip.children_) {
        // A child off the current view is skipped but keeps its flag, so it is searched again once
        // its view returns.
        if (child->holdsPlaying_ && child->present()) collectPlaying(*child);
        clip.holdsPlaying_ |= child->holdsPlaying_;
    }
}

// Whether the clip is still in the tree, and on the current view of everything above it.
bool Scene::holds(const Clip& clip) const {
    const Clip* top = &clip;
    while (top->parent_ != nullptr && top->present()) top = top->parent_;
    return top == &root;
}

void Scene::letGo(Clip& clip) {
    if (clip.held_ && clip.onHold) clip.onHold(false);
    clip.held_ = false;
    for (const auto& child : clip.children_) letGo(*child);
}

void Scene::destroyDropped() {
    root.dropped_.clear();
}

}  // namespace mirakosu::scene
