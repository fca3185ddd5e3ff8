"""Writes assets/anim/character.json: the pet's state machine and the clips its states play.

The clips move the bones that PuppetRenderer makes from assets/art/pet/rig.json. Every clip
keys the same set of channels (CHANNELS), holding the rest pose on the ones it leaves alone:
the engine switches states without blending and writes only the current clip, so a channel
that one clip moved and the next did not key would keep the old clip's pose.

Conventions: positions are offsets from the bone's rest position, in world units (100 px);
rotations are degrees about the view axis, positive counter-clockwise as seen by the player;
"right" and "left" are the pet's own sides (its right is on the viewer's left).

Run `python3 tools/anim/generate_character.py`; the output is the same on every run.
"""

import json
import math
import os
import sys

import character_reactions

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
RIG = os.path.join(ROOT, "assets", "art", "pet", "rig.json")
OUT = os.path.join(ROOT, "assets", "anim", "character.json")

MOUTHS = ("smile", "open", "o", "sad")
SIDES = ("right", "left")
# A lid scaled at least this far down covers the pupil, which is then hidden.
LID_DOWN = 0.8
BLINK = 0.13

# Every channel a clip may move, as (part, property).
CHANNELS = (
    [("body", p) for p in ("position.x", "position.y", "rotation.z", "scale.x", "scale.y")]
    + [("belly", "scale.x"), ("belly", "scale.y")]
    + [("head", "position.y"), ("head", "rotation.z")]
    + [(f"ear_{s}", p) for s in SIDES for p in ("rotation.z", "scale.y")]
    + [(f"eye_{s}", "scale.y") for s in SIDES]
    + [(f"pupil_{s}", p) for s in SIDES for p in ("position.x", "position.y", "active")]
    + [(f"eyelid_{s}", p) for s in SIDES for p in ("active", "scale.y")]
    + [(f"cheek_{s}", p) for s in SIDES for p in ("scale.x", "scale.y")]
    + [(f"mouth_{m}", "active") for m in MOUTHS]
    + [("mouth_open", "scale.y"), ("mouth_o", "scale.x"), ("mouth_o", "scale.y")]
    + [(f"arm_{s}", "rotation.z") for s in SIDES]
    + [(f"leg_{s}", p) for s in SIDES for p in ("position.y", "rotation.z")]
    + [("tail", "rotation.z")]
)


def load_rig():
    with open(RIG, encoding="utf-8") as f:
        rig = json.load(f)
    parts = {p["name"]: p for p in rig["parts"]}
    ppu = rig["pixelsPerUnit"]

    def path(name):
        parent = parts[name]["parent"]
        return name if parent is None else path(parent) + "/" + name

    def rest_position(name):
        parent = parts[name]["parent"]
        px, py = parts[parent]["pivot"] if parent else rig["origin"]
        x, y = parts[name]["pivot"]
        return (x - px) / ppu, -(y - py) / ppu

    return ({n: path(n) for n in parts}, {n: rest_position(n) for n in parts},
            {n: parts[n]["visible"] for n in parts})


PATHS, REST_POSITION, VISIBLE = load_rig()


def rest_value(part, prop):
    if prop == "active":
        return 1 if VISIBLE[part] else 0
    if prop.startswith("scale"):
        return 1
    if prop == "position.x":
        return REST_POSITION[part][0]
    if prop == "position.y":
        return REST_POSITION[part][1]
    return 0


# ---- key helpers: lists of (time, value) ----------------------------------------------------

def wave(length, period, amp, phase=0.0, base=0.0, per_period=6):
    """base + amp * sin over [0, length]; a looping clip needs a whole number of periods."""
    n = max(2, round(length / period * per_period))
    return [(length * i / n, base + amp * math.sin(2 * math.pi * (length * i / n / period + phase)))
            for i in range(n + 1)]


def eased(points, inner=2):
    """The points joined by smooth (ease-in-out) segments, as linear keys close enough together."""
    keys = [points[0]]
    for (t0, v0), (t1, v1) in zip(points, points[1:]):
        for i in range(1, inner + 1):
            u = i / (inner + 1)
            s = u * u * (3 - 2 * u)
            keys.append((t0 + (t1 - t0) * u, v0 + (v1 - v0) * s))
        keys.append((t1, v1))
    return keys


def plus(a, b):
    """Sum of two key lists sampled at the times of both."""
    times = sorted({t for t, _ in a} | {t for t, _ in b})
    return [(t, sample(a, t) + sample(b, t)) for t in times]


def sample(keys, t):
    if t <= keys[0][0]:
        return keys[0][1]
    for (t0, v0), (t1, v1) in zip(keys, keys[1:]):
        if t0 <= t <= t1:
            return v1 if t1 == t0 else v0 + (v1 - v0) * (t - t0) / (t1 - t0)
    return keys[-1][1]


def blinks(times, cover=0.0):
    """Lid cover keys: `cover` with a quick full blink at each time."""
    keys = [(0, cover)]
    for t in times:
        keys += [(t, 1), (t + BLINK, cover)]
    return keys


def pupil_keys(cover, smooth):
    """The pupil shows while the lid is not down. A smooth lid passes the mark between its keys,
    so the pupil switches there, a moment early going down and late coming up: it never shows
    through a lid that covers it."""
    keys = []
    for i, (t, c) in enumerate(cover):
        if smooth and i > 0:
            t0, c0 = cover[i - 1]
            if (c0 >= LID_DOWN) != (c >= LID_DOWN) and t > t0:
                crossing = t0 + (LID_DOWN - c0) / (c - c0) * (t - t0)
                keys.append((max(t0, crossing - 0.002) if c >= LID_DOWN else min(t, crossing + 0.002),
                             0 if c >= LID_DOWN else 1))
        keys.append((t, 0 if c >= LID_DOWN else 1))
    return keys


# ---- clips ----------------------------------------------------------------------------------

class Clip:
    def __init__(self, length, loop=True):
        self.length = length
        self.loop = loop
        self.tracks = {}  # (part, property) -> (keys, stepped)
        self.events = []
        self.mouth([(0, "smile")])

    def key(self, part, prop, keys, stepped=False):
        if (part, prop) not in CHANNELS:
            raise ValueError(f"{part} {prop} is not a channel")
        self.tracks[(part, prop)] = (keys, stepped)
        return self

    def move(self, part, axis, keys):
        """Offsets from the rest position."""
        rest = rest_value(part, "position." + axis)
        return self.key(part, "position." + axis, [(t, rest + v) for t, v in keys])

    def turn(self, part, keys):
        return self.key(part, "rotation.z", keys)

    def scale(self, part, keys, axes="xy"):
        for a in axes:
            self.key(part, "scale." + a, keys)
        return self

    def both(self, method, part, right_keys, left_keys=None, mirror=True):
        """A motion of a pair of parts; the left one mirrors the right one unless given."""
        if left_keys is None:
            left_keys = [(t, -v) for t, v in right_keys] if mirror else right_keys
        method(part + "_right", right_keys)
        method(part + "_left", left_keys)
        return self

    def lids(self, side, cover, smooth=False):
        """cover: (time, amount) with 0 open, 1 closed. The lid shows while it covers anything;
        the pupil hides while the lid is down. Steps unless smooth."""
        sides = SIDES if side == "both" else (side,)
        for s in sides:
            self.key(f"eyelid_{s}", "active", [(t, 1 if c > 0 else 0) for t, c in cover], stepped=True)
            self.key(f"eyelid_{s}", "scale.y", [(t, c if c > 0 else 1) for t, c in cover], stepped=not smooth)
            self.key(f"pupil_{s}", "active", pupil_keys(cover, smooth), stepped=True)
        return self

    def look(self, keys_x, keys_y=None):
        """Both pupils, as offsets from their rest places."""
        for s in SIDES:
            self.move(f"pupil_{s}", "x", keys_x)
            if keys_y is not None:
                self.move(f"pupil_{s}", "y", keys_y)
        return self

    def mouth(self, keys):
        """keys: (time, shape); exactly one mouth shows at any time."""
        for m in MOUTHS:
            self.key(f"mouth_{m}", "active", [(t, 1 if shape == m else 0) for t, shape in keys], stepped=True)
        return self

    def breathe(self, period, depth=1.0):
        """Belly and chest rising and falling; depth 1 is a calm breath."""
        self.scale("belly", wave(self.length, period, 0.018 * depth, 0.75, 1 + 0.018 * depth))
        self.scale("body", wave(self.length, period, 0.006 * depth, 0.75, 1 + 0.006 * depth), "y")
        return self

    def event(self, time, operation):
        self.events.append({"time": time, "operation": operation})
        return self

    def to_json(self, name):
        curves = []
        for part, prop in CHANNELS:
            keys, stepped = self.tracks.get((part, prop), ([(0, rest_value(part, prop))], False))
            self.check_keys(name, part, prop, keys)
            curve = {"path": PATHS[part], "property": prop}
            if stepped and prop != "active":
                curve["interpolation"] = "step"
            curve["keys"] = [{"time": r(t), "value": r(v)} for t, v in simplified(keys, prop, stepped)]
            curves.append(curve)
        clip = {"length": self.length, "loop": self.loop, "curves": curves}
        if self.events:
            clip["events"] = self.events
        return clip

    def check_keys(self, name, part, prop, keys):
        times = [t for t, _ in keys]
        if times != sorted(times) or times[0] < 0 or times[-1] > self.length + 1e-6:
            raise ValueError(f"{name}: {part} {prop}: keys out of order or outside the clip")


