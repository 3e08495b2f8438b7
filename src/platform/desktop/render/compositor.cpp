#include "platform/desktop/render/compositor.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/render/boxes.h"
#include "platform/desktop/render/image.h"

namespace mirakosu::desktop {
namespace {

constexpr Pixel barColour = pixelOf(scene::Colour::rgb(0x1c1038));

// Turning costs far more for each pixel than stretching does. A large sprite that is stretched
// anyway has no fine detail to lose, so it is turned at half size and then doubled.
constexpr int largeSprite = 400 * 400;
constexpr double softStretch = 1.2;
constexpr int coarseness = 2;

bool isTurnedAndSoft(const Sprite& sprite) {
    const Size stretch = scaleOf(sprite.toCanvas);
    return sprite.toCanvas.b != 0 && sprite.bounds.w * sprite.bounds.h >= largeSprite &&
           std::min(stretch.w, stretch.h) >= softStretch;
}

// The sprite's pixels, counted from the corner of its bounds. They are right within `needed`.
Image sourceOf(const Sprite& sprite, const Region& needed) {
    if (!sprite.raster) return solidImage(sprite.colour);

    const auto shift = [](int x, int y) { return scene::Transform{.tx = 1.0 * x, .ty = 1.0 * y}; };
    const scene::Transform placement = shift(-sprite.bounds.x, -sprite.bounds.y) * sprite.toCanvas *
                                       shift(sprite.raster->bounds.x, sprite.raster->bounds.y);
    Image image = imageOf(*sprite.raster);
    if (!isTurnedAndSoft(sprite)) {
        place(image, placement);
        return image;
    }

    // The coarse copy has a margin of one pixel, so that its edges do not fade as it is doubled.
    const scene::Transform toCoarse{1.0 / coarseness, 0, 0, 1.0 / coarseness, 1, 1};
    const auto coarsePart = [&](const PixelRect& rect) {
        const scene::Rect part = rect.moved(-sprite.bounds.x, -sprite.bounds.y).exact();
        return PixelRect::covering(toCoarse.apply(part).inset(-1));
    };
    const PixelRect whole = coarsePart(sprite.bounds);
    Image coarse(pixman_image_create_bits(PIXMAN_a8r8g8b8, whole.w, whole.h, nullptr, 0));
    place(image, toCoarse * placement);
    for (const PixelRect& rect : needed.rects()) {
        const PixelRect part = coarsePart(rect);
        lay(PIXMAN_OP_SRC, image, part, nullptr, coarse, part.x, part.y);
    }
    place(coarse, {coarseness, 0, 0, coarseness, -coarseness, -coarseness});
    return coarse;
}

// Where a window is round, within `bounds`.
Region cornersOf(const Window& window, const PixelRect& bounds) {
    const auto& [area, radius] = window;
    const int side = static_cast<int>(std::ceil(radius));
    Region corners;
    for (const int y : {area.y, area.bottom() - side}) {
        for (const int x : {area.x, area.right() - side}) {
            corners += bounds.intersected({x, y, side, side});
        }
    }
    return corners;
}

// Where the sprite's windows are round.
Region cornersOf(const Sprite& sprite) {
    Region corners;
    for (const Window& window : sprite.windows) {
        for (const PixelRect& rect : cornersOf(window, sprite.bounds).rects()) corners += rect;
    }
    return corners;
}

// How much of the sprite its windows and its alpha let through on each pixel of `rect`. The
// sprite lies within its windows, which let all through but at their corners.
Image cornerMask(const Sprite& sprite, const PixelRect& rect) {
    Image mask(pixman_image_create_bits(PIXMAN_a8, rect.w, rect.h, nullptr, 0));
    auto* pixels = reinterpret_cast<std::uint8_t*>(pixman_image_get_data(mask.get()));
    const int stride = pixman_image_get_stride(mask.get());
    for (int y = 0; y < rect.h; ++y) std::fill_n(pixels + y * stride, rect.w, sprite.alpha);
    for (const Window& window : sprite.windows) {
        for (const PixelRect& corner : cornersOf(window, rect).rects()) {
            for (int y = corner.y; y < corner.bottom(); ++y) {
                std::uint8_t* row = pixels + (y - rect.y) * stride - rect.x;
                for (int x = corner.x; x < corner.right(); ++x) {
                    const unsigned share = row[x];
                    row[x] = static_cast<std::uint8_t>(
                        share * coverage(window.area.exact(), window.radius, x, y) / full);
                }
            }
        }
    }
    return mask;
}

// Where nothing shows through the sprite.
PixelRect opaquePart(const Sprite& sprite) {
    if (sprite.alpha < full || !sprite.windows.empty()) return {};
    if (!sprite.raster) return alphaOf(sprite.colour) == full ? sprite.bounds : PixelRect{};
    if (!sprite.aligned()) return {};
    PixelRect opaque = sprite.raster->opaque;
    opaque.w += sprite.unfolding;
    return opaque.moved(static_cast<int>(sprite.toCanvas.tx), static_cast<int>(sprite.toCanvas.ty))
        .intersected(sprite.bounds);
}

void paintSprite(const Sprite& sprite, Region& region, const Image& target) {
    Image source = sourceOf(sprite, region);
    const auto put = [&](pixman_op_t operation, const Image& mask, const PixelRect& rect) {
        const PixelRect from = rect.moved(-sprite.bounds.x, -sprite.bounds.y);
        lay(operation, source, from, mask, target, rect.x, rect.y);
    };

    const Region corners = cornersOf(sprite) & region;
    for (const PixelRect& rect : corners.rects()) {
        put(PIXMAN_OP_OVER, cornerMask(sprite, rect), rect);
    }
    region -= corners;

    const Region opaque = Region(opaquePart(sprite)) & region;
    for (const PixelRect& rect : opaque.rects()) put(PIXMAN_OP_SRC, nullptr, rect);
    region -= opaque;

    // A flat colour is faded beforehand, since there is no fast way to fade it as it is laid.
    if (!sprite.raster) source = solidImage(dimmed(sprite.colour, sprite.alpha));
    const Image fade =
        sprite.raster && sprite.alpha < full ? solidImage(sprite.alpha << 24) : nullptr;
    for (const PixelRect& rect : region.rects()) put(PIXMAN_OP_OVER, fade, rect);
}

// Paints a folded box strip by strip: its left end, its middle again and again, and its right end.
void paintUnfolded(const Sprite& box, const Region& region, const Image& target) {
    const int end = (box.raster->bounds.w - foldWidth) / 2;
    const int left = static_cast<int>(box.toCanvas.tx);
    const int rightEnd = end + foldWidth + box.unfolding;
    Sprite strip = box;
    const auto put = [&](int x, int width, int shift) {
        strip.toCanvas.tx = left + shift;
        strip.bounds = box.bounds.intersected({left + x, box.bounds.y, width, box.bounds.h});
        Region part = region & Region(strip.bounds);
        if (!part.empty()) paintSprite(strip, part, target);
    };

    put(0, end, 0);
    for (int x = end; x < rightEnd; x += foldWidth) {
        put(x, std::min(foldWidth, rightEnd - x), x - end);
    }
    put(rightEnd, end, box.unfolding);
}

}  // namespace

void paint(std::span<const Sprite> sprites, const Region& damage, const Canvas& canvas) {
    if (damage.empty()) return;

    // From the front, find what is left to be seen of each sprite.
    Region uncovered = damage;
    std::vector<std::pair<const Sprite*, Region>> layers;
    layers.reserve(sprites.size());
    for (auto sprite = sprites.rbegin(); sprite != sprites.rend(); ++sprite) {
        const Region seen = uncovered & Region(sprite->bounds);
        if (seen.empty()) continue;
        layers.emplace_back(&*sprite, seen);
        uncovered -= Region(opaquePart(*sprite));
    }

    const Image target(pixman_image_create_bits(PIXMAN_x8r8g8b8, canvas.width, canvas.height,
                                                canvas.pixels, canvas.pitch));
    paintSprite({.colour = barColour}, uncovered, target);
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        auto& [sprite, seen] = *layer;
        if (sprite->unfolding > 0) {
            paintUnfolded(*sprite, seen, target);
        } else {
            paintSprite(*sprite, seen, target);
        }
    }
}

}  // namespace mirakosu::desktop

namespace mirakosu::desktop {

Sprite Underlay::cover(std::span<const Sprite> sprites, int width, int height) {
    const PixelRect whole{0, 0, width, height};
    if (!raster_ || raster_->bounds != whole) {
        raster_ = std::make_shared<Raster>(Size{1.0 * width, 1.0 * height});
        raster_->opaque = whole;
        sprites_.clear();
    }
    const Region damage = sprites_.empty() ? Region(whole) : difference(sprites_, sprites);
    paint(sprites, damage & Region(whole),
          {raster_->pixels.data(), width, height, width * static_cast<int>(sizeof(Pixel))});
    sprites_.assign(sprites.begin(), sprites.end());
    return {.raster = raster_, .bounds = whole};
}

}  // namespace mirakosu::desktop
