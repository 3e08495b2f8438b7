#pragma once

#include <memory>

#include "shell/game.h"

namespace mirakosu {

// The whole game, standing on its boot screen with no tick run.
std::unique_ptr<Game> startGame(const Platform& platform, const Settings& settings,
                                std::uint64_t seed);

}  // namespace mirakosu
