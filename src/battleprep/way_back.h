#pragma once

#include "shell/game.h"

namespace mirakosu::battleprep {

// Makes a back button lead to `screen`, but not before the tutorial is finished.
void armWayBack(Game& game, Clip& button, Screen screen);

}  // namespace mirakosu::battleprep
