"""Food pictures, 200 x 200 px each, one drawing per food name.

A food is found by the words of its identifier after the number ("food-fast-food-6-Pizza" is
"Pizza"). A name without a drawing of its own gets its category's fallback (a potion bottle in a
colour taken from the name, or a covered dish), so a new catalogue food always has a picture.
"""

import zlib

from artkit import Svg, tone, fmt, soft_star_path, heart_path

SIZE = 200


def food_name(item_id):
    words = item_id.split("-")
    for i, word in enumerate(words):
        if word.isdigit():
            return "-".join(words[i + 1:])
    return words[-1]


def _plate(doc, cy=160, rx=84, ry=22):
    doc.shape("ellipse", "snow", cx=100, cy=cy, rx=rx, ry=ry)
    doc.add('<ellipse cx="100" cy="%d" rx="%d" ry="%d" fill="none" stroke="%s" stroke-width="4"/>'
            % (cy - 2, rx - 20, ry - 7, tone("snow", "shade")))


def _steam(doc, xs=(80, 100, 120), y=40):
    for x in xs:
        doc.add('<path d="M%d %dQ%d %d %d %dQ%d %d %d %d" fill="none" stroke="%s" stroke-width="6" '
                'stroke-linecap="round" opacity="0.8"/>' % (x, y + 24, x - 8, y + 14, x, y + 4, x + 8, y - 6, x, y - 16,
                                                            tone("stone", "shade")))


def _leaf(doc, x, y, turn=-30, size=1.0, hue="leaf"):
    s = 22 * size
    doc.add('<g transform="rotate(%d %s %s)">' % (turn, fmt(x), fmt(y)))
    doc.shape("path", hue, line=5, highlight=False, d="M%s %sQ%s %s %s %sQ%s %s %s %sZ" % tuple(fmt(v) for v in (
        x, y, x + s, y - s * 0.7, x + s * 2, y, x + s, y + s * 0.7, x, y)))
    doc.add("</g>")


def _dots(doc, points, fill, r=5):
    for x, y in points:
        doc.flat("circle", fill, cx=x, cy=y, r=r)


# -- desserts -------------------------------------------------------------------------------

def cookie(doc):
    doc.shape("circle", "wood", cx=100, cy=104, r=76)
    _dots(doc, ((70, 80), (118, 72), (134, 118), (88, 130), (100, 100), (60, 118), (140, 86)), tone("cocoa", "line"), 8)


