"""Reads the layer files, and completes the paths of which only half is drawn."""

import math
import re
from functools import cache
from xml.etree import ElementTree

from jobs import BrokenSource

NUMBER = r"-?(?:\d+\.?\d*|\.\d+)"
NUMBERS_PER_SEGMENT = {"M": 2, "L": 2, "H": 1, "V": 1, "Q": 4, "C": 6}


@cache
def read(file):
    """The root element of a drawing, with plain tag names."""
    try:
        root = ElementTree.parse(file).getroot()
    except (OSError, ElementTree.ParseError) as fault:
        raise BrokenSource(file, fault) from None
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
    return root


@cache
def follow(file, href):
    """The file and the element to which a <use> in `file` refers."""
    name, _, wanted = href.partition("#")
    home = (file.parent / name).resolve() if name else file
    element = read(home).find(f".//*[@id='{wanted}']") if home.is_file() else None
    if element is None:
        raise BrokenSource(file, f"'{href}' refers to nothing")
    return home, element


@cache
def files_behind(file):
    """A drawing and all those from which it borrows."""
    lenders = {follow(file, use.get("href", ""))[0] for use in read(file).iter("use")} - {file}
    return frozenset({file}.union(*map(files_behind, lenders)))


def determinant(transform):
    """By how much a transform multiplies areas; negative if it mirrors."""
    factors = []
    for name, arguments in re.findall(r"(scale|matrix)\(([^)]*)\)", transform):
        n = [float(number) for number in re.findall(NUMBER, arguments)]
        factors.append(n[0] * n[-1] if name == "scale" else n[0] * n[3] - n[1] * n[2])
    return math.prod(factors)


def segments(path):
    """Yields each segment of a path as its points, in absolute coordinates."""
    x = y = 0
    for command, arguments in re.findall(r"([A-Ya-y])([^A-Za-z]*)", path):
        size = NUMBERS_PER_SEGMENT.get(command.upper())
        numbers = [float(number) for number in re.findall(NUMBER, arguments)]
        if not size or len(numbers) % size:
            raise ValueError(f"a half is made of M, L, H, V, Q and C, not '{command}{arguments}'")
        for start in range(0, len(numbers), size):
            n = numbers[start : start + size]
            dx, dy = (x, y) if command.islower() else (0, 0)
            if size == 1:
                points = [(n[0] + dx, y) if command in "Hh" else (x, n[0] + dy)]
            else:
                points = [(a + dx, b + dy) for a, b in zip(n[::2], n[1::2])]
            x, y = points[-1]
            yield points


@cache
def whole(half):
    """Closes a path with its own reflection in the line x = 0."""
    there = list(segments(half))
    back = [[there[-1][-1]]]
    for before, segment in reversed(list(zip(there, there[1:]))):
        back.append([*segment[-2::-1], before[-1]])
    outline = there + [[(-x, y) for x, y in points] for points in back]
    path = "".join(
        " LQC"[len(points)] + " ".join(f"{x:g} {y:g}" for x, y in points) for points in outline
    )
    return f"M{path[1:]}Z"
