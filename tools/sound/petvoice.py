"""A small formant synthesiser for the pet's voice: a buzzing source with a pitch contour,
shaped by vowel resonances, with breathy and hissing consonants made from filtered noise.

Everything is our own arithmetic on the standard library, so the clips come out the same on
every machine. Syllables are written as (consonant, vowel, seconds, pitch at start, pitch at
end); the pet's voice is a small creature's, so pitch and resonances sit well above a person's.
"""

import math
import random

RATE = 22050
BLOCK = 32  # samples between updates of the filter coefficients

# First three resonances of each vowel (Hz), for an adult voice; the pet's are raised by SIZE.
VOWELS = {
    "a": (730, 1090, 2440), "e": (530, 1840, 2480), "i": (270, 2290, 3010), "o": (570, 840, 2410),
    "u": (300, 870, 2240), "ae": (660, 1720, 2410), "uh": (520, 1190, 2390), "m": (280, 900, 2200),
    "n": (280, 1700, 2600), "r": (490, 1350, 1690), "l": (360, 1300, 2700), "w": (300, 700, 2200),
    "y": (280, 2200, 3000),
}
SIZE = 1.35
BANDWIDTHS = (90, 120, 170)
GLIDES = ("w", "y", "l", "r", "m", "n")
NOISES = {"s": (6500, 2500, 0.35), "sh": (3300, 1600, 0.4), "f": (5000, 4000, 0.18), "h": (0, 0, 0.3),
          "z": (5500, 2500, 0.25), "ch": (3500, 1800, 0.45)}
BURSTS = {"p": 1200, "b": 700, "t": 4500, "d": 3200, "k": 2500, "g": 1800}


class Resonator:
    """A two-pole band-pass whose centre and width can change as it runs."""

    def __init__(self):
        self.y1 = self.y2 = 0.0
        self.set(500, 100)

    def set(self, freq, width):
        freq = min(freq, RATE * 0.45)
        r = math.exp(-math.pi * width / RATE)
        self.a1 = 2 * r * math.cos(2 * math.pi * freq / RATE)
        self.a2 = -r * r
        self.gain = 1 - r

    def run(self, x):
        y = self.gain * x + self.a1 * self.y1 + self.a2 * self.y2
        self.y2, self.y1 = self.y1, y
        return y


def lerp(a, b, u):
    if isinstance(a, tuple):
        return tuple(x + (y - x) * u for x, y in zip(a, b))
    return a + (b - a) * u


def contour(points, t):
    """A piecewise straight line through (time, value) points."""
    if t <= points[0][0]:
        return points[0][1]
    for (t0, v0), (t1, v1) in zip(points, points[1:]):
        if t <= t1:
            return v0 if t1 == t0 else lerp(v0, v1, (t - t0) / (t1 - t0))
    return points[-1][1]


def envelope(t, length, attack=0.02, release=0.05):
    if t < attack:
        return t / attack
    if t > length - release:
        return max(0.0, (length - t) / release)
    return 1.0


class Track:
    """A mono buffer that parts are mixed into."""

    def __init__(self, seconds):
        self.data = [0.0] * int(seconds * RATE)

    def mix(self, start, samples, gain=1.0):
        i0 = int(start * RATE)
        need = i0 + len(samples)
        if need > len(self.data):
            self.data.extend([0.0] * (need - len(self.data)))
        for i, s in enumerate(samples):
            self.data[i0 + i] += s * gain
        return self


def voiced(length, pitch, formants, breath=0.08, vibrato=0.02, seed=1, tilt=0.6):
    """A buzz at `pitch` (points) through the resonances `formants` (points of triples)."""
    rnd = random.Random(seed)
    res = [Resonator() for _ in BANDWIDTHS]
    out, phase, low = [], 0.0, 0.0
    n = int(length * RATE)
    for i in range(n):
        t = i / RATE
        if i % BLOCK == 0:
            f = contour(formants, t)
            for k, r in enumerate(res):
                r.set(f[k] * SIZE, BANDWIDTHS[k] * SIZE)
            f0 = contour(pitch, t) * (1 + vibrato * math.sin(2 * math.pi * 5.5 * t))
        phase += f0 / RATE
        phase -= int(phase)
        src = 1 - 2 * phase  # a falling saw: every harmonic, as a throat gives
        low = lerp(src, low, tilt)
        src = low + breath * (rnd.random() * 2 - 1)
        s = res[0].run(src) * 1.0 + res[1].run(src) * 0.7 + res[2].run(src) * 0.35
        out.append(s * envelope(t, length))
    return out


