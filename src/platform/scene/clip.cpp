/*
 * Builds a tree of clips and moves each clip through its numbered views. show, play and advance
 * all end in goTo, which applies stops, rebuilds pages, runs poses and then runs scripts.
 * Callbacks registered for the current view also run at once, so a clip need not change view to
 * look right. Positions are relative to the parent, and bounds multiplies the placements up to the
 * root.
 */
#include "platform/scene/clip.h"

#include <algorithm>
#include <stdexcept>

namespace mirakosu::scene {

// Most clips have one view and nothing to say about it, so this is made only on demand.
struct Clip::Views {
    // No view reaches this unless loopAt lowers it, so a clip does not wrap by default.
    Int lastView = std::numeric_limits<Int>::max();
    std::vector<Int> stops;
    std::vector<std::pair<std::string, Int>> labels;
    std::vector<std::function<void(Int)>> poses;
    std::vector<std::pair<Int, Action>> scripts;
    std::vector<std::pair<Int, std::function<void(Clip&)>>> pages;
    Clip* pageHolder = nullptr;
};

namespace {

// Scale writes both axes, so where the same clip also animates ScaleX, the pose added last wins.
void set(Clip& clip, Channel channel, double value) {
    switch (channel) {
        case Channel::X: clip.x = value; break;
        case Channel::Y: clip.y = value; break;
        case Channel::Scale: clip.scaled(value); break;
        case Channel::ScaleX: clip.scaleX = value; break;
        case Channel::ScaleY: clip.scaleY = value; break;
        case Channel::Rotation: clip.rotation = value; break;
        case Channel::Alpha: clip.alpha = value; break;
    }
}

}  // namespace

std::string numbered(std::string_view family, Int member) {
    return std::string(family) + std::to_string(member);
}

Clip::Clip(std::string name) : name_(std::move(name)) {}

// Defined here, where Views is a complete type, as destroying it requires.
Clip::~Clip() = default;

Clip& Clip::at(Point position) {
    x = position.x;
    y = position.y;
    return *this;
}

Clip& Clip::scaled(double factor) {
    scaleX = scaleY = factor;
    return *this;
}

Transform Clip::placement() const {
    return Transform::placing({x, y}, scaleX, scaleY, rotation);
}

Rect Clip::bounds() const {
    Transform toScene = placement();
    for (const Clip* above = parent_; above != nullptr; above = above->parent_) {
        // The parent's placement goes on the left, so that the child's own is applied first.
        toScene = above->placement() * toScene;
    }
    return boundsThrough(toScene);
}

Rect Clip::boundsThrough(const Transform& transform) const {
    Rect all = transform.apply(areaOf(look));
    for (const auto& child : children_) {
        if (!child->present() || !child->visible) continue;
        all = all.united(child->boundsThrough(transform * child->placement()));
    }
    // The mask cuts the look and the children but not the touch area, which is added afterwards
    // and may reach beyond it.
    if (mask && !all.empty()) all = all.intersected(transform.apply(mask->area));
    return touchArea ? all.united(transform.apply(*touchArea)) : all;
}

Clip& Clip::add(std::string name, Look childLook) {
    Clip& child = *children_.emplace_back(std::make_unique<Clip>(std::move(name)));
    child.parent_ = this;
    child.look = std::move(childLook);
    return child;
}

// The children move to the root's dropped_ rather than being destroyed here, so references to them
// still hold when this returns. Without a parent, each becomes the root of its own tree.
void Clip::clear() {
    Clip* root = this;
    while (root->parent_ != nullptr) root = root->parent_;
    for (auto& child : children_) {
        child->parent_ = nullptr;
        root->dropped_.push_back(std::move(child));
    }
    children_.clear();
}

// Searches one named level deeper on each pass, so the shallowest match wins whatever the order of
// the children. If "menu" holds an "a" and a later sibling of "menu" is also "a", depth 0 skips
// the inner one and finds the sibling. The flag is reset on each pass, so that a missing name ends
// in the throw.
Clip& Clip::operator[](std::string_view name) {
    bool goesDeeper = true;
    for (int depth = 0; goesDeeper; ++depth) {
        goesDeeper = false;
        if (Clip* found = findWithin(name, depth, goesDeeper)) return *found;
    }
    throw std::logic_error("no clip named '" + std::string(name) + "' in '" + name_ + "'");
}

Clip& Clip::operator()(std::string_view family, Int member) {
    return (*this)[numbered(family, member)];
}

// Searches no further down than `depth` named clips, and tells whether that left any unsearched.
Clip* Clip::findWithin(std::string_view name, int depth, bool& goesDeeper) {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
        if (child->children_.empty()) continue;

        // Unnamed clips cost no depth: what they hold counts as lying on their own level.
        const int left = child->name_.empty() ? depth : depth - 1;
        if (left < 0) {
            goesDeeper = true;
        } else if (Clip* found = child->findWithin(name, left, goesDeeper)) {
            return found;
        }
    }
    return nullptr;
}

