/*
 * Wires the rating prompt and the gift notice. Each view's script arms the buttons on that view's
 * page, and the two rating buttons also record the player's answer in `rater`, which is set here
 * but not read.
 */
#include "panels/prompts.h"

#include "panels/prompts_layout.h"

namespace mirakosu::panels {

// The reward is paid, and the thanks shown, when the app comes back from the store page.
void installRatePrompt(Game& game) {
    Clip& panel = game.stage.ratePrompt;
    panel.page(RateView::Prompt, layOutRatePrompt).page(RateView::Thanks, layOutRateThanks);
    panel.script(RateView::Prompt, [&game, &panel] {
        panel["gobt"].onRelease = game.clicking([&game] {
            // Recorded before the browser opens. The panel is not closed here, so the prompt stays
            // up until its view is changed elsewhere.
            game.state.rater = RatePrompt::Accepted;
            game.platform.browser.open(game.settings.storePage);
        });
        panel["laterbt"].onRelease = game.clicking([&game, &panel] {
            game.state.rater = RatePrompt::Declined;
            panel.show(RateView::Closed);
        });
    });
    panel.script(RateView::Thanks, [&game, &panel] {
        panel["closebt"].onRelease = game.clicking([&panel] { panel.show(RateView::Closed); });
    });
}

void installTicketNotice(Game& game) {
    Clip& panel = game.stage.ticketNotice;
    panel.page(PanelView::Open, layOutTicketNotice);
    panel.script(PanelView::Open, [&game, &panel] {
        // This is the total the player holds, not the size of the gift, and the claim button only
        // closes the panel.
        panel["ticketsg"].setText("x" + std::to_string(game.state.gems()));
        panel["claimticketsbt"].onRelease =
            game.clicking([&panel] { panel.show(PanelView::Closed); });
    });
}

}  // namespace mirakosu::panels
