"""A bake job, and the means to run many of them in parallel and only when they are stale."""

import hashlib
import inspect
import json
import os
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Sequence


class BrokenSource(Exception):
    """A source that cannot be baked. The message starts with the file's name."""

    def __init__(self, source, problem):
        super().__init__(f"{source}: {problem}")


@dataclass(frozen=True)
class Job:
    """Makes `outputs` (paths under the baked folder) from `sources` and `settings`.

    `make` is given an empty scratch folder and leaves each output there under its bare name.
    """

    outputs: Sequence[str]
    sources: Sequence[Path]
    make: Callable[[Path], None]
    settings: str = ""

    def fingerprint(self):
        """Changes whenever a source, a setting or the code that does the baking changes."""
        digest = hashlib.sha256(self.settings.encode())
        recipe = Path(inspect.getfile(getattr(self.make, "func", self.make)))
        for source in (recipe, *self.sources):
            if not source.is_file():
                raise BrokenSource(source, "no such file")
            digest.update(source.read_bytes())
        return digest.hexdigest()


def run_tool(source, *command):
    """Runs a baking program on behalf of `source` and returns all that it printed."""
    done = subprocess.run([str(word) for word in command], capture_output=True, text=True)
    printed = (done.stdout + done.stderr).strip()
    if done.returncode != 0:
        raise BrokenSource(source, f"{command[0]} failed: {printed}")
    return printed


def bake(jobs, baked, stamp_file):
    """Runs the stale jobs. Returns how many ran and what went wrong, a line a fault."""
    stamps = json.loads(stamp_file.read_text()) if stamp_file.exists() else {}

    def refresh(job):
        key, fingerprint = job.outputs[0], job.fingerprint()
        if stamps.get(key) == fingerprint and all((baked / o).exists() for o in job.outputs):
            return False
        stamps.pop(key, None)
        with tempfile.TemporaryDirectory(dir=stamp_file.parent, prefix="baking-") as scratch:
            job.make(Path(scratch))
            for output in job.outputs:
                (baked / output).parent.mkdir(parents=True, exist_ok=True)
                os.replace(Path(scratch) / Path(output).name, baked / output)
        stamps[key] = fingerprint
        return True

    with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        results = [pool.submit(refresh, job) for job in jobs]
    stamp_file.write_text(json.dumps(stamps, indent=0, sort_keys=True))

    ran, faults = 0, []
    for result in results:
        try:
            ran += result.result()
        except BrokenSource as fault:
            faults.append(str(fault))
    return ran, faults