def cupcake(doc):
    doc.shape("path", "sky", highlight=False, d="M52 110H148L134 182H66Z")
    for x in (76, 100, 124):
        doc.stroke("M%d 114L%d 178" % (x, x - (x - 100) // 4), "sky", width=4)
    doc.shape("path", "coral", d="M40 116Q30 76 70 72Q72 36 104 40Q140 36 136 72Q172 78 160 116Z")
    doc.shape("circle", "cherry", line=5, cx=104, cy=34, r=16)
    doc.stroke("M104 18Q108 8 118 6", "leaf", width=5)


def donut(doc):
    doc.shape("circle", "wood", cx=100, cy=104, r=78)
    doc.shape("path", "coral", highlight=False,
              d="M36 96Q40 36 100 34Q162 36 166 96Q166 120 146 118Q140 136 120 126Q100 142 80 126Q58 138 50 118Q34 120 36 96Z")
    doc.shape("circle", "wood", line=6, shade=False, cx=100, cy=100, r=24)
    for x, y, h, a in ((60, 70, "butter", 30), (90, 52, "sky", -20), (130, 60, "mint", 60), (148, 92, "snow", 10),
                       (64, 104, "lavender", -50), (120, 126, "butter", 80)):
        doc.add('<rect x="%d" y="%d" width="16" height="6" rx="3" fill="%s" transform="rotate(%d %d %d)"/>'
                % (x - 8, y - 3, tone(h, "base"), a, x, y))


def ice_cream(doc):
    doc.shape("path", "wood", highlight=False, d="M62 100L100 190L138 100Z")
    doc.stroke("M76 120L122 150M84 146L112 126M70 106L130 136", "wood", width=4)
    doc.shape("circle", "mint", cx=76, cy=90, r=34)
    doc.shape("circle", "coral", cx=124, cy=90, r=34)
    doc.shape("circle", "cream", cx=100, cy=52, r=36)
    doc.shape("circle", "cherry", line=5, cx=104, cy=18, r=12)


def pudding(doc):
    _plate(doc, 164, 88, 20)
    doc.shape("path", "butter", highlight=False, d="M50 160L64 70Q100 56 136 70L150 160Q100 172 50 160Z")
    doc.shape("path", "apricot", highlight=False, d="M64 70Q100 56 136 70Q140 90 130 96Q124 84 118 100Q110 86 100 96"
                                                     "Q90 84 84 100Q76 86 70 96Q60 90 64 70Z")
    doc.shape("circle", "cherry", line=5, cx=100, cy=54, r=13)


def chocolate_cake(doc):
    _plate(doc, 166, 88, 20)
    doc.shape("path", "cocoa", highlight=False, d="M30 150L30 96L170 70L170 128Z")
    doc.shape("path", "cocoa", highlight=False, d="M30 96L110 40L170 70Z")
    doc.stroke("M30 122L170 98", "coral", width=10, which="base")
    doc.shape("path", "coral", line=5, highlight=False, d="M30 96L110 40L170 70Q150 84 140 76Q126 92 110 80Q92 96 78 86"
                                                          "Q60 102 30 96Z")
    doc.shape("circle", "cherry", line=5, cx=112, cy=46, r=12)


# -- drinks ---------------------------------------------------------------------------------

def coffee(doc):
    _steam(doc, (82, 104), 48)
    doc.add('<path d="M146 96Q186 96 180 126Q176 152 140 146" fill="none" stroke="%s" stroke-width="14"/>'
            % tone("snow", "line"))
    doc.add('<path d="M146 96Q186 96 180 126Q176 152 140 146" fill="none" stroke="%s" stroke-width="6"/>'
            % tone("snow", "base"))
    doc.shape("path", "snow", d="M40 82H160L150 164Q148 180 130 180H70Q52 180 50 164Z")
    doc.shape("ellipse", "cocoa", line=5, highlight=False, cx=100, cy=84, rx=58, ry=10)
    doc.add('<path d="%s" fill="%s"/>' % (heart_path(100, 130, 16), tone("coral", "base")))


def _glass(doc, drink, fill_top=70, straw=None):
    glass = "M48 40H152L140 178Q138 188 126 188H74Q62 188 60 178Z"
    doc.add('<path d="%s" fill="%s" opacity="0.6"/>' % (glass, tone("sky", "light")))
    with doc.clipped("path", d=glass):
        doc.shape("rect", drink, line=0, highlight=False, x=30, y=fill_top, width=140, height=140)
    if straw:
        doc.stroke("M112 120L134 14L160 10", straw, width=10, which="base")
        doc.stroke("M112 120L134 14L160 10", straw, width=3)
    doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % (glass, tone("sky", "line")))
    doc.add('<path d="M64 56L72 170" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.6"/>')


def ice_tea(doc):
    _glass(doc, "apricot", 70, straw="leaf")
    for x, y, a in ((80, 96, 12), (116, 110, -16)):
        doc.add('<rect x="%d" y="%d" width="30" height="30" rx="6" fill="#FFFFFF" opacity="0.75" stroke="%s" '
                'stroke-width="4" transform="rotate(%d %d %d)"/>' % (x - 15, y - 15, tone("sky", "line"), a, x, y))
    doc.shape("circle", "butter", line=5, cx=146, cy=50, r=24)
    doc.stroke("M146 30V70M126 50H166M132 36L160 64M160 36L132 64", "butter", width=3)


def milk(doc):
    doc.shape("path", "sky", highlight=False, d="M58 62L100 36L142 62Z")
    doc.shape("rect", "snow", x=54, y=60, width=92, height=128, rx=10)
    doc.shape("rect", "sky", line=4, x=84, y=20, width=32, height=22, rx=4)
    doc.shape("path", "sky", line=5, highlight=False, d="M54 120Q76 104 100 120Q124 136 146 120V178Q146 188 136 188"
                                                        "H64Q54 188 54 178Z")
    doc.add('<path d="%s" fill="%s"/>' % (heart_path(100, 90, 14), tone("coral", "base")))


def milkshake(doc):
    _glass(doc, "coral", 74, straw="cherry")
    doc.shape("path", "snow", highlight=False, d="M42 50Q40 22 70 24Q80 4 104 10Q126 2 134 24Q164 22 158 50Z")
    doc.shape("circle", "cherry", line=5, cx=88, cy=10, r=12)
    _dots(doc, ((70, 40), (120, 36), (140, 44)), tone("butter", "base"), 4)


def orange_juice(doc):
    _glass(doc, "apricot", 60)
    doc.shape("circle", "apricot", line=5, cx=148, cy=44, r=28)
    doc.shape("circle", "butter", line=0, shade=False, cx=148, cy=44, r=20)
    doc.stroke("M148 26V62M130 44H166M135 31L161 57M161 31L135 57", "apricot", width=3)


def orangeade(doc):
    bottle = "M84 10H116V42Q150 60 150 100V178Q150 190 138 190H62Q50 190 50 178V100Q50 60 84 42Z"
    doc.add('<path d="%s" fill="%s" opacity="0.6"/>' % (bottle, tone("sky", "light")))
    with doc.clipped("path", d=bottle):
        doc.shape("rect", "apricot", line=0, highlight=False, x=40, y=70, width=130, height=130)
        _dots(doc, ((80, 120), (112, 100), (96, 150), (124, 160), (70, 170)), tone("butter", "light"), 6)
    doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % (bottle, tone("sky", "line")))
    doc.shape("rect", "cherry", line=5, x=78, y=4, width=44, height=18, rx=5)
    doc.shape("rect", "snow", line=5, x=56, y=112, width=88, height=40, rx=8)
    doc.shape("circle", "apricot", line=4, cx=100, cy=132, r=13)


