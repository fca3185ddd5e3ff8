"""Writes the pictures round the pet's reactions: the scratch marks it leaves on the screen, the
thought bubble of its food prompt and the flame of a hard workout (assets/art/props/)."""

from artkit import Svg, tone


def scratch():
    """Three claw marks torn across the glass, with a pale edge where the glass is scored."""
    doc = Svg(420, 360)
    for i, (x0, y0, x1, y1) in enumerate(((60, 40, 250, 330), (140, 20, 330, 310), (220, 40, 390, 300))):
        d = "M%d %dQ%d %d %d %d" % (x0, y0, (x0 + x1) // 2 + 30, (y0 + y1) // 2 - 20, x1, y1)
        doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="30" stroke-linecap="round" opacity="0.55"/>'
                % (d, tone("snow", "base")))
        doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="13" stroke-linecap="round"/>'
                % (d, tone("stone", "line")))
        doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
                % (d, tone("ink", "base")))
    return doc


def thought_bubble():
    """A cloud with two small puffs leading down to the pet's head."""
    doc = Svg(300, 260, line_width=6)
    cloud = ("M70 170C30 170 20 120 55 105C40 60 95 35 125 60C145 20 215 25 225 70C270 70 285 125 250 145"
             "C260 185 205 200 185 180C160 205 100 205 90 175C84 172 76 170 70 170Z")
    doc.shape("path", "snow", highlight=False, d=cloud)
    doc.shape("circle", "snow", cx=62, cy=212, r=18)
    doc.shape("circle", "snow", cx=34, cy=244, r=11)
    return doc


def flame():
    doc = Svg(120, 180, line_width=0)
    doc.add('<path d="M60 176C20 176 6 140 16 104C26 70 52 56 50 8C86 36 112 84 106 128C102 160 86 176 60 176Z"'
            ' fill="%s"/>' % tone("apricot", "base"))
    doc.add('<path d="M60 170C38 170 32 146 38 126C46 104 60 98 62 70C80 92 90 120 86 142C82 162 74 170 60 170Z"'
            ' fill="%s"/>' % tone("butter", "light"))
    return doc


PICTURES = {"scratch": scratch, "thought_bubble": thought_bubble, "flame": flame}


def main():
    for name, build in sorted(PICTURES.items()):
        build().save("props/%s.svg" % name)


if __name__ == "__main__":
    main()
