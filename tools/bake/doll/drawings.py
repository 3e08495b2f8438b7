"""Reads the layer files, and completes the paths of which only half is drawn."""

import math
import re
from functools import cache
from xml.etree import ElementTree

from jobs import BrokenSource, blaming

NUMBER = r"-?(?:\d+\.?\d*|\.\d+)"
NUMBERS_PER_SEGMENT = {"M": 2, "L": 2, "H": 1, "V": 1, "Q": 4, "C": 6}


@cache
def read(file):
    """The root element of a drawing, with plain tag names."""
    with blaming(file):
        root = ElementTree.parse(file).getroot()
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
    return root


@cache
def follow(file, href):
    """The file and the element to which a <use> in `file` refers."""
    name, _, wanted = href.partition("#")
    home = (file.parent / name).resolve() if name else file
    for element in read(home).iter() if home.is_file() else []:
        if element.get("id") == wanted:
            return home, element
    raise BrokenSource(file, f"'{href}' refers to nothing")


def files_behind(files):
    """The drawings, and all those from which they borrow."""
    found, waiting = set(), set(files)
    while waiting:
        file = waiting.pop()
        found.add(file)
        waiting |= {follow(file, use.get("href", ""))[0] for use in read(file).iter("use")} - found
    return found


def determinant(transform):
    """By how much a transform multiplies areas; negative if it mirrors."""
    factors = []
    for name, arguments in re.findall(r"(scale|matrix)\(([^)]*)\)", transform):
        n = [float(number) for number in re.findall(NUMBER, arguments)]
        match name, n:
            case "scale", [_] | [_, _]:
                factors.append(n[0] * n[-1])
            case "matrix", [a, b, c, d, _, _]:
                factors.append(a * d - b * c)
            case _:
                factors.append(0)
    if not all(factors):
        raise ValueError(f"the transform '{transform}' leaves nothing to see")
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
    if not there:
        raise ValueError("a half must be a <path> with points in it")
    back = [[there[-1][-1]]]
    for before, segment in reversed(list(zip(there, there[1:]))):
        back.append([*segment[-2::-1], before[-1]])
    outline = there + [[(-x, y) for x, y in points] for points in back]
    path = "".join(
        " LQC"[len(points)] + " ".join(f"{x:g} {y:g}" for x, y in points) for points in outline
    )
    return f"M{path[1:]}Z"