# -- fast food ------------------------------------------------------------------------------

def fries(doc):
    for i, x in enumerate(range(56, 150, 16)):
        top = 20 + (i * 17) % 30
        doc.shape("rect", "butter", line=5, highlight=False, x=x, y=top, width=16, height=110, rx=4)
    doc.shape("path", "cherry", d="M40 86H160L146 188H54Z")
    doc.shape("circle", "butter", line=5, cx=100, cy=132, r=20)
    doc.stroke("M90 128Q100 142 110 128", "butter", width=4)


def hot_dog(doc):
    doc.shape("path", "wood", highlight=False, d="M24 112Q30 66 100 66Q170 66 176 112Z")
    doc.shape("rect", "cherry", x=10, y=84, width=180, height=36, rx=18)
    doc.stroke("M30 100Q45 88 60 100T90 100T120 100T150 100T172 100", "butter", width=7, which="base")
    doc.shape("path", "wood", d="M18 106Q100 128 182 106Q182 160 140 162H60Q18 160 18 106Z")


def nachos(doc):
    _plate(doc, 160, 88, 22)
    for x, y, a in ((70, 110, -10), (120, 104, 20), (96, 84, 0), (140, 130, 40), (56, 136, -40)):
        doc.shape("path", "butter", line=5, highlight=False, transform="rotate(%d %d %d)" % (a, x, y),
                  d="M%d %dL%d %dL%d %dZ" % (x - 30, y + 20, x + 30, y + 20, x, y - 32))
    doc.shape("path", "apricot", line=5, highlight=False, d="M66 96Q100 76 134 98Q126 118 110 110Q100 126 88 112Q72 118 66 96Z")
    _dots(doc, ((86, 96), (116, 100)), tone("leaf", "base"), 6)


