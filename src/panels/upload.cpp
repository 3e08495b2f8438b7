/*
 * Runs the panel that uploads a save. openUpload picks the number to show and wires the buttons, a
 * press goes through send, and the answer comes back later to recordUpload or reportFailure. Both
 * end in showOutcome, which draws the panel from the game state, so the state must be changed
 * before it is called. The upload marker ties them together: at 0 opening draws a new number and
 * an upload may be sent, otherwise neither happens.
 */
#include "panels/upload.h"

#include "data/add_comma.h"
#include "data/transfer.h"
#include "panels/save_copy.h"
#include "panels/upload_layout.h"
#include "platform/scene/probe.h"
#include "ui/widgets.h"

namespace mirakosu::panels {
namespace {

// How often a save may move from one device to the next.
constexpr Int transferLimit = 10;

bool mayUpload(const GameState& state) {
    return state.restoreCount() < transferLimit && state.uploadMarker() == 0;
}

// What the answer to an upload that failed says about why.
UploadFailure failureOf(int status) {
    if (status == noAnswer) return UploadFailure::Unreachable;
    switch (TransferStatus{status}) {
        case TransferStatus::Conflict: return UploadFailure::NumberTaken;
        case TransferStatus::TooManyRequests: return UploadFailure::TooManyTries;
        default:
            return isServerError(status) ? UploadFailure::ServerTrouble : UploadFailure::TurnedAway;
    }
}

// Does nothing if the panel has been closed in the meantime.
void showOutcome(Game& game, UploadView view, UploadFailure failure = UploadFailure::Unreachable) {
    // Looked up afresh, since an answer can come long after the press.
    Clip* found = scene::locate(game.stage.options, "transferr");
    if (found == nullptr || !found->shows(PanelView::Open)) return;

    Clip& panel = *found;
    panel["tpro"].show(BusyView::Idle);
    panel["transfer"].show(view);
    // The layout shows a reason only inside the Failure view, so the default is never seen with
    // Ready or Success.
    panel["reason"].show(failure);
    panel["attempts"].visible = view == UploadView::Ready;
    panel["numx"].visible = view == UploadView::Success;
    panel["numx"].setText(addComma(game.state.accountNumber()));
    ui::dim(panel["transferbt"], !mayUpload(game.state));
}

// The number that was sent is the one that counts, even if the panel has drawn another since.
void recordUpload(Game& game, Int account) {
    game.platform.process.trace("data sent");
    game.state.accountNumber() = account;
    game.state.uploadMarker() = markedDone;
    game.state.requestSave();
    showOutcome(game, UploadView::Success);
}

void reportFailure(Game& game, int status) {
    game.platform.process.trace("Fail");
    showOutcome(game, UploadView::Failure, failureOf(status));
}

void send(Game& game, Clip& panel) {
    if (!mayUpload(game.state)) return;

    panel["tpro"].show(BusyView::Busy);
    game.sounds.click();
    const Int account = game.state.accountNumber();
    game.platform.http.post(
        game.settings.transferUrl(uploadPath), uploadForm(account, copyOf(game.state)),
        [&game, account, resets = game.record.resets()](const Http::Reply& reply) {
            // If the reset count has moved since the post, the answer belongs to an earlier record
            // and must not mark this one as uploaded.
            if (game.record.resets() != resets) return;
            if (reply.successBody()) {
                recordUpload(game, account);
            } else {
                reportFailure(game, reply.status);
            }
        });
}

}  // namespace

void openUpload(Game& game) {
    GameState& state = game.state;
    Clip& panel = game.stage.options["transferr"];
    // Each opening draws another number until an upload is recorded, which is how a player gets
    // away from one already taken.
    if (state.uploadMarker() == 0) {
        state.accountNumber() = game.random.between(firstAccountNumber, lastAccountNumber);
    }
    // With 3 used this reads "Attempts remaining: 7/10"; a count outside 0 to 10 leaves the
    // label's text alone.
    if (const Int used = state.restoreCount(); used >= 0 && used <= transferLimit) {
        panel["attempts"].setText("Attempts remaining: " + std::to_string(transferLimit - used) +
                                  "/" + std::to_string(transferLimit));
    }
    showOutcome(game, state.uploadMarker() == markedDone ? UploadView::Success : UploadView::Ready);

    panel["closebt"].onRelease = game.clicking([&panel] { panel.show(PanelView::Closed); });
    // send plays the click itself, and only once its check has passed.
    panel["transferbt"].onRelease = [&game, &panel] { send(game, panel); };
}

}  // namespace mirakosu::panels
