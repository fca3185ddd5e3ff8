"""One picture of every catalogue item as the house draws it: docs/screenshots/catalogue.png.

Each cell is the picture the game puts on screen for the item: the piece a slot stands in the
room or on the pet, the wall, floor, tile or duvet texture of a surface slot, the pet in its
fur, the eyes' picture. Needs rsvg-convert (librsvg2-bin).
"""

import base64
import json
import os
import subprocess
import tempfile

from artkit import ART, ROOT

CELL, THUMB, COLUMNS = 220, 170, 9
SURFACES = {("living-room", "wall"), ("living-room", "floor"), ("wc", "tile"), ("bed-room", "bed-clothes")}


def picture_of(section, category, item_id):
    if (section, category) in SURFACES:
        return os.path.join(ART, "Textures", section, category, item_id + ".svg")
    if (section, category) == ("wardrobe", "fur"):
        return os.path.join(ART, "Textures", "wardrobe", "fur", item_id + ".svg")
    return os.path.join(ART, "items", item_id + ".svg")


def thumbnail(svg, folder):
    out = os.path.join(folder, os.path.basename(svg) + ".png")
    subprocess.run(["rsvg-convert", "-w", str(THUMB), "-h", str(THUMB), "--keep-aspect-ratio", svg, "-o", out],
                   check=True)
    with open(out, "rb") as src:
        return base64.b64encode(src.read()).decode("ascii")


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;")


def main():
    with open(os.path.join(ROOT, "assets", "Items.json"), encoding="utf-8") as src:
        catalogue = json.load(src)
    cells = []
    for section in ("living-room", "kitchen", "wc", "bed-room", "wardrobe"):
        for category, items in catalogue[section].items():
            for item in items:
                cells.append((section, category, item))
    rows = (len(cells) + COLUMNS - 1) // COLUMNS
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">' % (COLUMNS * CELL, rows * CELL),
             '<rect width="100%" height="100%" fill="#FBF3E4"/>']
    with tempfile.TemporaryDirectory() as folder:
        for n, (section, category, item) in enumerate(cells):
            x, y = (n % COLUMNS) * CELL, (n // COLUMNS) * CELL
            data = thumbnail(picture_of(section, category, item["id"]), folder)
            parts.append('<rect x="%d" y="%d" width="%d" height="%d" rx="14" fill="#FFFFFF" stroke="#E5D3B8"/>'
                         % (x + 6, y + 6, CELL - 12, CELL - 12))
            parts.append('<image x="%d" y="%d" width="%d" height="%d" href="data:image/png;base64,%s"/>'
                         % (x + (CELL - THUMB) // 2, y + 8, THUMB, THUMB, data))
            parts.append('<text x="%d" y="%d" font-family="DejaVu Sans" font-size="15" font-weight="bold" '
                         'text-anchor="middle" fill="#5B3726">%s</text>' % (x + CELL // 2, y + CELL - 18,
                                                                          escape(item["title"])))
        parts.append("</svg>")
        sheet = os.path.join(folder, "sheet.svg")
        with open(sheet, "w", encoding="utf-8") as out:
            out.write("\n".join(parts))
        target = os.path.join(ROOT, "docs", "screenshots", "catalogue.png")
        subprocess.run(["rsvg-convert", sheet, "-o", target], check=True)
    print("wrote %s: %d items" % (target, len(cells)))


if __name__ == "__main__":
    main()
