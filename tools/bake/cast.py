"""Bakes each unit of cast/units.csv to its figure, its blink and its portrait."""

from functools import partial
from pathlib import Path

from doll import drawings, rig, table
from jobs import BrokenSource, Job, run_tool
from pictures import rasterise

FIGURE_DENSITY = 1.75  # a boss is sharp in a window up to 2560 pixels wide
PORTRAIT_DENSITY = 1.2
FAINT_ALPHA = 40
DOLL_CODE = sorted(Path(rig.__file__).parent.glob("*.py"))


def render(source, figure, box, density, webp):
    svg = webp.with_suffix(".svg")
    svg.write_text(rig.picture(figure, box))
    rasterise(source, svg, density, webp)


def check_edges(source, webp):
    """Nothing but the last of a glow may touch the edge of the picture."""
    pam = webp.with_suffix(".pam")
    run_tool(source, "dwebp", "-quiet", "-pam", webp, "-o", pam)
    header, pixels = pam.read_bytes().split(b"ENDHDR\n", 1)
    width, alpha = int(header.split()[2]), pixels[3::4]
    edges = {
        "top": alpha[:width],
        "bottom": alpha[-width:],
        "left": alpha[::width],
        "right": alpha[width - 1 :: width],
    }
    for name, edge in edges.items():
        if max(edge) > FAINT_ALPHA:
            raise BrokenSource(source, f"the figure is cut off by the picture's {name} edge")


def bake_unit(folder, unit, scratch):
    source = f"{folder / 'units.csv'}: {unit.id} {unit.name}"
    figure, blinking = rig.draw(unit), rig.draw(unit, blinking=True)
    render(source, figure, rig.FIGURE, FIGURE_DENSITY, scratch / "figure.webp")
    check_edges(source, scratch / "figure.webp")
    render(source, blinking, rig.BLINK, FIGURE_DENSITY, scratch / "blink.webp")
    render(source, figure, rig.PORTRAIT, PORTRAIT_DENSITY, scratch / "portrait.webp")


def jobs(assets):
    folder = (assets / "cast").resolve()
    for unit in table.read_units(folder):
        layers = set().union(*(drawings.files_behind(piece.file) for piece in unit.pieces))
        yield Job(
            [f"art/units/{unit.id}/{name}.webp" for name in ("figure", "blink", "portrait")],
            [*DOLL_CODE, folder / "palette.css", *sorted(layers)],
            partial(bake_unit, folder, unit),
            unit.row,
        )
