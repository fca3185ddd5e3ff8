"""The pet's voice, repeats and effects in its state machine: called from generate_character.py.

Adds to the states it is given:
- the clip events that call the sound player (CharacterSoundPlayer) by name, at the frame of
  the action they voice;
- the repeats that the sound player's counters drive: a kick twice and a tail whip three times
  ("Vrati" sends the pet back), and a second giggle on every other belly poke ("brojacanim");
- the fire and stars effects, keyed in every clip (hidden unless the clip shows them);
- the gym's treadmill run and weights poses, and the state hook PlayHii on waking.
"""

# The effect objects below the character; every clip keys them, so any other state hides them.
EFFECTS = ("EfekatVatra", "EfekatZvezdice")
GYM_RUN = "Trcanje"
GYM_WEIGHTS = "Tegovi"
HELLO_STATE = "Sleep Wake"
# A repeat gives up after this many seconds even if its counter was left elsewhere.
REPEAT_GIVES_UP = 12.0

# state -> (time in seconds, operation) events
VOICE = {
    "Hangry Iddle": [(0.0, "foodenter"), (1.0, "PlayAnim_13")],
    "Iddle Sleep": [(2.9, "PlayAnim_10")],
    "Iddle WC": [(0.0, "UTULIMUZIKU")],
    "Iddle Play": [(1.0, "PlayAnim_0"), (2.6, "PlayAnim_23")],
    "Empty Iddle": [(0.0, "EmptySound")],
    "LevelUPiddle": [(0.15, "Jupii"), (1.0, "PlayAnim_19")],
    "Sleep Start": [(0.1, "PlayAnim_10")],
    "Sleep": [(0.5, "PlayAnim_25")],
    "HeadTouchsleep": [(0.1, "PlayAnim_26")],
    "WCGO": [(0.05, "PlayAnim_20")],
    "wc ulazi": [(1.2, "Tezii")],
    "Get out wc": [(0.2, "PlayAnim_29")],
    "Bathingiddle": [(0.1, "Smile"), (1.0, "PlayAnim_4")],
    "Bathing": [(0.0, "PlayAnim_5")],
    "Bathing Iddle": [(0.4, "PlayAnim_5_3")],
    "Bathing end": [(0.0, "PlayAnim_35"), (0.3, "PlayAnim_6_2")],
    "Iddleafter": [(0.3, "PlayAnim_27")],
    "Shakesoap": [(0.0, "PlayAnim_27")],
    "Shake": [(0.0, "PlayAnim_28")],
    "Eat First": [(0.0, "PlayAnim_12")],
    "NoEat": [(0.0, "PlayAnim_22")],
    "NoLag": [(0.0, "PlayAnim_21")],
    "Eat Second": [(0.0, "PlayAnim_14")],
    "Eat Lag": [(0.15, "PlayAnim_16"), (0.8, "PlayAnim_18_2")],
    "HeadTouch": [(0.05, "PlayAnim_2")],
    "Head Touch2": [(0.05, "PlayAnim_3")],
    "Fall": [(0.0, "Punchh"), (0.08, "Padapocetak"), (0.3, "Pada"), (0.45, "Padakraj"), (1.6, "TurnOf"),
             (1.9, "Patoss")],
    "Left Leg": [(0.1, "PlayAnim_31")],
    "Right Leg": [(0.1, "PlayAnim_31")],
    "Left Leg2": [(0.0, "BrojacZaDve"), (0.2, "PlayAnim_6")],
    "Right Leg2": [(0.0, "BrojacZaDve"), (0.2, "PlayAnim_6")],
    "Rep": [(0.0, "BrojacZaTri"), (0.05, "PlayAnim_30")],
    "Cuddle": [(0.1, "PlayAnim_5_2")],
    "Cuddle Iddle": [(0.0, "PlayAnim_32")],
    "Cuddle End": [(0.2, "Hii")],
    "Stomach Touch": [(0.0, "Stomakdve"), (0.05, "Smile")],
    "Stomach Touch2": [(0.05, "PlayAnim_33")],
    "desno oko": [(0.0, "PlayAnim_34")],
    "levo oko": [(0.0, "PlayAnim_34")],
    "Wardrobe Iddle": [(0.3, "PlayAnim_24"), (1.0, "PlayAnim_8")],
    GYM_RUN: [(0.0, "Dancing")],
    GYM_WEIGHTS: [(0.1, "Tezii"), (0.85, "PlayAnim_tegovi")],
}

# Clips that show an effect: state -> (effect, keys of its active flag)
SHOWN = {
    "Fall": ("EfekatZvezdice", [(0, 0), (0.55, 1), (1.6, 0)]),
    GYM_RUN: ("EfekatVatra", [(0, 1)]),
}


