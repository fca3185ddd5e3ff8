"""Writes the mini-games' art: assets/art/minigames/*.svg — the hub's cards and previews, the
menus' buttons, and the sprites and backgrounds of the whack-a-mole and the tower jump. Drawn
with the house's kit and palette, so the games look like the house's own toys."""

import art_colorswitch
import art_dropthebox
import art_numbershooter
from artkit import Svg, tone, fmt, rounded_rect_path, soft_star_path, heart_path

OUT = "minigames/"
LAWN = tone("leaf", "light")


# -- pieces shared by several pictures -------------------------------------------------------

def draw_mole(doc, cx, top, s=1.0):
    """The mole, head and shoulders, top of the head at `top`, about 180 s wide."""
    w, h = 90 * s, 120 * s
    body = "M%s %sQ%s %s %s %sQ%s %s %s %sV%sH%sZ" % tuple(fmt(v) for v in (
        cx - w, top + h * 1.6, cx - w, top, cx, top, cx + w, top, cx + w, top + h * 1.6, top + h * 1.9, cx - w))
    doc.shape("path", "cocoa", d=body)
    doc.shape("ellipse", "peach", line=5 * s, highlight=False, cx=cx, cy=top + h * 1.05, rx=w * 0.62, ry=h * 0.55)
    for dx in (-0.36, 0.36):
        doc.shape("circle", "ink", line=0, shade=False, cx=cx + w * dx, cy=top + h * 0.55, r=11 * s)
        doc.flat("circle", "#FFFFFF", cx=cx + w * dx + 4 * s, cy=top + h * 0.5, r=4 * s)
    doc.shape("ellipse", "cherry", line=4 * s, highlight=False, cx=cx, cy=top + h * 0.8, rx=20 * s, ry=14 * s)
    doc.shape("rect", "snow", line=3 * s, highlight=False, x=cx - 11 * s, y=top + h * 1.0, width=22 * s,
              height=20 * s, rx=4 * s)
    doc.stroke("M%s %sV%s" % (fmt(cx), fmt(top + h * 1.0), fmt(top + h * 1.18)), "stone", width=2 * s)
    for dx in (-1, 1):
        doc.shape("ellipse", "coral", line=0, shade=False, opacity=0.7, cx=cx + dx * w * 0.62, cy=top + h * 0.85,
                  rx=14 * s, ry=9 * s)


def draw_carrot(doc, cx, top, s=1.0):
    d = "M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ" % tuple(fmt(v) for v in (
        cx - 56 * s, top + 50 * s, cx, top + 20 * s, cx + 56 * s, top + 50 * s, cx + 8 * s, top + 230 * s,
        cx, top + 240 * s, cx - 8 * s, top + 230 * s))
    doc.shape("path", "apricot", d=d)
    for y in (90, 130, 170):
        doc.stroke("M%s %sQ%s %s %s %s" % tuple(fmt(v) for v in (
            cx - 30 * s + y * 0.12 * s, top + y * s, cx, top + (y + 8) * s, cx + 16 * s - y * 0.05 * s,
            top + (y - 4) * s)), "apricot", width=4 * s)
    for dx, rot in ((-26, -25), (0, 0), (26, 25)):
        doc.shape("ellipse", "leaf", line=5 * s, highlight=False,
                  transform="rotate(%s %s %s)" % (rot, fmt(cx + dx * s), fmt(top + 24 * s)),
                  cx=cx + dx * s, cy=top + 10 * s, rx=14 * s, ry=36 * s)


def draw_bomb(doc, cx, top, s=1.0):
    doc.shape("circle", "ink", cx=cx, cy=top + 130 * s, r=92 * s)
    doc.shape("rect", "stone", line=5 * s, highlight=False, x=cx - 24 * s, y=top + 26 * s, width=48 * s,
              height=30 * s, rx=6 * s)
    doc.stroke("M%s %sQ%s %s %s %s" % tuple(fmt(v) for v in (
        cx, top + 26 * s, cx + 20 * s, top - 10 * s, cx + 50 * s, top)), "wood", width=8 * s, which="base")
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (
        soft_star_path(cx + 54 * s, top - 2 * s, 26 * s, 11 * s, 7), tone("gold", "base"), tone("cherry", "base"),
        fmt(4 * s)))
    doc.flat("ellipse", tone("ink", "light"), cx=cx - 34 * s, cy=top + 96 * s, rx=22 * s, ry=14 * s)


