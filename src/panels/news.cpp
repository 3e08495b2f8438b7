/*
 * Wires the news panel to the game. Opening it hides the home characters and arms the close button
 * and the inner `news` clip; closing it brings the characters back. The back button is armed
 * outside the views' scripts, while the buttons that belong to one page are armed in the script of
 * that page's view.
 */
#include "panels/news.h"

#include "panels/news_layout.h"
#include "shell/home.h"

namespace mirakosu::panels {
namespace {

constexpr Int pageOfAnnouncedCase = 5;

// The news stays open, for when the player next sees home.
void playAnnouncedCase(Game& game) {
    // The state is filled in before `goTo`, so the case, the page and the way back are already
    // chosen when the screen changes.
    GameState& state = game.state;
    state.page = pageOfAnnouncedCase;
    state.gachacase = announcedCase;
    state.musicplay = Music::Restart;
    state.backx = ReturnTarget::CaseChoice;
    game.goTo(Screen::CapsuleGame);
}

void armPages(Game& game, Clip& pages) {
    // The handlers outlive this call, so the view is copied into them, while the clips are held by
    // reference and must stay alive.
    const auto turnTo = [&game, &pages](NewsView view) {
        return game.clicking([&pages, view] { pages.show(view); });
    };
    pages["backbt"].onRelease = turnTo(NewsView::Index);
    pages.script(NewsView::Index, [&pages, turnTo] {
        for (Int item = 1; item <= newsItemCount; ++item) {
            pages("bt", item).onRelease = turnTo(viewOfNewsItem(item));
        }
    });
    pages.script(NewsView::NewCase, [&game, &pages] {
        pages["opencasebt"].onRelease = game.clicking([&game] { playAnnouncedCase(game); });
    });
    pages.script(NewsView::Community, [&game, &pages] {
        pages["openbt"].onClick =
            game.clicking([&game] { game.platform.browser.open(game.settings.socialPage); });
    });
}

}  // namespace

void installNews(Game& game) {
    Clip& panel = game.stage.news;
    panel.page(PanelView::Open, layOutNews);
    panel.script(PanelView::Closed, [&game] { showHomeCharacters(game, true); });
    panel.script(PanelView::Open, [&game, &panel] {
        panel["closebt"].onRelease = game.clicking([&panel] { panel.show(PanelView::Closed); });
        armPages(game, panel["news"]);
        showHomeCharacters(game, false);
    });
}

}  // namespace mirakosu::panels
