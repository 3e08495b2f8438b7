"""Bakes the sources under assets/ into the files that the game loads."""

import argparse
import sys
from pathlib import Path

import cast
import fonts
import pictures
import scores
import voices
from jobs import BrokenSource, bake

KINDS = [
    pictures,
    cast,
    fonts,
    scores,
    voices,
]
ASSETS = Path(__file__).resolve().parents[2] / "assets"


def write_index(baked, outputs):
    """Lists what the game may count on, and clears away what no source makes any more."""
    index = baked / "index.txt"
    index.write_text("".join(f"{output}\n" for output in sorted(outputs)))
    wanted = {index, *(baked / output for output in outputs)}
    for file in list(baked.rglob("*")):
        if file.is_file() and file not in wanted:
            file.unlink()


def main():
    parser = argparse.ArgumentParser(prog="bake", description=__doc__)
    parser.add_argument("baked", type=Path, help="the folder to bake into")
    parser.add_argument("--assets", type=Path, default=ASSETS, help="the folder of sources")
    parser.add_argument("--only", nargs="+", metavar="PREFIX", help="bake just these outputs")
    options = parser.parse_args()

    try:
        jobs = [job for kind in KINDS for job in kind.jobs(options.assets)]
    except BrokenSource as fault:
        sys.exit(str(fault))
    if options.only:
        jobs = [job for job in jobs if job.outputs[0].startswith(tuple(options.only))]

    baked = options.baked.resolve()
    baked.mkdir(parents=True, exist_ok=True)
    ran, faults = bake(jobs, baked, baked.with_name(f"{baked.name}.stamps"))
    if faults:
        sys.exit("\n".join(faults))
    if not options.only:
        write_index(baked, {output for job in jobs for output in job.outputs})
    print(f"Baked {ran} of {len(jobs)} assets.")


main()
