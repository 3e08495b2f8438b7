"""Plays the ABC scores on the sound font: music/ as seamless loops, sounds/ as effects.

A score keeps one tempo and lasts a whole number of quarter notes. An effect fades out over the
last third of its written length, and a line `%%quieter 6` sets it 6 dB below the other effects.
"""

import re
from dataclasses import replace
from functools import partial
from pathlib import Path

from jobs import BrokenSource, Job, blaming, run_silent_tool, run_tool
from mastering import EFFECT, MUSIC, RATE, TRIM_LEADING_SILENCE, encode, limit, sox

SOUND_FONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
SYNTH_SETTINGS = [
    "audio.file.format=s32",
    "synth.chorus.active=0",  # Its two sides cancel out on a mono speaker.
    "synth.dynamic-sample-loading=1",
    "synth.gain=0.3",
    "synth.reverb.room-size=0.6",
    "synth.reverb.damp=0.4",
    "synth.reverb.width=0.9",
    "synth.reverb.level=0.7",
]
TICKS_PER_QUARTER = 480
TONE = "highpass 35 treble +3 5000"


def sequence(score, midi):
    """Writes the score as MIDI. Warnings are faults: a bad bar or a short voice gets no more."""
    printed = run_tool(score, "abc2midi", score, "-o", midi)
    if faults := re.findall(r"^(?:Error|Warning).*", printed, re.MULTILINE):
        raise BrokenSource(score, faults[0])
    if not midi.exists():
        raise BrokenSource(score, "there is no tune in it")


def written_length(score, midi):
    """Returns the length in samples, up to the last bar line."""
    events = run_tool(score, "mftext", midi)
    ends = re.findall(r"Time=(\d+) +Meta event, end of track", events)
    quarters = round(max(map(int, ends)) / TICKS_PER_QUARTER)
    microseconds = int(re.search(r"microseconds-per-MIDI-quarter-note=(\d+)", events)[1])
    return round(quarters * microseconds * RATE / 1e6)


def perform(score, scratch):
    """Returns a recording that rings on past the score's end, and the score's length."""
    midi, played, toned = scratch / "score.mid", scratch / "played.wav", scratch / "toned.wav"
    sequence(score, midi)
    length = written_length(score, midi)
    options = ["-niq", "-r", RATE, "-F", played, *(f"-o{setting}" for setting in SYNTH_SETTINGS)]
    run_silent_tool(score, "fluidsynth", *options, SOUND_FONT, midi)
    sox(score, played, toned, *TONE.split())
    return toned, length


def bake_track(score, scratch):
    """What rings on past the last bar is mixed back over the first, which hides the seam."""
    recording, length = perform(score, scratch)
    limited = limit(score, recording, MUSIC)
    tail, loop = scratch / "tail.wav", scratch / "loop.wav"
    sox(score, limited, tail, "trim", f"{length}s", "fade", 0, "-0", 0.5)
    sox(score, "--combine", "mix", limited, tail, loop, "trim", 0, f"{length}s")
    encode(score, loop, MUSIC, scratch / f"{score.stem}.ogg")


def bake_effect(score, scratch):
    recording, length = perform(score, scratch)
    cut = scratch / "cut.wav"
    fade = f"fade h 0 {length}s {length // 3}s"
    sox(score, recording, cut, *fade.split(), *TRIM_LEADING_SILENCE.split())
    with blaming(score):
        quieter = re.search(r"^%%quieter (\d+)", score.read_text(), re.MULTILINE)
    level = replace(EFFECT, loudness=EFFECT.loudness - int(quieter[1] if quieter else 0))
    encode(score, limit(score, cut, level), level, scratch / f"{score.stem}.ogg")


def jobs(assets):
    for folder, make in (("music", bake_track), ("sounds", bake_effect)):
        for score in sorted((assets / folder).glob("*.abc")):
            yield Job([f"sounds/{score.stem}.ogg"], [score], partial(make, score))
