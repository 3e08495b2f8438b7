#pragma once

#include <functional>
#include <string>

#include "platform/scene/clip.h"
#include "platform/services.h"

// The two services that hand a text to another program, and show the player that they have.
namespace mirakosu::standins {

// Tells whether the text was taken.
using Handover = std::function<bool(const std::string& text)>;

class ClipboardShare : public ShareSheet {
public:
    ClipboardShare(scene::Clip& layer, Handover copy) : layer_(layer), copy_(std::move(copy)) {}

    void share(const std::string& text) override;

private:
    scene::Clip& layer_;
    Handover copy_;
};

// A browser may open late or behind the window, so a passing note says where the link leads.
class AnnouncedBrowser : public Browser {
public:
    AnnouncedBrowser(scene::Clip& layer, Handover open) : layer_(layer), open_(std::move(open)) {}

    void open(const std::string& url) override;

private:
    scene::Clip& layer_;
    Handover open_;
};

}  // namespace mirakosu::standins
