/*
 * Ties each listed member of the state to a text name, with one function that reads it as a
 * variant and one that sets it from an integer. The add functions push the entries of one state
 * part each into a FieldList; savedFields returns those of Progress alone, and allFields takes
 * that list and appends the other five parts. Entries hold references into the state they were
 * built from, so that object must outlive them, and a copy of it needs a list of its own.
 */
#include "shell/state/fields.h"

#include <algorithm>

namespace mirakosu {
namespace {

// An enum reads as its number, and an empty optional as the monostate alternative, which sets it
// apart from a stored 0.
template <typename T>
Field::Value valueOf(const T& field) {
    if constexpr (std::is_enum_v<T>) {
        return number(field);
    } else if constexpr (std::is_same_v<T, std::optional<Int>>) {
        return field ? Field::Value(*field) : Field::Value();
    } else {
        return field;
    }
}

// Text takes the decimal digits, so 7 becomes "7". The cast lets an enum take a number that none
// of its enumerators has, and leaves an optional filled, so a setter cannot empty one again.
template <typename T>
void assign(T& field, Int value) {
    if constexpr (std::is_same_v<T, std::string>) {
        field = std::to_string(value);
    } else {
        field = static_cast<T>(value);
    }
}

struct FieldList {
    std::vector<Field> fields;

    template <typename T>
    void add(std::string name, T& field) {
        fields.push_back({std::move(name), [&field] { return valueOf(field); },
                          [&field](Int value) { assign(field, value); }});
    }

