"""Writes the room backgrounds: assets/art/rooms/<room>.svg, 1080 x 1920 each.

Every room has three top-level groups: "wall" and "floor" (the surfaces a catalogue texture may
replace; drawn with the first catalogue texture of that surface where one exists) and "decor"
(fixed decoration). The floor starts at FLOOR_Y; the middle of the room, x 280-800 and
y 880-1520, stays clear for the pet, and the top 220 px and bottom 220 px sit under the HUD.
"""

import furniture as f
from artkit import Svg, tone, fmt, soft_star_path, ring_points
from generate_items import CATEGORIES

W, H = 1080, 1920
FLOOR_Y = 1250


def swatch(doc, key=None, variant=None):
    """A pattern fill from a catalogue surface (its first variant) or from a given variant."""
    if key:
        variant = CATEGORIES[key][3][0]
    tile = Svg(*f.SWATCH_SIZE, id_prefix=doc.new_id("s") + "_")
    f.draw_swatch(tile, variant)
    return doc.pattern(tile)


def surfaces(doc, wall_fill, floor_fill, skirting="snow"):
    with doc.group("wall"):
        doc.add('<rect width="%d" height="%d" fill="%s"/>' % (W, FLOOR_Y, wall_fill))
    with doc.group("floor"):
        doc.add('<rect y="%d" width="%d" height="%d" fill="%s"/>' % (FLOOR_Y, W, H - FLOOR_Y, floor_fill))
        # a soft band of shade where floor meets wall gives the room depth
        fade = doc.gradient([(0, "#5B3726", 0.22), (1, "#5B3726", 0.0)], 0, 0, 0, 1)
        doc.add('<rect y="%d" width="%d" height="120" fill="%s"/>' % (FLOOR_Y, W, fade))
        doc.shape("rect", skirting, highlight=False, line=6, x=-10, y=FLOOR_Y - 34, width=W + 20, height=40, rx=8)


def window(doc, x, y, w, h, night=False, frame="snow"):
    doc.shape("rect", frame, highlight=False, x=x, y=y, width=w, height=h, rx=30)
    pane = dict(x=x + 24, y=y + 24, width=w - 48, height=h - 48, rx=14)
    sky = tone("night", "base") if night else tone("sky", "light")
    doc.add('<rect x="%d" y="%d" width="%d" height="%d" rx="14" fill="%s"/>' % (pane["x"], pane["y"], pane["width"],
                                                                              pane["height"], sky))
    with doc.clipped("rect", **pane):
        if night:
            doc.shape("path", "butter", line=6, highlight=False,
                      d="M%d %dA60 60 0 1 0 %d %dA48 48 0 1 1 %d %dZ" % (x + w - 120, y + 70, x + w - 80, y + 170,
                                                                        x + w - 120, y + 70))
            for k, (sx, sy) in enumerate(((0.2, 0.2), (0.4, 0.4), (0.25, 0.65), (0.6, 0.75), (0.5, 0.15))):
                doc.add('<path d="%s" fill="%s"/>' % (soft_star_path(x + w * sx, y + h * sy, 14 if k % 2 else 9, 5),
                                                      tone("butter", "light")))
        else:
            doc.shape("path", "snow", line=6, highlight=False, d=f._cloud_path(x + w * 0.35, y + h * 0.3, 70, 26, 6))
            doc.shape("path", "leaf", line=6, highlight=False,
                      d="M%d %dQ%d %d %d %dQ%d %d %d %dV%dH%dZ" % (x, y + h * 0.8, x + w * 0.3, y + h * 0.62,
                                                                 x + w * 0.55, y + h * 0.74, x + w * 0.8, y + h * 0.64,
                                                                 x + w, y + h * 0.72, y + h, x))
    doc.add('<rect x="%d" y="%d" width="%d" height="%d" rx="14" fill="none" stroke="%s" stroke-width="8"/>'
            % (pane["x"], pane["y"], pane["width"], pane["height"], tone(frame, "line")))
    doc.stroke("M%d %dV%dM%d %dH%d" % (x + w / 2, y + 24, y + h - 24, x + 24, y + h / 2, x + w - 24), frame,
               width=16, which="base")
    doc.shape("rect", frame, highlight=False, x=x - 20, y=y + h - 10, width=w + 40, height=34, rx=12)