def burger(doc):
    doc.shape("path", "wood", d="M30 96Q30 30 100 30Q170 30 170 96Z")
    _dots(doc, ((70, 56), (100, 46), (130, 58), (86, 74), (118, 76)), tone("cream", "light"), 4)
    doc.shape("path", "leaf", line=5, highlight=False, d="M22 100Q40 90 60 104Q80 90 100 104Q120 90 140 104Q160 90 178 100"
                                                         "L176 112H24Z")
    doc.shape("rect", "cocoa", x=26, y=108, width=148, height=28, rx=14)
    doc.shape("path", "butter", line=5, highlight=False, d="M30 136H170L150 154L130 140L110 156L90 140L70 154L50 140Z")
    doc.shape("path", "wood", highlight=False, d="M30 144H170Q170 178 140 178H60Q30 178 30 144Z")


def taco(doc):
    doc.shape("path", "butter", d="M20 160Q20 50 100 50Q180 50 180 160Z")
    doc.shape("path", "leaf", line=5, highlight=False, d="M40 90Q60 64 80 84Q96 62 116 82Q136 62 160 88L150 110H50Z")
    _dots(doc, ((64, 96), (100, 92), (134, 98)), tone("cherry", "base"), 9)
    doc.shape("path", "butter", highlight=False, d="M20 160Q30 92 100 100Q170 92 180 160Z")


def pizza(doc):
    d = "M100 186L28 40Q100 14 172 40Z"
    doc.shape("path", "butter", highlight=False, d=d)
    doc.shape("path", "wood", highlight=False, d="M24 34Q100 4 176 34L170 52Q100 26 30 52Z")
    for x, y in ((96, 68), (124, 96), (82, 112), (104, 146), (66, 72)):
        doc.shape("circle", "cherry", line=5, highlight=False, cx=x, cy=y, r=12)
    _dots(doc, ((116, 124), (88, 88), (140, 64)), tone("leaf", "base"), 5)


# -- fruits ---------------------------------------------------------------------------------

def apple(doc):
    doc.stroke("M100 58Q98 34 110 20", "cocoa", width=8)
    _leaf(doc, 108, 40, -30)
    doc.shape("path", "cherry", d="M100 60Q140 36 166 70Q186 110 160 156Q136 190 100 176Q64 190 40 156Q14 110 34 70"
                                  "Q60 36 100 60Z")


def banana(doc):
    d = "M36 50Q30 140 100 166Q160 180 182 140Q150 150 118 138Q70 120 62 50Z"
    doc.shape("path", "butter", d=d)
    doc.stroke("M52 60Q60 126 118 150", "butter", width=4)
    doc.shape("rect", "cocoa", line=5, x=38, y=30, width=24, height=26, rx=6)


def pear(doc):
    doc.stroke("M100 42Q100 24 112 12", "cocoa", width=8)
    _leaf(doc, 104, 30, -20, 0.8)
    doc.shape("path", "leaf", d="M100 40Q126 40 128 76Q130 100 152 122Q166 150 144 174Q120 192 100 186Q80 192 56 174"
                                "Q34 150 48 122Q70 100 72 76Q74 40 100 40Z")


def orange(doc):
    doc.shape("circle", "apricot", cx=100, cy=108, r=74)
    _dots(doc, ((70, 90), (90, 130), (130, 120), (120, 80), (100, 160)), tone("apricot", "shade"), 3)
    _leaf(doc, 100, 36, -40)
    doc.flat("circle", tone("leaf", "line"), cx=100, cy=38, r=5)


def grapes(doc):
    doc.stroke("M100 40Q104 20 118 10", "cocoa", width=8)
    _leaf(doc, 106, 34, 10, 1.1)
    for x, y in ((72, 60), (100, 58), (128, 60), (58, 88), (86, 88), (114, 88), (142, 88), (72, 116), (100, 116),
                 (128, 116), (86, 144), (114, 144), (100, 170)):
        doc.shape("circle", "plum", line=5, cx=x, cy=y, r=18, highlight=(x - 6, y - 6, 5, 3))


