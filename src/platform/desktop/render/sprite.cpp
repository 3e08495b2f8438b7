#include "platform/desktop/render/sprite.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "platform/desktop/render/boxes.h"

namespace mirakosu::desktop {
namespace {

// No raster has more pixels than this many views of the scene; a larger look is stretched.
constexpr double largestRaster = 1.5;
// Damage is rounded out to squares of this size, which keeps its outline simple.
constexpr int tile = 16;

bool isUpright(const scene::Transform& transform) {
    constexpr double slight = 1e-9;
    return std::abs(transform.b) < slight && std::abs(transform.c) < slight && transform.d > 0;
}

std::optional<Pixel> flatColour(const scene::Look& look) {
    const auto* box = std::get_if<scene::Box>(&look);
    if (box == nullptr || box->radius > 0 || box->edgeWidth > 0) return {};
    return box->fill.from == box->fill.to ? std::optional(pixelOf(box->fill.from)) : std::nullopt;
}

// A bar is a box that is scaled along its length. Stretching a raster would distort its ends, and a
// new one costs little.
Sizing sizingOf(const Item& item) {
    const bool isBar = std::holds_alternative<scene::Box>(item.clip->look) &&
                       item.clip->scaleX != item.clip->scaleY;
    return isBar ? Sizing::Still : item.sizing;
}

// The size at which to draw a look. A text may take any, which keeps its letters true to scale.
Size sizeOf(const scene::Look& look, const scene::Transform& toCanvas) {
    const scene::Rect area = scene::areaOf(look);
    const Size scale = scaleOf(toCanvas);
    const double steps = std::holds_alternative<scene::Text>(look) ? 64 : 1;
    return {std::round(area.w * scale.w * steps) / steps,
            std::round(area.h * scale.h * steps) / steps};
}

// The place on whole pixels of an upright look. Boxes meet their neighbours edge to edge; others
// keep one size wherever they move.
scene::Rect snapped(const scene::Look& look, const scene::Rect& exact, Size size) {
    if (std::holds_alternative<scene::Box>(look)) return PixelRect::nearest(exact).exact();
    const PixelRect place = PixelRect::nearest(scene::Rect::around(exact.centre(), size.w, size.h));
    return {1.0 * place.x, 1.0 * place.y, size.w, size.h};
}

Size limited(Size size, const PixelRect& view) {
    const double shrink = std::sqrt(largestRaster * view.w * view.h / (size.w * size.h));
    return shrink >= 1 ? size : Size{std::ceil(size.w * shrink), std::ceil(size.h * shrink)};
}

// The map that stretches a frame over an area.
scene::Transform stretching(Size frame, const scene::Rect& area) {
    return {area.w / frame.w, 0, 0, area.h / frame.h, area.x, area.y};
}

// What the sprites of a frame are made from.
struct Wardrobe {
    PixelRect view;
    RasterCache& rasters;
    std::span<const Sprite> before;