def curtains(doc, x, y, w, h, hue):
    doc.shape("rect", "wood", highlight=False, x=x - 40, y=y - 20, width=w + 80, height=22, rx=11)
    for side in (0, 1):
        x0 = x - 30 if side == 0 else x + w - 90
        d = "M%d %dH%dQ%d %d %d %dQ%d %d %d %dZ" % (x0, y, x0 + 120, x0 + (60 if side == 0 else 150), y + h * 0.5,
                                                    x0 + (110 if side == 0 else 10), y + h, x0 + 60, y + h + 20,
                                                    x0 + (0 if side == 0 else 120), y + h)
        doc.shape("path", hue, highlight=False, d=d)
        doc.shape("rect", "gold", line=4, highlight=False, x=x0 + (44 if side == 0 else 30), y=y + h * 0.55,
                  width=46, height=16, rx=8)


def plant(doc, x, y, scale=1.0, pot="apricot"):
    doc.add('<g transform="translate(%s %s) scale(%s)">' % (fmt(x), fmt(y), fmt(scale)))
    for turn in (-50, -20, 10, 40):
        doc.add('<g transform="rotate(%d 0 -80)">' % turn)
        doc.shape("path", "leaf", line=6, highlight=False, d="M0 -80Q-40 -150 0 -230Q40 -150 0 -80Z")
        doc.add("</g>")
    doc.shape("path", pot, d="M-70 -90H70L54 0H-54Z")
    doc.shape("rect", pot, highlight=False, x=-80, y=-104, width=160, height=30, rx=12)
    doc.add("</g>")


def wall_shelf(doc, x, y, w):
    doc.shape("rect", "wood", highlight=False, x=x, y=y, width=w, height=26, rx=10)
    for bx in (x + 30, x + w - 50):
        doc.shape("path", "wood", highlight=False, d="M%d %dH%dL%d %dZ" % (bx, y + 26, bx + 20, bx + 20, y + 70))


def clock(doc, cx, cy, r=70):
    doc.shape("circle", "coral", cx=cx, cy=cy, r=r)
    doc.shape("circle", "snow", line=6, shade=False, cx=cx, cy=cy, r=r - 18)
    for px, py in ring_points(cx, cy, r - 30, 4, -90):
        doc.flat("circle", tone("ink", "base"), cx=px, cy=py, r=5)
    doc.stroke("M%d %dV%dM%d %dL%d %d" % (cx, cy, cy - (r - 34), cx, cy, cx + (r - 40), cy + 10), "ink", width=7)


def frame_star(doc, x, y):
    doc.shape("rect", "lavender", x=x, y=y, width=170, height=170, rx=22)
    doc.shape("rect", "night", line=6, highlight=False, x=x + 20, y=y + 20, width=130, height=130, rx=10)
    doc.shape("path", "gold", line=5, d=soft_star_path(x + 85, y + 88, 44, 20))


def bunting(doc, y, hues, x0=40, x1=1040):
    doc.stroke("M%d %dQ%d %d %d %d" % (x0, y, (x0 + x1) / 2, y + 60, x1, y), "cocoa", width=5)
    count = len(hues)
    for i, hue in enumerate(hues):
        t = (i + 0.5) / count
        x = x0 + (x1 - x0) * t
        yy = y + 120 * t * (1 - t)  # on the string, a quadratic curve sagging 60 px
        doc.shape("path", hue, line=5, highlight=False, d="M%s %sH%sL%s %sZ" % (
            fmt(x - 30), fmt(yy), fmt(x + 30), fmt(x), fmt(yy + 60)))