def draw_hopper(doc, cx, top, s=1.0):
    """The tower jump's figure: a round little critter with ears, about 120 s wide, 150 s tall."""
    for dx in (-1, 1):
        doc.shape("ellipse", "apricot", line=6 * s, highlight=False, cx=cx + dx * 34 * s, cy=top + 26 * s,
                  rx=16 * s, ry=28 * s)
        doc.shape("ellipse", "coral", line=0, shade=False, cx=cx + dx * 34 * s, cy=top + 30 * s, rx=7 * s,
                  ry=16 * s)
    doc.shape("ellipse", "apricot", cx=cx, cy=top + 92 * s, rx=60 * s, ry=56 * s)
    doc.shape("ellipse", "cream", line=0, shade=False, cx=cx, cy=top + 112 * s, rx=34 * s, ry=26 * s)
    for dx in (-1, 1):
        doc.shape("circle", "ink", line=0, shade=False, cx=cx + dx * 22 * s, cy=top + 84 * s, r=8 * s)
        doc.flat("circle", "#FFFFFF", cx=cx + dx * 22 * s + 3 * s, cy=top + 81 * s, r=3 * s)
        doc.shape("ellipse", "apricot", line=5 * s, highlight=False, cx=cx + dx * 30 * s, cy=top + 146 * s,
                  rx=18 * s, ry=9 * s)
    doc.stroke("M%s %sQ%s %s %s %s" % tuple(fmt(v) for v in (
        cx - 10 * s, top + 100 * s, cx, top + 110 * s, cx + 10 * s, top + 100 * s)), "cocoa", width=4 * s)


def draw_block(doc, x, y, w, h, hue):
    doc.shape("rect", hue, x=x, y=y, width=w, height=h, rx=min(18, h * 0.3))
    doc.add('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>' % (
        fmt(x + 8), fmt(y + 6), fmt(w - 16), fmt(h * 0.22), fmt(h * 0.1), tone(hue, "light")))
    for i in range(1, 4):
        bx = x + w * i / 4
        doc.stroke("M%s %sV%s" % (fmt(bx), fmt(y + h * 0.35), fmt(y + h * 0.85)), hue, width=4, which="shade")


def round_button(hue, glyph):
    doc = Svg(190, 190)
    doc.shape("circle", hue, line=8, cx=95, cy=95, r=84)
    glyph(doc)
    return doc


# -- the menus and the hub --------------------------------------------------------------------

def play_button():
    return round_button("mint", lambda d: d.shape("path", "snow", line=6, highlight=False,
                                                  d="M76 54L138 95L76 136Z"))


def home_button():
    def glyph(d):
        d.shape("path", "snow", line=6, highlight=False, d="M50 96L95 54L140 96V138H50Z")
        d.shape("rect", "cherry", line=5, highlight=False, x=83, y=106, width=24, height=32, rx=4)
    return round_button("sky", glyph)


def video_icon():
    doc = Svg(96, 96)
    doc.shape("rect", "cherry", line=5, x=8, y=20, width=80, height=56, rx=12)
    doc.shape("path", "snow", line=4, highlight=False, d="M40 34L62 48L40 62Z")
    return doc


def sound_light():
    doc = Svg(70, 70)
    doc.flat("circle", doc.gradient([(0, tone("butter", "light"), 1), (0.5, tone("gold", "base"), 0.9),
                                     (1, tone("gold", "base"), 0)], radial=True), cx=35, cy=35, r=34)
    doc.shape("circle", "gold", line=3, highlight=False, cx=35, cy=35, r=12)
    return doc


def score_bar():
    doc = Svg(1000, 150, line_width=6)
    doc.add('<path d="%s" fill="%s" fill-opacity="0.85" stroke="%s" stroke-width="6"/>' % (
        rounded_rect_path(6, 6, 988, 138, 60), tone("cream", "light"), tone("cream", "line")))
    return doc


def play_wide():
    doc = Svg(360, 130)
    doc.shape("rect", "leaf", line=7, x=6, y=6, width=348, height=118, rx=56)
    return doc


