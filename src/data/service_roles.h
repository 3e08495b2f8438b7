#pragma once

#include <string>
#include <vector>

#include "platform/number.h"

// The game's leaderboards and achievements. The settings turn a role into the identifier that a
// games service knows it by.
namespace mirakosu {

struct Board {
    std::string role;
    std::string title;
};

struct Achievement {
    std::string role;
    std::string title;
    std::string goal;
};

namespace boards {

Board totalPulls();
Board raidLevels();
Board chocolatesEarned();
Board playerLevel();
Board questsCleared();
Board megaPull();
Board timeAttack();
Board survival();
Board ofRaid(Int stage);
Board ofCase(Int gachaCase);

std::vector<Board> all();

}  // namespace boards

namespace achievements {

constexpr Int pullMilestones[] = {100, 1000, 10000};

Achievement pulls(Int milestone);
Achievement megaScore();
Achievement timeAttack();
Achievement survival();
Achievement ofRaid(Int stage);
Achievement ofCase(Int gachaCase);

std::vector<Achievement> all();

}  // namespace achievements
}  // namespace mirakosu
