"""The bake refuses a broken source by name, and redoes only what has changed."""

import re
import shutil
import subprocess
import sys
import tempfile
import tomllib
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
DOT = '<circle cx="8" cy="8" r="6"/>'


def picture(shapes):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">{shapes}</svg>'


def score(*voices):
    header = "X:1\nT:Test\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\n"
    return header + "".join(f"V:{number}\n{bars}\n" for number, bars in enumerate(voices, 1))


def row(number=1, hat="cap", main="red", pose="out hold stand 0"):
    return f"{number},Dot,red,red,red,red,{main},red,red,{pose},ball,-,-,-,-,-,-,-,{hat},-,-,-\n"


GOOD_SOURCES = {
    "art/icons/dot.svg": picture(DOT),
    "cast/palette.css": ".red { color: #f23d55 }",
    "cast/units.csv": row(),
    "cast/heads/ball.svg": picture('<circle id="ball" cy="220" r="90"/>'),
    "cast/hats/cap.svg": picture('<use href="../motifs.svg#dot" y="130"/>'),
    "cast/motifs.svg": picture('<circle id="dot" r="20"/>'),
    "voices.toml": "[lines]\n[pronunciations]",
}

# A source, what is wrong with it (None: it is missing), and a word of the complaint.
BROKEN_SOURCES = [
    ("art/icons/dot.svg", picture(""), "blank"),
    ("art/icons/dot.svg", picture("<g>"), "XML"),
    ("art/icons/dot.svg", picture(DOT + '<use href="#dto"/>'), "dto"),
    ("art/icons/dot.svg", picture(DOT + '<image href="../gone.png"/>'), "gone.png"),
    ("cast/palette.css", None, "No such file"),
    ("cast/units.csv", None, "No such file"),
    ("cast/units.csv", "1, Dot", "2 cells"),
    ("cast/units.csv", row(hat="fez"), "hats/fez.svg"),
    ("cast/units.csv", row(main="rde"), "rde"),
    ("cast/units.csv", row(pose="out hold sit 0"), "pose"),
    ("cast/units.csv", row(1) + row(3, hat="-"), "2 is due"),
    ("cast/units.csv", row(1) + row(2, main="00ff00"), "wears just what"),
    ("cast/hats/cap.svg", picture(""), "blank"),
    ("cast/hats/cap.svg", picture("<g>"), "mismatched tag"),
    ("cast/hats/cap.svg", picture('<use href="../motifs.svg#dto"/>'), "dto"),
    ("cast/hats/cap.svg", picture('<g id="hat"><use href="#hat"/></g>'), "recursion"),
    ("cast/hats/cap.svg", picture(f'<g id="hta">{DOT}</g>'), "no depth"),
    ("cast/hats/cap.svg", picture(f'<g class="mian">{DOT}</g>'), "mian"),
    ("cast/hats/cap.svg", picture(f'<g transform="scale(0)">{DOT}</g>'), "transform"),
    ("cast/hats/cap.svg", picture('<circle class="half" r="6"/>'), "half"),
    ("cast/motifs.svg", picture('<text id="dot"/>'), "<text>"),
    ("music/tune.abc", score("CDEF | GAB | cBAGF | EDC2 |"), "Bar"),
    ("music/tune.abc", score("CDEF | GABc |", "C,4 |"), "long"),
    ("music/tune.abc", score("z4 | z4 |"), "silent"),
    ("sounds/ping.abc", score("z4 |"), "silent"),
    ("sounds/ping.abc", "", "tune"),
    ("voices.toml", None, "No such file"),
    ("voices.toml", "[lines", "]"),
    ("voices.toml", "[lines]\nhome = 1", "text in quotes"),
]


class BakeTest(unittest.TestCase):
    def setUp(self):
        """A small set of good sources, and a copy of the bake that a test may edit."""
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        root = Path(folder.name).resolve()
        self.code, self.assets, self.baked = root / "tools/bake", root / "assets", root / "baked"
        shutil.copytree(ROOT / "tools/bake", self.code)
        for name, text in GOOD_SOURCES.items():
            self.write(name, text)

    def write(self, name, text):
        source = self.assets / name
        source.parent.mkdir(parents=True, exist_ok=True)
        if text is None:
            source.unlink()
        else:
            source.write_text(text)

    def bake(self):
        command = [sys.executable, self.code, self.baked]
        return subprocess.run(command, capture_output=True, text=True)

    def assert_bakes(self, count):
        self.assertIn(f"Baked {count} of", self.bake().stdout)

    def test_a_broken_source_fails_with_its_name(self):
        for name, text, problem in BROKEN_SOURCES:
            with self.subTest(name, problem=problem):
                self.write(name, text)
                result = self.bake()
                self.write(name, GOOD_SOURCES.get(name))
                self.assertNotEqual(result.returncode, 0)
                self.assertTrue(result.stderr.startswith(f"{self.assets / name}:"), result.stderr)
                self.assertIn(problem, result.stderr)

    def test_a_figure_must_fit_its_picture(self):
        self.write("cast/hats/cap.svg", picture(DOT))
        self.assertRegex(self.bake().stderr, "units.csv: 1 Dot: .* top edge")

    def test_only_what_has_changed_is_baked_again(self):
        self.write("music/scale.abc", score("CDEF | GABc |"))
        self.bake()
        self.assert_bakes(0)

        for file, stale in [
            (self.assets / "music/scale.abc", 1),
            (self.assets / "cast/motifs.svg", 1),
            (self.code / "mastering.py", 1),
            (self.code / "doll/colours.py", 1),
            (self.code / "pictures.py", 2),
        ]:
            with self.subTest(file.name):
                file.write_text(file.read_text() + "\n")
                self.assert_bakes(stale)

        (self.baked / "art/icons/dot.webp").unlink()
        self.assert_bakes(1)

    def test_an_output_goes_with_its_source_and_nothing_else_does(self):
        self.bake()
        (self.baked / "notes.txt").touch()
        self.write("art/icons/dot.svg", None)
        self.bake()
        self.assertFalse((self.baked / "art/icons/dot.webp").exists())
        self.assertTrue((self.baked / "notes.txt").exists())

    def test_a_track_loops_on_its_last_bar_line(self):
        self.write("music/scale.abc", score("CDEF | Gz3 |", "C,4 | C,4 |"))
        self.bake()
        samples = subprocess.check_output(["soxi", "-s", self.baked / "sounds/scale.ogg"])
        self.assertEqual(int(samples), 2 * 44100)

    def test_every_sound_that_the_game_names_has_one_source(self):
        named = re.findall(r'\{"(\w+)"', (ROOT / "src/data/sounds.h").read_text())
        spoken = tomllib.loads((ROOT / "assets/voices.toml").read_text())["lines"]
        played = [score.stem for score in ROOT.glob("assets/*/*.abc")]
        self.assertCountEqual(named, [*spoken, *played])


if __name__ == "__main__":
    unittest.main()
