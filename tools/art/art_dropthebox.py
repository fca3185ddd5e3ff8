"""Writes drop the box's pictures: assets/art/minigames/dropthebox/*.svg.

A day sky with soft clouds, a grassy ground, the rope with its hook, and four boxes to stack
(a wooden crate, a present, a toy box and a parcel). Boxes are 248 px square so that at the
game's 0.75 scale one box is exactly as tall as the camera climbs after a drop."""

from artkit import Svg, tone, fmt, rounded_rect_path, soft_star_path

FOLDER = "minigames/dropthebox/"
BOX = 248


def cloud(doc, x, y, s, opacity=1.0):
    doc.open(transform="translate(%s %s) scale(%s)" % (fmt(x), fmt(y), fmt(s)), opacity=opacity)
    doc.shape("path", "snow", line=6, highlight=False,
              d="M20 80Q0 80 4 60Q8 40 34 44Q40 14 74 16Q104 18 110 44Q140 36 150 58Q156 80 132 80Z")
    doc.close()


def sky():
    doc = Svg(1080, 1920, line_width=0)
    doc.flat("rect", tone("sky", "light"), x=0, y=0, width=1080, height=1920)
    glow = doc.gradient([(0, tone("butter", "light"), 0.9), (1, tone("butter", "light"), 0)], radial=True)
    doc.flat("circle", glow, cx=180, cy=260, r=300)
    doc.shape("circle", "butter", line=6, highlight=False, cx=180, cy=260, r=90)
    for x, y, s, o in ((620, 200, 1.6, 1), (760, 640, 1.1, 0.9), (90, 900, 1.3, 0.85), (600, 1180, 1.5, 0.8),
                       (160, 1520, 1.0, 0.8), (800, 1650, 1.2, 0.75)):
        cloud(doc, x, y, s, o)
    return doc


def ground():
    doc = Svg(1080, 300, line_width=8)
    doc.shape("path", "wood", highlight=False, d="M-10 60H1090V310H-10Z")
    for x in range(30, 1080, 130):
        doc.flat("ellipse", tone("wood", "shade"), cx=x + (x % 3) * 20, cy=190 + (x % 5) * 12, rx=22, ry=10)
    doc.shape("path", "leaf", highlight=False,
              d="M-10 40Q60 10 130 34Q200 8 270 32Q340 6 410 30Q480 8 550 32Q620 6 690 30Q760 8 830 32"
                "Q900 6 970 30Q1040 8 1090 30V96H-10Z")
    for x in (90, 320, 610, 880):
        doc.shape("circle", "coral", line=4, highlight=False, cx=x, cy=34, r=12)
        doc.flat("circle", tone("butter", "base"), cx=x, cy=34, r=5)
    return doc


def rope():
    """The rope hangs from its top centre (its pivot); the hook is at the bottom, y 600."""
    doc = Svg(80, 640, line_width=6)
    doc.shape("rect", "wood", highlight=False, x=30, y=0, width=20, height=560, rx=8)
    for y in range(14, 560, 34):
        doc.stroke("M32 %sL48 %s" % (fmt(y), fmt(y + 16)), "wood", width=4)
    doc.stroke("M40 560V584Q40 620 62 612", "stone", width=12)
    doc.stroke("M40 560V584Q40 620 62 612", "stone", width=5, which="light")
    doc.shape("rect", "stone", line=5, highlight=False, x=22, y=548, width=36, height=24, rx=8)
    return doc


def beam():
    """The crane arm the rope swings from, along the top of the screen."""
    doc = Svg(600, 90, line_width=7)
    doc.shape("rect", "gold", highlight=False, x=6, y=14, width=588, height=56, rx=14)
    for x in range(30, 580, 60):
        doc.stroke("M%s 20L%s 64" % (fmt(x), fmt(x + 30)), "gold", width=5)
    doc.shape("circle", "stone", line=6, cx=300, cy=60, r=22)
    return doc


def crate(prefix=""):
    doc = Svg(BOX, BOX, line_width=8, id_prefix=prefix)
    doc.shape("rect", "wood", x=8, y=8, width=BOX - 16, height=BOX - 16, rx=18)
    doc.stroke("M34 34L214 214M214 34L34 214", "wood", width=10, which="shade")
    for y in (8, 108, 208):
        doc.shape("rect", "wood", line=6, highlight=False, x=8, y=y, width=BOX - 16, height=32, rx=10)
    return doc


def present(prefix=""):
    doc = Svg(BOX, BOX, line_width=8, id_prefix=prefix)
    doc.shape("rect", "coral", x=8, y=8, width=BOX - 16, height=BOX - 16, rx=22)
    doc.shape("rect", "butter", line=6, highlight=False, x=104, y=8, width=40, height=BOX - 16)
    doc.shape("rect", "butter", line=6, highlight=False, x=8, y=104, width=BOX - 16, height=40)
    doc.shape("path", "gold", line=6, highlight=False, d=soft_star_path(124, 124, 44, 20, 5))
    return doc


def toybox(prefix=""):
    doc = Svg(BOX, BOX, line_width=8, id_prefix=prefix)
    doc.shape("rect", "sky", x=8, y=8, width=BOX - 16, height=BOX - 16, rx=22)
    doc.shape("circle", "cherry", line=6, cx=80, cy=84, r=34)
    doc.shape("path", "gold", line=6, highlight=False, d="M168 50L204 116H132Z")
    doc.shape("rect", "leaf", line=6, highlight=False, x=120, y=146, width=64, height=64, rx=10)
    doc.shape("circle", "lavender", line=6, highlight=False, cx=74, cy=172, r=26)
    return doc


def parcel(prefix=""):
    doc = Svg(BOX, BOX, line_width=8, id_prefix=prefix)
    doc.shape("rect", "peach", x=8, y=8, width=BOX - 16, height=BOX - 16, rx=16)
    doc.shape("rect", "cream", line=6, highlight=False, x=94, y=8, width=60, height=96)
    doc.shape("rect", "snow", line=5, highlight=False, x=36, y=150, width=100, height=56, rx=8)
    doc.stroke("M50 168H118M50 188H100", "stone", width=5)
    doc.stroke("M186 160L206 160M196 150V170", "cherry", width=6)
    return doc


BOXES = {"box_crate": crate, "box_present": present, "box_toy": toybox, "box_parcel": parcel}


def glyph(doc, cx, cy, s):
    """The game in one small picture around (cx, cy): a box on the rope over a stack of two,
    for the hub's card and preview."""
    s *= 0.82
    at = "translate(%s %s) scale(%s)"
    doc.embed(crate(prefix="g1"), at % (fmt(cx - 34 * s), fmt(cy + 34 * s), fmt(0.28 * s)))
    doc.embed(present(prefix="g2"), at % (fmt(cx - 30 * s), fmt(cy - 36 * s), fmt(0.28 * s)))
    doc.add('<path d="M%s %sL%s %s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
        fmt(cx + 10 * s), fmt(cy - 120 * s), fmt(cx + 46 * s), fmt(cy - 84 * s), tone("wood", "line"), fmt(6 * s)))
    doc.embed(toybox(prefix="g3"), at % (fmt(cx + 22 * s), fmt(cy - 86 * s), fmt(0.24 * s)))


def main():
    sky().save(FOLDER + "sky.svg")
    ground().save(FOLDER + "ground.svg")
    rope().save(FOLDER + "rope.svg")
    beam().save(FOLDER + "beam.svg")
    for name, build in BOXES.items():
        build().save(FOLDER + name + ".svg")


if __name__ == "__main__":
    main()
