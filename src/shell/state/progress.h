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

// Names a field by what it holds: a reference to it in a mutable state, its value in a const one.
// clang-format off
#define MIRAKOSU_ALIAS(name, field) \
    Int& name() { return field; }   \
    [[nodiscard]] Int name() const { return field; }
// clang-format on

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
    MIRAKOSU_ALIAS(lowAnimationSwitch, o[1])   // a Flag
    MIRAKOSU_ALIAS(plusFlag,           o[2])   // the game always plays as with 2
    MIRAKOSU_ALIAS(gems,               o[3])
    MIRAKOSU_ALIAS(gemGrantMarker,     o[4])
    MIRAKOSU_ALIAS(bestTimeAttack,     o[12])
    MIRAKOSU_ALIAS(bestSurvival,       o[13])
    MIRAKOSU_ALIAS(playerLevel,        o[15])
    MIRAKOSU_ALIAS(experience,         o[16])
    MIRAKOSU_ALIAS(questProgress,      o[17])  // 1 + the quest stages cleared
    MIRAKOSU_ALIAS(skillPoints,        o[18])
    MIRAKOSU_ALIAS(collectObjective,   o[42])
    MIRAKOSU_ALIAS(questObjective,     o[43])
    MIRAKOSU_ALIAS(raidObjective,      o[44])
    MIRAKOSU_ALIAS(videoCooldown,      o[45])  // in ticks
    MIRAKOSU_ALIAS(updateGiftMarker,   o[48])  // 1 while it waits
    MIRAKOSU_ALIAS(megaRarePulls,      o[60])
    MIRAKOSU_ALIAS(chocolateBalance,   o[61])
    MIRAKOSU_ALIAS(chocolatesEarned,   o[62])
    MIRAKOSU_ALIAS(eventProgress,      o[63])  // event stages cleared
    MIRAKOSU_ALIAS(ratingRewardMarker, o[64])
    MIRAKOSU_ALIAS(voiceSwitch,        o[69])  // a Flag
    MIRAKOSU_ALIAS(restoreCount,       o[94])
    MIRAKOSU_ALIAS(uploadMarker,       o[95])
    MIRAKOSU_ALIAS(accountNumber,      o[97])
    MIRAKOSU_ALIAS(clearedByRestore,   o[99])  // nothing reads it
    MIRAKOSU_ALIAS(bestMegaScore,      highscore[20])
    // clang-format on

    Int& skillLevel(Int skill) { return o[20 + skill]; }
    [[nodiscard]] Int skillLevel(Int skill) const { return o[20 + skill]; }

    [[nodiscard]] bool lowAnimation() const { return Flag{lowAnimationSwitch()} == Flag::On; }
    [[nodiscard]] bool voicesOn() const { return Flag{voiceSwitch()} == Flag::On; }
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

#undef MIRAKOSU_ALIAS

// Gives a field that only ever had the load default its resting value.
inline void liftFromZero(Int& field, Int restingValue = 1) {
    if (field == 0) field = restingValue;
}

}  // namespace mirakosu