def strawberries(doc):
    for cx, cy, s, turn in ((70, 110, 0.85, -16), (124, 100, 1.0, 12)):
        doc.add('<g transform="rotate(%d %d %d)">' % (turn, cx, cy))
        d = "M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % tuple(fmt(v) for v in (
            cx, cy + 70 * s, cx - 56 * s, cy + 10 * s, cx - 46 * s, cy - 30 * s, cx, cy - 56 * s, cx + 46 * s,
            cy - 30 * s, cx + 56 * s, cy + 10 * s, cx, cy + 70 * s))
        doc.shape("path", "cherry", d=d)
        _dots(doc, [(cx + dx * s, cy + dy * s) for dx, dy in ((-20, -10), (10, -14), (-6, 14), (20, 10), (-22, 24),
                                                             (4, 40), (24, -30), (-30, -30))], tone("butter", "light"), 3.5)
        doc.shape("path", "leaf", line=5, highlight=False, d=soft_star_path(cx, cy - 46 * s, 26 * s, 10 * s, 5, 90))
        doc.add("</g>")


def watermelon(doc):
    doc.shape("path", "leaf", highlight=False, d="M14 70Q100 230 186 70Z")
    doc.shape("path", "snow", line=0, shade=False, d="M28 70Q100 206 172 70Z")
    doc.shape("path", "cherry", line=5, highlight=False, d="M36 70Q100 192 164 70Z")
    for x, y in ((70, 92), (100, 110), (130, 92), (86, 130), (114, 130), (100, 84)):
        doc.add('<ellipse cx="%d" cy="%d" rx="4" ry="7" fill="%s"/>' % (x, y, tone("ink", "base")))


def pineapple(doc):
    for turn in (-36, -12, 12, 36):
        doc.add('<g transform="rotate(%d 100 70)">' % turn)
        doc.shape("path", "leaf", line=5, highlight=False, d="M100 70Q84 40 100 4Q116 40 100 70Z")
        doc.add("</g>")
    d = "M100 60Q154 60 156 124Q156 188 100 190Q44 188 44 124Q46 60 100 60Z"
    doc.shape("path", "butter", d=d)
    with doc.clipped("path", d=d):
        for k in range(-4, 6):
            doc.add('<path d="M%d 40L%d 200M%d 40L%d 200" stroke="%s" stroke-width="4"/>' % (
                20 + k * 30, 120 + k * 30, 180 - k * 30, 80 - k * 30, tone("butter", "line")))


# -- meals ----------------------------------------------------------------------------------

def _bowl(doc, hue="sky"):
    doc.shape("path", hue, d="M20 100H180Q176 170 120 180H80Q24 170 20 100Z")
    doc.shape("rect", hue, line=5, x=70, y=176, width=60, height=14, rx=6)


def tomato_soup(doc):
    _steam(doc, (76, 100, 124), 40)
    doc.shape("ellipse", "cherry", line=6, cx=100, cy=100, rx=80, ry=20)
    _bowl(doc, "snow")
    doc.add('<path d="M80 100Q100 88 120 100" fill="none" stroke="%s" stroke-width="5"/>' % tone("cream", "base"))
    _leaf(doc, 118, 94, -20, 0.6)


def sandwich(doc):
    doc.shape("path", "wood", highlight=False, d="M20 140L160 40L180 70L40 170Z")
    doc.shape("path", "leaf", line=5, highlight=False, d="M24 128Q40 120 44 136Q60 110 74 124Q88 98 104 112Q118 86 132 98"
                                                         "Q150 72 164 82L176 66L32 160Z")
    doc.shape("path", "cherry", line=5, highlight=False, d="M32 138L162 50L172 62L42 150Z")
    doc.shape("path", "butter", line=5, highlight=False, d="M28 120L154 30L168 46L40 136Z")
    doc.shape("path", "cream", d="M20 110L150 20L170 40Q176 36 180 44L46 140Q30 146 20 110Z")