def living():
    doc = Svg(W, H)
    surfaces(doc, swatch(doc, "living-room/wall"), swatch(doc, "living-room/floor"))
    with doc.group("decor"):
        window(doc, 90, 330, 300, 420)
        curtains(doc, 90, 330, 300, 420, "coral")
        clock(doc, 880, 380)
        wall_shelf(doc, 780, 600, 240)
        plant(doc, 850, 600, 0.45, "mint")
        doc.shape("rect", "sky", line=6, x=940, y=540, width=40, height=60, rx=8)
        doc.shape("rect", "butter", line=6, x=990, y=556, width=22, height=44, rx=6)
        plant(doc, 140, 1560, 0.8)
    return doc


def kitchen():
    doc = Svg(W, H)
    surfaces(doc, tone("mint", "light"), swatch(doc, variant=dict(hue="snow", pattern="checker", accent="sky")))
    with doc.group("decor"):
        # tiled splash-back band behind the counters
        doc.add('<rect y="760" width="%d" height="%d" fill="%s"/>' % (
            W, FLOOR_Y - 760, swatch(doc, variant=dict(hue="snow", pattern="tiles"))))
        doc.stroke("M0 760H%d" % W, "mint", width=8)
        for x0, x1 in ((0, 270), (810, 1080)):
            doc.shape("rect", "apricot", highlight=False, x=x0 - 10, y=1000, width=x1 - x0 + 20, height=230, rx=16)
            doc.shape("rect", "cream", highlight=False, x=x0 - 20, y=980, width=x1 - x0 + 40, height=36, rx=12)
            for dx in range(x0 + 20, x1, 130):
                doc.shape("rect", "apricot", line=6, highlight=False, x=dx, y=1040, width=110, height=160, rx=14)
                doc.shape("rect", "stone", line=4, x=dx + 40, y=1060, width=30, height=12, rx=6)
        doc.shape("rect", "apricot", highlight=False, x=790, y=300, width=300, height=260, rx=18)
        for dx in (810, 950):
            doc.shape("rect", "apricot", line=6, highlight=False, x=dx, y=320, width=120, height=220, rx=14)
            doc.shape("rect", "stone", line=4, x=dx + 50, y=500, width=20, height=24, rx=6)
        # pots on the left counter and a pan on the wall
        doc.shape("rect", "cherry", x=60, y=900, width=150, height=90, rx=24)
        doc.shape("rect", "cherry", highlight=False, x=40, y=888, width=190, height=22, rx=11)
        doc.shape("circle", "stone", line=6, cx=136, cy=880, r=14)
        _steam(doc, 136, 800)
        doc.stroke("M140 560V620", "cocoa", width=6)
        doc.shape("circle", "stone", cx=140, cy=680, r=62)
        doc.shape("rect", "cocoa", highlight=False, x=128, y=540, width=24, height=80, rx=10)
        for x in (860, 930):
            doc.shape("circle", "butter", line=5, cx=x, cy=950, r=26)
        doc.shape("path", "leaf", line=5, highlight=False, d="M1000 976Q990 920 1030 900Q1040 950 1000 976Z")
    return doc


def _steam(doc, x, y):
    for dx in (-24, 0, 24):
        doc.add('<path d="M%d %dQ%d %d %d %dQ%d %d %d %d" fill="none" stroke="#FFFFFF" stroke-width="8" '
                'stroke-linecap="round" opacity="0.8"/>' % (x + dx, y + 60, x + dx - 12, y + 40, x + dx, y + 20,
                                                            x + dx + 12, y, x + dx, y - 20))


def wc():
    doc = Svg(W, H)
    surfaces(doc, swatch(doc, "wc/tile"), swatch(doc, variant=dict(hue="sky", pattern="checker", accent="snow")),
             skirting="sky")
    with doc.group("decor"):
        doc.shape("circle", "snow", cx=540, cy=400, r=110)
        doc.add('<circle cx="540" cy="400" r="80" fill="%s"/>' % tone("sky", "light"))
        doc.shape("path", "snow", line=6, highlight=False, d=f._cloud_path(520, 390, 40, 16, 6))
        doc.add('<circle cx="540" cy="400" r="80" fill="none" stroke="%s" stroke-width="8"/>' % tone("snow", "line"))
        doc.stroke("M860 620H1040", "stone", width=16, which="base")
        doc.stroke("M860 620H1040", "stone", width=5)
        doc.shape("path", "coral", highlight=False, d="M880 612H1020V860Q950 880 880 860Z")
        doc.stroke("M880 820Q950 840 1020 820", "coral", width=6, which="light")
        for x, y, r in ((90, 520, 30), (150, 460, 18), (60, 420, 14), (980, 1000, 24)):
            doc.add('<circle cx="%d" cy="%d" r="%d" fill="#FFFFFF" opacity="0.55" stroke="%s" stroke-width="4"/>'
                    % (x, y, r, tone("sky", "base")))
        plant(doc, 960, 1560, 0.7, "sky")
    return doc


