"""Writes the music loops and effects of the number shooter, drop the box and color switch as
sound recipes (assets/sound/<game>/*.json, format in docs/sound-format.md).

A loop is composed here from a chord progression: a bass note per beat, an arpeggio, a short
melody over it and soft hi-hats. It lasts a whole number of bars so it repeats seamlessly.
The output is the same on every run."""

import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SOUND = os.path.join(ROOT, "assets", "sound")

NOTE = {"C": 0, "C#": 1, "D": 2, "D#": 3, "E": 4, "F": 5, "F#": 6, "G": 7, "G#": 8, "A": 9, "A#": 10, "B": 11}


def hz(name):
    """'A4' -> 440.0"""
    pitch, octave = name[:-1], int(name[-1])
    return round(440.0 * 2 ** ((NOTE[pitch] + 12 * (octave + 1) - 69) / 12.0), 2)


def tone(wave, note, at, length, volume, attack=0.005, release=None):
    return {"wave": wave, "frequency": hz(note), "delay": round(at, 4), "duration": round(length, 4),
            "volume": volume,
            "envelope": {"attack": attack, "decay": round(length * 0.3, 4), "sustain": 0.6,
                         "release": round(release if release is not None else length * 0.4, 4)}}


def hat(at, volume, seed):
    return {"wave": "noise", "delay": round(at, 4), "duration": 0.04, "volume": volume, "seed": seed,
            "envelope": {"attack": 0.001, "release": 0.035}}


def loop(bpm, chords, melody, lead="triangle", arp_wave="square"):
    """chords: one (bass, [arp notes]) per bar of four beats; melody: (beat, note, beats)."""
    beat = 60.0 / bpm
    parts = []
    for bar, (bass, arp) in enumerate(chords):
        start = bar * 4 * beat
        for b in range(4):
            parts.append(tone("triangle", bass, start + b * beat, beat * 0.9, 0.2))
        for i in range(8):
            parts.append(tone(arp_wave, arp[i % len(arp)], start + i * beat / 2, beat * 0.4, 0.045, release=beat * 0.2))
        for i in range(4):
            parts.append(hat(start + (i + 0.5) * beat, 0.05, 3 + bar * 4 + i))
    for at, note, beats in melody:
        parts.append(tone(lead, note, at * beat, beats * beat * 0.95, 0.15))
    total = len(chords) * 4 * beat
    # A silent tail part pins the length to whole bars.
    parts.append({"wave": "sine", "frequency": 100, "delay": round(total - 0.01, 4), "duration": 0.01, "volume": 0})
    first, rest = parts[0], parts[1:]
    recipe = dict(first)
    recipe["layers"] = rest
    return recipe


def effect(*parts):
    first = dict(parts[0])
    if len(parts) > 1:
        first["layers"] = [dict(p) for p in parts[1:]]
    return first


def env(attack=0.002, decay=0.0, sustain=1.0, release=0.0):
    return {"attack": attack, "decay": decay, "sustain": sustain, "release": release}


SHOOTER_MUSIC = loop(132, [("A2", ["A4", "C5", "E5", "C5"]), ("F2", ["F4", "A4", "C5", "A4"]),
                           ("C3", ["C5", "E5", "G5", "E5"]), ("G2", ["G4", "B4", "D5", "B4"])] * 2,
                     [(0, "E5", 1), (1, "A5", 1), (2, "G5", 2), (4, "F5", 1), (5, "E5", 1), (6, "C5", 2),
                      (8, "E5", 1), (9, "G5", 1), (10, "C6", 2), (12, "B5", 1), (13, "G5", 1), (14, "D5", 2),
                      (16, "A5", 2), (18, "G5", 1), (19, "E5", 1), (20, "F5", 2), (22, "A5", 2),
                      (24, "G5", 1), (25, "E5", 1), (26, "C5", 2), (28, "D5", 2), (30, "B4", 2)], lead="square")

BOX_MUSIC = loop(108, [("C3", ["C4", "E4", "G4", "E4"]), ("A2", ["A3", "C4", "E4", "C4"]),
                       ("F2", ["F3", "A3", "C4", "A3"]), ("G2", ["G3", "B3", "D4", "B3"])] * 2,
                 [(0, "G5", 1), (1, "E5", 1), (2, "C5", 1), (3, "E5", 1), (4, "A5", 2), (6, "G5", 2),
                  (8, "F5", 1), (9, "A5", 1), (10, "C6", 2), (12, "B5", 1), (13, "A5", 1), (14, "G5", 2),
                  (16, "E5", 1), (17, "G5", 1), (18, "C6", 2), (20, "A5", 1), (21, "G5", 1), (22, "E5", 2),
                  (24, "F5", 1), (25, "E5", 1), (26, "D5", 2), (28, "C5", 3)], arp_wave="triangle")