def hiss(length, centre, width, seed=2, shape=None):
    """Noise in a band; centre 0 gives plain breath."""
    rnd = random.Random(seed)
    r = Resonator()
    if centre:
        r.set(centre, width)
    out = []
    for i in range(int(length * RATE)):
        t = i / RATE
        x = rnd.random() * 2 - 1
        y = r.run(x) * 3 if centre else x * 0.5
        out.append(y * (shape(t) if shape else envelope(t, length, 0.01, length * 0.5)))
    return out


def formants_of(consonant, vowel, length):
    target = VOWELS[vowel]
    if consonant in GLIDES:
        return [(0, VOWELS[consonant]), (min(0.06, length / 3), target), (length, target)]
    return [(0, target), (length, target)]


def syllable(track, at, consonant, vowel, length, p0, p1, seed=1, breath=0.08):
    """One syllable into the track at `at`; answers when it ends."""
    if consonant in NOISES:
        centre, width, level = NOISES[consonant]
        dur = 0.07 if consonant != "h" else 0.05
        if consonant == "h":
            noise = voiced(dur, [(0, p0)], [(0, VOWELS[vowel])], breath=3.0, seed=seed)
            track.mix(at, noise, 0.25)
        else:
            track.mix(at, hiss(dur, centre, width, seed), level)
        at += dur * 0.8
    elif consonant in BURSTS:
        track.mix(at, hiss(0.018, BURSTS[consonant], 1500, seed), 0.6)
        at += 0.02
    body = voiced(length, [(0, p0), (length, p1)], formants_of(consonant, vowel, length), breath=breath, seed=seed)
    track.mix(at, body)
    return at + length


def say(syllables, gap=0.02, tail=0.05, seed=1):
    """A word or a giggle: syllables one after another."""
    total = sum(s[2] for s in syllables) + gap * len(syllables) + tail + 0.1
    track = Track(total)
    at = 0.01
    for i, (c, v, length, p0, p1) in enumerate(syllables):
        at = syllable(track, at, c, v, length, p0, p1, seed + i) + gap
    return track


# ---- effects that are not the voice -------------------------------------------------------

def thump(track, at, f0, f1, length, gain=1.0, noise=0.3, seed=3):
    """A body meeting the floor: a falling low tone with a knock of noise on its front."""
    phase, out = 0.0, []
    rnd = random.Random(seed)
    for i in range(int(length * RATE)):
        t = i / RATE
        f = lerp(f0, f1, t / length)
        phase += f / RATE
        decay = math.exp(-t * 9 / length)
        knock = noise * (rnd.random() * 2 - 1) * math.exp(-t * 60)
        out.append((math.sin(2 * math.pi * phase) + knock) * decay)
    return track.mix(at, out, gain)


def tone(track, at, freq, length, gain=0.5, wave="sine", decay=4.0, attack=0.004, freq_end=None):
    phase, out = 0.0, []
    for i in range(int(length * RATE)):
        t = i / RATE
        f = freq if freq_end is None else lerp(freq, freq_end, t / length)
        phase += f / RATE
        p = phase - int(phase)
        if wave == "square":
            s = 1.0 if p < 0.5 else -1.0
        elif wave == "triangle":
            s = 4 * abs(p - 0.5) - 1
        else:
            s = math.sin(2 * math.pi * phase)
        env = min(1.0, t / attack) * math.exp(-t * decay)
        out.append(s * env)
    return track.mix(at, out, gain)


def normalised(samples, peak=0.85):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]
