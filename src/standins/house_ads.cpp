/*
 * Shows a promotion for one case after another in the layer, which counts as showing for as long
 * as it has children.
 */
#include "standins/house_ads.h"

#include "data/cases.h"
#include "platform/scene/scene.h"
#include "standins/promotion_layout.h"

namespace mirakosu::standins {

constexpr Int adViews = Int{5} * scene::ticksPerSecond;

HouseAds::HouseAds(scene::Clip& layer, bool enabled, std::uint64_t seed)
    : layer_(layer), enabled_(enabled), lastCase_(static_cast<Int>(seed % caseCount)) {}

void HouseAds::showVideo(const std::string& /*videoUnit*/) {
    // A request during an ad is dropped before the turn advances, so no case is skipped.
    if (showing()) return;
    // Wraps within 1 to caseCount; a seed remainder of 0 makes case 1 the first.
    lastCase_ = lastCase_ % caseCount + 1;
    layOutPromotion(layer_, caseNumbered(lastCase_), adViews)
        .script(adViews + 1, [this] { layer_.clear(); })
        .play(1);
}

}  // namespace mirakosu::standins
