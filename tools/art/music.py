"""The music: sixteen unhurried bars for picked strings and marimba."""

import math
from functools import cache

from synth import bell, looped, marimba, mixed, noise, peaking_at, pitch, string, struck, swelling, tone, with_room

BEAT = 60 / 88
BAR = 4 * BEAT
SWING = 0.07  # How late the off-beats come, in beats.

# The bass note, then the four strings.
CHORDS = {"C": "C3 G3 C4 E4 G4", "G": "G2 G3 B3 D4 G4", "Am": "A2 A3 C4 E4 G4", "F": "F2 A3 C4 F4 A4",
          "Em": "E3 G3 B3 E4 G4", "Dm": "D3 A3 C4 F4 A4"}
PICKING = (0, 2, 1, 3, 0, 2, 3, 1)

# A chord and eight half-beats of the tune; a dot lets the last note ring.
BARS = [("C", "E5 . . G5 . . E5 D5"), ("Em", "B4 . . . . . G4 B4"), ("F", "C5 . . A5 . . G5 F5"),
        ("C", "G5 . . . . . . ."), ("Am", "E5 . . A5 . . G5 E5"), ("F", "C5 . . . A4 . C5 ."),
        ("Dm", "D5 . . F5 . . E5 C5"), ("G", "D5 . . . . . . ."), ("F", "A5 . . C6 . . A5 G5"),
        ("G", "G5 . . . D5 . G5 A5"), ("Em", "B5 . . G5 . . E5 G5"), ("Am", "A5 . . . E5 . . ."),
        ("Dm", "F5 . . A5 . . F5 E5"), ("G", "D5 . . G5 . . B4 D5"), ("C", "C5 . . . . . . ."),
        ("G", ". . . . G4 . B4 D5")]


@cache
def _note(instrument, name, seconds):
    return instrument(pitch(name), seconds)


def _pad(frequency, seconds):
    return swelling(mixed((0, 1, tone(frequency, seconds)), (0, 0.5, tone(frequency * 1.003, seconds))), 1.5)


def _bar(index, chord, tune):
    """Yields (start time, gain, sound). Bells and a shaker join in for the second half."""
    bass, *strings = CHORDS[chord].split()
    start, lifted = index * BAR, index >= len(BARS) // 2
    yield start, 0.5, _note(string, bass, 3.0)
    yield start + 2 * BEAT, 0.32, _note(string, bass, 2.0)
    for name in strings[1:]:
        yield start, 0.045, _note(_pad, name, BAR * 1.15)
    for step, (picked, name) in enumerate(zip(PICKING, tune.split(), strict=True)):
        time = start + (step / 2 + SWING * (step % 2)) * BEAT
        yield time, 0.19 if step % 2 else 0.26, _note(string, strings[picked], 1.7)
        if name != ".":
            yield time, 0.5, _note(marimba, name, 1.7)
            if lifted:
                yield time, 0.12, _note(bell, name, 2.2)
        if lifted:
            yield time, 0.06 if step % 2 else 0.03, struck(noise(3200, 0.09, step), attack=0.015)


def sounds():
    parts = [part for index, bar in enumerate(BARS) for part in _bar(index, *bar)]
    loop = peaking_at(looped(with_room(mixed(*parts), 0.22), len(BARS) * BAR), 1)
    # Rounding off the few highest peaks lets the whole piece sit louder.
    return {"music": peaking_at([math.tanh(sample) for sample in loop], 0.95)}
