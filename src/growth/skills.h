/*
 * Opens the page where points raise skills and gems reset them.
 */
#pragma once

#include "shell/game.h"

namespace mirakosu::growth {

void enterSkills(Game& game);

}  // namespace mirakosu::growth