def sleepy_hint():
    doc = Svg(420, 300)
    doc.shape("path", "lavender", line=7, d=rounded_rect_path(10, 10, 400, 220, 60) +
              "M150 228L170 288L214 228Z")
    doc.shape("path", "butter", line=5, highlight=False, d="M96 40A44 44 0 1 0 140 104A36 36 0 1 1 96 40Z")
    doc.text(250, 96, "Zz", 70, tone("night", "base"))
    return doc


CARD_HUES = {"colorswitch": "plum", "numbershooter": "sky", "dropthebox": "wood", "towerjump": "teal",
             "whackamole": "leaf"}


def card_glyph(doc, game, cx, cy, s):
    if game == "whackamole":
        draw_mole(doc, cx, cy - 70 * s, 0.7 * s)
    elif game == "towerjump":
        draw_block(doc, cx - 60 * s, cy + 40 * s, 120 * s, 40 * s, "cherry")
        draw_block(doc, cx - 46 * s, cy + 0 * s, 92 * s, 40 * s, "butter")
        draw_hopper(doc, cx, cy - 100 * s, 0.65 * s)
    elif game == "colorswitch":
        art_colorswitch.glyph(doc, cx, cy, s)
    elif game == "numbershooter":
        art_numbershooter.glyph(doc, cx, cy, s)
    else:
        art_dropthebox.glyph(doc, cx, cy, s)


def card(game):
    doc = Svg(164, 200)
    doc.shape("rect", CARD_HUES[game], line=7, x=6, y=6, width=152, height=188, rx=26)
    card_glyph(doc, game, 82, 104, 0.85)
    return doc


def preview(game):
    doc = Svg(780, 520)
    doc.add('<path d="%s" fill="%s"/>' % (rounded_rect_path(0, 0, 780, 520, 44), tone(CARD_HUES[game], "light")))
    doc.shape("rect", CARD_HUES[game], line=10, shade=False, x=6, y=6, width=768, height=508, rx=40,
              opacity=0.25)
    if game == "whackamole":
        doc.flat("rect", tone("leaf", "base"), x=20, y=330, width=740, height=170)
        for x in (190, 390, 590):
            doc.flat("ellipse", tone("cocoa", "line"), cx=x, cy=350, rx=80, ry=24)
        draw_mole(doc, 390, 210, 0.8)
        doc.flat("rect", tone("leaf", "base"), x=20, y=352, width=740, height=150)
        draw_carrot(doc, 590, 150, 0.8)
        doc.flat("rect", tone("leaf", "base"), x=20, y=352, width=740, height=150)
        for x in (190, 390, 590):
            doc.shape("ellipse", "leaf", line=6, highlight=False, cx=x, cy=356, rx=90, ry=14)
    elif game == "towerjump":
        for i, hue in enumerate(("cherry", "butter", "mint", "sky")):
            draw_block(doc, 240 + (i % 2) * 24, 440 - i * 70, 300, 70, hue)
        draw_block(doc, 560, 160, 200, 70, "lavender")
        draw_hopper(doc, 400, 60, 0.75)
    else:
        card_glyph(doc, game, 390, 270, 2.2)
    return doc


# -- whack-a-mole -----------------------------------------------------------------------------

def mole_garden():
    """The garden behind the holes: sky, hills and one flat lawn, the same green as the mounds
    in front of the holes, so they blend into it."""
    doc = Svg(1920, 1080)
    doc.flat("rect", doc.gradient([(0, tone("sky", "light"), 1), (1, tone("sky", "base"), 1)]), x=0, y=0,
             width=1920, height=1080)
    doc.flat("circle", tone("butter", "light"), cx=1640, cy=150, r=90)
    for x, w in ((0, 800), (600, 900), (1300, 700)):
        doc.shape("ellipse", "mint", line=0, highlight=False, cx=x + w / 2, cy=330, rx=w / 2 + 60, ry=120)
    doc.flat("rect", LAWN, x=0, y=320, width=1920, height=760)
    # Tufts and flowers only where no mound stands: along the lawn's far edge and its sides.
    for x in range(40, 1920, 120):
        doc.stroke("M%d 352Q%d 330 %d 352" % (x, x + 8, x + 16), "leaf", width=5, which="base")
    for x, y in ((60, 560), (1860, 560), (60, 900), (1860, 900), (960, 350), (420, 345), (1500, 345)):
        doc.shape("circle", "coral", line=4, cx=x, cy=y, r=16)
        doc.flat("circle", tone("butter", "base"), cx=x, cy=y, r=6)
    return doc


