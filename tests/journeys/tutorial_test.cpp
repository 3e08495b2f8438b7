#include <algorithm>
#include <map>
#include <vector>

#include "data/transfer.h"
#include "panels/save_copy.h"
#include "platform/scene/probe.h"
#include "support/play_test.h"

namespace mirakosu {
namespace {

// What the tutorial is there to teach, as a player would tell it: a prize won in the capsule game,
// a squad slot changed, and a battle fought to its end.
struct Lessons {
    bool spun = false;
    bool placed = false;
    bool fought = false;
};

class TutorialJourney : public PlayTest {
protected:
    // Ticks one at a time and notes what the player has done.
    void play(Int ticks) {
        for (; ticks > 0; --ticks) {
            const Screen before = game().shown();
            const std::vector<Int> squad(state().unit.begin(), state().unit.end());
            const bool running = state().gameover == BattleEndState::Running;
            tick();
            note(before, squad, running);
        }
    }

    void note(Screen before, const std::vector<Int>& squad, bool running) {
        if (state().tutorialFinished()) return;
        const Screen now = game().shown();
        if (now == Screen::CapsuleGame && state().startgacha == SpinPhase::Award)
            learnt.spun = true;
        // A squad changed on the units screen, unless its first unit is put back in front, as
        // the screen's entry does when it first shows the squad.
        if (now == Screen::Units && !std::ranges::equal(squad, state().unit)) {
            const bool putBack = state().unit[1] == 1 && squad.front() != 1;
            learnt.placed = before == Screen::Units && !putBack;
        }
        if (now != Screen::Battle) struck = false;
        if (now == Screen::Battle && running) {
            struck = struck || std::ranges::count(state().attack, SlotActionState::Done) > 0;
            if (state().gameover != BattleEndState::Running && struck) learnt.fought = true;
        }
    }

    // Does what a player would who knows nothing but what the guide shows and says, and touches
    // nothing else: where she shows nothing, the player waits.
    void obeyGuide() {
        expectTrueWords();
        if (canTap("tutorialgo.tapper")) {
            tap("tutorialgo.tapper");
        } else if (visible("tutorialgo.hand")) {
            const scene::Rect control = clip("tutorialgo.ring").bounds().inset(9);
            EXPECT_FALSE(clip("tutorialgo.hand").bounds().overlaps(control)) << state().tutorial;
            EXPECT_FALSE(clip("tutorialgo.guide").bounds().overlaps(control)) << state().tutorial;
            player->touch(control.centre());
        } else if (visible("tutorialgo.guide") &&
                   text("tutorialgo.speech").starts_with("Tap anywhere")) {
            player->touch(scene::wholeScene.centre());
        }
        play(8);
    }

    void expectTrueWords() {
        if (!visible("tutorialgo.guide")) return;
        const std::string words = text("tutorialgo.speech");
        if (game().shown() == Screen::SquadSelect && state().stagenum == 1) {
            EXPECT_THAT(words, testing::Not(testing::HasSubstr("Water raid first")));
        }
        // One who has fought has made no detour that the guide need forgive.
        if (learnt.fought) {
            EXPECT_THAT(words, testing::Not(testing::HasSubstr("detour")));
        }
        if (game().shown() == Screen::Units && learnt.placed) {
            EXPECT_THAT(words, testing::Not(testing::HasSubstr("Tap Units")));
        }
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

    void obeyUntil(Int step) {
        for (int moves = 0; state().tutorial < step; ++moves) {
            ASSERT_LT(moves, 2000)
                << "stuck at step " << state().tutorial << " on " << rowOf(game().shown()).label;
            obeyGuide();
        }
        play(1);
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
            play(whim.between(1, 40));
        }
    }

    void beginAnew() {
        storage.stored = {};
        launch();
        reachHome();
        learnt = {};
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
        learnt = {};
    }

