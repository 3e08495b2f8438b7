// Every text that a player is to read stands out from what lies behind it by 4.5 to 1 at least:
// the letters from their outline if they have one, or else from the panels and pictures beneath.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <utility>
#include <vector>

#include "data/mega_draw.h"
#include "data/quest_stages.h"
#include "data/quests.h"
#include "data/raid_stages.h"
#include "data/units.h"
#include "platform/desktop/render/renderer.h"
#include "platform/scene/probe.h"
#include "shell/state/gacha_state.h"
#include "support/play_test.h"

namespace mirakosu {
namespace {

using scene::Clip;
using scene::Colour;

constexpr double leastContrast = 4.5;
constexpr int width = 1280;
constexpr int height = 720;

// How bright a colour looks, from 0 for black to 1 for white.
double luminance(double red, double green, double blue) {
    const auto linear = [](double channel) {
        channel /= 255;
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

double luminance(Colour colour) {
    return luminance(colour.r, colour.g, colour.b);
}

double luminance(std::uint32_t pixel) {
    return luminance(pixel >> 16 & 0xff, pixel >> 8 & 0xff, pixel & 0xff);
}

double contrast(double one, double other) {
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

// A text that is on show and whole. One that is fading in or out, or that is faded on a button
// that cannot be used just now, is not there to be read.
bool isRead(const Clip& clip) {
    const auto* text = std::get_if<scene::Text>(&clip.look);
    if (text == nullptr || text->words.empty() || !scene::isShown(clip)) return false;
    double alpha = 1;
    for (const Clip* above = &clip; above != nullptr; above = above->parent())
        alpha *= above->alpha;
    return alpha > 0.99 && clip.bounds().overlaps(scene::wholeScene);
}

void collectTexts(Clip& clip, std::vector<Clip*>& texts) {
    if (!clip.visible) return;
    if (isRead(clip)) texts.push_back(&clip);
    for (const auto& child : clip.children()) collectTexts(*child, texts);
}

class Readability : public PlayTest {
protected:
    std::vector<std::string> everyScreen();

    // The texts on the screen as it stands that are harder to read than the least contrast.
    std::vector<std::string> hardToRead() {
        std::vector<Clip*> texts;
        collectTexts(game().scene.root, texts);
        // The letters in white and then in black tell where they lie, whatever their colour.
        const auto drawFilled = [&](Frame& frame, const scene::Fill& fill) {
            std::vector<scene::Fill> own;
            for (Clip* text : texts) {
                own.push_back(std::exchange(std::get<scene::Text>(text->look).style.fill, fill));
            }
            draw(frame);
            for (std::size_t i = 0; i < texts.size(); ++i) {
                std::get<scene::Text>(texts[i]->look).style.fill = own[i];
            }
        };
        drawFilled(white_, Colour::rgb(0xffffff));
        drawFilled(black_, Colour::rgb(0x000000));
        for (Clip* text : texts) text->visible = false;
        draw(behind_);
        for (Clip* text : texts) text->visible = true;

        std::vector<std::string> faults;
        for (Clip* clip : texts) {
            const scene::TextStyle& style = std::get<scene::Text>(clip->look).style;
            const double least = leastBehind(*clip, style);
            if (least >= leastContrast) continue;
            std::ostringstream fault;
            fault << scene::pathTo(game().scene, *clip) << " \""
                  << std::get<scene::Text>(clip->look).words << "\" at " << least << " to 1";
            faults.push_back(fault.str());
        }
        return faults;
    }

private:
    struct Frame {
        std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(std::size_t{width} * height);
        desktop::Canvas canvas{pixels.data(), width, height, width * 4};
    };

    void draw(Frame& frame) {
        renderer_.invalidate();
        const Clip* roots[] = {&game().scene.root};
        renderer_.draw(roots, frame.canvas);
    }

    // The contrast of the letters' fill with what lies behind them, at its weakest: over the
    // outline, or over all but the weakest tenth of the pixels that the letters cover.
    double leastBehind(const Clip& clip, const scene::TextStyle& style) {
        std::vector<double> behind;
        if (style.outline.a > 0) {
            behind.push_back(luminance(style.outline));
        } else {
            const scene::Rect area = clip.bounds().intersected(scene::wholeScene);
            for (int y = static_cast<int>(area.y); y < static_cast<int>(area.bottom()); ++y) {
                for (int x = static_cast<int>(area.x); x < static_cast<int>(area.right()); ++x) {
                    const std::size_t at = std::size_t{width} * y + x;
                    if (isLettered(white_.pixels[at], black_.pixels[at])) {
                        behind.push_back(luminance(behind_.pixels[at]));
                    }
                }
            }
        }
        if (behind.empty()) return contrast(1, 0);
        double least = contrast(1, 0);
        for (const Colour fill : {style.fill.from, style.fill.to}) {
            std::vector<double> ratios;
            for (const double pixel : behind) ratios.push_back(contrast(luminance(fill), pixel));
            const auto weakest = ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 10);
            std::ranges::nth_element(ratios, weakest);
            least = std::min(least, *weakest);
        }
        return least;
    }

    // Whether a letter covers most of the pixel, from the same frame with white and black letters.
    static bool isLettered(std::uint32_t white, std::uint32_t black) {
        return static_cast<int>(white >> 8 & 0xff) - static_cast<int>(black >> 8 & 0xff) > 0x80;
    }

    Frame white_;
    Frame black_;
    Frame behind_;
    desktop::Renderer renderer_{ASSETS, desktop::Renderer::Loading::Blocking};
};

// Every screen, a battle, a mega pull and every panel of the home screen, with what the save
// holds now. Each
// panel is opened from a home screen of its own.
std::vector<std::string> Readability::everyScreen() {
    std::vector<std::string> faults;
    const auto audit = [&] {
        tick(120);
        for (std::string& fault : hardToRead()) faults.push_back(std::move(fault));
    };
    for (const Screen screen :
         {Screen::Title, Screen::Home, Screen::CaseChoice, Screen::CapsuleGame, Screen::MegaLobby,
          Screen::Units, Screen::LevelUp, Screen::Collection, Screen::Skills, Screen::RaidStages,
          Screen::BattlePick, Screen::QuestList, Screen::QuestStages, Screen::EventIntro,
          Screen::EventPage, Screen::SquadSelect}) {
        game().goTo(screen);
        audit();
    }
    tap("startbattlebt");
    audit();

    game().goTo(Screen::MegaLobby);
    state().gems() = std::max<Int>(state().gems(), megaPullPrice);
    tick();
    tap("gachabtg");
    audit();
    for (Int card = 1; card <= megaCards; ++card) {
        tap(scene::numbered("re", card));
        tick();
    }
    tickUntil([&] { return visible("showchoco"); });
    audit();
    for (const char* panel :
         {"newsbt", "freegemsbt", "optionsbt", "statsbt", "achievementsbt", "leaderbt"}) {
        restart();
        tap(panel);
        audit();
    }
    return faults;
}

TEST_F(Readability, AFaintTextIsFoundWithOrWithoutAnOutline) {
    reachHomeAfterTutorial();
    tick(60);
    Clip& faint = game().scene.root.add();
    faint.add({}, scene::Box{{300, 300, 700, 200}, 0, Colour::rgb(0x707070)});
    faint.add({},
              scene::Text{{300, 300, 700, 100}, "Grey on grey", {.fill = Colour::rgb(0x8c8c8c)}});
    faint.add({}, scene::Text{{300, 400, 700, 100},
                              "Pale outline",
                              {.fill = Colour::rgb(0xffffff), .outline = Colour::rgb(0xd0d0ff)}});
    EXPECT_THAT(hardToRead(), testing::ElementsAre(testing::HasSubstr("Grey on grey"),
                                                   testing::HasSubstr("Pale outline")));
}

TEST_F(Readability, EveryScreenOfANewGame) {
    reachHomeAfterTutorial();
    EXPECT_THAT(everyScreen(), testing::IsEmpty());
}

TEST_F(Readability, EveryScreenWithEverythingAtItsMost) {
    reachHomeAfterTutorial();
    constexpr Int longest = 9'999'999'999;
    constexpr Int highestLevel = 9999;
    for (Int unit = 1; unit <= unitCount; ++unit) state().c[unit] = maxUnitLevel;
    for (Int stage = 1; stage <= raidStageCount; ++stage) state().stage[stage] = maxRaidLevel;
    state().gems() = longest;
    state().chocolateBalance() = longest;
    state().skillPoints() = longest;
    state().playerLevel() = highestLevel;
    state().questProgress() = questCount * stagesPerQuest + 1;
    EXPECT_THAT(everyScreen(), testing::IsEmpty());
}

}  // namespace
}  // namespace mirakosu