def simplified(keys, prop, stepped):
    """Drops the keys that the engine would arrive at anyway: repeats of a held value, and keys
    lying on the straight line between their neighbours."""
    tolerance = 0.05 if prop.startswith("rotation") else 0.0008
    kept = [keys[0]]
    for i in range(1, len(keys)):
        t, v = keys[i]
        if stepped or prop == "active":
            if v != kept[-1][1]:
                kept.append((t, v))
            continue
        if i + 1 < len(keys):
            (t0, v0), (t1, v1) = kept[-1], keys[i + 1]
            on_line = v0 + (v1 - v0) * (t - t0) / (t1 - t0) if t1 > t0 else v1
            if abs(on_line - v) <= tolerance:
                continue
        kept.append((t, v))
    if len(kept) == 2 and kept[0][1] == kept[1][1]:
        kept = kept[:1]
    return kept


def r(x):
    x = round(x, 3)
    return int(x) if x == int(x) else x


# ---- the pet's moves, shared by several clips -----------------------------------------------

def idle_base(c, breath=2.0, tail=6.0):
    c.breathe(breath)
    c.move("head", "y", wave(c.length, breath, 0.012, 0.6))
    c.turn("tail", wave(c.length, c.length, tail))
    c.both(c.turn, "arm", wave(c.length, breath, 1.5, 0.75))
    return c


def happy_eyes(c, start, end):
    """Eyes closed in a smile from start to end."""
    return c.lids("both", [(0, 0), (start, 1), (end, 0)])


def squash_jump(t0, height, air):
    """A crouch, a jump of `height` units lasting `air` seconds, and a landing crouch."""
    up, top, down, land = t0 + 0.15, t0 + 0.15 + air / 2, t0 + 0.15 + air, t0 + 0.3 + air
    y = [(0, 0), (t0, 0), (up, 0), (top, height), (down, 0), (land, 0)]
    sy = [(0, 1), (t0, 1), (t0 + 0.12, 0.9), (up + 0.05, 1.06), (down, 1.0), (down + 0.06, 0.92), (land, 1)]
    sx = [(0, 1), (t0, 1), (t0 + 0.12, 1.07), (up + 0.05, 0.96), (down, 1.0), (down + 0.06, 1.06), (land, 1)]
    return y, sy, sx


def curled(c, breath=4.0):
    """Asleep: hunched down, head resting to one side, tail wrapped round, slow deep breaths."""
    L = c.length
    c.move("body", "y", [(0, -0.12)])
    c.turn("body", [(0, 4)])
    c.scale("body", [(0, 1.04)], "x")
    c.scale("body", wave(L, breath, 0.012, 0.75, 0.93), "y")
    c.scale("belly", wave(L, breath, 0.035, 0.75, 1.03))
    c.move("head", "y", plus([(0, -0.22)], wave(L, breath, 0.02, 0.6)))
    c.turn("head", [(0, 14)])
    c.both(c.turn, "ear", [(0, 14)])
    c.both(c.turn, "arm", wave(L, breath, 1.5, 0.75, 18))
    c.both(c.turn, "leg", [(0, 8)])
    c.turn("tail", wave(L, L, 3, 0, 34))
    c.lids("both", [(0, 1)])
    return c


# ---- need idles -------------------------------------------------------------------------------

def idle():
    c = Clip(4.0)
    idle_base(c)
    c.lids("both", blinks([2.6]))
    # the left ear flicks as if at a sound
    c.turn("ear_left", [(0, 0), (1.3, 0), (1.35, -11), (1.42, 3), (1.5, -6), (1.6, 0), (4, 0)])
    c.look([(0, 0), (3.0, 0), (3.15, 0.035), (3.6, 0.035), (3.75, 0), (4, 0)])
    return c


def hungry_idle():
    """Hungry and cross about it: sad mouth, droopy ears, looks down at its rumbling belly and
    rubs it; now and then a cross frown and a stamp."""
    c = Clip(4.0)
    L = c.length
    c.breathe(2.0)
    c.mouth([(0, "sad")])
    c.move("head", "y", plus([(0, -0.05)], wave(L, 2.0, 0.01, 0.6)))
    c.turn("head", eased([(0, 0), (0.6, -6), (2.2, -6), (2.8, 0), (4, 0)]))
    c.both(c.turn, "ear", [(0, 18)])
    c.look([(0, 0)], eased([(0, -0.02), (0.5, -0.07), (2.3, -0.07), (2.8, -0.02), (4, -0.02)]))
    # both paws rub the belly, which rumbles
    c.both(c.turn, "arm", plus([(0, 26)], wave(L, 0.5, 5)))
    c.scale("belly", plus(wave(L, 2.0, 0.018, 0.75, 1.018),
                          [(0, 0), (1.0, 0), (1.08, 0.05), (1.16, -0.02), (1.24, 0.04), (1.34, 0), (4, 0)]), "x")
    # the cross moment: lids half down, a stamp of the right foot
    c.lids("both", [(0, 0), (2.8, 0.45), (3.6, 0), (3.8, 1), (3.8 + BLINK, 0)])
    c.move("leg_right", "y", [(0, 0), (2.9, 0), (3.05, 0.12), (3.15, 0), (4, 0)])
    c.move("body", "y", [(0, 0), (3.12, 0), (3.16, -0.03), (3.24, 0), (4, 0)])
    c.turn("tail", wave(L, 1.0, 4, 0, -8))
    return c


def bored_idle():
    """Nothing to do: slumped, head propped to one side, slow sway and a long sigh."""
    c = Clip(6.0)
    L = c.length
    c.move("body", "y", [(0, -0.04)])
    c.turn("body", wave(L, L, 2.5))
    c.scale("body", wave(L, 3.0, 0.005, 0.75, 0.965), "y")
    c.move("head", "y", [(0, -0.08)])
    c.turn("head", wave(L, L, 4, 0.25, 7))
    c.both(c.turn, "ear", [(0, 10)])
    c.both(c.turn, "arm", [(0, -6)])
    c.lids("both", [(0, 0.45), (4.4, 1), (4.4 + BLINK, 0.45)])
    c.look(eased([(0, 0.04), (2.5, 0.04), (3.0, -0.04), (5.5, -0.04), (6, 0.04)]), [(0, -0.02)])
    # the sigh: one deep breath in, and out through the mouth
    sigh = eased([(0, 0), (1.8, 0), (2.6, 0.06), (3.4, -0.03), (4.2, 0), (6, 0)])
    c.scale("belly", plus(wave(L, 3.0, 0.014, 0.75, 1.014), sigh))
    c.mouth([(0, "sad"), (2.7, "o"), (3.4, "sad")])
    c.scale("mouth_o", [(0, 0.7)])
    c.turn("tail", wave(L, L, 3, 0, -14))
    return c


def needy_idle():
    """Needs the toilet: knees pressed together, hopping from foot to foot, eyes wide."""
    c = Clip(2.0)
    L = c.length
    c.breathe(1.0, 1.2)
    c.mouth([(0, "sad"), (0.9, "o"), (1.3, "sad")])
    c.scale("mouth_o", [(0, 0.6)])
    c.both(c.turn, "leg", plus([(0, 11)], wave(L, 1.0, 3)))
    c.move("leg_right", "y", wave(L, 1.0, 0.04, 0, 0.03))
    c.move("leg_left", "y", wave(L, 1.0, 0.04, 0.5, 0.03))
    c.turn("body", wave(L, 1.0, 3))
    c.move("head", "y", wave(L, 0.5, 0.012))
    c.both(c.turn, "arm", [(0, 22)])
    c.key("eye_right", "scale.y", [(0, 1.07)])
    c.key("eye_left", "scale.y", [(0, 1.07)])
    c.look(eased([(0, -0.04), (0.8, -0.04), (1.0, 0.04), (1.8, 0.04), (2.0, -0.04)]))
    c.turn("tail", wave(L, 0.5, 5, 0, 6))
    return c