SWITCH_MUSIC = loop(124, [("D3", ["D4", "F#4", "A4", "F#4"]), ("B2", ["B3", "D4", "F#4", "D4"]),
                          ("G2", ["G3", "B3", "D4", "B3"]), ("A2", ["A3", "C#4", "E4", "C#4"])] * 2,
                    [(0, "F#5", 1), (1, "A5", 1), (2, "D6", 2), (4, "B5", 1), (5, "F#5", 1), (6, "D5", 2),
                     (8, "G5", 1), (9, "B5", 1), (10, "D6", 1), (11, "B5", 1), (12, "A5", 2), (14, "E5", 2),
                     (16, "F#5", 2), (18, "A5", 2), (20, "B5", 1), (21, "A5", 1), (22, "F#5", 2),
                     (24, "G5", 1), (25, "F#5", 1), (26, "E5", 2), (28, "C#5", 2), (30, "D5", 2)])

START = effect({"wave": "triangle", "frequency": 523.25, "frequencyEnd": 1046.5, "duration": 0.16, "volume": 0.4,
                "envelope": env(0.003, 0.05, 0.6, 0.08)},
               {"wave": "sine", "frequency": 1318.5, "delay": 0.12, "duration": 0.18, "volume": 0.25,
                "envelope": env(0.003, 0.05, 0.5, 0.1)})
GAME_OVER = effect({"wave": "triangle", "frequency": 440, "duration": 0.22, "volume": 0.4, "envelope": env(0.004, 0.06, 0.7, 0.1)},
                   {"wave": "triangle", "frequency": 349.23, "delay": 0.22, "duration": 0.22, "volume": 0.4,
                    "envelope": env(0.004, 0.06, 0.7, 0.1)},
                   {"wave": "triangle", "frequency": 293.66, "frequencyEnd": 220, "delay": 0.44, "duration": 0.5,
                    "volume": 0.4, "envelope": env(0.004, 0.1, 0.7, 0.3)})
SWITCH_CLICK = effect({"wave": "square", "frequency": 1200, "frequencyEnd": 700, "duration": 0.03, "volume": 0.3,
                       "envelope": env(0.001, 0.01, 0.3, 0.015)},
                      {"wave": "noise", "duration": 0.01, "volume": 0.2, "seed": 5, "envelope": env(0.001, release=0.008)})

SOUNDS = {
    # Shared by the three games: the start of a play, its end and the sound switch.
    "arcade/start": START,
    "arcade/gameover": GAME_OVER,
    "arcade/switch": SWITCH_CLICK,
    "numbershooter/music": SHOOTER_MUSIC,
    "numbershooter/shot": effect({"wave": "square", "frequency": 1600, "frequencyEnd": 500, "duration": 0.07, "volume": 0.12,
                                  "envelope": env(0.001, 0.02, 0.4, 0.04)}),
    "numbershooter/hit": effect({"wave": "triangle", "frequency": 300, "frequencyEnd": 180, "duration": 0.06, "volume": 0.35,
                                 "envelope": env(0.001, 0.02, 0.5, 0.03)},
                                {"wave": "noise", "duration": 0.03, "volume": 0.15, "seed": 9, "envelope": env(0.001, release=0.02)}),
    "numbershooter/break": effect({"wave": "noise", "duration": 0.18, "volume": 0.3, "seed": 21, "envelope": env(0.002, 0.05, 0.4, 0.1)},
                                  {"wave": "sine", "frequency": 880, "frequencyEnd": 1760, "duration": 0.12, "volume": 0.25,
                                   "envelope": env(0.002, 0.04, 0.5, 0.06)}),
    "dropthebox/music": BOX_MUSIC,
    "dropthebox/drop": effect({"wave": "sine", "frequency": 900, "frequencyEnd": 300, "duration": 0.25, "volume": 0.3,
                               "envelope": env(0.005, 0.05, 0.6, 0.12)}),
    "dropthebox/thud": effect({"wave": "triangle", "frequency": 140, "frequencyEnd": 70, "duration": 0.14, "volume": 0.5,
                               "envelope": env(0.001, 0.04, 0.4, 0.08)},
                              {"wave": "noise", "duration": 0.05, "volume": 0.2, "seed": 13, "envelope": env(0.001, release=0.04)}),
    "colorswitch/music": SWITCH_MUSIC,
    "colorswitch/good": effect({"wave": "triangle", "frequency": 783.99, "duration": 0.08, "volume": 0.35, "envelope": env(0.002, 0.02, 0.6, 0.04)},
                               {"wave": "triangle", "frequency": 1174.66, "delay": 0.07, "duration": 0.12, "volume": 0.35,
                                "envelope": env(0.002, 0.03, 0.6, 0.07)}),
    "colorswitch/wrong": effect({"wave": "square", "frequency": 180, "frequencyEnd": 120, "duration": 0.28, "volume": 0.22,
                                 "envelope": env(0.003, 0.08, 0.6, 0.12)}),
    "colorswitch/flip": effect({"wave": "sine", "frequency": 600, "frequencyEnd": 900, "duration": 0.05, "volume": 0.2,
                                "envelope": env(0.001, 0.015, 0.5, 0.03)}),
}


def main():
    for name, recipe in SOUNDS.items():
        path = os.path.join(SOUND, name + ".json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            json.dump(recipe, out, indent=1)
            out.write("\n")


if __name__ == "__main__":
    main()
