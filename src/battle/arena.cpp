/*
 * Looks up the clips of each squad position by name and number, and turns HP and damage into bars,
 * figures and pop-ups.
 */
#include "battle/arena.h"

#include "data/add_comma.h"
#include "ui/widgets.h"

namespace mirakosu::battle {
namespace {

// 999,999 is still Small, 1,000,000 is Large, and 100,000,000 is the first Huge number.
NumberSize sizeFor(Int damage) {
    if (damage >= 100'000'000) return NumberSize::Huge;
    return damage >= 1'000'000 ? NumberSize::Large : NumberSize::Small;
}

}  // namespace

void HpMeter::show(Int hp, Int full) {
    // A repeated pair touches no clip, so callers may ask as often as they like. HP below zero
    // reads as "0".
    if (shown_ == std::pair(hp, full)) return;

    shown_ = {hp, full};
    ui::fillBar(bar_, hp, full);
    figures_.setText((hp > 0 ? addComma(hp) : "0") + "/" + addComma(full));
}

void PopUp::show(Int damage) {
    clip_.play(firstActionView);
    number_.show(sizeFor(damage));
    number_.setText(addComma(damage));
}

Fighter::Fighter(Clip& screen, Int squadPosition)
    : position(squadPosition),
      card(screen("bu", position)),
      attackButton(screen("battlebt", position)),
      burstButton(screen("ab", position)),
      attack(screen("ca", position)),
      cutIn(screen("xa", position)),
      hit(screen["enemy"]("dmg", position)) {}

Arena::Arena(Game& playing) : game(playing) {
    for (Int position = 1; position <= squadSize; ++position) {
        fighters.emplace_back(screen, position);
    }
}

}  // namespace mirakosu::battle