def sleepy_idle():
    """Sleepy: heavy lids, the head nods off and jerks up, a big yawn with a stretch."""
    c = Clip(5.0)
    L = c.length
    c.breathe(2.5, 1.2)
    c.move("head", "y", eased([(0, 0), (1.4, -0.1), (1.5, 0.01), (1.7, 0), (5, 0)]))
    c.turn("head", eased([(0, 0), (1.4, 7), (1.5, 0), (5, 0)]))
    c.lids("both", eased([(0, 0.5), (1.4, 0.95), (1.46, 0.35), (2.8, 0.5)]) + [(2.9, 1), (4.0, 1), (4.1, 0.55), (5, 0.5)],
           smooth=True)
    c.mouth([(0, "smile"), (2.9, "o"), (4.0, "smile")])
    c.scale("mouth_o", eased([(0, 0.6), (2.9, 0.6), (3.3, 1.35), (3.8, 1.35), (4.0, 0.6), (5, 0.6)]))
    c.both(c.turn, "arm", eased([(0, 0), (2.9, 0), (3.4, -45), (3.8, -45), (4.2, 0), (5, 0)]))
    c.move("body", "y", eased([(0, 0), (2.9, 0), (3.4, 0.05), (3.8, 0.05), (4.2, 0), (5, 0)]))
    c.both(c.turn, "ear", eased([(0, 8), (2.9, 8), (3.4, -4), (3.8, -4), (4.2, 8), (5, 8)]))
    c.turn("tail", wave(L, L, 4, 0, -6))
    return c


def empty_idle():
    """Every need empty: a limp slump, drooping ears and tail, lids half down, shallow breaths."""
    c = Clip(5.0)
    L = c.length
    c.scale("belly", wave(L, 2.5, 0.01, 0.75, 1.0))
    c.scale("body", wave(L, 2.5, 0.004, 0.75, 0.92), "y")
    c.scale("body", [(0, 1.03)], "x")
    c.move("body", "y", [(0, -0.06)])
    c.turn("body", wave(L, L, 1.5))
    c.move("head", "y", plus([(0, -0.16)], wave(L, 2.5, 0.01, 0.6)))
    c.turn("head", [(0, 6)])
    c.both(c.turn, "ear", [(0, 30)])
    c.both(c.turn, "arm", [(0, -4)])
    c.both(c.turn, "leg", [(0, -6)])
    c.turn("tail", wave(L, L, 2, 0, -30))
    c.lids("both", [(0, 0.6), (3.5, 1), (3.9, 0.6)])
    c.look([(0, 0)], [(0, -0.05)])
    c.mouth([(0, "sad")])
    return c


# ---- care -------------------------------------------------------------------------------------

def settings_pose():
    """Standing calmly with its paws together while a panel is open."""
    c = Clip(4.0)
    idle_base(c, tail=4.0)
    c.both(c.turn, "arm", plus([(0, 12)], wave(c.length, 2.0, 1.0, 0.75)))
    c.turn("head", wave(c.length, c.length, 3, 0.25, 4))
    c.lids("both", blinks([1.8]))
    return c


def level_up():
    """Two happy jumps with the arms thrown up, eyes closed in a grin."""
    c = Clip(2.2, loop=False)
    y1, sy1, sx1 = squash_jump(0.0, 0.7, 0.5)
    y2, sy2, sx2 = squash_jump(1.0, 0.45, 0.4)
    c.move("body", "y", y1[:-1] + y2[2:] + [(2.2, 0)])
    c.scale("body", sy1[:-1] + sy2[2:] + [(2.2, 1)], "y")
    c.scale("body", sx1[:-1] + sx2[2:] + [(2.2, 1)], "x")
    c.both(c.turn, "arm", eased([(0, 0), (0.15, 0), (0.35, -125), (1.5, -125), (1.9, 0), (2.2, 0)]))
    c.both(c.turn, "leg", eased([(0, 0), (0.2, 0), (0.45, -14), (0.6, 0), (1.2, 0), (1.4, -10), (1.55, 0), (2.2, 0)]))
    c.both(c.turn, "ear", eased([(0, 0), (0.3, -8), (1.7, -8), (2.0, 0), (2.2, 0)]))
    c.turn("tail", wave(2.2, 0.55, 12))
    happy_eyes(c, 0.2, 1.8)
    c.mouth([(0, "smile"), (0.2, "open"), (1.8, "smile")])
    c.scale("mouth_open", [(0, 0.8)], "y")
    return c


def sleep():
    return curled(Clip(4.0))


def sleep_start():
    """A yawn and a stretch, the eyes fall shut and the pet curls up (ending in the pose of Sleep)."""
    c = Clip(1.8, loop=False)
    c.mouth([(0, "smile"), (0.1, "o"), (0.8, "smile")])
    c.scale("mouth_o", eased([(0, 0.7), (0.35, 1.35), (0.7, 1.35), (0.8, 0.8)]))
    c.both(c.turn, "arm", eased([(0, 0), (0.35, -40), (0.7, -40), (1.4, 18), (1.8, 18)]))
    c.lids("both", [(0, 0.5), (0.1, 1), (0.8, 0.7), (1.1, 1)])
    c.move("body", "y", eased([(0, 0), (0.8, 0), (1.4, -0.12), (1.8, -0.12)]))
    c.turn("body", eased([(0, 0), (0.8, 0), (1.4, 4), (1.8, 4)]))
    c.scale("body", eased([(0, 1), (0.8, 1), (1.4, 1.04), (1.8, 1.04)]), "x")
    c.scale("body", eased([(0, 1), (0.8, 1), (1.4, 0.93), (1.8, 0.93)]), "y")
    c.scale("belly", eased([(0, 1), (0.35, 1.06), (0.8, 1.0), (1.8, 0.995)]))
    c.move("head", "y", eased([(0, 0), (0.35, 0.03), (0.8, 0), (1.4, -0.22), (1.8, -0.22)]))
    c.turn("head", eased([(0, 0), (0.8, 0), (1.4, 14), (1.8, 14)]))
    c.both(c.turn, "ear", eased([(0, 0), (0.8, 0), (1.4, 14), (1.8, 14)]))
    c.both(c.turn, "leg", eased([(0, 0), (0.9, 0), (1.4, 8), (1.8, 8)]))
    c.turn("tail", eased([(0, 0), (0.9, 0), (1.6, 34), (1.8, 34)]))
    return c


def sleep_wake():
    """From the curled pose: eyes open, a big stretch and a yawn, back on its feet."""
    c = Clip(1.8, loop=False)
    c.lids("both", [(0, 1), (0.35, 0.5), (0.5, 1), (1.2, 0.4), (1.45, 0)])
    c.mouth([(0, "smile"), (0.5, "o"), (1.2, "smile")])
    c.scale("mouth_o", eased([(0, 0.7), (0.5, 0.8), (0.8, 1.35), (1.1, 1.35), (1.2, 0.8)]))
    c.move("body", "y", eased([(0, -0.12), (0.5, -0.12), (0.9, 0.04), (1.3, 0.04), (1.6, 0), (1.8, 0)]))
    c.turn("body", eased([(0, 4), (0.6, 0), (1.8, 0)]))
    c.scale("body", eased([(0, 1.04), (0.6, 0.98), (1.3, 0.98), (1.6, 1), (1.8, 1)]), "x")
    c.scale("body", eased([(0, 0.93), (0.6, 1.04), (1.3, 1.04), (1.6, 1), (1.8, 1)]), "y")
    c.scale("belly", eased([(0, 1.0), (0.8, 1.06), (1.2, 1.0), (1.8, 1.0)]))
    c.move("head", "y", eased([(0, -0.22), (0.6, 0.03), (1.3, 0.03), (1.6, 0), (1.8, 0)]))
    c.turn("head", eased([(0, 14), (0.6, 0), (1.8, 0)]))
    c.both(c.turn, "ear", eased([(0, 14), (0.6, -6), (1.3, -6), (1.6, 0), (1.8, 0)]))
    c.both(c.turn, "arm", eased([(0, 18), (0.5, 18), (0.9, -160), (1.3, -160), (1.7, 0), (1.8, 0)]))
    c.both(c.turn, "leg", eased([(0, 8), (0.6, 0), (1.8, 0)]))
    c.turn("tail", eased([(0, 34), (0.8, 10), (1.4, -6), (1.8, 0)]))
    return c


