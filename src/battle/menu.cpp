/*
 * Gives the buttons of the in-battle menu and of its quit question their actions. Each page is
 * laid out when it opens, and its named buttons are then looked up and wired. The switches toggle
 * the sound settings, and a tick loop carries the mute flags back into their views.
 */
#include "battle/menu.h"

#include "battle/menu_layout.h"

namespace mirakosu::battle {
namespace {

scene::Action showing(Game& game, Clip& panel, PanelView view) {
    return game.clicking([&panel, view] { panel.show(view); });
}

// To give up is to let the squad fall: the battle loop does the rest.
void openQuitConfirm(Game& game, Clip& confirm, Clip& page) {
    layOutQuitConfirm(page);
    page["yesbt2"].onRelease = [&game] { game.state.hp = 0; };
    page["nobt2"].onRelease = showing(game, confirm, PanelView::Closed);
}

void showSwitches(Clip& menu, const GameState& state) {
    // The tick loop is not removed when the menu closes, and the switches belong to the open page.
    if (!menu.shows(PanelView::Open)) return;

    menu["bgmbt"].show(state.mutemusic);
    menu["sfxbt"].show(state.mutesfx);
}

void openMenu(Game& game, Clip& menu, Clip& page) {
    layOutMenu(page);
    // The question is a clip within the menu's page, with views of its own, so No closes it and
    // leaves the menu open.
    Clip& confirm = page["quitx"];
    confirm.page(PanelView::Open,
                 [&game, &confirm](Clip& opened) { openQuitConfirm(game, confirm, opened); });

    page["closebt"].onRelease = showing(game, menu, PanelView::Closed);
    page["closemenubt"].onRelease = showing(game, menu, PanelView::Closed);
    page["quitbt"].onRelease = showing(game, confirm, PanelView::Open);
    page["bgmbt"].onRelease = [&game] { game.sounds.toggleMusic(sound::battlemusicx); };
    page["sfxbt"].onRelease = [&game] { game.sounds.toggleEffects(); };

    showSwitches(menu, game.state);
    game.everyTick("loopff", [&game, &menu] { showSwitches(menu, game.state); });
}

}  // namespace

void addMenu(Game& game, Clip& menu) {
    menu.page(PanelView::Open, [&game, &menu](Clip& page) { openMenu(game, menu, page); });
}

}  // namespace mirakosu::battle
