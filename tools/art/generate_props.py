"""Writes the room props: assets/art/props/*.svg.

Props that stand for a catalogue category (TV, carpet, fridge, ...) are the category template
with its first variant, so the default furniture and the first catalogue item look the same.
"""

import furniture as f
from artkit import Svg, tone, fmt, rounded_rect_path, soft_star_path, ring_points
from generate_items import CATEGORIES


def from_category(key):
    template, size, line, variants = CATEGORIES[key]
    doc = Svg(size[0], size[1], line_width=line or 8)
    template(doc, variants[0])
    return doc


def floor_lamp():
    doc = Svg(240, 700)
    doc.shape("ellipse", "wood", cx=120, cy=676, rx=90, ry=18)
    doc.shape("rect", "wood", highlight=False, x=110, y=190, width=20, height=490, rx=8)
    doc.shape("path", "butter", d="M50 200L86 40H154L190 200Q120 220 50 200Z")
    doc.stroke("M70 170Q120 182 170 170", "butter", width=5)
    return doc


def console():
    doc = Svg(300, 170)
    doc.shape("rect", "lavender", x=20, y=40, width=260, height=96, rx=22)
    doc.shape("rect", "ink", line=5, x=50, y=66, width=120, height=16, rx=8)
    doc.shape("circle", "mint", line=4, cx=240, cy=76, r=10)
    doc.shape("rect", "lavender", highlight=False, x=40, y=134, width=40, height=20, rx=6)
    doc.shape("rect", "lavender", highlight=False, x=220, y=134, width=40, height=20, rx=6)
    # the gamepad lying in front
    pad = "M90 120Q60 120 58 146Q58 168 80 166L110 150H190L220 166Q242 168 242 146Q240 120 210 120Z"
    doc.shape("path", "coral", highlight=False, d=pad)
    doc.stroke("M92 140H112M102 130V150", "coral", width=6)
    doc.shape("circle", "sky", line=4, cx=196, cy=134, r=8)
    doc.shape("circle", "butter", line=4, cx=214, cy=146, r=8)
    return doc


def guitar():
    doc = Svg(260, 620)
    doc.shape("rect", "cocoa", highlight=False, x=112, y=50, width=36, height=330, rx=8)
    for y in range(90, 370, 40):
        doc.stroke("M114 %dH146" % y, "cocoa", width=3, which="light")
    doc.shape("path", "cocoa", highlight=False, d="M104 10H156L150 64H110Z")
    for y in (24, 44):
        doc.shape("circle", "stone", line=3, cx=96, cy=y, r=7)
        doc.shape("circle", "stone", line=3, cx=164, cy=y, r=7)
    body = ("M130 330C180 330 196 360 190 400C186 420 222 440 226 500C230 570 180 606 130 606"
            "C80 606 30 570 34 500C38 440 74 420 70 400C64 360 80 330 130 330Z")
    doc.shape("path", "apricot", d=body)
    doc.shape("circle", "cocoa", line=5, shade=False, cx=130, cy=450, r=34)
    doc.shape("rect", "cocoa", line=5, highlight=False, x=96, y=530, width=68, height=18, rx=6)
    for x in (120, 127, 134, 141):
        doc.add('<path d="M%d 56V538" stroke="%s" stroke-width="2"/>' % (x, tone("stone", "light")))
    return doc


def sofa():
    doc = Svg(700, 400)
    for x in (70, 600):
        doc.shape("rect", "cocoa", highlight=False, x=x, y=350, width=30, height=40, rx=8)
    doc.shape("rect", "coral", x=70, y=40, width=560, height=230, rx=70)
    for x in (96, 356):
        doc.shape("rect", "coral", highlight=False, x=x, y=70, width=248, height=170, rx=50)
    doc.shape("rect", "coral", highlight=False, x=60, y=230, width=580, height=130, rx=40)
    for x in (80, 354):
        doc.shape("rect", "coral", highlight=False, x=x, y=206, width=266, height=70, rx=32)
    for x in (10, 590):
        doc.shape("rect", "coral", x=x, y=150, width=100, height=220, rx=46)
    doc.shape("rect", "butter", transform="rotate(-10 160 170)", x=110, y=130, width=110, height=90, rx=30)
    return doc


