#pragma once

#include <string>

#include "shell/state/progress.h"

namespace mirakosu {

enum class ScreenId : Int {
    Boot = 1,
    Home = 2,
    CapsuleGame = 3,
    Units = 4,
    RaidStages = 5,
    CaseChoice = 6,
    SquadSelect = 7,
    Battle = 8,
    Collection = 9,
    MegaLobby = 11,
    MegaPull = 12,
    BattleMenus = 13,  // the battle pick, the quest list and the quest stages
    Skills = 15,
    LevelUp = 16,
    EventIntro = 17,
    EventPage = 18,
    Load = 77,
    Title = 78,
    MegaPullAgain = 99,
};

// Where the home screen forwards to.
enum class ReturnTarget : Int {
    Home = 1,
    CaseChoice = 2,
    RaidStages = 3,
    SquadSelect = 4,
    Units = 5,
    BattlePick = 7,
    QuestStages = 9,
};

// What the next screen that has a track does with it.
enum class Music : Int { Restart = 1, Keep };

enum class RatePrompt : Int { None = 1, Armed, Accepted, Rewarded, Declined };
enum class UnitInfo : Int { Idle = 1, Requested, Taken };
enum class GemRequest : Int { None = 1, UpdateGift, Collect, Quests, Raids, Video };

// `chartimer` counts down from this after each go-to, and the home squad starts to breathe at 1.
constexpr Int homeSquadWaitTicks = 3;

// What the shell, the catalogue and the side panels keep for the length of a run.
struct ShellState {
    ScreenId mapx = ScreenId::Boot;
    ReturnTarget backx = ReturnTarget::Home;
    Request savegame = Request::Idle;
    Music musicplay = Music::Keep;

    Flag app = Flag::Off;  // ads are available
    Int adloadtimer = 0;
    Request videoad = Request::Idle;
    RatePrompt rater = RatePrompt::None;
    Flag opennews = Flag::Off;  // the news has opened by itself in this run

    // The home screen.
    Int claimx = 0;   // the one-time gem grant's raid part
    Int claimx2 = 0;  // and its plus part
    Int totalp = 0;   // total pulls, as submitted
    Int totalpp = 0;  // total pulls, as tested for the achievements
    Int maxexp = 100;
    Int chartimer = 0;

    // Copies of each squad slot's unit.
    Request refreshunit = Request::Idle;
    Family<Int, slotCount> unitlevel{1};
    Family<Element, slotCount> unitelement{Element::Water};
    Family<Rarity, slotCount> unitrarity{Rarity{1}};
    Family<std::string, slotCount> unittext{"1"};

    // The details of the unit `pick`.
    UnitInfo loadinfo{};
    Int pick = 0;
    std::string namef;
    Int levelf = 0;
    Element elementf{};
    Rarity rarityf{};
    std::string quotef;

    // The free-gem panel.
    Flag freegemopen{};
    GemRequest getgems{};
    Family<Flag, 3> cangem;  // the collect, quest and raid objectives can be claimed

    Int optionz = 1;  // the options panel's view

    // The restore panel.
    Flag pagez = Flag::Off;  // it is open
    std::string numid;       // the digits keyed in
    Int numlimit = 0;        // and how many they are
    Int finalnum = 1;        // the number that they last made when complete
    Int datatext = 1;        // the last reply's result code
    Int fails = 4;           // failures still allowed in this run

    void requestSave() { savegame = Request::Pending; }

    void requestUnitInfo(Int unitId) {
        pick = unitId;
        loadinfo = UnitInfo::Requested;
    }
};

}  // namespace mirakosu
