"""Writes the HUD and panel art: assets/art/ui/*.svg and the level-up category icons
assets/art/ui/category/<word>.svg (one per word of the level-up splash)."""

import furniture as f
from artkit import Svg, tone, fmt, rounded_rect_path, soft_star_path, ring_points
from generate_items import CATEGORIES

ICON = 128
NEED_HUES = {"eat": "apricot", "play": "mint", "sleep": "lavender", "wc": "sky"}


# -- small pictograms, drawn in a 128 px box -----------------------------------------------

def glyph_eat(doc):
    doc.shape("path", "cherry", line=6, d="M64 40Q86 26 100 46Q112 70 96 94Q82 110 64 102Q46 110 32 94Q16 70 28 46"
                                         "Q42 26 64 40Z")
    doc.stroke("M64 40Q62 26 72 18", "cocoa", width=6)
    doc.shape("path", "leaf", line=5, highlight=False, d="M68 30Q80 14 96 20Q86 34 68 30Z")


def glyph_play(doc):
    doc.shape("circle", "coral", line=6, cx=64, cy=66, r=40)
    doc.stroke("M26 56Q64 76 102 56M64 26Q50 66 64 106", "snow", width=6, which="base")


def glyph_sleep(doc):
    doc.shape("path", "butter", line=6, highlight=(52, 52, 6, 10), d="M72 22A44 44 0 1 0 108 84A36 36 0 1 1 72 22Z")
    doc.stroke("M88 30H104L88 46H104", "snow", width=5, which="base")


def glyph_wc(doc):
    doc.shape("rect", "snow", line=6, highlight=False, x=36, y=18, width=40, height=38, rx=8)
    doc.shape("path", "snow", line=6, highlight=False, d="M24 60H104Q104 94 76 100L80 114H46L50 100Q24 92 24 60Z")
    doc.shape("ellipse", "sky", line=4, highlight=False, cx=64, cy=64, rx=30, ry=6)


def glyph_sofa(doc):
    doc.shape("rect", "coral", line=6, x=26, y=34, width=76, height=44, rx=16)
    doc.shape("rect", "coral", line=6, highlight=False, x=22, y=66, width=84, height=28, rx=12)
    doc.shape("rect", "coral", line=6, highlight=False, x=12, y=54, width=22, height=44, rx=10)
    doc.shape("rect", "coral", line=6, highlight=False, x=94, y=54, width=22, height=44, rx=10)
    doc.stroke("M30 100V110M98 100V110", "cocoa", width=6)


def glyph_kitchen(doc):
    doc.shape("ellipse", "snow", line=6, cx=64, cy=74, rx=44, ry=30)
    doc.add('<ellipse cx="64" cy="72" rx="28" ry="16" fill="none" stroke="%s" stroke-width="4"/>' % tone("snow", "shade"))
    doc.stroke("M14 24V58M8 24V40Q8 46 14 46Q20 46 20 40V24", "stone", width=5)
    doc.stroke("M114 24Q104 40 114 58V100", "stone", width=6)
    doc.shape("circle", "cherry", line=4, cx=58, cy=68, r=10)
    doc.shape("circle", "leaf", line=4, cx=74, cy=74, r=8)


def glyph_bed(doc):
    doc.shape("rect", "wood", line=6, highlight=False, x=14, y=34, width=20, height=70, rx=8)
    doc.shape("rect", "snow", line=6, highlight=False, x=20, y=62, width=92, height=26, rx=10)
    doc.shape("rect", "sky", line=6, highlight=False, x=50, y=56, width=66, height=34, rx=12)
    doc.shape("ellipse", "snow", line=5, highlight=False, cx=44, cy=60, rx=14, ry=9)
    doc.shape("rect", "wood", line=6, highlight=False, x=14, y=86, width=104, height=16, rx=6)
    doc.shape("path", "butter", line=4, highlight=False, d="M96 14A16 16 0 1 0 112 38A13 13 0 1 1 96 14Z")


def glyph_dumbbell(doc):
    doc.shape("rect", "stone", line=5, highlight=False, x=20, y=58, width=88, height=12, rx=6)
    for x, h in ((14, 52), (30, 36), (86, 36), (100, 52)):
        doc.shape("rect", "cherry", line=5, highlight=False, x=x, y=64 - h / 2, width=14, height=h, rx=6)


def glyph_hanger(doc):
    doc.stroke("M64 40Q64 30 72 26Q80 20 74 12Q66 6 58 14", "stone", width=6)
    doc.shape("path", "coral", line=6, highlight=False, d="M64 40L14 74Q8 80 16 82H112Q120 80 114 74Z")
    doc.shape("path", "coral", line=6, d="M34 80H94V116H34Z")