def shower():
    doc = Svg(400, 1000)
    panel = rounded_rect_path(30, 20, 340, 880, 40)
    doc.add('<path d="%s" fill="%s" opacity="0.55"/>' % (panel, tone("sky", "light")))
    with doc.clipped("path", d=panel):
        for y in range(20, 900, 80):
            doc.add('<path d="M30 %dH370" stroke="%s" stroke-width="4" opacity="0.6"/>' % (y, tone("sky", "base")))
        for x in (115, 200, 285):
            doc.add('<path d="M%d 20V900" stroke="%s" stroke-width="4" opacity="0.6"/>' % (x, tone("sky", "base")))
    doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="8"/>' % (panel, tone("sky", "line")))
    doc.shape("rect", "stone", highlight=False, x=300, y=120, width=24, height=560, rx=12)
    doc.shape("rect", "stone", line=6, x=288, y=150, width=48, height=26, rx=10)
    doc.shape("rect", "stone", line=6, x=150, y=560, width=100, height=40, rx=18)
    doc.shape("circle", "cherry", line=5, cx=150, cy=580, r=16)
    doc.shape("circle", "sky", line=5, cx=250, cy=580, r=16)
    doc.shape("path", "snow", d="M0 900H400V940Q400 990 350 990H50Q0 990 0 940Z")
    doc.shape("ellipse", "stone", line=5, shade=False, cx=200, cy=920, rx=26, ry=8)
    return doc


def shower_head():
    doc = Svg(200, 200)
    doc.shape("rect", "stone", transform="rotate(35 100 100)", x=86, y=80, width=28, height=110, rx=14)
    doc.shape("circle", "stone", cx=80, cy=72, r=58)
    doc.shape("circle", "snow", line=5, shade=False, cx=80, cy=72, r=40)
    for x, y in ring_points(80, 72, 24, 8) + [(80, 72)]:
        doc.flat("circle", tone("sky", "line"), cx=x, cy=y, r=4)
    return doc


def soap():
    doc = Svg(150, 110)
    doc.shape("rect", "coral", x=14, y=34, width=122, height=64, rx=28)
    doc.shape("rect", "coral", line=0, shade=False, x=38, y=48, width=74, height=10, rx=5)
    for cx, cy, r in ((40, 22, 14), (66, 14, 9), (108, 22, 11)):
        bubble_at(doc, cx, cy, r)
    return doc


def bubble_at(doc, cx, cy, r):
    doc.add('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="0.6" stroke="%s" stroke-width="%s"/>'
            % (fmt(cx), fmt(cy), fmt(r), tone("sky", "light"), tone("sky", "shade"), fmt(max(2.5, r * 0.12))))
    doc.add('<path d="M%s %sA%s %s 0 0 1 %s %s" fill="none" stroke="#FFFFFF" stroke-width="%s" stroke-linecap="round"/>'
            % (fmt(cx - r * 0.6), fmt(cy - r * 0.1), fmt(r * 0.6), fmt(r * 0.6), fmt(cx - r * 0.1), fmt(cy - r * 0.6),
               fmt(max(2.5, r * 0.16))))


def bubble():
    doc = Svg(72, 72)
    bubble_at(doc, 36, 36, 30)
    return doc


def wc_sign():
    doc = Svg(220, 220)
    doc.stroke("M110 8L50 56M110 8L170 56", "cocoa", width=5)
    doc.shape("circle", "gold", line=4, cx=110, cy=10, r=8)
    doc.shape("rect", "sky", x=20, y=50, width=180, height=160, rx=36)
    doc.shape("rect", "snow", line=5, highlight=False, x=50, y=78, width=38, height=36, rx=8)
    doc.shape("path", "snow", line=5, highlight=False, d="M34 118H112Q112 156 86 162L90 186H58L62 162Q34 152 34 118Z")
    doc.text(156, 146, "WC", 42, tone("sky", "line"))
    return doc