def head_touch_asleep():
    """Touched in its sleep: an ear twitches, it mumbles and shifts, and sleeps on."""
    c = curled(Clip(1.4, loop=False), breath=1.4)
    c.turn("ear_right", [(0, 14), (0.15, -4), (0.25, 16), (0.35, 6), (0.5, 14), (1.4, 14)])
    c.turn("head", eased([(0, 14), (0.5, 8), (0.9, 16), (1.4, 14)]))
    c.mouth([(0, "smile"), (0.55, "o"), (0.75, "smile"), (0.85, "o"), (1.0, "smile")])
    c.scale("mouth_o", [(0, 0.5)])
    return c


def listen():
    """Listening to the player: ears up, head tilted, eyes wide, a small nod now and then."""
    c = Clip(2.0)
    c.event(0, "Slusaprica")
    c.breathe(2.0)
    c.key("ear_right", "scale.y", [(0, 1.14)])
    c.key("ear_left", "scale.y", [(0, 1.14)])
    c.turn("ear_right", [(0, -7)])
    # the left ear turns towards a sound
    c.turn("ear_left", [(0, 7), (0.9, 7), (0.95, 12), (1.05, 4), (1.15, 7), (2, 7)])
    c.turn("head", eased([(0, 11), (1.2, 11), (1.45, 7), (1.7, 11), (2, 11)]))
    c.move("head", "y", eased([(0, 0.02), (1.2, 0.02), (1.45, -0.02), (1.7, 0.02), (2, 0.02)]))
    c.key("eye_right", "scale.y", [(0, 1.06)])
    c.key("eye_left", "scale.y", [(0, 1.06)])
    c.look([(0, -0.025)], [(0, 0.03)])
    c.lids("both", blinks([1.5]))
    c.turn("tail", wave(2.0, 2.0, 4))
    return c


def speak():
    """Talking back: the mouth opens and shuts with the words, head bobbing, paws gesturing."""
    c = Clip(1.2)
    c.breathe(1.2)
    shapes, sizes = [], []
    for t, size in [(0, 0.8), (0.15, 1.0), (0.35, 0.7), (0.5, 1.1), (0.75, 0.9), (0.95, 0.75)]:
        shapes += [(t, "open"), (t + 0.09, "smile")]
        sizes += [(t, size)]
    sizes.append((1.2, sizes[0][1]))
    c.mouth(shapes)
    c.key("mouth_open", "scale.y", sizes, stepped=True)
    c.move("head", "y", wave(1.2, 0.3, 0.015))
    c.turn("head", wave(1.2, 1.2, 4))
    c.turn("arm_right", eased([(0, 0), (0.3, -28), (0.6, -10), (0.9, -28), (1.2, 0)]))
    c.turn("arm_left", eased([(0, 0), (0.6, 8), (1.2, 0)]))
    c.both(c.turn, "ear", wave(1.2, 0.6, 3))
    c.turn("tail", wave(1.2, 0.6, 6))
    return c


def speak_end():
    """The last word: the mouth closes into a smile."""
    c = Clip(0.5, loop=False)
    c.event(0, "Neslusaprica")
    c.breathe(0.5)
    c.move("head", "y", eased([(0, 0.015), (0.3, 0), (0.5, 0)]))
    c.lids("both", [(0, 0), (0.2, 1), (0.2 + BLINK, 0)])
    return c


def wc_go():
    """Sits down on the toilet: a little hop up, feet off the floor."""
    c = Clip(1.0, loop=False)
    c.move("body", "y", eased([(0, 0), (0.25, 0.1), (0.6, -0.02), (1.0, -0.02)]))
    c.scale("body", eased([(0, 1), (0.15, 0.94), (0.3, 1.04), (0.6, 0.98), (1.0, 0.98)]), "y")
    c.both(c.turn, "leg", eased([(0, 0), (0.3, -12), (0.7, -8), (1.0, -8)]))
    c.move("leg_right", "y", eased([(0, 0), (0.6, 0.06), (1.0, 0.06)]))
    c.move("leg_left", "y", eased([(0, 0), (0.6, 0.06), (1.0, 0.06)]))
    c.both(c.turn, "arm", eased([(0, 0), (0.6, 20), (1.0, 20)]))
    c.mouth([(0, "o"), (0.6, "smile")])
    c.scale("mouth_o", [(0, 0.6)])
    c.look([(0, 0)], eased([(0, 0), (0.5, -0.05), (1.0, -0.02)]))
    return c


def on_toilet():
    """On the toilet: feet swinging, a blink, looking about, a moment of effort."""
    c = Clip(3.0)
    L = c.length
    c.breathe(1.5)
    c.move("body", "y", plus([(0, -0.02)], [(0, 0), (1.9, 0), (2.0, -0.01), (2.1, 0.01), (2.2, -0.01), (2.3, 0), (3, 0)]))
    c.scale("body", [(0, 0.98)], "y")
    c.turn("leg_right", wave(L, 1.5, 8, 0, -8))
    c.turn("leg_left", wave(L, 1.5, 8, 0.5, 8))
    c.move("leg_right", "y", [(0, 0.06)])
    c.move("leg_left", "y", [(0, 0.06)])
    c.both(c.turn, "arm", [(0, 20)])
    c.look(eased([(0, -0.03), (0.8, -0.03), (1.1, 0.035), (1.8, 0.035), (2.0, 0), (3, -0.03)]))
    c.lids("both", [(0, 0), (1.9, 1), (2.4, 0), (2.75, 1), (2.75 + BLINK, 0)])
    c.mouth([(0, "smile"), (1.9, "sad"), (2.4, "smile")])
    c.both(c.scale, "cheek", eased([(0, 1), (1.9, 1), (2.0, 1.12), (2.3, 1.12), (2.4, 1), (3, 1)]), mirror=False)
    c.turn("tail", wave(L, L, 4, 0, 4))
    return c


def get_out_wc():
    """Hops off the toilet, relieved: a happy little hop and a sigh."""
    c = Clip(1.2, loop=False)
    y, sy, sx = squash_jump(0.05, 0.25, 0.35)
    c.move("body", "y", y + [(1.2, 0)])
    c.scale("body", sy + [(1.2, 1)], "y")
    c.scale("body", sx + [(1.2, 1)], "x")
    c.scale("belly", eased([(0, 1), (0.6, 1), (0.85, 1.06), (1.1, 0.98), (1.2, 1)]))
    happy_eyes(c, 0.05, 0.9)
    c.mouth([(0, "smile"), (0.7, "o"), (1.0, "smile")])
    c.scale("mouth_o", [(0, 0.7)])
    c.both(c.turn, "arm", eased([(0, 0), (0.2, -30), (0.6, -30), (0.9, 0), (1.2, 0)]))
    c.turn("tail", wave(1.2, 0.6, 10))
    return c


def soaping():
    """Being soaped: eyes shut, a ticklish giggle, wriggling."""
    c = Clip(1.6)
    c.breathe(0.8)
    c.lids("both", [(0, 1)])
    c.mouth([(0, "smile"), (0.3, "open"), (0.5, "smile"), (0.9, "open"), (1.1, "smile")])
    c.scale("mouth_open", [(0, 0.6)], "y")
    c.turn("body", wave(1.6, 0.4, 2.5))
    c.both(c.turn, "arm", plus([(0, 18)], wave(1.6, 0.4, 4)))
    c.both(c.turn, "ear", wave(1.6, 0.8, 6))
    c.turn("tail", wave(1.6, 0.4, 8))
    return c


def bathing():
    """The water comes on: a flinch with eyes squeezed shut, then it relaxes into it."""
    c = Clip(1.0, loop=False)
    c.scale("body", eased([(0, 1), (0.1, 0.92), (0.5, 0.95), (1.0, 1)]), "y")
    c.scale("body", eased([(0, 1), (0.1, 1.05), (0.5, 1.03), (1.0, 1)]), "x")
    c.move("head", "y", eased([(0, 0), (0.1, -0.06), (0.6, -0.04), (1.0, 0)]))
    c.both(c.turn, "ear", eased([(0, 0), (0.1, 30), (0.6, 24), (1.0, 10)]))
    c.both(c.turn, "arm", eased([(0, 0), (0.1, 35), (0.6, 30), (1.0, 10)]))
    c.lids("both", [(0, 1)])
    c.mouth([(0, "o"), (0.6, "smile")])
    c.scale("mouth_o", [(0, 0.8)])
    c.turn("tail", eased([(0, 0), (0.1, 20), (1.0, 4)]))
    return c