def bedroom():
    doc = Svg(W, H)
    wallpaper = swatch(doc, variant=dict(hue="lavender", pattern="dots", accent="lavender"))
    surfaces(doc, wallpaper, swatch(doc, variant=dict(hue="wood", pattern="boards")), skirting="lavender")
    with doc.group("decor"):
        window(doc, 650, 320, 320, 400, night=True, frame="cream")
        curtains(doc, 650, 320, 320, 400, "sky")
        frame_star(doc, 130, 380)
        wall_shelf(doc, 100, 680, 280)
        doc.shape("rect", "coral", line=6, x=140, y=600, width=34, height=80, rx=6)
        doc.shape("rect", "mint", line=6, x=180, y=616, width=30, height=64, rx=6)
        doc.shape("rect", "butter", line=6, x=216, y=596, width=36, height=84, rx=6)
        # a small teddy on the shelf
        doc.shape("circle", "wood", cx=320, cy=610, r=26)
        doc.shape("circle", "wood", line=5, cx=298, cy=586, r=10)
        doc.shape("circle", "wood", line=5, cx=342, cy=586, r=10)
        doc.shape("ellipse", "wood", cx=320, cy=656, rx=34, ry=26)
        for x in (312, 328):
            doc.flat("circle", tone("ink", "base"), cx=x, cy=606, r=4)
        doc.shape("ellipse", "lavender", highlight=False, cx=540, cy=1700, rx=420, ry=110)
    return doc


def gym():
    doc = Svg(W, H)
    wall = swatch(doc, variant=dict(hue="sky", pattern="stripes", accent="sky"))
    surfaces(doc, tone("sky", "light"), swatch(doc, variant=dict(hue="stone", pattern="tiles")), skirting="teal")
    with doc.group("decor"):
        doc.add('<rect y="860" width="%d" height="%d" fill="%s"/>' % (W, FLOOR_Y - 860, wall))
        doc.stroke("M0 860H%d" % W, "sky", width=10)
        bunting(doc, 300, ["cherry", "butter", "mint", "sky", "lavender", "coral", "apricot", "leaf"])
        doc.shape("rect", "teal", x=360, y=430, width=360, height=150, rx=30)
        doc.text(540, 538, "GYM", 92, tone("snow", "base"), outline=tone("teal", "line"), outline_width=10)
        clock(doc, 920, 520, 64)
        # water cooler in the corner
        doc.shape("rect", "stone", highlight=False, x=60, y=980, width=140, height=250, rx=20)
        doc.shape("path", "sky", d="M80 980Q80 860 130 860Q180 860 180 980Z")
        doc.shape("rect", "sky", line=5, x=116, y=1040, width=28, height=20, rx=6)
        for x, y, hue in ((900, 1460, "apricot"), (990, 1490, "cherry")):
            doc.shape("circle", hue, cx=x, cy=y, r=50)
            doc.stroke("M%d %dQ%d %d %d %d" % (x - 50, y, x, y - 30, x + 50, y), hue, width=5)
    return doc


