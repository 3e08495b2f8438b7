/*
 * Builds the scene's lasting layers once and sets them up again for each screen from its table
 * row. prepareFor() clears `screen`, so it has to run before anything of the new screen is laid
 * out. The other methods drive single overlays and leave the current screen alone.
 */
#include "shell/stage.h"

#include "shell/bars_layout.h"
#include "shell/overlays_layout.h"

namespace mirakosu {

// The order of the add() calls is the order of the layers. `homePanels` must be set before the
// five clips that are added to it.
Stage::Stage(scene::Clip& root)
    : screen(root.add()),
      topBar(root.add("topbar")),
      navBar(root.add("menuui")),
      homePanels(root.add()),
      freeGems(homePanels.add("freegems")),
      options(homePanels.add("showoptions")),
      news(homePanels.add("shownews")),
      ratePrompt(homePanels.add("rategame")),
      ticketNotice(homePanels.add("megashow")),
      restorePanel(root.add("restorer")),
      unitCard(root.add("unitshow")),
      fade(root.add("fadex")),
      tutorial(root.add("tutorialgo")),
      adLoading(root.add("adload")),
      blocker(root.add("blocker")),
      reloadTransition(root.add("backtransition_2")),
      message(root.add("message")),
      touchRing(root.add("gocir")) {
    layOutTopBar(topBar);
    layOutNavBar(navBar);
    layOutFade(fade);
    layOutAdLoading(adLoading);
    layOutBlocker(blocker);
    layOutReloadTransition(reloadTransition);
    layOutMessage(message);
    layOutTouchRing(touchRing);
}

void Stage::prepareFor(const ScreenRow& row) {
    screen.clear();
    // `news` and `ticketNotice` are left out and keep their view; away from home they are merely
    // hidden along with `homePanels`.
    for (scene::Clip* panel : {&freeGems, &options, &ratePrompt, &restorePanel, &unitCard}) {
        panel->show(PanelView::Closed);
    }

    const bool home = row.screen == Screen::Home;
    homePanels.visible = home;
    topBar.visible = row.has(HasTopBar);
    topBar["choco"].visible = home;
    navBar.visible = row.has(HasNavBar);
    // A tab's number is the view to show, so Battle shows view 4. Unchanged is 0, no view at all,
    // and leaves the last highlight.
    if (row.tab != Tab::Unchanged) navBar["pageon"].show(row.tab);
    if (row.has(FadesIn)) fade.play(1);
}

void Stage::tell(std::string_view words) {
    message.play(messageShownView);
    message.setText(words);
}

void Stage::celebrateGems(Int amount) {
    scene::Clip& shower = freeGems["yougot"];
    shower.play(3);
    shower.setText("+" + std::to_string(amount));
}

void Stage::releaseAdOverlay() {
    blocker.show(BlockerView::Passing);
    adLoading.visible = false;
}

}  // namespace mirakosu
