#!/usr/bin/env python3
"""Writes the monkey's input script: a seeded stream of random player inputs for the house.

    tools/monkey/make_monkey_script.py [--seed N] [--inputs N] [--out FILE]

Taps anywhere on the 1080 x 1920 reference screen, presses of whatever button shows and of the
things of play that show (the shop's shelves, the mini-games, the wash...), drags, the
back key, focus lost and back, the device clock jumping ahead and waits. Every 25 inputs (and
after the last) the app goes to the background, which saves, and the checks run: the house's
numbers in play, every coin moved by a rule of play, and the stored meters and coins in
their ranges. The same seed writes the same script; CTest plays it headless as journey.monkey.

The back key in the house opens the quit panel, whose Quit would end the run half-way: before
every pointer input the panel is closed with Stay when it shows, so the monkey never quits.
"""
import argparse
import random
import sys

WIDTH, HEIGHT = 1080, 1920
CHECK_EVERY = 25
STORED = [
    ("eatValue", "0 100"),
    ("playValue", "0 100"),
    ("sleepValue", "0 100"),
    ("wcValue", "0 100"),
    ("coins", "0 2147483647"),
]


# Things of play the monkey presses by name when they show, so that its coins move often: the
# rooms, the shop's shelves, the wash, the mini-games and their ends, the level-up splash.
TARGETS = [
    "EatButton", "WcButton", "SleepButton", "PlayButton", "GoToGymIcon", "Fridge", "BackToKitchen",
    "Shelf1Slot1", "Shelf1Slot2", "Shelf1Slot3", "Shelf2Slot1", "Shelf2Slot2", "Shelf2Slot3",
    "Shower", "Play", "WhackAMoleCard", "WhackAMolePlay", "TowerJumpCard", "TowerJumpPlay",
    "NumberShooterCard", "NumberShooterPlay", "DropTheBoxCard", "DropTheBoxPlay", "ColorSwitchCard",
    "ColorSwitchPlay", "StartPlay", "Mole", "GameOverHome", "LevelUpExit", "GiftWatch", "ArrangeIcon",
    "NextItem", "BuyButton", "BuyForCoins", "WarderobeIcon", "ExitWardrobe", "ExitArrangement",
]


def point(rng):
    return f"{rng.randrange(WIDTH + 1)} {rng.randrange(HEIGHT + 1)}"


def one_input(rng):
    roll = rng.randrange(100)
    if roll < 73:
        # Any pointer input could land on the quit panel's Quit: the panel is closed first. (It
        # may have stayed open under an advert's break, which takes the press meant for Stay.)
        return ["click QuitNo if shown", pointer_input(rng, roll)]
    if roll < 80:
        # The quit panel shows a frame or two after the key, once the exit advert declines.
        return ["key escape", "wait 3"]
    if roll < 85:
        return ["focus lost", "focus gained"]
    if roll < 89:  # time away: the app in the background while the clock moves on
        return ["focus lost", f"clock +{rng.randint(30, 3600)}", "focus gained"]
    if roll < 91:  # the device clock jumping while the game is in front
        return [f"clock +{rng.randint(30, 3600)}"]
    if roll < 98:
        return [f"wait {rng.randint(1, 120)}"]
    return [f"wait {rng.randint(600, 1800)}"]  # a stretch of play


def pointer_input(rng, roll):
    if roll < 24:
        return f"tap {point(rng)}"
    if roll < 40:
        return f"button {rng.randrange(1000)}"
    if roll < 58:
        return f"click {rng.choice(TARGETS)} if shown"
    return f"drag {point(rng)} to {point(rng)}"


def measured(lines):
    """The device clock's seconds and the frames of play in these steps."""
    clock = sum(int(line.split("+")[1]) for line in lines if line.startswith("clock +"))
    frames = sum(int(line.split()[1]) for line in lines if line.startswith("wait "))
    return clock, frames


def checks():
    lines = ["focus lost", "focus gained", "expect numbers sound", "expect coins by the rules"]
    return lines + [f"expect pref {key} within {bounds}" for key, bounds in STORED]


def script(seed, inputs):
    rng = random.Random(seed)
    steps = ["click ButtonClick", "wait 15", "expect coins by the rules"]
    for i in range(1, inputs + 1):
        steps += one_input(rng)
        if i % CHECK_EVERY == 0 or i == inputs:
            steps += checks()
    clock, frames = measured(steps)
    header = [
        f"# The monkey: {inputs} random inputs from seed {seed}, written by",
        "# tools/monkey/make_monkey_script.py (do not edit: write it again). The device clock",
        f"# moves on {clock / 3600:.1f} h in all; the waits alone are {frames / 3600:.1f} min of play.",
        f"# seed {seed}",
    ]
    return "\n".join(header + steps) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seed", type=int, default=20261224)
    parser.add_argument("--inputs", type=int, default=2000)
    parser.add_argument("--out", help="the file to write (default: standard output)")
    args = parser.parse_args()
    if args.seed < 0 or args.inputs < 1:
        sys.exit("--seed takes a whole number from 0, --inputs one from 1")
    text = script(args.seed, args.inputs)
    if args.out:
        with open(args.out, "w", encoding="utf-8") as out:
            out.write(text)
    else:
        sys.stdout.write(text)


if __name__ == "__main__":
    main()