def install(gen):
    """The effect objects become channels that every clip keys (hidden at rest)."""
    for effect in EFFECTS:
        if (effect, "active") not in gen.CHANNELS:
            gen.CHANNELS.append((effect, "active"))
            gen.PATHS[effect] = effect
            gen.VISIBLE[effect] = False


def treadmill_run(gen):
    """Running on the treadmill: legs pumping, arms swinging, a bob on every stride, panting.
    One pass is as long as the running tune, which starts again with it."""
    c = gen.Clip(4.0)
    L, stride = c.length, 0.5
    c.both(c.turn, "leg", gen.wave(L, stride, 28), mirror=False)
    c.turn("leg_left", gen.wave(L, stride, 28, 0.5))
    c.move("leg_right", "y", gen.wave(L, stride, 0.06, 0.25, 0.04))
    c.move("leg_left", "y", gen.wave(L, stride, 0.06, 0.75, 0.04))
    c.turn("arm_right", gen.wave(L, stride, 35, 0.5, -20))
    c.turn("arm_left", gen.wave(L, stride, 35, 0.5, 20))
    c.move("body", "y", gen.wave(L, stride / 2, 0.05, 0, 0.05))
    c.turn("body", [(0, -6)])
    c.move("head", "y", gen.wave(L, stride / 2, 0.015, 0.25))
    c.both(c.turn, "ear", gen.wave(L, stride / 2, 8, 0, -6))
    c.mouth([(0, "open")])
    c.key("mouth_open", "scale.y", gen.wave(L, stride / 2, 0.12, 0, 0.8))
    c.turn("tail", gen.wave(L, stride, 16))
    return c


def lifting(gen):
    """Pumping the weights: both arms press up and lower, cheeks puffed with the effort."""
    c = gen.Clip(1.6)
    L = c.length
    press = gen.eased([(0, 0), (0.6, -130), (0.9, -130), (1.5, 0), (1.6, 0)])
    c.both(c.turn, "arm", press)
    c.scale("body", gen.eased([(0, 1), (0.2, 0.96), (0.6, 1.02), (1.0, 1.02), (1.6, 1)]), "y")
    c.both(c.turn, "leg", [(0, 6)])
    c.both(c.scale, "cheek", gen.eased([(0, 1), (0.5, 1.18), (0.9, 1.18), (1.3, 1), (1.6, 1)]), mirror=False)
    c.lids("both", [(0, 0), (0.2, 0.6), (1.0, 0)])
    c.mouth([(0, "smile"), (0.2, "sad"), (1.0, "smile")])
    c.move("head", "y", gen.eased([(0, 0), (0.6, 0.04), (1.0, 0.04), (1.6, 0)]))
    c.turn("tail", gen.wave(L, L, 6))
    return c


def second_giggle(gen):
    """Every other poke in the belly: the giggle runs over into a happy little wriggle."""
    c = gen.Clip(0.7, loop=False)
    c.turn("body", gen.wave(0.6, 0.3, 4) + [(0.7, 0)])
    c.both(c.turn, "arm", gen.eased([(0, 30), (0.5, 30), (0.7, 0)]))
    gen.happy_eyes(c, 0.0, 0.55)
    c.mouth([(0, "open"), (0.55, "smile")])
    c.scale("mouth_open", gen.wave(0.7, 0.15, 0.12, 0, 0.75), "y")
    c.turn("tail", gen.wave(0.7, 0.35, 12))
    return c


def looping(clip):
    """A reaction that repeats until its counter says "Vrati"."""
    clip.loop = True
    return clip


def repeats(gen, name, clip, transitions):
    if name in ("Left Leg2", "Right Leg2", "Rep"):
        return looping(clip), [gen.go("1_Idle", gen.when("Vrati", "If")),
                               gen.go("1_Idle", exit_time=REPEAT_GIVES_UP / clip.length)]
    if name == "Stomach Touch":
        return clip, [gen.go("Stomach Touch2", gen.when("brojacanim", "Equals", 1), exit_time=1),
                      gen.go("1_Idle", exit_time=1)]
    return clip, transitions


def extras(name):
    """Members of a state beyond its clip and transitions."""
    return {"hooks": ["PlayHii"]} if name == HELLO_STATE else {}


def adapt(states, gen):
    """The states with their voice, repeats and effects, and the gym and belly states added."""
    install(gen)
    out = []
    added = [
        ("Stomach Touch2", second_giggle(gen), gen.back_to_idle()),
        (GYM_RUN, treadmill_run(gen), []),
        (GYM_WEIGHTS, lifting(gen), []),
    ]
    for name, clip, transitions in states + added:
        clip, transitions = repeats(gen, name, clip, transitions)
        for time, operation in VOICE.get(name, []):
            clip.event(time, operation)
        if name in SHOWN:
            effect, keys = SHOWN[name]
            clip.key(effect, "active", keys, stepped=True)
        out.append((name, clip, transitions))
    return out
