/*
 * Builds click handlers that keep their own board, so the caller's may be a temporary.
 */
#include "gacha/leaderboard.h"

namespace mirakosu::gacha {

scene::Action showingBoard(Game& game, Board board) {
    return game.clicking([&game, shown = std::move(board)] {
        game.scores.signIn();
        game.scores.show(shown);
    });
}

}  // namespace mirakosu::gacha
