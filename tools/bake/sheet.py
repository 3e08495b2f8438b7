"""Draws a contact sheet of some cases, of the whole cast, or of every piece of one layer."""

import argparse
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import replace
from functools import partial
from html import escape
from pathlib import Path

import cast
from doll import colours, rig, table
from jobs import ASSETS, BrokenSource, run_tool

FOLDER = ASSETS / "cast"
CELL_WIDTH, CELL_HEIGHT = 512, 620
BACKINGS = ["#8fc4f7", "#fcd988", "#c293ee", "#9fe0c0", "#f9b4cc", "#8672d8"]
MANNEQUIN = (
    "1, Mannequin, skin, hair, tips, eye, main, sub, acc, out hold stand 0,"
    "human, round, smile, soft, crop, tunic, long, boots, -, -, -, -"
)


def mannequins(column, names):
    """A plain figure for each piece that the column can hold, wearing it."""
    plain = table.read_unit(FOLDER, MANNEQUIN, colours.read_palette(FOLDER / "palette.css"))
    left_off = ["head", "fringe", "hairdo"] if column == "head" else [column]
    others = [piece for piece in plain.pieces if piece.column not in left_off]
    files = sorted((FOLDER / rig.LAYERS[column].folder).glob("*.svg"))
    for number, name in enumerate(names or [file.stem for file in files], 1):
        piece = table.read_piece(FOLDER, column, name, plain.palette)
        yield replace(plain, id=number, name=name, pieces=[*others, piece])


def cell(scratch, unit):
    """The unit's figure above its portrait and name."""
    webp, source = scratch / f"{unit.id}.webp", f"{unit.id} {unit.name}"
    cast.render(source, rig.draw(unit), rig.FIGURE, 1, webp)
    try:
        cast.check_edges(source, webp)
    except BrokenSource as fault:
        print(fault, file=sys.stderr)
    image = f'<image href="{unit.id}.png" x="-256" width="512" height="512"/>'
    backing = BACKINGS[(unit.case - 1) % len(BACKINGS)]
    return (
        f'<rect x="4" y="4" width="504" height="508" rx="20" fill="{backing}"/>'
        f'<ellipse cx="256" cy="488" rx="88" ry="15" fill="{colours.INK}" opacity=".28"/>'
        f'<g transform="translate(256)">{image}</g>'
        f'<rect x="12" y="518" width="96" height="96" rx="8" fill="{backing}"/>'
        '<svg x="12" y="518" width="96" height="96"'
        f' viewBox="{" ".join(map(str, rig.PORTRAIT))}">{image}</svg>'
        '<text x="122" y="580" font-family="\'M PLUS 2\'" font-weight="800" font-size="31"'
        f' fill="#fff"><tspan fill="#b7a3ff">{unit.id}</tspan> {escape(unit.name)}</text>'
    )


def draw_sheet(units, columns, width, png):
    rows = -(-len(units) // columns)
    with tempfile.TemporaryDirectory() as scratch, ThreadPoolExecutor(4) as pool:
        cells = "".join(
            f'<g transform="translate({n % columns * CELL_WIDTH} {n // columns * CELL_HEIGHT})">'
            f"{markup}</g>"
            for n, markup in enumerate(pool.map(partial(cell, Path(scratch)), units))
        )
        svg = Path(scratch) / "sheet.svg"
        svg.write_text(rig.picture(cells, (0, 0, columns * CELL_WIDTH, rows * CELL_HEIGHT)))
        run_tool(png, "rsvg-convert", "-b", "#2f2066", "--width", width, svg, "--output", png)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("png", type=Path, help="the picture to write")
    parser.add_argument("cases", type=int, nargs="*", help="the cases to show; all if none")
    parser.add_argument("--layer", choices=rig.LAYERS, help="show this column's pieces instead")
    parser.add_argument("--pieces", nargs="+", help="with --layer, just these")
    parser.add_argument("--columns", type=int, default=5)
    parser.add_argument("--width", type=int, default=2000, help="in pixels")
    options = parser.parse_args()

    try:
        if options.layer:
            units = list(mannequins(options.layer, options.pieces))
        else:
            units = table.read_units(FOLDER)
            units = [unit for unit in units if not options.cases or unit.case in options.cases]
        draw_sheet(units, options.columns, options.width, options.png)
    except (BrokenSource, ValueError) as fault:
        sys.exit(str(fault))


if __name__ == "__main__":
    main()
