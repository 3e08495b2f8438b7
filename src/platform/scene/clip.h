#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/number.h"
#include "platform/scene/look.h"
#include "platform/scene/motion.h"

namespace mirakosu::scene {

using Action = std::function<void()>;

// Picks a view by number, by code or by label.
struct View {
    Int index = 0;
    std::string_view label;

    View(Int view) : index(view) {}
    View(int view) : index(view) {}
    View(const char* name) : label(name) {}
    View(const std::string& name) : label(name) {}
    template <typename Code>
    requires std::is_enum_v<Code> View(Code code) : index(number(code)) {}
};

// What a motion can move.
enum class Channel { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha };

// A node of the scene. It has a look of its own, children drawn over that in order, and numbered
// views, counted from 1, of which it shows one at a time and through which it can play.
class Clip {
public:
    explicit Clip(std::string name = {});
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;
    ~Clip();

    // Where it stands in its parent, and how it shows.
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;  // degrees, clockwise
    double alpha = 1;
    bool visible = true;
    Look look;
    std::optional<Mask> mask;

    Clip& at(Point position);
    Clip& scaled(double factor);
    [[nodiscard]] Transform placement() const;
    // The rectangle around all that it shows, in scene coordinates.
    [[nodiscard]] Rect bounds() const;

    // --- The tree. A clip without a name is only a group: paths pass through it.

    Clip& add(std::string name = {}, Look childLook = {});
    // Drops the children. They are destroyed once the tick or touch in progress is over.
    void clear();

    // The nearest clip of that name inside this one, on whatever view. Throws if there is none.
    Clip& operator[](std::string_view name);
    // The same for a member of a numbered family: clip("p", 3) is clip["p3"].
    Clip& operator()(std::string_view family, Int member);

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] Clip* parent() const { return parent_; }
    [[nodiscard]] const std::vector<std::unique_ptr<Clip>>& children() const { return children_; }

    // Its own words, or else those of the first text inside it. Setting throws if there is none.
    [[nodiscard]] const std::string* text() const;
    void setText(std::string_view words);
    void setText(Int value);

    // --- Views, as a layout declares them.

    // Keeps this clip to some views of its parent. On the others it neither plays, draws nor takes
    // touches, but it keeps its state and can be written to.
    Clip& onlyOn(View only);
    Clip& onlyOn(View first, View last);
    // Content that is built afresh each time the view is entered, and dropped when it is left.
    Clip& page(View view, std::function<void(Clip&)> build);
    // Keeps the looks in step with the view: `pose` runs now and on every change of view.
    Clip& onView(std::function<void(Int view)> pose);
    // Moves `target`, which is this clip or one that lives as long, along this clip's views.
    Clip& animate(Clip& target, Channel channel, std::vector<Key> keys);
    Clip& label(std::string label, Int view);
    // Playing stops on this view.
    Clip& stopAt(View view);
    // Playing goes on from this view to view 1.
    Clip& loopAt(Int view);
    // Runs whenever the view is entered, after its page is built; at once if it is shown now.
    Clip& script(View view, Action action);

    // --- Views, as the rules drive them. Going to the view already shown reruns nothing.

    void show(View view);
    void play(View view);

    [[nodiscard]] Int view() const { return view_; }
    [[nodiscard]] bool shows(View view) const { return view_ == resolve(view); }
    [[nodiscard]] std::optional<std::string> viewLabel() const;
    [[nodiscard]] bool playing() const { return playing_; }
    // Whether it is on its parent's current view.
    [[nodiscard]] bool present() const {
        return parent_ == nullptr || (parent_->view_ >= firstView_ && parent_->view_ <= lastView_);
    }

    // --- Touches. The front-most clip that has a handler or is solid takes a touch, over its touch
    // area or else over whatever it shows. Other clips let touches through.

    Action onPress;    // a touch goes down on it
    Action onRelease;  // a touch ends on it, wherever it began
    Action onClick;    // a touch begins and ends on it
    std::optional<Rect> touchArea;
    bool solid = false;
    // Lets the look follow a finger that is held on it. Rules have no business here.
    std::function<void(bool held)> onHold;

    [[nodiscard]] bool hasHandler() const { return onPress || onRelease || onClick; }

private:
    friend class Scene;
    struct Views;

    Views& views();
    [[nodiscard]] Int resolve(View view) const;
    void goTo(Int view);
    void advance();
    Clip* findWithin(std::string_view name, int depth, bool& goesDeeper);
    [[nodiscard]] const Text* firstText() const;
    [[nodiscard]] Rect boundsThrough(const Transform& transform) const;

    std::string name_;
    Clip* parent_ = nullptr;
    std::vector<std::unique_ptr<Clip>> children_;
    Int view_ = 1;
    Int firstView_ = std::numeric_limits<Int>::min();
    Int lastView_ = std::numeric_limits<Int>::max();
    bool playing_ = false;
    bool holdsPlaying_ = false;  // it, or a clip inside it, may be playing
    bool dueToAdvance_ = false;
    bool held_ = false;
    std::unique_ptr<Views> views_;
    std::vector<std::unique_ptr<Clip>> dropped_;  // on the root only
};

// The name of a member of a numbered family: numbered("p", 3) is "p3".
std::string numbered(std::string_view family, Int member);

}  // namespace mirakosu::scene
