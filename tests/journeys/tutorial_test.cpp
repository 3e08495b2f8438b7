#include "platform/scene/probe.h"
#include "support/play_test.h"

namespace mirakosu {
namespace {

class TutorialJourney : public PlayTest {
protected:
    // Does what a player would who knows nothing but what the guide shows and says.
    void obeyGuide() {
        if (canTap("tutorialgo.tapper")) {
            tap("tutorialgo.tapper");
        } else if (visible("tutorialgo.hand")) {
            const scene::Rect control = clip("tutorialgo.ring").bounds().inset(9);
            EXPECT_FALSE(clip("tutorialgo.hand").bounds().overlaps(control)) << state().tutorial;
            EXPECT_FALSE(clip("tutorialgo.guide").bounds().overlaps(control)) << state().tutorial;
            player->touch(control.centre());
        } else {
            tapWhatFillsTheScreen();
        }
        tick(8);
    }

    // The controls under the hand, besides the one that it points at and what lies over that.
    std::vector<std::string> hiddenByTheHand() {
        const scene::Rect control = clip("tutorialgo.ring").bounds().inset(9);
        const scene::Rect hand = clip("tutorialgo.hand").bounds();
        std::vector<std::string> hidden;
        for (const Clip* other : scene::controls(game().scene)) {
            const scene::Rect bounds = other->bounds();
            if (bounds.overlaps(hand) && !bounds.overlaps(control)) hidden.push_back(other->name());
        }
        return hidden;
    }

    // The controls of which the guide hides more than a quarter.
    std::vector<std::string> mostlyHiddenByTheGuide() {
        const scene::Rect guide = clip("tutorialgo.guide").bounds();
        std::vector<std::string> hidden;
        for (const Clip* other : scene::controls(game().scene)) {
            const scene::Rect bounds = other->bounds();
            const scene::Rect covered = bounds.intersected(guide);
            if (bounds.overlaps(guide) && covered.w * covered.h > bounds.w * bounds.h / 4) {
                hidden.push_back(other->name());
            }
        }
        return hidden;
    }

    void tapWhatFillsTheScreen() {
        for (Int unit = 1; unit <= squadSize; ++unit) {
            const std::string attack = scene::numbered("battlebt", unit);
            if (canTap(attack)) tap(attack);
        }
        if (game().shown() != Screen::Battle) player->touch(scene::wholeScene.centre());
    }

    void obeyUntil(Int step) {
        for (int moves = 0; state().tutorial < step; ++moves) {
            ASSERT_LT(moves, 2000)
                << "stuck at step " << state().tutorial << " on " << rowOf(game().shown()).label;
            obeyGuide();
        }
        tick();
    }

    // Taps anything but what would end the run or the save.
    void wander(Random& whim, Int taps) {
        for (; taps > 0 && !state().tutorialFinished(); --taps) {
            const std::vector<Clip*> controls = scene::controls(game().scene);
            if (!controls.empty()) {
                const Clip& control = *controls[whim.between(0, std::ssize(controls) - 1)];
                if (!control.name().starts_with("yesbt"))
                    player->touch(*scene::reach(game().scene, control));
            }
            tick(whim.between(1, 40));
        }
    }

    void beginAnew() {
        storage.stored = {};
        launch();
        reachHome();
    }

    // One who knows the game, and lets the battles fight themselves.
    void beginReplayWithAutoBattle() {
        storage.stored = {};
        launch();
        reachHomeAfterTutorial();
        state().autobattle = Flag::On;
        tap("optionsbt");
        tap("replaytutorial");
        tick();
    }
};

TEST_F(TutorialJourney, ANewPlayerMeetsEveryStepAndIsSavedOnlyAtTheEnd) {
    reachHome();
    for (Int step = 2; step < finishedTutorial; ++step) {
        ASSERT_EQ(state().tutorial, step);
        EXPECT_EQ(view("tutorialgo"), step);
        EXPECT_THAT(text("tutorialgo.speech"), testing::Not(testing::HasSubstr("carry on")));
        EXPECT_EQ(storage.valueOf("tutorial"), std::nullopt);
        obeyUntil(step + 1);
    }
    tap("claimticketsbt");
    tap("shownews.closebt");

    launch();
    reachHome();
    EXPECT_EQ(state().tutorial, finishedTutorial);
    EXPECT_EQ(state().gems(), 60);
    EXPECT_EQ(state().unit[1], 2);
    EXPECT_EQ(state().raidsWon(), 1);
}

TEST_F(TutorialJourney, ASecondTapWithinATickCountsForNothing) {
    reachHome();
    for (const Int step : {2, 19, 24}) {
        obeyUntil(step);
        tap("tutorialgo.tapper");
        tap("tutorialgo.tapper");
        EXPECT_EQ(state().tutorial, step + 1);
        tick();
    }
    EXPECT_FALSE(visible("tutorialgo.tapper"));
}

TEST_F(TutorialJourney, AnOffPathTabCountsAsAStepAndTheGuidePointsAtTheWayBack) {
    reachHome();
    obeyUntil(3);
    tap("unitsbt");
    tick();
    EXPECT_EQ(game().shown(), Screen::Units);
    EXPECT_EQ(state().tutorial, 4);
    EXPECT_EQ(view("tutorialgo"), 4);
    EXPECT_THAT(text("tutorialgo.speech"), testing::HasSubstr("carry on"));
    EXPECT_TRUE(clip("tutorialgo.ring").bounds().contains(clip("gachacasebt").bounds().centre()));
    EXPECT_THAT(mostlyHiddenByTheGuide(), testing::IsEmpty());

    tap("gachacasebt");
    tick();
    EXPECT_EQ(state().tutorial, 5);
    EXPECT_EQ(game().shown(), Screen::CaseChoice);
    obeyUntil(finishedTutorial);
}

TEST_F(TutorialJourney, TheGuideLeadsOnFromWhereverThePlayerStrays) {
    for (const bool replay : {false, true}) {
        for (Int step = 3; step < finishedTutorial; ++step) {
            for (Int taps = 1; taps <= 32; taps *= 2) {
                SCOPED_TRACE(testing::Message() << taps << " taps astray from step " << step
                                                << (replay ? " of a replay" : ""));
                Random whim(100 * step + taps);
                if (replay) {
                    beginReplayWithAutoBattle();
                } else {
                    beginAnew();
                }
                obeyUntil(step);
                wander(whim, taps);
                ASSERT_NO_FATAL_FAILURE(obeyUntil(finishedTutorial));
                EXPECT_EQ(state().tutorial, finishedTutorial);
            }
        }
    }
}

TEST_F(TutorialJourney, AReplayEndsThoughAutoBattleHasWonBeforeTheGuideHasSpoken) {
    reachHomeAfterTutorial();
    state().autobattle = Flag::On;
    tap("optionsbt");
    tap("replaytutorial");
    tick();
    obeyUntil(19);
    tickUntil(
        [this] { return state().gameover == BattleEndState::RaidWon && state().leadtimer < 1; });

    obeyUntil(22);
    tick(2);
    EXPECT_TRUE(visible("tutorialgo.hand"));
    EXPECT_THAT(hiddenByTheHand(), testing::IsEmpty());
    obeyUntil(finishedTutorial);
    EXPECT_EQ(game().shown(), Screen::Home);
    EXPECT_EQ(storage.valueOf("stage1"), 2);
}

}  // namespace
}  // namespace mirakosu