    // A clip's address may have passed to another, so its place must match as well.
    [[nodiscard]] SharedRaster lastWorn(const Item& item, const scene::Rect& place) const {
        const auto old = std::ranges::find(before, item.clip, &Sprite::clip);
        return old != before.end() && old->bounds.exact().overlaps(place) ? old->raster : nullptr;
    }
};

// A folded box costs so little that it is made anew at each size, unless it only sways: that needs
// finer steps than whole pixels. Returns whether the item is such a box.
bool dressFolded(Sprite& sprite, const Item& item, RasterCache& rasters) {
    const auto* box = std::get_if<scene::Box>(&item.clip->look);
    if (box == nullptr || !isUpright(item.toCanvas) || sizingOf(item) == Sizing::Swaying)
        return false;

    const PixelRect place = PixelRect::nearest(item.toCanvas.apply(box->area));
    const std::optional<int> width = foldedWidth(*box, {1.0 * place.w, 1.0 * place.h});
    if (!width || place.empty()) return false;

    sprite.raster = rasters.find(*box, {1.0 * *width, 1.0 * place.h}, Sizing::Still, false);
    sprite.toCanvas = {.tx = 1.0 * place.x, .ty = 1.0 * place.y};
    sprite.unfolding = place.w - *width;
    sprite.bounds = place;
    return true;
}

// Gives the sprite its raster and its place, if it has any pixels to show.
void dress(Sprite& sprite, const Item& item, const Wardrobe& wardrobe) {
    const scene::Look& look = item.clip->look;
    const bool upright = isUpright(item.toCanvas);
    const Sizing sizing = sizingOf(item);
    scene::Rect place = item.toCanvas.apply(scene::areaOf(look));
    Size size = sizeOf(look, item.toCanvas);
    if (upright && sizing == Sizing::Still) {
        place = snapped(look, place, size);
        size = {place.w, place.h};
    }
    if (!(size.w >= 1 && size.h >= 1)) return;

    const bool mirrored = upright && item.toCanvas.a < 0;
    sprite.raster = wardrobe.rasters.find(look, limited(size, wardrobe.view), sizing, mirrored);
    if (!sprite.raster) sprite.raster = wardrobe.lastWorn(item, place);
    if (!sprite.raster || sprite.raster->bounds.empty()) return;

    const Size frame = sprite.raster->frame;
    if (upright && sizing == Sizing::Still && frame != size &&
        standsInStill(look, *sprite.raster, size)) {
        place = snapped(look, place, frame);
    }
    sprite.toCanvas =
        upright ? stretching(frame, place) : item.toCanvas * stretching(frame, scene::areaOf(look));
    const scene::Rect inked = sprite.raster->bounds.exact().inset(sprite.aligned() ? 0 : -0.5);
    sprite.bounds = PixelRect::covering(sprite.toCanvas.apply(inked));
}

Sprite spriteOf(const Item& item, const Wardrobe& wardrobe) {
    const scene::Look& look = item.clip->look;
    const scene::Rect place = item.toCanvas.apply(scene::areaOf(look));
    const double spill = std::holds_alternative<scene::Text>(look) ? place.h / 2 : 0;
    if (!place.inset(-spill).overlaps(item.within.exact())) return {};

    Sprite sprite{.clip = item.clip,
                  .alpha = static_cast<unsigned>(std::lround(item.alpha * full)),
                  .windows = item.windows};
    if (const auto colour = flatColour(look); colour && isUpright(item.toCanvas)) {
        sprite.colour = *colour;
        if (*colour != 0) sprite.bounds = PixelRect::nearest(place);
    } else if (!dressFolded(sprite, item, wardrobe.rasters)) {
        dress(sprite, item, wardrobe);
    }
    sprite.bounds = sprite.bounds.intersected(item.within);
    return sprite;
}

PixelRect tilesUnder(const PixelRect& rect) {
    const int left = rect.x / tile * tile;
    const int top = rect.y / tile * tile;
    const auto roundUp = [](int edge) { return (edge + tile - 1) / tile * tile; };
    return {left, top, roundUp(rect.right()) - left, roundUp(rect.bottom()) - top};
}

}  // namespace

bool Sprite::aligned() const {
    return toCanvas ==
           scene::Transform{.tx = std::round(toCanvas.tx), .ty = std::round(toCanvas.ty)};
}

std::vector<Sprite> spritesOf(std::span<const Item> items, const PixelRect& view,
                              RasterCache& rasters, std::span<const Sprite> before) {
    std::vector<Sprite> sprites;
    sprites.reserve(items.size());
    for (const Item& item : items) {
        Sprite sprite = spriteOf(item, {view, rasters, before});
        if (!sprite.bounds.empty()) sprites.push_back(std::move(sprite));
    }
    return sprites;
}

std::size_t stillBeneath(std::span<const Sprite> before, std::span<const Sprite> after,
                         const PixelRect& view) {
    const auto areaOf = [](const PixelRect& rect) { return std::int64_t{rect.w} * rect.h; };
    const std::int64_t viewArea = areaOf(view);
    const auto isUnchanged = [&](const Sprite& sprite) {
        const auto old = std::ranges::find(before, sprite.clip, &Sprite::clip);
        return old != before.end() && *old == sprite;
    };
    for (std::size_t front = after.size(); front-- > 0;) {
        const Sprite& sprite = after[front];
        if (2 * areaOf(sprite.bounds) < viewArea || isUnchanged(sprite)) continue;

        const bool hides = !sprite.raster && alphaOf(sprite.colour) == full &&
                           sprite.alpha == full && sprite.windows.empty();
        std::int64_t painted = 0;
        for (const Sprite& beneath : after.first(front)) painted += areaOf(beneath.bounds);
        return !hides && painted >= 2 * viewArea ? front : 0;
    }
    return 0;
}

// All differs but the sprites that are in both frames, alike and in the same order.
Region difference(std::span<const Sprite> before, std::span<const Sprite> after) {
    std::unordered_map<const scene::Clip*, std::size_t> placeBefore(before.size());
    for (std::size_t i = 0; i < before.size(); ++i) placeBefore[before[i].clip] = i;

    Region damage;
    std::size_t next = 0;
    const auto dropUpTo = [&](std::size_t end) {
        for (; next < end; ++next) damage += tilesUnder(before[next].bounds);
    };
    for (const Sprite& sprite : after) {
        const auto old = placeBefore.find(sprite.clip);
        if (old != placeBefore.end() && old->second >= next && before[old->second] == sprite) {
            dropUpTo(old->second);
            ++next;
        } else {
            damage += tilesUnder(sprite.bounds);
        }
    }
    dropUpTo(before.size());
    return damage;
}

}  // namespace mirakosu::desktop
