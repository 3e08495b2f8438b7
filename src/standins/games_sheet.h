#pragma once

#include <string>
#include <vector>

#include "platform/scene/clip.h"

// The sheets of the games service. Each takes the place of whatever the layer showed.
namespace mirakosu::standins {

struct Tile {
    enum class Kind { Score, Unlocked, Locked };

    std::string art;
    std::string title;
    std::string detail;  // the score, or what the achievement asks; empty if there is no score
    Kind kind = Kind::Score;
};

void showTiles(scene::Clip& layer, const std::string& title, const std::vector<Tile>& tiles);

// One board, large. Returns the button that leads to all of them.
scene::Clip& showOneBoard(scene::Clip& layer, const Tile& board);

}  // namespace mirakosu::standins