def glyph_arrange(doc):
    doc.shape("rect", "wood", line=6, transform="rotate(-40 64 64)", x=56, y=20, width=16, height=96, rx=6)
    doc.shape("rect", "stone", line=6, transform="rotate(-40 64 64)", x=34, y=14, width=60, height=26, rx=8)
    doc.stroke("M18 104L34 112M18 104L24 88", "butter", width=6, which="line")


def glyph_mic(doc, off=False):
    doc.shape("rect", "coral", line=6, x=46, y=14, width=36, height=62, rx=18)
    doc.stroke("M32 58Q32 92 64 92Q96 92 96 58M64 92V112M46 112H82", "stone", width=7)
    if off:
        _slash(doc)


def glyph_sound(doc, off=False):
    doc.shape("path", "butter", line=6, highlight=False, d="M18 50H40L70 24V104L40 78H18Z")
    if off:
        doc.stroke("M84 48L112 80M112 48L84 80", "cherry", width=9)
    else:
        doc.stroke("M84 46Q96 64 84 82M96 32Q118 64 96 96", "stone", width=7)


def _slash(doc):
    doc.stroke("M22 22L106 106", "cherry", width=16, which="line")
    doc.stroke("M22 22L106 106", "cherry", width=8, which="base")


def glyph_gear(doc):
    teeth = []
    for i in range(16):
        r = 52 if i % 2 == 0 else 40
        a0 = i * 22.5 - 8
        for a in (a0, a0 + 16):
            (x, y), = ring_points(64, 64, r, 1, a)
            teeth.append("%s %s" % (fmt(x), fmt(y)))
    doc.shape("path", "stone", line=6, d="M" + "L".join(teeth) + "Z")
    doc.shape("circle", "snow", line=6, shade=False, cx=64, cy=64, r=16)


def glyph_gift(doc):
    doc.shape("rect", "cherry", line=6, x=20, y=52, width=88, height=62, rx=10)
    doc.shape("rect", "cherry", line=6, highlight=False, x=14, y=38, width=100, height=24, rx=8)
    doc.shape("rect", "butter", line=5, highlight=False, x=56, y=38, width=16, height=76)
    for d in ("M64 38Q40 8 30 26Q26 40 64 38Z", "M64 38Q88 8 98 26Q102 40 64 38Z"):
        doc.shape("path", "butter", line=5, highlight=False, d=d)


# The studio's other apps, shown in the settings pop-up.
def glyph_chef(doc):
    doc.shape("path", "snow", line=6, d="M34 70Q12 64 18 42Q26 24 46 30Q52 12 70 14Q90 14 92 32Q114 28 112 50"
                                       "Q110 66 94 70Z")
    doc.shape("rect", "snow", line=6, highlight=False, x=34, y=68, width=60, height=30, rx=6)
    doc.stroke("M50 74V92M64 74V92M78 74V92", "stone", width=4)


def glyph_pop(doc):
    for cx, cy, r, hue in ((48, 74, 30, "sky"), (88, 52, 22, "lavender"), (86, 96, 14, "mint")):
        doc.shape("circle", hue, line=6, cx=cx, cy=cy, r=r)
        doc.add('<path d="M%s %sQ%s %s %s %s" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % (
            fmt(cx - r * 0.55), fmt(cy - r * 0.1), fmt(cx - r * 0.5), fmt(cy - r * 0.55), fmt(cx - r * 0.1),
            fmt(cy - r * 0.6), tone("snow", "base")))


def glyph_garden(doc):
    doc.stroke("M64 66Q60 92 64 116", "leaf", width=7)
    doc.shape("path", "leaf", line=5, highlight=False, d="M62 98Q40 80 26 92Q40 108 62 98Z")
    for angle in range(0, 360, 72):
        doc.shape("ellipse", "coral", line=5, highlight=False, transform="rotate(%d 64 46)" % angle,
                  cx=64, cy=24, rx=14, ry=20)
    doc.shape("circle", "butter", line=5, cx=64, cy=46, r=14)


GLYPHS = {"eat": glyph_eat, "play": glyph_play, "sleep": glyph_sleep, "wc": glyph_wc}
ROOM_GLYPHS = {"living": glyph_sofa, "kitchen": glyph_kitchen, "wc": glyph_wc, "bedroom": glyph_bed}
ROOM_HUES = {"living": "mint", "kitchen": "apricot", "wc": "sky", "bedroom": "lavender"}


