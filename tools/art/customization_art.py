"""Art of the furniture, wardrobe and makeup: the surface textures the item slots put on the
rooms' walls and floors, the bed linen, the fur of the pet, and the arrangement panel's lock.

  Textures/living-room/wall/<id>.svg, Textures/wc/tile/<id>.svg   1080 x 1250: a room's wall
  Textures/living-room/floor/<id>.svg                              1080 x 670: a room's floor
  Textures/bed-room/bed-clothes/<id>.svg                            the duvet, as its item picture
  Textures/wardrobe/fur/<id>.svg                                    the pet's picture in that fur
  ui/lock.svg, ui/white.svg

Each texture is the category's swatch (generate_items.CATEGORIES) laid over the whole surface,
so a wall reads as the item's own picture at room size.
"""

import glob
import json
import os

import furniture as f
from artkit import ART, PALETTE, ROOT, Svg, tone, rounded_rect_path
from generate_items import CATEGORIES, variant_for

W, H = 1080, 1920
FLOOR_Y = 1250

# section/category -> (size, which surface it covers)
SURFACES = {
    "living-room/wall": ((W, FLOOR_Y), "wall"),
    "wc/tile": ((W, FLOOR_Y), "wall"),
    "living-room/floor": ((W, H - FLOOR_Y), "floor"),
}


def surface(variant, size, kind):
    doc = Svg(*size)
    tile = Svg(*f.SWATCH_SIZE, id_prefix=doc.new_id("s") + "_")
    f.draw_swatch(tile, variant)
    doc.add('<rect width="%d" height="%d" fill="%s"/>' % (size[0], size[1], doc.pattern(tile)))
    if kind == "wall":
        # the skirting board where the wall meets the floor
        doc.shape("rect", "snow", highlight=False, line=6, x=-10, y=size[1] - 34, width=size[0] + 20, height=44, rx=8)
    else:
        fade = doc.gradient([(0, "#5B3726", 0.22), (1, "#5B3726", 0.0)], 0, 0, 0, 1)
        doc.add('<rect width="%d" height="120" fill="%s"/>' % (size[0], fade))
    return doc


def lock():
    doc = Svg(120, 140, line_width=7)
    doc.add('<path d="M32 66V46A28 28 0 0 1 88 46V66" fill="none" stroke="%s" stroke-width="22" stroke-linecap="round"/>'
            % tone("stone", "line"))
    doc.add('<path d="M32 66V46A28 28 0 0 1 88 46V66" fill="none" stroke="%s" stroke-width="12" stroke-linecap="round"/>'
            % tone("stone", "base"))
    doc.shape("path", "gold", d=rounded_rect_path(14, 60, 92, 72, 18))
    doc.flat("circle", tone("gold", "line"), cx=60, cy=90, r=10)
    doc.flat("rect", tone("gold", "line"), x=56, y=92, width=8, height=22)
    return doc


def white():
    doc = Svg(108, 192)
    doc.flat("rect", "#FFFFFF", x=0, y=0, width=108, height=192)
    return doc


def write_surfaces(catalogue, written):
    for key, (size, kind) in sorted(SURFACES.items()):
        section, category = key.split("/")
        variants = CATEGORIES[key][3]
        for index, item in enumerate(catalogue[section][category]):
            path = os.path.join("Textures", section, category, item["id"] + ".svg")
            written.add(surface(variant_for(variants, index), size, kind).save(path))


def write_bed_clothes(catalogue, written):
    template, size, line, variants = CATEGORIES["bed-room/bed-clothes"]
    for index, item in enumerate(catalogue["bed-room"]["bed-clothes"]):
        doc = Svg(size[0], size[1], line_width=line)
        template(doc, variant_for(variants, index))
        written.add(doc.save(os.path.join("Textures", "bed-room", "bed-clothes", item["id"] + ".svg")))


# How strongly a fur's pattern lies over the pet's own shading: marks in full, a rainbow thinner
# so the shading still shows through it.
PATTERN_OPACITY = {"rainbow_fur": 0.6}
# The pattern's tile on the pet: small enough for swirls to read on an ear, rosettes larger
# so they still read as spots across the room.
PATTERN_SCALE = {"leopard": 0.9}


def fur_pattern(variant):
    """The marks of a patterned fur as a fill, with no ground of its own; None for plain fur."""
    if variant["pattern"] == "fur":
        return None
    tile = Svg(*f.SWATCH_SIZE, id_prefix="fur_")
    f.SWATCH_PATTERNS[variant["pattern"]](tile, variant["hue"], variant.get("accent", variant["hue"]))
    pattern = Svg(1, 1, id_prefix="fur_")
    url = pattern.pattern(tile, scale=PATTERN_SCALE.get(variant["pattern"], 0.6))
    return url, pattern.defs, PATTERN_OPACITY.get(variant["pattern"], 1.0)


def pattern_the_fur(svg, base, pattern):
    """Every fur-coloured shape of the pet gets a copy filled with the pattern, laid over its
    shading and under its shine and outline: each part keeps its outline, and with it its bounds."""
    url, defs, opacity = pattern
    lines = svg.split("\n")
    out = []
    shape = None
    for line in lines:
        out.append(line)
        if line == "<defs>":
            out.extend(defs)
        if shape and line.startswith("<g clip-path="):
            out.append(shape.replace('fill="%s"' % base, 'fill="%s" opacity="%s"' % (url, opacity), 1))
        shape = line if line.split(" ", 2)[1:2] == ['fill="%s"' % base] else None
    return "\n".join(out)


def write_fur(catalogue, written):
    """The pet's own picture with its fur tones swapped for the item's hue and, for a patterned
    fur, its pattern on every furred part: the same parts, so the puppet can wear it."""
    with open(os.path.join(ART, "pet", "pet.svg"), encoding="utf-8") as src:
        pet = src.read()
    natural = PALETTE["apricot"]
    variants = CATEGORIES["wardrobe/fur"][3]
    for index, item in enumerate(catalogue["wardrobe"]["fur"]):
        variant = variant_for(variants, index)
        recoloured = pet
        for old, new in zip(natural, PALETTE[variant["hue"]]):
            recoloured = recoloured.replace(old, new)
        pattern = fur_pattern(variant)
        if pattern:
            recoloured = pattern_the_fur(recoloured, tone(variant["hue"], "shade"), pattern)
        path = os.path.join(ART, "Textures", "wardrobe", "fur", item["id"] + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write(recoloured)
        written.add(path)


def remove_stale(written):
    patterns = [os.path.join(ART, "Textures", room, "*", "*.svg") for room in ("living-room", "wc", "bed-room")]
    patterns.append(os.path.join(ART, "Textures", "wardrobe", "fur", "*.svg"))
    for pattern in patterns:
        for path in glob.glob(pattern):
            if path not in written:
                os.remove(path)


def main():
    with open(os.path.join(ROOT, "assets", "Items.json"), encoding="utf-8") as src:
        catalogue = json.load(src)
    written = set()
    write_surfaces(catalogue, written)
    write_bed_clothes(catalogue, written)
    write_fur(catalogue, written)
    for name, build in (("lock", lock), ("white", white)):
        written.add(build().save(os.path.join("ui", name + ".svg")))
    remove_stale(written)
    print("wrote %d customisation pictures" % len(written))


if __name__ == "__main__":
    main()
