"""Puts the game's three faces of M PLUS 2 beside the other assets."""

import shutil
from functools import partial
from pathlib import Path

from jobs import Job

SYSTEM_FONTS = Path("/usr/share/fonts/opentype/mplus")
FACES = ["Mplus2-Bold.otf", "Mplus2-ExtraBold.otf", "Mplus2-Black.otf"]


def copy_font(font, scratch):
    shutil.copyfile(font, scratch / font.name)


def jobs(_assets):
    for face in FACES:
        font = SYSTEM_FONTS / face
        yield Job([f"fonts/{face}"], [font], partial(copy_font, font))
