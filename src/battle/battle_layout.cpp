/*
 * Builds the battle screen around the fight: backdrop, HP bars, boss plate, clock, progress boxes
 * and corner buttons. The clips get the names by which the arena later finds them, so a name
 * changed here has to change there too. Most of the changing looks hang on a clip's view: handlers
 * and onlyOn() ranges are set up once here, and the battle code later just shows a view number.
 * Field and cards come from their own layouts and share the elements gathered here.
 */
#include "battle/battle_layout.h"

#include <algorithm>

#include "battle/cards_layout.h"
#include "battle/field_layout.h"
#include "battle/modes.h"
#include "data/raid_stages.h"
#include "ui/decoration.h"
#include "ui/panels.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu::battle {
namespace {

using namespace ui;

// The run box and the quest box share this place; the battle's set-up shows each in its own mode.
constexpr Rect progressArea{20, 92, 220, 84};

// Undoes backdropOfQuest(). With six raid stages and twelve quests, view 4 is raid 4, view 9 is
// quest 3, and view 19 is the event, which is tested first because plain subtraction would make it
// quest 13.
std::string backdropArt(Int view) {
    if (view <= raidStageCount) return "backdrops/raid-" + std::to_string(view);

    const QuestId quest = view == backdropOfQuest(eventQuest) ? eventQuest : view - raidStageCount;
    return "backdrops/case-" + std::to_string(themeOf(quest).number);
}

// Positions count from 1, so entry 0 is a filler. The loop checks the squad before it asks for a
// slot; an invalid squad keeps the initial elements.
SquadElements elementsOf(const GameState& state) {
    SquadElements elements{Element::Neutral};
    for (Int position = 1; state.squadIsValid() && position <= squadSize; ++position) {
        elements[position] = state.unitelement[state.slotAt(position)];
    }
    return elements;
}

// The pale stretch that a hit leaves beyond the filling, and that melts away after it.
void addTrail(Clip& filling, Rect area) {
    const scene::Box stretch{{0, 0, area.w, area.h}, 0, Colour::rgb(0xfff0c4)};
    Clip& trail = filling.parent()->add("", stretch).at({area.x, area.y});
    // `end` remembers, from call to call, how far the pale stretch still reaches.
    trail.onView([&trail, &filling, area, end = 0.0](Int) mutable {
        // The end moves by 8% of the gap plus a small fixed step, which closes the last bit that a
        // pure percentage would leave. If the filling drops from 0.80 to 0.50, the end goes to
        // 0.774 first, and the trail is 0.274 wide. When the filling grows past the end, max()
        // pulls the end along and the trail has no width.
        end = std::max(filling.scaleX, end - 0.002 - (end - filling.scaleX) * 0.08);
        trail.x = area.x + area.w * filling.scaleX;
        trail.scaleX = end - filling.scaleX;
    });
    // The trail loops on its own timeline, so it goes on melting while the HP stands still.
    trail.loopAt(2).play(1);
}

void addHpBar(Clip& hud, const std::string& barName, const std::string& textName, Rect area,
              Colour colour) {
    addTrail(bar(hud, barName, area, colour), area);
    label(hud, textName, "", area.inset(40, 0), outlined(19));
}

void layOutBossPlate(Clip& hud) {
    constexpr Point medal{296, 49};
    panel(hud, {296, 14, 714, 70}, 26);
    hud.add("", scene::Box{Rect::around(medal, 84, 84), 42, colour::well, colour::ink, 3});
    rim(hud, Rect::around(medal, 79, 79), 39.5, colour::goldLeaf, 4);

    label(hud, "bosslevel", "", {926, 19, 66, 28}, left(plain(23, colour::gold)));
    label(hud, "", "Lv.", {882, 20, 40, 28}, right(caption(19)));
    Clip& kind = label(hud, "", "", {352, 19, 400, 28}, left(plain(22)));
    // The icon's view handler also names the boss, so showing an element updates both. An element
    // outside the raid stages leaves the name unchanged.
    elementIcon(hud, "elementx", medal, 60).onView([&kind](Int element) {
        if (element < 1 || element > raidStageCount) return;
        kind.setText(std::string(raidStageName(element)) + " Boss");
    });
    addHpBar(hud, "enebar", "enehp", {350, 49, 640, 24}, colour::danger);
}

void layOutHud(Clip& hud, const GameState& state) {
    panel(hud, {20, 14, 220, 70});
    label(hud, "", titleOf(state), {34, 24, 192, 50}, outlined(26));
    layOutBossPlate(hud);

    box(hud, {0, 548, 1280, 172}, 0, colour::panel);
    box(hud, {0, 546, 1280, 3}, 0, colour::rim.faded(0.8));
    addHpBar(hud, "hpbar", "hpx", {140, 535, 1120, 26}, Colour::rgb(0x4fd970));
    tag(hud, "", "Squad HP", {20, 530, 132, 36}, Colour::rgb(0x2a9a52));
}

// Seconds and their share, as a stopwatch shows them: "59.30 s", never minutes.
void layOutClock(Clip& clock) {
    panel(clock, {536, 92, 208, 66}, 33);
    icon(clock, "clock", {566, 125}, 46);
    label(clock, "secondstxt", "60", {592, 98, 82, 52}, right(heading(42)));
    label(clock, "", ".", {674, 110, 10, 38}, plain(26));
    label(clock, "militxt", "00", {684, 110, 34, 38}, left(plain(26)));
    label(clock, "", "s", {718, 112, 20, 36}, left(plain(22, colour::quiet)));
}

void layOutRunBox(Clip& runBox) {
    panel(runBox, progressArea);
    icon(runBox, "skull", {54, 134}, 44);
    label(runBox, "defeatx", "0", {164, 98, 62, 42}, right(heading(32)));
    label(runBox, "", "Beaten", {84, 104, 80, 32}, left(plain(20)));
    label(runBox, "highscorex", "0", {144, 138, 80, 28}, right(plain(20, colour::quiet)));
    label(runBox, "", "Best", {84, 138, 60, 28}, left(caption()));
}

// Its view is the opponent being fought; those before are ticked off.
void layOutQuestBox(Clip& questBox) {
    panel(questBox, progressArea);
    for (Int opponent = 1; opponent <= opponentsPerStage; ++opponent) {
        // The first centre lies at x 63 and the second at 130, which leaves 7 between boxes 60
        // wide.
        const Point centre{-4 + 67.0 * static_cast<double>(opponent), progressArea.centre().y};
        const Rect area = Rect::around(centre, 60, 60);
        box(questBox, area, 12, {colour::rim, colour::navigation});
        portrait(masked(questBox, area, 12), scene::numbered("char", opponent), area);
        rim(questBox, area.inset(-1), 13, colour::ink, 2.5);
        rim(questBox, area.inset(-3), 15, colour::goldLeaf, 4).onlyOn(opponent);

        // The view is the number beaten plus one. With two beaten it is 3, so opponents 1 and 2
        // are ticked; the range runs one past the last opponent so that the ticks stay once all
        // are beaten.
        Clip& beaten = questBox.add().onlyOn(opponent + 1, opponentsPerStage + 1);
        box(beaten, area, 12, colour::well.faded(0.65));
        icon(beaten, "check", centre, 40);
    }
}

void layOutStartButton(Clip& screen) {
    constexpr Rect area = Rect::around({664, 250}, 280, 104);
    Clip& start = control(screen, "starto", area);
    // The face belongs to view On, so the button has to be shown with that flag as well as made
    // visible.
    Clip& face = start.add().onlyOn(Flag::On);
    buttonFace(face, area.centred(), {colour::action, "START!", "clock", 42});
    pulse(rim(face, area.centred().inset(-7), 27, colour::cream, 5), 0.15, 30);
}

void layOutCornerButtons(Clip& screen) {
    constexpr Rect area = autoSwitchArea;
    Clip& toggle = control(screen, "autobattlebt", area);
    const auto addFace = [&](Flag view, Colour colour, const char* setting) {
        Clip& face = buttonFace(toggle, area.centred(), {.colour = colour}).onlyOn(view);
        label(face, "", "Auto", {-50, -30, 100, 32}, outlined(24));
        label(face, "", setting, {-50, -1, 100, 24}, outlined(17, colour::cream));
    };
    addFace(Flag::Off, colour::navigation, "OFF");
    addFace(Flag::On, colour::gain, "ON");
    button(screen, "battlemenubt", {1152, 14, 108, 70}, {colour::navigation, "Menu", "", 24});
}

}  // namespace

Int backdropOfQuest(QuestId quest) {
    // Quest 5 gets view 11 and the event view 19. backdropArt() relies on this numbering, so
    // change both together.
    return raidStageCount + (quest == eventQuest ? questCount + 1 : quest);
}

void layOutBattle(Clip& screen, const GameState& state) {
    const SquadElements elements = elementsOf(state);
    pictureByView(screen, "bgx", scene::wholeScene, backdropArt);
    layOutField(screen, elements);
    layOutHud(screen.add("ui"), state);
    layOutCards(screen, elements);
    layOutClock(screen.add("timebox"));
    layOutRunBox(screen.add("defeats"));
    layOutQuestBox(screen.add("diedie"));
    layOutStartButton(screen);
    layOutCornerButtons(screen);
    // These two are added empty here. The battle's entry fills them with the result panels and the
    // menu before the arena looks inside.
    screen.add("winner");
    screen.add("battlemenu");
}

}  // namespace mirakosu::battle
