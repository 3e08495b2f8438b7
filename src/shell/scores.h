/*
 * Turns the role of a board or an achievement into the id that `ids_` gives for it and passes the
 * call straight to the games service. Both are held by reference, so they must outlive this
 * object.
 */
#pragma once

#include "data/service_roles.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace mirakosu {

// The games service, addressed by role.
class Scores {
public:
    Scores(GamesService& service, const GamesServiceIds& ids) : service_(service), ids_(ids) {}

    void signIn() { service_.signIn(); }
    void submit(const Board& board, Int score) { service_.submit(ids_.board(board.role), score); }
    void unlock(const Achievement& earned) { service_.unlock(ids_.achievement(earned.role)); }
    void show(const Board& board) { service_.showBoard(ids_.board(board.role)); }
    void showBoards() { service_.showBoards(); }
    void showAchievements() { service_.showAchievements(); }

private:
    GamesService& service_;
    const GamesServiceIds& ids_;
};

}  // namespace mirakosu
