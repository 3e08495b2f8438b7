/*
 * Moves a save between devices by account number, with the uploading side started from the options
 * at home and the restoring side from the title. Requests collect in http.requests and get no
 * answer until a test calls done() on one, which lets a reply come late, twice, or after the panel
 * was closed or the game reset. Restored data is compared as a whole set of transfer fields, taken
 * from the state by panels::copyOf.
 */
#include "panels/restore_layout.h"
#include "panels/save_copy.h"
#include "panels/upload_layout.h"
#include "support/play_test.h"
#include "support/sample_copy.h"

namespace mirakosu {
namespace {

using testing::IsEmpty;

class Uploading : public PlayTest {
protected:
    Uploading() {
        reachHomeAfterTutorial();
        tap("optionsbt");
    }

    void openDrawing(Int account) {
        // Queued before the panel opens, so that the number the game draws from the allowed range
        // is known to the test.
        queueDraw(account, firstAccountNumber, lastAccountNumber);
        tap("transferbtz");
    }
};

TEST_F(Uploading, AFailureMayBeRetriedAndASuccessIsFinal) {
    // Three of the ten attempts are used, which leaves 10 - 3 = 7 on show.
    state().restoreCount() = 3;
    openDrawing(100'000'005);
    EXPECT_EQ(text("attempts"), "Attempts remaining: 7/10");
    tap("transferbt");
    EXPECT_EQ(view("tpro"), 2);
    EXPECT_EQ(http.requests[0].url, "http://127.0.0.1:8787/test/submitx4.php");
    http.requests[0].done({});
    EXPECT_EQ(view("transfer"), 3);
    EXPECT_FALSE(visible("numx"));
    EXPECT_EQ(state().uploadMarker(), 0);

    tap("transferbt");
    // The retry sends the same form, so a failure does not cost the player the number already
    // shown.
    EXPECT_EQ(http.requests[1].form, http.requests[0].form);
    http.requests[1].done({200, ""});
    tick();
    EXPECT_EQ(storage.valueOf("o97"), 100'000'005);

    tap("transferr.closebt");
    tap("transferbtz");
    tap("transferbt");
    // Still two requests: once an upload has succeeded, opening the panel and tapping again shows
    // the number and sends nothing.
    EXPECT_EQ(http.requests.size(), 2);
    EXPECT_TRUE(visible("numx"));
    EXPECT_EQ(text("numx"), "100,000,005");
}

// Only an upload that got no answer at all was kept from the server.
TEST_F(Uploading, AFailureSaysWhatTheServerAnswered) {
    using enum panels::UploadFailure;
    // The body is the same for each, so the status alone picks the reason. Unreachable comes first
    // and last, to show that a reason left by an earlier answer is replaced.
    const std::pair<int, panels::UploadFailure> answers[] = {
        {0, Unreachable},     {409, NumberTaken}, {429, TooManyTries}, {500, ServerTrouble},
        {503, ServerTrouble}, {302, TurnedAway},  {404, TurnedAway},   {0, Unreachable},
    };
    openDrawing(100'000'005);
    for (const auto& [status, failure] : answers) {
        tap("transferbt");
        http.requests.back().done({status, "<html>Sorry</html>"});
        EXPECT_EQ(view("transfer"), number(panels::UploadView::Failure)) << status;
        EXPECT_EQ(view("reason"), number(failure)) << status;
    }
    EXPECT_EQ(state().uploadMarker(), 0);
}

TEST_F(Uploading, StopsAtTheLimit) {
    state().restoreCount() = 10;
    tap("transferbtz");
    EXPECT_EQ(text("attempts"), "Attempts remaining: 0/10");
    tap("transferbt");
    EXPECT_THAT(http.requests, IsEmpty());
}

TEST_F(Uploading, ALateCompletionRecordsTheNumberThatWasSent) {
    openDrawing(111'111'111);
    tap("transferbt");
    tap("transferr.closebt");
    // Puts a second number in play while the first request is unanswered. The completion must
    // record 111,111,111, which the server was sent, and not the later draw.
    openDrawing(222'222'222);
    http.requests[0].done({200, ""});
    EXPECT_EQ(state().accountNumber(), 111'111'111);
    EXPECT_EQ(text("numx"), "111,111,111");
}

TEST_F(Uploading, ACompletionCountsWithThePanelClosedButNotAfterAReset) {
    tap("transferbtz");
    // Two uploads go out, the second without waiting for the first. One is answered after the
    // panel has closed and counts; the other is answered after the reset and must not mark the new
    // save.
    tap("transferbt");
    tap("transferbt");
    tap("transferr.closebt");
    tap("closebt");
    http.requests[0].done({200, ""});
    EXPECT_EQ(state().uploadMarker(), markedDone);

    tap("optionsbt");
    tap("resetbt");
    tap("yesbt");
    http.requests[1].done({200, ""});
    EXPECT_EQ(state().uploadMarker(), 0);
    EXPECT_EQ(state().accountNumber(), 0);
}

class Restoring : public PlayTest {
protected:
    Restoring() {
        tap("opening");
        tap("restoreebt");
    }

    void keyIn(std::string_view digits) {
        for (const char digit : digits) tap(std::string("numbt") + digit);
        tick();
    }

    // Leaves one request open and the call record empty, ready for answer().
    void ask() {
        keyIn("123456789");
        tap("restorebt");
        calls();
    }

