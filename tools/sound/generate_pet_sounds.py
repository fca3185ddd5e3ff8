"""Writes the pet's voice and effect clips, assets/sound/pet/<field>.wav, one per clip field
of the sound player. Run `python3 tools/sound/generate_pet_sounds.py`; the output is the
same on every run, so the clips are made here once and committed, and the build needs no
speech tools.

Each clip is named after the sound player's field that holds it. Voice lines are syllables
of the pet's own cartoon voice (petvoice.py); the rest are small synthesised effects.
"""

import os
import random
import struct
import wave

import petvoice as pv
from petvoice import Track, say, thump, tone, hiss

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "sound", "pet")


def giggle(n, p, step=0.11, vowel="i", seed=1, fall=0.9):
    return say([("h", vowel, step, p * fall ** i, p * fall ** i * 0.92) for i in range(n)], gap=0.035, seed=seed)


def fall_whistle():
    t = Track(1.0)
    tone(t, 0, 1400, 0.8, 0.35, "sine", 1.0, freq_end=500)
    t.mix(0.25, say([("", "a", 0.5, 620, 420)], seed=4).data, 0.8)
    return t


def landing():
    t = Track(0.8)
    thump(t, 0, 140, 45, 0.35, 1.0, 0.6)
    t.mix(0.12, say([("", "u", 0.22, 300, 220), ("f", "uh", 0.08, 240, 220)], seed=5).data, 0.7)
    return t


def floor_tap():
    t = Track(0.3)
    thump(t, 0, 180, 90, 0.18, 1.0, 0.4, seed=11)
    thump(t, 0.1, 220, 110, 0.14, 0.6, 0.4, seed=12)
    return t


def dance_tune():
    """A bouncy four-bar chiptune to dance to."""
    t = Track(4.2)
    beat = 0.25
    melody = [523, 659, 784, 659, 587, 698, 880, 698, 523, 659, 784, 1047, 988, 784, 659, 587]
    bass = [131, 131, 175, 175, 147, 147, 196, 196]
    for i, f in enumerate(melody):
        tone(t, i * beat, f, beat * 0.9, 0.28, "square", 7)
    for i, f in enumerate(bass):
        tone(t, i * beat * 2, f, beat * 1.8, 0.4, "triangle", 2)
    for i in range(16):
        t.mix(i * beat, hiss(0.05, 8000 if i % 2 else 0, 3000, seed=20 + i), 0.25 if i % 2 else 0.12)
    return t


def punch():
    t = Track(0.4)
    t.mix(0, hiss(0.06, 900, 1500, seed=31), 0.9)
    thump(t, 0.0, 120, 60, 0.3, 1.0, 0.8, seed=32)
    return t


def sparkle():
    t = Track(0.9)
    for i, f in enumerate((1568, 2093, 2637, 3136)):
        tone(t, i * 0.08, f, 0.5, 0.25, "sine", 6)
    return t


def rumble():
    t = Track(1.0)
    tone(t, 0, 70, 0.9, 0.8, "triangle", 1.5, attack=0.1, freq_end=55)
    tone(t, 0.1, 95, 0.6, 0.4, "triangle", 2.5, attack=0.05, freq_end=80)
    t.mix(0.05, hiss(0.8, 180, 120, seed=41), 0.6)
    return t


def slurp():
    t = Track(0.7)
    t.mix(0, hiss(0.55, 1800, 900, seed=51, shape=lambda x: (1 - abs(x - 0.27) / 0.3) if abs(x - 0.27) < 0.3 else 0), 0.6)
    tone(t, 0.05, 500, 0.45, 0.3, "sine", 3, freq_end=900)
    return t


def gulp():
    t = Track(0.5)
    tone(t, 0, 260, 0.12, 0.8, "sine", 12, freq_end=520)
    tone(t, 0.18, 300, 0.12, 0.7, "sine", 12, freq_end=600)
    t.mix(0.3, say([("", "a", 0.12, 500, 420)], seed=52).data, 0.6)
    return t


