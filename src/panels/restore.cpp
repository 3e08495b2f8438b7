/*
 * Runs the restore panel: the player keys in an account number, the server is asked for the save
 * under it, and the copy that comes back overwrites the transferable fields of the game. The keys
 * edit only the text in numid; showEntry, run by a loop and again just before a request, derives
 * from it the number, the pips and whether the restore button can be tapped. A reply ends in one
 * of three ways: a copy taken, a counted miss, or a notice that leaves the state of the save
 * alone. Each opening starts with an empty entry.
 */
#include "panels/restore.h"

#include <memory>

#include "data/add_comma.h"
#include "data/transfer.h"
#include "panels/restore_layout.h"
#include "panels/save_copy.h"

namespace mirakosu::panels {
namespace {

bool numberIsComplete(const GameState& state) {
    return std::ssize(state.numid) == accountDigits;
}

// Redraws everything that depends on the digits, so the key handlers need not touch the display
// themselves.
void showEntry(Game& game) {
    GameState& state = game.state;
    Clip& panel = game.stage.restorePanel;
    if (!panel.shows(PanelView::Open)) return;

    const bool complete = numberIsComplete(state);
    // An entry that yields no number becomes 0. Until the entry is complete, finalnum keeps its
    // earlier value.
    if (complete) state.finalnum = replyNumber(state.numid).value_or(0);
    panel["restorebt"].visible = complete;
    panel["keypad"]["restorebt"].show(flagFor(complete));
    panel["numx"].setText(complete ? addComma(state.finalnum) : state.numid);
    // View 1 is the empty entry, so three digits show view 4.
    panel["pips"].show(1 + state.numlimit);
}

// A key that has nothing to do neither sinks nor clicks.
void armKey(Game& game, Clip& key, Clip& look, const std::function<bool()>& works,
            scene::Action edit) {
    // works is asked at the moment of the press, not when the key is armed, since each edit can
    // change the answer.
    key.onHold = [&look, works](bool held) {
        look.show(held && works() ? KeyView::Pressed : KeyView::Up);
    };
    key.onRelease = [&game, works, edit = std::move(edit)] {
        if (!works()) return;
        game.sounds.click();
        edit();
        // The count is taken from the text after the edit, so it cannot drift from the digits,
        // whichever key was used.
        game.state.numlimit = std::ssize(game.state.numid);
    };
}

void armKeypad(Game& game, Clip& panel) {
    GameState& state = game.state;
    Clip& looks = panel["keypad"];
    for (Int digit = 0; digit <= 9; ++digit) {
        // Digits are joined as text, which keeps leading zeros and lets them count towards the
        // length.
        armKey(
            game, panel("numbt", digit), looks("num", digit),
            [&state] { return !numberIsComplete(state); },
            [&state, digit] { state.numid += std::to_string(digit); });
    }
    // The test for an empty entry is also what makes pop_back valid, as it must not be called on
    // an empty string.
    armKey(
        game, panel["delbt"], looks["del"], [&state] { return !state.numid.empty(); },
        [&state] { state.numid.pop_back(); });
}

void showResult(Game& game, OutcomeView outcome) {
    Clip& result = game.stage.restorePanel["resultx"];
    result.show(PanelView::Open);
    result["datax"].setText(outcome == OutcomeView::Success ? "Data Transfer Success"
                                                            : "Data Transfer Fail");
    result["dataxx"].show(outcome);
}

void takeCopy(Game& game, const TransferFieldSet& copy) {
    GameState& state = game.state;
    applyCopy(state, copy);
    // These two follow applyCopy so that the copy cannot overwrite them, and the save is requested
    // once all of it is in place.
    ++state.restoreCount();
    state.clearedByRestore() = 0;
    state.requestSave();
    if (!state.musicOn()) game.sounds.stopMusic();
    showResult(game, OutcomeView::Success);
    game.platform.process.trace("data received");
}

// Guessing numbers is made tedious: the fifth miss of a run closes the app.
void countMiss(Game& game) {
    showResult(game, OutcomeView::Failure);
    // fails holds the misses still allowed. From 4, four misses bring it down to 0, and the fifth
    // finds it below 1 and exits.
    if (game.state.fails < 1) {
        game.platform.process.exit();
        return;
    }
    --game.state.fails;
    game.platform.process.trace("data failed");
}

// What the status of an answer that brought no copy tells about why.
ReplyTrouble troubleOf(int status) {
    if (TransferStatus{status} == TransferStatus::TooManyRequests)
        return ReplyTrouble::TooManyTries;
    // NoReply is also the answer for a successful status whose body could not be used.
    return isServerError(status) ? ReplyTrouble::ServerTrouble : ReplyTrouble::NoReply;
}

void takeReply(Game& game, const Http::Reply& answer) {
    const std::optional<std::string> body = answer.successBody();
    const std::optional<TransferReply> reply = body ? readRestoreReply(*body) : std::nullopt;
    // Kept for dismissResult, which decides from it where a tap on the result leads.
    if (reply) game.state.datatext = number(reply->result);

    if (reply && reply->copy) {
        takeCopy(game, *reply->copy);
    } else if (reply && reply->result == RestoreResult::Failure) {
        // Only a readable answer that says Failure costs a try; a lost connection or a busy server
        // does not.
        countMiss(game);
    } else {
        game.stage.restorePanel["noreply"].visible = true;
        game.stage.restorePanel["trouble"].show(troubleOf(answer.status));
    }
}

// A reply counts only for the opening of the panel that asked for it.
void request(Game& game, const Int& opening) {
    if (!numberIsComplete(game.state)) return;

    showEntry(game);  // the digits may have changed since the last tick
    game.sounds.click();
    game.stage.restorePanel["noreply"].visible = false;
    game.platform.http.post(
        game.settings.transferUrl(restorePath), restoreForm(game.state.finalnum),
        [&game, &opening, asked = opening](const Http::Reply& reply) {
            // opening refers to the live counter, while asked is a copy made when the request was
            // sent. If the panel is closed and opened again, the counter goes from 1 to 2 and the
            // late reply for 1 is dropped.
            if (opening == asked && game.stage.restorePanel.shows(PanelView::Open))
                takeReply(game, reply);
        });
}

void dismissResult(Game& game) {
    if (RestoreResult{game.state.datatext} == RestoreResult::Success) {
        game.goTo(Screen::Home);
    } else {
        // The digits stay as they were, so the player can correct a single one.
        game.stage.restorePanel["resultx"].show(PanelView::Closed);
    }
}

void open(Game& game, const Int& opening) {
    GameState& state = game.state;
    Clip& panel = game.stage.restorePanel;
    state.numid.clear();
    state.numlimit = 0;
    state.finalnum = 1;
    // Drawn at once, after the reset, so that the panel does not wait for the first tick to show
    // an empty entry.
    showEntry(game);
    game.scene.loops.add("loopfd");

    armKeypad(game, panel);
    panel["closebt"].onRelease = game.clicking([&panel] { panel.show(PanelView::Closed); });
    panel["restorebt"].onRelease = [&game, &opening] { request(game, opening); };
    panel["resultx"].onRelease = game.clicking([&game] { dismissResult(game); });
}

}  // namespace

void installRestore(Game& game) {
    // Defined here under the name by which open adds it to the running loops.
    game.scene.loops.define("loopfd", [&game] { showEntry(game); });
    // The script owns the counter of openings and raises it before each call of open, so the first
    // opening is number 1. The handlers only hold references to it.
    game.stage.restorePanel.onView([&game](Int view) { game.state.pagez = Flag{view}; })
        .page(PanelView::Open, layOutRestore)
        .script(PanelView::Open,
                [&game, openings = std::make_shared<Int>()] { open(game, ++*openings); });
}

}  // namespace mirakosu::panels
