"""Bakes each unit of cast/units.csv to its figure, its blink and its portrait."""

from functools import partial

from doll import drawings, rig, table
from jobs import BrokenSource, Job
from pictures import opacities, rasterise

FIGURE_DENSITY = 1.75  # a boss is sharp in a window up to 2560 pixels wide
PORTRAIT_DENSITY = 1.2
FAINT_ALPHA = 40


def render(source, figure, box, density, webp):
    svg = webp.with_suffix(".svg")
    svg.write_text(rig.picture(figure, box))
    rasterise(source, svg, density, webp)


def check_edges(source, webp):
    """Nothing but the last of a glow may touch the edge of the picture."""
    rows = opacities(source, webp)
    left, right = [row[0] for row in rows], [row[-1] for row in rows]
    edges = {"top": rows[0], "bottom": rows[-1], "left": left, "right": right}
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
    folder = assets / "cast"
    for unit in table.read_units(folder):
        layers = drawings.files_behind(piece.file for piece in unit.pieces)
        yield Job(
            [f"art/units/{unit.id}/{name}.webp" for name in ("figure", "blink", "portrait")],
            [folder / "palette.css", *sorted(layers)],
            partial(bake_unit, folder, unit),
            unit.row,
        )