// Depth first, the clip's own look before its children. Children that are not present are passed
// over, so setText changes a text that belongs to the current view.
const Text* Clip::firstText() const {
    if (const auto* own = std::get_if<Text>(&look)) return own;
    for (const auto& child : children_) {
        if (const Text* inner = child->present() ? child->firstText() : nullptr) return inner;
    }
    return nullptr;
}

const std::string* Clip::text() const {
    const Text* first = firstText();
    return first != nullptr ? &first->words : nullptr;
}

void Clip::setText(std::string_view words) {
    auto* first = const_cast<Text*>(firstText());
    if (first == nullptr) throw std::logic_error("'" + name_ + "' holds no text");
    first->words = words;
}

void Clip::setText(Int value) {
    setText(std::to_string(value));
}

Clip::Views& Clip::views() {
    if (!views_) views_ = std::make_unique<Views>();
    return *views_;
}

Clip& Clip::onlyOn(View only) {
    return onlyOn(only, only);
}

// The views are the parent's, not this clip's, so the clip needs a parent, and any label must
// already have been given to that parent.
Clip& Clip::onlyOn(View first, View last) {
    firstView_ = parent_->resolve(first);
    lastView_ = parent_->resolve(last);
    return *this;
}

// The pages share one holder, made at the first call. goTo empties it and builds anew, so
// references to clips in a page do not outlast its view.
Clip& Clip::page(View view, std::function<void(Clip&)> build) {
    Views& all = views();
    if (all.pageHolder == nullptr) all.pageHolder = &add();
    if (shows(view)) build(all.pageHolder->add());
    all.pages.emplace_back(resolve(view), std::move(build));
    return *this;
}

Clip& Clip::onView(std::function<void(Int)> pose) {
    pose(view_);
    views().poses.push_back(std::move(pose));
    return *this;
}

// The pose keeps a reference to `target`, which must live as long as this clip can change view.
Clip& Clip::animate(Clip& target, Channel channel, std::vector<Key> keys) {
    return onView([&target, channel, keys = std::move(keys)](Int view) {
        set(target, channel, valueOn(keys, view));
    });
}

Clip& Clip::label(std::string label, Int view) {
    views().labels.emplace_back(std::move(label), view);
    return *this;
}

Clip& Clip::stopAt(View view) {
    views().stops.push_back(resolve(view));
    return *this;
}

Clip& Clip::loopAt(Int view) {
    views().lastView = view;
    return *this;
}

// Stored before it runs, so the script is already registered if the action moves the clip.
Clip& Clip::script(View view, Action action) {
    views().scripts.emplace_back(resolve(view), action);
    if (shows(view)) action();
    return *this;
}

void Clip::show(View view) {
    playing_ = false;
    goTo(resolve(view));
}

void Clip::play(View view) {
    // Set before goTo, which clears it again if the view is a stop. Playing from the stop the clip
    // already stands on changes no view, so it stays set and the clip can move on.
    playing_ = true;
    for (Clip* clip = this; clip != nullptr; clip = clip->parent_) clip->holdsPlaying_ = true;
    goTo(resolve(view));
}

std::optional<std::string> Clip::viewLabel() const {
    if (!views_) return std::nullopt;
    for (const auto& [name, view] : views_->labels) {
        if (view == view_) return name;
    }
    return std::nullopt;
}

// Labels are looked up at the time of the call, so label() must come before any use of the name.
// If a name is given twice, the first holds.
Int Clip::resolve(View view) const {
    if (view.label.empty()) return view.index;
    if (views_) {
        for (const auto& [name, index] : views_->labels) {
            if (name == view.label) return index;
        }
    }
    throw std::logic_error("no view labelled '" + std::string(view.label) + "' in '" + name_ + "'");
}

void Clip::goTo(Int view) {
    // Cleared before the early return, so asking for the current view clears it too, though it
    // rebuilds and runs nothing.
    dueToAdvance_ = false;
    if (view == view_) return;
    view_ = view;
    if (!views_) return;

    // Stops come before scripts, so that a script on a stop can call play() and keep the clip
    // going.
    if (std::ranges::find(views_->stops, view) != views_->stops.end()) playing_ = false;
    if (views_->pageHolder != nullptr) views_->pageHolder->clear();
    for (const auto& [pageView, build] : views_->pages) {
        if (pageView == view) build(views_->pageHolder->add());
    }
    // Poses follow the pages and precede the scripts, so a script finds the view built and posed.
    for (const auto& pose : views_->poses) pose(view);
    for (const auto& [scriptView, action] : views_->scripts) {
        // A script may have sent the clip elsewhere.
        if (scriptView == view && view_ == view) action();
    }
}

void Clip::advance() {
    // Wraps to 1, not 0: with loopAt(3) the views run 1, 2, 3, 1.
    goTo(views_ && view_ >= views_->lastView ? 1 : view_ + 1);
}

}  // namespace mirakosu::scene