def bathing_idle():
    """Enjoying the shower: eyes closed, smiling, swaying, rubbing its head."""
    c = Clip(2.0)
    c.breathe(2.0)
    c.lids("both", [(0, 1)])
    c.turn("body", wave(2.0, 2.0, 2))
    c.turn("head", wave(2.0, 2.0, 5, 0.1))
    c.both(c.turn, "ear", [(0, 10)])
    c.turn("arm_right", plus([(0, -120)], wave(2.0, 0.5, 10)))
    c.turn("arm_left", plus([(0, 120)], wave(2.0, 0.5, 10, 0.5)))
    c.turn("tail", wave(2.0, 1.0, 5, 0, 4))
    return c


def bathing_end():
    """Clean: eyes open, a proud little hop, ears perk up."""
    c = Clip(1.5, loop=False)
    y, sy, sx = squash_jump(0.3, 0.25, 0.35)
    c.move("body", "y", y + [(1.5, 0)])
    c.scale("body", sy + [(1.5, 1)], "y")
    c.scale("body", sx + [(1.5, 1)], "x")
    c.lids("both", [(0, 1), (0.2, 0), (1.2, 1), (1.2 + BLINK, 0)])
    c.mouth([(0, "smile"), (0.35, "open"), (1.0, "smile")])
    c.scale("mouth_open", [(0, 0.7)], "y")
    c.both(c.turn, "arm", eased([(0, 10), (0.3, -40), (1.0, -40), (1.4, 0), (1.5, 0)]))
    c.both(c.turn, "ear", eased([(0, 10), (0.3, -8), (0.5, 4), (0.7, -4), (1.0, 0), (1.5, 0)]))
    c.turn("tail", wave(1.5, 0.5, 10))
    return c


def still_foamy():
    """Foam left on it: looks down at itself, pats the foam, waits."""
    c = Clip(2.5)
    c.breathe(2.5)
    c.move("head", "y", [(0, -0.05)])
    c.turn("head", wave(2.5, 2.5, 6))
    c.look(wave(2.5, 2.5, 0.035), [(0, -0.06)])
    c.turn("arm_right", eased([(0, 10), (0.5, 30), (0.65, 22), (0.8, 30), (1.0, 10), (2.5, 10)]))
    c.turn("arm_left", eased([(0, -10), (1.4, -10), (1.8, -30), (1.95, -22), (2.1, -30), (2.3, -10), (2.5, -10)]))
    c.lids("both", blinks([1.2]))
    c.mouth([(0, "sad")])
    c.turn("tail", wave(2.5, 2.5, 4, 0, -6))
    return c


def shake_start():
    """Winding up to shake the foam off: a crouch, eyes shut, the first wiggles."""
    c = Clip(0.6, loop=False)
    c.scale("body", eased([(0, 1), (0.3, 0.92), (0.6, 0.94)]), "y")
    c.scale("body", eased([(0, 1), (0.3, 1.06), (0.6, 1.05)]), "x")
    c.turn("body", [(0, 0), (0.3, 0), (0.375, 3), (0.45, -3), (0.525, 3), (0.6, 0)])
    c.both(c.turn, "ear", eased([(0, 0), (0.3, 20), (0.6, 20)]))
    c.both(c.turn, "arm", eased([(0, 0), (0.3, 25), (0.6, 25)]))
    c.lids("both", [(0, 0), (0.2, 1)])
    return c


def shake():
    """A full shake-off from nose to tail, fading out, then a pleased look."""
    c = Clip(1.3, loop=False)
    n = 10
    body, head, ears, tail = [(0, 0)], [(0, 0)], [(0, 20)], [(0, 0)]
    for i in range(1, n + 1):
        t, fade, side = i * 0.08, 1 - i / (n + 1), (-1) ** i
        body.append((t, 7 * fade * side))
        head.append((t, -6 * fade * side))
        ears.append((t, 20 + 14 * fade * side))
        tail.append((t, 18 * fade * side))
    for track in (body, head, tail):
        track += [(0.9, 0), (1.3, 0)]
    ears += [(0.9, 0), (1.3, 0)]
    c.turn("body", body)
    c.turn("head", head)
    c.turn("ear_right", ears)
    c.turn("ear_left", [(t, -v) for t, v in ears])
    c.turn("tail", tail)
    c.scale("body", eased([(0, 0.94), (0.8, 0.97), (0.95, 1.02), (1.3, 1)]), "y")
    c.scale("body", eased([(0, 1.05), (0.8, 1.02), (0.95, 0.99), (1.3, 1)]), "x")
    c.both(c.turn, "arm", eased([(0, 25), (0.8, 15), (1.0, -10), (1.3, 0)]))
    c.lids("both", [(0, 1), (0.95, 0)])
    c.mouth([(0, "sad"), (0.95, "smile")])
    return c


# ---- feeding ----------------------------------------------------------------------------------

def eat_first():
    """A food is picked up: eyes wide, mouth opens eagerly."""
    c = Clip(0.4, loop=False)
    c.mouth([(0, "o"), (0.15, "open")])
    c.scale("mouth_o", [(0, 0.7)])
    c.scale("mouth_open", eased([(0, 0.6), (0.4, 1.0)]), "y")
    c.key("eye_right", "scale.y", eased([(0, 1), (0.2, 1.08), (0.4, 1.08)]))
    c.key("eye_left", "scale.y", eased([(0, 1), (0.2, 1.08), (0.4, 1.08)]))
    c.move("head", "y", eased([(0, 0), (0.2, 0.04), (0.4, 0.03)]))
    c.both(c.turn, "arm", eased([(0, 0), (0.4, -30)]))
    c.look([(0, 0)], eased([(0, 0), (0.3, 0.04), (0.4, 0.04)]))
    c.both(c.turn, "ear", eased([(0, 0), (0.3, -8), (0.4, -8)]))
    return c


def eat_wait():
    """Waiting for the food with its mouth open, bouncing and reaching."""
    c = Clip(0.8)
    c.breathe(0.8, 1.2)
    c.mouth([(0, "open")])
    c.key("mouth_open", "scale.y", wave(0.8, 0.4, 0.08, 0, 1.0))
    c.key("eye_right", "scale.y", [(0, 1.08)])
    c.key("eye_left", "scale.y", [(0, 1.08)])
    c.move("head", "y", plus([(0, 0.03)], wave(0.8, 0.4, 0.015)))
    c.move("body", "y", wave(0.8, 0.4, 0.015, 0, 0.015))
    c.both(c.turn, "arm", plus([(0, -30)], wave(0.8, 0.4, 6)))
    c.look([(0, 0)], [(0, 0.04)])
    c.both(c.turn, "ear", [(0, -8)])
    c.turn("tail", wave(0.8, 0.4, 10))
    return c


def no_eat():
    """Full: shakes its head at the food, arms folded, lips pressed in a frown."""
    c = Clip(1.0)
    c.breathe(1.0)
    c.mouth([(0, "sad")])
    c.turn("head", wave(1.0, 0.5, 10))
    c.look(wave(1.0, 0.5, 0.04, 0.5))
    c.both(c.turn, "arm", [(0, 38)])
    c.lids("both", [(0, 0.4)])
    c.both(c.turn, "ear", [(0, 8)])
    c.turn("tail", wave(1.0, 0.5, 6, 0, -4))
    return c


def no_eat_end():
    """Gives up refusing with a huff and stands easy again."""
    c = Clip(0.8, loop=False)
    c.mouth([(0, "sad"), (0.15, "o"), (0.4, "smile")])
    c.scale("mouth_o", [(0, 0.6)])
    c.scale("belly", eased([(0, 1.04), (0.15, 1.07), (0.45, 0.98), (0.8, 1)]))
    c.both(c.turn, "arm", eased([(0, 38), (0.6, 0), (0.8, 0)]))
    c.lids("both", [(0, 0.4), (0.4, 0)])
    c.both(c.turn, "ear", eased([(0, 8), (0.6, 0), (0.8, 0)]))
    c.turn("head", eased([(0, 0), (0.2, -6), (0.6, 0), (0.8, 0)]))
    return c


def eat_bite():
    """The bite: the mouth snaps shut on the food, cheeks full."""
    c = Clip(0.5, loop=False)
    c.mouth([(0, "open"), (0.15, "smile")])
    c.scale("mouth_open", [(0, 1.1)], "y")
    c.both(c.scale, "cheek", eased([(0, 1), (0.15, 1.2), (0.5, 1.15)]), mirror=False)
    c.move("head", "y", eased([(0, 0.03), (0.12, -0.03), (0.3, 0), (0.5, 0)]))
    c.both(c.turn, "arm", eased([(0, -30), (0.3, 10), (0.5, 10)]))
    c.lids("both", [(0, 0), (0.15, 1)])
    return c


