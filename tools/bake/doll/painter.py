"""Turns the plain shapes of a layer file into shaded, lined and coloured SVG."""

import math
from dataclasses import dataclass, replace
from pathlib import Path

from jobs import blaming

from . import colours, drawings

LINE_WIDTH = 3
FINISHES = {"part", "flat", "tube", "mark", "line", "glow"}
MODIFIERS = {"mirror", "half", "inside", "arm", "upper-arm"}
GEOMETRY = {
    "path": ["d", "fill-rule", "stroke-dasharray"],
    "circle": ["cx", "cy", "r", "stroke-dasharray"],
    "ellipse": ["cx", "cy", "rx", "ry", "stroke-dasharray"],
    "rect": ["x", "y", "width", "height", "rx", "ry"],
    "polygon": ["points"],
}
NOT_DRAWN = {"style", "defs", "title", "desc", "metadata", "namedview"}


@dataclass(frozen=True)
class Brush:
    """What a shape inherits from its wearer and from the groups around it."""

    file: Path
    palette: dict
    arm_paths: dict
    area: float = 1  # the determinant of the transforms so far
    finish: str = "part"
    colour: str = "main"
    fade_to: str = ""
    width: float = LINE_WIDTH
    shade: str = "5 5"

    def dipped(self, element):
        """This brush as the element's classes and attributes change it."""
        changes = {"area": self.area * drawings.determinant(element.get("transform", ""))}
        for attribute in ("stroke", "fill"):
            if element.get(attribute, "none") != "none":
                changes["colour"] = element.get(attribute)
        for word in classes(element):
            if word in FINISHES:
                changes["finish"] = word
            elif word.startswith("to-"):
                changes["fade_to"] = word.removeprefix("to-")
            elif word not in MODIFIERS:
                changes["colour"] = word
        changes["width"] = float(element.get("stroke-width", self.width))
        changes["shade"] = element.get("data-shade", self.shade)
        return replace(self, **changes)

    def mirrored(self):
        return replace(self, area=-self.area)

    def shaded(self, colour):
        return colours.skin_shade(colour) if self.colour == "skin" else colours.shade(colour)

    def unscaled(self, length):
        """A length that stays the same on the figure however the shape is scaled."""
        return round(length / math.sqrt(abs(self.area)), 2)

    def towards_light(self, x, y):
        return f"translate({-x if self.area > 0 else x:g} {-y:g})"


def classes(element):
    return element.get("class", "").split()


def group(markup, transform):
    return f'<g transform="{transform}">{markup}</g>' if markup and transform else markup


def opening_of(element, brush):
    """The element's tag and geometry, left open for the attributes that paint it."""
    if element.tag not in GEOMETRY:
        raise ValueError(f"a layer cannot hold a <{element.tag}>")
    geometry = {name: element.get(name) for name in (*GEOMETRY[element.tag], "transform")}
    for word in classes(element):
        if word == "half":
            geometry["d"] = drawings.whole(element.get("d", ""))
        elif word in brush.arm_paths:
            geometry["d"] = brush.arm_paths[word]
    return f"<{element.tag}" + "".join(f' {k}="{v}"' for k, v in geometry.items() if v)


def stroked(opening, paint, width, more=""):
    return f'{opening} fill="none" stroke="{paint}" stroke-width="{width:g}"{more}/>'


class Pass:
    """One walk over a list of elements. A subclass says what each shape becomes."""

    def draw(self, elements, brush):
        drawn = [element for element in elements if element.tag not in NOT_DRAWN]
        markup = ""
        with blaming(brush.file):
            for element, after in zip(drawn, [*drawn[1:], None]):
                if "inside" in classes(element):
                    continue
                inside = after if after is not None and "inside" in classes(after) else None
                markup += self.with_twin(element, inside, brush)
        return markup

    def with_twin(self, element, inside, brush):
        """The element, and its reflection if it asks for one."""
        markup = self.element(element, inside, brush)
        if "mirror" in classes(element):
            markup += group(self.element(element, inside, brush.mirrored()), "scale(-1 1)")
        return markup

    def element(self, element, inside, outer):
        brush = outer.dipped(element)
        if element.tag not in ("g", "use"):
            return self.shape(element, inside, brush, outer)
        if inside is not None:
            raise ValueError(f"an 'inside' follows a shape, not a <{element.tag}>")
        if element.tag == "use":
            file, original = drawings.follow(brush.file, element.get("href", ""))
            markup = self.draw([original], replace(brush, file=file))
            markup = group(markup, f"translate({element.get('x', 0)} {element.get('y', 0)})")
        else:
            markup = self.draw(element, brush)
        return self.faded(group(markup, element.get("transform")), element)

    def faded(self, markup, element):
        opacity = element.get("opacity")
        return f'<g opacity="{opacity}">{markup}</g>' if opacity else markup


