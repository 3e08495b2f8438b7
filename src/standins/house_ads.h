#pragma once

#include "platform/scene/clip.h"
#include "platform/services.h"

namespace mirakosu::standins {

// An ad network whose only advertiser is the game: it promotes the cases, each in its turn.
class HouseAds : public Ads {
public:
    // `seed` picks the case that comes first.
    HouseAds(scene::Clip& layer, bool enabled, std::uint64_t seed);

    [[nodiscard]] bool supported() const override { return enabled_; }
    // The banner is never shown, and a house ad never fails to arrive.
    void start(const std::string& /*bannerUnit*/, std::function<void()> /*failed*/) override {}
    void hideBanner() override {}
    void showVideo(const std::string& videoUnit) override;

    [[nodiscard]] bool showing() const { return !layer_.children().empty(); }

private:
    scene::Clip& layer_;
    bool enabled_;
    Int lastCase_;
};

}  // namespace mirakosu::standins