def chewing():
    """Chewing happily, eyes closed, cheeks working."""
    c = Clip(0.5)
    c.lids("both", [(0, 1)])
    c.mouth([(0, "smile"), (0.2, "o"), (0.3, "smile")])
    c.scale("mouth_o", [(0, 0.45)])
    c.both(c.scale, "cheek", wave(0.5, 0.25, 0.06, 0, 1.12), mirror=False)
    c.move("head", "y", wave(0.5, 0.25, 0.012))
    c.both(c.turn, "arm", [(0, 10)])
    c.both(c.turn, "ear", wave(0.5, 0.25, 3))
    c.turn("tail", wave(0.5, 0.5, 8))
    return c


def eat_end():
    """Swallows, licks its lips and smiles."""
    c = Clip(1.2, loop=False)
    c.mouth([(0, "smile"), (0.15, "o"), (0.25, "smile"), (0.4, "o"), (0.5, "smile"), (0.8, "o"), (0.95, "smile")])
    c.scale("mouth_o", [(0, 0.45), (0.8, 0.6)])
    c.both(c.scale, "cheek", eased([(0, 1.12), (0.6, 1.12), (0.75, 1), (1.2, 1)]), mirror=False)
    c.move("head", "y", eased([(0, 0), (0.6, 0), (0.7, 0.03), (0.85, 0), (1.2, 0)]))
    c.scale("belly", eased([(0, 1), (0.7, 1), (0.9, 1.05), (1.2, 1.02)]))
    happy_eyes(c, 0.55, 1.1)
    c.both(c.turn, "arm", eased([(0, 10), (0.9, 24), (1.2, 20)]))
    return c


# ---- touch reactions --------------------------------------------------------------------------

def head_touch():
    """A pat on the head: it ducks into the hand, eyes shut in a smile, ears flat."""
    c = Clip(1.0, loop=False)
    c.move("head", "y", eased([(0, 0), (0.15, -0.06), (0.6, -0.04), (1.0, 0)]))
    c.scale("body", eased([(0, 1), (0.15, 0.97), (0.6, 0.98), (1.0, 1)]), "y")
    c.both(c.turn, "ear", eased([(0, 0), (0.15, 26), (0.7, 22), (1.0, 0)]))
    happy_eyes(c, 0.1, 0.85)
    c.mouth([(0, "smile"), (0.2, "open"), (0.7, "smile")])
    c.scale("mouth_open", [(0, 0.55)], "y")
    c.turn("tail", wave(1.0, 0.5, 10))
    return c


def head_touch_2():
    """A second pat or a scratch: a bigger, wriggling giggle."""
    c = Clip(1.2, loop=False)
    c.move("head", "y", eased([(0, 0), (0.12, -0.08), (0.9, -0.05), (1.2, 0)]))
    c.turn("head", wave(1.0, 0.25, 6) + [(1.2, 0)])
    c.turn("body", wave(1.0, 0.5, 3) + [(1.2, 0)])
    c.both(c.turn, "ear", eased([(0, 0), (0.12, 32), (0.9, 28), (1.2, 0)]))
    c.both(c.turn, "arm", eased([(0, 0), (0.2, 30), (0.9, 30), (1.2, 0)]))
    happy_eyes(c, 0.1, 1.0)
    c.mouth([(0, "open"), (1.0, "smile")])
    c.scale("mouth_open", wave(1.2, 0.2, 0.15, 0, 0.8), "y")
    c.turn("tail", wave(1.2, 0.3, 14))
    return c


def fall():
    """Knocked over by one touch too many: topples onto its side, lies dazed, climbs back up."""
    c = Clip(2.2, loop=False)
    # lying on its side needs the base lifted and moved over, or half the pet would sink into the floor
    c.turn("body", eased([(0, 0), (0.1, -6), (0.45, 72), (0.55, 66), (0.62, 70), (1.4, 70), (1.9, 0), (2.2, 0)]))
    c.move("body", "x", eased([(0, 0), (0.45, 1.2), (1.4, 1.2), (1.9, 0), (2.2, 0)]))
    c.move("body", "y", eased([(0, 0), (0.45, 1.15), (0.55, 1.25), (0.62, 1.2), (1.4, 1.2), (1.9, 0), (2.2, 0)]))
    c.scale("body", eased([(0, 1), (0.5, 0.94), (0.6, 1), (2.2, 1)]), "y")
    c.both(c.turn, "arm", eased([(0, 0), (0.3, -70), (0.55, -20), (1.4, -20), (1.8, 0), (2.2, 0)]))
    c.both(c.turn, "leg", eased([(0, 0), (0.45, -22), (0.6, -8), (1.4, -8), (1.9, 0), (2.2, 0)]))
    c.turn("head", eased([(0, 0), (0.5, 8), (0.8, -8), (1.1, 8), (1.4, 0), (2.2, 0)]))
    c.both(c.turn, "ear", eased([(0, 0), (0.5, 30), (1.4, 30), (1.9, 0), (2.2, 0)]))
    c.turn("tail", eased([(0, 0), (0.45, -30), (1.4, -30), (1.9, 0), (2.2, 0)]))
    c.lids("both", [(0, 0), (0.1, 1), (1.5, 0), (2.0, 1), (2.0 + BLINK, 0)])
    c.mouth([(0, "o"), (0.6, "sad"), (1.9, "smile")])
    c.scale("mouth_o", [(0, 1.0)])
    return c


def foot_tickle(side):
    """A foot is touched: it lifts it, giggling, and leans onto the other one."""
    sign = 1 if side == "left" else -1
    c = Clip(0.9, loop=False)
    c.move(f"leg_{side}", "y", eased([(0, 0), (0.15, 0.16), (0.6, 0.14), (0.85, 0), (0.9, 0)]))
    c.turn(f"leg_{side}", eased([(0, 0), (0.15, 14 * sign), (0.6, 10 * sign), (0.85, 0), (0.9, 0)]))
    c.turn("body", eased([(0, 0), (0.15, 5 * sign), (0.6, 5 * sign), (0.85, 0), (0.9, 0)]))
    c.both(c.turn, "arm", eased([(0, 0), (0.15, -20), (0.6, -20), (0.85, 0), (0.9, 0)]))
    happy_eyes(c, 0.1, 0.7)
    c.mouth([(0, "open"), (0.7, "smile")])
    c.scale("mouth_open", [(0, 0.6)], "y")
    return c


def foot_kick(side):
    """The same foot again: a happy kick out to the side and a laugh."""
    sign = 1 if side == "left" else -1
    c = Clip(1.0, loop=False)
    c.move(f"leg_{side}", "y", eased([(0, 0), (0.12, 0.1), (0.5, 0.1), (0.8, 0), (1.0, 0)]))
    c.turn(f"leg_{side}", eased([(0, 0), (0.12, 8 * sign), (0.25, 38 * sign), (0.5, 30 * sign), (0.8, 0), (1.0, 0)]))
    c.turn("body", eased([(0, 0), (0.25, -6 * sign), (0.6, -4 * sign), (0.9, 0), (1.0, 0)]))
    c.both(c.turn, "arm", eased([(0, 0), (0.25, -45), (0.6, -40), (0.9, 0), (1.0, 0)]))
    c.lids("both", [(0, 0), (0.2, 1), (0.8, 0)])
    c.mouth([(0, "smile"), (0.2, "open"), (0.8, "smile")])
    c.scale("mouth_open", wave(1.0, 0.2, 0.15, 0, 0.85), "y")
    c.turn("tail", wave(1.0, 0.25, 10))
    return c


def tail_touch():
    """The tail is touched: it whips up, the pet hops in surprise and looks round at it."""
    c = Clip(1.1, loop=False)
    c.turn("tail", eased([(0, 0), (0.1, 24), (0.25, -10), (0.4, 12), (0.6, 0), (1.1, 0)]))
    c.move("body", "y", eased([(0, 0), (0.1, 0.12), (0.25, 0), (1.1, 0)]))
    c.scale("body", eased([(0, 1), (0.1, 1.04), (0.25, 0.96), (0.4, 1), (1.1, 1)]), "y")
    c.turn("head", eased([(0, 0), (0.3, -10), (0.8, -10), (1.1, 0)]))
    c.look(eased([(0, 0), (0.25, 0.045), (0.85, 0.045), (1.1, 0)]), eased([(0, 0), (0.25, -0.03), (0.85, -0.03), (1.1, 0)]))
    c.key("eye_right", "scale.y", eased([(0, 1), (0.1, 1.1), (0.6, 1.06), (1.1, 1)]))
    c.key("eye_left", "scale.y", eased([(0, 1), (0.1, 1.1), (0.6, 1.06), (1.1, 1)]))
    c.both(c.turn, "ear", eased([(0, 0), (0.1, -10), (0.5, -6), (1.1, 0)]))
    c.mouth([(0, "o"), (0.7, "smile")])
    c.scale("mouth_o", [(0, 0.9)])
    return c