def place(doc, glyph, x, y, scale):
    """A 128 px pictogram drawn at (x, y) and scaled."""
    doc.open(transform="translate(%s %s) scale(%s)" % (fmt(x), fmt(y), fmt(scale)))
    glyph(doc)
    doc.close()


def round_icon(hue, glyph, size=ICON):
    doc = Svg(size, size, line_width=6)
    c = size / 2
    doc.shape("circle", hue, cx=c, cy=c, r=size * 0.42)
    place(doc, glyph, c - size * 0.3, c - size * 0.3, size * 0.6 / 128)
    return doc


# -- bars, coins, badges -----------------------------------------------------------------------

def bar_frame(w, h, hue="cream"):
    """A meter's frame; its fill (bar_fill) is 24 px smaller each way and sits at (12, 12)."""
    doc = Svg(w, h, line_width=6)
    doc.shape("path", hue, highlight=False, d=rounded_rect_path(4, 4, w - 8, h - 8, (h - 8) / 2))
    doc.add('<path d="%s" fill="%s"/>' % (rounded_rect_path(12, 12, w - 24, h - 24, (h - 24) / 2), tone("stone", "shade")))
    return doc


def bar_fill(w, h, hue):
    """A stretchable fill: flat colour with one light stripe, ends rounded."""
    doc = Svg(w, h, line_width=0)
    doc.add('<path d="%s" fill="%s"/>' % (rounded_rect_path(0, 0, w, h, h / 2), tone(hue, "base")))
    doc.add('<path d="%s" fill="%s"/>' % (rounded_rect_path(0, h * 0.62, w, h * 0.38, h * 0.19), tone(hue, "shade")))
    doc.add('<path d="%s" fill="%s"/>' % (rounded_rect_path(h * 0.35, h * 0.16, w - h * 0.7, h * 0.2, h * 0.1),
                                          tone(hue, "light")))
    return doc


def coin():
    doc = Svg(96, 96, line_width=6)
    doc.shape("circle", "gold", cx=48, cy=48, r=42)
    doc.add('<circle cx="48" cy="48" r="28" fill="none" stroke="%s" stroke-width="5"/>' % tone("gold", "shade"))
    doc.shape("path", "gold", line=4, highlight=False, d=soft_star_path(48, 50, 18, 8))
    return doc


def level_badge():
    doc = Svg(150, 150, line_width=7)
    doc.shape("path", "gold", highlight=(48, 44, 12, 7), d=soft_star_path(75, 78, 70, 48, 8, -90))
    doc.shape("circle", "butter", line=5, shade=False, cx=75, cy=78, r=40)
    return doc


def room_button(room, highlight):
    doc = Svg(180, 180, line_width=7)
    hue = ROOM_HUES[room]
    if highlight:
        glow = doc.gradient([(0, tone("butter", "light"), 1.0), (0.7, tone("butter", "base"), 0.7),
                             (1, tone("butter", "base"), 0.0)], radial=True)
        doc.add('<circle cx="90" cy="90" r="90" fill="%s"/>' % glow)
    d = rounded_rect_path(20, 20, 140, 140, 44)
    doc.shape("path", hue if not highlight else "butter", d=d)
    if highlight:
        doc.add('<path d="%s" fill="%s"/>' % (rounded_rect_path(32, 32, 116, 116, 34), tone(hue, "base")))
    place(doc, ROOM_GLYPHS[room], 38, 38, 104 / 128)
    return doc


def start_button():
    doc = Svg(560, 220, line_width=10)
    doc.shape("path", "leaf", d=rounded_rect_path(14, 20, 532, 180, 90))
    doc.shape("path", "snow", line=6, highlight=False, d="M96 70L150 110L96 150Z")
    doc.text(330, 140, "Play", 96, tone("snow", "base"), outline=tone("leaf", "line"), outline_width=12)
    return doc


def spinner():
    doc = Svg(160, 160)
    for i, (x, y) in enumerate(ring_points(80, 80, 56, 10, -90)):
        doc.add('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="%s"/>' % (
            fmt(x), fmt(y), fmt(16 - i * 0.9), tone("apricot", "base"), fmt(1.0 - i * 0.08)))
    return doc


def panel():
    doc = Svg(600, 600, line_width=10)
    doc.shape("path", "cream", highlight=False, shade_offset=14, d=rounded_rect_path(8, 8, 584, 584, 72))
    doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="5" stroke-dasharray="3 18" stroke-linecap="round"/>'
            % (rounded_rect_path(36, 36, 528, 528, 48), tone("cream", "line")))
    return doc


