"""Has the announcer speak each line of voices.toml."""

import re
import tomllib
from functools import partial

from jobs import BrokenSource, Job, blaming, run_silent_tool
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
    source, spoken, bright = f"{table}: {name}", scratch / "spoken.wav", scratch / "bright.wav"
    save = f'(utt.save.wave spoken "{spoken}" \'riff)'
    run_silent_tool(source, "festival", "--heap", 500_000, "--batch", *script, save)
    sox(source, spoken, "--bits", 32, bright, *ANNOUNCER.split())
    encode(source, limit(source, bright, VOICE), VOICE, scratch / f"{name}.ogg")


def read_sections(table, *names):
    with blaming(table):
        document = tomllib.loads(table.read_text())
    for name in names:
        section = document.get(name)
        if not isinstance(section, dict) or not all(isinstance(v, str) for v in section.values()):
            raise BrokenSource(table, f"[{name}] must be there, and hold only text in quotes")
        yield section


def jobs(assets):
    table = assets / "voices.toml"
    lines, pronunciations = read_sections(table, "lines", "pronunciations")
    for name, line in lines.items():
        script = festival_script(line, pronunciations)
        make = partial(bake_line, table, name, script)
        yield Job([f"sounds/{name}.ogg"], [], make, settings="".join(script))
