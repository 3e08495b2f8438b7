#pragma once

#include <optional>

#include "data/codes.h"
#include "data/skills.h"
#include "shell/state/family.h"
#include "shell/state/flags.h"

namespace mirakosu {

constexpr Int squadCount = 6;
constexpr Int squadSize = 5;
constexpr Int slotCount = squadCount * squadSize;
constexpr Int firstTutorialStep = 1;
constexpr Int finishedTutorial = 25;

enum class SaveUse : Int { Fresh = 1, Used };

// What a one-time marker holds once its reward is paid or its deed is done; 0 before.
constexpr Int markedDone = 2;

// The fields of the save record, each under its own name. All are 0 until the record is loaded.
// A stored value may be any number at all: check it before using it as an index.
struct Progress {
    std::optional<Int> saveslot1;  // no use in play
    Family<Int, 20> highscore;     // by case; 20 is the mega pull's
    SaveUse firsttime{};
    Int squad = 0;
    Int tutorial = 0;
    Int commonpulls = 0;
    Int rarepulls = 0;
    Int superrarepulls = 0;
    Int ultrararepulls = 0;
    Int totalwins = 0;  // the sum of the six raid levels, which start at 1
    Int totallosses = 0;
    Int totaltime = 0;            // in ticks
    Family<Int, 20> stage;        // raid level by stage
    Family<Int, slotCount> unit;  // unit id by squad slot
    Family<Int, 200> c;           // level by unit id; 0 is not owned
    Family<Int, 200> o;           // see the aliases below
    Flag mutesfx{};
    Flag mutemusic{};
    Int lag = 0;  // no use in play

    // clang-format off
    Int& lowAnimationSwitch()  { return o[1]; }  // a Flag
    Int& plusFlag()            { return o[2]; }  // the game always plays as with 2
    Int& gems()                { return o[3]; }
    Int& gemGrantMarker()      { return o[4]; }
    Int& bestTimeAttack()      { return o[12]; }
    Int& bestSurvival()        { return o[13]; }
    Int& playerLevel()         { return o[15]; }
    Int& experience()          { return o[16]; }
    Int& questProgress()       { return o[17]; }  // 1 + the quest stages cleared
    Int& skillPoints()         { return o[18]; }
    Int& skillLevel(Int skill) { return o[20 + skill]; }
    Int& collectObjective()    { return o[42]; }
    Int& questObjective()      { return o[43]; }
    Int& raidObjective()       { return o[44]; }
    Int& videoCooldown()       { return o[45]; }  // in ticks
    Int& updateGiftMarker()    { return o[48]; }  // 1 while it waits
    Int& megaRarePulls()       { return o[60]; }
    Int& chocolateBalance()    { return o[61]; }
    Int& chocolatesEarned()    { return o[62]; }
    Int& eventProgress()       { return o[63]; }  // event stages cleared
    Int& ratingRewardMarker()  { return o[64]; }
    Int& voiceSwitch()         { return o[69]; }  // a Flag
    Int& restoreCount()        { return o[94]; }
    Int& uploadMarker()        { return o[95]; }
    Int& accountNumber()       { return o[97]; }
    Int& bestMegaScore()       { return highscore[20]; }
    // clang-format on

    [[nodiscard]] bool lowAnimation() const { return Flag{o[1]} == Flag::On; }
    [[nodiscard]] bool voicesOn() const { return Flag{o[69]} == Flag::On; }
    [[nodiscard]] bool effectsOn() const { return mutesfx == Flag::Off; }
    [[nodiscard]] bool musicOn() const { return mutemusic == Flag::Off; }

    [[nodiscard]] bool tutorialFinished() const { return tutorial >= finishedTutorial; }
    // Counts a guided action, while the tutorial runs.
    void advanceTutorial();

    [[nodiscard]] bool owns(Int unitId) const { return c[unitId] > 0; }
    [[nodiscard]] bool ownsAllOf(Int gachaCase) const;
    [[nodiscard]] Int unitsOwned() const;

    [[nodiscard]] bool squadIsValid() const { return squad >= 1 && squad <= squadCount; }
    // The slot, 1 to 30, at a position 1 to 5 of the current squad, which must be valid.
    [[nodiscard]] Int slotAt(Int position) const { return squadSize * (squad - 1) + position; }

    // Capsule prizes below Mega Rare.
    [[nodiscard]] Int totalPulls() const;
    [[nodiscard]] Int raidsWon() const;
    void recountWins();
    void capRaidLevels();
    void earnChocolates(Int amount);

    // What a new game starts with.
    static Progress newGame();
};

// Gives a field that only ever had the load default its resting value.
inline void liftFromZero(Int& field, Int restingValue = 1) {
    if (field == 0) field = restingValue;
}

}  // namespace mirakosu
