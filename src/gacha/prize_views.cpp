/*
 * Builds the small pieces that prize pictures are put together from: capsules, framed prize slots,
 * lines of odds and gains with an icon. What a piece shows is set through its view, and view
 * handlers pass the change on to the parts inside. A slot therefore takes two numbers, the unit
 * and the border, and works out the stars, the element and the backing from them.
 */
#include "gacha/prize_views.h"

#include "data/capsule_odds.h"
#include "ui/decoration.h"
#include "ui/unit_views.h"
#include "ui/widgets.h"

namespace mirakosu::gacha {

using namespace ui;

Clip& capsuleShell(Clip& parent, double size) {
    return pictureByView(parent, "", Rect::around({}, size, size), [](Int view) {
        // The pictures are numbered by star count and not by the rarity code, hence the
        // conversion.
        return scene::numbered("gacha/capsule-", starsOf(Rarity{view}));
    });
}

Clip& sealedCapsule(Clip& parent, double size) {
    Clip& capsule = parent.add();
    // The corner radius of 0.45 is half of the 0.9 side, which makes the box a full circle.
    box(capsule, Rect::around({}, size * 0.9, size * 0.9), size * 0.45,
        {Colour::rgb(0xb9a0ff), Colour::rgb(0xffe3f3)});
    glow(capsule, {0, -size * 0.08}, size * 0.4, colour::white);
    icon(capsule, "star", {0, -size * 0.08}, size * 0.46);
    Clip& shell = capsuleShell(capsule, size);
    return capsule.onView([&shell](Int rarity) { shell.show(rarity); });
}

void followBorder(Clip& framex, Int gachaCase) {
    framex.onView([&framex, gachaCase](Int border) {
        // A border number leads to a prize of this case, the prize to a unit, and the unit to its
        // rarity.
        const Rarity rarity = unitEntry(unitOfPrize(gachaCase, prizeOfBorder(border))).rarity;
        // Each child gets a rarity as its view, so add only parts that read their view that way.
        for (const auto& part : framex.children()) part->show(rarity);
    });
}

void layOutPrizeSlot(Clip& slot, Int gachaCase, double size) {
    const Rect area = Rect::around({}, size, size);
    Clip& backing = elementBacking(slot, "", portraitWindow(area), 0);
    Clip& face = portrait(slot, "prize", portraitWindow(area));

    Clip& framex = slot.add("framex");
    rarityFrame(framex, "", area);
    rarityStars(framex, "", {0, size * 0.45}, size * 0.8);
    followBorder(framex, gachaCase);

    Clip& element = elementIcon(slot, "element", {-size * 0.41, -size * 0.41}, size * 0.32);
    // Showing a unit on the portrait sets the element icon, which in turn sets the backing, so
    // showPrize need not touch either.
    element.onView([&backing](Int code) { backing.show(code); });
    face.onView([&element](Int unit) { element.show(unitEntry(unit).element); });
}

void showPrize(Clip& slot, Int unit, Int border) {
    slot["prize"].show(unit);
    slot["framex"].show(border);
}

void layOutOddsLine(Clip& parent, Rect area, Rarity rarity, Int percent) {
    const double badgeWidth = area.w * 0.69;
    rarityBadge(parent, "", {area.x + badgeWidth / 2, area.centre().y}, badgeWidth).show(rarity);
    // The label spans the whole area but is set to the right, beside the badge that takes the left
    // 69%.
    label(parent, "", std::to_string(percent) + "%", area, right(plain(22)));
}

void layOutGain(Clip& parent, Rect area, const char* iconName, std::string_view words) {
    icon(parent, iconName, {area.x + area.h / 2, area.centre().y}, area.h);
    // With a height of 40 the words start at 46, which is 6 past the icon.
    const double indent = area.h * 1.15;
    label(parent, "", words, {area.x + indent, area.y, area.w - indent, area.h},
          left(outlined(area.h * 0.66)));
}

}  // namespace mirakosu::gacha