    // Goes to the latest request, so a test that needs a fresh one has to tap the restore button
    // first.
    void answer(const std::string& body) { http.requests.back().done({200, body}); }
    TransferFieldSet fields() { return panels::copyOf(state()); }
};

TEST_F(Restoring, TheKeypadTakesNineDigits) {
    // Deleting from an empty number must do no harm.
    tap("delbt");
    keyIn("00100200");
    EXPECT_EQ(text("numx"), "00100200");
    EXPECT_FALSE(visible("restorebt"));

    keyIn("3");
    calls();
    // A tenth digit is ignored without a sound.
    keyIn("4");
    EXPECT_THAT(calls(), IsEmpty());
    // Eight digits are shown as typed; the ninth completes the number, which then reads 001002003
    // as 1,002,003.
    EXPECT_EQ(text("numx"), "1,002,003");
    tap("restorebt");
    EXPECT_EQ(http.requests[0].url, "http://127.0.0.1:8787/test/controlpanel2.php");
    EXPECT_EQ(http.requests[0].form, restoreForm(1'002'003));

    // Takes off the closing 3, so the 5 makes 001002005 and the form carries 1,002,005.
    tap("delbt");
    tap("numbt5");
    tap("restorebt");
    EXPECT_EQ(http.requests[1].form, restoreForm(1'002'005));
}

TEST_F(Restoring, ACopyReplacesWhatTravelsAndSilencesTheTitleIfItsMusicIsOff) {
    TransferFieldSet copy = sampleCopy();
    copy[transferIndex("mutemusic")] = 2;
    // Not among the fields that travel, so it must keep its 9 through the restore.
    state().c[181] = 9;
    ask();
    // Editing the number while the request is under way does not make the panel drop the reply.
    tap("delbt");
    answer(restoreReply(copy));
    EXPECT_THAT(calls(), testing::IsSupersetOf({"stop", "trace data received"}));

    // The state does not end up as an exact copy: o94 comes out one higher than it was sent, and
    // o99 is cleared.
    ++copy[transferIndex("o94")];
    copy[transferIndex("o99")] = 0;
    EXPECT_EQ(fields(), copy);
    EXPECT_EQ(state().c[181], 9);
    EXPECT_EQ(text("datax"), "Data Transfer Success");
    tap("resultx");
    EXPECT_EQ(game().shown(), Screen::Home);
}

TEST_F(Restoring, TheFifthMissClosesTheApp) {
    ask();
    for (int miss = 1; miss <= 4; ++miss) {
        answer(restoreReply(std::nullopt));
        EXPECT_EQ(text("datax"), "Data Transfer Fail");
        tap("resultx");
        // Sends the request that the next pass answers; the one sent in the fourth pass gets the
        // fifth miss below.
        tap("restorebt");
    }
    EXPECT_FALSE(player->recorder.exitRequested());
    answer(restoreReply(std::nullopt));
    EXPECT_TRUE(player->recorder.exitRequested());
}

// None of them counts as a miss.
TEST_F(Restoring, ANoticeSaysWhatCameOfARequestThatBroughtNoReplyToUse) {
    using enum panels::ReplyTrouble;
    // The status is weighed before the body: 429 with a miss in it is no miss, and 503 with a good
    // copy restores nothing. A 200 whose body is not a reply counts as none.
    const std::pair<Http::Reply, panels::ReplyTrouble> answers[] = {
        {{0, ""}, NoReply},         {{200, "<html>Welcome, guest</html>"}, NoReply},
        {{404, ""}, NoReply},       {{429, restoreReply(std::nullopt)}, TooManyTries},
        {{500, ""}, ServerTrouble}, {{503, restoreReply(sampleCopy())}, ServerTrouble},
    };
    const TransferFieldSet before = fields();
    ask();
    for (const auto& [reply, trouble] : answers) {
        http.requests.back().done(reply);
        EXPECT_TRUE(visible("noreply")) << reply.status;
        EXPECT_EQ(view("trouble"), number(trouble)) << reply.status;
        EXPECT_EQ(view("resultx"), number(PanelView::Closed)) << reply.status;
        // Clears the notice and sends a new request for the next pass to answer.
        tap("restorebt");
        EXPECT_FALSE(visible("noreply"));
    }
    EXPECT_EQ(fields(), before);
    EXPECT_EQ(state().fails, 4);
    EXPECT_EQ(state().datatext, number(RestoreResult::NoReplyYet));
}

TEST_F(Restoring, AReplyIsDroppedOnceThePanelHasBeenClosed) {
    const TransferFieldSet before = fields();
    // Answers the same old request each time: with the panel closed, with it opened again, and
    // after leaving the title. An open panel is therefore not enough for a reply to count; it must
    // belong to that opening.
    const auto answerLate = [this] { answer(restoreReply(sampleCopy())); };
    ask();
    tap("closebt");
    answerLate();
    tap("restoreebt");
    answerLate();
    EXPECT_EQ(fields(), before);

    tap("closebt");
    tap("touchx");
    answerLate();
    EXPECT_EQ(state().datatext, 1);
}

// After a reset the shell tick is already running on the title.
TEST_F(Uploading, ARestoredTutorialDoesNotCoverTheResult) {
    tap("resetbt");
    tap("yesbt");
    tap("restoreebt");
    for (int digit = 0; digit < 9; ++digit) tap("numbt1");
    tick();
    tap("restorebt");
    TransferFieldSet copy = panels::copyOf(state());
    // The copy stops in the middle of the tutorial, so the guide is due as soon as the data
    // arrives. She is looked for after the result has been tapped away and a tick has run.
    copy[transferIndex("tutorial")] = 5;
    http.requests[0].done({200, restoreReply(copy)});
    tick(2);
    tap("resultx");
    tick();
    EXPECT_TRUE(visible("tutorialgo.guide"));
}

}  // namespace
}  // namespace mirakosu