class Silhouette(Pass):
    """The solid shapes in one colour, grown by `spread` beyond their lines."""

    def __init__(self, colour, spread=0):
        self.colour, self.spread = colour, spread

    def faded(self, markup, element):
        return "" if element.get("opacity") else markup

    def shape(self, element, _inside, brush, _outer):
        if brush.finish not in ("part", "flat", "tube") or element.get("opacity"):
            return ""
        opening = opening_of(element, brush)
        if brush.finish == "tube":
            width = brush.width + brush.unscaled(LINE_WIDTH + 2 * self.spread)
            return stroked(opening, self.colour, width)
        width = brush.unscaled(brush.width + 2 * self.spread)
        return f'{opening} fill="{self.colour}" stroke="{self.colour}" stroke-width="{width}"/>'


class Painter(Pass):
    """The shapes in full colour. Collects the gradients, clips and masks that they need."""

    def __init__(self):
        self.ids = {}

    def define(self, tag, body, attributes=""):
        number = self.ids.setdefault((tag, attributes, body), len(self.ids))
        return f"url(#d{number})"

    def definitions(self):
        return "".join(
            f'<{tag} id="d{number}" {attributes}>{body}</{tag}>'
            for (tag, attributes, body), number in self.ids.items()
        )

    def masked(self, markup, white_shapes):
        region = 'maskUnits="userSpaceOnUse" x="-512" y="-512" width="1024" height="1024"'
        return f'<g mask="{self.define("mask", white_shapes, region)}">{markup}</g>'

    def fade(self, top, bottom):
        if top == bottom:
            return top
        stops = f'<stop offset=".35" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
        return self.define("linearGradient", stops, 'x2="0" y2="1"')

    def glow(self, colour):
        stops = "".join(
            f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{opacity}"/>'
            for offset, opacity in ((0, 1), (0.45, 0.45), (1, 0))
        )
        return self.define("radialGradient", stops)

    def shape(self, element, inside, brush, outer):
        opening, opacity = opening_of(element, brush), element.get("opacity", 1)
        top = bottom = colours.look_up(brush.colour, brush.palette)
        if brush.fade_to:
            bottom = colours.look_up(brush.fade_to, brush.palette)
        elif brush.colour in ("hair", "hair-s") and brush.finish == "part":
            tips = colours.look_up(brush.colour.replace("hair", "tips"), brush.palette)
            bottom = colours.mix(top, tips, 0.85)

        details = ""
        if inside is not None:
            details = self.with_twin(inside, None, replace(outer, finish="mark"))

        if brush.finish == "line":
            return stroked(opening, top, brush.width, f' stroke-opacity="{opacity}"')
        if brush.finish in ("mark", "glow"):
            paint = self.glow(top) if brush.finish == "glow" else self.fade(top, bottom)
            markup = f'{opening} fill="{paint}" fill-opacity="{opacity}"/>'
            return markup + self.clipped(details, opening)
        solid = self.tube if brush.finish == "tube" else self.part
        return self.faded(solid(opening, top, bottom, details, brush, outer), element)

    def clipped(self, markup, opening):
        if not markup:
            return ""
        clip = self.define("clipPath", opening.replace("fill-rule", "clip-rule") + "/>")
        return f'<g clip-path="{clip}">{markup}</g>'

    def part(self, opening, top, bottom, details, brush, outer):
        """The shape in its shade, then in its fill moved towards the light, then its line."""
        markup = f'{opening} fill="{self.fade(top, bottom)}"/>'
        if brush.finish == "part":
            x, y = map(float, brush.shade.split())
            details = group(markup, outer.towards_light(x, y)) + details
            markup = f'{opening} fill="{self.fade(brush.shaded(top), brush.shaded(bottom))}"/>'
        line = stroked(opening, colours.tinted_ink(top), brush.unscaled(brush.width))
        return markup + self.clipped(details, opening) + line

    def tube(self, opening, colour, _bottom, details, brush, outer):
        """A thick stroke as a part: its line, its shade, and a thinner stroke on the lit side."""
        line = brush.unscaled(LINE_WIDTH)
        core = max(brush.width - line, 1)
        lit = stroked(opening, colour, core * 0.76)
        markup = stroked(opening, colours.tinted_ink(colour), brush.width + line)
        markup += stroked(opening, brush.shaded(colour), core)
        markup += group(lit, outer.towards_light(core * 0.09, core * 0.09))
        if details:
            markup += self.masked(details, stroked(opening, colours.WHITE, core))
        return markup