def lamp_light():
    doc = Svg(*f.LAMP_LIGHT_SIZE)
    cone = doc.gradient([(0, tone("butter", "light"), 0.75), (1, tone("butter", "base"), 0.0)], 0, 0, 0, 1)
    doc.add('<path d="M220 0H380L600 900H0Z" fill="%s"/>' % cone)
    spot = doc.gradient([(0, tone("butter", "light"), 0.6), (1, tone("butter", "light"), 0.0)], radial=True)
    doc.add('<ellipse cx="300" cy="40" rx="140" ry="60" fill="%s"/>' % spot)
    return doc


def switch_button():
    doc = Svg(130, 180)
    doc.shape("rect", "snow", x=12, y=12, width=106, height=156, rx=24)
    doc.shape("rect", "stone", line=6, x=40, y=40, width=50, height=100, rx=14)
    doc.shape("rect", "snow", line=5, highlight=False, x=46, y=46, width=38, height=48, rx=10)
    doc.flat("circle", tone("mint", "base"), cx=65, cy=124, r=6)
    return doc


def dark_overlay():
    # Opaque: the scene lays it over the room at one alpha, which the software renderer blends
    # three times faster than a picture with an alpha of its own.
    doc = Svg(1080, 1920)
    tint = doc.gradient([(0, tone("night", "shade"), 1), (1, tone("night", "line"), 1)], 0, 0, 0, 1)
    doc.add('<rect width="1080" height="1920" fill="%s"/>' % tint)
    return doc


def star():
    doc = Svg(72, 72, line_width=5)
    doc.shape("path", "gold", highlight=(28, 26, 6, 4), d=soft_star_path(36, 38, 32, 15))
    return doc


def glow():
    doc = Svg(256, 256)
    light = doc.gradient([(0, "#FFFFFF", 0.95), (0.35, tone("butter", "light"), 0.7), (1, tone("butter", "base"), 0.0)],
                         radial=True)
    doc.add('<circle cx="128" cy="128" r="128" fill="%s"/>' % light)
    return doc


def zzz():
    doc = Svg(190, 190, line_width=6)
    for x, y, s in ((16, 136, 36), (64, 84, 48), (114, 26, 54)):
        d = "M%s %sH%sL%s %sH%s" % tuple(fmt(v) for v in (x, y, x + s, x, y + s, x + s))
        doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>'
                % (d, tone("lavender", "line"), fmt(s * 0.36)))
        doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>'
                % (d, tone("lavender", "base"), fmt(s * 0.2)))
    return doc


def treadmill():
    doc = Svg(660, 460)
    doc.stroke("M560 380L520 120", "stone", width=26, which="base")
    doc.stroke("M560 380L520 120", "stone", width=6)
    doc.shape("rect", "ink", x=450, y=70, width=150, height=80, rx=20)
    doc.shape("rect", "teal", line=5, x=474, y=90, width=74, height=38, rx=8)
    doc.shape("circle", "cherry", line=4, cx=572, cy=109, r=12)
    doc.stroke("M430 150H610", "stone", width=18, which="base")
    doc.stroke("M430 150H610", "stone", width=5)
    doc.shape("path", "ink", highlight=False, d="M30 360Q30 330 70 330H600Q640 330 640 370V400Q640 430 600 430H70"
                                                "Q30 430 30 400Z")
    doc.shape("rect", "stone", line=5, highlight=False, x=60, y=340, width=550, height=30, rx=15)
    for x in range(90, 600, 60):
        doc.stroke("M%d 344V366" % x, "stone", width=4)
    for x in (70, 590):
        doc.shape("circle", "stone", line=5, cx=x, cy=430, r=18)
    return doc


def weights():
    doc = Svg(340, 150)
    doc.shape("rect", "stone", highlight=False, x=40, y=62, width=260, height=26, rx=13)
    for x, w, h in ((44, 40, 110), (88, 30, 80), (222, 30, 80), (256, 40, 110)):
        doc.shape("rect", "cherry", highlight=False, x=x, y=75 - h / 2, width=w, height=h, rx=12)
    doc.shape("rect", "stone", highlight=False, x=130, y=58, width=80, height=34, rx=10)
    for x in range(140, 210, 12):
        doc.stroke("M%d 62V88" % x, "stone", width=3)
    return doc


