/*
 * Plays the whole game on in-memory storage and checks when progress is written, how a refused
 * write is handled and what a later load brings back. The tests change the state directly, let
 * ticks, deactivate() or leave() cause the write, then read the stored record or launch again on
 * it. The record is loaded at the tap on "opening", so it must be in place before that tap.
 */
#include "shell/startup.h"
#include "shell/state/fields.h"
#include "support/play_test.h"

namespace mirakosu {
namespace {

using testing::HasSubstr;

class SavingTest : public PlayTest {
protected:
    // Taking the calls empties their list, so the count covers only the time since the last
    // flushes() or calls().
    Int flushes() { return std::ranges::count(calls(), "flush"); }
};

TEST_F(SavingTest, RequestWaitsForTheEndOfTheTutorial) {
    reachHome();
    tick(5);
    game().deactivate();
    game().activate();
    game().leave();
    EXPECT_EQ(flushes(), 0);

    // Nothing here calls requestSave(); ending the tutorial is enough to let one write through.
    state().tutorial = finishedTutorial;
    tick(5);
    EXPECT_EQ(flushes(), 1);
    EXPECT_EQ(storage.stored.record.size(), 483);
}

TEST_F(SavingTest, EverySavedFieldComesBack) {
    reachHomeAfterTutorial();
    Int value = 1'000'000'000'000;
    // Counting up from 1'000'000'000'001 gives each field its own value, too large for 32 bits, so
    // swapped or narrowed fields show up.
    for (const Field& field : savedFields(state())) field.set(++value);
    state().firsttime = SaveUse::Used;
    // A copy is needed because launch() destroys the player that holds this state.
    Progress before = state();
    game().leave();
    launch();
    tap("opening");

    const std::vector<Field> loaded = savedFields(state());
    for (const Field& field : savedFields(before)) {
        EXPECT_EQ(findField(loaded, field.name)->get(), field.get()) << field.name;
    }
}

TEST_F(SavingTest, RefusedWriteIsRetriedEverySecondAndToldOnce) {
    reachHomeAfterTutorial();
    storage.refuses = true;
    state().gems() = 9;
    state().requestSave();
    tick(61);
    // Attempts are 30 ticks apart, so 61 ticks have room for three: at ticks 1, 31 and 61.
    EXPECT_EQ(flushes(), 3);
    EXPECT_EQ(state().savegame, Request::Pending);
    EXPECT_THAT(text("message"), HasSubstr("could not be saved"));
    tick(600);
    EXPECT_FALSE(clip("message").playing());

    storage.refuses = false;
    tick(30);
    EXPECT_EQ(storage.valueOf("o3"), 9);
    EXPECT_EQ(state().savegame, Request::Idle);
}

TEST_F(SavingTest, ARefusalIsToldInTheWordsOfItsReason) {
    using enum Storage::Outcome;
    const std::pair<Storage::Outcome, std::string> notices[] = {
        {NoRoom, "saved: there is no room left on the disk."},
        {TooLarge, "saved: it has grown past the largest file this system allows."},
        {NotAllowed, "saved: the game is not allowed to write to its folder."},
        {DiskError, "saved: the disk reported a fault."},
        {Refused, "saved just now. The game will keep trying."},
    };
    reachHomeAfterTutorial();
    for (const auto& [refusal, words] : notices) {
        storage.refuses = true;
        storage.refusal = refusal;
        state().requestSave();
        tick();
        EXPECT_THAT(text("message"), HasSubstr(words));

        storage.refuses = false;
        // Thirty ticks span one retry interval, so the waiting request goes through and the next
        // reason starts from Idle.
        tick(30);
        EXPECT_EQ(state().savegame, Request::Idle);
    }
}

TEST_F(SavingTest, LeavingKeepsWhatNobodyAskedToSave) {
    reachHomeAfterTutorial();
    state().gems() = 4;
    game().deactivate();
    EXPECT_EQ(storage.valueOf("o3"), 4);

    state().tutorial = 7;
    state().gems() = 5;
    game().leave();
    EXPECT_EQ(storage.valueOf("o3"), 5);
    // The record says the tutorial is finished although the state holds 7, and writing leaves the
    // state's 7 as it was.
    EXPECT_EQ(storage.valueOf("tutorial"), finishedTutorial);
    EXPECT_EQ(state().tutorial, 7);
}

TEST_F(SavingTest, LeavingBeforeTheLoadLeavesTheRecordAlone) {
    reachHomeAfterTutorial();
    // No leave() comes first, and the new run still holds defaults, which would replace the
    // player's record if written.
    launch();
    game().leave();
    EXPECT_EQ(flushes(), 0);
}

TEST_F(SavingTest, ResetReachesTheDiskOnLeavingButItsNewProgressDoesNot) {
    reachHomeAfterTutorial();
    state().gems() = 4;
    game().leave();
    game().record.reset();
    goToLoad(game());
    state().gems() = 1;
    restart();
    // With firsttime at 1 the old 4 stays in the record but is not loaded, so gems start at 0.
    EXPECT_EQ(storage.valueOf("firsttime"), 1);
    EXPECT_EQ(storage.valueOf("o3"), 4);
    EXPECT_EQ(state().gems(), 0);
}

TEST_F(SavingTest, MissingKeysKeepTheirDefaultsAndDamageIsTold) {
    storage.stored = {{{"firsttime", 2}, {"o3", 12}, {"unheardof", 1}},
                      Storage::Condition::Recovered};
    tap("opening");
    EXPECT_EQ(state().gems(), 12);
    EXPECT_EQ(state().unit[30], 41);
    EXPECT_THAT(text("message"), HasSubstr("damaged"));
}

}  // namespace
}  // namespace mirakosu
