"""Writes a picture for every catalogue item of assets/Items.json.

  furniture and wardrobe: assets/art/items/<id>.svg
  eye colours, also:      assets/art/Textures/wardrobe/eyes/<id>/left.svg and right.svg (pupils)
  food:                   assets/art/Textures/food/<category>/<id>.svg

Each category has one template (furniture.py, food.py) and a list of variants: the item at
position n of its category takes variant n. Items added later beyond a category's list reuse the
variants with the next hue of HUE_CYCLE, so they still differ from their neighbours. Running the
script again writes the same bytes; files of items that left the catalogue are removed.
"""

import glob
import json
import os

import food
import furniture as f
from artkit import ART, ROOT, Svg

HUE_CYCLE = ["coral", "mint", "sky", "lavender", "butter", "apricot", "teal", "leaf", "plum", "cherry"]

# (template, size, line width, variants) per catalogue category, keyed "section/category".
CATEGORIES = {
    "living-room/tv": (f.draw_tv, f.TV_SIZE, 8, [
        dict(style="box", case="stone"),
        dict(style="flat", case="ink"),
        dict(style="retro", case="wood"),
        dict(style="cinema", case="night"),
        dict(style="holo", case="lavender", screen="teal"),
    ]),
    "living-room/carpet": (f.draw_carpet, f.CARPET_SIZE, 8, [
        dict(hue="cream", pattern="plain"),
        dict(hue="mint", pattern="stripes", accent="sky", shape="rect"),
        dict(hue="snow", pattern="dots", accent="sky", shape="cloud"),
        dict(hue="cherry", pattern="persian", accent="sky", shape="rect"),
        dict(hue="apricot", pattern="tiger", accent="cocoa"),
        dict(hue="night", pattern="galaxy"),
    ]),
    "living-room/wall": (f.draw_swatch, f.SWATCH_SIZE, 0, [
        dict(hue="cream", pattern="paint"),
        dict(hue="snow", pattern="stripes", accent="mint"),
        dict(hue="coral", pattern="dots", accent="snow"),
        dict(hue="cherry", pattern="brick"),
        dict(hue="mint", pattern="leaves", accent="leaf"),
    ]),
    "living-room/floor": (f.draw_swatch, f.SWATCH_SIZE, 0, [
        dict(hue="wood", pattern="boards"),
        dict(hue="snow", pattern="checker", accent="cherry"),
        dict(hue="wood", pattern="parquet"),
        dict(hue="stone", pattern="marble", accent="stone"),
        dict(hue="snow", pattern="rainbow"),
    ]),
    "living-room/picture": (f.draw_picture, f.PICTURE_SIZE, 7, [
        dict(frame="wood", scene="meadow"),
        dict(frame="coral", scene="cat"),
        dict(frame="sky", scene="boat"),
        dict(frame="ink", scene="abstract"),
        dict(frame="lavender", scene="night"),
        dict(frame="gold", scene="selfie"),
    ]),
    "kitchen/fridge1": (f.draw_fridge, f.FRIDGE_SIZE, 8, [
        dict(hue="snow", style="basic"),
        dict(hue="mint", style="retro"),
        dict(hue="stone", style="double"),
        dict(hue="coral", style="pink"),
        dict(hue="sky", style="smart"),
    ]),
    "kitchen/window": (f.draw_window, f.WINDOW_SIZE, 8, [
        dict(frame="snow", style="square"),
        dict(frame="sky", style="porthole"),
        dict(frame="wood", style="flowers"),
        dict(frame="cream", style="arched"),
        dict(frame="lavender", style="stained"),
    ]),
    "kitchen/table": (f.draw_table, f.TABLE_SIZE, 8, [
        dict(hue="wood", style="plain"),
        dict(hue="wood", style="picnic"),
        dict(hue="sky", style="glass", legs="stone"),
        dict(hue="cocoa", style="farm"),
        dict(hue="snow", style="bistro", legs="ink"),
    ]),
    "wc/tile": (f.draw_swatch, f.SWATCH_SIZE, 0, [
        dict(hue="snow", pattern="tiles"),
        dict(hue="sky", pattern="tiles"),
        dict(hue="teal", pattern="fish"),
        dict(hue="snow", pattern="checker", accent="ink"),
        dict(hue="coral", pattern="shells", accent="cream"),
    ]),
    "wc/toilet": (f.draw_toilet, f.TOILET_SIZE, 8, [
        dict(hue="snow", style="classic"),
        dict(hue="snow", seat="wood", style="wood"),
        dict(hue="snow", seat="coral", style="heated"),
        dict(hue="stone", seat="sky", style="rocket"),
        dict(hue="gold", seat="plum", style="throne"),
    ]),
    "wc/carpet": (f.draw_wc_carpet, f.WC_CARPET_SIZE, 8, [
        dict(hue="sky", pattern="border"),
        dict(hue="teal", pattern="ducks"),
        dict(hue="leaf", pattern="pebbles"),
        dict(hue="wood", pattern="bamboo"),
    ]),
    "wc/curtain": (f.draw_curtain, f.CURTAIN_SIZE, 8, [
        dict(hue="sky", pattern="plain"),
        dict(hue="lavender", pattern="bubbles"),
        dict(hue="mint", pattern="ducks"),
        dict(hue="sky", pattern="waves"),
        dict(hue="teal", pattern="starfish"),
    ]),
    "bed-room/lamp": (f.draw_lamp, f.LAMP_SIZE, 8, [
        dict(hue="cream", style="lantern"),
        dict(hue="cherry", style="mushroom"),
        dict(hue="butter", style="moon"),
        dict(hue="lavender", style="lava"),
        dict(hue="gold", style="chandelier"),
    ]),
    "bed-room/bed-clothes": (f.draw_bedclothes, f.BEDCLOTHES_SIZE, 8, [
        dict(hue="snow", pattern="plain"),
        dict(hue="night", pattern="stars"),
        dict(hue="mint", pattern="dino", accent="leaf"),
        dict(hue="cream", pattern="patch"),
        dict(hue="plum", pattern="silk"),
        dict(hue="sky", pattern="clouds"),
    ]),
    "bed-room/bed": (f.draw_bed, f.BED_SIZE, 8, [
        dict(hue="stone", style="cot"),
        dict(hue="wood", style="wood"),
        dict(hue="cherry", style="car"),
        dict(hue="cream", style="canopy", frame="wood", cloth="coral"),
        dict(hue="plum", style="royal", frame="plum", cloth="lavender"),
    ]),
    "wardrobe/hats": (f.draw_hat, f.HAT_SIZE, 8, [
        dict(style="none"),
        dict(style="cap", hue="sky"),
        dict(style="beanie", hue="cherry", accent="snow"),
        dict(style="party", hue="coral"),
        dict(style="tricorn", hue="ink"),
        dict(style="wizard", hue="lavender"),
        dict(style="crown"),
    ]),
    "wardrobe/glasses": (f.draw_glasses, f.GLASSES_SIZE, 8, [
        dict(style="none"),
        dict(style="round", hue="ink"),
        dict(style="hearts", hue="cherry"),
        dict(style="goggles", hue="apricot"),
        dict(style="stars", hue="butter"),
        dict(style="monocle"),
    ]),
    "wardrobe/eyes": (f.draw_eyes, f.EYES_SIZE, 7, [
        dict(iris="cocoa"),
        dict(iris="sky"),
        dict(iris="leaf"),
        dict(iris="lavender", sparkle=True),
        dict(iris="gold", slit=True),
    ]),
    "wardrobe/clothes": (f.draw_clothes, f.CLOTHES_SIZE, 8, [
        dict(style="none"),
        dict(style="tee", hue="cherry", accent="snow"),
        dict(style="hoodie", hue="mint"),
        dict(style="sailor", hue="snow"),
        dict(style="tuxedo", hue="ink"),
        dict(style="astronaut", hue="snow"),
        dict(style="gown", hue="coral"),
    ]),
    "wardrobe/fur": (f.draw_swatch, f.SWATCH_SIZE, 0, [
        dict(hue="apricot", pattern="fur"),
        dict(hue="coral", pattern="fur"),
        dict(hue="mint", pattern="swirl", accent="snow"),
        dict(hue="butter", pattern="leopard", accent="cocoa"),
        dict(hue="snow", pattern="rainbow_fur"),
        dict(hue="gold", pattern="glow"),
    ]),
}


