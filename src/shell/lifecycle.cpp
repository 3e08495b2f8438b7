/*
 * Handles the app's move to the background and back. Leaving stops the music, marks it for a
 * restart and saves; returning restarts the track that suits the screen and pays rewards that were
 * pending. State in GameState links the two: musicplay for the music, rater and videoad for the
 * rewards.
 */
#include "shell/lifecycle.h"

#include "data/cases.h"
#include "data/gem_rewards.h"
#include "shell/saving.h"

namespace mirakosu {
namespace {

// Goes by the screen's id alone, so a quest comes back to the battle track.
Track trackOnReturn(const GameState& state) {
    switch (state.mapx) {
        case ScreenId::CapsuleGame: return caseNumbered(state.gachacase).track;
        case ScreenId::Battle: return sound::battlemusicx;
        case ScreenId::MegaLobby:
        case ScreenId::MegaPull: return sound::megamusicc;
        default: return sound::menux;
    }
}

// The game cannot learn whether the player rated, or watched: any return pays.
void payRatingReward(Game& game) {
    GameState& state = game.state;
    // The marker and the change of rater each stop a second payment on a later return.
    if (state.rater != RatePrompt::Accepted || state.ratingRewardMarker() != 0) return;

    game.stage.ratePrompt.show(RateView::Thanks);
    state.gems() += ratingRewardGems;
    state.ratingRewardMarker() = markedDone;
    state.rater = RatePrompt::Rewarded;
}

void payVideoReward(Game& game) {
    GameState& state = game.state;
    if (state.videoad != Request::Pending) return;

    game.stage.celebrateGems(videoRewardGems);
    game.sounds.play(sound::victory);
    // The cooldown is kept in ticks, so the seconds are multiplied by the tick rate.
    state.videoCooldown() = videoCooldownSeconds * Int{scene::ticksPerSecond};
    state.gems() += videoRewardGems;
    state.getgems = GemRequest::None;
    game.stage.releaseAdOverlay();
    state.videoad = Request::Idle;
    state.requestSave();
}

}  // namespace

void handleDeactivate(Game& game) {
    game.stage.adLoading.visible = false;
    game.sounds.stopMusic();
    // Without this mark, handleActivate would leave the music silent.
    game.state.musicplay = Music::Restart;
    saveOnLeaving(game);
}

void handleActivate(Game& game) {
    GameState& state = game.state;
    game.stage.adLoading.visible = false;
    if (state.musicplay == Music::Restart && state.musicOn()) {
        game.sounds.startMusic(trackOnReturn(state));
    }
    payRatingReward(game);
    payVideoReward(game);
    // This comes last, once the mark has been used, and applies even when music is switched off.
    state.musicplay = Music::Keep;
}

}  // namespace mirakosu
