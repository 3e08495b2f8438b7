#pragma once

#include "ui/theme.h"

// The battle's flashes and numbers. Each runs along the views of the clip that it is given.
namespace mirakosu::battle {

// A unit's hit on the boss. The blow itself is drawn in `layer`, under every number.
void layOutUnitHit(ui::Clip& popUp, ui::Clip& layer, Int position, Element element);
// The boss's hit on the squad, which it shakes.
void layOutBossHit(ui::Clip& popUp, ui::Clip& squad);

// The band that crosses the field with a bursting unit and its quote.
void layOutCutIn(ui::Clip& cutIn, Int position, Element element);
// The burst's own blow, drawn in `layer`.
void addBlast(ui::Clip& cutIn, ui::Clip& layer, Int firstView, Element element);

// Where a boss lands, and what it leaves when it falls.
void addShockwave(ui::Clip& boss, Int firstView);
void addScatteredLight(ui::Clip& boss, ui::Point centre, Int firstView);

}  // namespace mirakosu::battle
