#pragma once

#include "ui/theme.h"

// The battle's flashes and numbers. Each runs along the views of the clip that it is given.
namespace mirakosu::battle {

// The pop-ups: a unit's strike on the boss, and the boss's on the squad, which it shakes.
void layOutUnitHit(ui::Clip& popUp, Int position, Element element);
void layOutBossHit(ui::Clip& popUp, ui::Clip& squad);

// The band that crosses the field with a bursting unit and its quote.
void layOutCutIn(ui::Clip& cutIn, Int position, Element element);
// The burst's own blow, drawn in `layer`.
void addBlast(ui::Clip& cutIn, ui::Clip& layer, Int firstView, Element element);

// Where a boss lands, and what it leaves when it falls.
void addShockwave(ui::Clip& boss, Int firstView);
void addScatteredLight(ui::Clip& boss, ui::Point centre, Int firstView);

}  // namespace mirakosu::battle