def button():
    doc = Svg(360, 140, line_width=8)
    doc.shape("path", "apricot", highlight=False, d=rounded_rect_path(8, 8, 344, 124, 56))
    doc.add('<path d="%s" fill="%s"/>' % (rounded_rect_path(40, 22, 280, 18, 9), tone("apricot", "light")))
    return doc


def close_x():
    doc = Svg(110, 110, line_width=6)
    doc.shape("circle", "cherry", cx=55, cy=55, r=46)
    doc.stroke("M37 37L73 73M73 37L37 73", "cherry", width=20, which="line")
    doc.stroke("M37 37L73 73M73 37L37 73", "snow", width=11, which="base")
    return doc


def levelup_frame():
    doc = Svg(900, 1100, line_width=10)
    doc.shape("path", "cream", highlight=False, shade_offset=16, d=rounded_rect_path(30, 150, 840, 920, 80))
    doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="6" stroke-dasharray="3 20" stroke-linecap="round"/>'
            % (rounded_rect_path(62, 182, 776, 856, 56), tone("cream", "line")))
    for side in (1, -1):
        x = 450 + side * 330
        doc.shape("path", "cherry", highlight=False, d="M%d 120L%d 120L%d 170L%d 220L%d 220Z" % (
            x - side * 80, x + side * 60, x + side * 20, x + side * 60, x - side * 80))
    doc.shape("path", "cherry", d="M130 80H770Q790 80 790 100V210Q790 230 770 230H130Q110 230 110 210V100"
                                  "Q110 80 130 80Z")
    doc.text(450, 186, "Level up!", 92, tone("snow", "base"), outline=tone("cherry", "line"), outline_width=12)
    doc.shape("path", "gold", d=soft_star_path(450, 44, 48, 22))
    for x, y, r in ((120, 300, 20), (780, 320, 16), (110, 980, 14), (790, 960, 22)):
        doc.add('<path d="%s" fill="%s"/>' % (soft_star_path(x, y, r, r * 0.4, 4, 0), tone("butter", "base")))
    return doc


def levelup_rays():
    doc = Svg(1080, 1080)
    fade = doc.gradient([(0, tone("butter", "light"), 0.9), (0.6, tone("butter", "base"), 0.45),
                         (1, tone("butter", "base"), 0.0)], radial=True)
    rays = []
    for i in range(16):
        (x0, y0), = ring_points(540, 540, 560, 1, i * 22.5 - 5)
        (x1, y1), = ring_points(540, 540, 560, 1, i * 22.5 + 5)
        rays.append("M540 540L%s %sL%s %sZ" % (fmt(x0), fmt(y0), fmt(x1), fmt(y1)))
    doc.add('<path d="%s" fill="%s"/>' % ("".join(rays), fade))
    doc.add('<circle cx="540" cy="540" r="240" fill="%s"/>' % fade)
    for i, (x, y) in enumerate(ring_points(540, 540, 380, 12, 8)):
        r = 26 if i % 3 == 0 else 14
        doc.add('<path d="%s" fill="#FFFFFF" opacity="0.9"/>' % soft_star_path(x, y, r, r * 0.35, 4, 0))
    return doc


def star_burst():
    doc = Svg(400, 400, line_width=8)
    doc.shape("path", "butter", highlight=False, d=soft_star_path(200, 200, 180, 120, 14))
    doc.shape("path", "gold", d=soft_star_path(200, 204, 96, 46))
    for x, y in ring_points(200, 200, 160, 6, 30):
        doc.add('<path d="%s" fill="#FFFFFF"/>' % soft_star_path(x, y, 16, 6, 4, 0))
    return doc


# -- level-up category icons -----------------------------------------------------------------

CATEGORY_ICONS = {
    "tv": "living-room/tv", "carpet": "living-room/carpet", "picture": "living-room/picture",
    "fridge1": "kitchen/fridge1", "window": "kitchen/window", "table": "kitchen/table",
    "toilet": "wc/toilet", "curtain": "wc/curtain", "lamp": "bed-room/lamp", "bed": "bed-room/bed",
    "bedclothes": "bed-room/bed-clothes", "eyes": "wardrobe/eyes", "glasses": "wardrobe/glasses",
    "hat": "wardrobe/hats", "clothes": "wardrobe/clothes",
}
# Which variant shows a category best ("wear nothing" variants make poor icons).
ICON_VARIANT = {"glasses": 1, "hat": 2, "clothes": 1, "bedclothes": 1, "carpet": 3, "wall": 1}
SURFACE_ICONS = {"wall": ("living-room/wall", "wall"), "floor": ("living-room/floor", "floor"),
                 "tiles": ("wc/tile", "tiles"), "fur": ("wardrobe/fur", "paw")}