def pasta(doc):
    _plate(doc, 150, 90, 30)
    doc.shape("ellipse", "butter", highlight=False, cx=100, cy=134, rx=66, ry=32)
    for k in range(5):
        doc.add('<path d="M%d 130Q%d %d %d 140T%d 128" fill="none" stroke="%s" stroke-width="4"/>' % (
            44 + k * 14, 60 + k * 14, 100 + k * 6, 80 + k * 14, 120 + k * 10, tone("butter", "line")))
    doc.shape("path", "cherry", line=5, highlight=False, d="M70 116Q90 96 120 104Q140 110 132 126Q110 140 84 134Q62 130 70 116Z")
    _dots(doc, ((86, 112), (112, 118)), tone("cocoa", "base"), 7)
    _leaf(doc, 100, 104, -30, 0.5)


def rice_bowl(doc):
    doc.stroke("M120 96L186 20M134 100L196 34", "wood", width=8)
    doc.shape("path", "snow", d="M32 102Q40 50 100 50Q160 50 168 102Z")
    for x, y in ((70, 72), (90, 62), (110, 70), (128, 80), (80, 90), (104, 88), (144, 94)):
        doc.add('<ellipse cx="%d" cy="%d" rx="6" ry="3" fill="%s"/>' % (x, y, tone("snow", "shade")))
    doc.shape("circle", "leaf", line=4, cx=136, cy=74, r=10)
    _bowl(doc, "cherry")
    doc.add('<path d="M40 130Q100 150 160 130" fill="none" stroke="%s" stroke-width="6"/>' % tone("butter", "base"))


def roast_chicken(doc):
    _plate(doc, 158, 90, 24)
    doc.shape("path", "apricot", d="M40 140Q26 80 90 70Q150 62 166 110Q176 148 130 156H70Q44 156 40 140Z")
    doc.stroke("M80 100Q100 90 120 104", "apricot", width=5)
    for x, y, a in ((30, 104, -30), (160, 86, 30)):
        doc.add('<g transform="rotate(%d %d %d)">' % (a, x, y))
        doc.shape("rect", "snow", line=5, x=x - 8, y=y - 36, width=16, height=40, rx=8)
        doc.shape("circle", "snow", line=5, cx=x - 7, cy=y - 38, r=9)
        doc.shape("circle", "snow", line=5, cx=x + 7, cy=y - 38, r=9)
        doc.add("</g>")
    _leaf(doc, 120, 148, -10, 0.6)


def lasagne(doc):
    _plate(doc, 160, 88, 22)
    doc.shape("path", "butter", highlight=False, d="M40 150V80L120 56L164 76V140L90 162Z")
    for y in (100, 124):
        doc.add('<path d="M40 %dL90 %dL164 %d" fill="none" stroke="%s" stroke-width="10"/>' % (
            y, y + 14, y - 8, tone("cherry", "base")))
    doc.shape("path", "apricot", line=5, highlight=False, d="M40 80L120 56L164 76L90 98Z")
    _leaf(doc, 104, 74, -20, 0.6)


# -- potions --------------------------------------------------------------------------------

def potion(doc, liquid, emblem):
    bottle = "M84 40V62Q36 82 36 132Q36 188 100 188Q164 188 164 132Q164 82 116 62V40Z"
    doc.add('<path d="%s" fill="%s" opacity="0.65"/>' % (bottle, tone("sky", "light")))
    with doc.clipped("path", d=bottle):
        doc.shape("path", liquid, line=0, highlight=False, d="M20 110Q60 96 100 110Q140 124 180 110V200H20Z")
        for x, y, r in ((70, 150, 8), (118, 140, 6), (96, 170, 5), (136, 166, 7)):
            doc.add('<circle cx="%d" cy="%d" r="%d" fill="#FFFFFF" opacity="0.55"/>' % (x, y, r))
    doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % (bottle, tone(liquid, "line")))
    doc.add('<path d="M58 110Q56 144 74 162" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" '
            'opacity="0.7"/>')
    doc.shape("rect", "wood", line=5, x=78, y=14, width=44, height=32, rx=8)
    doc.shape("rect", liquid, line=5, highlight=False, x=74, y=38, width=52, height=12, rx=6)
    emblem(doc)