def mole_hole():
    doc = Svg(300, 90)
    doc.shape("ellipse", "cocoa", line=6, highlight=False, cx=150, cy=45, rx=140, ry=38)
    doc.flat("ellipse", tone("ink", "base"), cx=150, cy=50, rx=112, ry=26)
    return doc


def mole_mound():
    """The soil lip in front of a hole, drawn over the figure's lower half."""
    doc = Svg(320, 260)
    doc.flat("path", LAWN, d="M0 60Q160 0 320 60V260H0Z")
    doc.shape("path", "wood", line=6, highlight=False, d="M16 64Q160 18 304 64Q300 100 160 100Q20 100 16 64Z")
    return doc


def mole_sprite():
    doc = Svg(200, 240)
    draw_mole(doc, 100, 12, 1.0)
    return doc


def carrot_sprite():
    doc = Svg(200, 260)
    draw_carrot(doc, 100, 14, 1.0)
    return doc


def bomb_sprite():
    doc = Svg(220, 240)
    draw_bomb(doc, 100, 30, 1.0)
    return doc


def heart():
    doc = Svg(96, 96)
    doc.shape("path", "cherry", line=6, d=heart_path(48, 50, 38))
    return doc


# -- tower jump -------------------------------------------------------------------------------

def tower_sky():
    doc = Svg(1080, 1920)
    doc.flat("rect", doc.gradient([(0, tone("lavender", "light"), 1), (0.6, tone("sky", "light"), 1),
                                   (1, tone("mint", "light"), 1)]), x=0, y=0, width=1080, height=1920)
    for cx, cy, s in ((200, 300, 1.0), (820, 640, 0.8), (380, 1100, 0.9), (900, 1500, 0.7)):
        for dx, r in ((-60, 50), (0, 70), (70, 46)):
            doc.flat("circle", "#FFFFFF", cx=cx + dx * s, cy=cy, r=r * s)
    for x, y in ((120, 180), (960, 240), (560, 520), (150, 900), (980, 1180), (620, 1700)):
        doc.add('<path d="%s" fill="%s" opacity="0.8"/>' % (soft_star_path(x, y, 18, 8), tone("butter", "base")))
    return doc


def tower_ground():
    doc = Svg(1200, 240)
    doc.shape("path", "leaf", line=8, d="M0 40Q300 0 600 30Q900 60 1200 30V240H0Z")
    for x in range(80, 1200, 160):
        doc.shape("circle", "coral", line=3, cx=x, cy=70 + (x % 3) * 10, r=10)
    return doc


def tower_player():
    doc = Svg(130, 160)
    draw_hopper(doc, 65, 4, 1.0)
    return doc


def platform(hue):
    doc = Svg(360, 140)
    draw_block(doc, 6, 6, 348, 128, hue)
    return doc


def main():
    pictures = {
        "play_button": play_button(), "home_button": home_button(), "video_icon": video_icon(),
        "sound_light": sound_light(), "score_bar": score_bar(), "play_wide": play_wide(),
        "sleepy_hint": sleepy_hint(),
        "mole_garden": mole_garden(), "mole_hole": mole_hole(), "mole_mound": mole_mound(),
        "mole": mole_sprite(), "carrot": carrot_sprite(), "bomb": bomb_sprite(), "heart": heart(),
        "tower_sky": tower_sky(), "tower_ground": tower_ground(), "tower_player": tower_player(),
    }
    for game in CARD_HUES:
        pictures["card_" + game] = card(game)
        pictures["preview_" + game] = preview(game)
    for i, hue in enumerate(("cherry", "butter", "mint", "sky", "lavender")):
        pictures["platform_%d" % (i + 1)] = platform(hue)
    for name, doc in pictures.items():
        doc.save(OUT + name + ".svg")


if __name__ == "__main__":
    main()
