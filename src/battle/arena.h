#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "shell/game.h"
#include "shell/squad_power.h"

namespace mirakosu::battle {

// The view from which an attack animation or a pop-up is played.
constexpr Int firstActionView = 3;

enum class ResultView : Int { None = 1, RaidWon, Defeated, RunOver, QuestCleared };
enum class AttackButtonView : Int { Ready = 1, Spent };
enum class NumberSize : Int { Small = 1, Large, Huge };

// An HP bar and the figures on it.
class HpMeter {
public:
    HpMeter(Clip& bar, Clip& figures) : bar_(bar), figures_(figures) {}

    void show(Int hp, Int full);

private:
    Clip& bar_;
    Clip& figures_;
    std::optional<std::pair<Int, Int>> shown_;
};

// The number that leaps out of a hit.
class PopUp {
public:
    explicit PopUp(Clip& clip) : clip_(clip), number_(clip["dmg"]) {}

    void show(Int damage);

private:
    Clip& clip_;
    Clip& number_;
};

// All that stands for one position of the squad.
struct Fighter {
    Fighter(Clip& screen, Int squadPosition);

    Int position;

    Clip& card;
    Clip& portrait = card["char"];
    Clip& element = card["elementx"];
    Clip& readyGlow = card["elementx2"];
    Clip& rarity = card["rarityx"];
    Clip& level = card["lvl"];
    Clip& advantage = card["eleg"];
    Clip& gauge = card["burstbar"];
    Clip& burstMarker = card["act"];

    Clip& attackButton;
    Clip& burstButton;

    Clip& attack;
    Clip& figure = attack["char"];
    Clip& idle = figure["char"];

    Clip& cutIn;
    Clip& cutInFigure = cutIn["char"];
    Clip& quote = cutIn["ut"];

    PopUp hit;
};

// One visit to the battle screen: the game, and the clips that it drives, looked up once.
struct Arena {
    explicit Arena(Game& playing);

    Game& game;
    GameState& state = game.state;
    Clip& screen = game.stage.screen;

    Clip& boss = screen["enemy"];
    Clip& bossFigure = boss["char"];
    Clip& bossIdle = bossFigure["char"];
    PopUp bossHit{screen["dmg"]};
    std::vector<Fighter> fighters;

    Clip& hud = screen["ui"];
    Clip& bossLevel = hud["bosslevel"];
    Clip& bossElement = hud["elementx"];
    HpMeter bossHp{hud["enebar"], hud["enehp"]};
    HpMeter squadHp{hud["hpbar"], hud["hpx"]};
    Clip& autoButton = screen["autobattlebt"];

    Clip& clock = screen["timebox"];
    Clip& clockSeconds = clock["secondstxt"];
    Clip& clockTicks = clock["militxt"];
    Clip& runBox = screen["defeats"];
    Clip& runCount = runBox["defeatx"];
    Clip& runBest = runBox["highscorex"];
    Clip& questBox = screen["diedie"];

    Clip& results = screen["winner"];
    Clip& rankButton = results["rankbt"];
    Clip& menu = screen["battlemenu"];
};

}  // namespace mirakosu::battle
