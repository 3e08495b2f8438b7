"""Colours as '#rrggbb', and the tones that cel shading derives from them."""

import re

from jobs import blaming

INK = "#2a1745"
WHITE = "#ffffff"


def channels(colour):
    return bytes.fromhex(colour[1:])


def from_channels(values):
    return "#" + bytes(round(value) for value in values).hex()


def mix(start, end, amount):
    return from_channels(a + (b - a) * amount for a, b in zip(channels(start), channels(end)))


def multiply(colour, factors):
    return from_channels(value * factor for value, factor in zip(channels(colour), factors))


def shade(colour):
    return multiply(colour, (0.82, 0.74, 0.90))


def skin_shade(colour):
    return multiply(colour, (0.96, 0.80, 0.80))


def light(colour):
    """A dark colour is brightened first, since white alone would turn it grey."""
    brightest = max(*channels(colour), 1)
    gain = max(1, 170 / brightest)
    return mix(multiply(colour, [gain] * 3), WHITE, 0.25 + 0.3 * brightest / 255)


def tinted_ink(colour):
    return mix(multiply(colour, (0.55, 0.35, 0.5)), INK, 0.6)


TONES = {"s": shade, "l": light, "d": tinted_ink}


def look_up(word, palette):
    """The colour that a word stands for: 'main', 'gold-s', '#f80' or 'ff8800'."""
    name, _, tone = word.partition("-")
    if name in palette and (not tone or tone in TONES):
        return TONES[tone](palette[name]) if tone else palette[name]
    if re.fullmatch("#[0-9a-fA-F]{3}", word):
        return "#" + "".join(digit * 2 for digit in word[1:])
    if re.fullmatch("#?[0-9a-fA-F]{6}", word):
        return "#" + word[-6:]
    raise ValueError(f"'{word}' is no slot, colour or class")


def read_palette(stylesheet):
    """The named colours, and the slots as a drawing program shows them."""
    with blaming(stylesheet):
        text = stylesheet.read_text()
    return dict(re.findall(r"\.(\w+) *\{ *color: *(#[0-9a-fA-F]{6}) *\}", text))
