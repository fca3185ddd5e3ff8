"""Writes the number shooter's pictures: assets/art/minigames/numbershooter/*.svg.

A starry lavender night, the pet's little rocket, a gold pellet, and numbered blocks whose
colour shows how tough they still are (the number itself is drawn by the game)."""

from artkit import Svg, tone, fmt, rounded_rect_path, soft_star_path

FOLDER = "minigames/numbershooter/"
# Block colours from weakest to toughest: one step for every two lives left.
BLOCK_HUES = ("mint", "leaf", "teal", "sky", "lavender", "plum", "coral", "cherry", "apricot", "gold")
BLOCK = 200


def background():
    doc = Svg(1080, 1920, line_width=0)
    doc.flat("rect", tone("night", "base"), x=0, y=0, width=1080, height=1920)
    doc.shape("circle", "coral", line=6, cx=170, cy=1460, r=70)
    doc.add('<ellipse cx="170" cy="1460" rx="118" ry="26" fill="none" stroke="%s" stroke-width="10" '
            'transform="rotate(-18 170 1460)"/>' % tone("butter", "shade"))
    glow = doc.gradient([(0, tone("lavender", "light"), 0.35), (1, tone("lavender", "light"), 0)], radial=True)
    doc.flat("circle", glow, cx=820, cy=360, r=360)
    doc.shape("circle", "butter", line=6, shade=False, highlight=False, cx=820, cy=360, r=86)
    doc.flat("circle", tone("butter", "shade"), cx=790, cy=340, r=14)
    doc.flat("circle", tone("butter", "shade"), cx=846, cy=396, r=20)
    # A fixed scatter of stars (the same on every run).
    seed = 11
    for i in range(46):
        seed = (seed * 1103515245 + 12345) % 2147483648
        x = 40 + seed % 1000
        seed = (seed * 1103515245 + 12345) % 2147483648
        y = 40 + seed % 1820
        r = 4 + i % 4 * 2
        doc.flat("path", tone("butter", "light") if i % 3 else tone("sky", "light"),
                 d=soft_star_path(x, y, r * 1.8, r * 0.7, 4), opacity=0.5 + (i % 5) * 0.1)
    return doc


def ship(prefix=""):
    """The rocket, nose up, 160 x 220; its collider is the body, not the flames."""
    doc = Svg(160, 220, line_width=7, id_prefix=prefix)
    doc.shape("path", "cherry", highlight=False, d="M40 120Q10 150 16 192L52 170Z")
    doc.shape("path", "cherry", highlight=False, d="M120 120Q150 150 144 192L108 170Z")
    doc.shape("path", "butter", line=5, highlight=False, d="M62 178Q80 226 98 178Z")
    doc.shape("path", "snow", d="M80 8Q130 50 124 130Q122 170 110 182H50Q38 170 36 130Q30 50 80 8Z")
    doc.shape("path", "cherry", highlight=False, d="M80 8Q104 28 114 54H46Q56 28 80 8Z")
    doc.shape("circle", "sky", line=6, cx=80, cy=100, r=28)
    # The pet at the window: apricot face, two dark eyes.
    doc.shape("circle", "apricot", line=4, highlight=False, cx=80, cy=106, r=18)
    doc.flat("circle", tone("ink", "base"), cx=73, cy=103, r=3.5)
    doc.flat("circle", tone("ink", "base"), cx=87, cy=103, r=3.5)
    doc.stroke("M75 112Q80 116 85 112", "cocoa", width=3)
    return doc


def bullet(prefix=""):
    doc = Svg(44, 72, line_width=5, id_prefix=prefix)
    doc.shape("path", "gold", highlight=False, d="M22 4Q40 24 38 50Q36 68 22 68Q8 68 6 50Q4 24 22 4Z")
    doc.flat("ellipse", tone("gold", "light"), cx=17, cy=30, rx=5, ry=10)
    return doc


def block(hue):
    doc = Svg(BLOCK, BLOCK, line_width=8)
    doc.shape("path", hue, d=rounded_rect_path(10, 10, BLOCK - 20, BLOCK - 20, 34))
    doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="6" opacity="0.6"/>'
            % (rounded_rect_path(30, 30, BLOCK - 60, BLOCK - 60, 22), tone(hue, "light")))
    return doc


def glyph(doc, cx, cy, s):
    """The game in one small picture around (cx, cy), about 170 s wide: the rocket under two
    numbered blocks, for the hub's card and preview."""
    s *= 0.82
    for i, (hue, n) in enumerate((("mint", "2"), ("coral", "4"))):
        x = cx - 84 * s + i * 92 * s
        doc.shape("path", hue, line=5 * s, d=rounded_rect_path(x, cy - 92 * s, 76 * s, 76 * s, 16 * s))
        doc.text(x + 38 * s, cy - 36 * s, n, 48 * s, tone(hue, "line"))
    at = "translate(%s %s) scale(%s)"
    doc.embed(bullet(prefix="g1"), at % (fmt(cx - 56 * s), fmt(cy - 4 * s), fmt(0.5 * s)))
    doc.embed(ship(prefix="g2"), at % (fmt(cx - 40 * s), fmt(cy + 10 * s), fmt(0.5 * s)))


def main():
    background().save(FOLDER + "background.svg")
    ship().save(FOLDER + "ship.svg")
    bullet().save(FOLDER + "bullet.svg")
    for i, hue in enumerate(BLOCK_HUES):
        block(hue).save(FOLDER + "block_%d.svg" % i)


if __name__ == "__main__":
    main()