def clank():
    t = Track(0.8)
    for f, g in ((523, 0.4), (1367, 0.3), (2711, 0.2), (3967, 0.15)):
        tone(t, 0, f, 0.7, g, "sine", 6)
    t.mix(0, hiss(0.03, 3000, 2000, seed=61), 0.6)
    return t


def flush():
    t = Track(1.6)
    t.mix(0, hiss(1.5, 700, 900, seed=71, shape=lambda x: min(1, x / 0.1) * max(0, 1 - x / 1.5)), 1.0)
    t.mix(0.2, hiss(1.2, 1500, 1200, seed=72, shape=lambda x: max(0, 1 - x / 1.2)), 0.6)
    tone(t, 0.3, 400, 1.1, 0.25, "sine", 2, freq_end=150)
    return t


def snore():
    t = Track(1.8)
    t.mix(0, pv.voiced(0.8, [(0, 110), (0.8, 90)], [(0, pv.VOWELS["r"]), (0.8, pv.VOWELS["uh"])], breath=0.6, seed=81), 0.9)
    t.mix(0.95, hiss(0.7, 0, 0, seed=82), 0.3)
    return t


def shiver():
    t = Track(0.9)
    p = [(i * 0.04, 420 + (30 if i % 2 else -30)) for i in range(21)]
    t.mix(0, pv.voiced(0.8, p, [(0, pv.VOWELS["r"]), (0.8, pv.VOWELS["r"])], breath=0.3, vibrato=0.0, seed=91))
    return t


def purr():
    t = Track(1.6)
    samples = pv.voiced(1.5, [(0, 60), (1.5, 55)], [(0, pv.VOWELS["m"]), (1.5, pv.VOWELS["m"])], breath=0.2, seed=92)
    for i in range(len(samples)):
        samples[i] *= 0.6 + 0.4 * abs(pv.math.sin(2 * pv.math.pi * 1.6 * i / pv.RATE))
    t.mix(0, samples)
    return t


def flap():
    t = Track(0.9)
    for i in range(9):
        t.mix(i * 0.08, hiss(0.06, 1200 + 60 * i, 900, seed=100 + i), 0.8 - i * 0.06)
    t.mix(0.7, say([("", "a", 0.15, 600, 520)], seed=109).data, 0.5)
    return t


def puffing():
    t = Track(1.2)
    for i in range(4):
        t.mix(i * 0.3, say([("h", "uh", 0.12, 380, 340)], seed=110 + i).data, 0.8)
    return t


def hush():
    return Track(0.5).mix(0, hiss(0.45, 3300, 1600, seed=120, shape=lambda x: min(1, x / 0.08) * max(0, 1 - x / 0.45)), 0.7)