    // Chosen over the overload above for a Family, being the more specialised template; it then
    // adds the members one by one. Prefix `a` with suffix `rnd` over nine capsules gives `a1rnd`
    // to `a9rnd`.
    template <typename T, std::size_t Size>
    void add(const std::string& prefix, Family<T, Size>& family, const char* suffix = "") {
        for (Int member = 1; member <= family.size; ++member) {
            add(prefix + std::to_string(member) + suffix, family[member]);
        }
    }
};

#define FIELD(name) list.add(#name, state.name)

// clang-format off
void addProgress(FieldList& list, Progress& state) {
    // The record is written in this order, so moving an entry changes its layout. Five families
    // give 20 + 20 + 30 + 200 + 200 = 470 entries, and the 14 single fields make it 484.
    FIELD(saveslot1); FIELD(highscore); FIELD(firsttime); FIELD(squad); FIELD(tutorial);
    FIELD(commonpulls); FIELD(rarepulls); FIELD(superrarepulls); FIELD(ultrararepulls);
    FIELD(totalwins); FIELD(totallosses); FIELD(totaltime); FIELD(stage); FIELD(unit); FIELD(c);
    FIELD(o); FIELD(mutesfx); FIELD(mutemusic); FIELD(lag);
}

void addShell(FieldList& list, ShellState& state) {
    FIELD(mapx); FIELD(backx); FIELD(savegame); FIELD(musicplay); FIELD(app); FIELD(adloadtimer);
    FIELD(videoad); FIELD(rater); FIELD(opennews); FIELD(claimx); FIELD(claimx2); FIELD(totalp);
    FIELD(totalpp); FIELD(maxexp); FIELD(chartimer); FIELD(refreshunit); FIELD(unitlevel);
    FIELD(unitelement); FIELD(unitrarity); FIELD(unittext); FIELD(loadinfo); FIELD(pick);
    FIELD(namef); FIELD(levelf); FIELD(elementf); FIELD(rarityf); FIELD(quotef); FIELD(freegemopen);
    FIELD(getgems); FIELD(cangem); FIELD(optionz); FIELD(pagez); FIELD(numid);
    FIELD(numlimit); FIELD(finalnum); FIELD(datatext); FIELD(fails);
}

void addGacha(FieldList& list, GachaState& state) {
    FIELD(gachacase); FIELD(page); FIELD(fromhome); FIELD(chocolates); FIELD(score); FIELD(tickets);
    FIELD(prize); FIELD(startgacha); FIELD(clickgacha); FIELD(showresults); FIELD(levelchar);
    FIELD(automode); FIELD(doublespeed); FIELD(pi); FIELD(speed); FIELD(timer); FIELD(slowdown);
    FIELD(timerx); FIELD(ticknum); FIELD(dblspeed); FIELD(dblspeedtimer); FIELD(i); FIELD(ax);
    FIELD(t); FIELD(play); FIELD(gachh); FIELD(gachaskip); FIELD(gachatimer); FIELD(finishgacha);
    FIELD(effect); FIELD(gachascore); FIELD(reveals); FIELD(revealgo); FIELD(revealchar);
    FIELD(cre); FIELD(crex); FIELD(charg); FIELD(nameg); FIELD(eleg); FIELD(reveal);
    // Added by hand, since these names differ from the members' own. `prize1` to `prize10` stand
    // beside the plain `prize` entry above.
    list.add("prize", state.prizes);
    list.add("a", state.arnd, "rnd");
    list.add("a", state.aprize, "prize");
}

void addRoster(FieldList& list, RosterState& state) {
    FIELD(unitpage); FIELD(unitupdate); FIELD(selectchar); FIELD(select); FIELD(fromcase);
    FIELD(levelwithchoco); FIELD(pickswitch); FIELD(pickchar); FIELD(chocorare); FIELD(chocoreq);
    FIELD(collepage); FIELD(collepagemax); FIELD(resetskills);
}

void addBattleSetup(FieldList& list, BattleSetupState& state) {
    FIELD(battlemode); FIELD(stagenum); FIELD(queststage); FIELD(questpick); FIELD(enemynum);
    FIELD(enemyname); FIELD(enemy); FIELD(enemyrarity); FIELD(enemyelement); FIELD(enemylevel);
    FIELD(xpgain); FIELD(firster); FIELD(expup); FIELD(expboost); FIELD(totalexp); FIELD(bosschar);
    FIELD(enemymaxhp); FIELD(enemydamage); FIELD(randomnum); FIELD(bonushp); FIELD(bonusatk);
    FIELD(bonusele); FIELD(givebonus); FIELD(unitbonus); FIELD(damage); FIELD(maxhp);
    list.add("enemylevel", state.enemylevels);
    list.add("xpgain", state.xpgains);
    list.add("hp", state.hps);
}

void addBattle(FieldList& list, BattleState& state) {
    FIELD(hp); FIELD(enemyhp); FIELD(bosselement); FIELD(defeated); FIELD(spawn); FIELD(spawntimer);
    FIELD(pausegame); FIELD(battleload); FIELD(startbattle); FIELD(seconds); FIELD(mili);
    FIELD(turn); FIELD(turntimer); FIELD(enemytimer); FIELD(attacks); FIELD(attacktime);
    FIELD(burstgo); FIELD(randomhit); FIELD(autobattle); FIELD(timera); FIELD(attack);
    FIELD(attacktimer); FIELD(burst); FIELD(burstmax); FIELD(randomburst); FIELD(activateburst);
    FIELD(doatk); FIELD(doskill); FIELD(time); FIELD(gameover); FIELD(leadtimer); FIELD(winmega);
    FIELD(getchoco); FIELD(leveel); FIELD(levelup); FIELD(prevyo); FIELD(prevexp);
    FIELD(timerr);
}
// clang-format on

#undef FIELD

}  // namespace

std::vector<Field> savedFields(Progress& progress) {
    FieldList list;
    addProgress(list, progress);
    // A member of a local object is not moved on return by itself; the explicit move spares a copy
    // of the vector.
    return std::move(list.fields);
}

std::vector<Field> allFields(GameState& state) {
    FieldList list{savedFields(state)};
    addShell(list, state);
    addGacha(list, state);
    addRoster(list, state);
    addBattleSetup(list, state);
    addBattle(list, state);
    return std::move(list.fields);
}

// Scans from the front and returns the first match. The pointer leads into the caller's vector and
// dies with it, so keep the vector in a variable rather than pass a temporary.
const Field* findField(const std::vector<Field>& fields, std::string_view name) {
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

}  // namespace mirakosu
