"""Bakes the sources under assets/ into the files that the game loads."""

import argparse
import sys
from pathlib import Path

import cast
import fonts
import pictures
import scores
import voices
from jobs import ASSETS, BrokenSource, bake

KINDS = [scores, voices, pictures, cast, fonts]


def write_index(baked, outputs):
    """Lists what the game may count on, and clears away what no source makes any more."""
    index = baked / "index.txt"
    for output in index.read_text().splitlines() if index.exists() else []:
        if output not in outputs:
            (baked / output).unlink(missing_ok=True)
    index.write_text("".join(f"{output}\n" for output in sorted(outputs)))


def main():
    parser = argparse.ArgumentParser(prog="bake", description=__doc__)
    parser.add_argument("baked", type=Path, help="the folder to bake into")
    parser.add_argument("--only", nargs="+", metavar="PREFIX", help="bake just these outputs")
    options = parser.parse_args()

    try:
        jobs = [job for kind in KINDS for job in kind.jobs(ASSETS)]
    except BrokenSource as fault:
        sys.exit(str(fault))
    if options.only:
        jobs = [job for job in jobs if job.outputs[0].startswith(tuple(options.only))]

    baked = options.baked.resolve()
    baked.mkdir(parents=True, exist_ok=True)
    ran, faults = bake(jobs, baked)
    if faults:
        sys.exit("\n".join(sorted(faults)))
    if not options.only:
        write_index(baked, {output for job in jobs for output in job.outputs})
    print(f"Baked {ran} of {len(jobs)} assets.")


main()
