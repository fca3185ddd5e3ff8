"""Writes a saved game into a data folder, for screenshots of a pet in a given state:

    python3 tools/screenshots/seed_save.py DIR eat=10 play=60 wc=60 sleep=60 room=4 items=food-meals-2-Sandwich*3*

Needs default to 60, the room to the living room (the numbers of the room manager: 0 living room,
1 kitchen, 2 WC, 3 bedroom, 4 gym). The save is stamped now, so no time away is applied.
"""

import os
import sqlite3
import sys
import time

INT, FLOAT, STRING = 0, 1, 2  # the store's kinds


def main(folder, *settings):
    values = dict(s.split("=", 1) for s in settings)
    rows = [("firstLaunch", INT, 1), ("isAwake", INT, 1), ("lastLoadedRoom", INT, int(values.get("room", 0))),
            ("timeOnSaveEpoch", STRING, str(int(time.time())))]
    for need, key in (("eat", "eatValue"), ("play", "playValue"), ("wc", "wcValue"), ("sleep", "sleepValue")):
        rows.append((key, FLOAT, float(values.get(need, 60))))
    if "items" in values:
        rows.append(("_items", STRING, values["items"]))
    os.makedirs(folder, exist_ok=True)
    db = sqlite3.connect(os.path.join(folder, "prefs.sqlite3"))
    db.execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"
               " WITHOUT ROWID")
    db.executemany("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?, ?, ?)", rows)
    db.commit()
    db.close()


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(*sys.argv[1:])