BADGE = 160


def category_icon(word):
    doc = Svg(BADGE, BADGE, line_width=6)
    doc.shape("circle", "cream", cx=80, cy=80, r=72)
    if word in SURFACE_ICONS:
        key, shape = SURFACE_ICONS[word]
        _surface_icon(doc, CATEGORIES[key][3][ICON_VARIANT.get(word, 0)], shape)
        return doc
    template, (w, h), line, variants = CATEGORIES[CATEGORY_ICONS[word]]
    scale = 100.0 / max(w, h)
    inner = Svg(w, h, line_width=line or 8, id_prefix="i")
    template(inner, variants[ICON_VARIANT.get(word, 0)])
    doc.embed(inner, "translate(%s %s) scale(%s)" % (fmt(80 - w * scale / 2), fmt(80 - h * scale / 2), fmt(scale)))
    return doc


def _surface_icon(doc, variant, shape):
    tile = Svg(*f.SWATCH_SIZE, id_prefix="t")
    f.draw_swatch(tile, variant)
    fill = doc.pattern(tile, scale=0.5)
    outlines = {
        "wall": rounded_rect_path(34, 34, 92, 92, 14),
        "floor": "M50 46H110L134 118H26Z",
        "tiles": rounded_rect_path(34, 34, 92, 92, 10),
        "paw": "M80 78C104 78 118 100 112 114C106 126 92 122 80 122C68 122 54 126 48 114C42 100 56 78 80 78Z",
    }
    d = outlines[shape]
    doc.add('<path d="%s" fill="%s"/>' % (d, fill))
    line = tone(variant["hue"], "line")
    doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % (d, line))
    if shape == "paw":
        for cx, cy in ((50, 62), (68, 46), (92, 46), (110, 62)):
            doc.add('<circle cx="%d" cy="%d" r="12" fill="%s" stroke="%s" stroke-width="6"/>' % (
                cx, cy, tone(variant["hue"], "base"), line))
    if shape == "wall":
        doc.shape("rect", "coral", line=5, x=92, y=98, width=44, height=20, rx=8)
        doc.stroke("M114 118V136", "cocoa", width=7)


UI = {
    "bar_frame": lambda: bar_frame(320, 60),
    "coin": coin, "level_badge": level_badge,
    "xp_bar_frame": lambda: bar_frame(560, 52),
    "xp_bar_fill": lambda: bar_fill(536, 28, "gold"),
    "gym_icon": lambda: round_icon("sky", glyph_dumbbell),
    "wardrobe_icon": lambda: round_icon("lavender", glyph_hanger),
    "arrange_icon": lambda: round_icon("mint", glyph_arrange),
    "mic_icon": lambda: round_icon("teal", glyph_mic),
    "mic_off_icon": lambda: round_icon("stone", lambda d: glyph_mic(d, off=True)),
    "sound_icon": lambda: round_icon("teal", glyph_sound),
    "sound_off_icon": lambda: round_icon("stone", lambda d: glyph_sound(d, off=True)),
    "settings_icon": lambda: round_icon("lavender", glyph_gear),
    "gift_icon": lambda: round_icon("coral", glyph_gift),
    "app_chef": lambda: round_icon("apricot", glyph_chef),
    "app_pop": lambda: round_icon("coral", glyph_pop),
    "app_garden": lambda: round_icon("mint", glyph_garden),
    "start_button": start_button, "spinner": spinner, "panel": panel, "button": button, "close_x": close_x,
    "levelup_frame": levelup_frame, "levelup_rays": levelup_rays, "star_burst": star_burst,
}
for _need, _hue in NEED_HUES.items():
    UI["need_" + _need] = (lambda h, g: lambda: round_icon(h, g))(_hue, GLYPHS[_need])
    UI["bar_fill_" + _need] = (lambda h: lambda: bar_fill(296, 36, h))(_hue)
for _room in ROOM_GLYPHS:
    UI["room_" + _room] = (lambda r: lambda: room_button(r, False))(_room)
    UI["room_%s_highlight" % _room] = (lambda r: lambda: room_button(r, True))(_room)

CATEGORY_WORDS = ["tv", "carpet", "wall", "floor", "picture", "fridge1", "window", "table", "toilet", "lamp", "bed",
                  "eyes", "glasses", "hat", "clothes", "fur", "tiles", "curtain", "bedclothes"]


def main():
    for name, build in sorted(UI.items()):
        build().save("ui/%s.svg" % name)
    for word in CATEGORY_WORDS:
        category_icon(word).save("ui/category/%s.svg" % word)


if __name__ == "__main__":
    main()
