/*
 * Runs the panels' installers one after another, handing each the same `Game`; a new panel needs
 * its call here to be installed with them.
 */
#include "panels/panels.h"

#include "panels/free_gems.h"
#include "panels/news.h"
#include "panels/options.h"
#include "panels/prompts.h"
#include "panels/restore.h"
#include "panels/tutorial.h"

namespace mirakosu::panels {

void install(Game& game) {
    installFreeGems(game);
    installNews(game);
    installRatePrompt(game);
    installTicketNotice(game);
    installOptions(game);
    installRestore(game);
    installTutorial(game);
}

}  // namespace mirakosu::panels
