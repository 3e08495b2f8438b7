#pragma once

#include <string>

#include "data/cases.h"
#include "data/codes.h"
#include "shell/state/family.h"
#include "shell/state/flags.h"

namespace mirakosu {

constexpr Int beltCapsules = 9;
// Before its first spin, a capsule on the belt holds a prize from 1 to this.
constexpr Int bestIdlePrize = 4;
constexpr Int spinsPerGame = 10;
constexpr Int megaCards = 20;

enum class SpinPhase : Int { Idle = 1, Spinning, Award, Results };
// A request that remembers having been served.
enum class Errand : Int { None = 1, Pending, Done };
enum class RevealMode : Int { Normal = 1, Fast, Instant };

struct GachaState {
    Int gachacase = 1;
    Int page = 1;        // of the case choice
    Flag fromhome{};     // the mega lobby was opened from the home screen
    Int chocolates = 0;  // earned in this capsule game, mega pull or event quest

    // The capsule game.
    Int score = 0;
    Int tickets = 0;
    Int prize = 1;
    SpinPhase startgacha{};
    Request clickgacha{};
    Errand showresults{};
    Errand levelchar{};  // the award
    Flag automode{};
    Flag doublespeed = Flag::Off;
    Family<Int, spinsPerGame> prizes;  // `prize1` and on: the prize of each spin
    Family<Int, spinsPerGame> pi;      // and its unit

    // Its belt.
    double speed = 0;
    Int timer = 0;
    Flag slowdown{};
    Int timerx = 0;
    Int ticknum = 0;
    Int dblspeed = 0;
    Int dblspeedtimer = 0;
    Family<Int, beltCapsules> arnd;    // `a1rnd` and on: each capsule's roll,
    Family<Int, beltCapsules> aprize;  // `a1prize` and on: its prize,
    Family<Int, beltCapsules> i;       // its unit,
    Family<double, beltCapsules> ax;   // its home,
    Family<Int, beltCapsules> t;       // the ticks until it re-enters
    Family<Flag, beltCapsules> play;   // and whether it has ticked at the pointer

    // The mega pull.
    Int gachh = 0;  // intro countdown
    RevealMode gachaskip{};
    Int gachatimer = 0;
    Flag finishgacha{};
    Flag effect{};  // reveals are replays
    Int gachascore = 0;
    Int reveals = 0;  // cards still face down
    Errand revealgo{};
    Int revealchar = 0;
    Family<Int, megaCards> cre{1};    // each card's tier roll,
    Family<Int, megaCards> crex{1};   // its draw code,
    Family<Int, megaCards> charg{1};  // its unit,
    Family<std::string, megaCards> nameg{"1"};
    Family<Element, megaCards> eleg{Element::Water};
    Family<Flag, megaCards> reveal{Flag::Off};
};

}  // namespace mirakosu
