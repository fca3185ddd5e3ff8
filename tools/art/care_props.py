"""Writes the pictures of the care actions: foam, water and soap suds for the shower, the cart's
sign on the fridge, and the teeth scene's brush, paste foam, sink and wall (assets/art/props/ and
assets/art/rooms/)."""

from artkit import Svg, tone, fmt, ring_points
from generate_props import bubble_at


def foam():
    """A clump of lather: white soap bubbles of several sizes, with a soft blue rim."""
    doc = Svg(160, 140)
    for cx, cy, r in ((52, 82, 36), (104, 78, 34), (80, 52, 30), (34, 48, 20), (128, 44, 20), (80, 108, 26),
                      (126, 106, 18), (30, 104, 16)):
        doc.add('<circle cx="%s" cy="%s" r="%s" fill="#FFFFFF" stroke="%s" stroke-width="3"/>'
                % (fmt(cx), fmt(cy), fmt(r), tone("sky", "base")))
        doc.add('<path d="M%s %sA%s %s 0 0 1 %s %s" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
                % (fmt(cx - r * 0.55), fmt(cy - r * 0.1), fmt(r * 0.55), fmt(r * 0.55), fmt(cx - r * 0.1),
                   fmt(cy - r * 0.55), tone("sky", "light")))
    return doc


def water_drop():
    doc = Svg(40, 60)
    doc.shape("path", "sky", line=3, d="M20 4C28 20 36 30 36 40A16 16 0 0 1 4 40C4 30 12 20 20 4Z")
    doc.add('<path d="M12 38A8 8 0 0 0 16 48" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>')
    return doc


def suds():
    """Leftover lather heaped in the soap dish."""
    doc = Svg(120, 60)
    for cx, cy, r in ((30, 40, 16), (56, 34, 20), (84, 40, 16), (44, 22, 12), (72, 20, 12)):
        bubble_at(doc, cx, cy, r)
    return doc


def fridge_badge():
    """A round sign with a shopping basket, hung on the fridge door: the way to the shop."""
    doc = Svg(140, 140)
    doc.shape("circle", "cherry", line=6, cx=70, cy=70, r=62)
    doc.stroke("M34 50H48L58 92H100L108 60H54", "snow", width=9, which="base")
    doc.shape("circle", "snow", line=0, shade=False, cx=64, cy=106, r=8)
    doc.shape("circle", "snow", line=0, shade=False, cx=96, cy=106, r=8)
    return doc


def toothbrush():
    """Handle to the lower left, bristles with a blob of paste up at the head."""
    doc = Svg(120, 420)
    doc.shape("rect", "teal", x=44, y=110, width=32, height=300, rx=16)
    doc.shape("rect", "snow", x=48, y=150, width=24, height=60, rx=10)
    doc.shape("rect", "teal", x=40, y=40, width=40, height=90, rx=14)
    for i in range(6):
        doc.shape("rect", "snow", line=3, shade=False, x=14, y=44 + i * 14, width=30, height=9, rx=4)
    doc.shape("path", "mint", line=4, d="M4 40Q18 18 30 34Q40 18 46 40Q30 52 4 40Z")
    return doc


def paste_foam():
    """Toothpaste froth round the mouth while brushing."""
    doc = Svg(220, 120)
    for cx, cy, r in ((40, 64, 26), (84, 52, 32), (136, 54, 30), (180, 66, 24), (110, 86, 26), (60, 92, 18),
                      (160, 94, 18)):
        doc.add('<circle cx="%s" cy="%s" r="%s" fill="#FFFFFF" stroke="%s" stroke-width="3"/>'
                % (fmt(cx), fmt(cy), fmt(r), tone("mint", "base")))
    for x, y in ring_points(110, 64, 44, 5):
        doc.flat("circle", tone("mint", "light"), cx=x, cy=y, r=5)
    return doc


def sink():
    doc = Svg(520, 380)
    doc.shape("rect", "stone", x=210, y=150, width=100, height=226, rx=18)
    doc.shape("path", "snow", line=8, d="M20 40H500Q500 170 380 180H140Q20 170 20 40Z")
    doc.shape("rect", "stone", x=232, y=6, width=56, height=40, rx=12)
    doc.shape("rect", "stone", x=276, y=14, width=90, height=20, rx=10)
    return doc


def tooth_mug_full():
    """The mug with the toothbrush in it, as it waits on the sink."""
    doc = Svg(180, 300)
    doc.shape("rect", "sky", x=24, y=120, width=132, height=170, rx=28)
    doc.shape("circle", "snow", line=0, shade=False, cx=90, cy=200, r=26)
    doc.shape("rect", "teal", transform="rotate(12 90 60)", x=74, y=10, width=26, height=150, rx=12)
    return doc


def bathroom_wall():
    """The teeth scene: tiled wall, a mirror with the reflection's glint, a shelf."""
    doc = Svg(1080, 1920)
    doc.flat("rect", tone("mint", "light"), x=0, y=0, width=1080, height=1920)
    for row in range(0, 1920, 120):
        doc.add('<path d="M0 %sH1080" stroke="%s" stroke-width="4"/>' % (row, tone("mint", "base")))
        for col in range(0 if row % 240 == 0 else 60, 1080, 120):
            doc.add('<path d="M%s %sV%s" stroke="%s" stroke-width="4"/>' % (col, row, row + 120, tone("mint", "base")))
    doc.flat("rect", tone("sky", "light"), x=0, y=1500, width=1080, height=420)
    doc.shape("rect", "wood", x=170, y=240, width=740, height=560, rx=60)
    doc.shape("rect", "sky", line=6, x=200, y=270, width=680, height=500, rx=44)
    doc.add('<path d="M260 360L360 300M260 440L440 330" stroke="#FFFFFF" stroke-width="18" stroke-linecap="round"/>')
    return doc


PROPS = {
    "props/foam": foam, "props/water_drop": water_drop, "props/suds": suds, "props/fridge_badge": fridge_badge,
    "props/toothbrush": toothbrush, "props/paste_foam": paste_foam, "props/sink": sink,
    "props/tooth_mug_full": tooth_mug_full, "rooms/teeth": bathroom_wall,
}


def main():
    for name, build in sorted(PROPS.items()):
        build().save(name + ".svg")


if __name__ == "__main__":
    main()
