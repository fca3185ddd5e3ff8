"""Writes the mini-games' sound recipes: assets/sound/minigames/*.json — the hub's clicks, each
game's effects and its music loop (a melody over a bass line, note by note). The engine
synthesises them at load (docs/sound-format.md)."""

import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "assets", "sound", "minigames")

NOTES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def freq(name):
    """'A4' = 440 Hz; '#' raises a semitone, 'b' lowers one."""
    semis = NOTES[name[0]] + (1 if "#" in name else -1 if "b" in name[1:2] else 0)
    octave = int(name[-1])
    return round(440.0 * 2 ** ((semis + 12 * (octave - 4)) / 12.0), 2)


def part(wave, f, dur, vol, delay=0.0, f_end=None, env=None, seed=None):
    p = {"wave": wave, "frequency": f, "duration": round(dur, 4), "volume": vol}
    if f_end:
        p["frequencyEnd"] = f_end
    if delay:
        p["delay"] = round(delay, 4)
    if env:
        p["envelope"] = env
    if seed is not None:
        p["seed"] = seed
    return p


def sound(parts):
    first, rest = parts[0], parts[1:]
    out = dict(first)
    if rest:
        out["layers"] = rest
    return out


PLUCK = {"attack": 0.005, "decay": 0.08, "sustain": 0.5, "release": 0.06}
SOFT = {"attack": 0.01, "decay": 0.1, "sustain": 0.6, "release": 0.08}


def music(melody, bass, beat, wave="triangle", vol=0.28):
    """A loop from a melody and a bass line: lists of (note or None, beats)."""
    parts = []
    for line, w, v, env in ((melody, wave, vol, PLUCK), (bass, "sine", vol * 0.9, SOFT)):
        t = 0.0
        for note, beats in line:
            if note:
                parts.append(part(w, freq(note), beats * beat * 0.92, v, t, env=env))
            t += beats * beat
    return sound(parts)


def effects():
    return {
        "console_open": sound([part("square", 520, 0.06, 0.3, env=PLUCK),
                               part("square", 780, 0.08, 0.3, 0.07, env=PLUCK),
                               part("triangle", 1040, 0.14, 0.35, 0.14, env=PLUCK)]),
        "card_flip": sound([part("noise", 440, 0.05, 0.25, env={"release": 0.04}, seed=3),
                            part("triangle", 900, 0.06, 0.3, 0.02, f_end=1300, env=PLUCK)]),
        # whack-a-mole
        "mole_hit": sound([part("square", 300, 0.05, 0.35, f_end=120, env=PLUCK),
                           part("noise", 440, 0.04, 0.3, env={"release": 0.03}, seed=11),
                           part("triangle", 880, 0.09, 0.3, 0.04, f_end=1320, env=PLUCK)]),
        "mole_wrong": sound([part("saw", 220, 0.16, 0.3, f_end=150, env=SOFT),
                             part("saw", 165, 0.22, 0.3, 0.15, f_end=110, env=SOFT)]),
        "mole_start": sound([part("triangle", freq("C5"), 0.1, 0.35, env=PLUCK),
                             part("triangle", freq("E5"), 0.1, 0.35, 0.1, env=PLUCK),
                             part("triangle", freq("G5"), 0.2, 0.35, 0.2, env=PLUCK)]),
        "mole_gameover": sound([part("triangle", freq("G4"), 0.18, 0.35, env=PLUCK),
                                part("triangle", freq("E4"), 0.18, 0.35, 0.2, env=PLUCK),
                                part("triangle", freq("C4"), 0.45, 0.35, 0.4, env=SOFT),
                                part("noise", 440, 0.3, 0.12, 0.0, env={"attack": 0.01, "release": 0.25}, seed=5)]),
        # tower jump
        "tower_jump": sound([part("square", 330, 0.12, 0.25, f_end=700, env=PLUCK)]),
        "tower_switch": sound([part("square", 1200, 0.03, 0.3, f_end=900, env=PLUCK)]),
        "tower_start": sound([part("triangle", freq("G4"), 0.1, 0.35, env=PLUCK),
                              part("triangle", freq("C5"), 0.1, 0.35, 0.1, env=PLUCK),
                              part("triangle", freq("E5"), 0.22, 0.35, 0.2, env=PLUCK)]),
        "tower_gameover": sound([part("saw", 440, 0.5, 0.25, f_end=110, env=SOFT),
                                 part("noise", 440, 0.25, 0.2, 0.0, env={"attack": 0.005, "release": 0.2}, seed=9)]),
    }


def loops():
    mole_melody = [("E5", 1), ("G5", 1), ("A5", 1), ("G5", 1), ("E5", 1), ("C5", 1), ("D5", 2),
                   ("E5", 1), ("G5", 1), ("C6", 1), ("B5", 1), ("A5", 1), ("G5", 1), ("E5", 2),
                   ("F5", 1), ("A5", 1), ("G5", 1), ("E5", 1), ("D5", 1), ("E5", 1), ("C5", 2),
                   ("D5", 1), ("E5", 1), ("G5", 1), ("E5", 1), ("D5", 1), ("B4", 1), ("C5", 2)]
    mole_bass = [(n, 2) for n in ("C3", "G3", "A3", "E3", "F3", "C3", "G3", "C3",
                                  "F3", "C3", "G3", "C3", "D3", "G3", "G3", "C3")]
    tower_melody = [("A4", 1), ("C5", 1), ("E5", 1), ("A5", 1), ("G5", 2), ("E5", 2),
                    ("F5", 1), ("E5", 1), ("D5", 1), ("C5", 1), ("D5", 2), ("E5", 2),
                    ("A4", 1), ("C5", 1), ("E5", 1), ("G5", 1), ("A5", 2), ("C6", 2),
                    ("B5", 1), ("G5", 1), ("E5", 1), ("D5", 1), ("E5", 4)]
    tower_bass = [(n, 4) for n in ("A2", "F2", "D3", "E3", "A2", "C3", "G2", "E3")]
    return {
        "music_mole": music(mole_melody, mole_bass, 0.24),
        "music_tower": music(tower_melody, tower_bass, 0.3, wave="square", vol=0.16),
    }


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, recipe in {**effects(), **loops()}.items():
        with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8", newline="\n") as f:
            json.dump(recipe, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
