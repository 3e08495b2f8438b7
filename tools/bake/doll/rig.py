"""Poses a unit's pieces, stacks them by depth, and adds their shadows and the ink contour."""

import math
from collections import defaultdict
from dataclasses import dataclass, replace

from jobs import BrokenSource

from . import colours, drawings
from .painter import NOT_DRAWN, Brush, Painter, Silhouette, group


@dataclass(frozen=True)
class Layer:
    folder: str
    depth: str  # where the shapes go that are in no depth's group


# By column of units.csv, in the table's order.
LAYERS = {
    "head": Layer("heads", "head"),
    "eyes": Layer("eyes", "eye"),
    "mouth": Layer("mouths", "mouth"),
    "fringe": Layer("fringes", "hair"),
    "hairdo": Layer("hairdos", "hair-back"),
    "outfit": Layer("outfits", "body"),
    "sleeves": Layer("sleeves", "sleeve"),
    "legs": Layer("legs", "leg"),
    "hat": Layer("hats", "hat"),
    "prop": Layer("props", "prop"),
    "offhand": Layer("props", "prop"),
    "extras": Layer("extras", "back"),
}

BEHIND_THE_HEAD = ["hat-back", "hair-back"]
BODY = ["tail", "leg", "lower-body", "body"]
ARMS = ["drape", "sleeve", "cuff", "shoulder", "collar", "prop", "hand", "over-hand"]
HEAD = ["head", "face", "eye", "glint", "closed", "mouth", "mask", "hair", "brow", "lock", "hat"]
DEPTHS = ["back", *BEHIND_THE_HEAD, *BODY, *ARMS, *HEAD, "front"]

# The elbow and the hand of the arm on the picture's right. Sleeves are drawn on "hold".
ARM_POSES = {
    "hold": ((72, 346), (119, 354)),
    "down": ((54, 346), (71, 378)),
    "out": ((64, 342), (97, 366)),
    "up": ((80, 338), (129, 322)),
    "cheer": ((92, 332), (142, 296)),
    "hip": ((74, 346), (48, 374)),
    "chest": ((58, 358), (24, 352)),
}
# How far each leg swings outwards from its hip, in degrees.
STANCES = {
    "together": (-1, -1),
    "stand": (4, 4),
    "apart": (11, 11),
    "step": (22, 2),
    "kick": (0, 32),
}
SIDES = LEFT, RIGHT = 0, 1
CONTOUR = 3.5  # beyond the parts' own lines
DEFAULT_LEAN = 20

FIGURE = (-256, 0, 512, 512)
BLINK = (-104, 190, 208, 104)
PORTRAIT = (-140, 72, 280, 280)


@dataclass(frozen=True)
class Pose:
    arms: tuple
    stance: tuple
    tilt: int

    @staticmethod
    def parse(text):
        """From the left arm, the right arm, the stance and the head's tilt: 'hip hold apart -3'."""
        try:
            left, right, stance, tilt = text.split()
            return Pose((ARM_POSES[left], ARM_POSES[right]), STANCES[stance], int(tilt))
        except (KeyError, ValueError):
            raise ValueError(f"'{text}' is no pose") from None


@dataclass(frozen=True)
class Placed:
    """Some elements of a piece, where the pose puts them."""

    elements: list
    brush: Brush
    transform: str = ""

    def drawn_by(self, artist):
        return group(artist.draw(self.elements, self.brush), self.transform)


def arm_paths(elbow, hand):
    (ex, ey), (hx, hy) = elbow, hand
    wrist = f"{hx + (ex - hx) * 0.4:g} {hy + (ey - hy) * 0.4:g}"
    upper_arm = f"M34 320L{34 + (ex - 34) * 0.7:g} {320 + (ey - 320) * 0.7:g}"
    return {"arm": f"{upper_arm}Q{ex} {ey} {wrist}", "upper-arm": upper_arm}


def forearm_angle(elbow, hand):
    return math.degrees(math.atan2(hand[1] - elbow[1], hand[0] - elbow[0]))


def limb_transform(depth, pose, side, piece):
    """What takes a drawing of the right limb to its pose; None if the depth is on no limb."""
    elbow, (x, y) = pose.arms[side]
    rest_x, rest_y = ARM_POSES["hold"][1]
    if depth == "leg":
        return f"rotate({-pose.stance[side]} 19 390)"
    if depth in ("sleeve", "shoulder"):
        return ""
    if depth == "drape":
        return f"translate({x - rest_x} {y - rest_y})"
    if depth in ("cuff", "hand"):
        turn = forearm_angle(elbow, (x, y)) - forearm_angle(*ARM_POSES["hold"])
        return f"translate({x} {y}) rotate({turn:.0f}) translate({-rest_x} {-rest_y})"
    if depth in ("prop", "over-hand"):
        lean = drawings.read(piece.file).get("data-lean", DEFAULT_LEAN)
        return f"translate({x} {y}) rotate({lean})"
    return None


