#include "platform/desktop/render/compositor.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/desktop/render/boxes.h"
#include "platform/desktop/render/image.h"
#include "platform/desktop/render/turning.h"

namespace mirakosu::desktop {
namespace {

constexpr Pixel barColour = pixelOf(scene::Colour::rgb(0x1c1038));

bool isTurned(const Sprite& sprite) {
    return sprite.toCanvas.b != 0 || sprite.toCanvas.c != 0;
}

// From the raster's first pixel to the canvas.
scene::Transform placementOf(const Sprite& sprite) {
    return sprite.toCanvas * scene::Transform{.tx = 1.0 * sprite.raster->bounds.x,
                                              .ty = 1.0 * sprite.raster->bounds.y};
}

// The sprite's pixels, counted from the corner of its bounds.
Image sourceOf(const Sprite& sprite) {
    if (!sprite.raster) return solidImage(sprite.colour);
    Image image = imageOf(*sprite.raster);
    place(image, scene::Transform{.tx = -1.0 * sprite.bounds.x, .ty = -1.0 * sprite.bounds.y} *
                     placementOf(sprite));
    return image;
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

// How much of each pixel near its corners a window covers, counted inwards from the nearest
// corner. Windows of one size and roundness are alike at all four corners, wherever they are.
const std::vector<std::uint8_t>& cornerShape(const Window& window, int side) {
    constexpr std::size_t mostShapes = 64;
    using Key = std::tuple<int, int, double>;
    // Each painter keeps its own.
    thread_local std::map<Key, std::vector<std::uint8_t>> shapes;
    const Key key{window.area.w, window.area.h, window.radius};
    if (const auto known = shapes.find(key); known != shapes.end()) return known->second;

    if (shapes.size() >= mostShapes) shapes.clear();
    std::vector<std::uint8_t>& shape = shapes[key];
    const scene::Rect area{0, 0, 1.0 * window.area.w, 1.0 * window.area.h};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            shape.push_back(static_cast<std::uint8_t>(coverage(area, window.radius, x, y)));
        }
    }
    return shape;
}

// How much of the sprite its windows and its alpha let through on each pixel of `rect`. The
// sprite lies within its windows, which let all through but at their corners.
Image cornerMask(const Sprite& sprite, const PixelRect& rect) {
    Image mask(pixman_image_create_bits(PIXMAN_a8, rect.w, rect.h, nullptr, 0));
    auto* pixels = reinterpret_cast<std::uint8_t*>(pixman_image_get_data(mask.get()));
    const int stride = pixman_image_get_stride(mask.get());
    for (int y = 0; y < rect.h; ++y) std::fill_n(pixels + y * stride, rect.w, sprite.alpha);
    for (const Window& window : sprite.windows) {
        const PixelRect& area = window.area;
        const int side = static_cast<int>(std::ceil(window.radius));
        const std::vector<std::uint8_t>& shape = cornerShape(window, side);
        const auto inwards = [side](int offset, int length) {
            return std::min({offset, length - 1 - offset, side - 1});
        };
        for (const PixelRect& corner : cornersOf(window, rect).rects()) {
            for (int y = corner.y; y < corner.bottom(); ++y) {
                std::uint8_t* row = pixels + (y - rect.y) * stride - rect.x;
                const std::uint8_t* shapeRow = &shape[inwards(y - area.y, area.h) * side];
                for (int x = corner.x; x < corner.right(); ++x) {
                    const unsigned share = row[x];
                    row[x] = static_cast<std::uint8_t>(
                        share * shapeRow[inwards(x - area.x, area.w)] / full);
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

// The canvas, and the same pixels as the compositor sees them.
struct Target {
    const Canvas& canvas;
    Image image;
};

void paintSprite(const Sprite& sprite, Region& region, const Target& target) {
    const Region corners = cornersOf(sprite) & region;
    const bool turned = sprite.raster && isTurned(sprite);
    Image source = corners.empty() && turned ? nullptr : sourceOf(sprite);
    const auto put = [&](pixman_op_t operation, const Image& mask, const PixelRect& rect) {
        const PixelRect from = rect.moved(-sprite.bounds.x, -sprite.bounds.y);
        lay(operation, source, from, mask, target.image, rect.x, rect.y);
    };

    for (const PixelRect& rect : corners.rects()) {
        put(PIXMAN_OP_OVER, cornerMask(sprite, rect), rect);
    }
    region -= corners;

    if (turned) {
        for (const PixelRect& rect : region.rects()) {
            layTurned(*sprite.raster, placementOf(sprite), sprite.alpha, rect, target.canvas);
        }
        return;
    }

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
void paintUnfolded(const Sprite& box, const Region& region, const Target& target) {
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

void paintPart(std::span<const Sprite> sprites, const Region& damage, const Canvas& canvas) {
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

    const Target target{canvas,
                        Image(pixman_image_create_bits(PIXMAN_x8r8g8b8, canvas.width, canvas.height,
                                                       canvas.pixels, canvas.pitch))};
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

// Bands of the canvas that hold about as much of the damage each, `most` at most. Damage too small
// to be worth sharing stays in one.
std::vector<Region> bandsOf(const Region& damage, int most, int width) {
    constexpr long enoughToShare = 24 * 1024;
    const std::vector<PixelRect> rects = damage.rects();
    long total = 0;
    int top = rects.front().y;
    int bottom = rects.front().bottom();
    for (const PixelRect& rect : rects) {
        total += long{rect.w} * rect.h;
        top = std::min(top, rect.y);
        bottom = std::max(bottom, rect.bottom());
    }
    const long count = std::clamp(total / enoughToShare, 1L, long{most});
    if (count == 1) return {damage};

    std::vector<long> rows(bottom - top);
    for (const PixelRect& rect : rects) {
        for (int y = rect.y; y < rect.bottom(); ++y) rows[y - top] += rect.w;
    }
    std::vector<Region> bands;
    long sofar = 0;
    int start = top;
    for (int y = top; y < bottom; ++y) {
        sofar += rows[y - top];
        if (sofar * count >= total * (long(bands.size()) + 1) || y + 1 == bottom) {
            bands.push_back(damage & Region(PixelRect{0, start, width, y + 1 - start}));
            start = y + 1;
        }
    }
    return bands;
}

// Whether the damage holds at least `enough` pixels of sprites, counting each sprite that lies on
// it, and a turned one three times: each of its pixels costs about as much to lay as three others.
bool holdsAtLeast(std::span<const Sprite> sprites, const std::vector<PixelRect>& damage,
                  long enough) {
    long area = 0;
    for (const Sprite& sprite : sprites) {
        const long weight = sprite.raster && isTurned(sprite) ? 3 : 1;
        for (const PixelRect& rect : damage) {
            const PixelRect shared = sprite.bounds.intersected(rect);
            if (!shared.empty()) area += weight * shared.w * shared.h;
        }
        if (area >= enough) return true;
    }
    return false;
}

}  // namespace

void paint(std::span<const Sprite> sprites, const Region& damage, const Canvas& canvas,
           Crew& crew) {
    if (damage.empty()) return;
    // Below this much work, waking the crew costs the processor more than the painting it shares:
    // most of what a calm screen spends. The work is counted in pixels of sprites on the damage, a
    // turned sprite's three times over. Found by measuring the animated home screen, where little
    // is turned and one thread lays this many pixels in 1.5 to 2.5 ms; a battle frame of turned
    // fighters took up to 3.4 ms on one thread while they counted once.
    constexpr long worthSharing = 1'000'000;
    if (!holdsAtLeast(sprites, damage.rects(), worthSharing)) {
        return paintPart(sprites, damage, canvas);
    }
    // Some bands cost more than others, so there are more bands than painters, and each painter
    // that is done takes the next.
    constexpr int bandsEach = 3;
    const std::vector<Region> bands = bandsOf(damage, bandsEach * crew.size(), canvas.width);
    if (bands.size() == 1) return paintPart(sprites, damage, canvas);
    crew.share(static_cast<int>(bands.size()),
               [&](int band) { paintPart(sprites, bands[band], canvas); });
}

}  // namespace mirakosu::desktop

namespace mirakosu::desktop {

Sprite Underlay::cover(std::span<const Sprite> sprites, int width, int height, Crew& crew) {
    const PixelRect whole{0, 0, width, height};
    if (!raster_ || raster_->bounds != whole) {
        raster_ = std::make_shared<Raster>(Size{1.0 * width, 1.0 * height});
        raster_->opaque = whole;
        sprites_.clear();
    }
    const Region damage = sprites_.empty() ? Region(whole) : difference(sprites_, sprites);
    paint(sprites, damage & Region(whole),
          {raster_->pixels.data(), width, height, width * static_cast<int>(sizeof(Pixel))}, crew);
    sprites_.assign(sprites.begin(), sprites.end());
    return {.raster = raster_, .bounds = whole};
}

}  // namespace mirakosu::desktop