def _emblem_bolt(doc):
    doc.shape("path", "butter", line=5, highlight=False, d="M108 96L80 140H100L92 172L124 124H104Z")


def _emblem_fork(doc):
    doc.stroke("M100 104V170M88 104V126Q88 134 100 134Q112 134 112 126V104", "snow", width=7, which="base")
    doc.stroke("M100 104V170M88 104V126Q88 134 100 134Q112 134 112 126V104", "snow", width=2, which="line")


def _emblem_star(doc):
    doc.shape("path", "butter", line=5, highlight=False, d=soft_star_path(100, 138, 32, 15))


def _emblem_moon(doc):
    doc.shape("path", "butter", line=5, highlight=False, d="M108 104A32 32 0 1 0 126 160A26 26 0 1 1 108 104Z")


def _emblem_strawberry(doc):
    doc.shape("path", "cherry", line=5, highlight=False, d="M100 172Q70 146 76 124Q86 108 100 114Q114 108 124 124Q130 146 100 172Z")
    doc.shape("path", "leaf", line=4, highlight=False, d=soft_star_path(100, 114, 14, 6, 5, 90))


def _emblem_drop(doc):
    doc.shape("path", "snow", line=5, highlight=False, d="M100 104Q126 140 118 156Q110 172 100 172Q90 172 82 156Q74 140 100 104Z")


def energy_potion(doc):
    potion(doc, "butter", _emblem_bolt)


def hungry_potion(doc):
    potion(doc, "leaf", _emblem_fork)


def max_potion(doc):
    potion(doc, "cherry", _emblem_star)


def sleep_potion(doc):
    potion(doc, "lavender", _emblem_moon)


def strawberry_juice(doc):
    potion(doc, "coral", _emblem_strawberry)


# -- vegetables -----------------------------------------------------------------------------

def carrot(doc):
    for turn in (-30, 0, 30):
        doc.add('<g transform="rotate(%d 120 60)">' % turn)
        doc.shape("path", "leaf", line=5, highlight=False, d="M120 60Q104 30 124 6Q138 34 120 60Z")
        doc.add("</g>")
    doc.shape("path", "apricot", d="M92 52Q130 40 146 74Q150 90 40 186Q30 190 32 180Q80 60 92 52Z")
    doc.stroke("M84 96L102 102M66 132L84 136M110 72L126 80", "apricot", width=5)


def tomato(doc):
    doc.shape("path", "cherry", d="M100 56Q150 44 172 90Q184 140 140 172Q100 190 60 172Q16 140 28 90Q50 44 100 56Z")
    doc.shape("path", "leaf", line=5, highlight=False, d=soft_star_path(100, 58, 34, 12, 5, 90))
    doc.stroke("M100 50V30", "leaf", width=7)


def cucumber(doc):
    doc.shape("rect", "leaf", transform="rotate(-30 100 100)", x=24, y=70, width=152, height=60, rx=30)
    for x, y in ((70, 110), (100, 96), (130, 80), (84, 130), (116, 116)):
        doc.flat("circle", tone("leaf", "light"), cx=x, cy=y, r=4)
    doc.shape("circle", "mint", line=5, cx=150, cy=150, r=32)
    doc.shape("circle", "leaf", line=0, shade=False, cx=150, cy=150, r=18)
    _dots(doc, ((144, 144), (156, 146), (150, 158)), tone("snow", "base"), 3)


