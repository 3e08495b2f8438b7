/*
 * Builds small trees of clips and drives them with ticks, presses and releases. Results are read
 * from views, from lookups and from a log to which the actions made by note() append, so its order
 * is the order in which handlers and loops ran.
 */
#include "platform/scene/scene.h"

#include <gmock/gmock.h>

#include "platform/scene/probe.h"

namespace mirakosu::scene {
namespace {

using testing::ElementsAre;

class SceneTest : public testing::Test {
protected:
    Action note(const std::string& what) {
        return [this, what] { log.push_back(what); };
    }

    Clip& button(Clip& parent, const std::string& name, Rect area) {
        Clip& clip = parent.add(name, Box{area});
        clip.onPress = note(name + " press");
        clip.onRelease = note(name + " release");
        clip.onClick = note(name + " click");
        return clip;
    }

    void tick(int ticks) {
        for (int i = 0; i < ticks; ++i) scene.tick();
    }

    Scene scene;
    std::vector<std::string> log;
};

TEST_F(SceneTest, RegistryMayChangeWhileItRuns) {
    Registry& loops = scene.loops;
    // Redefines itself, adds one loop and drops another in mid-tick. On this tick neither the new
    // "first" nor "late" runs yet, nor does "doomed", removed before its turn.
    loops.define("first", [&] {
        loops.define("first", note("first"));
        loops.add("late");
        loops.remove("doomed");
        loops.add("first");
    });
    loops.define("doomed", note("doomed"));
    loops.define("late", note("late"));
    loops.add("first");
    loops.add("doomed");

    tick(1);
    EXPECT_TRUE(log.empty());
    loops.add("doomed");
    tick(1);
    // "first" kept its place although it was added again, while "doomed" comes last, having been
    // added anew.
    EXPECT_THAT(log, ElementsAre("first", "late", "doomed"));
}

TEST_F(SceneTest, ClipStartedByALoopTakesAFullTickPerView) {
    Clip& clip = scene.root.add().stopAt(3).script(3, note("cue"));
    scene.loops.define("start", [&] {
        clip.play(1);
        scene.loops.remove("start");
    });
    scene.loops.add("start");

    // The first tick starts the clip on view 1 and the second moves it to 2: the starting tick
    // does not use up view 1.
    tick(2);
    EXPECT_EQ(clip.view(), 2);
    tick(5);
    EXPECT_EQ(clip.view(), 3);
    EXPECT_THAT(log, ElementsAre("cue"));
}

TEST_F(SceneTest, PagesAreBuiltAfreshButNotWhenAlreadyShown) {
    Clip& panel = scene.root.add("panel");
    panel.page(2, [](Clip& page) { page.add("title", Text{.words = "new"}); });
    panel.show(2);
    // The changed text survives a second show(2) and is lost only when the page is left and built
    // again.
    panel["title"].setText("used");
    panel.show(2);
    EXPECT_EQ(*panel.text(), "used");

    panel.show(1);
    EXPECT_THROW(panel["title"], std::logic_error);
    panel.show(2);
    EXPECT_EQ(*panel.text(), "new");
}

TEST_F(SceneTest, ClipOffItsParentsViewNeitherPlaysNorTakesTouches) {
    Clip& panel = scene.root.add("panel");
    Clip& inner = button(panel, "inner", {0, 0, 10, 10}).onlyOn(2).loopAt(3);
    inner.play(1);
    tick(1);
    EXPECT_EQ(inner.view(), 1);
    EXPECT_EQ(scene.clipAt({5, 5}), nullptr);
    EXPECT_EQ(locate(scene.root, "inner"), nullptr);

    panel.show(2);
    tick(4);
    EXPECT_EQ(inner.view(), 2);
    EXPECT_EQ(scene.clipAt({5, 5}), &inner);
}

TEST_F(SceneTest, OnlyATouchThatStaysIsAClick) {
    button(scene.root, "a", {0, 0, 10, 10});
    button(scene.root, "b", {20, 0, 10, 10});
    scene.press({5, 5});
    scene.release({25, 5});
    scene.press({25, 5});
    scene.release({25, 5});
    EXPECT_THAT(log, ElementsAre("a press", "b release", "b press", "b release", "b click"));
}

TEST_F(SceneTest, HandlerOutlivesTheScreenThatItClears) {
    Clip& screen = scene.root.add();
    Clip& leave = button(screen, "leave", {0, 0, 10, 10});
    // The clip has to outlive clear() until its handler returns, as name() is read afterwards. No
    // click follows, though button() set one.
    leave.onRelease = [&] {
        screen.clear();
        log.push_back(leave.name());
    };
    scene.press({5, 5});
    scene.release({5, 5});
    EXPECT_THAT(log, ElementsAre("leave press", "leave"));
}

TEST_F(SceneTest, TouchesFollowTransformsMasksAndCovers) {
    Clip& window = scene.root.add().at({100, 100}).scaled(2);
    // At scale 2 the mask, 50 wide, spans 100 to 200 on the scene, so x = 199 hits and 201 misses,
    // though the clip inside goes on. The art on top has no handlers and lets touches through.
    window.mask = Mask{{0, 0, 50, 50}};
    Clip& wide = button(window, "wide", {0, 0, 500, 50});
    scene.root.add("art", Box{wholeScene});
    EXPECT_EQ(scene.clipAt({199, 150}), &wide);
    EXPECT_EQ(scene.clipAt({201, 150}), nullptr);

    Clip& cover = scene.root.add("cover", Box{{100, 100, 80, 100}});
    cover.solid = true;
    // The cover ends at x = 180 and the mask at 200: only that strip can still be touched.
    EXPECT_GT(reach(scene, wide).value_or(Point{}).x, 180);
    cover.look = Box{wholeScene};
    EXPECT_TRUE(controls(scene).empty());
}

TEST_F(SceneTest, PathsPreferTheVisibleThenTheNearest) {
    // A level deeper than the other, yet found first: the clips between it and the root have no
    // names.
    Clip& near = scene.root.add().add().add("close");
    Clip& far = scene.root.add("panel").add("close");
    EXPECT_EQ(locate(scene.root, "close"), &near);
    EXPECT_EQ(pathTo(scene, far), "panel.close");

    near.visible = false;
    EXPECT_EQ(locate(scene.root, "close"), &far);
    // The subscript, unlike locate, does not pass over a hidden clip.
    EXPECT_EQ(&scene.root["close"], &near);
}

}  // namespace
}  // namespace mirakosu::scene
