/*
 * Builds the leaderboards and achievements as plain values, made afresh on each call from fixed
 * text and from the raid, case and mega pull data. The single functions give one entry each, and
 * the two all() functions call those same functions, so an entry looked up alone matches the one
 * in the list. A role is the key that gets translated elsewhere, so rewording a title is harmless
 * while changing a role breaks that link.
 */
#include "data/service_roles.h"

#include "data/add_comma.h"
#include "data/battle_rewards.h"
#include "data/cases.h"
#include "data/mega_draw.h"
#include "data/raid_stages.h"

namespace mirakosu {
namespace {

std::string raidTitle(Int stage) {
    // The name becomes a std::string first, because + needs a string on one side to append the
    // literal.
    return std::string(raidStageName(stage)) + " Raid";
}

std::string caseTitle(Int gachaCase) {
    return std::string(caseNumbered(gachaCase).title);
}

std::string runGoal(const std::string& mode) {
    return "Defeat over " + std::to_string(runAchievementBosses) + " bosses in " + mode;
}

}  // namespace

namespace boards {

Board totalPulls() {
    return {"total_pulls", "Total Pulls"};
}

Board raidLevels() {
    return {"raid_levels", "Raid Levels"};
}

Board chocolatesEarned() {
    return {"chocolates_earned", "Chocolates Earned"};
}

Board playerLevel() {
    return {"player_level", "Player Level"};
}

Board questsCleared() {
    return {"quests_cleared", "Quests Cleared"};
}

Board megaPull() {
    return {"mega_pull", "Mega Gacha"};
}

Board timeAttack() {
    return {"time_attack", "Time Attack"};
}

Board survival() {
    return {"survival", "Survival"};
}

Board ofRaid(Int stage) {
    return {"raid_" + std::to_string(stage), raidTitle(stage)};
}

Board ofCase(Int gachaCase) {
    // Case 3 has the role "case_3" here and "collect_case_3" among the achievements; both share
    // one title, so the role tells them apart.
    return {"case_" + std::to_string(gachaCase), caseTitle(gachaCase)};
}

std::vector<Board> all() {
    std::vector<Board> list{totalPulls(),    raidLevels(), chocolatesEarned(), playerLevel(),
                            questsCleared(), megaPull(),   timeAttack(),       survival()};
    // Stages and cases count from 1, hence the <= in both loops.
    for (Int stage = 1; stage <= raidStageCount; ++stage) list.push_back(ofRaid(stage));
    for (Int gachaCase = 1; gachaCase <= caseCount; ++gachaCase) list.push_back(ofCase(gachaCase));
    return list;
}

}  // namespace boards

namespace achievements {

Achievement pulls(Int milestone) {
    // The role takes plain digits, as in "pulls_1000", while the shown texts go through addComma.
    return {"pulls_" + std::to_string(milestone), addComma(milestone) + " Capsules",
            "Make " + addComma(milestone) + " pulls in the capsule game"};
}

Achievement megaScore() {
    return {"mega_score", "Mega Fortune",
            "Score " + addComma(megaAchievementScore) + " in one mega pull"};
}

Achievement timeAttack() {
    // The role is fixed text, so it stays put if runAchievementBosses changes; the goal follows
    // the constant.
    return {"time_attack_100", "Against the Clock", runGoal("Time Attack")};
}

Achievement survival() {
    return {"survival_100", "Last Squad Standing", runGoal("Survival")};
}

Achievement ofRaid(Int stage) {
    return {"raid_master_" + std::to_string(stage), raidTitle(stage) + " Master",
            "Beat level " + std::to_string(raidMasterLevel - 1) + " of the " + raidTitle(stage)};
}

Achievement ofCase(Int gachaCase) {
    return {"collect_case_" + std::to_string(gachaCase), caseTitle(gachaCase),
            "Collect all ten units of the case"};
}

std::vector<Achievement> all() {
    std::vector<Achievement> list;
    for (const Int milestone : pullMilestones) list.push_back(pulls(milestone));
    list.insert(list.end(), {megaScore(), timeAttack(), survival()});
    for (Int stage = 1; stage <= raidStageCount; ++stage) list.push_back(ofRaid(stage));
    for (Int gachaCase = 1; gachaCase <= caseCount; ++gachaCase) list.push_back(ofCase(gachaCase));
    return list;
}

}  // namespace achievements
}  // namespace mirakosu
