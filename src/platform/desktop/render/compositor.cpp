#include "platform/desktop/render/compositor.h"

#include <cmath>
#include <memory>

namespace mirakosu::desktop {
namespace {

constexpr Pixel barColour = pixelOf(scene::Colour::rgb(0x1c1038));

struct Release {
    void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using Image = std::unique_ptr<pixman_image_t, Release>;

Image solid(Pixel pixel) {
    const auto channel = [pixel](int shift) {
        return static_cast<std::uint16_t>((pixel >> shift & full) * 0x101);
    };
    const pixman_color_t colour{channel(16), channel(8), channel(0), channel(24)};
    return Image(pixman_image_create_solid_fill(&colour));
}

// The sprite's pixels, counted from the corner of its bounds.
Image sourceOf(const Sprite& sprite) {
    if (!sprite.raster) return solid(sprite.colour);

    const Raster& raster = *sprite.raster;
    Image image(pixman_image_create_bits(PIXMAN_a8r8g8b8, raster.bounds.w, raster.bounds.h,
                                         const_cast<Pixel*>(raster.pixels.data()),
                                         raster.bounds.w * static_cast<int>(sizeof(Pixel))));
    const scene::Rect bounds = sprite.bounds.exact();
    const scene::Point corner = sprite.toCanvas.undo({bounds.x, bounds.y});
    const scene::Point right = sprite.toCanvas.undo({bounds.x + 1, bounds.y});
    const scene::Point below = sprite.toCanvas.undo({bounds.x, bounds.y + 1});
    const auto fixed = [](double value) {
        return static_cast<pixman_fixed_t>(std::lround(value * pixman_fixed_1));
    };
    const pixman_transform_t toRaster{{
        {fixed(right.x - corner.x), fixed(below.x - corner.x), fixed(corner.x - raster.bounds.x)},
        {fixed(right.y - corner.y), fixed(below.y - corner.y), fixed(corner.y - raster.bounds.y)},
        {0, 0, pixman_fixed_1},
    }};
    pixman_image_set_transform(image.get(), &toRaster);
    pixman_image_set_filter(image.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    return image;
}

// Where the sprite's windows are round.
Region cornersOf(const Sprite& sprite) {
    Region corners;
    for (const auto& [area, radius] : sprite.windows) {
        const int side = static_cast<int>(std::ceil(radius));
        for (const int y : {area.y, area.bottom() - side}) {
            for (const int x : {area.x, area.right() - side}) {
                corners += sprite.bounds.intersected({x, y, side, side});
            }
        }
    }
    return corners;
}

// How much of the sprite its windows and its alpha let through on each pixel of `rect`.
Image cornerMask(const Sprite& sprite, const PixelRect& rect) {
    Image mask(pixman_image_create_bits(PIXMAN_a8, rect.w, rect.h, nullptr, 0));
    auto* row = reinterpret_cast<std::uint8_t*>(pixman_image_get_data(mask.get()));
    for (int y = rect.y; y < rect.bottom(); ++y, row += pixman_image_get_stride(mask.get())) {
        for (int x = rect.x; x < rect.right(); ++x) {
            unsigned share = sprite.alpha;
            for (const auto& [area, radius] : sprite.windows) {
                share = share * coverage(area.exact(), radius, x, y) / full;
            }
            row[x - rect.x] = static_cast<std::uint8_t>(share);
        }
    }
    return mask;
}

// Where nothing shows through the sprite.
PixelRect opaquePart(const Sprite& sprite) {
    if (sprite.alpha < full || !sprite.windows.empty()) return {};
    if (!sprite.raster) return alphaOf(sprite.colour) == full ? sprite.bounds : PixelRect{};
    if (!sprite.aligned()) return {};
    return sprite.raster->opaque
        .moved(static_cast<int>(sprite.toCanvas.tx), static_cast<int>(sprite.toCanvas.ty))
        .intersected(sprite.bounds);
}

void paintSprite(const Sprite& sprite, Region& region, pixman_image_t* target) {
    Image source = sourceOf(sprite);
    const auto lay = [&](pixman_op_t operation, const Image& mask, const PixelRect& rect) {
        pixman_image_composite32(operation, source.get(), mask.get(), target,
                                 rect.x - sprite.bounds.x, rect.y - sprite.bounds.y, 0, 0, rect.x,
                                 rect.y, rect.w, rect.h);
    };

    const Region corners = cornersOf(sprite) & region;
    for (const PixelRect& rect : corners.rects()) {
        lay(PIXMAN_OP_OVER, cornerMask(sprite, rect), rect);
    }
    region -= corners;

    const Region opaque = Region(opaquePart(sprite)) & region;
    for (const PixelRect& rect : opaque.rects()) lay(PIXMAN_OP_SRC, nullptr, rect);
    region -= opaque;

    // A flat colour is faded beforehand, since there is no fast way to fade it as it is laid.
    if (!sprite.raster) source = solid(dimmed(sprite.colour, sprite.alpha));
    const Image fade = sprite.raster && sprite.alpha < full ? solid(sprite.alpha << 24) : nullptr;
    for (const PixelRect& rect : region.rects()) lay(PIXMAN_OP_OVER, fade, rect);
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
    paintSprite({.colour = barColour}, uncovered, target.get());
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        paintSprite(*layer->first, layer->second, target.get());
    }
}

}  // namespace mirakosu::desktop