def cuddle():
    """The belly is stroked: it leans into it, eyes closing, blushing."""
    c = Clip(0.8, loop=False)
    c.lids("both", [(0, 0), (0.2, 0.5), (0.45, 1)])
    c.both(c.scale, "cheek", eased([(0, 1), (0.8, 1.15)]), mirror=False)
    c.turn("body", eased([(0, 0), (0.8, 3)]))
    c.turn("head", eased([(0, 0), (0.8, 8)]))
    c.both(c.turn, "ear", eased([(0, 0), (0.8, 14)]))
    c.both(c.turn, "arm", eased([(0, 0), (0.8, 16)]))
    c.turn("tail", eased([(0, 0), (0.8, 6)]))
    return c


def cuddle_idle():
    """Being petted: blissful, eyes closed, rosy cheeks, swaying with the strokes, tail wagging."""
    c = Clip(2.0)
    c.breathe(2.0)
    c.lids("both", [(0, 1)])
    c.both(c.scale, "cheek", wave(2.0, 2.0, 0.03, 0, 1.15), mirror=False)
    c.turn("body", wave(2.0, 2.0, 3, 0.25))
    c.turn("head", wave(2.0, 2.0, 6, 0.25))
    c.both(c.turn, "ear", [(0, 14)])
    c.both(c.turn, "arm", wave(2.0, 1.0, 3, 0, 16))
    c.turn("tail", wave(2.0, 0.5, 10, 0.25, 6))
    return c


def cuddle_end():
    """The hand goes: it opens its eyes, stretches a little, stands easy."""
    c = Clip(0.8, loop=False)
    c.lids("both", [(0, 1), (0.3, 0.5), (0.5, 0)])
    c.both(c.scale, "cheek", eased([(0, 1.15), (0.8, 1)]), mirror=False)
    c.turn("body", eased([(0, 3), (0.6, 0), (0.8, 0)]))
    c.turn("head", eased([(0, 8), (0.6, 0), (0.8, 0)]))
    c.both(c.turn, "ear", eased([(0, 14), (0.6, 0), (0.8, 0)]))
    c.both(c.turn, "arm", eased([(0, 16), (0.35, -12), (0.7, 0), (0.8, 0)]))
    c.turn("tail", eased([(0, 6), (0.8, 0)]))
    return c


def stomach_touch():
    """A poke in the belly: it squishes in, and the pet giggles with its paws up."""
    c = Clip(0.9, loop=False)
    c.scale("belly", eased([(0, 1), (0.08, 0.9), (0.25, 1.05), (0.4, 1), (0.9, 1)]))
    c.scale("body", eased([(0, 1), (0.08, 0.97), (0.3, 1), (0.9, 1)]), "y")
    c.both(c.turn, "arm", eased([(0, 0), (0.12, 40), (0.6, 30), (0.9, 0)]))
    c.move("head", "y", eased([(0, 0), (0.1, -0.04), (0.5, -0.02), (0.9, 0)]))
    happy_eyes(c, 0.08, 0.7)
    c.mouth([(0, "o"), (0.12, "open"), (0.7, "smile")])
    c.scale("mouth_o", [(0, 0.8)])
    c.scale("mouth_open", wave(0.9, 0.18, 0.12, 0, 0.75), "y")
    c.turn("tail", wave(0.9, 0.3, 10))
    return c


def eye_poke(side):
    """An eye is touched: that eye squeezes shut and the head flinches away."""
    other = "left" if side == "right" else "right"
    sign = 1 if side == "right" else -1
    c = Clip(0.8, loop=False)
    c.lids(side, [(0, 0), (0.03, 1), (0.55, 0)])
    c.lids(other, [(0, 0), (0.03, 0.35), (0.55, 0)])
    c.turn("head", eased([(0, 0), (0.08, -9 * sign), (0.5, -6 * sign), (0.8, 0)]))
    c.move("head", "y", eased([(0, 0), (0.08, -0.03), (0.6, 0), (0.8, 0)]))
    c.turn(f"ear_{side}", eased([(0, 0), (0.08, 20 * sign), (0.6, 10 * sign), (0.8, 0)]))
    c.mouth([(0, "sad"), (0.55, "smile")])
    return c


def wardrobe_pose():
    """Showing off its outfit: chest out, a paw on the hip, a turn of the head and a wink."""
    c = Clip(2.4, loop=False)
    c.breathe(1.2)
    c.scale("belly", eased([(0, 1), (0.3, 1.05), (2.0, 1.05), (2.4, 1)]))
    c.move("body", "y", eased([(0, 0), (0.3, 0.04), (2.0, 0.04), (2.4, 0)]))
    c.turn("arm_left", eased([(0, 0), (0.3, -40), (2.0, -40), (2.4, 0)]))
    c.turn("arm_right", eased([(0, 0), (0.6, 0), (0.9, -110), (1.3, -100), (1.6, 0), (2.4, 0)]))
    c.turn("head", eased([(0, 0), (0.4, 9), (1.3, 9), (1.7, -6), (2.2, 0), (2.4, 0)]))
    c.lids("right", [(0, 0), (1.0, 1), (1.35, 0)])
    c.lids("left", [(0, 0)])
    c.mouth([(0, "smile"), (0.9, "open"), (1.4, "smile")])
    c.scale("mouth_open", [(0, 0.6)], "y")
    c.turn("tail", wave(2.4, 0.6, 10))
    return c


# ---- the makeup and teeth scenes --------------------------------------------------------------

def pout():
    """Lipstick: lips pushed out, eyes turned up, keeping still but for its breath."""
    c = Clip(2.0)
    c.breathe(2.0)
    c.mouth([(0, "o")])
    c.scale("mouth_o", wave(2.0, 1.0, 0.03, 0, 0.75), "x")
    c.scale("mouth_o", [(0, 0.65)], "y")
    c.move("head", "y", [(0, 0.03)])
    c.turn("head", wave(2.0, 2.0, 1.5))
    c.look([(0, 0)], [(0, 0.045)])
    c.lids("both", blinks([1.4]))
    return c


def erased():
    """The eraser comes at its face: eyes squeezed shut, head drawn back, a worried wobble."""
    c = Clip(1.2)
    c.breathe(0.6)
    c.lids("both", [(0, 1)])
    c.mouth([(0, "sad")])
    c.move("head", "y", plus([(0, -0.03)], wave(1.2, 0.3, 0.008)))
    c.turn("head", wave(1.2, 0.6, 3))
    c.both(c.turn, "ear", [(0, 20)])
    c.both(c.turn, "arm", [(0, 14)])
    return c


def head_tilt_to(side):
    """Degrees that tilt the head so that side of the face turns up to a brush."""
    return 10 if side == "right" else -10


def turn_to_brush(part, side):
    """Offers one side of its face to the brush: the head tilts over and that eyelid shuts (eye
    shadow), or the eyes close and that cheek lifts (blush)."""
    c = Clip(0.5, loop=False)
    c.breathe(2.0)
    c.turn("head", eased([(0, 0), (0.5, head_tilt_to(side))]))
    if part == "eyelid":
        c.lids(side, [(0, 0), (0.3, 1)])
    else:
        c.scale(f"cheek_{side}", eased([(0, 1), (0.5, 1.15)]))
        c.lids("both", [(0, 0), (0.3, 1)])
    return c


def hold_for_brush(part, side):
    """Keeps that side turned up while the brush works, blinking the other eye."""
    c = Clip(2.0)
    c.breathe(2.0)
    c.turn("head", plus([(0, head_tilt_to(side))], wave(2.0, 2.0, 1.5)))
    if part == "eyelid":
        c.lids(side, [(0, 1)])
        c.lids("left" if side == "right" else "right", blinks([1.2]))
    else:
        c.scale(f"cheek_{side}", [(0, 1.15)])
        c.lids("both", [(0, 1)])
    return c


