"""Sound effects. Tuned ones are in the music's key, C major."""

import random

from synth import (bell, knock, looped, marimba, mixed, noise, peaking_at, pitch, run_of, string, struck, swelling,
                   tone, with_room)

# Peaks. They are low because the mixer plays effects 20 dB louder than the music.
FAINT, SOFT, CLEAR, LOUD = 0.03, 0.07, 0.13, 0.24
TAKES = (1, 2, 3)


def _thud(frequency, seconds=0.1):
    return struck(tone(frequency, seconds, frequency * 0.5))


def _pop(frequency, seconds=0.09):
    return struck(tone(frequency, seconds, frequency * 2.4))


def _hiss(frequency, seconds, seed, end=None):
    return struck(noise(frequency, seconds, seed, end), attack=0.008)


def _sprinkle(make, count, seconds, seed):
    """`make(dice)` sounds at random times, dying away."""
    dice = random.Random(seed)
    starts = [seconds * (i + dice.random()) / count for i in range(count)]
    return mixed(*((start, 1 - 0.7 * start / seconds, make(dice)) for start in starts))


def _crunch(frequency, seconds, seed):
    def grain(dice):
        return struck(noise(frequency * dice.uniform(0.7, 1.3), 0.03, dice.random()), attack=0.001)

    return _sprinkle(grain, round(seconds * 70), seconds, seed)


def _bubbles(count, seconds, seed):
    return _sprinkle(lambda dice: _pop(dice.uniform(350, 900), 0.06), count, seconds, seed)


def _footsteps(take):
    vary = 0.9 + 0.07 * take
    return {"grass": mixed((0, 0.7, _thud(170 * vary, 0.08)), (0, 1, _hiss(1700 * vary, 0.15, take))),
            "dirt": mixed((0, 1, _thud(190 * vary, 0.08)), (0, 0.8, _crunch(1000 * vary, 0.08, take))),
            "rock": mixed((0, 0.7, knock(330 * vary, 0.06)), (0, 1, _hiss(2300 * vary, 0.06, take))),
            "snow": mixed((0, 0.5, _thud(130 * vary)), (0, 1, _crunch(1400 * vary, 0.17, take))),
            "wood": mixed((0, 1, knock(210 * vary, 0.13)), (0, 0.3, _hiss(900, 0.04, take))),
            "water": mixed((0, 1, _hiss(900 * vary, 0.26, take, 2400)), (0.02, 0.4, _bubbles(3, 0.15, take)))}


def _takes(take):
    """Sounds that are heard so often that they come in several versions."""
    note = pitch(("C6", "D6", "E6")[take - 1])
    flourish = run_of(marimba, ("C5 E5 G5 C6", "D5 G5 A5 D6", "E5 G5 C6 E6")[take - 1], 0.065, 0.5)
    stroke = mixed((0, 1, swelling(noise(600, 0.4, take, 1400))), (0.1, 0.4, _bubbles(4, 0.3, take)))
    return {"step_" + ground: (FAINT, sound) for ground, sound in _footsteps(take).items()} | {
        "swim": (FAINT, stroke),
        "coin": (SOFT, mixed((0, 0.6, bell(note, 0.1)), (0.045, 1, bell(note * 1.5, 0.32)))),
        "dig": (SOFT, mixed((0, 1, marimba(pitch("G4"), 0.13)), (0, 0.4, _crunch(1200, 0.06, take)))),
        "unlock_tile": (CLEAR, mixed((0, 0.9, _thud(200, 0.2)), (0, 0.6, _crunch(1300, 0.3, take)),
                                     (0.06, 0.7, flourish)))}


def _rewards():
    sparkle = run_of(bell, "C6 E6 G6 C7", 0.05, 0.6)
    fanfare = mixed((0, 1, run_of(marimba, "G4 C5 E5 G5 E5", 0.11, 0.4)),
                    (0.6, 0.6, run_of(string, "C4 G4 C5 E5 G5 C6", 0.015, 1.4)), (0.65, 0.4, sparkle))
    carpentry = mixed(*((0.1 * i, 1, knock(300 + 60 * i)) for i in range(3)))
    return {"spend": (CLEAR, bell(pitch("G5"), 0.12)),
            "built": (LOUD, mixed((0, 1, carpentry), (0.32, 0.6, run_of(bell, "C5 G5 C6 E6", 0.02, 0.9)))),
            "uncover": (CLEAR, mixed((0, 0.5, swelling(noise(600, 0.22, 2, 2600))), (0.14, 1, _pop(280, 0.16)))),
            "level_up": (LOUD, with_room(fanfare))}


def _world():
    return {"land": (SOFT, mixed((0, 1, _thud(160, 0.2)), (0, 0.6, _crunch(900, 0.12, 4)))),
            "glider_open": (CLEAR, mixed((0, 0.7, swelling(noise(400, 0.32, 7, 1800))), (0.22, 1, _thud(170, 0.18))))}


def _interface():
    return {"click": (SOFT, _pop(520, 0.05)),
            "toggle": (SOFT, run_of(knock, "E5 A5", 0.045, 0.05)),
            "popup_open": (SOFT, run_of(marimba, "C5 G5", 0.06, 0.22)),
            "popup_close": (SOFT, run_of(marimba, "G5 C5", 0.06, 0.18)),
            "whoosh": (SOFT, swelling(noise(350, 0.4, 13, 2200)))}


def _ambience():
    seconds = 6

    def bed(frequency, width):
        """Overlapping swells, which add up to an even sound."""
        return mixed(*((1.5 * i, 1, swelling(noise(frequency * (1 + 0.15 * (i % 2)), 3, i, None, width), 1))
                       for i in range(4)))

    def call(frequency, chirps):
        return mixed(*((0.13 * i, 1, swelling(tone(frequency, 0.08, frequency * 1.3))) for i in range(chirps)))

    birds = mixed((0.4, 1, call(2500, 3)), (3.1, 0.5, call(3100, 2)), (6.2, 0.7, call(2100, 4)),
                  (9.5, 0.4, call(2800, 2)))
    brook = mixed((0, 1, bed(1100, 1.0)), (0, 0.4, _bubbles(50, seconds, 14)))
    return {"loop_wind": (FAINT, looped(bed(380, 0.3), seconds)),
            "loop_stream": (FAINT, looped(brook, seconds)),
            "loop_birds": (FAINT, looped(birds, 2 * seconds))}


def sounds():
    numbered = {f"{name}_{take}": entry for take in TAKES for name, entry in _takes(take).items()}
    every = numbered | _rewards() | _world() | _interface() | _ambience()
    return {name: peaking_at(sound, peak) for name, (peak, sound) in every.items()}
