/*
 * Passes sounds to the audio device after asking the state's switches, which the toggles here also
 * change.
 */
#include "shell/sounds.h"

namespace mirakosu {

void Sounds::play(Effect effect) {
    if (state_.effectsOn()) audio_.playOnce(effect.asset);
}

void Sounds::say(Voice voice) {
    if (state_.voicesOn()) audio_.playOnce(voice.asset);
}

void Sounds::startDueMusic(Track track) {
    // With music switched off the restart stays pending, so a later call can still serve it.
    if (state_.musicplay != Music::Restart || !state_.musicOn()) return;

    stopMusic();
    startMusic(track);
    state_.musicplay = Music::Keep;
}

void Sounds::startMusic(Track track) {
    audio_.playMusic(track.asset, track.volume);
}

void Sounds::stopMusic() {
    audio_.stopMusic();
}

void Sounds::toggleMusic(Track track) {
    click();
    // The flag stores muting, so the old "on" becomes the new "muted".
    state_.mutemusic = flagFor(state_.musicOn());
    if (state_.musicOn()) {
        startMusic(track);
    } else {
        stopMusic();
    }
}

void Sounds::toggleEffects() {
    state_.mutesfx = flagFor(state_.effectsOn());
    // Clicks after the change, so switching effects on is heard.
    click();
}

}  // namespace mirakosu
