#include "platform/desktop/render/renderer.h"

#include <malloc.h>

#include "platform/desktop/render/compositor.h"
#include "platform/desktop/render/draw_list.h"
#include "platform/desktop/render/raster_cache.h"
#include "platform/desktop/render/sprite.h"

namespace mirakosu::desktop {
namespace {

// How long a frame may take while it waits for pictures that it is the first to show.
constexpr std::chrono::milliseconds patience{25};

// The rasters that are kept for later take no more memory than this many views of the scene.
constexpr std::size_t viewsCached = 5;

}  // namespace

struct Renderer::Parts {
    Loading loading;
    RasterCache rasters;
    DrawList list;
    std::vector<Sprite> shown;
    Canvas canvas;
};

Renderer::Renderer(std::filesystem::path assets, Loading loading)
    : parts_(new Parts{loading, RasterCache(std::move(assets))}) {
    // Blocks the size of a picture go back to the system when freed, rather than stay in the heap.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

Renderer::~Renderer() = default;

std::vector<PixelRect> Renderer::draw(std::span<const scene::Clip* const> roots,
                                      const Canvas& canvas) {
    auto& [loading, rasters, list, shown, lastCanvas] = *parts_;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    const PixelRect view = viewport(canvas.width, canvas.height);

    if (loading == Loading::Blocking) list.forgetMotion();
    const std::vector<Item>& items = list.flatten(roots, view);

    rasters.beginFrame();
    std::vector<Sprite> sprites = spritesOf(items, view, rasters);
    if (loading == Loading::Blocking ? rasters.awaitAll() : rasters.awaitNew(deadline)) {
        sprites = spritesOf(items, view, rasters);
    }

    const Region whole({0, 0, canvas.width, canvas.height});
    const Region damage = canvas == lastCanvas ? difference(shown, sprites) & whole : whole;
    paint(sprites, damage, canvas);
    shown = std::move(sprites);
    lastCanvas = canvas;
    rasters.endFrame(viewsCached * sizeof(Pixel) * view.w * view.h);
    return damage.rects();
}

void Renderer::invalidate() {
    parts_->canvas = {};
}

}  // namespace mirakosu::desktop
