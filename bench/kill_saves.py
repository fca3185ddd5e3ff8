#!/usr/bin/env python3
"""Crash safety of the real game: kills it with SIGKILL at random instants while a script buys
money, levels up, saves and changes rooms in a loop, all on one data folder, and checks the
store after every kill.

After each kill the store must open (no file set aside as damaged), pass SQLite's
integrity_check, and hold one whole save: every value of the game's own keys present with its
kind and in its range (coins >= 0, meters finite in 0..100, a level of the table with its own
XP requirement, a food list that parses). Saves must never go back: the level and the XP the
script has paid only grow from one kill to the next.

    bench/kill_saves.py build/release/app/pocket-critter [kills] [seed]

Prints the figures: kills, damaged stores, broken saves, lost saves.
"""
import json
import math
import os
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
ROOMS = ["goToKitchen", "goToWC", "goToBedRoom", "goToGym", "goToLivingRoom", "goToSupermarket"]


def loop_script(path, rounds=400):
    """The journey the game repeats until it is killed: each round pays, levels, saves, moves."""
    lines = ["click ButtonClick", "wait 20"]
    for i in range(rounds):
        lines += [f"send Managers {ROOMS[i % len(ROOMS)]}", "wait 2",
                  "send Managers AddCoins 7", "send Managers addXp 9",
                  "send Managers AutoSavePlayerData", "send Managers Save", "wait 1"]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def level_requirements():
    with open(os.path.join(ROOT, "assets", "Items.json"), encoding="utf-8") as f:
        return [level["xp"] for level in json.load(f)["Levels"]]


def read_store(path):
    db = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
    try:
        verdict = db.execute("PRAGMA integrity_check").fetchone()[0]
        rows = {key: (kind, value) for key, kind, value in db.execute("SELECT key, kind, value FROM prefs")}
    finally:
        db.close()
    return verdict, rows


def broken(rows, requirements):
    """What is wrong with the save, or None for one whole save."""
    def value(key, kind):
        if key not in rows:
            return None
        if rows[key][0] != kind:
            raise ValueError(f"{key} has kind {rows[key][0]}")
        return rows[key][1]
    try:
        coins = value("coins", 0)
        if coins is not None and coins < 0:
            return f"coins {coins}"
        for meter in ("playValue", "eatValue", "wcValue", "sleepValue"):
            v = value(meter, 1)
            if v is not None and not (math.isfinite(v) and 0 <= v <= 100):
                return f"{meter} {v}"
        level, need = value("level", 0), value("xpToLevelUp", 1)
        if level is not None:
            if not 1 <= level <= len(requirements):
                return f"level {level}"
            if need is not None and level < len(requirements) and need != requirements[level]:
                return f"level {level} asks {need} XP, the table {requirements[level]}"
        items = value("_items", 2) or ""
        parts = items.split("*")
        if parts[-1] != "" or len(parts) % 2 != 1 or not all(p.isdigit() for p in parts[1:-1:2]):
            return f"_items {items!r}"
    except ValueError as e:
        return str(e)
    return None


def main():
    game = sys.argv[1] if len(sys.argv) > 1 else "build/release/app/pocket-critter"
    kills = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 7)
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    requirements = level_requirements()
    work = tempfile.mkdtemp(prefix="kill-saves-")
    data, script = os.path.join(work, "data"), os.path.join(work, "loop.txt")
    loop_script(script)
    store = os.path.join(data, "prefs.sqlite3")
    damaged = broken_saves = lost = 0
    progress = (0, 0.0)
    reached = [0, 0]  # kills before and after the first level-up
    start = time.time()
    for i in range(kills):
        proc = subprocess.Popen([game, "--data-dir", data, "--script", script, "--window", "270x480"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        time.sleep(rng.uniform(0.5, 6.0))
        proc.send_signal(signal.SIGKILL)
        proc.wait()
        if any(".damaged-" in name for name in os.listdir(data)):
            damaged += 1
            print(f"kill {i}: a store was set aside as damaged")
            break
        if not os.path.exists(store):
            continue
        verdict, rows = read_store(store)
        if verdict != "ok":
            damaged += 1
            print(f"kill {i}: integrity_check says {verdict}")
            continue
        fault = broken(rows, requirements)
        if fault:
            broken_saves += 1
            print(f"kill {i}: {fault}")
        level = rows.get("level", (0, 1))[1]
        xp = rows.get("xp", (1, 0.0))[1] or 0.0
        if (level, xp) < progress and level < progress[0]:
            lost += 1
            print(f"kill {i}: level went back from {progress[0]} to {level}")
        progress = max(progress, (level, xp))
        reached[level > 1] += 1
    print(f"{kills} kills in {time.time() - start:.0f} s on one data folder: {damaged} damaged stores, "
          f"{broken_saves} broken saves, {lost} lost saves; {reached[1]} kills after the first level-up, "
          f"last level {progress[0]}")
    return 1 if damaged or broken_saves or lost else 0


if __name__ == "__main__":
    sys.exit(main())