def broccoli(doc):
    doc.shape("path", "mint", highlight=False, d="M84 110L74 186H126L116 110Z")
    for x, y, r in ((60, 94, 34), (140, 94, 34), (100, 70, 40), (80, 116, 26), (122, 116, 26)):
        doc.shape("circle", "leaf", cx=x, cy=y, r=r, highlight=(x - r * 0.3, y - r * 0.3, r * 0.25, r * 0.15))


def sweetcorn(doc):
    doc.shape("path", "leaf", highlight=False, d="M100 190Q40 160 44 80Q70 130 100 150Z")
    doc.shape("path", "leaf", highlight=False, d="M100 190Q160 160 156 80Q130 130 100 150Z")
    d = "M100 10Q136 20 136 90Q136 150 100 166Q64 150 64 90Q64 20 100 10Z"
    doc.shape("path", "butter", highlight=False, d=d)
    with doc.clipped("path", d=d):
        for y in range(30, 170, 16):
            for x in range(70, 134, 16):
                doc.add('<rect x="%d" y="%d" width="13" height="13" rx="5" fill="%s"/>' % (
                    x + (y // 16 % 2) * 8 - 4, y, tone("butter", "light")))
    doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="6"/>' % (d, tone("butter", "line")))


def pumpkin(doc):
    for cx, rx in ((60, 44), (140, 44), (100, 50)):
        doc.shape("ellipse", "apricot", cx=cx, cy=116, rx=rx, ry=66)
    doc.shape("path", "leaf", line=5, highlight=False, d="M92 56Q92 30 110 20L118 28Q106 38 108 56Z")
    _leaf(doc, 112, 44, -10, 0.7)


DRAWINGS = {
    "Cookie": cookie, "Cupcake": cupcake, "Donut": donut, "Ice-Cream": ice_cream, "Pudding": pudding,
    "Chocolate-Cake": chocolate_cake,
    "Coffee": coffee, "Ice-Tea": ice_tea, "Milk": milk, "Milkshake": milkshake, "Orange-Juice": orange_juice,
    "Orangeade": orangeade,
    "Fries": fries, "Hot-Dog": hot_dog, "Nachos": nachos, "Burger": burger, "Taco": taco, "Pizza": pizza,
    "Apple": apple, "Banana": banana, "Pear": pear, "Orange": orange, "Grapes": grapes,
    "Strawberries": strawberries, "Watermelon": watermelon, "Pineapple": pineapple,
    "Tomato-Soup": tomato_soup, "Sandwich": sandwich, "Pasta": pasta, "Rice-Bowl": rice_bowl,
    "Roast-Chicken": roast_chicken, "Lasagne": lasagne,
    "Energy-Potion": energy_potion, "Hungry-Potion": hungry_potion, "Max-Potion": max_potion,
    "Sleep-Potion": sleep_potion, "Strawberry-Juice": strawberry_juice,
    "Carrot": carrot, "Tomato": tomato, "Cucumber": cucumber, "Broccoli": broccoli, "Sweetcorn": sweetcorn,
    "Pumpkin": pumpkin,
}

POTION_HUES = ["teal", "coral", "sky", "leaf", "lavender", "apricot", "plum"]


def _fallback(name, category):
    pick = zlib.crc32(name.encode("utf-8"))
    if category == "potions":
        return lambda doc: potion(doc, POTION_HUES[pick % len(POTION_HUES)], _emblem_drop)

    def covered_dish(doc):
        _plate(doc, 160, 88, 22)
        doc.shape("path", POTION_HUES[pick % len(POTION_HUES)], d="M30 156Q30 60 100 60Q170 60 170 156Z")
        doc.shape("circle", "stone", line=5, cx=100, cy=54, r=12)
    return covered_dish


def draw(item_id, category):
    name = food_name(item_id)
    doc = Svg(SIZE, SIZE, line_width=6)
    DRAWINGS.get(name, _fallback(name, category))(doc)
    return doc
