"""Bakes each SVG under art/ to a WebP picture of the same name."""

import re
from functools import partial

from jobs import BrokenSource, Job, blaming, run_tool

# Pixels per scene unit. The game scales each picture down once, to the window that it finds.
DENSITY = 3
DENSITY_OF_FOLDER = {"backdrops": 2, "foregrounds": 2}


def check_references(source, text):
    """The renderer draws nothing for a misspelt id or a file it cannot reach, and says nothing."""
    targets = {f"#{name}" for name in re.findall(r'\bid="([^"]+)"', text)}
    for wanted in re.findall(r'(?:href="|url\()([^")]+)', text):
        if wanted not in targets:
            raise BrokenSource(source, f"'{wanted}' is nothing in this file")


def opacities(source, webp, *decoding_options):
    """The alpha of each pixel of a picture, as a list of rows."""
    pam = webp.with_suffix(".pam")
    run_tool(source, "dwebp", "-quiet", *decoding_options, "-pam", webp, "-o", pam)
    header, pixels = pam.read_bytes().split(b"ENDHDR\n", 1)
    width, alpha = int(header.split()[2]), pixels[3::4]
    return [alpha[start : start + width] for start in range(0, len(alpha), width)]


def rasterise(source, svg, density, webp):
    """Renders the file `svg` to `webp`, and to a PNG beside it. Faults are laid to `source`."""
    with blaming(source):
        check_references(source, svg.read_text())
    png = webp.with_suffix(".png")
    run_tool(source, "rsvg-convert", "--zoom", density, svg, "--output", png)
    run_tool(source, "cwebp", "-quiet", "-q", 88, "-m", 2, "-sharp_yuv", png, "-o", webp)
    if not any(map(any, opacities(source, webp, "-resize", 32, 32))):
        raise BrokenSource(source, "the picture is blank")


def bake_picture(svg, density, scratch):
    rasterise(svg, svg, density, scratch / f"{svg.stem}.webp")


def jobs(assets):
    for svg in sorted((assets / "art").rglob("*.svg")):
        name = svg.relative_to(assets).with_suffix(".webp")
        density = DENSITY_OF_FOLDER.get(name.parts[1], DENSITY)
        yield Job([str(name)], [svg], partial(bake_picture, svg, density))
