#include "platform/desktop/render/raster_cache.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "platform/desktop/render/boxes.h"
#include "platform/desktop/render/image.h"
#include "platform/desktop/render/pictures.h"

namespace mirakosu::desktop {
namespace {

// A look that outgrows its raster gets a new one this much larger than it needs.
constexpr double headroom = 1.4;
// What the pictures being decoded may take at once: small ones side by side, large ones in turn.
constexpr std::size_t decodingBytes = std::size_t{4} << 20;

// A picture that comes back after it was let go is likely to come back again, such as a capsule
// that opens at each turn of a card, and so is one that a tap waited for. The small ones are kept
// beyond the budget, up to this many bytes in all: they cost a worker more to decode again than
// they take to keep.
constexpr std::size_t spareBytes = std::size_t{2} << 20;
constexpr std::size_t smallPicture = std::size_t{256} << 10;
// How many small pictures that were let go are remembered.
constexpr std::size_t goneRemembered = 256;

// What an entry costs beside its pixels, roughly.
constexpr std::size_t entryBytes = 1024;

// The look without what makes no difference to its raster: its place, and a paint that is clear.
scene::Look keyOf(scene::Look look) {
    if (auto* picture = std::get_if<scene::Picture>(&look)) {
        picture->area = {};
        if (picture->paint.a == 0) picture->paint = {};
    }
    if (auto* box = std::get_if<scene::Box>(&look)) box->area = box->area.centred();
    if (auto* text = std::get_if<scene::Text>(&look)) text->area = text->area.centred();
    return look;
}

bool stretchIsWithin(Size made, Size shown, double least, double most) {
    const auto [low, high] = std::minmax({shown.w / made.w, shown.h / made.h});
    return low >= least && high <= most;
}

// Whether a raster of one size looks good enough at another. The faster that changes, the less
// the eye can tell. A still look must be made at its size, unless `standsIn`.
bool serves(Size made, Size shown, Sizing sizing, bool standsIn) {
    if (sizing == Sizing::Still) return made == shown || standsIn;
    return sizing == Sizing::Swaying ? stretchIsWithin(made, shown, 0.87, 1.07)
                                     : stretchIsWithin(made, shown, 0.45, 1.2);
}

double mismatch(Size made, Size shown) {
    return std::abs(std::log(shown.w / made.w)) + std::abs(std::log(shown.h / made.h));
}

// Lettering keeps a font for each weight.
int laneOf(const scene::Text& text) {
    return 1 + static_cast<int>(text.style.weight);
}

std::size_t bytesOf(const SharedRaster& raster) {
    return entryBytes + (raster ? raster->pixels.size() * sizeof(Pixel) : 0);
}

}  // namespace

RasterCache::RasterCache(std::filesystem::path assets)
    : assets_(std::move(assets)), lettering_(assets_ / "fonts"), decoding_(decodingBytes) {}

std::size_t RasterCache::Hash::operator()(const scene::Look& look) const {
    const std::hash<std::string> ofWords;
    if (const auto* picture = std::get_if<scene::Picture>(&look)) return ofWords(picture->name);
    if (const auto* text = std::get_if<scene::Text>(&look)) return ofWords(text->words);
    const scene::Rect area = scene::areaOf(look);
    return std::hash<double>()(area.w * scene::wholeScene.h + area.h);
}

// Takes in the rasters that pass the test. A failed one throws, and is forgotten.
template <typename Wait>
bool RasterCache::collect(Wait isReady) {
    bool any = false;
    const auto takeIn = [&](std::future<Raster>& making, SharedRaster& raster) {
        raster = std::make_shared<Raster>(making.get());
        any = true;
    };
    for (auto& [look, sizes] : looks_) {
        for (Entry& entry : sizes) {
            if (entry.mirror && entry.mirror->making.valid() &&
                isReady(entry.mirror->making, false)) {
                try {
                    takeIn(entry.mirror->making, entry.mirror->raster);
                } catch (...) {
                    entry.mirror.reset();
                    throw;
                }
            }
            const bool isNew = entry.made == frame_ && sizes.size() == 1;
            if (!entry.making.valid() || !isReady(entry.making, isNew)) continue;
            try {
                takeIn(entry.making, entry.raster);
            } catch (...) {
                sizes.erase(sizes.begin() + (&entry - sizes.data()));
                throw;
            }
        }
    }
    return any;
}

void RasterCache::beginFrame(bool patient) {
    ++frame_;
    patient_ = patient;
    collect([](const std::future<Raster>& making, bool) {
        return making.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

bool RasterCache::gather(Crew& crew, bool blocking,
                         std::chrono::steady_clock::time_point deadline) {
    // A box or a mirrored copy takes a few tenths of a millisecond to make, less than it may take
    // to wake a helper: on a busy virtual machine, three boxes shared out took 2 ms instead of 1.
    // The crew is woken for more than a few, or for more than one text, whose new letters may take
    // milliseconds.
    constexpr std::size_t few = 3;
    const auto texts = std::ranges::count_if(wanted_, &Recipe::isText);
    std::vector<std::packaged_task<Raster()>> recipes = inTurns(std::exchange(wanted_, {}));
    if (recipes.size() <= few && texts <= 1) {
        for (std::packaged_task<Raster()>& recipe : recipes) recipe();
    } else {
        crew.share(static_cast<int>(recipes.size()), [&](int index) { recipes[index](); });
    }

    return collect([&](const std::future<Raster>& making, bool isNew) {
        if (blocking) return true;
        // Only a wait that has time left asks the system, which may not give the thread back for
        // milliseconds.
        const auto left = isNew ? deadline - std::chrono::steady_clock::now()
                                : std::chrono::steady_clock::duration::zero();
        return making.wait_for(std::max(left, left.zero())) == std::future_status::ready;
    });
}

// The first recipe of each lane, then the second of each, and so on, the texts first in each
// turn since they take longest. In the order they came, a frame's new texts of one weight, such as
// the news's titles, had every helper waiting for its font while the texts of the other weights
// waited for a helper.
std::vector<std::packaged_task<Raster()>> RasterCache::inTurns(std::vector<Recipe> recipes) {
    struct Place {
        int turn;
        bool quick;  // a box or a mirrored copy
        std::size_t recipe;
    };
    std::map<int, int> taken;  // by lane
    std::vector<Place> order;
    for (std::size_t index = 0; index < recipes.size(); ++index) {
        const Recipe& recipe = recipes[index];
        order.push_back({taken[recipe.lane]++, !recipe.isText(), index});
    }
    std::ranges::stable_sort(order, {},
                             [](const Place& place) { return std::pair(place.turn, place.quick); });
    std::vector<std::packaged_task<Raster()>> tasks;
    for (const Place& place : order) tasks.push_back(std::move(recipes[place.recipe].task));
    return tasks;
}

std::future<Raster> RasterCache::want(std::function<Raster()> recipe, int lane) {
    return wanted_.emplace_back(std::packaged_task<Raster()>(std::move(recipe)), lane)
        .task.get_future();
}

bool standsInStill(const scene::Look& look, const Raster& raster, Size shown) {
    return std::holds_alternative<scene::Picture>(look) && raster.opaque.empty() &&
           stretchIsWithin(raster.frame, shown, 0.98, 1.02);
}

SharedRaster RasterCache::find(const scene::Look& look, Size size, Sizing sizing, bool mirrored) {
    auto& [key, sizes] = *looks_.try_emplace(keyOf(look)).first;
    const auto isServing = [&](const Entry& entry) {
        return (!entry.rough || sizing == Sizing::Changing) &&
               serves(entry.size, size, sizing,
                      entry.raster && standsInStill(look, *entry.raster, size));
    };
    if (std::ranges::none_of(sizes, isServing)) {
        const Size roomy{std::ceil(size.w * headroom), std::ceil(size.h * headroom)};
        make(key, sizing == Sizing::Changing ? roomy : size, sizing, sizes);
    }

    Entry& best = *std::ranges::min_element(sizes, {}, [&](const Entry& entry) {
        return std::tuple(!entry.raster, !isServing(entry), mismatch(entry.size, size));
    });
    if (!best.raster) return nullptr;
    best.lastUsed = frame_;
    return mirrored ? mirrorOf(best) : best.raster;
}

bool RasterCache::cameBack(const scene::Look& look, Size size) {
    const auto gone = std::ranges::find_if(
        gone_, [&](const Gone& picture) { return picture.size == size && picture.look == look; });
    if (gone == gone_.end()) return false;
    gone_.erase(gone);
    return true;
}

void RasterCache::letGo(const scene::Look& look, Entry& entry) {
    if (std::holds_alternative<scene::Picture>(look) && bytesOf(entry.raster) <= smallPicture) {
        gone_.push_back({look, entry.size});
        if (gone_.size() > goneRemembered) gone_.pop_front();
    }
    entry.raster = nullptr;
}

void RasterCache::make(const scene::Look& look, Size size, Sizing sizing, Sizes& sizes) {
    Entry entry{.size = size, .made = frame_, .lastUsed = frame_};
    if (const auto* picture = std::get_if<scene::Picture>(&look)) {
        // What a frame that may wait was the first to show, such as the capsule that opens at
        // each card after a tap, is likely to be shown again at the next tap.
        entry.worthKeeping = cameBack(look, size) || patient_;
        const std::filesystem::path file = assets_ / "art" / (picture->name + ".webp");
        // A painted picture is painted as it is decoded, away from the frames: a copy of a large
        // glow costs a frame more than all its painting.
        entry.making = workers_.start([this, file, size, paint = picture->paint] {
            Raster raster = decodePicture(file, size, &decoding_);
            if (paint.a != 0) tint(raster, paint);
            return raster;
        });
    } else if (const auto* box = std::get_if<scene::Box>(&look)) {
        entry.making = want([box = *box, size] { return rasterise(box, size); });
    } else {
        entry.rough = sizing == Sizing::Changing;
        const Detail detail = entry.rough ? Detail::Rough : Detail::Fine;
        const auto& text = std::get<scene::Text>(look);
        entry.making =
            want([this, text, size, detail] { return lettering_.rasterise(text, size, detail); },
                 laneOf(text));
    }
    sizes.push_back(std::move(entry));
}

SharedRaster RasterCache::mirrorOf(Entry& entry) {
    if (!entry.mirror) {
        entry.mirror = Mirror{.making = want([from = entry.raster] {
                                  Raster raster = *from;
                                  raster.mirror();
                                  return raster;
                              })};
    }
    entry.mirror->lastUsed = frame_;
    return entry.mirror->raster;
}

void RasterCache::endFrame(std::size_t budget) {
    struct Idle {
        const scene::Look* look;
        Entry* entry;
    };
    std::size_t total = 0;
    std::vector<Idle> idle;
    for (auto& [look, sizes] : looks_) {
        for (Entry& entry : sizes) {
            if (entry.mirror && entry.mirror->lastUsed != frame_) entry.mirror.reset();
            total += bytesOf(entry.raster);
            if (entry.raster && entry.lastUsed != frame_) idle.push_back({&look, &entry});
        }
    }
    if (total <= budget) return;

    std::ranges::sort(idle, std::ranges::greater{},
                      [](const Idle& raster) { return raster.entry->lastUsed; });
    std::size_t spare = spareBytes;
    std::erase_if(idle, [&](const Idle& raster) {
        const std::size_t bytes = bytesOf(raster.entry->raster);
        if (!raster.entry->worthKeeping || bytes > smallPicture || bytes > spare) return false;
        spare -= bytes;
        return true;
    });
    budget += spareBytes - spare;
    // The least recently used go first.
    for (auto raster = idle.rbegin(); raster != idle.rend() && total > budget; ++raster) {
        total -= bytesOf(raster->entry->raster);
        letGo(*raster->look, *raster->entry);
    }
    for (auto& [look, sizes] : looks_) {
        std::erase_if(sizes,
                      [](const Entry& entry) { return !entry.raster && !entry.making.valid(); });
    }
    std::erase_if(looks_, [](const auto& look) { return look.second.empty(); });
}

}  // namespace mirakosu::desktop
