"""Brings a recording to its place in the game's mix and encodes it."""

import re
from dataclasses import dataclass

from jobs import BrokenSource, run_silent_tool, run_tool

RATE = 44100


@dataclass(frozen=True)
class Level:
    """The mean loudness to aim for and the peak never to pass, in decibels below full scale."""

    loudness: float
    ceiling: float


# A track, an effect and a voice line can all peak at once without clipping.
MUSIC = Level(loudness=-25, ceiling=-10)
EFFECT = Level(loudness=-22, ceiling=-11)
VOICE = Level(loudness=-18, ceiling=-8)
assert sum(10 ** (level.ceiling / 20) for level in (MUSIC, EFFECT, VOICE)) < 1

SILENCE = -70
HEADROOM = 1
ENCODING_ATTEMPTS = 4
TRIM_LEADING_SILENCE = "silence 1 1s -60d"


def sox(source, *words):
    """Runs SoX repeatably. Clipping, of which it only warns, is a fault."""
    run_silent_tool(source, "sox", "-R", *words)


def measure(source, recording):
    """Returns the mean loudness and the peak."""
    stats = run_tool(source, "sox", recording, "--null", "stats")
    found = dict(re.findall(r"^(RMS|Pk) lev dB +(\S+)", stats, re.MULTILINE))
    if float(found.get("RMS", "-inf")) < SILENCE:
        raise BrokenSource(source, "the sound is silent")
    return float(found["RMS"]), float(found["Pk"])


def limit(source, recording, level):
    """Returns a copy whose few highest peaks are held down, so that it can reach its level."""
    loudness, _ = measure(source, recording)
    knee = min(loudness + level.ceiling - level.loudness - HEADROOM, -1)
    limiter = f"compand 0,0.04 -120,-120,{knee},{knee},0,{knee}"
    limited = recording.with_name("limited.wav")
    sox(source, recording, limited, *limiter.split())
    return limited


def encode(source, recording, level, ogg):
    """Writes `ogg` as near to the level's loudness as its ceiling allows.

    Encoding moves the peaks a little, so they are measured afterwards and backed off if need be.
    """
    loudness, peak = measure(source, recording)
    gain = min(level.loudness - loudness, level.ceiling - HEADROOM - peak)
    levelled = recording.with_name("levelled.wav")
    for _ in range(ENCODING_ATTEMPTS):
        sox(source, recording, "--bits", 16, levelled, "gain", gain)
        run_tool(source, "oggenc", "--quiet", "--quality", 4, "--serial", 1, levelled, "-o", ogg)
        _, peak = measure(source, ogg)
        if peak <= level.ceiling:
            return
        gain -= peak - level.ceiling + HEADROOM / 2
    raise BrokenSource(source, f"{ogg.name} peaks at {peak} dB, which would clip in the mix")
