"""A small synthesiser. A sound is a list of samples in -1..1; times are seconds and pitches hertz."""

import io
import math
import random
import struct
import wave

RATE = 22050
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(note):
    """The pitch of a white key, named as in "A4"."""
    return 440 * 2 ** ((SEMITONES[note[0]] - 9) / 12 + int(note[1]) - 4)


def _times(seconds):
    return [i / RATE for i in range(round(seconds * RATE))]


def louder(sound, gain):
    return [sample * gain for sample in sound]


def peaking_at(sound, peak):
    return louder(sound, peak / max(map(abs, sound)))


def struck(sound, attack=0.003):
    """A quick rise, then a decay that reaches silence at the end."""
    count = len(sound)
    return [sample * min(1, i / (attack * RATE)) * math.exp(-4 * i / count) * (1 - i / count)
            for i, sample in enumerate(sound)]


def swelling(sound, sharpness=2.0):
    return [sample * math.sin(math.pi * i / len(sound)) ** sharpness for i, sample in enumerate(sound)]


def tone(start, seconds, end=None):
    """A sine that glides from one pitch to another."""
    ratio, phase, samples = (end or start) / start, 0.0, []
    for time in _times(seconds):
        samples.append(math.sin(phase))
        phase += math.tau * start * ratio ** (time / seconds) / RATE
    return samples


def noise(start, seconds, seed, end=None, width=1.0):
    """A band of noise round a pitch that glides like a tone's; a small `width` whistles."""
    dice, ratio = random.Random(seed), (end or start) / start
    low = band = 0.0
    samples = []
    for time in _times(seconds):
        step = min(0.95, 2 * math.sin(math.pi * start * ratio ** (time / seconds) / RATE))
        low += step * band
        band += step * (dice.uniform(-1, 1) - low - width * band)
        samples.append(band)
    return peaking_at(samples, 1)


def mixed(*parts):
    """Sums (start time, gain, sound) triples."""
    total = [0.0] * max(round(start * RATE) + len(sound) for start, _, sound in parts)
    for start, gain, sound in parts:
        for i, sample in enumerate(sound, round(start * RATE)):
            total[i] += sample * gain
    return total


def _ringing(frequency, seconds, partials, attack=0.003):
    """Partials are (multiple of the pitch, gain, share of the length)."""
    return mixed(*((0, gain, struck(tone(frequency * multiple, seconds * share), attack))
                   for multiple, gain, share in partials if frequency * multiple < RATE * 0.45))


def bell(frequency, seconds=0.6):
    return _ringing(frequency, seconds, [(1, 1, 1), (2, 0.3, 0.6), (3.01, 0.14, 0.35), (5.4, 0.06, 0.15)])


def marimba(frequency, seconds=0.5):
    return _ringing(frequency, seconds, [(1, 1, 1), (2, 0.08, 0.6), (4, 0.22, 0.22)])


def string(frequency, seconds=1.5):
    return _ringing(frequency, seconds, [(n, 1 / n ** 1.5, 1 / n ** 0.6) for n in range(1, 7)], attack=0.006)


def knock(frequency, seconds=0.1):
    return _ringing(frequency, seconds, [(1, 1, 1), (2.3, 0.5, 0.6), (3.9, 0.3, 0.35)], attack=0.001)


def run_of(instrument, notes, gap, seconds):
    return mixed(*((gap * i, 1, instrument(pitch(note), seconds)) for i, note in enumerate(notes.split())))


def with_room(sound, wet=0.3):
    """A handful of fading reflections, spaced so that they never line up."""
    delays = (0.043, 0.071, 0.109, 0.151, 0.211, 0.283, 0.367)
    return mixed((0, 1, sound), *((delay, wet * (-0.75) ** i, sound) for i, delay in enumerate(delays)))


def looped(sound, seconds):
    """Folds whatever rings on past the end back onto the start, so that the loop has no seam."""
    loop = [0.0] * round(seconds * RATE)
    for i, sample in enumerate(sound):
        loop[i % len(loop)] += sample
    return loop


def encode(sound):
    """The bytes of a mono, 16-bit .wav file."""
    data = io.BytesIO()
    with wave.open(data, "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(sound)}h", *(round(sample * 32767) for sample in sound)))
    return data.getvalue()
