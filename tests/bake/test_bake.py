"""The bake refuses a broken source by name, and redoes only what has changed."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BAKE = Path(__file__).resolve().parents[2] / "tools" / "bake"
DOT = '<circle cx="8" cy="8" r="6"/>'


def picture(shapes):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">{shapes}</svg>'


def score(*voices):
    header = "X:1\nT:Test\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\n"
    return header + "".join(f"V:{number}\n{bars}\n" for number, bars in enumerate(voices, 1))


class BakeTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.assets, self.baked = Path(folder.name, "assets"), Path(folder.name, "baked")
        self.write("cast/palette.css", "")
        self.write("cast/units.csv", "")

    def write(self, name, text):
        source = self.assets / name
        source.parent.mkdir(parents=True, exist_ok=True)
        source.write_text(text)
        return source

    def bake(self):
        options = ["--assets", self.assets, "--only", "art/", "sounds/"]
        command = [sys.executable, BAKE, self.baked, *options]
        return subprocess.run(command, capture_output=True, text=True)

    def test_a_broken_source_fails_with_its_name(self):
        cases = [
            ("art/icons/blank.svg", picture(""), "blank"),
            ("art/icons/misspelt.svg", picture(DOT + '<use href="#dto"/>'), "dto"),
            ("music/short_bar.abc", score("CDEF | GAB | cBAGF | EDC2 |"), "Bar"),
            ("music/uneven.abc", score("CDEF | GABc |", "C,4 |"), "long"),
            ("music/silent.abc", score("z4 | z4 |"), "silent"),
            ("sounds/silent.abc", score("z4 |"), "silent"),
            ("sounds/empty.abc", "", "tune"),
            ("voices.toml", "[lines", "]"),
        ]
        for name, text, problem in cases:
            with self.subTest(name):
                source = self.write(name, text)
                result = self.bake()
                source.unlink()
                self.assertNotEqual(result.returncode, 0)
                named, _, message = result.stderr.partition(": ")
                self.assertEqual(named, str(source))
                self.assertIn(problem, message)

    def test_only_what_has_changed_is_baked_again(self):
        self.write("art/icons/dot.svg", picture(DOT))
        self.write("music/scale.abc", score("CDEF | GABc |"))
        self.assertIn("Baked 2 of 2", self.bake().stdout)
        self.assertIn("Baked 0 of 2", self.bake().stdout)

        self.write("music/scale.abc", score("cBAG | FEDC |"))
        self.assertIn("Baked 1 of 2", self.bake().stdout)
        (self.baked / "art/icons/dot.webp").unlink()
        self.assertIn("Baked 1 of 2", self.bake().stdout)

    def test_a_track_loops_on_its_last_bar_line(self):
        self.write("music/scale.abc", score("CDEF | Gz3 |", "C,4 | C,4 |"))
        self.bake()
        samples = subprocess.check_output(["soxi", "-s", self.baked / "sounds/scale.ogg"])
        self.assertEqual(int(samples), 2 * 44100)


if __name__ == "__main__":
    unittest.main()
