"""Writes color switch's pictures: assets/art/minigames/colorswitch/*.svg.

Roads down a park, cars in two colours and the switch at the foot of each road. The two
colours are a light gold and a deep blue: they differ in lightness as much as in hue, so they
stay apart for every common kind of colour blindness (tools/art/colour_vision.py checks it),
and each also has a shape of its own, a round sun for gold and a triangle for blue, on the
car and on the switch alike."""

from artkit import Svg, tone, fmt, rounded_rect_path, heart_path

FOLDER = "minigames/colorswitch/"
# (hue, tone) of the two colours a car and a switch can show.
GOLD = ("gold", "base")
BLUE = ("sky", "line")
COLOURS = {"on": GOLD, "off": BLUE}


def fill_of(which):
    hue, part = COLOURS[which]
    return tone(hue, part)


def emblem(doc, which, cx, cy, r):
    """The colour's own shape, drawn in cream so it reads on either colour."""
    light = tone("cream", "light")
    line = tone("ink", "base")
    if which == "on":
        doc.add('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%s"/>'
                % (fmt(cx), fmt(cy), fmt(r), light, line, fmt(r * 0.18)))
    else:
        pts = "%s,%s %s,%s %s,%s" % (fmt(cx), fmt(cy - r * 1.1), fmt(cx + r * 1.05), fmt(cy + r * 0.75),
                                     fmt(cx - r * 1.05), fmt(cy + r * 0.75))
        doc.add('<polygon points="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>'
                % (pts, light, line, fmt(r * 0.18)))


def background():
    doc = Svg(1080, 1920, line_width=0)
    doc.flat("rect", tone("mint", "base"), x=0, y=0, width=1080, height=1920)
    for i in range(60):
        x = (i * 397) % 1040 + 20
        y = (i * 613) % 1880 + 20
        doc.flat("ellipse", tone("mint", "shade" if i % 2 else "light"), cx=x, cy=y, rx=18 + i % 3 * 6, ry=8)
    for x, y in ((70, 300), (1010, 620), (60, 1180), (1020, 1500)):
        doc.shape("circle", "leaf", line=6, cx=x, cy=y, r=56)
        doc.shape("circle", "leaf", line=6, highlight=False, cx=x + 30, cy=y + 40, r=40)
    return doc


def road(prefix=""):
    """One line: 150 x 1700, the cars run down its middle."""
    doc = Svg(150, 1700, line_width=8, id_prefix=prefix)
    doc.shape("rect", "stone", highlight=False, x=8, y=0, width=134, height=1700, rx=30)
    for y in range(40, 1660, 120):
        doc.flat("rect", tone("snow", "base"), x=69, y=y, width=12, height=60, rx=6)
    return doc


def car(which, prefix=""):
    doc = Svg(130, 190, line_width=7, id_prefix=prefix)
    body = fill_of(which)
    line = tone(COLOURS[which][0], "line") if which == "on" else tone("night", "line")
    doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="7" stroke-linejoin="round"/>'
            % (rounded_rect_path(10, 8, 110, 174, 40), body, line))
    for x in (6, 112):
        for y in (36, 130):
            doc.add('<rect x="%s" y="%s" width="12" height="30" rx="5" fill="%s"/>' % (fmt(x), fmt(y), tone("ink", "base")))
    doc.add('<path d="M28 146Q65 162 102 146L96 128H34Z" fill="%s" stroke="%s" stroke-width="5" '
            'stroke-linejoin="round"/>' % (tone("sky", "light"), line))
    emblem(doc, which, 65, 78, 26)
    return doc


def switch(which, prefix=""):
    """The switch at the foot of a road, 220 x 220, showing the colour it lets through."""
    doc = Svg(220, 220, line_width=8, id_prefix=prefix)
    other = "off" if which == "on" else "on"
    doc.shape("circle", "stone", cx=110, cy=110, r=102)
    doc.add('<circle cx="110" cy="110" r="80" fill="%s" stroke="%s" stroke-width="6"/>'
            % (fill_of(which), tone("ink", "line")))
    emblem(doc, which, 110, 108, 34)
    # The colour it would switch to, small, on the rim.
    doc.add('<circle cx="182" cy="38" r="24" fill="%s" stroke="%s" stroke-width="5"/>'
            % (fill_of(other), tone("ink", "line")))
    emblem(doc, other, 182, 38, 10)
    return doc


def heart():
    doc = Svg(96, 96, line_width=6)
    doc.shape("path", "cherry", d=heart_path(48, 46, 38))
    return doc


def glyph(doc, cx, cy, s):
    """The game in one small picture, about 160 s wide around (cx, cy): a blue car running
    down to a gold switch, for the hub's card and preview."""
    at = "translate(%s %s) scale(%s)"
    doc.embed(switch("on", prefix="e1"), at % (fmt(cx - 50 * s), fmt(cy - 12 * s), fmt(s * 100 / 220)))
    doc.embed(car("off", prefix="e2"), at % (fmt(cx - 26 * s), fmt(cy - 88 * s), fmt(s * 0.4)))


def main():
    background().save(FOLDER + "background.svg")
    road().save(FOLDER + "road.svg")
    heart().save(FOLDER + "heart.svg")
    for which in ("on", "off"):
        car(which).save(FOLDER + "car_%s.svg" % which)
        switch(which).save(FOLDER + "switch_%s.svg" % which)


if __name__ == "__main__":
    main()
