#pragma once

#include "data/cases.h"
#include "platform/scene/clip.h"

namespace mirakosu::gacha {

constexpr Int casePages = 5;
constexpr Int entriesPerPage = 4;

// The entries are the cases by number, and then these.
constexpr Int megaLobbyEntry = caseCount + 1;
constexpr Int levelUpEntry = caseCount + 2;
static_assert(levelUpEntry == casePages * entriesPerPage);

constexpr Int entryAt(Int page, Int button) {
    return entriesPerPage * (page - 1) + button;
}

constexpr Int pageAfter(Int page) {
    return page % casePages + 1;
}

enum class ArrowView : Int { Resting = 1, Pressed };

void layOutCaseChoice(scene::Clip& screen);

}  // namespace mirakosu::gacha
