#pragma once

#include <string_view>

#include "platform/scene/clip.h"
#include "shell/screens.h"

namespace mirakosu {

// The two views that every panel has.
enum class PanelView : Int { Closed = 1, Open };

// The further views that the shell sends panels and overlays to.
enum class OptionsView : Int { Closed = 1, Options, Statistics };
enum class RateView : Int { Closed = 1, Prompt, Thanks };
enum class BlockerView : Int { Passing = 1, Blocking };

// The layers of the scene, from back to front. Only `screen` is laid out afresh at every go-to; the
// rest outlive it, because other screens write to them. The panels start empty: features give them
// their pages.
struct Stage {
    explicit Stage(scene::Clip& root);

    scene::Clip& screen;
    scene::Clip& topBar;
    scene::Clip& navBar;

    scene::Clip& homePanels;  // shown on the home screen only; holds the next five
    scene::Clip& freeGems;
    scene::Clip& options;
    scene::Clip& news;
    scene::Clip& ratePrompt;
    scene::Clip& ticketNotice;

    scene::Clip& restorePanel;
    scene::Clip& unitCard;
    scene::Clip& fade;
    scene::Clip& tutorial;
    scene::Clip& adLoading;
    scene::Clip& blocker;
    scene::Clip& reloadTransition;
    scene::Clip& message;
    scene::Clip& touchRing;

    // Drops the old screen, closes the panels that do not wait for the player, and shows the bars
    // that the new screen has.
    void prepareFor(const ScreenRow& row);

    // Tells the player something for a few seconds, over whatever is going on.
    void tell(std::string_view words);

    // Showers the home screen with gems that have just been paid.
    void celebrateGems(Int amount);

    // Takes the ad-loading overlay and its blocker away.
    void releaseAdOverlay();
};

}  // namespace mirakosu
