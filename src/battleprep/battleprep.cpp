/*
 * Ties the seven screens that lead up to a battle to the functions that fill them; going to one of
 * these screens relies on `install` having run on the game first.
 */
#include "battleprep/battleprep.h"

#include "battleprep/battle_pick.h"
#include "battleprep/event.h"
#include "battleprep/quests.h"
#include "battleprep/raid_select.h"
#include "battleprep/squad_select.h"

namespace mirakosu::battleprep {

void install(Game& game) {
    game.define(Screen::BattlePick, enterBattlePick);
    game.define(Screen::RaidStages, enterRaidSelect);
    game.define(Screen::QuestList, enterQuestList);
    game.define(Screen::QuestStages, enterQuestStages);
    game.define(Screen::EventIntro, enterEventIntro);
    game.define(Screen::EventPage, enterEventPage);
    game.define(Screen::SquadSelect, enterSquadSelect);
}

}  // namespace mirakosu::battleprep
