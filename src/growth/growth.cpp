/*
 * Ties each screen to the function that lays its page out and starts the loop that redraws it.
 */
#include "growth/growth.h"

#include "growth/album.h"
#include "growth/level_up.h"
#include "growth/skills.h"

namespace mirakosu::growth {

void install(Game& game) {
    game.define(Screen::LevelUp, enterLevelUp);
    game.define(Screen::Collection, enterAlbum);
    game.define(Screen::Skills, enterSkills);
}

}  // namespace mirakosu::growth
