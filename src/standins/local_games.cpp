/*
 * Answers the games service's calls from the records kept on this device. Scores and achievements
 * are passed on to LocalRecords, and the show methods turn the known boards or achievements into
 * tiles for the sheets. Records are filed under the service's identifiers while pictures are filed
 * under roles, so ids_ translates a role wherever a record is looked up.
 */
#include "standins/local_games.h"

#include <map>

#include "data/add_comma.h"
#include "data/cases.h"
#include "data/raid_stages.h"
#include "data/service_roles.h"
#include "standins/games_sheet.h"

namespace mirakosu::standins {
namespace {

// The picture of each board and achievement, by role.
std::map<std::string, std::string> artByRole() {
    // Every role that tileOf may meet needs an entry here. The map is built afresh on each call.
    std::map<std::string, std::string> art{
        {boards::totalPulls().role, "icons/gacha"},
        {boards::raidLevels().role, "icons/battle"},
        {boards::chocolatesEarned().role, "icons/chocolate"},
        {boards::playerLevel().role, "icons/level-up"},
        {boards::questsCleared().role, "icons/scroll"},
        {boards::megaPull().role, "icons/crown"},
        {boards::timeAttack().role, "icons/clock"},
        {boards::survival().role, "icons/shield"},
        {achievements::megaScore().role, "icons/crown"},
        {achievements::timeAttack().role, "icons/clock"},
        {achievements::survival().role, "icons/shield"},
    };
    for (const Int milestone : achievements::pullMilestones) {
        art[achievements::pulls(milestone).role] = "icons/gacha";
    }
    // A raid's board and its achievement share one picture; the random stage has dice in place of
    // a numbered element.
    for (Int stage = 1; stage <= raidStageCount; ++stage) {
        art[boards::ofRaid(stage).role] = art[achievements::ofRaid(stage).role] =
            stage == randomRaidStage ? "icons/dice" : scene::numbered("elements/", stage);
    }
    for (Int gachaCase = 1; gachaCase <= caseCount; ++gachaCase) {
        art[boards::ofCase(gachaCase).role] = art[achievements::ofCase(gachaCase).role] =
            scene::numbered("emblems/case-", gachaCase);
    }
    return art;
}

Tile tileOf(const Board& board, Int best) {
    // at() throws for a role without a picture, so a new board must also be added to artByRole.
    // The kind is left at its default, Score.
    return {artByRole().at(board.role), board.title, addComma(best)};
}

Tile tileOf(const Achievement& achievement, bool unlocked) {
    return {artByRole().at(achievement.role), achievement.title, achievement.goal,
            unlocked ? Tile::Kind::Unlocked : Tile::Kind::Locked};
}

}  // namespace

LocalGames::LocalGames(scene::Clip& layer, LocalRecords& records, GamesServiceIds ids)
    : layer_(layer), records_(records), ids_(std::move(ids)) {}

void LocalGames::submit(const std::string& board, Int score) {
    // This changes the records in memory only; storage is written when they are flushed.
    records_.submit(board, score);
}

void LocalGames::unlock(const std::string& achievement) {
    records_.unlock(achievement);
}

void LocalGames::showBoard(const std::string& board) {
    for (const Board& known : boards::all()) {
        // `board` is a service identifier, not a role, so each known board's role is translated
        // before comparing. An identifier that matches none leaves the layer as it was.
        if (ids_.board(known.role) != board) continue;
        // The button's action holds `this`, so this object must outlive the sheet.
        showOneBoard(layer_, tileOf(known, records_.best(board))).onClick = [this] {
            showBoards();
        };
    }
}

void LocalGames::showBoards() {
    std::vector<Tile> tiles;
    for (const Board& board : boards::all()) {
        tiles.push_back(tileOf(board, records_.best(ids_.board(board.role))));
    }
    showTiles(layer_, "Leaderboards", tiles);
}

void LocalGames::showAchievements() {
    std::vector<Tile> tiles;
    for (const Achievement& achievement : achievements::all()) {
        // The goal is shown in either state; only the tile's kind tells whether it was reached.
        tiles.push_back(tileOf(achievement, records_.unlocked(ids_.achievement(achievement.role))));
    }
    showTiles(layer_, "Achievements", tiles);
}

}  // namespace mirakosu::standins
