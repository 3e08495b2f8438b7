"""Bakes each SVG under art/ to a WebP picture of the same name."""

import re
from functools import partial

from jobs import BrokenSource, Job, run_tool

# Pixels per scene unit. The game scales each picture down once, to the window that it finds.
DENSITY = 3
DENSITY_OF_FOLDER = {"backdrops": 2, "foregrounds": 2}


def check_references(source, text):
    """The renderer draws nothing for a misspelt id, and says nothing either."""
    ids = set(re.findall(r'\bid="([^"]+)"', text))
    for wanted in re.findall(r'(?:href="#|url\(#)([^")]+)', text):
        if wanted not in ids:
            raise BrokenSource(source, f"nothing has the id '{wanted}'")


def rasterise(source, svg, density, webp):
    """Renders the file `svg` to `webp`; faults are reported against `source`."""
    check_references(source, svg.read_text())
    png, thumbnail = webp.with_suffix(".png"), webp.with_suffix(".pam")
    run_tool(source, "rsvg-convert", "--zoom", density, svg, "--output", png)
    run_tool(source, "cwebp", "-quiet", "-q", 88, "-m", 2, "-sharp_yuv", png, "-o", webp)
    run_tool(source, "dwebp", "-quiet", "-resize", 32, 32, "-pam", webp, "-o", thumbnail)
    if not any(thumbnail.read_bytes().split(b"ENDHDR\n", 1)[1][3::4]):
        raise BrokenSource(source, "the picture is blank")


def bake_picture(svg, density, scratch):
    rasterise(svg, svg, density, scratch / f"{svg.stem}.webp")


def jobs(assets):
    for svg in sorted((assets / "art").rglob("*.svg")):
        name = svg.relative_to(assets).with_suffix(".webp")
        density = DENSITY_OF_FOLDER.get(name.parts[1], DENSITY)
        yield Job([str(name)], [svg], partial(bake_picture, svg, density))
