"""Writes the pictures round the pet's reactions: the scratch marks it leaves on the screen, the
thought bubble of its food prompt and the flame of a hard workout (assets/art/props/), and the
halo the settings button opens out into (assets/art/ui/)."""

import math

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


def settings_halo():
    """Eight warm rays round an open middle, so the gear under it stays in sight."""
    doc = Svg(200, 200, line_width=0)
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        x0, y0 = 100 + 62 * math.cos(a), 100 + 62 * math.sin(a)
        x1, y1 = 100 + 92 * math.cos(a), 100 + 92 * math.sin(a)
        doc.add('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="14" stroke-linecap="round"/>'
                % (x0, y0, x1, y1, tone("butter", "base")))
        doc.add('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="6" stroke-linecap="round"/>'
                % (x0, y0, x1, y1, tone("butter", "light")))
    doc.add('<circle cx="100" cy="100" r="58" fill="none" stroke="%s" stroke-width="5" opacity="0.7"/>'
            % tone("butter", "light"))
    return doc


PICTURES = {"scratch": scratch, "thought_bubble": thought_bubble, "flame": flame}
UI_PICTURES = {"settings_halo": settings_halo}


def main():
    for name, build in sorted(PICTURES.items()):
        build().save("props/%s.svg" % name)
    for name, build in sorted(UI_PICTURES.items()):
        build().save("ui/%s.svg" % name)


if __name__ == "__main__":
    main()
