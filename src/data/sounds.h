/*
 * Ties the names used in code to the names of sound assets, all as compile-time constants. Track,
 * Effect and Voice do not convert into one another, so a function that takes one of them rejects
 * the others at compile time, and overloads can tell them apart. The views point at string
 * literals, which last as long as the program, so the constants can be copied freely.
 */
#pragma once

#include <string_view>

namespace mirakosu {

// Each kind of sound has a switch of its own, so each has a type of its own.
struct Track {
    std::string_view asset;
    // Tracks that give no volume play at 1. Here menux alone sets its own, 0.7.
    double volume = 1;
};

struct Effect {
    std::string_view asset;
};

struct Voice {
    std::string_view asset;
};

namespace sound {

constexpr Track menux{"menumusic", 0.7};
constexpr Track battlemusicx{"battlexx"};
constexpr Track megamusicc{"megaxx"};
constexpr Track futuremusic{"futurex"};
// The tracks do not run parallel to the voices from futurepunksfx on: there is no demonic track,
// and the haunted one stands before school. Pair them by name and not by position.
constexpr Track elementmusic{"elementxxx"};
constexpr Track japanmusic{"japanx"};
constexpr Track medievalmusic{"medievalx"};
constexpr Track hauntedmusic{"hauntedx"};
constexpr Track schoolmusic{"schoolx"};
constexpr Track idolmusic{"idolx"};
constexpr Track summermusic{"summerx"};
constexpr Track sunmusic{"sunx"};
constexpr Track halloweenmusic{"halloweenx"};
constexpr Track holidaymusic{"holidayx"};
constexpr Track valmusic{"valx"};
constexpr Track vinylmusic{"vinylx"};
constexpr Track neonmusic{"neonx"};
constexpr Track creationmusic{"creationx"};
constexpr Track neutralmusic{"neutralx"};
constexpr Track quorvexmusic{"quorvexx"};

constexpr Effect clicksfx{"clickxx"};
constexpr Effect ticksfx{"tickx"};
constexpr Effect powerup{"powerupx"};
constexpr Effect victory{"victoryx"};
constexpr Effect victory2{"victoryx2"};
constexpr Effect loser{"loserx"};
// Five of these but four of hitmex, so a number picked for one group may not exist in the other.
constexpr Effect hitx1{"hit1"};
constexpr Effect hitx2{"hit2"};
constexpr Effect hitx3{"hit3"};
constexpr Effect hitx4{"hit4"};
constexpr Effect hitx5{"hit5"};
constexpr Effect hitmex1{"hitme1"};
constexpr Effect hitmex2{"hitme2"};
constexpr Effect hitmex3{"hitme3"};
constexpr Effect hitmex4{"hitme4"};

constexpr Voice mirakosusfx{"mirakosuv"};
constexpr Voice homesfx{"homef"};
constexpr Voice unitssfx{"unitsf"};
constexpr Voice gachasfx{"gachaf"};
constexpr Voice battlesfx{"battlef"};
constexpr Voice skillssfx{"skillsf"};
constexpr Voice megasfx{"megav"};
constexpr Voice watersfx{"waterv"};
constexpr Voice earthsfx{"earthv"};
constexpr Voice firesfx{"firev"};
constexpr Voice lightsfx{"lightv"};
constexpr Voice darknesssfx{"darknessv"};
constexpr Voice neutralspacesfx{"neutralspacev"};
constexpr Voice raidsfx{"raidv"};
constexpr Voice questsfx{"questv"};
constexpr Voice timesfx{"timev"};
constexpr Voice survivalsfx{"survivalv"};
// From here to the end the voices follow the order of the groups in the unit catalogue. Asset
// names end in f up to the valentine one and in v after it, so they can't be derived from the
// constant's name.
constexpr Voice futurepunksfx{"futuref"};
constexpr Voice worldelementsfx{"worldelementf"};
constexpr Voice japanchroniclesfx{"japanchroniclef"};
constexpr Voice medievalsfx{"medievalf"};
constexpr Voice demonicsfx{"demonicf"};
constexpr Voice schoolfestivalsfx{"schoolfestivalf"};
constexpr Voice idolpopstarsfx{"idolpopstarf"};
constexpr Voice hauntedspiritsfx{"hauntedspiritf"};
constexpr Voice oceanparadisesfx{"oceanparadisef"};
constexpr Voice sunlightzoosfx{"sunlightzoof"};
constexpr Voice spookyhalloweensfx{"spookyhalloweenf"};
constexpr Voice winterholidaysfx{"winterholidayf"};
constexpr Voice valentinesweetheartsfx{"valentinesweetheartf"};
constexpr Voice vinylsfx{"vinylv"};
constexpr Voice neonsfx{"neonv"};
constexpr Voice creationsfx{"creationv"};
constexpr Voice neutralsfx{"neutralv"};
constexpr Voice quorvexsfx{"quorvexv"};

}  // namespace sound
}  // namespace mirakosu