# Field name -> how to make it. The voice lines' syllables: (consonant, vowel, s, pitch from, to).
CLIPS = {
    "Patos": floor_tap,
    "Pad0": lambda: say([("w", "o", 0.16, 520, 700), ("", "a", 0.3, 760, 820)], seed=2),
    "Pad": fall_whistle,
    "Pad2": landing,
    "Smeh": lambda: giggle(6, 720, seed=6, vowel="e"),
    "Dancing1": dance_tune,
    "Empty": hush,
    "Hi": lambda: say([("h", "a", 0.12, 560, 620), ("y", "i", 0.22, 660, 900)], seed=7),
    "Jupi": lambda: say([("y", "i", 0.14, 600, 700), ("p", "i", 0.3, 800, 1100)], seed=8),
    "Anim_0": lambda: say([("h", "m", 0.25, 380, 520)], seed=9),
    "Anim_1": lambda: say([("h", "e", 0.12, 600, 640), ("l", "o", 0.3, 700, 560)], seed=10),
    "Anim_2": lambda: say([("", "u", 0.45, 420, 560)], seed=11),
    "Anim_3": lambda: giggle(2, 820, step=0.09, seed=12),
    "Anim_4": lambda: say([("h", "e", 0.12, 520, 470)], seed=13),
    "Anim_5": lambda: say([("", "a", 0.12, 700, 760), ("w", "u", 0.2, 680, 480)], seed=14),
    "Anim_5_2": lambda: say([("", "a", 0.18, 500, 560), ("w", "u", 0.3, 540, 420)], seed=15),
    "Anim_5_3": lambda: say([("", "m", 0.55, 330, 300)], seed=16),
    "Anim_6": lambda: say([("h", "a", 0.1, 640, 700), ("h", "a", 0.18, 700, 560)], gap=0.04, seed=17),
    "Punch": punch,
    "Anim_6_2": sparkle,
    "Anim_10": lambda: say([("", "a", 0.7, 520, 330), ("", "m", 0.2, 320, 300)], gap=0, seed=18),
    "Anim_12": lambda: Track(0.6).mix(0, hiss(0.12, 2500, 1800, seed=19), 0.7).mix(0.22, hiss(0.14, 2700, 1800, seed=20), 0.8),
    "Anim_13": rumble,
    "Anim_14": lambda: say([("n", "o", 0.13, 460, 430), ("m", "o", 0.13, 470, 420)] * 2, gap=0.05, seed=21),
    "Anim_16": lambda: say([("y", "u", 0.16, 560, 620), ("m", "m", 0.3, 640, 520)], gap=0, seed=22),
    "Anim_17": slurp,
    "Anim_18_2": lambda: say([("b", "u", 0.08, 150, 140), ("r", "uh", 0.3, 140, 110)], gap=0, seed=23, tail=0.05),
    "Anim19": lambda: say([("w", "i", 0.7, 700, 1200)], seed=24),
    "Anim20": lambda: say([("", "uh", 0.14, 520, 560), ("", "o", 0.28, 460, 380)], gap=0.08, seed=25),
    "Anim21": lambda: say([("h", "m", 0.12, 330, 300), ("f", "m", 0.12, 300, 260)], gap=0, seed=26),
    "Anim22": lambda: say([("n", "uh", 0.12, 520, 560), ("", "uh", 0.18, 520, 400)], gap=0.06, seed=27),
    "Anim23": lambda: say([("h", "a", 0.6, 450, 300)], seed=28, gap=0),
    "Anim24": lambda: say([("", "u", 0.2, 500, 640), ("l", "a", 0.3, 760, 600)], seed=29),
    "Anim25": snore,
    "Anim26": lambda: say([("m", "m", 0.15, 300, 340), ("n", "uh", 0.12, 320, 280), ("m", "m", 0.2, 300, 260)], gap=0.03, seed=30),
    "Anim27": shiver,
    "Anim28": flap,
    "Anim29": lambda: say([("", "a", 0.55, 560, 380)], seed=31),
    "Anim30": lambda: say([("", "i", 0.25, 1000, 1300)], seed=32),
    "Anim31": lambda: say([("t", "i", 0.1, 800, 780), ("h", "i", 0.16, 820, 680)], gap=0.05, seed=33),
    "Anim32": purr,
    "Anim33": lambda: say([("b", "u", 0.16, 640, 760), ("p", "u", 0.01, 760, 760)], gap=0, seed=34),
    "Anim34": lambda: say([("", "a", 0.1, 760, 700), ("w", "u", 0.14, 680, 560), ("", "a", 0.1, 720, 660), ("w", "u", 0.14, 640, 520)], gap=0.02, seed=35),
    "Anim35": lambda: say([("w", "a", 0.2, 480, 700), ("w", "u", 0.25, 700, 520)], gap=0, seed=36),
    "Anim36": puffing,
    "Tegovi": clank,
    "Tezi": lambda: say([("n", "m", 0.15, 260, 300), ("g", "uh", 0.5, 300, 360)], gap=0, seed=37),
    "ToiletFlush1": flush,
    "Drink": gulp,
}


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(pv.RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32767)) for s in samples))


def trimmed(samples):
    """Trailing silence goes, so the clip ends when the sound does."""
    end = len(samples)
    while end > 1 and abs(samples[end - 1]) < 1e-4:
        end -= 1
    return samples[:end]


def main():
    random.seed(0)
    os.makedirs(OUT, exist_ok=True)
    for name, make in CLIPS.items():
        write_wav(os.path.join(OUT, name + ".wav"), pv.normalised(trimmed(make().data)))


if __name__ == "__main__":
    main()