def place(elements, depth, piece, pose, sides):
    """Yields the elements once, or once for each side if their depth is on an eye or a limb."""
    brush = Brush(piece.file, piece.palette, {})
    for side in sides:
        flip = "scale(-1 1)" if side == LEFT else ""
        sided = brush.mirrored() if side == LEFT else brush
        on_eye = f"translate({(-49, 55)[side]} 243) scale(1.04)"
        if depth == "glint":
            yield Placed(elements, brush, on_eye)
        elif depth in ("eye", "closed", "brow"):
            yield Placed(elements, sided, f"{on_eye} {flip}")
        elif (posed := limb_transform(depth, pose, side, piece)) is not None:
            sided = replace(sided, arm_paths=arm_paths(*pose.arms[side]))
            yield Placed(elements, sided, f"{flip} {posed}".strip())
        else:
            yield Placed(elements, brush, "translate(4 278)" if depth == "mouth" else "")
            return


def sides_of(piece, unit):
    """A prop is in one hand, and a second pair of eyes makes the right eye differ."""
    eyes = [other for other in unit.pieces if other.column == "eyes"]
    if piece.column == "eyes" and len(eyes) > 1:
        return [LEFT if piece is eyes[0] else RIGHT]
    return {"prop": [RIGHT], "offhand": [LEFT]}.get(piece.column, SIDES)


def elements_by_depth(piece):
    found = defaultdict(list)
    for element in drawings.read(piece.file):
        name = element.get("id")
        if element.tag == "g" and name and name not in DEPTHS:
            raise BrokenSource(piece.file, f"'{name}' is no depth")
        if element.tag not in NOT_DRAWN:
            found[name if name in DEPTHS else LAYERS[piece.column].depth].append(element)
    if not found:
        raise BrokenSource(piece.file, "the layer is blank")
    return found


def stack(unit, blinking):
    """What the unit shows at each depth. Eyes that can close do so when it is blinking."""
    depths = defaultdict(list)
    for piece in unit.pieces:
        found = elements_by_depth(piece)
        hidden = ("eye", "glint") if blinking and "closed" in found else ("closed",)
        for depth, elements in found.items():
            if depth not in hidden:
                depths[depth] += place(elements, depth, piece, unit.pose, sides_of(piece, unit))
    return depths


def draw(unit, blinking=False):
    """The whole figure, as the content of an <svg>."""
    depths, painter = stack(unit, blinking), Painter()

    def drawn(depth, artist):
        return "".join(placed.drawn_by(artist) for placed in depths[depth])

    def tilted(depth, markup):
        tilts = depth in HEAD or depth in BEHIND_THE_HEAD
        return group(markup, f"rotate({unit.pose.tilt} 0 300)" if tilts else "")

    def shadow(casters, receiver, colour, opacity, drop):
        shapes = "".join(drawn(caster, Silhouette(colour)) for caster in casters)
        markup = f'<g opacity="{opacity}" transform="translate(3 {drop})">{shapes}</g>'
        lit = drawn(receiver, Silhouette(colours.WHITE))
        return painter.masked(markup, lit) if shapes and lit else ""

    shaded_skin = colours.multiply(unit.palette["skin"], (0.77, 0.17, 0.27))
    shadows = {
        "head": shadow(["hair", "lock", "hat"], "head", shaded_skin, 0.3, 12),
        **{hair: shadow(["hat"], hair, colours.INK, 0.22, 8) for hair in ("hair", "lock")},
        "body": shadow(["head"], "body", colours.INK, 0.22, 10),
    }
    contour = "".join(tilted(d, drawn(d, Silhouette(colours.INK, CONTOUR))) for d in DEPTHS)
    figure = "".join(tilted(d, drawn(d, painter) + shadows.get(d, "")) for d in DEPTHS)
    return f"<defs>{painter.definitions()}</defs>{contour}{figure}"


def picture(figure, box):
    """An SVG document that shows one rectangle of a drawn figure."""
    x, y, width, height = box
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}"'
        f' viewBox="{x} {y} {width} {height}" stroke-linejoin="round" stroke-linecap="round">'
        f"{figure}</svg>"
    )
