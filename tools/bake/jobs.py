"""A bake job, and the means to run many of them in parallel and only when they are stale."""

import hashlib
import inspect
import json
import os
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from contextlib import contextmanager
from dataclasses import dataclass
from functools import cache, partial
from modulefinder import ModuleFinder
from pathlib import Path
from typing import Sequence
from xml.etree.ElementTree import ParseError

BAKE = Path(__file__).resolve().parent
ASSETS = BAKE.parents[1] / "assets"


class BrokenSource(Exception):
    """A source that cannot be baked. The message starts with the file's name."""

    def __init__(self, source, problem):
        super().__init__(f"{source}: {problem}")


@contextmanager
def blaming(source):
    """Reports whatever cannot be opened or understood within it as a fault of `source`."""
    try:
        yield
    except (OSError, ValueError, ParseError, RecursionError) as fault:
        raise BrokenSource(source, fault) from None


def run_tool(source, *command):
    """Runs a baking program on behalf of `source` and returns all that it printed."""
    with blaming(source):
        done = subprocess.run(list(map(str, command)), capture_output=True, errors="replace")
    printed = (done.stdout + done.stderr).strip()
    if done.returncode != 0:
        raise BrokenSource(source, f"{command[0]} failed: {printed}")
    return printed


def run_silent_tool(source, *command):
    """For a program that claims success whatever happens, and speaks only of faults."""
    if complaint := run_tool(source, *command):
        raise BrokenSource(source, complaint)


@cache
def code_behind(recipe):
    """A module's file, and those of all the bake's modules that it imports, however indirectly."""
    finder = ModuleFinder(path=[str(BAKE)])
    finder.run_script(recipe)
    return sorted(Path(module.__file__) for module in finder.modules.values() if module.__file__)


@dataclass(frozen=True)
class Job:
    """Makes `outputs` (paths under the baked folder) from `sources` and `settings`.

    `make` is given an empty scratch folder and leaves each output there under its bare name.
    """

    outputs: Sequence[str]
    sources: Sequence[Path]
    make: partial
    settings: str = ""

    def fingerprint(self):
        """Changes whenever a source, a setting or the code that does the baking changes."""
        digest = hashlib.sha256(self.settings.encode())
        for source in (*code_behind(inspect.getfile(self.make.func)), *self.sources):
            with blaming(source):
                digest.update(source.read_bytes())
        return digest.hexdigest()

    def run(self, baked):
        """An output appears whole or not at all."""
        with tempfile.TemporaryDirectory(dir=baked.parent, prefix="baking-") as scratch:
            self.make(Path(scratch))
            for output in self.outputs:
                (baked / output).parent.mkdir(parents=True, exist_ok=True)
                os.replace(Path(scratch, Path(output).name), baked / output)


def read_stamps(file):
    """The fingerprint with which each job last ran. Without them everything is baked afresh."""
    try:
        return json.loads(file.read_text())
    except (OSError, ValueError):
        return {}


def bake(jobs, baked):
    """Runs the stale jobs. Returns how many ran, and the set of faults that they met."""
    stamp_file = baked.with_name(f"{baked.name}.stamps")
    stamps, faults = read_stamps(stamp_file), set()

    def refresh(job):
        key = job.outputs[0]
        try:
            fingerprint = job.fingerprint()
            if stamps.get(key) == fingerprint and all((baked / o).exists() for o in job.outputs):
                return False
            job.run(baked)
            stamps[key] = fingerprint
        except BrokenSource as fault:
            faults.add(str(fault))
        return True

    try:
        with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
            return sum(pool.map(refresh, jobs)), faults
    finally:  # An interrupted bake keeps what it has done.
        stamp_file.write_text(json.dumps(stamps, indent=0, sort_keys=True))