    Lessons learnt;
    bool struck = false;  // in the battle on show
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

// She stands clear of what she shows and of what her words speak of, and of the game's own
// moment at the end of the battle.
TEST_F(TutorialJourney, TheGuideHidesNothingThatSheSpeaksOf) {
    const struct {
        Int step;
        std::vector<std::string_view> inSight;
    } steps[] = {
        {5, {"ticketsx"}},
        {6, {"ticketsx", "gachabt"}},
        {11, {"s1", "s5"}},
        {13, {"us2"}},
        {17, {"fighter1", "fighter5", "elementxx"}},
        {19, {"enebar", "hpbar"}},
        {20, {"bu1"}},
        {22, {"battlebt1"}},
    };
    reachHome();
    for (const auto& [step, inSight] : steps) {
        obeyUntil(step);
        tick(8);
        for (const std::string_view path : inSight) {
            EXPECT_FALSE(clip("tutorialgo.guide").bounds().overlaps(clip(path).bounds()))
                << path << " at step " << step;
        }
    }
    obeyUntil(23);
    for (int moves = 0; state().gameover == BattleEndState::Running; ++moves) {
        ASSERT_LT(moves, 2000) << "the battle never ends";
        obeyGuide();
    }
    Int ticksInTheWay = 0;
    for (; state().tutorial == 23; tick()) ticksInTheWay += visible("tutorialgo.guide") ? 1 : 0;
    EXPECT_EQ(ticksInTheWay, 0) << "while the end of the battle comes in";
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
    EXPECT_THAT(text("tutorialgo.speech"), testing::HasSubstr("Tap Gacha!"));
    EXPECT_TRUE(clip("tutorialgo.ring").bounds().contains(clip("gachacasebt").bounds().centre()));
    EXPECT_THAT(mostlyHiddenByTheGuide(), testing::IsEmpty());

    tap("gachacasebt");
    tick();
    EXPECT_EQ(state().tutorial, 5);
    EXPECT_EQ(game().shown(), Screen::CaseChoice);
    obeyUntil(finishedTutorial);
}

// One step done otherwise than the guide shows, and then all as she shows: the player still wins
// a prize, changes a squad slot and fights a battle before the tutorial ends.
TEST_F(TutorialJourney, APlayerWhoStraysOnceIsLedBackToWhatTheTutorialTeaches) {
    const auto quit = [this] {
        tap("battlemenubt");
        tap("quitbt");
        tap("yesbt2");
    };
    const auto tapping = [this](std::string_view path) { return [this, path] { tap(path); }; };
    const auto quitAsTheFirstAttackStarts = [this, quit] {
        ASSERT_EQ(std::ranges::count(state().attack, SlotActionState::Done), 0);
        quit();
    };
    // From home, through a reset of the data, to a copy restored on the title.
    const auto restoreACopyFromStep = [this](Int step) {
        return [this, step] {
            tap("homebt");
            tap("optionsbt");
            tap("resetbt");
            tap("yesbt");
            tick();
            tap("restoreebt");
            for (int digit = 0; digit < 9; ++digit) tap("numbt1");
            tick();
            tap("restorebt");
            TransferFieldSet copy = panels::copyOf(state());
            copy[transferIndex("tutorial")] = step;
            http.requests.back().done({200, restoreReply(copy)});
            tick(2);
            tap("resultx");
            learnt = {};
        };
    };
    const struct {
        std::string_view stray;
        Int step;
        std::function<void()> act;
        // Where the counting of steps leaves no battle to fight before the end, the last one
        // begins as the tutorial ends.
        bool fightsBeforeTheEnd = true;
    } strays[] = {
        {"opens Units instead of Gacha", 3, tapping("unitsbt")},
        {"opens Battle instead of Gacha", 3, tapping("battlebt")},
        {"opens the featured case at home", 3, tapping("newcasebt1")},
        {"opens another case", 4, tapping("gachabt2")},
        {"goes home from the case choice", 4, tapping("homebt")},
        {"leaves the capsule game before spinning", 6, tapping("exitbt")},
        {"spins with Auto", 6, tapping("autobt")},
        {"lets Auto spend every ticket", 6,
         [this] {
             tap("autobt");
             while (state().startgacha != SpinPhase::Results) play(1);
         }},
        {"leaves the capsule game while the belt runs", 7,
         [this] {
             ASSERT_EQ(state().startgacha, SpinPhase::Spinning);
             tap("exitbt");
         }},
        {"leaves the capsule game before taking the prize", 7,
         [this] {
             tickUntil([this] { return state().startgacha == SpinPhase::Award; });
             tap("exitbt");
         }},
        {"spins again", 8, tapping("gachabt")},
        {"opens Battle instead of Units", 10, tapping("battlebt")},
        {"opens Gacha again instead of Units", 10, tapping("gachacasebt")},
        {"leaves the units screen before choosing a slot", 12, tapping("battlebt")},
        {"chooses another slot", 12, tapping("s3")},
        {"turns to another page", 12, tapping("nextbt")},
        {"turns to another squad", 12, tapping("nextsquadbt")},
        {"taps a locked unit", 13, tapping("us3")},
        {"places another unit", 13, tapping("us1")},
        {"leaves the units screen before placing", 13, tapping("gachacasebt")},
        {"goes home before placing", 13, tapping("homebt")},
        {"opens Units again before placing", 13, tapping("unitsbt")},
        {"resets the game and restores a copy from early on", 14, restoreACopyFromStep(3)},
        {"opens Gacha instead of Battle", 14, tapping("gachacasebt")},
        {"opens Units again instead of Battle", 14, tapping("unitsbt")},
        {"picks another raid", 16, tapping("stagebt2")},
        {"leaves the raid stages", 16, tapping("unitsbt")},
        {"goes home from the raid stages", 16, tapping("homebt")},
        {"leaves the squad select", 18, tapping("gachacasebt")},
        {"goes home from the squad select", 18, tapping("homebt")},
        {"gives up the battle before attacking", 22, quit},
        {"lets the battle fight itself", 22, tapping("autobattlebt")},
        {"gives up the battle as its first attack starts", 23, quitAsTheFirstAttackStarts},
        {"goes home as the battle is won", 23,
         [this] {
             while (state().gameover == BattleEndState::Running) obeyGuide();
             tap("winner.menubt");
         }},
        {"gives up as the first attack starts and waits for the end panel", 23,
         [this, quitAsTheFirstAttackStarts] {
             quitAsTheFirstAttackStarts();
             tickUntil([this] { return state().tutorial == finishedTutorial - 1; });
         },
         false},
    };
    for (const auto& [stray, step, act, fightsBeforeTheEnd] : strays) {
        SCOPED_TRACE(testing::Message() << "a player who " << stray << " at step " << step);
        beginAnew();
        obeyUntil(step);
        ASSERT_NO_FATAL_FAILURE(act());
        play(1);
        ASSERT_NO_FATAL_FAILURE(obeyUntil(finishedTutorial));
        EXPECT_TRUE(learnt.spun);
        EXPECT_TRUE(learnt.placed);
        if (fightsBeforeTheEnd) {
            EXPECT_TRUE(learnt.fought);
        } else {
            EXPECT_EQ(game().shown(), Screen::Battle);
            EXPECT_EQ(state().gameover, BattleEndState::Running);
        }
    }
}

// Auto counts no spin, but each prize tapped counts a step: one who spins with it and waits for
// what the guide shows meets each later step where it belongs.
TEST_F(TutorialJourney, APatientPlayerWhoSpinsWithAutoKeepsToTheMap) {
    reachHome();
    obeyUntil(6);
    tap("autobt");
    std::map<Int, Screen> firstSeenOn;
    for (int moves = 0; state().tutorial < finishedTutorial; ++moves) {
        ASSERT_LT(moves, 2000);
        firstSeenOn.try_emplace(state().tutorial, game().shown());
        obeyGuide();
    }
    const std::pair<Int, Screen> map[] = {
        {8, Screen::CapsuleGame}, {9, Screen::CaseChoice},   {11, Screen::Units},
        {15, Screen::RaidStages}, {17, Screen::SquadSelect}, {19, Screen::Battle},
    };
    for (const auto& [step, screen] : map) EXPECT_EQ(firstSeenOn[step], screen) << step;
    EXPECT_TRUE(learnt.placed);
}

// Asked to try again in words that fit what the player did, with the boss's plate in sight.
TEST_F(TutorialJourney, APlayerWhoGivesUpIsAskedToTryAgain) {
    reachHome();
    obeyUntil(22);
    tap("battlemenubt");
    tap("quitbt");
    tap("yesbt2");
    tick(8);
    EXPECT_THAT(text("tutorialgo.speech"), testing::HasSubstr("Tap Try Again"));
    EXPECT_THAT(text("tutorialgo.speech"), testing::Not(testing::HasSubstr("give up")));
    EXPECT_FALSE(clip("tutorialgo.guide").bounds().overlaps(clip("enebar").bounds()));
    EXPECT_FALSE(clip("tutorialgo.guide").bounds().overlaps(clip("nextstagebt").bounds()));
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