def gym_mat():
    doc = Svg(700, 130)
    d = "M60 20H640Q690 20 690 60V70Q690 110 640 110H60Q10 110 10 70V60Q10 20 60 20Z"
    doc.shape("path", "mint", highlight=False, d=d)
    with doc.clipped("path", d=d):
        for x in range(90, 700, 110):
            doc.flat("rect", tone("mint", "light"), x=x, y=0, width=50, height=130)
    doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="8"/>' % (d, tone("mint", "line")))
    return doc


def shelf():
    doc = Svg(980, 140)
    for x in (60, 900):
        doc.shape("path", "stone", highlight=False, d="M%d 60H%dL%d 130H%dZ" % (x, x + 20, x + 20, x + 12))
    doc.shape("rect", "wood", highlight=False, x=10, y=20, width=960, height=40, rx=14)
    doc.shape("rect", "snow", line=5, highlight=False, x=30, y=56, width=920, height=30, rx=10)
    for x in (160, 490, 820):
        doc.shape("rect", "butter", line=4, highlight=False, x=x - 50, y=60, width=100, height=22, rx=6)
    return doc


def cart():
    doc = Svg(340, 300)
    doc.stroke("M20 30H70L100 210H290", "stone", width=12, which="base")
    doc.stroke("M20 30H70L100 210H290", "stone", width=4)
    basket = "M70 70H320L296 180H96Z"
    doc.shape("path", "sky", highlight=False, d=basket)
    with doc.clipped("path", d=basket):
        for x in range(100, 330, 36):
            doc.stroke("M%d 60L%d 190" % (x, x - 8), "sky", width=5)
        for y in (106, 142):
            doc.stroke("M60 %dH330" % y, "sky", width=5)
    doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="8" stroke-linejoin="round"/>' % (basket, tone("sky", "line")))
    for x in (120, 270):
        doc.shape("circle", "ink", cx=x, cy=250, r=26)
        doc.shape("circle", "stone", line=4, cx=x, cy=250, r=9)
    doc.shape("rect", "coral", line=5, x=6, y=20, width=36, height=22, rx=10)
    return doc


def price_tag():
    doc = Svg(210, 120)
    d = "M50 14H186Q200 14 200 28V92Q200 106 186 106H50L10 60Z"
    doc.shape("path", "butter", highlight=False, d=d)
    doc.shape("circle", "snow", line=5, shade=False, cx=46, cy=60, r=10)
    doc.add('<path d="M36 56Q20 30 6 40" fill="none" stroke="%s" stroke-width="4"/>' % tone("cocoa", "line"))
    return doc


def arrow(direction):
    doc = Svg(150, 150)
    doc.shape("circle", "apricot", cx=75, cy=75, r=64)
    d = "M58 40L96 75L58 110" if direction == "right" else "M92 40L54 75L92 110"
    doc.stroke(d, "apricot", width=26, which="line")
    doc.stroke(d, "snow", width=14, which="base")
    return doc


def food_container():
    doc = Svg(280, 100)
    doc.shape("ellipse", "snow", cx=140, cy=56, rx=128, ry=34)
    doc.add('<ellipse cx="140" cy="52" rx="86" ry="18" fill="none" stroke="%s" stroke-width="5"/>' % tone("snow", "shade"))
    doc.stroke("M40 40Q140 14 240 40", "sky", width=5, which="base")
    return doc


def tooth_mug():
    doc = Svg(160, 220)
    doc.shape("rect", "sky", transform="rotate(12 90 80)", x=80, y=6, width=18, height=120, rx=9)
    doc.shape("rect", "snow", line=5, transform="rotate(12 90 80)", x=74, y=6, width=30, height=40, rx=10)
    doc.shape("rect", "coral", transform="rotate(-16 60 90)", x=46, y=30, width=22, height=110, rx=10)
    doc.shape("path", "mint", d="M22 100H138L128 200Q126 212 112 212H48Q34 212 32 200Z")
    doc.add('<path d="M138 120Q160 124 156 150Q152 172 132 172" fill="none" stroke="%s" stroke-width="14"/>'
            % tone("mint", "line"))
    doc.add('<path d="M138 120Q160 124 156 150Q152 172 132 172" fill="none" stroke="%s" stroke-width="6"/>'
            % tone("mint", "base"))
    doc.shape("circle", "snow", line=4, shade=False, cx=80, cy=156, r=16)
    return doc


