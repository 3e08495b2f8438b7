/*
 * Draws the battle choice screen as five posters, each with a pill for a record or a reward. It
 * sets only the looks: enterBattlePick later finds the posters by name to attach their handlers,
 * and writes the records into the pills named hss1 to hss4. A name changed here therefore has to
 * change there too.
 */
#include "battleprep/battle_pick_layout.h"

#include "battleprep/menu_parts.h"
#include "battleprep/posters.h"
#include "ui/decoration.h"
#include "ui/panels.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu::battleprep {

using namespace ui;

void layOutBattlePick(Clip& screen) {
    backdrop(screen, "menu");
    menuTitle(screen, "Choose Your Battle", colour::pink);

    // The boxes read as left, top, width and height, with gaps of 12. This one ends at 20 + 364 =
    // 384, so the quest poster starts at 396 and the right-hand column at 772.
    Clip& raid = poster(arriving(screen, 1), {"raidbt",
                                              {20, 146, 364, 480},
                                              raidBackdrop(3),
                                              colour::danger,
                                              18,
                                              "Raid",
                                              "Every win brings a tougher boss"});
    recordPill(raid, "hss1", "Raids won", "battle");

    Clip& quest = poster(arriving(screen, 2), {"questbt",
                                               {396, 146, 364, 480},
                                               caseBackdrop(4),
                                               Colour::rgb(0x4f7be8),
                                               37,
                                               "Quest",
                                               "Earn XP across twelve worlds"});
    // The hss numbers don't follow the order of the posters: showRecords writes the quest count to
    // hss4, and the time attack and survival records to hss2 and hss3.
    recordPill(quest, "hss4", "Stages cleared", "flag");

    // Three posters share the right-hand column. With heights of 152 and two gaps of 12 they fill
    // 480, the height of the raid and quest posters, so a change to one height means moving the
    // others.
    Clip& event = poster(arriving(screen, 3), {"eequestbt",
                                               {772, 146, 488, 152},
                                               caseBackdrop(themeOf(eventQuest).number),
                                               colour::pink,
                                               149,
                                               "Event Quest",
                                               "Five wild nights at the fair"});
    // This pill advertises a reward, and showRecords writes nothing to it.
    recordPill(event, "", "Win chocolates!", "chocolate");

    Clip& timeAttack = poster(arriving(screen, 4), {"timebt",
                                                    {772, 310, 488, 152},
                                                    caseBackdrop(1),
                                                    colour::secondary,
                                                    6,
                                                    "Time Attack",
                                                    "Sixty seconds on the clock"});
    recordPill(timeAttack, "hss2", "Best run", "clock");

    Clip& survival = poster(arriving(screen, 5), {"survivalbt",
                                                  {772, 474, 488, 152},
                                                  raidBackdrop(5),
                                                  colour::of(Element::Darkness),
                                                  50,
                                                  "Survival",
                                                  "Fight until your squad falls"});
    recordPill(survival, "hss3", "Best run", "skull");
}

}  // namespace mirakosu::battleprep