def supermarket(potions=False):
    doc = Svg(W, H)
    wall_hue = "lavender" if potions else "butter"
    wall = (swatch(doc, variant=dict(hue="plum", pattern="glow")) if potions
            else swatch(doc, variant=dict(hue="cream", pattern="stripes", accent="butter")))
    surfaces(doc, wall, swatch(doc, variant=dict(hue="snow", pattern="checker", accent="mint")), skirting=wall_hue)
    with doc.group("decor"):
        awning = "M0 200H1080V300Q1040 340 1000 300Q960 340 920 300Q880 340 840 300Q800 340 760 300Q720 340 680 300" \
                 "Q640 340 600 300Q560 340 520 300Q480 340 440 300Q400 340 360 300Q320 340 280 300Q240 340 200 300" \
                 "Q160 340 120 300Q80 340 40 300Q20 320 0 300Z"
        doc.shape("path", "cherry" if not potions else "plum", highlight=False, d=awning)
        with doc.clipped("path", d=awning):
            for x in range(40, 1080, 160):
                doc.flat("rect", tone("snow", "base"), x=x, y=190, width=80, height=160)
        doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="8"/>' % (
            awning, tone("cherry" if not potions else "plum", "line")))
        # the tall shelf unit the three shelf rows hang on
        doc.shape("rect", "wood", highlight=False, x=40, y=400, width=1000, height=1010, rx=30)
        doc.add('<rect x="80" y="440" width="920" height="930" rx="16" fill="%s"/>' % tone(
            "lavender" if potions else "cream", "base"))
        doc.add('<rect x="80" y="440" width="920" height="930" rx="16" fill="none" stroke="%s" stroke-width="8"/>'
                % tone("wood", "line"))
        if potions:
            for x, y, r in ((180, 520, 20), (900, 600, 26), (540, 480, 16), (300, 1000, 14), (820, 1100, 18)):
                doc.add('<path d="%s" fill="%s" opacity="0.8"/>' % (soft_star_path(x, y, r, r * 0.4, 4, 0),
                                                                    tone("butter", "light")))
    return doc


def wardrobe():
    doc = Svg(W, H)
    surfaces(doc, swatch(doc, variant=dict(hue="coral", pattern="stripes", accent="coral")),
             swatch(doc, variant=dict(hue="wood", pattern="parquet")), skirting="coral")
    with doc.group("decor"):
        for side in (0, 1):
            x = 0 if side == 0 else W - 220
            d = ("M0 200H220Q160 700 200 1240H0Z" if side == 0 else "M%d 200H%dV1240H%dQ%d 700 %d 200Z" % (
                x, W, x + 20, x + 60, x))
            doc.shape("path", "plum", highlight=False, d=d)
            for k in range(3):
                fx = (40 + k * 60) if side == 0 else (x + 60 + k * 60)
                doc.add('<path d="M%d 210Q%d 700 %d 1230" fill="none" stroke="%s" stroke-width="10" opacity="0.6"/>'
                        % (fx, fx + 20, fx, tone("plum", "shade")))
        doc.shape("rect", "gold", highlight=False, x=-10, y=180, width=W + 20, height=36, rx=14)
        spot = doc.gradient([(0, "#FFFFFF", 0.55), (1, "#FFFFFF", 0.0)], radial=True)
        doc.add('<path d="M440 216H640L900 1560H180Z" fill="%s" opacity="0.6"/>' % doc.gradient(
            [(0, tone("butter", "light"), 0.6), (1, tone("butter", "light"), 0.0)], 0, 0, 0, 1))
        doc.shape("ellipse", "lavender", cx=540, cy=1540, rx=340, ry=70)
        doc.add('<ellipse cx="540" cy="1530" rx="280" ry="50" fill="%s"/>' % spot)
        for x, y, r in ((300, 420, 20), (800, 380, 16), (720, 640, 12), (360, 700, 14)):
            doc.add('<path d="%s" fill="%s" opacity="0.85"/>' % (soft_star_path(x, y, r, r * 0.4, 4, 0),
                                                                tone("butter", "light")))
    return doc


ROOMS = {"living": living, "kitchen": kitchen, "wc": wc, "bedroom": bedroom, "gym": gym,
         "supermarket": supermarket, "supermarket_potions": lambda: supermarket(potions=True),
         "wardrobe": wardrobe}


def main():
    for name, build in sorted(ROOMS.items()):
        build().save("rooms/%s.svg" % name)


if __name__ == "__main__":
    main()