def mirror():
    doc = Svg(400, 520)
    doc.shape("ellipse", "gold", cx=200, cy=260, rx=180, ry=240)
    doc.shape("ellipse", "sky", line=6, highlight=False, cx=200, cy=260, rx=146, ry=204)
    with doc.clipped("ellipse", cx=200, cy=260, rx=146, ry=204):
        doc.add('<path d="M80 420L260 60L300 60L120 420Z" fill="#FFFFFF" opacity="0.45"/>')
        doc.add('<path d="M150 440L320 100L340 100L170 440Z" fill="#FFFFFF" opacity="0.35"/>')
    for x, y in ((200, 22), (200, 498), (22, 260), (378, 260)):
        doc.shape("circle", "coral", line=5, cx=x, cy=y, r=14)
    return doc


def wardrobe_rail():
    doc = Svg(920, 560)
    for x in (30, 866):
        doc.shape("rect", "wood", highlight=False, x=x, y=40, width=24, height=490, rx=10)
        doc.shape("ellipse", "wood", cx=x + 12, cy=536, rx=40, ry=14)
    doc.shape("rect", "stone", highlight=False, x=20, y=40, width=880, height=22, rx=11)
    garments = [(180, "sky", "shirt"), (330, "coral", "dress"), (600, "mint", "shirt"), (750, "lavender", "dress")]
    for x, hue, kind in garments:
        doc.stroke("M%d 52Q%d 36 %d 50Q%d 62 %d 72M%d 78L%d 72L%d 78" % (x - 8, x, x + 8, x + 6, x, x - 70, x, x + 70),
                   "stone", width=6)
        body = ("M%d 80H%dL%d 140L%d 150V300H%dV150L%d 140Z" % (x - 70, x + 70, x + 96, x + 56, x - 56, x - 96)
                if kind == "shirt" else
                "M%d 80H%dL%d 180L%d 360H%dL%d 180Z" % (x - 46, x + 46, x + 30, x + 90, x - 90, x - 30))
        doc.shape("path", hue, highlight=False, d=body)
    for x in (430, 500):
        doc.shape("path", "cherry", highlight=False, d="M%d 500Q%d 470 %d 470H%dQ%d 470 %d 500V520H%dZ" % (
            x - 30, x - 30, x - 10, x + 20, x + 40, x + 40, x - 30))
    return doc


PROPS = {
    "tv": lambda: from_category("living-room/tv"),
    "carpet": lambda: from_category("living-room/carpet"),
    "wall_picture": lambda: from_category("living-room/picture"),
    "fridge": lambda: from_category("kitchen/fridge1"),
    "kitchen_table": lambda: from_category("kitchen/table"),
    "kitchen_window": lambda: from_category("kitchen/window"),
    "toilet": lambda: from_category("wc/toilet"),
    "curtain": lambda: from_category("wc/curtain"),
    "wc_carpet": lambda: from_category("wc/carpet"),
    "bed": lambda: from_category("bed-room/bed"),
    "lamp": lambda: from_category("bed-room/lamp"),
    "floor_lamp": floor_lamp, "console": console, "guitar": guitar, "sofa": sofa, "shower": shower,
    "shower_head": shower_head, "soap": soap, "bubble": bubble, "wc_sign": wc_sign, "lamp_light": lamp_light,
    "switch_button": switch_button, "dark_overlay": dark_overlay, "star": star, "glow": glow, "zzz": zzz,
    "treadmill": treadmill, "weights": weights, "gym_mat": gym_mat, "shelf": shelf, "cart": cart,
    "price_tag": price_tag, "arrow_left": lambda: arrow("left"), "arrow_right": lambda: arrow("right"),
    "food_container": food_container, "tooth_mug": tooth_mug, "mirror": mirror, "wardrobe_rail": wardrobe_rail,
}


def main():
    for name, build in sorted(PROPS.items()):
        build().save("props/%s.svg" % name)


if __name__ == "__main__":
    main()
