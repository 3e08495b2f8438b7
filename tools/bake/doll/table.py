"""Reads units.csv: who wears what in which colours."""

from dataclasses import dataclass
from pathlib import Path

from jobs import blaming

from . import colours, rig

SLOTS = ["skin", "hair", "tips", "eye", "main", "sub", "acc"]
COLUMNS = ["id", "name", *SLOTS, "pose", *rig.LAYERS]
UNITS_PER_CASE = 10


@dataclass(frozen=True)
class Piece:
    column: str
    file: Path
    palette: dict


@dataclass(frozen=True)
class Unit:
    id: int
    name: str
    palette: dict
    pose: rig.Pose
    pieces: list
    row: str

    @property
    def case(self):
        return (self.id - 1) // UNITS_PER_CASE + 1


def read_piece(folder, column, word, palette):
    """'cape', or 'cape:red:gold' for one whose main and sub colours are its own."""
    name, *own = word.split(":")
    file = folder / rig.LAYERS[column].folder / f"{name}.svg"
    if not file.is_file():
        raise ValueError(f"there is no {file.relative_to(folder)}")
    if len(own) > 3:
        raise ValueError(f"'{word}' has more colours than main, sub and acc")
    slots = zip(("main", "sub", "acc"), own)
    recoloured = {slot: colours.look_up(colour, palette) for slot, colour in slots if colour}
    return Piece(column, file, palette | recoloured)


def read_unit(folder, row, named_colours):
    cells = [cell.strip() for cell in row.split(",")]
    if len(cells) != len(COLUMNS):
        raise ValueError(f"{len(cells)} cells in place of {len(COLUMNS)}")
    cell = dict(zip(COLUMNS, cells))
    palette = dict(named_colours)
    for slot in SLOTS:
        palette[slot] = colours.look_up(cell[slot], palette)
    pieces = [
        read_piece(folder, column, word, palette)
        for column in rig.LAYERS
        for word in cell[column].split()
        if word != "-"
    ]
    pose = rig.Pose.parse(cell["pose"])
    return Unit(int(cell["id"]), cell["name"], palette, pose, pieces, ",".join(cells))


def read_units(folder):
    """Every unit of the table in `folder`. The ids count up, and no two wear the same pieces."""
    table, named_colours = folder / "units.csv", colours.read_palette(folder / "palette.css")
    with blaming(table):
        rows = table.read_text().splitlines()
    units, wearers = [], {}
    for number, row in enumerate(rows, 1):
        if not row.strip() or row.startswith("#"):
            continue
        with blaming(f"{table}:{number}"):
            unit = read_unit(folder, row, named_colours)
            units.append(unit)
            if unit.id != len(units):
                raise ValueError(f"the id is {unit.id} where {len(units)} is due")
            twin = wearers.setdefault(frozenset(piece.file for piece in unit.pieces), unit)
            if twin is not unit:
                raise ValueError(f"{unit.name} wears just what {twin.name} wears")
    return units
