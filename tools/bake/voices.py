"""Has the announcer speak each line of voices.toml."""

import re
import tomllib
from functools import partial

import mastering
from jobs import BrokenSource, Job, run_tool
from mastering import RATE, TRIM_LEADING_SILENCE, VOICE, encode, limit, sox

# Festival's speaker is calm and low. Made to speak slowly and then played fast, she is younger and
# keener; the rest brings her consonants forward, evens her syllables and puts her in a small room.
SPEAKER = [
    "(voice_cmu_us_slt_arctic_hts)",
    '(set! hts_engine_params (cons (list "-r" 0.68) hts_engine_params))',
]
ANNOUNCER = f"""
    gain -12  speed 1.21  rate {RATE}
    highpass 140  equalizer 450 1q -2  equalizer 3200 0.8q +5  equalizer 7500 1q -2
    compand 0.002,0.06 6:-80,-80,-54,-54,-38,-30,0,-18 0 -80 0.006
    reverb 22 40 35 0 8 -7
    {TRIM_LEADING_SILENCE} fade 0.004  reverse  {TRIM_LEADING_SILENCE} fade 0.04  reverse
"""


def festival_script(line, pronunciations):
    """Teaches Festival the words of `line` that it would get wrong, then has it speak."""
    script = list(SPEAKER)
    for word in re.findall(r"\w+", line.lower()):
        if syllables := pronunciations.get(word):
            script.append(f'(lex.add.entry (quote ("{word}" nil ({syllables}))))')
    return [*script, f'(set! spoken (SynthText "{line}"))']


def bake_line(table, name, script, scratch):
    spoken, bright = scratch / "spoken.wav", scratch / "bright.wav"
    save = f'(utt.save.wave spoken "{spoken}" \'riff)'
    if complaint := run_tool(table, "festival", "--heap", 500_000, "--batch", *script, save):
        raise BrokenSource(table, f"{name}: {complaint}")
    sox(table, spoken, "--bits", 32, bright, *ANNOUNCER.split())
    encode(table, limit(table, bright, VOICE), VOICE, scratch / f"{name}.ogg")


def jobs(assets):
    table = assets / "voices.toml"
    if not table.exists():
        return
    try:
        voices = tomllib.loads(table.read_text())
    except tomllib.TOMLDecodeError as fault:
        raise BrokenSource(table, fault) from fault
    for name, line in voices["lines"].items():
        script = festival_script(line, voices["pronunciations"])
        make = partial(bake_line, table, name, script)
        yield Job([f"sounds/{name}.ogg"], [mastering.SOURCE], make, settings="".join(script))
