#pragma once

#include "data/sounds.h"
#include "platform/audio.h"
#include "shell/state/game_state.h"

namespace mirakosu {

// Plays sounds as the player's three switches allow.
class Sounds {
public:
    Sounds(Audio& audio, GameState& state) : audio_(audio), state_(state) {}

    void play(Effect effect);
    void click() { play(sound::clicksfx); }
    void say(Voice voice);

    // A screen's music step: replaces what plays with its track, if a restart is pending.
    void startDueMusic(Track track);
    // Starts a track on the silent music channel, whatever the switch says.
    void startMusic(Track track);
    void stopMusic();

    // The switches of the options and the battle menu. Switching music on starts `track`.
    void toggleMusic(Track track);
    void toggleEffects();

private:
    Audio& audio_;
    GameState& state_;
};

}  // namespace mirakosu
