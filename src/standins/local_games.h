#pragma once

#include "platform/scene/clip.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "standins/local_records.h"

namespace mirakosu::standins {

// A games service for one player: it shows this device's own records in a sheet.
class LocalGames : public GamesService {
public:
    LocalGames(scene::Clip& layer, LocalRecords& records, GamesServiceIds ids);

    // There is no account to sign in to.
    void signIn() override {}
    void submit(const std::string& board, Int score) override;
    void unlock(const std::string& achievement) override;
    void showBoard(const std::string& board) override;
    void showBoards() override;
    void showAchievements() override;

private:
    scene::Clip& layer_;
    LocalRecords& records_;
    GamesServiceIds ids_;
};

}  // namespace mirakosu::standins