def recoloured(variant, round_no):
    """A later round of a category's variants: every hue key moves along HUE_CYCLE."""
    out = dict(variant)
    for key in ("hue", "case", "frame", "iris", "accent", "seat"):
        if key in out and out[key] in HUE_CYCLE:
            out[key] = HUE_CYCLE[(HUE_CYCLE.index(out[key]) + round_no) % len(HUE_CYCLE)]
        elif key in out:
            out[key] = HUE_CYCLE[round_no % len(HUE_CYCLE)]
    return out


def variant_for(variants, index):
    base = variants[index % len(variants)]
    rounds = index // len(variants)
    return recoloured(base, rounds) if rounds else base


def draw_item(template, size, line, variant):
    doc = Svg(size[0], size[1], line_width=line or 8)
    template(doc, variant)
    return doc


def write_pupils(item_id, variant, written):
    doc = Svg(*f.PUPIL_SIZE, line_width=5)
    f.draw_pupil(doc, variant)
    for side in ("left", "right"):
        written.add(doc.save(os.path.join("Textures", "wardrobe", "eyes", item_id, side + ".svg")))


def write_furniture(catalogue, written):
    for key, (template, size, line, variants) in sorted(CATEGORIES.items()):
        section, category = key.split("/")
        for index, item in enumerate(catalogue.get(section, {}).get(category, [])):
            variant = variant_for(variants, index)
            written.add(draw_item(template, size, line, variant).save(os.path.join("items", item["id"] + ".svg")))
            if key == "wardrobe/eyes":
                write_pupils(item["id"], variant, written)


def write_food(catalogue, written):
    for category, items in sorted(catalogue.get("food", {}).items()):
        for item in items:
            doc = food.draw(item["id"], category)
            written.add(doc.save(os.path.join("Textures", "food", category, item["id"] + ".svg")))


def remove_stale(written):
    patterns = [os.path.join(ART, "items", "*.svg"), os.path.join(ART, "Textures", "food", "*", "*.svg"),
                os.path.join(ART, "Textures", "wardrobe", "eyes", "*", "*.svg")]
    for pattern in patterns:
        for path in glob.glob(pattern):
            if path not in written:
                os.remove(path)


def main():
    with open(os.path.join(ROOT, "assets", "Items.json"), encoding="utf-8") as src:
        catalogue = json.load(src)
    written = set()
    write_furniture(catalogue, written)
    write_food(catalogue, written)
    remove_stale(written)
    print("wrote %d pictures" % len(written))


if __name__ == "__main__":
    main()
