#include "platform/desktop/render/renderer.h"

#include <utility>

#include <malloc.h>

#include "platform/desktop/render/compositor.h"
#include "platform/desktop/render/draw_list.h"
#include "platform/desktop/render/raster_cache.h"
#include "platform/desktop/render/sprite.h"

namespace mirakosu::desktop {
namespace {

// How long a frame may wait for pictures that it is the first to show: after a touch, long enough
// for most of a new screen to come whole. The first frame of all waits less, since the window has
// only just appeared, and what it does not show yet comes a frame later.
constexpr std::chrono::milliseconds patienceAfterTouch{25};
constexpr std::chrono::milliseconds patienceAtStart{12};

// The rasters that are kept for later take no more memory than this many views of the scene.
constexpr std::size_t viewsCached = 2;

// What lies beneath a large sprite that changes is kept painted, so that only its own changes are
// painted again. Once that sprite is gone, the underlay still holds much of what it hid.
void paintOverUnderlay(Underlay& underlay, std::span<const Sprite> shown,
                       std::span<const Sprite> sprites, const Region& damage, const PixelRect& view,
                       const Canvas& canvas, Crew& crew) {
    std::size_t beneath = damage.empty() ? 0 : stillBeneath(shown, sprites, view);
    if (beneath == 0 && !damage.empty() && underlay.holdsAny()) beneath = sprites.size();
    if (beneath == 0) {
        if (!damage.empty()) underlay.forget();
        paint(sprites, damage, canvas, crew);
        return;
    }

    std::vector<Sprite> layers{
        underlay.cover(sprites.first(beneath), canvas.width, canvas.height, crew)};
    layers.insert(layers.end(), sprites.begin() + static_cast<std::ptrdiff_t>(beneath),
                  sprites.end());
    paint(layers, damage, canvas, crew);
    if (beneath == sprites.size()) underlay.forget();
}

}  // namespace

struct Renderer::Parts {
    Loading loading;
    RasterCache rasters;
    DrawList list;
    std::vector<Sprite> shown;
    Underlay underlay;
    Canvas canvas;
    std::chrono::milliseconds patience = patienceAtStart;
    Crew crew;
};

// Memory that is fresh from the system costs more to touch than to paint. So all threads share one
// heap, which keeps what a raster frees for the next, at the price of taking turns at its lock.
// Only a raster of 2 MB or more, such as a backdrop, has memory of its own, which goes back to the
// system with it: kept, it would hold the heap at its largest long after a screen has changed.
void shareOneHeap() {
    constexpr int ofItsOwn = 2 * 1024 * 1024;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, ofItsOwn);
    mallopt(M_TRIM_THRESHOLD, 8 * ofItsOwn);
}

Renderer::Renderer(std::filesystem::path assets, Loading loading)
    : parts_(new Parts{loading, RasterCache(std::move(assets))}) {}

Renderer::~Renderer() = default;

std::vector<PixelRect> Renderer::draw(std::span<const scene::Clip* const> roots,
                                      const Canvas& canvas) {
    auto& [loading, rasters, list, shown, underlay, lastCanvas, patience, crew] = *parts_;
    const std::chrono::milliseconds waits = std::exchange(patience, {});
    const auto deadline = std::chrono::steady_clock::now() + waits;
    const PixelRect view = viewport(canvas.width, canvas.height);

    if (loading == Loading::Blocking) list.forgetMotion();
    const std::vector<Item>& items = list.flatten(roots, view);

    rasters.beginFrame(waits > waits.zero());
    std::vector<Sprite> sprites = spritesOf(items, view, rasters, shown);
    // The first pass makes what this frame is the first to show. A picture that arrives may want
    // a mirrored copy, which the second makes. Pictures that arrive later wait for the next frame.
    constexpr int passes = 2;
    for (int pass = 0;
         pass < passes && rasters.gather(crew, loading == Loading::Blocking, deadline); ++pass) {
        sprites = spritesOf(items, view, rasters, shown);
    }

    const Region whole({0, 0, canvas.width, canvas.height});
    const Region damage = canvas == lastCanvas ? difference(shown, sprites) & whole : whole;
    paintOverUnderlay(underlay, shown, sprites, damage, view, canvas, crew);
    shown = std::move(sprites);
    lastCanvas = canvas;
    rasters.endFrame(viewsCached * sizeof(Pixel) * view.w * view.h);
    return damage.rects();
}

void Renderer::bePatient() {
    parts_->patience = patienceAfterTouch;
}

void Renderer::invalidate() {
    parts_->canvas = {};
    parts_->underlay.forget();
}

}  // namespace mirakosu::desktop
