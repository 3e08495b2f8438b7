#pragma once

#include "platform/scene/clip.h"

namespace mirakosu::panels {

enum class NewsView : Int { Index = 1, NewCase, Event, Elements, Community };

constexpr Int newsItemCount = 4;
// The case that the first item is about.
constexpr Int announcedCase = 17;

constexpr NewsView viewOfNewsItem(Int item) {
    return NewsView{number(NewsView::Index) + item};
}

void layOutNews(scene::Clip& page);

}  // namespace mirakosu::panels
