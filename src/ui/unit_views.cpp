/*
 * Builds the clips that draw units, elements and rarities, and keeps their art in step with the
 * number shown on them. A builder lays out its parts once and hangs a view handler on the clip.
 * Showing a unit id on a slot then runs down through framed portrait, face, backing, frame, icon
 * and stars, each picking its own art or colour. The locked look is filled separately, through
 * showInSlot.
 */
#include "ui/unit_views.h"

#include <algorithm>
#include <array>

#include "data/units.h"
#include "ui/decoration.h"
#include "ui/widgets.h"

namespace mirakosu::ui {
namespace {

// The rig on which every unit is drawn, in its own units, around the point between the feet.
constexpr double rigSize = 512;
constexpr Rect rigFigure{-256, -488, rigSize, rigSize};
constexpr Rect rigEyes{-104, -298, 208, 104};
constexpr Rect rigShadow{-130, -26, 260, 52};

constexpr Int idleViews = 120;
constexpr Int breathViews = 60;
constexpr Int blinkView = 84;

// Beyond every level field, so that no stored slot can name it.
constexpr Int lockedView = 201;

// Scales around the origin, so the feet stay put at every size. At size 256 the scale is 0.5 and
// the figure becomes {-128, -244, 256, 256}.
Rect toSize(Rect rigArea, double size) {
    const double scale = size / rigSize;
    return {rigArea.x * scale, rigArea.y * scale, rigArea.w * scale, rigArea.h * scale};
}

void setArt(Clip& clip, std::string art) {
    std::get<scene::Picture>(clip.look).name = std::move(art);
}

std::string auraArt(Int unit) {
    if (!isUnit(unit)) return {};
    const Rarity rarity = unitEntry(unit).rarity;
    if (rarity == Rarity::MegaRare) return "effects/aura-mega";
    return rarity == Rarity::UltraRare ? "effects/aura-ultra" : "";
}

// The lowest code that an opponent has; a view below it is a copy not yet filled in.
constexpr Int lowestRarityCode = 8;

bool isRarity(Int view) {
    return view >= lowestRarityCode;
}

// The view is tested before it is turned into a Rarity. Stars count from 1 and the array from 0,
// so three stars in "frames/" give "frames/ultra-rare"; at() throws should the count lie outside 1
// to 4.
std::string rarityArt(const char* folder, Int view) {
    constexpr std::array byStars{"rare", "super-rare", "ultra-rare", "mega-rare"};
    if (!isRarity(view)) return {};
    return std::string(folder) + byStars.at(starsOf(Rarity{view}) - 1);
}

// A negative inset grows the area: 120 wide gains 20 on each side and becomes 160.
Rect frameReach(Rect area) {
    return area.inset(-area.w / 6);
}

// Hands a slot's or portrait's unit on to the parts that show its element and rarity.
void followUnit(Clip& clip, Clip& byElement, Clip& byRarity) {
    // An id that is no unit leaves the element and rarity as they were. Both parts are held by
    // reference and must live as long as the clip.
    clip.onView([&byElement, &byRarity](Int unit) {
        if (!isUnit(unit)) return;
        byElement.show(unitEntry(unit).element);
        byRarity.show(unitEntry(unit).rarity);
    });
}

// Returns the plate that hangs below a slot's frame.
Rect addPlate(Clip& parent, Rect area, Colour line) {
    // A quarter of the height, within 23 to 28: an area 80 high gets 23, one of 100 gets 25 and
    // one of 120 gets 28.
    const double height = std::clamp(area.h * 0.25, 23.0, 28.0);
    const Rect plate{area.x + 2, area.bottom() + area.h * 0.07, area.w - 4, height};
    parent.add("", scene::Box{plate, height / 2, colour::well, line, 1.5});
    return plate;
}

void addLockedLook(Clip& slot, Rect area) {
    Clip& locked = slot.add().onlyOn("u");
    const Rect window = portraitWindow(area);
    box(locked, window, 0, {Colour::rgb(0x7468ad), Colour::rgb(0x5a4f94)});
    Clip& silhouette = pictureByView(locked, "silhouette", window,
                                     [](Int unit) { return unitArt(unit, "figure"); });
    std::get<scene::Picture>(silhouette.look).paint = colour::ink;
    picture(locked, "frames/locked", frameReach(area));
    label(locked, "", "?", area.moved(0, -area.h * 0.06), plain(area.h * 0.3, colour::quiet));

    const Rect plate = addPlate(locked, area, colour::rim.faded(0.25));
    Clip& id = label(locked, "", "", plate, caption(plate.h * 0.68, colour::rim));
    // The number comes from the silhouette's view, so showInSlot sets picture and number with one
    // call.
    silhouette.onView([&id](Int unit) { id.setText(scene::numbered("No. ", unit)); });
}

void addLevelPlate(Clip& owned, Rect area) {
    const Rect plate = addPlate(owned, area, colour::rim.faded(0.6));
    const double height = plate.h;
    label(owned, "lvl", "", {plate.x + plate.w * 0.36, plate.y, plate.w * 0.54, height},
          right(plain(height * 0.74)));
    label(owned, "", "Lv.", {plate.x + plate.w * 0.1, plate.y, plate.w * 0.3, height},
          left(caption(height * 0.68)));
}

}  // namespace

std::string unitArt(Int unit, const char* kind) {
    return isUnit(unit) ? "units/" + std::to_string(unit) + "/" + kind : "";
}

Clip& figure(Clip& parent, const std::string& name, Point feet, double size) {
    Clip& clip = parent.add(name).at(feet);
    Clip& aura = picture(clip, "", toSize(rigFigure, size));
    picture(clip, "effects/shadow", toSize(rigShadow, size)).onlyOn(1, unitCount);

    Clip& idle = clip.add("char");
    Clip& body = picture(idle, "", toSize(rigFigure, size));
    Clip& eyes = picture(idle, "", toSize(rigEyes, size)).onlyOn(blinkView, blinkView + 3);
    // The scale works from the clip's origin, which is at the feet, so the head moves and the
    // soles stay on the ground.
    idle.onView([&idle](Int view) { idle.scaleY = 1 + 0.014 * scene::wave(view, breathViews); });
    // Neighbours do not breathe in step.
    idle.loopAt(idleViews).play(1 + static_cast<Int>(scatter(static_cast<Int>(feet.x), 0) * 60));

    // The outer clip's view is the unit id, the inner one's the moment of the idle loop. Only
    // names change here, so another unit takes over without restarting the breathing.
    return clip.onView([&aura, &body, &eyes](Int unit) {
        setArt(aura, auraArt(unit));
        setArt(body, unitArt(unit, "figure"));
        setArt(eyes, unitArt(unit, "blink"));
    });
}

Clip& stillFigure(Clip& parent, Int unit, Point feet, double size) {
    return picture(parent, unitArt(unit, "figure"), toSize(rigFigure, size).moved(feet.x, feet.y));
}

Clip& portrait(Clip& parent, const std::string& name, Rect area) {
    return pictureByView(parent, name, area, [](Int unit) { return unitArt(unit, "portrait"); });
}

Clip& framedPortrait(Clip& parent, const std::string& name, Rect area) {
    Clip& clip = parent.add(name).at(area.centre());
    const Rect window = portraitWindow(area.centred());
    Clip& backing = elementBacking(clip, "", window, 0);
    Clip& face = portrait(clip, "", window);
    followUnit(clip, backing, rarityFrame(clip, "", area.centred()));
    return clip.onView([&face](Int unit) { face.show(unit); });
}

Clip& portraitSlot(Clip& parent, const std::string& name, Rect area) {
    Clip& slot = control(parent, name, area).label("u", lockedView);
    const Rect own = area.centred();
    // Views 1 to 200 show this part and 201 the locked one, so the two looks do not mix.
    Clip& owned = slot.add().onlyOn(1, lockedView - 1);
    Clip& framed = framedPortrait(owned, "", own);
    addLevelPlate(owned, own);
    const Point corner{own.x + own.w * 0.09, own.y + own.h * 0.09};
    Clip& element = elementIcon(owned, "", corner, own.w * 0.34);
    followUnit(slot, element,
               rarityStars(owned, "", {0, own.bottom() - own.h * 0.05}, own.w * 0.8));
    addLockedLook(slot, own);
    return slot.onView([&framed](Int unit) { framed.show(unit); });
}

// A level of 0 or less means not owned. The slot's view is then taken up by "u", so the id goes to
// the silhouette instead; the old level text stays, hidden with the owned part.
void showInSlot(Clip& slot, Int unit, Int level) {
    if (level > 0) {
        slot.show(unit);
        slot["lvl"].setText(level);
    } else {
        slot.show("u");
        slot["silhouette"].show(unit);
    }
}

// The three named parts follow no common view, so a caller shows the unit on "char" and the
// element code on "bgx" and "elementx". Rays, twinkles and figure are cut off at the rounded
// window; rim and icon are added outside the mask and lie on top.
void unitShowcase(Clip& parent, Rect window, double figureSize) {
    constexpr double radius = 16;
    elementBacking(parent, "bgx", window, radius);
    Clip& inside = masked(parent, window, radius);
    rays(inside, window.centre(), 380, colour::white.faded(0.55));
    twinkles(inside, window.inset(24), 7);
    figure(inside, "char", {window.centre().x, window.bottom() - 20}, figureSize);
    rim(parent, window, radius, colour::ink, 3);
    elementIcon(parent, "elementx", {window.x + 46, window.y + 46}, 68);
}

Clip& elementIcon(Clip& parent, const std::string& name, Point centre, double size) {
    return pictureByView(parent, name, Rect::around(centre, size, size), [](Int view) {
        return view >= 1 && view <= elementCount ? "elements/" + std::to_string(view) : "";
    });
}

Clip& elementBacking(Clip& parent, const std::string& name, Rect area, double radius) {
    Clip& clip = parent.add(name, scene::Box{area.centred(), radius}).at(area.centre());
    return clip.onView([&clip](Int view) {
        const Colour base = colour::of(Element{view});
        std::get<scene::Box>(clip.look).fill = {colour::lighter(base, 0.15),
                                                colour::lighter(base, 0.72)};
    });
}

Clip& rarityFrame(Clip& parent, const std::string& name, Rect area) {
    return pictureByView(parent, name, frameReach(area),
                         [](Int view) { return rarityArt("frames/", view); });
}

// Both the owned and the locked look take their window from here, 7.5 percent of the width in from
// each side, so they line up: 120 wide leaves 102.
Rect portraitWindow(Rect frameArea) {
    return frameArea.inset(frameArea.w * 0.075);
}

Clip& rarityStars(Clip& parent, const std::string& name, Point centre, double width) {
    return pictureByView(parent, name, Rect::around(centre, width, width * 28 / 96), [](Int view) {
        return isRarity(view) ? "stars/" + std::to_string(starsOf(Rarity{view})) : "";
    });
}

Clip& rarityBadge(Clip& parent, const std::string& name, Point centre, double width) {
    return pictureByView(parent, name, Rect::around(centre, width, width * 44 / 180),
                         [](Int view) { return rarityArt("badges/", view); });
}

}  // namespace mirakosu::ui