def brushing():
    """Teeth: mouth wide open, chin up, eyes half shut, head jiggling with the brush."""
    c = Clip(1.0)
    c.breathe(1.0)
    c.mouth([(0, "open")])
    c.key("mouth_open", "scale.y", wave(1.0, 0.25, 0.06, 0, 1.15))
    c.move("head", "y", [(0, 0.04)])
    c.turn("head", wave(1.0, 0.25, 3))
    c.lids("both", [(0, 0.55)])
    c.look([(0, 0)], [(0, 0.03)])
    c.both(c.turn, "arm", [(0, 12)])
    return c


# ---- the state machine ------------------------------------------------------------------------

def when(parameter, mode, threshold=None):
    c = {"parameter": parameter, "mode": mode}
    if threshold is not None:
        c["threshold"] = threshold
    return c


def go(to, *conditions, exit_time=None):
    t = {"to": to}
    if conditions:
        t["conditions"] = list(conditions)
    if exit_time is not None:
        t["hasExitTime"] = True
        t["exitTime"] = exit_time
    return t


# Need idles switch near the end of a pass, where both clips stand close to the rest pose.
NEAR_END = 0.97
NEEDS = [("Food", "Hangry Iddle"), ("Spavaj", "Iddle Sleep"), ("Wc", "Iddle WC"), ("Play", "Iddle Play")]
# Listening and speaking give up after about half a minute, so a lost end of a playback cannot
# leave the talk-back flag set.
TALK_GIVES_UP = 30.0

PARAMETERS = [
    {"name": "Food", "type": "float"},
    {"name": "Play", "type": "float"},
    {"name": "Wc", "type": "float"},
    {"name": "Spavaj", "type": "float"},
    {"name": "udariuglavu", "type": "float"},
    {"name": "brojacanim", "type": "int"},
    {"name": "Vrati", "type": "trigger"},
    {"name": "PricaEnd", "type": "trigger"},
    {"name": "tokraj", "type": "trigger"},
]


def back_to_idle():
    return [go("1_Idle", exit_time=1)]


def talk_ends(clip):
    return [go("Speak End", when("PricaEnd", "If")), go("Speak End", exit_time=TALK_GIVES_UP / clip.length)]


def need_idle(parameter):
    return [go("1_Idle", when(parameter, "Less", 0.5), exit_time=NEAR_END)]


def states():
    makeup = []
    for kind, part in (("kapak", "eyelid"), ("obraz", "cheek")):
        for letter, side in (("L", "left"), ("D", "right")):
            start, hold = f"sminka {kind}{letter} pocetna", f"sminka {kind}{letter} iddle"
            makeup += [
                (start, turn_to_brush(part, side), [go(hold, exit_time=1), go("1_Idle", when("tokraj", "If"))]),
                (hold, hold_for_brush(part, side), [go("1_Idle", when("tokraj", "If"))]),
            ]
    listening, speaking = listen(), speak()
    return [
        ("1_Idle", idle(), [go(state, when(p, "Greater", 0.5), exit_time=NEAR_END) for p, state in NEEDS]),
        ("Hangry Iddle", hungry_idle(), need_idle("Food")),
        ("Iddle Sleep", sleepy_idle(), need_idle("Spavaj")),
        ("Iddle WC", needy_idle(), need_idle("Wc")),
        ("Iddle Play", bored_idle(), need_idle("Play")),
        ("Empty Iddle", empty_idle(),
         [go("1_Idle", when(p, "Less", 0.5), exit_time=NEAR_END) for p in ("Food", "Play", "Wc")]),
        ("Settings", settings_pose(), []),
        ("LevelUPiddle", level_up(), back_to_idle()),
        ("Sleep Start", sleep_start(), [go("Sleep", exit_time=1)]),
        ("Sleep", sleep(), []),
        ("Sleep Wake", sleep_wake(), back_to_idle()),
        ("HeadTouchsleep", head_touch_asleep(), [go("Sleep", exit_time=1)]),
        ("Listen", listening, talk_ends(listening)),
        ("Speak", speaking, talk_ends(speaking)),
        ("Speak End", speak_end(), back_to_idle()),
        ("WCGO", wc_go(), [go("wc ulazi", exit_time=1)]),
        ("wc ulazi", on_toilet(), []),
        ("Get out wc", get_out_wc(), back_to_idle()),
        ("Bathingiddle", soaping(), []),
        ("Bathing", bathing(), [go("Bathing Iddle", exit_time=1)]),
        ("Bathing Iddle", bathing_idle(), []),
        ("Bathing end", bathing_end(), back_to_idle()),
        ("Iddleafter", still_foamy(), []),
        ("Shakesoap", shake_start(), [go("Shake", exit_time=1)]),
        ("Shake", shake(), back_to_idle()),
        ("Eat First", eat_first(), [go("EatFirstLoop", exit_time=1)]),
        ("EatFirstLoop", eat_wait(), [go("1_Idle", exit_time=8)]),
        ("NoEat", no_eat(), [go("NoLag", exit_time=6)]),
        ("NoLag", no_eat_end(), back_to_idle()),
        ("Eat Second", eat_bite(), [go("EatSecond", exit_time=1)]),
        ("EatSecond", chewing(), [go("1_Idle", exit_time=3)]),
        ("Eat Lag", eat_end(), back_to_idle()),
        ("HeadTouch", head_touch(), back_to_idle()),
        ("Head Touch2", head_touch_2(), [go("Empty Iddle", when("udariuglavu", "Greater", 1), exit_time=1),
                                          go("1_Idle", exit_time=1)]),
        ("Fall", fall(), back_to_idle()),
        ("Left Leg", foot_tickle("left"), back_to_idle()),
        ("Left Leg2", foot_kick("left"), back_to_idle()),
        ("Right Leg", foot_tickle("right"), back_to_idle()),
        ("Right Leg2", foot_kick("right"), back_to_idle()),
        ("Rep", tail_touch(), back_to_idle()),
        ("Cuddle", cuddle(), [go("Cuddle Iddle", exit_time=1)]),
        ("Cuddle Iddle", cuddle_idle(), []),
        ("Cuddle End", cuddle_end(), back_to_idle()),
        ("Stomach Touch", stomach_touch(), back_to_idle()),
        ("desno oko", eye_poke("right"), back_to_idle()),
        ("levo oko", eye_poke("left"), back_to_idle()),
        ("Wardrobe Iddle", wardrobe_pose(), back_to_idle()),
        ("sminka usta pocetna", pout(), [go("1_Idle", when("tokraj", "If"))]),
        ("sminka brise pocetna", erased(), [go("1_Idle", when("tokraj", "If"))]),
    ] + makeup + [
        ("brush start", brushing(), [go("1_Idle", when("tokraj", "If"))]),
    ]


def clip_name(state):
    return state.lower().replace(" ", "_")


def controller():
    layer_states, clips = [], {}
    for name, clip, transitions in character_reactions.adapt(states(), sys.modules[__name__]):
        key = clip_name(name)
        clips[key] = clip.to_json(key)
        state = {"name": name, "clip": key, **character_reactions.extras(name)}
        if transitions:
            state["transitions"] = transitions
        layer_states.append(state)
    return {
        "parameters": PARAMETERS,
        "layers": [{"name": "Base Layer", "defaultState": "1_Idle", "states": layer_states}],
        "clips": clips,
    }


def write(doc):
    """One line per state, curve and event, so that a change shows as a small diff."""
    lines = ["{", '"parameters": [']
    lines.append(",\n".join("  " + json.dumps(p) for p in doc["parameters"]))
    lines += ["],", '"layers": [']
    for layer in doc["layers"]:
        head = {k: v for k, v in layer.items() if k != "states"}
        lines.append("  " + json.dumps(head)[:-1] + ', "states": [')
        lines.append(",\n".join("    " + json.dumps(s) for s in layer["states"]))
        lines.append("  ]}")
    lines += ["],", '"clips": {']
    clip_lines = []
    for name, clip in doc["clips"].items():
        head = json.dumps({"length": clip["length"], "loop": clip["loop"]})[:-1]
        body = [head]
        body.append('  "curves": [\n' + ",\n".join("    " + json.dumps(c) for c in clip["curves"]) + "\n  ]")
        if "events" in clip:
            body.append('  "events": ' + json.dumps(clip["events"]))
        clip_lines.append(json.dumps(name) + ": " + ",\n".join(body) + "}")
    lines.append(",\n".join(clip_lines))
    lines += ["}", "}"]
    text = "\n".join(lines) + "\n"
    json.loads(text)  # the writer must produce valid JSON
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    write(controller())


if __name__ == "__main__":
    main()
